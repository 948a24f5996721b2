#!/usr/bin/env bash
# Only on a throw-away CI machine (CI=true, as root): installs the package
# with apt-get, checks the menu entry and the command, plays the installed
# game, removes the package and checks that its files are gone. Anywhere
# else it is skipped: it would change the system.
# Usage: run_installed.sh OUT SOURCE_DIR
. "$(dirname "$0")/lib.sh"
out=$1 src=$2
if [ "${CI:-}" != true ]; then
    echo "SKIP: installs system-wide, so only runs with CI=true"
    exit 77
fi
[ "$(id -u)" -eq 0 ] || fail "CI=true, but not root: cannot install"
need apt-get apt
need dpkg-deb dpkg
deb=$(deb_of "$out")
if dpkg-query -W -f='${Status}' tanapiko 2>/dev/null | grep -q 'ok installed'; then
    fail "tanapiko is installed already; this test does not touch an installation it did not make"
fi
installed=no
remove() {
    [ $installed = yes ] && DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tanapiko >/dev/null 2>&1 || true
}
trap remove EXIT

DEBIAN_FRONTEND=noninteractive apt-get install -y -q "$deb"
installed=yes
dpkg-query -W -f='${Status}' tanapiko | grep -q 'install ok installed' || fail "dpkg does not list tanapiko as installed"
[ -f /usr/share/applications/io.github.tanapiko.desktop ] || fail "no menu entry in /usr/share/applications"
[ -f /usr/share/icons/hicolor/256x256/apps/tanapiko.png ] || fail "no icon in the hicolor theme"
# /usr/games is on every user's PATH (/etc/profile), not on root's.
export PATH=$PATH:/usr/games
[ "$(command -v tanapiko)" = /usr/games/tanapiko ] || fail "tanapiko is not the command /usr/games/tanapiko"
bash "$(dirname "$0")/play_headless.sh" tanapiko "$src/assets/pictures/1.jpg"

DEBIAN_FRONTEND=noninteractive apt-get remove -y -q tanapiko
installed=no
dpkg-query -W -f='${Status}' tanapiko 2>/dev/null | grep -q 'ok installed' && fail "still installed after apt-get remove"
left=0
while read -r path; do
    if [ -e "$path" ] || [ -L "$path" ]; then
        echo "left behind: $path"
        left=1
    fi
done < <(dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print substr($6, 2)}')
[ -e /usr/lib/tanapiko ] && { echo "left behind: /usr/lib/tanapiko/"; ls -la /usr/lib/tanapiko; left=1; }
[ $left -eq 0 ] || fail "files left after removal"
echo "installed, played, removed: fine"

#!/usr/bin/env bash
# `cmake --install` into a staging folder (DESTDIR) lays out exactly the
# files the package holds, and the launcher there leads to the program.
# Usage: check_install_tree.sh BUILD_DIR OUT
. "$(dirname "$0")/lib.sh"
build=$1 out=$2
need dpkg-deb dpkg
deb=$(deb_of "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
DESTDIR=$work/stage cmake --install "$build" --prefix /usr >"$work/install.log" || {
    cat "$work/install.log"
    fail "cmake --install"
}
(cd "$work/stage" && find . ! -type d | sed 's|^\./||' | sort) >"$work/staged"
dpkg-deb --contents "$deb" | awk '$1 !~ /^d/ {print substr($6, 3)}' | sort >"$work/packaged"
diff -u "$work/packaged" "$work/staged" || fail "cmake --install and the package differ (- package, + staged)"
[ "$(readlink -f "$work/stage/usr/games/tanapiko")" = "$(readlink -f "$work/stage/usr/lib/tanapiko/tanapiko")" ] \
    || fail "the staged launcher does not lead to the program"
[ -x "$work/stage/usr/lib/tanapiko/tanapiko" ] || fail "the staged program is not executable"
echo "staged install matches the package"

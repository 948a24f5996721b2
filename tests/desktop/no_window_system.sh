#!/usr/bin/env bash
# Where no platform plug-in can open the display the program has (a Wayland
# desktop without Qt's Wayland plug-in, a plug-in asked for that is not
# there), the program says so in one line on standard error, in the
# language asked for, and ends with status 1: not Qt's abort (status 134, a
# core dump and advice to reinstall). Nothing of the game is left behind.
# Usage: no_window_system.sh PROGRAM QT_PLUGIN_DIR
. "$(dirname "$0")/../packaging/lib.sh"
program=$1 qt_plugins=$2

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XDG_SESSION_TYPE QT_QPA_PLATFORM_PLUGIN_PATH
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"
cp "$program" "$work/tanapiko"
line='tanapiko needs a graphical desktop: no display found (DISPLAY / WAYLAND_DISPLAY not set or not reachable).'

# Usage: refused CASE [ENV=VALUE...] -- [COMMAND PREFIX...]
refused() {
    local case=$1 status
    shift
    local settings=()
    while [ "$1" != -- ]; do settings+=("$1"); shift; done
    shift
    for language in ja de; do
        status=0
        env "${settings[@]}" "$@" "$work/tanapiko" --lang "$language" >"$work/out" 2>"$work/err" </dev/null || status=$?
        [ "$status" -eq 1 ] || fail "$case ($language): status $status, said: $(cat "$work/err")"
        [ ! -s "$work/out" ] || fail "$case ($language): wrote on standard output: $(cat "$work/out")"
        [ "$(wc -l <"$work/err")" -eq 1 ] || fail "$case ($language): not one line: $(cat "$work/err")"
        case $language in
            ja) [ "$(cat "$work/err")" = "$line" ] || fail "$case: said $(cat "$work/err")" ;;
            de) grep -q 'Anzeige.*WAYLAND_DISPLAY' "$work/err" || fail "$case: not in German: $(cat "$work/err")" ;;
        esac
        [ ! -e "$XDG_RUNTIME_DIR/tanapiko.socket" ] || fail "$case: a socket of the game's was left behind"
        ! ls "$work"/core* >/dev/null 2>&1 || fail "$case: a core dump"
    done
    echo "$case: one line, status 1"
}

refused "a platform plug-in that is not there" QT_QPA_PLATFORM=no-such-window-system --

# The fault as a desktop has it: a Wayland session, no X11, and Qt's Wayland
# plug-in not installed (hidden, in a mount namespace of the test's own).
if [ -f "$qt_plugins/platforms/libqwayland-generic.so" ] && command -v weston >/dev/null \
   && unshare --mount true 2>/dev/null; then
    weston --backend=headless-backend.so --no-config --idle-time=0 --socket=compositor \
           --width=640 --height=480 >"$work/weston.log" 2>&1 &
    pids+=($!)
    for _ in $(seq 100); do [ -S "$XDG_RUNTIME_DIR/compositor" ] && break; sleep 0.1; done
    [ -S "$XDG_RUNTIME_DIR/compositor" ] || fail "weston did not start: $(cat "$work/weston.log")"
    hide='for plugin in "$0"/platforms/libqwayland-*.so; do mount --bind /dev/null "$plugin"; done; exec "$@"'
    refused "Wayland alone, without Qt's Wayland plug-in" WAYLAND_DISPLAY=compositor -- \
        unshare --mount sh -c "$hide" "$qt_plugins"
elif [ "${CI:-}" = true ]; then
    fail "cannot hide Qt's Wayland plug-in here (weston, qt6-wayland and unshare as root are needed)"
else
    echo "(Wayland without its plug-in not tried: needs weston, qt6-wayland and unshare as root)"
fi

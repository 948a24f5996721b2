# Shared by the desktop tests: a virtual screen of its own with openbox
# managing it, a home and runtime folder of the test's own, and a cleanup
# that ends everything started. Source it, then call start_desktop.
. "$(dirname "${BASH_SOURCE[0]}")/../packaging/lib.sh"
need Xvfb xvfb
need xdpyinfo x11-utils
need xprop x11-utils
need openbox openbox
work=$(mktemp -d)
# Programs to end at exit; add to it what the test starts.
pids=()
cleanup() {
    for pid in "${pids[@]}" ${screen_pid:-}; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Usage: start_desktop WIDTHxHEIGHT
start_desktop() {
    start_screen "$1" "$work"
    unset QT_QPA_PLATFORM QT_QPA_FONTDIR QT_SCALE_FACTOR DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN
    export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
    mkdir -p "$HOME" "$XDG_CONFIG_HOME"
    mkdir -m 700 "$XDG_RUNTIME_DIR"
    openbox --config-file /dev/null >"$work/openbox.log" 2>&1 &
    pids+=($!)
    wait_for_window_manager "$work/openbox.log"
}

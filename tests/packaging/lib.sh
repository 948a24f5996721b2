# Shared by the packaging tests. Sourced, not run.
set -euo pipefail

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# A missing tool: on CI (CI=true) that is a broken machine and fails the
# test; elsewhere the test is skipped (ctest SKIP_RETURN_CODE 77).
need() {
    local tool=$1 package=$2
    command -v "$tool" >/dev/null 2>&1 && return 0
    if [ "${CI:-}" = true ]; then
        fail "$tool is missing: install the Debian package $package"
    fi
    echo "SKIP: $tool is missing (Debian package $package)"
    exit 77
}

# The one package the build made.
deb_of() {
    local out=$1 debs
    debs=("$out"/tanapiko_*.deb)
    [ ${#debs[@]} -eq 1 ] && [ -f "${debs[0]}" ] || fail "expected one tanapiko_*.deb in $out, found: ${debs[*]}"
    echo "${debs[0]}"
}

# The package names of a Depends line, versions and alternatives left out.
depends_names() {
    tr ',|' '\n\n' <<<"$1" | sed -e 's/(.*)//' -e 's/:any//' -e 's/[[:space:]]//g' | grep -v '^$' | sort -u
}

# A virtual screen of its own, WIDTHxHEIGHT: Xvfb picks a free display and
# tells us which, so parallel tests never share one. -noreset: by default
# the server resets each time its last client leaves, and a program that
# connects during the reset is refused ("could not connect to display").
# Returns once the server answers with its own size, not an old server's
# that had the same number. Sets DISPLAY and screen_pid; the server's log
# is WORK/xvfb.log.
# Usage: start_screen WIDTHxHEIGHT WORK
start_screen() {
    local size=$1 work=$2 answer
    Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp -noreset 3>"$work/display" 2>"$work/xvfb.log" &
    screen_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        kill -0 "$screen_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb did not start"; }
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb gave no display"
    export DISPLAY=:$(cat "$work/display")
    for _ in $(seq 100); do
        # Read whole first: grep -q would end the pipe early (pipefail).
        answer=$(xdpyinfo 2>/dev/null || true)
        grep -q "dimensions: *${size} pixels" <<<"$answer" && return 0
        kill -0 "$screen_pid" 2>/dev/null || { cat "$work/xvfb.log"; fail "Xvfb ended"; }
        sleep 0.1
    done
    fail "the X server on $DISPLAY does not answer as a ${size} screen"
}

# Returns once a window manager has claimed the screen on $DISPLAY (within
# 10 s). xprop says "no such atom on any window" until then, so it is the
# manager's window id that counts. LOG is shown if none came.
# Usage: wait_for_window_manager LOG
wait_for_window_manager() {
    local log=$1 answer
    for _ in $(seq 100); do
        answer=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
        grep -q 'window id #' <<<"$answer" && return 0
        sleep 0.1
    done
    cat "$log" >&2
    fail "no window manager came up on $DISPLAY"
}

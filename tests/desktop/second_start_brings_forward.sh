#!/usr/bin/env bash
# Under a window manager, a second start brings a minimised game back to
# the front, full screen as it was, and hands the window manager the
# launcher's startup id, so that its launch feedback ends and its
# focus-stealing prevention lets the game come forward; the second start
# ends at once with status 0.
# Usage: second_start_brings_forward.sh PROGRAM
. "$(dirname "$0")/lib.sh"
program=$1
need xdotool xdotool
start_desktop 1024x768

cp "$program" "$work/tanapiko"
"$work/tanapiko" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
alive() { kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; fail "the game ended early"; }; }

# Within 20 s: the first window that SEARCH_ARGS find, other than SKIP.
window_of() {
    local skip=$1
    shift
    for _ in $(seq 200); do
        alive
        local w
        w=$(xdotool search --onlyvisible "$@" 2>/dev/null | grep -vx "$skip" | head -n1) && [ -n "$w" ] && { echo "$w"; return 0; }
        sleep 0.1
    done
    fail "no window $*"
}
splash=$(window_of none --classname '^tanapiko$')
timeout 5 xdotool windowfocus --sync "$splash" || true
xdotool key space
# The title-less splash is named for the program too, and a slow build
# (the sanitizers) can still show it when the game window appears.
main=$(window_of "$splash" --name '^tanapiko$')
state() { xprop -id "$main" WM_STATE 2>/dev/null | sed -n 's/.*window state: //p'; }
# Minimise only a window the window manager has taken in.
for _ in $(seq 100); do [ "$(state)" = Normal ] && break; sleep 0.1; done
[ "$(state)" = Normal ] || fail "the window manager did not take in the game window: $(state)"

xdotool windowminimize "$main"
for _ in $(seq 100); do [ "$(state)" = Iconic ] && break; sleep 0.1; done
[ "$(state)" = Iconic ] || fail "the game window did not minimise: $(state)"

id="tanapiko-test-$$_TIME4242"
started=$(date +%s%N)
DESKTOP_STARTUP_ID=$id "$work/tanapiko" >"$work/second.log" 2>&1 || fail "the second start ended with $?: $(cat "$work/second.log")"
took=$(( ($(date +%s%N) - started) / 1000000 ))
[ ! -s "$work/second.log" ] || fail "the second start said: $(cat "$work/second.log")"

for _ in $(seq 100); do [ "$(state)" = Normal ] && break; sleep 0.1; done
[ "$(state)" = Normal ] || fail "the game stayed $(state) after a second start"
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "no longer full screen: $(xprop -id "$main" _NET_WM_STATE)"
xprop -id "$main" _NET_STARTUP_ID | grep -qF "\"$id\"" || fail "the startup id did not reach the window: $(xprop -id "$main" _NET_STARTUP_ID)"
# Never older than the launch: the window manager weighs it against the
# focused window's last act.
user_time=$(xprop -id "$main" _NET_WM_USER_TIME | sed -n 's/.*= //p')
[ -n "$user_time" ] && [ "$user_time" -ge 4242 ] || fail "the window's user time $user_time is older than the launch"
echo "a minimised game came back, full screen, with the startup id; the second start took ${took} ms"

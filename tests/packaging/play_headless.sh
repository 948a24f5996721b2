#!/usr/bin/env bash
# Starts the game on a virtual screen of its own and plays as a parent
# would: a key on the splash opens the game window, "おとな" and the first
# picture lay it out on the board (so the picture beside the program was
# found), "おわり" ends the program, which must exit with 0.
# Usage: play_headless.sh COMMAND PICTURE_1_JPG
. "$(dirname "$0")/lib.sh"
command=$1 picture=$2
need Xvfb xvfb
need xdpyinfo x11-utils
need xdotool xdotool
need convert imagemagick
need import imagemagick
work=$(mktemp -d)
game=''
cleanup() {
    [ -n "$game" ] && kill "$game" 2>/dev/null || true
    [ -n "${screen_pid:-}" ] && kill "$screen_pid" 2>/dev/null || true
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The screen: on 1024 x 768 the game zooms its 800 x 600 design
# by 1.28: a place of t twips is at t * 1.28 / 15 pixels.
width=1024 height=768
px() { awk -v t="$1" 'BEGIN { printf "%d", t * 1.28 / 15 + 0.5 }'; }
start_screen ${width}x${height} "$work"

# The game talks to the X server, not to the offscreen platform of the unit
# tests, and keeps whatever it writes in a home of its own.
unset QT_QPA_PLATFORM QT_QPA_FONTDIR QT_SCALE_FACTOR
# What Qt says goes to the log, not to the journal.
export QT_FORCE_STDERR_LOGGING=1
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime
mkdir -p "$HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

"$command" >"$work/game.log" 2>&1 &
game=$!

alive() {
    kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; fail "the game ended early"; }
}

# A visible window found by xdotool SEARCH_ARGS... with the given size;
# 20 seconds at most.
window_of_size() {
    local size=$1 w g
    shift
    for _ in $(seq 200); do
        alive
        for w in $(xdotool search --onlyvisible "$@" 2>/dev/null); do
            g=$(xdotool getwindowgeometry --shell "$w" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h}')
            [ "$g" = "$size" ] && { echo "$w"; return 0; }
        done
        sleep 0.1
    done
    xdotool search --onlyvisible --classname '^tanapiko$' getwindowgeometry %@ >&2 || true
    fail "no window $* of $size"
}

# The mean colour of a screen area, as "r g b".
mean_of() { # FILE GEOMETRY
    convert "$1" -crop "$2" +repage -resize '1x1!' -format '%[fx:int(255*r+.5)] %[fx:int(255*g+.5)] %[fx:int(255*b+.5)]' info:
}
near() { # "r g b" "r g b" TOLERANCE
    local a=($1) b=($2)
    for i in 0 1 2; do
        local d=$((a[i] - b[i]))
        [ ${d#-} -le "$3" ] || return 1
    done
}

# The splash: the program's window of 7485 x 4455 twips, without a title.
splash=$(window_of_size "$(px 7485)x$(px 4455)" --classname '^tanapiko$')
timeout 5 xdotool windowfocus --sync "$splash" || true
xdotool key space

# The game window: titled tanapiko and as large as the screen.
main=$(window_of_size ${width}x$height --name '^tanapiko$')
[ "$main" != "$splash" ] || fail "the splash grew instead of the game window opening"

# The preview at the right (the column at 12000 - 1800 twips, 6700 down,
# 1500 square) is empty (black) until a picture is chosen, then shows
# picture 1 shrunk into it.
preview="$(px 1200)x$(px 1200)+$(px 10350)+$(px 6850)"
import -window root "$work/before.png"
[ "$(mean_of "$work/before.png" $preview)" = "0 0 0" ] || fail "the preview is not empty before a picture is chosen"
expected=$(mean_of "$picture" 302x302+38+38)
xdotool mousemove "$(px 10950)" "$(px 1750)" click 1   # おとな
# The first picture, clicked until the preview shows it: the thumbnails
# appear once the game has taken the mode, and a click where one has gone
# lands on the window's background.
shown=''
for _ in $(seq 50); do
    alive
    xdotool mousemove "$(px 2000)" "$(px 600)" click 1
    import -window root "$work/after.png"
    shown=$(mean_of "$work/after.png" $preview)
    near "$shown" "$expected" 12 && break
    sleep 0.2
done
near "$shown" "$expected" 12 || fail "the preview shows $shown, picture 1 is $expected on average"

xdotool mousemove "$(px 10950)" "$(px 4950)" click 1   # おわり
for _ in $(seq 200); do
    kill -0 "$game" 2>/dev/null || break
    sleep 0.1
done
if kill -0 "$game" 2>/dev/null; then
    cat "$work/game.log"
    fail "the game did not end after おわり"
fi
status=0
wait "$game" || status=$?
game=''
cat "$work/game.log"
[ $status -eq 0 ] || fail "the game exited with $status"
echo "played: splash, game window, picture 1 on the board, exit 0"

#!/usr/bin/env bash
# The screen changes size under a game in play, as when a monitor is
# unplugged or the resolution is changed with xrandr: from 1920 x 1080 to
# 800 x 600 and back. Each time the game window covers the whole screen
# again, full screen, drawn at the zoom that fills it: its button column
# and clock stand where that zoom puts them, on the screen, and the game
# goes on (the clock counts on).
# Usage: screen_shrinks_under_game.sh PROGRAM
. "$(dirname "$0")/lib.sh"
program=$1
need xdotool xdotool
need xrandr x11-xserver-utils
need convert imagemagick
need import imagemagick

start_desktop 1920x1080

# The mean colour of a screen area, as "r g b".
mean_of() { # FILE GEOMETRY
    convert "$1" -crop "$2" +repage -resize '1x1!' -format '%[fx:int(255*r+.5)] %[fx:int(255*g+.5)] %[fx:int(255*b+.5)]' info:
}

cp "$program" "$work/tanapiko"
"$work/tanapiko" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
alive() { kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; fail "the game ended early"; }; }

splash=''
for _ in $(seq 200); do
    alive
    splash=$(xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null | head -n1) && [ -n "$splash" ] && break
    sleep 0.1
done
[ -n "$splash" ] || fail "no splash window"
timeout 5 xdotool windowfocus --sync "$splash" || true
xdotool key space

# The game window covering a WIDTHxHEIGHT screen at its corner, full
# screen, within 20 s.
game_window() { # WIDTH HEIGHT
    local found=''
    for _ in $(seq 200); do
        alive
        for w in $(xdotool search --onlyvisible --name '^tanapiko$' 2>/dev/null); do
            g=$(xdotool getwindowgeometry --shell "$w" | awk -F= '/^X/{x=$2} /^Y/{y=$2} /^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print x "," y " " w "x" h}')
            [ "$g" = "0,0 ${1}x$2" ] && found=$w
        done
        [ -n "$found" ] && break
        sleep 0.1
    done
    [ -n "$found" ] || { xdotool search --onlyvisible --name '^tanapiko$' getwindowgeometry %@ >&2 || true; fail "no game window covering the ${1}x$2 screen"; }
    xprop -id "$found" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the game window is not full screen on ${1}x$2: $(xprop -id "$found" _NET_WM_STATE)"
    echo "$found"
}

# The clock's white box, where the design puts it at ZOOM on a WIDTH-wide
# screen: the column 1800 twips left of the screen's right edge, 5700
# down, 1500 x 400 (15 twips a pixel at zoom 1). Its text is the clock's.
clock_box_shows() { # FILE WIDTH ZOOM
    local left top
    left=$(awk -v w="$2" -v z="$3" 'BEGIN{printf "%d", (w * 15 / z - 1800) * z / 15 + 4}')
    top=$(awk -v z="$3" 'BEGIN{printf "%d", 5700 * z / 15 + 4}')
    read -r r g b <<<"$(mean_of "$1" 4x12+$left+$top)"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ]
}
# "おわり": the button's face, grey, at the column's left, 4700 twips down.
quit_button_shows() { # FILE WIDTH ZOOM
    local left top
    left=$(awk -v w="$2" -v z="$3" 'BEGIN{printf "%d", (w * 15 / z - 1800) * z / 15 + 6}')
    top=$(awk -v z="$3" 'BEGIN{printf "%d", 4700 * z / 15 + 4}')
    read -r r g b <<<"$(mean_of "$1" 6x4+$left+$top)"
    [ "$r" -gt 120 ] && [ "$r" = "$g" ] && [ "$g" = "$b" ]
}
# Waits (20 s) until a screenshot shows the game laid out at ZOOM on a
# WIDTHxHEIGHT screen; keeps it as NAME.png.
wait_for_layout() { # NAME WIDTH HEIGHT ZOOM
    for _ in $(seq 100); do
        alive
        import -window root "$work/$1.png"
        clock_box_shows "$work/$1.png" "$2" "$4" && quit_button_shows "$work/$1.png" "$2" "$4" && return 0
        sleep 0.2
    done
    fail "the game is not laid out at zoom $4 on the ${2}x$3 screen (screenshot $work/$1.png)"
}

main=$(game_window 1920 1080)
wait_for_layout large 1920 1080 1.8

# A game in play, by keys: the grown-ups' mode, the first picture, Start;
# each step leads the focus on to the next.
timeout 5 xdotool windowfocus --sync "$main" || true
xdotool key Tab space
sleep 0.3
xdotool key Return
sleep 0.3
xdotool key space
sleep 1.5
import -window root "$work/playing.png"

# xrandr on a virtual screen: the mode is added, then taken.
xrandr --newmode 800x600 0 800 0 0 0 600 0 0 0 2>/dev/null || true
xrandr --addmode screen 800x600 2>/dev/null || true
xrandr --output screen --mode 800x600 --fb 800x600 || fail "xrandr could not make the screen 800x600"
main=$(game_window 800 600)
wait_for_layout small 800 600 1

xrandr --output screen --mode 1920x1080 --fb 1920x1080 || fail "xrandr could not make the screen 1920x1080 again"
main=$(game_window 1920 1080)
wait_for_layout large-again 1920 1080 1.8
alive
echo "the game followed the screen: 1920x1080 at 1.8, 800x600 at 1, 1920x1080 at 1.8 again"

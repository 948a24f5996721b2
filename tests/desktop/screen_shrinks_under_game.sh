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
cp "$(dirname "$program")"/[1-7].jpg "$(dirname "$program")"/[1-7]@[23]x.jpg "$work/"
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

# An area's crop, to tell whether it changed.
crop() { # FILE GEOMETRY OUT
    convert "$1" -crop "$2" +repage "$3"
}
differs() { # A B
    [ "$(compare -metric AE "$1" "$2" null: 2>&1 || true)" != 0 ]
}
# Waits (20 s) until CHECK, run on a fresh screenshot FILE, holds.
wait_until() { # FILE CHECK...
    local file=$1
    shift
    for _ in $(seq 100); do
        alive
        import -window root "$work/$file"
        "$@" "$work/$file" && return 0
        sleep 0.2
    done
    fail "$* did not come (screenshot $work/$file)"
}
not_black() { # GEOMETRY FILE
    [ "$(mean_of "$2" "$1")" != "0 0 0" ]
}
# The clock's box at ZOOM on a WIDTH-wide screen, inside its edge.
clock_area() { # WIDTH ZOOM
    awk -v w="$1" -v z="$2" 'BEGIN{printf "%dx%d+%d+%d", 1300 * z / 15, 300 * z / 15, (w * 15 / z - 1700) * z / 15, 5750 * z / 15}'
}
clock_differs_from() { # EARLIER GEOMETRY FILE
    crop "$3" "$2" "$work/clock-now.png"
    differs "$1" "$work/clock-now.png"
}
# The clock counts on: its box changes within 5 s.
clock_counts() { # WIDTH ZOOM NAME
    local area
    area=$(clock_area "$1" "$2")
    import -window root "$work/$3-clock.png"
    crop "$work/$3-clock.png" "$area" "$work/$3-clock-then.png"
    wait_until "$3-clock.png" clock_differs_from "$work/$3-clock-then.png" "$area"
}

main=$(game_window 1920 1080)
wait_for_layout large 1920 1080 1.8

# A game in play, by keys: the grown-ups' mode, the first picture, Start;
# each step leads the focus on to the next.
timeout 5 xdotool windowfocus --sync "$main" || true
xdotool key Tab space
wait_until chosen.png not_black 120x120+180+12 # the first thumbnail
xdotool key Return
wait_until laid-out.png not_black 150x150+1719+819 # the preview
crop "$work/laid-out.png" "$(clock_area 1920 1.8)" "$work/caption.png"
xdotool key space
wait_until started.png clock_differs_from "$work/caption.png" "$(clock_area 1920 1.8)"

# The piece the keyboard is on, ringed, carried by the mouse to the
# table's right edge, beside the button column.
ring=$(convert "$work/started.png" -crop 1600x1080+0+0 +repage -fill black +opaque 'rgb(255,220,80)' -format '%@' info:)
read -r ring_w ring_h ring_x ring_y <<<"$(sed 's/[x+]/ /g' <<<"$ring")"
[ "${ring_w:-0}" -gt 20 ] || fail "no ringed piece after Start ($ring)"
xdotool mousemove $((ring_x + ring_w / 2)) $((ring_y + ring_h / 2)) mousedown 1
for x in 800 1200 1500 1640; do xdotool mousemove "$x" 540; done
xdotool mouseup 1
wait_until playing.png not_black 40x40+1600+520

# xrandr on a virtual screen: the mode is added, then taken.
xrandr --newmode 800x600 0 800 0 0 0 600 0 0 0 2>/dev/null || true
xrandr --addmode screen 800x600 2>/dev/null || true
xrandr --output screen --mode 800x600 --fb 800x600 || fail "xrandr could not make the screen 800x600"
main=$(game_window 800 600)
wait_for_layout small 800 600 1
# The piece that lay near the right edge lies on the smaller table, at
# its edge beside the column (75 pixels wide at zoom 1), and the clock
# counts on.
not_black 20x20+640+290 "$work/small.png" || fail "no piece at the smaller table's right edge (screenshot $work/small.png)"
clock_counts 800 1 small

xrandr --output screen --mode 1920x1080 --fb 1920x1080 || fail "xrandr could not make the screen 1920x1080 again"
main=$(game_window 1920 1080)
wait_for_layout large-again 1920 1080 1.8
clock_counts 1920 1.8 large-again
echo "the game followed the screen: 1920x1080 at 1.8, 800x600 at 1, 1920x1080 at 1.8 again, the clock counting on"

#!/usr/bin/env bash
# Under a window manager with a panel along the screen's bottom edge, the
# game window covers the whole screen, panel included: its bottom rows,
# where the result line and the preview lie on a short screen, are never
# cut off by a title bar or hidden under the panel. The splash stays a
# window of its own size.
# Usage: full_screen_over_panel.sh PROGRAM
. "$(dirname "$0")/lib.sh"
program=$1
need xdotool xdotool
need convert imagemagick
need import imagemagick
need tint2 tint2

# A netbook's screen: 1024 x 600 fills the design at zoom 1.
width=1024 height=600
start_desktop ${width}x${height}
tint2 >"$work/tint2.log" 2>&1 &
pids+=($!)

# The mean colour of a screen area, as "r g b".
mean_of() { # FILE GEOMETRY
    convert "$1" -crop "$2" +repage -resize '1x1!' -format '%[fx:int(255*r+.5)] %[fx:int(255*g+.5)] %[fx:int(255*b+.5)]' info:
}

# The panel is up: the bottom rows are not the screen's black any more.
panel=''
for _ in $(seq 100); do
    import -window root "$work/desktop.png"
    panel=$(mean_of "$work/desktop.png" ${width}x8+0+$((height - 8)))
    [ "$panel" != "0 0 0" ] && break
    sleep 0.1
done
[ "$panel" != "0 0 0" ] || fail "the panel did not come up"

cp "$program" "$work/tanapiko"
"$work/tanapiko" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
alive() { kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; fail "the game ended early"; }; }

# The splash: a window of its own size, not the screen's.
splash=''
for _ in $(seq 200); do
    alive
    splash=$(xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null | head -n1) && [ -n "$splash" ] && break
    sleep 0.1
done
[ -n "$splash" ] || fail "no splash window"
geometry=$(xdotool getwindowgeometry --shell "$splash" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h}')
[ "$geometry" != "${width}x$height" ] || fail "the splash fills the screen"
timeout 5 xdotool windowfocus --sync "$splash" || true
xdotool key space

# The game window: at the screen's corner, the screen's size, full screen.
main=''
for _ in $(seq 200); do
    alive
    for w in $(xdotool search --onlyvisible --name '^tanapiko$' 2>/dev/null); do
        g=$(xdotool getwindowgeometry --shell "$w" | awk -F= '/^X/{x=$2} /^Y/{y=$2} /^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print x "," y " " w "x" h}')
        [ "$g" = "0,0 ${width}x$height" ] && main=$w
    done
    [ -n "$main" ] && break
    sleep 0.1
done
[ -n "$main" ] || { xdotool search --onlyvisible --name '^tanapiko$' getwindowgeometry %@ >&2 || true; fail "no game window covering the ${width}x$height screen"; }
xprop -id "$main" _NET_WM_STATE | grep -q _NET_WM_STATE_FULLSCREEN || fail "the game window is not full screen: $(xprop -id "$main" _NET_WM_STATE)"

# Above the panel: the bottom rows are the game's black again, and the
# clock's white box stands where the design puts it (the column at the
# screen's width less 1800 twips, 5700 down, 1500 x 400: 15 twips a pixel).
covered=''
for _ in $(seq 100); do
    import -window root "$work/game.png"
    covered=$(mean_of "$work/game.png" ${width}x8+0+$((height - 8)))
    [ "$covered" = "0 0 0" ] && break
    sleep 0.1
done
[ "$covered" = "0 0 0" ] || fail "the panel still shows under the game: $covered"
clock=$(mean_of "$work/game.png" 4x16+$((width - 120 + 2))+$((5700 / 15 + 5)))
read -r r g b <<<"$clock"
[ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ] || fail "no clock box where the design puts it: $clock"
echo "full screen over the panel: ${width}x$height at 0,0, clock in place"

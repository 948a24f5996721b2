#!/usr/bin/env bash
# Under a window manager with a panel along the screen's bottom edge, the
# game window covers the whole screen, panel included: its bottom rows,
# where the result line and the preview lie on a short screen, are never
# cut off by a title bar or hidden under the panel. The splash stays a
# window of its own size. Photos handed over are summed up in a message
# over the game, a window of the game's (transient for it, so the panel
# stays covered and it has no task bar entry of its own); the grown-ups'
# corner does not open for them.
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

# A photo handed over by a second start: a message over the game tells
# what came in; the corner opens only through its hold and question.
convert -size 800x600 xc:'#3080c0' "$work/photo.jpg"
"$work/tanapiko" "$work/photo.jpg" >"$work/second.log" 2>&1 || fail "the second start ended with $?: $(cat "$work/second.log")"
transient_for() { xprop -id "$1" WM_TRANSIENT_FOR 2>/dev/null | sed -n 's/.*window id # //p'; }
hex() { printf '0x%x' "$1"; }
# Its windows besides the game's: the message alone (the corner would be
# 600 x 470 at this zoom).
corner='' box=''
for _ in $(seq 200); do
    alive
    corner='' box=''
    for w in $(xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null); do
        [ "$w" = "$main" ] && continue
        g=$(xdotool getwindowgeometry --shell "$w" | awk -F= '/^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h}')
        if [ "$g" = "600x470" ]; then corner=$w; else box=$w; fi
    done
    [ -n "$box" ] && break
    sleep 0.1
done
[ -n "$box" ] || fail "no message of what came in"
[ -z "$corner" ] || fail "the corner opened for a photo handed over"
[ "$(transient_for "$box")" = "$(hex "$main")" ] || fail "the message is not a window of the game's: WM_TRANSIENT_FOR $(transient_for "$box")"
# No task bar entry of its own: the panel (tint2) passes over a window
# that says so, or one transient for a window it shows, once it has a state.
states=$(xprop -id "$box" _NET_WM_STATE 2>/dev/null)
grep -q '_NET_WM_STATE_SKIP_TASKBAR\|_NET_WM_STATE_MODAL' <<<"$states" || fail "window $(hex "$box") may have a task bar entry: $states"
# The game, and with it the message, stays above the panel.
covered=''
for _ in $(seq 100); do
    import -window root "$work/message.png"
    covered=$(mean_of "$work/message.png" ${width}x8+0+$((height - 8)))
    [ "$covered" = "0 0 0" ] && break
    sleep 0.1
done
[ "$covered" = "0 0 0" ] || fail "the panel shows over the game while the message is open: $covered"

# The message closes with Return, and leaves no other window open.
timeout 5 xdotool windowfocus --sync "$box" || true
xdotool key Return
for _ in $(seq 100); do xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null | grep -qx "$box" || break; sleep 0.1; done
! xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null | grep -qx "$box" || fail "the message did not close with Return"
others=$(xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null | grep -vx "$main" || true)
[ -z "$others" ] || fail "windows left open over the game: $others"
echo "the message of a photo handed over is a window of the game's, above the panel, closes by keys, and opens no corner"

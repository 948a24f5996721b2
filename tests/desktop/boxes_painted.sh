#!/usr/bin/env bash
# Under a window manager on a screen of its own (no compositing), a message
# box over the full-screen game and the window under it are painted on the
# screen while the box is open, not black until it closes: the summary of a
# photo handed over by a second start, and the question of "けす" over the
# grown-ups' corner. Looked at in a grab of the whole screen, as a person
# sees it; with a runtime folder and session of the test's own, and again
# without a runtime folder or a session bus.
# Usage: boxes_painted.sh PROGRAM
. "$(dirname "$0")/lib.sh"
program=$1
need xdotool xdotool
need convert imagemagick
need import imagemagick

width=1024 height=768
start_desktop ${width}x$height
cp "$program" "$work/tanapiko"
convert -size 800x600 xc:'#3080c0' "$work/photo.jpg"

geometry_of() { # WINDOW: "WxH+X+Y" of its inside
    xdotool getwindowgeometry --shell "$1" | awk -F= '/^X/{x=$2} /^Y/{y=$2} /^WIDTH/{w=$2} /^HEIGHT/{h=$2} END{print w "x" h "+" x "+" y}'
}
area_of() { # GEOMETRY
    local g=${1%%+*}
    echo $((${g%x*} * ${g#*x}))
}
# The mean grey of an area of a grab, 0 to 100.
grey_of() { # FILE GEOMETRY
    convert "$1" -crop "$2" +repage -colorspace gray -format '%[fx:int(100*mean+.5)]' info:
}
# The share of light pixels (text, buttons, frames) in an area, per mille,
# with another area (the box over it) left out.
light_of() { # FILE GEOMETRY LEAVE_OUT
    local g=${3%%+*} at=${3#*+}
    local x=${at%%+*} y=${at#*+}
    convert "$1" -fill black -draw "rectangle $x,$y $((x + ${g%x*} - 1)),$((y + ${g#*x} - 1))" \
        -crop "$2" +repage -colorspace gray -threshold 70% -format '%[fx:int(1000*mean+.5)]' info:
}

# Usage: round LABEL: one game, from its start to its end, in the
# environment as it is.
round() {
    local label=$1 game main='' splash w others
    "$work/tanapiko" >"$work/game.log" 2>&1 &
    game=$!
    pids+=($game)
    alive() { kill -0 "$game" 2>/dev/null || { cat "$work/game.log"; fail "$label: the game ended early"; }; }
    for _ in $(seq 200); do
        alive
        splash=$(xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null | head -n1) && [ -n "$splash" ] && break
        sleep 0.1
    done
    [ -n "$splash" ] || fail "$label: no splash"
    timeout 5 xdotool windowfocus --sync "$splash" || true
    xdotool key space
    for _ in $(seq 200); do
        alive
        for w in $(xdotool search --onlyvisible --name '^tanapiko$' 2>/dev/null); do
            [ "$(geometry_of "$w")" = "${width}x$height+0+0" ] && main=$w
        done
        [ -n "$main" ] && break
        sleep 0.1
    done
    [ -n "$main" ] || fail "$label: no game window filling the screen"

    # The game's windows besides the full-screen one: the box (the smallest)
    # and the window it is over (the largest, or the game's own).
    find_box() {
        box='' under=$main
        others=()
        for w in $(xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null); do
            [ "$w" = "$main" ] || others+=("$w")
        done
        [ ${#others[@]} -gt 0 ] || return 1
        local smallest=${others[0]} largest=${others[0]}
        for w in "${others[@]}"; do
            [ "$(area_of "$(geometry_of "$w")")" -lt "$(area_of "$(geometry_of "$smallest")")" ] && smallest=$w
            [ "$(area_of "$(geometry_of "$w")")" -gt "$(area_of "$(geometry_of "$largest")")" ] && largest=$w
        done
        box=$smallest
        [ "$largest" != "$smallest" ] && under=$largest
        return 0
    }
    # Within 10 s of the box's coming, both it and the window under it are
    # on the screen: the box light (its face), the window under it with
    # its text and buttons.
    painted() { # WHAT
        local what=$1 shot=$work/shot.png box_grey under_light
        for _ in $(seq 100); do
            alive
            if find_box; then
                import -window root "$shot"
                box_grey=$(grey_of "$shot" "$(geometry_of "$box")")
                under_light=$(light_of "$shot" "$(geometry_of "$under")" "$(geometry_of "$box")")
                [ "$box_grey" -gt 50 ] && [ "$under_light" -gt 5 ] && {
                    echo "$label, $what: the box (grey $box_grey/100) and the window under it ($under_light/1000 light) are on the screen"
                    return 0
                }
            fi
            sleep 0.1
        done
        cp "$shot" "${KEEP_FAILED:-/dev/null}" 2>/dev/null || true
        fail "$label, $what: not painted on the screen: box ${box:-none} grey ${box_grey:-?}/100, the window under it ${under_light:-?}/1000 light"
    }
    gone() { # WINDOW
        for _ in $(seq 100); do
            xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null | grep -qx "$1" || return 0
            sleep 0.1
        done
        fail "$label: window $1 did not close"
    }

    "$work/tanapiko" "$work/photo.jpg" >"$work/second.log" 2>&1 || fail "$label: the second start ended with $?: $(cat "$work/second.log")"
    painted "the summary of a photo handed over"
    timeout 5 xdotool windowfocus --sync "$box" || true
    xdotool key Return
    gone "$box"

    # Over the corner, if the photo opened it: its third control, "けす",
    # asks before the photo goes.
    if [ "$under" != "$main" ] && xdotool search --onlyvisible --classname '^tanapiko$' 2>/dev/null | grep -qx "$under"; then
        local corner=$under
        timeout 5 xdotool windowfocus --sync "$corner" || true
        xdotool key Tab Tab Tab space
        painted "the question of けす over the corner"
        timeout 5 xdotool windowfocus --sync "$box" || true
        xdotool key Escape
        gone "$box"
    fi
    kill "$game"
    wait "$game" 2>/dev/null || true
}

round "with a runtime folder of its own"
# As on a desktop started without a session: no runtime folder, no session
# bus (temporary files still the test's own, so no other game answers).
(
    unset XDG_RUNTIME_DIR DBUS_SESSION_BUS_ADDRESS
    export TMPDIR=$work/tmp
    mkdir -p "$TMPDIR"
    round "without a runtime folder or a session bus"
)

#!/usr/bin/env bash
# On a Wayland compositor with no X11 display at all (weston, headless): the
# game opens as a Wayland client of its own, goes on from the splash by an
# accessibility action (the compositor has no keyboard to press), fills the
# screen over the compositor's panel, and a second start hands it a photo,
# which it takes, and has it ask the compositor to bring it forward with the
# launcher's activation token (xdg-activation); the second start ends at
# once, saying nothing.
#
# Debian 12's weston offers no xdg-activation, so a stand-in between the
# game and the compositor offers it and notes what the game asks
# (activation_proxy.py); the game's windows are read from the accessibility
# bus (accessible.py).
# Usage: wayland_native.sh PROGRAM QT_PLUGIN_DIR
# SHOT=FILE keeps the last screen taken, with the photo handed over.
. "$(dirname "$0")/../packaging/lib.sh"
here=$(cd "$(dirname "$0")" && pwd)
program=$1 qt_plugins=$2
need weston weston
need weston-screenshooter weston
need dbus-daemon dbus-daemon
need /usr/libexec/at-spi-bus-launcher at-spi2-core
need convert imagemagick
python=/usr/bin/python3
need "$python" python3
"$python" -c 'import dbus' 2>/dev/null || need no-python3-dbus python3-dbus
[ -f "$qt_plugins/platforms/libqwayland-generic.so" ] || need no-qt-wayland-plugin qt6-wayland

work=$(mktemp -d)
pids=()
cleanup() {
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    wait 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# Nothing of X11, nor of a desktop the test runs in.
unset DISPLAY QT_QPA_PLATFORM QT_QPA_FONTDIR QT_SCALE_FACTOR DESKTOP_STARTUP_ID XDG_ACTIVATION_TOKEN \
      XDG_SESSION_TYPE XDG_CURRENT_DESKTOP DBUS_SESSION_BUS_ADDRESS WAYLAND_SOCKET
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" "$XDG_CONFIG_HOME"
mkdir -m 700 "$XDG_RUNTIME_DIR"

# Until a condition holds, within 20 s; the message when it does not, with
# what the condition last wrote to $work/why.
within() { # MESSAGE COMMAND...
    local message=$1
    shift
    rm -f "$work/why"
    for _ in $(seq 200); do
        "$@" >/dev/null && return 0
        sleep 0.1
    done
    [ -s "$work/why" ] && message="$message: $(cat "$work/why")"
    fail "$message"
}

# A netbook's screen, as in the X11 test: 1024 x 600 fills the design at zoom 1.
width=1024 height=600
# --debug lets a client other than its own take a screenshot.
weston --backend=headless-backend.so --use-pixman --debug --no-config --idle-time=0 \
       --socket=compositor --width=$width --height=$height >"$work/weston.log" 2>&1 &
pids+=($!)
socket_up() { test -S "$1" || { cat "$2" >"$work/why"; return 1; }; }
within "weston did not start" socket_up "$XDG_RUNTIME_DIR/compositor" "$work/weston.log"

"$python" "$here/activation_proxy.py" "$XDG_RUNTIME_DIR/wayland-game" "$XDG_RUNTIME_DIR/compositor" \
    "$work/activations" >"$work/proxy.log" 2>&1 &
pids+=($!)
within "the activation stand-in did not start" socket_up "$XDG_RUNTIME_DIR/wayland-game" "$work/proxy.log"
export WAYLAND_DISPLAY=wayland-game

# A session bus of the test's own, for the accessibility bus (started on demand).
dbus-daemon --session --address="unix:path=$work/bus" --nofork --nopidfile >"$work/dbus.log" 2>&1 &
pids+=($!)
within "no session bus" socket_up "$work/bus" "$work/dbus.log"
export DBUS_SESSION_BUS_ADDRESS="unix:path=$work/bus"

screen_shot() { # FILE: the compositor's whole output
    rm -f "$work"/wayland-screenshot-*.png
    (cd "$work" && timeout 10 weston-screenshooter) >/dev/null 2>&1 || return 1
    mv "$work"/wayland-screenshot-*.png "$1" 2>/dev/null
}
mean_of() { # FILE GEOMETRY: the mean colour of a screen area, as "r g b"
    convert "$1" -crop "$2" +repage -resize '1x1!' -format '%[fx:int(255*r+.5)] %[fx:int(255*g+.5)] %[fx:int(255*b+.5)]' info:
}

cp "$program" "$work/tanapiko"
QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 "$work/tanapiko" >"$work/game.log" 2>&1 &
game=$!
pids+=($game)
alive() { kill -0 "$game" 2>/dev/null || { cat "$work/game.log" >&2; fail "the game ended early"; }; }
windows() { alive && "$python" "$here/accessible.py" windows tanapiko 2>/dev/null | tee "$work/why"; }

within "the game never showed on the accessibility bus" windows
grep -q . "$work/activations" 2>/dev/null && fail "an activation before anyone asked: $(cat "$work/activations")"
# The splash's frame takes a press as it takes a click.
within "the splash could not be pressed" "$python" "$here/accessible.py" press tanapiko 'tanapiko developers'
within "no game window after the splash; windows" eval 'windows | grep -q "	tanapiko$"'

# Full screen: the compositor's panel along the top is covered, the bottom
# rows are the game's black, and the clock's white box stands where the
# design puts it (the column at the screen's width less 1800 twips, 5700
# down: 15 twips a pixel).
full_screen() {
    alive
    screen_shot "$work/game.png" || { echo "no screenshot" >"$work/why"; return 1; }
    local top bottom clock
    top=$(mean_of "$work/game.png" ${width}x8+0+0)
    bottom=$(mean_of "$work/game.png" ${width}x8+0+$((height - 8)))
    clock=$(mean_of "$work/game.png" 4x16+$((width - 120 + 2))+$((5700 / 15 + 5)))
    echo "top rows $top, bottom rows $bottom, clock box $clock" >"$work/why"
    [ "$top" = "0 0 0" ] && [ "$bottom" = "0 0 0" ] || return 1
    read -r r g b <<<"$clock"
    [ "$r" -gt 200 ] && [ "$g" -gt 200 ] && [ "$b" -gt 200 ]
}
within "the game does not fill the screen" full_screen
grep -q . "$work/game.log" && echo "the game said: $(cat "$work/game.log")"
echo "native on Wayland, on from the splash by its action, full screen at ${width}x$height"

# A second start with a photo and the token a launcher gives.
convert -size 800x600 xc:'#3080c0' "$work/photo.jpg"
before=$(windows | wc -l)
token="launch-$$-$RANDOM"
XDG_ACTIVATION_TOKEN=$token timeout 20 "$work/tanapiko" "$work/photo.jpg" >"$work/second.log" 2>&1 \
    || fail "the second start ended with $?: $(cat "$work/second.log")"
[ ! -s "$work/second.log" ] || fail "the second start said: $(cat "$work/second.log")"
asked() { cp "$work/activations" "$work/why" 2>/dev/null; grep -qx "activate $token" "$work/activations" 2>/dev/null; }
within "the game did not ask the compositor to come forward with the launcher's token; it asked" asked
grep -v -x "activate $token" "$work/activations" && fail "the game asked with other tokens too"
within "the photo handed over was not taken" eval 'ls "$work"/family/*[0-9a-f].jpg >/dev/null 2>&1'
within "no window came up for the photo handed over; windows" eval '[ "$(windows | wc -l)" -gt "$before" ]'
echo "a second start handed over a photo and the game asked to come forward with token $token"
echo "the game's windows now (role, name): $(windows | tr '\t\n' ' ;')"
within "the game no longer fills the screen" full_screen
if [ -n "${SHOT:-}" ]; then
    sleep 1
    screen_shot "$SHOT"
fi
kill -0 "$game" || fail "the game ended"

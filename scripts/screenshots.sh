#!/usr/bin/env bash
# Plays the first moves of a game on a virtual screen and takes the README's
# screenshots: the splash, the game window, the laid-out board, the
# scattered pieces. LANG_CODE=en (or de, fr, es, zh_CN) takes them in that
# translation; without it, in the game's own Japanese.
# Usage: [LANG_CODE=CODE] scripts/screenshots.sh BUILD_DIR OUT_DIR [WIDTHxHEIGHT]
set -euo pipefail
build=${1:-build/release}
out=${2:-docs/screenshots}
screen=${3:-1920x1080}
width=${screen%x*} height=${screen#*x}
mkdir -p "$out"
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 "${screen}x24" -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
game=''
trap 'kill $game $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
export DISPLAY=:$(head -n1 "$work/display")
export HOME=$work/home XDG_RUNTIME_DIR=$work/runtime XDG_CONFIG_HOME=$work/config
mkdir -p "$HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
unset QT_QPA_PLATFORM

# The game zooms its 800 x 600 design to the screen: t twips are at
# t * zoom / 15 pixels.
zoom=$(awk -v w="$width" -v h="$height" 'BEGIN { z = w / 800; if (h / 600 < z) z = h / 600; if (z < 1) z = 1; print z }')
px() { awk -v t="$1" -v z="$zoom" 'BEGIN { printf "%d", t * z / 15 + 0.5 }'; }
column=$(awk -v w="$width" -v z="$zoom" 'BEGIN { print w * 15 / z - 1800 + 750 }')

cp -r "$build"/tanapiko "$build"/*.jpg "$work"/
[ -d "$build/plugins" ] && cp -r "$build/plugins" "$work"/
[ -n "${LEVEL:-}" ] && printf '%s\r\n' "$LEVEL" >"$work/re.ken"
"$work/tanapiko" --lang "${LANG_CODE:-ja}" &
game=$!
sleep 2
import -window root "$out/splash.png"
xdotool key space
sleep 1
import -window root "$out/game.png"
xdotool mousemove "$(px "$column")" "$(px 1750)" click 1   # おとな
sleep 0.5
xdotool mousemove "$(px 2000)" "$(px 600)" click 1         # the first picture
sleep 1
import -window root "$out/board.png"
xdotool mousemove "$(px "$column")" "$(px 3350)" click 1   # スタート
sleep 1.5
import -window root "$out/playing.png"

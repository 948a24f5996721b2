#!/usr/bin/env bash
# Plays the first moves of a game under a virtual screen and takes the
# README's screenshots: the splash, the laid-out board, the scattered pieces.
# Usage: scripts/screenshots.sh BUILD_DIR OUT_DIR
set -euo pipefail
build=${1:-build/release}
out=${2:-docs/screenshots}
mkdir -p "$out"
display=:$((90 + RANDOM % 9))
Xvfb "$display" -screen 0 1280x800x24 >/dev/null 2>&1 &
xvfb=$!
trap 'kill $game $xvfb 2>/dev/null || true' EXIT
export DISPLAY=$display
sleep 1
work=$(mktemp -d)
cp "$build"/tanapiko "$build"/*.jpg "$work"/
[ -n "${LEVEL:-}" ] && printf '%s\r\n' "$LEVEL" > "$work/re.ken"
"$work/tanapiko" &
game=$!
sleep 2
import -window root "$out/splash.png"
xdotool key space
sleep 1
import -window root "$out/game.png"
# The column stands 1800 twips (120 px) from the screen's right edge.
xdotool mousemove 1210 116 click 1          # おとな
sleep 0.5
xdotool mousemove 133 40 click 1            # the first thumbnail
sleep 1
import -window root "$out/board.png"
xdotool mousemove 1210 223 click 1          # スタート
sleep 1.5
import -window root "$out/playing.png"

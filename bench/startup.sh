#!/usr/bin/env bash
# Start-up to the splash on screen, and resident memory once started, of
# the game against the floor (a bare Qt Widgets window, bench/floor/) and
# against the floor with one line of Japanese text in the game's font,
# under a real X server (Xvfb). Runs both in turn RUNS times and prints the
# medians and the ratios. The time runs from just before the program is
# started until the X server maps its first window (bench/showtime/).
# Usage: bench/startup.sh [BUILD_DIR] [RUNS]     (BUILD_DIR: the bench build)
# FAMILY=DIR: the game starts with DIR's stored family pictures beside it
# (a family/ folder the game made), to show that none of them is read
# before the first window.
# Needs: Xvfb.
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
runs=${2:-10}
game=$build/tanapiko
floor=$build/bench/tanapiko_floor
showtime=$build/bench/tanapiko_showtime
for program in "$game" "$floor" "$showtime"; do
  [ -x "$program" ] || { echo "build the bench preset first: $program is missing" >&2; exit 2; }
done

# A private X server: no window manager, nobody else's windows. It picks a
# free display itself and says which once it is ready.
work=$(mktemp -d)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp -noreset 3>"$work/display" >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true; rm -rf "$work"' EXIT
for _ in $(seq 200); do
  [ -s "$work/display" ] && break
  sleep 0.05
done
[ -s "$work/display" ] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=:$(head -n1 "$work/display")
unset QT_QPA_PLATFORM
export QT_QPA_FONTDIR=${QT_QPA_FONTDIR:-/usr/share/fonts/opentype/ipafont-gothic}

# The game runs from a folder of its own, as installed beside its pictures.
cp "$game" "$build"/*.jpg "$floor" "$work"/
if [ -n "${FAMILY:-}" ]; then
  cp -r "$FAMILY" "$work/family"
  echo "with $(ls "$work/family" | grep -c -- '-thumb.jpg$') family pictures stored"
fi

median() { sort -n | awk '{v[NR] = $1} END {print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2}'; }

# One start of each to warm the file cache, then the measured runs, in turn.
"$showtime" "$work/tanapiko" >/dev/null
"$showtime" "$work/tanapiko_floor" >/dev/null
"$showtime" "$work/tanapiko_floor" text >/dev/null
: >"$work/game.txt"
: >"$work/floor.txt"
: >"$work/text.txt"
for _ in $(seq "$runs"); do
  "$showtime" "$work/tanapiko" >>"$work/game.txt"
  "$showtime" "$work/tanapiko_floor" >>"$work/floor.txt"
  "$showtime" "$work/tanapiko_floor" text >>"$work/text.txt"
done

column() { cut -d' ' -f"$1" "$work/$2.txt" | median; }
ratio() { awk "BEGIN {printf \"%.2f\", $1 / $2}"; }
game_ms=$(column 1 game) floor_ms=$(column 1 floor) text_ms=$(column 1 text)
game_kb=$(column 2 game) floor_kb=$(column 2 floor) text_kb=$(column 2 text)
echo "runs: $runs each, medians"
echo "start-up to the first window: game ${game_ms} ms, floor ${floor_ms} ms, floor with text ${text_ms} ms;" \
     "ratios $(ratio "$game_ms" "$floor_ms") and $(ratio "$game_ms" "$text_ms")"
echo "resident memory after start:  game ${game_kb} KiB, floor ${floor_kb} KiB, floor with text ${text_kb} KiB;" \
     "ratios $(ratio "$game_kb" "$floor_kb") and $(ratio "$game_kb" "$text_kb")"
# On a busy machine the fastest run says more than the median.
fastest() { cut -d' ' -f1 "$work/$1.txt" | sort -n | head -n1; }
echo "fastest start-up:             game $(fastest game) ms, floor $(fastest floor) ms, floor with text $(fastest text) ms;" \
     "ratios $(ratio "$(fastest game)" "$(fastest floor)") and $(ratio "$(fastest game)" "$(fastest text)")"
echo "every run (ms KiB): game: $(paste -sd, "$work/game.txt")"
echo "                    floor: $(paste -sd, "$work/floor.txt")"
echo "                    floor with text: $(paste -sd, "$work/text.txt")"

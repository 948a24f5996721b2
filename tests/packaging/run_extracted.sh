#!/usr/bin/env bash
# The package unpacked into a temporary folder (nothing installed), and the
# game started through its launcher link: the program must find its
# pictures beside itself, reach its game window and end cleanly.
# Usage: run_extracted.sh OUT SOURCE_DIR
. "$(dirname "$0")/lib.sh"
out=$1 src=$2
need dpkg-deb dpkg
deb=$(deb_of "$out")
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
bash "$(dirname "$0")/play_headless.sh" "$root/usr/games/tanapiko" "$src/assets/pictures/1.jpg"

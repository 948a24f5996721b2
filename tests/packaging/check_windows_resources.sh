#!/usr/bin/env bash
# The Windows resources compile with Debian's MinGW resource compiler
# (the host's C preprocessor stands in when no MinGW compiler is there),
# and the compiled .res holds the icon and the version block.
# Usage: check_windows_resources.sh SOURCE_DIR
. "$(dirname "$0")/lib.sh"
src=$1
need x86_64-w64-mingw32-windres binutils-mingw-w64-x86-64
need perl perl-base
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
preprocessor=()
if ! command -v x86_64-w64-mingw32-gcc >/dev/null 2>&1; then
    need cpp cpp
    preprocessor=(--preprocessor=cpp --preprocessor-arg=-DRC_INVOKED)
fi
# From the .rc's own folder, as the build does: the icon path is relative.
(cd "$src/assets/windows" && x86_64-w64-mingw32-windres "${preprocessor[@]}" -O res tanapiko.rc -o "$work/tanapiko.res") \
    || fail "windres could not compile assets/windows/tanapiko.rc"
# The object the linker would take, too.
(cd "$src/assets/windows" && x86_64-w64-mingw32-windres "${preprocessor[@]}" -O coff tanapiko.rc -o "$work/tanapiko.o") \
    || fail "windres could not make a COFF object"
perl "$(dirname "$0")/check_res.pl" "$work/tanapiko.res" "$src/assets/design/icon.ico" || fail "the compiled resources"

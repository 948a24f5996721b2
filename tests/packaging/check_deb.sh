#!/usr/bin/env bash
# What the package holds and asks for: every file where it belongs with its
# owner and mode, the launcher leading to the program, the pictures beside
# it, a stripped program, the Debian fields, and a Depends that covers every
# library and plug-in the program loads.
# Usage: check_deb.sh OUT SOURCE_DIR DEB_VERSION QT_PLUGIN_DIR
. "$(dirname "$0")/lib.sh"
out=$1 src=$2 version=$3 plugins=$4
need dpkg-deb dpkg
need readelf binutils
deb=$(deb_of "$out")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = tanapiko ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version), expected $version"
[ "$(field Section)" = games ] || fail "Section: $(field Section)"
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] || fail "Architecture: $(field Architecture)"
field Maintainer | grep -Eq '^[^<]+ <[^@>]+@[^>]+>$' || fail "Maintainer: $(field Maintainer)"
[ "$(field Description | wc -l)" -ge 3 ] || fail "no long description"
[ "$(basename "$deb")" = "tanapiko_${version}_$(field Architecture).deb" ] || fail "file name $(basename "$deb")"

# Every entry, with owner and mode.
dpkg-deb --contents "$deb" >"$work/contents"
if awk '$2 != "root/root"' "$work/contents" | grep .; then
    fail "entries not owned by root"
fi
if awk '$1 ~ /^d/ && $1 != "drwxr-xr-x"' "$work/contents" | grep .; then
    fail "folders not 0755"
fi
mode_of() { awk -v p="./$1" '$6 == p {print $1}' "$work/contents"; }
expected_files=(
    usr/games/tanapiko
    usr/lib/tanapiko/tanapiko
    usr/lib/tanapiko/{1,2,3,4,5,6,7}{,@2x,@3x}.jpg
    usr/lib/tanapiko/plugins/libtanapiko-sound.so
    usr/lib/tanapiko/plugins/libtanapiko-heif.so
    usr/share/applications/io.github.tanapiko.desktop
    usr/share/metainfo/io.github.tanapiko.metainfo.xml
    usr/share/icons/hicolor/{64x64,128x128,256x256}/apps/tanapiko.png
    usr/share/icons/hicolor/scalable/apps/tanapiko.svg
    usr/share/man/man6/tanapiko.6.gz
    usr/share/doc/tanapiko/copyright
    usr/share/doc/tanapiko/changelog.Debian.gz
)
printf '%s\n' "${expected_files[@]}" | sort >"$work/expected"
awk '$1 !~ /^d/ {print substr($6, 3)}' "$work/contents" | sort >"$work/actual"
diff -u "$work/expected" "$work/actual" || fail "the package's files differ from the expected ones (- expected, + in the package)"
[ "$(mode_of usr/lib/tanapiko/tanapiko)" = -rwxr-xr-x ] || fail "the program is $(mode_of usr/lib/tanapiko/tanapiko)"
for f in "${expected_files[@]}"; do
    case $f in usr/games/tanapiko | usr/lib/tanapiko/tanapiko) continue ;; esac
    [ "$(mode_of "$f")" = -rw-r--r-- ] || fail "$f is $(mode_of "$f"), not 0644"
done
grep -q '^lrwxrwxrwx .* \./usr/games/tanapiko -> \.\./lib/tanapiko/tanapiko$' "$work/contents" \
    || fail "usr/games/tanapiko is not a link to ../lib/tanapiko/tanapiko"

dpkg-deb -x "$deb" "$work/root"
root=$work/root

# The menu entry as installed: valid, and it takes photos from a file
# manager ("Open With tanapiko"), each path an argument of the launcher.
installed=$root/usr/share/applications/io.github.tanapiko.desktop
if command -v desktop-file-validate >/dev/null 2>&1; then
    report=$(desktop-file-validate "$installed" 2>&1) || fail "the installed desktop entry: $report"
fi
grep -qx 'Exec=tanapiko %F' "$installed" || fail "the installed entry does not hand over files: $(grep '^Exec=' "$installed")"
for type in image/jpeg image/heic image/heif image/avif image/png image/webp image/gif image/bmp; do
    grep '^MimeType=' "$installed" | tr '=;' '\n\n' | grep -qx "$type" || fail "the installed entry does not open $type"
done
[ "$(readlink -f "$root/usr/games/tanapiko")" = "$(readlink -f "$root/usr/lib/tanapiko/tanapiko")" ] \
    || fail "the launcher does not lead to the program"
for n in 1 2 3 4 5 6 7; do
    for name in $n.jpg $n@2x.jpg $n@3x.jpg; do
        cmp -s "$src/assets/pictures/$name" "$root/usr/lib/tanapiko/$name" || fail "$name differs from assets/pictures/$name"
    done
    # A sharper copy older than its picture would be ignored by the game.
    for name in $n@2x.jpg $n@3x.jpg; do
        [ "$root/usr/lib/tanapiko/$name" -ot "$root/usr/lib/tanapiko/$n.jpg" ] && fail "$name is older than $n.jpg"
    done
done
program=$root/usr/lib/tanapiko/tanapiko
sound=$root/usr/lib/tanapiko/plugins/libtanapiko-sound.so
heif=$root/usr/lib/tanapiko/plugins/libtanapiko-heif.so
for binary in "$program" "$sound" "$heif"; do
    if readelf -S -W "$binary" | grep -E '\.symtab|\.debug_info'; then
        fail "$(basename "$binary") is not stripped"
    fi
done
readelf -d -W "$sound" >"$work/sound-dynamic"
grep -q 'NEEDED.*libpulse\.so' "$work/sound-dynamic" || fail "the sound library does not use libpulse"
readelf --dyn-syms -W "$sound" >"$work/sound-symbols"
grep -q ' tanapiko_sound_backend_1$' "$work/sound-symbols" || fail "the sound library does not offer its entry"
# libheif and its codecs are the HEIF reader's, loaded with the first
# phone's photo: never the program's own.
readelf -d -W "$heif" | grep -q 'NEEDED.*libheif\.so' || fail "the HEIF reader does not use libheif"
readelf --dyn-syms -W "$heif" | grep -q ' tanapiko_heif_square_1$' || fail "the HEIF reader does not offer its entry"
readelf -d -W "$program" | grep 'NEEDED.*libheif' && fail "the program itself loads libheif at start"
head -1 "$root/usr/share/doc/tanapiko/copyright" \
    | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' \
    || fail "copyright is not machine-readable (DEP-5)"
grep -q '^License: Apache-2.0$' "$root/usr/share/doc/tanapiko/copyright" || fail "copyright lacks Apache-2.0"
grep -q '^License: Expat$' "$root/usr/share/doc/tanapiko/copyright" || fail "copyright lacks Expat"
zcat "$root/usr/share/doc/tanapiko/changelog.Debian.gz" | head -1 | grep -q "^tanapiko ($version) " \
    || fail "changelog.Debian.gz does not start with version $version"
zcat "$root/usr/share/man/man6/tanapiko.6.gz" | grep -q '^\.TH TANAPIKO 6' || fail "manual page"

# Depends: the Japanese and Chinese fonts, the Wayland platform plug-in,
# and each shared library and plug-in the program loads belongs to a
# package named there (asked of dpkg, so a Qt split into other packages
# shows up here).
depends=$(field Depends)
echo "Depends: $depends"
names=$(depends_names "$depends")
for package in libqt6widgets6 libqt6gui6 libqt6core6 libc6 libstdc++6 fonts-ipafont-gothic fonts-wqy-microhei qt6-wayland; do
    grep -qx "$package" <<<"$names" || fail "Depends lacks $package"
done
owner_in_depends() {
    local file=$1 owner
    # /lib is /usr/lib on a merged system; dpkg may know either name.
    owner=$( (dpkg-query -S "$file" || dpkg-query -S "${file#/usr}") 2>/dev/null | head -1 | cut -d: -f1) || true
    [ -n "$owner" ] || { echo "(no package owns $file: not checked)"; return 0; }
    grep -qx "$owner" <<<"$names" || fail "$file comes from $owner, which Depends does not name"
    echo "$file: $owner"
}
ldd "$program" >"$work/ldd" || fail "ldd $program"
if grep 'not found' "$work/ldd"; then
    fail "libraries of the program not found"
fi
# The libraries the program itself names (theirs are their packages' business).
needed=$(readelf -d -W "$program" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p')
grep -qx 'libQt6Widgets.so.6' <<<"$needed" || fail "the program does not load Qt Widgets? $needed"
# The dynamic loader stands in ldd's list by its path alone.
resolved() { # LIB LDD_OUTPUT
    awk -v l="$1" '($1 == l && $3 ~ /^\//) {print $3} ($1 ~ "/" l "$") {print $1}' "$2" | head -n1
}
for lib in $needed; do
    path=$(resolved "$lib" "$work/ldd")
    [ -n "$path" ] || fail "ldd does not resolve $lib"
    owner_in_depends "$(readlink -f "$path")"
done
# And those the sound library and the HEIF reader name, loaded once the
# game is on screen and with the first phone's photo.
for library in "$sound" "$heif"; do
    ldd "$library" >"$work/ldd-library" || fail "ldd $library"
    for lib in $(readelf -d -W "$library" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'); do
        path=$(resolved "$lib" "$work/ldd-library")
        [ -n "$path" ] || fail "ldd does not resolve $lib for $(basename "$library")"
        owner_in_depends "$(readlink -f "$path")"
    done
done
for plugin in platforms/libqxcb.so platforms/libqwayland-generic.so imageformats/libqjpeg.so imageformats/libqgif.so imageformats/libqico.so; do
    [ -f "$plugins/$plugin" ] || fail "no $plugins/$plugin on this machine"
    owner_in_depends "$plugins/$plugin"
done
echo "package contents and fields: fine"

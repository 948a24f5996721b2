#!/usr/bin/env bash
# The desktop menu entry and the AppStream data: both validators pass, and
# the two files, the icons and the launcher agree with each other.
# Usage: check_metadata.sh SOURCE_DIR PROJECT_VERSION
. "$(dirname "$0")/lib.sh"
src=$1 version=$2
need desktop-file-validate desktop-file-utils
need appstreamcli appstream

id=io.github.tanapiko
desktop=$src/packaging/$id.desktop
metainfo=$src/packaging/$id.metainfo.xml
[ -f "$desktop" ] || fail "no desktop entry $desktop"
[ -f "$metainfo" ] || fail "no AppStream data $metainfo"

# Errors and warnings fail; hints (two main categories: the game shows
# under Games and under Education, on purpose) do not.
report=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $report"
if grep -E ': (error|warning):' <<<"$report"; then
    fail "desktop-file-validate complains"
fi
appstreamcli validate --no-net --pedantic "$metainfo" || fail "appstreamcli validate"

value() { # KEY: the value in the [Desktop Entry] group
    sed -n '/^\[Desktop Entry\]/,/^\[/p' "$desktop" | sed -n "s/^$1=//p"
}
[ "$(value Type)" = Application ] || fail "Type is not Application"
[ "$(value Name)" = tanapiko ] || fail "Name is '$(value Name)'"
value 'Name\[ja\]' | grep -q '[^ -~]' || fail "no Japanese Name[ja]"
value 'Comment\[ja\]' | grep -q '[^ -~]' || fail "no Japanese Comment[ja]"
[ -n "$(value Comment)" ] || fail "no English Comment"
# Opened with photos from a file manager: each photo's path, one argument each.
[ "$(value Exec)" = 'tanapiko %F' ] || fail "Exec is '$(value Exec)', the launcher is tanapiko with the files (%F)"
for type in image/jpeg image/heic image/heif image/avif image/png image/webp image/gif image/bmp; do
    tr ';' '\n' <<<"$(value MimeType)" | grep -qx "$type" || fail "MimeType '$(value MimeType)' lacks $type"
done
[ "$(value Categories)" = 'Game;Education;KidsGame;' ] || fail "Categories are '$(value Categories)'"
icon=$(value Icon)
for size in 64 128 256; do
    png=$src/assets/icons/${size}x${size}/$icon.png
    [ -f "$png" ] || fail "no $size px icon $png for Icon=$icon"
    # The PNG header's width and height must be the folder's size.
    read -r w h < <(od -An -tu1 -j16 -N8 "$png" | awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
    [ "$w" = "$size" ] && [ "$h" = "$size" ] || fail "$png is ${w}x$h, not ${size}x$size"
done
grep -q '<svg' "$src/assets/icons/scalable/$icon.svg" || fail "no scalable icon for Icon=$icon"

# The AppStream data names this desktop entry and this project.
grep -q "<id>$id</id>" "$metainfo" || fail "the AppStream id is not $id"
grep -q "<launchable type=\"desktop-id\">$id.desktop</launchable>" "$metainfo" || fail "launchable is not $id.desktop"
grep -q '<binary>tanapiko</binary>' "$metainfo" || fail "does not provide the tanapiko command"
grep -q '<project_license>MIT AND Apache-2.0</project_license>' "$metainfo" || fail "project_license"
grep -q '<metadata_license>CC0-1.0</metadata_license>' "$metainfo" || fail "metadata_license"
grep -q '<content_rating type="oars-1.1"' "$metainfo" || fail "no OARS 1.1 content rating"
grep -q "<release version=\"$version\"" "$metainfo" || fail "no release $version in the AppStream data"
[ "$(grep -c '<caption>' "$metainfo")" -ge 1 ] || fail "screenshots without captions"
echo "desktop entry and AppStream data: fine"

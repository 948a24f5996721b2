#!/usr/bin/env bash
# Regenerates every picture of tanapiko (each at 1x, 2x and 3x) and every
# sound from the sources in assets/src, then checks them all.
#
# Needs Debian packages: librsvg2-bin, python3-pil, fonts-motoya-l-maruberi,
# fonts-quicksand and fonts-wqy-microhei (the notice in the translations),
# nodejs + npm (for the pinned Noto Emoji package), and for the final checks
# optionally qt6-base-dev-tools (rcc) and binutils-mingw-w64-x86-64 (windres).
# The sounds need nothing beyond Python 3 itself.
#
# The npm package goes into a scratch folder outside the repository:
#   ${TANAPIKO_SCRATCH:-${TMPDIR:-/tmp}/tanapiko-assets}
set -euo pipefail

here="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
scratch="${TANAPIKO_SCRATCH:-${TMPDIR:-/tmp}/tanapiko-assets}"
noto_version="1.2.9"   # @iconify-json/noto, Apache-2.0
python=/usr/bin/python3

for tool in rsvg-convert npm fc-match "$python"; do
    command -v "$tool" >/dev/null || { echo "missing tool: $tool" >&2; exit 1; }
done
"$python" -c 'import PIL' || { echo "missing python3-pil" >&2; exit 1; }

installed_version() {
    local pkg="$scratch/node_modules/@iconify-json/noto/package.json"
    if [ -f "$pkg" ]; then
        "$python" -c 'import json,sys; print(json.load(open(sys.argv[1]))["version"])' "$pkg" || true
    fi
}

if [ "$(installed_version)" != "$noto_version" ]; then
    mkdir -p "$scratch"
    cat >"$scratch/package.json" <<JSON
{
  "name": "tanapiko-asset-sources",
  "private": true,
  "dependencies": { "@iconify-json/noto": "$noto_version" }
}
JSON
    (cd "$scratch" && npm install --no-audit --no-fund --no-package-lock --ignore-scripts)
fi
[ "$(installed_version)" = "$noto_version" ] || { echo "could not install @iconify-json/noto $noto_version" >&2; exit 1; }

export TANAPIKO_SCRATCH="$scratch"
export PYTHONDONTWRITEBYTECODE=1
cd "$here/src"
"$python" make_pictures.py
"$python" make_design.py
"$python" make_windows_icon.py
"$python" make_sounds.py
"$python" check_assets.py
"$python" check_sounds.py

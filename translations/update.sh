#!/usr/bin/env bash
# Refreshes translations/tanapiko_*.ts from the texts in the sources: a new
# text comes in unfinished, a text no longer used goes. Translate the new
# ones (Qt Linguist, or by hand: write the <translation> and drop its
# type="unfinished"), then build; tst_translations fails while one is left.
# A new language: add its code to TANAPIKO_TRANSLATIONS in CMakeLists.txt
# and to language::codes(), touch translations/tanapiko_CODE.ts, run this.
# Usage: translations/update.sh   (lupdate: Debian's qt6-l10n-tools)
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=${LUPDATE:-$(command -v lupdate6 || command -v lupdate || echo /usr/lib/qt6/bin/lupdate)}
[ -x "$lupdate" ] || lupdate=/usr/lib/qt6/bin/lupdate
# No line numbers, so an edit elsewhere in a file leaves the translations alone.
"$lupdate" -silent -source-language ja -locations none -no-obsolete -extensions cpp,h \
    platform progress album game windows program -ts translations/tanapiko_*.ts

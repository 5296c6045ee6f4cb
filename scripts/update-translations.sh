#!/usr/bin/env bash
# Updates translations/reelshift_*.ts from the sources with lupdate: new texts
# come in as unfinished, texts no longer in the sources go. No line numbers
# are kept, so that running it again changes only what changed.
# Usage: scripts/update-translations.sh [OUTPUT_FOLDER]  (default translations/)
set -euo pipefail
out=${1:+$(realpath -m "$1")}
cd "$(dirname "$0")/.."
out=${out:-translations}
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
languages=$(cat translations/languages)
mkdir -p "$out"
for language in $languages; do
    "$lupdate" -silent -no-obsolete -locations none -source-language en -target-language "$language" \
        -extensions cpp,h app batch cli filedetails outputfolder reasons settings sourcefolders ui \
        -ts "$out/reelshift_$language.ts"
done

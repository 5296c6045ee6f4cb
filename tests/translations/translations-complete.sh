#!/usr/bin/env bash
# Fails when a text of the sources is missing from a translation file (the
# file was not updated after a tr() was added or changed), or when an entry is
# still unfinished. Usage: translations-complete.sh SOURCE_TREE
set -euo pipefail
root=$1
copy=$(mktemp -d)
trap 'rm -rf "$copy"' EXIT
cp "$root"/translations/reelshift_*.ts "$copy/"
"$root/scripts/update-translations.sh" "$copy"
status=0
for file in "$root"/translations/reelshift_*.ts; do
    name=$(basename "$file")
    if ! diff -q "$file" "$copy/$name" >/dev/null; then
        echo "$name: the sources' texts differ from the file's (run scripts/update-translations.sh):"
        diff "$file" "$copy/$name" | grep '^[<>] *<source>' | head -20 || true
        status=1
    fi
    unfinished=$(grep -c 'type="unfinished"' "$copy/$name" || true)
    if [ "$unfinished" -gt 0 ]; then
        echo "$name: $unfinished entries not translated"
        status=1
    fi
done
exit $status

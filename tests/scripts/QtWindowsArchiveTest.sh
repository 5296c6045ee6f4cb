#!/usr/bin/env bash
# The packed Qt for Windows is taken only for its own key and only whole:
# scripts/qt-windows-archive.sh on small stand-in archives.
set -uo pipefail
here=$(cd "$(dirname "$0")" && pwd)
. "$here/../../scripts/qt-windows-archive.sh"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
passed=0 failed=0
check() { # check NAME CONDITION...
    local name=$1; shift
    if "$@"; then passed=$((passed + 1)); else failed=$((failed + 1)); echo "FAILED: $name"; fi
}

key=qt-6.4.2-mingw-static-aaaaaaaaaaaa
other=qt-6.4.2-mingw-static-bbbbbbbbbbbb
# pack FOLDER NAME [complete]: an archive of a stand-in Qt folder NAME.
pack() {
    local folder=$1 name=$2 complete=${3:-yes} src
    src=$(mktemp -d)
    mkdir -p "$src/$name/lib/cmake/Qt6"
    echo "stand-in" >"$src/$name/lib/cmake/Qt6/Qt6Config.cmake"
    [ "$complete" = yes ] && touch "$src/$name/.complete"
    mkdir -p "$folder"
    tar -C "$src" -cJf "$folder/$name.tar.xz" "$name"
    rm -rf "$src"
}
sums() { (cd "$1" && sha256sum -- *.tar.xz >SHA256SUMS); }
leftovers() { ! ls -A "$1" | grep -q '^\.unpack-'; }

# An archive of this key whose checksum matches is unpacked whole.
a=$work/good/archives c=$work/good/cache
pack "$a" "$key"; sums "$a"
unpack_qt_archive "$a" "$c/$key" 2>/dev/null; status=$?
check "matching archive is used" test "$status" = 0
check "matching archive unpacks its .complete" test -f "$c/$key/.complete"
check "matching archive unpacks its files" test -f "$c/$key/lib/cmake/Qt6/Qt6Config.cmake"
check "no unpack folder left behind" leftovers "$c"

# A stale, unfinished prefix is replaced by the archive's.
a=$work/stale/archives c=$work/stale/cache
pack "$a" "$key"; sums "$a"
mkdir -p "$c/$key/half-built"
unpack_qt_archive "$a" "$c/$key" 2>/dev/null
check "an unfinished prefix is replaced" test -f "$c/$key/.complete" -a ! -e "$c/$key/half-built"

# The checksum does not match: not used.
a=$work/badsum/archives c=$work/badsum/cache
pack "$a" "$key"; sums "$a"
echo "one more byte" >>"$a/$key.tar.xz"
unpack_qt_archive "$a" "$c/$key" 2>/dev/null; status=$?
check "archive with a wrong checksum is refused" test "$status" = 1
check "archive with a wrong checksum leaves no prefix" test ! -e "$c/$key"

# Only another key's archive: not used, even with its checksum right.
a=$work/otherkey/archives c=$work/otherkey/cache
pack "$a" "$other"; sums "$a"
unpack_qt_archive "$a" "$c/$key" 2>/dev/null; status=$?
check "another key's archive is refused" test "$status" = 1
check "another key's archive leaves no prefix" test ! -e "$c/$key"
check "another key's archive is not unpacked under its own name" test ! -e "$c/$other"

# Another key's archive renamed to this key's name: its checksum line still
# names the old file, and what it holds is another folder.
a=$work/renamed/archives c=$work/renamed/cache
pack "$a" "$other"; sums "$a"
mv "$a/$other.tar.xz" "$a/$key.tar.xz"
unpack_qt_archive "$a" "$c/$key" 2>/dev/null; status=$?
check "a renamed archive is refused" test "$status" = 1
(cd "$a" && sha256sum -- "$key.tar.xz" >SHA256SUMS)
unpack_qt_archive "$a" "$c/$key" 2>/dev/null; status=$?
check "a renamed archive with its checksum listed is refused for its contents" test "$status" = 1
check "a renamed archive leaves no prefix" test ! -e "$c/$key"
check "a renamed archive leaves no unpack folder" leftovers "$c"

# No checksum list at all, and an archive packed without its .complete.
a=$work/nosums/archives c=$work/nosums/cache
pack "$a" "$key"
unpack_qt_archive "$a" "$c/$key" 2>/dev/null; status=$?
check "archive without a checksum list is refused" test "$status" = 1
a=$work/incomplete/archives c=$work/incomplete/cache
pack "$a" "$key" no; sums "$a"
unpack_qt_archive "$a" "$c/$key" 2>/dev/null; status=$?
check "archive of an unfinished build is refused" test "$status" = 1
check "archive of an unfinished build leaves no prefix" test ! -e "$c/$key"
check "archive of an unfinished build leaves no unpack folder" leftovers "$c"

# A damaged archive listed with its own checksum: the unpack fails midway
# and nothing counts as complete.
a=$work/damaged/archives c=$work/damaged/cache
pack "$a" "$key"
head -c $(( $(stat -c %s "$a/$key.tar.xz") / 2 )) "$a/$key.tar.xz" >"$a/cut" && mv "$a/cut" "$a/$key.tar.xz"; sums "$a"
unpack_qt_archive "$a" "$c/$key" 2>/dev/null; status=$?
check "a damaged archive is refused" test "$status" = 1
check "a damaged archive leaves no prefix" test ! -e "$c/$key"
check "a damaged archive leaves no unpack folder" leftovers "$c"

echo "$passed passed, $failed failed"
[ "$failed" = 0 ]

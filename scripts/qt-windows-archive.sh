# Sourced by scripts/build-qt-windows.sh (and its test): takes a packed Qt for
# Windows from a folder of archives instead of building it.
#
# unpack_qt_archive FOLDER PREFIX
#   FOLDER holds archives named after the cache folder they were packed from
#   (qt-<version>-mingw-static-<key>.tar.xz, a tar of that folder with its
#   .complete) and a SHA256SUMS file. The archive named for PREFIX's own
#   folder, with a checksum that matches its line in SHA256SUMS, is unpacked
#   beside PREFIX and renamed into place only when whole. Returns 0 when PREFIX
#   then holds a complete Qt, 1 (saying why on standard error) when there is no
#   usable archive; PREFIX is left as it was then.
unpack_qt_archive() {
    local folder=$1 prefix=$2
    local name archive sums expected actual tmp
    name=$(basename "$prefix")
    archive=$folder/$name.tar.xz
    sums=$folder/SHA256SUMS
    if [ ! -f "$archive" ]; then
        echo "== No packed Qt for this key ($name.tar.xz) in $folder" >&2
        return 1
    fi
    expected=$(awk -v n="$name.tar.xz" '$2 == n || $2 == "*" n { print $1; exit }' "$sums" 2>/dev/null || true)
    if [ -z "$expected" ]; then
        echo "== $archive has no line in $sums: not used" >&2
        return 1
    fi
    actual=$(sha256sum "$archive" | cut -d' ' -f1)
    if [ "$actual" != "$expected" ]; then
        echo "== $archive does not match its checksum in $sums: not used" >&2
        return 1
    fi
    mkdir -p "$(dirname "$prefix")"
    # Unpacked beside the prefix, so the rename below stays on one file system
    # and an interrupted unpack never looks like a finished Qt.
    tmp=$(mktemp -d "$(dirname "$prefix")/.unpack-$name-XXXXXX")
    if ! tar -xJf "$archive" -C "$tmp" || [ ! -f "$tmp/$name/.complete" ]; then
        echo "== $archive did not unpack into a complete $name: not used" >&2
        rm -rf "$tmp"
        return 1
    fi
    rm -rf "$prefix"
    mv "$tmp/$name" "$prefix"
    rm -rf "$tmp"
    echo "== Qt for Windows unpacked from $archive (checksum matched)" >&2
    return 0
}

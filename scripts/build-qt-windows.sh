#!/usr/bin/env bash
# Builds a static Qt for 64-bit Windows (mingw-w64) from Debian's own qt6-base
# source, once per machine, into a cache outside the clone, and prints the
# folder it is installed in. Later runs find it there and build nothing.
#
# The source is the same version as the Linux Qt we build with, so Debian's
# host tools (moc, rcc, uic from qt6-base-dev-tools) serve the cross build.
# It is fetched with apt-get through a private configuration holding a source
# entry for Debian's archive: the machine's own apt sources stay as they are.
# REELSHIFT_DEBIAN_MIRROR and REELSHIFT_DEBIAN_SECURITY_MIRROR name other
# mirrors (a snapshot of the archive, once a point release has replaced the
# installed version there).
#
# Expects scripts/install-deps.sh --tests to have run (mingw-w64, ninja,
# dpkg-dev, qt6-base-dev-tools).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
jobs=$(nproc)

version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
upstream=${version%%+*}

# Only what the windows need: Core, Gui, Widgets and Test, statically, and
# Network for its local sockets (one window per session); no TLS.
# OpenGL is switched off at its input: with the feature switch alone, Qt 6.4.2
# keeps its dynamic OpenGL and the windows platform plugin does not compile.
# Debian's source leaves out the bundled tablet headers, so no tablet events.
# TLS off at both switches: with ssl alone off, the Schannel plugin is still
# built and does not compile without it.
options=(
    -DBUILD_SHARED_LIBS=OFF -DCMAKE_BUILD_TYPE=Release
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
    -DINPUT_opengl=no -DFEATURE_vulkan=OFF -DFEATURE_tabletevent=OFF
    -DFEATURE_ssl=OFF -DFEATURE_schannel=OFF -DFEATURE_sql=OFF -DFEATURE_dbus=OFF -DFEATURE_printsupport=OFF
    -DFEATURE_concurrent=OFF -DFEATURE_xml=OFF
)
# The cache's name changes with the version, the options, our toolchain and
# our patches, so a change to any of them builds a new Qt.
key=$( { echo "$version"; printf '%s\n' "${options[@]}"; cat "$root/cmake/mingw-w64-x86_64.cmake";
         cat "$root"/cmake/qt-windows/*.patch 2>/dev/null || true; } | sha256sum | cut -c1-12)
cache=${REELSHIFT_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/reelshift}
prefix=$cache/qt-$upstream-mingw-static-$key

if [ -f "$prefix/.complete" ]; then
    echo "== Qt for Windows found built in $prefix" >&2
    echo "$prefix"
    exit 0
fi

. "$root/scripts/qt-windows-archive.sh"
if unpack_qt_archive "${REELSHIFT_QT_ARCHIVES:-$(realpath -m "$root/../shared/cache")}" "$prefix"; then
    echo "$prefix"
    exit 0
fi
echo "== Building Qt for Windows from Debian's source instead" >&2

log() { echo "== $*" >&2; }
work=$cache/qt-build-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial" "$work/apt/etc"

# A private apt: its own source list, state and cache; no other sources. The
# security suite too: an installed Qt may come from a security update.
cat >"$work/apt/etc/sources.list" <<SOURCES
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${REELSHIFT_DEBIAN_MIRROR:-http://deb.debian.org/debian} bookworm main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${REELSHIFT_DEBIAN_MIRROR:-http://deb.debian.org/debian} bookworm-updates main
deb-src [signed-by=/usr/share/keyrings/debian-archive-keyring.gpg] ${REELSHIFT_DEBIAN_SECURITY_MIRROR:-http://deb.debian.org/debian-security} bookworm-security main
SOURCES
cat >"$work/apt/apt.conf" <<CONF
Dir::Etc::SourceList "$work/apt/etc/sources.list";
Dir::Etc::SourceParts "$work/apt/etc/none";
Dir::State::Lists "$work/apt/lists";
Dir::State::status "/var/lib/dpkg/status";
Dir::Cache "$work/apt";
Debug::NoLocking "true";
CONF
export APT_CONFIG=$work/apt/apt.conf
log "Fetching qt6-base $version source"
apt-get update -q >&2
(cd "$work" && apt-get source -q "qt6-base=$version" >&2)
src=$(find "$work" -maxdepth 1 -type d -name 'qt6-base-*' | head -n1)
[ -n "$src" ] || { echo "qt6-base source not unpacked" >&2; exit 1; }

for p in "$root"/cmake/qt-windows/*.patch; do
    [ -e "$p" ] || continue
    log "Applying $(basename "$p")"
    patch -d "$src" -p1 <"$p" >&2
done

log "Configuring Qt for Windows ($prefix)"
cmake -S "$src" -B "$work/build" -G Ninja \
      -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
      -DCMAKE_INSTALL_PREFIX="$prefix" "${options[@]}" >&2
log "Building Qt for Windows (about 25 minutes on two quiet cores)"
cmake --build "$work/build" -j"$jobs" >&2
cmake --install "$work/build" >&2
touch "$prefix/.complete"
rm -rf "$work"
echo "$prefix"

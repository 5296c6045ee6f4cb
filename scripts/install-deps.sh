#!/usr/bin/env bash
# Installs the Debian 12 packages that are missing:
#   install-deps.sh           what building and running the program need
#   install-deps.sh --tests   that, and what only the tests need (GoogleTest,
#                             the Windows build under Wine and its FFmpeg, the
#                             package checks, the screenshots)
# apt-get runs directly as root, through sudo otherwise.
set -euo pipefail

packages=(
    build-essential cmake pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libgl-dev libxkbcommon-dev
    qt6-l10n-tools qt6-translations-l10n # lrelease for our translations, Qt's own .qm files
    ffmpeg
    fonts-liberation fonts-dejavu
)
tests=0
if [ "${1:-}" = "--tests" ]; then
    tests=1
    packages+=(
        libgtest-dev googletest
        xvfb xauth imagemagick x11-utils openbox # openbox: the screenshots
        fonts-wqy-microhei # Chinese and Japanese glyphs: the texts' fit measured, the screenshots
        mingw-w64 wine wine64
        # the static Qt for Windows (scripts/build-qt-windows.sh: apt-get source
        # needs dpkg-dev, Qt's build Ninja) and the Windows installer
        dpkg-dev ninja-build nsis
        file lintian desktop-file-utils appstream
        clang libclang-rt-14-dev # the fuzz targets: Clang with libFuzzer and the sanitizers
        lld # links the instrumented test build in about half the time
        dbus-daemon # the private bus the power tests start
        parallel # GNU parallel: reelshift-cli spread over "machines"
    )
    # npm fetches the Windows FFmpeg below. Some images bring Node.js with npm
    # from elsewhere, which Debian's npm package conflicts with: Debian's only
    # when there is no npm at all.
    if ! command -v npm >/dev/null 2>&1; then
        packages+=(nodejs npm)
    fi
fi

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
        missing+=("$p")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    if [ "$(id -u)" -eq 0 ]; then
        apt=(apt-get)
    else
        apt=(sudo apt-get)
    fi
    echo "Installing: ${missing[*]}"
    export DEBIAN_FRONTEND=noninteractive
    "${apt[@]}" update -q
    "${apt[@]}" install -y -q --no-install-recommends "${missing[@]}"
fi

[ "$tests" = 1 ] || exit 0

# The Windows FFmpeg the Windows tests run: a static ffmpeg.exe (FFmpeg 4.1)
# from npm, unpacked under the Windows build folder and never committed. The
# package declares the Windows platform, so it is packed, not installed.
ffmpeg_dir=${REELSHIFT_WINDOWS_FFMPEG_DIR:-$(cd "$(dirname "$0")/.." && pwd)/build-windows/ffmpeg}
if [ ! -f "$ffmpeg_dir/ffmpeg.exe" ]; then
    echo "Fetching the Windows FFmpeg into $ffmpeg_dir"
    download=$(mktemp -d)
    (cd "$download" && npm pack --silent @ffmpeg-installer/win32-x64@4.1.0 >/dev/null)
    tar -xzf "$download"/ffmpeg-installer-win32-x64-*.tgz -C "$download"
    mkdir -p "$ffmpeg_dir"
    mv "$download/package/ffmpeg.exe" "$ffmpeg_dir/ffmpeg.exe"
    rm -rf "$download"
fi

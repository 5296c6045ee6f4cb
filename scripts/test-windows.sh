#!/usr/bin/env bash
# Builds the whole program for Windows (mingw-w64 and a static Qt for it,
# built once per machine by scripts/build-qt-windows.sh, in build-windows) and
# runs its tests under Wine: the platform, engine and profile suites, the
# tool's translation table and its Windows behaviour, the window suites on the
# offscreen platform (with a real batch through the Windows tool and FFmpeg),
# then every built-in profile and the table of files people have through the
# Windows tool and the Windows FFmpeg, each output probed by the Linux test
# program (from the build in $REELSHIFT_PROBE_BUILD, build-tests unless set;
# built here when missing), and last the installer (scripts/test-windows-installer.sh).
# With --build-only, it ends after the build.
# Expects scripts/install-deps.sh --tests to have run. Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
build=$root/build-windows
step() { echo "== $* (at ${SECONDS} s)"; }
. scripts/ninja-build-dir.sh

step "Qt for Windows"
qt=$(scripts/build-qt-windows.sh | tail -n1)

step "Windows build (build-windows)"
# Qt's own toolchain file finds that Qt and loads ours for the compilers.
toolchain=$qt/lib/cmake/Qt6/qt.toolchain.cmake
ninja_build_dir "$build" "CMAKE_TOOLCHAIN_FILE:FILEPATH=$toolchain"
# Unoptimised and without debug information: the quickest build; FFmpeg does
# the heavy work of a conversion. Linked by LLVM's linker: each program takes
# in the whole static Qt, which the GNU linker took 100 s of CPU over.
# The installer quickly made, not smallest.
cmake -S . -B "$build" -G Ninja -DCMAKE_TOOLCHAIN_FILE="$toolchain" \
      -DQT_CHAINLOAD_TOOLCHAIN_FILE="$root/cmake/mingw-w64-x86_64.cmake" \
      -DCMAKE_BUILD_TYPE=Release -DCMAKE_CXX_FLAGS_RELEASE="-O0" -DCMAKE_C_FLAGS_RELEASE="-O0" \
      -DCMAKE_UNITY_BUILD=ON -DREELSHIFT_BUILD_UI=ON -DREELSHIFT_BUILD_TESTS=ON -DREELSHIFT_BUILD_BENCH=OFF \
      -DREELSHIFT_LINK_WITH_LLD=ON -DREELSHIFT_INSTALLER_COMPRESSOR=zlib >/dev/null
cmake --build "$build" -j"$jobs"
[ "${1:-}" != --build-only ] || exit 0

# The tool finds FFmpeg beside itself, as it would in the program folder.
# The tests' copy has its sections at page boundaries in the file too: Wine
# then maps them where it otherwise reads all 64 MB at each start (0.27 s
# of CPU, 0.12 s so), and FFmpeg starts a few hundred times here. The same
# code and data; the installer ships the file as fetched, and its test runs that.
# Made afresh for each run of the tests (a second): npm dates every file it unpacks alike.
rm -f "$build/bin/ffmpeg.exe"
x86_64-w64-mingw32-objcopy --file-alignment 4096 "$build/ffmpeg/ffmpeg.exe" "$build/bin/ffmpeg.exe"

step "Wine prefix"
export WINEPREFIX=$build/wineprefix
export WINEDEBUG=-all
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# One server for the whole run, so each program starts quickly (one left
# running by an earlier run serves as well); Wine's own background programs
# must not hold this script's output open.
mkdir -p "$WINEPREFIX"
wineserver -p >/dev/null 2>&1 </dev/null || true
setarch "$(uname -m)" -R wine wineboot -i >/dev/null 2>&1 </dev/null
# No display here: the null graphics driver, so that a program whose libraries
# ask for the desktop (FFmpeg's do) does not wait for one that cannot start.
setarch "$(uname -m)" -R wine reg add 'HKCU\Software\Wine\Drivers' /v Graphics /d null /f >/dev/null 2>&1 </dev/null
# A program that crashes ends there and then: no debugger attaches (Wine's
# own waits without end here, and its test with it).
setarch "$(uname -m)" -R wine reg delete 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\AeDebug' /v Debugger /f \
    >/dev/null 2>&1 </dev/null || true
# The prefix's desktop and services started with the X11 driver, which has
# no display here: they failed, and every program that then needs them waits
# out Wine's 10 s for each. Started again, they run with the null driver.
wineserver -k >/dev/null 2>&1 || true
wineserver -w
wineserver -p >/dev/null 2>&1 </dev/null || true
setarch "$(uname -m)" -R wine wineboot >/dev/null 2>&1 </dev/null
# The offscreen platform of the window tests reads its fonts from the
# system's font folder, where Windows has Arial.
ln -sf /usr/share/fonts/truetype/liberation/LiberationSans-*.ttf "$WINEPREFIX/drive_c/windows/Fonts/"
trap 'wineserver -k >/dev/null 2>&1 || true' EXIT
# Wine's desktop process starts with the first program that needs it and ends
# a little after the last: started by a test, it holds that test's output,
# and ctest waits for it (a test of one second took a minute). A program that
# stays (the wineserver's end ends it) keeps it running from here, started
# with no output of ours.
setarch "$(uname -m)" -R wine notepad.exe </dev/null >/dev/null 2>&1 &

status=0
step "Windows tests under Wine"
(cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 600) || status=$?

step "Built-in profiles through the Windows tool and FFmpeg"
probe=${REELSHIFT_PROBE_BUILD:-build-tests}
ninja_build_dir "$probe"
if [ ! -f "$probe/CMakeCache.txt" ]; then
    cmake -S . -B "$probe" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DCMAKE_UNITY_BUILD=ON -DREELSHIFT_BUILD_TESTS=ON >/dev/null
fi
cmake --build "$probe" -j"$jobs" --target tool_conversion_tests
# And the table of files people have.
(cd "$probe" && REELSHIFT_WINDOWS_TOOL="$build/bin/avcodec.dll" REELSHIFT_WINDOWS_RUNNER="$build/wine-run" \
     ctest --output-on-failure -j"$jobs" --timeout 600 -R '^(AllBuiltIn/ProfileConversion|People/SourceTable)\.') || status=$?

step "Windows installer"
cmake --build "$build" --target windows_installer
scripts/test-windows-installer.sh "$build" || status=$?

step "Windows done"
exit "$status"

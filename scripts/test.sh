#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test twice: a
# normal build (build-tests), then one instrumented with AddressSanitizer and
# UndefinedBehaviorSanitizer (build-sanitize). Between the two, the Debian
# package (scripts/test-package.sh), a short run of every fuzz target
# (fuzz/run.sh, Clang, in build-fuzz), then the Windows build and its tests
# under Wine (scripts/test-windows.sh).
# Exits non-zero when a test fails or a sanitizer reports anything, in a test
# or in any program a test starts.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
step() { echo "== $* (at ${SECONDS} s)"; }
bash scripts/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen

step "Normal build (build-tests)"
# -O1 -g1: a quarter quicker to compile than -O2 -g, still optimised and with
# file and line in every frame; the benchmarks' figures come from build-bench.
# Unity build: each target's sources compiled a few at a time in one unit, so
# Qt's and GoogleTest's headers are read once per batch, not once per file
# (the test builds take under half the time). The program's own build
# (scripts/run.sh) compiles every file alone, so a missing include still shows.
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG" \
      -DCMAKE_UNITY_BUILD=ON -DREELSHIFT_BUILD_TESTS=ON
cmake --build build-tests -j"$jobs"
step "Normal tests"
(cd build-tests && ctest --output-on-failure -j"$jobs" --timeout 600)

step "Debian package"
package_status=0
bash scripts/test-package.sh || package_status=$?

step "Fuzz targets: a short run of each (build-fuzz)"
fuzz_status=0
bash fuzz/run.sh 3 || fuzz_status=$?

# Its own script, which times its own steps.
step "Windows build and tests under Wine"
windows_status=0
bash scripts/test-windows.sh || windows_status=$?

step "Sanitizer build (build-sanitize)"
# Every report goes to a file of its own in $reports, whichever process made it:
# the tests, the program, the tool or the fake tool they start (FFmpeg is not
# instrumented and ignores these variables). A finding ends its process.
reports=$root/build-sanitize/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="log_path=$reports/report:halt_on_error=1:detect_leaks=1"
ASAN_OPTIONS+=":detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="log_path=$reports/report:halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"

show_reports() {
    local found=0 f
    for f in "$reports"/report.*; do
        [ -e "$f" ] || continue
        found=1
        echo "---- sanitizer report $(basename "$f")"
        cat "$f"
    done
    if [ "$found" = 1 ]; then
        echo "== FAILED: sanitizer reports above (also in $reports)"
        return 1
    fi
}

# -O0 -g1: the quickest build that still gives file and line in every frame.
# Test discovery runs the test programs during the build, so the reports are
# watched from here on.
build_status=0
cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DCMAKE_UNITY_BUILD=ON \
      -DREELSHIFT_SANITIZE=ON -DREELSHIFT_BUILD_TESTS=ON -DREELSHIFT_BUILD_BENCH=OFF
cmake --build build-sanitize -j"$jobs" || build_status=$?
if [ "$build_status" = 0 ]; then
    step "Sanitizer tests"
    # FFmpeg is not instrumented: the families that put the same tool code
    # through FFmpeg once per profile or per rate run a few cases each here
    # (every case runs in the normal suite), and the batch of two hundred real
    # conversions none (a minute of FFmpeg's work, no path the smaller batches
    # lack). The table of sources people have runs each source once, to MP3
    # (every log the reader meets), and the cut download to PSP AVC as well.
    repeated='AllBuiltIn/ProfileConversion\.|Profiles/CoverArt\.|Outputs/SampleRate\.|People/SourceTable\.'
    chosen='/(MP3_Sound__MP3_|Sony_PSP__PSP_AVC_|RM__RealONE_RealPlayer_|QuickTime_MOV_from_m4a|FlashPcmAsked8k|Mp3From96k'
    chosen+='|[a-z0-9_]+_MP3_Sound__MP3_|cut_download_mp4_Sony_PSP__PSP_AVC_)( |$)'
    (cd build-sanitize && ctest --output-on-failure -j"$jobs" --timeout 900 -E "ScaleTest\.BatchOf|$repeated") ||
        build_status=$?
    (cd build-sanitize && ctest --output-on-failure -j"$jobs" --timeout 900 -R "($repeated).*$chosen") || build_status=$?
fi
show_reports
step "Done"
[ "$package_status" = 0 ] || echo "== FAILED: Debian package (above)"
[ "$windows_status" = 0 ] || echo "== FAILED: Windows tests (above)"
[ "$fuzz_status" = 0 ] || echo "== FAILED: fuzz targets (above)"
[ "$build_status" != 0 ] && exit "$build_status"
[ "$package_status" != 0 ] && exit "$package_status"
[ "$windows_status" != 0 ] && exit "$windows_status"
exit "$fuzz_status"

#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test once, in a
# build instrumented with AddressSanitizer and UndefinedBehaviorSanitizer
# (build-sanitize), then the Windows build, then its tests under Wine
# (scripts/test-windows.sh, their lines marked "[windows]"; the instrumented
# build's test program probes their outputs) beside the Debian package
# (scripts/test-package.sh) and a short run of every fuzz target
# (fuzz/run.sh, Clang, in build-fuzz): much of the Windows tests' time is
# spent waiting on Wine, and the other two fill it. The rest runs one step at
# a time: the builds and the Linux tests keep both cores busy, and beside each
# other they only slow each other down.
# Exits non-zero when a test fails or a sanitizer reports anything, in a test
# or in any program a test starts.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$PWD
jobs=$(nproc)
step() { echo "== $* (at ${SECONDS} s)"; }
. scripts/ninja-build-dir.sh
bash scripts/install-deps.sh --tests
export QT_QPA_PLATFORM=offscreen

# Every report goes to a file of its own in $reports, whichever process made it:
# the tests, the program, the tool or the fake tool they start (FFmpeg is not
# instrumented and ignores these variables). A finding ends its process.
build=$root/build-sanitize
reports=$build/sanitizer-reports
rm -rf "$reports"
mkdir -p "$reports"
export ASAN_OPTIONS="log_path=$reports/report:halt_on_error=1:detect_leaks=1"
ASAN_OPTIONS+=":detect_stack_use_after_return=1:check_initialization_order=1:strict_init_order=1"
export UBSAN_OPTIONS="log_path=$reports/report:halt_on_error=1:print_stacktrace=1"
export LSAN_OPTIONS="suppressions=$root/tests/sanitizers/lsan.supp:print_suppressions=0"

# LeakSanitizer's notice that a thread ended while it stopped them all for
# its look at the memory is shown, but is not a finding.
show_reports() {
    local found=0 f
    for f in "$reports"/report.*; do
        [ -e "$f" ] || continue
        if grep -qv -e '^$' -e 'Unable to get registers from thread' "$f"; then
            found=1
            echo "---- sanitizer report $(basename "$f")"
        else
            echo "---- sanitizer notice $(basename "$f")"
        fi
        cat "$f"
    done
    if [ "$found" = 1 ]; then
        echo "== FAILED: sanitizer reports above (also in $reports)"
        return 1
    fi
}

step "Build with the sanitizers (build-sanitize)"
# -O0 -g1: the quickest build that still gives file and line in every frame.
# Unity build: each target's sources compiled sixteen at a time in one unit, so
# Qt's and GoogleTest's headers are read once per batch, not once per file
# (the test build takes under half the time). The program's own build
# (scripts/run.sh) compiles every file alone, so a missing include still
# shows; the package's (Release) is the optimised build the package test
# starts. Test discovery runs the test programs during the build, so the
# reports are watched from here on.
# LLVM's linker: the instrumented programs linked in half the time. (Linked
# at a fixed address as well, each start of a test program took half the
# CPU, but LeakSanitizer then took Qt's thread data for lost now and then.)
ninja_build_dir "$build"
status=0
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O0 -g1" -DCMAKE_UNITY_BUILD=ON \
      -DREELSHIFT_LINK_WITH_LLD=ON \
      -DREELSHIFT_SANITIZE=ON -DREELSHIFT_BUILD_TESTS=ON -DREELSHIFT_BUILD_BENCH=ON
cmake --build "$build" -j"$jobs" || status=$?
if [ "$status" = 0 ]; then
    step "Tests"
    (cd "$build" && ctest --output-on-failure -j"$jobs" --timeout 900) || status=$?
fi

step "Windows build"
windows_status=0
bash scripts/test-windows.sh --build-only || windows_status=$?
windows=
if [ "$windows_status" = 0 ]; then
    step "Windows tests under Wine, beside what follows"
    (REELSHIFT_PROBE_BUILD=$build bash scripts/test-windows.sh 2>&1 | sed -u 's/^/[windows] /'
     exit "${PIPESTATUS[0]}") &
    windows=$!
fi

step "Debian package"
package_status=0
# Neither the package's build nor the fuzz targets' (Clang's own runtime,
# whose reports fuzz/run.sh reads from each run's output) write to $reports.
nosan=(env -u ASAN_OPTIONS -u UBSAN_OPTIONS -u LSAN_OPTIONS)
"${nosan[@]}" bash scripts/test-package.sh || package_status=$?

step "Fuzz targets: a short run of each (build-fuzz)"
fuzz_status=0
"${nosan[@]}" bash fuzz/run.sh 3 || fuzz_status=$?

if [ -n "$windows" ]; then
    step "Waiting for the Windows tests"
    wait "$windows" || windows_status=$?
fi

show_reports || status=$?
step "Done"
[ "$package_status" = 0 ] || echo "== FAILED: Debian package (above)"
[ "$windows_status" = 0 ] || echo "== FAILED: Windows tests (above)"
[ "$fuzz_status" = 0 ] || echo "== FAILED: fuzz targets (above)"
[ "$status" != 0 ] && exit "$status"
[ "$package_status" != 0 ] && exit "$package_status"
[ "$windows_status" != 0 ] && exit "$windows_status"
exit "$fuzz_status"

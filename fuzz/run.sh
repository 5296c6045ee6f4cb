#!/usr/bin/env bash
# Builds the fuzz targets with Clang in build-fuzz and runs each of them:
#   fuzz/run.sh              a short run of every target (the test command's step)
#   fuzz/run.sh 600 dialect  one target (or all, without a name) for 600 s
# Every run first replays the target's seed corpus and its kept regressions
# (fuzz/corpus/<target>, fuzz/regressions/<target>), then mutates; it fails on
# any sanitizer report or broken property. New inputs go to
# build-fuzz/work/<target>, findings to build-fuzz/findings/.
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-3}
shift || true
targets=("$@")
[ ${#targets[@]} -gt 0 ] || targets=(command_line dialect ffmpeg_log tool_output queue_file run_log)

# A unity build (the sources of each library compiled a few at a time as one
# unit): the same instrumented code in about half the time.
. scripts/ninja-build-dir.sh
ninja_build_dir build-fuzz
cmake -S fuzz -B build-fuzz -G Ninja -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-fuzz -j"$(nproc)" --target "${targets[@]/#/fuzz_}"

mkdir -p build-fuzz/findings
status=0
for target in "${targets[@]}"; do
    work=build-fuzz/work/$target
    mkdir -p "$work" "fuzz/regressions/$target"
    echo "== fuzz_$target for ${seconds} s"
    # -max_len: room for a tool line past its 4 KiB bound and a few more.
    log=build-fuzz/findings/$target.log
    result=0
    build-fuzz/bin/fuzz_$target "$work" "fuzz/corpus/$target" "fuzz/regressions/$target" \
        -max_total_time="$seconds" -max_len=9000 -timeout=10 -rss_limit_mb=2048 \
        -artifact_prefix="build-fuzz/findings/$target-" >"$log" 2>&1 || result=$?
    grep -E "DONE|property|ERROR|SUMMARY|runtime error|^Done" "$log" || true
    if [ "$result" != 0 ]; then
        status=1
        echo "== FAILED: fuzz_$target (its log and input in build-fuzz/findings/)"
    fi
done
exit "$status"

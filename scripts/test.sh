#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
# Exits non-zero when a test fails.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build-tests -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREELSHIFT_BUILD_TESTS=ON
cmake --build build-tests -j"$(nproc)"
export QT_QPA_PLATFORM=offscreen
cd build-tests
ctest --output-on-failure -j"$(nproc)" --timeout 600

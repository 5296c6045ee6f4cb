#!/usr/bin/env bash
# Installs what is missing, builds, and starts the converter.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/install-deps.sh
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREELSHIFT_BUILD_TESTS=OFF
cmake --build build -j"$(nproc)"
exec build/bin/reelshift

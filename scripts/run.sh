#!/usr/bin/env bash
# Installs what is needed, builds the release configuration and starts the program.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=Release -DREDAV_TESTS=OFF -DREDAV_BENCH=OFF
cmake --build build/release -j "$(nproc)"
exec ./build/release/src/app/redav "$@"

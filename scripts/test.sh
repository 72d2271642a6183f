#!/usr/bin/env bash
# Installs what is needed, builds the test configuration and runs every test;
# then runs the parsers and file readers under AddressSanitizer and
# UndefinedBehaviorSanitizer, and the threaded code under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREDAV_TESTS=ON
cmake --build build/test -j "$jobs"
(cd build/test && ctest --output-on-failure -j "$jobs" --timeout 600)

# Sanitizer runs: one test program per layer, each run whole.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREDAV_TESTS=ON -DREDAV_BENCH=OFF \
  -DREDAV_SANITIZE=address
cmake --build build/asan -j "$jobs" --target tests_core tests_model tests_geometry tests_toolpath tests_compute tests_gcode \
  tests_sistem
for t in core model geometry toolpath compute gcode sistem; do
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    "build/asan/tests/tests_$t" --gtest_brief=1
done

cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREDAV_TESTS=ON -DREDAV_BENCH=OFF \
  -DREDAV_SANITIZE=thread
cmake --build build/tsan -j "$jobs" --target tests_compute tests_geometry
for t in compute geometry; do
  TSAN_OPTIONS=halt_on_error=1 "build/tsan/tests/tests_$t" --gtest_brief=1
done
echo "test.sh: all tests passed"

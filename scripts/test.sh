#!/usr/bin/env bash
# Installs what is needed, builds the test configuration and runs every test
# (inside one X server: the Tk tests need a display, the Qt tests run
# offscreen); then runs the parsers, file readers and window logic under
# AddressSanitizer and UndefinedBehaviorSanitizer, and the threaded code
# under ThreadSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."
./scripts/install-deps.sh
jobs="$(nproc)"

cmake -S . -B build/test -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREDAV_TESTS=ON
cmake --build build/test -j "$jobs"
xvfb-run -a -s "-screen 0 1920x1080x24" \
  bash -c 'cd build/test && ctest --output-on-failure -j "$1" --timeout 600' ctest "$jobs"

# Sanitizer runs: one test program per layer, each run whole.
cmake -S . -B build/asan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREDAV_TESTS=ON -DREDAV_BENCH=OFF \
  -DREDAV_SANITIZE=address
cmake --build build/asan -j "$jobs" --target tests_core tests_model tests_geometry tests_toolpath tests_compute tests_gcode \
  tests_render tests_sistem tests_ui tests_ui_qt
for t in core model geometry toolpath compute gcode render sistem ui ui_qt; do
  ASAN_OPTIONS=detect_leaks=1 UBSAN_OPTIONS=print_stacktrace=1 \
    QT_QPA_PLATFORM=offscreen "build/asan/tests/tests_$t" --gtest_brief=1
done

cmake -S . -B build/tsan -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DREDAV_TESTS=ON -DREDAV_BENCH=OFF \
  -DREDAV_SANITIZE=thread
cmake --build build/tsan -j "$jobs" --target tests_compute tests_geometry tests_ui
for t in compute geometry ui; do
  TSAN_OPTIONS=halt_on_error=1 "build/tsan/tests/tests_$t" --gtest_brief=1
done
echo "test.sh: all tests passed"

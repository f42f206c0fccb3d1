#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds everything (benchmarks included) and runs every test,
# then the engine tests under valgrind and the whole suite again under the sanitizers.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/ensure-deps.sh test
jobs=$(nproc)

cmake --preset release -DRAVLO_BUILD_TESTS=ON -DRAVLO_BUILD_BENCH=ON >/dev/null
cmake --build --preset release -j "$jobs"
ctest --preset release -j "$jobs"

# Memory errors and definite leaks in the engine, on the optimised build.
echo "valgrind: engine_tests"
valgrind -q --error-exitcode=1 --leak-check=full --errors-for-leak-kinds=definite \
  build/release/tests/engine_tests --gtest_brief=1

# Every test again with AddressSanitizer and UndefinedBehaviorSanitizer.
cmake --preset asan -DRAVLO_BUILD_BENCH=OFF >/dev/null
cmake --build --preset asan -j "$jobs"
ctest --preset asan -j "$jobs"

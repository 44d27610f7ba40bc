#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test: a Release build, the Windows
# cross build under wine, a short fuzzing smoke run, then the tests again under
# AddressSanitizer + UndefinedBehaviorSanitizer.
set -euo pipefail
cd "$(dirname "$0")/.."

bash scripts/setup-debian.sh
jobs=$(nproc)

# Each build reports what it cost, so that the script's time can be watched as it grows.
build_and_test() {
  local dir=$1; shift
  local started=$SECONDS
  cmake -S . -B "$dir" "$@"
  cmake --build "$dir" -j "$jobs"
  local built=$SECONDS
  ctest --test-dir "$dir" -j "$jobs" --output-on-failure
  echo "$dir: built in $((built - started)) s, tested in $((SECONDS - built)) s"
}

build_and_test build/release -DCMAKE_BUILD_TYPE=Release

# The Windows module and host stand-ins, cross-built and tested under wine. The wine prefix is
# made first, once, before the build runs Windows programs side by side; Arial is Liberation Sans
# there (the window tests' own prefix gets the same when it is made).
WINEDEBUG=-all wineboot --init
bash scripts/wine-arial.sh
build_and_test build/windows -DCMAKE_BUILD_TYPE=Release -DCMAKE_TOOLCHAIN_FILE=cmake/toolchains/mingw-w64-x86_64.cmake

# A short smoke run of the chunk-data fuzzer (clang's libFuzzer with AddressSanitizer).
cmake -S . -B build/fuzz -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_C_COMPILER=clang -DKELVARO_FUZZ=ON -DKELVARO_BENCH=OFF
cmake --build build/fuzz -j "$jobs" --target kelvaro_chunk_fuzz
mkdir -p build/fuzz/corpus
build/fuzz/hostlib/fuzz/kelvaro_chunk_fuzz -max_total_time=25 build/fuzz/corpus hostlib/fuzz/seeds

# Last, so the final lines are the test summary.
build_and_test build/asan -DCMAKE_BUILD_TYPE=Debug -DKELVARO_SANITIZE=address -DKELVARO_BENCH=OFF

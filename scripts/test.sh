#!/usr/bin/env bash
# Sets up a fresh machine, builds everything and runs every test: a Release build, the Windows
# cross build under wine, short fuzzing smoke runs, the threaded tests under ThreadSanitizer, a
# short soak, then the tests again under AddressSanitizer + UndefinedBehaviorSanitizer.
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

# Call-sequence fuzzers: the routine table driven in process with the meter and with the test
# effect, every layer instrumented. A fresh corpus folder each, seeded from the committed seeds.
cmake --build build/fuzz -j "$jobs" --target kelvaro_meter_call_fuzz kelvaro_test_effect_call_fuzz
for target in meter test_effect; do
  mkdir -p "build/fuzz/corpus-$target"
  "build/fuzz/adapter/fuzz/kelvaro_${target}_call_fuzz" -max_total_time=25 -timeout=20 \
    "build/fuzz/corpus-$target" adapter/fuzz/seeds
done

# The fuzz build is compiled with the compiler's own sanitizer flags, not the project's switch:
# kelvaro-host must recognise that by itself and validate a plug-in under AddressSanitizer.
cmake --build build/fuzz -j "$jobs" --target kelvaro-host PassthroughFixture
build/fuzz/host/kelvaro-host/kelvaro-host validate build/fuzz/host/kelvaro-host/tests/PassthroughFixture.bundle

# The threaded test cases (label "threads") under ThreadSanitizer: only the executables that hold them.
# Then validate, whose checks render while other threads change controls, idle and draw.
cmake -S . -B build/tsan -DCMAKE_BUILD_TYPE=RelWithDebInfo -DKELVARO_SANITIZE=thread -DKELVARO_BENCH=OFF
cmake --build build/tsan -j "$jobs" --target kelvaro_engine_tests kelvaro_hostlib_tests kelvaro_meter_effect_tests \
  kelvaro_adapter_tests kelvaro_adapter_meter_tests kelvaro_host_tests
ctest --test-dir build/tsan -L threads -j "$jobs" --output-on-failure
for bundle in Kelvaro.bundle tests/KelvaroTestEffect.bundle; do
  build/tsan/host/kelvaro-host/kelvaro-host validate "build/tsan/adapter/bundle/$bundle"
done

# A short soak: 40 minutes of programme through kelvaro-host, then through lv2apply (together
# about two minutes); fails when resident memory grows.
bench/host/soak.sh --minutes 40 --interval 5 build/release

# Last, so the final lines are the test summary.
build_and_test build/asan -DCMAKE_BUILD_TYPE=Debug -DKELVARO_SANITIZE=address -DKELVARO_BENCH=OFF

#!/usr/bin/env bash
# Installs what is missing, builds (a normal build, and a sanitizer build and a fuzz build of
# the libraries that need no display) and runs every test through CTest. Windows open under Xvfb.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
jobs="$(nproc)"

cmake -S . -B build-asan -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON >/dev/null
cmake --build build-asan -j"$jobs" >/dev/null
CC=clang CXX=clang++ cmake -S . -B build-fuzz -DCMAKE_BUILD_TYPE=Debug -DTARVO_FUZZ=ON >/dev/null
cmake --build build-fuzz -j"$jobs" >/dev/null
cmake -S . -B build -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZER_BUILD_DIR="$PWD/build-asan" \
      -DTARVO_FUZZ_BUILD_DIR="$PWD/build-fuzz" >/dev/null
cmake --build build -j"$jobs" >/dev/null

export NO_AT_BRIDGE=1
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# The sanitizer build's tests run as the test "sanitizer_build" and the fuzz targets' short
# runs as "fuzz_build", so the last lines are the one summary of everything.
cd build
exec xvfb-run -a -s "-screen 0 1280x1024x24" ctest -j"$jobs" --output-on-failure

#!/usr/bin/env bash
# Installs what is missing, builds (a normal build with g++; a sanitizer build and a fuzz
# build of the libraries that need no display with clang, so that both compilers build every
# test; a Release build of everything, whose optimiser warns of what a Debug build does not)
# and runs every test through CTest. Windows open under Xvfb.
#
# Every build treats a warning as an error. A build that works prints nothing; one that
# fails prints the compiler's messages and ends the run.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
jobs="$(nproc)"

# build <folder> <cmake options...>: configures and builds one folder, quietly.
build() {
  local dir="$1"
  shift
  mkdir -p "$dir"
  local log="$dir/build.log"
  if ! { cmake -S . -B "$dir" -DCMAKE_COMPILE_WARNING_AS_ERROR=ON "$@" &&
         cmake --build "$dir" -j"$jobs"; } >"$log" 2>&1; then
    echo "test.sh: the build in $dir failed (whole log: $log):" >&2
    grep -v -E '^(\[ *[0-9]+%\] |-- )' "$log" >&2 || true
    exit 1
  fi
}

build build-asan -DCMAKE_BUILD_TYPE=Debug -DTARVO_SANITIZE=ON -DCMAKE_CXX_COMPILER=clang++
build build-fuzz -DCMAKE_BUILD_TYPE=Debug -DTARVO_FUZZ=ON -DCMAKE_CXX_COMPILER=clang++
build build -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_COMPILER=g++ \
      -DTARVO_SANITIZER_BUILD_DIR="$PWD/build-asan" -DTARVO_FUZZ_BUILD_DIR="$PWD/build-fuzz"
# The folder and options of run.sh, which then finds its programs built.
build build-release -DCMAKE_BUILD_TYPE=Release

export NO_AT_BRIDGE=1
export ASAN_OPTIONS=detect_leaks=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

# -noreset: an X server resets when its last client leaves, and refuses the clients that
# connect meanwhile; a test that closes one program and starts the next would then fail
# now and then with "Unable to initialize GTK+".
# The sanitizer build's tests run as the test "sanitizer_build" and the fuzz targets' short
# runs as "fuzz_build", so the last lines are the one summary of everything.
cd build
exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" ctest -j"$jobs" --output-on-failure

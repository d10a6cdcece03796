#!/usr/bin/env bash
# The runtime's benchmark: builds the runtime and the benchmark's own programs in Release,
# then times start, page change, repaint, memory and the script classes against Python
# under Xvfb (bench_runtime.py).
# Usage: bench/runtime/run.sh [runs]   (default 15 rounds, interleaved)
# A single run's CPU time can stray by tens of milliseconds on a shared virtual machine, as
# much as the starts measured: with five rounds two reports could differ by 80 ms on the
# same program, with fifteen by about 10.
set -euo pipefail
cd "$(dirname "$0")/../.."
runs="${1:-15}"
if ! [[ "$runs" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bench/runtime/run.sh [runs]   (runs: a positive whole number, default 15)" >&2
  exit 2
fi
./tools/setup.sh
build=build-bench-release
log="$build/bench-runtime-build.log"
mkdir -p "$build"
echo "bench: building the runtime and the benchmark programs (Release) in $build ..." >&2
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1 &&
       cmake --build "$build" --target runtime bench_marco_vacio bench_repintado -j"$(nproc)" >>"$log" 2>&1; }; then
  echo "bench: the build failed (log: $log)" >&2
  exit 1
fi
export NO_AT_BRIDGE=1
exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" /usr/bin/python3 bench/runtime/bench_runtime.py --runs "$runs" --bin "$build"

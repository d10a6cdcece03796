#!/usr/bin/env bash
# The page view's interaction benchmark: builds bench_interaccion in Release and runs it
# under Xvfb: transition ticks, hit tests, drag repaints and pages drawn from records.
# Usage: bench/runtime/interaccion.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
./tools/setup.sh
build=build-bench-release
log="$build/bench-interaccion-build.log"
mkdir -p "$build"
echo "bench: building bench_interaccion (Release) in $build ..." >&2
if ! { cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1 &&
       cmake --build "$build" --target bench_interaccion -j3 >>"$log" 2>&1; }; then
  echo "bench: the build failed (log: $log)" >&2
  exit 1
fi
export NO_AT_BRIDGE=1
exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" "$build/bench/runtime/bench_interaccion"

#!/usr/bin/env bash
# Times publishing without windows: the search of a failing line and a bind (Release build).
# Usage: bench/publicacion.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_publicacion -j3 >/dev/null
exec "$build/bench/publicacion/bench_publicacion"

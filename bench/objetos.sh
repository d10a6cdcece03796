#!/usr/bin/env bash
# Times the label, text box, image, polygon, timer and list kinds (Release build, under Xvfb):
# building and showing a page of 200 of them, redrawing a turned and a faded large image,
# filling a list with 10,000 items, and the repaints of a drag over the page.
# Usage: bench/objetos.sh [rounds]   (default 20)
set -euo pipefail
cd "$(dirname "$0")/.."
rondas="${1:-20}"
if ! [[ "$rondas" =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: bench/objetos.sh [rounds]   (rounds: a positive whole number, default 20)" >&2
  exit 2
fi
./tools/setup.sh
build=build-bench-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_objetos -j3 >/dev/null
NO_AT_BRIDGE=1 exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" "$build/bench/objetos/bench_objetos" "$rondas"

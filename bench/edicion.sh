#!/usr/bin/env bash
# Times editing in the main window (Release build, under Xvfb): the property grid filled for
# a polygon of 500 points and a table of 2,500 cell records, one drag motion on a page of 200
# objects, switching the selection, exporting and importing an object with three files.
# Usage: bench/edicion.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_edicion -j3 >/dev/null
NO_AT_BRIDGE=1 exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$build/bench/edicion/bench_edicion" "${1:-9}" \
  2> >(grep -v 'Gtk-WARNING\|^$' >&2)

#!/usr/bin/env bash
# Times the panel kinds driven by script (Release build, under Xvfb): a large table filled
# cell by cell and painted, a long multi-line text styled range by range.
# Usage: bench/paneles.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_paneles -j3 >/dev/null
NO_AT_BRIDGE=1 exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$build/bench/paneles/bench_paneles" 2> >(grep -v 'Gtk-WARNING\|^$' >&2)

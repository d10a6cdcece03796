#!/usr/bin/env bash
# Times the behaviour editor's window (Release build, under Xvfb).
# Usage: bench/comportamiento.sh
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_comportamiento -j3 >/dev/null
NO_AT_BRIDGE=1 exec xvfb-run -a -s "-noreset -screen 0 1280x1024x24" "$build/bench/comportamiento/bench_comportamiento" 2> >(grep -v 'Gtk-WARNING\|^$' >&2)

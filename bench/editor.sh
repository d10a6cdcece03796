#!/usr/bin/env bash
# Times the editor's shell (Release build, under Xvfb): the start to the visible main window
# against a bare frame, a change of editor state, centring a large page.
# Usage: bench/editor.sh [runs]
set -euo pipefail
cd "$(dirname "$0")/.."
build=build-bench-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_editor -j3 >/dev/null
NO_AT_BRIDGE=1 exec xvfb-run -a -s "-noreset -screen 0 1024x768x24" "$build/bench/editor/bench_editor" "${1:-9}" \
  2> >(grep -v 'Gtk-WARNING\|^$' >&2)

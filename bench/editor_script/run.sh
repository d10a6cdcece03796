#!/usr/bin/env bash
# Times the script editor in a Release build, on a display of its own, with the runtime as
# "run" beside it for the metadata run.
#
#     bench/editor_script/run.sh
set -euo pipefail
cd "$(dirname "$0")/../.."
build=build-bench-release
cmake -S . -B "$build" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$build" --target bench_editor_script runtime -j3 >/dev/null
app=$(mktemp -d)
trap 'rm -rf "$app"' EXIT
ln -s "$PWD/$build/editor/recursos" "$app/recursos"
ln -s "$PWD/$build/runtime/runtime" "$app/run"
HOME="$app" tests/support/pantalla_propia.sh "$build/bench/editor_script/bench_editor_script" "$app/" 2>&1 | grep -v 'Debug:'

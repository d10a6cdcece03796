#!/usr/bin/env bash
# Installs what is missing, builds the runtime and the editor in Release (the editor's folder
# build-release/editor/ then holds the program with what it expects beside it: "recursos",
# its runtime copy "run", the launcher "larran" that binding copies, "ayudantes", "galeria",
# "ayuda") and plays the bundled sample book: in a window when there is a display; without
# one (a server, CI) under Xvfb, where the book goes through its pages, prints what each one
# shows and ends by itself.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target runtime editor -j"$(nproc)" >/dev/null
runtime=./build-release/runtime/runtime
libro=samples/libro/ciclo.qbk
if [ -n "${DISPLAY:-}" ]; then
  exec "$runtime" -i -p "$libro"
fi
export NO_AT_BRIDGE=1
exec xvfb-run -a -s "-screen 0 1024x768x24" "$runtime" -i -p "$libro" recorrido

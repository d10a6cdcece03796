#!/usr/bin/env bash
# Installs what is missing, builds the console host in Release (nothing else: the main job
# needs no more), and runs the main job on the bundled sample.
set -euo pipefail
cd "$(dirname "$0")"
./tools/setup.sh
cmake -S . -B build-release -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build build-release --target zsrun -j"$(nproc)" >/dev/null
./build-release/tests/zsrun samples/bienvenida.zs

#!/usr/bin/env bash
# Builds the program and starts it in this terminal.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zavislosti.sh
cmake -S . -B build/release -DCMAKE_BUILD_TYPE=Release -DOBLUK_TESTS=OFF >/dev/null
cmake --build build/release --target obluk -j"$(nproc)" >/dev/null
exec build/release/obluk

#!/usr/bin/env bash
# Builds the program and its tests and runs them all; then the same with AddressSanitizer and
# UndefinedBehaviorSanitizer. First of all it checks that the sources keep their format.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zavislosti.sh testy

echo "== clang-format"
git ls-files '*.cpp' '*.h' '*.c' | xargs clang-format --dry-run --Werror

werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

for variant in debug asan; do
  sanitize=OFF
  [ "$variant" = asan ] && sanitize=ON
  echo "== build/$variant"
  cmake -S . -B "build/$variant" -DCMAKE_BUILD_TYPE=Debug -DOBLUK_WERROR="$werror" \
        -DOBLUK_SANITIZE="$sanitize" >/dev/null
  cmake --build "build/$variant" -j"$(nproc)"
  (cd "build/$variant" && ctest --output-on-failure -j"$(nproc)")
done

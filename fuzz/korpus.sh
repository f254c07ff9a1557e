#!/usr/bin/env bash
# Writes the seed corpus of the fuzzer: the typed input of every transcript in tests/sessions,
# one file per session, with the transcripts' escapes resolved (see tests/sessions/README.md).
# Usage: fuzz/korpus.sh OUTPUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
ciel=$1
mkdir -p "$ciel"
for subor in tests/sessions/*.session; do
  [ -e "$subor" ] || continue
  awk '
    /^=== / { vstup = ($0 == "=== input"); next }
    vstup {
      riadok = $0; von = ""; koniec = "\n"; n = length(riadok)
      for (i = 1; i <= n; i++) {
        z = substr(riadok, i, 1)
        if (z == "\\" && i == n) { koniec = ""; break }
        if (z == "\\") {
          d = substr(riadok, ++i, 1)
          if (d == "t") z = "\t"; else if (d == "n") z = "\n"; else z = d
        }
        von = von z
      }
      printf "%s%s", von, koniec
    }
  ' "$subor" >"$ciel/$(basename "$subor" .session)"
done
# key o, the arc between two clothoids, with its stake-out: the fuzzer offers it to inputs of a
# length it picks (fuzz_dialog.cpp)
printf 'o\n0 0 0 50\n50 100 100 100\n100\n20 30\nx\np\n0 -50 150 100\n20\n\n\n\nk\n' \
  >"$ciel/klaves_o"
printf 'o\n0 0 0 50\n50 100 100 100\n100\n0 0\nx\np\n0 -50 150 100\n7\na\n\n\n\nk\n' \
  >"$ciel/klaves_o_bez_prechodnic"

#!/usr/bin/env bash
# Builds the fuzzers with clang in build/fuzz and runs them for a bounded time: the one over the
# whole dialogue for SECONDS, seeded with the typed input of the transcripts in tests/sessions
# and with short scripted sessions of the benchmark; then the one over the reader of measured
# points for a quarter of that, seeded with a few files of each format (fuzz/korpus.sh
# --merane); then the one over the reader of road files for another quarter (fuzz/korpus.sh
# --trasa). Exits non-zero on any finding (crash, sanitizer report, an input running longer
# than a second, runaway memory or output); the input that found it is kept in
# build/fuzz/nalezy/.
# Usage: scripts/fuzz.sh [SECONDS]   (default 180; OBLUK_FUZZ_JOBS sets the parallel workers)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zavislosti.sh testy

cas=${1:-180}
cpu=$(nproc)
prace=${OBLUK_FUZZ_JOBS:-$(( cpu >= 8 ? 4 : (cpu >= 2 ? cpu / 2 : 1) ))}
werror=OFF
[ "${CI:-}" = "true" ] && werror=ON

adr=build/fuzz
cmake -S . -B "$adr" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_C_COMPILER=clang \
      -DCMAKE_CXX_COMPILER=clang++ -DOBLUK_FUZZ=ON -DOBLUK_TESTS=OFF \
      -DOBLUK_WERROR="$werror" >/dev/null
cmake --build "$adr" --target fuzz_dialog fuzz_merane fuzz_trasa -j"$cpu"

# Seeds are written afresh from the transcripts; the corpus the fuzzer grows stays in the build
# directory between runs and is never committed.
rm -rf "$adr/semena" "$adr/semena_merane" "$adr/semena_trasa" "$adr/nalezy"
mkdir -p "$adr/korpus" "$adr/korpus_merane" "$adr/korpus_trasa" "$adr/nalezy"
bash fuzz/korpus.sh "$adr/semena"
bash fuzz/korpus.sh --merane "$adr/semena_merane"
bash fuzz/korpus.sh --trasa "$adr/semena_trasa"
# and a few short scripted sessions of the benchmark, every key with its questions and listings
cc -O2 -o "$adr/generuj" bench/generuj.c -lm
for s in 1 2 3; do "$adr/generuj" 1 "$s" >"$adr/semena/skript_$s" 2>/dev/null; done

echo "== fuzzing the dialogue for ${cas}s with $prace worker(s)"
stav=0
"$adr/fuzz/fuzz_dialog" -dict=fuzz/dialog.dict -max_total_time="$cas" -timeout=1 \
    -rss_limit_mb=1024 -max_len=8192 -fork="$prace" -ignore_crashes=0 \
    -ignore_timeouts=0 -ignore_ooms=0 -print_final_stats=1 \
    -artifact_prefix="$adr/nalezy/" "$adr/korpus" "$adr/semena" || stav=$?

# The fuzzer of one reader, fuzz_<meno> with fuzz/<meno>.dict and the seeds of korpus.sh
# --<meno>, for a quarter of the dialogue's time. Inputs up to 64 KiB: room for lines at the
# limit of 4096 bytes, and for many of them.
cas_citaca=$(( cas / 4 > 0 ? cas / 4 : 1 ))
fuzz_citaca() {
  local meno=$1 co=$2
  echo "== fuzzing the reader of $co for ${cas_citaca}s with $prace worker(s)"
  "$adr/fuzz/fuzz_$meno" -dict="fuzz/$meno.dict" -max_total_time="$cas_citaca" -timeout=1 \
      -rss_limit_mb=1024 -max_len=65536 -fork="$prace" -ignore_crashes=0 \
      -ignore_timeouts=0 -ignore_ooms=0 -print_final_stats=1 \
      -artifact_prefix="$adr/nalezy/$meno-" "$adr/korpus_$meno" "$adr/semena_$meno"
}
if [ "$stav" -eq 0 ]; then
  fuzz_citaca merane "measured points" || stav=$?
fi
if [ "$stav" -eq 0 ]; then
  fuzz_citaca trasa "road files" || stav=$?
fi

nalezy=$(find "$adr/nalezy" -type f | sort)
if [ "$stav" -ne 0 ] || [ -n "$nalezy" ]; then
  echo "FUZZER FINDING (exit status $stav):" >&2
  for n in $nalezy; do
    ciel=fuzz_dialog
    case "$(basename "$n")" in merane-*) ciel=fuzz_merane ;; trasa-*) ciel=fuzz_trasa ;; esac
    echo "--- $n (replay: $adr/fuzz/$ciel $n)" >&2
    od -c "$n" | head -20 >&2
  done
  exit 1
fi
echo "== fuzzer: no finding"

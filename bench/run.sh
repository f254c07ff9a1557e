#!/usr/bin/env bash
# The benchmark: builds the release program, feeds it a long scripted session (thousands of
# curves of every key, detail-point listings of up to 150 points, the small computations) and
# prints, measured in the same run, its whole-process time against a floor that only moves the
# same bytes, its start-up time (banner and first menu; with input that ends at once and with
# the key k) against a trivial program printing the same bytes, its peak memory, and whether
# its output into a pipe is fully buffered, and what a points file adds at two session lengths.
# A second, long session of listings only (key 1 and its listing, LISTINGS times) is timed as it
# is and with --csv into a points file, against the floor of writing the same output and the
# same points file. Then the cost of one number written through the interface for writers
# (cisla.h) against std::to_chars and snprintf. Then what the modules add: 1,000 listings into a
# GeoPackage against GeoJSON, the plan of a listing of 1,350 rows against one of 135 (time and
# instructions per row), a PNG sheet against a PDF page;
# last, a whole road (--trasa) of 100 and of 1,000 curves into a points file.
# Usage: bench/run.sh [ROUNDS [RUNS [LISTINGS]]]   (default 300 rounds of the ten keys, 7 runs
# each, 20000 listings)
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/zavislosti.sh

kola=${1:-300}
behy=${2:-7}
vypisov_dlhe=${3:-20000}
adr=${OBLUK_BENCH_BUILD:-build/bench}
cmake -S . -B "$adr" -DCMAKE_BUILD_TYPE=Release -DOBLUK_TESTS=OFF >/dev/null
cmake --build "$adr" --target obluk -j"$(nproc)" >/dev/null

b="$adr/bench"
mkdir -p "$b"
cc -O2 -o "$b/floor" bench/floor.c
cc -O2 -o "$b/meraj" bench/meraj.c
cc -O2 -o "$b/generuj" bench/generuj.c -lm
c++ -std=c++17 -O2 -Isrc -o "$b/cisla" bench/cisla.cpp src/konzola/format/format.cpp

"$b/generuj" "$kola" >"$b/sedenie.txt" 2>"$b/generuj.txt"
: >"$b/prazdny.txt"
printf 'k\n' >"$b/k.txt"
program=$(cd "$adr" && pwd)/obluk
"$program" <"$b/sedenie.txt" >"$b/vystup.txt"
"$b/generuj" -p "$vypisov_dlhe" >"$b/dlhe.txt" 2>/dev/null
"$program" --csv "$b/body_vzor.csv" <"$b/dlhe.txt" >"$b/vystup_dlhe.txt"
"$program" <"$b/prazdny.txt" >"$b/start.txt"
"$program" <"$b/k.txt" >"$b/start_k.txt"

# key=value figures of one measurement into shell variables with a prefix
meraj() {
  local prefix=$1 pocet=$2 vstup=$3
  shift 3
  local riadok
  riadok=$("$b/meraj" "$pocet" "$vstup" "$@")
  for kv in $riadok; do eval "${prefix}_${kv}"; done
}
meraj p "$behy" "$b/sedenie.txt" "$program"
meraj f "$behy" "$b/sedenie.txt" "$b/floor" "$b/vystup.txt"
meraj ps 200 "$b/prazdny.txt" "$program"
meraj fs 200 "$b/prazdny.txt" "$b/floor" "$b/start.txt"
meraj pk 200 "$b/k.txt" "$program"
meraj fk 200 "$b/k.txt" "$b/floor" "$b/start_k.txt"
meraj d "$behy" "$b/dlhe.txt" "$program"
meraj fd "$behy" "$b/dlhe.txt" "$b/floor" "$b/vystup_dlhe.txt"
meraj c "$behy" "$b/dlhe.txt" "$program" --csv "$b/body.csv"
meraj fc "$behy" "$b/dlhe.txt" "$b/floor" "$b/vystup_dlhe.txt" "$b/body_vzor.csv" "$b/body_floor.csv"

for kv in $("$b/cisla"); do eval "n_${kv}"; done

pomer() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", (b > 0 ? a / b : 0) }'; }

# Fully buffered into a pipe: a write call per full buffer (4 KiB for a pipe), not per prompt.
najviac_zapisov=$(( p_bytes / 4096 + 2 ))
read -r kriviek vypisov < <(sed 's/curves=\([0-9]*\) listings=\([0-9]*\)/\1 \2/' "$b/generuj.txt")
vypisane=$(grep -c 'Suradnice podrobnych bodov' "$b/vystup.txt" || true)
bodov=$(grep -c '^	 *[0-9]* \[' "$b/vystup.txt" || true)
vypisane_dlhe=$(grep -c 'Suradnice podrobnych bodov' "$b/vystup_dlhe.txt" || true)
riadkov_csv=$(( $(wc -l <"$b/body_vzor.csv") - 1 ))

echo "== benchmark: $kola rounds of the ten curve keys, median of $behy runs (200 for start-up)"
printf '  session           %d bytes in, %d bytes out; %d curves, %d of %d listings (%d points)\n' \
  "$(wc -c <"$b/sedenie.txt")" "$p_bytes" "$kriviek" "$vypisane" "$vypisov" "$bodov"
printf '  whole process     %8.2f ms   floor %8.2f ms   ratio %s\n' \
  "$p_median_ms" "$f_median_ms" "$(pomer "$p_median_ms" "$f_median_ms")"
printf '  start-up (menu)   %8.3f ms   floor %8.3f ms   ratio %s\n' \
  "$ps_median_ms" "$fs_median_ms" "$(pomer "$ps_median_ms" "$fs_median_ms")"
printf '  start-up, key k   %8.3f ms   floor %8.3f ms   ratio %s\n' \
  "$pk_median_ms" "$fk_median_ms" "$(pomer "$pk_median_ms" "$fk_median_ms")"
printf '  long session      %8.2f ms   floor %8.2f ms   ratio %s   (%d listings, %d bytes out)\n' \
  "$d_median_ms" "$fd_median_ms" "$(pomer "$d_median_ms" "$fd_median_ms")" "$vypisane_dlhe" \
  "$d_bytes"
printf '  the same, --csv   %8.2f ms   floor %8.2f ms   ratio %s   (%d rows, %d bytes)\n' \
  "$c_median_ms" "$fc_median_ms" "$(pomer "$c_median_ms" "$fc_median_ms")" "$riadkov_csv" \
  "$(wc -c <"$b/body_vzor.csv")"
printf '  number %%.3f       %8.1f ns   to_chars %5.1f ns   snprintf %6.1f ns   (cisla.h, coordinates)\n' \
  "$n_f_ns" "$n_f_to_chars_ns" "$n_f_printf_ns"
printf '  number %%d         %8.1f ns   to_chars %5.1f ns   snprintf %6.1f ns   (cisla.h, point numbers)\n' \
  "$n_d_ns" "$n_d_to_chars_ns" "$n_d_printf_ns"
printf '  peak memory       %8d KiB  floor %8d KiB  ratio %s\n' \
  "$p_rss_kb" "$f_rss_kb" "$(pomer "$p_rss_kb" "$f_rss_kb")"
printf '  writes into pipe  %8d for %d bytes (at most %d when fully buffered)\n' \
  "$p_writes" "$p_bytes" "$najviac_zapisov"

# What the points file adds to a long session, at this length and at twice it: growing with the
# listings (the ratio near 2), not with their square (one write per listing, no rewriting).
"$b/generuj" $((kola * 2)) >"$b/sedenie2.txt" 2>/dev/null
meraj c1 "$behy" "$b/sedenie.txt" "$program" --csv "$b/body1.csv"
meraj c2 "$behy" "$b/sedenie2.txt" "$program" --csv "$b/body2.csv"
meraj p2 "$behy" "$b/sedenie2.txt" "$program"
pridane1=$(awk -v a="$c1_median_ms" -v b="$p_median_ms" 'BEGIN { printf "%.2f", a - b }')
pridane2=$(awk -v a="$c2_median_ms" -v b="$p2_median_ms" 'BEGIN { printf "%.2f", a - b }')
printf '  points file       %8.2f ms for %d listings, %8.2f ms for twice as many (ratio %s)\n' \
  "$pridane1" "$vypisov" "$pridane2" "$(pomer "$pridane2" "$pridane1")"

# A whole road (--trasa) of 100 and of 1,000 curves, staked at 1 m with two offsets into a points
# file: the time per point must not grow with the road (linear work), and the whole run stays
# near the floor of writing its report and its file.
cesta() {
  awk -v n="$1" 'BEGIN {
    y = 500000; x = 1200000; print "Z", y, x
    for (i = 1; i <= n; i++) print "V" i, y + 150 * i, x + (i % 2) * 40, 150, 30
    print "K", y + 150 * (n + 1), x + ((n + 1) % 2) * 40 }'
}
cesta 100 >"$b/cesta100.txt"
cesta 1000 >"$b/cesta1000.txt"
for n in 100 1000; do
  "$program" --trasa "$b/cesta$n.txt" --krok 1 --odsadenia -3.5,+3.5 --csv "$b/cesta${n}_vzor.csv" \
    >"$b/cesta${n}_vystup.txt"
  meraj "t$n" "$behy" "$b/prazdny.txt" "$program" --trasa "$b/cesta$n.txt" --krok 1 \
    --odsadenia -3.5,+3.5 --csv "$b/cesta$n.csv"
  meraj "ft$n" "$behy" "$b/prazdny.txt" "$b/floor" "$b/cesta${n}_vystup.txt" \
    "$b/cesta${n}_vzor.csv" "$b/cesta${n}_floor.csv"
done
bodov100=$(( $(wc -l <"$b/cesta100_vzor.csv") - 1 ))
bodov1000=$(( $(wc -l <"$b/cesta1000_vzor.csv") - 1 ))
na_bod() { awk -v a="$1" -v n="$2" 'BEGIN { printf "%.3f", a * 1000 / n }'; }
printf '  road, 100 curves  %8.2f ms   floor %8.2f ms   ratio %s   (%d rows, %s us a row)\n' \
  "$t100_median_ms" "$ft100_median_ms" "$(pomer "$t100_median_ms" "$ft100_median_ms")" \
  "$bodov100" "$(na_bod "$t100_median_ms" "$bodov100")"
printf '  road, 1000 curves %8.2f ms   floor %8.2f ms   ratio %s   (%d rows, %s us a row)\n' \
  "$t1000_median_ms" "$ft1000_median_ms" "$(pomer "$t1000_median_ms" "$ft1000_median_ms")" \
  "$bodov1000" "$(na_bod "$t1000_median_ms" "$bodov1000")"
printf '  road, time a row  1000 curves / 100 curves: ratio %s\n' \
  "$(pomer "$(na_bod "$t1000_median_ms" "$bodov1000")" "$(na_bod "$t100_median_ms" "$bodov100")")"

if [ "$p_writes" -gt "$najviac_zapisov" ]; then
  echo "ERROR: the output into a pipe is not fully buffered" >&2
  exit 1
fi
if ! cmp -s "$b/body.csv" "$b/body_vzor.csv" || ! cmp -s "$b/body_floor.csv" "$b/body_vzor.csv"; then
  echo "ERROR: the points file differs from run to run" >&2
  exit 1
fi
if [ "$vypisane" -ne "$vypisov" ] || [ "$vypisane_dlhe" -ne "$vypisov_dlhe" ]; then
  echo "ERROR: the scripted session went out of step with the dialogue" >&2
  exit 1
fi

# --- the modules: GIS files, the plan ---------------------------------------------------------
# Each figure is the program's run with the output less the same run without it, so that only
# what the module adds is compared. Instructions come from perf's counter where the machine
# has one, else from valgrind (cachegrind, no cache model); without either that column says so.
instrukcie() {
  local vstup=$1
  shift
  local n
  if n=$(perf stat -x, -e instructions:u "$@" <"$vstup" 2>&1 >/dev/null | awk -F, '
      $3 == "instructions:u" && $1 ~ /^[0-9]+$/ { print $1; ok = 1 } END { exit !ok }'); then
    echo "$n"
  elif command -v valgrind >/dev/null; then
    valgrind --tool=cachegrind --cache-sim=no --cachegrind-out-file=/dev/null "$@" <"$vstup" \
      2>&1 >/dev/null | sed -n 's/.*I *refs: *//p' | tr -d ,
  fi
}
rozdiel() { awk -v a="$1" -v b="$2" -v n="${3:-1}" 'BEGIN { printf "%.3f", (a - b) / n }'; }

if [ -e "$adr/obluk_gis.so" ]; then
  # A session of 1,000 listings into a GeoPackage against the same into GeoJSON.
  "$b/generuj" -p 1000 >"$b/gis.txt" 2>/dev/null
  meraj g0 "$behy" "$b/gis.txt" "$program"
  meraj gg "$behy" "$b/gis.txt" "$program" --gis "$b/gis.gpkg"
  meraj gj "$behy" "$b/gis.txt" "$program" --gis "$b/gis.geojson"
  gpkg_ms=$(rozdiel "$gg_median_ms" "$g0_median_ms")
  geojson_ms=$(rozdiel "$gj_median_ms" "$g0_median_ms")
  printf '  GIS, 1000 listings  GeoPackage %8.2f ms   GeoJSON %8.2f ms   ratio %s   (at most 2)\n' \
    "$gpkg_ms" "$geojson_ms" "$(pomer "$gpkg_ms" "$geojson_ms")"
else
  echo "  GIS                 skipped: no GIS module (GDAL) in this build"
fi

if [ -e "$adr/obluk_plan.so" ]; then
  # The plan (PDF) of one listing of N stake-out points with 8 offsets each, every row of the
  # listing (the 5 main points too) with its 8 offset rows: 1,350 rows against 135.
  odsadenia=--odsadenia=-20,-10,-5,-2,2,5,10,20
  dlzka=$(awk 'BEGIN { printf "%.6f", 200 + 100 * 100 / 63.662 }')
  riadok_planu() {
    local n=$1 s="$b/plan$1.txt"
    {
      printf '1\n0 -100 0 0\n50 100 200 100\n100\n\np\n0 -100 200 100\n'
      awk -v l="$dlzka" -v n="$n" 'BEGIN { printf "%.6f\n", l / (n + 0.5) }'
      [ "$n" -gt 50 ] && printf 'a\n'
      for ((i = 0; i <= n / 20 + 1; ++i)); do printf '\n'; done
      printf 'k\n'
    } >"$s"
    "$program" "$odsadenia" --csv "$b/plan$n.csv" <"$s" >/dev/null
    local riadkov=$(($(wc -l <"$b/plan$n.csv") - 1))
    meraj q0 "$behy" "$s" "$program" "$odsadenia"
    meraj qp "$behy" "$s" "$program" "$odsadenia" --plan "$b/plan$n.pdf"
    local i0 ip na_riadok="no counter (perf without instructions, no valgrind)"
    i0=$(instrukcie "$s" "$program" "$odsadenia")
    ip=$(instrukcie "$s" "$program" "$odsadenia" --plan "$b/plan$n.pdf")
    if [ -n "$i0" ] && [ -n "$ip" ]; then
      na_riadok="$(awk -v a="$ip" -v b="$i0" -v n="$riadkov" \
        'BEGIN { printf "%.0f", (a - b) / n }') instructions"
    fi
    # the pages as cairo marks them: a short listing may take more detail sheets than a long one
    local stran
    stran=$(grep -ac '/Type /Page\b' "$b/plan$n.pdf" || true)
    printf '  plan, %4d rows     %8.3f ms per row   %s per row   (%d pages)\n' "$riadkov" \
      "$(rozdiel "$qp_median_ms" "$q0_median_ms" "$riadkov")" "$na_riadok" "$stran"
  }
  riadok_planu 145
  riadok_planu 10

  # A PNG sheet: one listing's sheets (its plan, any details, the table) as PNG files, against
  # the same sheets as pages of a PDF.
  "$b/generuj" -p 1 >"$b/png.txt" 2>/dev/null
  rm -f "$b"/png*.png
  "$program" --plan "$b/png.png" <"$b/png.txt" >/dev/null
  listov=$(find "$b" -maxdepth 1 -name 'png*.png' | wc -l)
  meraj n0 "$behy" "$b/png.txt" "$program"
  meraj np "$behy" "$b/png.txt" "$program" --plan "$b/png.png"
  meraj nd "$behy" "$b/png.txt" "$program" --plan "$b/png.pdf"
  png_ms=$(rozdiel "$np_median_ms" "$n0_median_ms" "$listov")
  pdf_ms=$(rozdiel "$nd_median_ms" "$n0_median_ms" "$listov")
  printf '  PNG sheet           %8.2f ms   a PDF page %8.2f ms   ratio %s   (%d sheets at 150 dpi)\n' \
    "$png_ms" "$pdf_ms" "$(pomer "$png_ms" "$pdf_ms")" "$listov"
else
  echo "  plan                skipped: no plan module (cairo, libpng) in this build"
fi

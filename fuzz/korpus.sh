#!/usr/bin/env bash
# Writes the seed corpus of the dialogue's fuzzer: the typed input of every transcript in
# tests/sessions, one file per session, with the transcripts' escapes resolved (see
# tests/sessions/README.md). With --merane, the seeds of the measured points' reader instead:
# a few files of each format, each behind the byte that picks it (0 CSV, 1 TXT, 2 GSI-16).
# With --trasa, those of the road files' reader: each behind the byte whose lowest bit picks the
# format (even CSV, odd TXT) and whose other bits the stake-out points and the offsets of the
# check of the ids (fuzz_trasa.cpp).
# Usage: fuzz/korpus.sh OUTPUT_DIR
#        fuzz/korpus.sh --merane OUTPUT_DIR
#        fuzz/korpus.sh --trasa OUTPUT_DIR
set -euo pipefail
cd "$(dirname "$0")/.."
# a seed of a reader: the file $1 in $ciel, of the bytes printf's %b makes of $2
semeno() { printf '%b' "$2" >"$ciel/$1"; }
if [ "${1:-}" = "--merane" ]; then
  ciel=$2
  mkdir -p "$ciel"
  semeno csv_programu '0id,zoznam,bod,stanicenie,usek,y,x,kod\n1-A,1,A,1243.500,A-TK,0.000,-50.000,A\n1-1,1,1,1260.000,A-TK,0.000,-33.500,OS\n'
  semeno csv_bodkociarka '0\xef\xbb\xbf# merane\r\nX;Y;Id;Kod;Z\r\n1200200.25;600100.5;b7;K;301.5\r\n"1200201";"600101";"b8";"a;""b""";\r\n'
  semeno csv_bez_hlavicky '01,600100.5,1200200.25\n2,600101,1200201,305.12,OS\n3,1e2,-2.5E-1,,K\n'
  semeno txt_programu '11-A 0.000 -50.000 A\n1-1 0.000 -33.500 OS\n'
  semeno txt_vyska '1#bod y x z kod\r\n  P1\t600100.125   1200200.5 301.5 K\r\n\r\nP2 1 2 OS\r\n'
  g11='*110001+00000000000001-A '
  semeno gsi_programu "2${g11}81..10+0000000000000000 82..10-0000000000050000 71....+000000000000000A \r\n*110004+0000000000001-TK 81..10+0000000000000000 82..10+0000000000000000 71....+00000000000000TK \r\n"
  semeno gsi_jednotky "2# z pristroja\r\n*110012+0000000000000005 21..12+0000000012345678 32..10+0000000000012000 81..16+0000006001234567 82..18-0000120012345678 83..10+0000000000305120\r\n"
  semeno gsi8 '2110001+00000001 81..10+00012345 82..10+00067890 \r\n'
  exit 0
fi
if [ "${1:-}" = "--trasa" ]; then
  ciel=$2
  mkdir -p "$ciel"
  # 0: CSV, no points, no offsets; H: CSV, 12 points, offsets -3.5 and 3.5; \xc6: CSV, 10
  # points, four offsets; 1 and I: TXT as 0 and H; \x8b: TXT, 100 points, offset 2
  semeno csv '0id,y,x,r,l1,l2\nA,0,0,,,\nV1,100,0,200,30,40\nV2,200,100,150,20\nB,300,100,,,\n'
  semeno csv_parametre 'H\xef\xbb\xbf# trasa\r\nX,Y,ID,R,A1,A2,kod\r\n0,0,A\r\n0,100,V1,100,60,80,x\r\n100,100,KV1,,,\r\n'
  semeno csv_bodkociarka '\xc6"id";"y";"x";"r";"l1";"l2";"a1";"a2"\n"A";-1e3;2.5E-1\n"12";.5;5.;1e7;0;;;\n"V";1;2;400;;;100;\n"AL3.50";3;4;;;;;\n'
  semeno txt '1A 0 0\nV1 100 0 200 30 40\nV2\t200\t50\t75.25\nB 400 0\n'
  semeno txt_kolizie 'IA 0 0\n3 10 0 100\nTK3 20 10 50 10\nZPTK3 30 0 80\n12P3.50 40 0\n'
  semeno txt_komentare '\x8b\xef\xbb\xbf#id y x r l1 l2\r\nS 1 2\r\n\r\n100 5 5 300 0 0\r\n# koniec\r\nSP2.00 3 4\r\n'
  exit 0
fi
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

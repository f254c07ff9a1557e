#!/usr/bin/env bash
# The layers of the program include only downwards:
#   app -> cases, route, small, diagram -> konzola, moduly -> riesenia, trasa, geometry
# riesenia (the solvers), trasa (the route) and geometry only compute: they see geometry alone. The modules
# (plan, okno and every later one) are built apart and see only their own folder and geometry;
# the program sees a module only through its interface header. Prints each include that goes
# upwards or sideways, with its file and line, and fails when there is one.
# Usage: scripts/vrstvy.sh [SRC_FOLDER]
set -euo pipefail
src=${1:-"$(dirname "$0")/../src"}

# What each folder may include besides itself. A module's interface header is named by its
# path: "okno/okno.h" may be included by the diagram, which loads that module.
povolene() {
  case "$1" in
    app) echo "cases route small diagram konzola moduly riesenia trasa geometry rozhranie" ;;
    cases | route | small) echo "konzola moduly riesenia trasa geometry rozhranie" ;;
    diagram) echo "konzola moduly riesenia trasa geometry rozhranie" ;;
    konzola | moduly) echo "riesenia trasa geometry rozhranie" ;;
    riesenia) echo "geometry" ;;
    geometry | rozhranie) echo "" ;;
    trasa) echo "geometry" ;;
    *) echo "geometry rozhranie" ;;  # a module
  esac
}

chyby=0
for adresar in "$src"/*/; do
  vrstva=$(basename "$adresar")
  dovolene=" $(povolene "$vrstva") "
  while IFS= read -r riadok; do
    subor=${riadok%%:*}
    zvysok=${riadok#*:}
    cislo=${zvysok%%:*}
    cesta=$(sed -E 's/^[^"]*"([^"]+)".*$/\1/' <<<"${zvysok#*:}")
    ciel=${cesta%%/*}
    [ "$ciel" = "$cesta" ] && continue  # a header beside the file
    [ "$ciel" = "$vrstva" ] && continue
    case "$dovolene" in
      *" $ciel "* | *" $cesta "*) continue ;;
    esac
    echo "${subor#"$src"/}:$cislo: $vrstva may not include \"$cesta\"" >&2
    chyby=$((chyby + 1))
  done < <(grep -rnH -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$adresar" || true)
done
if [ "$chyby" -ne 0 ]; then
  echo "layers: $chyby include(s) against the direction of the layers" >&2
  exit 1
fi

#!/usr/bin/env bash
# The layers of the program include only downwards:
#   app -> cases, route, small, diagram -> konzola, moduly -> riesenia, trasa -> geometry, rozhranie
# riesenia (the solvers), trasa (the route as a value of elements) and geometry only compute:
# they see geometry alone. rozhranie, the C interface the program shares with its modules, sees
# geometry at most. The folders of one layer do not include each other. The modules (plan, okno
# and every later one) are built apart and see only their own folder, rozhranie and geometry;
# the program sees a module only through its interface header.
#
# Every target of the build sees only what its layer may see, so the compiler already refuses
# most upward includes; this check also catches what the compiler lets through: a "../" from a
# file's own folder, and a ".." inside a path that walks out of a folder the layer may see.
# It reads #include "...", #include <...> and both with "../", prints each include that goes
# upwards or sideways, with its file and line, and fails when there is one.
# Usage: scripts/vrstvy.sh [SRC_FOLDER]
#        scripts/vrstvy.sh --vidi LAYER   (what LAYER may include besides itself, for the build)
set -euo pipefail

# What each folder may include besides itself. The modules' interface is rozhranie/: the
# program sees a module through it alone.
povolene() {
  case "$1" in
    app)
      echo "cases route small diagram konzola moduly riesenia trasa geometry rozhranie"
      ;;
    cases | route | small) echo "konzola moduly riesenia trasa geometry rozhranie" ;;
    diagram) echo "konzola moduly riesenia trasa geometry rozhranie" ;;
    konzola | moduly) echo "riesenia trasa geometry rozhranie" ;;
    riesenia | trasa | rozhranie) echo "geometry" ;;
    geometry) echo "" ;;
    *) echo "rozhranie geometry" ;;  # a module
  esac
}
vrstvy_programu="app cases route small diagram konzola moduly riesenia trasa geometry rozhranie"

if [ "${1:-}" = "--vidi" ]; then
  povolene "${2:?which layer}"
  exit 0
fi
src=${1:-"$(dirname "$0")/../src"}
src=${src%/}

# The path with "." and ".." taken away, as the words of the path say, whatever the links on the
# way; fails when it climbs out of src.
normalizuj() {
  local kusy kus vysledok=()
  IFS=/ read -ra kusy <<<"$1"
  for kus in "${kusy[@]}"; do
    case "$kus" in
      "" | .) ;;
      ..)
        [ ${#vysledok[@]} -eq 0 ] && return 1
        unset 'vysledok[-1]'
        ;;
      *) vysledok+=("$kus") ;;
    esac
  done
  (IFS=/ && echo "${vysledok[*]}")
}

# The first word of every path the program calls its own; any other <a/b.h> is a system header.
nase=" $vrstvy_programu "
for slovo in $(for v in $vrstvy_programu; do povolene "$v"; done); do
  nase+="${slovo%%/*} "
done
for adresar in "$src"/*/; do
  nase+="$(basename "$adresar") "
done

vzor='^[[:space:]]*#[[:space:]]*include[[:space:]]*(["<])([^">]*)[">]'
chyby=0
for adresar in "$src"/*/; do
  vrstva=$(basename "$adresar")
  dovolene=" $(povolene "$vrstva") "
  while IFS= read -r riadok; do
    subor=${riadok%%:*}
    zvysok=${riadok#*:}
    cislo=${zvysok%%:*}
    [[ ${zvysok#*:} =~ $vzor ]] || continue
    znak=${BASH_REMATCH[1]}
    cesta=${BASH_REMATCH[2]}
    relativny=${subor#"$src"/}
    svoj=${relativny%/*}  # the file's own folder, from src
    if [ "$znak" = '"' ]; then
      napisane="\"$cesta\""
      # The compiler looks beside the file first, then in the layer's include folders.
      if [[ $cesta == ./* || $cesta == ../* || $cesta != */* || -e $src/$svoj/$cesta ]]; then
        kandidat="$svoj/$cesta"
      else
        kandidat=$cesta
      fi
    else
      napisane="<$cesta>"
      kandidat=$cesta
      case "/$cesta/" in
        */../*) ;;
        *) [[ $nase == *" ${cesta%%/*} "* && $cesta == */* ]] || continue ;;
      esac
    fi
    if ciel=$(normalizuj "$kandidat"); then
      vrch=${ciel%%/*}
      if [ "$vrch" != "$ciel" ]; then
        [ "$vrch" = "$vrstva" ] && continue
        case "$dovolene" in
          *" $vrch "* | *" $ciel "*) continue ;;
        esac
      fi
    else
      ciel="outside src"
    fi
    popis=""
    [ "$ciel" != "$cesta" ] && popis=" ($ciel)"
    echo "$relativny:$cislo: $vrstva may not include $napisane$popis" >&2
    chyby=$((chyby + 1))
  done < <(grep -rnH -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*["<]' \
             --include='*.h' --include='*.hpp' --include='*.c' --include='*.cc' \
             --include='*.cpp' "$adresar" || true)
done
if [ "$chyby" -ne 0 ]; then
  echo "layers: $chyby include(s) against the direction of the layers" >&2
  exit 1
fi

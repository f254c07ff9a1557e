#!/usr/bin/env bash
# A file planted in a layer, which includes what the layer may or may not see, compiled with
# that layer's own include folders, definitions and options, and read by scripts/vrstvy.sh.
# Usage: tests/vrstvy.sh VRSTVY_SH WORK_DIR LAYER COMPILER INCLUDE_DIRS DEFINITIONS OPTIONS [FLAG...]
# INCLUDE_DIRS, DEFINITIONS and OPTIONS are lists separated by ';', as the build gives them; the
# FLAGs go to the compiler as they are.
set -euo pipefail
vrstvy_sh=$1
praca=$2
vrstva=$3
prekladac=$4
IFS=';' read -ra adresare <<<"$5"
IFS=';' read -ra definicie <<<"$6"
IFS=';' read -ra volby <<<"$7"
shift 7
volby+=("$@")
for a in "${adresare[@]}"; do volby+=("-I$a"); done
for d in "${definicie[@]}"; do volby+=("-D$d"); done

# layer | the planted line | the compiler | scripts/vrstvy.sh
# ("nie" refuses it, "ano" takes it, "-" not asked: a header not there yet, or a layer with no
# sources to compile)
# The compiler refuses "../app/volby.h" here only because the planted file's folder has no
# app/ beside it. A file really in src/geometry reaches src/app/volby.h through its own folder,
# and "geometry/../app/volby.h" goes through the link to src/geometry and out of it again; no
# include folder can take those away, so scripts/vrstvy.sh is what refuses them.
pripady='
geometry|#include "app/volby.h"|nie|nie
geometry|#include <app/volby.h>|nie|nie
geometry|#include "../app/volby.h"|nie|nie
geometry|#include <../app/volby.h>|nie|nie
geometry|#include "geometry/../app/volby.h"|-|nie
geometry|#include "riesenia/riesenia.h"|nie|nie
geometry|#include "geometry/konstanty.h"|ano|ano
geometry|#include <geometry/polarne.h>|ano|ano
geometry|#include "rozhranie/obluk_modul.h"|nie|nie
rozhranie|#include "trasa/trasa.h"|-|nie
rozhranie|#include <moduly/modul.h>|-|nie
rozhranie|#include "../app/vymena.h"|-|nie
rozhranie|#include "geometry/konstanty.h"|-|ano
riesenia|#include "konzola/konzola.h"|nie|nie
riesenia|#include <route/vytycenie.h>|nie|nie
riesenia|#include "../cases/pripady.h"|nie|nie
riesenia|#include "geometry/geometria.h"|ano|ano
riesenia|#include "riesenia/riesenia.h"|ano|ano
riesenia|#include "trasa/trasa.h"|nie|nie
trasa|#include "riesenia/riesenia.h"|nie|nie
trasa|#include <konzola/konzola.h>|nie|nie
trasa|#include "../route/vytycenie.h"|nie|nie
trasa|#include "rozhranie/obluk_modul.h"|nie|nie
trasa|#include "geometry/geometria.h"|ano|ano
konzola|#include "cases/pripady.h"|nie|nie
konzola|#include <moduly/modul.h>|nie|nie
konzola|#include "../app/volby.h"|nie|nie
konzola|#include "riesenia/riesenia.h"|ano|ano
konzola|#include "konzola/format/cisla.h"|ano|ano
konzola|#include "trasa/trasa.h"|ano|ano
cases|#include "route/vytycenie.h"|nie|nie
cases|#include <small/drobnosti.h>|nie|nie
cases|#include "../diagram/schema.h"|nie|nie
cases|#include "app/volby.h"|nie|nie
cases|#include "konzola/konzola.h"|ano|ano
cases|#include <riesenia/riesenia.h>|ano|ano
route|#include "trasa/trasa.h"|ano|ano
route|#include "small/drobnosti.h"|nie|nie
route|#include "konzola/format/cisla.h"|ano|ano
small|#include <rozhranie/obluk_modul.h>|ano|ano
small|#include "../cases/spravy.h"|nie|nie
diagram|#include "rozhranie/obluk_modul.h"|ano|ano
diagram|#include "okno/platno_sdl.h"|nie|nie
diagram|#include "cases/pripady.h"|nie|nie
app|#include "okno/platno_sdl.h"|nie|nie
app|#include "plan/kresba.h"|nie|nie
app|#include <rozhranie/obluk_modul.h>|ano|ano
app|#include "cases/pripady.h"|ano|ano
app|#include "trasa/trasa.h"|ano|ano
plan|#include "riesenia/riesenia.h"|nie|nie
plan|#include <app/volby.h>|nie|nie
plan|#include "../konzola/konzola.h"|nie|nie
plan|#include "geometry/sjtsk.h"|ano|ano
plan|#include "plan/rozlozenie.h"|ano|ano
plan|#include "rozhranie/obluk_modul.h"|ano|ano
'

# The planted file sits where a file of the layer would, in a source tree of its own, so that
# scripts/vrstvy.sh reads it as the layer's.
src=$praca/src
subor=$src/$vrstva/skuska.cpp
chyby=0
pocet=0
zle() {
  echo "FAIL $vrstva: $riadok: $*" >&2
  chyby=$((chyby + 1))
}
while IFS='|' read -r v riadok prekladac_ma skript_ma; do
  [ "$v" = "$vrstva" ] || continue
  pocet=$((pocet + 1))
  rm -rf "$praca"
  mkdir -p "$src/$vrstva"
  printf '// planted by tests/vrstvy.sh\n%s\nint obluk_skuska_vrstiev = 0;\n' "$riadok" >"$subor"
  hlavicka=$(sed -E 's/^#include ["<]([^">]*)[">]$/\1/' <<<"$riadok")

  if [ "$prekladac_ma" != - ]; then
    [ ${#adresare[@]} -gt 0 ] || zle "no include folders given to compile it with"
    vystup=0
    "$prekladac" "${volby[@]}" -fsyntax-only "$subor" >"$praca/prekladac.txt" 2>&1 || vystup=$?
    if [ "$prekladac_ma" = ano ] && [ "$vystup" -ne 0 ]; then
      zle "the compiler refused it"
      cat "$praca/prekladac.txt" >&2
    elif [ "$prekladac_ma" = nie ]; then
      # refused because the header is not found, not for anything else
      if [ "$vystup" -eq 0 ]; then
        zle "the compiler took it"
      elif ! grep -F "$hlavicka" "$praca/prekladac.txt" | grep -q -E 'No such file|not found'; then
        zle "the compiler failed, but not for want of the header"
        cat "$praca/prekladac.txt" >&2
      fi
    fi
  fi

  vystup=0
  bash "$vrstvy_sh" "$src" >"$praca/vrstvy.txt" 2>&1 || vystup=$?
  if [ "$skript_ma" = ano ] && [ "$vystup" -ne 0 ]; then
    zle "scripts/vrstvy.sh refused it"
    cat "$praca/vrstvy.txt" >&2
  elif [ "$skript_ma" = nie ]; then
    if [ "$vystup" -eq 0 ]; then
      zle "scripts/vrstvy.sh took it"
    elif ! grep -q -F "$vrstva/skuska.cpp:2: $vrstva may not include ${riadok#\#include }" \
           "$praca/vrstvy.txt"; then
      zle "scripts/vrstvy.sh failed, but did not name the line"
      cat "$praca/vrstvy.txt" >&2
    fi
  fi
done <<<"$pripady"
rm -rf "$praca"

if [ "$pocet" -eq 0 ]; then
  echo "no planted includes for the layer $vrstva" >&2
  exit 1
fi
[ "$chyby" -eq 0 ]

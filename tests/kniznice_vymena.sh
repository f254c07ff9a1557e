#!/usr/bin/env bash
# What the program and an exchange module link: the program neither libxml2 nor GDAL (they come
# only with the modules, loaded for --landxml and --gis), the module its library and all it
# needs, and the module exports its table alone.
#
# Usage: kniznice_vymena.sh PROGRAM MODULE LIBRARY TABLE
#   LIBRARY  a pattern of the library the module links (libxml2, libgdal)
set -u

program=$1
modul=$2
kniznica=$3
tabulka=$4

chyby=0
zle() {
  echo "FAIL: $*"
  chyby=$((chyby + 1))
}

if kniznice=$(ldd "$program"); then
  cudzie=$(grep -Ei 'libxml2|libgdal|libicu' <<<"$kniznice")
  [ -z "$cudzie" ] || zle "the program links: $cudzie"
else
  zle "ldd cannot read the program"
fi

if kniznice=$(ldd "$modul"); then
  grep -qi "$kniznica" <<<"$kniznice" || zle "the module does not link $kniznica: $kniznice"
  chybajuce=$(grep 'not found' <<<"$kniznice")
  [ -z "$chybajuce" ] || zle "libraries of the module are missing: $chybajuce"
else
  zle "ldd cannot read the module"
fi

mena=$(nm -D --defined-only "$modul" | awk '{ print $NF }' | sort | xargs)
[ "$mena" = "$tabulka" ] || zle "the module exports: $mena"

[ "$chyby" -eq 0 ] || exit 1
echo "OK"

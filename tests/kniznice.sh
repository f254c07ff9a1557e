#!/usr/bin/env bash
# What the program and a module link: the program none of the module's libraries (they come
# only with the module, loaded when its feature is used), the module its library and all it
# needs, and the module exports its table and no other name, so that none of its names binds
# to one of the program or a library.
#
# Usage: kniznice.sh PROGRAM MODULE LIBRARY TABLE FOREIGN
#   LIBRARY  a pattern of the library the module links (libsdl2-2, libxml2, libgdal)
#   TABLE    the one name the module exports
#   FOREIGN  an extended pattern of the libraries the program must not link
set -u

program=$1
modul=$2
kniznica=$3
tabulka=$4
cudzie_vzor=$5

chyby=0
zle() {
  echo "FAIL: $*"
  chyby=$((chyby + 1))
}

if kniznice=$(ldd "$program"); then
  cudzie=$(grep -Ei "$cudzie_vzor" <<<"$kniznice")
  [ -z "$cudzie" ] || zle "the program links: $cudzie"
else
  zle "ldd cannot read the program"
fi

if kniznice=$(ldd "$modul"); then
  # the module's library found as the pattern for the program would find it
  grep -qi "$kniznica" <<<"$kniznice" || zle "the module does not link $kniznica: $kniznice"
  grep -Eqi "$cudzie_vzor" <<<"$kniznice" ||
    zle "the pattern $cudzie_vzor finds nothing in the module"
  chybajuce=$(grep 'not found' <<<"$kniznice")
  [ -z "$chybajuce" ] || zle "libraries of the module are missing: $chybajuce"
else
  zle "ldd cannot read the module"
fi

mena=$(nm -D --defined-only "$modul" | awk '{ print $NF }' | sort | xargs)
[ "$mena" = "$tabulka" ] || zle "the module exports: $mena"

[ "$chyby" -eq 0 ] || exit 1
echo "OK"

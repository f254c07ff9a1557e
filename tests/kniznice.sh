#!/usr/bin/env bash
# What the program and the window module link: the program no SDL library (SDL comes only with
# the module, loaded for key s), the module all it needs, and the module exports its table
# and no other name, so that none of its names binds to one of the program or a library.
#
# Usage: kniznice.sh PROGRAM MODULE
set -u

program=$1
modul=$2

chyby=0
zle() {
  echo "FAIL: $*"
  chyby=$((chyby + 1))
}

if kniznice=$(ldd "$program"); then
  sdl=$(grep -i 'libsdl' <<<"$kniznice")
  [ -z "$sdl" ] || zle "the program links SDL: $sdl"
else
  zle "ldd cannot read the program"
fi

if kniznice=$(ldd "$modul"); then
  # the same pattern finds SDL where it is linked, so the check above can see it
  grep -qi 'libsdl2-2' <<<"$kniznice" || zle "the module does not link SDL: $kniznice"
  chybajuce=$(grep 'not found' <<<"$kniznice")
  [ -z "$chybajuce" ] || zle "libraries of the module are missing: $chybajuce"
else
  zle "ldd cannot read the module"
fi

mena=$(nm -D --defined-only "$modul" | awk '{ print $NF }' | sort | xargs)
[ "$mena" = "obluk_okno" ] || zle "the module exports: $mena"

[ "$chyby" -eq 0 ] || exit 1
echo "OK"

#!/usr/bin/env bash
# The installed program finds its window module relative to itself: installed under a
# temporary prefix and then moved elsewhere as a whole, key s loads the module from the moved
# tree (and gets as far as the missing display). The installed program links no SDL library.
#
# Usage: instalacia.sh CMAKE BUILD_DIR
set -u

cmake=$1
strom=$2

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

chyby=0
zle() {
  echo "FAIL: $*"
  chyby=$((chyby + 1))
}

if ! "$cmake" --install "$strom" --prefix "$tmp/prefix" >"$tmp/log" 2>&1; then
  echo "FAIL: the install failed"
  cat "$tmp/log"
  exit 1
fi
mv "$tmp/prefix" "$tmp/inde"
program=$tmp/inde/bin/obluk
modul=$(find "$tmp/inde" -name obluk_okno.so)
case "$modul" in
  "$tmp"/inde/lib*/obluk/obluk_okno.so) ;;
  *) zle "the module is installed at '$modul', not in the library folder's obluk/" ;;
esac

if kniznice=$(ldd "$program"); then
  sdl=$(grep -i 'libsdl' <<<"$kniznice")
  [ -z "$sdl" ] || zle "the installed program links SDL: $sdl"
else
  zle "ldd cannot read the installed program"
fi

# The dynamic loader's own record of the files it loads.
printf 's\nk\n' | env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER -u OBLUK_MODULY \
  LD_DEBUG=files LD_DEBUG_OUTPUT="$tmp/ld" timeout 20 setsid "$program" >"$tmp/vystup" 2>&1
kod=$?
[ "$kod" -eq 1 ] || zle "exit status $kod, not 1"
grep -q '^Graphics error: No display was found' "$tmp/vystup" ||
  zle "key s did not get to the display: $(grep 'Graphics error' "$tmp/vystup")"
# A module loaded through its descriptor (/proc/self/fd/N) is named as its file at the end.
nacitany=$(sed -n -e 's/.*file=\([^ ]*obluk_okno\.so\) .*dynamically loaded by.*/\1/p' \
                  -e 's/.*calling fini: \([^ ]*obluk_okno\.so\) .*/\1/p' "$tmp"/ld.* |
           head -n 1)
if [ -z "$nacitany" ]; then
  zle "the module was not loaded"
elif [ "$(realpath "$nacitany")" != "$(realpath "$modul")" ]; then
  zle "the module was loaded from $nacitany, not $modul"
fi

[ "$chyby" -eq 0 ] || exit 1
echo "OK"

#!/usr/bin/env bash
# Key s of the built program when the window module cannot be loaded: the folder of modules is
# empty, the file there is no shared object, or a truncated copy of the module. Like any other failure to start graphics: the
# message with the reason, the prompt, no waiting (there is no terminal) and status 1, with
# nothing on standard error. And the same program with its own module, found beside it, and no
# display: the display's message, and standard error stays empty too.
#
# Usage: schema_bez_modulu.sh PROGRAM
set -u

program=$1

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
mkdir "$tmp/prazdny" "$tmp/poskodeny" "$tmp/skrateny"
head -c 4096 /dev/zero | tr '\0' 'x' >"$tmp/poskodeny/obluk_okno.so"
# the program's own module cut after its headers: dlopen would map it and fault past its end
head -c 8192 "$(dirname "$program")/obluk_okno.so" >"$tmp/skrateny/obluk_okno.so"
printf 's\nk\n' >"$tmp/vstup"

chyby=0
zle() {
  echo "FAIL: $*"
  chyby=$((chyby + 1))
}

# case | OBLUK_MODULY (empty: not set) | the start of the message after "Graphics error: "
while IFS='|' read -r pripad moduly sprava; do
  nastavenie=(-u OBLUK_MODULY)
  [ -n "$moduly" ] && nastavenie=(OBLUK_MODULY="$moduly")
  env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER "${nastavenie[@]}" \
    timeout 20 setsid "$program" <"$tmp/vstup" >"$tmp/vystup" 2>"$tmp/chyby"
  kod=$?
  [ "$kod" -eq 1 ] || zle "$pripad: exit status $kod, not 1"
  posledne=$(tail -n 2 "$tmp/vystup")
  riadok=$(head -n 1 <<<"$posledne")
  [ "${riadok#"Graphics error: $sprava"}" != "$riadok" ] ||
    zle "$pripad: the message is '$riadok'"
  [ "$(tail -n 1 <<<"$posledne")" = "Press any key to halt:" ] || zle "$pripad: no final prompt"
  [ -s "$tmp/chyby" ] && zle "$pripad: standard error: $(cat "$tmp/chyby")"
done <<EOF2
prazdny|$tmp/prazdny|The graphics module could not be loaded: obluk_okno.so sa nenasiel v $tmp/prazdny
poskodeny|$tmp/poskodeny|The graphics module could not be loaded: subor $tmp/poskodeny/obluk_okno.so nie je subor ELF
skrateny|$tmp/skrateny|The graphics module could not be loaded: subor $tmp/skrateny/obluk_okno.so je skrateny
vlastny||No display was found to open the graphics window on
EOF2

[ "$chyby" -eq 0 ] || exit 1
echo "OK"

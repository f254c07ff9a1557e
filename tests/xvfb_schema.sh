#!/usr/bin/env bash
# Key s end to end, in a real window on a virtual X server: the program gets "s", the line
# end after it and "k"; the window appears and draws, a screenshot of the finished picture is
# checked at points of the drawing and kept, the window is enlarged and must show the picture
# scaled by two with sharp pixels, the CPU time over the animation and the wait stays small, a
# key pressed in the window ends the diagram, and the main menu goes on with the rest of the
# line. Then the same program without any display: the error messages and status 1. Standard
# error stays empty in both: with only an X display no other window system is probed, and
# without one the video system is not started at all.
#
# Usage: xvfb_schema.sh PROGRAM OUTPUT_DIR   (exit 77: skipped, there is no Xvfb)
set -u

program=$1
vystup_dir=$2

if ! command -v Xvfb >/dev/null 2>&1; then
  echo "SKIP: Xvfb is not installed"
  exit 77
fi
for n in xdotool xwd xwdtopnm pamdepth pamcut pnmtopng pnmtoplainpnm setsid; do
  if ! command -v "$n" >/dev/null 2>&1; then
    echo "FAIL: $n is missing (scripts/zavislosti.sh installs it)"
    exit 1
  fi
done

tmp=$(mktemp -d)
xvfb_pid=
prog_pid=
upratanie() {
  [ -n "$prog_pid" ] && kill "$prog_pid" 2>/dev/null
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  wait 2>/dev/null
  rm -rf "$tmp"
}
trap upratanie EXIT

chyby=0
zle() {
  echo "FAIL: $*"
  chyby=$((chyby + 1))
}

# Xvfb picks a free display itself and writes its number to the descriptor given.
Xvfb -displayfd 3 -screen 0 1400x1050x24 -nolisten tcp 3>"$tmp/displej" >"$tmp/xvfb.log" 2>&1 &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$tmp/displej" ] && break
  kill -0 "$xvfb_pid" 2>/dev/null || break
  sleep 0.1
done
if [ ! -s "$tmp/displej" ]; then
  echo "FAIL: Xvfb did not start"
  cat "$tmp/xvfb.log"
  exit 1
fi
export DISPLAY=":$(tr -d '\n' <"$tmp/displej")"
unset WAYLAND_DISPLAY SDL_VIDEODRIVER
# D-Bus, which SDL opens for the desktop, keeps a buffer until the process ends; in the
# sanitizer build the leak checker would report it as the program's.
echo "leak:libdbus-1.so" >"$tmp/lsan.supp"
export LSAN_OPTIONS="suppressions=$tmp/lsan.supp:print_suppressions=0${LSAN_OPTIONS:+:$LSAN_OPTIONS}"

printf 's\nk\n' >"$tmp/vstup"
"$program" <"$tmp/vstup" >"$tmp/vystup" 2>"$tmp/chyby" &
prog_pid=$!

okno=$(timeout 10 xdotool search --sync --onlyvisible --name '^Schema kruznicoveho obluka$' |
       head -n 1)
if [ -z "$okno" ]; then
  echo "FAIL: no window appeared"
  cat "$tmp/chyby"
  exit 1
fi

# CPU time of the program, in clock ticks (user + system).
cpu() { awk '{ print $14 + $15 }' "/proc/$prog_pid/stat"; }
tik=$(getconf CLK_TCK)
cpu0=$(cpu)

# The animation lasts 6.1 s; then the program waits for the key.
sleep 8

# One pixel of a picture as "R G B".
pixel() { pamcut -left "$2" -top "$3" -width 1 -height 1 "$1" | pnmtoplainpnm | tail -n 1 | xargs; }

snimka() {  # the window's area of the screen, as a PPM file
  eval "$(xdotool getwindowgeometry --shell "$okno")"
  xwd -root -silent | xwdtopnm 2>/dev/null | pamdepth 255 |
    pamcut -left "$X" -top "$Y" -width "$WIDTH" -height "$HEIGHT" >"$1"
  echo "${WIDTH}x${HEIGHT}"
}

biela="255 255 255"
zlta="255 255 85"
cervena="170 0 0"
cierna="0 0 0"

rozmer=$(snimka "$tmp/schema.ppm")
[ "$rozmer" = "640x480" ] || zle "the window is $rozmer, not 640x480"
mkdir -p "$vystup_dir"
pnmtopng "$tmp/schema.ppm" >"$vystup_dir/schema_xvfb.png" 2>/dev/null

# Points of the drawing: the ends of polarline truncated (317, 110) and (429, 420), where
# rounding would have ended them (317, 111) and (429, 421), point 3, K, S below its centre,
# and the empty right-hand and bottom edges.
while read -r x y farba; do
  [ "$(pixel "$tmp/schema.ppm" "$x" "$y")" = "${!farba}" ] ||
    zle "pixel ($x, $y) is $(pixel "$tmp/schema.ppm" "$x" "$y"), not $farba"
done <<'EOF'
317 110 biela
317 111 cierna
429 420 zlta
429 421 cierna
340 240 biela
273 263 cervena
250 422 cervena
639 479 cierna
620 0 cierna
EOF

# Enlarged to twice the size the picture is scaled by two: every pixel a sharp 2 x 2 block.
xdotool windowmove --sync "$okno" 0 0
xdotool windowsize --sync "$okno" 1280 960
sleep 1
rozmer=$(snimka "$tmp/schema2.ppm")
if [ "$rozmer" != "1280x960" ]; then
  zle "the enlarged window is $rozmer"
else
  while read -r x y farba; do
    for d in "0 0" "1 0" "0 1" "1 1"; do
      set -- $d
      [ "$(pixel "$tmp/schema2.ppm" $((2 * x + $1)) $((2 * y + $2)))" = "${!farba}" ] ||
        zle "enlarged: pixel ($x, $y) + ($1, $2)/2 is not $farba"
    done
  done <<'EOF'
317 110 biela
317 111 cierna
429 420 zlta
429 421 cierna
273 263 cervena
EOF
fi

cpu1=$(cpu)
cpu_ms=$(((cpu1 - cpu0) * 1000 / tik))
echo "CPU over the animation and the wait (about 9 s): $cpu_ms ms"
[ "$cpu_ms" -lt 1000 ] || zle "the program used $cpu_ms ms of CPU while it paused and waited"

kill -0 "$prog_pid" 2>/dev/null || zle "the program did not wait for the key"
xdotool windowfocus --sync "$okno" key x
for _ in $(seq 100); do
  kill -0 "$prog_pid" 2>/dev/null || break
  sleep 0.1
done
if kill -0 "$prog_pid" 2>/dev/null; then
  zle "the program did not end after the key"
else
  wait "$prog_pid"
  kod=$?
  prog_pid=
  [ "$kod" -eq 0 ] || zle "exit status $kod"
  # The line end after s brings the main menu once more, then k ends the program.
  menu=$(grep -c 'Schema kruznicoveho obluka -> \[s\]' "$tmp/vystup")
  [ "$menu" -eq 2 ] || zle "the main menu was printed $menu times, not twice"
  grep -q "'programming for fun'" "$tmp/vystup" || zle "no closing line"
  ! grep -q 'Graphics error' "$tmp/vystup" || zle "graphics failed: $(cat "$tmp/vystup")"
fi
[ -s "$tmp/chyby" ] && zle "the program wrote to standard error with a display"

# Without any display and without a terminal: both messages, no waiting, status 1.
env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER timeout 20 setsid "$program" \
  <"$tmp/vstup" >"$tmp/vystup_bez" 2>"$tmp/chyby_bez"
kod=$?
[ "$kod" -eq 1 ] || zle "without a display the exit status is $kod, not 1"
grep -q '^Graphics error: ..*$' "$tmp/vystup_bez" || zle "no 'Graphics error' line"
[ "$(tail -c 22 "$tmp/vystup_bez")" = "Press any key to halt:" ] || zle "no final prompt"
[ -s "$tmp/chyby_bez" ] && zle "the program wrote to standard error without a display"

if [ "$chyby" -ne 0 ]; then
  echo "stderr of the program:"
  cat "$tmp/chyby"
  echo "stderr of the program without a display:"
  cat "$tmp/chyby_bez"
  exit 1
fi
echo "OK"

#!/usr/bin/env bash
# Installs the Debian packages the project needs, when they are missing.
# Usage: scripts/zavislosti.sh [beh|testy]
#   beh    (default) what building and running the program needs
#   testy  that, and what the tests, the fuzzer, the window test and the format check need
set -euo pipefail

ucel=${1:-beh}
balicky=(cmake make g++ pkgconf libsdl2-dev libsdl2-gfx-dev libcairo2-dev libpng-dev fonts-dejavu-core
          libxml2-dev libgdal-dev)
if [ "$ucel" = testy ]; then
  balicky+=(libgtest-dev libcsv-dev clang clang-format xvfb xdotool xauth x11-apps netpbm
            poppler-utils librsvg2-bin python3 gdal-bin python3-gdal)
fi

sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
aktualizovane=0
nainstaluj() {
  local chyba=()
  for b in "$@"; do
    dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q "install ok installed" || chyba+=("$b")
  done
  [ ${#chyba[@]} -eq 0 ] && return 0
  echo "Installing: ${chyba[*]}"
  if [ "$aktualizovane" -eq 0 ]; then
    "${sudo_cmd[@]}" apt-get update -qq
    aktualizovane=1
  fi
  DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq "${chyba[@]}"
}

nainstaluj "${balicky[@]}"

# The sanitizer and fuzzer runtime of the clang that is installed, whatever its version.
if [ "$ucel" = testy ]; then
  verzia=$(clang -dumpversion | cut -d. -f1)
  nainstaluj "libclang-rt-$verzia-dev"
fi

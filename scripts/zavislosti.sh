#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when they are missing.
set -euo pipefail

balicky=(cmake make g++ clang libclang-rt-14-dev libgtest-dev
         pkgconf libsdl2-dev libsdl2-gfx-dev xvfb xdotool xauth x11-apps netpbm
         libcairo2-dev fonts-dejavu-core
         poppler-utils librsvg2-bin)

chyba=()
for b in "${balicky[@]}"; do
  dpkg-query -W -f='${Status}' "$b" 2>/dev/null | grep -q "install ok installed" || chyba+=("$b")
done
[ ${#chyba[@]} -eq 0 ] && exit 0

echo "Installing: ${chyba[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
"${sudo_cmd[@]}" apt-get update -qq
DEBIAN_FRONTEND=noninteractive "${sudo_cmd[@]}" apt-get install -y -qq \
  "${chyba[@]}"

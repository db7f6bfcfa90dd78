#!/usr/bin/env bash
# Installs the Debian packages that building and testing Quenlix need, and only
# those that are missing. Safe to run again: it does nothing once all are present.
set -euo pipefail

packages=(
  build-essential cmake make
  qt6-base-dev qt6-qpa-plugins libgl-dev
  libgtest-dev libbenchmark-dev
  xvfb xauth xdotool xclip
  fonts-dejavu-core locales-all
  desktop-file-utils appstream lintian dpkg-dev python3-xlib
  clang libclang-rt-14-dev valgrind
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing build dependencies: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages that Quenlix needs, and only those that are missing.
# Safe to run again: it does nothing once all are present.
#   install-deps.sh build      what building and running the program needs
#   install-deps.sh            that, and what every test, benchmark and check needs
#   install-deps.sh translate  that, and Qt Linguist, for translators
set -euo pipefail

build_packages=(
  build-essential cmake make
  qt6-base-dev qt6-svg-dev qt6-qpa-plugins qt6-wayland libgl-dev
  qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
  fonts-dejavu-core
)
test_packages=(
  python3 libgtest-dev libbenchmark-dev
  librsvg2-bin xvfb xauth xdotool xclip x11-utils x11-xserver-utils python3-xlib openbox
  weston wl-clipboard at-spi2-core python3-pyatspi dbus
  locales-all
  desktop-file-utils appstream lintian dpkg-dev man-db devscripts strace
  clang clang-format libclang-rt-14-dev valgrind
)

packages=("${build_packages[@]}")
if [ "${1:-all}" != build ]; then
  packages+=("${test_packages[@]}")
fi
if [ "${1:-all}" = translate ]; then
  packages+=(linguist-qt6)
fi

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

echo "Installing missing packages: ${missing[*]}"
sudo=()
if [ "$(id -u)" -ne 0 ]; then
  sudo=(sudo)
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the quiz needs,
# and only those that are missing. Used by `make run`, `make test` and CI.
set -euo pipefail

packages=(
  # build
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev
  # the X client library: the display probe at start-up, the benchmarks' probe
  libxcb1-dev
  # run time: the platform plugins and the fonts that "Times New Roman" resolves to
  qt6-qpa-plugins libqt6widgets6 fontconfig fonts-liberation2
  # tests: the X server, the mouse driver, a small window manager, screenshots,
  # and the resource compiler that checks the version block
  xvfb xauth xdotool x11-utils openbox wmctrl imagemagick
  binutils-mingw-w64-x86-64
)

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing missing packages: ${missing[*]}"
sudo=""
if [ "$(id -u)" -ne 0 ]; then
  sudo="sudo"
fi
export DEBIAN_FRONTEND=noninteractive
$sudo apt-get update
$sudo apt-get install -y --no-install-recommends "${missing[@]}"

#!/usr/bin/env bash
# Installs the Debian packages the quiz needs, only those that are missing.
#
# usage: install-deps.sh run|test
#   run   what building and running the quiz needs (`make run`)
#   test  that, and what the tests and the benchmarks need (`make test`,
#         `make bench`, CI)
#
# As root it installs them; otherwise through sudo, asking for the password
# at most once. When that cannot be done, it names the missing packages and
# the command an administrator can run, and ends with status 1.
set -euo pipefail

run_packages=(
  # build (the build compiles the tests too, hence the test framework)
  g++ cmake ninja-build make pkg-config
  qt6-base-dev qt6-base-dev-tools libgl-dev
  libgtest-dev
  # the X client library: the display probe at start-up, the benchmarks' probe
  libxcb1-dev
  # run time: the platform plugins and the fonts that "Times New Roman" resolves to
  qt6-qpa-plugins libqt6widgets6 fontconfig fonts-liberation2
)
test_packages=(
  # tests: the X server, the mouse driver, a small window manager, screenshots,
  # and the resource compiler that checks the version block
  xvfb xauth xdotool x11-utils openbox wmctrl imagemagick
  binutils-mingw-w64-x86-64
)

case "${1:-}" in
  run) packages=("${run_packages[@]}") ;;
  test) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  *)
    echo "usage: $0 run|test" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

# Says what is missing and what an administrator can do about it, and stops.
cannot_install() {
  echo "Missing Debian packages ($1): ${missing[*]}" >&2
  echo "An administrator can install them as root with: apt-get install --no-install-recommends ${missing[*]}" >&2
  exit 1
}

export DEBIAN_FRONTEND=noninteractive

if [ "$(id -u)" -eq 0 ]; then
  echo "Installing missing packages: ${missing[*]}"
  apt-get update
  apt-get install -y --no-install-recommends "${missing[@]}"
  exit 0
fi

command -v sudo >/dev/null || cannot_install "not root, and sudo is not installed"
# sudo's own prompt asks up to three times; this asks once and hands the
# answer to sudo, which then runs the commands below without asking again.
if ! sudo -n -v 2>/dev/null; then
  { : </dev/tty; } 2>/dev/null || cannot_install "not root, and no terminal to ask for the sudo password"
  read -r -s -p "[sudo] password for $(id -un), to install the missing packages: " password </dev/tty || password=""
  echo >&2
  if ! printf '%s\n' "$password" | sudo -S -p '' -v 2>/dev/null; then
    unset password
    cannot_install "sudo refused"
  fi
  unset password
fi
echo "Installing missing packages: ${missing[*]}"
{ sudo -n apt-get update && sudo -n apt-get install -y --no-install-recommends "${missing[@]}"; } ||
  cannot_install "installing them through sudo failed"

#!/usr/bin/env bash
# Installs the Debian packages the project needs. Idempotent: only missing
# packages are installed, and the package lists are refreshed only then.
set -euo pipefail

PACKAGES=(
  g++ cmake ninja-build pkg-config
  libgtest-dev libgmock-dev libbenchmark-dev
  nlohmann-json3-dev libssl-dev
  libpng-dev
  libpcre2-dev
  locales-all
  qt6-base-dev libqt6opengl6-dev libgl1-mesa-dri
  tcl8.6-dev tk8.6-dev libx11-dev libicu-dev
  xvfb xauth imagemagick fonts-dejavu-core
  fonts-liberation fonts-symbola
)

missing=()
for p in "${PACKAGES[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed"; then
    missing+=("$p")
  fi
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: all packages present"
  exit 0
fi

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
echo "install-deps: installing ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
$SUDO apt-get update
$SUDO apt-get install -y "${missing[@]}"

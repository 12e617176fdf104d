#!/usr/bin/env bash
# Installs what building, testing and running Quendal needs on Debian 12.
# Only missing packages are installed; a user who is not root is asked for
# sudo for that step alone.
set -euo pipefail

packages=(
  build-essential cmake pkg-config
  qtbase5-dev qtbase5-dev-tools
  libcrypto++-dev libpugixml-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  # One pinned major version: another one formats some constructs otherwise.
  clang-format-14
  # lupdate: the translation test collects the program's texts with it.
  qttools5-dev qttools5-dev-tools
  # Fonts for the offscreen and virtual-display runs, which bring none.
  fonts-dejavu-core
  # The fuzz targets: libFuzzer comes with clang.
  clang-14 libclang-rt-14-dev
  # The real program in a real X server, driven as a user would.
  xvfb xdotool xclip python3
  # The install test watches which translation the installed program opens.
  inotify-tools
)

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  as_root=()
  if [ "$(id -u)" -ne 0 ]; then
    as_root=(sudo)
  fi
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

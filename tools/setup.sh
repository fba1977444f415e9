#!/usr/bin/env bash
# Installs every Debian package the project needs to build, test and run.
# Debian 12; runs as root, or through sudo otherwise.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config ccache mold clang libclang-rt-dev
  qt6-base-dev qt6-base-dev-tools qt6-charts-dev libqt6opengl6-dev libgl-dev
  libgtest-dev googletest libbenchmark-dev
  libcanberra-dev libasound2-dev libzstd-dev libsqlite3-dev libxcb1-dev libx11-dev sound-theme-freedesktop
  fonts-ipafont qt6-translations-l10n qt6-l10n-tools qt6-tools-dev
  xvfb xauth imagemagick x11-utils xdotool xclip openbox
  fonts-dejavu-core desktop-file-utils appstream
  file lintian man-db
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -eq 0 ]; then
  exit 0
fi

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo env DEBIAN_FRONTEND=noninteractive apt-get update -qq
$sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

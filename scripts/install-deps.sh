#!/usr/bin/env bash
# Installs every Debian package that building, running and testing the game needs.
# Safe to run again: it only asks apt for what is missing.
set -euo pipefail

packages=(
  build-essential cmake ninja-build pkg-config git
  qt6-base-dev qt6-base-dev-tools qt6-tools-dev-tools qt6-multimedia-dev qt6-svg-dev
  libqt6svg6 qt6-image-formats-plugins libgl-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  libgif-dev libfluidsynth-dev timgm6mb-soundfont espeak-ng sox pulseaudio libpulse-dev
  gstreamer1.0-plugins-base gstreamer1.0-plugins-good gstreamer1.0-libav glib-networking
  kdegames-card-data-kf5 famfamfam-flag-png
  fonts-comic-neue fonts-dejavu-core fonts-wqy-microhei fonts-liberation2
  xvfb xauth curl valgrind
  dpkg-dev desktop-file-utils appstream groff-base
  libboost1.81-dev libsodium-dev libsqlite3-dev libpq-dev libjpeg62-turbo-dev postgresql-15
)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

if [ ${#missing[@]} -eq 0 ]; then
  echo "install-deps: everything is installed"
  exit 0
fi

echo "install-deps: installing ${missing[*]}"
sudo_cmd=()
[ "$(id -u)" -ne 0 ] && sudo_cmd=(sudo)
export DEBIAN_FRONTEND=noninteractive
"${sudo_cmd[@]}" apt-get update -qq
"${sudo_cmd[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}" >/dev/null
echo "install-deps: done"

#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, when missing.
set -euo pipefail

# libofx reads OFX bank statements, qt6-charts-dev draws the year
# window's chart. desktop-file-utils checks the menu
# entry; dpkg-dev and file let CPack work out the Debian package's
# dependencies; Qt's CMake files look for libxkbcommon-dev and warn without it.
packages=(cmake ninja-build g++ binutils qt6-base-dev qt6-charts-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev
          locales xvfb x11-utils xdotool fonts-dejavu-core poppler-utils desktop-file-utils dpkg-dev file
          pkg-config libofx-dev)

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done

SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $SUDO apt-get update -q
  DEBIAN_FRONTEND=noninteractive $SUDO apt-get install -y -q "${missing[@]}"
fi

# A decimal-comma locale, so the tests can show numbers keep "." anyway.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $SUDO localedef -i de_DE -f UTF-8 de_DE.UTF-8 || true
fi

#!/usr/bin/env bash
# Installs what building, running and testing need on Debian 12, when missing.
set -euo pipefail

# libofx reads OFX bank statements, qt6-charts-dev draws the year
# window's chart. desktop-file-utils checks the menu
# entry; dpkg-dev and file let CPack work out the Debian package's
# dependencies; Qt's CMake files look for libxkbcommon-dev and warn without it.
# qt6-l10n-tools builds the translations, qt6-translations-l10n holds Qt's own.
packages=(cmake ninja-build g++ binutils qt6-base-dev qt6-charts-dev qt6-qpa-plugins libgl-dev libxkbcommon-dev
          locales xvfb x11-utils xdotool fonts-dejavu-core poppler-utils desktop-file-utils dpkg-dev file
          pkg-config libofx-dev qt6-l10n-tools qt6-translations-l10n)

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

# The locales the tests type and show figures in (a decimal comma, groups of
# spaces, other digits), and the two the program is translated into.
for name in de_DE fr_FR ru_RU ja_JP tr_TR ar_EG hi_IN pt_BR en_US; do
  if ! locale -a 2>/dev/null | grep -qi "^${name}\.utf-\?8$"; then
    $SUDO localedef -i "$name" -f UTF-8 "$name.UTF-8" || true
  fi
done

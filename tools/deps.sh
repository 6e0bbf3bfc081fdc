#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the checks need.
# Only missing packages are installed, so a second run is quick and offline.
set -euo pipefail
pkgs=(cmake ninja-build g++ libgtest-dev qt6-base-dev qt6-multimedia-dev qt6-svg-dev
      gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-liberation2
      poppler-utils xvfb xauth lame ccache nettle-dev pkgconf
      # the Debian package (cpack: dpkg-shlibdeps, file) and the install checks
      dpkg-dev file shared-mime-info xdg-utils libfile-mimeinfo-perl desktop-file-utils)
missing=()
for p in "${pkgs[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
done
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  sudo=""
  [ "$(id -u)" -eq 0 ] || sudo="sudo"
  $sudo apt-get update -q
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -q --no-install-recommends "${missing[@]}"
fi

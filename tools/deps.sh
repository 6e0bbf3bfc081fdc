#!/usr/bin/env bash
# Installs the Debian packages that the build, the tests and the checks need.
# Only missing packages are installed, so a second run is quick and offline.
set -euo pipefail
pkgs=(cmake ninja-build g++ libgtest-dev qt6-base-dev qt6-multimedia-dev qt6-svg-dev
      gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-liberation2
      poppler-utils xvfb xauth lame ccache pkg-config
      # SHA-256 of the backup's manifest
      nettle-dev
      # the week plan: calendar files and time zones over the system's zone files
      libical-dev libhowardhinnant-date-dev tzdata
      # audio conversion: decoding, resampling, loudness, MP3 encoding
      libsndfile1-dev libsoxr-dev libebur128-dev libmp3lame-dev libmpg123-dev
      # spoken announcements (the library pulls its voices, espeak-ng-data)
      libespeak-ng-dev
      # the Debian package (cpack: dpkg-shlibdeps, file) and the install checks
      dpkg-dev file shared-mime-info xdg-utils libfile-mimeinfo-perl desktop-file-utils
      # the fuzz targets (tools/fuzz.sh): clang with libFuzzer and the sanitizers
      clang libclang-rt-14-dev
      # the package checks: lintian and the AppStream metainfo validator
      lintian appstream
      # the windows' translations: lupdate/lrelease, their CMake functions, Qt's own translations
      qt6-l10n-tools qt6-tools-dev qt6-translations-l10n)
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

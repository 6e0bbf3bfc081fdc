#!/usr/bin/env bash
# Builds the Debian package from a build folder (cpack -G DEB) and inspects it:
# its control data (dependencies found from the binaries, plus the few
# needed at run time) and its files.
#   packaging/check-package.sh [BUILD]     (default: build)
set -euo pipefail
build=$(cd "${1:-build}" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
cd "$build"
rm -f vorn-console_*.deb
cpack -G DEB >cpack.log 2>&1 || { cat cpack.log; fail "cpack"; }
deb=$(ls vorn-console_*.deb)
info=$(dpkg-deb -I "$deb")
contents=$(dpkg-deb -c "$deb")
echo "$info"
echo "$contents"
depends=$(dpkg-deb -f "$deb" Depends)
# Libraries as the binaries link them (a Qt module joins when the program
# uses it), and the packages written by hand.
for dep in libc6 libstdc++6 libqt6core6 libqt6widgets6 \
           gstreamer1.0-plugins-base gstreamer1.0-plugins-good fonts-liberation2; do
  [[ ", $depends," == *", $dep"[\ ,]* ]] || fail "Depends lacks $dep: $depends"
done
for f in ./usr/bin/vorn-console ./usr/bin/vornctl ./usr/share/vorn-console/HTMLHelp/default.htm \
         ./usr/share/applications/vorn-console.desktop ./usr/share/mime/packages/vorn-console.xml \
         ./usr/share/icons/hicolor/scalable/apps/vorn-console.svg \
         ./usr/share/icons/hicolor/48x48/apps/vorn-console.png \
         ./usr/share/man/man1/vorn-console.1.gz ./usr/share/man/man1/vornctl.1.gz; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
echo "package: $deb"

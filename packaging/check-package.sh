#!/usr/bin/env bash
# Builds the Debian package from a build folder (cpack -G DEB) and inspects it:
# its control data (dependencies found from the binaries, plus the few
# needed at run time), its files, lintian's verdict and the AppStream
# metainfo.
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
         ./usr/share/man/man1/vorn-console.1.gz ./usr/share/man/man1/vornctl.1.gz \
         ./usr/share/doc/vorn-console/copyright ./usr/share/doc/vorn-console/changelog.gz \
         ./usr/share/metainfo/org.example.vorn_console.metainfo.xml \
         ./usr/share/bash-completion/completions/vornctl ./usr/share/zsh/vendor-completions/_vornctl \
         ./usr/lib/udev/rules.d/70-vorn-console-parport.rules ./usr/lib/vorn-console/vornctl-report; do
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
done
# The help's pictures of the windows, made by the build (none without the
# test program).
if [ -d HTMLHelp/shots ]; then
  f=./usr/share/vorn-console/HTMLHelp/shots/triggerdetailsform_0.png
  grep -q " $f\$" <<<"$contents" || fail "the package lacks $f"
fi
# lintian: no errors and no warnings.
lintian --version >/dev/null 2>&1 || fail "lintian is not installed"
lint=$(lintian --fail-on none "$deb" 2>&1)
echo "$lint"
! grep -q '^[EW]: ' <<<"$lint" || fail "lintian: $(grep '^[EW]: ' <<<"$lint")"
# AppStream: the metainfo as shipped.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
dpkg-deb -x "$deb" "$scratch"
appstreamcli validate --no-net --pedantic "$scratch"/usr/share/metainfo/*.metainfo.xml || fail "appstreamcli validate"
echo "package: $deb"

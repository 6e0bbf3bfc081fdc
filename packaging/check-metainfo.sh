#!/usr/bin/env bash
# The AppStream metainfo in both forms, validated by appstreamcli: as the build
# wrote it, and with screenshots at a sample address (VORN_SCREENSHOT_URL).
#   check-metainfo.sh BUILD      (exit 77, skipped, without appstreamcli)
set -euo pipefail
build=$(cd "$1" && pwd)
here=$(cd "$(dirname "$0")" && pwd)
fail() { echo "FAIL: $*" >&2; exit 1; }
command -v appstreamcli >/dev/null || { echo "skipped: appstreamcli is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
name=org.example.vorn_console.metainfo.xml
appstreamcli validate --no-net --pedantic "$build/packaging/$name" || fail "the build's metainfo"
url=https://example.org/vorn-console/screenshots
cmake -DVORN_SCREENSHOT_URL="$url/" -DOUT="$work/$name" -P "$here/metainfo.cmake"
appstreamcli validate --no-net --pedantic "$work/$name" || fail "the metainfo with screenshots"
grep -q '<screenshot type="default">' "$work/$name" || fail "no default screenshot"
# Each screenshot is one the build makes (build/screenshots/NAME.png).
for image in $(sed -n 's#.*<image>\(.*\)</image>.*#\1#p' "$work/$name"); do
  [[ $image == "$url"/*.png ]] || fail "screenshot address $image"
  if [ -d "$build/screenshots" ]; then
    [ -f "$build/screenshots/${image##*/}" ] || fail "the build did not make ${image##*/}"
  fi
done
# An address that is not http(s) is refused, not written into the file.
! cmake -DVORN_SCREENSHOT_URL='file:///tmp/x' -DOUT="$work/bad.xml" -P "$here/metainfo.cmake" 2>/dev/null \
  || fail "a file:// address was taken"
[ ! -e "$work/bad.xml" ] || fail "a file:// address was written"
echo "metainfo: both forms validate"

#!/usr/bin/env bash
# Installs the build into a scratch prefix and checks what lands there.
#   check-install.sh BUILD layout   programs, help pages, desktop entry, icons,
#                                   MIME type and manual pages; the installed
#                                   programs answer --version and run
#   check-install.sh BUILD mime     a project file and a console font, both
#                                   ".psf", are told apart by xdg-mime (skipped,
#                                   exit 77, without shared-mime-info/xdg-utils)
set -euo pipefail
build=$(cd "$1" && pwd)
mode=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prefix=$work/prefix
fail() { echo "FAIL: $*" >&2; exit 1; }

if [ "$mode" = mime ]; then
  for tool in update-mime-database xdg-mime mimetype; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
  done
fi

cmake --install "$build" --prefix "$prefix" >/dev/null
share=$prefix/share

if [ "$mode" = layout ]; then
  expect=(
    bin/vorn-console bin/vornctl
    share/vorn-console/HTMLHelp/default.htm share/vorn-console/HTMLHelp/overview.htm
    share/vorn-console/HTMLHelp/soundfiles.htm
    share/vorn-console/translations/vorn-console_de.qm
    share/applications/vorn-console.desktop
    share/mime/packages/vorn-console.xml
    share/icons/hicolor/scalable/apps/vorn-console.svg
    share/man/man1/vorn-console.1.gz share/man/man1/vornctl.1.gz
    share/doc/vorn-console/README.Debian
    lib/udev/rules.d/70-vorn-console-parport.rules
  )
  for size in 16 22 24 32 48 64 128 256; do
    expect+=("share/icons/hicolor/${size}x${size}/apps/vorn-console.png")
  done
  for f in "${expect[@]}"; do
    [ -f "$prefix/$f" ] || fail "$f is not installed"
  done
  [ -x "$prefix/bin/vorn-console" ] && [ -x "$prefix/bin/vornctl" ] || fail "programs are not executable"
  [ ! -e "$prefix/bin/HTMLHelp" ] || fail "help pages beside the installed program"
  # The udev rule gives the desktop's user the ppdev devices, nothing else.
  grep -qx 'SUBSYSTEM=="ppdev", TAG+="uaccess"' "$prefix/lib/udev/rules.d/70-vorn-console-parport.rules" \
    || fail "the udev rule"
  # The help's pictures, when the build made them, beside the pages that show them.
  if [ -d "$build/HTMLHelp/shots" ]; then
    for src in $(grep -oh 'src="shots/[a-z0-9_]*\.png"' "$share"/vorn-console/HTMLHelp/*.htm | sort -u); do
      src=${src#src=\"}
      [ -f "$share/vorn-console/HTMLHelp/${src%\"}" ] || fail "the help's picture ${src%\"} is not installed"
    done
    [ ! -e "$share/vorn-console/HTMLHelp/shots/.made" ] || fail "the build's stamp is installed"
  fi
  # Each PNG is as large as its folder says.
  for size in 16 22 24 32 48 64 128 256; do
    png=$share/icons/hicolor/${size}x${size}/apps/vorn-console.png
    dims=$(od -An -tu1 -j16 -N8 "$png" | awk '{print $3*256+$4 "x" $7*256+$8}')
    [ "$dims" = "${size}x${size}" ] || fail "$png is $dims"
  done
  grep -qx 'Exec=vorn-console %f' "$share/applications/vorn-console.desktop" || fail "desktop entry's Exec"
  grep -qx 'MimeType=application/x-vorn-project;' "$share/applications/vorn-console.desktop" \
    || fail "desktop entry's MimeType"
  if command -v desktop-file-validate >/dev/null; then
    desktop-file-validate "$share/applications/vorn-console.desktop" || fail "desktop entry does not validate"
  fi
  if command -v groff >/dev/null; then
    for page in vorn-console vornctl; do
      out=$(zcat "$share/man/man1/$page.1.gz" | groff -man -ww -z 2>&1) || fail "$page.1: $out"
      [ -z "$out" ] || fail "$page.1: $out"
    done
  fi
  # The installed programs run and know their version.
  version=$(sed -n 's/^ *project(vorn_console VERSION \([0-9.]*\).*/\1/p' "$(dirname "$0")/../CMakeLists.txt")
  [ "$("$prefix/bin/vornctl" --version)" = "vornctl $version" ] || fail "vornctl --version"
  [ "$("$prefix/bin/vorn-console" --version)" = "vorn-console $version" ] || fail "vorn-console --version"
  # Whole outputs first: grep -q leaves a pipe early, and a longer help text
  # would then end its writer with SIGPIPE.
  help=$("$prefix/bin/vorn-console" --help) && grep -q -- '--simulate-unit=DIR' <<<"$help" || fail "vorn-console --help"
  help=$("$prefix/bin/vornctl" --help) && grep -q -- 'verify PROJECT.psf' <<<"$help" || fail "vornctl --help"
  "$prefix/bin/vornctl" demo "$work/demo" >/dev/null
  "$prefix/bin/vornctl" --settings "$work/console.ini" --port "sim:$work/unit" \
    download --verify-all "$work/demo/demo.psf" >"$work/log" || { cat "$work/log"; fail "installed download"; }
  grep -q '^Verify Successful!' "$work/log" || fail "installed verify"
  echo "install layout: ${#expect[@]} files in place, programs run"
  exit 0
fi

# MIME type: the installed type beside the system's own.
update-mime-database "$share/mime"
"$prefix/bin/vornctl" demo "$work/demo" >/dev/null
# A console font: PSF 1 header (magic 36 04, mode 0, 8 lines per glyph) and 256 glyphs.
{ printf '\066\004\000\010'; head -c 2048 /dev/zero; } > "$work/font.psf"
query() {
  XDG_DATA_HOME=$work/none XDG_DATA_DIRS="$share:${XDG_DATA_DIRS:-/usr/local/share:/usr/share}" \
    XDG_CURRENT_DESKTOP= DE= xdg-mime query filetype "$1"
}
[ "$(query "$work/demo/demo.psf")" = application/x-vorn-project ] \
  || fail "project is $(query "$work/demo/demo.psf")"
[ "$(query "$work/font.psf")" = application/x-font-linux-psf ] || fail "console font is $(query "$work/font.psf")"
# The first bytes decide, not the name.
cp "$work/demo/demo.psf" "$work/project.bin"
[ "$(query "$work/project.bin")" = application/x-vorn-project ] || fail "project named .bin is $(query "$work/project.bin")"
echo "MIME type: project and console font told apart"

#!/usr/bin/env bash
# Renders the program's icon (vorn-console.svg) into the PNG sizes that are
# installed into the hicolor theme. Run after changing the SVG; needs
# rsvg-convert (Debian package librsvg2-bin). The PNGs are kept in the
# repository, so a build needs no renderer.
set -euo pipefail
cd "$(dirname "$0")"
for n in 16 22 24 32 48 64 128 256; do
  rsvg-convert -w "$n" -h "$n" vorn-console.svg -o "icons/vorn-console-$n.png"
done

#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program against the simulated
# unit, whose state is kept in ~/.local/share/vorn-console/simulated-unit.
# Without a display it runs the demo in the terminal instead: a sample project
# is written, downloaded to the simulated unit, and the unit's status is shown.
set -euo pipefail
cd "$(dirname "$0")/.."
bash tools/deps.sh
bash tools/build.sh build
unit="${XDG_DATA_HOME:-$HOME/.local/share}/vorn-console/simulated-unit"
mkdir -p "$unit"
if [ -n "${DISPLAY:-}${WAYLAND_DISPLAY:-}" ]; then
  exec build/vorn-console --simulate-unit="$unit" "$@"
fi
demo="${XDG_DATA_HOME:-$HOME/.local/share}/vorn-console/demo"
echo "No display: running the terminal demo against the simulated unit."
build/vornctl demo "$demo"
build/vornctl --port "sim:$unit" download "$demo/demo.psf"
build/vornctl --port "sim:$unit" status

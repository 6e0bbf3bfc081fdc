#!/usr/bin/env bash
# Configures and builds into build/ (or the folder given as $1, with extra CMake options after it).
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache shares its results between clones of the tree in other folders
# (paths are taken relative to the tree; the build folder is not hashed).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
dir=${1:-build}
shift || true
# moc's generated files go stale when window headers are added or removed in
# an existing build folder; start them afresh when the list of headers changes.
list=$(find src tests -name '*.h' | sort | sha1sum)
if [ -d "$dir" ] && [ "$(cat "$dir/.headers" 2>/dev/null)" != "$list" ]; then
  rm -rf "$dir"/*_autogen "$dir"/tests/*_autogen
fi
cmake -S . -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir"
echo "$list" > "$dir/.headers"

#!/usr/bin/env bash
# Runs every fuzz target with libFuzzer for a while:
#   bash tools/fuzz.sh [SECONDS] [TARGET...]
# Builds the targets with clang, AddressSanitizer and UndefinedBehaviorSanitizer
# into build-fuzz/, then runs each for SECONDS (default 60) from its seed
# corpus (tests/fuzz/corpus/<target>); an input that takes over 10 s counts as a
# hang. Inputs that reach new code collect in
# build-fuzz/corpus/<target>; a failing input is saved in
# build-fuzz/crashes/<target>/ (replay it: build-fuzz/tests/fuzz/fuzz_<target> FILE).
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${1:-60}
shift || true
targets=${*:-project settings mp3 simfolder link projectjson}
if ! command -v clang++ >/dev/null; then
  echo "tools/fuzz.sh: clang++ is needed (apt-get install clang)" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVORN_LIBFUZZER=ON -DVORN_SANITIZE=ON -DVORN_GUI=OFF \
  -DVORN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target $(printf 'fuzz_%s ' $targets)
for t in $targets; do
  mkdir -p "build-fuzz/corpus/$t" "build-fuzz/crashes/$t"
  ASAN_OPTIONS=detect_leaks=1 build-fuzz/tests/fuzz/fuzz_$t -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="build-fuzz/crashes/$t/" "build-fuzz/corpus/$t" "tests/fuzz/corpus/$t"
done

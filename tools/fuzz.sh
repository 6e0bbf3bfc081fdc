#!/usr/bin/env bash
# Runs every fuzz target with libFuzzer:
#   bash tools/fuzz.sh [SECONDS] [TARGET...]   random runs of SECONDS each (default 60)
#   bash tools/fuzz.sh --ci [TARGET...]        the repeatable runs of CI
# The targets are tests/fuzz/fuzz_*.cpp. They are built with clang,
# AddressSanitizer and UndefinedBehaviorSanitizer into build-fuzz/.
#
# Random runs start from the seed corpus (tests/fuzz/corpus/<target>) and from
# what earlier runs found (build-fuzz/corpus/<target>, where new inputs
# collect); an input that takes over 10 s counts as a hang.
#
# CI's runs start from the seed corpus alone, with a fixed seed and a fixed
# number of inputs per target, so that a red run is repeated exactly by
# running the same command again.
#
# Either way every target runs, also after one has failed; a failing input is
# saved in build-fuzz/crashes/<target>/ (replay it:
# build-fuzz/tests/fuzz/fuzz_<target> FILE) and the script ends non-zero.
set -euo pipefail
cd "$(dirname "$0")/.."
# ccache shares its results between clones of the tree in other folders
# (paths are taken relative to the tree; the build folder is not hashed).
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$PWD}" CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-true}"
ci=false
if [ "${1:-}" = "--ci" ]; then
  ci=true
  shift
  seconds=0
else
  seconds=${1:-60}
  shift || true
fi
# CI's fixed seed and number of fresh inputs per target (about 10 to 20 s
# each; the targets that write a whole project or unit folder, or convert a
# recording, per input get a fifth of them, the MP3 end a half).
seed=${VORN_FUZZ_SEED:-1}
runs=${VORN_FUZZ_CI_RUNS:-30000}
all=$(ls tests/fuzz/fuzz_*.cpp | sed 's|.*/fuzz_||; s|\.cpp$||')
targets=${*:-$all}
if ! command -v clang++ >/dev/null; then
  echo "tools/fuzz.sh: clang++ is needed (apt-get install clang)" >&2
  exit 1
fi
CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVORN_LIBFUZZER=ON -DVORN_SANITIZE=ON -DVORN_GUI=OFF \
  -DVORN_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build build-fuzz --target $(printf 'fuzz_%s ' $targets)
# libFuzzer keeps the comparisons it saw by their code addresses, so the
# same seed mutates alike only at the same addresses: CI's runs go without
# address randomisation.
fixed=""
if $ci && setarch "$(uname -m)" -R true 2>/dev/null; then
  fixed="setarch $(uname -m) -R"
fi
failed=()
for t in $targets; do
  mkdir -p "build-fuzz/crashes/$t"
  if $ci; then
    n=$runs
    case $t in
      project|simfolder|recording) n=$((runs / 5)) ;;
      mp3end) n=$((runs / 2)) ;;
    esac
    found="build-fuzz/ci-corpus/$t"
    rm -rf "$found"
    mkdir -p "$found"
    set -- -seed="$seed" -runs="$n"
    echo "fuzz_$t: seed $seed, $n inputs"
  else
    found="build-fuzz/corpus/$t"
    mkdir -p "$found"
    set -- -max_total_time="$seconds"
  fi
  if ! ASAN_OPTIONS=detect_leaks=1 $fixed build-fuzz/tests/fuzz/fuzz_$t "$@" -timeout=10 -print_final_stats=1 \
      -artifact_prefix="build-fuzz/crashes/$t/" "$found" "tests/fuzz/corpus/$t"; then
    failed+=("$t")
  fi
done
if [ ${#failed[@]} -gt 0 ]; then
  echo "tools/fuzz.sh: failed: ${failed[*]} (inputs in build-fuzz/crashes/)" >&2
  exit 1
fi

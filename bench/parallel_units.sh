#!/usr/bin/env bash
# Several units programmed at once from one PC: N vornctl processes, each
# downloading and verifying (download --verify-all) the same project to its
# own simulated unit (--port sim:DIR, one folder each), side by side. Prints
# each unit's outcome and the total throughput.
#
#   bench/parallel_units.sh [UNITS] [MBYTE_PER_FILE] [BUILD]    (default 4 2 build)
#
# The demo project's three MP3 files are replaced by files of MBYTE_PER_FILE
# each, so that the transfer, not the erase, dominates.
set -euo pipefail
units=${1:-4}
mb=${2:-2}
build=${3:-build}
vornctl=$(cd "$build" && pwd)/vornctl
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

"$vornctl" demo "$work/demo" >/dev/null
for f in "$work"/demo/*.mp3; do
  head -c $((mb * 1024 * 1024)) /dev/urandom >"$f"
done
image_bytes=$(( (3 * mb * 1024 * 1024) + 5 * 512 ))

start=$(date +%s.%N)
pids=()
for n in $(seq 1 "$units"); do
  # Each unit gets its own copy of the project: the download writes its
  # scratch files and the stamp beside it.
  cp -r "$work/demo" "$work/project$n"
  "$vornctl" --settings "$work/console$n.ini" --port "sim:$work/unit$n" --sim-memory 8 \
    download --verify-all "$work/project$n/demo.psf" >"$work/log$n" 2>&1 &
  pids+=($!)
done
failed=0
for n in $(seq 1 "$units"); do
  if wait "${pids[$((n - 1))]}"; then
    echo "unit $n: $(grep '^Verify Successful!' "$work/log$n")"
  else
    failed=$((failed + 1))
    echo "unit $n: FAILED"; tail -5 "$work/log$n"
  fi
done
end=$(date +%s.%N)
awk -v s="$start" -v e="$end" -v n="$units" -v b="$image_bytes" -v c="$(nproc)" 'BEGIN {
  t = e - s
  printf "%d units, %.1f MByte image each, %d cores: %.1f s wall, total %.2f MByte/s written and verified (%.2f per unit)\n",
         n, b / 1048576, c, t, n * b / 1048576 / t, b / 1048576 / t
}'
exit $((failed > 0))

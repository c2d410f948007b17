#!/usr/bin/env bash
# The benchmark suite's whole-game figures, ending in one table: figure, Glowup, the raw
# baseline measured in the same run, and their ratio.
# Usage: bench/suite.sh [build dir, default build/release]   (prefix with taskset -c 0,1 for 2 cores)
set -euo pipefail
build=${1:-build/release}
here=$(cd "$(dirname "$0")" && pwd)
script=$here/../tests/scenarios/level1/full_level.scn
rows=$(mktemp)
trap 'rm -f "$rows"; [[ -n ${xvfb:-} ]] && kill "$xvfb" 2>/dev/null' EXIT

for size in 540x960 1080x1920; do
  out=$("$build/bench/bench_suite" play "$size" "$script")
  grep '^ROW|' <<<"$out" >>"$rows"
  game=$(grep '^PEAK ' <<<"$out" | cut -d' ' -f2)
  bare=$( { /usr/bin/time -f "PEAK %M" "$build/bench/bench_suite" bare "$size"; } 2>&1 | grep '^PEAK' | cut -d' ' -f2)
  echo "ROW|peak RSS, level-1 playthrough, $size|$((game / 1024))|$((bare / 1024))|MB" >>"$rows"
done

# Start to first presented frame in a real window under Xvfb: the game against a bare SDL
# window, both timed alike from just before their exec to the return of their first
# SDL_RenderPresent (bench/present_probe.cpp, preloaded), median of 7; to their exit beside.
display=:$((100 + RANDOM % 100))
Xvfb "$display" -screen 0 1080x1920x24 >/dev/null 2>&1 &
xvfb=$!
sleep 1
data=$(mktemp -d)
presented=$data/presented
# "<ms to first present> <ms to exit>" for each of 7 runs of the command.
start_runs() {
  for _ in 1 2 3 4 5 6 7; do
    : >"$presented"
    local s=${EPOCHREALTIME/./} e p
    DISPLAY=$display LD_PRELOAD=$build/bench/libbench_present_probe.so PRESENT_PROBE_FILE=$presented "$@" \
      >/dev/null 2>&1 || true
    e=${EPOCHREALTIME/./}
    p=$(head -1 "$presented")
    [[ -n $p ]] || { echo "suite.sh: $1 presented no frame" >&2; return 1; }
    echo "$(((p - s) / 1000)) $(((e - s) / 1000))"
  done
}
median_of() { cut -d' ' -f"$1" | sort -n | sed -n 4p; }
game=$(start_runs "$build/glowup" --data-dir "$data" --frames 1)
bare=$(start_runs "$build/bench/bench_bare_window")
echo "ROW|start to first presented frame, window 540x960|$(median_of 1 <<<"$game")|$(median_of 1 <<<"$bare")|ms" >>"$rows"
echo "ROW|start to exit after one frame, window 540x960|$(median_of 2 <<<"$game")|$(median_of 2 <<<"$bare")|ms" >>"$rows"
rm -rf "$data"

echo
printf '%-62s %12s %12s %8s\n' figure Glowup raw ratio
awk -F'|' '$1 == "ROW" {
  ratio = ($4 > 0) ? sprintf("%.2f", $3 / $4) : "-"
  printf "%-62s %9.2f %-2s %9.2f %-2s %8s\n", $2, $3, $5, $4, $5, ratio
}' "$rows" | sed 's/ frames/ fr/g'

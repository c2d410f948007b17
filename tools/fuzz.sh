#!/usr/bin/env bash
# Runs one fuzz target under libFuzzer (clang, address and undefined sanitizers).
#   tools/fuzz.sh scenario_parse [seconds] [extra libFuzzer flags...]
# The working corpus grows in build/fuzz/corpus/<target>, seeded from tests/fuzz/<target>;
# a crash leaves its input in build/fuzz/crashes/<target>/. Worth keeping new finds small:
#   build/fuzz/tools/fuzz_<target> -merge=1 tests/fuzz/<target> build/fuzz/corpus/<target>
set -euo pipefail
cd "$(dirname "$0")/.."
target=${1:?usage: tools/fuzz.sh TARGET [SECONDS] [FLAGS...]}
seconds=${2:-60}
shift $(( $# >= 2 ? 2 : 1 ))
command -v clang++ >/dev/null || { echo "fuzzing needs clang: apt-get install clang" >&2; exit 2; }
cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=Debug -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g" \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DGLOWUP_SANITIZE=ON -DGLOWUP_FUZZ=ON -DGLOWUP_BENCH=OFF >/dev/null
cmake --build build/fuzz --target "fuzz_$target" -j "${JOBS:-4}"
corpus=build/fuzz/corpus/$target
crashes=build/fuzz/crashes/$target
mkdir -p "$corpus" "$crashes"
seeds=(tests/fuzz/"$target")
[ "$target" = scenario_parse ] && seeds+=(tests/scenarios)
dict=()
[ -f tools/fuzz/"$target".dict ] && dict=(-dict=tools/fuzz/"$target".dict)
exec "build/fuzz/tools/fuzz_$target" -max_total_time="$seconds" -print_final_stats=1 \
  -artifact_prefix="$crashes/" "${dict[@]}" "$@" "$corpus" "${seeds[@]}"

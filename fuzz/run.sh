#!/usr/bin/env bash
# Builds the libFuzzer targets with clang (ASan and UBSan on everything) and
# runs each for a bounded time, all at once. Any crash, sanitizer report,
# failed check or hang fails the run; the input that caused it is left in
# build/fuzz-findings/<target>/.
#
#   bash fuzz/run.sh            # 60 seconds per target
#   bash fuzz/run.sh 3600       # an hour per target
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
targets=(fuzz_vin fuzz_vpr fuzz_dsolve fuzz_dialogue fuzz_general fuzz_counting fuzz_written
  fuzz_congruence fuzz_system fuzz_cli fuzz_quick_congruence fuzz_bounded fuzz_lattice_protocol)
cmake --preset fuzz
cmake --build --preset fuzz --target "${targets[@]}"

work=build/fuzz-work
findings=build/fuzz-findings
rm -rf "$work" "$findings"
pids=()
for target in "${targets[@]}"; do
  # The checked-in corpus seeds a scratch copy; what the run adds stays out
  # of the source tree.
  mkdir -p "$work/$target" "$findings/$target"
  cp fuzz/corpus/"$target"/* "$work/$target/"
  build/fuzz/fuzz/"$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$findings/$target/" "$work/$target" >"$work/$target.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  if wait "${pids[$i]}" && [[ -z "$(ls -A "$findings/$target")" ]]; then
    runs=$(grep -o 'stat::number_of_executed_units: *[0-9]*' "$work/$target.log" | grep -o '[0-9]*$')
    echo "$target: clean, ${runs:-?} inputs in ${seconds}s"
  else
    echo "$target: FOUND A FAULT (see $findings/$target and below)"
    tail -40 "$work/$target.log"
    status=1
  fi
done
exit $status

#!/usr/bin/env bash
# Builds the fuzz targets of fuzz/ (clang 14, libFuzzer, AddressSanitizer and UndefinedBehavior-
# Sanitizer) in build-fuzz/, then:
#
#   ./fuzz.sh [SECONDS]   fuzzes every target for SECONDS (default 60), all at the same time, and
#                         prints how many inputs each ran
#   ./fuzz.sh --replay    runs every target once over its seed corpus (a step of ./test.sh)
#
# A target starts from its seeds in fuzz/corpus/TARGET/ and from what earlier runs found, kept in
# build-fuzz/corpus/TARGET/. A crash, a hang (an input running longer than 10 s), a leak or a
# sanitizer report fails the run; the input is saved under build-fuzz/crashes/ and, once the fault
# is mended, belongs in fuzz/corpus/TARGET/. Logs go to build-fuzz/logs/.
set -euo pipefail
cd "$(dirname "$0")"

mode=fuzz
seconds=60
if [[ "${1-}" == "--replay" && $# -eq 1 ]]; then
  mode=replay
elif [[ $# -eq 1 && "$1" =~ ^[1-9][0-9]*$ ]]; then
  seconds=$1
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [SECONDS] | --replay" >&2
  exit 2
fi

tools/install-deps.sh build fuzz
tools/build.sh build-fuzz -DCMAKE_CXX_COMPILER=clang++-14 -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DTR_FUZZ=ON -DTR_BUILD_TESTS=OFF

mapfile -t targets < <(find fuzz -maxdepth 1 -name '*.cpp' -printf '%f\n' | sed 's/\.cpp$//' | sort)
mkdir -p build-fuzz/logs build-fuzz/crashes

# The options every run shares; a target's dictionary of tokens when it has one.
options_of() {
  local target=$1
  echo "-timeout=10 -rss_limit_mb=2048"
  echo "-artifact_prefix=build-fuzz/crashes/$target-"
  if [[ -f fuzz/$target.dict ]]; then echo "-dict=fuzz/$target.dict"; fi
}

run_target() {
  local target=$1
  local -a options
  mapfile -t options < <(options_of "$target")
  if [[ $mode == replay ]]; then
    "build-fuzz/fuzz/fuzz_$target" "${options[@]}" -runs=0 "fuzz/corpus/$target"
  else
    mkdir -p "build-fuzz/corpus/$target"
    "build-fuzz/fuzz/fuzz_$target" "${options[@]}" -max_total_time="$seconds" \
      "build-fuzz/corpus/$target" "fuzz/corpus/$target"
  fi
}

# How many inputs a run tried: its closing line, or its last progress line when it stopped early.
inputs_in() {
  local log=$1 done_line
  done_line=$(sed -n 's/^Done \([0-9]*\) runs.*/\1/p' "$log")
  if [[ -n $done_line ]]; then
    echo "$done_line"
  else
    sed -n 's/^#\([0-9]*\)[[:space:]].*/\1/p' "$log" | tail -n 1
  fi
}

pids=()
for target in "${targets[@]}"; do
  run_target "$target" >"build-fuzz/logs/$target.log" 2>&1 &
  pids+=($!)
done

failed=0
for i in "${!targets[@]}"; do
  target=${targets[$i]}
  log=build-fuzz/logs/$target.log
  status=0
  wait "${pids[$i]}" || status=$?
  runs=$(inputs_in "$log")
  if [[ $status -eq 0 ]]; then
    echo "fuzz.sh: $target: ${runs:-?} inputs, clean"
  else
    failed=1
    echo "fuzz.sh: $target: FAILED after ${runs:-?} inputs; the end of $log:"
    tail -n 40 "$log"
  fi
done
exit "$failed"

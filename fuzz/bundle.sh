#!/usr/bin/env bash
# Writes a bundle of data files (the input of fuzz_data_loader) to standard output:
#
#   fuzz/bundle.sh FOLDER [FILE...] > fuzz/corpus/data_loader/NAME
#
# Each FILE (a path relative to FOLDER, as a manifest names it) becomes a part that starts with a
# line "=== FILE"; without FILEs, every .json file under FOLDER is taken.
set -euo pipefail

if [[ $# -lt 1 ]]; then
  echo "usage: $0 FOLDER [FILE...]" >&2
  exit 2
fi
folder=$1
shift
files=("$@")
if [[ ${#files[@]} -eq 0 ]]; then
  mapfile -t files < <(cd "$folder" && find . -name '*.json' -printf '%P\n' | sort)
fi
for file in "${files[@]}"; do
  echo "=== $file"
  printf '%s\n' "$(cat "$folder/$file")"  # the next part's line starts on a line of its own
done

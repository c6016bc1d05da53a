#!/usr/bin/env bash
# Configures a Ninja build folder when it is new or its options differ, then builds it:
#
#   tools/build.sh [--wrap COMMAND] [--target TARGET] DIR [-DNAME=VALUE...]
#
# --wrap configures through COMMAND (emcmake for the web build); --target builds only TARGET.
set -euo pipefail
cd "$(dirname "$0")/.."

wrap=()
target=()
while [[ "${1-}" == --* ]]; do
  case "$1" in
    --wrap) wrap=("$2") ;;
    --target) target=(--target "$2") ;;
    *) echo "build.sh: unknown option $1" >&2; exit 2 ;;
  esac
  shift 2
done
dir=$1
shift

# True when the cache holds every -DNAME=VALUE given.
configured_as_asked() {
  [[ -f "$dir/build.ninja" && -f "$dir/CMakeCache.txt" ]] || return 1
  local option name value
  for option in "$@"; do
    name=${option#-D}
    value=${name#*=}
    name=${name%%=*}
    [[ "$(sed -n "s/^${name}:[A-Z]*=//p" "$dir/CMakeCache.txt")" == "$value" ]] || return 1
  done
}

if ! configured_as_asked "$@"; then
  "${wrap[@]}" cmake -S . -B "$dir" -G Ninja "$@"
fi
cmake --build "$dir" -j"$(nproc)" "${target[@]}"

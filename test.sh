#!/usr/bin/env bash
# Installs the Debian packages that are missing, then builds and runs every test:
#
#   release     Release build in build/, then all tests; then the board's tests that run on each
#               database once more on a throwaway PostgreSQL server (tools/test-postgres.sh)
#   sanitizers  Debug build with AddressSanitizer and UndefinedBehaviorSanitizer in build-asan/,
#               then all tests but those labelled release_only: the scenarios of minutes of game
#               time through the headless program (the built-in player's three-minute runs on the
#               shipped road, its runs into walls and carts, the missions over dozens of runs, the
#               daily road and streak), whose outcome the release step checks and whose code the
#               shorter scenarios, the soak run and the unit tests keep under the sanitizers; the
#               list is in tests/CMakeLists.txt
#   web         the engine and game libraries compiled by emscripten in build-web/, to keep
#               them portable to the browser (left out when the browser step runs: its build
#               compiles the same code)
#   fuzz        the fuzz targets built with clang and libFuzzer in build-fuzz/, each run once over
#               its seed corpus in fuzz/corpus/ (./fuzz.sh --replay; ./fuzz.sh SECONDS fuzzes)
#   browser     the web build (./web.sh, build-webapp/) played on an emulated phone in Chromium
#               by web/test/phone.test.mjs (playwright-core from npm, installed into web/test/),
#               a recorded run re-played by the page and by build/tilerunner with the same
#               trace (web/test/determinism.test.mjs), the page's HTTP client (http_client.test.mjs)
#               and a run played in the page and verified by build/tilerunner-board through the
#               page's origin (board.test.mjs), the compressed copies of the page's files
#               (compress.test.mjs) and its recompressed pictures (packed-pictures.test.mjs), a
#               short timing of the page's frames
#               (frames.test.mjs, 6 s of play; ./bench.sh plays 60), and the five main screens
#               upright and turned, checked on their pictures and their texts' places
#               (screens.test.mjs); skipped when Chromium is missing
#
# ./test.sh --quick runs the release step only, for a fast check while developing.
# Every step runs; the exit code is non-zero when any of them fails.
# shellcheck disable=SC2317  # the steps are called through run_step
set -euo pipefail
cd "$(dirname "$0")"

quick=0
if [[ "$*" == "--quick" ]]; then
  quick=1
elif [[ $# -gt 0 ]]; then
  echo "usage: $0 [--quick]" >&2
  exit 2
fi

jobs=$(nproc)
if [[ $quick -eq 1 ]]; then
  tools/install-deps.sh build test window board
else
  tools/install-deps.sh build test web window fuzz browser board
fi

release() {
  tools/build.sh build -DCMAKE_BUILD_TYPE=Release -DTR_BUILD_TESTS=ON -DTR_SANITIZE=OFF &&
    ctest --test-dir build --output-on-failure --no-tests=error -j"$jobs" &&
    tools/test-postgres.sh build
}

sanitizers() {
  # The test programs also run while building, to list their tests: same options there.
  local sanitizer_env=(env ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
    UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1)
  "${sanitizer_env[@]}" tools/build.sh build-asan \
    -DCMAKE_BUILD_TYPE=Debug -DTR_SANITIZE=ON -DTR_BUILD_TESTS=ON &&
    "${sanitizer_env[@]}" ctest --test-dir build-asan --output-on-failure --no-tests=error \
      -j"$jobs" --label-exclude release_only
}

fuzz() {
  ./fuzz.sh --replay
}

browser() {
  ./web.sh &&
    npm ci --prefix web/test --no-audit --no-fund &&
    node --test web/test/serve.test.mjs web/test/compress.test.mjs \
      web/test/packed-pictures.test.mjs web/test/http_client.test.mjs web/test/phone.test.mjs \
      web/test/determinism.test.mjs web/test/board.test.mjs web/test/frames.test.mjs \
      web/test/screens.test.mjs
}

web() {
  # Debian's emscripten finds its JavaScript tools (acorn) only through NODE_PATH.
  NODE_PATH=/usr/share/nodejs tools/build.sh --wrap emcmake build-web \
    -DTR_PORTABILITY_CHECK=ON -DTR_BUILD_TESTS=OFF -DCMAKE_BUILD_TYPE=Release
}

# Processor seconds (user and system) of the programs this script has run and waited for.
children_cpu_seconds() {
  local stat
  read -ra stat </proc/$$/stat
  echo $(((stat[15] + stat[16]) / $(getconf CLK_TCK)))
}

summary=()
failed=0
run_step() {
  local name=$1 description=$2 started=$SECONDS cpu_before outcome=PASS
  cpu_before=$(children_cpu_seconds)
  echo "=== test.sh: $description"
  "$name" || outcome=FAIL
  [[ $outcome == PASS ]] || failed=1
  summary+=("$outcome  $description ($((SECONDS - started)) s, $(($(children_cpu_seconds) - \
    cpu_before)) s of processor time)")
}

run_step release "release build and tests (build/)"
if [[ $quick -eq 1 ]]; then
  summary+=("SKIP  sanitizer build and tests (--quick)" "SKIP  web portability check (--quick)"
    "SKIP  fuzz corpus replay (--quick)" "SKIP  web build and phone test in Chromium (--quick)")
else
  run_step sanitizers "sanitizer build and tests (build-asan/)"
  run_step fuzz "fuzz corpus replay (build-fuzz/)"
  # The browser build compiles the whole game with emscripten, so it covers the portability
  # check; without Chromium the check runs on its own.
  if command -v chromium >/dev/null; then
    summary+=("SKIP  web portability check (covered by the browser build below)")
    run_step browser "web build and phone test in Chromium (build-webapp/)"
  else
    run_step web "web portability check (build-web/)"
    summary+=("SKIP  web build and phone test in Chromium (no chromium on PATH)")
  fi
fi

echo "=== test.sh summary"
printf '%s\n' "${summary[@]}"
exit "$failed"

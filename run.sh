#!/usr/bin/env bash
# Installs the Debian packages that are missing, builds Tilerunner in build/ and starts it.
# Arguments are passed to the game, e.g. ./run.sh --seed 7
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh build window
options=(-DCMAKE_BUILD_TYPE=Release)
# The game alone needs no test libraries; ./test.sh turns the tests on when it installs them.
tools/install-deps.sh --check test || options+=(-DTR_BUILD_TESTS=OFF)
tools/build.sh --target tilerunner build "${options[@]}"

if [[ -n "${DISPLAY-}" ]]; then
  exec build/tilerunner --data data "$@"
fi
echo "run.sh: no display (DISPLAY is not set); playing a one-minute headless run instead."
exec build/tilerunner --headless --seconds 60 --data data "$@"

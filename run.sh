#!/usr/bin/env bash
# Installs the Debian packages that are missing, builds Tilerunner in build/ and starts it in a
# window. With no display, or a build without the window front, it says so, lets the built-in
# player run for a minute headless, prints that run's summary and tells how to play yourself.
# Arguments are passed to the game, e.g. ./run.sh --seed 7
set -euo pipefail
cd "$(dirname "$0")"

tools/install-deps.sh build window
options=(-DCMAKE_BUILD_TYPE=Release)
# The game alone needs no test libraries; ./test.sh turns the tests on when it installs them.
tools/install-deps.sh --check test || options+=(-DTR_BUILD_TESTS=OFF)
tools/build.sh --target tilerunner build "${options[@]}"

# CMake builds the window front only where it finds GLFW and OpenGL ES.
window_front_built() {
  grep -q '^TR_WINDOW_LIBS_FOUND:INTERNAL=1$' build/CMakeCache.txt
}

if [[ -z "${DISPLAY-}" && -z "${WAYLAND_DISPLAY-}" ]]; then
  echo "run.sh: no display (neither DISPLAY nor WAYLAND_DISPLAY is set)."
elif ! window_front_built; then
  echo "run.sh: this build has no window front (GLFW or OpenGL ES was not found)."
else
  exec build/tilerunner --data data "$@"
fi

echo "run.sh: the built-in player plays one minute headless instead:"
build/tilerunner --headless --seconds 60 --bot --data data "$@"
cat <<'EOF'
run.sh: to play yourself, run ./run.sh in a desktop session (X11 or Wayland), or from one
        over ssh -X. A and D (or a sideways swipe of the mouse) change lanes, W jumps, S rolls,
        Escape pauses. Add --record FILE to keep your session as a replayable input script.
EOF

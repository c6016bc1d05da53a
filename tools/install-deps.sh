#!/usr/bin/env bash
# Installs the Debian packages of the named sets that are not installed yet:
#
#   tools/install-deps.sh build [test] [web] [window] [fuzz] [browser] [bench] [sounds] [fonts] [board]
#   tools/install-deps.sh --check test      only tells, by its exit code, whether all are there
#
#   build   compiler, CMake, Ninja and the header-only libraries
#   test    GoogleTest, GoogleMock and Google Benchmark; fontTools, whose cut of the font a test
#           bakes
#   web     emscripten and node, for the web portability check and the browser build; fontTools,
#           which cuts the font the page downloads (tools/cut-font.sh); zopfli, which writes the
#           page's gzip copies and recompresses its pictures (zopflipng); npm, where node came
#           without it, to install the closure compiler that minifies the page's script
#           (web/build-tools)
#   window  GLFW, OpenGL ES, EGL and OpenAL, for the window front; Xvfb for its tests
#   fuzz    clang 14 and its libFuzzer and sanitizer runtimes, for the fuzz targets (./fuzz.sh)
#   browser Chromium, for the end-to-end test of the web build (and npm, where node came without
#           it, to install that test's playwright-core)
#   bench   valgrind, whose callgrind counts the instructions of a game frame (./bench.sh)
#   sounds  sox and its Ogg Vorbis writer, only to remake assets/sounds (tools/make-sounds.sh)
#   fonts   the DejaVu fonts and fontTools, only to cut assets/fonts anew (tools/cut-fonts.sh)
#   board   SQLite, cpp-httplib and libpqxx, for the leaderboard service (tilerunner-board), and
#           the PostgreSQL server its tests start (tools/test-postgres.sh)
#
# Runs apt-get only when something is missing: as root, through sudo when that exists, and
# otherwise names the packages to install and fails.
set -euo pipefail

packages_of() {
  case "$1" in
    build) echo "cmake ninja-build g++ pkg-config nlohmann-json3-dev libglm-dev libstb-dev" ;;
    test) echo "libgtest-dev libgmock-dev libbenchmark-dev python3-fonttools" ;;
    web)
      echo "emscripten nodejs python3-fonttools zopfli"
      command -v npm >/dev/null || echo "npm"
      ;;
    window) echo "libglfw3-dev libgles-dev libegl-dev libopenal-dev xvfb xauth" ;;
    fuzz) echo "clang-14 libclang-rt-14-dev" ;;
    browser)
      echo "chromium"
      # Debian's nodejs leaves npm to a package of its own; other builds of node bring it.
      command -v npm >/dev/null || echo "npm"
      ;;
    bench) echo "valgrind" ;;
    sounds) echo "sox libsox-fmt-all" ;;
    fonts) echo "fonts-dejavu-core python3-fonttools" ;;
    board) echo "libsqlite3-dev libcpp-httplib-dev libpqxx-dev postgresql" ;;
    *) return 1 ;;
  esac
}

is_installed() {
  [[ "$(dpkg-query -W -f='${Status}' "$1" 2>/dev/null || true)" == "install ok installed" ]]
}

check_only=0
if [[ "${1-}" == "--check" ]]; then
  check_only=1
  shift
fi
if [[ $# -eq 0 ]]; then
  echo "usage: $0 [--check] build|test|web|window|fuzz|browser|bench|sounds|fonts|board..." >&2
  exit 2
fi

if ! command -v dpkg-query >/dev/null; then
  echo "install-deps: not a Debian system; make sure these are installed:" \
    "$(for set in "$@"; do packages_of "$set" || true; done | tr '\n' ' ')" >&2
  exit 0
fi

missing=()
for set in "$@"; do
  if ! wanted=$(packages_of "$set"); then
    echo "install-deps: unknown package set '$set' (known: build test web window fuzz browser bench sounds fonts board)" >&2
    exit 2
  fi
  for package in $wanted; do
    if ! is_installed "$package" && [[ " ${missing[*]-} " != *" $package "* ]]; then
      missing+=("$package")
    fi
  done
done

[[ ${#missing[@]} -eq 0 ]] && exit 0
[[ $check_only -eq 1 ]] && exit 1

if [[ $(id -u) -eq 0 ]]; then
  as_root=(env)
elif command -v sudo >/dev/null; then
  as_root=(sudo)
else
  echo "install-deps: missing Debian packages: ${missing[*]}" >&2
  echo "install-deps: install them as root: apt-get install ${missing[*]}" >&2
  exit 1
fi
echo "install-deps: installing ${missing[*]}"
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get update
"${as_root[@]}" DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends \
  "${missing[@]}"

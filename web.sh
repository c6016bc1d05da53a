#!/usr/bin/env bash
# Builds the browser version of the game with Debian's emscripten into build-webapp/site/, a
# folder of static files (the page, its script, the module, the packed data and assets, the
# web-app manifest and icons, the service worker that keeps them for use with no network), with a
# gzip and a brotli copy beside each file that compresses, and prints their sizes.
#
#   ./web.sh                 build (installs emscripten and node first when they are missing)
#   ./web.sh --serve [PORT]  build, then serve the folder on http://127.0.0.1:PORT/ (default 8080)
#                            with the leaderboard at the same origin: build/tilerunner-board on
#                            127.0.0.1:PORT+1 (its SQLite file in build-webapp/board/), reached
#                            through the page's /api/, and stopped when serving stops
set -euo pipefail
cd "$(dirname "$0")"

serve=0
port=8080
case "${1-}" in
  "") ;;
  --serve)
    serve=1
    port=${2:-8080}
    # The board takes the next port.
    if ! [[ $port =~ ^[0-9]{1,5}$ ]] || ((port < 1 || port > 65534)); then
      echo "web.sh: --serve: expected a port from 1 to 65534, got '$port'" >&2
      exit 2
    fi
    ;;
  *)
    echo "usage: $0 [--serve [PORT]]" >&2
    exit 2
    ;;
esac

tools/install-deps.sh build web
# The closure compiler that minifies the page's script, from npm at the version of the lock file
# (installed again when that changes).
[[ web/build-tools/node_modules/.package-lock.json -nt web/build-tools/package-lock.json ]] ||
  npm ci --prefix web/build-tools --no-audit --no-fund
# Debian's emscripten finds its JavaScript tools (acorn) only through NODE_PATH.
NODE_PATH=/usr/share/nodejs tools/build.sh --wrap emcmake build-webapp \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DTR_BUILD_TESTS=OFF
site=build-webapp/site

echo "web.sh: the page is in $site/ (bytes, and as sent gzip- and brotli-compressed):"
node web/compress.mjs "$site"

[[ $serve -eq 1 ]] || exit 0

tools/install-deps.sh board
tools/build.sh --target tilerunner-board build -DCMAKE_BUILD_TYPE=Release
board_port=$((port + 1))
mkdir -p build-webapp/board
build/tilerunner-board --db sqlite:build-webapp/board/board.db --listen "127.0.0.1:$board_port" &
board_pid=$!
serve_pid=
# However serving ends (Ctrl-C, a kill, the server failing), both stop.
trap 'kill $board_pid $serve_pid 2>/dev/null; wait 2>/dev/null' EXIT
trap 'exit 130' INT TERM
# Serving starts once the board takes connections; a board that stopped (its port taken, say)
# has said why.
for ((tries = 0; tries < 100; tries++)); do
  kill -0 "$board_pid" 2>/dev/null || break
  (exec 3<>"/dev/tcp/127.0.0.1/$board_port") 2>/dev/null && break
  sleep 0.1
done
if ! kill -0 "$board_pid" 2>/dev/null; then
  echo "web.sh: the board did not start on 127.0.0.1:$board_port" >&2
  exit 1
fi
echo "web.sh: serving on http://127.0.0.1:$port/ with the board at its /api/ (Ctrl-C stops)"
node web/serve.mjs "$site" "$port" --board "http://127.0.0.1:$board_port" &
serve_pid=$!
wait "$serve_pid"

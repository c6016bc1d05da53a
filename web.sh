#!/usr/bin/env bash
# Builds the browser version of the game with Debian's emscripten into build-webapp/site/, a
# folder of static files (the page, its script, the module, the packed data and assets, the
# web-app manifest and icons, the service worker that keeps them for use with no network), with a
# gzip and a brotli copy beside each file that compresses, and prints their sizes.
#
#   ./web.sh                 build (installs emscripten and node first when they are missing)
#   ./web.sh --serve [PORT]  build, then serve the folder on http://127.0.0.1:PORT/ (default 8080)
set -euo pipefail
cd "$(dirname "$0")"

serve=0
port=8080
case "${1-}" in
  "") ;;
  --serve)
    serve=1
    port=${2:-8080}
    ;;
  *)
    echo "usage: $0 [--serve [PORT]]" >&2
    exit 2
    ;;
esac

tools/install-deps.sh build web
# Debian's emscripten finds its JavaScript tools (acorn) only through NODE_PATH.
NODE_PATH=/usr/share/nodejs tools/build.sh --wrap emcmake build-webapp \
  -DCMAKE_BUILD_TYPE=MinSizeRel -DTR_BUILD_TESTS=OFF
site=build-webapp/site

echo "web.sh: the page is in $site/ (bytes, and as sent gzip- and brotli-compressed):"
node web/compress.mjs "$site"

if [[ $serve -eq 1 ]]; then
  echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec node web/serve.mjs "$site" "$port"
fi

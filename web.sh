#!/usr/bin/env bash
# Builds the browser version of the game with Debian's emscripten into build-webapp/site/, a
# folder of static files (the page, its script, the module, the packed data and assets, the
# web-app manifest and icons), and prints their sizes.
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

echo "web.sh: the page is in $site/ (bytes as served, and gzip-compressed):"
total=0
total_gz=0
for file in index.html tilerunner.js tilerunner.wasm tilerunner.data; do
  bytes=$(stat -c %s "$site/$file")
  gz=$(gzip -9 -c "$site/$file" | wc -c)
  total=$((total + bytes))
  total_gz=$((total_gz + gz))
  printf '  %-16s %9d %9d\n' "$file" "$bytes" "$gz"
done
printf '  %-16s %9d %9d\n' "download" "$total" "$total_gz"

if [[ $serve -eq 1 ]]; then
  echo "web.sh: serving on http://127.0.0.1:$port/ (Ctrl-C stops)"
  exec node web/serve.mjs "$site" "$port"
fi

#!/usr/bin/env bash
# Cuts a TrueType font down to the characters the game bakes (printable ASCII and Latin-1, see
# src/platform/render/font_bake.h) for the browser build, which downloads it: outlines and
# advances stay as they are, so that the baked atlas is the same byte for byte; hinting, glyph
# names and layout tables, which the baker never reads, go. (Debian's python3-fonttools, through
# Debian's python.)
#
#   tools/cut-font.sh IN.ttf OUT.ttf
set -euo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: $0 IN.ttf OUT.ttf" >&2
  exit 2
fi
mkdir -p "$(dirname "$2")"
/usr/bin/python3 -m fontTools.subset "$1" --output-file="$2" --unicodes=U+0020-007E,U+00A0-00FF \
  --notdef-outline --no-hinting --layout-features= --drop-tables+=GSUB,GPOS,GDEF,kern,FFTM \
  --name-IDs= --no-glyph-names

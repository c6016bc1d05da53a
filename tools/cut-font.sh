#!/usr/bin/env bash
# Cuts a TrueType font down to the characters the game draws (printable ASCII: every text of the
# data and the code; the layout test checks that each text on screen keeps to it) for the browser
# build, which downloads it: outlines and advances stay as they are, so that every glyph of those
# characters bakes as it does from the whole font; the Latin-1 letters the baker also covers draw
# as the empty box of the font's missing glyph there. Hinting, glyph names and the layout and
# maths tables, which the baker never reads, go. (Debian's python3-fonttools, through Debian's
# python.)
#
#   tools/cut-font.sh IN.ttf OUT.ttf
set -euo pipefail
if [[ $# -ne 2 ]]; then
  echo "usage: $0 IN.ttf OUT.ttf" >&2
  exit 2
fi
mkdir -p "$(dirname "$2")"
/usr/bin/python3 -m fontTools.subset "$1" --output-file="$2" --unicodes=U+0020-007E \
  --notdef-outline --no-hinting --layout-features= --drop-tables+=GSUB,GPOS,GDEF,kern,FFTM,MATH \
  --name-IDs= --no-glyph-names

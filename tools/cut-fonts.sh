#!/usr/bin/env bash
# Cuts the interface's two typefaces from Debian's DejaVu fonts down to the characters the game
# can draw (printable ASCII and Latin-1) into assets/fonts/, so that the page stays small. The
# committed files are what building uses; this script is needed only to make them anew.
#
#   tools/install-deps.sh fonts        the DejaVu fonts and fontTools' subsetter
#   tools/cut-fonts.sh [FOLDER]        writes the files (default: assets/fonts) and lists them
set -euo pipefail

readonly SOURCE=/usr/share/fonts/truetype/dejavu
readonly GLYPHS="U+0020-007E,U+00A0-00FF"

out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/assets/fonts"}
mkdir -p "$out"
for face in DejaVuSans DejaVuSans-Bold; do
  /usr/bin/python3 -m fontTools.subset "$SOURCE/$face.ttf" --unicodes="$GLYPHS" --layout-features='' --no-hinting \
    --desubroutinize --name-IDs='*' --output-file="$out/$face.ttf"
done
ls -l "$out"/DejaVuSans*.ttf

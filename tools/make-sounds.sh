#!/usr/bin/env bash
# Synthesises the game's sounds with sox into assets/sounds/: the effects and the music loop, all
# made from tones, noise and envelopes, as mono Ogg Vorbis at 24 kHz. `sox -R` seeds the noise and
# the Ogg stream the same way on every run, so a run gives the same files byte for byte. Building
# and testing the game use the committed files and never need sox.
#
#   tools/install-deps.sh sounds        sox and its Ogg Vorbis writer
#   tools/make-sounds.sh [FOLDER]       writes the files (default: assets/sounds) and lists them
#
# The lengths printed at the end are the ones data/assets/*.json must give for these files.
set -euo pipefail

readonly RATE=24000
readonly EIGHTH=0.25    # an eighth note at 120 beats a minute
readonly BARS=12        # 12 bars of 2 s: a 24 s loop
readonly EFFECT_QUALITY=3
readonly MUSIC_QUALITY=0

out=${1:-"$(cd "$(dirname "$0")/.." && pwd)/assets/sounds"}
mkdir -p "$out"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# sox from nothing (-n) to a mono file at the game's rate, repeatably.
render() {
  local file=$1
  shift
  sox -R -n -r "$RATE" -c 1 "$file" "$@"
}

# Joins the files given after the output file, one after the other.
join_files() {
  local file=$1
  shift
  sox -R "$@" "$file"
}

# Writes the finished sound as Ogg Vorbis with its peak at `level` dB.
encode() {
  local from=$1 name=$2 quality=$3 level=$4
  sox -R "$from" -C "$quality" "$out/$name.ogg" norm "$level"
}

# --- effects -------------------------------------------------------------------------------------
# Pitches are semitones from A 440 (sox's %N): %3 is C5, %15 is C6.

# Jump: a square wave sweeping up an octave and a half, softened and fading out.
render "$work/jump.wav" synth 0.3 square 260-780 lowpass 3000 fade q 0.005 0.3 0.15

# Step (a lane change): a short band of pink noise, a whoosh.
render "$work/step.wav" synth 0.15 pinknoise band 2500 1500 fade h 0.01 0.15 0.12

# Roll: brown noise over a falling low tone, trembling like a tumble.
render "$work/roll.wav" synth 0.4 brownnoise synth 0.4 sine mix 140-55 lowpass 900 \
  tremolo 18 60 fade q 0.02 0.4 0.2

# GetCoin: the two-note chime B5 then E6.
render "$work/coin_1.wav" synth 0.06 square %14 fade t 0 0.06 0.01
render "$work/coin_2.wav" synth 0.14 square %19 fade q 0 0.14 0.12
join_files "$work/coin_joined.wav" "$work/coin_1.wav" "$work/coin_2.wav"
sox -R "$work/coin_joined.wav" "$work/get_coin.wav" lowpass 6000

# HitOBJ: a crash of white noise over a low falling square, overdriven, dying away fast.
render "$work/hit_obj.wav" synth 0.4 whitenoise synth 0.4 square mix 110-35 gain -8 \
  lowpass 2200 overdrive 10 fade l 0 0.4 0.36

# GetItem: a rising arpeggio C6 E6 G6 C7.
item_notes=()
for pitch in 15 19 22 27; do
  render "$work/item_$pitch.wav" synth 0.125 square "%$pitch" fade q 0.003 0.125 0.06
  item_notes+=("$work/item_$pitch.wav")
done
join_files "$work/item_joined.wav" "${item_notes[@]}"
sox -R "$work/item_joined.wav" "$work/get_item.wav" lowpass 5000 fade t 0 0.5 0.2

# Click (interface buttons): a short blip.
render "$work/click.wav" synth 0.1 sine 1500 fade l 0 0.1 0.095

# The square-wave tones are dense: they peak lower to sound as loud as the noises.
declare -A levels=([jump]=-5 [step]=-1 [roll]=-1 [get_coin]=-4 [hit_obj]=-1 [get_item]=-4 [click]=-3)
for name in "${!levels[@]}"; do
  encode "$work/$name.wav" "$name" "$EFFECT_QUALITY" "${levels[$name]}"
done

# --- music ---------------------------------------------------------------------------------------
# Three tracks of eighth notes (a lead, a bass, drums) over the chords Am F C G | Am F C G |
# F G Em G, mixed and cut to exactly BARS bars so the loop joins without a seam: every note fades
# out inside its own eighth.

# One eighth of a pitched instrument ("." is a rest), made once per pitch; prints its file.
eighth() {
  local track=$1 wave=$2 pitch=$3
  local file="$work/${track}_${pitch/./rest}.wav"
  if [[ ! -e $file ]]; then
    if [[ $pitch == . ]]; then
      render "$file" trim 0 "$EIGHTH"
    else
      render "$file" synth "$EIGHTH" "$wave" "%$pitch" fade q 0.005 "$EIGHTH" 0.12
    fi
  fi
  echo "$file"
}

# One eighth of the drums: k kick, s snare, h hi-hat; prints its file.
drum() {
  local file="$work/drum_$1.wav"
  if [[ ! -e $file ]]; then
    case $1 in
      k) render "$file" synth "$EIGHTH" sine 150-45 fade l 0 "$EIGHTH" 0.2 ;;
      s) render "$file" synth "$EIGHTH" whitenoise gain -4 band 1800 1200 fade l 0 "$EIGHTH" 0.22 ;;
      h) render "$file" synth "$EIGHTH" whitenoise gain -10 highpass 7000 fade l 0 "$EIGHTH" 0.24 ;;
    esac
  fi
  echo "$file"
}

# A track from a list of eighths: `sequence OUT TRACK WAVE PITCH...`.
sequence() {
  local file=$1 track=$2 wave=$3
  shift 3
  local notes=() pitch
  for pitch in "$@"; do
    notes+=("$(eighth "$track" "$wave" "$pitch")")
  done
  join_files "$file" "${notes[@]}"
}

# Chord tones (root, third, fifth) in the lead's octave, and the bass root, by chord name.
declare -A tones=([Am]="0 3 7" [F]="-4 0 3" [C]="3 7 10" [G]="-2 2 5" [Em]="-5 -2 2")
declare -A roots=([Am]=-24 [F]=-28 [C]=-21 [G]=-26 [Em]=-29)
chords=(Am F C G Am F C G F G Em G)

# The lead: arpeggios, then a tune over the second four bars, then arpeggios an octave up.
lead=()
tune=(7 . 7 5 3 . 0 . 3 . 3 5 7 . 3 . 10 . 7 . 3 5 7 . 5 . 2 . -2 . . .)
for bar in "${!chords[@]}"; do
  read -r root third fifth <<<"${tones[${chords[$bar]}]}"
  if ((bar >= 4 && bar < 8)); then
    lead+=("${tune[@]:$(((bar - 4) * 8)):8}")
  else
    lift=$((bar >= 8 ? 12 : 0))
    for pitch in "$root" "$third" "$fifth" $((root + 12)) "$fifth" "$third" "$root" "$third"; do
      lead+=($((pitch + lift)))
    done
  fi
done
sequence "$work/lead_raw.wav" lead square "${lead[@]}"
sox -R "$work/lead_raw.wav" "$work/lead.wav" lowpass 3500

# The bass: the root in eighths, with the octave on the off-beats of beats 2 and 4.
bass=()
for chord in "${chords[@]}"; do
  root=${roots[$chord]}
  bass+=("$root" "$root" "$root" $((root + 12)) "$root" "$root" "$root" $((root + 12)))
done
sequence "$work/bass.wav" bass triangle "${bass[@]}"

# The drums: kick, hat, snare, hat, kick, kick, snare, hat in every bar.
beats=()
for ((bar = 0; bar < BARS; bar++)); do
  for hit in k h s h k k s h; do
    beats+=("$(drum "$hit")")
  done
done
join_files "$work/drums.wav" "${beats[@]}"

sox -R -m -v 0.4 "$work/lead.wav" -v 0.35 "$work/bass.wav" -v 0.3 "$work/drums.wav" \
  "$work/music.wav" trim 0 "$((BARS * 2))"
encode "$work/music.wav" music "$MUSIC_QUALITY" -1

# --- what was made -------------------------------------------------------------------------------
for file in "$out"/*.ogg; do
  printf '%-14s %7.3f s %6d bytes\n' "$(basename "$file")" "$(soxi -D "$file")" \
    "$(stat -c %s "$file")"
done

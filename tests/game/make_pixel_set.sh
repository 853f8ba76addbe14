#!/usr/bin/env bash
# Headless screenshots at native size of the game screen, its dialogs and the
# review screen: both languages, 540x960 and 1080x2340, the three board
# angles. Two sets made from two builds compare pixel for pixel (a change
# that should not show, such as moving a layout into data).
#   tests/game/make_pixel_set.sh BUILD_DIR OUT_DIR [JOBS]
#   tests/game/make_pixel_set.sh --compare BEFORE_DIR AFTER_DIR
# SHOTS=REGEX makes only the shots whose names match. The hint panel's shots
# follow the worker's wall-clock time (the turn highlight's pulse), so they
# may differ from run to run.
set -euo pipefail
cd "$(dirname "$0")/../.."
case "${1:-}" in
  -h | --help) sed -n '2,10p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  --compare)
    [[ $# -eq 3 ]] || { echo "usage: $0 --compare BEFORE_DIR AFTER_DIR" >&2; exit 2; }
    differ=0
    for before in "$2"/*.png; do
      name=$(basename "$before")
      if [[ ! -f "$3/$name" ]]; then echo "missing: $name"; differ=$((differ + 1)); continue; fi
      pixels=$(/usr/bin/compare -metric AE "$before" "$3/$name" null: 2>&1 || true)
      [[ "$pixels" == 0 ]] || { echo "differs: $name ($pixels pixels)"; differ=$((differ + 1)); }
    done
    echo "compared $(ls "$2"/*.png | wc -l) screenshots, $differ differ"
    [[ $differ -eq 0 ]]
    exit ;;
esac
[[ $# -ge 2 && $# -le 3 ]] || { echo "usage: $0 BUILD_DIR OUT_DIR [JOBS]" >&2; exit 2; }
bin=$(realpath "$1/reversi")
mkdir -p "$2"
out=$(realpath "$2")
jobs=${3:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Script lines (each starts with a newline, as command substitution drops a
# trailing one): the option dialog sets the angle (0 35°, 1 20°, 2 top) and
# the hints, or turns the effects off.
options() {
  printf '\nwait-idle 30\ntap-object Game/OptionButton\nwait-scene Option_Game 2\nframes 3'
  printf '\ntap-object Option_Game/Angle%s\ntap-object Option_Game/%s' "$1" "$2"
  printf '\ntap-object Option_Game/BackButton\nframes 3\nwait-idle 30'
}
squares() { for s in "$@"; do printf '\ntap-square %s\nwait-idle 30' "$s"; done; }
moves() { for _ in $(seq "$1"); do printf '\ntap-legal\nwait-idle 60'; done; }
wipeout="f5 d6 c5 f4 e3 f6 g5 e6"
passing="e6 f6 c4 e7 e8 d8 g7"
opening="f5 d6 c3 d3 c4 f4 f6 f3 e6 e7"
ai="--mode ai --level 1 --seed 1"

# Every shot at angle A, as NAME|ARGS|SCRIPT records ended by a NUL.
shots() {
  local a=$1
  emit() { printf '%s-angle%s|%s|%s\0' "$1" "$a" "$2" "$3"; }
  emit start "$ai" "$(options "$a" HintOff)
seconds 0.5"
  emit flip-wave "--mode 2p" "$(options "$a" HintOff)
tap-square f5
seconds 0.25"
  emit cutin-small "--mode 2p" "$(options "$a" HintOff)$(squares e6 f6 c4 e7 e8 d8)
tap-square g7
seconds 1.8"
  emit cutin-large "--mode 2p" "$(options "$a" HintOff)$(squares c4 c5 d6 c7 c6 c3 d3 e3 b7)
tap-square a8
seconds 2.2"
  emit help-window "--mode 2p" "$(options "$a" HintOff)$(squares $passing)
seconds 1"
  emit help-previous "--mode 2p" "$(options "$a" HintOff)$(squares $passing)
tap-object HelpPrevious
seconds 0.5"
  emit pass "--mode 2p" "$(options "$a" HintOff)$(squares $passing)
tap-square f8
seconds 3.3"
  emit hints "--mode 2p" "$(options "$a" HintOn)$(squares f5 d6 c3)"
  emit stable-marks "$ai" "$(options "$a" HintOn)$(moves 26)"
  emit situation "$ai" "$(options "$a" HintOff)$(moves 14)"
  emit moves-sheet "--mode 2p" "$(options "$a" EffectOff)$(squares $opening f7 c5)
seconds 0.5"
  emit last-move "--mode 2p" "$(options "$a" HintOff)$(squares $opening)
seconds 1"
  emit take-back "--mode 2p" "$(options "$a" HintOff)$(squares $opening f7)
key Backspace
wait-idle 10
hover 10 10
seconds 1"
  emit cursor "--mode 2p" "$(options "$a" HintOff)$(squares $opening)
key Left
key Down
key Down
key Left
seconds 0.5"
  emit hint-panel "--mode 2p" "$(options "$a" HintOff)$(squares $opening)
key H
wait-hint 30
seconds 0.5"
  emit option-dialog "--mode 2p" "$(options "$a" HintOff)
tap-object Game/OptionButton
seconds 0.5"
  emit stop-dialog "--mode 2p" "$(options "$a" HintOff)
tap-object Game/OptionButton
wait-scene Option_Game 2
seconds 0.3
tap-object Option_Game/StopButton
seconds 0.5"
  emit stop-focus "--mode 2p" "$(options "$a" HintOff)
key Escape
seconds 0.5
key Tab
key Tab
frames 2"
  emit result "--mode 2p" "$(options "$a" HintOff)$(squares $wipeout)
tap-square e7
wait-object ResultDialog 10
seconds 3"
  emit result-board "--mode 2p" "$(options "$a" HintOff)$(squares $wipeout)
tap-square e7
wait-object ResultDialog 10
seconds 3
tap-object Result/BoardButton
frames 3"
  emit result-ai "$ai" "$(options "$a" HintOff)$(moves 64)
wait-object ResultDialog 10
seconds 3"
  emit review "--mode 2p" "$(options "$a" HintOff)$(squares $wipeout)
tap-square e7
wait-object ResultDialog 10
seconds 3
tap-object Result/ReviewButton
wait-scene Review 3
seconds 1
wait-analysis
key Home
key Right
key Right
key Right
frames 2"
}

# shoot NAME LANG SIZE ARGS SCRIPT: one screenshot in a fresh data folder.
shoot() {
  local name=$1 lang=$2 size=$3 args=$4 script=$5
  local dir
  dir=$(mktemp -d -p "$work")
  printf '%s\nshot shot.png\nquit\n' "$script" >"$dir/s.txt"
  # shellcheck disable=SC2086
  if (cd "$dir" && "$bin" --headless --quiet --size "$size" --data-dir data --lang "$lang" \
        --scene Game $args --script s.txt >log.txt 2>&1); then
    mv "$dir/shot.png" "$out/$name-$lang-$size.png"
  else
    echo "failed: $name-$lang-$size" >&2
    tail -3 "$dir/log.txt" >&2
  fi
  rm -rf "$dir"
}
export -f shoot
export bin out work

for a in 0 1 2; do shots "$a"; done |
  while IFS='|' read -r -d '' name args script; do
    [[ "$name" =~ ${SHOTS:-.} ]] || continue
    for lang in ja en; do
      for size in 540x960 1080x2340; do printf '%s\0' "$name" "$lang" "$size" "$args" "$script"; done
    done
  done | xargs -0 -n5 -P "$jobs" bash -c 'shoot "$@"' _
echo "$(ls "$out"/*.png | wc -l) screenshots in $out"

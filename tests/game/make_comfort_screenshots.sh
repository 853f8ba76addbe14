#!/usr/bin/env bash
# Screenshots of take-back, CONTINUE, the last-move mark and coordinates, the
# keyboard's cursor and focus, the hints and the preference rows, in both
# languages, for people: rendered headless at twice the size and reduced.
#   tests/game/make_comfort_screenshots.sh [BUILD_DIR]  ->  docs/screenshots/comfort-*.png
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/screenshot_setup.sh "${1:-}"

# shoot NAME LANG ARGS SCRIPT [MATCH_FILE_TEXT]: runs SCRIPT in a fresh data
# folder (holding storage/match.dat when given), then a screenshot.
shoot() {
  local name=$1 lang=$2 args=$3 script=$4 kept=${5:-}
  rm -rf "$work/data" "$work/shot.png"
  if [[ -n $kept ]]; then
    mkdir -p "$work/data/storage"
    printf '%s' "$kept" >"$work/data/storage/match.dat"
  fi
  printf '%s\nshot shot.png\nquit\n' "$script" >"$work/s.txt"
  (cd "$work" && "$bin" --headless --quiet --size 1080x1920 --data-dir data --lang "$lang" $args --script s.txt)
  "$convert" "$work/shot.png" -filter Box -resize 540x960 "$out/comfort-$name-$lang.png"
  echo "$out/comfort-$name-$lang.png"
}
# (Command substitution drops a trailing newline: each line starts with one.)
squares() { for s in "$@"; do printf '\ntap-square %s\nwait-idle 30' "$s"; done; }
opening="f5 d6 c3 d3 c4 f4 f6 f3 e6 e7"
kept='reversi-match 1
mode ai
level 6
first person
assisted no
moves f5d6c3d3c4f4
'
accept='wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-title-active 6
seconds 1'
for lang in ja en; do
  shoot last-move "$lang" "--scene Game --mode 2p" "wait-idle 30$(squares $opening)
seconds 1"
  shoot take-back "$lang" "--scene Game --mode 2p" "wait-idle 30$(squares $opening f7)
key Backspace
wait-idle 10
hover 10 10
seconds 1"
  shoot result-assisted "$lang" "--scene Game --mode ai --level 1 --seed 3" "wait-idle 60
key H
wait-hint 30$(for _ in $(seq 34); do printf '\ntap-legal\nwait-idle 600'; done)
wait-object ResultDialog 10
seconds 2"
  shoot continue "$lang" "" "$accept" "$kept"
  shoot cursor "$lang" "--scene Game --mode 2p" "wait-idle 30$(squares $opening)
key Left
key Down
key Down
key Left
seconds 0.5"
  shoot hint "$lang" "--scene Game --mode 2p" "wait-idle 30$(squares $opening)
key H
wait-hint 30
seconds 0.5"
  shoot pause-focus "$lang" "--scene Game --mode 2p" "wait-idle 30
key Escape
seconds 0.5
key Tab
key Tab
frames 2"
  shoot option-game "$lang" "--scene Game --mode 2p" "wait-idle 30
tap-object Game/OptionButton
seconds 0.5"
  shoot option-title "$lang" "" "$accept
tap-object OptionButton
wait-scene Option_Title 1
seconds 0.4"
done

#!/usr/bin/env bash
# Screenshots of the GAMES page and the review screen in both languages, for
# people: three matches kept (against level 1, a wipe-out between two people,
# one left unfinished), then the list and the review of the first at move 17,
# where taking the corner was a blunder. Rendered headless at twice the size
# and reduced.
#   tests/front/make_review_screenshots.sh [BUILD_DIR]  ->  docs/screenshots/review-*.png
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/screenshot_setup.sh "${1:-}"

run() {  # run DATA LANG SCRIPT ARGS...
  local data=$1 lang=$2 script=$3
  shift 3
  printf '%s\nquit\n' "$script" >"$work/s.txt"
  (cd "$work" && "$bin" --headless --quiet --size 1080x1920 --data-dir "$data" --lang "$lang" --script s.txt "$@")
}
squares() { printf 'wait-idle 60'; for s in "$@"; do printf '\ntap-square %s\nwait-idle 60' "$s"; done; }
legal() { printf 'wait-idle 60'; for _ in $(seq "$1"); do printf '\ntap-legal\nwait-idle 600'; done; }

# Level 1 moves by the engine's seeded generator and the person takes the
# first legal square: the same game every time.
run data en "$(legal 64)
wait-object ResultDialog 10" --seed 1 --scene Game --mode ai --level 1 --first player
run data en "$(squares f5 d6 c5 f4 e3 f6 g5 e6 e7)
wait-object ResultDialog 10
seconds 1" --scene Game --mode 2p
run data en "$(squares f5 d6)
tap-object StopButton
wait-object StopDialog 2
tap-object TitleButton
wait-scene Title 5" --scene Game --mode 2p

for lang in ja en; do
  rm -rf "$work/$lang"
  cp -r "$work/data" "$work/$lang"
  run "$lang" "$lang" "wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-scene Title 2
wait-title-active 6
tap-object RecordButton
wait-scene Record 1
seconds 0.4
tap-object GamesButton
wait-object GamesDialog 2
frames 2
shot games.png
tap-object Games/Game2
wait-scene Review 3
seconds 1
wait-analysis
key Home$(for _ in $(seq 17); do printf '\nkey Right'; done)
frames 2
shot review.png"
  "$convert" "$work/games.png" -filter Box -resize 540x960 "$out/review-games-$lang.png"
  "$convert" "$work/review.png" -filter Box -resize 540x960 "$out/review-screen-$lang.png"
  echo "$out/review-games-$lang.png $out/review-screen-$lang.png"
done

#!/usr/bin/env bash
# Screenshots of the developer tools, for people: rendered headless at twice
# the size and reduced to 540x960 (smooth edges).
#   tests/dev/make_screenshots.sh [BUILD_DIR]  ->  docs/screenshots/dev-*.png
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/screenshot_setup.sh "${1:-}"

# shoot NAME ARGS SCRIPT: runs SCRIPT, then "shot", in a fresh data folder.
shoot() {
  local name=$1 args=$2 script=$3
  rm -rf "$work/data" "$work/shot.png"
  printf '%s\nshot shot.png\nquit\n' "$script" >"$work/s.txt"
  (cd "$work" && "$bin" --headless --quiet --size 1080x1920 --data-dir data --lang en --dev $args --script s.txt)
  "$convert" "$work/shot.png" -filter Box -resize 540x960 "$out/dev-$name.png"
  echo "$out/dev-$name.png"
}

accept='wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-title-active 6'

# The log window over a match: the scene loads of the way there, the moves.
shoot log-window "" 'wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-title-active 6
tap-object VsAIButton
wait-scene Setting 1
seconds 0.3
tap-object First
tap-object StartButton
wait-scene Game 2
wait-idle 60
tap-legal
wait-idle 60
tap-legal
wait-idle 60
key F1
seconds 0.2'
# The title with the developer buttons.
shoot title "" 'wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-title-active 6
seconds 1'
# Watch from the title's button: a game under way, then the panel of a
# finished series.
shoot watch "--black 2 --white 6 --games 4 --pace quick" "$accept
tap-object DevWatchButton
wait-watch 1 100000
seconds 12"
shoot watch-series-over "--black 2 --white 6 --games 4 --pace quick" "$accept
tap-object DevWatchButton
wait-watch 4 100000
seconds 1"
shoot abort-test "" "$accept
tap-object DevAbortTestButton
wait-aborts 200 100000"

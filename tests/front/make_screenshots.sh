#!/usr/bin/env bash
# Screenshots of every front screen and dialog in both languages, for people:
# rendered headless at twice the size and reduced to 540x960 (smooth edges).
#   tests/front/make_screenshots.sh [BUILD_DIR]  ->  docs/screenshots/front-*.png
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/screenshot_setup.sh "${1:-}"

# shoot LANG NAME ARGS SCRIPT: runs SCRIPT (which ends with "shot shot.png") in a fresh data folder.
shoot() {
  local lang=$1 name=$2 args=$3 script=$4
  rm -rf "$work/data" "$work/shot.png"
  printf '%s\nshot shot.png\nquit\n' "$script" >"$work/s.txt"
  (cd "$work" && "$bin" --headless --quiet --size 1080x1920 --data-dir data --lang "$lang" $args --script s.txt)
  "$convert" "$work/shot.png" -filter Box -resize 540x960 "$out/front-$name-$lang.png"
  echo "$out/front-$name-$lang.png"
}

accept='wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-title-active 6
seconds 1'
dialog() {  # opens a dialog from the title and lets it slide in
  printf '%s\ntap-object %s\nwait-scene %s 1\nseconds 0.4' "$accept" "$1" "$2"
}
for lang in ja en; do
  shoot "$lang" splash "" "frames 1"
  shoot "$lang" terms "" "wait-scene Terms 2
seconds 1.2"
  shoot "$lang" title-logo "" "wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-scene Title 2
seconds 1.05"
  shoot "$lang" title "" "$accept"
  shoot "$lang" setting "" "$(dialog VsAIButton Setting)
tap-object Level4
tap-object First
seconds 0.3"
  shoot "$lang" option "" "$(dialog OptionButton Option_Title)"
  shoot "$lang" record "" "$(dialog RecordButton Record)"
  shoot "$lang" record-clear "" "$(dialog RecordButton Record)
tap-object ClearButton
frames 5"
  shoot "$lang" connection-error "--network off" "$(dialog RankingButton ConnectionError)"
  shoot "$lang" signin-error "--signin refuse" "$(dialog RankingButton SigninError)"
done

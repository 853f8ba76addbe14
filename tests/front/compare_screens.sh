#!/usr/bin/env bash
# Pixel comparison of the front screens, their dialogs, the stand-in screens
# (advertisement, leaderboard) and the engine's test scene between two builds:
# each is rendered headless at its native size (no resize), in both languages
# and two screen shapes, and compared with ImageMagick's `compare -metric AE`.
#   tests/front/compare_screens.sh shoot BUILD_DIR OUT_DIR   # renders one build
#   tests/front/compare_screens.sh compare DIR_A DIR_B       # counts differing pixels
# Exit status 1 when a picture differs or is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."

shoot() {
  local bin out work
  bin=$(realpath "$1/reversi")
  out=$(realpath -m "$2")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  mkdir -p "$out"
  local accept='wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-title-active 6
seconds 1'
  dialog() { printf '%s\ntap-object %s\nwait-scene %s 1\nseconds 0.4' "$accept" "$1" "$2"; }
  # one NAME ARGS SCRIPT: the script, ended by a shot, in a fresh data folder.
  one() {
    local name=$1 args=$2 script=$3 lang size
    for lang in ja en; do
      for size in 540x960 1080x2340; do
        rm -rf "$work/data" "$work/shot.png"
        printf '%s\nshot shot.png\nquit\n' "$script" >"$work/s.txt"
        (cd "$work" && "$bin" --headless --quiet --size "$size" --data-dir data --lang "$lang" $args --script s.txt) ||
          echo "failed: $name $lang $size" >&2
        mv "$work/shot.png" "$out/$name-$lang-$size.png" 2>/dev/null || true
      done
    done
  }
  one splash "" "frames 1"
  one terms "" "wait-scene Terms 2
seconds 1.2"
  one title-logo "" "wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-scene Title 2
seconds 1.05"
  one title "" "$accept"
  one setting "" "$(dialog VsAIButton Setting)"
  one setting-chosen "" "$(dialog VsAIButton Setting)
tap-object Level4
tap-object First
seconds 0.3"
  one option "" "$(dialog OptionButton Option_Title)"
  one option-changed "" "$(dialog OptionButton Option_Title)
tap-object Option_Title/BGM/Off
tap-object Angle1
seconds 0.3"
  one record "" "$(dialog RecordButton Record)"
  one record-clear "" "$(dialog RecordButton Record)
tap-object ClearButton
frames 5"
  one record-games "" "$(dialog RecordButton Record)
tap-object GamesButton
seconds 0.3"
  one connection-error "--network off" "$(dialog RankingButton ConnectionError)"
  one signin-error "--signin refuse" "$(dialog RankingButton SigninError)"
  one house-ad "" "$accept
tap-object RankingButton
wait-object HouseAd 5
frames 30"
  one leaderboard "" "$accept
tap-object RankingButton
wait-object HouseAd 5
frames 30
tap-object CloseAd
wait-object Leaderboard 5
frames 30"
  one engine-test "--scene EngineTest" "frames 30"
  ls "$out" | wc -l
}

compare_dirs() {
  local a=$1 b=$2 bad=0 n=0 f diff
  for f in "$a"/*.png; do
    n=$((n + 1))
    if [[ ! -f "$b/$(basename "$f")" ]]; then
      echo "missing: $(basename "$f")"; bad=1; continue
    fi
    diff=$(compare -metric AE "$f" "$b/$(basename "$f")" null: 2>&1 || true)
    if [[ "$diff" != 0 ]]; then echo "differs: $(basename "$f"): $diff pixels"; bad=1; fi
  done
  echo "compared $n pictures"
  return $bad
}

case "${1:-}" in
  shoot) shoot "$2" "$3" ;;
  compare) compare_dirs "$2" "$3" ;;
  *) echo "usage: $0 shoot BUILD_DIR OUT_DIR | compare DIR_A DIR_B" >&2; exit 2 ;;
esac

#!/usr/bin/env bash
# Pixel comparison of the front screens, their dialogs, the stand-in screens
# (advertisement, leaderboard) and the engine's test scene between two builds:
# each is rendered headless at its native size (no resize), in both languages
# and two screen shapes, and compared with ImageMagick's `compare -metric AE`.
#   tests/front/compare_screens.sh shoot BUILD_DIR OUT_DIR [GAMES_DIR]   # renders one build
# GAMES_DIR holds the kept games the GAMES page lists; missing, it is made by
# this build (two matches between two people), so give both builds the same one.
#   tests/front/compare_screens.sh compare DIR_A DIR_B       # counts differing pixels
#   tests/front/compare_screens.sh time BUILD_DIR [RUNS]     # medians of whole-process runs
# Exit status 1 when a picture differs or is missing.
set -euo pipefail
cd "$(dirname "$0")/../.."

shoot() {
  local bin out work games
  bin=$(realpath "$1/reversi")
  out=$(realpath -m "$2")
  games=$(realpath -m "${3:-$out.games}")
  work=$(mktemp -d)
  trap 'rm -rf "$work"' RETURN
  mkdir -p "$out"
  if [[ ! -d "$games" ]]; then
    local wipeout='wait-idle 60' square
    for square in f5 d6 c5 f4 e3 f6 g5 e6 e7; do wipeout+=$'\n'"tap-square $square"$'\n''wait-idle 60'; done
    printf '%s\nwait-object ResultDialog 10\nseconds 1\nquit\n' "$wipeout" >"$work/m.txt"
    for _ in 1 2; do
      (cd "$work" && "$bin" --headless --quiet --data-dir seed --lang en --scene Game --mode 2p --script m.txt)
    done
    mkdir -p "$(dirname "$games")" && cp -r "$work/seed/storage/games" "$games"
  fi
  local accept='wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-title-active 6
seconds 1'
  dialog() { printf '%s\ntap-object %s\nwait-scene %s 1\nseconds 0.4' "$accept" "$1" "$2"; }
  # one NAME ARGS SCRIPT: the script, ended by a shot, in a fresh data folder.
  one() {
    local name=$1 args=$2 script=$3 withGames=${4:-} lang size
    for lang in ja en; do
      for size in 540x960 1080x2340; do
        rm -rf "$work/data" "$work/shot.png"
        if [[ "$withGames" == with-games ]]; then mkdir -p "$work/data/storage" && cp -r "$games" "$work/data/storage/games"; fi
        if [[ "$withGames" == with-kept ]]; then  # a match closed after its first move, kept to continue
          printf '%s\ntap-object Vs2PButton\nwait-scene Game 3\nwait-idle 30\ntap-square f5\nwait-idle 30\nclose\n' \
            "$accept" >"$work/k.txt"
          (cd "$work" && "$bin" --headless --quiet --size "$size" --data-dir data --lang "$lang" --script k.txt)
        fi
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
  one title-continue "" "wait-scene Title 2
wait-title-active 6
seconds 1" with-kept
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
  one record-games-listed "" "$(dialog RecordButton Record)
tap-object GamesButton
seconds 0.3" with-games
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

# The median wall time in ms of RUNS whole-process runs of a script.
median_ms() {
  local bin=$1 runs=$2 script=$3 work i t0 t1
  work=$(mktemp -d)
  printf '%s\nquit\n' "$script" >"$work/s.txt"
  for ((i = 0; i < runs; i++)); do
    rm -rf "$work/data"
    t0=$(date +%s%N)
    (cd "$work" && "$bin" --headless --quiet --data-dir data --script s.txt >/dev/null)
    t1=$(date +%s%N)
    echo $(((t1 - t0) / 1000))
  done | sort -n | awk '{a[NR] = $1} END {printf "%.1f", a[int((NR + 1) / 2)] / 1000}'
  rm -rf "$work"
}

# Start-up to the title; over the title with its option dialog, the frame
# without drawing (600 frames) and the drawn frame (60 shots, each a step,
# a drawing and a PNG), both less the same run without them.
timing() {
  local bin runs=${2:-9} open frames none
  bin=$(realpath "$1/reversi")
  open='wait-scene Terms 2
seconds 1.1
tap-object AcceptButton
wait-title-active 6
tap-object OptionButton
wait-scene Option_Title 1
seconds 0.4'
  echo "start-up to the title: $(median_ms "$bin" "$runs" 'wait-scene Title 5') ms"
  none=$(median_ms "$bin" "$runs" "$open")
  frames=$(median_ms "$bin" "$runs" "$open
frames 600")
  echo "frame over the option dialog, not drawn: $(awk -v a="$frames" -v b="$none" 'BEGIN {printf "%.3f", (a - b) / 600}') ms"
  frames=$(median_ms "$bin" "$runs" "$open
$(for i in $(seq 60); do echo 'shot f.png'; done)")
  echo "frame over the option dialog, drawn and written: $(awk -v a="$frames" -v b="$none" 'BEGIN {printf "%.2f", (a - b) / 60}') ms"
}

case "${1:-}" in
  time) timing "$2" "${3:-9}" ;;
  shoot) shoot "$2" "$3" "${4:-}" ;;
  compare) compare_dirs "$2" "$3" ;;
  *) echo "usage: $0 shoot BUILD_DIR OUT_DIR [GAMES_DIR] | compare DIR_A DIR_B | time BUILD_DIR [RUNS]" >&2; exit 2 ;;
esac

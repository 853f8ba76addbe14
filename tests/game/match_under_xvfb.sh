#!/usr/bin/env bash
# A two-person match in a real window under Xvfb, played by mouse clicks on
# the squares of a nine-move wipe-out (f5 d6 c5 f4 e3 f6 g5 e6 e7): black
# takes every disc (13 to none on the board) and the result dialog shows.
set -euo pipefail
bin=$1
out=$2
. "$(dirname "$0")/../xvfb_setup.sh" "$out"
xvfb-run -a -s "-screen 0 720x1080x24 -nolisten tcp" bash -c '
  set -euo pipefail
  bin=$1 out=$2
  "$bin" --data-dir "$out/data" --lang en --scene Game --mode 2p --frames 3600 >"$out/stdout.log" 2>"$out/stderr.log" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Reversi$" | head -1)
  sleep 3
  # The squares at the 35-degree view of the 540x960 window. A click while
  # the discs still turn is ignored, so each square is clicked until the
  # program logs its move.
  colour=black
  for move in "f5 342 493" "d6 245 539" "c5 197 493" "f4 340 448" "e3 293 405" "f6 343 539" "g5 390 493" \
              "e6 294 539" "e7 295 587"; do
    read -r square x y <<<"$move"
    for try in $(seq 20); do
      xdotool mousemove --window "$wid" "$x" "$y" mousedown 1
      sleep 0.1
      xdotool mouseup 1
      for wait in $(seq 10); do
        grep -q "GameController: $colour $square" "$out/stderr.log" && break 2
        sleep 0.1
      done
    done
    [[ $colour == black ]] && colour=white || colour=black
  done
  sleep 5
  import -window root "$out/window.png"
  kill "$pid" 2>/dev/null || true
  wait "$pid" || true
' _ "$bin" "$out"
grep -q "GameController: the match is over, black 13, white 0" "$out/stderr.log" || {
  echo "the match did not end in the wipe-out"
  cat "$out/stderr.log"
  exit 1
}
colours=$(/usr/bin/identify -format "%k" "$out/window.png")
echo "window screenshot: $colours colours"
[[ $colours -gt 200 ]] || { echo "screenshot looks blank"; exit 1; }
echo "1 passed, 0 failed"

#!/usr/bin/env bash
# A two-person match in a real window under Xvfb, played by mouse clicks on
# the squares of a nine-move wipe-out (f5 d6 c5 f4 e3 f6 g5 e6 e7): black
# takes every disc (13 to none on the board) and the result dialog shows.
set -euo pipefail
bin=$1
out=$2
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null || {
  echo "skipped: xvfb-run, xdotool or import missing"
  exit 77
}
rm -rf "$out"
mkdir -p "$out"
export SDL_AUDIODRIVER=dummy
xvfb-run -a -s "-screen 0 720x1080x24 -nolisten tcp" bash -c '
  set -euo pipefail
  bin=$1 out=$2
  "$bin" --data-dir "$out/data" --lang en --scene Game --mode 2p --frames 3600 >"$out/stdout.log" 2>"$out/stderr.log" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Reversi$" | head -1)
  sleep 3
  # The squares at the 35-degree view of the 540x960 window. A click while
  # the discs still turn is ignored and one on a taken square too, so each
  # square is clicked until its move has surely been played.
  for square in "342 493" "245 539" "197 493" "340 448" "293 405" "343 539" "390 493" "294 539" "295 587"; do
    for try in 1 2 3; do
      xdotool mousemove --window "$wid" $square mousedown 1
      sleep 0.1
      xdotool mouseup 1
      sleep 1.0
      grep -q "the match is over" "$out/stderr.log" && break 2
    done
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

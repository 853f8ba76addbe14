#!/usr/bin/env bash
# A two-person match in a real window under Xvfb, played by mouse clicks on
# the squares of a nine-move wipe-out (f5 d6 c5 f4 e3 f6 g5 e6 e7): black
# takes every disc (13 to none on the board) and the result dialog shows.
set -euo pipefail
bin=$1
out=$2
. "$(dirname "$0")/../xvfb_setup.sh" "$out"
# The squares at the 35-degree view of the 540x960 window, from a headless run.
printf 'wait-idle 30\nprint-squares\nquit\n' >"$out/probe.script"
"$bin" --headless --data-dir "$out/probe" --lang en --scene Game --mode 2p --script "$out/probe.script" 2>&1 |
  grep -E '^square ' >"$out/squares.txt"
xvfb-run -a -s "-screen 0 720x1080x24 -nolisten tcp" bash -c '
  set -euo pipefail
  bin=$1 out=$2
  "$bin" --data-dir "$out/data" --lang en --scene Game --mode 2p --frames 3600 >"$out/stdout.log" 2>"$out/stderr.log" &
  pid=$!
  wid=$(timeout 20 xdotool search --sync --onlyvisible --name "^Reversi$" | head -1)
  sleep 3
  # A click while the discs still turn is ignored, so each square is
  # clicked until the program logs its move.
  colour=black
  for square in f5 d6 c5 f4 e3 f6 g5 e6 e7; do
    read -r x y < <(awk -v s="$square" "\$2 == s { print \$3, \$4 }" "$out/squares.txt")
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

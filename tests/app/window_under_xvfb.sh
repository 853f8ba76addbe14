#!/usr/bin/env bash
# The engine test scene in a real window under Xvfb: opens, takes a click on
# its button (seen in the log), the X server's screenshot is not blank, and
# it closes cleanly on SIGTERM.
set -euo pipefail
bin=$1
out=$2
. "$(dirname "$0")/../xvfb_setup.sh" "$out"
xvfb-run -a -s "-screen 0 720x1080x24 -nolisten tcp" bash -c '
  set -euo pipefail
  bin=$1 out=$2
  "$bin" --scene EngineTest --data-dir "$out/data" --stats >"$out/stdout.log" 2>"$out/stderr.log" &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Reversi$" | head -1)
  sleep 1
  # The button sits at (140, 830) of the 540x960 window.
  xdotool mousemove --window "$wid" 140 830 mousedown 1
  sleep 0.15
  xdotool mouseup 1
  for _ in $(seq 50); do
    grep -q "button tapped 1" "$out/stderr.log" && break
    sleep 0.1
  done
  sleep 0.3
  import -window root "$out/window.png"
  kill -TERM "$pid"
  wait "$pid"
' _ "$bin" "$out"
cat "$out/stdout.log"
grep -q "EngineTest: button tapped 1" "$out/stderr.log" || { echo "the click did not reach the button"; cat "$out/stderr.log"; exit 1; }
grep -q "start-up to first frame" "$out/stdout.log"
colours=$(/usr/bin/identify -format "%k" "$out/window.png")
echo "window screenshot: $colours colours"
[[ $colours -gt 200 ]] || { echo "screenshot looks blank"; exit 1; }
echo "1 passed, 0 failed"

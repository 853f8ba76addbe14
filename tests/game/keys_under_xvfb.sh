#!/usr/bin/env bash
# Three moves by the keyboard in a real window under Xvfb: the arrow keys
# bring the board's cursor to f5, d6 and c5 and Enter plays them; Escape
# opens the pause dialog and Tab shows its focus; F11 switches full screen
# on and off.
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
  keys() { xdotool key --window "$wid" --delay 120 "$@"; }
  # Enter until the move is logged: keys are ignored while the discs turn.
  play() {
    for try in $(seq 30); do
      keys Return
      for wait in $(seq 5); do
        grep -q "GameController: $1" "$out/stderr.log" && return 0
        sleep 0.1
      done
    done
    return 1
  }
  # The first arrow shows the cursor on d4.
  keys Left Down Right Right
  play "black f5"
  keys Down Left Left
  play "white d6"
  keys Up Left
  play "black c5"
  sleep 2
  keys Right Right
  sleep 0.5
  import -window root "$out/cursor.png"
  keys Escape
  sleep 1
  keys Tab Tab
  sleep 0.5
  import -window root "$out/focus.png"
  keys F11
  sleep 1
  keys F11
  sleep 1
  kill "$pid" 2>/dev/null || true
  wait "$pid" || true
' _ "$bin" "$out"
for move in "black f5" "white d6" "black c5"; do
  grep -q "GameController: $move" "$out/stderr.log" || {
    echo "the keys did not play $move"
    cat "$out/stderr.log"
    exit 1
  }
done
# Without a window manager the X server leaves the window's size as it was:
# the test holds the program to the two switches.
grep -q "window: full screen on" "$out/stderr.log" && grep -q "window: full screen off" "$out/stderr.log" || {
  echo "F11 did not switch full screen on and off"
  exit 1
}
for shot in cursor focus; do
  colours=$(/usr/bin/identify -format "%k" "$out/$shot.png")
  echo "$shot screenshot: $colours colours"
  [[ $colours -gt 200 ]] || { echo "$shot screenshot looks blank"; exit 1; }
done
echo "1 passed, 0 failed"

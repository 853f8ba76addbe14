#!/usr/bin/env bash
# The developer tools in a real window under Xvfb, keys pressed with
# xdotool: without developer mode F1 and F12 do nothing; Ctrl+Shift+D turns
# it on, F1 opens the log window over a Watch series and F12 writes a PNG of
# the window's size; the X server's screenshot shows the window.
#   dev_under_xvfb.sh REVERSI OUT_DIR
set -euo pipefail
bin=$1
out=$2
. "$(dirname "$0")/../xvfb_setup.sh" "$out"
xvfb-run -a -s "-screen 0 720x1080x24 -nolisten tcp" bash -c '
  set -euo pipefail
  bin=$1 out=$2
  "$bin" --scene Watch --black 2 --white 6 --pace quick --data-dir "$out/data" --lang en \
    >"$out/stdout.log" 2>"$out/stderr.log" &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Reversi$" | head -1)
  xdotool windowfocus --sync "$wid"
  sleep 1
  press() { xdotool key --clearmodifiers "$1"; sleep 0.3; }
  press F1
  press F12
  sleep 0.5
  cp "$out/stderr.log" "$out/before-dev.log"
  press ctrl+shift+d
  press F1
  sleep 2
  press F12
  for _ in $(seq 50); do
    grep -q "^screenshot " "$out/stderr.log" && break
    sleep 0.1
  done
  import -window root "$out/xserver.png"
  kill -TERM "$pid"
  wait "$pid" || true
' _ "$bin" "$out"
fail() { echo "$1"; tail -20 "$out/stderr.log"; exit 1; }
! grep -q "developer mode\|^screenshot " "$out/before-dev.log" || fail "a tool acted without developer mode"
grep -q "developer mode on" "$out/stderr.log" || fail "Ctrl+Shift+D did not reach the game"
shot=$(sed -n "s/^screenshot //p" "$out/stderr.log" | head -1)
[[ -n $shot && -f $shot ]] || fail "F12 wrote no screenshot"
size=$(/usr/bin/identify -format "%wx%h" "$shot")
echo "F12 screenshot $shot: $size"
[[ $size == 540x960 ]] || fail "the screenshot is $size, not the window's 540x960"
colours=$(/usr/bin/identify -format "%k" "$out/xserver.png")
[[ $colours -gt 200 ]] || fail "the X server's screenshot looks blank"
echo "1 passed, 0 failed"

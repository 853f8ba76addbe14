#!/usr/bin/env bash
# The close request in a real window under Xvfb: options changed in a match
# (hints on, the 35-degree view) are in the save file after Ctrl+Q and after
# SIGTERM, and the program ends by itself within ten seconds with status 0. The touch
# points come from a headless run of the same screens.
#   close_under_xvfb.sh REVERSI REVERSI_CLI OUT_DIR
set -euo pipefail
bin=$1
cli=$2
out=$3
. "$(dirname "$0")/../xvfb_setup.sh" "$out"
printf '%s\n' "wait-idle 30" "print-touch Game/OptionButton" "tap-object Game/OptionButton" \
  "wait-scene Option_Game 2" "frames 30" "print-touch Option_Game/HintOn Option_Game/Angle0" "quit" >"$out/probe.script"
"$bin" --headless --data-dir "$out/probe" --lang en --scene Game --mode 2p --script "$out/probe.script" 2>&1 |
  grep -E '^touch ' >"$out/points.txt"
for way in ctrl+q sigterm; do
  xvfb-run -a -s "-screen 0 720x1080x24 -nolisten tcp" bash -c '
    set -euo pipefail
    bin=$1 out=$2 way=$3
    point() { awk -v n="$1" "\$2 == n { print \$3, \$4; exit }" "$out/points.txt"; }
    click() {
      xdotool mousemove --window "$wid" $(point "$1") mousedown 1
      sleep 0.1
      xdotool mouseup 1
      sleep 0.5
    }
    "$bin" --data-dir "$out/$way" --lang en --scene Game --mode 2p >"$out/$way.log" 2>&1 &
    pid=$!
    wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Reversi$" | head -1)
    sleep 4  # the opening presentation
    click Game/OptionButton
    click Option_Game/HintOn
    click Option_Game/Angle0
    if [[ $way == sigterm ]]; then kill -TERM "$pid"; else xdotool key --window "$wid" ctrl+q; fi
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      sleep 0.1
    done
    if kill -0 "$pid" 2>/dev/null; then echo "$way: still running after 10 s"; kill -9 "$pid"; exit 1; fi
    wait "$pid" || { echo "$way: exit status $?, not 0"; exit 1; }
  ' _ "$bin" "$out" "$way"
  saved=$("$cli" save show --data-dir "$out/$way" --json)
  grep -q '"isHintOff":false' <<<"$saved" && grep -q '"angleNo":0' <<<"$saved" || {
    echo "$way: the options were not saved"
    echo "$saved"
    tail -5 "$out/$way.log"
    exit 1
  }
  echo "$way: saved"
done
echo "2 passed, 0 failed"

#!/usr/bin/env bash
# The complete journey in a real window under Xvfb, clicked as a person would:
# terms, title, setting, a match against level 1 won by black (the person),
# the points registered, the retry into the setting dialog, back to the
# title. The touch points come from a headless run of the same journey
# (journey_probe.script).
# Then a second start measures the time to the title's buttons taking touches.
#   journey_under_xvfb.sh REVERSI REVERSI_CLI OUT_DIR
set -euo pipefail
bin=$1
cli=$2
out=$3
here=$(cd "$(dirname "$0")" && pwd)
. "$(dirname "$0")/../xvfb_setup.sh" "$out"

(cd "$out" && "$bin" --headless --data-dir probe --lang en --seed 1 --script "$here/journey_probe.script") \
  >"$out/probe.log" 2>&1 || { echo "the headless journey failed"; tail -20 "$out/probe.log"; exit 1; }
grep -E '^(touch|square) ' "$out/probe.log" >"$out/points.txt"

xvfb-run -a -s "-screen 0 720x1080x24 -nolisten tcp" bash -c '
  set -euo pipefail
  bin=$1 cli=$2 out=$3
  point() { awk -v n="$1" "\$2 == n { print \$3, \$4; exit }" "$out/points.txt"; }
  log=$out/stderr.log
  wait_log() {  # PATTERN SECONDS [COUNT]
    for _ in $(seq $(( $2 * 10 ))); do
      [[ $(grep -c -- "$1" "$log" || true) -ge ${3:-1} ]] && return 0
      sleep 0.1
    done
    echo "not logged within $2 s: $1"; tail -5 "$log"; return 1
  }
  click() {
    xdotool mousemove --window "$wid" $1 $2 mousedown 1
    sleep 0.05
    xdotool mouseup 1
  }
  click_object() { click $(point "$1"); }
  "$bin" --data-dir "$out/data" --lang en --seed 1 --stats >"$out/stdout.log" 2>"$log" &
  pid=$!
  wid=$(timeout 30 xdotool search --sync --onlyvisible --name "^Reversi$" | head -1)
  sleep 2  # the terms fade in
  import -window "$wid" "$out/terms.png"
  click_object AcceptButton
  wait_log "Title: buttons touchable" 20
  click_object VsAIButton
  sleep 0.8
  click_object First
  sleep 0.3
  click_object StartButton
  sleep 3
  import -window "$wid" "$out/game.png"
  # The person (black) plays the level-6 search'"'"'s move for the moves the
  # game has logged; level 1 replies at random, so black wins. A click while
  # the discs still turn is ignored, so it is repeated until the move is
  # logged. No click after the last move can reach the result dialog.
  deadline=$(( SECONDS + 420 ))
  played() { grep -oE "GameController: (black|white) [a-h][1-8]$" "$log" | awk "{ printf \"%s\", \$3 }" || true; }
  over() { grep -q "the match is over" "$log"; }
  until over; do
    [[ $SECONDS -lt $deadline ]] || { echo "the match did not end"; tail -5 "$log"; exit 1; }
    moves=$(played)
    if ! next=$("$cli" search --level 6 --json --moves "$moves" 2>/dev/null) ||
       [[ $next != *"\"color\":\"black\""* ]]; then
      sleep 0.2  # the computer to move, or the end on its way
      continue
    fi
    square=$(sed -E "s/.*\"move\":\"([a-h][1-8])\".*/\1/" <<<"$next")
    click $(point "$square")
    for _ in $(seq 4); do
      [[ $(played) != "$moves" ]] && break
      sleep 0.1
    done
  done
  wait_log "ResultManager: the result is shown" 30
  sleep 2  # the result dialog comes in
  import -window "$wid" "$out/result.png"
  click_object RegistButton
  wait_log "Succeeded report score" 10
  sleep 1
  click_object CloseLeaderboard
  sleep 0.6
  click_object RetryButton
  wait_log "HandleAdOpened event received" 10
  sleep 0.5
  click_object CloseAd
  wait_log "Title: buttons touchable" 20 2
  import -window "$wid" "$out/retry.png"
  click_object BackButton
  sleep 0.8
  import -window "$wid" "$out/window.png"
  kill "$pid"
  wait "$pid" || true

  # A second start, to the title'"'"'s buttons taking touches.
  "$bin" --data-dir "$out/data" --lang en --stats >"$out/second.log" 2>&1 &
  pid=$!
  log=$out/second.log
  wait_log "Title: buttons touchable" 30
  sleep 0.3
  kill "$pid"
  wait "$pid" || true
' _ "$bin" "$cli" "$out"

grep -q "SS6ButtonGame : ShowInterstitialAd" "$out/stderr.log" || { echo "the retry showed no advertisement"; exit 1; }
colours=$(/usr/bin/identify -format "%k" "$out/window.png")
echo "title after the journey: $colours colours"
[[ $colours -gt 100 ]] || { echo "screenshot looks blank"; exit 1; }
echo "second start: $(grep -h "start-up to first frame" "$out/second.log" | head -1); $(grep -h "Title: buttons touchable" "$out/second.log" | head -1)"
echo "1 passed, 0 failed"

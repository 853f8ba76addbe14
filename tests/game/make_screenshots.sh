#!/usr/bin/env bash
# Screenshots of the game screen and its dialogs in both languages, for
# people: rendered headless at twice the size and reduced (smooth edges).
#   tests/game/make_screenshots.sh [BUILD_DIR]  ->  docs/screenshots/game-*.png
set -euo pipefail
cd "$(dirname "$0")/../.."
. tests/screenshot_setup.sh "${1:-}"

# shoot NAME LANG WxH ARGS SCRIPT: runs SCRIPT (which ends with "shot shot.png") in a fresh data folder.
shoot() {
  local name=$1 lang=$2 size=$3 args=$4 script=$5
  local w=${size%x*} h=${size#*x}
  rm -rf "$work/data" "$work/shot.png"
  printf '%s\nshot shot.png\nquit\n' "$script" >"$work/s.txt"
  (cd "$work" && "$bin" --headless --quiet --size $((w * 2))x$((h * 2)) --data-dir data --lang "$lang" \
    --scene Game $args --script s.txt)
  "$convert" "$work/shot.png" -filter Box -resize "$size" "$out/game-$name.png"
  echo "$out/game-$name.png"
}
# Script lines: the option dialog sets the angle (0 35°, 1 20°, 2 top) and hints.
options() {
  printf 'wait-idle 30\ntap-object Game/OptionButton\nwait-scene Option_Game 2\nframes 3\n'
  printf 'tap-object Option_Game/Angle%s\ntap-object Option_Game/Hint%s\n' "$1" "$2"
  printf 'tap-object Option_Game/BackButton\nframes 3\nwait-idle 30'
}
# Script lines: effects off in the option dialog (the help window closes).
effects_off() {
  printf 'wait-idle 30\ntap-object Game/OptionButton\nwait-scene Option_Game 2\nframes 3\n'
  printf 'tap-object Option_Game/Angle%s\ntap-object Option_Game/EffectOff\n' "$1"
  printf 'tap-object Option_Game/BackButton\nframes 3\nwait-idle 30'
}
# (Command substitution drops a trailing newline: each line starts with one.)
squares() { for s in "$@"; do printf '\ntap-square %s\nwait-idle 30' "$s"; done; }
moves() { for _ in $(seq "$1"); do printf '\ntap-legal\nwait-idle 60'; done; }
wipeout="f5 d6 c5 f4 e3 f6 g5 e6"
passing="e6 f6 c4 e7 e8 d8 g7"

shoot start-ja-540x960-angle0 ja 540x960 "--mode ai --level 6" "seconds 2.2"
shoot flip-wave-ja-540x960-angle0 ja 540x960 "--mode 2p" "$(options 0 Off)
tap-square f5
seconds 0.25"
shoot cutin-small-ja-540x960-angle0 ja 540x960 "--mode 2p" "$(options 0 Off)$(squares e6 f6 c4 e7 e8 d8)
tap-square g7
seconds 1.8"
shoot cutin-large-ja-540x960-angle0 ja 540x960 "--mode 2p" "$(options 0 Off)$(squares c4 c5 d6 c7 c6 c3 d3 e3 b7)
tap-square a8
seconds 2.2"
shoot help-window-ja-540x960-angle2 ja 540x960 "--mode 2p" "$(options 2 Off)$(squares $passing)
seconds 1"
shoot thinking-ja-540x960-angle0 ja 540x960 "--mode ai --level 6" "$(options 0 Off)
tap-legal
seconds 2.6"
shoot option-dialog-ja-540x960 ja 540x960 "--mode 2p" "wait-idle 30
tap-object Game/OptionButton
seconds 0.5"
shoot pass-ja-540x960-angle0 ja 540x960 "--mode 2p" "$(options 0 Off)$(squares $passing)
tap-square f8
seconds 3.3"
shoot stable-marks-ja-540x960-angle0 ja 540x960 "--mode ai --level 1 --seed 1" "$(options 0 On)$(moves 26)"
shoot moves-ja-540x960-angle0 ja 540x960 "--mode 2p" "$(effects_off 0)$(squares f5 d6 c3 d3 c4 f4 f6 f3 e6 e7 f7 c5)
seconds 0.5"
shoot result-ja-540x960 ja 540x960 "--mode 2p" "$(options 0 Off)$(squares $wipeout)
tap-square e7
wait-object ResultDialog 10
seconds 3"
shoot hints-en-540x1170-angle1 en 540x1170 "--mode 2p" "$(options 1 On)$(squares f5 d6 c3)"
shoot flip-wave-en-540x1170-angle1 en 540x1170 "--mode 2p" "$(options 1 Off)$(squares f5 d6 c5)
tap-square f4
seconds 0.25"
shoot cutin-small-en-540x1170-angle1 en 540x1170 "--mode 2p" "$(options 1 Off)$(squares e6 f6 c4 e7 e8 d8)
tap-square g7
seconds 1.8"
shoot cutin-large-en-540x1170-angle1 en 540x1170 "--mode 2p" "$(options 1 Off)$(squares c4 c5 d6 c7 c6 c3 d3 e3 b7)
tap-square a8
seconds 2.2"
shoot help-window-en-540x1170-angle1 en 540x1170 "--mode 2p" "$(options 1 Off)$(squares $passing)
tap-object HelpPrevious
seconds 0.5"
shoot pause-dialog-en-540x1170 en 540x1170 "--mode 2p" "$(options 1 Off)
tap-object Game/OptionButton
wait-scene Option_Game 2
seconds 0.3
tap-object Option_Game/StopButton
seconds 0.5"
shoot flip-wave-en-540x1170-angle2 en 540x1170 "--mode 2p" "$(options 2 Off)$(squares $wipeout)
tap-square e7
seconds 0.3"
shoot result-en-540x1170 en 540x1170 "--mode 2p" "$(options 1 Off)$(squares $wipeout)
tap-square e7
wait-object ResultDialog 10
seconds 3"
shoot result-board-en-540x1170 en 540x1170 "--mode 2p" "$(options 1 Off)$(squares $wipeout)
tap-square e7
wait-object ResultDialog 10
seconds 3
tap-object Result/BoardButton
frames 3"
shoot moves-en-540x1170-angle2 en 540x1170 "--mode 2p" "$(effects_off 2)$(squares f5 d6 c3 d3 c4 f4 f6 f3 e6 e7 f7 c5)
seconds 0.5"
shoot situation-en-540x1170-angle1 en 540x1170 "--mode ai --level 1 --seed 1" "$(options 1 Off)$(moves 14)"

# Sourced by the window tests: skips (exit 77) without the X tools, and
# gives the test a fresh output folder and silent audio.
#   . xvfb_setup.sh OUT_DIR
command -v xvfb-run >/dev/null && command -v xdotool >/dev/null && command -v import >/dev/null || {
  echo "skipped: xvfb-run, xdotool or import missing"
  exit 77
}
rm -rf "$1"
mkdir -p "$1"
export SDL_AUDIODRIVER=dummy

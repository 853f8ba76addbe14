# Sourced by the screenshot scripts from the source tree's root: the game
# binary, the output folder, a scratch folder removed on exit, and
# ImageMagick's convert.
#   . tests/screenshot_setup.sh [BUILD_DIR]
bin=$(realpath "${1:-build/release}/reversi")
out=docs/screenshots
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
convert=/usr/bin/convert  # ImageMagick's, not a stand-in found earlier on PATH
mkdir -p "$out"

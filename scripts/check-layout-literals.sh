#!/usr/bin/env bash
# Checks that the screens' C++ holds no literal position, size, colour or
# visible text: those live in the layouts of assets/layouts/ and the theme.
# Only the paths listed in scripts/layout-checked.txt (the converted folders
# and files) are checked; scripts/layout-literals-allow.txt lists the lines
# whose value is behaviour, not layout (each with its reason).
#   scripts/check-layout-literals.sh          check
#   scripts/check-layout-literals.sh --list   print every literal found, allowed ones too
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h | --help) sed -n '2,8p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  "" | --list) ;;
  *) echo "usage: scripts/check-layout-literals.sh [--list]" >&2; exit 2 ;;
esac
paths=$(grep -v '^\s*\(#\|$\)' scripts/layout-checked.txt)
# A colour (0xrrggbb, "#rrggbb", Color::Rgb / Color{...}), a pair of numbers in
# braces (a position or size), a font size or drawing order set to a number,
# a string with a character beyond ASCII (a Japanese text).
pattern='0x[0-9a-fA-F]{6}\b|"#[0-9a-fA-F]{6}|Color::Rgb\(|Color\{[0-9.]|\{ *-?[0-9]+(\.[0-9]+)?f?, *-?[0-9]+(\.[0-9]+)?f? *\}|(size|order|fontSize|width|radius) *= *-?[0-9]|"[^"]*[^[:print:][:space:]][^"]*"'
# shellcheck disable=SC2086
found=$(git ls-files -- $paths | grep -E '\.(cpp|h)$' | LC_ALL=C xargs grep -nE "$pattern" /dev/null |
  grep -vE '^[^:]+:[0-9]+: *//' || true)
# An allowed entry is "FILE: text" matched against the line without its number.
allowed=$(grep -v '^\s*\(#\|$\)' scripts/layout-literals-allow.txt | sed 's/  *# .*//' || true)
bad=$(while IFS= read -r line; do
  [[ -z "$line" ]] && continue
  key=$(sed -E 's/^([^:]+):[0-9]+: */\1: /' <<<"$line")
  grep -qF -f <(printf '%s\n' "$allowed" | grep . || echo $'\x01') <<<"$key" || echo "$line"
done <<<"$found")
if [[ "${1:-}" == --list ]]; then
  [[ -z "$found" ]] || echo "$found"
  exit 0
fi
[[ -z "$bad" ]] || sed 's/^/check-layout-literals: literal layout value: /' <<<"$bad"
echo "check-layout-literals: $(git ls-files -- $paths | grep -cE '\.(cpp|h)$') files checked, $(grep -c . <<<"$bad" || true) literals"
[[ -z "$bad" ]]

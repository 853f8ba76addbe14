#!/usr/bin/env bash
# Checks that every C++ source follows .clang-format (clang-format 14, as in
# Debian 12).
#   scripts/check-format.sh          check
#   scripts/check-format.sh --list   print every file that does not follow it
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h | --help) sed -n '2,5p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  "" | --list) ;;
  *) echo "usage: scripts/check-format.sh [--list]" >&2; exit 2 ;;
esac
format=$(command -v clang-format-14 || true)
if [[ -z "$format" ]]; then
  echo "check-format: clang-format-14 is not installed (scripts/packages.txt)" >&2
  exit 1
fi
files=$(git ls-files 'src/*.cpp' 'src/*.h' 'tests/*.cpp' 'tests/*.h' 'bench/*.cpp' 'bench/*.h')
# The files that do not follow it, four at a time.
bad=$(xargs -P4 -n1 sh -c '"$0" --dry-run --Werror "$1" >/dev/null 2>&1 || echo "$1"' "$format" \
  <<<"$files" | sort)
if [[ "${1:-}" == --list ]]; then
  [[ -z "$bad" ]] || echo "$bad"
  exit 0
fi
for f in $bad; do echo "check-format: $f does not follow .clang-format (clang-format-14 -i $f)"; done
echo "check-format: $(wc -l <<<"$files") files checked, $(grep -c . <<<"$bad" || true) not formatted"
[[ -z "$bad" ]]

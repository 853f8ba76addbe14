#!/usr/bin/env bash
# Checks every #include "FOLDER/..." of src/ against the layer order: a
# folder includes its own headers and those of the folders on the lines
# above its own, never one on its own line or below.
#   scripts/check-layers.sh          check
#   scripts/check-layers.sh --order  print the order
set -euo pipefail
cd "$(dirname "$0")/.."

# The layers, lowest first (the README's map of the source).
ORDER='rules platform
tactics ai records data services
solver games layout
review learning
holders
online
screens
game
front
review_screen
dev
app cli'

case "${1:-}" in
  -h | --help) sed -n '2,6p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  --order) echo "$ORDER"; exit 0 ;;
  "") ;;
  *) echo "usage: scripts/check-layers.sh [--order]" >&2; exit 2 ;;
esac

# "FOLDER LEVEL" per folder.
levels=$(awk '{ for (i = 1; i <= NF; i++) print $i, NR }' <<<"$ORDER")
unknown=$(git ls-files 'src/*/*' | cut -d/ -f2 | sort -u | grep -vxF -f <(cut -d' ' -f1 <<<"$levels") || true)
for f in $unknown; do echo "check-layers: src/$f is not in the layer order (scripts/check-layers.sh)"; done

bad=$(git ls-files 'src/*.h' 'src/*.cpp' | xargs grep -HnE '^#include "[a-z_]+/' |
  sed -E 's|^src/([a-z_]+)/[^:]*:([0-9]+):#include "([a-z_]+)/.*|& \1 \3|' |
  awk -v levels="$levels" '
    BEGIN { n = split(levels, l, "\n"); for (i = 1; i <= n; i++) { split(l[i], p, " "); level[p[1]] = p[2] } }
    { from = $(NF - 1); to = $NF; line = $0; sub(/ [a-z_]+ [a-z_]+$/, "", line)
      if (from == to || !(from in level) || !(to in level)) next
      if (level[to] >= level[from]) print line }')
[[ -z "$bad" ]] || sed -E 's/^([^:]+:[0-9]+):#include (.*)/check-layers: \1 includes \2 of a layer not below its own/' <<<"$bad"
count=$(grep -c . <<<"$bad" || true)
echo "check-layers: $(git ls-files 'src/*.h' 'src/*.cpp' | xargs grep -hcE '^#include "[a-z_]+/' |
  awk '{ s += $1 } END { print s }') includes checked, $count against the order"
[[ -z "$bad" && -z "$unknown" ]]

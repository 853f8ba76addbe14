#!/usr/bin/env bash
# Checks that no type name is defined in two folders of src/: a class,
# struct or enum at namespace scope (also in a .cpp file's unnamed
# namespace) or an alias at namespace scope of a header, in more than one
# folder; or a nested class, struct or enum named like one of those of
# another folder. Nested types of one name in different classes are read
# with their class, and a .cpp file's aliases are its own shorthand.
#   scripts/check-names.sh          check
#   scripts/check-names.sh --list   every type name with the files defining it
set -euo pipefail
cd "$(dirname "$0")/.."
case "${1:-}" in
  -h | --help) sed -n '2,9p' "$0" | sed 's/^# \{0,1\}//'; exit 0 ;;
  "" | --list) ;;
  *) echo "usage: scripts/check-names.sh [--list]" >&2; exit 2 ;;
esac

# "NAME SCOPE FILE" for every definition (not a forward declaration); SCOPE is
# "top" at column 0 (the code has no namespace indentation), else "nested".
definitions() {
  git ls-files 'src/*.h' 'src/*.cpp' | xargs grep -HnE \
    '^ *(template *<.*> *)?((class|struct|enum( class| struct)?) +[A-Za-z_][A-Za-z0-9_]*( +final)? *(:[^:]|\{|$)|using +[A-Za-z_][A-Za-z0-9_]* *=)' |
    sed -E 's/^([^:]+):[0-9]+:( *)(template *<.*> *)?(class|struct|enum class|enum struct|enum|using) +([A-Za-z0-9_]+).*/\5|\2|\1|\4/' |
    awk -F'|' '!($4 == "using" && ($3 ~ /\.cpp$/ || $2 != "")) { print $1, ($2 == "" ? "top" : "nested"), $3 }'
}

if [[ "${1:-}" == --list ]]; then
  definitions | sort
  exit 0
fi

clashes=$(definitions | awk '
  { split($3, p, "/"); folder = p[2]
    if ($2 == "top") {
      if (!(($1, folder) in top)) { folders[$1]++; names[$1] = names[$1] SUBSEP folder }
      top[$1, folder] = top[$1, folder] " " $3
    } else nested[$1, folder] = nested[$1, folder] " " $3 }
  END {
    for (name in folders) {
      if (folders[name] < 2) continue
      n = split(substr(names[name], 2), list, SUBSEP); files = ""
      for (i = 1; i <= n; i++) files = files top[name, list[i]]
      print name ":" files
    }
    for (key in nested) {
      split(key, k, SUBSEP)
      if (!(k[1] in folders)) continue
      n = split(substr(names[k[1]], 2), list, SUBSEP); files = ""
      for (i = 1; i <= n; i++) if (list[i] != k[2]) files = files top[k[1], list[i]]
      if (files != "") print k[1] " (nested):" nested[key] files
    }
  }' | sort)
count=$(grep -c . <<<"$clashes" || true)
[[ -z "$clashes" ]] || sed 's/^/check-names: defined twice: /' <<<"$clashes"
echo "check-names: $(definitions | awk '{print $1}' | sort -u | wc -l) type names checked, $count defined twice"
[[ -z "$clashes" ]]

#!/usr/bin/env bash
# Stress of the save files under concurrent writers (not in the default run):
#   tests/data/stress-save.sh [SECONDS] [WRITERS] [CLI]
# WRITERS processes (default 8) run `reversi-cli save set` on one data folder
# for SECONDS (default 60): each changes its own level's record and the
# shared point total, angleNo and isBGMOff, and logs every value it saved.
# Then every file must decode, each level must hold its writer's last value
# and each shared field the last value of some writer. CLI defaults to
# build/release/src/cli/reversi-cli (or build/release/reversi-cli).
set -euo pipefail
cd "$(dirname "$0")/../.."
seconds=${1:-60}
writers=${2:-8}
cli=${3:-}
if [[ -z $cli ]]; then
  for c in build/release/reversi-cli build/release/src/cli/reversi-cli; do
    [[ -x $c ]] && cli=$c && break
  done
fi
[[ -x ${cli:-} ]] || { echo "no reversi-cli: build it or give its path" >&2; exit 2; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
data=$work/data

writer() {  # writer ID: saves until the deadline, logging "field value" per success
  local id=$1 n=0 deadline=$((SECONDS + seconds))
  while ((SECONDS < deadline)); do
    n=$((n + 1))
    local args=("level.$id=$n,$id,0")
    case $((n % 3)) in
      0) args+=("point=$((id * 1000000 + n))") ;;
      1) args+=("angleNo=$((id * 1000000 + n))") ;;
      2) args+=("isBGMOff=$(((id + n) % 2 == 0 ? 1 : 0))") ;;
    esac
    if "$cli" save set --data-dir "$data" "${args[@]}" >/dev/null 2>"$work/stderr-$id"; then
      for a in "${args[@]}"; do echo "${a%%=*} ${a#*=}"; done >>"$work/saved-$id"
    else
      { echo "save $n failed:"; cat "$work/stderr-$id"; } >>"$work/errors-$id"
    fi
  done
}

echo "$writers writers for $seconds s on $data"
for ((id = 1; id <= writers; id++)); do writer "$id" & done
wait
"$cli" save show --json --data-dir "$data" >"$work/show.json"
python3 - "$work" "$writers" <<'PY'
import json, sys, pathlib
work, writers = pathlib.Path(sys.argv[1]), int(sys.argv[2])
show = json.loads((work / "show.json").read_text())
faults = []
if show["errors"]:
    faults.append(f"files that do not decode: {show['errors']}")
for name, status in show["files"].items():
    if status != "loaded":
        faults.append(f"{name}: {status}")
last = {}  # field -> {writer: last value saved}
saves = 0
for id in range(1, writers + 1):
    errors = work / f"errors-{id}"
    if errors.exists() and errors.read_text().strip():
        faults.append(f"writer {id}: " + errors.read_text().strip().splitlines()[-1])
    path = work / f"saved-{id}"
    for line in (path.read_text().splitlines() if path.exists() else []):
        field, value = line.split(" ", 1)
        last.setdefault(field, {})[id] = value
        saves += field.startswith("level.")
for id in range(1, writers + 1):
    want = last.get(f"level.{id}", {}).get(id)
    got = show["records"][id - 1]
    if want is None:
        faults.append(f"writer {id} saved nothing")
    elif f"{got['win']},{got['lose']},{got['draw']}" != want:
        faults.append(f"level.{id}: {got} but its writer last saved {want}")
shown = {"point": str(show["point"]), "angleNo": str(show["option"]["angleNo"]),
         "isBGMOff": "1" if show["option"]["isBGMOff"] else "0"}
for field, value in shown.items():
    if field in last and value not in last[field].values():
        faults.append(f"{field}: {value} is no writer's last value {sorted(last[field].values())}")
print(f"{saves} saves by {writers} writers; every file decodes: {not show['errors']}")
for f in faults:
    print("FAULT:", f)
sys.exit(1 if faults else 0)
PY

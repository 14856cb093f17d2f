#!/usr/bin/env bash
# Times orrelis-generate on a menu file of N entries (default 100000) against a plain program
# that reads the same file and writes eight files of the same sizes, pair by pair, with
# farm-bench. A figure, not a test: run it on a quiet machine after building into build/.
#   bash scripts/bench-generate.sh [ENTRIES]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
entries="${1:-100000}"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# Depths that step at most one level deeper, titles with a few non-ASCII letters.
python3 - "$entries" > "$work/menu.txt" <<'PY'
import random, sys
random.seed(1)
depth = 0
for i in range(int(sys.argv[1])):
    depth = random.randint(0, min(depth + 1, 3))
    print("+" * depth + f"Entry {i} \u00dcn\u00efcode|page{i}.html")
PY

generate="$here/build/cli/orrelis-generate"
floor="$here/build/tests/benchmarks/orrelis_site_floor"
"$generate" -q -o "$work/site" "$work/menu.txt"
sizes=()
for file in browserdetect.js dynMenu.js index.html menu.css link_bg.jpg link_bg.png hover_bg.jpg hover_bg.png; do
  sizes+=("$(stat -c %s "$work/site/$file")")
done
farm-bench -n 10 --vs "$floor $work/menu.txt $work/floor ${sizes[*]}" -- \
  "$generate" -q -o "$work/site" "$work/menu.txt"

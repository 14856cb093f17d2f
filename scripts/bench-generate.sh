#!/usr/bin/env bash
# Measures orrelis-generate against the floor of any safe run (tests/benchmarks/site_floor.cpp:
# read the menu file, write files of the same sizes as the site's to temporary files, fsync, rename),
# the two timed side by side in one hyperfine run per menu size, and reports three ratios:
#   - the default 23-entry menu: generate time / floor time (target: at most 2);
#   - 100,000 entries: generate time / floor time (target: at most 2), with generate's time per
#     entry beyond the default menu's run at 10,000 and at 100,000 entries: close figures show
#     that the time grows linearly;
#   - 1,000,000 entries, and one line of 100 MB of NUL bytes (the worst case of a legal menu),
#     in either page style: generate's peak memory / the menu file's size (target: at most 4);
#   - the window's Preview: the time from the last of quick changes until it shows them
#     (target: at most 300 ms), under a virtual display.
# A figure, not a test: run it on a quiet machine after the test command has built build/.
#   bash scripts/bench-generate.sh [BUILD-DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
generate="$build/cli/orrelis-generate"
floor="$build/tests/benchmarks/orrelis_site_floor"
for program in "$generate" "$floor"; do
  [ -x "$program" ] || { echo "bench-generate: $program is not built" >&2; exit 2; }
done
command -v hyperfine >/dev/null || { echo "bench-generate: hyperfine is missing (scripts/install-dependencies.sh test)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A menu file of N entries: depths that step at most one level deeper, titles with a few
# non-ASCII letters.
make_menu() {
  python3 - "$1" > "$2" <<'PY'
import random, sys
random.seed(1)
depth = 0
for i in range(int(sys.argv[1])):
    depth = random.randint(0, min(depth + 1, 3))
    print("+" * depth + f"Entry {i} \u00dcn\u00efcode|page{i}.html")
PY
}

# Times generate and the floor on one menu file, side by side; prints "generate-median floor-median"
# in seconds.
time_pair() {
  local menu="$1" name="$2" runs="$3" sizes=()
  # The floor writes as many files of the same sizes as the site that generate writes.
  rm -rf "$work/site"
  mkdir "$work/site"
  "$generate" -q -o "$work/site" "$menu"
  for file in "$work/site"/*; do
    sizes+=("$(stat -c %s "$file")")
  done
  hyperfine -N --style basic --warmup 2 --runs "$runs" --export-json "$work/$name.json" \
    -n "orrelis-generate ($name)" "$generate -q -o $work/site $menu" \
    -n "floor ($name)" "$floor $menu $work/floor ${sizes[*]}" >&2
  python3 - "$work/$name.json" <<'PY'
import json, sys
results = json.load(open(sys.argv[1]))["results"]
print(results[0]["median"], results[1]["median"])
PY
}

"$generate" --print-menu > "$work/menu-default.txt"
make_menu 10000 "$work/menu-10k.txt"
make_menu 100000 "$work/menu-100k.txt"
make_menu 1000000 "$work/menu-1m.txt"

read -r default_generate default_floor < <(time_pair "$work/menu-default.txt" "default menu" 30)
read -r small_generate small_floor < <(time_pair "$work/menu-10k.txt" "10,000 entries" 10)
read -r large_generate large_floor < <(time_pair "$work/menu-100k.txt" "100,000 entries" 10)

# Peak memory (maximum resident set) of one run, in KiB: peak_kib MENU [OPTION...]
peak_kib() {
  python3 - "$generate" "$work/site-memory" "$@" <<'PY'
import resource, subprocess, sys
subprocess.run([sys.argv[1], "-q", "-o", sys.argv[2], *sys.argv[4:], sys.argv[3]], check=True)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
}
peak_kib="$(peak_kib "$work/menu-1m.txt")"
menu_bytes="$(stat -c %s "$work/menu-1m.txt")"
head -c 100000000 /dev/zero > "$work/menu-nul.txt"
nul_classic_kib="$(peak_kib "$work/menu-nul.txt")"
nul_modern_kib="$(peak_kib "$work/menu-nul.txt" --page-style modern)"
nul_bytes="$(stat -c %s "$work/menu-nul.txt")"

python3 - "$default_generate" "$default_floor" "$small_generate" "$small_floor" "$large_generate" \
  "$large_floor" "$peak_kib" "$menu_bytes" "$nul_classic_kib" "$nul_modern_kib" "$nul_bytes" <<'PY'
import sys
dg, df, sg, sf, lg, lf = map(float, sys.argv[1:7])
peak = int(sys.argv[7]) * 1024
menu = int(sys.argv[8])
print()
print(f"default menu (23 entries): generate {dg * 1000:.2f} ms, floor {df * 1000:.2f} ms, "
      f"ratio {dg / df:.2f} (target <= 2)")
print(f"100,000 entries:           generate {lg * 1000:.1f} ms, floor {lf * 1000:.1f} ms, "
      f"ratio {lg / lf:.2f} (target <= 2)")
print(f"  time per entry beyond the default run: {(sg - dg) / 10000 * 1e6:.2f} us at 10,000, "
      f"{(lg - dg) / 100000 * 1e6:.2f} us at 100,000 (linear growth keeps these close)")
print(f"1,000,000 entries:         peak memory {peak / 1e6:.1f} MB, menu file {menu / 1e6:.1f} MB, "
      f"ratio {peak / menu:.2f} (target <= 4)")
nul_classic, nul_modern, nul = int(sys.argv[9]) * 1024, int(sys.argv[10]) * 1024, int(sys.argv[11])
print(f"one line of NUL bytes:     peak memory {nul_classic / 1e6:.1f} MB classic, {nul_modern / 1e6:.1f} MB modern, "
      f"menu file {nul / 1e6:.1f} MB, ratios {nul_classic / nul:.2f} and {nul_modern / nul:.2f} (target <= 4)")
PY

preview="$build/tests/benchmarks/orrelis_preview_benchmark"
if [ -x "$preview" ] && command -v xvfb-run >/dev/null; then
  xvfb-run -a -s "-screen 0 1280x1024x24" "$preview" 2>/dev/null
fi

#!/usr/bin/env bash
# Measures orrelis-generate --into on a site of 10,000 pages in three folder levels (about
# 10 KB each) against the floor of the same safe work (tests/benchmarks/pages_floor.cpp), the two
# timed side by side with hyperfine, and reports three ratios:
#   - a run that changes every page / the floor that reads every page and writes each one
#     safely (temporary file, fsync, rename) (target: at most 1.5);
#   - a second run that changes nothing / the floor that reads every page (target: at most 1.5);
#   - peak memory for 10,000 pages / peak memory for 100 pages (target: at most 2).
# A figure, not a test: run it on a quiet machine after the test command has built build/.
#   bash scripts/bench-into-site.sh [BUILD-DIR]
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$here/build}"
generate="$build/cli/orrelis-generate"
floor="$build/tests/benchmarks/orrelis_pages_floor"
for program in "$generate" "$floor"; do
  [ -x "$program" ] || { echo "bench-into-site: $program is not built" >&2; exit 2; }
done
command -v hyperfine >/dev/null || { echo "bench-into-site: hyperfine is missing (scripts/install-dependencies.sh test)" >&2; exit 2; }
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

# A site of N pages below SITE: ten folders of ten folders, the pages spread over the three
# levels, each with its own text around the markers.
make_site() {
  python3 - "$1" "$2" <<'PY'
import os, sys
pages, site = int(sys.argv[1]), sys.argv[2]
text = ("<p>" + "Bread and cakes from our own oven, every morning. " * 6 + "</p>\n") * 30
for i in range(pages):
    level = i % 3
    folder = [site, site + f"/s{i % 10}", site + f"/s{i % 10}/t{i // 10 % 10}"][level]
    os.makedirs(folder, exist_ok=True)
    with open(f"{folder}/page{i}.html", "w") as page:
        page.write(f"<!DOCTYPE html>\n<html lang=\"en\"><head><meta charset=\"utf-8\"><title>Page {i}</title></head>\n"
                   f"<body>\n<!-- orrelis:nav --><!-- /orrelis:nav -->\n<main><h1>Page {i}</h1>\n{text}</main>\n"
                   "</body></html>\n")
PY
}

# A menu of 30 entries linking to pages of every level.
python3 - > "$work/menu.txt" <<'PY'
for i in range(30):
    depth = 0 if i % 5 == 0 else 1
    level = i % 3
    folder = ["", f"s{i % 10}/", f"s{i % 10}/t{i // 10 % 10}/"][level]
    print("+" * depth + f"Entry {i}|{folder}page{i}.html")
PY

make_site 10000 "$work/fresh"
du -sh "$work/fresh" >&2
# The same site written once: the floors read and write pages of the sizes a run leaves.
cp -a "$work/fresh" "$work/written"
"$generate" -q --into "$work/written" "$work/menu.txt" >&2

# Each timed run starts from fresh copies (not timed): the run finds every page to change.
cat > "$work/prepare.sh" <<PREPARE
rm -rf "$work/site" "$work/floor-site"
cp -a "$work/fresh" "$work/site"
cp -a "$work/written" "$work/floor-site"
sync
PREPARE
hyperfine -N --style basic --runs 3 --export-json "$work/changes.json" --prepare "bash $work/prepare.sh" \
  -n "orrelis-generate --into (every page changes)" "$generate -q --into $work/site $work/menu.txt" \
  -n "floor (read every page, write each safely)" "$floor write $work/floor-site" >&2
hyperfine -N --style basic --warmup 1 --runs 5 --export-json "$work/unchanged.json" \
  -n "orrelis-generate --into (nothing changes)" "$generate -q --into $work/written $work/menu.txt" \
  -n "floor (read every page)" "$floor read $work/written" >&2

# Peak memory (maximum resident set) of one run, in KiB: peak_kib SITE
peak_kib() {
  python3 - "$generate" "$1" "$work/menu.txt" <<'PY'
import resource, subprocess, sys
subprocess.run([sys.argv[1], "-q", "--into", sys.argv[2], sys.argv[3]], check=True, stdout=subprocess.DEVNULL)
print(resource.getrusage(resource.RUSAGE_CHILDREN).ru_maxrss)
PY
}
make_site 100 "$work/small"
small_kib="$(peak_kib "$work/small")"
rm -rf "$work/site" && cp -a "$work/fresh" "$work/site"
large_kib="$(peak_kib "$work/site")"

python3 - "$work/changes.json" "$work/unchanged.json" "$small_kib" "$large_kib" <<'PY'
import json, sys
changes = json.load(open(sys.argv[1]))["results"]
unchanged = json.load(open(sys.argv[2]))["results"]
small, large = int(sys.argv[3]), int(sys.argv[4])
run, floor = changes[0]["median"], changes[1]["median"]
again, read = unchanged[0]["median"], unchanged[1]["median"]
print()
print(f"10,000 pages, every page changes: generate {run:.2f} s, floor {floor:.2f} s, ratio {run / floor:.2f} (target <= 1.5)")
print(f"10,000 pages, nothing changes:    generate {again * 1000:.0f} ms, reading every page {read * 1000:.0f} ms, "
      f"ratio {again / read:.2f} (target <= 1.5)")
print(f"peak memory: {large / 1024:.1f} MB for 10,000 pages, {small / 1024:.1f} MB for 100, ratio {large / small:.2f} "
      "(target <= 2)")
PY

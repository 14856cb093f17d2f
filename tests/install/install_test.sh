#!/usr/bin/env bash
# Usage: install_test.sh <cmake> <build dir> <icon checker> <desktop-file-validate>
# Installs the build into a temporary prefix and checks the installed program, launcher entry
# and icons.
set -euo pipefail
cmake="$1" build="$2" icon_check="$3" validate="$4"

prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

"$cmake" --install "$build" --prefix "$prefix"

[ -f "$prefix/bin/orrelis" ] && [ -x "$prefix/bin/orrelis" ] \
  || fail "bin/orrelis is missing or not executable"

# The command-line generator runs from the prefix without a display and writes a site.
generate="$prefix/bin/orrelis-generate"
if [ -x "$generate" ]; then
  (unset DISPLAY WAYLAND_DISPLAY; "$generate" -q -o "$prefix/site") \
    || fail "the installed orrelis-generate did not write a site"
  [ -f "$prefix/site/index.html" ] && [ -f "$prefix/site/hover_bg.png" ] \
    || fail "the installed orrelis-generate left files out"
else
  fail "bin/orrelis-generate is missing or not executable"
fi
manual="$prefix/share/man/man1/orrelis-generate.1"
[ -s "$manual" ] && grep -q '^\.TH ORRELIS-GENERATE 1 ' "$manual" \
  || fail "share/man/man1/orrelis-generate.1 is missing or not a manual page"

entry="$prefix/share/applications/orrelis.desktop"
if [ -f "$entry" ]; then
  "$validate" "$entry" || fail "desktop-file-validate rejects the launcher entry"
  # Each key must appear exactly once with exactly this value in the [Desktop Entry] group.
  for expected in "Type=Application" "Name=Orrelis" "Exec=orrelis %f" "Icon=orrelis" \
                  "Terminal=false" "Categories=Development;WebDevelopment;"; do
    key="${expected%%=*}"
    lines="$(sed -n '/^\[Desktop Entry\]/,/^\[/p' "$entry" | grep -E "^${key}[[:space:]]*=" || true)"
    [ "$lines" = "$expected" ] || fail "launcher entry has '${lines:-no $key}' instead of '$expected'"
  done
  grep -qE '^Comment=.+' "$entry" || fail "launcher entry has no Comment"
else
  fail "share/applications/orrelis.desktop is missing"
fi

# The user guide that F1 opens, where the program looks for it: share/orrelis beside bin.
guide="$prefix/share/orrelis/guide.html"
if [ -f "$guide" ]; then
  grep -q '<h1>Orrelis user guide</h1>' "$guide" || fail "share/orrelis/guide.html is not the user guide"
else
  fail "share/orrelis/guide.html is missing"
fi

for size in 16 32; do
  icon="$prefix/share/icons/hicolor/${size}x${size}/apps/orrelis.png"
  if [ -f "$icon" ]; then
    "$icon_check" "$icon" "$size" || fail "the ${size}x${size} icon is not the program's icon"
  else
    fail "share/icons/hicolor/${size}x${size}/apps/orrelis.png is missing"
  fi
done

if [ "$failures" -gt 0 ]; then
  echo "$failures install check(s) failed" >&2
  exit 1
fi
echo "install layout, launcher entry and icons are as expected"

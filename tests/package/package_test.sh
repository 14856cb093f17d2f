#!/usr/bin/env bash
# Usage: package_test.sh <cpack> <build dir> <version> <built orrelis-generate> <dpkg-deb>
#                        <desktop-file-validate> <appstreamcli> <lintian> <apt-cache>
# Builds the two Debian packages from the build tree and checks their control data (the
# command-line package's dependencies, followed to the end, hold no GUI library), their file
# lists, the command-line package unpacked and run alone, the window's program, desktop entry and
# AppStream data, and lintian's verdict on each.
set -euo pipefail
cpack="$1" build="$2" version="$3" built_generate="$4" dpkg_deb="$5" desktop_validate="$6"
appstreamcli="$7" lintian="$8" apt_cache="$9"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

metainfo=usr/share/metainfo/org.example.orrelis.metainfo.xml
desktop_entry=usr/share/applications/orrelis.desktop
generate_programs=(usr/bin/orrelis-generate)
generate_files=(usr/share/man/man1/orrelis-generate.1.gz
                usr/share/doc/orrelis-generate/copyright usr/share/doc/orrelis-generate/changelog.gz)
window_programs=(usr/bin/orrelis)
window_files=("$desktop_entry" "$metainfo"
              usr/share/icons/hicolor/16x16/apps/orrelis.png
              usr/share/icons/hicolor/32x32/apps/orrelis.png
              usr/share/man/man1/orrelis.1.gz
              usr/share/doc/orrelis/copyright usr/share/doc/orrelis/changelog.gz
              usr/share/orrelis/guide.html)
site_files=(index.html menu.css dynMenu.js browserdetect.js
            link_bg.jpg link_bg.png hover_bg.jpg hover_bg.png)
# Package names of the GUI stack: the toolkit's GUI port, GTK and what GTK draws with.
gui_packages='(gtk|gdk|pango|cairo|libx11|libwayland)'

# A strict umask: the packages' folders must still come out 0755.
echo "== cpack -G DEB (umask 077)"
(umask 077 && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out")
architecture="$(dpkg --print-architecture)"
generate_deb="$work/out/orrelis-generate_${version}_${architecture}.deb"
window_deb="$work/out/orrelis_${version}_${architecture}.deb"
for deb in "$generate_deb" "$window_deb"; do
  if [ ! -f "$deb" ]; then
    echo "FAIL: cpack wrote no $(basename "$deb"); it wrote:" >&2
    ls "$work/out" >&2
    exit 1
  fi
done

# The names in a Depends field, without versions or alternatives' bars.
depends_names() { tr ',|' '\n\n' <<<"$1" | sed 's/^ *//; s/[ (].*//' | grep -v '^$'; }
# The package that ships the library, on this system.
library_owner() { dpkg -S "*/$1" 2>/dev/null | head -n 1 | cut -d: -f1; }

# Checks the control data of one package; sets `depends` to its Depends field.
check_control() {
  local deb="$1" package="$2" info
  echo "== dpkg-deb --info $(basename "$deb")"
  info="$("$dpkg_deb" --info "$deb")"
  echo "$info"
  field() { sed -n "s/^ $1: //p" <<<"$info"; }
  [ "$(field Package)" = "$package" ] || fail "Package is '$(field Package)', not $package"
  [ "$(field Version)" = "$version" ] || fail "$package: Version is '$(field Version)', the project is $version"
  [ "$(field Homepage)" = "http://orrelis.example.org/" ] || fail "$package: Homepage is '$(field Homepage)'"
  depends="$(field Depends)"
}

# Fails unless Depends names whichever package ships the library.
expect_library_package() {
  local package="$1" library="$2" owner
  owner="$(library_owner "$library")"
  if [ -z "$owner" ]; then
    fail "no installed package ships $library"
  elif ! depends_names "$depends" | grep -qxF "$owner"; then
    fail "$package: Depends does not name $owner (which ships $library): '$depends'"
  fi
}

check_control "$generate_deb" orrelis-generate
generate_depends="$depends"
expect_library_package orrelis-generate libwx_baseu-3.2.so.0
gui_owner="$(library_owner libwx_gtk3u_core-3.2.so.0)"
if [ -n "$gui_owner" ] && depends_names "$generate_depends" | grep -qxF "$gui_owner"; then
  fail "orrelis-generate: Depends names the toolkit's GUI package $gui_owner"
fi

# Everything installing orrelis-generate brings in: its Depends followed to the end (real
# package names only; apt-cache shows virtual ones in <>).
echo "== the dependency closure of orrelis-generate"
mapfile -t direct < <(depends_names "$generate_depends")
closure="$("$apt_cache" depends --recurse --no-recommends --no-suggests --no-conflicts --no-breaks \
             --no-replaces --no-enhances "${direct[@]}" | grep -v '^ ' | grep -v '^<' | sort -u)"
echo "$(wc -l <<<"$closure") packages: $(tr '\n' ' ' <<<"$closure")"
grep -qx 'libc6' <<<"$closure" || fail "the closure does not even hold libc6: is apt-cache's output read right?"
for name in "${direct[@]}"; do
  grep -qxF "$name" <<<"$closure" || fail "the closure misses orrelis-generate's own dependency $name"
done
gui_in_closure="$(grep -E "$gui_packages" <<<"$closure" || true)"
[ -z "$gui_in_closure" ] || fail "installing orrelis-generate brings in GUI packages: $(tr '\n' ' ' <<<"$gui_in_closure")"

check_control "$window_deb" orrelis
expect_library_package orrelis libwx_gtk3u_core-3.2.so.0
# The Preview's web view is a hard dependency of the window (and of nothing else).
expect_library_package orrelis libwx_gtk3u_webview-3.2.so.0
webview_owner="$(library_owner libwx_gtk3u_webview-3.2.so.0)"
if [ -n "$webview_owner" ] && depends_names "$generate_depends" | grep -qxF "$webview_owner"; then
  fail "orrelis-generate: Depends names the web view package $webview_owner"
fi
grep -qF "orrelis-generate (= $version)" <<<"$depends" \
  || fail "orrelis: Depends does not name orrelis-generate (= $version): '$depends'"

# Mode, owner and path of every entry; the list must hold exactly the expected files.
check_contents() {
  local deb="$1" programs_name="$2[@]" files_name="$3[@]" contents entries path mode owner
  local programs=("${!programs_name}") files=("${!files_name}")
  echo "== dpkg-deb --contents $(basename "$deb")"
  contents="$("$dpkg_deb" --contents "$deb")"
  echo "$contents"
  entries="$(awk '{ sub(/^\.\//, "", $6); print $1, $2, $6 }' <<<"$contents")"
  for path in "${programs[@]}"; do
    grep -qxF -- "-rwxr-xr-x root/root $path" <<<"$entries" \
      || fail "$path is missing or not -rwxr-xr-x root/root"
  done
  for path in "${files[@]}"; do
    grep -qxF -- "-rw-r--r-- root/root $path" <<<"$entries" \
      || fail "$path is missing or not -rw-r--r-- root/root"
  done
  while read -r mode owner path; do
    case "$mode" in
      d*) [ "$mode $owner" = "drwxr-xr-x root/root" ] || fail "folder $path is $mode $owner" ;;
      *) printf '%s\n' "${programs[@]}" "${files[@]}" | grep -qxF -- "$path" \
           || fail "unexpected file in $(basename "$deb"): $path" ;;
    esac
  done <<<"$entries"
}
check_contents "$generate_deb" generate_programs generate_files
check_contents "$window_deb" window_programs window_files

echo "== orrelis-generate unpacked alone"
generate_root="$work/generate-root"
"$dpkg_deb" -x "$generate_deb" "$generate_root"
generate="$generate_root/usr/bin/orrelis-generate"
missing_libraries="$(ldd "$generate" | grep 'not found' || true)"
[ -z "$missing_libraries" ] || fail "orrelis-generate cannot find: $missing_libraries"
gui_libraries="$(ldd "$generate" | grep -E 'wx_gtk|libgtk|libgdk|libpango|libcairo' || true)"
[ -z "$gui_libraries" ] || fail "the packaged orrelis-generate links GUI libraries: $gui_libraries"
reported="$("$generate" --version)" || fail "orrelis-generate --version failed"
[ "$reported" = "orrelis-generate $version" ] \
  || fail "orrelis-generate --version printed '$reported'"
# Without a display, from its own tree; the same bytes as the build tree's program writes.
if env -u DISPLAY -u WAYLAND_DISPLAY "$generate" -o "$work/site"; then
  env -u DISPLAY -u WAYLAND_DISPLAY "$built_generate" -q -o "$work/site-built"
  for name in "${site_files[@]}"; do
    if [ ! -s "$work/site/$name" ]; then
      fail "the packaged orrelis-generate wrote no $name"
    elif ! cmp -s "$work/site/$name" "$work/site-built/$name"; then
      fail "$name from the package differs from the build tree's"
    fi
  done
else
  fail "orrelis-generate -o could not write a site without a display"
fi

echo "== orrelis unpacked"
root="$work/root"
"$dpkg_deb" -x "$window_deb" "$root"
missing_libraries="$(ldd "$root/usr/bin/orrelis" | grep 'not found' || true)"
[ -z "$missing_libraries" ] || fail "orrelis cannot find: $missing_libraries"

echo "== desktop-file-validate"
"$desktop_validate" "$root/$desktop_entry" || fail "desktop-file-validate rejects $desktop_entry"
echo "== appstreamcli validate --no-net"
"$appstreamcli" validate --no-net "$root/$metainfo" || fail "appstreamcli rejects $metainfo"
grep -qE '<image>https://[^<]+\.png</image>' "$root/$metainfo" \
  || fail "$metainfo has no https screenshot"
# The whole tree: the metainfo's launchable desktop entry and icon must be in the package.
"$appstreamcli" validate-tree --no-net "$root" || fail "appstreamcli validate-tree rejects the tree"

for deb in "$generate_deb" "$window_deb"; do
  echo "== lintian $(basename "$deb")"
  lintian_status=0
  "$lintian" --display-info --fail-on error,warning "$deb" || lintian_status=$?
  [ "$lintian_status" -eq 0 ] || fail "lintian reports errors or warnings on $(basename "$deb") (exit $lintian_status)"
done

if [ "$failures" -gt 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "both packages build, hold what they should, run from their trees and pass lintian; orrelis-generate needs no GUI package"

#!/usr/bin/env bash
# Usage: package_test.sh <cpack> <build dir> <version> <built orrelis-generate> <dpkg-deb>
#                        <desktop-file-validate> <appstreamcli> <lintian>
# Builds the Debian package from the build tree and checks its control data, its file list,
# the programs in the unpacked tree, the desktop entry, the AppStream data and lintian's verdict.
set -euo pipefail
cpack="$1" build="$2" version="$3" built_generate="$4" dpkg_deb="$5" desktop_validate="$6"
appstreamcli="$7" lintian="$8"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

metainfo=usr/share/metainfo/org.example.orrelis.metainfo.xml
desktop_entry=usr/share/applications/orrelis.desktop
programs=(usr/bin/orrelis usr/bin/orrelis-generate)
data_files=("$desktop_entry" "$metainfo"
            usr/share/icons/hicolor/16x16/apps/orrelis.png
            usr/share/icons/hicolor/32x32/apps/orrelis.png
            usr/share/man/man1/orrelis.1.gz usr/share/man/man1/orrelis-generate.1.gz
            usr/share/doc/orrelis/copyright usr/share/doc/orrelis/changelog.gz
            usr/share/orrelis/guide.html)
site_files=(index.html menu.css dynMenu.js browserdetect.js
            link_bg.jpg link_bg.png hover_bg.jpg hover_bg.png)

# A strict umask: the package's folders must still come out 0755.
echo "== cpack -G DEB (umask 077)"
(umask 077 && "$cpack" --config "$build/CPackConfig.cmake" -G DEB -B "$work/out")
deb="$work/out/orrelis_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  echo "FAIL: cpack wrote no $(basename "$deb"); it wrote:" >&2
  ls "$work/out" >&2
  exit 1
fi

echo "== dpkg-deb --info"
info="$("$dpkg_deb" --info "$deb")"
echo "$info"
field() { sed -n "s/^ $1: //p" <<<"$info"; }
[ "$(field Package)" = orrelis ] || fail "Package is '$(field Package)'"
[ "$(field Version)" = "$version" ] || fail "Version is '$(field Version)', the project is $version"
[ "$(field Homepage)" = "http://orrelis.example.org/" ] || fail "Homepage is '$(field Homepage)'"
depends="$(field Depends)"
# The toolkit's libraries as this system packages them: whichever packages ship the two
# libraries the programs link against must be named in Depends.
for library in libwx_gtk3u_core-3.2.so.0 libwx_baseu-3.2.so.0; do
  owner="$(dpkg -S "*/$library" | head -n 1 | cut -d: -f1)"
  if [ -z "$owner" ]; then
    fail "no installed package ships $library"
  elif ! tr ',' '\n' <<<"$depends" | sed 's/^ *//; s/[ (].*//' | grep -qxF "$owner"; then
    fail "Depends does not name $owner (which ships $library): '$depends'"
  fi
done

echo "== dpkg-deb --contents"
contents="$("$dpkg_deb" --contents "$deb")"
echo "$contents"
# Mode, owner and path of every entry; the list must hold exactly the expected files.
entries="$(awk '{ sub(/^\.\//, "", $6); print $1, $2, $6 }' <<<"$contents")"
for path in "${programs[@]}"; do
  grep -qxF -- "-rwxr-xr-x root/root $path" <<<"$entries" \
    || fail "$path is missing or not -rwxr-xr-x root/root"
done
for path in "${data_files[@]}"; do
  grep -qxF -- "-rw-r--r-- root/root $path" <<<"$entries" \
    || fail "$path is missing or not -rw-r--r-- root/root"
done
while read -r mode owner path; do
  case "$mode" in
    d*) [ "$mode $owner" = "drwxr-xr-x root/root" ] || fail "folder $path is $mode $owner" ;;
    *) printf '%s\n' "${programs[@]}" "${data_files[@]}" | grep -qxF -- "$path" \
         || fail "unexpected file in the package: $path" ;;
  esac
done <<<"$entries"

echo "== the unpacked tree"
root="$work/root"
"$dpkg_deb" -x "$deb" "$root"
generate="$root/usr/bin/orrelis-generate"
reported="$("$generate" --version)" || fail "orrelis-generate --version failed"
[ "$reported" = "orrelis-generate $version" ] \
  || fail "orrelis-generate --version printed '$reported'"
missing_libraries="$(ldd "$root/usr/bin/orrelis" | grep 'not found' || true)"
[ -z "$missing_libraries" ] || fail "orrelis cannot find: $missing_libraries"
# Without a display, from the unpacked tree; the same bytes as the build tree's program writes.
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

echo "== desktop-file-validate"
"$desktop_validate" "$root/$desktop_entry" || fail "desktop-file-validate rejects $desktop_entry"
echo "== appstreamcli validate --no-net"
"$appstreamcli" validate --no-net "$root/$metainfo" || fail "appstreamcli rejects $metainfo"
grep -qE '<image>https://[^<]+\.png</image>' "$root/$metainfo" \
  || fail "$metainfo has no https screenshot"
# The whole tree: the metainfo's launchable desktop entry and icon must be in the package.
"$appstreamcli" validate-tree --no-net "$root" || fail "appstreamcli validate-tree rejects the tree"

echo "== lintian"
lintian_status=0
"$lintian" --display-info --fail-on error "$deb" || lintian_status=$?
[ "$lintian_status" -eq 0 ] || fail "lintian reports errors (exit $lintian_status)"

if [ "$failures" -gt 0 ]; then
  echo "$failures package check(s) failed" >&2
  exit 1
fi
echo "the package builds, holds what it should, runs from its tree and passes lintian"

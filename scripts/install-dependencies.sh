#!/usr/bin/env bash
# Installs the Debian packages and npm modules Orrelis needs to build, run and be tested.
# Usage: install-dependencies.sh run|test
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(cmake g++ make pkg-config libwxgtk3.2-dev libwxgtk-webview3.2-dev libpng-dev libjpeg-dev shared-mime-info)
if [ "${1:-run}" = test ]; then
  packages+=(libgtest-dev libbenchmark-dev libgtk-3-dev xvfb xauth xdotool chromium
             clang libclang-rt-14-dev valgrind desktop-file-utils
             dpkg-dev file lintian appstream
             python3-dogtail python3-pyatspi at-spi2-core dbus-x11 dbus
             openbox wmctrl default-jre-headless hyperfine)
  # Node.js may come from elsewhere with npm built in; Debian's packages only when it is absent.
  command -v node >/dev/null 2>&1 || packages+=(nodejs)
  command -v npm >/dev/null 2>&1 || packages+=(npm)
fi

missing=()
for package in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "install ok installed" || missing+=("$package")
done
if [ ${#missing[@]} -gt 0 ]; then
  as_root=()
  [ "$(id -u)" -eq 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update
  DEBIAN_FRONTEND=noninteractive "${as_root[@]}" apt-get install -y "${missing[@]}"
fi

if [ "${1:-run}" = test ] && [ -f tests/browser/package.json ]; then
  # playwright-core and Lighthouse drive the system's chromium, and the Nu checker runs on
  # Debian's Java: no package script may download a browser or a Java runtime of its own.
  (cd tests/browser && PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --ignore-scripts)
fi

#!/usr/bin/env bash
# Installs what is missing, builds Orrelis and starts it in the current folder.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-dependencies.sh" run
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORRELIS_BUILD_TESTS=OFF -DORRELIS_BUILD_BENCHMARKS=OFF
cmake --build "$here/build" --target orrelis -j"$(nproc)"
exec "$here/build/app/orrelis" "$@"

#!/usr/bin/env bash
# Installs what is missing, builds Orrelis with its tests and runs the whole suite, the GUI
# tests under a virtual X server.
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
"$here/scripts/install-dependencies.sh" test

jobs="$(nproc)"
# The tests and benchmarks are asked for by name: scripts/run.sh builds into the same folder
# without them, and the folder's cache would otherwise keep that.
cmake -S "$here" -B "$here/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORRELIS_BUILD_TESTS=ON -DORRELIS_BUILD_BENCHMARKS=ON
cmake --build "$here/build" -j"$jobs"
cd "$here/build"
xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure

# The whole suite again, built with AddressSanitizer and UndefinedBehaviorSanitizer (lean:
# -O1, no benchmarks). Any report fails its test; only leaks inside system libraries are
# suppressed. The browser tests exercise only the generated files in node, so they are skipped, and
# so are the window-manager and dark-theme repeats of the window tests.
sanitize_build="$here/build-sanitize"
cmake -S "$here" -B "$sanitize_build" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g -DNDEBUG" -DORRELIS_SANITIZE=ON \
  -DORRELIS_BUILD_BENCHMARKS=OFF
cmake --build "$sanitize_build" -j"$jobs"
(
  cd "$sanitize_build"
  export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1"
  export UBSAN_OPTIONS="halt_on_error=1:print_stacktrace=1"
  export LSAN_OPTIONS="suppressions=$here/tests/sanitizer/lsan.supp:print_suppressions=0"
  xvfb-run -a -s "-screen 0 1280x1024x24" ctest --output-on-failure \
    -E 'orrelis_browser_tests|orrelis_modern_browser_tests|_window_manager$|_dark_theme$'
)

# The real program under valgrind: start, Generate, Exit.
ORRELIS_EXECUTABLE="$here/build/app/orrelis" bash "$here/scripts/run-valgrind.sh"

# The fuzz targets, about a minute each, in their own clang build.
bash "$here/scripts/run-fuzzers.sh"

#!/usr/bin/env bash
# Builds the libFuzzer targets with clang in their own build folder and runs each one for a
# bounded time on a copy of its seed corpus. Any crash, sanitizer report, leak, timeout or
# broken property fails the script; the input that caused it is kept in the build folder.
#   ORRELIS_FUZZ_BUILD_DIR  build folder (default: build-fuzz)
#   ORRELIS_FUZZ_SECONDS    run time per target (default: 60)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"
build="${ORRELIS_FUZZ_BUILD_DIR:-$here/build-fuzz}"
seconds="${ORRELIS_FUZZ_SECONDS:-60}"
jobs="$(nproc)"
targets=(item_line site_builders site_reader page_with_menu)

# Only the fuzz targets and the libraries they use are built; the tests folder is configured
# because it holds the fuzz folder, benchmarks are left out.
cmake -S "$here" -B "$build" -DCMAKE_CXX_COMPILER=clang++ -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DORRELIS_BUILD_TESTS=ON -DORRELIS_BUILD_FUZZERS=ON -DORRELIS_BUILD_BENCHMARKS=OFF
cmake --build "$build" -j"$jobs" --target "${targets[@]/#/orrelis_fuzz_}"

work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
artifacts="$build/fuzz-artifacts"
rm -rf "$artifacts"
mkdir -p "$artifacts"

export ASAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1:detect_leaks=1"
export UBSAN_OPTIONS="halt_on_error=1:abort_on_error=1:print_stacktrace=1"

for target in "${targets[@]}"; do
  cp -r "$here/tests/fuzz/corpus/$target" "$work/$target"
  echo "== fuzzing $target for ${seconds}s"
  if ! "$build/tests/fuzz/orrelis_fuzz_$target" "$work/$target" \
      -max_total_time="$seconds" -timeout=10 -rss_limit_mb=2048 -max_len=4096 \
      -print_final_stats=1 -artifact_prefix="$artifacts/$target-" 2>&1 | tee "$work/$target.log"; then
    echo "fuzz target $target found a fault; inputs kept in $artifacts:" >&2
    ls -l "$artifacts" >&2
    exit 1
  fi
done

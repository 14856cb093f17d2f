#!/usr/bin/env bash
# Runs the real program under valgrind's memcheck on a virtual X server: start, Generate with
# Alt+G, wait for the generated site, Exit with Alt+X. Fails on any invalid memory access, on
# any definite leak that valgrind reports after the system-library suppressions, and on any
# definite leak whose stack passes through our own code.
#   ORRELIS_EXECUTABLE   program to run (default: build/app/orrelis)
#   ORRELIS_GENERATE     the command line beside it, which writes the site the window must write
#                        (default: cli/orrelis-generate in the same build folder)
#   ORRELIS_VALGRIND_LOG where to keep valgrind's report (default: a file in the build folder)
set -euo pipefail
here="$(cd "$(dirname "$0")/.." && pwd)"

if [ "${1:-}" != --inside-display ]; then
  executable="${ORRELIS_EXECUTABLE:-$here/build/app/orrelis}"
  report="${ORRELIS_VALGRIND_LOG:-$(dirname "$(dirname "$executable")")/valgrind-orrelis.log}"
  generate="${ORRELIS_GENERATE:-$(dirname "$(dirname "$executable")")/cli/orrelis-generate}"
  [ -x "$executable" ] || { echo "no program at $executable; build it first" >&2; exit 1; }
  [ -x "$generate" ] || { echo "no orrelis-generate at $generate; build it first" >&2; exit 1; }
  exec xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-display "$executable" "$report" "$generate"
fi

executable="$2"
report="$3"
generate="$4"
# Under valgrind the program starts and exits in tens of seconds; these leave ample room.
start_timeout=300
generate_timeout=300
exit_timeout=600
valgrind_status=99

work="$(mktemp -d)"
program=""
cleanup() {
  if [ -n "$program" ] && kill -0 "$program" 2>/dev/null; then
    kill "$program" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

# Waits until the command succeeds or the time runs out.
wait_until() {
  local seconds="$1"
  shift
  local deadline=$((SECONDS + seconds))
  until "$@"; do
    if [ "$SECONDS" -ge "$deadline" ] || ! kill -0 "$program" 2>/dev/null; then
      return 1
    fi
    sleep 1
  done
}

# The site that the window's Generate must write: the default entries and settings, as the
# command line writes them.
expected="$work/expected"
"$generate" --quiet --output "$expected"

site_complete() {
  local file
  for file in "$expected"/*; do
    [ -s "$work/Output/${file##*/}" ] || return 1
  done
}

press() {
  # GTK takes keys only with focus, and with no window manager focus follows the pointer.
  timeout 30 xdotool mousemove --window "$window" 100 100 || true
  timeout 30 xdotool windowfocus --sync "$window" || true
  sleep 1
  xdotool key "$1"
}

# Ends the run with a message and the end of valgrind's report.
give_up() {
  echo "$1" >&2
  [ -f "$report" ] && tail -n 40 "$report" >&2
  exit 1
}

find_window() {
  window="$(xdotool search --onlyvisible --name '^Orrelis ' 2>/dev/null | head -n 1)"
  [ -n "$window" ]
}

cd "$work"
# The program runs in a fresh folder, so the site goes to <folder>/Output. GLib's slice
# allocator is bypassed so that its pools do not hide or fake leaks; the accessibility bridge
# is off because no accessibility bus runs here. A configuration folder of its own keeps the
# Preview hidden (the user's may say it was shown): its web engine is not ours to check.
mkdir -p "$work/config"
XDG_CONFIG_HOME="$work/config" G_SLICE=always-malloc G_DEBUG=gc-friendly NO_AT_BRIDGE=1 \
  valgrind --tool=memcheck --leak-check=full --show-leak-kinds=definite \
    --errors-for-leak-kinds=definite --error-exitcode="$valgrind_status" --num-callers=40 \
    --suppressions="$here/tests/valgrind/system-libraries.supp" --log-file="$report" \
    "$executable" &
program=$!
window=""

wait_until "$start_timeout" find_window || give_up "the program's window did not appear"
echo "window $window is up after ${SECONDS}s"
# A key press can be lost while the program is still busy under valgrind: try a few times
# (a second Generate only writes the same files again).
for attempt in 1 2 3; do
  press alt+g
  wait_until $((generate_timeout / 3)) site_complete && break
  kill -0 "$program" 2>/dev/null || give_up "the program ended before it generated the site"
done
site_complete || give_up "Alt+G did not generate the site in $work/Output"
echo "site generated after ${SECONDS}s"
diff -r "$expected" "$work/Output" >&2 || give_up "the window's site differs from the command line's"
# Let the run finish its last steps (link update, beep) before closing.
sleep 3

deadline=$((SECONDS + exit_timeout))
for attempt in 1 2 3; do
  press alt+x
  # The window goes first; valgrind's leak check then takes a while before the process ends.
  wait_until 60 bash -c '! xdotool search --onlyvisible --name "^Orrelis " >/dev/null 2>&1' || true
  find_window || break
done
while kill -0 "$program" 2>/dev/null && [ "$SECONDS" -lt "$deadline" ]; do
  sleep 1
done
kill -0 "$program" 2>/dev/null && give_up "the program did not exit after Alt+X"
status=0
wait "$program" || status=$?
program=""
echo "program and valgrind ended after ${SECONDS}s with status $status"
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost|still reachable" "$report" || true

failed=0
if grep -qE "Invalid (read|write|free)|Mismatched free|invalid (read|write)" "$report"; then
  echo "valgrind saw an invalid memory access:" >&2
  failed=1
fi
# A definite-leak record is the block from its "definitely lost" line to the next blank line.
# Our frames: a path in the source tree, or a C++ source line (the Debian libraries carry no
# line information, so only our code shows "file.cpp:N").
if awk -v sources="$here/" '
    /definitely lost in loss record/ { inRecord = 1; ours = 0; next }
    inRecord && /^==[0-9]+== *$/ { if (ours) found = 1; inRecord = 0; next }
    inRecord && (index($0, sources) || /\.(cpp|h):[0-9]+\)/) { ours = 1 }
    END { exit found ? 0 : 1 }' "$report"; then
  echo "a definite leak passes through our code" >&2
  failed=1
fi
if [ "$status" -eq "$valgrind_status" ]; then
  echo "valgrind reported errors (exit status $status)" >&2
  failed=1
elif [ "$status" -ne 0 ]; then
  echo "the program exited with status $status" >&2
  failed=1
fi
if [ "$failed" -ne 0 ]; then
  echo "full report: $report" >&2
  exit 1
fi
echo "valgrind: no invalid access and no definite leak of ours"

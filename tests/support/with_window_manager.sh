#!/bin/sh
# Runs a command with a window manager (openbox) managing the current X display, as on every
# real desktop: it moves and resizes frames after they are shown and sends their configure
# events late. Usage: with_window_manager.sh COMMAND [ARGUMENT...]
set -u
openbox --sm-disable >/dev/null 2>&1 &
manager=$!
# Until the manager has taken the display (it then answers wmctrl), at most ten seconds.
tries=0
until wmctrl -m >/dev/null 2>&1; do
    tries=$((tries + 1))
    if [ "$tries" -gt 100 ] || ! kill -0 "$manager" 2>/dev/null; then
        echo "with_window_manager.sh: openbox did not start" >&2
        kill "$manager" 2>/dev/null
        exit 1
    fi
    sleep 0.1
done
"$@"
status=$?
kill "$manager" 2>/dev/null
wait "$manager" 2>/dev/null
exit $status

#!/bin/sh
# Runs the end-to-end tests against the built program: run.sh <path of the orrelis executable>.
# Starts its own D-Bus session and X server, the accessibility bus inside them, and then the
# Python tests, which start the program and drive it by its labels and by real key presses.
set -u

here=$(cd "$(dirname "$0")" && pwd)

if [ "${ORRELIS_E2E_INSIDE:-}" != 1 ]; then
    if [ $# -ne 1 ]; then
        echo "usage: $0 <orrelis executable>" >&2
        exit 2
    fi
    ORRELIS_EXECUTABLE=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
    ORRELIS_E2E_INSIDE=1
    export ORRELIS_EXECUTABLE ORRELIS_E2E_INSIDE
    exec dbus-run-session -- xvfb-run -a -s "-screen 0 1280x1024x24" sh "$here/run.sh"
fi

# Inside the new session: the accessibility bus, and the toolkit bridge for GTK programs (the
# Python side's dogtail also checks for it before it talks to the bus).
/usr/libexec/at-spi-bus-launcher --launch-immediately &
bus_launcher=$!
GTK_MODULES=gail:atk-bridge
NO_AT_BRIDGE=0
export GTK_MODULES NO_AT_BRIDGE

# Debian's interpreter: dogtail and pyatspi are Debian packages.
PYTHONDONTWRITEBYTECODE=1
export PYTHONDONTWRITEBYTECODE
cd "$here" && /usr/bin/python3 -u -W ignore::DeprecationWarning test_orrelis.py
status=$?

kill "$bus_launcher" 2>/dev/null
wait "$bus_launcher" 2>/dev/null
exit $status

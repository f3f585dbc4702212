#!/bin/sh
# Runs the screen-reader tests on a desktop of their own: an X server, a session bus and the
# accessibility bus, in a scratch folder that is the runtime folder too.
# accessibility-session.sh LISTENER WINDOWS [gtest arguments]
set -eu
listener=$1
windows=$2
shift 2
. "$(dirname "$0")/../gui/app/private-display.sh"
unset GTEST_FILTER GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX

dbus-daemon --session --nofork --nopidfile --print-address=3 3>"$work/bus" >/dev/null 2>&1 &
pids="$pids $!"
for _ in $(seq 100); do [ -s "$work/bus" ] && break; sleep 0.1; done
[ -s "$work/bus" ] || { echo "dbus-daemon gave no address"; exit 1; }
DBUS_SESSION_BUS_ADDRESS=$(head -n 1 "$work/bus")
export DBUS_SESSION_BUS_ADDRESS

launcher=$(command -v at-spi-bus-launcher || echo /usr/libexec/at-spi-bus-launcher)
"$launcher" --launch-immediately >/dev/null 2>&1 &
pids="$pids $!"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 NO_AT_BRIDGE=0
"$listener" "$windows" "$@"

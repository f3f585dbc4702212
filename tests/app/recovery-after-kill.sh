#!/bin/sh
# Types into the real program on a private X server, kills it, starts it again, answers Yes to
# the recovery question and saves: the typed words must be in the saved file.
set -eu
exe=$1
work=$(mktemp -d)
display=":$((300 + $$ % 600))"
pids=""
cleanup() {
    for pid in $pids; do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_DATA_HOME="$work/data" XDG_RUNTIME_DIR="$work/run" DISPLAY="$display"
unset QT_QPA_PLATFORM
mkdir -p "$XDG_DATA_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"

Xvfb "$display" -screen 0 1024x768x24 -nolisten tcp >/dev/null 2>&1 &
pids="$pids $!"
for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
openbox >/dev/null 2>&1 &
pids="$pids $!"

# Windows come and go (the splash), so a search may fail on one that just closed: ask again.
wait_for_window() {
    for _ in $(seq 200); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no window named $1"
    return 1
}
# Keys go to the active window, so wait until the named one has the focus (the splash is gone).
wait_for_active() {
    for _ in $(seq 200); do
        [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    echo "$1 never became active"
    return 1
}
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }

"$exe" >/dev/null 2>&1 &
first=$!
pids="$pids $first"
wait_for_window "Tallowby  1.2"
wait_for_active "Tallowby  1.2"
keys alt+p
xdotool type --delay 30 "precious words"
keys alt+t # back to the main view, which keeps the recovery copy
for _ in $(seq 50); do [ -f "$XDG_DATA_HOME/Tallowby/recovery.kov" ] && break; sleep 0.1; done
[ -f "$XDG_DATA_HOME/Tallowby/recovery.kov" ] || { echo "no recovery copy was written"; exit 1; }
kill -9 "$first"

"$exe" >/dev/null 2>&1 &
pids="$pids $!"
wait_for_window "TALLOW"
wait_for_active "TALLOW"
keys Return # Yes, restore
wait_for_active "Tallowby  1.2"
keys ctrl+s
wait_for_window "Tallowby Save File"
wait_for_active "Tallowby Save File"
keys ctrl+a
xdotool type --delay 20 "$work/saved.kov"
keys Return
for _ in $(seq 50); do [ -f "$work/saved.kov" ] && break; sleep 0.1; done
# The text of the Plus section starts at byte 2172.
dd if="$work/saved.kov" bs=1 skip=2172 count=14 2>/dev/null | grep -q "precious words" ||
    { echo "the typed words did not come back"; exit 1; }
echo "typed words recovered"

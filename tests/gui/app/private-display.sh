# Sourced by the tests that run windows on a display of their own: a scratch folder that holds
# the user's folders and the runtime folder, and an X server on a free display. Every process
# added to $pids is ended, and the folder removed, when the test ends.
set -eu
work=$(mktemp -d)
pids=""
cleanup() {
    for pid in $pids; do kill -9 "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap cleanup EXIT

export XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
unset QT_QPA_PLATFORM
mkdir -p "$XDG_DATA_HOME" "$XDG_CONFIG_HOME" && mkdir -m 700 "$XDG_RUNTIME_DIR"
cd "$work"

# The server picks a free display itself and writes its number once it takes clients, so tests
# running side by side never meet on one display. Under load a server was seen to name a display
# nobody could then open (openbox: "Failed to open the display"): one that does not answer is
# ended and another started.
start_display() {
    : >"$work/display"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
    server=$!
    pids="$pids $server"
    for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
    [ -s "$work/display" ] || return 1
    DISPLAY=":$(head -n 1 "$work/display")"
    export DISPLAY
    xdotool getdisplaygeometry >/dev/null 2>&1
}
for attempt in 1 2 3 4 5; do
    start_display && break
    kill -9 "$server" 2>/dev/null || true
    [ "$attempt" -lt 5 ] || { echo "no X server answered on the display it named"; exit 1; }
done

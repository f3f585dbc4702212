# Sourced by the tests that drive the real program on a private X server as a user would:
# a scratch folder, the server with a window manager, and helpers to wait for windows and type.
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
# running side by side never meet on one display.
Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp 3>"$work/display" >/dev/null 2>&1 &
pids="$pids $!"
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { echo "Xvfb gave no display"; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
openbox >/dev/null 2>&1 &
pids="$pids $!"

# Windows come and go (the splash), so a search may fail on one that just closed: ask again.
# A minute at most: on a loaded machine a first start can take far longer than it does alone.
wait_for_window() {
    for _ in $(seq 600); do
        xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 && return 0
        sleep 0.1
    done
    echo "no window named $1"
    return 1
}
# Keys go to the active window, so wait until the named one has the focus (the splash is gone).
wait_for_active() {
    for _ in $(seq 600); do
        [ "$(xdotool getactivewindow getwindowname 2>/dev/null)" = "$1" ] && return 0
        sleep 0.1
    done
    echo "$1 never became active"
    return 1
}
keys() { xdotool key --delay 80 "$@"; sleep 0.3; }
# Waits up to about five seconds for a file to appear.
wait_for_file() {
    for _ in $(seq 50); do [ -e "$1" ] && return 0; sleep 0.1; done
    return 1
}
# The text of the Plus section starts at byte 2172 of a project file.
plus_text_is() {
    [ "$(dd if="$1" bs=1 skip=2172 count=${#2} 2>/dev/null)" = "$2" ]
}
# The recovery copies of running or gone instances, not those set aside, newest last.
recovery="$XDG_DATA_HOME/Tallowby/recovery"
live_copies() {
    ls -tr "$recovery" 2>/dev/null | grep '\.kov$' | grep -v '^set-aside-' || true
}
copy_count() { live_copies | wc -l; }
# Waits up to about five seconds for the number of live copies to become $1.
wait_for_copies() {
    for _ in $(seq 50); do [ "$(copy_count)" -eq "$1" ] && return 0; sleep 0.1; done
    echo "expected $1 recovery copies, found: $(live_copies | tr '\n' ' ')"
    return 1
}
mode_of() { stat -c %a "$1"; }
# Brings the main window of the process $1 forward and waits until it has the focus.
activate_main_of() {
    window=$(xdotool search --all --sync --onlyvisible --pid "$1" --name "^Tallowby  1.2$" | head -n 1)
    xdotool windowactivate --sync "$window"
    wait_for_active "Tallowby  1.2"
}

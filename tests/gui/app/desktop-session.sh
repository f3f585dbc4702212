# Sourced by the tests that drive the real program on a private X server as a user would:
# the display of private-display.sh with a window manager, and helpers to wait for windows and type.
. "$(dirname "$0")/private-display.sh"
openbox >"$work/openbox.log" 2>&1 &
pids="$pids $!"
# Windows mapped before the manager runs are never managed as the tests expect (no activation,
# no focus), so wait until it answers for the desktops, which only a manager does. A minute at
# most, as for windows: on a loaded machine ten seconds were not always enough.
for _ in $(seq 600); do xdotool get_desktop >/dev/null 2>&1 && break; sleep 0.1; done
xdotool get_desktop >/dev/null 2>&1 || { echo "openbox did not start:"; cat "$work/openbox.log"; exit 1; }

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
# A search meets windows that close under it (the splash) and then fails with BadWindow: ask again.
activate_main_of() {
    for _ in $(seq 600); do
        window=$(xdotool search --all --onlyvisible --pid "$1" --name "^Tallowby  1.2$" 2>/dev/null | head -n 1)
        [ -n "$window" ] && xdotool windowactivate --sync "$window" >/dev/null 2>&1 && break
        sleep 0.1
    done
    wait_for_active "Tallowby  1.2"
}

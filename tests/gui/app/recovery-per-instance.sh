#!/bin/sh
# Two instances of the real program that share a home but not a runtime directory (two logins
# of one user): each keeps its own recovery copy, neither is offered the other's while it runs,
# and after a SIGKILL of one a new start in its runtime directory restores only its copy.
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-session.sh"
mkdir -m 700 "$work/run-a" "$work/run-b"

# start <runtime directory>: starts an instance there; its process id is in $started.
start() {
    XDG_RUNTIME_DIR="$1" "$exe" >/dev/null 2>&1 &
    started=$!
    pids="$pids $started"
}
type_into_plus() {
    keys alt+p
    xdotool type --delay 30 "$1"
}
# The copy whose Plus text is $1.
copy_holding() {
    for copy in $(live_copies); do
        plus_text_is "$recovery/$copy" "$1" && { echo "$copy"; return 0; }
    done
    return 1
}
restore_in() {
    start "$1"
    wait_for_window "^TALLOW$"
    wait_for_active "TALLOW"
    keys Return # Yes, restore
}

start "$work/run-a"
a=$started
wait_for_window "Tallowby  1.2"
activate_main_of "$a"
type_into_plus "alpha words"
wait_for_copies 1
copy_a=$(copy_holding "alpha words") || { echo "the first instance kept no copy"; exit 1; }

start "$work/run-b"
b=$started
activate_main_of "$b"
sleep 1
if xdotool search --all --onlyvisible --pid "$b" --name "^TALLOW$" >/dev/null 2>&1; then
    echo "the second instance was offered the first one's live copy"
    exit 1
fi
type_into_plus "beta words"
wait_for_copies 2
copy_b=$(copy_holding "beta words") || { echo "the second instance kept no copy"; exit 1; }

kill -9 "$b"
restore_in "$work/run-b"
c=$started
# The restored work becomes the new instance's copy; the first instance's stays as it was.
for _ in $(seq 50); do [ ! -e "$recovery/$copy_b" ] && break; sleep 0.1; done
wait_for_copies 2
[ -e "$recovery/$copy_a" ] && plus_text_is "$recovery/$copy_a" "alpha words" ||
    { echo "the running instance's copy was touched"; exit 1; }
copy_c=$(copy_holding "beta words") || { echo "the killed instance's work did not come back"; exit 1; }
[ "$copy_c" != "$copy_b" ] || { echo "the killed instance's copy was not taken over"; exit 1; }

kill -9 "$a"
restore_in "$work/run-a"
for _ in $(seq 50); do [ ! -e "$recovery/$copy_a" ] && break; sleep 0.1; done
wait_for_copies 2
copy_holding "alpha words" >/dev/null || { echo "the first instance's work did not come back"; exit 1; }
plus_text_is "$recovery/$copy_c" "beta words" || { echo "the running instance's copy was touched"; exit 1; }
kill -0 "$c" || { echo "an instance ended"; exit 1; }
echo "each instance restored only its own copy"

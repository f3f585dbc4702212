#!/bin/sh
# Types into the real program on a private X server, kills it, starts it again, answers Yes to
# the recovery question and saves: the typed words must be in the saved file.
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-session.sh"

"$exe" >/dev/null 2>&1 &
first=$!
pids="$pids $first"
wait_for_window "Tallowby  1.2"
wait_for_active "Tallowby  1.2"
keys alt+p
xdotool type --delay 30 "precious words"
keys alt+t # back to the main view, which keeps the recovery copy
wait_for_file "$XDG_DATA_HOME/Tallowby/recovery.kov" || { echo "no recovery copy was written"; exit 1; }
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
wait_for_file "$work/saved.kov"
plus_text_is "$work/saved.kov" "precious words" || { echo "the typed words did not come back"; exit 1; }
echo "typed words recovered"

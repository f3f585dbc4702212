#!/bin/sh
# Types into the real program on a private X server and, as soon as the typing stops, kills it;
# starts it again, answers Yes to the recovery question and saves: the typed words must be in
# the saved file. The copy and its folder are the user's alone.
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
# No view switch, no save: the copy must follow the typing by itself.
wait_for_copies 1 || { echo "no recovery copy followed the typing"; exit 1; }
copy="$recovery/$(live_copies)"
kill -9 "$first"
[ "$(mode_of "$recovery")" = 700 ] || { echo "the recovery folder is $(mode_of "$recovery")"; exit 1; }
[ "$(mode_of "$copy")" = 600 ] || { echo "the recovery copy is $(mode_of "$copy")"; exit 1; }
[ "$(mode_of "${copy%.kov}.name")" = 600 ] || { echo "the name file is $(mode_of "${copy%.kov}.name")"; exit 1; }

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

#!/bin/sh
# Floods the running program's channel with idle connections, more than it may open descriptors,
# then hands it a file from a second start and saves a change to it: it must do both.
exe=$1
flood=$2
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-session.sh"

cp "$here/../../../docs/example.kov" "$work/plan.kov"

prlimit --nofile=1024:1024 "$exe" >/dev/null 2>&1 &
first=$!
pids="$pids $first"
wait_for_window "Tallowby  1.2"
wait_for_active "Tallowby  1.2"

mkfifo "$work/hold"
"$flood" "$XDG_RUNTIME_DIR/tallowby.channel" 1100 <"$work/hold" >"$work/flood.out" &
pids="$pids $!"
exec 3>"$work/hold" # the flood lasts until this ends
for _ in $(seq 100); do grep -q flooding "$work/flood.out" && break; sleep 0.1; done
grep -q flooding "$work/flood.out" || { echo "the flood did not connect"; exit 1; }

"$exe" "$work/plan.kov" >/dev/null 2>&1 || { echo "the second start was not taken"; exit 1; }
wait_for_active "Tallowby  1.2"
keys alt+p
keys ctrl+a
xdotool type --delay 30 "flood survived"
keys alt+t
keys ctrl+s
sleep 1
kill -0 "$first" || { echo "the program died"; exit 1; }
plus_text_is "$work/plan.kov" "flood survived" || { echo "the change was not saved"; exit 1; }
echo "handed over and saved under a flood"

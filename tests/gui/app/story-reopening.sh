#!/bin/sh
# The news story is kept between openings; on a desktop whose window manager frames it, a later
# opening shows it where the first one did, frame and inside.
exe=$1
here=$(cd "$(dirname "$0")" && pwd)
. "$here/desktop-session.sh"
"$exe" >/dev/null 2>&1 &
program=$!
pids="$pids $program"
activate_main_of "$program"

# Opens the story by its keys and prints where its inside is on the screen, then closes it.
story_place() {
    keys alt+w n
    wait_for_active "News Story" || exit 1
    story=$(xdotool getactivewindow)
    xdotool getwindowgeometry "$story" | sed -n 's/^ *Position: \([0-9]*,[0-9]*\).*/\1/p'
    keys alt+x
    wait_for_active "Tallowby  1.2" || exit 1
}

first=$(story_place) || exit 1
second=$(story_place) || exit 1
[ -n "$first" ] || { echo "the story's place was not read"; exit 1; }
[ "$first" = "$second" ] || { echo "the story opened at $first, then at $second"; exit 1; }
echo "the story opened twice at $first"

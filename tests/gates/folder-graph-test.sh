#!/bin/sh
# scripts/folder-graph on small made-up source trees: the graph it prints, and the circles and
# upward includes it refuses.
set -eu
script=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

# file PATH INCLUDED...: a source file under the current tree that includes each INCLUDED.
file() {
    path="$tree/$1"
    shift
    mkdir -p "$(dirname "$path")"
    : >"$path"
    for included in "$@"; do
        printf '#include %s\n' "$included" >>"$path"
    done
}

# expect STATUS EXPECTED-OUTPUT: the script run on the current tree.
expect() {
    status=0
    "$script" "$tree" >"$work/out" 2>&1 || status=$?
    printf '%s\n' "$2" >"$work/expected"
    if [ "$status" -ne "$1" ] || ! cmp -s "$work/out" "$work/expected"; then
        echo "--- $tree: exit status $status, wanted $1; output:"
        cat "$work/out"
        echo "--- wanted:"
        cat "$work/expected"
        failures=$((failures + 1))
    fi
}

# Layers: includes of the own folder, of the system and of files that are not there count for
# nothing; an include with blanks inside the directive still counts.
tree="$work/layers"
file core/document/Record.h '<string>' '"core/document/Texts.h"'
file core/document/Texts.h
file core/search/Search.h '"core/document/Record.h"' '"core/search/Missing.h"'
file gui/app/Main.cpp '"gui/window/Window.h"' '<QApplication>'
file gui/window/Window.h '"core/search/Search.h"'
printf '  #  include "core/document/Texts.h" // texts\n' >>"$tree/gui/window/Window.h"
expect 0 "core/document -> (nothing)
core/search -> core/document
gui/app -> gui/window
gui/window -> core/document, core/search"

# Two folders that include each other.
tree="$work/pair"
file gui/document/Commands.cpp '"gui/window/Window.h"'
file gui/window/Window.cpp '"gui/document/Commands.h"'
file gui/document/Commands.h
file gui/window/Window.h
expect 1 "gui/document -> gui/window
gui/window -> gui/document

Folders that include each other in a circle:
  gui/document -> gui/window -> gui/document
    gui/document/Commands.cpp includes gui/window/Window.h
    gui/window/Window.cpp includes gui/document/Commands.h"

# Every two folders that include each other are named, each pair once.
tree="$work/pairs"
file gui/app/App.cpp '"gui/views/View.h"' '"gui/window/Window.h"'
file gui/window/Window.cpp '"gui/app/App.h"' '"gui/views/View.h"'
file gui/views/View.cpp '"gui/window/Window.h"'
file gui/app/App.h
file gui/views/View.h
file gui/window/Window.h
expect 1 "gui/app -> gui/views, gui/window
gui/views -> gui/window
gui/window -> gui/app, gui/views

Folders that include each other in a circle:
  gui/app -> gui/window -> gui/app
    gui/app/App.cpp includes gui/window/Window.h
    gui/window/Window.cpp includes gui/app/App.h
  gui/views -> gui/window -> gui/views
    gui/views/View.cpp includes gui/window/Window.h
    gui/window/Window.cpp includes gui/views/View.h"

# A circle through three folders is one circle, however it is met, and its shortest way is shown.
tree="$work/three"
file gui/c/C.h '"gui/a/A.h"'
file gui/b/B.h '"gui/c/C.h"'
file gui/a/A.h '"gui/b/B.h"' '"gui/d/D.h"'
file gui/d/D.h '"gui/e/E.h"'
file gui/e/E.h '"gui/a/A.h"'
expect 1 "gui/a -> gui/b, gui/d
gui/b -> gui/c
gui/c -> gui/a
gui/d -> gui/e
gui/e -> gui/a

Folders that include each other in a circle:
  gui/a -> gui/b -> gui/c -> gui/a
    gui/a/A.h includes gui/b/B.h
    gui/b/B.h includes gui/c/C.h
    gui/c/C.h includes gui/a/A.h
  gui/a -> gui/d -> gui/e -> gui/a
    gui/a/A.h includes gui/d/D.h
    gui/d/D.h includes gui/e/E.h
    gui/e/E.h includes gui/a/A.h"

# The logic library reaching up into the windows library, with no circle.
tree="$work/upward"
file core/search/Search.h '"gui/app/State.h"'
file gui/app/State.h
expect 1 "core/search -> gui/app
gui/app -> (nothing)

The logic library includes the windows library:
  core/search/Search.h includes gui/app/State.h"

[ "$failures" -eq 0 ]

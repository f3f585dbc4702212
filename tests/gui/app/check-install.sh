#!/bin/sh
# Installs as a user would, with make install into a scratch prefix, and checks what a desktop
# reads from there: the file type of a project, the program that opens it, the metadata.
set -eu
source=$1
build=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# A home folder's name may hold a blank; the desktop must still start the program from there.
prefix="$work/my prefix"
app=org.tallowby.Tallowby

make -s -C "$source" install BUILD="$build" PREFIX="$prefix" >"$work/install.log" 2>&1 ||
    { cat "$work/install.log"; exit 1; }
grep -q "Running update-mime-database $prefix/share/mime" "$work/install.log"
grep -q "Running update-desktop-database $prefix/share/applications" "$work/install.log"
test -x "$prefix/bin/tallowby"
# Printing is a module the program loads from its library folder the first time it prints; the
# program itself does not link Qt Print Support. Nor Qt Network, which every start would load with
# its Kerberos and proxy libraries: the single-instance channel is a plain local socket.
test -f "$prefix/lib/tallowby/libtallowby_printsupport.so"
for library in libQt6PrintSupport libQt6Network; do
    if readelf -d "$prefix/bin/tallowby" | grep -q "$library"; then
        echo "the installed program links $library"
        exit 1
    fi
done
if readelf -S "$prefix/bin/tallowby" | grep -q '\.symtab'; then
    echo "the installed program is not stripped"
    exit 1
fi
desktop-file-validate "$prefix/share/applications/$app.desktop"
grep -qxF "Exec=\"$prefix/bin/tallowby\" %f" "$prefix/share/applications/$app.desktop" ||
    { echo "the desktop entry does not name the installed program"; exit 1; }
xmllint --noout "$prefix/share/mime/packages/$app.xml"
appstreamcli validate --no-net --strict "$prefix/share/metainfo/$app.metainfo.xml"
# The identification number's bytes, F0 12, are what the database matches at offset 0.
od -An -tx1 "$prefix/share/mime/magic" | tr -d ' \n' | grep -q 'f012'
test -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg"
for size in 48 256; do
    test -s "$prefix/share/icons/hicolor/${size}x$size/apps/$app.png"
done

# A desktop that knows only this prefix: no user folders, and the prefix's bin not on the path, as
# ~/.local/bin is on no fresh session's.
empty="$work/empty"
mkdir -p "$empty" "$work/files"
desktop() {
    env PATH=/usr/bin:/bin XDG_DATA_DIRS="$prefix/share" XDG_DATA_HOME="$empty" \
        XDG_CONFIG_HOME="$empty" XDG_CONFIG_DIRS="$empty" "$@"
}
# A project file by its name, and one without the extension by its identification number.
printf '\360\022' >"$work/files/plan.kov"
head -c 29368 /dev/zero >>"$work/files/plan.kov"
cp "$work/files/plan.kov" "$work/files/notes"
for file in plan.kov notes; do
    desktop gio info -a standard::content-type "$work/files/$file" |
        grep -q 'standard::content-type: application/x-tallowby-project' ||
        { echo "gio does not see $file as a Tallowby project"; exit 1; }
done
desktop gio mime application/x-tallowby-project | grep -q "Default application for .*: $app.desktop" ||
    { echo "gio names no program for Tallowby projects"; exit 1; }

# A package staged with DESTDIR runs the databases itself, later, on the real prefix.
make -s -C "$source" install BUILD="$build" PREFIX=/usr/local DESTDIR="$work/stage" >"$work/stage.log" 2>&1 ||
    { cat "$work/stage.log"; exit 1; }
grep -q "DESTDIR is set" "$work/stage.log"
# In a system program folder the entry names the program plainly, as the packages' entries do.
grep -qx 'Exec=tallowby %f' "$work/stage/usr/local/share/applications/$app.desktop"
test -f "$work/stage/usr/local/share/mime/packages/$app.xml"
test ! -e "$work/stage/usr/local/share/mime/mime.cache"
test ! -e "$work/stage/usr/local/share/applications/mimeinfo.cache"
echo "install tree is complete"

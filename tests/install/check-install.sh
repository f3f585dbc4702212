#!/bin/sh
# Installs into a scratch prefix and checks what a desktop reads from there.
set -eu
build=$1
prefix=$(mktemp -d)
trap 'rm -rf "$prefix"' EXIT

cmake --install "$build" --prefix "$prefix" >/dev/null
app=org.tallowby.Tallowby
test -x "$prefix/bin/tallowby"
desktop-file-validate "$prefix/share/applications/$app.desktop"
grep -qx 'Exec=tallowby %f' "$prefix/share/applications/$app.desktop"
xmllint --noout "$prefix/share/mime/packages/$app.xml"
update-mime-database "$prefix/share/mime"
test -f "$prefix/share/mime/application/x-tallowby-project.xml"
# The identification number's bytes, F0 12, are what the database matches at offset 0.
od -An -tx1 "$prefix/share/mime/magic" | tr -d ' \n' | grep -q 'f012'
test -f "$prefix/share/icons/hicolor/scalable/apps/$app.svg"
for size in 48 256; do
    test -s "$prefix/share/icons/hicolor/${size}x$size/apps/$app.png"
done
echo "install tree is complete"

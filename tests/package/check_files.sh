#!/bin/sh
# Checks that the staging root holds the program and everything the desktop
# needs to show it in its menu and software centre, under the desktop id.
#
#     check_files.sh STAGING_ROOT APP_ID HEART_SVG
set -eu
stage=$1 id=$2 heart=$3
failed=0

if [ ! -x "$stage/usr/bin/virtuele-telvora" ]; then
    echo "missing or not executable: /usr/bin/virtuele-telvora" >&2
    failed=1
fi
icons=/usr/share/icons/hicolor
for file in "/usr/share/applications/$id.desktop" "/usr/share/metainfo/$id.metainfo.xml" \
    "$icons/16x16/apps/$id.png" "$icons/32x32/apps/$id.png" "$icons/48x48/apps/$id.png" \
    "$icons/64x64/apps/$id.png" "$icons/128x128/apps/$id.png" "$icons/256x256/apps/$id.png"; do
    if [ ! -s "$stage$file" ]; then
        echo "missing or empty: $file" >&2
        failed=1
    fi
done
if ! cmp "$heart" "$stage$icons/scalable/apps/$id.svg"; then
    echo "the scalable icon is not the heart" >&2
    failed=1
fi
exit $failed

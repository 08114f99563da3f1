#!/bin/sh
# Checks the package's name, version and dependencies. dpkg-shlibdeps finds
# the libraries the program links; what it loads or asks for by name at run
# time (Qt's platform plugins, the fonts) must be named by hand.
#
#     check_control.sh PACKAGE_DIR NAME VERSION
set -eu
out=$1 name=$2 version=$3

set -- "$out/${name}_${version}_"*.deb
if [ ! -f "$1" ]; then
    echo "no package ${name}_${version}_*.deb in $out" >&2
    exit 1
fi
deb=$1
failed=0

field() { dpkg-deb --field "$deb" "$1"; }
expect() { # FIELD VALUE
    actual=$(field "$1")
    if [ "$actual" != "$2" ]; then
        echo "$1: expected '$2', found '$actual'" >&2
        failed=1
    fi
}
expect Package "$name"
expect Version "$version"
expect Section education

depends=$(field Depends)
echo "Depends: $depends"
for package in libc6 libqt6core6 libqt6gui6 libqt6widgets6 libqt6svg6 \
    qt6-qpa-plugins qt6-translations-l10n fonts-liberation fonts-dejavu-core; do
    # Each entry is a name, perhaps followed by a version in brackets.
    if ! printf '%s\n' "$depends" | tr ',' '\n' | grep -Eq "^ *$package( \(.*\))? *$"; then
        echo "Depends lacks $package" >&2
        failed=1
    fi
done
exit $failed

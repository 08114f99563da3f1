#!/bin/sh
# Builds the Debian package from the build tree with cpack, as the README
# tells a club to, and unpacks it into a fresh staging root: the files dpkg
# would install, without installing anything on this machine.
#
#     build_package.sh CPACK BUILD_DIR PACKAGE_DIR STAGING_ROOT
set -eu
cpack=$1 build=$2 out=$3 stage=$4

rm -rf "$out" "$stage"
"$cpack" --config "$build/CPackConfig.cmake" -B "$out"
set -- "$out"/*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    echo "expected one package in $out, found: $*" >&2
    exit 1
fi
dpkg-deb -x "$1" "$stage"

#!/usr/bin/env bash
# Builds the Debian package from this build tree, as a release would with
# `cpack -G DEB`, into OUT (emptied first). The other package tests use it.
# Usage: build_deb.sh BUILD_DIR OUT
. "$(dirname "$0")/lib.sh"
build=$1 out=$2
need cpack cmake
need dpkg-deb dpkg
[ -f "$build/CPackConfig.cmake" ] || fail "no CPackConfig.cmake in $build: packaging/CMakeLists.txt not configured"
rm -rf "$out"
mkdir -p "$out"
cpack -G DEB -B "$out" --config "$build/CPackConfig.cmake" >"$out/cpack.log" 2>&1 || {
    cat "$out/cpack.log"
    fail "cpack -G DEB"
}
deb=$(deb_of "$out")
dpkg-deb --info "$deb" >/dev/null || fail "dpkg-deb cannot read $deb"
echo "built $deb"

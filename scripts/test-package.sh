#!/usr/bin/env bash
# The Debian package: a release build of the program alone (build-package),
# cpack, lintian, the desktop entry and the AppStream data validated, then the
# package unpacked into a temporary root and started from there by
# its package_tests, as a user who cannot write to it (as nobody
# writes to an installed copy).
# The command line (reelshift-cli) is checked there too: its link, its manual
# page, and a conversion with no display.
# Expects scripts/install-deps.sh --tests to have run. Exits non-zero when any check fails.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
. scripts/ninja-build-dir.sh
ninja_build_dir build-package

cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=Release -DREELSHIFT_BUILD_TESTS=OFF -DREELSHIFT_BUILD_PACKAGE_TESTS=ON -DCMAKE_UNITY_BUILD=ON >/dev/null
cmake --build build-package -j"$jobs"
rm -f build-package/reelshift_*.deb
(cd build-package && cpack -G DEB >/dev/null)
deb=$(echo build-package/reelshift_*.deb)
echo "== $deb: $(dpkg-deb -f "$deb" Depends)"

# Errors and warnings fail; the informational tags left are printed.
lintian --fail-on error,warning --info --display-info "$deb"

unpacked=$(mktemp -d)
trap 'chmod -R u+w "$unpacked"; rm -rf "$unpacked"' EXIT
dpkg -x "$deb" "$unpacked"
desktop-file-validate "$unpacked"/usr/share/applications/*.desktop
appstreamcli validate --no-net --pedantic "$unpacked"/usr/share/metainfo/*.metainfo.xml

chmod 755 "$unpacked"
chmod -R a-w "$unpacked"
tests=build-package/bin/package_tests
seam=$(echo build-package/tests/package/*convert_seam*.so)
run=()
if [ "$(id -u)" -eq 0 ]; then
    # The clone may lie where nobody cannot reach (under /root): the test and
    # its seam are run from a copy nobody can read.
    copies=$(mktemp -d)
    trap 'chmod -R u+w "$unpacked"; rm -rf "$unpacked" "$copies"' EXIT
    cp "$tests" "$seam" "$copies"/
    chmod 755 "$copies"
    chmod 755 "$copies"/*
    tests=$copies/$(basename "$tests")
    seam=$copies/$(basename "$seam")
    run=(setpriv --reuid=nobody --regid=nogroup --clear-groups --)
fi
REELSHIFT_PACKAGE_ROOT=$unpacked REELSHIFT_CONVERT_SEAM=$(realpath "$seam") "${run[@]}" "$(realpath "$tests")"

#!/bin/sh
# Checks the shell scripts, then builds the program with its tests and runs
# them: the Linux build, then the Windows executable cross-built and tested
# under wine, then the web page tested in headless chromium, then the Linux
# build again with the sanitizers, which also fuzzes the form reader for a
# while.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh test
scripts/shellcheck.sh
cmake --preset default -DRUDENESS_TESTS=ON -DRUDENESS_BENCH=ON
cmake --build --preset default -j "${JOBS:-$(nproc)}"
# On CI (a throwaway machine, as root) the Debian packages are installed
# too: cpack's, and the one built from the Debian source package.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    scripts/package-test.sh
    scripts/debian-package-test.sh
fi
ctest --preset default -j "${JOBS:-$(nproc)}"
scripts/test-windows.sh
scripts/test-web.sh
scripts/test-sanitize.sh

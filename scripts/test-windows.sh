#!/bin/sh
# Cross-builds the Windows executable with its tests and runs them under wine.
set -eu
cd "$(dirname "$0")/.."
scripts/deps-win32.sh
cmake --preset windows -DRUDENESS_TESTS=ON
cmake --build --preset windows -j "${JOBS:-$(nproc)}"
ctest --preset windows -j "${JOBS:-$(nproc)}"

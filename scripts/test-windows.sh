#!/bin/sh
# Cross-builds the Windows executable with its tests and runs them under wine
# (the zip and the installer among them), then builds the program once more
# in a folder of its own to check that the release is reproducible and signs.
set -eu
cd "$(dirname "$0")/.."
scripts/deps-win32.sh
cmake --preset windows -DRUDENESS_TESTS=ON -DRUDENESS_BENCH=ON
cmake --build --preset windows -j "${JOBS:-$(nproc)}"
ctest --preset windows -j "${JOBS:-$(nproc)}"
tests/win32/release-check.sh

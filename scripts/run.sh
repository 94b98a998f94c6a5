#!/bin/sh
# Builds the program and starts it.
set -eu
cd "$(dirname "$0")/.."
scripts/deps.sh run
cmake --preset default -DRUDENESS_TESTS=OFF -DRUDENESS_BENCH=OFF
cmake --build --preset default -j "$(nproc)"
exec build/default/src/rudeness-test

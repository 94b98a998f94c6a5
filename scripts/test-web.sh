#!/bin/sh
# Builds the web page with emscripten and tests it in headless chromium.
set -eu
cd "$(dirname "$0")/.."
scripts/deps-web.sh
cmake --preset web -DRUDENESS_TESTS=ON -DRUDENESS_BENCH=ON
cmake --build --preset web -j "${JOBS:-$(nproc)}"
ctest --preset web

#!/bin/sh
# The whole test suite under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer (clang), with a bounded fuzz run of the form reader.
# Any report fails the run.  FUZZ_SECONDS sets the fuzz run's length.
set -eu
cd "$(dirname "$0")/.."
cmake --preset sanitize -DRUDENESS_FUZZ_SECONDS="${FUZZ_SECONDS:-30}"
cmake --build --preset sanitize -j "${JOBS:-$(nproc)}"
ctest --preset sanitize -j "${JOBS:-$(nproc)}"

#!/bin/sh
# The whole test suite under AddressSanitizer, UndefinedBehaviorSanitizer
# and LeakSanitizer (clang), with a bounded fuzz run of the form reader.
# Any report fails the run.  FUZZ_SECONDS sets the fuzz run's length; by
# default it is the build's own (fuzz/CMakeLists.txt).
set -eu
cd "$(dirname "$0")/.."
if [ -n "${FUZZ_SECONDS:-}" ]; then
    fuzz_length=-DRUDENESS_FUZZ_SECONDS=$FUZZ_SECONDS
else
    fuzz_length=-URUDENESS_FUZZ_SECONDS  # an earlier run's length goes
fi
cmake --preset sanitize "$fuzz_length"
cmake --build --preset sanitize -j "${JOBS:-$(nproc)}"
ctest --preset sanitize -j "${JOBS:-$(nproc)}"

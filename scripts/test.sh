#!/bin/sh
# Checks the shell scripts, then builds the program with its tests and runs
# them: the Linux build, then the Windows executable cross-built and tested
# under wine, then the web page tested in headless chromium, then the Linux
# build again with the sanitizers, which also fuzzes the form reader for a
# while. Ends with a summary of the phases, each with its outcome and time;
# the first phase that fails ends the run.
set -eu
cd "$(dirname "$0")/.."
summary=
passed=0
failed=0
started_all=$(date +%s)

minutes() { printf '%d:%02d' $(($1 / 60)) $(($1 % 60)); }
summarise() {
    echo
    echo "scripts/test.sh, each phase:"
    printf '%s' "$summary"
    [ "$failed" -eq 0 ] || echo "  (stopped at the first phase that failed)"
    echo "  all phases: $(minutes $(($(date +%s) - started_all)))"
    echo "phases: $passed passed, $failed failed"
}
# phase NAME COMMAND...: one phase, its outcome and its time noted.
phase() {
    name=$1
    shift
    started=$(date +%s)
    status=0
    "$@" || status=$?
    if [ "$status" -eq 0 ]; then
        outcome=passed
        passed=$((passed + 1))
    else
        outcome="FAILED (exit $status)"
        failed=$((failed + 1))
    fi
    summary="$summary$(printf '  %-40s %-18s %s' "$name" "$outcome" "$(minutes $(($(date +%s) - started)))")
"
    [ "$status" -eq 0 ] || { summarise; exit 1; }
}
linux_build() {
    cmake --preset default -DRUDENESS_TESTS=ON -DRUDENESS_BENCH=ON &&
        cmake --build --preset default -j "${JOBS:-$(nproc)}"
}

phase "Debian packages (scripts/deps.sh)" scripts/deps.sh test
phase "shell scripts (shellcheck)" scripts/shellcheck.sh
phase "Linux build" linux_build
# On CI (a throwaway machine, as root) the Debian packages are installed
# too: cpack's, and the one built from the Debian source package.
if [ "${CI:-}" = true ] && [ "$(id -u)" -eq 0 ]; then
    phase "cpack's package, installed" scripts/package-test.sh
    phase "Debian source package" scripts/debian-package-test.sh
fi
phase "Linux tests (ctest)" ctest --preset default -j "${JOBS:-$(nproc)}"
phase "Windows (scripts/test-windows.sh)" scripts/test-windows.sh
phase "web page (scripts/test-web.sh)" scripts/test-web.sh
phase "sanitizers (scripts/test-sanitize.sh)" scripts/test-sanitize.sh
summarise

#!/bin/sh
# Measures the Windows executable against the bare Win32 baseline under
# wine, side by side in one run: start to mapped window, start to exit after
# a close request, peak memory of the wine process, and both files' sizes.
# Both run stripped, the program as the zip and the installer carry it.
# Builds the windows preset first.  bench/run-windows.sh [RUNS]
# Needs what scripts/deps-win32.sh installs, and /usr/bin/time (package time).
set -eu
cd "$(dirname "$0")/.."
runs=${1:-15}
scripts/deps-win32.sh
cmake --preset windows -DRUDENESS_BENCH=ON >/dev/null
cmake --build --preset windows -j "$(nproc)" --target rudeness-test bare-win32 startup-steps >/dev/null
prefix=build/windows/wine-bench
work=$(mktemp -d)
trap 'scripts/wine-run.sh --prefix "$prefix" --stop >/dev/null 2>&1; rm -rf "$work"' EXIT
cmake --install build/windows --prefix "$work/install" >/dev/null
program=$work/install/rudeness-test.exe
baseline=$work/bare-win32.exe
x86_64-w64-mingw32-strip -o "$baseline" build/windows/bench/bare-win32.exe
steps_program=$work/startup-steps.exe
x86_64-w64-mingw32-strip -o "$steps_program" build/windows/bench/startup-steps.exe

# One prefix, display and window manager, and a wine server that stays up,
# as after a first start on a desktop.
unset DISPLAY
scripts/wine-run.sh --prefix "$prefix" --init
DISPLAY=":$(cat "$prefix/.xvfb-display")"
export DISPLAY

now() { date +%s%N; }
measure() {  # output file, exe [arguments]
    out=$1
    shift
    t0=$(now)
    # A run that hangs is ended after a minute, and fails the benchmark.
    timeout 60 /usr/bin/time -f %M -o "$work/mem" scripts/wine-run.sh --prefix "$prefix" "$@" &
    pid=$!
    wid=
    while [ -z "$wid" ]; do
        wid=$(xdotool search --onlyvisible --name '^Тест$' 2>/dev/null | head -n1) || true
        [ -n "$wid" ] && break
        kill -0 "$pid" 2>/dev/null || { echo "$1 ended without a window" >&2; exit 1; }
        sleep 0.005
    done
    t1=$(now)
    sleep 0.3   # let it paint, as a user would see it
    t2=$(now)
    wmctrl -i -c "$wid"
    wait "$pid" || { echo "$1: exit code $? (124: still running after a minute)" >&2; exit 1; }
    t3=$(now)
    echo "$(((t1 - t0) / 1000000)) $(((t3 - t2 + t1 - t0) / 1000000)) $(cat "$work/mem")" >>"$out"
}
# The baseline also takes on the program's COM steps one by one (see
# BareWin32.cpp), to show what each costs.
steps="com annotate late"
measure /dev/null "$program"   # warm the caches
measure /dev/null "$baseline" annotate
for _ in $(seq "$runs"); do
    measure "$work/program" "$program"
    measure "$work/baseline" "$baseline"
    for step in $steps; do
        # shellcheck disable=SC2046
        measure "$work/baseline-$step" "$baseline" $([ "$step" = late ] && echo annotate) "$step"
    done
done
median() {  # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'
}
echo "machine: $(nproc) x $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n1), $(wine --version)"
echo "runs: $runs each, alternating; the 0.3 s shown on screen is not counted"
printf '%-34s %10s %10s %8s\n' "" program baseline ratio
for col in 1:"start to mapped window, ms" 2:"start to exit, ms" 3:"peak memory of wine, KiB"; do
    c=${col%%:*} name=${col#*:}
    p=$(median "$work/program" "$c") b=$(median "$work/baseline" "$c")
    printf '%-34s %10s %10s %8s\n' "$name" "$p" "$b" "$(echo "$p $b" | awk '{printf "%.2f", $1/$2}')"
done
printf '%-34s %10s %10s %8s\n' "file size, bytes" "$(stat -c %s "$program")" "$(stat -c %s "$baseline")" \
    "$(echo "$(stat -c %s "$program") $(stat -c %s "$baseline")" | awk '{printf "%.2f", $1/$2}')"
echo
echo "the baseline with the program's steps, start to mapped window (ms) and peak memory (KiB):"
printf '%-34s %10s %10s\n' "" "ms" "KiB"
for step in $steps; do
    case $step in
        com) what="+ COM apartment before showing" ;;
        annotate) what="+ annotation service, 10 names" ;;
        late) what="both after the first paint" ;;
    esac
    printf '%-34s %10s %10s\n' "$what" "$(median "$work/baseline-$step" 1)" "$(median "$work/baseline-$step" 3)"
done

# Inside the processes: each step's milliseconds, the same columns for both
# (the baseline registers its class, creates its windows, shows and paints).
for _ in $(seq "$runs"); do
    scripts/wine-run.sh --prefix "$prefix" "$steps_program" >>"$work/steps-program"
    scripts/wine-run.sh --prefix "$prefix" "$baseline" steps >>"$work/steps-baseline"
done
echo
echo "inside the process, ms (medians):"
printf '%-34s %10s %10s\n' "" program baseline
column=1
for what in "creation to main (loader, runtime)" "Initialize (window classes)" "reading the form" \
            "creating the windows" "Show" "to the first paint" "screen reader's names"; do
    printf '%-34s %10s %10s\n' "$what" "$(median "$work/steps-program" $column)" "$(median "$work/steps-baseline" $column)"
    column=$((column + 1))
done
# The whole way to the first painted frame: the baseline paints after its
# window maps, the program measures its texts (and so meets its fonts) before.
total() {  # file: the median of the rows' sums
    awk '{s = 0; for (i = 1; i <= NF; i++) s += $i; print s}' "$1" | sort -n |
        awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'
}
p=$(total "$work/steps-program") b=$(total "$work/steps-baseline")
printf '%-34s %10s %10s %8s\n' "creation to painted and named" "$p" "$b" "$(echo "$p $b" | awk '{printf "%.2f", $1/$2}')"

#!/bin/sh
# Measures the program against the bare Qt baseline, side by side in one
# run, under a virtual display: start-up to the first painted frame and
# exit, peak memory, idle CPU on each page, and the in-process cost of a
# step. Builds the default preset first.  bench/run.sh [RUNS]
set -eu
cd "$(dirname "$0")/.."
runs=${1:-30}
build=build/default
cmake --preset default -DRUDENESS_BENCH=ON >/dev/null
cmake --build --preset default -j "$(nproc)" >/dev/null
program=$build/src/rudeness-test
baseline=$build/bench/bare-qt
launch=$build/bench/bench-launch

. scripts/desktop-session.sh
start_display
work=$desktop_work

echo "machine: $(nproc) x $(sed -n 's/^model name\s*: //p' /proc/cpuinfo | head -n1), $(uname -sr)"
echo "runs: $runs each, alternating; no window manager (the launcher closes the window itself)"
"$launch" 2 "$program" >/dev/null   # warm the caches
"$launch" 2 "$baseline" >/dev/null
for _ in $(seq "$runs"); do
    "$launch" 1 "$program" >>"$work/program"
    "$launch" 1 "$baseline" >>"$work/baseline"
done
# Medians of each column: map ms, exit ms, peak KiB, CPU ms; every exit 0.
median() {  # file column
    cut -d' ' -f"$2" "$1" | sort -n | awk '{v[NR]=$1} END {print (NR%2 ? v[(NR+1)/2] : (v[NR/2]+v[NR/2+1])/2)}'
}
for f in program baseline; do
    if cut -d' ' -f5 "$work/$f" | grep -qv '^0$'; then echo "$f: a run did not exit with 0"; exit 1; fi
done
printf '%-28s %10s %10s %8s\n' "" program baseline ratio
for col in 1:"start to mapped window, ms" 2:"start to exit, ms" 3:"peak memory, KiB" 4:"CPU time, ms"; do
    c=${col%%:*} name=${col#*:}
    p=$(median "$work/program" "$c") b=$(median "$work/baseline" "$c")
    printf '%-28s %10s %10s %8s\n' "$name" "$p" "$b" "$(echo "$p $b" | awk '{printf "%.2f", $1/$2}')"
done

# Idle CPU: clock ticks the process uses in 10 s on each page, and how
# often any of its threads woke (context switches).
start_window_manager
"$program" >/dev/null 2>&1 &
prog_pid=$!
wid=$(find_window "$prog_pid" '^Тест$')
xdotool windowactivate "$wid" 2>/dev/null || true
ticks() { awk '{print $14 + $15}' "/proc/$prog_pid/stat"; }
switches() { cat /proc/"$prog_pid"/task/*/status | awk '/ctxt_switches/ {n += $2} END {print n}'; }
idle() {  # page name
    sleep 2
    t=$(ticks) s=$(switches)
    sleep 10
    echo "idle on the $1 page: $(($(ticks) - t)) CPU ticks (of $(getconf CLK_TCK) a second) and $(($(switches) - s)) wake-ups in 10 s"
}
idle start
xdotool key Return
idle question
for _ in 1 2 3 4 5 6; do
    xdotool mousemove --window "$wid" 34 106 click 1
    sleep 0.2
    xdotool key Return
    sleep 0.2
done
idle result
xdotool key Return
wait "$prog_pid" || true
prog_pid=

echo
"$build/bench/flow-bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true 2>&1 | grep -v 'plugin does not support'

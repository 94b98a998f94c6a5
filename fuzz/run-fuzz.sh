#!/bin/sh
# A bounded fuzz run: TARGET SEED_CORPUS WORK_DIR SECONDS DICTIONARY FORM.
# The seeds are small variants; the real form joins them as the program
# carries it, in code page 1251.
# Fails on any crash, leak, time-out or sanitizer report; the input that
# caused it is left in WORK_DIR/findings.
set -eu
target=$1 seeds=$2 work=$3 seconds=$4 dict=$5 form=$6
rm -rf "$work"
mkdir -p "$work/corpus" "$work/findings"
cp "$seeds"/* "$work/corpus/"
iconv -f UTF-8 -t CP1251 "$form" >"$work/corpus/fMain.form"
exec "$target" -max_total_time="$seconds" -timeout=5 -rss_limit_mb=2048 -max_len=16384 \
    -dict="$dict" -artifact_prefix="$work/findings/" -print_final_stats=1 "$work/corpus"

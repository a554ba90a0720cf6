#!/usr/bin/env bash
# Runs one script through the test driver and compares what it prints with
# the script's .expected file. The driver must exit 0.
set -u
drive=$1
script=$2
expected=${script%.script}.expected
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$drive" "$script" >"$actual"
status=$?
[ $status -eq 0 ] || { echo "driver exited with $status"; exit 1; }
diff -u "$expected" "$actual"

#!/usr/bin/env bash
# Runs one script through the test driver and compares what it prints with
# the script's .expected file. The driver must exit 0 unless a .fails file
# stands beside the script.
set -u
drive=$1
script=$2
expected=${script%.script}.expected
actual=$(mktemp)
trap 'rm -f "$actual"' EXIT
"$drive" "$script" >"$actual"
status=$?
if [ -e "${script%.script}.fails" ]; then
  [ $status -ne 0 ] || { echo "expected the driver to fail"; exit 1; }
else
  [ $status -eq 0 ] || { echo "driver exited with $status"; exit 1; }
fi
diff -u "$expected" "$actual"

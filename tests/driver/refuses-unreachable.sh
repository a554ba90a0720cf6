#!/usr/bin/env bash
# The driver refuses to type or press keys into a control that cannot have
# the keyboard focus: each such line is an error, and the keys reach no
# other field (they would otherwise go to the one that has the focus).
set -u
drive=$1
err=$(mktemp)
trap 'rm -f "$err"' EXIT
out=$(printf '%s\n' "tab 11" "type Window1.sseq1 5" "type Window1.salert1 99" "key Window1.salert1 7" \
  "get Window1.sseq1" | "$drive" 2>"$err")
status=$?
expected_err="error: line 3: Window1.salert1 is not shown
error: line 4: Window1.salert1 is not shown"
fail=0
[ "$out" = "5" ] || { echo "Window1.sseq1 holds \"$out\", expected \"5\""; fail=1; }
[ "$(cat "$err")" = "$expected_err" ] || { echo "errors:"; cat "$err"; fail=1; }
[ $status -eq 1 ] || { echo "driver exited with $status, expected 1"; fail=1; }
exit $fail

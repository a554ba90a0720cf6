#!/usr/bin/env bash
# Builds the program (installing what is missing; the tests and benchmarks
# are built by scripts/test.sh) and starts it. Without a display it runs on
# a virtual X server (Xvfb) of its own, and says which.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh quorvel

if [ -n "${DISPLAY:-}" ] || [ -n "${WAYLAND_DISPLAY:-}" ] || [ -n "${QT_QPA_PLATFORM:-}" ]; then
  echo "Quorvel is running. Quit it with File > Quit (Ctrl+Q) or by closing its main window."
  exec build/src/quorvel "$@"
fi

# No display: a virtual one on the first free display number.
number=99
while [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ]; do number=$((number + 1)); done
Xvfb ":$number" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
program=""
# Stops the program and the virtual display, and waits until both are gone.
# The script waits for the program in the background, so a signal reaches
# this at once, not only when the program has ended.
stop() {
  trap - EXIT INT TERM
  if [ -n "$program" ]; then kill "$program" 2>/dev/null || true; fi
  kill "$xvfb" 2>/dev/null || true
  wait 2>/dev/null || true
}
trap stop EXIT
trap 'stop; exit 130' INT
trap 'stop; exit 143' TERM
for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$number" ] && break; sleep 0.1; done
export DISPLAY=":$number"
build/src/quorvel "$@" &
program=$!
echo "Quorvel is running headless on the virtual display :$number (Xvfb, process $xvfb; Quorvel, process $program)."
echo "  Look at it:  import -display :$number -window root shot.png   (ImageMagick)"
echo "  Stop it:     Ctrl+C here, or kill $$"
status=0
wait "$program" || status=$?
exit "$status"

#!/usr/bin/env bash
# Builds Quorvel (installing what is missing) and starts it. Without a
# display, it runs inside a virtual X server (Xvfb).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ] && [ -z "${QT_QPA_PLATFORM:-}" ]; then
  exec xvfb-run -a -s "-screen 0 1280x1024x24" build/src/quorvel "$@"
fi
exec build/src/quorvel "$@"

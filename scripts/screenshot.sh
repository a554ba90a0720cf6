#!/usr/bin/env bash
# Renders the README's picture of the main window, docs/quorvel.png, with
# the test driver on Qt's offscreen platform (no display needed): the
# "Geometry" tab after a few calculations. Run it after a change to the look.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh quorvel-drive
build/tests/quorvel-drive <<'SCRIPT'
set Window1.reclength 12.5
set Window1.recwidth 4
click Window1.PushButton6
set Window1.circleradius 3
click Window1.PushButton17
set Window1.solidlength 1.25
set Window1.solidwidth 2.25
set Window1.solidheight 3.75
click Window1.PushButton25
set Window1.sphereradius 2
click Window1.PushButton21
shot docs/quorvel.png Window1
SCRIPT
echo "docs/quorvel.png"

#!/usr/bin/env bash
# Builds Quorvel and its tests (installing what is missing) and runs every
# test on Qt's offscreen platform (the "default" presets of
# CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh
ctest --preset default -j"$(nproc)"

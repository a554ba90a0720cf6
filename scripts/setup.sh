#!/usr/bin/env bash
# Installs what building and testing Quorvel need on a Debian machine (only
# the packages that are missing), then configures and builds into build/
# (the "default" preset of CMakePresets.json).
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(build-essential cmake qt6-base-dev libxcb1-dev libgtest-dev libbenchmark-dev
          xvfb xauth fonts-dejavu-core fonts-dejavu-extra locales)
missing=()
for p in "${packages[@]}"; do
  dpkg -s "$p" >/dev/null 2>&1 || missing+=("$p")
done

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi

if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  $sudo apt-get update -qq
  DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi

# A decimal-comma locale, so that the tests can show it changes nothing.
if ! locale -a 2>/dev/null | grep -qi '^de_DE\.utf-\?8$'; then
  $sudo localedef -i de_DE -f UTF-8 de_DE.UTF-8 >/dev/null 2>&1 || true
fi

# --no-build: only the packages (the sanitizer build configures its own
# folder); a target name: build only that target.
if [ "${1:-}" = "--no-build" ]; then exit 0; fi
cmake --preset default >/dev/null
if [ -n "${1:-}" ]; then
  cmake --build --preset default -j"$(nproc)" --target "$1"
else
  cmake --build --preset default -j"$(nproc)"
fi

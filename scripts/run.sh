#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENDAL_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
if [ -x "$build/app/quendal" ]; then
  exec "$build/app/quendal" "$@"
fi
echo "Everything is built; the main window does not exist yet, so there is no program to start."

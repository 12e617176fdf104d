#!/usr/bin/env bash
# Installs what is missing, builds, and starts the program as the calling
# user, so that its settings and log land in that user's folders.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENDAL_BUILD_DIR:-$root/build}"
bash "$root/scripts/install-deps.sh"
bash "$root/scripts/build.sh"
exec "$build/app/quendal" "$@"

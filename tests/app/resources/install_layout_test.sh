#!/usr/bin/env bash
# Installs the built program into a scratch prefix as a packager would and
# checks where everything lands: only the program in bin/, its translations
# in the data folder where the installed program looks for them.
set -euo pipefail
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null

in_bin="$(ls -A "$prefix/bin")"
if [ "$in_bin" != "quendal" ]; then
  echo "bin/ must hold the program alone, holds: $in_bin"
  exit 1
fi
for file in \
  share/quendal/languages/quendal.langs.xml \
  share/quendal/languages/quendal_ru.tr \
  share/applications/quendal.desktop \
  share/icons/hicolor/256x256/apps/quendal.png; do
  if [ ! -f "$prefix/$file" ]; then
    echo "missing: $file"
    exit 1
  fi
done
echo "install layout as expected"

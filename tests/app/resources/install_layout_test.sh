#!/usr/bin/env bash
# Installs the program into a scratch prefix as a packager would, checks where
# everything lands, and starts the installed program in Russian to see that it
# reads its translation from where the install put it.
# Usage:
#   install_layout_test.sh <build folder>
#     the default folders: bin/ and share/
#   install_layout_test.sh <build folder> <source folder> <bindir> <datadir>
#     configures and builds the program into <build folder> with these
#     install folders first, as a distribution may set them
set -euo pipefail
# shellcheck source=../../support/wait_for.sh
source "$(dirname "${BASH_SOURCE[0]}")/../../support/wait_for.sh"
build="$1"
bindir="bin"
datadir="share"
if [ $# -ge 4 ]; then
  bindir="$3"
  datadir="$4"
  launcher=()
  if [ -n "${QUENDAL_COMPILER_LAUNCHER:-}" ]; then
    launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER="$QUENDAL_COMPILER_LAUNCHER")
  fi
  cmake -S "$2" -B "$build" -DQUENDAL_BUILD_TESTS=OFF -DQUENDAL_BUILD_BENCH=OFF \
    -DCMAKE_INSTALL_BINDIR="$bindir" -DCMAKE_INSTALL_DATADIR="$datadir" "${launcher[@]}" >/dev/null
  cmake --build "$build" --target quendal -j"$(nproc)" >/dev/null
fi

work="$(mktemp -d)"
watcher=""
program=""
cleanup() {
  [ -n "$program" ] && kill "$program" 2>/dev/null || true
  [ -n "$watcher" ] && kill "$watcher" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
prefix="$work/prefix"
cmake --install "$build" --prefix "$prefix" >/dev/null

in_bin="$(ls -A "$prefix/$bindir")"
if [ "$in_bin" != "quendal" ]; then
  echo "$bindir/ must hold the program alone, holds: $in_bin"
  exit 1
fi
languages="$prefix/$datadir/quendal/languages"
for file in \
  "$languages/quendal.langs.xml" \
  "$languages/quendal_ru.tr" \
  "$prefix/$datadir/applications/quendal.desktop" \
  "$prefix/$datadir/icons/hicolor/256x256/apps/quendal.png"; do
  if [ ! -f "$file" ]; then
    echo "missing: ${file#"$prefix/"}"
    exit 1
  fi
done

# Russian (LocaleId 1049) stored: the program reads quendal_ru.tr at start.
export XDG_CONFIG_HOME="$work/config" XDG_DATA_HOME="$work/data" QT_QPA_PLATFORM=offscreen
mkdir -p "$XDG_CONFIG_HOME/Kestrow" "$XDG_DATA_HOME"
printf '[General]\nLocaleId=1049\n' >"$XDG_CONFIG_HOME/Kestrow/Quendal.conf"
inotifywait -m -e open --format '%f' "$languages" >"$work/opened" 2>"$work/watcher.log" &
watcher=$!
watching() { grep -q "Watches established" "$work/watcher.log"; }
wait_for 100 watching || { echo "inotifywait did not start: $(cat "$work/watcher.log")"; exit 1; }
"$prefix/$bindir/quendal" >"$work/program.log" 2>&1 &
program=$!
read_russian() { grep -qx "quendal_ru.tr" "$work/opened"; }
read_or_ended() { read_russian || ! kill -0 "$program" 2>/dev/null; }
wait_for 300 read_or_ended || true
if ! read_russian; then
  echo "the installed program did not read ${languages#"$prefix/"}/quendal_ru.tr; it opened:"
  cat "$work/opened" "$work/program.log"
  exit 1
fi
echo "install layout as expected: $bindir/quendal reads $datadir/quendal/languages"

#!/usr/bin/env bash
# Builds the fuzz targets with clang and runs each for a bounded time on a
# copy of its seed corpus (so the committed corpus does not grow). Fails when
# any target finds a crash, hang, leak or broken property; the input that did
# it is kept and named in the output.
#
#   QUENDAL_FUZZ_SECONDS   time per target (default 30)
#   QUENDAL_FUZZ_BUILD_DIR build folder (default build-fuzz/)
#   QUENDAL_JOBS           build jobs (default: all cores)
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENDAL_FUZZ_BUILD_DIR:-$root/build-fuzz}"
seconds="${QUENDAL_FUZZ_SECONDS:-30}"
targets=(fuzz_hex fuzz_base64 fuzz_text_file_reader fuzz_properties_reader fuzz_trres_reader fuzz_translation_list)

CC=clang-14 CXX=clang++-14 cmake -S "$root" -B "$build" -DQUENDAL_BUILD_FUZZ=ON \
  -DQUENDAL_BUILD_TESTS=OFF -DQUENDAL_BUILD_BENCH=OFF -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target quendal_fuzz -j"${QUENDAL_JOBS:-$(nproc)}"

work="$(mktemp -d)"
# The targets write their scratch files under TMPDIR; memory is faster than
# disk. A target that fails leaves its files behind: this folder goes anyway.
if [ -d /dev/shm ] && [ -w /dev/shm ]; then
  scratch="$(mktemp -d /dev/shm/quendal-fuzz.XXXXXX)"
else
  scratch="$work/scratch" && mkdir "$scratch"
fi
trap 'rm -rf "$work" "$scratch"' EXIT
export TMPDIR="$scratch"
findings="$build/fuzz-findings"
mkdir -p "$findings"
export UBSAN_OPTIONS="print_stacktrace=1"

failed=()
for target in "${targets[@]}"; do
  cp -r "$root/fuzz/corpus/$target" "$work/$target"
  echo "== $target (${seconds}s)"
  if "$build/fuzz/$target" "$work/$target" -max_total_time="$seconds" -timeout=10 \
      -artifact_prefix="$findings/$target-" -print_final_stats=1 >"$work/$target.log" 2>&1; then
    grep -E '^stat::number_of_executed_units' "$work/$target.log" || true
  else
    tail -n 40 "$work/$target.log"
    failed+=("$target")
  fi
done

if [ ${#failed[@]} -gt 0 ]; then
  echo "Fuzz targets failed: ${failed[*]} (inputs in $findings)"
  exit 1
fi
echo "All fuzz targets passed."

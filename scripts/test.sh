#!/usr/bin/env bash
# Installs what is missing, checks the format, builds, and runs every test:
#   1. the normal build (build/) and the whole suite;
#   2. a Debug build under AddressSanitizer and UndefinedBehaviorSanitizer
#      (build-asan/) and the whole suite again;
#   3. a ThreadSanitizer build (build-tsan/) of the test programs labelled
#      "threaded" (quendal_add_test(... THREADED)) and those tests.
# An unformatted file, a failing test or any sanitizer finding fails the
# command. The build folders can be moved with QUENDAL_BUILD_DIR,
# QUENDAL_ASAN_BUILD_DIR and QUENDAL_TSAN_BUILD_DIR.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${QUENDAL_BUILD_DIR:-$root/build}"
asan="${QUENDAL_ASAN_BUILD_DIR:-$root/build-asan}"
tsan="${QUENDAL_TSAN_BUILD_DIR:-$root/build-tsan}"
jobs="$(nproc)"
suppressions="$root/tests/sanitizers"

run_tests() { # <build folder> [ctest arguments...]
  local folder="$1"
  shift
  (cd "$folder" && QT_QPA_PLATFORM=offscreen ctest --output-on-failure -j"$jobs" --timeout 600 "$@")
}

bash "$root/scripts/install-deps.sh"
bash "$root/scripts/check-format.sh"

echo "== Normal build"
bash "$root/scripts/build.sh"
run_tests "$build"

# The sanitizer builds make only the tests and what they link: no benchmarks.
echo "== AddressSanitizer and UndefinedBehaviorSanitizer"
cmake -S "$root" -B "$asan" -DCMAKE_BUILD_TYPE=Debug -DQUENDAL_SANITIZE=address,undefined \
  -DQUENDAL_BUILD_BENCH=OFF
# The options hold for the build too: test discovery runs the test programs.
(
  export ASAN_OPTIONS="detect_leaks=1:abort_on_error=1:detect_stack_use_after_return=1:strict_string_checks=1"
  export LSAN_OPTIONS="suppressions=$suppressions/lsan.supp"
  export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1:suppressions=$suppressions/ubsan.supp"
  cmake --build "$asan" -j"$jobs"
  run_tests "$asan"
)

echo "== ThreadSanitizer, threaded tests"
cmake -S "$root" -B "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQUENDAL_SANITIZE=thread \
  -DQUENDAL_BUILD_BENCH=OFF
(
  export TSAN_OPTIONS="halt_on_error=1:second_deadlock_stack=1:suppressions=$suppressions/tsan.supp"
  cmake --build "$tsan" -j"$jobs" --target quendal_threaded_tests
  run_tests "$tsan" -L threaded --no-tests=error
)

echo "== The program in a real X server"
bash "$root/tests/e2e/xvfb_main_road.sh" "$build/app/quendal"

echo "== Fuzz targets: their own clang build, each run for a bounded time"
bash "$root/fuzz/run.sh"

echo "All tests passed: normal, ASan+UBSan and TSan builds, the program under Xvfb, the fuzz targets."

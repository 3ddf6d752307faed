#!/usr/bin/env bash
# Measures what a clean build and test run costs: configure, build and run every test in a
# temporary folder, with 2 jobs (CI's machine) and without ccache, then prints the wall time, the
# CPU seconds (user + system, every child process) and the CPU seconds per 1,000 lines of C++.
#   scripts/measure-build.sh [build type (default Test)] [cmake options...]
# $QL_JOBS changes the number of jobs; $QL_SOURCE_DIR measures another checkout (default: this
# one). The log of the run is kept when something fails.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SOURCE="$(cd "${QL_SOURCE_DIR:-$ROOT}" && pwd)"
TYPE="${1:-Test}"
shift $(($# > 0 ? 1 : 0))
JOBS="${QL_JOBS:-2}"

# Lines of C++ of the tree: every line of its .h and .cpp files (tracked ones in a git checkout).
if git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  LINES=$(git -C "$SOURCE" ls-files -z -- '*.cpp' '*.h' | (cd "$SOURCE" && xargs -0 cat) | wc -l)
else
  LINES=$(find "$SOURCE" -path "$SOURCE/build*" -prune -o \( -name '*.cpp' -o -name '*.h' \) \
            -type f -print0 | xargs -0 cat | wc -l)
fi

WORK="$(mktemp -d "${TMPDIR:-/tmp}/ql-measure.XXXXXX")"
LOG="$WORK.log"
export CCACHE_DISABLE=1

# Each step runs only when the one before succeeded (set -e does not hold inside "if !").
run() {
  cmake -S "$SOURCE" -B "$WORK" -G Ninja -DCMAKE_BUILD_TYPE="$TYPE" -DQL_CCACHE=OFF \
    -DCMAKE_CXX_COMPILER_LAUNCHER= "$@" &&
    cmake --build "$WORK" --parallel "$JOBS" &&
    (cd "$WORK" && ctest --parallel "$JOBS" --output-on-failure)
}

TIMEFORMAT='%R %U %S'
if ! { time run "$@" >"$LOG" 2>&1; } 2>"$WORK.time"; then
  echo "measure-build: the build or the tests failed, see $LOG" >&2
  rm -rf "$WORK" "$WORK.time"
  exit 1
fi
read -r WALL USER SYS <"$WORK.time"
rm -rf "$WORK" "$WORK.time" "$LOG"

awk -v w="$WALL" -v u="$USER" -v s="$SYS" -v l="$LINES" -v t="$TYPE" -v j="$JOBS" 'BEGIN {
  cpu = u + s
  printf "build type      %s, %d jobs\n", t, j
  printf "lines of C++    %d\n", l
  printf "wall            %.0f s\n", w
  printf "CPU             %.0f s (user %.0f, system %.0f)\n", cpu, u, s
  printf "CPU per 1,000   %.2f s\n", cpu * 1000 / l
}'

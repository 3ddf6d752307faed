#!/usr/bin/env bash
# Measures what a clean build costs, in a temporary folder, with 2 jobs (CI's machine) and without
# ccache, and prints the wall time, the CPU seconds (user + system, every child process) and the
# CPU seconds per 1,000 lines of C++:
#   scripts/measure-build.sh              both figures side by side: the test build (configure,
#                                         build, every test: ./test.sh's first pass) and the program
#                                         build (configure and build the program as ./run.sh does)
#   scripts/measure-build.sh test         the test build only
#   scripts/measure-build.sh programme    the program build only
#   scripts/measure-build.sh <build type> [cmake options...]   one build of that type, with its tests
# $QL_JOBS changes the number of jobs; $QL_SOURCE_DIR measures another checkout (default: this
# one). The log of a run is kept when something fails.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
SOURCE="$(cd "${QL_SOURCE_DIR:-$ROOT}" && pwd)"
MODE="${1:-les-deux}"
shift $(($# > 0 ? 1 : 0))
JOBS="${QL_JOBS:-2}"
# The program's flags as ./run.sh gives them.
PROGRAMME=(-DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG")

# Lines of C++ of the tree: every line of its .h and .cpp files (tracked ones in a git checkout).
if git -C "$SOURCE" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
  LINES=$(git -C "$SOURCE" ls-files -z -- '*.cpp' '*.h' | (cd "$SOURCE" && xargs -0 cat) | wc -l)
else
  LINES=$(find "$SOURCE" -path "$SOURCE/build*" -prune -o \( -name '*.cpp' -o -name '*.h' \) \
            -type f -print0 | xargs -0 cat | wc -l)
fi
export CCACHE_DISABLE=1

# mesurer <name> <build type> <target or ""> <run the tests: 1/0> [cmake options...]
# Leaves "<name> <type> <wall> <cpu>" in $RESULTATS.
RESULTATS=()
mesurer() {
  local nom="$1" type="$2" cible="$3" essais="$4"
  shift 4
  local work log
  work="$(mktemp -d "${TMPDIR:-/tmp}/ql-measure.XXXXXX")"
  log="$work.log"
  # Each step runs only when the one before succeeded (set -e does not hold inside "if !").
  run() {
    cmake -S "$SOURCE" -B "$work" -G Ninja -DCMAKE_BUILD_TYPE="$type" -DQL_CCACHE=OFF \
      -DCMAKE_CXX_COMPILER_LAUNCHER= "$@" &&
      cmake --build "$work" --parallel "$JOBS" ${cible:+--target "$cible"} &&
      if [[ "$essais" == 1 ]]; then (cd "$work" && ctest --parallel "$JOBS" --output-on-failure); fi
  }
  TIMEFORMAT='%R %U %S'
  if ! { time run "$@" >"$log" 2>&1; } 2>"$work.time"; then
    echo "measure-build: the $nom build or its tests failed, see $log" >&2
    rm -rf "$work" "$work.time"
    exit 1
  fi
  local wall user sys
  read -r wall user sys <"$work.time"
  rm -rf "$work" "$work.time" "$log"
  RESULTATS+=("$nom $type $wall $(awk -v u="$user" -v s="$sys" 'BEGIN { printf "%.0f", u + s }')")
}

CHARGE_DEBUT="$(cut -d' ' -f1-3 /proc/loadavg)"
case "$MODE" in
  les-deux)
    mesurer test Test "" 1
    mesurer programme RelWithDebInfo quillary 0 "${PROGRAMME[@]}" ;;
  test) mesurer test Test "" 1 ;;
  programme) mesurer programme RelWithDebInfo quillary 0 "${PROGRAMME[@]}" ;;
  *) mesurer "$MODE" "$MODE" "" 1 "$@" ;;
esac

printf "lines of C++ %d, %d jobs; load average at the start %s, at the end %s\n" "$LINES" "$JOBS" \
  "$CHARGE_DEBUT" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf "%-16s %-16s %10s %10s %14s\n" "build" "type" "wall (s)" "CPU (s)" "CPU per 1,000"
for r in "${RESULTATS[@]}"; do
  read -r nom type wall cpu <<<"$r"
  awk -v n="$nom" -v t="$type" -v w="$wall" -v c="$cpu" -v l="$LINES" 'BEGIN {
    printf "%-16s %-16s %10.0f %10.0f %14.2f\n", n, t, w, c, c * 1000 / l }'
done

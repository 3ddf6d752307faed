#!/usr/bin/env bash
# Installs what is missing, builds and runs every test, then runs them again under the sanitizers.
# Arguments go to ctest. $QL_BUILD_DIR replaces the build folder (default build/test).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
"$ROOT/scripts/install-deps.sh"

# Builds one folder with the given build type and options, then runs its tests.
build_and_test() {
  local build="$1"
  "$ROOT/scripts/build.sh" "$@"
  (cd "$build" && ctest --output-on-failure --parallel "${QL_JOBS:-$(nproc)}" "${CTEST_ARGS[@]}")
}

CTEST_ARGS=("$@")
build_and_test "${QL_BUILD_DIR:-$ROOT/build/test}" Test

# Every unit and header changed since the last landed commit compiles on its own: a unity batch can
# supply an include a unit lacks, and the program then breaks in another batching. The last landed
# commit is written in .ci/verifie-depuis at the start of each session; without one, every file is
# checked. $QL_CHECK_INCLUDES=0 skips it.
if [[ "${QL_CHECK_INCLUDES:-1}" != 0 ]]; then
  depuis="$(cat "$ROOT/.ci/verifie-depuis" 2>/dev/null || true)"
  if [[ -n "$depuis" ]] && git -C "$ROOT" cat-file -e "$depuis^{commit}" 2>/dev/null; then
    QL_JOBS="${QL_JOBS:-$(nproc)}" "$ROOT/scripts/check-includes.sh" "$depuis" | grep -v '^ok '
  else
    echo "no landed commit in .ci/verifie-depuis: every unit and header is checked alone"
    QL_JOBS="${QL_JOBS:-$(nproc)}" "$ROOT/scripts/check-includes.sh" --tous | grep -v '^ok '
  fi
fi

# The same suite again under AddressSanitizer, UndefinedBehaviorSanitizer and LeakSanitizer, with
# the same cheap flags in a folder of its own (no benchmarks): any report fails the run.
# $QL_SANITIZE=0 skips it; $QL_SANITIZE_TESTS limits it to some tests, for example "platform
# foundation engine fuzz_xml" ("fuzz" stands for every corpus replay): only their executables are
# built and run.
if [[ "${QL_SANITIZE:-1}" != 0 ]]; then
  cibles=""
  if [[ -n "${QL_SANITIZE_TESTS:-}" ]]; then
    read -r -a noms <<<"$QL_SANITIZE_TESTS"
    motifs=()
    for t in "${noms[@]}"; do
      if [[ -d "$ROOT/tests/$t" ]]; then
        cibles+="${t}_tests "  # a library's tests
        motifs+=("$t")
      else
        case "$t" in
          fuzz) cibles+="fuzz_rejouer "; motifs+=("fuzz_.*") ;;
          fuzz_*) cibles+="fuzz_rejouer "; motifs+=("$t") ;;  # every replay runs the one program
          *) cibles+="$t "; motifs+=("$t") ;;  # a test that is its own executable
        esac
      fi
    done
    CTEST_ARGS+=(-R "^($(IFS='|'; echo "${motifs[*]}"))\$")
    echo "sanitizers: only ${noms[*]}"
  else
    echo "sanitizers: every test"
  fi
  QL_TARGETS="$cibles" build_and_test "${QL_SANITIZE_BUILD_DIR:-$ROOT/build/sanitize}" Test \
    -DQL_SANITIZE=ON -DQL_BUILD_BENCH=OFF
fi

#!/usr/bin/env bash
# Installs what is missing, builds and runs every test.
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

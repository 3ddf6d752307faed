#!/usr/bin/env bash
# Configures (once) and builds one build folder.
#   scripts/build.sh <build folder> <build type> [cmake options...]
# Build types: Test (cheapest flags that still test the code; ./test.sh), RelWithDebInfo (optimised;
# ./run.sh and bench/). $QL_TARGETS limits what is built (default: everything); $QL_JOBS the
# parallel jobs (default: every core). ccache and mold are picked up by CMake when installed.
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if (($# < 2)); then
  echo "usage: $0 <build folder> <build type> [cmake options...]" >&2
  exit 2
fi
BUILD="$1"
TYPE="$2"
shift 2

if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$TYPE" "$@"
fi
TARGETS=()
for t in ${QL_TARGETS:-}; do TARGETS+=(--target "$t"); done
cmake --build "$BUILD" --parallel "${QL_JOBS:-$(nproc)}" "${TARGETS[@]}"

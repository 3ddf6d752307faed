#!/usr/bin/env bash
# Configures and builds the tree into build/ (or $QL_BUILD_DIR).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
BUILD="${QL_BUILD_DIR:-$ROOT/build}"
TYPE="${QL_BUILD_TYPE:-RelWithDebInfo}"

LAUNCHER=()
if command -v ccache >/dev/null 2>&1; then
  export CCACHE_DIR="${CCACHE_DIR:-$BUILD/.ccache}"
  LAUNCHER=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
fi

if [[ ! -f "$BUILD/build.ninja" ]]; then
  cmake -S "$ROOT" -B "$BUILD" -G Ninja -DCMAKE_BUILD_TYPE="$TYPE" "${LAUNCHER[@]}" "$@"
fi
cmake --build "$BUILD" --parallel "$(nproc)"

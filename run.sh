#!/usr/bin/env bash
# Installs what is missing, builds the program (optimised) and starts it. Without a display it
# runs on Qt's offscreen platform and closes itself once started.
# $QL_BUILD_DIR replaces the build folder (default build/release).
set -euo pipefail
ROOT="$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)"
BUILD="${QL_BUILD_DIR:-$ROOT/build/release}"
"$ROOT/scripts/install-deps.sh"
# -O1 with line tables: half the compile time of -O2 for a program that waits on its user; a
# backtrace still names files and lines. The benchmarks build with -O2 in a folder of their own.
QL_TARGETS=quillary "$ROOT/scripts/build.sh" "$BUILD" RelWithDebInfo \
  -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O1 -g1 -DNDEBUG"
if [[ -z "${DISPLAY:-}" && -z "${WAYLAND_DISPLAY:-}" && -z "${QT_QPA_PLATFORM:-}" ]]; then
  export QT_QPA_PLATFORM=offscreen
fi
exec "$BUILD/app/quillary" "$@"

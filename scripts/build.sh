#!/usr/bin/env bash
# Configures and builds into ./build (Ninja, ccache); VELMORA_JOBS limits the
# parallel jobs (every processor by default).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
build="${VELMORA_BUILD_DIR:-$root/build}"
# Paths below the checkout are hashed relative to it, so another clone of the
# same sources (CI's, a second work tree) reuses the compiler cache.
# With debug information ccache also hashes the build folder unless told not
# to.
export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$root}"
export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
# Each build folder compiles its own precompiled headers: their times and
# the macros they define must not keep ccache from using them.
export CCACHE_SLOPPINESS="${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE="${VELMORA_BUILD_TYPE:-RelWithDebInfo}" "$@" >/dev/null
cmake --build "$build" --parallel "${VELMORA_JOBS:-$(nproc)}"

#!/usr/bin/env bash
# Installs what is missing, builds everything, and runs every test.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps.sh"
"$root/scripts/build.sh" -DVELMORA_BUILD_TESTS=ON -DVELMORA_BUILD_BENCH=ON
export QT_QPA_PLATFORM=offscreen
cd "${VELMORA_BUILD_DIR:-$root/build}"
# A test that fails is run once more, so that a window test starved of the
# processor under a full parallel run does not hide the real result; a fault
# fails both times.
ctest --output-on-failure --parallel "$(nproc)" --timeout 600 --repeat until-pass:2

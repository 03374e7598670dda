#!/usr/bin/env bash
# Builds the game and plays it: in a window where a display exists, else in
# this terminal. Extra arguments go to the
# game, for example `scripts/play.sh --data-dir /tmp/zephly`.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
cmake --preset default >/dev/null
cmake --build --preset default -j "$(nproc)" --target zephly
exec ./build/default/src/app/zephly "$@"

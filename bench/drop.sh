#!/usr/bin/env bash
# A child's drop on a slow disk: every fsync the game makes takes
# MILLISECONDS (50 unless said), as on a busy or worn-out disk, and the
# drop's time to return is measured with the puzzle kept aside (the game)
# and kept at once (as it was).
# Usage: bench/drop.sh [BUILD_DIR] [MILLISECONDS]     (BUILD_DIR: the bench build)
set -euo pipefail
build=$(cd "${1:-build/bench}" && pwd)
export TANAPIKO_FSYNC_MS=${2:-50}
LD_PRELOAD="$build/bench/libtanapiko_slow_fsync.so" "$build/bench/tanapiko_drop_bench" --benchmark_repetitions=3 \
    --benchmark_report_aggregates_only=true

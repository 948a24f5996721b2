#!/usr/bin/env bash
# Fuzz the reading and saving of the progress file for SECONDS (default
# 60): configures a clang build in build/fuzz (or TANAPIKO_FUZZ_BUILD),
# builds the fuzzer and runs it on a copy of the seed corpus. Fails when
# the fuzzer finds a crash; the input that caused it is left in the build's
# artifacts/ folder.
# Needs: clang, libclang-rt-14-dev.
set -euo pipefail
seconds=${1:-60}
root=$(cd "$(dirname "$0")/.." && pwd)
build=${TANAPIKO_FUZZ_BUILD:-$root/build/fuzz}
# The game's code is instrumented for coverage and checked by the
# sanitizers; Qt itself is not.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"

CC=clang CXX=clang++ cmake -S "$root" -B "$build" -G Ninja \
  -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_FLAGS="$flags" -DCMAKE_CXX_FLAGS="$flags" \
  -DTANAPIKO_BUILD_TESTS=OFF -DTANAPIKO_BUILD_FUZZERS=ON >/dev/null
cmake --build "$build" --target fuzz_progress

# The corpus grows in build/fuzz/corpus; fuzz/corpus stays as checked in.
mkdir -p "$build/corpus" "$build/artifacts"
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1:detect_leaks=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
"$build/fuzz/fuzz_progress" -max_total_time="$seconds" -print_final_stats=1 -timeout=10 -rss_limit_mb=2048 -max_len=8192 \
  -dict="$root/fuzz/level.dict" -artifact_prefix="$build/artifacts/" \
  "$build/corpus" "$root/fuzz/corpus"

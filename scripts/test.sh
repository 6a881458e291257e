#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the C++ files' format, then builds and
# runs every test twice (a normal build and one under AddressSanitizer and
# UndefinedBehaviorSanitizer), replays the list file fuzzer's corpus and
# fuzzes the loader for a minute.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
jobs="${PONDERIX_JOBS:-$(nproc)}"  # PONDERIX_JOBS caps it on a shared machine
fuzz_seconds="${PONDERIX_FUZZ_SECONDS:-60}"

bash "$root/scripts/deps.sh" "${TEST_PACKAGES[@]}"
export QT_QPA_PLATFORM=offscreen
cd "$root"

echo "== format"
bash scripts/check-format.sh

echo "== normal build"
cmake --preset test >/dev/null
cmake --build --preset test -j"$jobs"
ctest --preset test -j"$jobs"

echo "== sanitizer build"
cmake --preset sanitize >/dev/null
cmake --build --preset sanitize -j"$jobs"
ctest --preset sanitize -j"$jobs"

echo "== fuzzing the list file loader"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
fuzzer=build/fuzz/fuzz/list_file_fuzzer
"$fuzzer" -runs=0 fuzz/corpus fuzz/corpus-large
rm -rf build/fuzz/found && mkdir -p build/fuzz/found
"$fuzzer" -max_total_time="$fuzz_seconds" -max_len=1200000 -print_final_stats=1 \
    -artifact_prefix=build/fuzz/ build/fuzz/found fuzz/corpus 2>&1 |
    awk '!/^"/ && !/dictionary/'  # leave out the suggested dictionary
echo "All tests passed."

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, checks the C++ files' format, then builds and
# runs every test twice (a normal build and one under AddressSanitizer and
# UndefinedBehaviorSanitizer), replays the list file fuzzers' corpus and
# fuzzes for a minute, split between the file path and the parser alone.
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

echo "== fuzzing the list file"
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j"$jobs"
# Both targets share the corpus; the large seeds are fuzzed, not only replayed.
fuzzers=(list_file_fuzzer list_parse_fuzzer)
for name in "${fuzzers[@]}"; do
    build/fuzz/fuzz/"$name" -runs=0 fuzz/corpus fuzz/corpus-large
done
for name in "${fuzzers[@]}"; do
    found="build/fuzz/found-$name"
    rm -rf "$found" && mkdir -p "$found"
    build/fuzz/fuzz/"$name" -max_total_time="$((fuzz_seconds / ${#fuzzers[@]}))" \
        -max_len=1200000 -print_final_stats=1 -artifact_prefix="build/fuzz/$name-" \
        "$found" fuzz/corpus fuzz/corpus-large 2>&1 |
        awk '!/^"/ && !/dictionary/'  # leave out the suggested dictionary
done
echo "All tests passed."

#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmarks in Release and prints one
# table: every case at the game's limits timed in turn with its baseline,
# the rows interleaved at random, the medians of the repetitions. Extra
# arguments go to the benchmark binary (--benchmark_filter=board, say).
# PONDERIX_BENCH_DIR picks the folder (and so the disk) the saves are timed
# in; PONDERIX_BENCH_REPETITIONS the repetitions (9); PONDERIX_BENCH_CPUS
# the cores it runs on (taskset's list, 12,13 say); PONDERIX_JOBS caps the
# build's parallel jobs on a shared machine.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
bash "$root/scripts/deps.sh" "${BENCH_PACKAGES[@]}"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j"${PONDERIX_JOBS:-$(nproc)}" >/dev/null
out="$root/build/bench/results.json"
pin=()
if [[ -n "${PONDERIX_BENCH_CPUS:-}" ]]; then
    pin=(taskset -c "$PONDERIX_BENCH_CPUS")
fi
QT_QPA_PLATFORM=offscreen "${pin[@]}" build/bench/bench/ponderix_bench \
    --benchmark_repetitions="${PONDERIX_BENCH_REPETITIONS:-9}" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=json "$@" >/dev/null
python3 bench/report.py "$out"

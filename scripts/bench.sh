#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what is missing, builds the benchmarks in Release and prints one
# table: every case at the game's limits beside its baseline, cases and
# baselines interleaved at random, the median of the repetitions. Extra
# arguments go to the benchmark binary (--benchmark_filter=board, say).
# PONDERIX_BENCH_DIR picks the folder (and so the disk) the saves are timed
# in; PONDERIX_BENCH_REPETITIONS the repetitions (9); PONDERIX_JOBS caps the
# build's parallel jobs on a shared machine.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
bash "$root/scripts/deps.sh" "${BENCH_PACKAGES[@]}"
cd "$root"
cmake --preset bench >/dev/null
cmake --build --preset bench -j"${PONDERIX_JOBS:-$(nproc)}" >/dev/null
out="$root/build/bench/results.json"
QT_QPA_PLATFORM=offscreen build/bench/bench/ponderix_bench \
    --benchmark_repetitions="${PONDERIX_BENCH_REPETITIONS:-9}" \
    --benchmark_enable_random_interleaving=true \
    --benchmark_report_aggregates_only=true \
    --benchmark_out="$out" --benchmark_out_format=json "$@" >/dev/null
python3 bench/report.py "$out"

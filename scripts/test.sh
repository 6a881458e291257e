#!/usr/bin/env bash
# Installs what is missing, builds with tests and runs every test.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"
jobs="$(nproc)"

bash "$root/scripts/deps.sh" "${TEST_PACKAGES[@]}"

export QT_QPA_PLATFORM=offscreen
cmake -S "$root" -B "$root/build/test" -DPONDERIX_TESTS=ON -DPONDERIX_BENCH=ON >/dev/null
cmake --build "$root/build/test" -j"$jobs"
(cd "$root/build/test" && ctest --output-on-failure -j"$jobs")

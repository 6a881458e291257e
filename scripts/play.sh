#!/usr/bin/env bash
# Builds the game in Release and starts it in the per-user play folder,
# seeded with the starter list the first time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Ponderix needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

bash "$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}"
cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$root/build/release" -j"$(nproc)" --target ponderix >/dev/null

folder="${XDG_DATA_HOME:-$HOME/.local/share}/Ponderix"
mkdir -p "$folder"
if [ ! -e "$folder/objects.lst" ]; then
    cp "$root/data/objects.lst" "$folder/objects.lst"
fi
cd "$folder"
exec "$root/build/release/app/ponderix"

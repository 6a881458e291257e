#!/usr/bin/env bash
# Builds the game in Release and starts it, through its launcher, in the
# per-user play folder, seeded with the starter list the first time.
set -euo pipefail
root="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
source "$root/scripts/packages.sh"

if [ -z "${DISPLAY:-}" ] && [ -z "${WAYLAND_DISPLAY:-}" ]; then
    echo "Ponderix needs a graphical display: neither DISPLAY nor WAYLAND_DISPLAY is set." >&2
    exit 1
fi

bash "$root/scripts/deps.sh" "${BUILD_PACKAGES[@]}"
cd "$root"
cmake --preset release >/dev/null
cmake --build --preset release -j"$(nproc)" >/dev/null

# The same launcher as the installed command: it seeds the play folder.
exec "$root/build/release/app/ponderix"

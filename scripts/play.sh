#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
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

# The build speaks only when it has work to do, in one line; its own output
# is shown only when it fails.
build="$root/build/release"
mkdir -p "$build"
log="$build/play-build.log"
if [ -x "$build/app/ponderix-game" ]; then
    notice="Building Ponderix again after a change…"
else
    notice="Building Ponderix (the first time only)…"
fi
announce() {
    local told=0 line
    while IFS= read -r line; do
        printf '%s\n' "$line"
        if [ "$told" -eq 0 ] && [[ "$line" == *"Building CXX"* || "$line" == *"Linking"* ]]; then
            echo "$notice" >&3
            told=1
        fi
    done
}
exec 3>&1
cd "$root"
if ! { cmake --preset release && cmake --build --preset release -j"$(nproc)"; } 2>&1 |
    announce >"$log"; then
    cat "$log" >&2
    echo "Building Ponderix failed (the whole output is above and in $log)." >&2
    exit 1
fi
exec 3>&-

# The same launcher as the installed command: it seeds the play folder.
exec "$root/build/release/app/ponderix"

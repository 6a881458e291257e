#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each one, when a tracked C++ file is not as clang-format
# (with .clang-format) would write it, or when a tracked source, script or
# CMake file lacks its licence line. Usage: check-format.sh [repository]
set -euo pipefail
repo="${1:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
cd "$repo"
format="$(command -v clang-format || command -v clang-format-14 || true)"
[ -n "$format" ] || { echo "clang-format is not installed" >&2; exit 1; }

git rev-parse --git-dir >/dev/null 2>&1 || { echo "$repo is not a git checkout: no tracked files to check" >&2; exit 1; }

off=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue  # deleted but not yet committed
    "$format" --style=file "$file" | cmp -s - "$file" || off+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h')

if [ ${#off[@]} -gt 0 ]; then
    echo "Not formatted as .clang-format says (run clang-format -i on them):" >&2
    printf '  %s\n' "${off[@]}" >&2
    exit 1
fi
echo "Format: every tracked C++ file is formatted."

# The licence line stands within a file's first three lines (a script's
# first is its #! line).
unlicensed=()
while IFS= read -r -d '' file; do
    [ -f "$file" ] || continue
    head -n 3 "$file" | grep -q 'SPDX-License-Identifier: GPL-3.0-or-later' || unlicensed+=("$file")
done < <(git ls-files -z -- '*.cpp' '*.h' '*.sh' '*.py' '*.cmake' '*CMakeLists.txt' .ci/run app/ponderix.in)
if [ ${#unlicensed[@]} -gt 0 ]; then
    echo "No SPDX-License-Identifier: GPL-3.0-or-later line at the top:" >&2
    printf '  %s\n' "${unlicensed[@]}" >&2
    exit 1
fi
echo "Licence: every tracked source, script and CMake file has its line."

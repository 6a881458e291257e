#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# The format check passes on a formatted repository and fails on a badly
# formatted file or a script without its licence line, naming that file and
# no other.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$work"
git init -q .
cp "$source_dir/.clang-format" .
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nint Good(int a) {\n    return a + 1;\n}\n' >good.cpp
printf '// SPDX-License-Identifier: GPL-3.0-or-later\nstruct Bad{int a;};\n' >bad.h
printf '#!/bin/sh\n# SPDX-License-Identifier: GPL-3.0-or-later\ntrue\n' >licensed.sh
printf '#!/bin/sh\ntrue\n' >unlicensed.sh
printf 'struct  Untracked  {};\n' >untracked.cpp
git add .clang-format good.cpp licensed.sh
bash "$source_dir/scripts/check-format.sh" "$work" >/dev/null || fail "a formatted file was refused"

git add bad.h
if bash "$source_dir/scripts/check-format.sh" "$work" >"$work/out" 2>&1; then
    fail "a badly formatted file passed"
fi
grep -q 'bad.h' "$work/out" || fail "the failure does not name bad.h: $(cat "$work/out")"
! grep -q 'good.cpp\|untracked.cpp' "$work/out" || fail "the failure names other files: $(cat "$work/out")"

# A script without its licence line is named too, once the format is right.
git rm -q --cached bad.h
git add unlicensed.sh
if bash "$source_dir/scripts/check-format.sh" "$work" >"$work/out" 2>&1; then
    fail "a script without its licence line passed"
fi
grep -q 'unlicensed.sh' "$work/out" || fail "the failure does not name unlicensed.sh: $(cat "$work/out")"
! grep -q 'licensed.sh\b' <(grep -v unlicensed "$work/out") || fail "the failure names licensed.sh"
echo "format check test passed"

#!/usr/bin/env bash
# The format check passes on a formatted repository and fails on a badly
# formatted file, naming that file and no other.
set -euo pipefail
source_dir="$1"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*" >&2; exit 1; }

cd "$work"
git init -q .
cp "$source_dir/.clang-format" .
printf 'int Good(int a) {\n    return a + 1;\n}\n' >good.cpp
printf 'struct Bad{int a;};\n' >bad.h
printf 'struct  Untracked  {};\n' >untracked.cpp
git add .clang-format good.cpp
bash "$source_dir/scripts/check-format.sh" "$work" >/dev/null || fail "a formatted file was refused"

git add bad.h
if bash "$source_dir/scripts/check-format.sh" "$work" >"$work/out" 2>&1; then
    fail "a badly formatted file passed"
fi
grep -q 'bad.h' "$work/out" || fail "the failure does not name bad.h: $(cat "$work/out")"
! grep -q 'good.cpp\|untracked.cpp' "$work/out" || fail "the failure names other files: $(cat "$work/out")"
echo "format check test passed"

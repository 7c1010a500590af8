#!/usr/bin/env bash
# Installs what is missing, builds everything and runs the tests. Other arguments go to ctest.
# With --sanitize first, the tests then run once more under ASan and UBSan.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")"
source tools/prepare.sh

sanitize=
if [ "${1:-}" = --sanitize ]; then
    sanitize=yes
    shift
fi

install_missing tests

echo "Checking the format"
find app art level_engine levels platform shell tests tools ui_library -name '*.cpp' -o -name '*.h' |
    xargs -P "$(nproc)" -n 32 clang-format --dry-run --Werror

build release build all
ctest --preset release -j "$(nproc)" "$@"

if [ -n "$sanitize" ]; then
    build sanitize build-sanitize all
    ctest --preset sanitize -j "$(nproc)" "$@"
fi

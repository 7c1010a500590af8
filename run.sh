#!/usr/bin/env bash
# Installs what is missing, builds Tamsivorn and starts it. Arguments go to the game; --build-only stops short.
set -euo pipefail
root=$(dirname "$(readlink -f "$0")")

(
    cd "$root"
    source tools/prepare.sh
    install_missing game
    build release build tamsivorn
)

for argument in "$@"; do
    [ "$argument" != --build-only ] || exit 0
done
exec "$root/build/tamsivorn" "$@"

#!/usr/bin/env bash
# Runs libFuzzer over the decoders: tools/fuzz/run.sh [SECONDS [TARGET...]], by default each for ten minutes.
# Needs clang-16 and libclang-rt-16-dev, and the release build for its first inputs.
# Logs, and the inputs that broke something, are left in build-fuzz/; build-fuzz/fuzz_TARGET FILE replays one.
set -euo pipefail
cd "$(dirname "$(readlink -f "$0")")/../.."
seconds=${1:-600}
shift || true
targets=${*:-$(basename -s .cpp tools/fuzz/*.cpp)}

cmake --preset fuzz
cmake --build build-fuzz --target $(printf 'fuzz_%s ' $targets)

corpus=build-fuzz/corpus
if [ ! -d $corpus ]; then
    mkdir -p $corpus/{amf3,json,settings,signature,symbols,xml,zip}
    build/play --storage $corpus/amf3 tests/play/level1.play
    echo '{"a": [1, -2.5e3, null, true, "\u00e9\n"], "b": {"": {}}}' >$corpus/json/sample
    cp config/defaults.toml $corpus/settings
    echo -n 'startingCoins=5' >$corpus/settings/assignment
    cp config/assets/*.xml $corpus/xml
    (cd config && cmake -E tar cf ../$corpus/zip/sample --format=zip assets)
    cp $corpus/zip/sample $corpus/signature
fi

export LSAN_OPTIONS=suppressions=$PWD/tests/support/known-leaks.txt:print_suppressions=0
printf '%s\n' $targets | xargs -P 3 -I % sh -c "
    nice build-fuzz/fuzz_% $corpus/% -max_total_time=$seconds -max_len=16384 -len_control=0 -timeout=20 \
        -artifact_prefix=build-fuzz/%- 2>build-fuzz/%.log && echo '%: clean' ||
        { echo '%: see build-fuzz/%.log'; exit 1; }"

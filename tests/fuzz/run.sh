#!/usr/bin/env bash
# Builds the fuzzers with clang into build-fuzz, and runs one of them from seeds that the project
# has: tests/fuzz/run.sh store|settings|level [SECONDS, 600] [more options for the fuzzer]
set -euo pipefail
cd "$(dirname "$0")/../.."
# Clang 14 lacks C++20's aggregates made with parentheses, which the code uses.
command -v clang++-16 >/dev/null || { echo "Expected clang-16 and libclang-rt-16-dev" >&2; exit 1; }
reader=$1 seconds=${2:-600}
shift $(($# < 2 ? $# : 2))
[ -f build-fuzz/build.ninja ] ||
  CXX=clang++-16 cmake -S . -B build-fuzz -G Ninja -DLATCHKEY_FUZZ=ON >/dev/null
cmake --build build-fuzz --target "fuzz_$reader"

seeds=build-fuzz/seeds/$reader corpus=build-fuzz/corpus/$reader findings=build-fuzz/findings/$reader
mkdir -p "$seeds" "$corpus" "$findings"
case $reader in
store)
  echo '{"coinPoint": 60, "giftDay": 3, "levelopen_4": true, "Walkthrough_5": false,
 "hintarr": ["", ["", 1], [], ["", null, 1]], "saved": "saved", "labelname": "main2",
 "timeCount": 12, "coin_taken1": true, "inven1": [true, true, 1, "i1"], "inven2": []}' \
    >"$seeds/room1.json" ;;
settings) cp settings.example.toml "$seeds/" ;;
level)
  index=0
  for file in rules.toml look.toml scenes/p1.svg scenes/p2.svg scenes/p4.svg; do
    { printf "\\x$(printf %02x $index)"; cat "tests/engine/sampler/$file"; } >"$seeds/$index"
    index=$((index + 1))
  done ;;
esac
LSAN_OPTIONS=suppressions=tests/leaks.supp exec "build-fuzz/fuzz_$reader" -max_total_time="$seconds" \
  -print_final_stats=1 -artifact_prefix="$findings/" "$@" "$corpus" "$seeds"

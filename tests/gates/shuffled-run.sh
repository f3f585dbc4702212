#!/bin/sh
# Runs a test binary whole, in one process and in a shuffled order, so that a window or a value one
# test leaves behind meets the tests after it (ctest runs each test in a process of its own).
#   tests/gates/shuffled-run.sh BINARY SEED      SEED: a number from 1 to 99999, or "drawn"
# A drawn seed is printed with the command that runs the same order again.
set -eu
binary=$1
seed=$2
if [ "$seed" = drawn ]; then
    seed=$(($(od -An -N4 -tu4 /dev/urandom) % 99999 + 1))
fi
echo "rerun with: $binary --gtest_shuffle --gtest_random_seed=$seed"
# The whole binary, whatever filter or sharding the run around this one was given.
unset GTEST_FILTER GTEST_TOTAL_SHARDS GTEST_SHARD_INDEX
exec "$binary" --gtest_shuffle --gtest_random_seed="$seed"

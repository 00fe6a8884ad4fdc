#!/usr/bin/env bash
# SIGKILLs at random moments, shared among a player of each edition, and at each write of the moments where
# most is at stake, in each edition; then the disk and server troubles.
# kills.sh BIN_FOLDER [KILLS]
set -euo pipefail

tests=$1/hardship-tests kills=${2:-1000} editions=3
# Not "-I SEED", which would also rewrite the variable's name.
seq "$editions" | xargs -P "$editions" -I{} \
  env QUILLMERE_SEED={} QUILLMERE_KILLS=$(((kills + editions - 1) / editions)) \
  "$tests" --gtest_brief=1 --gtest_filter='KillTest.*'
"$tests" --gtest_brief=1 --gtest_filter='-KillTest.*'

#!/usr/bin/env bash
# libFuzzer over each reader of outside bytes. Corpora and findings stay in the build folder.
# fuzz.sh BIN_FOLDER [SECONDS_EACH [READER...]]
set -euo pipefail

bin=$1 seconds=${2:-120} readers=("${@:3}")
((${#readers[@]})) || readers=(save cloud reply table map creative start)
work=$(dirname "$bin")/fuzzing
mkdir -p "$work"

for reader in "${readers[@]}"; do
  log=$work/$reader.log dict=$work/$reader.dict
  # The values that often break a reader, and the names and texts that this one compares.
  { cat "$(dirname "$0")/fuzz.dict" && "$bin/quillmere-fuzz" "$reader" --dictionary; } >"$dict"
  if ! "$bin/quillmere-fuzz" "$reader" "$work/$reader" -max_total_time="$seconds" -timeout=20 \
    -dict="$dict" -use_value_profile=1 -print_final_stats=1 -artifact_prefix="$work/$reader-" 2>"$log"; then
    tail -n 40 "$log" >&2
    exit 1
  fi
  echo "$reader: $(grep '^Done' "$log"), $(grep -o 'cov: [0-9]* ft: [0-9]*' "$log" | tail -n 1)"
done

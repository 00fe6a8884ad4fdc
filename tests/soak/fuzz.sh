#!/usr/bin/env bash
# libFuzzer over each reader of outside bytes. Corpora and findings stay in the build folder.
# fuzz.sh BIN_FOLDER [SECONDS_EACH [READER...]]
set -euo pipefail

bin=$1 seconds=${2:-120} readers=("${@:3}")
((${#readers[@]})) || readers=(save cloud reply table map creative)
work=$(dirname "$bin")/fuzzing
mkdir -p "$work"

for reader in "${readers[@]}"; do
  log=$work/$reader.log
  if ! "$bin/quillmere-fuzz" "$reader" "$work/$reader" -max_total_time="$seconds" -timeout=20 \
    -dict="$(dirname "$0")/fuzz.dict" -artifact_prefix="$work/$reader-" 2>"$log"; then
    tail -n 40 "$log" >&2
    exit 1
  fi
  echo "$reader: $(grep '^Done' "$log")"
done

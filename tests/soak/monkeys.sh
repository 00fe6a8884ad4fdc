#!/usr/bin/env bash
# Random play in runs of 2,000 actions, each with its own seed, edition, player, network and day of the week.
# monkeys.sh BIN_FOLDER [ACTIONS [FIRST_SEED [JOBS]]]
set -euo pipefail

readonly actions_per_run=2000

one_run() {
  local bin=$1 seed=$2 output
  local editions=(gp apple amazon)
  local players=('{}' regular collector racer challenger '{"extends":"regular","PlayerData":{"Level":998,"Cash":9000}}'
    '{"extends":"regular","PlayerData":{"Level":22,"Cash":0,"HintNum":0}}')
  # The divisors share no factor, so every combination comes round.
  local options=(--seed "$seed" --edition "${editions[seed % 3]}" --player "${players[seed % 7]}"
    --now "2027-01-$(printf %02d $((4 + seed % 11)))T22:00:00")
  ((seed % 5)) || options+=(--offline)
  ((seed % 2)) || options+=(--remote BattlePassIsOpen2=true --set SubscriptionName=membership)

  output=$(echo "ordeal $actions_per_run" | "$bin/quillmere-drive" "${options[@]}" 2>&1) && echo "seed $seed: ok" && return
  printf 'FAILED: echo ordeal %s | quillmere-drive %s\n%s\n' "$actions_per_run" "${options[*]@Q}" "$(tail -n 40 <<<"$output")"
  return 1
}

if [[ $1 == --one ]]; then
  one_run "$2" "$3"
  exit
fi

bin=$1 actions=${2:-1000000} first=${3:-1} jobs=${4:-$(nproc)}
runs=$(((actions + actions_per_run - 1) / actions_per_run))
seq "$first" $((first + runs - 1)) | xargs -P "$jobs" -n 1 "$0" --one "$bin"
echo "monkeys: $((runs * actions_per_run)) actions, no fault"

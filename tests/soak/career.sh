#!/usr/bin/env bash
# A new player wins every level by taps, over simulated weeks with races, mid-weeks and pass seasons.
# career.sh BIN_FOLDER [LAST_LEVEL [SEED]]
set -euo pipefail

bin=$1 last=${2:-1020} seed=${3:-1}
log=$(mktemp)
trap 'rm -f "$log"' EXIT

# The zone's clocks go forward on the way.
for ((level = 100; level < last + 100; level += 100)); do
  echo "career $((level < last ? level : last))"
done | TZ=Europe/Berlin "$bin/quillmere-drive" --seed "$seed" --now 2027-02-22T09:00:00 \
  --remote BattlePassIsOpen2=true --set Desktop.Log=true 2>"$log" || failed=1

# A healthy run logs these as errors too: the attribution's answer, the hot-fix that nobody has published,
# screens that analytics has no name for, a cancelled purchase and level end's trace line.
routine='^E (OnConversionData-->|ZanDownload StartDownload|Unknown screen name|IAPSDK .*UserCancelled|结算: )'
if grep -E '^(E |input:|quillmere)' "$log" | grep -Ev "$routine" | sort | uniq -c | grep . || [[ -v failed ]]; then
  echo "career: failed with seed $seed" >&2
  exit 1
fi

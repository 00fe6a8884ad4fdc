#!/usr/bin/env bash
# Plays level 1 of the real program with real mouse clicks. Run on a display, with the folder of the programs.
set -euo pipefail

bin=$1
data=$(mktemp -d)
game=
trap '[[ -z $game ]] || kill "$game"; rm -rf "$data"' EXIT

# The driver knows where the tiles lie: "x y" on the canvas, one a line.
tiles=$(printf 'until target thisBg\nwait 1\ntree\n' | "$bin/quillmere-drive" 2>/dev/null |
  grep -oP 'Letter[A-Z] \K-?\d+,-?\d+' | tr , ' ')

export LSAN_OPTIONS=suppressions=$(dirname "$0")/window.leaks
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$bin/quillmere" --data-dir "$data" --set Desktop.Offline=true &
game=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name '^Quillmere$')
eval "$(xdotool getwindowgeometry --shell "$window")"

click() {
  xdotool mousemove --window "$window" $((WIDTH / 2 + $1 * HEIGHT / 1920)) $((HEIGHT / 2 - $2 * HEIGHT / 1920)) click 1
  sleep 0.2
}

# The guide lets only the right tile through, so clicking them all in turn needs no timing.
until grep -qs level_end "$data/journal/app-analytics.jsonl"; do
  ((SECONDS < 120)) || { echo "level 1 was not finished" >&2; exit 1; }
  kill -0 "$game"
  while read -r x y; do click "$x" "$y"; done <<<"$tiles"
done

kill "$game"
wait "$game"
game=
echo 'expect record PlayerData.Level 2' | "$bin/quillmere-drive" --data-dir "$data"

#!/usr/bin/env bash
# Plays the real program in a real window with real input, on a display of its own: into level 1,
# takes an item, and quits through the exit dialog. Usage: tests/real_window.sh [PROGRAM]
set -euo pipefail

if [ "${1-}" != --on-display ]; then
  # The window fills this screen. Without -noreset the server restarts whenever it has no client.
  exec xvfb-run -a -s '-screen 0 1200x720x24 -noreset' \
    "$0" --on-display "${1:-$(dirname "$0")/../build/latchkey}"
fi

readonly patience=120 # Seconds for each step.
folder=$(mktemp -d)
SDL_VIDEODRIVER=x11 SDL_AUDIODRIVER=dummy "$2" --data "$folder" --settings /dev/null &
game=$!
trap 'ended || kill -KILL "$game"; rm -rf "$folder"' EXIT

fail() {
  echo "real_window: $1" >&2
  exit 1
}

ended() { ! kill -0 "$game" 2>/dev/null; }

# Places are on the stage of 800 by 480, which the window shows half as large again.
click() { xdotool mousemove $(($1 * 3 / 2)) $(($2 * 3 / 2)) click 1; }

# Whether a place is as bright as a gold button or paper, which stand out from all behind them.
bright() {
  [ "$(import -silent -window root -crop "1x1+$(($1 * 3 / 2))+$(($2 * 3 / 2))" \
    -format '%[fx:r>0.75]' info:)" = 1 ]
}

# step GOAL ACTION CONDITION: the game ignores input while it loads or animates, so the action is
# repeated until the condition holds. It must therefore do no harm on the screen that it leads to.
step() {
  local deadline=$((SECONDS + patience))
  ! $3 || fail "cannot tell whether it can $1: '$3' holds already"
  until $3; do
    ! ended || $3 || fail "the game ended before it could $1"
    ((SECONDS < deadline)) || fail "could not $1 in $patience seconds"
    $2
    sleep 0.3
  done
  echo "ok: $1"
}

# This end of "Play" lies between two tiles of the next screen, where "Earn coins" then shows.
step 'reach level select' 'click 288 330' 'bright 140 27'
step 'open level 1' 'click 176 138' 'bright 460 430'
# "Play" and then "Begin" are in one place. A scrap of map lies on the first room's rug.
step 'enter the study' 'click 400 435' 'bright 300 386'
step 'take the scrap into the first slot' 'click 300 386' 'bright 75 445'
step 'open the exit dialog' 'xdotool key Escape' 'bright 535 306'
step 'quit' 'click 314 306' ended
wait "$game" || fail "the game quit with status $?"

#!/usr/bin/env bash
# Plays the first song in the real program on the present display, with real keys, for SECONDS, and then closes the
# window: song.sh PATH-TO-VORLAINE PATH-TO-VORLAINE-DRIVE SECONDS [result]
# A player who has seen the tutorial opens the song with Enter, then strikes the air and the ground in turn. With
# "result", the song must have been won by then: the victory counts a pass, which the saves keep.
set -euo pipefail
game=$1
driver=$2
seconds=$3
expected=${4:-}
source "$(dirname "$0")/scratch.sh"

# The tutorial starts at the first Enter, and from then on the title leads home.
printf 'until clickable BtnStart\npress Return\nuntil scene GameMain\n' | "$driver" --saves "$scratch" >/dev/null

"$game" --saves "$scratch" --size 640x360 2>"$scratch/errors" &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Vorlaine | head -1)
# Title, home, the list of songs and the song's own page each take an Enter, once they are ready. The chart is saved
# as played when the battle starts.
for ((tries = 0; tries < 30; ++tries)); do
    grep -q lantern_run_map1 "$scratch/preferences.json" && break
    sleep 2
    xdotool key --window "$window" Return
done
grep -q lantern_run_map1 "$scratch/preferences.json" || fail "The battle did not start:"

keys=(d j f k)
for ((beat = 0; beat < seconds * 4; ++beat)); do
    xdotool keydown --window "$window" "${keys[beat % 4]}" sleep 0.05 keyup --window "$window" "${keys[beat % 4]}" sleep 0.2
    kill -0 "$pid" || fail "It ended during the battle:"
done
# A request to quit is heard at any moment.
kill -TERM "$pid"
wait "$pid" || fail "It did not exit cleanly:"
if [ -s "$scratch/errors" ]; then
    fail "It complained:"
fi
if [ "$expected" = result ] &&
    ! echo 'expect Achievement/pass_count 1' | "$driver" --saves "$scratch" >/dev/null 2>>"$scratch/errors"; then
    fail "The song was not won:"
fi

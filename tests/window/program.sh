#!/usr/bin/env bash
# Starts and ends the real program on the present display: program.sh PATH-TO-VORLAINE
set -euo pipefail
game=$1
source "$(dirname "$0")/scratch.sh"

refuses_in_one_line() {
    local reason=$1 status=0
    shift
    timeout 60 "$@" --saves "$scratch" 2>"$scratch/errors" || status=$?
    [ "$status" = 1 ] && [ "$(wc -l <"$scratch/errors")" = 1 ] && grep -q "$reason" "$scratch/errors" ||
        fail "Expected status 1 and one line about \"$reason\"; got status $status and:"
}

refuses_in_one_line "no display" env -u DISPLAY -u WAYLAND_DISPLAY XDG_RUNTIME_DIR="$scratch" "$game"
refuses_in_one_line "nowhere" "$game" --content "$scratch/nowhere"
# Another process holds the saves, as another copy of the game would.
refuses_in_one_line "Another copy of the game uses the saves in $scratch" flock -o "$scratch" "$game"

# With no audio device it plays on in silence, and a request to close is a clean exit.
SDL_AUDIODRIVER=none "$game" --saves "$scratch" --size 640x360 2>"$scratch/errors" &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name Vorlaine sleep 2 >/dev/null || true
kill -TERM "$pid"
wait "$pid" || fail "It did not exit cleanly:"
if grep -v "no audio device" "$scratch/errors"; then
    fail "It complained of more than the audio device:"
fi

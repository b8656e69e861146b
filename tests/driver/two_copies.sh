#!/usr/bin/env bash
# Starts a second copy of the game on a save folder that a first copy keeps: two_copies.sh PATH-TO-VORLAINE-DRIVE
set -euo pipefail
driver=$1
source "$(dirname "$0")/../window/scratch.sh"
saves=$scratch/saves

# The first copy reads its script from a pipe, and so stays until the pipe closes.
mkfifo "$scratch/script"
"$driver" --saves "$saves" "$scratch/script" >"$scratch/first" 2>"$scratch/errors" &
first=$!
exec 3>"$scratch/script"
# It has started once the system lists its lock on the folder.
holds_the_folder() {
    [ -d "$saves" ] && grep -q "FLOCK .* $first [0-9a-f:]*:$(stat -c %i "$saves") " /proc/locks
}
for ((tries = 0; tries < 600; ++tries)); do
    holds_the_folder && break
    sleep 0.1
done
holds_the_folder || fail "The first copy did not start:"

status=0
"$driver" --saves "$saves" </dev/null >"$scratch/second" 2>"$scratch/errors" || status=$?
[ "$status" = 1 ] && grep -q "Another copy of the game uses the saves in $saves" "$scratch/errors" &&
    grep -q '"log":"error".*Another copy of the game uses the saves in' "$scratch/second" ||
    fail "Expected status 1 and the reason on standard error and in the log; got status $status and:"

"$driver" --saves "$scratch/other" </dev/null >/dev/null 2>"$scratch/errors" || fail "A copy on another folder did not run:"

exec 3>&-
wait "$first" || fail "The first copy did not end cleanly:"

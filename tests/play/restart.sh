#!/usr/bin/env bash
# Plays a script, ends the program and plays a second one on the same saves: restart.sh DRIVER FIRST SECOND [OPTIONS…]
set -euo pipefail
driver=$1
first=$2
second=$3
shift 3
saves=$(mktemp -d)
trap 'rm -rf "$saves"' EXIT

"$driver" --strict --saves "$saves" "$@" "$first" >/dev/null
"$driver" --strict --saves "$saves" "$@" "$second" >/dev/null

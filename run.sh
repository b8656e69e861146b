#!/usr/bin/env bash
# Installs what is missing, builds the game and starts it. Options go to the game: ./run.sh --help
set -euo pipefail
project=$(cd "$(dirname "$0")" && pwd)

(
    cd "$project"
    tools/install-packages.sh build
    [ -f build/release/build.ninja ] || cmake --preset release
    cmake --build --preset release
)
exec "$project/build/release/vorlaine" "$@"

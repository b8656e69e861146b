#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds under the sanitizers and runs every test.
# Options go to CTest: ./test.sh -R Judge
set -euo pipefail
cd "$(dirname "$0")"

tools/install-packages.sh build test
tools/format.sh --check
cmake --preset sanitize
cmake --build --preset sanitize
ctest --preset sanitize -j "$(nproc)" "$@"

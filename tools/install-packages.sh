#!/usr/bin/env bash
# Installs what is missing from the named sections of packages.txt: tools/install-packages.sh build test
set -euo pipefail
cd "$(dirname "$0")/.."

missing=()
for section in "$@"; do
    for package in $(awk -v wanted="[$section]" '/^\[/ { inside = ($0 == wanted); next } inside && /^[a-z]/' packages.txt); do
        dpkg-query -W -f='${Status}\n' "$package" 2>/dev/null | grep -q 'ok installed' || missing+=("$package")
    done
done
[ ${#missing[@]} -gt 0 ] || exit 0

echo "Installing ${missing[*]}"
as_root=()
[ "$(id -u)" -eq 0 ] || as_root=(sudo)
"${as_root[@]}" apt-get update -qq
"${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"

# For the scripts here: a scratch folder that goes at the end, and a failure that shows what the program complained of.
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

fail() {
    echo "$1"
    cat "$scratch/errors"
    exit 1
}

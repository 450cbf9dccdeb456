#!/bin/sh
# Draws the pictures and the icon afresh and compares them byte for byte with
# the committed files: the committed files are what the generator draws.
# Usage: check_generated_assets.sh GENERATOR ASSETS_DIR WORK_DIR
set -eu
generator=$1
assets=$2
work=$3
rm -rf "$work"
mkdir -p "$work/assets"
if ! "$generator" "$work/assets" >"$work/generator.log" 2>&1; then
    cat "$work/generator.log" >&2
    echo "the generator failed" >&2
    exit 1
fi

stored() { (cd "$1" && find . -type f \( -name '*.bmp' -o -name '*.ico' \) | sort); }
fail=0
if [ "$(stored "$assets")" != "$(stored "$work/assets")" ]; then
    echo "the generator draws other files than those committed:" >&2
    stored "$assets" >"$work/committed.txt"
    stored "$work/assets" >"$work/drawn.txt"
    diff "$work/committed.txt" "$work/drawn.txt" >&2 || true
    fail=1
fi
for file in $(stored "$assets"); do
    if [ -f "$work/assets/$file" ] && ! cmp -s "$assets/$file" "$work/assets/$file"; then
        echo "$file differs from what the generator draws now (make assets redraws it)" >&2
        fail=1
    fi
done
[ "$fail" -ne 0 ] || echo "the generator draws every committed picture and the icon byte for byte"
exit $fail

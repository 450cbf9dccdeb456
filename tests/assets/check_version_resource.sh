#!/bin/sh
# Compiles the version script with the Windows resource compiler, reads the
# compiled resources back as text and checks the version block and the icon
# group. Usage: check_version_resource.sh VERSION_RC WORK_DIR
set -eu
rc=$1
work=$2
windres=x86_64-w64-mingw32-windres
if ! command -v "$windres" >/dev/null 2>&1; then
    echo "$windres is missing (Debian package binutils-mingw-w64-x86-64)" >&2
    exit 1
fi
mkdir -p "$work"
# The script needs no system header, so the host's C preprocessor serves.
"$windres" --preprocessor=cpp --preprocessor-arg=-DRC_INVOKED -i "$rc" -O res -o "$work/version.res"
"$windres" -i "$work/version.res" -O rc > "$work/version.txt"

fail=0
has() {
    if ! grep -qF -- "$1" "$work/version.txt"; then
        echo "not in the compiled resources: $1" >&2
        fail=1
    fi
}
count() {
    n=$(grep -cF -- "$1" "$work/version.txt" || true)
    if [ "$n" -ne "$2" ]; then
        echo "$2 times expected, $n found: $1" >&2
        fail=1
    fi
}
named() {
    if ! grep -qE "VALUE \"$1\", \"[^\"]+\"" "$work/version.txt"; then
        echo "no value for the name string $1" >&2
        fail=1
    fi
}

has 'FILEVERSION 1, 0, 0, 0'
has 'PRODUCTVERSION 1, 0, 0, 0'
has 'FILEOS 0x4'
has 'FILETYPE 0x1'
count 'BLOCK "StringFileInfo"' 1
count 'BLOCK "0' 1
has 'BLOCK "040904B0"'
has 'VALUE "FileVersion", "1.00"'
has 'VALUE "ProductVersion", "1.00"'
named CompanyName
named ProductName
named InternalName
named OriginalFilename
has 'VALUE "Translation", 0x409, 1200'
count 'RT_GROUP_ICON' 1
has 'Has 3 elements'
has '"\040\040\002\000", 1, 1,'
has '"\040\040\020\000", 1, 4,'
has '"\020\020\020\000", 1, 4,'
exit $fail

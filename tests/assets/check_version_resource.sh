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

# One statement a line: comments and the blanks around each line dropped,
# so that every check below matches a whole line.
sed -e 's|/\*.*\*/||g' -e 's/^[[:space:]]*//' -e 's/[[:space:]]*$//' "$work/version.txt" >"$work/lines.txt"

fail=0
# A line that is exactly $1.
has() {
    if ! grep -qxF -- "$1" "$work/lines.txt"; then
        echo "no line \"$1\" in the compiled resources" >&2
        fail=1
    fi
}
# $2 lines that match the extended regular expression $1 as a whole.
count() {
    n=$(grep -cxE -- "$1" "$work/lines.txt" || true)
    if [ "$n" -ne "$2" ]; then
        echo "$2 lines \"$1\" expected, $n found" >&2
        fail=1
    fi
}
named() { count "VALUE \"$1\", \"[^\"]+\"" 1; }

has 'FILEVERSION 1, 0, 0, 0'
has 'PRODUCTVERSION 1, 0, 0, 0'
has 'FILEOS 0x4'
has 'FILETYPE 0x1'
count 'BLOCK "StringFileInfo"' 1
count 'BLOCK "[0-9A-Fa-f]{8}"' 1
has 'BLOCK "040904B0"'
has 'VALUE "FileVersion", "1.00"'
has 'VALUE "ProductVersion", "1.00"'
named CompanyName
named ProductName
named InternalName
named OriginalFilename
has 'VALUE "Translation", 0x409, 1200'
# The icon group (resource type 14): reserved 0, type icon 1, three images,
# each as width, height, colours and a pad byte, planes, bits, size, index.
count '[0-9]+ 14 +MOVEABLE DISCARDABLE' 1
has '0, 1, 3,'
count '"\\040\\040\\002\\000", 1, 1, 0x[0-9a-f]+L, 1,' 1
count '"\\040\\040\\020\\000", 1, 4, 0x[0-9a-f]+L, 2,' 1
count '"\\020\\020\\020\\000", 1, 4, 0x[0-9a-f]+L, 3' 1
exit $fail

#!/usr/bin/env bash
# The package set-up run by a user who is not root and cannot become root:
# with packages of its group missing it names them and the one command an
# administrator can run, and fails; with its group installed it says nothing
# and succeeds.
#
# usage: install_deps_test.sh INSTALL_DEPS_SCRIPT
#
# The missing packages are taken out of a copy of the package database,
# which the set-up reads through DPKG_ADMINDIR. It runs as a user without
# root (nobody, when the test runs as root), with "no new privileges" set, so
# that sudo cannot raise it, and in a session of its own, without a terminal
# to ask for a password on: nothing is ever installed or removed.
set -u

script=$1
work=$(mktemp -d "${TMPDIR:-/tmp}/install-deps-test.XXXXXX")
trap 'rm -rf "$work"' EXIT
# The user the set-up runs as reads its copies here.
chmod 755 "$work"
cp "$script" "$work/install-deps.sh"
status_file=${DPKG_ADMINDIR:-/var/lib/dpkg}/status

as_user=(setpriv --no-new-privs)
[ "$(id -u)" -eq 0 ] && as_user+=(--reuid=nobody --regid=nogroup --clear-groups)
uid=$("${as_user[@]}" id -u) || { echo "FAIL: cannot run as a user without root" >&2; exit 1; }
[ "$uid" -ne 0 ] || { echo "FAIL: the set-up would run as root" >&2; exit 1; }

failures=0
fail() {
    echo "FAIL: $*" >&2
    failures=$((failures + 1))
}

# A group, the packages taken out of the database ("-" for none), the exit
# status expected, and the packages the set-up must name as missing.
cases=(
    "run  -                        0"
    "test -                        0"
    "run  xdotool                  0"
    "test xdotool                  1 xdotool"
    "run  fonts-liberation2        1 fonts-liberation2"
    "test wmctrl,fonts-liberation2 1 fonts-liberation2 wmctrl"
)

n=0
for c in "${cases[@]}"; do
    read -r group removed expected named <<<"$c"
    n=$((n + 1))
    admin=$work/dpkg-$n
    mkdir -m 755 "$admin"
    awk -v RS= -v ORS='\n\n' -v removed=",$removed," '{
            split($0, lines, "\n")
            name = substr(lines[1], length("Package: ") + 1)
            if (index(removed, "," name ",") == 0) print
        }' "$status_file" >"$admin/status"

    status=0
    DPKG_ADMINDIR=$admin timeout 30 setsid --wait "${as_user[@]}" bash "$work/install-deps.sh" "$group" \
        </dev/null >"$work/out" 2>"$work/err" || status=$?
    what="group $group without ${removed}"
    echo "== $what: status $status"
    sed 's/^/   /' "$work/out" "$work/err"

    [ "$status" -eq "$expected" ] || fail "$what: status $status, expected $expected"
    [ ! -s "$work/out" ] || fail "$what: wrote to its standard output"
    if [ "$expected" -eq 0 ]; then
        [ ! -s "$work/err" ] || fail "$what: wrote to its standard error"
        continue
    fi
    mapfile -t lines <"$work/err"
    [ "${#lines[@]}" -eq 2 ] || fail "$what: ${#lines[@]} lines, expected 2"
    [[ "${lines[0]:-}" == "Missing Debian packages ("*"): $named" ]] ||
        fail "$what: the first line does not name exactly \"$named\" as missing"
    [ "${lines[1]:-}" = "An administrator can install them as root with: apt-get install --no-install-recommends $named" ] ||
        fail "$what: the second line is not the install command for \"$named\""
done

[ "$failures" -eq 0 ] || exit 1
echo "PASS"

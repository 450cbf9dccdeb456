#!/usr/bin/env bash
# Started where there is no display at all, the quiz says so in one line on
# its standard error, naming the display, and ends with status 1: no abort,
# no core dump, nothing on its standard output.
#
# usage: no_display_test.sh QUIZ

set -u
export LC_ALL=C.UTF-8
QUIZ=$1
TMP=$(mktemp -d "${TMPDIR:-/tmp}/vapour-quiz-e2e.XXXXXX")
trap 'rm -rf "$TMP"' EXIT
mkdir -m 700 "$TMP/runtime"
export XDG_RUNTIME_DIR=$TMP/runtime

fail() {
    echo "FAIL: $*" >&2
    echo "--- standard output:" >&2
    cat "$TMP/out" >&2
    echo "--- standard error:" >&2
    cat "$TMP/err" >&2
    exit 1
}

# No core file may be written, whatever happens.
ulimit -c 0
status=0
env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM timeout -s KILL 30 "$QUIZ" >"$TMP/out" 2>"$TMP/err" ||
    status=$?

[ "$status" -ne 137 ] || fail "the quiz did not end by itself"
[ "$status" -lt 128 ] || fail "the quiz was ended by signal $((status - 128))"
[ "$status" -eq 1 ] || fail "the quiz ended with status $status, expected 1"
[ ! -s "$TMP/out" ] || fail "the quiz wrote to its standard output"
lines=$(wc -l <"$TMP/err")
[ "$lines" -eq 1 ] || fail "the quiz wrote $lines lines to its standard error, expected one"
grep -q 'дисплей' "$TMP/err" || fail "the line does not name the display (\"дисплей\")"
! grep -qiE 'core dumped|abort' "$TMP/err" || fail "the quiz aborted"
echo "the quiz says: $(cat "$TMP/err")"
echo "PASS"

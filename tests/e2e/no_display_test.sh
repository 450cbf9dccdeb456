#!/usr/bin/env bash
# Wherever the quiz finds no display to open its windows on, or loses the
# display under a shown window, it says so in Russian on its standard error,
# naming what it tried, and ends with status 1: no signal, no core file, at
# most two lines on standard error, nothing on standard output, no process
# left.
#
# usage: no_display_test.sh QUIZ DISPLAY_NUMBER
#
# DISPLAY_NUMBER is the first X display asked for; the test starts two X
# servers of its own: one that refuses connections without its cookie, and
# one that is killed while Form1 is shown.

QUIZ=$(realpath "$1")
WANTED_DISPLAY=$2
source "$(dirname "$0")/e2e_lib.sh"

# A core file would be written here, the quiz's working directory.
CORE_DIR=$E2E_TMP/cwd
mkdir "$CORE_DIR"
ulimit -c unlimited

# An X server that takes only clients with its cookie; XAUTHORITY names a
# file with the cookie (for any display) while it starts.
COOKIE_NAME=$(printf MIT-MAGIC-COOKIE-1 | od -An -tx1 | tr -d ' \n')
COOKIE=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
: >"$E2E_TMP/cookie"
echo "ffff 0000  0000  0012 $COOKIE_NAME 0010 $COOKIE" | xauth -q -f "$E2E_TMP/cookie" nmerge - ||
    fail "could not write the X server's cookie"
: >"$E2E_TMP/no-cookie"
export XAUTHORITY=$E2E_TMP/cookie
start_xvfb "$WANTED_DISPLAY" -auth "$E2E_TMP/cookie"
REFUSING=$DISPLAY

# The server killed under Form1.
start_xvfb "$((WANTED_DISPLAY + 1))"
DYING=$DISPLAY
DYING_PID=${E2E_PIDS[-1]}

# A display number where no X server takes a connection.
ABSENT=97
while xdpyinfo -display ":$ABSENT" >/dev/null 2>&1; do ABSENT=$((ABSENT + 1)); done

CANNOT="не удалось открыть дисплей для окон:"
# Each case: its name | what happens (start: the quiz is started; die: the
# X server is killed while Form1 is shown) | the environment the quiz starts
# in, besides a test's own | the line it must write after "vapour-quiz: ".
CASES=(
    "no X server at DISPLAY|start|DISPLAY=:$ABSENT|$CANNOT X-сервер DISPLAY=:$ABSENT недоступен"
    "DISPLAY names no display|start|DISPLAY=nonsense|$CANNOT X-сервер DISPLAY=nonsense недоступен"
    "the X server refuses the connection|start|DISPLAY=$REFUSING XAUTHORITY=$E2E_TMP/no-cookie|$CANNOT X-сервер DISPLAY=$REFUSING недоступен"
    "Wayland, no DISPLAY|start|WAYLAND_DISPLAY=wayland-97|$CANNOT есть Wayland (WAYLAND_DISPLAY=wayland-97), но нет X-сервера (DISPLAY не задан)"
    "Wayland, no X server at DISPLAY|start|WAYLAND_DISPLAY=wayland-97 DISPLAY=:$ABSENT|$CANNOT есть Wayland (WAYLAND_DISPLAY=wayland-97), но X-сервер DISPLAY=:$ABSENT недоступен"
    "no such platform|start|QT_QPA_PLATFORM=no-such-platform|$CANNOT платформа QT_QPA_PLATFORM=no-such-platform не запустилась"
    "nothing set|start||не найден дисплей для окон (не заданы DISPLAY и WAYLAND_DISPLAY)"
    "the X server dies under Form1|die|DISPLAY=$DYING|потеряна связь с дисплеем (X-сервер DISPLAY=$DYING)"
)

for case in "${CASES[@]}"; do
    IFS='|' read -r name what environment line <<<"$case"
    step "$name"
    unset DISPLAY WAYLAND_DISPLAY QT_QPA_PLATFORM XAUTHORITY
    # shellcheck disable=SC2163  # each word is NAME=VALUE
    for assignment in $environment; do export "$assignment"; done
    cd "$CORE_DIR" || fail "no working directory for the quiz"
    start_quiz
    cd - >/dev/null || fail "could not go back from the quiz's working directory"
    if [ "$what" = die ]; then
        find_window 1
        kill -KILL "$DYING_PID"
        wait "$DYING_PID" 2>/dev/null
        forget_pid "$DYING_PID"
    fi
    await_quiz_end

    [ "$QUIZ_STATUS" -lt 128 ] || fail "$name: the quiz was ended by signal $((QUIZ_STATUS - 128))"
    [ "$QUIZ_STATUS" -eq 1 ] || fail "$name: the quiz ended with status $QUIZ_STATUS, expected 1"
    [ -z "$(ls -A "$CORE_DIR")" ] || fail "$name: the quiz left a core file: $(ls -A "$CORE_DIR")"
    expect_nothing_left
    [ ! -s "$E2E_TMP/quiz.out" ] || fail "$name: the quiz wrote to its standard output"
    lines=$(wc -l <"$E2E_TMP/quiz.err")
    [ "$lines" -le 2 ] || fail "$name: the quiz wrote $lines lines to its standard error, expected at most two"
    grep -qFx "vapour-quiz: $line" "$E2E_TMP/quiz.err" ||
        fail "$name: the quiz does not write the line \"vapour-quiz: $line\""
    echo "status $QUIZ_STATUS, $lines line(s): $(cat "$E2E_TMP/quiz.err")"
done
echo "PASS"

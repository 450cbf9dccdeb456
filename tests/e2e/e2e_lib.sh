# Shared by the end-to-end tests: an X server of their own, the quiz started
# on it, and what a person at that screen does and sees. Sourced, not run;
# it sources the X session library the benchmarks use too.
#
# Every wait is bounded, and whatever a test starts is ended when the test
# ends, however it ends.

set -u
export LC_ALL=C.UTF-8

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vapour-quiz-e2e.XXXXXX")
mkdir -m 700 "$E2E_TMP/runtime" "$E2E_TMP/home"
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
export HOME=$E2E_TMP/home
X_SESSION_TMP=$E2E_TMP
source "$(dirname "${BASH_SOURCE[0]}")/../support/x_session.sh"

# The screen's size; a test may set it before it starts the X server.
SCREEN_W=1024
SCREEN_H=768

E2E_PIDS=()    # started by the test, ended in reverse order
QUIZ_PID=""
QUIZ_STATUS=""
QUIZ_TAG="vapour-quiz-e2e-$$-$RANDOM"

# Takes a process that has been reaped off the list to end: its number may
# be given to another process from now on.
forget_pid() {
    local kept=() pid
    for pid in "${E2E_PIDS[@]}"; do [ "$pid" = "$1" ] || kept+=("$pid"); done
    E2E_PIDS=("${kept[@]}")
}

e2e_cleanup() {
    local i pid
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        pid=${E2E_PIDS[i]}
        kill -TERM "$pid" 2>/dev/null || continue
        for _ in $(seq 50); do running "$pid" || break; sleep 0.1; done
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    rm -rf "$E2E_TMP"
}
trap e2e_cleanup EXIT
trap 'exit 130' INT TERM

fail() {
    echo "FAIL: $*" >&2
    if [ -n "$QUIZ_PID" ] && [ -s "$E2E_TMP/quiz.err" ]; then
        echo "--- the quiz's standard error:" >&2
        cat "$E2E_TMP/quiz.err" >&2
    fi
    exit 1
}

step() { echo "== $*"; }

# ---- the X server and the window manager ----

# Starts Xvfb on display :$1, or on any free display if that one is taken,
# with the further arguments given to Xvfb, and waits until it takes
# connections. Sets DISPLAY.
start_xvfb() {
    local wanted=$1
    shift
    start_xvfb_on "$wanted" "${SCREEN_W}x${SCREEN_H}x24" "$@"
    E2E_PIDS+=("$XVFB_PID")
    export DISPLAY=$XVFB_DISPLAY
    echo "X server on $DISPLAY"
}

# Starts openbox with a configuration of its own and waits until it manages
# the screen.
start_openbox() {
    local config=$E2E_TMP/openbox-rc.xml
    cat >"$config" <<'EOF'
<?xml version="1.0" encoding="UTF-8"?>
<openbox_config xmlns="http://openbox.org/3.4/rc">
  <focus><focusNew>yes</focusNew></focus>
  <placement><policy>Smart</policy></placement>
  <desktops><number>1</number></desktops>
</openbox_config>
EOF
    openbox --sm-disable --config-file "$config" >"$E2E_TMP/openbox.log" 2>&1 &
    E2E_PIDS+=("$!")
    poll 10 wm_is_up || { cat "$E2E_TMP/openbox.log" >&2; fail "openbox does not manage the screen"; }
}

wm_is_up() { wmctrl -m 2>/dev/null | grep -q '^Name: Openbox'; }

# ---- the quiz ----

# Starts the quiz on $DISPLAY. Its environment carries a tag of this run, so
# that any process of it left behind can be found.
start_quiz() {
    E2E_QUIZ_TAG=$QUIZ_TAG "$QUIZ" >"$E2E_TMP/quiz.out" 2>"$E2E_TMP/quiz.err" &
    QUIZ_PID=$!
    E2E_PIDS+=("$QUIZ_PID")
}

quiz_running() { running "$QUIZ_PID"; }
quiz_ended() { ! quiz_running; }

# Checks that no process of the quiz is left.
expect_nothing_left() {
    local left
    left=$(grep -l -s -z -x "E2E_QUIZ_TAG=$QUIZ_TAG" /proc/[0-9]*/environ)
    [ -z "$left" ] || fail "processes of the quiz are left: $left"
}

# Waits until the quiz has ended by itself and reaps it; sets QUIZ_STATUS.
await_quiz_end() {
    poll 10 quiz_ended || fail "the quiz is still running"
    QUIZ_STATUS=0
    wait "$QUIZ_PID" || QUIZ_STATUS=$?
    forget_pid "$QUIZ_PID"
}

# Waits until the quiz has ended and checks its exit status, that no process
# of it is left, and that it wrote nothing on its standard error (where its
# run-time errors go).
expect_quiz_ends_with() {
    local expected=$1
    await_quiz_end
    [ "$QUIZ_STATUS" -eq "$expected" ] || fail "the quiz ended with status $QUIZ_STATUS, expected $expected"
    expect_nothing_left
    [ ! -s "$E2E_TMP/quiz.err" ] || fail "the quiz wrote to its standard error"
    echo "the quiz ended with status $QUIZ_STATUS, wrote nothing on its standard error and left no process"
}

# ---- windows ----

expect_unmapped() {
    poll 10 window_is_unmapped "$1" || fail "window $1 (\"$2\") is still shown"
}

# ---- the screen ----

SHOT=$E2E_TMP/shot.png    # the latest screenshot
SHOT_COUNT=0

take_shot() {
    import -window root "png:$SHOT" 2>/dev/null
}

# Takes screenshots until screen_check finds what it is told, for at most a
# few seconds; "$1" names the check in messages, the rest are its arguments.
# Leaves the matching screenshot in $SHOT.
expect_screen() {
    local what=$1
    shift
    local tries=50 result
    while ((tries-- > 0)); do
        take_shot
        result=$("$SCREEN_CHECK" "$@" 2>&1) && return 0
        [ $? -eq 2 ] && fail "$what: $result"
        sleep 0.1
    done
    echo "$result" >&2
    SHOT_COUNT=$((SHOT_COUNT + 1))
    cp "$SHOT" "$OUT_DIR/failed-$SHOT_COUNT.png"
    fail "$what: the screen does not show it (screenshot $OUT_DIR/failed-$SHOT_COUNT.png)"
}

keep_shot() { cp "$SHOT" "$OUT_DIR/$1.png"; }

# Shared by the end-to-end tests: an X server of their own, the quiz started
# on it, and what a person at that screen does and sees. Sourced, not run.
#
# Every wait is bounded, and whatever a test starts is ended when the test
# ends, however it ends.
# shellcheck disable=SC2034  # WIN_ID, WIN_W, ... are set here for the tests

set -u
export LC_ALL=C.UTF-8

E2E_TMP=$(mktemp -d "${TMPDIR:-/tmp}/vapour-quiz-e2e.XXXXXX")
mkdir -m 700 "$E2E_TMP/runtime" "$E2E_TMP/home"
export XDG_RUNTIME_DIR=$E2E_TMP/runtime
export HOME=$E2E_TMP/home

SCREEN_W=1024
SCREEN_H=768

E2E_PIDS=()    # started by the test, ended in reverse order
QUIZ_PID=""
QUIZ_STATUS=""
QUIZ_TAG="vapour-quiz-e2e-$$-$RANDOM"

# True while the process runs (it has not ended, or ended but is not reaped:
# a zombie counts as ended).
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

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

# Runs "$@" every tenth of a second until it succeeds, for at most $1 seconds.
poll() {
    local seconds=$1
    shift
    local tries=$((seconds * 10))
    while ((tries-- > 0)); do
        "$@" && return 0
        sleep 0.1
    done
    return 1
}

# ---- the X server and the window manager ----

# Starts Xvfb on display :$1, or on any free display if that one is taken,
# with the further arguments given to Xvfb, and waits until it takes
# connections. Sets DISPLAY.
start_xvfb() {
    local wanted=$1 attempt number=""
    shift
    local numberFile=$E2E_TMP/xvfb.display
    for attempt in wanted free; do
        local where=()
        [ "$attempt" = wanted ] && where=(":$wanted")
        : >"$numberFile"
        # Xvfb writes its display number to fd 3 once it is ready.
        Xvfb "${where[@]}" -displayfd 3 -screen 0 "${SCREEN_W}x${SCREEN_H}x24" -nolisten tcp -noreset "$@" \
            3>"$numberFile" >"$E2E_TMP/xvfb.log" 2>&1 &
        local pid=$!
        local tries=100
        while ((tries-- > 0)); do
            number=$(head -n 1 "$numberFile")
            [ -n "$number" ] && break
            running "$pid" || break
            sleep 0.1
        done
        if [ -n "$number" ]; then
            E2E_PIDS+=("$pid")
            export DISPLAY=":$number"
            poll 10 xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY takes no connection"
            echo "X server on $DISPLAY"
            return 0
        fi
        kill -KILL "$pid" 2>/dev/null
        wait "$pid" 2>/dev/null
    done
    cat "$E2E_TMP/xvfb.log" >&2
    fail "no X server could be started"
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

# Waits for the one visible window with exactly this title; sets WIN_ID.
find_window() {
    local title=$1 ids
    ids=$(timeout 15 xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null)
    [ -n "$ids" ] || fail "no window \"$title\" is shown"
    [ "$(wc -l <<<"$ids")" -eq 1 ] || fail "more than one window \"$title\" is shown: $ids"
    WIN_ID=$ids
}

# Reads the window's client area: WIN_X WIN_Y (screen position of its
# top-left pixel), WIN_W WIN_H, and WIN_MAP (its map state).
read_geometry() {
    local info
    info=$(xwininfo -id "$1" 2>/dev/null) || { WIN_MAP=gone; return 1; }
    WIN_X=$(awk -F: '/Absolute upper-left X/ {print $2+0}' <<<"$info")
    WIN_Y=$(awk -F: '/Absolute upper-left Y/ {print $2+0}' <<<"$info")
    WIN_W=$(awk -F: '/^ *Width:/ {print $2+0}' <<<"$info")
    WIN_H=$(awk -F: '/^ *Height:/ {print $2+0}' <<<"$info")
    WIN_MAP=$(awk -F: '/Map State/ {gsub(/ /, "", $2); print $2}' <<<"$info")
}

window_is_unmapped() { ! xwininfo -id "$1" 2>/dev/null | grep -q "Map State: IsViewable"; }

expect_unmapped() {
    poll 10 window_is_unmapped "$1" || fail "window $1 (\"$2\") is still shown"
}

# ---- the mouse ----

pointer_at() {
    [ "$(xdotool getmouselocation 2>/dev/null | awk '{print $1, $2}')" = "x:$1 y:$2" ]
}

# Moves the pointer to the screen pixel and clicks the left button there.
# (xdotool's --sync waits for a movement, so it is not asked for when the
# pointer is there already.)
click_at() {
    if ! pointer_at "$1" "$2"; then
        timeout 10 xdotool mousemove --sync "$1" "$2" || fail "could not move the pointer to $1,$2"
    fi
    pointer_at "$1" "$2" || fail "the pointer is not at $1,$2"
    timeout 10 xdotool click 1 || fail "could not click at $1,$2"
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

# ---- twips ----

# Pixels of a length in twips, 15 twips to a pixel, rounded to the nearest.
px() { echo $((($1 + 7) / 15)); }

# A rectangle "left,top,width,height" in twips turned into pixels.
rect_px() {
    local l t w h
    IFS=, read -r l t w h <<<"$1"
    echo "$(px "$l"),$(px "$t"),$(px "$w"),$(px "$h")"
}

# A rectangle in pixels of the client area moved to the screen.
on_screen() {
    local l t w h
    IFS=, read -r l t w h <<<"$1"
    echo "$((WIN_X + l)),$((WIN_Y + t)),$w,$h"
}

# The screen pixel at the middle of a rectangle in twips of the client area.
middle_of() {
    local l t w h
    IFS=, read -r l t w h <<<"$(rect_px "$1")"
    echo "$((WIN_X + l + w / 2)) $((WIN_Y + t + h / 2))"
}

# Clicks the middle of a rectangle in twips of the client area.
click_middle() {
    local x y
    read -r x y <<<"$(middle_of "$1")"
    click_at "$x" "$y"
}

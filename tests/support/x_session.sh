# Shared by the end-to-end tests and the benchmarks: an X server of their
# own, the quiz's windows found by their titles, clicks of the mouse, and
# the windows' layouts as the program builds them. Sourced, not run.
#
# The script that sources it defines `fail MESSAGE` (it does not return) and
# sets X_SESSION_TMP to a folder of its own. Whether or not the script runs
# with `set -e`, a failure ends it through `fail`.
# shellcheck disable=SC2034  # WIN_ID, WIN_W, ... are set here for the scripts

# True while the process runs (it has not ended, or ended but is not reaped:
# a zombie counts as ended).
running() {
    local stat
    stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
    stat=${stat##*) }
    [ "${stat%% *}" != Z ]
}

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

# ---- the X server ----

# Starts Xvfb on display :$1, or on any free display if that one is taken,
# with the screen $2 (WIDTHxHEIGHTxDEPTH) and the further Xvfb options given,
# and waits until it takes connections. Sets XVFB_PID and XVFB_DISPLAY
# (":N"); the caller ends the server.
start_xvfb_on() {
    local wanted=$1 screen=$2
    shift 2
    local attempt number=""
    local numberFile=$X_SESSION_TMP/xvfb-$wanted.display log=$X_SESSION_TMP/xvfb-$wanted.log
    for attempt in wanted free; do
        local where=()
        [ "$attempt" = wanted ] && where=(":$wanted")
        : >"$numberFile"
        # Xvfb writes its display number to fd 3 once it is ready.
        Xvfb "${where[@]}" -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset "$@" \
            3>"$numberFile" >"$log" 2>&1 &
        local pid=$!
        local tries=100
        while ((tries-- > 0)); do
            number=$(head -n 1 "$numberFile")
            [ -n "$number" ] && break
            running "$pid" || break
            sleep 0.1
        done
        if [ -n "$number" ]; then
            XVFB_PID=$pid
            XVFB_DISPLAY=":$number"
            poll 10 xdpyinfo -display "$XVFB_DISPLAY" >/dev/null 2>&1 ||
                fail "the X server on $XVFB_DISPLAY takes no connection"
            return 0
        fi
        kill -KILL "$pid" 2>/dev/null || true
        wait "$pid" 2>/dev/null || true
    done
    cat "$log" >&2
    fail "no X server could be started"
}

# ---- windows ----

# Waits for the one visible window with exactly this title; sets WIN_ID.
find_window() {
    local title=$1 ids
    ids=$(timeout 15 xdotool search --sync --onlyvisible --name "^${title}\$" 2>/dev/null) || true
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

# ---- the layouts ----

# Reads the windows' layouts from the tool that prints them (window-layout)
# into LAYOUT.
read_layout() {
    LAYOUT=$("$1") || fail "$1 could not print the windows' layouts"
}

# What the layout tells of a window: the words after "FORM KEY" (KEY is
# caption, client, right, controls, a control's name, or CONTROL.font or
# CONTROL.picture).
layout_of() {
    local value
    value=$(awk -v f="$1" -v k="$2" '$1 == f && $2 == k { $1 = ""; $2 = ""; print substr($0, 3) }' <<<"$LAYOUT")
    [ -n "$value" ] || fail "the layout tells no \"$2\" of $1"
    echo "$value"
}

# A rectangle X,Y,W,H in pixels of the client area moved to the screen.
on_screen() {
    local l t w h
    IFS=, read -r l t w h <<<"$1"
    echo "$((WIN_X + l)),$((WIN_Y + t)),$w,$h"
}

# The screen pixel at the middle of a rectangle of the client area.
middle_of() {
    local l t w h
    IFS=, read -r l t w h <<<"$1"
    echo "$((WIN_X + l + w / 2)) $((WIN_Y + t + h / 2))"
}

# Clicks the middle of a rectangle of the client area.
click_middle() {
    local x y
    read -r x y <<<"$(middle_of "$1")"
    click_at "$x" "$y"
}

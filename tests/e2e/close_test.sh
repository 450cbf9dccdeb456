#!/usr/bin/env bash
# The quiz under a window manager (openbox): its windows come framed and
# centred, and closing the shown window through its title bar, while the
# window before it is still loaded and hidden, ends the program.
#
# usage: close_test.sh QUIZ WINDOW_LAYOUT OUT_DIR DISPLAY_NUMBER [SCREEN_SIZE]
#
# Checked: Form1 and Form2 show at their client sizes with their frames
# centred on the screen (within CENTRE_TOLERANCE pixels); on a screen
# (SCREEN_SIZE, as 320x240) narrower or lower than a frame, that frame stands
# at the screen's left or top edge instead; the right pick on Form1 shows
# Form2 and hides Form1; closing Form2 as its close box does ends the program
# with status 0, and nothing of it is left.

QUIZ=$1
WINDOW_LAYOUT=$2
OUT_DIR=$3
WANTED_DISPLAY=$4
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$OUT_DIR"
if [ $# -ge 5 ]; then
    SCREEN_W=${5%x*}
    SCREEN_H=${5#*x}
fi
read_layout "$WINDOW_LAYOUT"

# How far the frame's middle may lie from the screen's middle, in pixels.
CENTRE_TOLERANCE=3

PROBLEMS=()

# The frame the window manager puts round the window: FRAME_LEFT, _RIGHT,
# _TOP and _BOTTOM, once the window manager has told it.
read_frame() {
    local extents
    extents=$(xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p')
    [ -n "$extents" ] || return 1
    IFS=', ' read -r FRAME_LEFT FRAME_RIGHT FRAME_TOP FRAME_BOTTOM <<<"$extents"
}

# True when a side of the frame, starting at $1 and $2 pixels long, stands
# where it should on a side of the screen $3 pixels long: centred where it
# fits, at the screen's edge where it does not.
placed_along() {
    local start=$1 length=$2 screen=$3
    ((length <= screen)) || return $((start != 0))
    # Twice the distance of the frame's middle from the screen's middle.
    local off=$((2 * start + length - screen))
    ((off >= -2 * CENTRE_TOLERANCE && off <= 2 * CENTRE_TOLERANCE))
}

# Checks the client size (WIDTHxHEIGHT) and that the framed window is
# centred on the screen, or at its edge where it does not fit; a window
# elsewhere is noted, and the test goes on.
expect_framed_and_centred() {
    local title=$1 width=${2%x*} height=${2#*x}
    poll 10 read_frame "$WIN_ID" || fail "the window manager gives window \"$title\" no frame"
    read_geometry "$WIN_ID"
    [ "$WIN_MAP" = IsViewable ] || fail "window \"$title\" is not mapped ($WIN_MAP)"
    [ "${WIN_W}x${WIN_H}" = "${width}x${height}" ] ||
        fail "window \"$title\" is ${WIN_W}x${WIN_H}, its client area is ${width}x${height}"
    local left=$((WIN_X - FRAME_LEFT)) top=$((WIN_Y - FRAME_TOP))
    local outer_w=$((width + FRAME_LEFT + FRAME_RIGHT)) outer_h=$((height + FRAME_TOP + FRAME_BOTTOM))
    echo "window \"$title\": client ${width}x${height} at $WIN_X,$WIN_Y;" \
        "frame ${outer_w}x${outer_h} at $left,$top (borders $FRAME_LEFT $FRAME_RIGHT $FRAME_TOP $FRAME_BOTTOM)"
    if ! placed_along "$left" "$outer_w" "$SCREEN_W" || ! placed_along "$top" "$outer_h" "$SCREEN_H"; then
        local x=$(((SCREEN_W - outer_w) / 2)) y=$(((SCREEN_H - outer_h) / 2))
        PROBLEMS+=("window \"$title\" is out of place: its frame stands at $left,$top, it belongs at $((x < 0 ? 0 : x)),$((y < 0 ? 0 : y))")
        echo "  ${PROBLEMS[-1]}"
    fi
}

start_xvfb "$WANTED_DISPLAY"
start_openbox
start_quiz

step "Form1 under the window manager"
title1=$(layout_of Form1 caption)
find_window "$title1"
form1=$WIN_ID
expect_framed_and_centred "$title1" "$(layout_of Form1 client)"
take_shot
keep_shot form01

step "The right pick on Form1"
click_middle "$(layout_of Form1 "$(layout_of Form1 right)")"
click_middle "$(layout_of Form1 Command1)"
title2=$(layout_of Form2 caption)
find_window "$title2"
expect_unmapped "$form1" "$title1"
expect_framed_and_centred "$title2" "$(layout_of Form2 client)"
take_shot
keep_shot form02

step "Closing Form2 through its title bar"
# What the close box does: the window manager asks the window to close.
timeout 10 wmctrl -i -c "$WIN_ID" || fail "wmctrl could not close window \"$title2\""
expect_quiz_ends_with 0

if ((${#PROBLEMS[@]} > 0)); then
    printf 'FAIL: %s\n' "${PROBLEMS[@]}" >&2
    exit 1
fi
echo "PASS"

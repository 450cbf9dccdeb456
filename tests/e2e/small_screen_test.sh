#!/usr/bin/env bash
# The quiz on a screen narrower than its windows: each window opens with its
# top-left corner on the screen, centred from top to bottom where it fits,
# and its left part, the option buttons and "Далее", can be clicked.
#
# usage: small_screen_test.sh QUIZ OUT_DIR DISPLAY_NUMBER [openbox]
#
# With "openbox" a window manager frames the windows, and it is the frame's
# top-left corner that must lie on the screen.
#
# Checked: Form1 (396 pixels wide) on a 320x240 screen stands with its left
# edge at x 0 and centred in height; a click on its right option, Option1,
# and on "Далее" shows Form2 and hides Form1; Form2, wider still, stands the
# same way.

QUIZ=$1
OUT_DIR=$2
WANTED_DISPLAY=$3
WINDOW_MANAGER=${4:-}
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$OUT_DIR"

SCREEN_W=320
SCREEN_H=240

# Form1, in twips: its client area, its right option and "Далее".
FORM1_CLIENT=5940x1965
FORM1_OPTION1=30,360,255,255
FORM1_COMMAND1=2160,1440,1215,495
FORM2_CLIENT=7050x1815

# Checks the client size and where the window stands: its left edge, frame
# and all, at the screen's left edge; its middle at the screen's middle in
# height (within a pixel).
expect_on_screen_from_the_left() {
    local title=$1 width=$2 height=$3
    local frame_left=0 frame_right=0 frame_top=0 frame_bottom=0
    if [ -n "$WINDOW_MANAGER" ]; then
        poll 10 read_frame "$WIN_ID" || fail "the window manager gives window \"$title\" no frame"
        frame_left=$FRAME_LEFT frame_right=$FRAME_RIGHT frame_top=$FRAME_TOP frame_bottom=$FRAME_BOTTOM
    fi
    read_geometry "$WIN_ID"
    [ "$WIN_MAP" = IsViewable ] || fail "window \"$title\" is not mapped ($WIN_MAP)"
    [ "${WIN_W}x${WIN_H}" = "${width}x${height}" ] ||
        fail "window \"$title\" is ${WIN_W}x${WIN_H}, its client area is ${width}x${height}"
    local left=$((WIN_X - frame_left)) top=$((WIN_Y - frame_top))
    local outer_w=$((width + frame_left + frame_right)) outer_h=$((height + frame_top + frame_bottom))
    echo "window \"$title\": client ${width}x${height} at $WIN_X,$WIN_Y; outer ${outer_w}x${outer_h} at $left,$top"
    ((outer_w > SCREEN_W)) || fail "window \"$title\" is not wider than the ${SCREEN_W}-pixel screen"
    [ "$left" -eq 0 ] || fail "window \"$title\" stands at x $left, not at the screen's left edge"
    local dy=$((2 * top + outer_h - SCREEN_H))
    ((dy >= -2 && dy <= 2)) || fail "window \"$title\" stands at y $top, not centred in height"
}

start_xvfb "$WANTED_DISPLAY"
[ -n "$WINDOW_MANAGER" ] && start_openbox
start_quiz

step "Form1 on a screen narrower than it"
find_window 1
form1=$WIN_ID
expect_on_screen_from_the_left 1 "$(px "${FORM1_CLIENT%x*}")" "$(px "${FORM1_CLIENT#*x}")"
take_shot
keep_shot form01

step "The right pick on Form1"
click_middle "$FORM1_OPTION1"
click_middle "$FORM1_COMMAND1"
find_window 2
expect_unmapped "$form1" 1
expect_on_screen_from_the_left 2 "$(px "${FORM2_CLIENT%x*}")" "$(px "${FORM2_CLIENT#*x}")"
take_shot
keep_shot form02

quiz_running || fail "the quiz has ended"
[ ! -s "$E2E_TMP/quiz.err" ] || fail "the quiz wrote to its standard error"
echo "PASS"

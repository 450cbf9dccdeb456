#!/usr/bin/env bash
# A whole session with the real program, as a person with a mouse goes
# through it: ten question windows with wrong and right picks, the result
# window, "Выход". No window manager: each window is the bare client area.
#
# usage: session_test.sh QUIZ SOURCE_DIR SCREEN_CHECK WINDOW_LAYOUT OUT_DIR DISPLAY_NUMBER
#
# Checked on every window: it is shown, centred on the screen, at the size of
# its client area; its stored pictures show pixel for pixel wherever they are
# visible; after each wrong pick it stays and its mark label shows the mark;
# the right pick shows the next window and hides this one. On the result
# window: the labels show "Результат:" and the grade of the session, drawn as
# such labels draw; "Выход" ends the program with status 0 and nothing left.
# Where each window shows what comes from WINDOW_LAYOUT, which prints the
# program's own layouts.

QUIZ=$1
SOURCE_DIR=$2
SCREEN_CHECK=$3
WINDOW_LAYOUT=$4
OUT_DIR=$5
WANTED_DISPLAY=$6
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$OUT_DIR"
read_layout "$WINDOW_LAYOUT"

# The session, window by window: what the person does, in order.
#   N       press "Далее" with the option that is selected (none at first),
#           then the mark label must show the text after the colon
#   N:MARK  the same, expecting MARK
#   K:MARK  select option K, press "Далее": a wrong pick that writes MARK
#   K       select option K, press "Далее": the right pick
#   S       the right pick on Form2, clicked in the strip where the tall
#           Option1 and Option2 overlap; Option2 lies in front there
# Wrong tries: 3 on each of Form1 to Form5, Form7 and Form8, 2 on Form6,
# 1 on Form9, none on Form10: 24 in all, so the grade is (20 - 24) / 4 = -1,
# the quotient truncated toward zero. One try fewer would make it 0, so a
# lost press shows in the grade.
SESSION=(
  [1]="N: 2:? N:? 3:??? 1"
  [2]="1:? 3:??? 1:? S"
  [3]="2:??? 3:? 2:??? 1"
  [4]="1:? 2:??? 1:? 3"
  [5]="3:??? 1:? 3:??? 2"
  [6]="2:? 3:??? 1"
  [7]="1:? 3:??? 1:? 2"
  [8]="1:??? 2:? 1:??? 3"
  [9]="1:? 3"
  [10]="1"
)
GRADE_TEXT="-1"

# Checks that the window is shown, at its client size (WIDTHxHEIGHT), centred
# on the screen.
expect_centred_window() {
    local title=$1 width=${2%x*} height=${2#*x}
    read_geometry "$WIN_ID"
    [ "$WIN_MAP" = IsViewable ] || fail "window \"$title\" is not mapped ($WIN_MAP)"
    [ "${WIN_W}x${WIN_H}" = "${width}x${height}" ] ||
        fail "window \"$title\" is ${WIN_W}x${WIN_H}, its client area is ${width}x${height}"
    local x=$(((SCREEN_W - width) / 2)) y=$(((SCREEN_H - height) / 2))
    if ((WIN_X < x - 1 || WIN_X > x + 1 || WIN_Y < y - 1 || WIN_Y > y + 1)); then
        fail "window \"$title\" stands at $WIN_X,$WIN_Y, centred it would stand at $x,$y"
    fi
    echo "window \"$title\": ${WIN_W}x${WIN_H} at $WIN_X,$WIN_Y"
}

# Checks that the window WIN_ID is the only window of the quiz on the screen.
TITLES=$(awk '$2 == "caption" { printf "%s%s", sep, $3; sep = "|" }' <<<"$LAYOUT")
expect_alone() {
    local shown
    shown=$(xdotool search --onlyvisible --name "^($TITLES)\$" 2>/dev/null)
    [ "$shown" = "$WIN_ID" ] || fail "$1: the windows shown are $(tr '\n' ' ' <<<"$shown"), not $WIN_ID alone"
}

# The rectangles on the screen of the controls in front of one control of
# the shown window: the controls its layout lists before it.
in_front_of() {
    local form=$1 control=$2 other
    for other in $(layout_of "$form" controls); do
        [ "$other" = "$control" ] && return 0
        on_screen "$(layout_of "$form" "$other")"
    done
    fail "$form has no control $control"
}

# Checks that a label of the shown window shows the text, drawn in its font,
# wherever no control lies in front of it.
expect_label() {
    local form=$1 control=$2 text=$3 holes
    mapfile -t holes < <(in_front_of "$form" "$control")
    # shellcheck disable=SC2046  # the font is two words: pixels and weight
    expect_screen "$form's $control \"$text\"" label "$SHOT" "$(on_screen "$(layout_of "$form" "$control")")" \
        $(layout_of "$form" "$control.font") "$text" "${holes[@]}"
}

# Checks that a picture box of the shown window shows its stored picture
# wherever it is visible.
expect_picture() {
    local form=$1 control=$2 holes
    mapfile -t holes < <(in_front_of "$form" "$control")
    expect_screen "$form's $control" picture "$SHOT" "$SOURCE_DIR/assets/$(layout_of "$form" "$control.picture")" \
        "$(on_screen "$(layout_of "$form" "$control")")" "$WIN_X,$WIN_Y,$WIN_W,$WIN_H" "${holes[@]}"
}

# The middle of the strip where two controls of a window overlap, on the screen.
middle_of_overlap() {
    local l1 t1 w1 h1 l2 t2 w2 h2
    IFS=, read -r l1 t1 w1 h1 <<<"$(layout_of "$1" "$2")"
    IFS=, read -r l2 t2 w2 h2 <<<"$(layout_of "$1" "$3")"
    local left=$((l1 > l2 ? l1 : l2)) top=$((t1 > t2 ? t1 : t2))
    local right=$((l1 + w1 < l2 + w2 ? l1 + w1 : l2 + w2)) bottom=$((t1 + h1 < t2 + h2 ? t1 + h1 : t2 + h2))
    ((left < right && top < bottom)) || fail "$2 and $3 of $1 do not overlap"
    middle_of "$left,$top,$((right - left)),$((bottom - top))"
}

start_xvfb "$WANTED_DISPLAY"
start_quiz

previous_id=""
previous_title=""
for number in "${!SESSION[@]}"; do
    form=Form$number
    title=$(layout_of "$form" caption)
    step "$form"
    find_window "$title"
    expect_centred_window "$title" "$(layout_of "$form" client)"
    [ -z "$previous_id" ] || expect_unmapped "$previous_id" "$previous_title"
    expect_alone "$form"

    for picture in Picture2 Picture1; do
        grep -q "^$form $picture " <<<"$LAYOUT" && expect_picture "$form" "$picture"
    done
    expect_label "$form" Label2 ""
    keep_shot "$(printf 'form%02d' "$number")"

    command1=$(layout_of "$form" Command1)
    read -ra actions <<<"${SESSION[number]}"
    for action in "${actions[@]}"; do
        pick=${action%%:*}
        case "$pick" in
            N) ;;
            S) read -r x y <<<"$(middle_of_overlap "$form" Option1 Option2)"
               click_at "$x" "$y" ;;
            *) click_middle "$(layout_of "$form" "Option$pick")" ;;
        esac
        click_middle "$command1"
        if [[ "$action" == *:* ]]; then
            expect_label "$form" Label2 "${action#*:}"
            quiz_running || fail "the quiz ended on $form"
            expect_alone "$form after the pick \"$action\""
            echo "  $action: $form stays alone, its mark shows \"${action#*:}\""
        else
            echo "  $action: the right pick"
        fi
    done
    previous_id=$WIN_ID
    previous_title=$title
done

step "Result window"
title=$(layout_of Form11 caption)
find_window "$title"
expect_centred_window "$title" "$(layout_of Form11 client)"
expect_unmapped "$previous_id" "$previous_title"
expect_alone "the result window"
expect_label Form11 Label1 "Результат:"
expect_label Form11 Label2 "$GRADE_TEXT"
keep_shot result
echo "the result window shows \"Результат:\" and the grade \"$GRADE_TEXT\""

step "Выход"
click_middle "$(layout_of Form11 Command1)"
expect_quiz_ends_with 0
left=$(xwininfo -root -children | awk '/ child(ren)?[.:]$/ {print $1}')
[ "$left" = 0 ] || fail "windows are left on the screen after the end: $(xwininfo -root -children)"
echo "PASS"

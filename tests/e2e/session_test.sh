#!/usr/bin/env bash
# A whole session with the real program, as a person with a mouse goes
# through it: ten question windows with wrong and right picks, the result
# window, "Выход". No window manager: each window is the bare client area.
#
# usage: session_test.sh QUIZ SOURCE_DIR SCREEN_CHECK OUT_DIR DISPLAY_NUMBER
#
# Checked on every window: it is shown, centred on the screen, at the size of
# its client area; its stored pictures show pixel for pixel wherever they are
# visible; after each wrong pick it stays and its mark label shows the mark;
# the right pick shows the next window and hides this one. On the result
# window: the labels show "Результат:" and the grade of the session, drawn as
# such labels draw; "Выход" ends the program with status 0 and nothing left.

QUIZ=$1
SOURCE_DIR=$2
SCREEN_CHECK=$3
OUT_DIR=$4
WANTED_DISPLAY=$5
source "$(dirname "$0")/e2e_lib.sh"
mkdir -p "$OUT_DIR"

# The question windows, in twips: client area, then left,top,width,height of
# each control; Option3 of Form5, Form8 and Form10 at its place on the window.
# Command1 and Label2 have the same size everywhere (1215x495 and 735x495).
#  window  client     Picture1            Option1           Option2           Option3           Command1   Label2     Picture2
WINDOWS="
  1        5940x1965  0,0,6015,1335       30,360,255,255    30,630,255,255    30,900,255,255    2160,1440  1200,1440  -
  2        7050x1815  480,0,8175,1215     440,360,255,375   440,660,255,255   440,900,255,255   3360,1320  2520,1320  -
  3        6210x2100  240,120,5775,1335   200,480,255,255   200,800,255,255   200,1100,255,255  3120,1560  2160,1560  -
  4        7335x1995  360,120,9255,1335   330,540,255,255   330,820,255,255   330,1110,255,255  3360,1440  2400,1440  -
  5        7140x2205  240,120,9255,1575   240,720,255,255   240,1000,255,255  240,1270,255,255  3240,1680  2280,1680  -
  6        6630x2430  240,120,9495,1695   300,740,255,255   300,1020,255,255  300,1300,255,255  3000,1920  2160,1920  -
  7        8055x2415  240,120,9015,1695   240,800,255,255   240,1060,255,255  240,1340,255,255  3600,1920  2640,1800  -
  8        7995x3765  120,120,8655,1575   120,780,255,255   120,1050,255,255  120,1320,255,255  1665,1920  720,1920   4200,1080,2895,2775
  9        8040x3300  120,120,7935,1335   120,480,255,255   120,740,255,255   120,1000,255,255  1800,1560  720,1560   3960,600,2895,2655
  10       8220x3495  120,120,8535,1455   120,720,255,255   120,1000,255,255  120,1300,255,255  1920,1800  840,1680   4320,840,2895,2655
"

# The result window, in twips.
RESULT_CLIENT=7875x3570
RESULT_COMMAND1=3360,2198,1215,495
RESULT_LABEL2=3600,1478,735,495
RESULT_LABEL1=3030,878,1815,375

# The fonts of the labels: the mark, and "Результат:".
MARK_FONT=(20.25 700)
TEXT_FONT=(14.25 400)

# The session, window by window: what the person does, in order.
#   N       press "Далее" with the option that is selected (none at first),
#           then the mark label must show the text after the colon
#   N:MARK  the same, expecting MARK
#   K:MARK  select option K, press "Далее": a wrong pick that writes MARK
#   K       select option K, press "Далее": the right pick
#   S       the right pick on Form2, clicked in the strip where the tall
#           Option1 and Option2 overlap; Option2 lies in front there
# Wrong tries: 3 on each of Form1 to Form5, Form7 and Form8, 2 on Form6,
# 1 on Form9, none on Form10: 24 in all, so the grade is (20 - 24) \ 4 = -1.
# One try fewer would make it 0, so a lost press shows in the grade.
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

# Checks that the window is shown, at its client size, centred on the screen.
expect_centred_window() {
    local title=$1 width=$2 height=$3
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
expect_alone() {
    local shown
    shown=$(xdotool search --onlyvisible --name '^([0-9]+|Результат)$' 2>/dev/null)
    [ "$shown" = "$WIN_ID" ] || fail "$1: the windows shown are $(tr '\n' ' ' <<<"$shown"), not $WIN_ID alone"
}

# The mark label lies behind every other control of its window; those in
# front of it are in MARK_HOLES.
expect_mark() {
    local form=$1 label=$2 text=$3
    expect_screen "Form$form's mark \"$text\"" label "$SHOT" "$(on_screen "$label")" "${MARK_FONT[@]}" "$text" \
        "${MARK_HOLES[@]}"
}

bmp() { printf '%s/assets/pictures/form%02d_picture%d.bmp' "$SOURCE_DIR" "$1" "$2"; }

start_xvfb "$WANTED_DISPLAY"
start_quiz

previous_id=""
previous_title=""
while read -r -u 3 form client picture1 option1 option2 option3 command1 label2 picture2; do
    [ -n "$form" ] || continue
    step "Form$form"
    find_window "$form"
    expect_centred_window "$form" "$(px "${client%x*}")" "$(px "${client#*x}")"
    [ -z "$previous_id" ] || expect_unmapped "$previous_id" "$previous_title"
    expect_alone "Form$form"

    client_rect="$WIN_X,$WIN_Y,$WIN_W,$WIN_H"
    label=$(rect_px "$label2,735,495")
    options=()
    for option in "$option1" "$option2" "$option3"; do options+=("$(on_screen "$(rect_px "$option")")"); done

    # The pictures, as far as they are visible: Picture2 and the option
    # buttons lie in front of Picture1.
    holes=("${options[@]}")
    if [ "$picture2" != - ]; then
        holes+=("$(on_screen "$(rect_px "$picture2")")")
        expect_screen "Form$form's Picture2" picture "$SHOT" "$(bmp "$form" 2)" \
            "$(on_screen "$(rect_px "$picture2")")" "$client_rect"
    fi
    expect_screen "Form$form's Picture1" picture "$SHOT" "$(bmp "$form" 1)" \
        "$(on_screen "$(rect_px "$picture1")")" "$client_rect" "${holes[@]}"
    MARK_HOLES=("${holes[@]}" "$(on_screen "$(rect_px "$picture1")")" "$(on_screen "$(rect_px "$command1,1215,495")")")
    expect_mark "$form" "$label" ""
    keep_shot "$(printf 'form%02d' "$form")"

    options_twips=("$option1" "$option2" "$option3")
    read -ra actions <<<"${SESSION[form]}"
    for action in "${actions[@]}"; do
        pick=${action%%:*}
        case "$pick" in
            N) ;;
            S) # 700 twips from the top: inside both Option1 and Option2.
               read -r x _ <<<"$(middle_of "$option2")"
               click_at "$x" "$((WIN_Y + $(px 700)))" ;;
            *) click_middle "${options_twips[pick - 1]}" ;;
        esac
        click_middle "$command1,1215,495"
        if [[ "$action" == *:* ]]; then
            expect_mark "$form" "$label" "${action#*:}"
            quiz_running || fail "the quiz ended on Form$form"
            expect_alone "Form$form after the pick \"$action\""
            echo "  $action: Form$form stays alone, its mark shows \"${action#*:}\""
        else
            echo "  $action: the right pick"
        fi
    done
    previous_id=$WIN_ID
    previous_title=$form
done 3<<<"$WINDOWS"

step "Result window"
find_window "Результат"
expect_centred_window "Результат" "$(px "${RESULT_CLIENT%x*}")" "$(px "${RESULT_CLIENT#*x}")"
expect_unmapped "$previous_id" "$previous_title"
expect_alone "the result window"
expect_screen "the label \"Результат:\"" label "$SHOT" "$(on_screen "$(rect_px "$RESULT_LABEL1")")" \
    "${TEXT_FONT[@]}" "Результат:"
expect_screen "the grade \"$GRADE_TEXT\"" label "$SHOT" "$(on_screen "$(rect_px "$RESULT_LABEL2")")" \
    "${MARK_FONT[@]}" "$GRADE_TEXT"
keep_shot result
echo "the result window shows \"Результат:\" and the grade \"$GRADE_TEXT\""

step "Выход"
click_middle "$RESULT_COMMAND1"
expect_quiz_ends_with 0
left=$(xwininfo -root -children | awk '/ child(ren)?[.:]$/ {print $1}')
[ "$left" = 0 ] || fail "windows are left on the screen after the end: $(xwininfo -root -children)"
echo "PASS"

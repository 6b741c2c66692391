#!/bin/bash
# moxquest end to end: lesson 1, chosen in the tutorial menu, starts with its
# first message typed into the text box; the action key dismisses it and the
# next message comes with Mox's portrait standing on the box.
source "$(dirname "$0")/e2e_lib.sh"

# Mean difference (0..1) of two screenshots in a rectangle W H X Y.
region_difference() {
    /usr/bin/convert "$1" "$2" -crop "$3x$4+$5+$6" +repage -compose difference -composite \
        -colorspace gray -format '%[fx:mean]' info:
}

# Fraction (0..1) of the pixels in a rectangle W H X Y that are light (the box).
light_fraction() {
    /usr/bin/convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace gray -threshold 75% -format '%[fx:mean]' info:
}

# Fraction of the pixels in a rectangle W H X Y that are dark (typed text).
dark_fraction() {
    /usr/bin/convert "$1" -crop "$2x$3+$4+$5" +repage -colorspace gray -negate -threshold 80% \
        -format '%[fx:mean]' info:
}

e2e_start_xvfb
e2e_make_scratch
e2e_start_program moxquest
e2e_find_window "Mox's Somnara"

# The title screen opens on a new game: two entries down is the tutorial
# menu, which opens on lesson 1.
e2e_wait_until_drawn
sleep 0.2
e2e_hold_key Down
e2e_hold_key Down
e2e_hold_key Return
sleep 0.3
e2e_hold_key Return

# Mox appears; the first message types out, a character per tick while the
# action key is held. Released, the key must be pressed again to go on.
sleep 1
e2e_hold_key space 2500
sleep 0.3
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot000.bmp"
first="$SCRATCH/shots/screenshot000.bmp"
awk -v f="$(light_fraction "$first" 500 120 70 330)" 'BEGIN { exit !(f > 0.6) }' ||
    e2e_fail "no text box in the lower part of the screen"
awk -v f="$(dark_fraction "$first" 300 27 58 322)" 'BEGIN { exit !(f > 0.03) }' ||
    e2e_fail "no text typed on the box's first line"

# A fresh press dismisses the message; the next one begins at once, with a
# portrait.
e2e_hold_key space 150
sleep 1.5
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot001.bmp"
second="$SCRATCH/shots/screenshot001.bmp"
awk -v f="$(light_fraction "$second" 500 120 70 330)" 'BEGIN { exit !(f > 0.6) }' ||
    e2e_fail "the text box is gone after the first message"
awk -v d="$(region_difference "$first" "$second" 96 96 53 220)" 'BEGIN { exit !(d > 0.1) }' ||
    e2e_fail "no portrait appeared on the box's upper edge"
awk -v d="$(region_difference "$first" "$second" 400 27 58 322)" 'BEGIN { exit !(d > 0.02) }' ||
    e2e_fail "the box still shows the first message"

kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxquest ended during the lesson"
echo "PASS"

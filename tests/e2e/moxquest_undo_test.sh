#!/bin/bash
# moxquest end to end, by real keys: after a walk, Backspace brings the
# picture of the start back; H draws the hint (an arrow toward the exit and
# its caption at the top), and its search leaves no thread behind. SIGTERM
# while a long search runs ends the game at once with status 0.
source "$(dirname "$0")/e2e_lib.sh"

# Ground in row 11 over the star field, Mox at (2, 10), the exit at (9, 10):
# walking right is the way.
write_fixture_map() {
    e2e_write_map "$SCRATCH/data/levels/original levels/level1.map" <<'MAP'
name: E2E Undo
file: level1.map
next: end
start: 2 10
exit: 9 10
solid:
....................
....................
....................
....................
....................
....................
....................
....................
....................
....................
....................
####################
....................
....................
....................
MAP
}

shot_number=0
# Takes a screenshot with F1; sets SHOT to its file.
take_shot() {
    SHOT=$(printf '%s/shots/screenshot%03d.bmp' "$SCRATCH" "$shot_number")
    shot_number=$((shot_number + 1))
    e2e_hold_key F1
    e2e_wait_for_file "$SHOT"
}

# Pixels of the cells (2..5, 10) that differ between two screenshots by more
# than the star field's twinkle.
region_difference() {
    /usr/bin/convert "$1" -crop 128x32+64+320 +repage "$SCRATCH/a.png"
    /usr/bin/convert "$2" -crop 128x32+64+320 +repage "$SCRATCH/b.png"
    compare -metric AE -fuzz 20% "$SCRATCH/a.png" "$SCRATCH/b.png" null: 2>&1 | cut -d' ' -f1
}

# Pixels of a region (W H X Y) in the hint's yellow.
hint_pixels() {
    /usr/bin/convert "$1" -crop "$2x$3+$4+$5" +repage -fuzz 12% -fill white -opaque 'rgb(255,230,40)' \
        -fill black +opaque white -format '%[fx:int(mean*w*h+0.5)]' info:
}

e2e_start_xvfb
e2e_make_scratch
write_fixture_map
e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_new_game

# Let Mox appear (42 ticks) before anything is pressed.
sleep 1.5
take_shot
start=$SHOT
e2e_expect_lit "$start" 2 10

# Two cells right, then Backspace: the picture of the start again.
e2e_hold_key Right 400
sleep 1
take_shot
walked=$SHOT
moved=$(region_difference "$start" "$walked")
((moved > 300)) || e2e_fail "the walk changed only $moved pixels of the cells (2..5, 10)"

e2e_hold_key BackSpace
sleep 0.5
take_shot
back=$SHOT
left=$(region_difference "$start" "$back")
((left < 40)) || e2e_fail "after Backspace $left pixels of the cells (2..5, 10) differ from the start"

# H: an arrow in the cell to Mox's right and the caption at the top.
[[ $(hint_pixels "$back" 32 32 96 320) -lt 20 ]] || e2e_fail "a hint shows before H"
threads=$(ls /proc/"$PROGRAM_PID"/task | wc -l)
e2e_hold_key h
sleep 1.5
take_shot
arrow=$(hint_pixels "$SHOT" 32 32 96 320)
caption=$(hint_pixels "$SHOT" 640 20 0 0)
((arrow > 60)) || e2e_fail "the hint's arrow has $arrow yellow pixels in cell (3, 10)"
((caption > 30)) || e2e_fail "the hint's caption has $caption yellow pixels"
[[ $(ls /proc/"$PROGRAM_PID"/task | wc -l) == "$threads" ]] || e2e_fail "the search left a thread behind"

kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxquest ended during play"
kill -TERM "$PROGRAM_PID"
e2e_wait_exit 3

# An open floor with the exit out of reach: the search goes on until its
# budget ends. SIGTERM meanwhile ends the game at once, with status 0.
e2e_write_map "$SCRATCH/data/levels/original levels/level1.map" <<'MAP'
name: E2E Open
file: level1.map
next: end
start: 1 12
exit: 19 0
solid:
....................
....................
....................
....................
....................
....................
....................
....................
....................
....................
....................
....................
....................
####################
....................
MAP
e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_new_game
sleep 1.5
e2e_hold_key h
sleep 0.2
kill -TERM "$PROGRAM_PID"
e2e_wait_exit 3
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "SIGTERM during a search: status $PROGRAM_STATUS"
echo "PASS"

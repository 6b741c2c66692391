#!/bin/bash
# moxquest end to end: a new game from the title screen opens a level, F1
# saves a 640x480 screenshot that shows the map's cells, and the restart key
# brings Mox back to his start cell.
source "$(dirname "$0")/e2e_lib.sh"

# A fixture map over the star field (mostly black): ground in row 11, a row
# of All Restriction Blocks in row 13, Mox starting at (2, 10).
write_fixture_map() {
    local x y solid
    {
        printf 'E2E Walk\nlevel1.map\nend\n'
        printf '%s\n' 2 10 19 3 0 0 0
        for ((x = 0; x < 20; x++)); do
            for ((y = 0; y < 15; y++)); do
                solid=-1
                ((y == 11)) && solid=0
                ((y == 13)) && solid=-5
                printf '%s\n%s\n' "$solid" -1
            done
        done
        printf '0\n'
    } >"$SCRATCH/data/levels/original levels/level1.map"
}

same_cells() {
    local a b
    a=$(/usr/bin/convert "$1" -crop "32x32+$(($2 * 32))+$(($3 * 32))" +repage -depth 8 rgb:- | md5sum)
    b=$(/usr/bin/convert "$1" -crop "32x32+$(($4 * 32))+$(($5 * 32))" +repage -depth 8 rgb:- | md5sum)
    [[ "$a" == "$b" ]] || e2e_fail "cells $2,$3 and $4,$5 of $1 should look the same"
}

e2e_start_xvfb
e2e_make_scratch
write_fixture_map
e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_new_game

# Let Mox appear (42 ticks) before anything is pressed.
sleep 1.5
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot000.bmp"
first="$SCRATCH/shots/screenshot000.bmp"
[[ "$(/usr/bin/convert "$first" -format '%wx%h' info:)" == 640x480 ]] || e2e_fail "the screenshot is not 640x480"
e2e_expect_lit "$first" 5 11    # ground tile
e2e_expect_lit "$first" 5 13    # All Restriction Block
e2e_expect_dark "$first" 5 12   # empty
e2e_expect_dark "$first" 9 2    # empty
e2e_expect_lit "$first" 2 10    # Mox on his start cell
same_cells "$first" 3 11 15 11
same_cells "$first" 0 13 17 13

# Walk right for a second: Mox leaves the start cell.
e2e_hold_key Right 1000
sleep 0.3
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot001.bmp"
e2e_expect_dark "$SCRATCH/shots/screenshot001.bmp" 2 10

# The restart key: Mox vanishes, the wipe runs and the map starts again.
e2e_hold_key r
sleep 2.5
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot002.bmp"
e2e_expect_lit "$SCRATCH/shots/screenshot002.bmp" 2 10
e2e_expect_dark "$SCRATCH/shots/screenshot002.bmp" 5 10

kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxquest ended during play"
echo "PASS"

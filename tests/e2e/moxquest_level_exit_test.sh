#!/bin/bash
# moxquest end to end: Mox walks onto the exit of the first map, vanishes, the
# statistics are shown until Enter, and the chain's next map is loaded and
# shown.
source "$(dirname "$0")/e2e_lib.sh"

e2e_start_xvfb
e2e_make_scratch

e2e_write_two_map_chain

e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_new_game
sleep 1.5                 # Mox appears (42 ticks)
e2e_hold_key Right 1200   # three cells take 48 ticks; the exit stops him
sleep 1.5                 # he vanishes (42 ticks): the statistics
e2e_hold_key Return
sleep 1.5                 # the next map loads, Mox appears
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot000.bmp"
shot="$SCRATCH/shots/screenshot000.bmp"
e2e_expect_lit "$shot" 10 7     # the next map's ground
e2e_expect_dark "$shot" 10 11   # the first map's ground is gone
e2e_expect_lit "$shot" 2 6      # Mox on the next map's start cell

kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxquest ended during play"
echo "PASS"

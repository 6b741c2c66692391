#!/bin/bash
# moxedit end to end: the window's close button opens the quit window, as ESC
# does, also after a switch to full screen and back; "No" goes back to
# editing, "Yes" ends the editor with status 0.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"

e2e_start_xvfb
e2e_make_scratch
e2e_start_program moxedit
e2e_find_window "Mox's Somnara Editor"
sleep 0.5

close_window
sleep 0.3
expect_quit_window open
e2e_hold_key Return  # "No" is chosen
sleep 0.3
expect_quit_window closed

e2e_hold_key f
sleep 1
e2e_hold_key f
sleep 1
e2e_find_window "Mox's Somnara Editor"
close_window
sleep 0.3
expect_quit_window open
e2e_hold_key Right
sleep 0.2
xdotool keydown --window "$WINDOW" Return
sleep 0.1
xdotool keyup --window "$WINDOW" Return 2>/dev/null
e2e_wait_exit 15
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "moxedit ended with status $PROGRAM_STATUS, not 0"
[[ "$(cat "$SCRATCH/data/ed_settings.txt")" == 2 ]] || e2e_fail "ed_settings.txt does not hold the windowed mode"
echo "PASS"

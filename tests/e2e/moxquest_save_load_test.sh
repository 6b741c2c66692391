#!/bin/bash
# moxquest end to end, by key presses only: a new game from the title screen,
# the first map played to its exit, a save onto "New Save" on the second map,
# Quit from the main menu (status 0); then a second run loads that save, picks
# the first map in the start-level window, and shows it.
source "$(dirname "$0")/e2e_lib.sh"

e2e_start_xvfb
e2e_make_scratch

e2e_write_two_map_chain

e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_new_game
sleep 1.5                  # Mox appears
e2e_hold_key Right 1200    # onto the exit
sleep 1.5                  # Mox vanishes: the statistics
e2e_hold_key Return
sleep 1.5                  # the second map loads and Mox appears there
e2e_hold_key s             # Save Game
sleep 0.3
e2e_hold_key Return        # "New Save"
e2e_wait_for_file "$SCRATCH/data/saves/Save_000.nsv"
save="$SCRATCH/data/saves/Save_000.nsv"
[[ "$(sed -n 1p "$save")" == "data/levels/original levels/" ]] || e2e_fail "line 1 of the save: $(sed -n 1p "$save")"
[[ "$(sed -n 2p "$save")" == "level2.map" ]] || e2e_fail "the save is not on the second map: $(sed -n 2p "$save")"
[[ "$(wc -l <"$save")" == 13 ]] || e2e_fail "the save does not have 13 lines"
e2e_keys Escape            # back to play
e2e_keys Escape            # the main menu, on Resume with a game in progress
e2e_keys Up Up Return      # Quit
e2e_wait_exit 5
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "Quit ended the game with status $PROGRAM_STATUS"

e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_wait_until_drawn
e2e_keys Down Return       # Load Game
sleep 0.2
e2e_keys Return            # the save: the start-level window lists both maps, the second first
sleep 0.2
e2e_keys Down Return       # the first map
sleep 1.5
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot000.bmp"
shot="$SCRATCH/shots/screenshot000.bmp"
e2e_expect_lit "$shot" 15 11    # the first map's ground (the banner is in the middle)
e2e_expect_dark "$shot" 15 7    # where the second map's ground would be
e2e_expect_lit "$shot" 2 10     # Mox on the first map's start
kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxquest ended after loading"
echo "PASS"

#!/bin/bash
# moxquest end to end, by key presses only: with a folder where the next save
# would go, a saved game on the second map is loaded; ESC then Enter in play
# comes back to that game (not a new one), and New Save writes a new file
# past the folder that names the loaded map. Quit then ends with status 0.
source "$(dirname "$0")/e2e_lib.sh"

e2e_start_xvfb
e2e_make_scratch

e2e_write_two_map_chain
printf '%s\n' "data/levels/original levels/" level2.map "Original Levels" level1.map original \
    84 85 82 83 75 18 13 19 >"$SCRATCH/data/saves/Save_000.nsv"
mkdir "$SCRATCH/data/saves/Save_001.nsv"

e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_wait_until_drawn
e2e_keys Down Return       # Load Game
sleep 0.2
e2e_keys Return            # the save: the start-level window, on the saved (second) map
sleep 0.2
e2e_keys Return            # play the second map
sleep 1.5                  # Mox appears
e2e_keys Escape Return     # the main menu and Enter: back to the game in progress
sleep 0.5
e2e_hold_key s             # Save Game
sleep 0.3
e2e_keys Down Return       # "New Save", after the loaded save
save="$SCRATCH/data/saves/Save_002.nsv"
e2e_wait_for_file "$save"
[[ -d "$SCRATCH/data/saves/Save_001.nsv" ]] || e2e_fail "the folder in the next save's place is gone"
[[ "$(sed -n 2p "$save")" == "level2.map" ]] || e2e_fail "the new save names '$(sed -n 2p "$save")', not the loaded map"
[[ "$(wc -l <"$save")" == 13 ]] || e2e_fail "the new save does not have 13 lines"
grep -q "Could not save" "$SCRATCH/stdout" && e2e_fail "a message said the save failed"
e2e_keys Escape            # back to play
e2e_keys Escape            # the main menu, on Resume
e2e_keys Up Up Return      # Quit
e2e_wait_exit 5
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "Quit ended the game with status $PROGRAM_STATUS"
echo "PASS"

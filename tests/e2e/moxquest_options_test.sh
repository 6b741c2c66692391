#!/bin/bash
# moxquest end to end, by key presses only: in the options menu the effect and
# music volumes go down and the screen mode switches to full screen, and
# data/settings.txt says so once the menu is left; in the key configuration
# the up key becomes W, and a game saved afterwards holds W's scancode on its
# sixth line.
source "$(dirname "$0")/e2e_lib.sh"

KEY_W_SCANCODE=23

e2e_start_xvfb
e2e_make_scratch           # starts windowed, both volumes 255
e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_wait_until_drawn
e2e_keys Down Down Down Return   # Options
e2e_keys Left                    # effects 204
e2e_keys Down Left Left          # music 153
e2e_keys Down Return             # screen mode: full screen
sleep 1
e2e_find_window "Mox's Somnara"
kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxquest ended on the screen mode switch"
e2e_keys Down Down Down Down Return   # Back
sleep 0.5
settings=$(cat "$SCRATCH/data/settings.txt")
[[ "$settings" == $'204\n153\n0' ]] || e2e_fail "settings.txt holds: $settings"

e2e_keys Return                  # Options again (the main menu kept its entry)
e2e_keys Down Down Down Return   # Configure Keys
e2e_keys Return                  # Up: waiting for a key
e2e_keys w
e2e_keys Up Return               # Done
e2e_keys Down Down Down Return   # Back
e2e_keys Up Up Up Return         # New Game
sleep 0.3
e2e_hold_key Escape 200          # past the story introduction
sleep 1.5
e2e_hold_key s                   # Save Game
sleep 0.3
e2e_hold_key Return              # "New Save"
save="$SCRATCH/data/saves/Save_000.nsv"
e2e_wait_for_file "$save"
[[ "$(sed -n 6p "$save")" == "$KEY_W_SCANCODE" ]] || e2e_fail "line 6 of the save is '$(sed -n 6p "$save")'"
[[ "$(sed -n 7p "$save")" == 85 ]] || e2e_fail "the down key changed: '$(sed -n 7p "$save")'"
settings=$(cat "$SCRATCH/data/settings.txt")
[[ "$settings" == $'204\n153\n0' ]] || e2e_fail "settings.txt holds: $settings"
echo "PASS"

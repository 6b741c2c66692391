#!/bin/bash
# moxedit among odd files: data/ed_settings.txt a FIFO does not hold the
# start-up; a read-only map stays as it was after Save, with a message; a
# path longer than 63 characters typed into the file selector is where the
# map lands.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"

e2e_start_xvfb
e2e_make_scratch
mkfifo "$SCRATCH/data/ed_settings.txt"
cp "$SCRATCH/data/levels/original levels/level1.map" "$SCRATCH/kept.map"
chmod 0444 "$SCRATCH/kept.map"
before=$(sha256sum <"$SCRATCH/kept.map")
long_folder="data/levels/a folder of mine whose name runs well past sixty-three characters"
mkdir -p "$SCRATCH/$long_folder"

e2e_start_program moxedit
e2e_find_window "Mox's Somnara Editor"
sleep 0.5

e2e_click $LOAD_BUTTON
type_and_return "kept.map"
sleep 0.3
e2e_click $SAVE_BUTTON
sleep 0.5
e2e_hold_key Return                 # the selector offers the loaded map
sleep 0.5
e2e_window_shot "$SCRATCH/refused.png"
e2e_hold_key space                  # "Press Any Key"
[[ "$(sha256sum <"$SCRATCH/kept.map")" == "$before" ]] || e2e_fail "the read-only map was written over"
[[ "$(stat -c %a "$SCRATCH/kept.map")" == 444 ]] || e2e_fail "the read-only map lost its mode"
# The message is white text on black at the top left.
lit=$(/usr/bin/convert "$SCRATCH/refused.png" -crop 200x30+0+0 -colorspace gray -format '%[fx:mean]' info:)
awk -v f="$lit" 'BEGIN { exit !(f > 0.02) }' || e2e_fail "no message after the refused save"

park_pointer
e2e_click $SAVE_BUTTON
sleep 0.5
# The selector starts at the loaded map: clear it, then type the long path.
xdotool key --window "$WINDOW" --repeat 80 --delay 15 BackSpace
type_and_return "$long_folder/mine.map"
e2e_wait_for_file "$SCRATCH/$long_folder/mine.map"
quit_editor
[[ -p "$SCRATCH/data/ed_settings.txt" ]] || e2e_fail "ed_settings.txt is no longer a FIFO"
echo "PASS"

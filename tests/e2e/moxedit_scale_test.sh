#!/bin/bash
# moxedit on a 2560x1440 desktop: the window is the picture at x2,
# 1600x1200, and the mouse works on it at that scale: a tile painted by a
# real click lands in the cell under the pointer, the map name dialog and
# the file selector (Allegro's GUI, drawn into the picture) take real clicks
# and keys. --fullscreen holds for one run only: data/ed_settings.txt keeps
# the windowed mode.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"

SCALE=2
FILE_SELECTOR_OK="350 372"   # its OK button, on the 800x600 picture
# A click at picture pixel (x, y), as the doubled window shows it.
click_picture() { e2e_click $(($1 * SCALE)) $(($2 * SCALE)) "${3:-1}"; }

e2e_start_xvfb 2560x1440x24
e2e_make_scratch
e2e_start_program moxedit
e2e_find_window "Mox's Somnara Editor"
sleep 0.5
[[ "$(e2e_window_size)" == 1600x1200 ]] || e2e_fail "the window is $(e2e_window_size), not 1600x1200"

click_picture $((32 * 1 + 16)) 16                  # palette: tile 1
click_picture "$(cell_x 5)" "$(cell_y 7)"          # canvas cell (5, 7)
click_picture "$(cell_x 12)" "$(cell_y 3)"         # and (12, 3)

click_picture $MAP_NAME_BUTTON
sleep 0.5
xdotool key --window "$WINDOW" --delay 40 $(printf 'BackSpace %.0s' {1..14})   # "Enter Map Name"
type_and_return "Twice"

click_picture $SAVE_BUTTON
sleep 0.5
xdotool type --window "$WINDOW" --delay 60 "scaled.map"
sleep 0.2
click_picture $FILE_SELECTOR_OK
e2e_wait_for_file "$SCRATCH/scaled.map"
quit_editor
[[ "$(cat "$SCRATCH/data/ed_settings.txt")" == 2 ]] || e2e_fail "ed_settings.txt does not hold the windowed mode"

/usr/bin/python3 - "$SCRATCH/scaled.map" <<'PY' || e2e_fail "the saved map is not the one painted"
import sys
lines = open(sys.argv[1]).read().split("\n")
assert lines[0] == "Twice", lines[0]
cells = [int(v) for v in lines[10:10 + 600]]
solid = {(x, y): cells[2 * (x * 15 + y)] for x in range(20) for y in range(15)}
painted = {c for c, v in solid.items() if v != -1}
assert painted == {(5, 7), (12, 3)}, painted
assert solid[(5, 7)] == 1
PY

# A one-run full screen leaves the stored mode alone.
e2e_start_program moxedit --fullscreen
e2e_find_window "Mox's Somnara Editor"
sleep 0.5
quit_editor
[[ "$(cat "$SCRATCH/data/ed_settings.txt")" == 2 ]] || e2e_fail "--fullscreen reached ed_settings.txt"
echo "PASS"

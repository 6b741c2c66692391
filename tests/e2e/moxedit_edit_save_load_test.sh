#!/bin/bash
# moxedit end to end: paint both layers, place the start, the exit and a
# teleport, save through the file selector, quit; then load the map in a
# second run and find the same canvas on the screen.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"

e2e_start_xvfb
e2e_make_scratch
e2e_start_program moxedit
e2e_find_window "Mox's Somnara Editor"
sleep 0.5

# Solid layer ("Norm"): tile 1 at (2,10), then dragged on to (4,10).
click_palette 1
click_cell 2 10
xdotool mousemove --window "$WINDOW" "$(cell_x 3)" "$(cell_y 10)"; sleep 0.05
xdotool mousedown --window "$WINDOW" 1; sleep 0.1
xdotool mousemove --window "$WINDOW" "$(cell_x 4)" "$(cell_y 10)"; sleep 0.1
xdotool mouseup --window "$WINDOW" 1
# Scenery layer ("Tran"): tile 2 at (2,9) and behind the solid tile at (2,10).
e2e_hold_key l
click_palette 2
click_cell 2 9
click_cell 2 10
e2e_hold_key l
# A crumbling block, the start, the exit and a teleport (8,9) -> (12,4).
click_tool 11
click_cell 6 12
click_tool 5
click_cell 1 9
click_tool 4
click_cell 17 9
click_tool 7
click_cell 8 9
sleep 0.2
click_cell 12 4 3
park_pointer
e2e_root_screenshot "$SCRATCH/painted.png"

e2e_click $SAVE_BUTTON
type_and_return "e2e.map"
e2e_wait_for_file "$SCRATCH/e2e.map"
quit_editor
[[ "$(cat "$SCRATCH/data/ed_settings.txt")" == 2 ]] || e2e_fail "ed_settings.txt does not hold the windowed mode"

# The expected file: header, 300 solid/scenery pairs (x outer, y inner), teleports.
/usr/bin/python3 - "$SCRATCH/expected.map" <<'PY'
import sys
solid = {(2, 10): 1, (3, 10): 1, (4, 10): 1, (6, 12): -9}
scenery = {(2, 9): 2, (2, 10): 2}
lines = ["Enter Map Name", "e2e.map", "end", 1, 9, 17, 9, 0, 0, 0]
for x in range(20):
    for y in range(15):
        lines += [solid.get((x, y), -1), scenery.get((x, y), -1)]
lines += [1, 8, 9, 12, 4]
open(sys.argv[1], "w").write("".join(f"{v}\n" for v in lines))
PY
cmp -s "$SCRATCH/expected.map" "$SCRATCH/e2e.map" ||
    e2e_fail "the saved map differs: $(diff "$SCRATCH/expected.map" "$SCRATCH/e2e.map" | head -20)"

# Second run: load it back; the canvas shows the same map.
e2e_start_program moxedit
e2e_find_window "Mox's Somnara Editor"
sleep 0.5
e2e_click $LOAD_BUTTON
type_and_return "e2e.map"
park_pointer
sleep 0.3
e2e_root_screenshot "$SCRATCH/loaded.png"
/usr/bin/convert "$SCRATCH/painted.png" -crop 640x464+160+0 "$SCRATCH/a.png"
/usr/bin/convert "$SCRATCH/loaded.png" -crop 640x464+160+0 "$SCRATCH/b.png"
diff_pixels=$(compare -metric AE "$SCRATCH/a.png" "$SCRATCH/b.png" null: 2>&1)
[[ "$diff_pixels" == 0 ]] || e2e_fail "the loaded canvas differs from the painted one in $diff_pixels pixels"
# ... and it is not the empty canvas: the crumbling block is drawn.
e2e_colour_near "$(e2e_pixel "$SCRATCH/loaded.png" "$(cell_x 6)" "$(cell_y 12)")" "255 100 100" 10 &&
    e2e_fail "no crumbling block on the loaded canvas"

# Escape that cancels a file selector does not open the quit window.
e2e_click $SAVE_BUTTON
sleep 0.5
e2e_hold_key Escape
sleep 0.3
e2e_root_screenshot "$SCRATCH/cancelled.png"
e2e_colour_near "$(e2e_pixel "$SCRATCH/cancelled.png" 270 265)" "141 147 197" 6 &&
    e2e_fail "the Escape that closed the selector opened the quit window"
e2e_colour_near "$(e2e_pixel "$SCRATCH/cancelled.png" 270 265)" "255 100 100" 10 ||
    e2e_fail "the canvas is not back after the cancelled selector"
quit_editor
echo "PASS"

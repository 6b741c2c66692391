#!/bin/bash
# moxedit end to end: four tiles painted, R, then Ctrl+Z, Ctrl+Z, Ctrl+Y,
# Ctrl+Z: the saved map holds the first three tiles and not the fourth. The
# quit window says "The map has unsaved changes." before the save, and not
# after it.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"

# Holds a chord such as ctrl+z.
hold_chord() {
    xdotool keydown --window "$WINDOW" "$1"
    sleep 0.1
    xdotool keyup --window "$WINDOW" "$1"
    sleep 0.1
}

# Share (0..1) of the quit window's note band, between its question and its
# buttons, drawn in the note's dark ink.
note_ink() {
    local shot="$SCRATCH/note.png"
    e2e_hold_key Escape
    sleep 0.3
    e2e_root_screenshot "$shot"
    expect_quit_window open
    e2e_hold_key Return  # "No"
    sleep 0.2
    /usr/bin/convert "$shot" -crop 300x8+250+286 +repage -fuzz 8% -fill white -opaque "rgb(32,24,80)" \
        -fill black +opaque white -format '%[fx:mean]' info:
}

start_editor
click_palette 1
for cx in 2 3 4 5; do click_cell "$cx" 10; done
park_pointer
ink=$(note_ink)
awk -v m="$ink" 'BEGIN { exit !(m > 0.05) }' || e2e_fail "the quit window does not mention the unsaved changes ($ink)"

e2e_hold_key r
hold_chord ctrl+z  # back before R
hold_chord ctrl+z  # the fourth tile goes
hold_chord ctrl+y  # and comes back
hold_chord ctrl+z  # and goes again

e2e_click $SAVE_BUTTON
type_and_return "undo.map"
e2e_wait_for_file "$SCRATCH/undo.map"
park_pointer
ink=$(note_ink)
awk -v m="$ink" 'BEGIN { exit !(m == 0) }' || e2e_fail "the quit window still mentions unsaved changes ($ink)"
quit_editor

/usr/bin/python3 - "$SCRATCH/expected.map" <<'PY'
import sys
solid = {(2, 10): 1, (3, 10): 1, (4, 10): 1}
lines = ["Enter Map Name", "undo.map", "end", 0, 0, 19, 14, 0, 0, 0]
for x in range(20):
    for y in range(15):
        lines += [solid.get((x, y), -1), -1]
lines += [0]
open(sys.argv[1], "w").write("".join(f"{v}\n" for v in lines))
PY
cmp -s "$SCRATCH/expected.map" "$SCRATCH/undo.map" ||
    e2e_fail "the saved map differs: $(diff "$SCRATCH/expected.map" "$SCRATCH/undo.map" | head -20)"
echo "PASS"

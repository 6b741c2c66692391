#!/bin/bash
# moxquest on a 1920x1080 desktop: the window is the picture at x2, 1280x960;
# the screenshot key still saves the game's own 640x480 picture, which the
# window shows doubled, colour for colour; --scale 1
# gives a 640x480 window; --fullscreen holds for one run only: leaving the
# options menu keeps the windowed flag of data/settings.txt.
source "$(dirname "$0")/e2e_lib.sh"

e2e_start_xvfb 1920x1080x24
e2e_make_scratch           # starts windowed, both volumes 255

# The first level's background held still, so that a window shot can be
# compared with the screenshot pixel for pixel.
"$MOX_BIN/maptext" to-text "$SCRATCH/data/levels/original levels/level1.map" |
    sed 's/^scroll: .*/scroll: 0 0/' | e2e_write_map "$SCRATCH/data/levels/original levels/level1.map"

e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
[[ "$(e2e_window_size)" == 1280x960 ]] || e2e_fail "the window is $(e2e_window_size), not 1280x960"
e2e_new_game
sleep 1
# Window shots around the screenshot tell the cells that move.
e2e_window_shot "$SCRATCH/moving1.png"
sleep 0.3
e2e_window_shot "$SCRATCH/moving2.png"
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot000.bmp"
size=$(identify -format '%wx%h' "$SCRATCH/shots/screenshot000.bmp")
[[ "$size" == 640x480 ]] || e2e_fail "the screenshot is $size, not 640x480"
# The window shows that picture doubled: each screenshot pixel is a 2x2 block.
e2e_window_shot "$SCRATCH/window.png"
sleep 0.2
e2e_window_shot "$SCRATCH/moving3.png"
/usr/bin/convert "$SCRATCH/window.png" -sample 640x480! -sample 1280x960! "$SCRATCH/blocks.png"
differing=$(compare -metric AE "$SCRATCH/window.png" "$SCRATCH/blocks.png" null: 2>&1)
[[ "$differing" == 0 ]] || e2e_fail "the window is not made of 2x2 blocks ($differing pixels differ)"
# Of the same colours: in every cell of the map that stayed the same in all
# the window shots (Mox, the exit and the lamps move), each block equals the
# screenshot's pixel.
/usr/bin/convert "$SCRATCH/shots/screenshot000.bmp" "$SCRATCH/shot.png"
/usr/bin/python3 - "$SCRATCH/shot.png" "$SCRATCH/window.png" "$SCRATCH"/moving?.png <<'PY' ||
import sys
from PIL import Image
s, a, *others = (Image.open(f).convert("RGB").load() for f in sys.argv[1:])
still = wrong = 0
for cy in range(0, 960, 64):
    for cx in range(0, 1280, 64):
        cell = [(x, y) for y in range(cy, cy + 64) for x in range(cx, cx + 64)]
        if any(o[p] != a[p] for o in others for p in cell):
            continue
        still += 1
        wrong += sum(a[x, y] != s[x // 2, y // 2] for x, y in cell)
assert still >= 200, f"only {still} of 300 cells stayed still"
assert wrong == 0, f"{wrong} pixels of the {still} still cells differ from the screenshot"
PY
    e2e_fail "the window's colours are not the screenshot's"
e2e_stop_process "$PROGRAM_PID"

e2e_start_program moxquest --scale 1
e2e_find_window "Mox's Somnara"
[[ "$(e2e_window_size)" == 640x480 ]] || e2e_fail "with --scale 1 the window is $(e2e_window_size)"
e2e_stop_process "$PROGRAM_PID"

# Xvfb offers no 640x480 mode: full screen is the desktop's 1920x1080 with
# the picture doubled and centred on black.
e2e_start_program moxquest --fullscreen
e2e_find_window "Mox's Somnara"
keys_window=$WINDOW
WINDOW=root
e2e_wait_until_drawn 320 60
e2e_root_screenshot "$SCRATCH/full.png"
WINDOW=$keys_window
e2e_colour_near "$(e2e_pixel "$SCRATCH/full.png" 319 540)" "0 0 0" 0 || e2e_fail "no black left of the picture"
e2e_colour_near "$(e2e_pixel "$SCRATCH/full.png" 1600 540)" "0 0 0" 0 || e2e_fail "no black right of the picture"
e2e_keys Down Down Down Return         # Options
e2e_keys Down Down Down Down Down Down Return   # Back, the mode untouched
sleep 0.5
settings=$(cat "$SCRATCH/data/settings.txt")
[[ "$settings" == $'255\n255\n1' ]] || e2e_fail "a one-run --fullscreen reached settings.txt: $settings"
e2e_stop_process "$PROGRAM_PID"

e2e_start_program moxquest --scale 0
e2e_wait_exit 10
[[ "$PROGRAM_STATUS" == 2 ]] || e2e_fail "a bad factor ended with status $PROGRAM_STATUS, not 2"
grep -q "usage: moxquest" "$SCRATCH/stderr" || e2e_fail "a bad factor printed no usage"
echo "PASS"

#!/bin/bash
# Editor screen places for the moxedit end-to-end tests (800x600 window).
# Source after e2e_lib.sh.

# A fresh scratch folder on a display of its own, and the editor in it.
start_editor() {
    e2e_start_xvfb
    e2e_make_scratch
    e2e_start_program moxedit
    e2e_find_window "Mox's Somnara Editor"
    sleep 0.5
}

# Centre of canvas cell (cx, cy), of palette slot k, of tool bar button i.
cell_x() { echo $((160 + 32 * $1 + 16)); }
cell_y() { echo $((32 * $1 + 16)); }
click_cell() { e2e_click "$(cell_x "$1")" "$(cell_y "$2")" "${3:-1}"; }
click_palette() { e2e_click $((32 * ($1 % 4) + 16)) $((32 * ($1 / 4) + 16)); }
# Tool bar order: 0 all restriction, 1 standing r., 2 down r., 3 up r.,
# 4 exit, 5 start, 6 eraser, 7 teleport, 8 up block, 9 standing block,
# 10 down block, 11 crumbling, 12 horizontal tunnel, 13 vertical tunnel.
click_tool() { e2e_click $((50 * $1 + 16)) 536; }
SAVE_BUTTON="31 583"
LOAD_BUTTON="95 583"
MAP_NAME_BUTTON="159 583"
COMPILE_BUTTON="287 583"

# Types text into the modal selector or dialog, then Return.
type_and_return() {
    sleep 0.5
    xdotool type --window "$WINDOW" --delay 60 "$1"
    sleep 0.2
    e2e_hold_key Return
}

# Pointer over the strip between palette and canvas: nothing there reacts.
park_pointer() { xdotool mousemove --window "$WINDOW" 145 300; sleep 0.2; }

# The window's close button, as a window manager reports it.
close_window() { /usr/bin/python3 "$(dirname "${BASH_SOURCE[0]}")/close_window.py" "$WINDOW" || e2e_fail "could not close the window"; }

# The quit window's face shows at (270, 265) while it is open.
expect_quit_window() {
    local shot="$SCRATCH/quit_window.png"
    e2e_root_screenshot "$shot"
    if [[ "$1" == open ]]; then
        e2e_colour_near "$(e2e_pixel "$shot" 270 265)" "141 147 197" 6 || e2e_fail "the quit window is not open"
    else
        e2e_colour_near "$(e2e_pixel "$shot" 270 265)" "141 147 197" 6 && e2e_fail "the quit window is open"
    fi
    rm -f "$shot"
}

# ESC, "Yes", Enter: the editor ends with status 0 and writes its settings.
quit_editor() {
    e2e_hold_key Escape
    sleep 0.2
    e2e_hold_key Right
    sleep 0.2
    # The window is gone before the key comes up.
    xdotool keydown --window "$WINDOW" Return
    sleep 0.1
    xdotool keyup --window "$WINDOW" Return 2>/dev/null
    e2e_wait_exit 15
    [[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "moxedit ended with status $PROGRAM_STATUS, not 0"
}

#!/bin/bash
# moxedit end to end: F6 solves the map beside the editor and the status line
# (and standard output) gives the verdict moxsolve itself gives; F7 watches
# the solution in the game, which ends by itself; F5 plays the unsaved map in
# the game, ESC ends it and the editor still holds the map. The children and
# the editor's temporary folder are gone once the editor quits or is stopped
# by SIGTERM while the game runs.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"

level="data/levels/original levels/level2.map"
GAME_TITLE="Mox's Somnara"

# Waits (up to 60 s) for the editor to say a verdict on its standard output.
wait_for_verdict() {
    local count=$1 tries
    for ((tries = 0; tries < 600; tries++)); do
        (($(grep -c '^moxedit: ' "$SCRATCH/stdout") >= count)) && break
        sleep 0.1
    done
    grep '^moxedit: ' "$SCRATCH/stdout" | sed -n "${count}p" | sed 's/^moxedit: //'
}

load_map() {
    e2e_click $LOAD_BUTTON
    type_and_return "$1"
    park_pointer
}

game_window() { xdotool search --name "^$GAME_TITLE\$" 2>/dev/null | head -n 1; }

wait_for_game_window() {
    local tries
    for ((tries = 0; tries < 200; tries++)); do
        GAME=$(game_window)
        [[ -n "$GAME" ]] && return 0
        sleep 0.1
    done
    e2e_fail "no game window after $1"
}

wait_for_game_end() {
    local tries
    for ((tries = 0; tries < 400; tries++)); do
        [[ -z "$(game_window)" ]] && return 0
        sleep 0.1
    done
    e2e_fail "the game window is still open after $1"
}

e2e_start_xvfb
e2e_make_scratch
mkdir "$SCRATCH/tmp"
export TMPDIR="$SCRATCH/tmp"
e2e_write_map "$SCRATCH/walled.map" <<'MAP'
name: Walled
file: walled.map
next: end
solid:
...#................
...#................
...#................
...#................
...#................
...#................
...#................
...#................
...#................
...#................
..@#.X..............
####################
...#................
...#................
...#................
MAP
cp "$SCRATCH/walled.map" "$SCRATCH/walled.before"
e2e_start_program moxedit
e2e_find_window "Mox's Somnara Editor"
sleep 0.5

# F6 on a shipped level: the verdict is moxsolve's own answer.
moves=$(cd "$SCRATCH" && "$MOX_BIN/moxsolve" "$level" | sed -n 's/^moves: *\([0-9]*\).*/\1/p')
[[ -n "$moves" ]] || e2e_fail "moxsolve gave no number of moves"
load_map "$level"
e2e_hold_key F6
verdict=$(wait_for_verdict 1)
[[ "$verdict" == "Solvable in $moves moves" ]] || e2e_fail "F6 said '$verdict', moxsolve says $moves moves"
e2e_root_screenshot "$SCRATCH/verdict.png"
[[ -n "${E2E_SHOT:-}" ]] && cp "$SCRATCH/verdict.png" "$E2E_SHOT"
# The status line holds the verdict's white text.
ink=$(/usr/bin/convert "$SCRATCH/verdict.png" -crop 200x8+384+569 +repage -fill black +opaque white \
    -colorspace gray -format '%[fx:mean]' info:)
awk -v m="$ink" 'BEGIN { exit !(m > 0.05) }' || e2e_fail "the status line shows no verdict ($ink)"

# F7: the game plays the solution to the exit and ends by itself.
e2e_hold_key F7
wait_for_game_window F7
wait_for_game_end "the solution played"
kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "the editor ended with the game"
quit_editor
[[ -z "$(ls -A "$SCRATCH/tmp")" ]] || e2e_fail "the editor left $(ls "$SCRATCH/tmp") behind"

# Again, on a map whose exit lies behind a wall.
e2e_start_program moxedit
e2e_find_window "Mox's Somnara Editor"
sleep 0.5
load_map walled.map
e2e_hold_key F6
verdict=$(wait_for_verdict 1)
[[ "$verdict" == "No way to the exit" ]] || e2e_fail "F6 on the walled map said '$verdict'"

# F5 plays the map with an unsaved change; ESC ends the game.
click_palette 1
click_cell 10 5
park_pointer
e2e_hold_key F5
wait_for_game_window F5
EDITOR=$WINDOW
WINDOW=$GAME
sleep 2  # Mox appears before ESC is taken
# The window is gone before the key comes up.
xdotool keydown --window "$WINDOW" Escape
sleep 0.2
xdotool keyup --window "$WINDOW" Escape 2>/dev/null
WINDOW=$EDITOR
wait_for_game_end ESC
cmp -s "$SCRATCH/walled.map" "$SCRATCH/walled.before" || e2e_fail "test-play changed the designer's file"

# The editor still holds the change: saved over the loaded file (the
# selector offers its path), the map has the new tile.
sleep 0.3
e2e_click $SAVE_BUTTON
type_and_return ""
sleep 1
park_pointer
# Cells follow the ten header lines, column by column, two values each.
cell=$(sed -n "$((11 + 2 * (10 * 15 + 5)))p" "$SCRATCH/walled.map")
[[ "$cell" == 1 ]] || e2e_fail "the saved map lacks the tile painted before F5 (cell holds '$cell')"

# SIGTERM while the game runs: the editor ends the game, reaps it and cleans up.
e2e_hold_key F5
wait_for_game_window "F5 again"
game_pid=$(pgrep -P "$PROGRAM_PID" -x moxquest)
[[ -n "$game_pid" ]] || e2e_fail "the game is not the editor's child"
kill -TERM "$PROGRAM_PID"
e2e_wait_exit 15
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "SIGTERM ended the editor with status $PROGRAM_STATUS, not 0"
kill -0 "$game_pid" 2>/dev/null && e2e_fail "the game outlived the editor"
[[ -z "$(ls -A "$SCRATCH/tmp")" ]] || e2e_fail "the editor left $(ls "$SCRATCH/tmp") behind"
echo "PASS"

#!/bin/bash
# moxedit end to end: the level set compiler walks a two-map chain, the set
# is named in the dialog and its file is saved through the selector; a chain
# with a missing map writes nothing and the editor goes on, and the key that
# closes its message does nothing more.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"

e2e_start_xvfb
e2e_make_scratch
chain="$SCRATCH/data/levels/chain"
mkdir -p "$chain"
write_map() {  # file, next map: a complete empty map
    {
        printf 'Map %s\n%s\n%s\n0\n0\n19\n14\n0\n0\n0\n' "$1" "$1" "$2"
        for ((i = 0; i < 600; i++)); do echo -1; done
        echo 0
    } >"$chain/$1"
}
write_map a.map b.map
write_map b.map end
write_map c.map gone.map

e2e_start_program moxedit
e2e_find_window "Mox's Somnara Editor"
sleep 0.5

e2e_click $COMPILE_BUTTON
type_and_return "data/levels/chain/a.map"
# The name dialog holds "Level Set Name": clear it, type the new one.
sleep 0.5
for ((i = 0; i < 16; i++)); do xdotool key --window "$WINDOW" --delay 30 End BackSpace; done
type_and_return "Two Maps"
# The set file's selector starts in the working directory.
type_and_return "data/levels/chain/two.nls"
e2e_wait_for_file "$chain/two.nls"
[[ "$(cat "$chain/two.nls")" == $'a.map\nTwo Maps' && "$(tail -c 1 "$chain/two.nls" | od -An -c | tr -d ' ')" == '\n' ]] ||
    e2e_fail "two.nls holds: $(od -c "$chain/two.nls" | head -5)"

# A missing map: the message waits for a key, nothing is written. R closes
# it, held a while: it must not go on to clear the painted map.
sleep 0.3
click_palette 1
click_cell 5 5
e2e_click $COMPILE_BUTTON
type_and_return "c.map"  # the selector opens in the chain's folder now
sleep 0.5
e2e_root_screenshot "$SCRATCH/failed.png"
e2e_hold_key r 400
park_pointer
sleep 0.3
kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxedit ended after a failed compile"
e2e_root_screenshot "$SCRATCH/after.png"
e2e_colour_near "$(e2e_pixel "$SCRATCH/after.png" "$(cell_x 5)" "$(cell_y 5)")" "255 100 100" 10 &&
    e2e_fail "the R that closed the message cleared the map"
[[ $(ls "$chain" | grep -c '\.nls$') == 1 ]] || e2e_fail "a failed compile wrote a level set file"
# The failure message stands in white at (0, 20).
white=$(/usr/bin/convert "$SCRATCH/failed.png" -crop 300x8+0+20 -depth 8 txt:- | grep -ci '#FFFFFF')
((white > 50)) || e2e_fail "no failure message on the screen ($white white pixels)"
quit_editor
echo "PASS"

#!/bin/bash
# moxedit end to end: SIGTERM and SIGINT end the editor through its shutdown
# with status 0 within 3 s, whatever it is doing: at rest, painting, in a file
# selector, in the name dialog, with the quit window open. Each run starts a
# fresh editor and signals it at a random moment.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"

e2e_start_xvfb
e2e_make_scratch

run() {  # scenario, signal
    local scenario=$1 signal=$2
    rm -f "$SCRATCH/data/ed_settings.txt"
    e2e_start_program moxedit
    e2e_find_window "Mox's Somnara Editor"
    sleep 0.3
    case $scenario in
    rest) ;;
    painting)
        click_tool 9  # standing block
        xdotool mousemove --window "$WINDOW" "$(cell_x 4)" "$(cell_y 5)"
        xdotool mousedown --window "$WINDOW" 1
        xdotool mousemove --window "$WINDOW" "$(cell_x 9)" "$(cell_y 7)"
        ;;
    selector) e2e_click $SAVE_BUTTON ;;
    dialog) e2e_click $MAP_NAME_BUTTON ;;
    quit_window) e2e_hold_key Escape ;;
    esac
    sleep "0.$((RANDOM % 10))"
    [[ $scenario == painting ]] && xdotool mousemove --window "$WINDOW" "$(cell_x 12)" "$(cell_y 9)"
    kill "-$signal" "$PROGRAM_PID"
    e2e_wait_exit 3
    xdotool mouseup 1 2>/dev/null
    [[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "$scenario, SIG$signal: moxedit ended with status $PROGRAM_STATUS, not 0"
    # The settings file is written by the shutdown only.
    [[ "$(cat "$SCRATCH/data/ed_settings.txt" 2>/dev/null)" == 2 ]] ||
        e2e_fail "$scenario, SIG$signal: the shutdown did not run (no ed_settings.txt)"
}

run rest TERM
run painting TERM
run painting INT
run selector TERM
run dialog TERM
run quit_window INT
run rest INT
echo "PASS"

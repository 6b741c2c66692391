#!/bin/bash
# moxquest ends promptly and cleanly, with status 0, when it is asked to:
# SIGTERM at any moment of play (while frames are being copied to the screen
# and keys are held), SIGINT, and the window's close button.
source "$(dirname "$0")/e2e_lib.sh"

e2e_start_xvfb
e2e_make_scratch

# Starts the game and waits until it shows its title screen.
start_game() {
    e2e_start_program moxquest
    e2e_find_window "Mox's Somnara"
    e2e_wait_until_drawn
}

# Waits up to 3 s for the game to end by itself; a process still alive then
# hangs, which is a failure (the cleanup kills it).
expect_clean_end() {
    e2e_wait_exit 3
    [[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "$1: the game ended with status $PROGRAM_STATUS"
}

for round in 1 2 3 4 5 6; do
    start_game
    # A random moment of the title screen or of play, some of it with Mox
    # walking.
    sleep "0.$((RANDOM % 9 + 1))"
    if ((round % 2)); then
        e2e_new_game
        xdotool keydown --window "$WINDOW" Right
        sleep "0.$((RANDOM % 5 + 1))"
    fi
    kill -TERM "$PROGRAM_PID"
    expect_clean_end "SIGTERM, round $round"
    xdotool keyup --window "$WINDOW" Right 2>/dev/null
done

e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
sleep 1
kill -TERM "$PROGRAM_PID"
expect_clean_end "SIGTERM during the logo"

start_game
sleep 0.5
kill -INT "$PROGRAM_PID"
expect_clean_end "SIGINT"

start_game
sleep 0.5
/usr/bin/python3 "$(dirname "$0")/close_window.py" "$WINDOW" || e2e_fail "could not press the close button"
expect_clean_end "the close button"
echo "PASS"

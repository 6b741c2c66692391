#!/bin/bash
# Both programs end with status 0 when SIGTERM comes 50 ms after they start,
# while Allegro is still connecting to the display, every time in twenty
# tries each; and a message window the game opened closes with it.
source "$(dirname "$0")/e2e_lib.sh"

TRIES=20

# Waits until the started shell has become the program (the time from fork
# to exec is the test's own, and a loaded machine can make it long).
wait_for_exec() {
    local tries
    for ((tries = 0; tries < 400; tries++)); do
        [[ "$(readlink "/proc/$PROGRAM_PID/exe" 2>/dev/null)" == "$(readlink -f "$MOX_BIN/$1")" ]] && return 0
        sleep 0.005
    done
    e2e_fail "$1 did not start"
}

# True once code of the program itself has run: SIGTERM is blocked or caught
# in its main thread. Before that the dynamic loader is still at work, and a
# signal ends any process there; on a loaded machine that can outlast 50 ms.
program_code_ran() {
    local blocked caught
    read -r blocked caught < <(awk '/^Sig(Blk|Cgt):/ {printf "0x%s ", $2}' "/proc/$PROGRAM_PID/status" 2>/dev/null)
    [[ -n "$caught" ]] && (( (blocked | caught) & 0x4000 ))
}

e2e_start_xvfb
e2e_make_scratch

for program in moxquest moxedit; do
    try=0 early=0
    while ((try < TRIES)); do
        e2e_start_program "$program"
        wait_for_exec "$program"
        sleep 0.05
        if ! program_code_ran; then
            # Not a try: the signal would come before the program's first instruction.
            kill -TERM "$PROGRAM_PID"
            e2e_wait_exit 5
            ((++early <= TRIES)) || e2e_fail "$program never reached its own code within 50 ms"
            continue
        fi
        ((++try))
        kill -TERM "$PROGRAM_PID"
        e2e_wait_exit 5
        [[ "$PROGRAM_STATUS" == 0 ]] ||
            e2e_fail "$program, try $try: SIGTERM 50 ms after start ended it with status $PROGRAM_STATUS"
    done
    echo "$program: $TRIES of $TRIES tries ended with status 0 ($early more came before its first instruction)"
done

# A message box that nobody closes: this xmessage stays open until killed.
# Leaving Options with a read-only settings.txt shows "Could not save the
# settings file!" in it; SIGTERM then ends the game and the window with it.
printf '#!/bin/sh\necho $$ >"%s/xmessage.pid"\nexec sleep 60\n' "$SCRATCH" >"$SCRATCH/fakebin/xmessage"
chmod 0444 "$SCRATCH/data/settings.txt"
e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_wait_until_drawn
e2e_keys Down Down Down Return        # Options
e2e_keys Down Down Down Down Down Down Return   # Back: the settings cannot be written
for ((tries = 0; tries < 100; tries++)); do
    [[ -s "$SCRATCH/xmessage.pid" ]] && break
    sleep 0.05
done
[[ -s "$SCRATCH/xmessage.pid" ]] || e2e_fail "no message window opened on leaving Options"
message_pid=$(cat "$SCRATCH/xmessage.pid")
E2E_PIDS+=("$message_pid")
kill -TERM "$PROGRAM_PID"
e2e_wait_exit 5
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "SIGTERM with a message open ended the game with status $PROGRAM_STATUS"
for ((tries = 0; tries < 40; tries++)); do
    kill -0 "$message_pid" 2>/dev/null || break
    sleep 0.05
done
kill -0 "$message_pid" 2>/dev/null && e2e_fail "the message window outlived the game"
[[ "$(cat "$SCRATCH/data/settings.txt")" == $'255\n255\n1' ]] || e2e_fail "the read-only settings.txt was written"
echo "PASS"

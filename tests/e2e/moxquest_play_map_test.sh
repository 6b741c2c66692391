#!/bin/bash
# moxquest --play: one map in a window, no logo and no menu. The solver's
# movie (--movie) walks Mox to the exit and the game ends by itself with
# status 0; ESC ends it with status 0 too. Neither writes a save or the
# settings file. A missing or damaged map is a message and status 1.
source "$(dirname "$0")/e2e_lib.sh"

e2e_start_xvfb
e2e_make_scratch
level="data/levels/original levels/level2.map"
cp "$SCRATCH/data/settings.txt" "$SCRATCH/settings.before"

# Bad command lines and files end before any window opens.
expect_refused() {
    local want=$1 says=$2
    shift 2
    (cd "$SCRATCH" && exec "$MOX_BIN/moxquest" "$@" >"$SCRATCH/stdout" 2>"$SCRATCH/stderr")
    local status=$?
    [[ "$status" == "$want" ]] || e2e_fail "moxquest $* ended with status $status, not $want"
    grep -qF -- "$says" "$SCRATCH/stderr" || e2e_fail "moxquest $* does not say '$says'"
}
printf 'name\ndamaged.map\nend\n0\n0\n1\n1\n0\n0\n0\n' >"$SCRATCH/damaged.map"
for ((i = 0; i < 600; i++)); do echo -1; done >>"$SCRATCH/damaged.map"
echo 301 >>"$SCRATCH/damaged.map"
expect_refused 1 "cannot read the map nosuch.map" --play nosuch.map
expect_refused 1 "damaged.map is damaged" --play damaged.map
expect_refused 1 "cannot read the movie nosuch.nmv" --play "$level" --movie nosuch.nmv
expect_refused 2 "--play needs a file" --play
expect_refused 2 "--movie plays only with --play" --movie x.nmv

# The solution movie plays to the exit: the game ends with status 0.
(cd "$SCRATCH" && "$MOX_BIN/moxsolve" "$level" --out solution.nmv >solve.txt) || e2e_fail "moxsolve found no solution"
e2e_start_program moxquest --play "$level" --movie solution.nmv
e2e_find_window "Mox's Somnara"
e2e_wait_exit 40
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "the watched solution ended with status $PROGRAM_STATUS, not 0"

# The player plays; ESC ends the game.
e2e_start_program moxquest --play "$level"
e2e_find_window "Mox's Somnara"
sleep 2  # Mox appears (42 ticks) before ESC is taken
# The window is gone before the key comes up.
xdotool keydown --window "$WINDOW" Escape
sleep 0.2
xdotool keyup --window "$WINDOW" Escape 2>/dev/null
e2e_wait_exit 15
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "ESC ended the game with status $PROGRAM_STATUS, not 0"

cmp -s "$SCRATCH/settings.before" "$SCRATCH/data/settings.txt" || e2e_fail "the settings file changed"
[[ -z "$(ls -A "$SCRATCH/data/saves")" ]] || e2e_fail "a save was written: $(ls "$SCRATCH/data/saves")"
echo "PASS"

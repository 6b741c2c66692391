#!/bin/bash
# A missing datafile ends moxquest with its message and exit status 1.
source "$(dirname "$0")/e2e_lib.sh"

e2e_start_xvfb
e2e_make_scratch
rm "$SCRATCH/data/d_tiles.dat"
e2e_start_program moxquest
e2e_wait_exit 20
[[ "$PROGRAM_STATUS" == 1 ]] || e2e_fail "exit status $PROGRAM_STATUS, expected 1"
grep -q "Failed to load tile data." "$SCRATCH/stdout" || e2e_fail "the message did not appear"
echo "PASS"

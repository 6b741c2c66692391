#!/bin/bash
# Music is really heard: with the effects at volume 0 and an ALSA device that
# writes to a file, moxquest's sound output is the MIDI song alone, played by
# Allegro's software synthesiser from data/patches.dat.
source "$(dirname "$0")/e2e_lib.sh"

e2e_start_xvfb
e2e_make_scratch
printf '0\n255\n1' >"$SCRATCH/data/settings.txt"
# Allegro reads allegro.cfg from $ALLEGRO: the output device only; the game
# names the patches itself.
mkdir -p "$SCRATCH/cfg"
cat >"$SCRATCH/cfg/allegro.cfg" <<CFG
[sound]
alsa_device = file:FILE=$SCRATCH/out.raw,FORMAT=raw
alsa_fragsize = 441
CFG
export ALLEGRO="$SCRATCH/cfg"

e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_wait_until_drawn      # the logo plays no music; the title screen does
sleep 4
kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxquest ended"
[[ -s "$SCRATCH/out.raw" ]] || e2e_fail "no sound output was written"
amplitude=$(sox -t raw -e unsigned-integer -b 16 -c 2 -r 44100 "$SCRATCH/out.raw" -n stat 2>&1 |
    awk '/Maximum amplitude/ { print $3 }')
awk -v a="$amplitude" 'BEGIN { exit !(a > 0.05) }' || e2e_fail "the output is silent (maximum amplitude $amplitude)"
grep -q "sound" "$SCRATCH/stdout" && e2e_fail "a sound message appeared"
echo "PASS (maximum amplitude $amplitude)"

#!/bin/bash
# moxquest among odd files: a folder path of 1,023 bytes under data/levels/,
# a level set and a tune named in Latin-1 (é as the byte 0xE9, not UTF-8),
# and settings.txt a link to a FIFO. The game starts, offers the Latin-1 set,
# refuses to write the settings over the FIFO with a message and goes on,
# and quits with status 0.
source "$(dirname "$0")/e2e_lib.sh"

# Settings that cannot be read mean full screen: under Xvfb a black
# screen-sized window with the game's 640x480 picture in its middle. Waits
# until the title screen's backdrop shows there (the logo is black at left).
wait_until_title_centred() {
    local tries mean
    for ((tries = 0; tries < 150; tries++)); do
        mean=$(import -window root -crop 100x300+192+244 -colorspace gray -format '%[fx:mean]' info: 2>/dev/null)
        awk -v m="${mean:-0}" 'BEGIN { exit !(m > 0.05) }' && return 0
        sleep 0.2
    done
    e2e_fail "the title screen did not appear"
}

e2e_start_xvfb
e2e_make_scratch

deep="data/levels"
while ((${#deep} < 1023)); do
    part=$((1023 - ${#deep} - 1))
    ((part > 200)) && part=200
    deep+="/$(printf 'd%.0s' $(seq "$part"))"
done
mkdir -p "$SCRATCH/$deep"
mkdir "$SCRATCH/$deep/../sub"

latin1=$(printf 'caf\xe9')
mkdir "$SCRATCH/data/levels/$latin1"
cp "$SCRATCH/data/levels/original levels/level1.map" "$SCRATCH/data/levels/$latin1/"
printf 'level1.map\nLatin-1 Set\n' >"$SCRATCH/data/levels/$latin1/$latin1.nls"

rm "$SCRATCH/data/music"
mkdir "$SCRATCH/data/music"
tunes=("$MOX_ROOT"/data/music/*.mid)
cp "${tunes[0]}" "$SCRATCH/data/music/$latin1.mid"

rm "$SCRATCH/data/settings.txt"
mkfifo "$SCRATCH/data/fifo"
ln -s fifo "$SCRATCH/data/settings.txt"

e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
wait_until_title_centred
e2e_keys Down Down Down Return        # Options
e2e_keys Down Down Down Down Down Down Return   # Back: the settings cannot be written
sleep 0.5
[[ -p "$SCRATCH/data/fifo" && -L "$SCRATCH/data/settings.txt" ]] || e2e_fail "the FIFO or its link was replaced"
e2e_keys Down Return                  # Quit (below Options)
e2e_wait_exit 10
[[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "moxquest ended with status $PROGRAM_STATUS"
# The message went to stdout (the fake xmessage), written out at the end.
grep -q "Could not save the settings file!" "$SCRATCH/stdout" || e2e_fail "no message about the settings file"
echo "PASS"

#!/bin/bash
# moxquest end to end, the end of a chain: a two-map chain completed by key
# presses shows the statistics after each map; Enter goes on; after the last
# map the ending begins (ESC skips it), then the credits level plays itself
# while the roll scrolls up the blanked right half, and after the roll the
# main menu follows.
source "$(dirname "$0")/e2e_lib.sh"

# Mean colour "R G B" (0..255) of a rectangle W H X Y of an image.
mean_colour() {
    /usr/bin/convert "$1" -crop "$2x$3+$4+$5" +repage -scale '1x1!' -depth 8 txt:- |
        sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | head -n 1 |
        awk '{ printf "%d %d %d\n", $1, $2, $3 }'
}

# Fraction (0..1) of the pixels in a rectangle W H X Y that are not black.
lit_fraction() {
    /usr/bin/convert "$1" -crop "$2x$3+$4+$5" +repage -fill white +opaque black -colorspace gray \
        -format '%[fx:mean]' info:
}

# The statistics screen: its two plates (dark blue) over the level, white
# lines on them.
expect_statistics() {
    local shot=$SCRATCH/stats$1.png colour white
    e2e_window_shot "$shot"
    [[ "$(/usr/bin/convert "$shot" -format '%wx%h' info:)" == 640x480 ]] || e2e_fail "the window shot is not 640x480"
    for rect in "20 200 45 200" "20 200 575 200" "20 40 50 20"; do
        colour=$(mean_colour "$shot" $rect)
        e2e_colour_near "$colour" "22 18 52" 20 || e2e_fail "no statistics plate at $rect after map $1 ($colour)"
    done
    white=$(/usr/bin/convert "$shot" -crop 300x30+170+228 +repage -colorspace gray -threshold 90% -format '%[fx:mean]' info:)
    awk -v f="$white" 'BEGIN { exit !(f > 0.05) }' || e2e_fail "no time line on the statistics after map $1"
}


e2e_start_xvfb
e2e_make_scratch
e2e_write_two_map_chain
e2e_start_program moxquest
e2e_find_window "Mox's Somnara"
e2e_new_game
sleep 1.5                 # Mox appears (42 ticks)

for map in 1 2; do
    e2e_hold_key Right 1200   # three cells take 48 ticks; the exit stops him
    sleep 1.5                 # he vanishes (42 ticks): the statistics
    expect_statistics "$map"
    e2e_hold_key Return
    sleep 1.5
done

# The ending: a black screen and the voice's first line in the text box.
shot=$SCRATCH/ending.png
e2e_window_shot "$shot"
awk -v f="$(lit_fraction "$shot" 600 150 20 20)" 'BEGIN { exit !(f < 0.02) }' || e2e_fail "the ending is not black above the box"
awk -v f="$(/usr/bin/convert "$shot" -crop 500x120+70+330 +repage -colorspace gray -threshold 75% -format '%[fx:mean]' info:)" \
    'BEGIN { exit !(f > 0.6) }' || e2e_fail "no text box in the ending"
e2e_hold_key Escape

# The credits level plays itself while the roll climbs the right half, which
# is black but for the roll's lines; the banner has gone after 8 s.
sleep 8
e2e_hold_key F1
e2e_wait_for_file "$SCRATCH/shots/screenshot000.bmp"
shot=$SCRATCH/shots/screenshot000.bmp
right=$(lit_fraction "$shot" 320 480 320 0)
awk -v f="$right" 'BEGIN { exit !(f > 0.003 && f < 0.12) }' || e2e_fail "the right half is not black with text (lit $right)"
e2e_expect_lit "$shot" 1 3     # the credits level's top floor
e2e_expect_lit "$shot" 4 12    # its bottom floor

# The roll takes 2800 ticks (47 s) and the movie a little longer; then Mox
# vanishes and the title screen opens, its backdrop across the whole window.
deadline=$((SECONDS + 75))
shot=$SCRATCH/after_credits.png
while ((SECONDS < deadline)); do
    sleep 2
    e2e_window_shot "$shot"
    awk -v f="$(lit_fraction "$shot" 320 480 320 0)" 'BEGIN { exit !(f > 0.6) }' && break
done
((SECONDS < deadline)) || e2e_fail "the credits did not end at the title screen"
awk -v f="$(lit_fraction "$shot" 320 480 0 0)" 'BEGIN { exit !(f > 0.6) }' || e2e_fail "the title screen is not drawn"
e2e_hold_key F1
sleep 1
[[ -e "$SCRATCH/shots/screenshot001.bmp" ]] && e2e_fail "play went on after the credits"

kill -0 "$PROGRAM_PID" 2>/dev/null || e2e_fail "moxquest ended"
echo "PASS"

#!/bin/bash
# Shared helpers for the end-to-end tests of moxquest and moxedit under Xvfb.
# Source it from a test script; it needs MOX_BIN (the folder holding the
# programs) and MOX_ROOT (the repository root), which CTest sets.
#
#   e2e_start_xvfb [WxHxD]    starts Xvfb on a free display :N (Xvfb chooses) and exports DISPLAY;
#                             its screen is 1024x768x24 unless given, where both programs'
#                             windows are their own size (the factor that fits is 1)
#   e2e_make_scratch          makes a scratch folder laid out like the repository root and
#                             sets SCRATCH: data/ links the datafiles, music and patches,
#                             copies the levels, has an empty saves/ and a windowed
#                             settings.txt; shots/ exists; a fake xmessage that exits 1
#                             so fatal messages go to the program's stdout
#   e2e_start_program NAME [ARGS...]
#                             starts $MOX_BIN/NAME in $SCRATCH with the fake xmessage first
#                             on PATH; sets PROGRAM_PID, output in $SCRATCH/stdout, stderr
#   e2e_find_window TITLE     waits (20 s) for the window named exactly TITLE; sets WINDOW
#   e2e_hold_key KEY [MS]     holds KEY for MS milliseconds (at least 50, default 100)
#   e2e_keys KEY...           holds each KEY in turn (100 ms each, 100 ms apart)
#   e2e_wait_until_drawn [X Y]
#                             waits (30 s) until WINDOW shows the title screen (start-up and the
#                             logo are over); X Y: where the picture starts in the window
#   e2e_new_game              on the title screen, starts a new game (the first entry) and skips
#                             the story introduction with Escape
#   e2e_click X Y [BUTTON]    clicks at (X, Y) inside WINDOW (default button 1)
#   e2e_window_size           prints WINDOW's size as "WxH"
#   e2e_wait_for_file PATH [SECONDS]
#                             waits until PATH exists and is no longer growing (default 15 s)
#   e2e_wait_exit [SECONDS]   waits for the program to end; sets PROGRAM_STATUS
#   e2e_root_screenshot OUT   saves the whole Xvfb screen to OUT
#   e2e_window_shot OUT       saves what WINDOW shows to OUT (also during modal screens, where
#                             the screenshot key does nothing)
#   e2e_pixel FILE X Y        prints the colour at (X, Y) of an image as "R G B" (0..255)
#   e2e_colour_near "R G B" "R G B" [TOLERANCE]
#                             true when each component differs by at most TOLERANCE (default 24)
#   e2e_expect_lit SHOT X Y   fails unless cell (X, Y) of a 640x480 screenshot is mostly drawn
#   e2e_expect_dark SHOT X Y  fails unless cell (X, Y) is nearly black (empty over the star field)
#   e2e_write_map PATH        writes a map file from a text picture read on standard input
#                             (the format of level/map_text.h, through the maptext tool)
#   e2e_write_two_map_chain   makes the default set two maps over the star field: level1.map
#                             (ground in row 11, Mox at (2, 10), the exit three cells to his
#                             right) leads to level2.map (ground in row 7, Mox at (2, 6), the
#                             exit three cells right), whose next map is "end"
#   e2e_fail MESSAGE          prints MESSAGE and exits 1 (the trap cleans up)
#
# Every process the library starts is recorded and killed by an EXIT trap,
# also when the test fails or is stopped by a signal; so are its temporary
# files removed, and the scratch folder unless E2E_KEEP=1.

set -u

: "${MOX_BIN:?MOX_BIN must name the folder of the built programs}"
: "${MOX_ROOT:?MOX_ROOT must name the repository root}"

# No X call may hang a test: each gets 10 seconds.
E2E_XDOTOOL=$(type -P xdotool)
xdotool() { timeout 10 "$E2E_XDOTOOL" "$@"; }

E2E_PIDS=()
E2E_TEMP_FILES=()
SCRATCH=""
WINDOW=""
PROGRAM_PID=""
PROGRAM_STATUS=""

# Asks a process to end, and makes it end if it has not within 3 s.
e2e_stop_process() {
    local pid=$1 tries
    kill "$pid" 2>/dev/null || return 0
    for ((tries = 0; tries < 60; tries++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}

e2e_cleanup() {
    local i
    for ((i = ${#E2E_PIDS[@]} - 1; i >= 0; i--)); do
        e2e_stop_process "${E2E_PIDS[i]}"
    done
    ((${#E2E_TEMP_FILES[@]})) && rm -f "${E2E_TEMP_FILES[@]}"
    if [[ -n "$SCRATCH" && "${E2E_KEEP:-0}" != 1 ]]; then
        rm -rf "$SCRATCH"
    fi
}
trap e2e_cleanup EXIT
# A test stopped from outside (Ctrl-C, SIGTERM) cleans up too: bash runs the
# EXIT trap on a signal only when the signal itself is trapped.
trap 'exit 130' INT
trap 'exit 143' TERM

# Makes a temporary file that the EXIT trap removes; sets E2E_TEMP.
e2e_temp_file() {
    E2E_TEMP=$(mktemp "/tmp/mox-e2e-$1-XXXXXX") || e2e_fail "mktemp failed"
    E2E_TEMP_FILES+=("$E2E_TEMP")
}

e2e_fail() {
    echo "FAIL: $*" >&2
    if [[ -n "$SCRATCH" && -f "$SCRATCH/stdout" ]]; then
        echo "--- program stdout:" >&2; cat "$SCRATCH/stdout" >&2
        echo "--- program stderr:" >&2; tail -n 20 "$SCRATCH/stderr" >&2
    fi
    exit 1
}

e2e_start_xvfb() {
    # Xvfb picks a free display number itself and writes it to a file once it
    # is ready, so tests running side by side never share a server.
    local numfile pid tries screen=${1:-1024x768x24}
    e2e_temp_file display
    numfile=$E2E_TEMP
    Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
    pid=$!
    E2E_PIDS+=("$pid")
    for ((tries = 0; tries < 200; tries++)); do
        if [[ -s "$numfile" ]]; then
            export DISPLAY=":$(tr -dc '0-9' < "$numfile")"
            rm -f "$numfile"
            return 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    rm -f "$numfile"
    e2e_fail "Xvfb did not start"
}

e2e_make_scratch() {
    SCRATCH=$(mktemp -d /tmp/mox-e2e-XXXXXX)
    mkdir -p "$SCRATCH/data/saves" "$SCRATCH/shots" "$SCRATCH/fakebin"
    local f
    for f in "$MOX_ROOT"/data/*.dat "$MOX_ROOT/data/music"; do
        [[ -e "$f" ]] && ln -s "$f" "$SCRATCH/data/$(basename "$f")"
    done
    cp -r "$MOX_ROOT/data/levels" "$SCRATCH/data/levels"
    # Windowed, effects and music at full volume.
    printf '255\n255\n1' >"$SCRATCH/data/settings.txt"
    printf '#!/bin/sh\nexit 1\n' >"$SCRATCH/fakebin/xmessage"
    chmod +x "$SCRATCH/fakebin/xmessage"
}

e2e_start_program() {
    local name=$1
    shift
    (cd "$SCRATCH" && PATH="$SCRATCH/fakebin:$PATH" exec "$MOX_BIN/$name" "$@" >"$SCRATCH/stdout" 2>"$SCRATCH/stderr") &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
}

e2e_find_window() {
    WINDOW=$(timeout 20 xdotool search --sync --name "^$1\$" 2>/dev/null | head -n 1)
    [[ -n "$WINDOW" ]] || e2e_fail "no window named '$1'"
}

e2e_hold_key() {
    local ms=${2:-100}
    ((ms < 50)) && ms=50
    xdotool keydown --window "$WINDOW" "$1"
    sleep "$(awk -v ms="$ms" 'BEGIN { print ms / 1000 }')"
    xdotool keyup --window "$WINDOW" "$1"
}

e2e_keys() {
    local k
    for k in "$@"; do
        e2e_hold_key "$k"
        sleep 0.1
    done
}

# The logo comes first (about 6.3 s; no key skips it, and keys pressed then
# are seen by no screen): black at its left edge, where the title screen
# shows its backdrop.
e2e_wait_until_drawn() {
    local tries mean x=${1:-0} y=${2:-0}
    for ((tries = 0; tries < 150; tries++)); do
        mean=$(import -window "$WINDOW" -crop "100x300+$x+$((y + 100))" -colorspace gray -format '%[fx:mean]' info: 2>/dev/null)
        awk -v m="${mean:-0}" 'BEGIN { exit !(m > 0.05) }' && return 0
        sleep 0.2
    done
    e2e_fail "the title screen did not appear"
}

# The title screen opens on the new game entry; Return starts it, and the
# story introduction plays until Escape ends it.
e2e_new_game() {
    e2e_wait_until_drawn
    sleep 0.2
    e2e_hold_key Return
    sleep 0.3
    e2e_hold_key Escape 200
}

# The program polls the mouse once per tick: the pointer rests and the button
# stays down for several ticks, so a loaded machine cannot make a click vanish
# between two polls.
e2e_click() {
    xdotool mousemove --window "$WINDOW" "$1" "$2"
    sleep 0.1
    xdotool mousedown --window "$WINDOW" "${3:-1}"
    sleep 0.15
    xdotool mouseup --window "$WINDOW" "${3:-1}"
    sleep 0.05
}

e2e_window_size() {
    xwininfo -id "$WINDOW" | awk '/Width:/ { w = $2 } /Height:/ { h = $2 } END { print w "x" h }'
}

e2e_wait_for_file() {
    local path=$1 limit=${2:-15} waited=0 size=-1 now
    while ((waited < limit * 20)); do
        if [[ -e "$path" ]]; then
            now=$(stat -c %s "$path")
            [[ "$now" == "$size" && "$now" -gt 0 ]] && return 0
            size=$now
        fi
        sleep 0.05
        ((waited++))
    done
    e2e_fail "file $path did not appear within $limit s"
}

e2e_wait_exit() {
    local limit=${1:-15} waited=0
    while kill -0 "$PROGRAM_PID" 2>/dev/null && ((waited < limit * 20)); do
        sleep 0.05
        ((waited++))
    done
    kill -0 "$PROGRAM_PID" 2>/dev/null && e2e_fail "the program did not end within $limit s"
    wait "$PROGRAM_PID"
    PROGRAM_STATUS=$?
}

e2e_root_screenshot() {
    import -window root "$1" || e2e_fail "could not grab the screen"
}

e2e_window_shot() {
    import -window "$WINDOW" "$1" || e2e_fail "could not grab the window"
}

e2e_pixel() {
    /usr/bin/convert "$1" -crop "1x1+$2+$3" -depth 8 txt:- |
        sed -n 's/.*(\([0-9.]*\),\([0-9.]*\),\([0-9.]*\).*/\1 \2 \3/p' | head -n 1 |
        awk '{ printf "%d %d %d\n", $1, $2, $3 }'
}

e2e_colour_near() {
    local tolerance=${3:-24}
    local a b
    read -r -a a <<<"$1"
    read -r -a b <<<"$2"
    local i d
    for i in 0 1 2; do
        d=$((a[i] - b[i]))
        ((d < 0)) && d=$((-d))
        ((d > tolerance)) && return 1
    done
    return 0
}

# Fraction (0..1) of the pixels of cell (x, y) of an image that are not black.
e2e_lit_fraction() {
    /usr/bin/convert "$1" -crop "32x32+$(($2 * 32))+$(($3 * 32))" +repage -fill white +opaque black \
        -colorspace gray -format '%[fx:mean]' info:
}

e2e_expect_dark() {
    awk -v f="$(e2e_lit_fraction "$@")" 'BEGIN { exit !(f < 0.08) }' || e2e_fail "cell $2,$3 of $1 should be empty"
}

e2e_expect_lit() {
    awk -v f="$(e2e_lit_fraction "$@")" 'BEGIN { exit !(f > 0.3) }' || e2e_fail "cell $2,$3 of $1 should be drawn"
}

e2e_write_map() {
    local text
    e2e_temp_file map
    text=$E2E_TEMP
    cat >"$text"
    # Removed here too: a caller may run this in a subshell (a pipeline),
    # whose exit does not run the trap.
    "$MOX_BIN/maptext" to-map "$text" "$1" || { rm -f "$text"; e2e_fail "could not write the map $1"; }
    rm -f "$text"
}

# One map of the chain: NAME, FILE, NEXT and the row of its ground; Mox
# stands on it at column 2 with the exit three cells to his right.
e2e_write_ground_map() {
    local name=$1 file=$2 next=$3 ground=$4 y
    {
        printf 'name: %s\nfile: %s\nnext: %s\nbackground: 0\nscroll: 0 0\nsolid:\n' "$name" "$file" "$next"
        for ((y = 0; y < 15; y++)); do
            if ((y == ground - 1)); then
                echo "..@..X.............."
            elif ((y == ground)); then
                echo "####################"
            else
                echo "...................."
            fi
        done
    } | e2e_write_map "$SCRATCH/data/levels/original levels/$file"
}

e2e_write_two_map_chain() {
    e2e_write_ground_map "E2E First" level1.map level2.map 11
    e2e_write_ground_map "E2E Second" level2.map end 7
}

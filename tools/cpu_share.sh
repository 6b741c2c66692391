#!/bin/bash
# What a program left alone costs: starts it under a fresh Xvfb, lets it
# settle, then prints the share of one core that the program and the X server
# used over the measured seconds (from utime + stime in /proc/PID/stat).
#
#   tools/cpu_share.sh [--seconds N] [--settle N] [--screen WxHxD] -- PROGRAM [ARGS...]
#
# The Xvfb screen is 1024x768x24 unless --screen names another (1920x1080x24
# shows the game's window at x2, 2560x1440x24 the editor's).
#
# Run it from a folder that holds the program's data/. The program's output is
# shown only when it ends before the measurement is done. Only the processes
# started here are stopped, also when the script itself is interrupted.
set -u

seconds=10
settle=3
screen=1024x768x24
while [[ $# -gt 0 && "$1" != "--" ]]; do
    case "$1" in
    --seconds) seconds=$2; shift 2 ;;
    --settle) settle=$2; shift 2 ;;
    --screen) screen=$2; shift 2 ;;
    *) echo "usage: $0 [--seconds N] [--settle N] [--screen WxHxD] -- PROGRAM [ARGS...]" >&2; exit 2 ;;
    esac
done
[[ "${1:-}" == "--" && $# -ge 2 ]] || { echo "usage: $0 [--seconds N] [--settle N] [--screen WxHxD] -- PROGRAM [ARGS...]" >&2; exit 2; }
shift

xvfb_pid=""
program_pid=""
out=$(mktemp /tmp/cpu_share.out.XXXXXX)

stop() {
    local pid=$1 tries
    [[ -n "$pid" ]] || return 0
    kill "$pid" 2>/dev/null || return 0
    for ((tries = 0; tries < 60; tries++)); do
        kill -0 "$pid" 2>/dev/null || break
        sleep 0.05
    done
    kill -KILL "$pid" 2>/dev/null
    wait "$pid" 2>/dev/null
}
cleanup() {
    stop "$program_pid"
    stop "$xvfb_pid"
    rm -f "$out"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

# Xvfb picks a free display itself and writes its number once it is ready.
numfile=$(mktemp /tmp/cpu_share.display.XXXXXX)
Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp 3>"$numfile" >/dev/null 2>&1 &
xvfb_pid=$!
for ((tries = 0; tries < 200; tries++)); do
    [[ -s "$numfile" ]] && break
    sleep 0.05
done
display=$(tr -dc '0-9' <"$numfile")
rm -f "$numfile"
[[ -n "$display" ]] || { echo "Xvfb did not start" >&2; exit 1; }

DISPLAY=":$display" "$@" >"$out" 2>&1 &
program_pid=$!
sleep "$settle"

# Clock ticks used so far by a process, or nothing once it has ended.
cpu_ticks() {
    [[ -r /proc/$1/stat ]] || return 1
    # The command name in field 2 may hold spaces: count fields after ')'.
    sed 's/^.*) //' "/proc/$1/stat" | awk '{ print $12 + $13 }'
}
now() { date +%s.%N; }

program_alive() {
    kill -0 "$program_pid" 2>/dev/null && [[ "$(sed 's/^.*) //' "/proc/$program_pid/stat" | cut -d' ' -f1)" != Z ]]
}
program_alive || { echo "$1 ended during start-up; its output:" >&2; cat "$out" >&2; exit 1; }

p0=$(cpu_ticks "$program_pid"); x0=$(cpu_ticks "$xvfb_pid"); t0=$(now)
sleep "$seconds"
p1=$(cpu_ticks "$program_pid"); x1=$(cpu_ticks "$xvfb_pid"); t1=$(now)
program_alive || { echo "$1 ended while being measured; its output:" >&2; cat "$out" >&2; exit 1; }

hz=$(getconf CLK_TCK)
awk -v p="$((p1 - p0))" -v x="$((x1 - x0))" -v t0="$t0" -v t1="$t1" -v hz="$hz" -v name="$(basename "$1")" 'BEGIN {
    wall = t1 - t0
    printf "measured %.1f s\n", wall
    printf "%-10s %5.1f%% of a core\n", name ":", 100 * p / hz / wall
    printf "%-10s %5.1f%% of a core\n", "Xvfb:", 100 * x / hz / wall
}'

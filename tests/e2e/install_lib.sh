#!/bin/bash
# Helpers for the tests of the installed game. Source after e2e_lib.sh.
#
#   install_make_scratch      makes SCRATCH (readable by everyone) with a fake xmessage that
#                             exits 1 in $SCRATCH/fakebin, so messages go to the program's stdout
#   install_into_prefix       cmake --install of the build tree into PREFIX=$SCRATCH/prefix
#   install_make_player       makes the player: a throwaway uid (when run as root; nothing is
#                             added to the system's user list) with its own HOME, else the
#                             current user with the install tree made read-only; sets
#                             PLAYER_HOME, PLAYER_FOLDER (~/.local/share/moxquest) and
#                             PLAYER_CMD, the command prefix that runs a command as the player
#                             with a clean environment and PATH=fakebin:PREFIX/games:/usr/bin:/bin
#   install_start_as_player NAME [ARGS...]
#                             starts the installed command NAME (found on PATH) as the player;
#                             sets PROGRAM_PID; output in $SCRATCH/stdout and $SCRATCH/stderr
#   install_tree_state        prints every path of the install tree with its type, mode, owner,
#                             link target and checksum, for a before/after comparison
#   install_expect_unwritable fails if the player can write anything of the install tree
#   install_expect_player_file PATH
#                             fails unless PATH (relative to PLAYER_FOLDER) is a non-empty
#                             regular file owned by the player

: "${MOX_BUILD:=$(cd "$MOX_BIN/.." && pwd)}"

PREFIX=""
PLAYER_UID=""
PLAYER_HOME=""
PLAYER_FOLDER=""
PLAYER_CMD=()

# The install tree of a non-root run is read-only: make it removable again.
install_cleanup() {
    [[ -n "$SCRATCH" && -d "$SCRATCH" ]] && chmod -R u+w "$SCRATCH" 2>/dev/null
    e2e_cleanup
}
trap install_cleanup EXIT

install_make_scratch() {
    SCRATCH=$(mktemp -d /tmp/mox-install-XXXXXX) || e2e_fail "mktemp failed"
    chmod 755 "$SCRATCH"
    mkdir -p "$SCRATCH/fakebin"
    printf '#!/bin/sh\nexit 1\n' >"$SCRATCH/fakebin/xmessage"
    chmod 755 "$SCRATCH/fakebin/xmessage"
}

install_into_prefix() {
    [[ -f "$MOX_BUILD/packaging/cmake_install.cmake" ]] ||
        e2e_fail "$MOX_BUILD has no install rules (configure it with the asset build on)"
    PREFIX=$SCRATCH/prefix
    cmake --install "$MOX_BUILD" --prefix "$PREFIX" >"$SCRATCH/install.log" 2>&1 ||
        { cat "$SCRATCH/install.log" >&2; e2e_fail "cmake --install failed"; }
}

install_make_player() {
    PLAYER_HOME=$SCRATCH/home
    mkdir -m 700 "$PLAYER_HOME"
    PLAYER_FOLDER=$PLAYER_HOME/.local/share/moxquest
    local uid
    if [[ "$(id -u)" == 0 ]]; then
        for ((uid = 61000; uid < 62000; uid++)); do
            getent passwd "$uid" >/dev/null || getent group "$uid" >/dev/null || break
        done
        ((uid < 62000)) || e2e_fail "found no free uid for the player"
        PLAYER_UID=$uid
        chown "$uid:$uid" "$PLAYER_HOME"
        PLAYER_CMD=(setpriv --reuid="$uid" --regid="$uid" --clear-groups)
    else
        PLAYER_UID=$(id -u)
        chmod -R a-w "$PREFIX"
        PLAYER_CMD=()
    fi
    PLAYER_CMD+=(env -i HOME="$PLAYER_HOME" DISPLAY="${DISPLAY:-}"
                 PATH="$SCRATCH/fakebin:$PREFIX/games:/usr/bin:/bin")
}

install_start_as_player() {
    "${PLAYER_CMD[@]}" "$@" >"$SCRATCH/stdout" 2>"$SCRATCH/stderr" &
    PROGRAM_PID=$!
    E2E_PIDS+=("$PROGRAM_PID")
}

install_tree_state() {
    (cd "$PREFIX" && find . -printf '%y %m %U:%G %p -> %l\n' | LC_ALL=C sort &&
        find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)
}

install_expect_unwritable() {
    local writable
    writable=$("${PLAYER_CMD[@]}" find "$PREFIX" -writable 2>&1 | head -n 5)
    [[ -z "$writable" ]] || e2e_fail "the player can write the install tree: $writable"
}

install_expect_player_file() {
    local path=$PLAYER_FOLDER/$1
    [[ -f "$path" && ! -L "$path" && -s "$path" ]] || e2e_fail "$1 is not a file of the player's"
    [[ "$(stat -c %u "$path")" == "$PLAYER_UID" ]] || e2e_fail "$1 is not owned by the player"
}

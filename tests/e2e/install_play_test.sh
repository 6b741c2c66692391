#!/bin/bash
# The installed game: cmake --install into a temporary prefix, then the
# installed commands run as a player (an unprivileged user with a home of
# their own) under Xvfb. What the programs write lands in the player's own
# folder; the install tree stays as it was and the player can never write it.
# Then an update of the shared data reaches the player's folder without
# touching the player's files.
source "$(dirname "$0")/e2e_lib.sh"
source "$(dirname "$0")/moxedit_lib.sh"
source "$(dirname "$0")/install_lib.sh"

# The game shows the default set's first map; F1 puts a screenshot of it into
# the player's shots/; SIGTERM ends the game as its Quit does.
play_installed_game() {
    install_start_as_player moxquest
    e2e_find_window "Mox's Somnara"
    e2e_new_game
    sleep 1.5                  # Mox appears
    e2e_hold_key F1
    e2e_wait_for_file "$PLAYER_FOLDER/shots/screenshot000.bmp"
    local shot=$PLAYER_FOLDER/shots/screenshot000.bmp lit
    [[ "$(/usr/bin/convert "$shot" -format '%wx%h' info:)" == 640x480 ]] || e2e_fail "the screenshot is not 640x480"
    # The level's background and tiles, read through the links into the
    # shared data, cover the screen: far from a black one.
    lit=$(/usr/bin/convert "$shot" -fill white +opaque black -colorspace gray -format '%[fx:mean]' info:)
    awk -v f="$lit" 'BEGIN { exit !(f > 0.1) }' || e2e_fail "the screenshot shows no map (lit $lit)"
    e2e_hold_key s             # Save Game
    sleep 0.3
    e2e_hold_key Return        # "New Save"
    e2e_wait_for_file "$PLAYER_FOLDER/data/saves/Save_000.nsv"
    [[ "$(sed -n 2p "$PLAYER_FOLDER/data/saves/Save_000.nsv")" == level1.map ]] ||
        e2e_fail "the saved game is not on the first map"
    e2e_keys Escape            # back to play
    e2e_keys Escape            # the main menu
    e2e_keys Up Up Return      # Quit (the menu opens on Resume)
    e2e_wait_exit 10
    [[ "$PROGRAM_STATUS" == 0 ]] || e2e_fail "moxquest ended with status $PROGRAM_STATUS"
}

# The editor writes its settings when it is quit. A shipped map loaded and
# saved again becomes the player's own file in place of the link to it.
edit_with_installed_editor() {
    install_start_as_player moxedit
    e2e_find_window "Mox's Somnara Editor"
    sleep 0.5
    e2e_click $LOAD_BUTTON
    type_and_return "data/levels/original levels/level3.map"
    sleep 0.3
    e2e_click $SAVE_BUTTON
    sleep 0.5
    e2e_hold_key Return        # the selector offers the loaded map
    sleep 0.5
    park_pointer
    quit_editor
}

# What the player owns after playing: real files and folders, never links.
check_player_files() {
    install_expect_player_file data/settings.txt
    install_expect_player_file data/ed_settings.txt
    install_expect_player_file shots/screenshot000.bmp
    install_expect_player_file data/saves/Save_000.nsv
    install_expect_player_file "data/levels/original levels/level3.map"
    cmp -s "$PLAYER_FOLDER/data/levels/original levels/level3.map" \
        "$PREFIX/share/games/moxquest/data/levels/original levels/level3.map" ||
        e2e_fail "the player's copy of level3.map differs from the shipped map"
    local dir
    for dir in data data/saves shots "data/levels/original levels"; do
        [[ -d "$PLAYER_FOLDER/$dir" && ! -L "$PLAYER_FOLDER/$dir" ]] || e2e_fail "$dir is not a folder of the player's"
    done
    [[ "$(readlink "$PLAYER_FOLDER/data/d_player.dat")" == "$PREFIX/share/games/moxquest/data/d_player.dat" ]] ||
        e2e_fail "data/d_player.dat is not a link to the shared datafile"
    [[ -L "$PLAYER_FOLDER/data/levels/original levels/level1.map" ]] || e2e_fail "the default set's maps are not linked"
    [[ "$(stat -c %a "$PLAYER_FOLDER")" == 700 ]] || e2e_fail "the player's folder is open to others"
}

# An update adds a level set and drops a tune; the next start links the new
# set, forgets the tune, points links into an old install at this one, and
# keeps everything of the player's as it was.
check_update_reaches_player() {
    local shared=$PREFIX/share/games/moxquest/data mine=$PLAYER_FOLDER/data tune
    tune=$(cd "$shared/music" && ls | head -n 1)
    [[ -L "$mine/music/$tune" ]] || e2e_fail "the tune $tune is not linked"
    # The player's own set, a map of theirs over a shipped one, their own
    # link among the tunes, a saved game, and a link left by an install
    # elsewhere.
    "${PLAYER_CMD[@]}" sh -c "mkdir -p '$mine/levels/my set' && printf 'a.map\nMine\n' >'$mine/levels/my set/my.nls' &&
        ln -sfn /old/share/games/moxquest/data/d_tiles.dat '$mine/d_tiles.dat' &&
        rm '$mine/levels/original levels/level2.map' && echo mine >'$mine/levels/original levels/level2.map' &&
        ln -s /nowhere/tune.mid '$mine/music/own.mid' && echo saved >'$mine/saves/Save_000.nsv'" ||
        e2e_fail "could not add the player's own files"
    local before
    before=$(cd "$PLAYER_FOLDER" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)

    chmod -R u+w "$PREFIX"
    mkdir "$shared/levels/bonus"
    printf 'b1.map\nBonus\n' >"$shared/levels/bonus/bonus.nls"
    rm "$shared/music/$tune"
    chmod -R go-w,a+rX "$PREFIX"

    "${PLAYER_CMD[@]}" "$PREFIX/lib/games/moxquest/user-folder" >"$SCRATCH/folder.out" 2>&1 ||
        { cat "$SCRATCH/folder.out" >&2; e2e_fail "the player's folder could not be prepared after the update"; }
    [[ "$(cat "$SCRATCH/folder.out")" == "$PLAYER_FOLDER" ]] || e2e_fail "the helper named another folder"
    [[ "$(readlink "$mine/levels/bonus/bonus.nls")" == "$shared/levels/bonus/bonus.nls" ]] ||
        e2e_fail "the new level set did not reach the player"
    [[ -d "$mine/levels/bonus" && ! -L "$mine/levels/bonus" ]] || e2e_fail "the new set's folder is not a real folder"
    [[ ! -e "$mine/music/$tune" && ! -L "$mine/music/$tune" ]] || e2e_fail "the link to the removed tune stayed"
    [[ "$(readlink "$mine/music/own.mid")" == /nowhere/tune.mid ]] || e2e_fail "the player's own link was changed"
    [[ "$(readlink "$mine/d_tiles.dat")" == "$shared/d_tiles.dat" ]] || e2e_fail "the link into an old install stayed"
    [[ "$(cd "$PLAYER_FOLDER" && find . -type f -print0 | LC_ALL=C sort -z | xargs -0 sha256sum)" == "$before" ]] ||
        e2e_fail "the update changed files of the player's"

    # A file where the shared data needs a folder stops the start with a
    # message that says so.
    "${PLAYER_CMD[@]}" sh -c "rm -rf '$mine/levels/bonus' && echo x >'$mine/levels/bonus'"
    timeout 20 "${PLAYER_CMD[@]}" moxquest >"$SCRATCH/stdout" 2>"$SCRATCH/stderr" && e2e_fail "moxquest started with a file in its way"
    grep -q "levels/bonus is in the way" "$SCRATCH/stderr" || e2e_fail "no message about the file in the way"
}

e2e_start_xvfb
install_make_scratch
install_into_prefix
install_make_player

for f in games/moxquest games/moxedit lib/games/moxquest/moxquest lib/games/moxquest/moxedit; do
    [[ -f "$PREFIX/$f" && -x "$PREFIX/$f" ]] || e2e_fail "$f is not installed as a program"
done
before=$(install_tree_state)
install_expect_unwritable

play_installed_game
edit_with_installed_editor
check_player_files

[[ "$(install_tree_state)" == "$before" ]] ||
    e2e_fail "playing changed the install tree: $(diff <(echo "$before") <(install_tree_state) | head -n 10)"
install_expect_unwritable

check_update_reaches_player
echo "PASS"

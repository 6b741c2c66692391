/*
 * Renders maps through the game's own drawing code and can tile the results into a labelled
 * contact sheet. draw_map_picture loads a map into the shared globals level, level_dir and player,
 * then draws from them, so each picture replaces the map loaded before. draw_contact_sheet
 * collects the chain's names first, then draws map after map into one scratch bitmap and shrinks
 * it into its cell. prepare_map_pictures has to run before either of them.
 */
#include "tools/mapshot/map_picture.h"

#include <algorithm>
#include <allegro.h>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <vector>

#include "game/core/level_view.h"
#include "game/core/screen_size.h"
#include "game/core/star_field.h"
#include "game/player/play_map.h"
#include "game/player/player.h"
#include "game/script/play_state.h"
#include "level/current_set.h"
#include "level/level.h"
#include "level/level_sets.h"
#include "level/text_reader.h"

namespace {

constexpr int SHEET_COLUMNS = 4;
constexpr int THUMB_W = GAME_SCREEN_W / 2, THUMB_H = GAME_SCREEN_H / 2;
constexpr int GAP = 8;
constexpr int LINE_H = 10;                // Allegro's built-in font is 8 pixels high
constexpr int LABEL_H = 2 * LINE_H + 4;   // number and name; file name
// With a 640x480 screen a thumbnail is 320x240 and a label 24 high, so a cell is 328x272. The gap
// is counted on the right and at the bottom only; the sheet adds one more on the left and top.
constexpr int CELL_W = THUMB_W + GAP, CELL_H = LABEL_H + THUMB_H + GAP;

// Halves a picture by averaging each 2x2 block of pixels.
void draw_half_size(BITMAP *source, BITMAP *target, int x0, int y0)
{
    for (int y = 0; y < THUMB_H; y++)
        for (int x = 0; x < THUMB_W; x++) {
            int r = 0, g = 0, b = 0;
            for (int k = 0; k < 4; k++) {
                // The low bit of k picks the column and the high bit the row, so k = 0 to 3 reads
                // (0,0), (1,0), (0,1), (1,1) of the block.
                const int c = getpixel(source, 2 * x + (k & 1), 2 * y + (k >> 1));
                r += getr(c);
                g += getg(c);
                b += getb(c);
            }
            putpixel(target, x0 + x, y0 + y, makecol(r / 4, g / 4, b / 4));
        }
}

// Text cut with "..." to fit the width, so labels never run into the next.
std::string fitted(const std::string &text, int width)
{
    if (text_length(font, text.c_str()) <= width) return text;
    // Drops characters from the end until the rest fits together with the dots. If not even the
    // dots fit, the loop stops at an empty string and "..." is returned.
    std::string cut = text;
    while (!cut.empty() && text_length(font, (cut + "...").c_str()) > width) cut.pop_back();
    return cut + "...";
}

} // namespace

void prepare_map_pictures()
{
    set_level_animation_timing();
    // Stars that are already there are kept, so a second call neither reseeds nor refills.
    if (stars.empty()) {
        std::srand(1);
        fill_star_field();
    }
}

bool draw_map_picture(const std::string &path, BITMAP *target, std::string &error)
{
    // The folder keeps its slash: "a/b.map" splits into "a/" and "b.map", and a path without a
    // slash gets an empty folder.
    const size_t slash = path.find_last_of('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    std::error_code ec;
    // Passing ec makes is_directory report false instead of throwing. The length checks leave room
    // for the closing zero in a buffer of TEXT_SIZE.
    if (!is_plain_file_name(name.c_str()) || std::filesystem::is_directory(path, ec) || folder.size() >= TEXT_SIZE ||
        name.size() >= TEXT_SIZE) {
        error = "not a map file: " + path;
        return false;
    }
    // A trial read before any global changes, because the real load ends the program on a map it
    // cannot open. Only not_opened counts as failure here; incomplete or damaged maps are still
    // drawn.
    auto probe = std::make_unique<MapFields>();
    if (read_map_file(path.c_str(), *probe) == MapReadResult::not_opened) {
        error = "cannot open the map: " + path;
        return false;
    }

    reset_play_state();
    // The load below gets the bare file name, so the folder must be in level_dir first.
    copy_text(level_dir, sizeof level_dir, folder.c_str());
    load_map_for_play(name.c_str());
    // Standing at the start, not fading in.
    player.fading = 0;
    player.fading_in = 0;
    player.input_enabled = -1;
    // The level goes first so that the player is painted over it.
    draw_level(target, level);
    player.draw(target);
    return true;
}

BITMAP *draw_contact_sheet(const std::string &dir, const std::string &first_map_name, std::string &error)
{
    std::vector<std::string> maps;
    char missing[TEXT_SIZE] = "";
    const ChainEnd end = walk_chain(dir.c_str(), first_map_name.c_str(), [&](const char *name) {
        maps.push_back(name);
        return true;
    }, missing, sizeof missing);
    if (end == ChainEnd::missing_map) {
        error = "the chain names a map that cannot be opened: " + dir + missing;
        return nullptr;
    }
    if (end == ChainEnd::loop) {
        error = "the chain comes back to a map it already passed after " + dir + maps.back();
        return nullptr;
    }
    if (maps.empty()) {
        error = "the chain holds no map";
        return nullptr;
    }

    // maps is not empty here, so columns is at least 1 and the division that rounds rows up is
    // defined: 9 maps give 4 columns and (9 + 3) / 4 = 3 rows.
    const int count = static_cast<int>(maps.size());
    const int columns = std::min(count, SHEET_COLUMNS);
    const int rows = (count + columns - 1) / columns;
    BITMAP *sheet = create_bitmap(columns * CELL_W + GAP, rows * CELL_H + GAP);
    BITMAP *picture = create_bitmap(GAME_SCREEN_W, GAME_SCREEN_H);
    if (!sheet || !picture) {
        if (sheet) destroy_bitmap(sheet);
        if (picture) destroy_bitmap(picture);
        error = "not enough memory for the contact sheet";
        return nullptr;
    }
    clear_to_color(sheet, makecol(40, 40, 48));
    for (size_t i = 0; i < maps.size(); i++) {
        // Map index 5 in four columns lands in column 1, row 1, at x = 8 + 328 and y = 8 + 272.
        const int x = GAP + static_cast<int>(i) % columns * CELL_W;
        const int y = GAP + static_cast<int>(i) / columns * CELL_H;
        // The scratch bitmap is reused, so it is cleared lest the previous map show through.
        clear_to_color(picture, makecol(0, 0, 0));
        if (!draw_map_picture(dir + maps[i], picture, error)) {
            destroy_bitmap(picture);
            destroy_bitmap(sheet);
            return nullptr;
        }
        // level.name belongs to the map that draw_map_picture has just loaded, so the title must
        // be built after that call.
        const std::string title = std::to_string(i + 1) + ". " + level.name;
        textout_ex(sheet, font, fitted(title, THUMB_W).c_str(), x, y, makecol(255, 255, 255), -1);
        textout_ex(sheet, font, fitted(maps[i], THUMB_W).c_str(), x, y + LINE_H, makecol(160, 160, 176), -1);
        draw_half_size(picture, sheet, x, y + LABEL_H);
    }
    // Only the scratch bitmap is freed; the sheet now belongs to the caller, who destroys it.
    destroy_bitmap(picture);
    return sheet;
}

bool save_picture(const std::string &path, BITMAP *picture)
{
    PALETTE palette;
    get_palette(palette);
    // Allegro chooses the format by the path's extension and returns 0 on success.
    return save_bitmap(path.c_str(), picture, palette) == 0;
}

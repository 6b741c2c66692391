/*
 * Turns a few text rows into a complete map, parses it, writes it to disk and enters it by file
 * name. The fixture stubs the screens and advances play by direct logic calls.
 */
#include "tests/core/small_map.h"

#include <filesystem>
#include <gtest/gtest.h>

#include "game/core/back_buffer.h"
#include "game/spine/game_loop.h"
#include "game/spine/play_screens.h"
#include "level/cells.h"
#include "level/current_set.h"
#include "level/map_file.h"
#include "level/map_text.h"
#include "level/text_reader.h"
#include "level/ticks.h"

namespace mox::test {

std::string small_map(const std::vector<std::string> &bottom_rows, const std::string &header)
{
    std::string text = "name: Test\nfile: t.map\nnext: end\n";
    if (header.find("exit:") == std::string::npos) text += "exit: 19 0\n";
    if (header.find("start:") == std::string::npos) text += "start: 1 12\n";
    text += header + (header.empty() ? "" : "\n") + "solid:\n";
    // Padding goes first, so the given rows end at the bottom: three rows in a 15-row map follow
    // 12 empty ones and fill y 12 to 14. A row must not exceed MAP_W, or the unsigned subtraction
    // below wraps.
    for (size_t i = bottom_rows.size(); i < MAP_H; i++) text += std::string(MAP_W, '.') + "\n";
    for (const std::string &row : bottom_rows) text += row + std::string(MAP_W - row.size(), '.') + "\n";
    return text;
}

void enter_small_map(const std::string &text, MapEntry how)
{
    MapFields m;
    std::string error;
    ASSERT_TRUE(map_from_text(text, m, error)) << error;
    std::filesystem::create_directories("data/levels/test");
    ASSERT_TRUE(write_map_file("data/levels/test/t.map", m));
    // enter_map gets only the bare file name, so the folder is set first.
    copy_text(level_dir, sizeof level_dir, "data/levels/test/");
    enter_map(how, "t.map");
}

void SmallMapPlay::SetUp()
{
    HeadlessGame::SetUp();
    present_frame = [] { tick_counter++; };
    play_screens.main_menu = [] {};
    play_screens.stats_screen = [] {};
}

void SmallMapPlay::run_ticks(int n)
{
    for (int i = 0; i < n; i++) logic_update();
}

} // namespace mox::test

// The map file: what is written reads back exactly, and damaged or
// hand-edited files never overrun a field or allocate what they announce.
#include <gtest/gtest.h>

#include <climits>
#include <filesystem>
#include <sstream>

#include "level/map_file.h"
#include "tests/support/test_support.h"
#include "level/text_reader.h"

namespace {

using mox::test::ScratchDir;

MapFields sample_map()
{
    MapFields m;
    copy_text(m.name, sizeof m.name, "Round Trip");
    copy_text(m.file_name, sizeof m.file_name, "a.map");
    copy_text(m.next_map, sizeof m.next_map, "b.map");
    m.start_x = 2, m.start_y = 11, m.exit_x = 17, m.exit_y = 3;
    m.background = 4, m.scroll_vx = 0, m.scroll_vy = -3;
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            m.solid[x][y] = (x * 31 + y * 7) % 25 - 11;  // every special code and some tiles
            m.scenery[x][y] = (x + y) % 3 == 0 ? CELL_EMPTY : x * 3 + y;
        }
    m.teleports = {{1, 2, 3, 4}, {5, 6, 7, 8}, {19, 14, 0, 0}};
    return m;
}

// A map file as text: the header lines, then the given values one per line.
std::string map_text(const std::string &header, const std::vector<int> &values)
{
    std::ostringstream s;
    s << header;
    for (int v : values) s << v << "\n";
    return s.str();
}

void expect_same(const MapFields &a, const MapFields &b)
{
    EXPECT_STREQ(a.name, b.name);
    EXPECT_STREQ(a.file_name, b.file_name);
    EXPECT_STREQ(a.next_map, b.next_map);
    EXPECT_EQ(a.start_x, b.start_x);
    EXPECT_EQ(a.start_y, b.start_y);
    EXPECT_EQ(a.exit_x, b.exit_x);
    EXPECT_EQ(a.exit_y, b.exit_y);
    EXPECT_EQ(a.background, b.background);
    EXPECT_EQ(a.scroll_vx, b.scroll_vx);
    EXPECT_EQ(a.scroll_vy, b.scroll_vy);
    for (int x = 0; x < MAP_W; x++)
        for (int y = 0; y < MAP_H; y++) {
            ASSERT_EQ(a.solid[x][y], b.solid[x][y]) << x << "," << y;
            ASSERT_EQ(a.scenery[x][y], b.scenery[x][y]) << x << "," << y;
        }
    ASSERT_EQ(a.teleports.size(), b.teleports.size());
    for (size_t i = 0; i < a.teleports.size(); i++) {
        EXPECT_EQ(a.teleports[i].entrance_x, b.teleports[i].entrance_x);
        EXPECT_EQ(a.teleports[i].entrance_y, b.teleports[i].entrance_y);
        EXPECT_EQ(a.teleports[i].exit_x, b.teleports[i].exit_x);
        EXPECT_EQ(a.teleports[i].exit_y, b.teleports[i].exit_y);
    }
}

TEST(MapFile, WriteThenReadGivesBackEveryValue)
{
    ScratchDir dir;
    const MapFields written = sample_map();
    ASSERT_TRUE(write_map_file("a.map", written));
    MapFields read;
    read.clear_cells();
    ASSERT_EQ(read_map_file("a.map", read), MapReadResult::complete);
    expect_same(written, read);
}

TEST(MapFile, WritesOneValuePerLineInFileOrder)
{
    ScratchDir dir;
    ASSERT_TRUE(write_map_file("a.map", sample_map()));
    std::istringstream in(dir.read("a.map"));
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 3u + 7u + 600u + 1u + 12u);
    EXPECT_EQ(lines[0], "Round Trip");
    EXPECT_EQ(lines[3], "2");    // start x
    EXPECT_EQ(lines[9], "-3");   // y velocity
    // Cell (0,0) solid and scenery, then (0,1): columns run outermost.
    EXPECT_EQ(lines[10], std::to_string(sample_map().solid[0][0]));
    EXPECT_EQ(lines[11], "-1");
    EXPECT_EQ(lines[12], std::to_string(sample_map().solid[0][1]));
    EXPECT_EQ(lines[610], "3");  // teleport count
    EXPECT_EQ(lines[611], "1");
    EXPECT_EQ(dir.read("a.map").back(), '\n');
    EXPECT_EQ(dir.read("a.map").find('\r'), std::string::npos);
}

// A folder or a device is no map: it is reported as a file that cannot be
// opened, like a missing one, instead of reading as an empty map.
TEST(MapFile, WhatIsNoRegularFileIsNotOpenedAndChangesNothing)
{
    ScratchDir dir;
    std::filesystem::create_directories(dir.path() + "/folder.map");
    for (const char *path : {"nowhere.map", "folder.map", "/dev/null"}) {
        MapFields m = sample_map();
        EXPECT_EQ(read_map_file(path, m), MapReadResult::not_opened) << path;
        expect_same(m, sample_map());
    }
}

// A map that ends inside its three text lines keeps the caller's text for the
// lines it lacks, as it does for every other value.
TEST(MapFile, TextLinesMissingAtTheStartKeepTheCallersValues)
{
    ScratchDir dir;
    struct Case {
        const char *what;
        std::string text;
        const char *name, *file_name, *next_map;
    };
    const std::vector<Case> cases = {
        {"empty file", "", "Round Trip", "a.map", "b.map"},
        {"name only", "Cut\n", "Cut", "a.map", "b.map"},
        {"name without a line feed", "Cut", "Cut", "a.map", "b.map"},
        {"two lines", "Cut\ncut.map\n", "Cut", "cut.map", "b.map"},
        {"three lines", "Cut\ncut.map\nend\n", "Cut", "cut.map", "end"},
        {"an empty line is a value", "\n\n", "", "", "b.map"},
    };
    for (const Case &c : cases) {
        dir.write("cut.map", c.text);
        MapFields m = sample_map();
        EXPECT_EQ(read_map_file("cut.map", m), MapReadResult::truncated) << c.what;
        EXPECT_STREQ(m.name, c.name) << c.what;
        EXPECT_STREQ(m.file_name, c.file_name) << c.what;
        EXPECT_STREQ(m.next_map, c.next_map) << c.what;
        EXPECT_EQ(m.start_x, sample_map().start_x) << c.what;
    }
}

// Every value that is missing, or stands after one that is not a number,
// keeps what the caller had put there.
TEST(MapFile, ValuesMissingAtTheEndKeepTheirClearedValues)
{
    ScratchDir dir;
    struct Case {
        const char *what;
        std::vector<int> values;
        int start_y, background, cell_0_1, teleports;
    };
    const std::vector<Case> cases = {
        {"header cut after start x", {5}, 0, 1, CELL_EMPTY, 0},
        {"header only", {5, 6, 7, 8, 9, 0, 0}, 6, 9, CELL_EMPTY, 0},
        {"two cells", {5, 6, 7, 8, 9, 0, 0, 3, 4, 12}, 6, 9, 12, 0},
    };
    for (const Case &c : cases) {
        dir.write("cut.map", map_text("Cut\ncut.map\nend\n", c.values));
        MapFields m;
        m.clear_cells();
        EXPECT_EQ(read_map_file("cut.map", m), MapReadResult::truncated) << c.what;
        EXPECT_EQ(m.start_x, 5) << c.what;
        EXPECT_EQ(m.start_y, c.start_y) << c.what;
        EXPECT_EQ(m.background, c.background) << c.what;
        EXPECT_EQ(m.solid[0][1], c.cell_0_1) << c.what;
        EXPECT_EQ(m.solid[19][14], CELL_EMPTY) << c.what;
        EXPECT_EQ(m.teleports.size(), static_cast<size_t>(c.teleports)) << c.what;
    }
}

TEST(MapFile, AWordWhereANumberBelongsEndsTheReading)
{
    ScratchDir dir;
    dir.write("bad.map", "Bad\nbad.map\nend\n4\n5\nseven\n8\n9\n");
    MapFields m;
    m.clear_cells();
    EXPECT_EQ(read_map_file("bad.map", m), MapReadResult::truncated);
    EXPECT_EQ(m.start_y, 5);
    EXPECT_EQ(m.exit_x, MAP_W - 1);  // "seven" and everything after it: not read
    EXPECT_EQ(m.exit_y, MAP_H - 1);
}

// A map saved with CR LF line ends reads like one with line feeds; returns
// inside a line stay. Whatever is read writes and reads back the same.
TEST(MapFile, CarriageReturnsEndingATextLineAreDropped)
{
    ScratchDir dir;
    std::vector<int> values(7 + 600 + 1, 0);
    values[5] = 1;
    std::string numbers = map_text("", values);
    for (size_t at = numbers.find('\n'); at != std::string::npos; at = numbers.find('\n', at + 2))
        numbers.insert(at, "\r");
    dir.write("dos.map", "Dos Name\r\ndos.map\r\r\nin\rside\r\n" + numbers);
    MapFields m;
    m.clear_cells();
    EXPECT_EQ(read_map_file("dos.map", m), MapReadResult::complete);
    EXPECT_STREQ(m.name, "Dos Name");
    EXPECT_STREQ(m.file_name, "dos.map");
    EXPECT_STREQ(m.next_map, "in\rside");
    EXPECT_EQ(m.scroll_vy, 0);
    EXPECT_EQ(m.scroll_vx, 1);

    ASSERT_TRUE(write_map_file("again.map", m));
    MapFields again;
    again.clear_cells();
    EXPECT_EQ(read_map_file("again.map", again), MapReadResult::complete);
    expect_same(m, again);
}

TEST(MapFile, OverlongTextLinesAreCutAndTheNextLineStillReads)
{
    ScratchDir dir;
    const std::string long_name(300, 'n');
    const std::string long_file(1000, 'f');
    std::vector<int> values(7 + 600 + 1, 0);
    values[0] = 3;
    dir.write("long.map", map_text(long_name + "\n" + long_file + "\nnext.map\n", values));
    MapFields m;
    EXPECT_EQ(read_map_file("long.map", m), MapReadResult::complete);
    EXPECT_EQ(std::string(m.name), std::string(31, 'n'));
    EXPECT_EQ(std::string(m.file_name), std::string(255, 'f'));
    EXPECT_STREQ(m.next_map, "next.map");
    EXPECT_EQ(m.start_x, 3);
}

TEST(MapFile, TeleportCountKeepsOnlyTheRecordsPresent)
{
    ScratchDir dir;
    struct Case {
        int count;
        std::vector<int> records;
        size_t kept;
    };
    const std::vector<Case> cases = {
        {MAX_TELEPORTS, {1, 2, 3, 4, 5, 6, 7, 8}, 2},
        {5, {1, 2, 3, 4, 5, 6}, 1},  // a half record is dropped
        {0, {1, 2, 3, 4}, 0},
        {-7, {1, 2, 3, 4}, 0},
        {INT_MIN, {}, 0},
    };
    for (const Case &c : cases) {
        std::vector<int> values(7 + 600, 0);
        values.push_back(c.count);
        values.insert(values.end(), c.records.begin(), c.records.end());
        dir.write("t.map", map_text("T\nt.map\nend\n", values));
        MapFields m;
        m.clear_cells();
        read_map_file("t.map", m);
        ASSERT_EQ(m.teleports.size(), c.kept) << c.count;
        if (c.kept) {
            EXPECT_EQ(m.teleports.back().exit_y, 4 * static_cast<int>(c.kept));
        }
    }
}

// More teleports than cells is no map the editor made: the count alone
// would make every frame draw and every tick test half a million of them.
TEST(MapFile, MoreTeleportsThanCellsIsADamagedMap)
{
    ScratchDir dir;
    for (int count : {MAX_TELEPORTS + 1, 500000, INT_MAX}) {
        std::vector<int> values(7 + 600, 0);
        values.push_back(count);
        for (int i = 0; i < 4 * 400; i++) values.push_back(i % 15);
        dir.write("t.map", map_text("T\nt.map\nend\n", values));
        MapFields m;
        m.clear_cells();
        EXPECT_EQ(read_map_file("t.map", m), MapReadResult::damaged) << count;
        EXPECT_TRUE(m.teleports.empty());
    }
}

TEST(MapFile, CoordinatesFarOutsideTheGridAreLimited)
{
    ScratchDir dir;
    std::vector<int> values = {INT_MAX, -2000000, 40, -3, 1, 1, 0};
    values.resize(7 + 600, 0);
    values.insert(values.end(), {1, 2000000000, 5, 6, -2147483647});
    dir.write("far.map", map_text("Far\nfar.map\nend\n", values));
    MapFields m;
    read_map_file("far.map", m);
    EXPECT_EQ(m.start_x, MAP_COORD_LIMIT);
    EXPECT_EQ(m.start_y, -MAP_COORD_LIMIT);
    EXPECT_EQ(m.exit_x, 40);  // outside the grid but harmless: kept
    EXPECT_EQ(m.exit_y, -3);
    ASSERT_EQ(m.teleports.size(), 1u);
    EXPECT_EQ(m.teleports[0].entrance_x, MAP_COORD_LIMIT);
    EXPECT_EQ(m.teleports[0].exit_y, -MAP_COORD_LIMIT);
}

TEST(MapFile, HugeNumbersAreClampedNotWrapped)
{
    ScratchDir dir;
    std::string text = "H\nh.map\nend\n0\n0\n0\n0\n99999999999999999999\n-99999999999999999999\n0\n";
    dir.write("h.map", text);
    MapFields m;
    read_map_file("h.map", m);
    EXPECT_EQ(m.background, INT_MAX);
    EXPECT_EQ(m.scroll_vx, INT_MIN);
}

TEST(MapFile, AFailedWriteLeavesTheOldMapUntouched)
{
    ScratchDir dir;
    ASSERT_TRUE(write_map_file("keep.map", sample_map()));
    const std::string before = dir.read("keep.map");
    // The temporary file cannot be created: a folder stands in its place.
    std::filesystem::create_directory(dir.path() + "/keep.map.saving");
    MapFields other = sample_map();
    copy_text(other.name, sizeof other.name, "Other");
    EXPECT_FALSE(write_map_file("keep.map", other));
    EXPECT_EQ(dir.read("keep.map"), before);
    EXPECT_FALSE(write_map_file("no/such/folder/x.map", other));
}

TEST(Cells, OutsideTheGridReadsEmptyAndIgnoresWrites)
{
    MapFields m;
    m.clear_cells();
    m.solid[0][0] = 5;
    const int probes[][2] = {{-1, 0}, {0, -1}, {MAP_W, 0}, {0, MAP_H}, {INT_MIN, INT_MAX}, {19, 15}};
    for (const auto &p : probes) {
        EXPECT_EQ(cell_at(m.solid, p[0], p[1]), CELL_EMPTY);
        set_cell(m.solid, p[0], p[1], 7);
    }
    EXPECT_EQ(cell_at(m.solid, 0, 0), 5);
    EXPECT_EQ(cell_at(m.solid, 19, 14), CELL_EMPTY);
}

} // namespace

/*
 * Holds the current level set in four shared text buffers and can put the default set back.
 */
#include "level/current_set.h"

#include "level/text_reader.h"

// These starting values equal the defaults, so the buffers are usable before any set is chosen.
char level_dir[TEXT_SIZE] = "data/levels/original levels/";
char first_map[TEXT_SIZE] = "level1.map";
char level_set_file[TEXT_SIZE] = "original";
char level_set_name[TEXT_SIZE] = "Original Levels";

void make_default_set_current(bool reset_first_map)
{
    copy_text(level_set_file, sizeof level_set_file, DEFAULT_LEVEL_SET_FILE);
    copy_text(level_dir, sizeof level_dir, DEFAULT_LEVEL_DIR);
    copy_text(level_set_name, sizeof level_set_name, DEFAULT_LEVEL_SET_NAME);
    if (reset_first_map) copy_text(first_map, sizeof first_map, DEFAULT_FIRST_MAP);
}

#include "game/core/transition.h"

#include <allegro.h>

#include "level/cells.h"
#include "game/core/modal.h"
#include "game/core/random.h"
#include "level/data_index.h"
#include "level/datafiles.h"

bool BlockWipe::step()
{
    const bool done = row > WIPE_LAST_ROW;
    row++;
    picture = random_in_range(0, 2) == 0 ? BUILD_STANDING_BLOCK : BUILD_UP_BLOCK;
    return done;
}

void BlockWipe::draw(BITMAP *target) const
{
    BITMAP *image = data_bitmap(build_tiles_data, picture);
    if (!image || row < 0) return;  // no tick has chosen a row yet
    for (int i = 0; i < MAP_W; i++) draw_sprite(target, image, i * TILE_SIZE, row * TILE_SIZE);
}

// Every pending tick moves the wipe on, the ticks after the one that ends it
// included: each picks a picture, so the random sequence the game continues
// with depends on them.
void transition()
{
    BlockWipe wipe;
    ModalScreen wipe_screen{[&] { return wipe.step(); }, [&](BITMAP *target) { wipe.draw(target); }};
    wipe_screen.steps_every_pending_tick = true;
    wipe_screen.hands_over_keys = false;
    run_modal(wipe_screen);
}

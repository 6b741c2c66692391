// Player::draw on a memory bitmap: which image each stance shows, the
// mirrored image facing left, and the translucent appear/vanish images.
#include <allegro.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "game/player/player.h"

namespace {

constexpr int MOX_X = 64, MOX_Y = 96;

int mask() { return makecol(255, 0, 255); }
int background() { return makecol(0, 0, 255); }

class PlayerDrawTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        saved = player;
        player = Player();
        player.x = MOX_X;
        player.y = MOX_Y;
        player.look.fall_image = image(makecol(200, 0, 0));
        player.look.rise_image = image(makecol(0, 200, 0));
        player.look.look_up_image = image(makecol(200, 200, 0));
        player.look.duck_image = image(makecol(0, 200, 200));
        player.look.stand_image = image(makecol(255, 255, 255));
        for (int i = 0; i < PLAYER_WALK_FRAMES; i++) player.look.walk_images[i] = image(makecol(10 + 30 * i, 100, 50));
        for (int i = 0; i < PLAYER_FADE_FRAMES; i++) player.look.fade_images[i] = image(makecol(255, 40 * i, 0));
        target = create_bitmap(320, 240);
        clear_to_color(target, background());
    }
    void TearDown() override
    {
        player = saved;
        destroy_bitmap(target);
        for (BITMAP *b : images) destroy_bitmap(b);
    }

    // A 32x32 image: its left half in colour, its right half the mask colour.
    BITMAP *image(int colour)
    {
        BITMAP *b = create_bitmap(32, 32);
        clear_to_color(b, mask());
        rectfill(b, 0, 0, 15, 31, colour);
        images.push_back(b);
        return b;
    }

    // The pixel at (x, y) of Mox's 32x32 cell on the target.
    int at(int x, int y) const { return getpixel(target, MOX_X + x, MOX_Y + y); }
    static int colour_of(BITMAP *image) { return getpixel(image, 0, 0); }

    Player saved;
    BITMAP *target = nullptr;
    std::vector<BITMAP *> images;
};

// The flags are looked at in a fixed order; looking up and ducking count only
// when they equal -1.
TEST_F(PlayerDrawTest, TheStanceImageIsChosenInOrder)
{
    struct Case {
        const char *what;
        int falling, walking, rising, looking_up, ducking;
        BITMAP *MoxLook::*image;
    } cases[] = {
        {"falling first", -1, -1, -1, -1, -1, &MoxLook::fall_image},
        {"then walking", 0, -1, -1, -1, -1, nullptr},
        {"then rising", 0, 0, -1, -1, -1, &MoxLook::rise_image},
        {"then looking up", 0, 0, 0, -1, -1, &MoxLook::look_up_image},
        {"then ducking", 0, 0, 0, 0, -1, &MoxLook::duck_image},
        {"else standing", 0, 0, 0, 0, 0, &MoxLook::stand_image},
        {"looking up must be -1", 0, 0, 0, 1, 0, &MoxLook::stand_image},
        {"ducking must be -1", 0, 0, 0, 0, 1, &MoxLook::stand_image},
    };
    player.look.walk_frame = 4;
    for (const Case &c : cases) {
        player.falling = c.falling;
        player.walking = c.walking;
        player.rising = c.rising;
        player.looking_up = c.looking_up;
        player.ducking = c.ducking;
        BITMAP *expected = c.image ? player.look.*c.image : player.look.walk_images[4];
        clear_to_color(target, background());
        player.draw(target);
        EXPECT_EQ(at(4, 10), colour_of(expected)) << c.what;
        EXPECT_EQ(at(28, 10), background()) << c.what << ": the mask colour lets the background through";
    }
}

TEST_F(PlayerDrawTest, FacingLeftDrawsTheImageMirrored)
{
    player.facing = 1;
    player.draw(target);
    EXPECT_EQ(at(28, 10), colour_of(player.look.stand_image));
    EXPECT_EQ(at(4, 10), background());
    EXPECT_EQ(getpixel(target, MOX_X - 1, MOX_Y + 10), background());
    EXPECT_EQ(getpixel(target, MOX_X + 32, MOX_Y + 10), background());
}

// Component of the blend of a over b at alpha/255, within the rounding of
// 16-bit colour.
void expect_blend(int drawn, int over, int under, int alpha, const char *what)
{
    const int parts[][3] = {{getr(drawn), getr(over), getr(under)},
                            {getg(drawn), getg(over), getg(under)},
                            {getb(drawn), getb(over), getb(under)}};
    for (const auto &p : parts) {
        const int expected = p[2] + (p[1] - p[2]) * alpha / 255;
        EXPECT_LE(std::abs(p[0] - expected), 12) << what << " alpha " << alpha;
    }
}

// While Mox fades or teleports, the image of the current fade frame is drawn
// translucent at alpha, facing right as it is and facing left mirrored, and
// its mask colour leaves the background as it was.
TEST_F(PlayerDrawTest, FadeImagesAreDrawnTranslucentAtAlpha)
{
    struct Case {
        const char *what;
        int fading, teleporting, facing;
    } cases[] = {
        {"fading, facing right", -1, 0, 0},
        {"teleporting, facing left", 0, -1, 1},
        {"fading, facing left", -1, 0, 1},
    };
    player.look.stand_image = nullptr;  // only a fade image can be drawn
    for (const Case &c : cases) {
        for (int alpha : {255, 128, 3}) {
            player.fading = c.fading;
            player.teleporting = c.teleporting;
            player.facing = c.facing;
            player.alpha = alpha;
            player.fade_frame = 5;
            clear_to_color(target, background());
            player.draw(target);
            const int colour_x = c.facing == 0 ? 4 : 28, mask_x = c.facing == 0 ? 28 : 4;
            expect_blend(at(colour_x, 10), colour_of(player.look.fade_images[5]), background(), alpha, c.what);
            EXPECT_EQ(at(mask_x, 10), background()) << c.what << " alpha " << alpha;
        }
    }
}

} // namespace

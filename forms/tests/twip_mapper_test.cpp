// SPDX-License-Identifier: GPL-3.0-or-later
#include "board_grid.h"
#include "twip_mapper.h"

#include <gtest/gtest.h>

using namespace kubalia;

// The scale is the smaller of the two ratios. For 1920 x 1080, 1920/760 is about 2.53 and 1080/552
// about 1.96, so height decides.
TEST(TwipMapper, ScalesUniformlyToTheTighterSide)
{
    struct Case { QSizeF client; double scale; };
    const QSizeF design(11400, 8280); // 760 x 552 pixels at scale 1
    const Case cases[] = {
        {{760, 552}, 1.0},
        {{1520, 552}, 1.0},   // wide window: height decides
        {{1520, 1104}, 2.0},
        {{380, 1104}, 0.5},   // narrow window: width decides
        {{1920, 1080}, 1080.0 / 552.0},
    };
    for (const Case& c : cases) {
        const TwipMapper mapper(design, c.client);
        EXPECT_DOUBLE_EQ(mapper.scale(), c.scale) << c.client.width() << "x" << c.client.height();
        // 1500 twips are 100 design pixels at 15 twips each, so the result is 100 times the scale.
        EXPECT_DOUBLE_EQ(mapper.toPixels(1500), 100 * c.scale);
    }
}

TEST(TwipMapper, FontsAndPensFollowTheScale)
{
    // 1500 twips make a design of 100 pixels a side, so the client size reads directly as the
    // scale: 100 gives 1, 200 gives 2.
    const TwipMapper unit({1500, 1500}, {100, 100});
    EXPECT_EQ(unit.fontPixels(12), 16);   // 12 pt = 240 twips = 16 px
    EXPECT_EQ(unit.fontPixels(8.25), 11);
    EXPECT_DOUBLE_EQ(unit.penWidth(4), 4.0);
    const TwipMapper doubled({1500, 1500}, {200, 200});
    EXPECT_EQ(doubled.fontPixels(12), 32);
    EXPECT_DOUBLE_EQ(doubled.penWidth(4), 8.0);
}

// A window shown at its own size: the About window's client area (722 x 560
// pixels at design size) under a title bar and borders of 8 x 28 pixels.
TEST(TwipMapper, OwnSizeWindowsGrowWithTheScreenAndStayInsideIt)
{
    // `screen` sets how far a window may grow, `room` how much of it is free to hold the window
    // with its frame.
    struct Case { const char* what; QSizeF screen; QSizeF room; double scale; };
    const QSizeF about(722, 560);
    const QSizeF frame(8, 28);
    // The frame comes off the room before dividing, as it does not scale. On the design screen
    // (770 - 28) / 560 is about 1.33, yet the screen's own scale of 1 caps the result.
    const Case cases[] = {
        {"the design screen", {1280, 800}, {1280, 770}, 1.0},
        {"the design's 800 x 600", {800, 600}, {800, 600}, 1.0},
        {"800 x 600 less a panel of 20 px: just shrunk", {800, 600}, {800, 580}, (580.0 - 28) / 560},
        {"full HD: its height decides", {1920, 1080}, {1920, 1080}, 1080.0 / 800},
        {"4K: 2160 / 800", {3840, 2160}, {3840, 2160}, 2.7},
        {"full HD at scale 2 is 960 x 540: shrunk to its height", {960, 540}, {960, 540}, (540.0 - 28) / 560},
        {"a phone upright: its width decides", {390, 844}, {390, 844}, (390.0 - 8) / 722},
        {"a phone turned", {844, 390}, {844, 390}, (390.0 - 28) / 560},
        {"a page too small to read it whole scrolls at the smallest scale", {200, 150}, {200, 150}, 0.5},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(TwipMapper::fittedScale(about, frame, c.screen, c.room), c.scale) << c.what;
    // A screen wider than the design grows a window by its tighter side only.
    EXPECT_DOUBLE_EQ(TwipMapper::screenScale({3840, 1080}), 1080.0 / 800);
    // The ratios 0.8 and 0.96 are both raised to 1: a small screen alone shrinks nothing, only a
    // lack of room does.
    EXPECT_DOUBLE_EQ(TwipMapper::screenScale({1024, 768}), 1.0);
}

TEST(TwipMapper, TinyWindowKeepsControlsDrawable)
{
    // 1/760 would be the true ratio; the constructor's floor of 0.05 replaces it. A 6-point font
    // is then 8 * 0.05 = 0.4 pixels, which only the minimum in fontPixels brings up to 1.
    const TwipMapper tiny({11400, 8280}, {1, 1});
    EXPECT_GT(tiny.scale(), 0.0);
    EXPECT_GE(tiny.fontPixels(6), 1);
    const QRect r = tiny.pixelRect({360, 240, 350, 350});
    EXPECT_GE(r.width(), 1);
    EXPECT_GE(r.height(), 1);
}

TEST(TwipMapper, NeighbouringCellsStayFlush)
{
    // The ratios are about 1.624 and 1.661, so the shared edge at 442.5 twips falls near 47.9
    // pixels, where a rounding difference would show.
    const TwipMapper mapper({11400, 8280}, {1234, 917});
    const QRect left = mapper.pixelRect({0, 0, 442.5, 350});
    const QRect right = mapper.pixelRect({442.5, 0, 442.5, 350});
    // QRect::right() is left + width - 1, the last pixel inside, hence the + 1.
    EXPECT_EQ(left.right() + 1, right.left());
}

struct TellingCell {
    const char* board;
    BoardGrid grid;
    // Counted from 0 along each row, then down: with 25 columns, 24 ends the first row and 25
    // starts the second.
    int index;
    double left, top;
};

class BoardGridTest : public testing::TestWithParam<TellingCell> {};

TEST_P(BoardGridTest, TellingCellsSitWhereTheRulePutsThem)
{
    const TellingCell& c = GetParam();
    const auto cells = layOutBoard(c.grid);
    // Fatal on a mismatch, since the lines below index into the vector unchecked.
    ASSERT_EQ(static_cast<int>(cells.size()), c.grid.columns * c.grid.rows);
    // The expected positions are written to three decimals at most, so they are compared with a
    // tolerance.
    EXPECT_NEAR(cells[static_cast<std::size_t>(c.index)].left, c.left, 0.01);
    EXPECT_NEAR(cells[static_cast<std::size_t>(c.index)].top, c.top, 0.01);
    EXPECT_EQ(cells[static_cast<std::size_t>(c.index)].width, c.grid.cellSize);
}

const BoardGrid k200{25, 8, 360, 240, 10980, 2520, 350};
const BoardGrid k1000{50, 20, 270, 90, 11700, 3330, 179};
const BoardGrid k100{20, 5, 90, 1260, 11520, 3480, 435};

INSTANTIATE_TEST_SUITE_P(Boards, BoardGridTest,
                         testing::Values(TellingCell{"200", k200, 0, 360, 240},
                                         TellingCell{"200", k200, 24, 10980, 240},
                                         TellingCell{"200", k200, 25, 360, 565.714},
                                         TellingCell{"200", k200, 199, 10980, 2520},
                                         TellingCell{"1000", k1000, 49, 11700, 90},
                                         TellingCell{"1000", k1000, 50, 270, 260.526},
                                         TellingCell{"1000", k1000, 999, 11700, 3330},
                                         TellingCell{"100", k100, 20, 90, 1815},
                                         TellingCell{"100", k100, 99, 11520, 3480}));

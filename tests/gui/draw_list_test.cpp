#include <gtest/gtest.h>

#include <iterator>

#include "gui/draw_list.h"
#include "gui/draw_list_probe.h"
#include "gui/shell_fixture.h"
#include "gui/sprite.h"
#include "people/player.h"
#include "platform/log.h"

namespace {

using DrawListTest = ShellTest;

// A sprite of one colour, w x h, in the screen's format.
void makeSolid(CSprite& sprite, int w, int h, Uint8 r, Uint8 g, Uint8 b)
{
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 16, 0xF800, 0x07E0, 0x001F, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, r, g, b));
    sprite.mp_surface = s;
    sprite.mi_width = w;
    sprite.mi_height = h;
}

TEST_F(DrawListTest, LayersPaintRearSpritesShapesTextsFrontSprites)
{
    CSprite rear;
    CSprite front;
    makeSolid(rear, 20, 20, 0, 0, 255);
    makeSolid(front, 20, 20, 0, 255, 0);
    CDrawList list;
    // Added in the reverse of the painting order.
    list.addSprite(&front, 200, 100);
    list.addText(200, 100, ALIGN_LEFT, 2, 1, "MMMMMM");
    list.addRect(0, 100, 100, 130, 130, 14, 0);
    list.addRearSprite(&rear, 100, 100);
    list.addRearSprite(&rear, 300, 100);
    list.render();
    // A shape lies over the rear sprite.
    SDL_Color under = pixel(110, 110);
    EXPECT_GT(under.r, 200);
    EXPECT_LT(under.b, 50);
    // The front sprite covers the text at the same place.
    for (int y = 100; y < 120; ++y)
        for (int x = 200; x < 220; ++x)
            ASSERT_GT(pixel(x, y).g, 200) << x << "," << y;
    // A rear sprite alone shows.
    EXPECT_GT(pixel(305, 105).b, 200);
}

TEST_F(DrawListTest, ClearedListDrawsNothing)
{
    CSprite sprite;
    makeSolid(sprite, 10, 10, 255, 255, 255);
    CDrawList list;
    list.addSprite(&sprite, 0, 0);
    list.addRearSprite(&sprite, 20, 0);
    list.addRect(1, 0, 0, 100, 100, 2, 0);
    list.addLine(0, 50, 100, 50, 2);
    list.addText(10, 10, ALIGN_LEFT, 2, 1, "Text");
    list.clear();
    list.render();
    EXPECT_EQ(litPixels(0, 0, 1024, 768), 0);
}

TEST_F(DrawListTest, UnknownFontCodesDrawNothingButTheRestDraws)
{
    CDrawList list;
    list.addText(10, 10, ALIGN_LEFT, 2, 0, "None");
    list.addText(10, 60, ALIGN_LEFT, 2, 10, "None");
    list.addText(10, 110, ALIGN_LEFT, 2, 9, "Shown");
    list.render();
    EXPECT_EQ(litPixels(0, 0, 300, 100), 0);
    EXPECT_GT(litPixels(0, 110, 300, 150), 0);
    // Each font code's application font slot; codes 3 and 7 share one.
    const int slots[11] = {-1, 0, 4, 7, 3, 1, 5, 7, 8, 11, -1};
    for (int code = 0; code <= 10; ++code)
        EXPECT_EQ(slots[code], drawListFontSlot(code)) << code;
}

TEST_F(DrawListTest, NullSpritesAreLoggedAndLeftOut)
{
    CDrawList list;
    startLogCapture();
    list.addSprite(nullptr, 0, 0);
    list.addRearSprite(nullptr, 0, 0);
    stopLogCapture();
    EXPECT_TRUE(logContains("ERROR: Attempted to add null sprite to draw list"));
    EXPECT_TRUE(logContains("ERROR: Attempted to add null sprite to rear sprite draw list"));
    EXPECT_TRUE(list.frontSprites().empty());
    EXPECT_TRUE(list.rearSprites().empty());
    // An empty sprite stays in the list and draws nothing.
    CSprite empty;
    list.addSprite(&empty, 0, 0);
    list.render();
    EXPECT_EQ(list.frontSprites().size(), 1u);
    EXPECT_EQ(litPixels(0, 0, 100, 100), 0);
}

TEST_F(DrawListTest, BoxedTextWrapsOnlyWhenAsked)
{
    CDrawList list;
    int skip = TTF_FontLineSkip(m_application->map_fonts[0]);
    list.addTextBoxWrapped(10, 10, 40, 300, ALIGN_RIGHT, 2, 1, "Wicketkeeper Umpire");
    list.addTextBox(500, 10, 530, 300, ALIGN_RIGHT, 2, 1, "Wicketkeeper Umpire");
    list.render();
    // Wrapped: each word on a line of its own (after an empty first line).
    EXPECT_GT(litPixels(10, 10 + skip, 200, 10 + 2 * skip), 0);
    EXPECT_GT(litPixels(10, 10 + 2 * skip, 200, 10 + 3 * skip), 0);
    // Not wrapped: neither word fits the box, so nothing shows.
    EXPECT_EQ(litPixels(500, 0, 1024, 300), 0);
}

TEST_F(DrawListTest, TextIsFormattedWhenAddedAndCut)
{
    CDrawList list;
    std::string longText(3000, 'x');
    list.addText(0, 0, ALIGN_LEFT, 2, 1, "%s", longText.c_str());
    list.addText(0, 0, ALIGN_LEFT, 2, 1, "%d-%d", 5, 23);
    ASSERT_EQ(list.texts().size(), 2u);
    EXPECT_EQ(list.texts()[0].text.size(), 1023u);
    EXPECT_EQ(list.texts()[1].text, "5-23");
}

// A text exactly as wide as its column stands whole; a pixel narrower it is
// cut and marked "...": after its last whole word that fits with the mark,
// or inside a first word too wide for the column.
TEST_F(DrawListTest, TextsFitTheirColumnWholeOrCutWithAMark)
{
    const std::string ground = "Lord's Cricket Ground";
    const int full = drawListTextWidth(1, ground);
    ASSERT_GT(full, 0);
    ASSERT_LE(drawListTextWidth(1, "Lord's Cricket..."), full - 1);
    EXPECT_EQ(ground, fitDrawListText(1, ground, full));
    EXPECT_EQ(ground, fitDrawListTextAtWord(1, ground, full));
    EXPECT_EQ(ground, fitDrawListTextAtWord(1, ground, full + 1));
    EXPECT_EQ("Lord's Cricket...", fitDrawListTextAtWord(1, ground, full - 1));
    const int twoWords = drawListTextWidth(1, "Lord's Cricket...");
    EXPECT_EQ("Lord's Cricket...", fitDrawListTextAtWord(1, ground, twoWords));
    EXPECT_EQ("Lord's...", fitDrawListTextAtWord(1, ground, twoWords - 1));
    // Cut inside the text: the most characters that fit with the mark.
    for (int width : {full - 1, twoWords - 1, 40}) {
        SCOPED_TRACE(width);
        const std::string cut = fitDrawListText(1, ground, width);
        ASSERT_GE(cut.size(), 4u);
        EXPECT_EQ("...", cut.substr(cut.size() - 3));
        EXPECT_LE(drawListTextWidth(1, cut), width);
        const std::string kept = cut.substr(0, cut.size() - 3);
        EXPECT_EQ(0u, ground.find(kept));
        EXPECT_GT(drawListTextWidth(1, ground.substr(0, kept.size() + 1) + "..."), width);
    }
    // A first word wider than the column is cut inside it.
    const std::string lone = "Wolverhampton";
    const int narrow = drawListTextWidth(1, "Wolver...");
    EXPECT_EQ("Wolver...", fitDrawListTextAtWord(1, lone + " Ground", narrow));
    EXPECT_EQ(lone, fitDrawListTextAtWord(1, lone, drawListTextWidth(1, lone)));
}

TEST(StatsRow, FiguresWithoutAValueShowADash)
{
    CHistoryRecord record;
    record.clearTotals();
    record.mi_ballsBowled = 27;
    record.mf_bowlingAverage = kNoFigure;
    record.mf_bowlingStrikeRate = 18.5f;
    record.md_economyRate = kNoFigure;
    record.mi_bestWickets = 0;
    record.mi_bestMatchWickets = 3;
    record.mi_bestMatchRuns = 41;
    CDrawList list;
    addStatsRowToDrawList(&list, false, 200, record, false);
    auto textAt = [&](int x) {
        for (const CDrawTextItem& item : list.texts())
            if (item.x == x)
                return item.text;
        return std::string("(none)");
    };
    EXPECT_EQ(textAt(430), "4.3");
    EXPECT_EQ(textAt(612), "-");
    EXPECT_EQ(textAt(670), "-");
    EXPECT_EQ(textAt(720), "3-41");
    EXPECT_EQ(textAt(880), "18.50");
    EXPECT_EQ(textAt(930), "-");

    CDrawList header;
    addStatsRowToDrawList(&header, true, 180, record, true);
    ASSERT_EQ(header.texts().size(), 12u);
    EXPECT_EQ(header.texts()[0].text, "Mat");
    EXPECT_EQ(header.texts()[0].colour, 4);
    EXPECT_EQ(header.texts()[0].alignment, ALIGN_RIGHT);
}

// A batting row's figures stand right-aligned at their columns, each under
// its heading.
TEST(StatsRow, BattingFiguresStandUnderTheirHeadings)
{
    CHistoryRecord record;
    record.clearTotals();
    record.mi_matches = 11;
    record.mi_innings = 12;
    record.mi_notOuts = 13;
    record.mi_runs = 14;
    record.mi_highScore = 15;
    record.mf_battingAverage = 16.5f;
    record.mi_hundreds = 17;
    record.mi_fifties = 18;
    record.mi_fours = 19;
    record.mi_sixes = 20;
    record.mi_catches = 21;
    record.mi_stumpings = 22;
    CDrawList header, row;
    addStatsRowToDrawList(&header, true, 180, record, true);
    addStatsRowToDrawList(&row, true, 200, record, false);
    struct Column {
        int x;
        const char* heading;
        const char* figure;
    };
    const Column columns[] = {{415, "Mat", "11"},  {465, "Inn", "12"},   {515, "NO's", "13"}, {565, "Runs", "14"},
                              {615, "HS", "15"},   {680, "Ave", "16.50"}, {730, "100s", "17"}, {780, "50s", "18"},
                              {830, "4s", "19"},   {880, "6s", "20"},    {930, "Ca", "21"},   {980, "St", "22"}};
    ASSERT_EQ(std::size(columns), header.texts().size());
    ASSERT_EQ(std::size(columns), row.texts().size());
    for (size_t k = 0; k < std::size(columns); ++k) {
        SCOPED_TRACE(columns[k].heading);
        EXPECT_EQ(columns[k].x, header.texts()[k].x);
        EXPECT_EQ(columns[k].heading, header.texts()[k].text);
        EXPECT_EQ(columns[k].x, row.texts()[k].x);
        EXPECT_EQ(columns[k].figure, row.texts()[k].text);
        EXPECT_EQ(ALIGN_RIGHT, row.texts()[k].alignment);
    }
}

// Every item of a stats row: counts in colour 2, averages and rates in
// colour 7, all right-aligned in font 1; a batting average of -1, a rate
// with no figure and best figures without a wicket show "-", a high score
// not out carries a star; headings are colour 4 in font 4.
TEST(StatsRow, EveryItemHasItsTextColourAndFont)
{
    CHistoryRecord record;
    record.clearTotals();
    record.mi_matches = 3;
    record.mi_innings = 5;
    record.mi_notOuts = 1;
    record.mi_runs = 204;
    record.mi_highScore = 97;
    record.mb_highScoreNotOut = 1;
    record.mf_battingAverage = -1.0f;
    record.mi_ballsBowled = 61;
    record.mi_runsConceded = 58;
    record.mi_wickets = 4;
    record.mf_bowlingAverage = 14.5f;
    record.mi_bestWickets = 1;
    record.mi_bestRuns = 9;
    record.mi_bestMatchWickets = 0;
    record.mi_fiveWickets = 2;
    record.mi_tenWicketMatches = 1;
    record.mf_bowlingStrikeRate = kNoFigure;
    record.md_economyRate = 5.75;
    struct Item {
        int x;
        const char* text;
        int colour;
    };
    auto check = [](const CDrawList& list, const std::vector<Item>& items, int y, int font) {
        ASSERT_EQ(items.size(), list.texts().size());
        for (size_t k = 0; k < items.size(); ++k) {
            SCOPED_TRACE(items[k].x);
            const CDrawTextItem& t = list.texts()[k];
            EXPECT_EQ(items[k].x, t.x);
            EXPECT_EQ(y, t.y);
            EXPECT_EQ(items[k].text, t.text);
            EXPECT_EQ(items[k].colour, t.colour);
            EXPECT_EQ(font, t.font);
            EXPECT_EQ(ALIGN_RIGHT, t.alignment);
        }
    };
    CDrawList batting, bowling, battingHeads, bowlingHeads;
    addStatsRowToDrawList(&batting, true, 200, record, false);
    check(batting,
          {{415, "3", 2},    {465, "5", 2},   {515, "1", 2},   {565, "204", 2}, {615, "97*", 2}, {680, "-", 7},
           {730, "0", 2},    {780, "0", 2},   {830, "0", 2},   {880, "0", 2},   {930, "0", 2},   {980, "0", 2}},
          200, 1);
    record.mb_highScoreNotOut = 0;
    record.mf_battingAverage = 40.8f;
    CDrawList batting2;
    addStatsRowToDrawList(&batting2, true, 220, record, false);
    ASSERT_EQ(12u, batting2.texts().size());
    EXPECT_EQ("97", batting2.texts()[4].text);
    EXPECT_EQ("40.80", batting2.texts()[5].text);
    EXPECT_EQ(7, batting2.texts()[5].colour);

    addStatsRowToDrawList(&bowling, false, 240, record, false);
    check(bowling,
          {{430, "10.1", 2}, {500, "58", 2}, {550, "4", 2}, {612, "14.50", 7}, {670, "1-9", 2}, {720, "-", 2},
           {775, "2", 2},    {830, "1", 2},  {880, "-", 7}, {930, "5.75", 7}},
          240, 1);

    addStatsRowToDrawList(&battingHeads, true, 180, record, true);
    check(battingHeads,
          {{415, "Mat", 4}, {465, "Inn", 4}, {515, "NO's", 4}, {565, "Runs", 4}, {615, "HS", 4}, {680, "Ave", 4},
           {730, "100s", 4}, {780, "50s", 4}, {830, "4s", 4}, {880, "6s", 4}, {930, "Ca", 4}, {980, "St", 4}},
          180, 4);
    addStatsRowToDrawList(&bowlingHeads, false, 180, record, true);
    check(bowlingHeads,
          {{430, "Ov", 4}, {500, "Ru", 4}, {550, "Wi", 4}, {612, "Ave", 4}, {670, "BBI", 4}, {720, "BBM", 4},
           {775, "5wi", 4}, {830, "10wm", 4}, {880, "SR", 4}, {930, "Econ", 4}},
          180, 4);
    addStatsRowToDrawList(nullptr, true, 180, record, false);   // no list: nothing happens
}

// Wide figures keep clear of the columns beside them: a wicket and an
// average of three figures, a century of wickets, a best of three figures.
TEST_F(DrawListTest, StatsRowFiguresKeepClearOfTheirNeighbours)
{
    struct Case {
        int32_t balls, runs, wickets;
        float average;
        int32_t bestWickets, bestRuns;
    } const cases[] = {
        {180, 139, 1, 139.0f, 1, 139},
        {6000, 9999, 100, 99.99f, 7, 104},
        {600, 999, 1, 999.0f, 1, 99},
    };
    for (const Case& c : cases) {
        CHistoryRecord record;
        record.clearTotals();
        record.mi_ballsBowled = c.balls;
        record.mi_runsConceded = c.runs;
        record.mi_wickets = c.wickets;
        record.mf_bowlingAverage = c.average;
        record.mi_bestWickets = c.bestWickets;
        record.mi_bestRuns = c.bestRuns;
        CDrawList list;
        addStatsRowToDrawList(&list, false, 200, record, false);
        addStatsRowToDrawList(&list, false, 180, record, true);
        EXPECT_EQ(std::vector<std::string>{}, crowdedTexts(list)) << c.average;
    }
}

}

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gui/draw.h"
#include "gui/shell_fixture.h"
#include "platform/log.h"

namespace {

TEST(TextAlignment, RightAndCentredTextStartLeftOfX)
{
    EXPECT_EQ(alignedTextX(100, ALIGN_LEFT, 40), 100);
    EXPECT_EQ(alignedTextX(100, ALIGN_RIGHT, 40), 60);
    EXPECT_EQ(alignedTextX(100, ALIGN_CENTRE, 40), 80);
    // Half an odd width is truncated toward zero.
    EXPECT_EQ(alignedTextX(100, ALIGN_CENTRE, 41), 80);
    // Unknown codes draw as left.
    EXPECT_EQ(alignedTextX(100, 0, 40), 100);
    EXPECT_EQ(alignedTextX(100, 7, 40), 100);
}

int tenPerLetter(const std::string& word)
{
    return static_cast<int>(word.size()) * 10;
}

TEST(WrappedText, WordsThatDoNotFitWrapOrAreLeftOut)
{
    struct Case {
        const char* text;
        int band;
        int wrap;
        std::vector<std::string> lines;
    };
    const Case cases[] = {
        // Two words in a band too narrow for both.
        {"alpha beta", 60, 1, {"alpha ", "beta "}},
        {"alpha beta", 60, 0, {"alpha "}},
        // Both fit.
        {"alpha beta", 200, 1, {"alpha beta "}},
        // A later, shorter word that fits is still set with wrap off.
        {"alpha longerword be", 100, 0, {"alpha be "}},
        // Leading, trailing and repeated spaces make no empty words.
        {"  alpha   beta  ", 200, 1, {"alpha beta "}},
        // A word wider than the band is broken into pieces that fit, after a
        // '/' where one falls (a saved page's path in a message).
        {"enormousword x", 50, 1, {"enorm", "ouswo", "rd x "}},
        {"to: /a/bc/defgh.html", 60, 1, {"to: ", "/a/bc/", "defgh.", "html "}},
        {"enormousword x", 50, 0, {"x "}},
        // A word exactly as wide as the band is set whole on its own line.
        {"abc defg", 40, 1, {"abc ", "defg "}},
        // A single letter wider than the band cannot be broken.
        {"W", 5, 1, {"W "}},
        {"", 50, 1, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(wrapTextLines(c.text, c.band, c.wrap, 5, tenPerLetter), c.lines);
    }
}

TEST(Rectangles, CornersAreClampedToTheScreen)
{
    struct Case {
        int x1, y1, x2, y2;
        ClampedRect expected;
    };
    const Case cases[] = {
        {10, 20, 30, 40, {10, 20, 20, 20}},
        // x2 = 2000 fills to x = 1022 inclusive.
        {0, 0, 2000, 10, {0, 0, 1023, 10}},
        {-5, -5, 0, 0, {0, 0, 1, 1}},
        {1100, 900, 1200, 1000, {1022, 766, 1, 1}},
    };
    for (const Case& c : cases) {
        ClampedRect r = clampRect(c.x1, c.y1, c.x2, c.y2, 1024, 768);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.w, c.expected.w);
        EXPECT_EQ(r.h, c.expected.h);
    }
}

// Every code's pixel and text colour; the two differ for 3, 6, 18, 25, 26.
TEST(Colours, EachCodeHasItsPixelAndTextColour)
{
    struct Case {
        int code;
        TextRgb pixel, text;
    };
    const Case cases[] = {
        {1, {195, 195, 20}, {195, 195, 20}},   {2, {255, 255, 255}, {255, 255, 255}},
        {3, {40, 88, 158}, {0, 200, 0}},       {4, {255, 255, 0}, {255, 255, 0}},
        {5, {0, 0, 0}, {0, 0, 0}},             {6, {200, 200, 200}, {205, 205, 205}},
        {7, {255, 255, 0}, {255, 255, 0}},     {8, {205, 205, 0}, {205, 205, 0}},
        {9, {155, 155, 155}, {155, 155, 155}}, {10, {220, 220, 220}, {220, 220, 220}},
        {11, {155, 0, 0}, {155, 0, 0}},        {12, {0, 0, 155}, {0, 0, 155}},
        {13, {0, 100, 0}, {0, 100, 0}},        {14, {255, 0, 0}, {255, 0, 0}},
        {15, {0, 0, 255}, {0, 0, 255}},        {16, {0, 0, 130}, {0, 0, 130}},
        {17, {0, 130, 0}, {0, 130, 0}},        {18, {0, 225, 0}, {0, 255, 0}},
        {19, {10, 94, 10}, {10, 94, 10}},      {20, {4, 4, 4}, {4, 4, 4}},
        {21, {250, 250, 0}, {250, 250, 0}},    {22, {100, 0, 0}, {100, 0, 0}},
        {23, {35, 35, 35}, {35, 35, 35}},      {24, {123, 123, 123}, {123, 123, 123}},
        {25, {108, 108, 108}, {118, 118, 118}}, {26, {83, 83, 83}, {103, 103, 103}},
    };
    auto rgb = [](TextRgb c) { return std::vector<int>{c.r, c.g, c.b}; };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        EXPECT_EQ(rgb(c.pixel), rgb(pixelRgb(c.code)));
        EXPECT_EQ(rgb(c.text), rgb(textRgb(c.code)));
    }
}

TEST(Colours, CodesOutsideTheTableAreWhite)
{
    for (int code : {0, 2, 27, -1, 1000}) {
        EXPECT_EQ(pixelRgb(code).r, 255);
        EXPECT_EQ(pixelRgb(code).g, 255);
        EXPECT_EQ(pixelRgb(code).b, 255);
        EXPECT_EQ(textRgb(code).g, 255);
    }
    // The text colours differ from the pixel colours for a few codes.
    EXPECT_EQ(pixelRgb(3).b, 158);
    EXPECT_EQ(textRgb(3).g, 200);
    EXPECT_EQ(pixelRgb(18).g, 225);
    EXPECT_EQ(textRgb(18).g, 255);
}

using DrawTest = ShellTest;

TEST_F(DrawTest, FillRectStopsOneShortOfTheRightEdge)
{
    fillRect(1000, 10, 2000, 20, 2);
    EXPECT_FALSE(isBlack(1000, 10));
    EXPECT_FALSE(isBlack(1022, 19));
    EXPECT_TRUE(isBlack(1023, 10));
    EXPECT_TRUE(isBlack(1010, 20));
    EXPECT_TRUE(isBlack(999, 10));
}

TEST_F(DrawTest, TextOffTheScreenDrawsNothing)
{
    TTF_Font* font = m_application->map_fonts[0];
    drawText(1024, 100, m_window, ALIGN_RIGHT, 2, font, "Hidden");
    drawText(-1, 100, m_window, ALIGN_LEFT, 2, font, "Hidden");
    drawText(100, 768, m_window, ALIGN_LEFT, 2, font, "Hidden");
    EXPECT_EQ(litPixels(0, 0, 1024, 768), 0);
    drawText(1023, 100, m_window, ALIGN_RIGHT, 2, font, "Shown");
    EXPECT_GT(litPixels(900, 100, 1024, 130), 0);
}

TEST_F(DrawTest, TextLongerThanTheBufferIsCut)
{
    TTF_Font* font = m_application->map_fonts[0];
    // Which pixels of a band of the screen are lit.
    auto band = [this](int y1, int y2) {
        std::vector<bool> lit;
        for (int y = y1; y < y2; ++y)
            for (int x = 0; x < 1024; ++x)
                lit.push_back(!isBlack(x, y));
        return lit;
    };

    // Right-aligned, the end of the text is what shows: after the first
    // 1023 characters, the rest is not drawn.
    const std::string kept(1023, 'i');
    drawTextAt(font, ALIGN_RIGHT, m_window, 1000, 100, 2, "%s", (kept + std::string(200, 'W')).c_str());
    const std::vector<bool> cut = band(100, 140);
    clearScreen();
    drawTextAt(font, ALIGN_RIGHT, m_window, 1000, 100, 2, "%s", kept.c_str());
    EXPECT_GT(litPixels(900, 100, 1000, 140), 0);
    EXPECT_EQ(band(100, 140), cut);

    // A wrapped text loses the words past the 1023rd character.
    clearScreen();
    const std::string spaces(1018, ' ');
    drawWrappedText(m_window, 0, 100, 1000, 1, 2, font, "%s", (spaces + "Wide Other").c_str());
    const std::vector<bool> wrapped = band(100, 140);
    clearScreen();
    drawWrappedText(m_window, 0, 100, 1000, 1, 2, font, "Wide");
    EXPECT_GT(litPixels(0, 100, 200, 140), 0);
    EXPECT_EQ(band(100, 140), wrapped);
}

TEST_F(DrawTest, WrappedTextPutsEachLineALineSkipLower)
{
    TTF_Font* font = m_application->map_fonts[0];
    drawWrappedText(m_window, 100, 100, 160, 1, 2, font, "Wicket Maiden");
    int skip = TTF_FontLineSkip(font);
    EXPECT_GT(litPixels(100, 100, 200, 100 + skip), 0);
    EXPECT_GT(litPixels(100, 100 + skip, 200, 100 + 2 * skip), 0);
    clearScreen();
    drawWrappedText(m_window, 100, 100, 160, 0, 2, font, "Wicket Maiden");
    EXPECT_EQ(litPixels(100, 100 + skip + 2, 300, 100 + 2 * skip), 0);
}

TEST_F(DrawTest, LinesWithAnEndOffTheScreenAreNotDrawn)
{
    drawLine(10, 10, 1024, 10, 2);
    drawLine(-1, 20, 100, 20, 2);
    EXPECT_EQ(litPixels(0, 0, 1024, 30), 0);
    drawLine(10, 10, 1023, 10, 2);
    EXPECT_FALSE(isBlack(1023, 10));
    // Ends on the screen's first and last rows and columns are drawn.
    const struct {
        int x1, y1, x2, y2;
    } edges[] = {{0, 40, 30, 40}, {40, 0, 40, 30}, {60, 40, 0, 40}, {70, 30, 70, 0},
                 {1023, 200, 1000, 200}, {900, 767, 900, 740}, {980, 300, 1023, 300}, {800, 740, 800, 767}};
    for (const auto& e : edges) {
        clearScreen();
        drawLine(e.x1, e.y1, e.x2, e.y2, 2);
        EXPECT_FALSE(isBlack(e.x1, e.y1)) << e.x1 << "," << e.y1;
        EXPECT_FALSE(isBlack(e.x2, e.y2)) << e.x2 << "," << e.y2;
    }
}

TEST_F(DrawTest, PanelsDarkenOrTintWhatIsUnder)
{
    clearScreen(200, 200, 200);
    drawPanel(10, 10, 20, 20);
    SDL_Color dark = pixel(15, 15);
    EXPECT_LT(dark.r, 200);
    EXPECT_GT(dark.r, 100);
    SDL_Color outside = pixel(25, 25);
    EXPECT_GE(outside.r, 190);
    drawTintedPanel(30, 30, 40, 40, 14);
    SDL_Color tinted = pixel(35, 35);
    EXPECT_GT(tinted.r, tinted.g);
}

TEST_F(DrawTest, SkillsShownOutOfTwenty)
{
    m_application->mb_skillsOutOf20 = 0;
    EXPECT_EQ(skillForDisplay(87), 87);
    m_application->mb_skillsOutOf20 = 1;
    EXPECT_EQ(skillForDisplay(87), 17);
    EXPECT_EQ(skillForDisplay(4), 0);
}

}

// The four fonts are the game's font file at 18, 14, 12 and 10 points. A
// second loading (the fixture made the first) opens the same four again
// without a failure.
TEST_F(DrawTest, TheFourFontsHaveTheirPointSizes)
{
    startLogCapture();
    loadFont();
    const bool failed = logContains("Couldn't load font");
    stopLogCapture();
    EXPECT_FALSE(failed);
    const struct {
        TTF_Font* font;
        int points;
    } fonts[] = {{g_font18, 18}, {g_font14, 14}, {g_font12, 12}, {g_font10, 10}};
    const char* sample = "The quick brown fox jumps over the lazy dog";
    for (const auto& f : fonts) {
        SCOPED_TRACE(f.points);
        ASSERT_NE(nullptr, f.font);
        TTF_Font* expected = TTF_OpenFont(kFontFile, f.points);
        ASSERT_NE(nullptr, expected);
        int wantWidth = 0;
        int wantHeight = 0;
        int width = 0;
        int height = 0;
        TTF_SizeText(expected, sample, &wantWidth, &wantHeight);
        TTF_SizeText(f.font, sample, &width, &height);
        EXPECT_EQ(wantWidth, width);
        EXPECT_EQ(wantHeight, height);
        TTF_CloseFont(expected);
    }
}

/*
 * Tests how start-up loading fills the sprite list, the animation sprites, the panel sprites and
 * the fonts. Each case copies the game folder with GameFolderCopy, removes one file, calls
 * loadSprites and checks its result: 0 on success, -1 without a skin picture, -2 without the font
 * file. freeApplicationResources is called after every load so that the next load starts from an
 * empty list.
 */
#include <gtest/gtest.h>

#include <cstring>

#include <SDL/SDL_ttf.h>

#include "app/application.h"
#include "app/startup.h"
#include "gui/game_folder_copy.h"
#include "gui/picture_files.h"
#include "gui/shell_fixture.h"
#include "gui/sprite.h"

namespace {

using SpriteLoadingTest = ShellTest;

TEST_F(SpriteLoadingTest, TheListKeeps270EntriesWhenAPictureIsMissing)
{
    // Covers the first entry and two others, since a missing first picture is handled differently
    // from any later one.
    for (int missingIndex : {0, 100, 269}) {
        SCOPED_TRACE(missingIndex);
        GameFolderCopy game;
        ASSERT_TRUE(game.ok());
        game.remove(kSpriteListFiles[missingIndex]);
        ASSERT_EQ(loadSprites(m_application), 0);
        ASSERT_EQ(m_application->mvp_sprites.size(), static_cast<size_t>(kSpriteListSize));
        // A missing first picture leaves entry 0 empty; any other missing picture reuses entry 0's
        // sprite, so the list never shrinks.
        if (missingIndex == 0) {
            EXPECT_TRUE(spriteAt(0)->empty());
        } else {
            EXPECT_EQ(spriteAt(missingIndex), spriteAt(0));
            EXPECT_FALSE(spriteAt(0)->empty());
        }
        EXPECT_FALSE(spriteAt(1)->empty());
        // Both copies of the same file keep their own entries.
        EXPECT_NE(spriteAt(57), spriteAt(58));
        // Indices outside the list give nullptr rather than reading past its end.
        EXPECT_EQ(spriteAt(-1), nullptr);
        EXPECT_EQ(spriteAt(kSpriteListSize), nullptr);
        EXPECT_EQ(strcmp(m_application->ms_skinName, "std"), 0);
        for (CSprite* anim : g_animSprites)
            EXPECT_FALSE(anim->empty());
        for (int slot = 1; slot <= 8; ++slot)
            EXPECT_FALSE(m_application->mao_panelSprites[slot].empty()) << slot;
        // Freeing must empty the list and null the animation globals, or the next iteration's load
        // would start on stale sprites.
        freeApplicationResources(m_application);
        EXPECT_TRUE(m_application->mvp_sprites.empty());
        EXPECT_EQ(g_animSprites[0], nullptr);
    }
}

TEST_F(SpriteLoadingTest, StartUpLoadingFailsWithoutTheSkinOrTheFont)
{
    {
        GameFolderCopy game;
        ASSERT_TRUE(game.ok());
        game.remove("graphics/gui/std/Dialog/top_left.bmp");
        EXPECT_EQ(loadSprites(m_application), -1);
        freeApplicationResources(m_application);
    }
    {
        GameFolderCopy game;
        ASSERT_TRUE(game.ok());
        game.remove("misc/font.ttf");
        // Fonts already open would hide the removed font file, so they are closed first to make
        // loadSprites reopen them and fail with -2.
        for (TTF_Font*& font : m_application->map_fonts) {
            if (font)
                TTF_CloseFont(font);
            font = nullptr;
        }
        EXPECT_EQ(loadSprites(m_application), -2);
        EXPECT_TRUE(m_application->mvp_sprites.empty());
        freeApplicationResources(m_application);
    }
}

// The start-up loading opens the twelve application fonts from the game's
// font file at their sizes, slot by slot.
TEST_F(SpriteLoadingTest, TheTwelveApplicationFontsHaveTheirPointSizes)
{
    const int points[kApplicationFontCount] = {15, 15, 15, 15, 34, 11, 14, 15, 28, 15, 17, 20};
    for (TTF_Font*& font : m_application->map_fonts) {
        if (font)
            TTF_CloseFont(font);
        font = nullptr;
    }
    // Frees the resources on every exit from the test, including an early return from a failed
    // ASSERT.
    struct Release {
        CApplication* application;
        ~Release() { freeApplicationResources(application); }
    } release{m_application};
    ASSERT_EQ(loadSprites(m_application), 0);
    const char* sample = "The quick brown fox jumps over the lazy dog";
    for (int slot = 0; slot < kApplicationFontCount; ++slot) {
        SCOPED_TRACE(slot);
        TTF_Font* font = m_application->map_fonts[slot];
        ASSERT_NE(nullptr, font);
        // A reference font is opened at the expected size; matching text extents and line skip
        // shows the slot's point size without reading it from the font itself.
        TTF_Font* expected = TTF_OpenFont(kFontFile, points[slot]);
        ASSERT_NE(nullptr, expected);
        int wantWidth = 0;
        int wantHeight = 0;
        int width = 0;
        int height = 0;
        TTF_SizeText(expected, sample, &wantWidth, &wantHeight);
        TTF_SizeText(font, sample, &width, &height);
        EXPECT_EQ(wantWidth, width);
        EXPECT_EQ(wantHeight, height);
        EXPECT_EQ(TTF_FontLineSkip(expected), TTF_FontLineSkip(font));
        TTF_CloseFont(expected);
    }
}

}

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "app/application.h"
#include "app/startup.h"
#include "data/tables.h"
#include "gui/game_folder_copy.h"
#include "gui/shell_fixture.h"
#include "gui/sprite.h"

namespace {

using SpriteTest = ShellTest;

TEST_F(SpriteTest, LoadingKeepsTheLoadedSizeAndMagentaIsTransparent)
{
    CSprite sprite;
    ASSERT_EQ(sprite.load("graphics/tiles/outcomes/outline1.bmp"), 1);
    EXPECT_EQ(sprite.mi_width, 32);
    EXPECT_EQ(sprite.mi_height, 32);
    clearScreen(0, 0, 0);
    sprite.blit(0, 0);
    // The frame shows; the magenta inside lets the black screen through.
    EXPECT_FALSE(isBlack(0, 0));
    EXPECT_TRUE(isBlack(16, 16));
    sprite.scale(2.0f, 0.5f);
    EXPECT_EQ(sprite.mi_width, 32);
    EXPECT_EQ(sprite.mp_surface->w, 64);
    EXPECT_EQ(sprite.mp_surface->h, 16);
    // A part of no width or height, or of a negative one, draws nothing.
    for (const auto& [w, h] : {std::pair{0, 10}, {-5, 10}, {10, 0}, {10, -5}}) {
        clearScreen(0, 0, 0);
        sprite.blitPart(100, 100, 0, 0, w, h);
        EXPECT_EQ(litPixels(0, 0, 1024, 768), 0) << w << " x " << h;
    }
    clearScreen(0, 0, 0);
    sprite.blitPart(100, 100, 0, 0, 4, 4);
    EXPECT_FALSE(isBlack(100, 100));

    CSprite missing;
    missing.mb_reportErrors = 0;
    EXPECT_EQ(missing.load("graphics/no-such-picture.bmp"), -1);
    EXPECT_TRUE(missing.empty());
    missing.blit(0, 0);
    missing.blitPart(0, 0, 0, 0, 10, 10);
}

TEST_F(SpriteTest, AGapInTheListTakesTheFirstEntry)
{
    // Loaded or not, each entry is added and reported as added.
    EXPECT_TRUE(addSpriteToList("graphics/tiles/ball/BALL-new.bmp", m_application));
    EXPECT_TRUE(addSpriteToList("graphics/no-such-picture.bmp", m_application));
    EXPECT_TRUE(addSpriteToList("graphics/tiles/ball/BALL-old.bmp", m_application));
    ASSERT_EQ(m_application->mvp_sprites.size(), 3u);
    EXPECT_EQ(m_application->mvp_sprites[1], m_application->mvp_sprites[0]);
    EXPECT_NE(m_application->mvp_sprites[2], m_application->mvp_sprites[0]);
    g_resourceLoads = 1;
    freeApplicationResources(m_application);
    EXPECT_EQ(g_resourceLoads, 0);
    EXPECT_TRUE(m_application->mvp_sprites.empty());
}

TEST_F(SpriteTest, AMissingFirstEntryLeavesAnEmptyPlaceholder)
{
    EXPECT_TRUE(addSpriteToList("graphics/no-such-picture.bmp", m_application));
    EXPECT_TRUE(addSpriteToList("graphics/tiles/ball/BALL-old.bmp", m_application));
    ASSERT_EQ(m_application->mvp_sprites.size(), 2u);
    EXPECT_TRUE(m_application->mvp_sprites[0]->empty());
    EXPECT_FALSE(m_application->mvp_sprites[1]->empty());
    g_resourceLoads = 1;
    freeApplicationResources(m_application);
}

TEST_F(SpriteTest, PlayerPictures)
{
    GameFolderCopy game;
    ASSERT_TRUE(game.ok());
    std::vector<CPlayer> saved = db_players;
    db_players.clear();
    CPlayer player{};
    strcpy(player.ms_firstName, "Ann");
    strcpy(player.ms_surname, "Example");
    player.mi_birthDay = 2;
    player.mi_birthMonth = 3;
    player.mi_birthYear = 1990;
    player.mi_nhTeam = -1;
    player.mi_shTeam = -1;
    player.mi_nationality = 1;
    db_players.push_back(player);

    // Out of range: the default picture, unscaled at its own size.
    CSprite* sprite = createPlayerPictureSprite(5, 100, 120);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->mp_surface->w, 100);
    deleteSpriteHolder(sprite);

    // A picture that exists only as PNG comes from the second attempt.
    {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 40, 50, 24, 0xFF0000, 0xFF00, 0xFF, 0);
        ASSERT_EQ(SDL_SaveBMP(s, "graphics/pics/players/Ann Example 2 3 1990.bmp"), 0);
        SDL_FreeSurface(s);
    }
    sprite = createPlayerPictureSprite(0, 40, 50);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->mi_width, 40);
    deleteSpriteHolder(sprite);
    std::filesystem::rename("graphics/pics/players/Ann Example 2 3 1990.bmp",
                            "graphics/pics/players/Ann Example 2 3 1990.png");
    sprite = createPlayerPictureSprite(0, 80, 25);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->mi_width, 40);
    EXPECT_EQ(sprite->mp_surface->w, 80);
    EXPECT_EQ(sprite->mp_surface->h, 25);
    deleteSpriteHolder(sprite);

    // A generated player never gets his named BMP; without pictures of his
    // own he gets the default one.
    std::filesystem::remove("graphics/pics/players/Ann Example 2 3 1990.png");
    db_players[0].mb_generated = 1;
    sprite = createPlayerPictureSprite(0, 100, 120);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->mi_width, 100);
    deleteSpriteHolder(sprite);

    // Nothing at all: null.
    game.remove("graphics/pics/players/default.bmp");
    game.remove("graphics/pics/players/borningame.bmp");
    game.remove("graphics/pics/types/batsman.bmp");
    game.remove("graphics/pics/types/bowler.bmp");
    game.remove("graphics/pics/types/allrounder.bmp");
    game.remove("graphics/bad.bmp");
    EXPECT_EQ(createPlayerPictureSprite(5, 10, 10), nullptr);
    db_players = saved;
}

}

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

#include "app/application.h"
#include "app/startup.h"
#include "data/tables.h"
#include "world/cricket.h"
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

// A player with no picture of his own shows his club's badge: from April to
// September the club he plays for in that season (mi_nhTeam), from October
// to March his winter club (mi_shTeam). Without a club for the season his
// country's badge comes first and then the other club's.
TEST_F(SpriteTest, APlayerWithoutAPictureShowsTheBadgeOfHisClubForTheSeason)
{
    GameFolderCopy game;
    ASSERT_TRUE(game.ok());
    game.remove("graphics/pics/players/default.bmp");
    std::filesystem::create_directories("graphics/pics/teams");
    const int summerClub = 9901, winterClub = 9902, country = 9903;
    for (const auto& [team, width] : {std::pair{summerClub, 31}, {winterClub, 37}, {country, 43}}) {
        SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, width, 20, 24, 0xFF0000, 0xFF00, 0xFF, 0);
        const std::string path = "graphics/pics/teams/" + std::to_string(team) + ".bmp";
        const int written = SDL_SaveBMP(s, path.c_str());
        SDL_FreeSurface(s);
        ASSERT_EQ(written, 0) << path;
    }
    // The players and the game state are put back however the test ends.
    struct Restore {
        std::vector<CPlayer> players = db_players;
        CCricket* game = g_cricket;
        ~Restore()
        {
            db_players = players;
            g_cricket = game;
        }
    } restore;
    CCricket season;
    g_cricket = &season;
    db_players.assign(1, CPlayer{});
    CPlayer& player = db_players[0];
    strcpy(player.ms_firstName, "Bea");
    strcpy(player.ms_surname, "Nopicture");
    player.mi_nationality = country;
    struct Case {
        int month;
        int nhTeam, shTeam;
        int width;
    };
    const Case cases[] = {
        {4, summerClub, winterClub, 31}, {6, summerClub, winterClub, 31}, {9, summerClub, winterClub, 31},
        {10, summerClub, winterClub, 37}, {12, summerClub, winterClub, 37}, {3, summerClub, winterClub, 37},
        {6, -1, winterClub, 43}, {12, summerClub, -1, 43},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "month " << c.month << ", clubs " << c.nhTeam << " / " << c.shTeam);
        season.mo_date.mi_month = c.month;
        player.mi_nhTeam = c.nhTeam;
        player.mi_shTeam = c.shTeam;
        CSprite* sprite = createPlayerPictureSprite(0, 60, 60);
        ASSERT_NE(sprite, nullptr);
        EXPECT_EQ(sprite->mi_width, c.width);
        deleteSpriteHolder(sprite);
    }
    // Without the country's badge, the other club's.
    game.remove(("graphics/pics/teams/" + std::to_string(country) + ".bmp").c_str());
    season.mo_date.mi_month = 6;
    player.mi_nhTeam = -1;
    player.mi_shTeam = winterClub;
    CSprite* sprite = createPlayerPictureSprite(0, 60, 60);
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->mi_width, 37);
    deleteSpriteHolder(sprite);
}

}

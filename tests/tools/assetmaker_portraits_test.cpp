// The players' portraits the asset maker draws from the database the build
// made: the game's own picture lookup finds a portrait for every player of
// every squad of the default world, and no two players of a squad (a club's,
// a country's, or the players of a country without clubs) look alike.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <map>
#include <string>
#include <vector>

#include <SDL/SDL.h>

#include "data/default_world_fixture.h"
#include "data/tables.h"
#include "gui/shell_fixture.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "people/team.h"

namespace {

// The size the profile shows a player at: the portraits' own size.
constexpr int kProfileSize = 116;
constexpr int kThumb = 29;
constexpr int kCell = kProfileSize / kThumb;

// A picture reduced to 29 x 29 mean colours, enough to tell faces apart.
struct Thumbnail {
    std::vector<int> rgb;
};

Thumbnail thumbnailOf(SDL_Surface* s)
{
    Thumbnail t;
    t.rgb.assign(kThumb * kThumb * 3, 0);
    SDL_LockSurface(s);
    const int bpp = s->format->BytesPerPixel;
    for (int y = 0; y < kThumb * kCell; ++y)
        for (int x = 0; x < kThumb * kCell; ++x) {
            const uint8_t* at = static_cast<const uint8_t*>(s->pixels) + y * s->pitch + x * bpp;
            Uint32 value = 0;
            for (int k = 0; k < bpp; ++k)
                value |= static_cast<Uint32>(at[k]) << (8 * k);
            Uint8 r, g, b;
            SDL_GetRGB(value, s->format, &r, &g, &b);
            int* cell = &t.rgb[static_cast<size_t>(((y / kCell) * kThumb + x / kCell) * 3)];
            cell[0] += r;
            cell[1] += g;
            cell[2] += b;
        }
    SDL_UnlockSurface(s);
    for (int& v : t.rgb)
        v /= kCell * kCell;
    return t;
}

// The share of cells whose colour differs clearly between two pictures.
double differingShare(const Thumbnail& a, const Thumbnail& b)
{
    int differing = 0;
    for (size_t k = 0; k < a.rgb.size(); k += 3) {
        int most = 0;
        for (size_t c = 0; c < 3; ++c)
            most = std::max(most, std::abs(a.rgb[k + c] - b.rgb[k + c]));
        differing += most > 24;
    }
    return static_cast<double>(differing) / (kThumb * kThumb);
}

template <size_t N>
std::string field(const char (&text)[N])
{
    return std::string(text, strnlen(text, N));
}

class PlayerPortraitsTest : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        if (HasFatalFailure())
            return;
        // The squads as the database gives them, without the players a
        // career start adds.
        m_world.load(5, false);
    }
    void TearDown() override
    {
        m_world.unload();
        ShellTest::TearDown();
    }

    // The player's picture as the profile asks for it; empty when the lookup
    // fell back on a picture that is not the player's own (the default and
    // type pictures are 100 x 120, the side pictures of another size).
    const Thumbnail* portrait(int32_t player)
    {
        auto it = m_seen.find(player);
        if (it != m_seen.end())
            return &it->second;
        CSprite* sprite = createPlayerPictureSprite(player, kProfileSize, kProfileSize);
        if (!sprite)
            return nullptr;
        const bool own = sprite->mi_width == kProfileSize && sprite->mi_height == kProfileSize;
        Thumbnail t = own ? thumbnailOf(sprite->mp_surface) : Thumbnail{};
        deleteSpriteHolder(sprite);
        if (!own)
            return nullptr;
        return &m_seen.emplace(player, std::move(t)).first->second;
    }

    // Every member has a portrait of his own and no two look alike.
    void checkSquad(const std::string& name, const std::vector<int32_t>& squad)
    {
        std::vector<std::pair<int32_t, const Thumbnail*>> faces;
        for (int32_t player : squad) {
            const Thumbnail* t = portrait(player);
            EXPECT_NE(t, nullptr) << name << ": " << field(db_players[static_cast<size_t>(player)].ms_firstName) << " "
                                  << field(db_players[static_cast<size_t>(player)].ms_surname) << " has no portrait";
            if (t)
                faces.push_back({player, t});
        }
        for (size_t i = 0; i < faces.size(); ++i)
            for (size_t j = i + 1; j < faces.size(); ++j) {
                const double share = differingShare(*faces[i].second, *faces[j].second);
                EXPECT_GT(share, 0.03) << name << ": players " << faces[i].first << " and " << faces[j].first
                                       << " look alike (" << share << ")";
            }
        ++m_squads;
    }

    TestWorld m_world;
    std::map<int32_t, Thumbnail> m_seen;
    int m_squads = 0;
};

TEST_F(PlayerPortraitsTest, EveryPlayerOfEverySquadHasAFaceOfHisOwn)
{
    ASSERT_FALSE(db_players.empty());
    for (const CTeam& team : db_teams) {
        std::vector<int32_t> squad;
        for (int32_t player : team.mi_squad)
            if (player >= 0 && player < static_cast<int32_t>(db_players.size()))
                squad.push_back(player);
        if (!squad.empty())
            checkSquad("club " + field(team.ms_name), squad);
    }
    // The countries' named squads, and the players of every country without
    // clubs, who are its squad.
    std::map<int32_t, std::vector<int32_t>> clubless;
    for (size_t k = 0; k < db_players.size(); ++k)
        if (db_players[k].mi_nhTeam == -1 && db_players[k].mi_shTeam == -1)
            clubless[db_players[k].mi_nationality].push_back(static_cast<int32_t>(k));
    for (const CCountry& country : db_countries) {
        for (const std::vector<int32_t>& squad : country.mi_squads)
            if (!squad.empty())
                checkSquad("squad of " + field(country.ms_name), squad);
        if (clubless.count(country.mi_id))
            checkSquad("players of " + field(country.ms_name), clubless[country.mi_id]);
    }
    // Sixty clubs and the twenty-seven countries without clubs at least.
    EXPECT_GE(m_squads, 87);
    EXPECT_EQ(m_seen.size(), db_players.size());
}

} // namespace

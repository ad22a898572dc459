// The close of a half and the coaches' own sides: whether any coach has a
// side that plays in the half that begins (when none has, the new half is
// simulated to its end; a country post always plays, a club plays in the
// half from April when its country's calendar begins in April), and the
// national squads that the close picks afresh for every side but the user
// coach's own.
#include <gtest/gtest.h>

#include <cstdlib>
#include <algorithm>
#include <filesystem>
#include <vector>
#include <string>

#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "career/season_end.h"
#include "competitions/competition.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/random.h"
#include "world/cricket.h"

namespace {

class SeasonEndActivityTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_savedHistoryFolder = g_playerHistoryFolder;
        m_savedMode = g_autoSimMode;
        m_savedSeason = g_autoSimSeason;
        char folder[] = "/tmp/kestrove_activity_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, folder);
        g_playerHistoryFolder = m_folder;
    }

    void TearDown() override
    {
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        resetDatabase();
        g_playerHistoryFolder = m_savedHistoryFolder;
        g_autoSimMode = m_savedMode;
        g_autoSimSeason = m_savedSeason;
        g_cricket = m_saved;
        std::error_code error;
        std::filesystem::remove_all(m_folder, error);
    }

    // The default world on the last day of an October half.
    void loadWorld()
    {
        seedRandom(41);
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        m_game = CCricket();
        m_game.mi_gameMode = kGameModeTournamentCareer;
        makeSeasonDate(377, 182, m_game.mo_date);
        rebuildTeamSquads();
        topUpTeamsWithNewPlayers();
        g_playerCount = static_cast<int32_t>(db_players.size());
        g_teamCount = static_cast<int32_t>(db_teams.size());
        g_autoSimMode = 0;
        g_autoSimSeason = 0;
    }

    // A senior club of a country whose calendar begins in April that plays
    // in no competition of the April half's second elevens, and is no
    // franchise (class 3).
    static int32_t aprilClub()
    {
        for (const CTeam& t : db_teams)
            if (t.mi_kind == TEAM_KIND_SENIOR && t.mi_class != 3 && countryExists(t.mi_country) &&
                getCountry(getCountryIndex(t.mi_country)).mi_regionGroup == 4 && !isTeamInAnyCompetition(t.mi_id, true))
                return t.mi_id;
        return -1;
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
    std::string m_folder;
    std::string m_savedHistoryFolder;
    int32_t m_savedMode = 0, m_savedSeason = 0;
};

TEST_F(SeasonEndActivityTest, TheNewHalfRunsOnItsOwnOnlyWhenNoCoachsSidePlaysInIt)
{
    enum Post { kClub, kCountry };
    struct Case {
        const char* name;
        Post post;
        bool aprilCalendar;  // the calendar of the club's country
        bool simulated;
    } const cases[] = {
        {"a club of an April country", kClub, true, false},
        {"a club of an October country", kClub, false, true},
        {"a country post", kCountry, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        loadWorld();
        const int32_t club = aprilClub();
        ASSERT_GT(club, 0);
        const int32_t country = getTeam(getTeamIndex(club)).mi_country;
        if (!c.aprilCalendar)
            getCountry(getCountryIndex(country)).mi_regionGroup = 1;
        CCoach coach;
        coach.mi_id = 1;
        coach.mi_club = c.post == kClub ? club : -1;
        coach.mi_countryPost = c.post == kCountry ? country : -1;
        db_coaches = {coach};

        const bool active = closeSeason(m_game);
        m_game.mo_date.advanceDay();
        openNewHalf(m_game, active);
        ASSERT_EQ(378, m_game.mo_date.mi_season);  // the half from April
        EXPECT_EQ(c.simulated ? 1 : 0, m_game.mb_autoSimulating);
        EXPECT_EQ(c.simulated ? 378 : 0, g_autoSimSeason);
    }
}

// The close picks every side's squads afresh, except the sides of the user's
// coach: his country keeps the twenty-over squad he named, another country's
// named the same way is replaced.
TEST_F(SeasonEndActivityTest, TheUserCoachsCountryKeepsItsSquadsOthersArePickedAfresh)
{
    loadWorld();
    // The three youngest players of a country: none retires at the close.
    auto youngest = [](int32_t country) {
        std::vector<int32_t> players;
        for (size_t i = 0; i < db_players.size(); ++i)
            if (db_players[i].mi_nationality == country && !db_players[i].mb_retired)
                players.push_back(static_cast<int32_t>(i));
        std::sort(players.begin(), players.end(), [](int32_t a, int32_t b) {
            return db_players[static_cast<size_t>(a)].mi_birthYear > db_players[static_cast<size_t>(b)].mi_birthYear;
        });
        players.resize(std::min<size_t>(players.size(), 3));
        return players;
    };
    const int32_t own = 1, other = 2;
    ASSERT_TRUE(countryExists(own) && countryExists(other));
    const std::vector<int32_t> ownSquad = youngest(own), otherSquad = youngest(other);
    ASSERT_EQ(3u, ownSquad.size());
    ASSERT_EQ(3u, otherSquad.size());
    getCountry(getCountryIndex(own)).mi_squads[2] = ownSquad;
    getCountry(getCountryIndex(other)).mi_squads[2] = otherSquad;
    CCoach coach;
    coach.mi_id = 1;
    coach.mi_club = -1;
    coach.mi_countryPost = own;
    db_coaches = {coach};

    const bool active = closeSeason(m_game);
    m_game.mo_date.advanceDay();
    openNewHalf(m_game, active);
    EXPECT_EQ(ownSquad, getCountry(getCountryIndex(own)).mi_squads[2]);
    EXPECT_NE(otherSquad, getCountry(getCountryIndex(other)).mi_squads[2]);
    EXPECT_GT(getCountry(getCountryIndex(other)).mi_squads[2].size(), 3u);
}

} // namespace

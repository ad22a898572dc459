// Accepting a club's job offer arms the run to the next half only when the
// club is out of season: a club of a country whose season begins in April
// plays in the half from April (even season ids), any other club in the half
// from October (odd ids).
#include <gtest/gtest.h>

#include <vector>

#include "career/news_answers.h"
#include "competitions/competition.h"
#include "career_runner.h"
#include "competitions/career_start.h"
#include "data/default_world.h"
#include "data/default_world_fixture.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "world/cricket.h"

namespace {

class ClubOfferSeasonTest : public DefaultWorldTest {
protected:
    ClubOfferSeasonTest() : DefaultWorldTest(17) {}

    // A senior club of each season: the first club of the table plays from
    // April, as every club of the default world does; the first club of
    // another country is moved to the October half with all its country's
    // domestic competitions.
    static int32_t clubOfSeason(bool aprilSeason)
    {
        const std::vector<int32_t> clubs = defaultSeniorClubs();
        if (clubs.empty())
            return -1;
        if (aprilSeason)
            return clubs.front();
        const int32_t april = getTeam(getTeamIndex(clubs.front())).mi_country;
        for (int32_t club : clubs) {
            const int32_t country = getTeam(getTeamIndex(club)).mi_country;
            if (country == april)
                continue;
            for (CCompetition& c : db_competitions)
                if (c.mi_id < 490 && c.mi_country == country)
                    c.mi_seasonHalf = 2;
            return club;
        }
        return -1;
    }

};

TEST_F(ClubOfferSeasonTest, TheClubsOwnSeasonDecidesWhetherTheRunIsArmed)
{
    struct Case {
        bool aprilClub;
        int32_t season;
        bool outOfSeason;
    } const cases[] = {
        {true, 376, false}, {true, 377, true},   // April club: in the April half
        {false, 376, true}, {false, 377, false}, // October club: in the October half
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.aprilClub ? "April" : "October") << " club, season " << c.season);
        db_coaches.clear();
        ASSERT_TRUE(buildTournamentCareer(0));
        const int32_t club = clubOfSeason(c.aprilClub);
        ASSERT_GT(club, 0);
        ASSERT_EQ(c.aprilClub ? 4 : 10, domesticSeasonStartMonth(getTeam(getTeamIndex(club)).mi_country));
        m_game.mo_date.mi_season = c.season;
        m_game.mb_autoSimulating = 0;
        CCoachMessage offer;
        offer.mi_kind = 11;
        offer.mi_aux0 = ++g_messageCounter;
        offer.mv_entries = {{NEWS_ENTRY_CLUB, club}, {NEWS_ENTRY_STAFF, db_coaches[0].mi_id}};
        offer.mb_needsAnswer = 1;
        offer.mb_firstAnswer = 1;
        offer.mb_secondAnswer = 1;
        db_coaches[0].mc_messages.push_back(offer);
        const NewsAnswer answer = applyNewsResponse(db_coaches[0].mc_messages.back());
        EXPECT_EQ(club, db_coaches[0].mi_club);
        // Out of season the answer is complete and the run to the new half is
        // armed; in season the news screen goes on as it was.
        EXPECT_EQ(c.outOfSeason, answer.done);
        EXPECT_EQ(c.outOfSeason ? 1 : 0, m_game.mb_autoSimulating);
    }
}

} // namespace

/*
 * Exercises the national side's coaching post through the shared people-table fixture. It covers
 * how match results and tournament event codes move the coach's job security and the squad's
 * morale, and when falling security sacks him. It also covers how resignations, appointments and
 * vacating the post rewrite the staff, coach, club and news tables, and which news items and
 * messages reach the user's career coach. Each test starts from side 4 with staff 30 in post and
 * staff 7 as the career coach. The random generator is seeded and log capture is running, so
 * morale changes and logged errors repeat from run to run.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "world/cricket.h"
#include "world/news.h"
#include "people/people_tables_fixture.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "people/country_posts.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Side 4 coached by staff 30 at security 76; staff 7 is the user's career
// coach (index 0) without a post; sackings allowed.
class CountryPostsTest : public PeopleTablesTest {
protected:
    void SetUp() override
    {
        // The base fixture builds its tables first; indexing [0] right after each emplace_back
        // relies on it leaving these tables empty.
        PeopleTablesTest::SetUp();
        // Zero lets security below 75 end in a sacking; NoSackingsHoldsSecurityAtOneHundred flips
        // it to 1.
        m_game.mb_noSackings = 0;
        db_countries.emplace_back();
        db_countries[0].mi_id = 4;
        db_countries[0].mi_coach = 30;
        db_countries[0].mf_jobSecurity = 76.0f;
        // Every slot of every XI is set to -1 so no player contributes, which fixes the side's own
        // strength that the result tables compare against.
        for (auto& row : db_countries[0].mi_xi)
            for (int32_t& slot : row)
                slot = -1;
        // The staff rows are pushed in order, so index 0 is the sitting coach 30 and index 1 is
        // the career coach 7.
        for (int32_t id : {30, 7}) {
            db_staff.emplace_back();
            db_staff.back().mi_id = id;
        }
        // Staff 30 holds post 4, is employed, and has one open job-history entry, so a sacking has
        // an entry whose end date it can set.
        db_staff[0].mi_countryPost = 4;
        db_staff[0].mi_employed = 1;
        db_staff[0].mc_jobHistory.emplace_back();
        // The staff row and the coach row for id 7 agree: career coach, no club, no country post.
        // The user therefore does not run side 4 until a test sets mi_countryPost to 4.
        db_staff[1].mb_careerCoach = 1;
        db_staff[1].mi_club = 0;
        db_staff[1].mi_countryPost = 0;
        // News and messages meant for the user land on this coach record, db_coaches[0].
        db_coaches.emplace_back();
        db_coaches[0].mi_id = 7;
        db_coaches[0].mb_careerCoach = 1;
        db_coaches[0].mi_club = 0;
        db_coaches[0].mi_countryPost = 0;
        // A fixed seed makes the random part of each morale change the same on every run.
        seedRandom(9);
        // Captured log lines let the test check the error appointCoach logs for an unknown staff
        // id.
        startLogCapture();
    }

    CCountry& side() { return db_countries[0]; }
};

// Each value is written into the side before the lookup. Both 75 and -3 fall outside every named
// band and read "-", while exactly 0 reads as a vacant post rather than a very low score.
TEST_F(CountryPostsTest, SecurityWords)
{
    const struct {
        float security;
        const char* word;
    } cases[] = {{0.0f, "Vacant"}, {75.0f, "-"}, {76.0f, "Very insecure"}, {80.0f, "Insecure"},
                 {85.0f, "Secure"}, {100.0f, "Very secure"}, {-3.0f, "-"}};
    for (const auto& c : cases) {
        side().mf_jobSecurity = c.security;
        EXPECT_STREQ(c.word, side().getJobSecurityWord()) << c.security;
    }
}

// With an empty XI the side's strength is 0: an opponent of 10 makes it the
// weaker side, of -10 the stronger.
TEST_F(CountryPostsTest, ResultsMoveSecurityByStrengthAndTheUsersControl)
{
    // Result codes 1..4 are won, lost, tied and drawn, and 7 lies outside them and leaves security
    // alone. For {1, -10, false}, strength 0 beats -10, so the stronger side's win factor 1.0375
    // takes 90 to 93.375.
    const struct {
        int32_t result;
        float opponent;
        bool user;
        float factor;
    } cases[] = {
        {1, -10.0f, false, 1.0375f}, {2, 10.0f, false, 0.9825f}, {2, 10.0f, true, 0.9925f},
        {4, 10.0f, true, 1.04375f},  {3, -10.0f, false, 1.03125f}, {7, 10.0f, false, 1.0f},
        {2, -157.0f, false, 0.9775f},
    };
    for (const auto& c : cases) {
        side().mi_coach = 30;
        side().mf_jobSecurity = 90.0f;
        // The user runs the side when the career coach's country post equals the side id 4; 0
        // means someone else runs it.
        db_coaches[0].mi_countryPost = c.user ? 4 : 0;
        side().updateCoachSecurity(c.result, c.opponent);
        // The min mirrors the cap at 100, though every factor here keeps 90 below it: the largest,
        // 1.04375, gives 93.94.
        EXPECT_NEAR(std::min(100.0f, 90.0f * c.factor), side().mf_jobSecurity, 1e-3) << c.result << " " << c.opponent;
    }
}

TEST_F(CountryPostsTest, FallingBelowSeventyFiveSacksTheCoach)
{
    // Set beforehand so the test can show that a sacking clears the playing-today flag.
    side().mb_playingToday = 1;
    side().updateCoachSecurity(2, -10.0f); // 76 x 0.9775 = 74.29
    EXPECT_EQ(-1, side().mi_coach);
    EXPECT_EQ(0.0f, side().mf_jobSecurity);
    EXPECT_EQ(0, side().mb_playingToday);
    // The sacking adds one job entry naming staff 30 as the former coach.
    ASSERT_EQ(1u, side().mc_jobs.size()) << "one former-coach entry";
    EXPECT_EQ(2, side().mc_jobs[0].mi_kind);
    EXPECT_EQ(30, side().mc_jobs[0].mi_staff);
    // The sacked staff row loses both post and employment, and his open history entry is closed
    // with the current year.
    EXPECT_EQ(0, db_staff[0].mi_countryPost);
    EXPECT_EQ(0, db_staff[0].mi_employed);
    EXPECT_EQ(m_game.mo_date.mi_year, db_staff[0].mc_jobHistory.back().mo_end.mi_year);
    // The sacking is reported to the career coach as a country-coach-sacked news item.
    ASSERT_EQ(1u, db_coaches[0].mc_news.size());
    EXPECT_EQ(NEWS_COUNTRY_COACH_SACKED, db_coaches[0].mc_news[0].mi_kind);
}

TEST_F(CountryPostsTest, NoSackingsHoldsSecurityAtOneHundred)
{
    m_game.mb_noSackings = 1;
    // A loss that would take 76 down to 74.29 instead leaves the coach in post, with security set
    // to 100.
    side().updateCoachSecurity(2, -10.0f);
    EXPECT_EQ(30, side().mi_coach);
    EXPECT_EQ(100.0f, side().mf_jobSecurity);
}

TEST_F(CountryPostsTest, TournamentEventCodes)
{
    // Only index 0 counts as a player. Squad index 5 is beyond g_playerCount and is skipped.
    g_playerCount = 1;
    db_players.emplace_back();
    db_players[0].mf_morale = 50.0f;
    side().mi_squads[1] = {0, 5}; // 5 names no player
    side().mf_jobSecurity = 76.0f;
    // With result 1, the value -150 is read as an event code rather than a strength: security goes
    // from 76 up to the 100 cap, and the one-day squad's morale rises.
    side().updateCoachSecurity(1, -150.0f);
    EXPECT_EQ(100.0f, side().mf_jobSecurity);
    // Morale that started at 50 ends at exactly 99.9.
    EXPECT_EQ(99.9f, db_players[0].mf_morale);

    side().mf_jobSecurity = 80.0f;
    db_players[0].mf_morale = 50.0f;
    // Result 2 would be a loss, yet the event code decides the outcome: 80 gains 15 to reach 95,
    // while morale falls.
    side().updateCoachSecurity(2, -160.0f);
    EXPECT_EQ(95.0f, side().mf_jobSecurity);
    EXPECT_LT(db_players[0].mf_morale, 50.0f);
}

TEST_F(CountryPostsTest, ResignationWaitsWhileTheSidePlays)
{
    side().mb_playingToday = 1;
    // The resignation is ignored while mb_playingToday is set and takes effect once the flag
    // clears.
    db_staff[0].resignCountryJob();
    EXPECT_EQ(30, side().mi_coach);
    side().mb_playingToday = 0;
    db_staff[0].resignCountryJob();
    EXPECT_EQ(-1, side().mi_coach);
}

TEST_F(CountryPostsTest, AppointingAClubCoachEndsHisClubPostAndReplacesTheFormerCoach)
{
    // Coach 7 starts as club coach of team 1000, so the appointment has to undo that post in the
    // staff, coach and team tables.
    db_teams.emplace_back();
    db_teams[0].mi_id = 1000;
    db_teams[0].mi_coach = 7;
    db_teams[0].mi_homeGround = -1;
    db_staff[1].mi_club = 1000;
    db_staff[1].mi_employed = 1;
    db_coaches[0].mi_club = 1000;
    // This existing job entry naming staff 7 must be removed by the appointment.
    side().mc_jobs.push_back(CCountryJob{0, 7});

    side().appointCoach(7);
    EXPECT_EQ(7, side().mi_coach);
    EXPECT_EQ(100.0f, side().mf_jobSecurity);
    EXPECT_TRUE(side().mc_jobs.empty());
    // Appointing replaces the sitting coach, so staff 30 loses post 4.
    EXPECT_EQ(0, db_staff[0].mi_countryPost) << "the former coach left";
    EXPECT_EQ(0, db_staff[1].mi_club);
    EXPECT_EQ(-1, db_teams[0].mi_coach);
    EXPECT_EQ(0, db_coaches[0].mi_club);
    ASSERT_FALSE(db_staff[1].mc_jobHistory.empty());
    // Coach 7's new job-history entry records side 4.
    EXPECT_EQ(4, db_staff[1].mc_jobHistory.back().mi_side);

    // An id with no staff row is only logged; the current coach stays in place.
    side().appointCoach(99);
    EXPECT_TRUE(logContains("appointCoach: no staff member 99"));
    EXPECT_EQ(7, side().mi_coach);
}

TEST_F(CountryPostsTest, TheUsersNewSideHearsOfItsNextEngagement)
{
    // Side 4 hosts side 9 from day 30; its 'A' side (104) has nothing this
    // season and its under-19 side does not exist.
    struct ToursKept {
        // The guard swaps the global tour table out for the test and swaps it back on exit,
        // including when a failed ASSERT returns early.
        std::vector<CTour> saved;
        ToursKept() { saved.swap(db_tours); }
        ~ToursKept() { db_tours.swap(saved); }
    } keep;
    m_game.mi_gameMode = 1;
    // The date falls in season 374, the tour's run season, so a tour starting on day 30 lies
    // ahead.
    makeSeasonDate(374, 3, m_game.mo_date);
    db_countries.emplace_back();
    db_countries[1].mi_id = 104;
    db_countries[1].mi_kind = COUNTRY_KIND_A;
    CTour tour;
    tour.mi_runSeason = 374;
    tour.mi_host = 4;
    tour.mi_visitor = 9;
    tour.mi_startDay = 30;
    // The itinerary holds a single one-day international.
    tour.mvo_itinerary.push_back({0, TOUR_EVENT_ODI, 5, 0, -1, -1});
    db_tours.push_back(tour);

    // Collects, in order, the messages whose kinds fall in 10001..10003, the engagement notices.
    auto engagementNews = [] {
        std::vector<CCoachMessage> out;
        for (const CCoachMessage& m : db_coaches[0].mc_messages)
            if (m.mi_kind >= 10001 && m.mi_kind <= 10003)
                out.push_back(m);
        return out;
    };

    // Not the user's side: no engagement news.
    side().appointCoach(7);
    EXPECT_TRUE(engagementNews().empty());

    // Vacates the post so the second appointment starts fresh, and makes the career coach the
    // side's user.
    side().mi_coach = -1;
    db_coaches[0].mi_countryPost = 4;
    side().appointCoach(7);
    const std::vector<CCoachMessage> items = engagementNews();
    // Two notices arrive: one for the senior side's home tour and one for its 'A' side 104. The
    // missing under-19 side produces none.
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ(10002, items[0].mi_kind);   // a home tour
    EXPECT_EQ(4, items[0].mi_side1);
    EXPECT_EQ(9, items[0].mi_side2);
    // mi_player3 carries the tour's start day, 30.
    EXPECT_EQ(30, items[0].mi_player3);
    EXPECT_EQ(10001, items[1].mi_kind);   // nothing ahead for the 'A' side
    EXPECT_EQ(104, items[1].mi_side1);
}

TEST_F(CountryPostsTest, ACareerCoachLeavingClosesTheMessagesNamingTheSide)
{
    // The career coach holds post 4 in both the staff and coach tables, and the user team is 4.
    db_staff[1].mi_countryPost = 4;
    db_coaches[0].mi_countryPost = 4;
    db_coaches[0].mi_employed = 1;
    m_game.mi_userTeam = 4;
    CCoachMessage naming;
    naming.mi_kind = 3;
    naming.mv_entries.push_back(CNewsEntry{NEWS_ENTRY_COUNTRY, 4});
    // This message names country 5 instead of 4, so it must stay open.
    CCoachMessage other = naming;
    other.mv_entries[0].mi_value = 5;
    CCoachMessage contracts;
    // Kind 6008 names its side through mi_side1 rather than an entry, and it is closed as well.
    contracts.mi_kind = 6008;
    contracts.mi_side1 = 4;
    db_coaches[0].mc_messages = {naming, other, contracts};

    // Vacating closes the messages that name side 4, clears the coach's post and employment, and
    // resets the user team to 0.
    db_staff[1].vacateCountryJob();
    EXPECT_EQ(kClosedMessageKind, db_coaches[0].mc_messages[0].mi_kind);
    EXPECT_EQ(3, db_coaches[0].mc_messages[1].mi_kind);
    EXPECT_EQ(kClosedMessageKind, db_coaches[0].mc_messages[2].mi_kind) << "contracts awarded";
    EXPECT_EQ(0, db_coaches[0].mi_countryPost);
    EXPECT_EQ(0, db_coaches[0].mi_employed);
    EXPECT_EQ(0, m_game.mi_userTeam);
}

} // namespace

// Every cell of the national coach's security table: the side stronger (its
// strength at least the opponent's, equal included) or weaker, run by the
// user or not, for each result; then every tournament event's security gain
// and squad morale.
TEST_F(CountryPostsTest, EverySecurityFactorAndTournamentEvent)
{
    // Opponent 0 ties the side's strength and counts as stronger, as does -5; 0.5 and 10 make the
    // side weaker. For example, row 3 with result 2 (lost, weaker, not the user) gives 80 x 0.9825
    // = 78.6.
    const struct {
        float opponent;  // the side's own strength is 0
        bool user;
        float factors[4];  // won, lost, tied, drawn
    } rows[] = {
        {0.0f, false, {1.0375f, 0.9775f, 1.03125f, 1.03125f}},
        {-5.0f, true, {1.0375f, 0.985f, 1.0375f, 1.0375f}},
        {0.5f, false, {1.05f, 0.9825f, 1.0375f, 1.0375f}},
        {10.0f, true, {1.05f, 0.9925f, 1.04375f, 1.04375f}},
    };
    for (const auto& r : rows) {
        // Results 0 and 5 fall outside 1..4, so they leave security at 80.
        for (int32_t result = 0; result <= 5; ++result) {
            side().mi_coach = 30;
            side().mf_jobSecurity = 80.0f;
            // User rows tie the coach's post to the side's own id rather than a literal.
            db_coaches[0].mi_countryPost = r.user ? side().mi_id : 0;
            side().updateCoachSecurity(result, r.opponent);
            const float factor = result >= 1 && result <= 4 ? r.factors[result - 1] : 1.0f;
            EXPECT_NEAR(80.0f * factor, side().mf_jobSecurity, 1e-3)
                << "opponent " << r.opponent << " user " << r.user << " result " << result;
        }
    }
    // The event checks below run with the side not run by the user.
    db_coaches[0].mi_countryPost = 0;

    const struct {
        float code;
        float security;  // gained from 76
        int moraleSign;  // of the one-day squad's change
    } events[] = {
        {-150.0f, 100.0f, 1}, {-151.0f, 10.0f, 1}, {-152.0f, 15.0f, 1},  {-153.0f, 15.0f, 0}, {-154.0f, 15.0f, 0},
        {-155.0f, 15.0f, 0},  {-156.0f, 15.0f, 0}, {-160.0f, 15.0f, -1}, {-161.0f, 15.0f, -1},
    };
    g_playerCount = 1;
    db_players.emplace_back();
    // Player 0 alone forms squad 1, the one-day squad, whose morale the events change.
    side().mi_squads[1] = {0};
    for (const auto& e : events) {
        side().mi_coach = 30;
        side().mf_jobSecurity = 76.0f;
        db_players[0].mf_morale = 50.0f;
        side().updateCoachSecurity(1, e.code);
        // -150 adds 100, which the cap holds to 100. -151 adds 10, giving 86, and every other code
        // adds 15, giving 91.
        EXPECT_FLOAT_EQ(std::min(100.0f, 76.0f + e.security), side().mf_jobSecurity) << e.code;
        const float change = db_players[0].mf_morale - 50.0f;
        // Compares only the sign of the morale change, because its size depends on random draws.
        EXPECT_EQ(e.moraleSign, (change > 0.0f) - (change < 0.0f)) << e.code;
    }
    // -161 costs about twice what -160 does; -152 gives what -151 gives.
    const auto moraleAfter = [this](float code) {
        // Reseeding before each call gives every code the same random draws, so the comparison
        // reflects the code alone.
        seedRandom(3);
        db_players[0].mf_morale = 50.0f;
        side().updateCoachSecurity(1, code);
        return db_players[0].mf_morale - 50.0f;
    };
    EXPECT_NEAR(2.0f * moraleAfter(-160.0f), moraleAfter(-161.0f), 0.5f);
    EXPECT_NEAR(moraleAfter(-151.0f), moraleAfter(-152.0f), 0.01f);
    // A value between the codes is a strength, not an event.
    side().mf_jobSecurity = 80.0f;
    // -157 lies between -156 and -160, so it is read as a strength far below 0. The side is then
    // stronger, and a loss costs 0.9775: 80 becomes 78.2.
    side().updateCoachSecurity(2, -157.0f);
    EXPECT_NEAR(80.0f * 0.9775f, side().mf_jobSecurity, 1e-3);
}

// A resignation is news for every coach, dated tomorrow: kind 6 from a club
// with the club and the staff member, kind 22 from a country with the
// country and him.
TEST_F(CountryPostsTest, ResignationsAreNewsOfTheirOwnKinds)
{
    db_teams.emplace_back();
    db_teams.back().mi_id = 1001;
    db_staff[0].mi_club = 1001;
    // Staff 30 resigns his club 1001 post and then his country post 4, which produces two news
    // items in that order.
    db_staff[0].resignClubJob();
    db_staff[0].resignCountryJob();
    const std::vector<CNewsItem>& news = db_coaches[0].mc_news;
    ASSERT_EQ(2u, news.size());
    const struct {
        int32_t kind, sideKind, side;
    } expected[] = {{6, NEWS_ENTRY_CLUB, 1001}, {22, NEWS_ENTRY_COUNTRY, 4}};
    // The news is dated the day after the current game date.
    CDate tomorrow = m_game.mo_date;
    tomorrow.advanceDay();
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(expected[k].kind);
        EXPECT_EQ(expected[k].kind, news[k].mi_kind);
        ASSERT_EQ(2u, news[k].mv_entries.size());
        EXPECT_EQ(expected[k].sideKind, news[k].mv_entries[0].mi_kind);
        EXPECT_EQ(expected[k].side, news[k].mv_entries[0].mi_value);
        EXPECT_EQ(NEWS_ENTRY_STAFF, news[k].mv_entries[1].mi_kind);
        EXPECT_EQ(30, news[k].mv_entries[1].mi_value);
        EXPECT_EQ(tomorrow.mi_day, news[k].mi_day);
        EXPECT_EQ(tomorrow.mi_month, news[k].mi_month);
    }
    EXPECT_EQ(0, db_staff[0].mi_club);
    EXPECT_EQ(0, db_staff[0].mi_countryPost);
}

// A tournament event's morale reaches only the squad's valid players: an
// index beyond the player count (even one the table still holds) or a
// negative one is passed over.
TEST_F(CountryPostsTest, EventMoraleOnlyForValidPlayers)
{
    // Three records exist but only two count as players.
    db_players.resize(3);
    g_playerCount = 2;  // the third record is not a player
    for (CPlayer& p : db_players)
        p.mf_morale = 50.0f;
    // Index -1 and index 2 are skipped, so only index 1 gains morale.
    side().mi_squads[1] = {-1, 1, 2};
    side().updateCoachSecurity(1, -151.0f);
    EXPECT_GT(db_players[1].mf_morale, 50.0f);
    EXPECT_EQ(50.0f, db_players[2].mf_morale);
    EXPECT_EQ(50.0f, db_players[0].mf_morale);
    // Restores the global count for later tests that share it.
    g_playerCount = 0;
}

// An appointment is news only in a career of every format (game mode 1):
// kind 20 to a vacant post, 21 in place of a coach; in any other mode, or
// without a game state, none.
TEST_F(CountryPostsTest, AppointmentNewsOnlyInACareerOfEveryFormat)
{
    const struct {
        int32_t mode;
        bool vacant;
        int32_t kind;  // -1: no news
    } cases[] = {{1, true, 20}, {1, false, 21}, {5, true, -1}, {0, false, -1}};
    // Each case resets news and messages and makes the post either vacant or held by 30 before
    // appointing 7.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " vacant " << c.vacant);
        m_game.mi_gameMode = c.mode;
        db_coaches[0].mc_news.clear();
        db_coaches[0].mc_messages.clear();
        side().mi_coach = c.vacant ? -1 : 30;
        db_staff[0].mi_countryPost = c.vacant ? 0 : 4;
        db_staff[1].mi_countryPost = 0;
        db_staff[1].mi_club = 0;
        side().appointCoach(7);
        EXPECT_EQ(7, side().mi_coach);
        const std::vector<CNewsItem>& news = db_coaches[0].mc_news;
        const CNewsItem* found = nullptr;
        for (const CNewsItem& item : news)
            if (item.mi_kind == c.kind)
                found = &item;
        // An item of the expected kind must exist exactly when one is expected.
        EXPECT_EQ(c.kind >= 0, found != nullptr);
        if (found) {
            // The side, the new coach, then the coach he replaces.
            std::vector<std::pair<int32_t, int32_t>> entries;
            for (const CNewsEntry& entry : found->mv_entries)
                entries.emplace_back(entry.mi_kind, entry.mi_value);
            std::vector<std::pair<int32_t, int32_t>> expected = {{NEWS_ENTRY_COUNTRY, 4}, {NEWS_ENTRY_STAFF, 7}};
            if (!c.vacant)
                expected.emplace_back(NEWS_ENTRY_STAFF, 30);
            EXPECT_EQ(expected, entries);
        }
        // Outside mode 1, the coach's news list stays empty altogether.
        if (c.kind < 0) {
            EXPECT_TRUE(news.empty());
        }
    }
    // Resets the mode so later tests start outside career mode.
    m_game.mi_gameMode = 0;
}

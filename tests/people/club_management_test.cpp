/*
 * Exercises a club's captaincy, coach-security, appointment and application calls, along with the
 * release, contract, salary-budget, move and fixture functions, against in-memory tables prepared
 * by a fixture derived from PeopleTablesTest. Each test fills db_teams, db_staff, db_players,
 * db_coaches and related tables through small helpers, then calls one operation. It then checks
 * the changed rows and the messages or news items left on the user's coach, db_coaches[0]. SetUp
 * seeds the random source and captures the log so refusals can be checked with logContains. One
 * test reseeds before each contract so the salary's random reduction can be predicted.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "people/people_tables_fixture.h"
#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/club_management.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// A game state on 1 April 2012 with sackings allowed, one career coach (the
// user's, index 0, staff id 7, without a post) and empty tables.
class ClubManagementTest : public PeopleTablesTest {
protected:
    void SetUp() override
    {
        PeopleTablesTest::SetUp();
        // Sackings are on, so a security below 75 can sack a coach in the tests that rely on it.
        m_game.mb_noSackings = 0;
        // The user's coach is db_coaches[0]; messageOfKind and newsOfKind read only that record.
        db_coaches.emplace_back();
        db_coaches[0].mi_id = 7;
        db_coaches[0].mi_club = 0;
        db_coaches[0].mi_countryPost = 0;
        db_coaches[0].mb_careerCoach = 1;
        // A fixed seed makes the random draws repeat from run to run.
        seedRandom(5);
        // Captured log lines are what logContains searches later.
        startLogCapture();
    }
};

// Appends a senior club of class 1 by default, with country, kind and parent as given, and returns
// a reference to it in db_teams.
CTeam& addClub(int32_t id, int32_t country = 4, int32_t kind = TEAM_KIND_SENIOR, int32_t parent = -1)
{
    db_teams.emplace_back();
    CTeam& t = db_teams.back();
    t.mi_id = id;
    copyFieldText(t.ms_name, "Club");
    t.mi_country = country;
    t.mi_class = 1;
    t.mi_kind = kind;
    t.mi_parent = parent;
    return t;
}

CStaff& addStaff(int32_t id, int32_t club, uint8_t careerCoach = 0)
{
    db_staff.emplace_back();
    CStaff& s = db_staff.back();
    s.mi_id = id;
    s.mi_club = club;
    // Only staff with a club id above 0 are marked employed; a club of 0 is what the sacking tests
    // expect once a coach has left.
    s.mi_employed = club > 0 ? 1 : 0;
    s.mb_careerCoach = careerCoach;
    return s;
}

int32_t addPlayer(int32_t birthYear = 1985)
{
    db_players.emplace_back();
    CPlayer& p = db_players.back();
    // The id equals the player's index in db_players, which the tests pass to releaseFromClub and
    // appointCaptain.
    p.mi_id = static_cast<int32_t>(db_players.size()) - 1;
    copyFieldText(p.ms_firstName, "Ned");
    copyFieldText(p.ms_surname, "Rowe");
    p.mi_nationality = 4;
    p.mi_birthDay = 1;
    p.mi_birthMonth = 6;
    p.mi_birthYear = birthYear;
    p.mi_islTeam = -1;
    p.mi_bblTeam = -1;
    // g_playerCount bounds the valid player numbers to 0..count-1, so appointCaptain treats
    // g_playerCount itself as out of range.
    g_playerCount = static_cast<int32_t>(db_players.size());
    return p.mi_id;
}

// The user's coach heard of an item of the kind: as a message when it was
// posted for today, as a news item when it is dated ahead.
const CCoachMessage* messageOfKind(int32_t kind)
{
    // Returns the first match, so a test expecting one message of a kind sees the earliest.
    for (const CCoachMessage& m : db_coaches[0].mc_messages) {
        if (m.mi_kind == kind)
            return &m;
    }
    return nullptr;
}
const CNewsItem* newsOfKind(int32_t kind)
{
    for (const CNewsItem& n : db_coaches[0].mc_news) {
        if (n.mi_kind == kind)
            return &n;
    }
    return nullptr;
}
// True when any entry carries both the kind and the value; the tests pair kind 2 with club ids and
// kind 4 with staff ids.
bool hasEntry(const std::vector<CNewsEntry>& entries, int32_t kind, int32_t value)
{
    for (const CNewsEntry& e : entries) {
        if (e.mi_kind == kind && e.mi_value == value)
            return true;
    }
    return false;
}

} // namespace

// ---------------------------------------------------------------------------
// Captains

TEST_F(ClubManagementTest, CaptainsAreAppointedByFormatKind)
{
    CTeam& club = addClub(1001);
    const int32_t a = addPlayer();
    const int32_t b = addPlayer();

    // Kind 0 fills all three format slots and sends message kind 9201, naming the player and the
    // club.
    club.appointCaptain(a, 0);
    EXPECT_EQ(a, club.mi_captains[0]);
    EXPECT_EQ(a, club.mi_captains[1]);
    EXPECT_EQ(a, club.mi_captains[2]);
    ASSERT_NE(nullptr, messageOfKind(9201));
    EXPECT_EQ(a, messageOfKind(9201)->mi_player1);
    EXPECT_EQ(1001, messageOfKind(9201)->mi_side1);

    // Kind 2 replaces only slot 1: a slot is the kind minus one, and the message kind is 9201 plus
    // the kind.
    club.appointCaptain(b, 2);
    EXPECT_EQ(a, club.mi_captains[0]);
    EXPECT_EQ(b, club.mi_captains[1]);
    EXPECT_EQ(a, club.mi_captains[2]);
    EXPECT_NE(nullptr, messageOfKind(9203));

    // A player outside the valid numbers or a kind outside 0..3 changes
    // nothing.
    const size_t messages = db_coaches[0].mc_messages.size();
    // g_playerCount and -1 lie outside 0..g_playerCount-1, and kind 4 lies outside 0..3.
    club.appointCaptain(g_playerCount, 1);
    club.appointCaptain(-1, 1);
    club.appointCaptain(b, 4);
    EXPECT_EQ(a, club.mi_captains[0]);
    EXPECT_EQ(a, club.mi_captains[2]);
    EXPECT_EQ(messages, db_coaches[0].mc_messages.size());
}

TEST_F(ClubManagementTest, RemovingACaptaincyTakesTheNamedPlayersMorale)
{
    CTeam& club = addClub(1001);
    const int32_t a = addPlayer();
    const int32_t b = addPlayer();
    club.appointCaptain(a, 0);
    db_players[b].mf_morale = 80.0f;

    // b holds no captaincy, yet slot 1 is cleared and b's morale drops to 0. With a last argument
    // of 1, message kind 9207 (9205 plus kind 2) names b.
    club.removeCaptain(b, 2, 1);
    EXPECT_EQ(a, club.mi_captains[0]);
    EXPECT_EQ(-1, club.mi_captains[1]);
    EXPECT_EQ(a, club.mi_captains[2]);
    EXPECT_EQ(0.0f, db_players[b].mf_morale);
    ASSERT_NE(nullptr, messageOfKind(9207));
    EXPECT_EQ(b, messageOfKind(9207)->mi_player1);

    db_players[a].mf_morale = 50.0f;
    // Kind 0 clears all three slots. A last argument of 0 sends no message, though morale still
    // drops.
    club.removeCaptain(a, 0, 0);
    for (int32_t captain : club.mi_captains)
        EXPECT_EQ(-1, captain);
    EXPECT_EQ(0.0f, db_players[a].mf_morale);
    EXPECT_EQ(nullptr, messageOfKind(9205));

    db_players[a].mf_morale = 50.0f;
    // Kind 7 is out of range, so neither a slot nor morale changes.
    club.removeCaptain(a, 7, 1);
    EXPECT_EQ(50.0f, db_players[a].mf_morale);
}

TEST_F(ClubManagementTest, EnsureCaptainsModes)
{
    CTeam& club = addClub(1001);
    const int32_t a = addPlayer();
    club.mi_captains[0] = a;
    club.mi_captains[1] = a;

    club.ensureCaptains(3); // any other mode does nothing
    EXPECT_EQ(a, club.mi_captains[0]);
    // Only the missing captains are chosen again; without an eleven to choose
    // from, they stay missing.
    club.ensureCaptains(-2);
    EXPECT_EQ(a, club.mi_captains[0]);
    EXPECT_EQ(a, club.mi_captains[1]);
    EXPECT_EQ(-1, club.mi_captains[2]);
    // Mode -1 clears all three and chooses again, which leaves every slot -1 when there is no
    // eleven.
    club.ensureCaptains(-1);
    for (int32_t captain : club.mi_captains)
        EXPECT_EQ(-1, captain);
}

// ---------------------------------------------------------------------------
// The coach's job security

TEST_F(ClubManagementTest, SecurityMovesByResultStrengthAndTheUsersControl)
{
    struct Case {
        bool weaker;
        bool user;
        int32_t result;
        double factor;
    };
    // Each factor multiplies 80. For example, a stronger opponent (rating 10 against the club's
    // 0), no user and result 1 give 80 x 1.02625 = 82.1. The user's club moves by other factors
    // than a computer coach's club, and results 5 and 6 leave security unchanged.
    const Case cases[] = {
        {true, false, 1, 1.02625},  {true, false, 2, 0.9925},   {true, false, 3, 1.01875},
        {true, false, 4, 1.01875},  {true, true, 1, 1.03},      {true, true, 2, 0.99925},
        {true, true, 4, 1.02625},   {false, false, 1, 1.015},   {false, false, 2, 0.9775},
        {false, false, 3, 1.015},   {false, true, 1, 1.01875},  {false, true, 2, 0.985},
        {false, true, 3, 1.0225},   {false, false, 5, 1.0},     {false, false, 6, 1.0},
    };
    for (const Case& c : cases) {
        // Each case starts from empty tables, so the user's coach record is rebuilt here, and its
        // mi_club decides whether the club is the user's.
        clearPeopleTables();
        db_coaches.emplace_back();
        db_coaches[0].mi_id = 7;
        db_coaches[0].mi_club = c.user ? 1001 : 0;
        CTeam& club = addClub(1001);
        // From 80, every factor here keeps the result between 75 and 100 (78.2 to 82.4), so no
        // case sacks or caps.
        club.mf_jobSecurity = 80.0f;
        // The club's own XI rating is 0: any positive opponent is stronger.
        club.updateCoachSecurity(c.result, c.weaker ? 10.0f : 0.0f);
        EXPECT_NEAR(80.0 * c.factor, club.mf_jobSecurity, 1e-3)
            << "weaker " << c.weaker << " user " << c.user << " result " << c.result;
    }
}

TEST_F(ClubManagementTest, CoachBelowSeventyFiveIsSacked)
{
    CTeam& club = addClub(1001);
    club.mi_coach = 5;
    // 75.5 x 0.9775 = 73.80125 falls below 75, which sets off the sacking.
    club.mf_jobSecurity = 75.5f;
    club.mb_playingToday = 1;
    addStaff(5, 1001);

    club.updateCoachSecurity(2, 0.0f); // lost as the stronger side: 73.80
    EXPECT_EQ(-1, club.mi_coach);
    EXPECT_EQ(0.0f, club.mf_jobSecurity);
    // A sacking also clears the playing-today flag and records a job entry of kind 2 holding the
    // sacked staff id.
    EXPECT_EQ(0, club.mb_playingToday);
    ASSERT_EQ(1u, club.mc_jobs.size());
    EXPECT_EQ(2, club.mc_jobs[0].mi_kind);
    EXPECT_EQ(5, club.mc_jobs[0].mi_staff);
    EXPECT_EQ(0, db_staff[0].mi_club);

    // The kind 7 news is dated 2 April, a day after the game date, so it arrives as a news item
    // rather than as a message.
    const CNewsItem* news = newsOfKind(7);
    ASSERT_NE(nullptr, news);
    EXPECT_EQ(1001, news->mi_side1);
    EXPECT_EQ(2, news->mi_day); // dated the next day
    EXPECT_EQ(4, news->mi_month);
    EXPECT_TRUE(hasEntry(news->mv_entries, 4, 5));
    EXPECT_TRUE(hasEntry(news->mv_entries, 2, 1001));

    // The next appointment empties the job list.
    addStaff(6, 0);
    // An appointment sets security to 100 and clears every pending job entry, including the kind 2
    // entry left by the sacking.
    club.appointCoach(6);
    EXPECT_EQ(6, club.mi_coach);
    EXPECT_EQ(100.0f, club.mf_jobSecurity);
    EXPECT_TRUE(club.mc_jobs.empty());
}

TEST_F(ClubManagementTest, SecurityThatStaysOrCannotSack)
{
    struct Case {
        const char* what;
        float start;
        int32_t coach;
        uint8_t noSackings;
        float expected;
    };
    // With sackings stopped, security is forced to 100. At exactly 75 nobody is sacked, because
    // only values below 75 sack. With coach -1, the lowered 73.80125 stays and no job entry is
    // added.
    const Case cases[] = {
        {"no sackings holds it at 100", 75.5f, 5, 1, 100.0f},
        {"exactly 75 is no sacking", 75.0f, 5, 0, 75.0f},
        {"no coach to sack", 75.5f, -1, 0, 73.80125f},
    };
    for (const Case& c : cases) {
        clearPeopleTables();
        m_game.mb_noSackings = c.noSackings;
        CTeam& club = addClub(1001);
        club.mi_coach = c.coach;
        club.mf_jobSecurity = c.start;
        addStaff(5, 1001);
        // Exactly 75 meets a result that leaves it unchanged.
        club.updateCoachSecurity(c.start == 75.0f ? 5 : 2, 0.0f);
        EXPECT_NEAR(c.expected, club.mf_jobSecurity, 1e-3) << c.what;
        EXPECT_EQ(c.coach, club.mi_coach) << c.what;
        EXPECT_TRUE(club.mc_jobs.empty()) << c.what;
    }
}

TEST_F(ClubManagementTest, SackingTheUsersCoachUndoesHisOrders)
{
    // The home ground's prepared flags and saved values let the test see the user's pitch orders
    // undone by the sacking.
    db_grounds.emplace_back();
    CGround& ground = db_grounds.back();
    ground.mi_id = 41;
    ground.mb_prepared[0] = 1;
    ground.mb_prepared[1] = 1;
    ground.mb_prepared[2] = 1;
    ground.mf_turn = 2.0f;
    ground.mf_bounce = 3.0f;
    ground.mf_pace = 4.0f;
    ground.mf_saved[0] = 12.5f; // clamped to 10
    ground.mf_saved[1] = 6.0f;
    ground.mf_saved[2] = 11.0f; // no clamp

    CTeam& club = addClub(1001);
    club.mi_homeGround = 41;
    club.mi_coach = 7;
    club.mf_jobSecurity = 75.5f;
    addStaff(7, 1001, 1);
    db_coaches[0].mi_club = 1001;
    // Only the offer whose offer team is the sacking club is cleared; the offer of 2002 keeps kind
    // 1.
    db_contractOffers.resize(2);
    db_contractOffers[0].mb_offerKind = 1;
    db_contractOffers[0].mi_offerTeam = 1001;
    db_contractOffers[1].mb_offerKind = 1;
    db_contractOffers[1].mi_offerTeam = 2002;

    // Lost as the stronger side, the user's club: 75.5 x 0.985 = 74.37.
    club.updateCoachSecurity(2, 0.0f);
    EXPECT_EQ(-1, club.mi_coach);
    EXPECT_EQ(0.0f, club.mf_jobSecurity);
    EXPECT_EQ(0, db_staff[0].mi_club);
    EXPECT_EQ(0, db_coaches[0].mi_club);
    EXPECT_EQ(0, db_contractOffers[0].mb_offerKind);
    EXPECT_EQ(1, db_contractOffers[1].mb_offerKind);
    // All three prepared flags are cleared. Turn, bounce and pace take saved slots 0, 1 and 2, the
    // first clamped from 12.5 to 10.
    EXPECT_EQ(0, ground.mb_prepared[0]);
    EXPECT_EQ(0, ground.mb_prepared[1]);
    EXPECT_EQ(0, ground.mb_prepared[2]);
    EXPECT_EQ(10.0f, ground.mf_turn);
    EXPECT_EQ(6.0f, ground.mf_bounce);
    EXPECT_EQ(11.0f, ground.mf_pace);
    ASSERT_FALSE(club.mc_jobs.empty());
    EXPECT_EQ(2, club.mc_jobs[0].mi_kind);
    EXPECT_EQ(7, club.mc_jobs[0].mi_staff);
}

// ---------------------------------------------------------------------------
// Appointments and applications

TEST_F(ClubManagementTest, AppointingTheUsersCoachReplacesTheFormerCoach)
{
    m_game.mo_date.mi_day = 0; // a start day of 0 is recorded as the 1st
    CTeam& club = addClub(1001);
    club.mi_coach = 5;
    club.mf_jobSecurity = 82.0f;
    // A pending job entry, which the appointment must clear.
    club.mc_jobs.push_back(CTeamJob{0, 9});
    // A second XI and an under-19 side whose parent is 1001; the appointment reports each to the
    // user, as messages 13001 and 13002.
    addClub(1002, 4, TEAM_KIND_SECOND_XI, 1001);
    addClub(1003, 4, TEAM_KIND_U19, 1001);
    addStaff(5, 1001);
    // The incoming coach is the user's career coach, staff id 7. He still holds country post 3,
    // and country 3 also names him as its coach.
    CStaff& user = addStaff(7, 0, 1);
    user.mi_countryPost = 3;
    db_countries.emplace_back();
    db_countries[0].mi_id = 3;
    db_countries[0].mi_coach = 7;
    db_coaches[0].mi_club = 1001;
    db_coaches[0].mi_countryPost = 3;
    // Default offers: after the appointment, the offer for 1001 holds kind 1 and the other stays
    // 0.
    db_contractOffers.resize(2);
    db_contractOffers[0].mi_offerTeam = 1001;
    db_contractOffers[1].mi_offerTeam = 2002;

    // Appointing the user's coach sends coach 5 away, gives up the country post, sets the game's
    // user team and opens a job-history entry starting on the game date.
    db_teams[0].appointCoach(7);
    const CTeam& appointed = db_teams[0];
    EXPECT_EQ(7, appointed.mi_coach);
    EXPECT_EQ(100.0f, appointed.mf_jobSecurity);
    EXPECT_TRUE(appointed.mc_jobs.empty());
    EXPECT_EQ(0, db_staff[0].mi_club); // the former coach left
    EXPECT_EQ(1, db_contractOffers[0].mb_offerKind);
    EXPECT_EQ(0, db_contractOffers[1].mb_offerKind);
    EXPECT_EQ(-1, db_countries[0].mi_coach); // his country post is given up
    EXPECT_EQ(0, db_staff[1].mi_countryPost);
    EXPECT_EQ(1001, m_game.mi_userTeam);

    ASSERT_FALSE(db_staff[1].mc_jobHistory.empty());
    const CStaffJob& job = db_staff[1].mc_jobHistory.back();
    EXPECT_EQ(1001, job.mi_side);
    EXPECT_EQ(1, job.mo_start.mi_day);
    EXPECT_EQ(4, job.mo_start.mi_month);

    // Message kind 2 lists the club, the new coach 7 and the former coach 5.
    const CCoachMessage* news = messageOfKind(2);
    ASSERT_NE(nullptr, news);
    EXPECT_EQ(1001, news->mi_side1);
    EXPECT_TRUE(hasEntry(news->mv_entries, 2, 1001));
    EXPECT_TRUE(hasEntry(news->mv_entries, 4, 7));
    EXPECT_TRUE(hasEntry(news->mv_entries, 4, 5));
    ASSERT_NE(nullptr, messageOfKind(13001));
    EXPECT_EQ(1002, messageOfKind(13001)->mi_side2);
    ASSERT_NE(nullptr, messageOfKind(13002));
    EXPECT_EQ(1003, messageOfKind(13002)->mi_side2);
}

TEST_F(ClubManagementTest, AppointmentToAVacantPostAndToAnUnknownStaffMember)
{
    CTeam& club = addClub(1001);
    club.mf_jobSecurity = 0.0f;
    addStaff(5, 0);
    db_contractOffers.resize(1);
    db_contractOffers[0].mi_offerTeam = 1001;

    // An unknown staff id is logged and leaves the post vacant.
    club.appointCoach(42);
    EXPECT_EQ(-1, club.mi_coach);
    EXPECT_TRUE(logContains("appointCoach: no staff member 42 for club 1001"));

    // A known coach who is no career coach takes the post at security 100. Only message kind 1,
    // with two entries, is sent, and the user team stays 0.
    club.appointCoach(5);
    EXPECT_EQ(5, club.mi_coach);
    EXPECT_EQ(100.0f, club.mf_jobSecurity);
    // Not a career coach: the offers stay as they were.
    EXPECT_EQ(0, db_contractOffers[0].mb_offerKind);
    const CCoachMessage* news = messageOfKind(1);
    ASSERT_NE(nullptr, news);
    EXPECT_EQ(2u, news->mv_entries.size());
    EXPECT_EQ(nullptr, messageOfKind(2));
    EXPECT_EQ(0, m_game.mi_userTeam);
}

TEST_F(ClubManagementTest, ACoachWhoLeftACountryPostTakesAClubWithoutLeavingItAgain)
{
    // The user's coach left side 3 on 10 March: his staff record and his
    // coach record hold country post 0, and a central-contracts question of
    // another side is still open.
    CTeam& club = addClub(1001);
    CStaff& user = addStaff(7, 0, 1);
    user.mi_countryPost = 0;
    CStaffJob past;
    past.mi_side = 3;
    past.mo_end.mi_day = 10;
    past.mo_end.mi_month = 3;
    past.mo_end.mi_year = 2012;
    user.mc_jobHistory.push_back(past);
    db_coaches[0].mc_jobHistory.push_back(past);
    db_countries.emplace_back();
    db_countries[0].mi_id = 5;
    CCoachMessage contracts;
    contracts.mi_kind = 6008;
    contracts.mi_side1 = 5;
    db_coaches[0].mc_messages.push_back(contracts);
    db_coaches[0].mi_club = 1001;

    // His country post is already 0, so nothing is given up: message 6008 and the ended job stay,
    // and only the staff history gains an entry for the new club.
    club.appointCoach(7);
    EXPECT_EQ(7, club.mi_coach);
    EXPECT_EQ(6008, db_coaches[0].mc_messages[0].mi_kind);
    EXPECT_EQ(10, db_coaches[0].mc_jobHistory[0].mo_end.mi_day);
    ASSERT_EQ(2u, db_staff[0].mc_jobHistory.size());
    EXPECT_EQ(10, db_staff[0].mc_jobHistory[0].mo_end.mi_day);
    EXPECT_EQ(1001, m_game.mi_userTeam);
}

TEST_F(ClubManagementTest, ApplicationsAreListedAndToldOnlyToTheApplicant)
{
    CTeam& club = addClub(1001);
    db_coaches.emplace_back();
    db_coaches[1].mi_id = 8;

    // An application adds a job entry of kind 0. Its news of kind 10, dated the next day, goes
    // only to the applicant's coach record.
    club.applyForCoachJob(8);
    ASSERT_EQ(1u, club.mc_jobs.size());
    EXPECT_EQ(0, club.mc_jobs[0].mi_kind);
    EXPECT_EQ(8, club.mc_jobs[0].mi_staff);
    EXPECT_EQ(nullptr, newsOfKind(10));
    ASSERT_EQ(1u, db_coaches[1].mc_news.size());
    const CNewsItem& news = db_coaches[1].mc_news[0];
    EXPECT_EQ(10, news.mi_kind);
    EXPECT_EQ(2, news.mi_day);
    EXPECT_TRUE(hasEntry(news.mv_entries, 2, 1001));
    EXPECT_TRUE(hasEntry(news.mv_entries, 4, 8));

    // An applicant who is no career coach is listed without news.
    club.applyForCoachJob(30);
    EXPECT_EQ(2u, club.mc_jobs.size());
    EXPECT_TRUE(db_coaches[0].mc_news.empty());
    EXPECT_EQ(1u, db_coaches[1].mc_news.size());
}

// ---------------------------------------------------------------------------
// Releases and contracts

TEST_F(ClubManagementTest, ReleaseNeedsTheMinimumSquadUnlessForced)
{
    struct Case {
        const char* what;
        int squad;
        uint8_t forced;
        int32_t result;
    };
    // The minimum squad allows a release and one fewer refuses it; forcing ignores the squad size.
    const Case cases[] = {
        {"one short of the minimum", kReleaseMinimumSquad - 1, 0, kReleaseRefused},
        {"the minimum", kReleaseMinimumSquad, 0, kReleaseDone},
        {"forced from a small squad", 3, 1, kReleaseDone},
    };
    for (const Case& c : cases) {
        clearPeopleTables();
        db_coaches.emplace_back();
        db_coaches[0].mi_id = 7;
        db_coaches[0].mi_club = 1001; // the user runs the club
        CTeam& club = addClub(1001);
        // Player i goes into squad slot i, so the target, player 1, sits in slot 1 and player 2 in
        // slot 2.
        for (int i = 0; i < c.squad; ++i) {
            const int32_t p = addPlayer();
            db_players[p].mi_nhTeam = 1001;
            club.mi_squad[i] = p;
        }
        const int32_t target = 1;
        CPlayer& p = db_players[target];
        p.mf_morale = 77.0f;
        p.mc_nhContract.mi_salary = 20000;
        p.mc_nhContract.mi_years = 2;
        p.mc_nhContract.mi_status = 5;
        // The target also holds an XI slot and a captaincy, both of which a release must clear.
        club.mi_xi[1][3] = target;
        club.mi_captains[2] = target;

        // Kind 1 names the club in mi_nhTeam and its contract mc_nhContract.
        EXPECT_EQ(c.result, releaseFromClub(target, 1, c.forced)) << c.what;
        const CTeam& after = db_teams[0];
        if (c.result == kReleaseDone) {
            EXPECT_EQ(0, p.mi_nhTeam) << c.what;
            EXPECT_EQ(0, after.mi_squad[0]) << c.what;
            EXPECT_EQ(2, after.mi_squad[1]) << c.what; // compacted
            EXPECT_EQ(-1, after.mi_squad[c.squad - 1]) << c.what;
            EXPECT_EQ(-1, after.mi_xi[1][3]) << c.what;
            EXPECT_EQ(-1, after.mi_captains[2]) << c.what;
            EXPECT_EQ(0, p.mc_nhContract.mi_salary) << c.what;
            EXPECT_EQ(0, p.mc_nhContract.mi_years) << c.what;
            EXPECT_EQ(5, p.mc_nhContract.mi_status) << c.what; // a central contract stays
            // A done release leaves morale at 61 from 77 and records a move from 1001 to 0 in the
            // game's season; a refusal drops morale further, to 38.
            EXPECT_EQ(61.0f, p.mf_morale) << c.what;
            ASSERT_EQ(1u, db_transfers.size()) << c.what;
            EXPECT_EQ(1001, db_transfers[0].mi_from);
            EXPECT_EQ(0, db_transfers[0].mi_to);
            EXPECT_EQ(target, db_transfers[0].mi_player);
            EXPECT_EQ(374, db_transfers[0].mo_date.mi_season);
            EXPECT_NE(nullptr, messageOfKind(5001)) << c.what;
        } else {
            EXPECT_EQ(1001, p.mi_nhTeam) << c.what;
            EXPECT_EQ(target, after.mi_squad[1]) << c.what;
            EXPECT_EQ(target, after.mi_captains[2]) << c.what;
            EXPECT_EQ(20000, p.mc_nhContract.mi_salary) << c.what;
            EXPECT_EQ(38.0f, p.mf_morale) << c.what;
            EXPECT_TRUE(db_transfers.empty()) << c.what;
            const CCoachMessage* news = messageOfKind(5004);
            ASSERT_NE(nullptr, news) << c.what;
            EXPECT_TRUE(hasEntry(news->mv_entries, 1, target));
            EXPECT_TRUE(hasEntry(news->mv_entries, 2, 1001));
        }
    }
    // The refusal text contains the minimum squad number.
    EXPECT_NE(nullptr, strstr(getReleaseRefusalText(), std::to_string(kReleaseMinimumSquad).c_str()));
}

TEST_F(ClubManagementTest, ReleaseFromAClubThatDoesNotExistChangesNothing)
{
    addClub(1001);
    const int32_t p = addPlayer();
    db_players[p].mi_shTeam = 2002;
    db_players[p].mf_morale = 60.0f;
    // Kind 2 names mi_shTeam, 2002, which is not in db_teams. Even when forced, the release is
    // refused and logged, and nothing changes.
    EXPECT_EQ(kReleaseRefused, releaseFromClub(p, 2, 1));
    EXPECT_EQ(2002, db_players[p].mi_shTeam);
    EXPECT_EQ(60.0f, db_players[p].mf_morale);
    EXPECT_TRUE(logContains("releaseFromClub: player 0, no club 2002"));
    // Kind 5 and player 99, beyond g_playerCount, are refused as well.
    EXPECT_EQ(kReleaseRefused, releaseFromClub(p, 5, 1));
    EXPECT_EQ(kReleaseRefused, releaseFromClub(99, 1, 1));
}

TEST_F(ClubManagementTest, ClubContractTermsFollowAbilityAgeAndTestRecord)
{
    CTeam& club = addClub(1001);
    club.mf_balance = 0.0f;
    const int32_t p = addPlayer(1980);
    CPlayer& player = db_players[p];
    player.mi_nhTeam = 1001;
    // Ability 60.
    for (int32_t* skill : {&player.mi_frontFoot, &player.mi_backFoot, &player.mi_offside, &player.mi_onside,
                           &player.mi_bowlSkill, &player.mi_consistency, &player.mi_variation, &player.mi_movement,
                           &player.mi_keepingCatching, &player.mi_keepingMovement})
        *skill = 60;
    // 40 first-class matches keep the salary clear of the experience cut.
    player.mc_stats[0].mi_matches = 40;

    struct Case {
        const char* what;
        int tests;
        int runs;
        float salary; // before the random reduction
    };
    // The base salary is ability 60 x 400 = 24000. More than 15 Tests averaging above 40 multiply
    // it by 1.2, and above 50 by 1.4: 1002 runs / 20 innings = 50.1 gives 33600.
    const Case cases[] = {
        {"15 Tests: no bonus", 15, 1002, 24000.0f},
        {"16 Tests averaging 50.0", 16, 1000, 24000.0f * 1.2f},
        {"16 Tests averaging 50.1", 16, 1002, 24000.0f * 1.4f},
    };
    for (const Case& c : cases) {
        player.mc_stats[3].mi_matches = c.tests;
        player.mc_stats[3].mi_innings = 20;
        player.mc_stats[3].mi_notOuts = 0;
        player.mc_stats[3].mi_runs = c.runs;
        EXPECT_EQ(TEAM_KIND_SENIOR, setClubContract(p, 1001)) << c.what;
        // The stored salary is the expected one less a random 1000, 1500 or 2000.
        const int32_t reduction = static_cast<int32_t>(c.salary) - player.mc_nhContract.mi_salary;
        EXPECT_TRUE(reduction == 1000 || reduction == 1500 || reduction == 2000) << c.what << " " << reduction;
        EXPECT_GE(player.mc_nhContract.mi_years, 1);
        EXPECT_LE(player.mc_nhContract.mi_years, 4);
    }

    // A young player at a rich club: 60 x 12.5 + 800000 / 40 x 0.5 is below
    // the floor of 12000.
    player.mi_birthYear = 1990;
    club.mf_balance = 800000.0f;
    player.mc_stats[0].mi_matches = 0;
    player.mc_nhContract.mi_status = 2; // an overseas player signs for one season
    // The floor lifts the salary to 12000 before the reduction, leaving 11000, 10500 or 10000.
    setClubContract(p, 1001);
    const int32_t salary = player.mc_nhContract.mi_salary;
    EXPECT_TRUE(salary == 11000 || salary == 10500 || salary == 10000) << salary;
    EXPECT_EQ(1, player.mc_nhContract.mi_years);

    // An unknown club returns 0 and is logged.
    EXPECT_EQ(0, setClubContract(p, 7777));
    EXPECT_TRUE(logContains("no club 7777"));
}

// ---------------------------------------------------------------------------
// Money, moves and friendlies

TEST_F(ClubManagementTest, SalaryBudgetsAndTheSalaryTotal)
{
    db_countries.emplace_back();
    db_countries[0].mi_id = 4;
    db_countries[0].mi_regionGroup = 4;
    db_countries.emplace_back();
    db_countries[1].mi_id = 5;
    db_countries[1].mi_regionGroup = 2;
    CTeam& north = addClub(1001, 4);
    // A budget is half the balance, truncated: 650123.9 / 2 = 325061.95 gives 325061, and 500001
    // gives 250000. The class 3 club gets 0.
    north.mf_balance = 650123.9f;
    addClub(1002, 5).mf_balance = 500001.0f;
    CTeam& league = addClub(3001, 4);
    league.mi_class = 3;
    league.mf_balance = 900000.0f;

    resetSalaryBudgets();
    EXPECT_EQ(325061, db_teams[0].mi_salaryBudget);
    EXPECT_EQ(250000, db_teams[1].mi_salaryBudget);
    EXPECT_EQ(0, db_teams[2].mi_salaryBudget);

    // Player i sits in slot 2i of the first club and in slot i of the second.
    for (int i = 0; i < 3; ++i) {
        const int32_t p = addPlayer();
        db_players[p].mc_nhContract.mi_salary = 10000 * (i + 1);
        db_players[p].mc_shContract.mi_salary = 7;
        db_teams[0].mi_squad[i * 2] = p;
        db_teams[1].mi_squad[i] = p;
    }
    // The first club sums the mc_nhContract salaries, 10000 + 20000 + 30000. The second sums the
    // mc_shContract ones, 3 x 7 = 21.
    EXPECT_EQ(60000, db_teams[0].getSalaryTotal());
    EXPECT_EQ(21, db_teams[1].getSalaryTotal());
}

TEST_F(ClubManagementTest, MovesListedBySeasonAndDirection)
{
    CTeam& club = addClub(1001);
    const int32_t p = addPlayer();
    auto move = [](int32_t from, int32_t to, int32_t season) {
        CTransfer t;
        t.mi_from = from;
        t.mi_to = to;
        t.mi_player = 0;
        t.mo_date.mi_season = season;
        db_transfers.push_back(t);
    };
    // Moves 0 to 3: move 0 comes into the club in 374, move 1 leaves it in 374, move 2 comes into
    // it in 375, and move 3 does not touch it.
    move(-3, 1001, 374);
    move(1001, 0, 374);
    move(2002, 1001, 375);
    move(2002, 3003, 374);

    // The list's old content (99) is replaced, not appended to.
    std::vector<int32_t> list = {99};
    // Season 0 takes every season. Direction 1 lists moves to the club and 0 lists moves from it,
    // as indices into db_transfers.
    club.listTransfers(0, 1, list);
    EXPECT_EQ((std::vector<int32_t>{0, 2}), list);
    club.listTransfers(374, 1, list);
    EXPECT_EQ((std::vector<int32_t>{0}), list);
    club.listTransfers(0, 0, list);
    EXPECT_EQ((std::vector<int32_t>{1}), list);
    club.listTransfers(375, 0, list);
    EXPECT_TRUE(list.empty());

    // getPlayerName gives the player record's names when mi_player indexes a player, and the
    // stored ms_name when it is -1.
    EXPECT_STREQ("Ned Rowe", getTransfer(0).getPlayerName());
    CTransfer gone;
    gone.mi_player = -1;
    copyFieldText(gone.ms_name, "Old Timer");
    EXPECT_STREQ("Old Timer", gone.getPlayerName());
    (void)p;
}

TEST_F(ClubManagementTest, MoveImageIsOneHundredBytesAndReadsBack)
{
    CTransfer t;
    t.mo_date.mi_day = 12;
    t.mo_date.mi_month = 9;
    t.mo_date.mi_year = 2013;
    t.mo_date.mi_season = 376;
    t.mi_from = -4;
    t.mi_to = 1009;
    t.mi_player = -1;
    // The name is filled without a terminator, so the writer has to cut it.
    memset(t.ms_name, 'Q', sizeof(t.ms_name));
    ByteWriter out;
    writeTransfer(out, t);
    ASSERT_EQ(kTransferImageSize, out.size());
    EXPECT_EQ(0, out.bytes()[99]); // the name keeps its terminator

    CTransfer back;
    ByteReader in(out.bytes());
    readTransfer(in, back);
    EXPECT_TRUE(in.ok());
    EXPECT_EQ(376, back.mo_date.mi_season);
    EXPECT_EQ(12, back.mo_date.mi_day);
    EXPECT_EQ(-4, back.mi_from);
    EXPECT_EQ(1009, back.mi_to);
    // Reading back yields the 51 characters written before the terminator.
    EXPECT_EQ(std::string(51, 'Q'), back.ms_name);

    // A short image leaves the reader failed, the name terminated.
    ByteReader shortIn(out.bytes().data(), 60);
    CTransfer partial;
    readTransfer(shortIn, partial);
    EXPECT_FALSE(shortIn.ok());
    EXPECT_EQ(0, partial.ms_name[0]);
}

TEST_F(ClubManagementTest, FriendliesOfThisSeasonAreCountedByKind)
{
    auto fixture = [](int32_t home, int32_t away, int32_t competition, int32_t season) {
        CFixture f;
        f.mi_homeTeam = home;
        f.mi_awayTeam = away;
        f.mi_compo = competition;
        f.mo_date.mi_season = season;
        db_fixtures.push_back(f);
    };
    // Six fixtures of club 1001 in season 374, one of the same competition in 375, and one of 1002
    // without 1001.
    fixture(1001, 1315, 494, 374);
    fixture(1316, 1001, 497, 374);
    fixture(1001, 1317, 498, 374);
    fixture(1318, 1001, 498, 374);
    fixture(1001, 1317, 499, 374);
    fixture(1001, 1317, 499, 375);
    fixture(1002, 1317, 499, 374);
    fixture(1001, 1002, 12, 374);

    // Kinds 1 to 3 count 2, 2 and 1, five of the six fixtures 1001 plays this season; kinds 0 and
    // 4 match nothing.
    EXPECT_EQ(2, countTeamFixturesThisSeason(1001, 1));
    EXPECT_EQ(2, countTeamFixturesThisSeason(1001, 2));
    EXPECT_EQ(1, countTeamFixturesThisSeason(1001, 3));
    EXPECT_EQ(0, countTeamFixturesThisSeason(1001, 4));
    EXPECT_EQ(0, countTeamFixturesThisSeason(1001, 0));
}

// Every bonus and cut of a club contract's salary, each on both sides of its
// bound: the Test batting and bowling averages and the wicket counts that
// open them, the first-class experience, a Test retirement; then the random
// reduction of 1000, 1500 or 2000.
TEST_F(ClubManagementTest, ClubSalaryBonusesOnBothSidesOfEveryBound)
{
    CTeam& club = addClub(1001);
    club.mf_balance = 0.0f;
    const int32_t index = addPlayer(1980);
    CPlayer& player = db_players[index];
    player.mi_nhTeam = 1001;
    for (int32_t* skill : {&player.mi_frontFoot, &player.mi_backFoot, &player.mi_offside, &player.mi_onside,
                           &player.mi_bowlSkill, &player.mi_consistency, &player.mi_variation, &player.mi_movement,
                           &player.mi_keepingCatching, &player.mi_keepingMovement})
        *skill = 60;
    // Ability x 400 is the salary before any factor: 24000 for ability 60.
    const float base = player.getAbility() * 400.0f;
    // Each case's factors multiply the base. Batting above 40 gives x 1.2. Bowling needs more than
    // 15 wickets, then an average below 25 gives x 1.4 and below 30 gives x 1.2. More than 300
    // wickets adds x 1.3, fewer than 30 first-class matches give x 0.5, and a Test retirement
    // gives x 0.75.
    struct Case {
        const char* what;
        int32_t tests, runs, wickets, conceded, firstClass;
        uint8_t retired;
        std::vector<float> factors;
    };
    // 20 innings, no not-outs: runs / 20 is the batting average.
    const Case cases[] = {
        {"averaging 40.0", 16, 800, 0, 0, 40, 0, {}},
        {"averaging 40.05", 16, 801, 0, 0, 40, 0, {1.2f}},
        {"averaging 50.05 over 15 Tests", 15, 1001, 0, 0, 40, 0, {}},
        {"15 wickets at 20", 16, 0, 15, 300, 40, 0, {}},
        {"16 wickets at 24.9", 16, 0, 16, 398, 40, 0, {1.4f}},
        {"16 wickets at 25.0", 16, 0, 16, 400, 40, 0, {1.2f}},
        {"16 wickets at 29.9", 16, 0, 16, 479, 40, 0, {1.2f}},
        {"16 wickets at 30.0", 16, 0, 16, 480, 40, 0, {}},
        {"300 wickets at 31", 16, 0, 300, 9300, 40, 0, {}},
        {"301 wickets at 31", 16, 0, 301, 9331, 40, 0, {1.3f}},
        {"301 wickets at 20", 16, 0, 301, 6020, 40, 0, {1.4f, 1.3f}},
        {"all of them", 16, 1002, 301, 6020, 40, 0, {1.4f, 1.4f, 1.3f}},
        {"29 first-class matches", 16, 0, 0, 0, 29, 0, {0.5f}},
        {"30 first-class matches", 16, 0, 0, 0, 30, 0, {}},
        {"retired from Tests", 16, 0, 0, 0, 40, 1, {0.75f}},
        {"retired, inexperienced", 16, 0, 0, 0, 10, 1, {0.5f, 0.75f}},
    };
    // Indexed by the same randomDraw(3) that the contract makes after the same seed.
    const float reductions[3] = {1000.0f, 1500.0f, 2000.0f};
    int seed = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CHistoryRecord& tests = player.mc_stats[3];
        tests.mi_matches = c.tests;
        tests.mi_innings = 20;
        tests.mi_notOuts = 0;
        tests.mi_runs = c.runs;
        tests.mi_wickets = c.wickets;
        tests.mi_runsConceded = c.conceded;
        player.mc_stats[0].mi_matches = c.firstClass;
        player.mb_retiredTest = c.retired;
        float s = base;
        for (float f : c.factors)
            s *= f;
        // The floor applies after every factor: retired and inexperienced give 24000 x 0.5 x 0.75
        // = 9000, which is raised to 12000.
        if (s < 12000.0f)
            s = 12000.0f;
        ++seed;
        // Seeding, drawing and seeding again with the same seed lets setClubContract make the draw
        // the test has just made.
        seedRandom(seed);
        s -= reductions[randomDraw(3)];
        seedRandom(seed);
        setClubContract(index, 1001);
        // The expected value is truncated to a whole number; for example, 301 wickets at 20 give
        // 24000 x 1.4 x 1.3 = 43680 less the draw.
        EXPECT_EQ(static_cast<int32_t>(s), player.mc_nhContract.mi_salary);
    }
}

// Removing a captaincy by its kind: 0 all three, 1..3 one slot each with its
// news kind; -1 and 4 change nothing at all.
TEST_F(ClubManagementTest, RemovingEachKindOfCaptaincy)
{
    CTeam& club = addClub(1001);
    const int32_t a = addPlayer();
    const struct {
        int32_t kind;
        std::vector<int32_t> left;  // the three slots after
        bool removed;
    } cases[] = {{0, {-1, -1, -1}, true}, {1, {-1, a, a}, true}, {2, {a, -1, a}, true},
                 {3, {a, a, -1}, true},   {4, {a, a, a}, false}, {-1, {a, a, a}, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.kind);
        // Every slot is reset to a, and the coach's messages and news are cleared, so each case
        // starts alike.
        for (int32_t& captain : club.mi_captains)
            captain = a;
        db_players[a].mf_morale = 50.0f;
        db_coaches[0].mc_messages.clear();
        db_coaches[0].mc_news.clear();
        club.removeCaptain(a, c.kind, 1);
        EXPECT_EQ(c.left, std::vector<int32_t>(std::begin(club.mi_captains), std::end(club.mi_captains)));
        EXPECT_EQ(c.removed ? 0.0f : 50.0f, db_players[a].mf_morale);
        if (c.removed) {
            // 9205 plus the kind: 9205 when all three slots are cleared, 9206 to 9208 for one
            // slot.
            EXPECT_NE(nullptr, messageOfKind(9205 + c.kind));
        }
    }
}

// A club coach's security never rises above 100; with sackings stopped it is
// held at 100 whatever the result.
TEST_F(ClubManagementTest, ClubSecurityIsHeldAtOneHundred)
{
    CTeam& club = addClub(1001);
    club.mi_coach = 5;
    addStaff(5, 1001);
    club.mf_jobSecurity = 99.5f;
    club.updateCoachSecurity(1, 10.0f);  // x 1.02625
    // 99.5 x 1.02625 = 102.1, which is capped at 100.
    EXPECT_EQ(100.0f, club.mf_jobSecurity);
    m_game.mb_noSackings = 1;
    club.mf_jobSecurity = 76.0f;
    // With sackings stopped, even a loss from 76 ends at 100 and the coach stays.
    club.updateCoachSecurity(2, 0.0f);
    EXPECT_EQ(100.0f, club.mf_jobSecurity);
    EXPECT_EQ(5, club.mi_coach);
    // Sets the flag back to the fixture's value.
    m_game.mb_noSackings = 0;
}

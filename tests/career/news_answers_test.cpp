// Answers to the inbox messages that ask for one, on a tournament career of
// the default world: squads submitted with the wrong size or confirmed, job
// offers accepted and declined, and the screen each answer asks for.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "world/cricket.h"
#include "career/news_answers.h"
#include "career_runner.h"
#include "competitions/career_start.h"
#include "data/default_world.h"
#include "people/country.h"
#include "people/national_squads.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"

namespace {

class NewsAnswersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        ASSERT_NE(nullptr, mkdtemp(m_folder));
        ASSERT_TRUE(loadDefaultWorld(m_folder, 17));
        fillDefaultSquads();
    }

    void TearDown() override
    {
        resetDatabase();
        g_cricket = m_saved;
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // A message of the kind in the user coach's inbox, naming the sides.
    CCoachMessage& post(int32_t kind, std::initializer_list<CNewsEntry> entries, int32_t side = 0)
    {
        CCoachMessage m;
        m.mi_aux0 = ++g_messageCounter;
        m.mi_kind = kind;
        m.mi_side1 = side;
        m.mv_entries = entries;
        m.mb_needsAnswer = 1;
        m.mb_firstAnswer = 1;
        m.mb_secondAnswer = 1;
        m.ms_body = "Body";
        std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
        inbox.push_back(m);
        return inbox.back();
    }

    CCoachMessage* byId(int32_t id)
    {
        for (CCoachMessage& m : db_coaches[0].mc_messages)
            if (m.mi_aux0 == id)
                return &m;
        return nullptr;
    }

    // Senior clubs of a country with an April season and one with an
    // October season, the tournament career starting in October.
    int32_t clubOfSeason(bool aprilSeason)
    {
        for (int32_t club : defaultSeniorClubs()) {
            const CTeam& t = getTeam(getTeamIndex(club));
            if ((domesticSeasonStartMonth(t.mi_country) == 4) == aprilSeason)
                return club;
        }
        return -1;
    }

    CCricket m_game;
    char m_folder[64] = "/tmp/kestrove_answers_XXXXXX";

private:
    CCricket* m_saved = nullptr;
};

} // namespace

TEST_F(NewsAnswersTest, SquadOfTheWrongSizeIsRefusedAndStaysPending)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    CCountry& side = getCountry(getCountryIndex(1));
    side.mi_squadType = 0;  // home Tests: 14 players
    side.mi_squads[0].clear();
    for (int32_t p = 0; p < 15; ++p)
        side.mi_squads[0].push_back(p);
    const int32_t id = post(6003, {{NEWS_ENTRY_COUNTRY, 1}}, 1).mi_aux0;

    const NewsAnswer answer = applyNewsResponse(*byId(id));
    EXPECT_FALSE(answer.done);
    EXPECT_EQ(0, answer.next.screen);
    const CCoachMessage& m = *byId(id);
    const std::string text = "The squad isn't valid as you don't have the correct number of players. "
                             "You have 15 selected and need 14. ";
    // The question keeps its headline; the refusal is its story.
    EXPECT_EQ("Body", m.headlineText());
    EXPECT_EQ(text, m.storyText());
    EXPECT_EQ(0, m.mb_answered);
    EXPECT_EQ(0, side.mb_squadConfirmed[0]);
    EXPECT_EQ(SQUAD_PROBLEM_WRONG_SIZE, g_squadProblemCode);

    // "Adjust Squad" opens the squad page of the side and leaves it pending.
    const NewsAnswer adjust = completeNewsOffer(*byId(id));
    EXPECT_TRUE(adjust.done);
    EXPECT_EQ(123, adjust.next.screen);
    EXPECT_EQ(1, adjust.next.country);
    EXPECT_EQ(kCountrySquadPage, adjust.next.countryPage);
    EXPECT_EQ(0, byId(id)->mb_answered);
}

TEST_F(NewsAnswersTest, ValidTwentyOverSquadIsConfirmed)
{
    ASSERT_TRUE(buildTournamentCareer(2));
    CCountry& side = getCountry(getCountryIndex(2));
    side.mi_squadType = 6;
    // Sixteen players the squad check accepts.
    std::vector<int32_t> candidates;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()); ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2 && !db_players[static_cast<size_t>(p)].mb_injured)
            candidates.push_back(p);
    bool valid = false;
    for (int attempt = 0; attempt < 200 && candidates.size() >= 16 && !valid; ++attempt) {
        side.mi_squads[2].assign(candidates.begin(), candidates.begin() + 16);
        valid = side.validateSquad();
        if (!valid && g_squadProblemPlayer >= 0)
            candidates.erase(std::find(candidates.begin(), candidates.end(), g_squadProblemPlayer));
        else if (!valid)
            break;
    }
    ASSERT_TRUE(valid);
    // The one-day list holds two other players, at their clubs: confirming
    // the twenty-over squad calls up its own sixteen only.
    const std::vector<int32_t> oneDay(candidates.end() - 2, candidates.end());
    ASSERT_EQ(oneDay.end(), std::find_first_of(oneDay.begin(), oneDay.end(), side.mi_squads[2].begin(),
                                               side.mi_squads[2].end()));
    side.mi_squads[1] = oneDay;
    for (int32_t p : oneDay)
        db_players[static_cast<size_t>(p)].mb_away = 0;
    const int32_t id = post(6007, {{NEWS_ENTRY_COUNTRY, 2}}, 2).mi_aux0;

    const NewsAnswer answer = applyNewsResponse(*byId(id));
    EXPECT_FALSE(answer.done);
    const CCoachMessage& m = *byId(id);
    EXPECT_EQ("The T20 squad has been confirmed.", m.ms_body);
    EXPECT_EQ("The T20 squad has been confirmed.", m.ms_extra);
    EXPECT_EQ(1, m.mb_answered);
    EXPECT_EQ(1, side.mb_squadConfirmed[3]);
    EXPECT_EQ(2, side.mi_xiFormat);
    for (int32_t p : side.mi_squads[2]) {
        EXPECT_EQ(1, db_players[static_cast<size_t>(p)].mb_away) << "player " << p;
        EXPECT_EQ(1, db_players[static_cast<size_t>(p)].mi_awayKind) << "player " << p;  // international duty
    }
    for (int32_t p : oneDay)
        EXPECT_EQ(0, db_players[static_cast<size_t>(p)].mb_away) << "player " << p;
}

TEST_F(NewsAnswersTest, AcceptingAClubOfferDeclinesTheOthers)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    const int32_t staff = db_coaches[0].mi_id;
    // An April club in the April half of the year is in season.
    m_game.mo_date.mi_season = 376;
    const int32_t wanted = clubOfSeason(true);
    ASSERT_GT(wanted, 0);
    int32_t other = -1;
    for (int32_t club : defaultSeniorClubs())
        if (club != wanted)
            other = club;
    // He runs the other club, with its contract list waiting.
    db_coaches[0].mi_club = other;
    findStaff(staff)->mi_club = other;
    getTeam(getTeamIndex(other)).mi_coach = staff;
    const int32_t contracts = post(7015, {}).mi_aux0;
    const int32_t first = post(11, {{NEWS_ENTRY_CLUB, other}, {NEWS_ENTRY_STAFF, staff}}).mi_aux0;
    const int32_t chosen = post(11, {{NEWS_ENTRY_CLUB, wanted}, {NEWS_ENTRY_STAFF, staff}}).mi_aux0;
    const int32_t country = post(25, {{NEWS_ENTRY_COUNTRY, 3}, {NEWS_ENTRY_STAFF, staff}}).mi_aux0;

    const NewsAnswer answer = applyNewsResponse(*byId(chosen));
    EXPECT_FALSE(answer.done);
    EXPECT_EQ(0, answer.next.screen);
    EXPECT_EQ(wanted, db_coaches[0].mi_club);
    EXPECT_EQ(1, db_coaches[0].mi_employed);
    EXPECT_EQ(wanted, findStaff(staff)->mi_club);
    EXPECT_EQ(staff, getTeam(getTeamIndex(wanted)).mi_coach);
    EXPECT_EQ("The job offer was accepted.", byId(chosen)->ms_body);
    EXPECT_EQ(1, byId(chosen)->mb_answered);
    EXPECT_EQ("The job offer was declined.", byId(first)->ms_body);
    EXPECT_EQ("The job offer was declined.", byId(first)->ms_extra);
    EXPECT_EQ(1, byId(first)->mb_answered);
    EXPECT_EQ(1, byId(contracts)->mb_answered);
    EXPECT_NE(staff, getTeam(getTeamIndex(other)).mi_coach);
    // An offer of another kind is not touched.
    EXPECT_EQ(0, byId(country)->mb_answered);
}

TEST_F(NewsAnswersTest, AcceptingOutOfSeasonArmsTheAutoSimulation)
{
    // An April club in the October half is out of season; its former coach
    // is the career coach of the run before.
    const int32_t club = clubOfSeason(true);
    ASSERT_GT(club, 0);
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "auto-simulation running" : "auto-simulation off");
        db_coaches.clear();
        ASSERT_TRUE(buildTournamentCareer(0));
        const int32_t staff = db_coaches[0].mi_id;
        m_game.mb_autoSimulating = running ? 1 : 0;
        const int32_t id = post(11, {{NEWS_ENTRY_CLUB, club}, {NEWS_ENTRY_STAFF, staff}}).mi_aux0;
        const NewsAnswer answer = applyNewsResponse(*byId(id));
        EXPECT_TRUE(answer.done);
        EXPECT_EQ(running ? 128 : 0, answer.next.screen);
        EXPECT_EQ(1, m_game.mb_autoSimulating);
        EXPECT_EQ(club, db_coaches[0].mi_club);
    }
}

TEST_F(NewsAnswersTest, DecliningRecordsTheOfferAndFollowsTheAutoSimulation)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    const int32_t staff = db_coaches[0].mi_id;
    const int32_t club = defaultSeniorClubs().front();
    for (bool running : {false, true}) {
        SCOPED_TRACE(running ? "auto-simulation running" : "auto-simulation off");
        m_game.mb_autoSimulating = running ? 1 : 0;
        const size_t jobs = getTeam(getTeamIndex(club)).mc_jobs.size();
        const int32_t id = post(11, {{NEWS_ENTRY_CLUB, club}, {NEWS_ENTRY_STAFF, staff}}).mi_aux0;
        const NewsAnswer answer = completeNewsOffer(*byId(id));
        EXPECT_EQ(running, answer.done);
        EXPECT_EQ(running ? 128 : 0, answer.next.screen);
        EXPECT_EQ("The job offer was declined.", byId(id)->ms_body);
        EXPECT_EQ(1, byId(id)->mb_answered);
        const std::vector<CTeamJob>& list = getTeam(getTeamIndex(club)).mc_jobs;
        ASSERT_EQ(jobs + 1, list.size());
        EXPECT_EQ(1, list.back().mi_kind);
        EXPECT_EQ(staff, list.back().mi_staff);
    }
    EXPECT_LE(db_coaches[0].mi_club, 0);
}

TEST_F(NewsAnswersTest, AcceptingACountryOfferReturnsToTheNews)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    const int32_t staff = db_coaches[0].mi_id;
    m_game.mb_autoSimulating = 1;
    const int32_t id = post(25, {{NEWS_ENTRY_COUNTRY, 4}, {NEWS_ENTRY_STAFF, staff}}).mi_aux0;
    const NewsAnswer answer = applyNewsResponse(*byId(id));
    EXPECT_TRUE(answer.done);
    EXPECT_EQ(105, answer.next.screen);
    EXPECT_EQ(0, m_game.mb_autoSimulating);
    EXPECT_EQ(4, db_coaches[0].mi_countryPost);
    EXPECT_EQ(staff, getCountry(getCountryIndex(4)).mi_coach);
    EXPECT_EQ("The job offer was accepted.", byId(id)->ms_body);
}

TEST_F(NewsAnswersTest, OtherKindsAndAnswersWithoutSubjects)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    // A job offer that names nobody changes nothing.
    const int32_t empty = post(11, {}).mi_aux0;
    EXPECT_TRUE(applyNewsResponse(*byId(empty)).done);
    EXPECT_EQ(0, byId(empty)->mb_answered);

    // The contract list opens the country's contract page without answering.
    const int32_t list = post(6008, {{NEWS_ENTRY_COUNTRY, 1}}).mi_aux0;
    db_coaches[0].mb_options[kCoachOptionFollowOtherAuctions] = 0;
    const NewsAnswer contracts = applyNewsResponse(*byId(list));
    EXPECT_TRUE(contracts.done);
    EXPECT_EQ(123, contracts.next.screen);
    EXPECT_EQ(kCountryContractsPage, contracts.next.countryPage);
    EXPECT_EQ(1, db_coaches[0].mb_contractListShown);
    EXPECT_EQ(kCountryContractsPage, db_coaches[0].mi_countryScreenPage);
    EXPECT_EQ(0, db_coaches[0].mb_options[kCoachOptionFollowOtherAuctions]); // the coach's own option is kept
    EXPECT_EQ(0, byId(list)->mb_answered);
    EXPECT_FALSE(completeNewsOffer(*byId(list)).done);

    // Either answer to the contracts message settles it.
    const int32_t a = post(7015, {}).mi_aux0;
    EXPECT_FALSE(applyNewsResponse(*byId(a)).done);
    EXPECT_EQ(1, byId(a)->mb_answered);

    // An auction watched, then one ignored.
    db_auctions.resize(2);
    db_auctions[1].mi_id = 77;
    db_auctions[1].mi_valueA = 5;
    const int32_t watch = post(9600, {}).mi_aux0;
    byId(watch)->mi_aux1 = 77;
    EXPECT_TRUE(applyNewsResponse(*byId(watch)).done);
    EXPECT_EQ("You watched the auction", byId(watch)->ms_extra);
    EXPECT_EQ(1, db_auctions[1].mb_watched);
    const int32_t ignore = post(9600, {}).mi_aux0;
    byId(ignore)->mi_aux1 = 77;
    EXPECT_FALSE(completeNewsOffer(*byId(ignore)).done);
    EXPECT_EQ("The auction has been completed", byId(ignore)->ms_extra);
    EXPECT_EQ(0, db_auctions[1].mb_watched);
    EXPECT_EQ(-1, db_auctions[1].mi_valueA);

    // A message without answers.
    const int32_t plain = post(1, {}).mi_aux0;
    EXPECT_FALSE(applyNewsResponse(*byId(plain)).done);
    EXPECT_FALSE(completeNewsOffer(*byId(plain)).done);
    EXPECT_EQ(0, byId(plain)->mb_answered);
}

#include "career/new_career_question.h"
#include "people/squad_selection.h"

// A new career of a national side asks for the tournament squad: refused
// while the side has named nobody, confirmed once the squad is named. The
// career's first days are played as it is built, so the question asked on
// its first day is answered on a later one: the answer rewrites the texts
// of the question (the reply is its headline and its story) and leaves its
// date.
TEST_F(NewsAnswersTest, NewCareersSquadRequest)
{
    const int32_t id = newCareersSquadQuestion(m_game, 1);
    ASSERT_NE(-1, id);
    CCountry& side = getCountry(getCountryIndex(1));
    ASSERT_EQ(6, side.mi_squadType);
    side.mi_squads[2].clear();
    const std::string question = byId(id)->headlineText();
    ASSERT_NE(std::string::npos, question.find("squad")) << question;
    applyNewsResponse(*byId(id));
    // Refused: the question's headline stays in the list, the refusal is
    // told whole in the story.
    EXPECT_EQ(question, byId(id)->headlineText());
    EXPECT_EQ("The squad isn't valid as you don't have the correct number of players. You have 0 selected and "
              "need 16. ",
              byId(id)->storyText());
    EXPECT_EQ(0, byId(id)->mb_answered);

    // Asked on the career's first day, answered on the second.
    EXPECT_EQ(1, byId(id)->mi_day);
    ASSERT_EQ(2, m_game.mo_date.mi_day);

    pickT20Squad(side, true);
    ASSERT_EQ(16u, side.mi_squads[2].size());
    applyNewsResponse(*byId(id));
    const CCoachMessage& confirmed = *byId(id);
    EXPECT_EQ("The T20 squad has been confirmed.", confirmed.headlineText());
    EXPECT_EQ("The T20 squad has been confirmed.", confirmed.storyText());
    EXPECT_EQ(1, confirmed.mi_day);
    EXPECT_EQ(10, confirmed.mi_month);
    EXPECT_EQ(2012, confirmed.mi_year);
    EXPECT_EQ(1, confirmed.mb_answered);
    EXPECT_EQ(1, side.mb_squadConfirmed[3]);
}

// The news screen's panels on the default world: the date and ordinal
// texts, a club's league line, the next fixture, the navigation bar's
// career menus and the lines of today's matches.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "career_runner.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "people/country.h"
#include "data/date.h"
#include "data/default_world.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "people/affiliates.h"
#include "people/staff.h"
#include "people/team.h"
#include "data/tables.h"
#include "screens/career_panels.h"
#include "screens/news/news_panels.h"
#include "app/options.h"

namespace {

class NewsPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        ASSERT_NE(nullptr, mkdtemp(m_folder));
        ASSERT_TRUE(loadDefaultWorld(m_folder, 5));
        fillDefaultSquads();
        g_nextFixtureCheckedDay = -1;
    }

    void TearDown() override
    {
        for (CMatch* m : db_matches)
            delete m;
        db_matches.clear();
        g_navigationBar.listScrollBar.mi_value = 0;
        resetDatabase();
        g_cricket = m_saved;
        std::error_code ignored;
        std::filesystem::remove_all(m_folder, ignored);
    }

    // A career whose coach runs the club, in the ordinary career mode.
    int32_t clubCareer()
    {
        EXPECT_TRUE(buildTournamentCareer(0));
        const int32_t club = defaultSeniorClubs().front();
        db_coaches[0].mi_club = club;
        m_game.mi_gameMode = 1;
        return club;
    }

    static std::string textAt(const CDrawList& list, int x, int y)
    {
        for (const CDrawTextItem& t : list.texts())
            if (t.x == x && t.y == y)
                return t.text;
        return "";
    }

    CCricket m_game;
    char m_folder[64] = "/tmp/kestrove_panels_XXXXXX";

private:
    CCricket* m_saved = nullptr;
};

} // namespace

TEST(NewsTexts, DatesAndOrdinals)
{
    EXPECT_STREQ("05 Mar 2013", formatNewsDate(5, 3, 2013));
    EXPECT_STREQ("15 Mar 2013", formatNewsDate(15, 3, 2013));
    EXPECT_STREQ("31 Dec 2012", formatNewsDate(31, 12, 2012));
    // A month out of range leaves the last text.
    EXPECT_STREQ("31 Dec 2012", formatNewsDate(1, 13, 2012));
    const struct {
        int n;
        const char* text;
    } ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},   {11, "11th"}, {12, "12th"},
                    {13, "13th"}, {20, "20th"}, {21, "21st"}, {22, "22nd"}, {23, "23rd"}, {24, "24th"},
                    {25, "-"},    {0, "-"},     {-3, "-"}};
    for (const auto& o : ordinals)
        EXPECT_STREQ(o.text, ordinalSuffix(o.n)) << o.n;
}

TEST_F(NewsPanelsTest, ClubLeagueLine)
{
    const int32_t club = clubCareer();
    CCompetition league;
    league.mi_id = 77;
    snprintf(league.ms_name, sizeof league.ms_name, "%s", "Test League");
    league.mi_status = 2;
    league.mi_kind = 1;
    league.mi_roundRobinMode = 1;
    league.mi_teamCount = 10;
    for (int k = 0; k < 10; ++k) {
        league.mai_teams[k] = k == 0 ? club : 2000 + k;
        CStandingsRow row;
        row.mi_team = league.mai_teams[k];
        row.mi_position = k + 1;
        league.mvo_standings.push_back(row);
    }
    db_competitions.push_back(league);

    auto lineOf77 = []() {
        for (size_t k = 0; k < g_newsLines.size(); ++k)
            if (g_newsLines[k].mi_id == 77)
                return static_cast<int>(k);
        return -1;
    };
    buildNewsLines();
    int at = lineOf77();
    ASSERT_GE(at, 0);
    EXPECT_EQ(kNewsLineNotStarted, g_newsLines[static_cast<size_t>(at)].mi_state);
    CDrawList list;
    drawNewsPanels(list, at);
    EXPECT_EQ("Test League", textAt(list, 600, 120));
    EXPECT_EQ("Not started", textAt(list, 600, 140));
    // The league's name in yellow, "Not started" in grey.
    auto colourAt = [&list](int x, int y) {
        for (const CDrawTextItem& t : list.texts())
            if (t.x == x && t.y == y)
                return t.colour;
        return -1;
    };
    EXPECT_EQ(7, colourAt(600, 120));
    EXPECT_EQ(8, colourAt(600, 140));

    CCompetition& played = db_competitions.back();
    played.mvo_standings[0].mi_position = 3;
    played.mvo_standings[0].mi_won = 2;
    played.mvo_standings[0].mi_lost = 1;
    played.mvo_standings[0].mi_tied = 1;
    played.mvo_standings[0].mi_drawn = 3;
    played.mvo_standings[0].mi_points = 8;
    // The side above has other figures: the line reads the user's own row.
    played.mvo_standings[1].mi_position = 2;
    played.mvo_standings[1].mi_won = 4;
    played.mvo_standings[1].mi_drawn = 4;
    played.mvo_standings[1].mi_points = 20;
    buildNewsLines();
    at = lineOf77();
    list.clear();
    drawNewsPanels(list, at);
    EXPECT_EQ("3rd", textAt(list, 680, 140));
    // Played counts wins, defeats, ties and draws.
    EXPECT_EQ("7 / 18", textAt(list, 840, 140));
    EXPECT_EQ("8 pts", textAt(list, 940, 140));
    EXPECT_EQ("Pos:", textAt(list, 600, 140));
    EXPECT_EQ("Pld:", textAt(list, 750, 140));
    // The standing in yellow.
    for (int x : {600, 680, 750, 840, 940})
        EXPECT_EQ(7, colourAt(x, 140)) << x;
    // A single round robin: each side played once.
    played.mi_roundRobinMode = 0;
    list.clear();
    drawNewsPanels(list, at);
    EXPECT_EQ("7 / 9", textAt(list, 840, 140));
    played.mi_roundRobinMode = 1;
    // The standing's labels and values share one font.
    int font = -1;
    for (const CDrawTextItem& t : list.texts())
        if (t.y == 140 && t.text == "Pos:")
            font = t.font;
    ASSERT_NE(-1, font);
    for (const CDrawTextItem& t : list.texts())
        if (t.y == 140) {
            EXPECT_EQ(font, t.font) << t.text;
        }

    played.mvo_standings[0].mi_position = 25;
    list.clear();
    drawNewsPanels(list, at);
    EXPECT_EQ("-", textAt(list, 680, 140));
}

TEST_F(NewsPanelsTest, NextFixtureIsTheEarliestWithTheLowerIndexOnATie)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    db_tours.clear();
    db_fixtures.clear();
    CDate day = m_game.mo_date;
    day.advanceDay();
    auto fixture = [&](int32_t away, const CDate& date) {
        CFixture f;
        f.mi_homeTeam = 1;
        f.mi_awayTeam = away;
        f.mi_compo = 508;
        f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
        f.mo_date = date;
        f.mi_ground = db_grounds.front().mi_id;
        db_fixtures.push_back(f);
    };
    CDate later = day;
    later.advanceDay();
    CDate past = m_game.mo_date;
    stepDateBack(past);
    fixture(4, past);
    fixture(5, later);
    fixture(2, day);
    fixture(3, day);
    findUserNextFixture();
    EXPECT_EQ(2, g_userNextFixture);

    CDrawList list;
    drawNewsPanels(list, 0);
    EXPECT_EQ(std::string("vs ") + getCountry(getCountryIndex(2)).ms_name + " (" + db_grounds.front().ms_name + ")",
              textAt(list, 190, kNextFixtureRows[2]));
    EXPECT_EQ(day.toText(), textAt(list, 190, kNextFixtureRows[0]));
    EXPECT_EQ(nextFixtureOppositionTarget(), 123);

    // The search runs once a day.
    db_fixtures.clear();
    findUserNextFixture();
    EXPECT_EQ(2, g_userNextFixture);
    g_nextFixtureCheckedDay = -1;
    findUserNextFixture();
    EXPECT_EQ(-1, g_userNextFixture);
    list.clear();
    drawNewsPanels(list, 0);
    EXPECT_EQ("No fixtures scheduled", textAt(list, 190, kNextFixtureRows[0]));
}

// A club coach's news lines take the leagues of his club's own sides: the
// club's, and its second eleven's and under-19 side's, each once; a league
// of other clubs only gives no line.
TEST_F(NewsPanelsTest, ClubLinesTakeTheLeaguesOfTheClubsOwnSides)
{
    const int32_t club = clubCareer();
    int32_t second = findAffiliateTeam(club, TEAM_KIND_SECOND_XI);
    if (second <= 0) {
        CTeam t = getTeam(getTeamIndex(club));
        t.mi_id = 99001;
        t.mi_kind = TEAM_KIND_SECOND_XI;
        t.mi_parent = club;
        db_teams.push_back(t);
        g_teamCount = static_cast<int32_t>(db_teams.size());
        second = t.mi_id;
    }
    const struct {
        int32_t id;
        int32_t side;  // the club's side in it, 0 for none
    } leagues[] = {{77, second}, {78, 0}};
    for (const auto& l : leagues) {
        CCompetition league;
        league.mi_id = l.id;
        snprintf(league.ms_name, sizeof league.ms_name, "League %d", l.id);
        league.mi_status = 2;
        league.mi_kind = 1;
        league.mi_roundRobinMode = 1;
        league.mi_teamCount = 4;
        for (int k = 0; k < 4; ++k) {
            league.mai_teams[k] = k == 2 && l.side > 0 ? l.side : 3000 + 10 * l.id + k;
            CStandingsRow row;
            row.mi_team = league.mai_teams[k];
            row.mi_position = k + 1;
            league.mvo_standings.push_back(row);
        }
        db_competitions.push_back(league);
    }
    buildNewsLines();
    int lines77 = 0;
    int lines78 = 0;
    for (const CNewsLine& line : g_newsLines) {
        lines77 += line.mi_id == 77 ? 1 : 0;
        lines78 += line.mi_id == 78 ? 1 : 0;
        if (line.mi_id == 77) {
            EXPECT_EQ(2, line.mi_standingsRow) << "the second eleven's row";
        }
    }
    EXPECT_EQ(1, lines77);
    EXPECT_EQ(0, lines78);
}

// The next fixture names the other side, and its link opens it, whether the
// user's side is at home or away.
TEST_F(NewsPanelsTest, NextFixtureNamesAndOpensTheOpponentAtHomeOrAway)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    db_tours.clear();
    CDate day = m_game.mo_date;
    day.advanceDay();
    const struct {
        int32_t home, away, opponent;
    } cases[] = {{1, 3, 3}, {4, 1, 4}};
    const int32_t keptCountry = g_selectedCountry;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.opponent);
        db_fixtures.clear();
        CFixture f;
        f.mi_homeTeam = c.home;
        f.mi_awayTeam = c.away;
        f.mi_compo = 508;
        f.mi_number = 1;
        f.mo_date = day;
        f.mi_ground = db_grounds.front().mi_id;
        db_fixtures.push_back(f);
        g_nextFixtureCheckedDay = -1;
        findUserNextFixture();
        ASSERT_EQ(0, g_userNextFixture);
        CDrawList list;
        drawNewsPanels(list, 0);
        EXPECT_EQ(std::string("vs ") + getCountry(getCountryIndex(c.opponent)).ms_name + " (" +
                      db_grounds.front().ms_name + ")",
                  textAt(list, 190, kNextFixtureRows[2]));
        g_selectedCountry = -1;
        EXPECT_EQ(123, nextFixtureOppositionTarget());
        EXPECT_EQ(c.opponent, g_selectedCountry);
    }
    g_selectedCountry = keptCountry;
}

// A national coach's lines: this season's series, home or away, and the
// tournaments of this season his country plays in.
TEST_F(NewsPanelsTest, NationalCoachLinesOfThisSeason)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    m_game.mi_gameMode = 1;
    const int32_t season = m_game.mo_date.mi_season;
    db_tours.clear();
    db_series.clear();
    db_triSeries.clear();
    db_tournaments.clear();
    auto series = [&](int32_t id, int32_t side1, int32_t side2) {
        CSeries s;
        s.mi_id = id;
        s.mi_season = season;
        s.mi_state = 500;
        s.mi_side1 = side1;
        s.mi_side2 = side2;
        s.mo_startDate = m_game.mo_date;
        db_series.push_back(s);
    };
    series(650, 1, 2);
    series(651, 2, 1);
    int32_t cup = 520;
    while (competitionExists(cup))
        ++cup;
    CCompetition competition;
    competition.mi_id = cup;
    competition.mi_season = season;
    db_competitions.push_back(competition);
    CTournament tournament;
    tournament.mi_id = cup;
    tournament.mi_curstage = 1;
    tournament.mvo_firstStage.resize(1);
    tournament.mvo_firstStage[0].mvo_rows.resize(2);
    tournament.mvo_firstStage[0].mvo_rows[0].mi_team = 3;
    tournament.mvo_firstStage[0].mvo_rows[1].mi_team = 1;
    db_tournaments.push_back(tournament);
    // Three-country series: this season's with the user's side, last
    // season's with it, and this season's without it.
    auto triSeries = [&](int32_t id, int32_t inSeason, std::vector<int32_t> sides) {
        CTriSeries t;
        t.mi_id = id;
        t.mi_season = inSeason;
        t.mvi_sides = std::move(sides);
        t.mo_startDate = m_game.mo_date;
        db_triSeries.push_back(t);
    };
    triSeries(660, season, {3, 1, 4});
    triSeries(661, season - 1, {1, 3, 4});
    triSeries(662, season, {2, 3, 4});

    auto lineOf = [](int32_t id) {
        for (size_t k = 0; k < g_newsLines.size(); ++k)
            if (g_newsLines[k].mi_id == id)
                return static_cast<int>(k);
        return -1;
    };
    buildNewsLines();
    ASSERT_GE(lineOf(660), 0);
    EXPECT_EQ(1, g_newsLines[static_cast<size_t>(lineOf(660))].mb_kind);
    EXPECT_EQ(-1, lineOf(661));
    EXPECT_EQ(-1, lineOf(662));
    const std::string other = getCountry(getCountryIndex(2)).ms_name;
    const struct {
        int32_t id;
        std::string where;
    } cases[] = {{650, "Home vs " + other}, {651, "Tour to " + other}};
    for (const auto& c : cases) {
        const int at = lineOf(c.id);
        ASSERT_GE(at, 0) << c.id;
        CDrawList list;
        drawNewsPanels(list, at);
        EXPECT_EQ(c.where, textAt(list, 600, 120)) << c.id;
    }
    ASSERT_GE(lineOf(cup), 0);
    EXPECT_EQ(1, g_newsLines[static_cast<size_t>(lineOf(cup))].mi_state);
    // Last season's tournament is no news.
    db_competitions.back().mi_season = season - 1;
    buildNewsLines();
    EXPECT_EQ(-1, lineOf(cup));
    db_triSeries.clear();
}

// A tournament without a host, not yet begun: the labels of its standing
// over the dates, without values.
TEST_F(NewsPanelsTest, TournamentWithoutAHostBeforeItsStart)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    ASSERT_EQ(kGameModeTournamentCareer, m_game.mi_gameMode);
    db_tournaments.clear();
    CTournament t;
    t.mi_id = 508;
    t.mi_host = -1;
    t.mi_curstage = 0;
    db_tournaments.push_back(t);
    buildNewsLines();
    ASSERT_EQ(1u, g_newsLines.size());
    CDrawList list;
    drawNewsPanels(list, 0);
    EXPECT_EQ("Pos:", textAt(list, 600, 140));
    EXPECT_EQ("Pld:", textAt(list, 800, 140));
}

// Only a tour still waiting to start is searched for the next event.
TEST_F(NewsPanelsTest, NextTourEventOfAWaitingTour)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    db_fixtures.clear();
    for (int32_t state : {1001, 1002}) {
        db_tours.clear();
        CTour t;
        t.mi_state = state;
        t.mi_season = m_game.mo_date.mi_season;
        t.mi_host = 1;
        t.mi_visitor = 2;
        t.mi_format = 1;
        t.mi_startDay = m_game.mo_date.mi_seasonDay + 3;
        db_tours.push_back(t);
        g_nextFixtureCheckedDay = -1;
        findUserNextFixture();
        EXPECT_EQ(state == 1001 ? kNextTourEvent : -1, g_userNextFixture) << state;
    }
    // A tour found stays until the next day, however many fixtures of past
    // seasons the table holds: the played fixture of the same number is not it.
    db_tours.front().mi_state = 1001;
    g_nextFixtureCheckedDay = -1;
    findUserNextFixture();
    ASSERT_EQ(kNextTourEvent, g_userNextFixture);
    db_tours.clear();
    db_fixtures.resize(kNextTourEvent + 1);
    for (CFixture& f : db_fixtures)
        f.mi_state = kFixturePlayed;
    findUserNextFixture();
    EXPECT_EQ(kNextTourEvent, g_userNextFixture);
    db_fixtures.clear();
}

// The Next Fixture panel of a national coach whose next engagement is a
// tour: the kind of its first match by the event's code and the
// opponent's level (a senior, an 'A' or a U19 side).
TEST_F(NewsPanelsTest, NextTourMatchKindByCodeAndOpponent)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    m_game.mi_gameMode = 1;
    db_fixtures.clear();
    db_series.clear();
    db_triSeries.clear();
    db_tournaments.clear();
    const struct {
        int32_t code, format;
        const char* kinds[3];   // against 2, 102 and 202
    } cases[] = {{TOUR_EVENT_TEST, 0, {"Test Match", "Unofficial Test", "Youth Test"}},
                 {TOUR_EVENT_ODI, 1, {"One Day International", "Unofficial ODI", "Youth ODI"}},
                 {TOUR_EVENT_T20I, 2, {"T20 International", "T20 Match", "Youth T20"}}};
    const int32_t visitors[3] = {2, 102, 202};
    for (const auto& c : cases)
        for (int v = 0; v < 3; ++v) {
            SCOPED_TRACE(testing::Message() << "code " << c.code << " against " << visitors[v]);
            db_tours.clear();
            CTour t;
            t.mi_id = 7;
            t.mi_state = 1001;
            t.mi_season = m_game.mo_date.mi_season;
            t.mi_host = 1;
            t.mi_visitor = visitors[v];
            t.mi_format = c.format;
            t.mi_startDay = m_game.mo_date.mi_seasonDay + 5;
            CTourEvent match;
            match.mi_code = c.code;
            match.mi_day = 2;
            t.mvo_itinerary.push_back(match);
            db_tours.push_back(t);
            g_nextFixtureCheckedDay = -1;
            findUserNextFixture();
            ASSERT_EQ(kNextTourEvent, g_userNextFixture);
            CDrawList list;
            drawNewsPanels(list, 0);
            EXPECT_EQ(c.kinds[v], textAt(list, 190, kNextFixtureRows[1]));
            EXPECT_EQ("vs " + std::string(getCountry(getCountryIndex(visitors[v])).ms_name),
                      textAt(list, 190, kNextFixtureRows[2]));
        }
}

TEST_F(NewsPanelsTest, CoachWithoutAPostSeesTheVacantJobs)
{
    ASSERT_TRUE(buildTournamentCareer(0));
    m_game.mi_gameMode = 1;
    for (int32_t country : {4, 5, 6})
        getCountry(getCountryIndex(country)).mi_coach = -1;
    buildNewsLines();
    ASSERT_TRUE(newsLinesAreJobs());
    ASSERT_FALSE(g_newsLines.empty());
    EXPECT_LE(g_newsLines.size(), 4u);
    CDrawList list;
    drawNewsPanels(list, 0);
    EXPECT_EQ("Job News", textAt(list, 605, 120));
    // One row every 25 pixels, the spots' pitch.
    ASSERT_GE(g_newsLines.size(), 3u);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ("Vacant", textAt(list, 920, 150 + 25 * r)) << r;
    EXPECT_EQ("Currently unemployed", textAt(list, 512, 53));
}

TEST_F(NewsPanelsTest, CareerMenus)
{
    CNavigationBar& bar = g_navigationBar;
    // A coach without a post: his country value becomes the user side and no
    // competition is listed.
    ASSERT_TRUE(buildTournamentCareer(0));
    db_coaches[0].mi_countryPost = -1;
    m_game.mi_userTeam = 77;
    fillCareerMenus();
    EXPECT_EQ(-1, m_game.mi_userTeam);
    for (const CListItem& item : bar.domesticMenu.mv_items)
        EXPECT_LE(item.mi_id, -101) << item.ms_text;
    EXPECT_TRUE(bar.internationalMenu.mv_items.empty());
    EXPECT_TRUE(bar.u19Menu.mv_items.empty());

    // A coach holding a club post and a country post: the club is his side.
    const int32_t firstClub = defaultSeniorClubs().front();
    db_coaches[0].mi_club = firstClub;
    db_coaches[0].mi_countryPost = 3;
    fillCareerMenus();
    EXPECT_EQ(firstClub, m_game.mi_userTeam);
    db_coaches[0].mi_club = -1;
    fillCareerMenus();
    EXPECT_EQ(3, m_game.mi_userTeam);
    db_coaches[0].mi_countryPost = -1;

    // A club coach in mode 1: the championships (greyed while the
    // competition screen is not there) and knockout slots 1..4 and 9..14.
    const int32_t club = defaultSeniorClubs().front();
    db_coaches[0].mi_club = club;
    m_game.mi_gameMode = 1;
    CCompetition cup;
    cup.mi_id = 90;
    cup.mi_kind = 2;
    snprintf(cup.ms_name, sizeof cup.ms_name, "%s", "Slot Five Cup");
    cup.mai_knockout[5] = club;
    db_competitions.push_back(cup);
    cup.mi_id = 91;
    snprintf(cup.ms_name, sizeof cup.ms_name, "%s", "Slot Four Cup");
    cup.mai_knockout[5] = -1;
    cup.mai_knockout[4] = club;
    db_competitions.push_back(cup);
    fillCareerMenus();
    EXPECT_EQ(club, m_game.mi_userTeam);
    bool five = false;
    bool four = false;
    for (const CListItem& item : bar.domesticMenu.mv_items) {
        five = five || item.mi_id == 90;
        four = four || item.mi_id == 91;
    }
    EXPECT_FALSE(five);
    EXPECT_TRUE(four);
    ASSERT_GE(bar.internationalMenu.mv_items.size(), 3u);
    EXPECT_EQ(500, bar.internationalMenu.mv_items[0].mi_id);
    EXPECT_EQ(501, bar.internationalMenu.mv_items[1].mi_id);
    EXPECT_EQ(509, bar.internationalMenu.mv_items[2].mi_id);
    EXPECT_EQ(1, bar.internationalMenu.mv_items[0].mb_greyed);
    ASSERT_FALSE(bar.u19Menu.mv_items.empty());
    EXPECT_EQ(9999, bar.u19Menu.mv_items.back().mi_id);

    // Tours under way this season: a senior tour after the separator, a U19
    // tour in its sub-menu, a tournament's own tour left out.
    db_tours.clear();
    auto tour = [&](int32_t host, int32_t visitor, int32_t format, int32_t slot) {
        CTour t;
        t.mi_host = host;
        t.mi_visitor = visitor;
        t.mi_format = format;
        t.mi_slot = slot;
        t.mi_season = m_game.mo_date.mi_season;
        t.mb_started = 1;
        db_tours.push_back(t);
    };
    tour(1, 2, 2, 0);
    tour(201, 202, 1, 0);
    tour(3, 4, 0, 530);
    fillCareerMenus();
    const std::string senior = std::string(getCountry(getCountryIndex(2)).ms_name) + " in " +
                               getCountry(getCountryIndex(1)).ms_name + " (T20s)";
    bool separator = false;
    bool seniorTour = false;
    for (const CListItem& item : bar.internationalMenu.mv_items) {
        separator = separator || item.mi_id == -9999;
        seniorTour = seniorTour || (item.mi_id == 600 && item.ms_text == senior);
        EXPECT_NE(602, item.mi_id);
    }
    EXPECT_TRUE(separator);
    EXPECT_TRUE(seniorTour);
    ASSERT_EQ(1u, bar.u19Menu.mv_items.size());
    EXPECT_EQ(601, bar.u19Menu.mv_items[0].mi_id);
    ASSERT_EQ(1u, bar.aTeamMenu.mv_items.size());
    EXPECT_EQ(9999, bar.aTeamMenu.mv_items[0].mi_id);
}

TEST_F(NewsPanelsTest, TodaysMatchLines)
{
    CDrawList list;
    drawTodaysMatchLines(list);
    EXPECT_TRUE(list.texts().empty());
    for (int k = 0; k < 2; ++k) {
        CMatch* m = new CMatch;
        m->mi_team1 = 1 + 2 * k;
        m->mi_team2 = 2 + 2 * k;
        db_matches.push_back(m);
    }
    g_navigationBar.listScrollBar.mi_value = 1;
    drawTodaysMatchLines(list);
    ASSERT_EQ(1u, list.texts().size());
    const CDrawTextItem& line = list.texts()[0];
    EXPECT_EQ(440, line.y);
    EXPECT_EQ(10, line.x);
    EXPECT_EQ(7, line.colour);
    EXPECT_EQ(std::string(db_matches[1]->getSideShortName(3)) + " v " + db_matches[1]->getSideShortName(4),
              line.text);
    EXPECT_EQ(160, line.right);
    EXPECT_EQ(459, line.bottom);
    EXPECT_EQ(6, line.font);
    EXPECT_EQ(ALIGN_LEFT, line.alignment);
    EXPECT_EQ(1, line.wrap);
    // From the top with four matches: three lines, 20 pixels apart.
    for (int k = 2; k < 4; ++k) {
        CMatch* m = new CMatch;
        m->mi_team1 = 1 + 2 * k;
        m->mi_team2 = 2 + 2 * k;
        db_matches.push_back(m);
    }
    g_navigationBar.listScrollBar.mi_value = 0;
    list.clear();
    drawTodaysMatchLines(list);
    ASSERT_EQ(3u, list.texts().size());
    for (int r = 0; r < 3; ++r) {
        const CDrawTextItem& row = list.texts()[static_cast<size_t>(r)];
        EXPECT_EQ(440 + 20 * r, row.y) << r;
        EXPECT_EQ(459 + 20 * r, row.bottom) << r;
        EXPECT_EQ(std::string(db_matches[static_cast<size_t>(r)]->getSideShortName(1 + 2 * r)) + " v " +
                      db_matches[static_cast<size_t>(r)]->getSideShortName(2 + 2 * r),
                  row.text);
    }
    list.clear();
    m_game.mi_gameMode = kGameModeCustomSeries;
    drawTodaysMatchLines(list);
    EXPECT_TRUE(list.texts().empty());
}

// The tournament career's own fixtures on the user's first match day: from
// the morning until the match has been played, today's fixture is the next
// one on the hub; once it has been played (the same evening) the side's
// following fixture is, without waiting for the next day's search.
TEST_F(NewsPanelsTest, NextFixtureOnAMatchDayIsTodaysUntilItIsPlayed)
{
    constexpr int32_t kSide = 1;
    ASSERT_TRUE(buildTournamentCareer(kSide));
    auto sameDate = [](const CDate& a, const CDate& b) {
        return a.mi_year == b.mi_year && a.mi_month == b.mi_month && a.mi_day == b.mi_day;
    };
    ASSERT_TRUE(runCareerUntil([] { return todaysFixtureOf(kSide) >= 0; }));
    const int32_t today = todaysFixtureOf(kSide);
    const CDate matchDay = m_game.mo_date;
    auto key = [](const CDate& d) { return d.mi_year * 10000 + d.mi_month * 100 + d.mi_day; };
    // The side's fixture after today's, by date.
    int32_t following = -1;
    for (size_t i = 0; i < db_fixtures.size(); ++i) {
        const CFixture& f = db_fixtures[i];
        if ((f.mi_homeTeam != kSide && f.mi_awayTeam != kSide) || f.mi_state == kFixtureCancelled ||
            key(f.mo_date) <= key(matchDay))
            continue;
        if (following < 0 || key(f.mo_date) < key(db_fixtures[static_cast<size_t>(following)].mo_date))
            following = static_cast<int32_t>(i);
    }
    ASSERT_GE(following, 0) << "the side plays again in its group";

    g_nextFixtureCheckedDay = -1;
    int checks = 0;
    // Each call of the day loop until the match is over.
    do {
        findUserNextFixture();
        EXPECT_EQ(today, g_userNextFixture) << "step " << m_game.mi_nextStep;
        ++checks;
    } while (runCareerUntil([] { return true; }, 1) && !todaysMatchIsOver(today));
    ASSERT_TRUE(todaysMatchIsOver(today));
    ASSERT_TRUE(sameDate(matchDay, m_game.mo_date)) << "the match is over before the day ends";
    EXPECT_GE(checks, 2);

    findUserNextFixture();
    EXPECT_EQ(following, g_userNextFixture);
    CDrawList list;
    drawNewsPanels(list, 0);
    EXPECT_EQ(db_fixtures[static_cast<size_t>(following)].mo_date.toText(), textAt(list, 190, kNextFixtureRows[0]));
}

// The Next Fixture panel's second row names the fixture's kind by its
// competition id, over every range and both ends of each.
TEST_F(NewsPanelsTest, NextFixtureKindByCompetitionId)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    db_tours.clear();
    db_fixtures.clear();
    auto named = [](int32_t id, const char* name) {
        for (CCompetition& c : db_competitions)
            if (c.mi_id == id) {
                snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
                return;
            }
        CCompetition c;
        c.mi_id = id;
        snprintf(c.ms_name, sizeof c.ms_name, "%s", name);
        db_competitions.push_back(c);
    };
    named(489, "Cup 489");
    named(490, "Cup 490");
    named(505, "Cup 505");
    named(549, "Cup 549");
    named(550, "Cup 550");
    auto series = [](int32_t id, int32_t format) {
        CSeries s;
        s.mi_id = id;
        s.mi_format = format;
        s.mi_side1 = 1;
        s.mi_side2 = 2;
        db_series.push_back(s);
    };
    series(900, 0);
    series(901, 1);
    series(902, 2);
    series(903, 3);
    const std::string international = std::string(g_shortFormatName) + " International";
    const struct {
        int32_t id;
        std::string kind;
    } cases[] = {{489, "Cup 489"},
                 {490, ""},
                 {493, ""},
                 {494, "Friendly"},
                 {499, "Friendly"},
                 {500, ""},
                 {501, ""},
                 {502, "Tour Match - 3 day"},
                 {503, "Tour Match - 1 day"},
                 {504, "Tour Match - 4 day"},
                 {505, "Cup 505"},
                 {509, international},
                 {549, "Cup 549"},
                 {550, ""},
                 {599, ""},
                 {900, "Test Match"},
                 {901, "One Day International"},
                 {902, "T20 International"},
                 {903, ""}};
    for (const auto& c : cases) {
        db_fixtures.clear();
        CFixture f;
        f.mi_homeTeam = 1;
        f.mi_awayTeam = 2;
        f.mi_compo = c.id;
        f.mo_date = m_game.mo_date;
        f.mi_ground = db_grounds.front().mi_id;
        db_fixtures.push_back(f);
        g_userNextFixture = 0;
        CDrawList list;
        drawNewsPanels(list, 0);
        EXPECT_EQ(c.kind, textAt(list, 190, kNextFixtureRows[1])) << c.id;
    }
    // The kind's link: a competition or a series opens its page; a
    // twenty-over international, of no table of its own, opens nothing.
    const int32_t competition = g_selectedCompetition, selectedSeries = g_selectedSeries,
                  page = g_seriesScreenPage;
    const struct {
        int32_t id, screen, competition, series;
    } links[] = {{489, kCompetitionScreen, 489, -1},
                 {505, kCompetitionScreen, 505, -1},
                 {509, 0, -1, -1},
                 {901, kSeriesScreen, -1, 901}};
    for (const auto& l : links) {
        db_fixtures.front().mi_compo = l.id;
        g_userNextFixture = 0;
        g_selectedCompetition = -1;
        g_selectedSeries = -1;
        EXPECT_EQ(l.screen, nextFixtureCompetitionTarget()) << l.id;
        EXPECT_EQ(l.competition, g_selectedCompetition) << l.id;
        EXPECT_EQ(l.series, g_selectedSeries) << l.id;
    }
    g_selectedCompetition = competition;
    g_selectedSeries = selectedSeries;
    g_seriesScreenPage = page;
    g_userNextFixture = -1;
}

// A national coach's series lines: a running or finished series of this
// season, never one retired or of another season.
TEST_F(NewsPanelsTest, SeriesLinesByStateAndSeason)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    m_game.mi_gameMode = 1;
    const int32_t season = m_game.mo_date.mi_season;
    db_tours.clear();
    db_series.clear();
    db_triSeries.clear();
    db_tournaments.clear();
    const struct {
        int32_t id;
        int32_t state;
        int32_t season;
        bool listed;
    } cases[] = {{650, kSeriesRunning, season, true},       {651, kSeriesDone, season, true},
                 {652, kSeriesRetiredState, season, false}, {653, 499, season, false},
                 {654, kSeriesRunning, season - 1, false},  {655, kSeriesDone, season + 1, false},
                 {656, kSeriesRetiredState, season - 1, false}};
    for (const auto& c : cases) {
        CSeries s;
        s.mi_id = c.id;
        s.mi_season = c.season;
        s.mi_state = c.state;
        s.mi_side1 = 1;
        s.mi_side2 = 2;
        s.mo_startDate = m_game.mo_date;
        db_series.push_back(s);
    }
    buildNewsLines();
    for (const auto& c : cases) {
        bool listed = false;
        for (const CNewsLine& line : g_newsLines)
            listed = listed || line.mi_id == c.id;
        EXPECT_EQ(c.listed, listed) << c.id;
    }
}

// A national coach's tour lines: home or away, the count of the tour's
// format, and its dates on the second line in the title's column: from the
// month of its first day to the month of its last event, the start month's
// year only when the tour runs into the next year.
TEST_F(NewsPanelsTest, TourLinesOfANationalCoach)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    // The career's half begins on 1 October 2012 (day 0 of season 375).
    ASSERT_EQ(375, m_game.mo_date.mi_season);
    m_game.mi_gameMode = 1;
    db_series.clear();
    db_triSeries.clear();
    db_tournaments.clear();
    const std::string other = getCountry(getCountryIndex(2)).ms_name;
    // Days of the season: 5 is 6 October, 30 the 31st, 31 is 1 November,
    // 80 is 20 December and 100 is 9 January 2013.
    const struct {
        int32_t host, visitor, format;
        std::string title, count;
        int32_t startDay, endOffset;
        const char* dates;
    } cases[] = {{1, 2, 0, "Home vs " + other, "3 Tests", 5, 0, "Oct 2012"},
                 {2, 1, 1, "Tour to " + other, "5 ODIs", 30, 1, "Oct - Nov 2012"},
                 {1, 102, 0, "", "3 Matches", 5, 25, "Oct 2012"},
                 {2, 1, 2, "Tour to " + other, "2 T20s", 80, 20, "Dec 2012 - Jan 2013"}};
    for (const auto& c : cases) {
        db_tours.clear();
        CTour t;
        t.mi_id = 7;
        t.mi_state = 1001;
        t.mi_season = m_game.mo_date.mi_season;
        t.mi_host = c.host;
        t.mi_visitor = c.visitor;
        t.mi_format = c.format;
        t.mi_testCount = 3;
        t.mi_odiCount = 5;
        t.mi_t20Count = 2;
        t.mi_startDay = c.startDay;
        CTourEvent end;
        end.mi_code = TOUR_EVENT_END;
        end.mi_day = c.endOffset;
        t.mvo_itinerary.push_back(end);
        db_tours.push_back(t);
        buildNewsLines();
        ASSERT_EQ(1u, g_newsLines.size()) << c.title;
        EXPECT_EQ(kNewsLineTour, g_newsLines[0].mi_state);
        CDrawList list;
        drawNewsPanels(list, 0);
        if (!c.title.empty()) {
            EXPECT_EQ(c.title, textAt(list, 600, 120));
        }
        EXPECT_EQ(c.count, textAt(list, 875, 120)) << c.title;
        EXPECT_EQ(c.dates, textAt(list, 600, 140)) << c.title;
        // The dates in yellow, in the panel's one font.
        const CDrawTextItem* title = nullptr;
        const CDrawTextItem* dates = nullptr;
        for (const CDrawTextItem& t : list.texts()) {
            if (t.x == 600 && t.y == 120)
                title = &t;
            if (t.x == 600 && t.y == 140)
                dates = &t;
        }
        ASSERT_NE(nullptr, title);
        ASSERT_NE(nullptr, dates);
        EXPECT_FALSE(dates->text.empty());
        EXPECT_EQ(7, dates->colour);
        EXPECT_EQ(title->font, dates->font);
    }
}

// A national coach's series line: home or away, the count of the series'
// format (a "Match" count when a side is no full international side), and
// the dates before it starts, its state once under way.
TEST_F(NewsPanelsTest, SeriesLineTexts)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    m_game.mi_gameMode = 1;
    db_tours.clear();
    db_triSeries.clear();
    db_tournaments.clear();
    // Today is the first day of the October half of 2012 (season 375).
    ASSERT_EQ(10, m_game.mo_date.mi_month);
    ASSERT_EQ(2012, m_game.mo_date.mi_year);
    ASSERT_EQ(375, m_game.mo_date.mi_season);
    const std::string other = getCountry(getCountryIndex(2)).ms_name;
    struct Day {
        int32_t day, month, year;
    };
    const Day today = {0, 0, 0};
    // A series that begins today shows its state; one still to come its
    // months, the start month's year only when the series runs into the next
    // year.
    const struct {
        int32_t side1, side2, format, matches;
        Day start, end;
        const char* right;
        const char* second;
    } cases[] = {
        {1, 2, 0, 1, today, {5, 10, 2012}, "1 Test", "The series is level at 0-0"},
        {1, 2, 0, 3, {20, 10, 2012}, {9, 11, 2012}, "3 Tests", "Oct - Nov 2012"},
        {1, 99, 0, 3, today, {2, 11, 2012}, "3 Tests", "The series is level at 0-0"},
        {1, 100, 0, 1, today, {4, 10, 2012}, "1 Match", "The series is level at 0-0"},
        {1, 102, 0, 3, {28, 12, 2012}, {20, 1, 2013}, "3 Matches", "Dec 2012 - Jan 2013"},
        {2, 1, 1, 1, today, {1, 10, 2012}, "1 ODI", "The series is level at 0-0"},
        {2, 1, 1, 5, {2, 10, 2012}, {31, 10, 2012}, "5 ODIs", "Oct 2012"},
        {100, 1, 1, 1, today, {1, 10, 2012}, "1 Match", "The series is level at 0-0"},
        {1, 102, 1, 4, today, {8, 10, 2012}, "4 Matches", "The series is level at 0-0"},
        {1, 2, 2, 1, today, {1, 10, 2012}, "1 T20", "The series is level at 0-0"},
        {1, 102, 2, 3, {30, 11, 2012}, {2, 12, 2012}, "3 T20s", "Nov - Dec 2012"},
        {1, 2, 3, 3, today, {9, 10, 2012}, "", "The series is level at 0-0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.side1) + " v " + std::to_string(c.side2) + " format " +
                     std::to_string(c.format));
        db_series.clear();
        CSeries s;
        s.mi_id = 650;
        s.mi_season = m_game.mo_date.mi_season;
        s.mi_state = kSeriesRunning;
        s.mi_side1 = c.side1;
        s.mi_side2 = c.side2;
        s.mi_format = c.format;
        s.mi_matches = c.matches;
        if (c.start.month == 0) {
            s.mo_startDate = m_game.mo_date;
        } else {
            s.mo_startDate.mi_day = c.start.day;
            s.mo_startDate.mi_month = c.start.month;
            s.mo_startDate.mi_year = c.start.year;
        }
        s.mo_endDate.mi_day = c.end.day;
        s.mo_endDate.mi_month = c.end.month;
        s.mo_endDate.mi_year = c.end.year;
        db_series.push_back(s);
        buildNewsLines();
        ASSERT_EQ(1u, g_newsLines.size());
        CDrawList list;
        drawNewsPanels(list, 0);
        if (c.side1 == 1 && c.side2 == 2) {
            EXPECT_EQ("Home vs " + other, textAt(list, 600, 120));
        }
        if (c.side1 == 2) {
            EXPECT_EQ("Tour to " + other, textAt(list, 600, 120));
        }
        EXPECT_EQ(c.right, textAt(list, 875, 120));
        EXPECT_EQ(c.second, textAt(list, 600, 140));
    }

    // In the April half (today 10 September 2012, day 162 of season 374) a
    // series may begin late in September and end in October.
    makeSeasonDate(374, 162, m_game.mo_date);
    db_series.clear();
    CSeries late;
    late.mi_id = 651;
    late.mi_season = 374;
    late.mi_state = kSeriesRunning;
    late.mi_side1 = 1;
    late.mi_side2 = 2;
    late.mi_format = 1;
    late.mi_matches = 5;
    late.mo_startDate.mi_day = 26;
    late.mo_startDate.mi_month = 9;
    late.mo_startDate.mi_year = 2012;
    late.mo_endDate.mi_day = 7;
    late.mo_endDate.mi_month = 10;
    late.mo_endDate.mi_year = 2012;
    db_series.push_back(late);
    buildNewsLines();
    ASSERT_EQ(1u, g_newsLines.size());
    CDrawList list;
    drawNewsPanels(list, 0);
    EXPECT_EQ("Sep - Oct 2012", textAt(list, 600, 140));
}

// A tournament's line: with a host, "%s in %s" and the format's word; without
// one, its name and the format's short word, or under way the labels of its
// standing in place of the word.
TEST_F(NewsPanelsTest, TournamentLineTexts)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    m_game.mi_gameMode = 1;
    db_tours.clear();
    db_series.clear();
    db_triSeries.clear();
    db_tournaments.clear();
    int32_t cup = 520;
    while (competitionExists(cup))
        ++cup;
    CCompetition competition;
    competition.mi_id = cup;
    competition.mi_season = m_game.mo_date.mi_season;
    snprintf(competition.ms_name, sizeof competition.ms_name, "%s", "Cup");
    db_competitions.push_back(competition);
    CTournament tournament;
    tournament.mi_id = cup;
    tournament.mvo_firstStage.resize(1);
    tournament.mvo_firstStage[0].mvo_rows.resize(1);
    tournament.mvo_firstStage[0].mvo_rows[0].mi_team = 1;
    db_tournaments.push_back(tournament);
    const std::string host = getCountry(getCountryIndex(3)).ms_name;
    // The dates run from the month of the first day of the tournament's
    // matches to the month of its last, days of the October half of 2012
    // (season 375): 0 is 1 October, 20 the 21st, 40 is 10 November, 85 is
    // 25 December and 100 is 9 January 2013.
    ASSERT_EQ(375, m_game.mo_date.mi_season);
    const struct {
        int32_t host, format, stage;
        std::string title, right;
        int32_t firstDay, lastDay;
        const char* dates;
    } cases[] = {
        {3, 1, 1, "Cup in " + host, "Tests", 0, 0, "Oct 2012"},
        {3, 2, 1, "Cup in " + host, "ODIs", 20, 40, "Oct - Nov 2012"},
        {3, 8, 1, "Cup in " + host, "T20s", 85, 100, "Dec 2012 - Jan 2013"},
        {3, 3, 1, "Cup in " + host, "", 40, 45, "Nov 2012"},
        {-1, 1, 1, "Cup", "FC", 20, 40, "Oct - Nov 2012"},
        {-1, 2, 1, "Cup", "ODIs", 0, 30, "Oct 2012"},
        {-1, 8, 1, "Cup", "T20s", 85, 100, "Dec 2012 - Jan 2013"},
        {-1, 4, 1, "Cup", "", 30, 31, "Oct - Nov 2012"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title + " format " + std::to_string(c.format));
        db_competitions.back().mi_format = c.format;
        db_tournaments.back().mi_host = c.host;
        db_tournaments.back().mi_curstage = c.stage;
        db_tournaments.back().mi_firstDay = c.firstDay;
        db_tournaments.back().mi_lastDay = c.lastDay;
        buildNewsLines();
        ASSERT_EQ(1u, g_newsLines.size());
        CDrawList list;
        drawNewsPanels(list, 0);
        EXPECT_EQ(c.title, textAt(list, 600, 120));
        EXPECT_EQ(c.right, textAt(list, 875, 120));
        EXPECT_EQ(c.dates, textAt(list, 600, 140));
    }

    // A tournament of the April half (season 374) that runs from 25
    // September (day 177) to 8 October (day 190).
    makeSeasonDate(374, 150, m_game.mo_date);
    db_competitions.back().mi_season = 374;
    db_competitions.back().mi_format = 8;
    db_tournaments.back().mi_host = 3;
    db_tournaments.back().mi_firstDay = 177;
    db_tournaments.back().mi_lastDay = 190;
    buildNewsLines();
    ASSERT_EQ(1u, g_newsLines.size());
    CDrawList list;
    drawNewsPanels(list, 0);
    EXPECT_EQ("Sep - Oct 2012", textAt(list, 600, 140));
}

// A national coach's lines lead to their screens: a tournament to the
// competition screen (to id 549 included), a series to the series screen on
// its overview, a three-country series on its own page.
TEST_F(NewsPanelsTest, LinesOpenTheirScreens)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    m_game.mi_gameMode = 1;
    const int32_t season = m_game.mo_date.mi_season;
    db_tours.clear();
    db_series.clear();
    db_triSeries.clear();
    db_tournaments.clear();
    for (int32_t id : {505, 549}) {
        if (!competitionExists(id)) {
            CCompetition c;
            c.mi_id = id;
            db_competitions.push_back(c);
        }
        getCompetition(getCompetitionIndex(id)).mi_season = season;
        CTournament t;
        t.mi_id = id;
        t.mi_curstage = 1;
        t.mvo_firstStage.resize(1);
        t.mvo_firstStage[0].mvo_rows.resize(1);
        t.mvo_firstStage[0].mvo_rows[0].mi_team = 1;
        db_tournaments.push_back(t);
    }
    CSeries s;
    s.mi_id = 650;
    s.mi_season = season;
    s.mi_state = kSeriesRunning;
    s.mi_side1 = 1;
    s.mi_side2 = 2;
    s.mo_startDate = m_game.mo_date;
    db_series.push_back(s);
    CTriSeries tri;
    tri.mi_id = 660;
    tri.mi_season = season;
    tri.mvi_sides = {1, 2, 3};
    tri.mo_startDate = m_game.mo_date;
    db_triSeries.push_back(tri);
    buildNewsLines();
    struct Keep {
        int32_t competition = g_selectedCompetition, series = g_selectedSeries, page = g_seriesScreenPage;
        ~Keep()
        {
            g_selectedCompetition = competition;
            g_selectedSeries = series;
            g_seriesScreenPage = page;
        }
    } keep;
    const struct {
        int32_t id;
        int screen;
        int32_t page;  // of the series screen, -1 none
    } cases[] = {{505, kCompetitionScreen, -1}, {549, kCompetitionScreen, -1}, {650, kSeriesScreen, 0},
                 {660, kSeriesScreen, 3}};
    for (const auto& c : cases) {
        int at = -1;
        for (size_t k = 0; k < g_newsLines.size(); ++k)
            if (g_newsLines[k].mi_id == c.id)
                at = static_cast<int>(k);
        ASSERT_GE(at, 0) << c.id;
        g_selectedCompetition = -1;
        g_selectedSeries = -1;
        g_seriesScreenPage = -1;
        EXPECT_EQ(c.screen, newsLineTarget(at)) << c.id;
        if (c.screen == kCompetitionScreen) {
            EXPECT_EQ(c.id, g_selectedCompetition);
        } else {
            EXPECT_EQ(c.id, g_selectedSeries);
            EXPECT_EQ(c.page, g_seriesScreenPage) << c.id;
        }
    }
}

// A national coach's fixture (the first of the table) before his tour's
// start stays his next engagement; a tour starting first takes its place.
TEST_F(NewsPanelsTest, NextEngagementIsTheEarlierOfFixtureAndTour)
{
    ASSERT_TRUE(buildTournamentCareer(1));
    db_fixtures.clear();
    CDate day = m_game.mo_date;
    day.advanceDay();
    CFixture f;
    f.mi_homeTeam = 1;
    f.mi_awayTeam = 2;
    f.mi_compo = 508;
    f.mo_date = day;
    f.mi_ground = db_grounds.front().mi_id;
    db_fixtures.push_back(f);
    for (int32_t startsIn : {5, 0}) {
        db_tours.clear();
        CTour t;
        t.mi_state = 1001;
        t.mi_season = m_game.mo_date.mi_season;
        t.mi_host = 1;
        t.mi_visitor = 2;
        t.mi_format = 1;
        t.mi_startDay = m_game.mo_date.mi_seasonDay + startsIn;
        db_tours.push_back(t);
        g_nextFixtureCheckedDay = -1;
        findUserNextFixture();
        EXPECT_EQ(startsIn == 5 ? 0 : kNextTourEvent, g_userNextFixture) << startsIn;
    }
}

// The header of the news screen: the date and the clock in the corner (the
// close of play once the day's matches are done, the watched match's clock
// while it is played, only the clock in a custom series), the coach's name
// and his post.
TEST_F(NewsPanelsTest, HeaderOfEveryClockAndPost)
{
    const int32_t club = clubCareer();
    CCoach& coach = db_coaches[0];
    m_game.mo_date.mi_hour = 9;
    m_game.mo_date.mi_minute = 5;
    const std::string dateText = m_game.mo_date.toText();
    const std::string clockText = m_game.mo_date.timeText();
    CMatch* match = new CMatch;
    match->mc_clock = m_game.mo_date;
    match->mc_clock.mi_hour = 14;
    match->mc_clock.mi_minute = 30;
    const std::string matchClock = match->mc_clock.timeText();
    ASSERT_NE(clockText, matchClock);
    db_matches.push_back(nullptr);
    db_matches.push_back(match);
    const int savedWatched = g_watchedMatch;
    const int32_t savedStep = m_game.mi_nextStep;
    const struct {
        int32_t mode, step;
        int watched;
        const char* date;  // null: none drawn
        std::string clock;
    } cases[] = {
        {1, 0, 1, dateText.c_str(), clockText},
        {1, 10, 1, dateText.c_str(), "22:45"},
        {1, 7, 1, dateText.c_str(), matchClock},
        {1, 7, 0, dateText.c_str(), clockText},   // no match at that place
        {1, 7, 2, dateText.c_str(), clockText},   // past the list
        {1, 7, -1, dateText.c_str(), clockText},
        {1, 6, 1, dateText.c_str(), clockText},
        {kGameModeCustomSeries, 10, 1, nullptr, clockText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.mode) + "/" + std::to_string(c.step) + "/" + std::to_string(c.watched));
        m_game.mi_gameMode = c.mode;
        m_game.mi_nextStep = c.step;
        g_watchedMatch = c.watched;
        CDrawList list;
        drawNewsPanels(list, 0);
        const CDrawTextItem* date = nullptr;
        const CDrawTextItem* clock = nullptr;
        for (const CDrawTextItem& t : list.texts()) {
            if (t.x == 13 && t.y == 14)
                date = &t;
            if (t.x == 13 && t.y == 34)
                clock = &t;
        }
        if (c.date) {
            ASSERT_NE(nullptr, date);
            EXPECT_EQ(c.date, date->text);
            EXPECT_EQ(1, date->font);
        } else {
            EXPECT_EQ(nullptr, date);
        }
        ASSERT_NE(nullptr, clock);
        EXPECT_EQ(c.clock, clock->text);
        EXPECT_EQ(1, clock->font);
        EXPECT_EQ(ALIGN_LEFT, clock->alignment);
    }
    m_game.mi_gameMode = 1;
    m_game.mi_nextStep = savedStep;
    g_watchedMatch = savedWatched;

    // The name and the post under it.
    const std::string name = std::string(coach.ms_firstName) + " " + coach.ms_surname;
    const struct {
        int32_t club, country;
        std::string post;
    } posts[] = {
        {club, -1, std::string("Coach of ") + db_teams[static_cast<size_t>(getTeamIndex(club))].ms_name},
        {-1, 4, std::string("Coach of ") + getCountry(getCountryIndex(4)).ms_name},
        {-1, -1, "Currently unemployed"},
    };
    for (const auto& p : posts) {
        SCOPED_TRACE(p.post);
        coach.mi_club = p.club;
        coach.mi_countryPost = p.country;
        CDrawList list;
        drawNewsPanels(list, 0);
        const CDrawTextItem* top = nullptr;
        const CDrawTextItem* under = nullptr;
        for (const CDrawTextItem& t : list.texts()) {
            if (t.x == 512 && t.y == 15)
                top = &t;
            if (t.x == 512 && t.y == 53)
                under = &t;
        }
        ASSERT_NE(nullptr, top);
        ASSERT_NE(nullptr, under);
        EXPECT_EQ(name, top->text);
        EXPECT_EQ(2, top->font);
        EXPECT_EQ(ALIGN_CENTRE, top->alignment);
        EXPECT_EQ(p.post, under->text);
        EXPECT_EQ(6, under->font);
        EXPECT_EQ(ALIGN_CENTRE, under->alignment);
        // The Next Fixture panel's title, in yellow.
        const CDrawTextItem* title = nullptr;
        for (const CDrawTextItem& t : list.texts())
            if (t.text == "Next Fixture")
                title = &t;
        ASSERT_NE(nullptr, title);
        EXPECT_EQ(190, title->x);
        EXPECT_EQ(120, title->y);
        EXPECT_EQ(7, title->colour);
        EXPECT_EQ(1, title->font);
    }
}

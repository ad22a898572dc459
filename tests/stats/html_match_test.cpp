// The one-match web page: golden files of a fixed twenty-over match with a
// Duckworth-Lewis target and a multi-day match with the follow-on, the
// fragments that matter on their own, the checked write and the almanac's
// use of the page. Rewrite the golden files with KESTROVE_UPDATE_GOLDEN=1.

#include "kestrove_test_paths.h"
#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <sstream>

#include "html_world.h"
#include "stats/html_almanac.h"
#include "stats/html_match.h"
#include "stats/html_page.h"

namespace {

std::string goldenPath(const char* name)
{
    return std::string(KESTROVE_TEST_SOURCE_DIR) + "/stats/golden/" + name;
}

void expectGolden(const char* name, const std::string& actual)
{
    const std::string path = goldenPath(name);
    if (std::getenv("KESTROVE_UPDATE_GOLDEN") != nullptr) {
        std::ofstream out(path, std::ios::binary);
        out << actual;
        ASSERT_TRUE(out.good()) << path;
        return;
    }
    std::ifstream in(path, std::ios::binary);
    ASSERT_TRUE(in.is_open()) << "missing golden file " << path;
    std::ostringstream expected;
    expected << in.rdbuf();
    EXPECT_EQ(expected.str(), actual) << "page differs from " << path;
}

void lineUp(CInnings& in, std::initializer_list<int32_t> bowlers)
{
    for (int k = 0; k < 11; ++k) {
        in.mi_battingOrder[k] = k;
        in.mi_bowlersUsed[k] = -1;
    }
    int k = 0;
    for (int32_t line : bowlers)
        in.mi_bowlersUsed[k++] = line;
}

void fall(CInnings& in, int w, int32_t score, int32_t player, int32_t over, int32_t ball)
{
    in.mc_partnerships[w].mi_totalAtFall = score;
    in.mc_partnerships[w].mi_dismissed = player;
    in.mc_partnerships[w].mi_overs = over;
    in.mc_partnerships[w].mi_balls = ball;
}

void overs(CInnings& in, std::initializer_list<std::pair<int, int>> tallies)
{
    for (const auto& [runs, wickets] : tallies) {
        COverTally t;
        t.mi_runs = runs;
        t.mi_wickets = wickets;
        in.mvo_overRecords.push_back(t);
    }
}

std::string pageOf(const CMatch& m, int links)
{
    std::ostringstream out;
    writeScorecardHtml(m, out, links);
    return out.str();
}

} // namespace

class HtmlMatchPage : public HtmlWorld {
protected:
    // Match 100 of the world made a rain-shortened twenty-over match: side 2
    // chases a revised 110 from 17 overs.
    CMatch& rainMatch()
    {
        CMatch& m = *db_archivedMatches[0];
        m.mi_length = 20;
        m.mb_dlApplied = 1;
        m.mi_tossWinner = kClubB;
        m.mi_tossDecision = 2;
        m.mi_manOfTheMatch = 11;
        m.mb_manOfTheMatchSet = 1;
        m.mc_side1.mi_captainSlot[0] = 0;
        m.mc_side1.mi_keeperSlot[0] = 0;
        m.mc_side2.mi_captainSlot[1] = 2;
        m.mc_side2.mi_keeperSlot[1] = 4;
        m.mc_side1.mi_openingBowler1 = 7;
        m.mc_side1.mi_openingBowler2 = 8;
        m.mc_side2.mi_openingBowler1 = 7;
        m.mc_side2.mi_openingBowler2 = 8;
        m.mc_conditions.mf_pace = 5.5f;
        m.mc_conditions.mf_startBounce = 6.25f;
        m.mc_conditions.mf_startTurn = 3.0f;
        CInnings& a = m.mc_innings[0];
        lineUp(a, {0, 1});
        a.mc_batting[0].mi_dismissal = kHowOutCaught;
        a.mc_batting[0].mi_bowlerLine = 1;
        a.mc_batting[0].mi_fielder = 14;
        a.mc_batting[0].mi_seconds = 1500;
        a.mc_batting[1].mi_dismissal = kHowOutStumped;
        a.mc_batting[1].mi_fielder = 15;
        a.mc_batting[2].mi_dismissal = kHowOutRunOut;
        a.mc_batting[2].mi_player = 3;
        a.mc_batting[4].mi_dismissal = kHowOutLbw;
        a.mc_batting[5].mi_dismissal = kHowOutBowled;
        a.mc_batting[6].mi_dismissal = kHowOutHitWicket;
        a.mi_extras[1] = 3;
        fall(a, 0, 30, 0, 4, 2);
        fall(a, 1, 41, 1, 6, 1);
        fall(a, 2, 60, 2, 9, 5);
        fall(a, 3, 75, 4, 12, 3);
        fall(a, 4, 98, 5, 16, 0);
        fall(a, 5, 112, 6, 18, 4);
        overs(a, {{8, 0}, {6, 0}, {9, 0}, {12, 1}});
        CInnings& b = m.mc_innings[1];
        lineUp(b, {3, 7, 8});
        b.mi_target = 110;
        b.mi_overs = 17;
        b.mi_extras[0] = 2;
        b.mi_extras[3] = 1;
        b.mc_batting[0].mi_dismissal = kHowOutBowled;
        b.mc_batting[0].mi_bowlerLine = 7;
        b.mc_bowling[7].mi_wides = 2;
        b.mc_bowling[7].mi_noBalls = 1;
        fall(b, 0, 70, 11, 10, 2);
        fall(b, 1, 90, 13, 13, 1);
        fall(b, 2, 95, 14, 14, 0);
        fall(b, 3, 101, 15, 15, 4);
        overs(b, {{4, 0}, {11, 1}});
        CStoppage rain;
        rain.mi_innings = 1;
        rain.mi_hour = 14;
        rain.mi_minute = 30;
        rain.mi_spare1 = 15;
        rain.mi_spare2 = 5;
        m.mvo_stoppages.push_back(rain);
        CStoppage light;
        light.mi_kind = 1;
        light.mi_innings = 1;
        light.mi_hour = 9;
        light.mi_minute = 5;
        m.mvo_stoppages.push_back(light);
        // The notes: the first innings' heading with no note under it, the
        // chase's with its opener's fifty.
        CMatchEvent heading;
        heading.mi_kind = 3002;
        heading.mi_values[0] = -1;
        heading.mi_values[1] = kClubA;
        m.mvo_events.push_back(heading);
        heading.mi_values[1] = kClubB;
        m.mvo_events.push_back(heading);
        CMatchEvent fifty;
        fifty.mi_kind = 3005;
        const int32_t values[6] = {31, 50, 26, 31, 8, 0};
        std::copy(std::begin(values), std::end(values), fifty.mi_values);
        m.mvo_events.push_back(fifty);
        return m;
    }

    // A three-day match from 30 March, still being played: side 1 declared
    // at 300/8, side 2 were all out for 120 and follow on (slot 3) before
    // slot 2 has started.
    CMatch& followOnMatch()
    {
        CMatch& m = addMatch(700, kMatchFirstClass, 499, kClubA, kClubB, 0, false);
        m.mi_length = 3;
        m.mi_state = 602;
        m.mi_matchDay = 2;
        m.mi_curInnings = 3;
        m.mi_followOn = 401;
        m.mb_followOnOrder = 1;
        m.mi_tossWinner = kClubA;
        m.mi_tossDecision = 1;
        m.mc_startDate.mi_day = 30;
        m.mc_startDate.mi_month = 3;
        m.mc_startDate.mi_year = 2013;
        CInnings& a = m.mc_innings[0];
        lineUp(a, {0, 1, 2});
        a.mb_started = 1;
        a.mi_closure = kInningsDeclared;
        for (int k = 0; k < 10; ++k) {
            bat(a.mc_batting[k], k < 8 ? kHowOutBowled : kHowOutNotOut, 10, 5);
            a.mc_batting[k].mi_bowlerLine = k % 3;
        }
        a.mi_legalBalls = 32 + 6 * 80;
        a.mi_extras[0] = 2;
        a.mi_extras[2] = 1;
        bowl(a.mc_bowling[0], 200, 4, 120, 5);
        bowl(a.mc_bowling[1], 200, 3, 110, 3);
        bowl(a.mc_bowling[2], 112, 1, 70);
        for (int w = 0; w < 8; ++w)
            fall(a, w, 30 * (w + 1), w, 10 * (w + 1), w % 6);
        overs(a, {{3, 0}, {0, 0}, {5, 1}});
        CInnings& b = m.mc_innings[1];
        lineUp(b, {5});
        b.mb_started = 1;
        b.mi_closure = kInningsAllOut;
        for (int k = 0; k < 11; ++k)
            bat(b.mc_batting[k], k < 10 ? kHowOutLbw : kHowOutNotOut, 12);
        b.mi_legalBalls = 300;
        bowl(b.mc_bowling[5], 300, 10, 120, 20);
        for (int w = 0; w < 10; ++w)
            fall(b, w, 12 * (w + 1), 11 + w, 5 * (w + 1), 0);
        overs(b, {{1, 0}, {2, 1}});
        CInnings& d = m.mc_innings[3];
        lineUp(d, {6});
        d.mb_started = 1;
        d.mi_closure = 400;
        bat(d.mc_batting[0], kHowOutNotOut, 1);
        bat(d.mc_batting[1], kHowOutCaught, 0, 0, 0, 5);
        d.mc_batting[1].mi_bowlerLine = 6;
        d.mc_batting[1].mi_fielder = 5;
        bat(d.mc_batting[2], kHowOutNotOut, 0);
        d.mi_legalBalls = 8;
        bowl(d.mc_bowling[6], 8, 1, 1);
        fall(d, 0, 0, 12, 1, 1);
        overs(d, {{0, 1}});
        CSessionRecord& s = m.mc_sessions[4];
        s.mi_day = 2;
        s.mi_sessionNumber = 5;
        s.mi_runs = 95;
        s.mi_wickets = 3;
        s.mi_balls = 178;
        // The notes: the second day with the follow-on's heading and its
        // first new ball under them; the third day, with nothing under it.
        CMatchEvent day;
        day.mi_kind = 3001;
        day.mi_values[0] = 2;
        m.mvo_events.push_back(day);
        CMatchEvent heading;
        heading.mi_kind = 3002;
        heading.mi_values[0] = 3;
        heading.mi_values[1] = kClubB;
        m.mvo_events.push_back(heading);
        CMatchEvent newBall;
        newBall.mi_kind = 3006;
        const int32_t values[9] = {kClubB, 1, 1, 1, 2, 12, 1, 13, 0};
        std::copy(std::begin(values), std::end(values), newBall.mi_values);
        m.mvo_events.push_back(newBall);
        day.mi_values[0] = 3;
        m.mvo_events.push_back(day);
        return m;
    }
};

TEST_F(HtmlMatchPage, TwentyOverMatchWithRevisedTargetMatchesGolden)
{
    const CMatch& m = rainMatch();
    const std::string page = pageOf(m, 0);
    expectGolden("match_t20_dl.html", page);
    // The label cells of the two cards: empty, then the revised target.
    EXPECT_NE(std::string::npos, page.find("<th width=154></th>\n"));
    EXPECT_NE(std::string::npos, page.find("<th width=154>Target: 110 from 17 overs (DL)</th>\n"));
    // Only leg byes, then byes and a no ball with its leading space.
    EXPECT_NE(std::string::npos, page.find("<td colspan=2>\n(lb 3)</td>"));
    EXPECT_NE(std::string::npos, page.find("<td colspan=2>\n(b 2 nb 1)</td>"));
    EXPECT_NE(std::string::npos, page.find("(for 6 wickets; 20 overs)</td>"));
    EXPECT_NE(std::string::npos, page.find("<td>09:05</td><td>-</td>"));
    EXPECT_NE(std::string::npos, page.find("<td>14:30</td><td>15:05</td>"));
    EXPECT_EQ(std::string::npos, page.find("Session Statistics"));
    // Links off: no link at all.
    EXPECT_EQ(std::string::npos, page.find("<a "));
}

TEST_F(HtmlMatchPage, MultiDayFollowOnMatchMatchesGolden)
{
    const CMatch& m = followOnMatch();
    const std::string page = pageOf(m, 0);
    expectGolden("match_follow_on.html", page);
    EXPECT_NE(std::string::npos, page.find("<tr><td>30, 31 March, 1 April 2013</td></tr>"));
    EXPECT_NE(std::string::npos, page.find("<th width=154>2nd Innings (Following on)</th>"));
    EXPECT_NE(std::string::npos, page.find("(for 8 wickets declared; 85.2 overs)</td>"));
    EXPECT_NE(std::string::npos, page.find("To bat</th>"));
    EXPECT_NE(std::string::npos, page.find("Did not bat</th>"));
    EXPECT_NE(std::string::npos, page.find("<tr><td>Match State: "));
    // Slot 2 has not started: its column has an empty heading and "-" rows.
    EXPECT_NE(std::string::npos, page.find("<th width=120 align=center>HAM</th><th width=120 align=center>OLD</th>"
                                           "<th width=120 align=center></th><th width=120 align=center>OLD</th>"));
    EXPECT_NE(std::string::npos, page.find("<td align=center>-</td><td align=center>0/1 (0)</td>"));
    EXPECT_NE(std::string::npos, page.find("<td align=center>2</td><td align=center>2</td><td align=right>29.4</td>"));
}

// Once the side that enforced the follow-on bats again, its target is what
// the other side made in both innings less its own first innings, plus one.
TEST_F(HtmlMatchPage, TheTargetAfterAFollowOn)
{
    CMatch& m = followOnMatch();
    CInnings& c = m.mc_innings[2];
    lineUp(c, {5});
    c.mb_started = 1;
    bat(c.mc_batting[0], kHowOutNotOut, 4);
    const int32_t target = m.mc_innings[1].getTotal() + m.mc_innings[3].getTotal() - m.mc_innings[0].getTotal() + 1;
    const std::string page = pageOf(m, 0);
    EXPECT_NE(std::string::npos, page.find("<th width=154>2nd Innings (Target: " + std::to_string(target) + ")</th>"))
        << target;
}

TEST_F(HtmlMatchPage, LinksLeadIntoTheAlmanacFolders)
{
    CMatch& m = rainMatch();
    const std::string page = pageOf(m, 1);
    EXPECT_NE(std::string::npos, page.find("<a href='../teams/1001.html'>Hamwick Town</a>"));
    EXPECT_NE(std::string::npos, page.find("<a href='../competitions/10.html'>"));
    EXPECT_NE(std::string::npos, page.find("c <a href='../players/14.html'>Player14</a></td>"));
    EXPECT_NE(std::string::npos, page.find("<td><a href='../players/27.html'>F Player27 OB1</a></td>"));
    // Side 2 writes its opening-bowler marks after the link.
    EXPECT_NE(std::string::npos, page.find("<a href='../players/38.html'>F Player38</a> OB1</td>"));
    // Stumpings never link the keeper.
    EXPECT_NE(std::string::npos, page.find("st Player15</td>"));
    // Names are escaped.
    EXPECT_NE(std::string::npos, page.find("J\xF6rn O&#39;Hare &lt;&amp;&gt;"));

    // A competition the almanac writes no page for is not linked, though
    // another competition's page is written.
    m.mi_competition = 77;
    EXPECT_EQ(std::string::npos, pageOf(m, 1).find("<a href='../competitions/"));
}

TEST_F(HtmlMatchPage, BadPlayerIndicesSkipTheirRows)
{
    CMatch& m = rainMatch();
    m.mi_manOfTheMatch = 5000;
    const std::string row = "<td>F Player28</td><td align=right>4</td>";
    EXPECT_NE(std::string::npos, pageOf(m, 0).find(row));
    m.mc_innings[1].mc_bowling[8].mi_player = -3;
    const std::string page = pageOf(m, 0);
    EXPECT_EQ(std::string::npos, page.find("MoM:"));
    // Two bowlers of innings 2 left, and the rest of the page intact.
    EXPECT_NE(std::string::npos, page.find("</center></body></html>\n"));
    EXPECT_EQ(std::string::npos, page.find(row));
}

// The player information tables name each side's own captain and keeper
// (two different men), and each row carries its own man's batting hand,
// mean batting skill, bowling skill and his fitness in his own side.
TEST_F(HtmlMatchPage, PlayerInformationRowsCarryEachMansOwnMarksAndFigures)
{
    CMatch& m = rainMatch();
    m.mc_side1.mi_captainSlot[0] = 1;
    m.mc_side1.mi_keeperSlot[0] = 3;
    m.mc_side2.mi_captainSlot[0] = 4;
    m.mc_side2.mi_keeperSlot[0] = 2;
    ASSERT_EQ(23, m.mc_side1.mc_players[3].mi_player);
    ASSERT_EQ(33, m.mc_side2.mc_players[2].mi_player);
    CPlayer& lefty = db_players[23];
    lefty.mi_battingHand = 1;
    lefty.mi_frontFoot = 6;
    lefty.mi_backFoot = 12;
    lefty.mi_offside = 24;
    lefty.mi_onside = 48;
    lefty.mi_vsPace = 96;
    lefty.mi_vsSpin = 192;   // 378 / 6
    lefty.mi_bowlSkill = 71;
    db_players[33].mi_battingHand = 2;
    m.mc_side1.mc_players[3].mf_stamina = 77.0f;
    m.mc_side2.mc_players[3].mf_stamina = 55.0f;
    const std::string page = pageOf(m, 0);
    for (const char* row :
         {"<tr><td>F Player20</td><td>RHB</td>", "<tr><td>F Player21 *</td><td>RHB</td>",
          "<tr><td>F Player23+</td><td>LHB</td><td align=right>63</td><td align=right>77</td><td "
          "align=right>RM</td><td align=right>71</td></tr>",
          "<tr><td>F Player31</td><td>RHB</td>", "<tr><td>F Player33+</td><td> </td>",
          "<tr><td>F Player34</td><td>RHB</td><td align=right>0</td><td align=right>55</td>",
          "<tr><td>F Player35 *</td><td>RHB</td>"})
        EXPECT_NE(std::string::npos, page.find(row)) << row;
}

// The time play came back: "-" only when its hour or its minute is
// negative; midnight and the top of the hour are times like any other.
TEST_F(HtmlMatchPage, SuspensionTimesBackOn)
{
    const struct {
        int32_t hour;
        int32_t minute;
        const char* on;
    } cases[] = {{15, 5, "<td>15:05</td>"}, {14, 0, "<td>14:00</td>"}, {0, 30, "<td>00:30</td>"},
                 {0, 0, "<td>00:00</td>"},  {-1, 30, "<td>-</td>"},    {15, -1, "<td>-</td>"},
                 {9, 9, "<td>09:09</td>"},  {10, 10, "<td>10:10</td>"}};
    for (const auto& c : cases) {
        CMatch m;
        CStoppage s;
        s.mi_innings = 1;
        s.mi_hour = 12;
        s.mi_minute = 45;
        s.mi_spare1 = c.hour;
        s.mi_spare2 = c.minute;
        m.mvo_stoppages.push_back(s);
        std::ostringstream out;
        writeHtmlSuspensions(m, out);
        const std::string row = std::string("<tr><td>2</td><td>Rain</td><td>12:45</td>") + c.on + "</tr>\n";
        EXPECT_NE(std::string::npos, out.str().find(row)) << c.hour << ":" << c.minute << "\n" << out.str();
    }
}

TEST_F(HtmlMatchPage, StrikeRatesAndMonthNames)
{
    CBattingRecord line;
    EXPECT_EQ(0.0f, strikeRateFromCounts(&line));
    line.mi_dots = 4;
    EXPECT_EQ(0.0f, strikeRateFromCounts(&line));
    line.mi_strokes[0] = 2;
    line.mi_strokes[3] = 1;
    EXPECT_FLOAT_EQ(6.0f * 100.0f / 7.0f, strikeRateFromCounts(&line));
    CDate date;
    for (const auto& [month, name] : std::vector<std::pair<int, const char*>>{
             {1, "January"}, {12, "December"}, {0, "-"}, {13, "-"}}) {
        date.mi_month = month;
        EXPECT_STREQ(name, monthName(&date));
    }
}

TEST_F(HtmlMatchPage, WriteReportsFailureAndTheAlmanacUsesThePage)
{
    rainMatch();
    const CMatch* m = db_archivedMatches[0];
    EXPECT_FALSE(writeScorecardHtml(m, "/nonexistent_folder_kestrove/x.html", 0));
    const std::string dir = std::string(testing::TempDir()) + "kestrove_match_page";
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    ASSERT_TRUE(writeScorecardHtml(m, dir + "/m.html", 0));
    EXPECT_EQ(pageOf(*m, 0), readFile(dir + "/m.html"));
    ASSERT_EQ(0, writeAlmanac(dir, "alm", 0, 0));
    const std::string almanacPage = readFile(dir + "/alm/matches/100.html");
    EXPECT_NE(std::string::npos, almanacPage.find("Target: 110 from 17 overs (DL)"));
    EXPECT_NE(std::string::npos, almanacPage.find("<a href='../teams/1001.html'>"));
    std::filesystem::remove_all(dir);
}

// Without a follow-on the second innings of the side that batted first is
// plain, and the last innings chases the first side's two totals less the
// second side's first, plus one.
TEST_F(HtmlMatchPage, TheFourthInningsTargetWithoutAFollowOn)
{
    CMatch& m = followOnMatch();
    m.mb_followOnOrder = 0;
    CInnings& c = m.mc_innings[2];
    lineUp(c, {0});
    c.mb_started = 1;
    bat(c.mc_batting[0], kHowOutNotOut, 7);
    const int32_t target = m.mc_innings[0].getTotal() + m.mc_innings[2].getTotal() - m.mc_innings[1].getTotal() + 1;
    const std::string page = pageOf(m, 0);
    EXPECT_NE(std::string::npos, page.find("<th width=154>2nd Innings</th>"));
    EXPECT_NE(std::string::npos, page.find("<th width=154>2nd Innings (Target: " + std::to_string(target) + ")</th>"))
        << target;
    EXPECT_EQ(std::string::npos, page.find("Following on"));
}

// The over-by-over table keeps a running score per innings: each cell adds
// that over's runs and wickets to everything before it in the same column.
TEST_F(HtmlMatchPage, OverByOverCellsCarryTheRunningScoreOfTheirInnings)
{
    CMatch& m = rainMatch();
    CInnings& a = m.mc_innings[0];
    a.mvo_overRecords.clear();
    overs(a, {{5, 1}, {3, 0}, {7, 2}});
    CInnings& b = m.mc_innings[1];
    b.mvo_overRecords.clear();
    overs(b, {{2, 1}, {4, 1}});
    std::ostringstream out;
    writeHtmlPitchInfo(m, out);
    const std::string table = out.str();
    EXPECT_NE(std::string::npos, table.find("<tr><td align=center>1</td><td align=center>5/1 (5)</td>"
                                            "<td align=center>2/1 (2)</td></tr>"))
        << table;
    EXPECT_NE(std::string::npos, table.find("<tr><td align=center>2</td><td align=center>8/1 (3)</td>"
                                            "<td align=center>6/2 (4)</td></tr>"))
        << table;
    EXPECT_NE(std::string::npos, table.find("<tr><td align=center>3</td><td align=center>15/3 (7)</td>"
                                            "<td align=center>-</td></tr>"))
        << table;
}

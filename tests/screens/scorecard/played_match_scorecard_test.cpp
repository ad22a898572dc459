// The scorecard screen on a match the engine really played: a seeded
// twenty-over friendly of the default world, archived as the day's end
// archives it, opened by its index. Every page is rendered headless into
// BMP pictures (kept in $KESTROVE_SCORECARD_BMP_DIR when that is set), and
// the saved web page is loaded in headless chromium when it is installed.

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <regex>
#include <sstream>

#include "data/default_world_fixture.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "app/startup.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/lists.h"
#include "gui/sprite.h"
#include "world/cricket.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/helpers.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "gui/draw_list_probe.h"
#include "gui/shell_fixture.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "people/clubs_table.h"
#include "platform/random.h"
#include "screens/scorecard/browser_dom.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/html_page.h"

namespace fs = std::filesystem;

namespace {

// Writes an innings' score the way the scorecard does. Once ten wickets are down it shows the
// total alone, otherwise total and wickets. For example, 143 for 6 gives "143/6" and 98 all out
// gives "98".
std::string scoreOf(const CInnings& in)
{
    const int32_t wickets = in.countWicketsFallen();
    return wickets >= 10 ? std::to_string(in.getTotal())
                         : std::to_string(in.getTotal()) + "/" + std::to_string(wickets);
}

// Whether any text in the scorecard's current draw list reads exactly `text`, wherever it stands.
// It serves checks where only presence matters, not place, alignment or font.
bool hasText(const std::string& text)
{
    for (const CDrawTextItem& item : g_scorecardDrawList.texts())
        if (item.text == text)
            return true;
    return false;
}

// A text the layout puts at x, y with its alignment, colour and font; its
// words when given (a trailing '*' matches any ending).
struct Placed {
    int x, y, alignment, colour, font;
    // An empty text accepts whatever the item says, so only its place and style are proved. For
    // example, "b *" is cut to "b " and accepts "b Cole", while "Total" must match in full.
    std::string text;
};

// Builds the failure message for a Placed that no item matched. It gives the quoted text, then
// x,y, alignment, colour and font as numbers, so a miss shows what the layout should have drawn.
std::string describe(const Placed& p)
{
    std::ostringstream out;
    out << "\"" << p.text << "\" at " << p.x << "," << p.y << " align " << p.alignment << " colour " << p.colour
        << " font " << p.font;
    return out.str();
}

// Scans every text of the list. An item must match all five numbers before its words are looked
// at, so the right words at a wrong place, colour or font still fail.
bool placed(const Placed& p)
{
    for (const CDrawTextItem& item : g_scorecardDrawList.texts()) {
        if (item.x != p.x || item.y != p.y || item.alignment != p.alignment || item.colour != p.colour ||
            item.font != p.font)
            continue;
        if (p.text.empty())
            return true;
        // rfind(prefix, 0) == 0 is the starts-with test. With "c *" the prefix is "c ", which
        // accepts "c Cole" but neither "lbw" nor "c&b".
        if (p.text.back() == '*' ? item.text.rfind(p.text.substr(0, p.text.size() - 1), 0) == 0 : item.text == p.text)
            return true;
    }
    return false;
}

// A panel as the renderer draws one: flag 1 (any other value fills a solid
// box).
bool panelAt(int x1, int y1, int x2, int y2)
{
    // Corners must match exactly. A panel one pixel off, or a solid box (flag other than 1) with
    // the same corners, does not count.
    for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
        if (r.isPanel == 1 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2)
            return true;
    return false;
}

// True only when a front sprite at exactly x, y has a picture. An entry there with a null sprite
// does not count.
bool spriteAtPlace(int x, int y)
{
    for (const CDrawSpriteItem& item : g_scorecardDrawList.frontSprites())
        if (item.x == x && item.y == y && item.sprite != nullptr)
            return true;
    return false;
}

// Returns the picture of the first front sprite at x, y, or null when none stands there. A test
// then compares it with the icon it expects, so a wrong picture fails as well as a missing one.
const CSprite* spriteOfPlace(int x, int y)
{
    for (const CDrawSpriteItem& item : g_scorecardDrawList.frontSprites())
        if (item.x == x && item.y == y)
            return item.sprite;
    return nullptr;
}

// Writes balls as overs.balls. For example, 75 balls give "12.3" and 48 give "8.0": a whole number
// of overs keeps its ".0" here, unlike the summary's overs line.
std::string oversText(int balls)
{
    return std::to_string(balls / 6) + "." + std::to_string(balls % 6);
}

} // namespace

// Tests on matches the engine plays to a result. Each starts from a fresh default world and the
// window shell. TearDown leaves no scorecard match, draw list or popup message for the next test.
class PlayedScorecard : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // A fatal failure while loading the world ends SetUp here, and gtest then skips the test
        // body instead of running it on a half-loaded world.
        ASSERT_NO_FATAL_FAILURE(m_world.load(11));
    }

    // The screen's globals are cleared before the world is unloaded, so a later test never draws
    // through a match pointer this test left behind.
    void TearDown() override
    {
        g_scorecardMatch = nullptr;
        g_scorecardDrawList.clear();
        g_popupMessages.clear();
        m_world.unload();
        ShellTest::TearDown();
    }

    // The friendly played to its end, or only until `stop` holds (it is
    // archived all the same; playOn takes it further).
    CMatch* playFriendly(const std::function<bool(const CMatch&)>& stop = nullptr)
    {
        std::vector<int32_t> clubs = defaultSeniorClubs();
        // With fewer than two senior clubs no friendly can be made. The caller then gets null, and
        // its ASSERT_NE stops the test.
        if (clubs.size() < 2)
            return nullptr;
        return playFriendlyBetween(clubs[0], clubs[1], stop);
    }

    // Builds the match the way a fixture would: set up on the home club's ground with both sides,
    // each side picks its eleven, then the start is prepared. Only after these three steps is it
    // stepped by playOn. It is archived whether or not `stop` ended play early.
    CMatch* playFriendlyBetween(int32_t home, int32_t away,
                                const std::function<bool(const CMatch&)>& stop = nullptr)
    {
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(600001, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013, 0);
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        m->prepareMatchStart();
        playOn(*m, stop);
        // Appended at the end of the archive. Callers that open it by index rely on where it
        // lands, and AMatchInProgressIsNotHeadedAsPlayed pops it off again.
        db_archivedMatches.push_back(m);
        return m;
    }

    // Puts the match into db_matches and steps it until it is over, until `stop` holds, or for
    // 5000 steps at most, so a match that never ends cannot hang the test. `stop` is checked
    // before each step, so a stop already true plays nothing.
    static void playOn(CMatch& m, const std::function<bool(const CMatch&)>& stop = nullptr)
    {
        db_matches.push_back(&m);
        g_steppedMatch = 0;
        for (int calls = 0; m.mi_state != kStateMatchOver && !(stop && stop(m)) && calls < 5000; ++calls)
            m.playToNextStop();
        // db_matches is emptied, not just popped, so anything else it held goes too. A caller
        // wanting the match among today's matches must push it back itself.
        db_matches.clear();
    }

    TestWorld m_world;
    // A reference into m_world, good only while m_world lives, which is the whole test.
    CCricket& m_game = m_world.game;
};

namespace {

// The first senior club of the default world whose country names its
// players by first name (or, with `firstNames` false, by initials).
int32_t clubOfCountryNamed(bool firstNames)
{
    // Returns the first default senior club whose country's naming rule equals `firstNames`. It
    // returns -1 when none does, which the caller's check for an id of at least 1000 rejects.
    for (const int32_t id : defaultSeniorClubs())
        if (isFirstNameFirstCountry(getTeam(getTeamIndex(id)).mi_country) == firstNames)
            return id;
    return -1;
}

std::string fullName(int32_t player)
{
    // db_players is indexed directly by player id, so `player` must be a valid index.
    return db_players[static_cast<size_t>(player)].getFullName();
}

std::string initialsAndSurname(int32_t player)
{
    const CPlayer& p = db_players[static_cast<size_t>(player)];
    // Joins the record's initials array, a space and its surname array. For example, initials "AB"
    // and surname "Cole" give "AB Cole".
    return std::string(p.ms_initials) + " " + p.ms_surname;
}

} // namespace

// A club of a country that names its players by first name against one that
// names them by initials: the summary's top performers and the fall of
// wickets name every player of both sides by one rule, his country's.
TEST_F(PlayedScorecard, TheSummaryAndFallOfWicketsNameBothSidesByOneRule)
{
    const int32_t firstNamed = clubOfCountryNamed(true);
    const int32_t initialled = clubOfCountryNamed(false);
    ASSERT_GE(firstNamed, 1000);
    ASSERT_GE(initialled, 1000);
    // The first-named club is at home and the initialled club away, so each side follows a
    // different naming rule in the same match.
    CMatch* m = playFriendlyBetween(firstNamed, initialled);
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    g_scorecardMatch = m;
    int firstNamedShown = 0, initialledShown = 0;
    // Page 10 is the summary: per innings block, three rows of top batsmen with names at x 200 and
    // top bowlers with names at x 687.
    g_scorecardPage = 10;
    scorecardScreen_draw();
    for (int slot = 0; slot < 2; ++slot) {
        const CInnings& in = m->mc_innings[slot];
        // The innings blocks begin at y 175 and 405, and row k sits 70 + 30k below its block's
        // top. For example, the third row of the second block is at 405 + 70 + 60 = 535.
        const int y0 = slot == 0 ? 175 : 405;
        for (int k = 0; k < 3; ++k) {
            SCOPED_TRACE(testing::Message() << "innings " << slot + 1 << " row " << k);
            const int y = y0 + 70 + 30 * k;
            const struct {
                int32_t line;
                int32_t player;
                int x;
            } rows[2] = {{in.mi_topBatsmen[k], in.mi_topBatsmen[k] >= 0 ? in.mc_batting[in.mi_topBatsmen[k]].mi_player : -1, 200},
                         {in.mi_topBowlers[k], in.mi_topBowlers[k] >= 0 ? in.mc_bowling[in.mi_topBowlers[k]].mi_player : -1, 687}};
            for (const auto& row : rows) {
                if (row.line < 0)
                    continue;
                EXPECT_EQ(fullName(row.player), textAtOr(g_scorecardDrawList, row.x, y));
                // Counting per naming rule lets the end of the test prove that players of both
                // sides were actually looked at, not just one side's.
                firstNamedShown += db_players[static_cast<size_t>(row.player)].isNamedFirstNameFirst() ? 1 : 0;
                initialledShown += db_players[static_cast<size_t>(row.player)].isNamedFirstNameFirst() ? 0 : 1;
            }
        }
    }
    for (int slot = 0; slot < 2; ++slot) {
        const CInnings& in = m->mc_innings[slot];
        // Pages 11 and 12 are the two innings cards. View 111 is their batting view, which also
        // carries the fall of wickets.
        g_scorecardPage = 11 + slot;
        g_scorecardView = 111;
        scorecardScreen_draw();
        // w < 10 keeps to the ten places of the fall list, however many dismissals
        // countWicketsFallen reports.
        for (int w = 0; w < in.countWicketsFallen() && w < 10; ++w) {
            SCOPED_TRACE(testing::Message() << "innings " << slot + 1 << " wicket " << w + 1);
            const CPartnership& fall = in.mc_partnerships[w];
            // The first five falls stand in a left column at x 230, y 480 + 20w. The rest go in a
            // right column at x 651, y 380 + 20w, so the sixth fall (w 5) sits at 480, level with
            // the first.
            const std::string text = textAtOr(g_scorecardDrawList, w < 5 ? 230 : 651, w < 5 ? 480 + 20 * w : 380 + 20 * w);
            // Only the bracketed name of the dismissed batsman is checked, up to the comma after
            // it. The fall number and total before it are left to InningsCardViewsLayOutEveryRow.
            EXPECT_NE(std::string::npos, text.find("(" + fullName(fall.mi_dismissed) + ", ")) << text;
            firstNamedShown += db_players[static_cast<size_t>(fall.mi_dismissed)].isNamedFirstNameFirst() ? 1 : 0;
            initialledShown += db_players[static_cast<size_t>(fall.mi_dismissed)].isNamedFirstNameFirst() ? 0 : 1;
        }
    }
    EXPECT_GT(firstNamedShown, 0) << "a player of the first-named side is listed";
    EXPECT_GT(initialledShown, 0) << "a player of the initialled side is listed";
}

// A fielder whose surname another man of his side shares is named with his
// initials on the batting card; a namesake in the other side changes
// nothing.
TEST_F(PlayedScorecard, ASurnameSharedInTheFieldingSideTakesItsInitials)
{
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    g_scorecardMatch = m;
    const CInnings& in = m->mc_innings[0];
    int position = -1;
    // Finds the first batting place whose batsman was caught by someone other than the bowler, so
    // the card shows a "c" name apart from the "b" name.
    for (int c = 0; c < 11 && position < 0; ++c) {
        const CBattingRecord& line = in.mc_batting[in.mi_battingOrder[c]];
        if (line.mi_dismissal == kHowOutCaught && line.mi_fielder != in.mc_bowling[line.mi_bowlerLine].mi_player)
            position = c;
    }
    ASSERT_GE(position, 0) << "a catch by a fielder in the first innings";
    const CBattingRecord& line = in.mc_batting[in.mi_battingOrder[position]];
    const int32_t fielder = line.mi_fielder;
    const int32_t bowler = in.mc_bowling[line.mi_bowlerLine].mi_player;
    // sheetOf gives each side's team sheet for this match. The catcher's team-mates are taken from
    // the fielding sheet, and the bowler's namesake from the batting sheet.
    const CMatchSide& fielding = m->sheetOf(in.mi_fieldingTeam);
    const CMatchSide& batting = m->sheetOf(in.mi_battingTeam);
    // A team-mate of the catcher takes his surname, a batsman the bowler's.
    int32_t mate = -1;
    // Takes the last player on the fielding sheet who is neither the catcher nor the bowler, so
    // renaming him changes neither name on the line.
    for (const CMatchPlayer& entry : fielding.mc_players)
        if (entry.mi_player != fielder && entry.mi_player != bowler)
            mate = entry.mi_player;
    ASSERT_GE(mate, 0);
    // The first player on the batting sheet. Only the caught and bowled texts are read, so it does
    // not matter if he is also the batsman on this line.
    const int32_t rival = batting.mc_players[0].mi_player;
    CPlayer& mateRecord = db_players[static_cast<size_t>(mate)];
    CPlayer& rivalRecord = db_players[static_cast<size_t>(rival)];
    // Both records are kept by value and restored straight after the draw, before any check runs.
    // The shared world is then back as it was whatever the checks find.
    const CPlayer keptMate = mateRecord;
    const CPlayer keptRival = rivalRecord;
    // The whole fixed-size surname array is copied, so the team-mate's surname reads exactly like
    // the catcher's.
    std::memcpy(mateRecord.ms_surname, db_players[static_cast<size_t>(fielder)].ms_surname, sizeof mateRecord.ms_surname);
    std::memcpy(rivalRecord.ms_surname, db_players[static_cast<size_t>(bowler)].ms_surname, sizeof rivalRecord.ms_surname);

    g_scorecardPage = 11;
    g_scorecardView = 111;
    scorecardScreen_draw();
    // Batting place p is drawn at y 180 + 20p, so the fourth place (p 3) is at 240. The catcher's
    // text stands at x 435 and the bowler's at x 600.
    const int y = 180 + 20 * position;
    const std::string caught = textAtOr(g_scorecardDrawList, 435, y);
    const std::string bowled = textAtOr(g_scorecardDrawList, 600, y);
    mateRecord = keptMate;
    rivalRecord = keptRival;
    // Only the catcher, whose surname a team-mate now shares, takes initials. The bowler keeps his
    // surname alone, because his namesake bats for the other side.
    EXPECT_EQ("c " + initialsAndSurname(fielder), caught);
    EXPECT_EQ(std::string("b ") + db_players[static_cast<size_t>(bowler)].ms_surname, bowled);
}

// The batting card's figures measured in our font: every strike rate stands
// at least a figure's width clear of the sixes before it and inside its box,
// in both innings of a played match (strike rates of 100 and more among
// them).
TEST_F(PlayedScorecard, TheStrikeRateStandsClearOfTheSixes)
{
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    g_scorecardMatch = m;
    // The width of one digit in font 1, the font of the card's figures. The strike rate must start
    // at least this far right of the sixes' right edge.
    const int figure = drawListTextWidth(1, "0");
    ASSERT_GT(figure, 0);
    int hundreds = 0;
    for (int slot = 0; slot < 2; ++slot) {
        const CInnings& in = m->mc_innings[slot];
        g_scorecardPage = 11 + slot;
        g_scorecardView = 111;
        scorecardScreen_draw();
        for (int c = 0; c < 11; ++c) {
            const CBattingRecord& line = in.mc_batting[in.mi_battingOrder[c]];
            // A batsman who did not bat has no figures in his row, so there is nothing to measure.
            if (line.mi_dismissal == kHowOutDidNotBat)
                continue;
            SCOPED_TRACE(testing::Message() << "innings " << slot + 1 << " position " << c);
            const int y = 180 + 20 * c;
            const CDrawTextItem* sixes = nullptr;
            const CDrawTextItem* rate = nullptr;
            for (const CDrawTextItem& item : g_scorecardDrawList.texts()) {
                // Only right-aligned texts on this row are considered. For these, x is the right
                // edge of the text.
                if (item.y != y || item.alignment != ALIGN_RIGHT)
                    continue;
                // The sixes are told apart from equal numbers in other columns by an x between 930
                // and 980. The strike rate is taken as a text with a decimal point, and the last
                // such one on the row wins.
                if (item.text == std::to_string(line.mi_strokes[5]) && item.x > 930 && item.x < 980)
                    sixes = &item;
                if (item.text.find('.') != std::string::npos)
                    rate = &item;
            }
            ASSERT_NE(nullptr, sixes);
            ASSERT_NE(nullptr, rate);
            // Right alignment puts the right edge at x, so the left edge is x minus the width. For
            // example, a rate at x 1010 that is 45 wide starts at 965, and sixes ending at 955
            // leave a gap of 10.
            const int rateLeft = rate->x - drawListTextWidth(1, rate->text);
            EXPECT_GE(rateLeft - sixes->x, figure) << "\"" << sixes->text << "\" then \"" << rate->text << "\"";
            // The rate's right edge must stay at least 3 pixels inside the panel's right side at
            // 1019.
            EXPECT_LE(rate->x, 1019 - 3) << rate->text;
            // The check takes a rate text of five or more characters as one of 100 or more. At
            // least one such rate must occur so that the widest figures are covered.
            hundreds += rate->text.size() >= 5 ? 1 : 0;
        }
    }
    EXPECT_GT(hundreds, 0) << "a strike rate of 100 or more";
}

TEST_F(PlayedScorecard, EveryPageOfAPlayedMatchAndItsWebPage)
{
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    // Registers the scorecard's screen record with the application, so that opening by index can
    // switch the application to that screen.
    registerScreen(scorecardScreenRecord(), m_application->mvo_screens);
    // Mode 1 opens an archive entry, as in AMatchInProgressIsNotHeadedAsPlayed. The ASSERT below
    // confirms that entry 0 is the friendly just played.
    openScorecardByIndex(0, 1);
    ASSERT_EQ(m, g_scorecardMatch);
    EXPECT_EQ(kScorecardScreen, m_application->mi_screenId);

    const char* keep = std::getenv("KESTROVE_SCORECARD_BMP_DIR");
    // Pictures go to the folder named by the environment variable when it is set, else to a folder
    // inside this test world's own folder.
    const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "pictures";
    fs::create_directories(pictures);
    struct Page {
        int page;
        int view;
        const char* name;
    };
    // Each page and view with the file name of its picture. Page 11 is drawn in its four views
    // 111, 112, 113 and 116, and every other page in view 111.
    const Page pages[] = {{10, 111, "summary"},       {11, 111, "innings1_batting"}, {11, 112, "innings1_partnerships"},
                          {11, 113, "innings1_bowling"}, {11, 116, "innings1_ball_by_ball"}, {12, 111, "innings2_batting"},
                          {15, 111, "notes"},          {23, 111, "over_by_over"},     {24, 111, "run_rate"},
                          {25, 111, "cumulative"}};
    for (const Page& p : pages) {
        g_scorecardPage = p.page;
        g_scorecardView = p.view;
        scorecardScreen_draw();
        // The screen is cleared before each render, so the lit pixels counted come from this page
        // alone and not from the one before.
        clearScreen();
        g_scorecardDrawList.render();
        // More than 2000 lit pixels in the card area, from 160,150 to 1024,700, counts as a drawn
        // page. A page that draws nearly nothing fails under its own name.
        const int lit = litPixels(160, 150, 1024, 700);
        EXPECT_GT(lit, 2000) << p.name << " draws almost nothing";
        const std::string file = (pictures / (std::string(p.name) + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
        // On the summary, both innings' scores must appear somewhere, written as scoreOf writes
        // them.
        if (p.page == 10) {
            EXPECT_TRUE(hasText(scoreOf(m->mc_innings[0]))) << scoreOf(m->mc_innings[0]);
            EXPECT_TRUE(hasText(scoreOf(m->mc_innings[1]))) << scoreOf(m->mc_innings[1]);
        }
        if (p.page == 11 && p.view == 111) {
            EXPECT_TRUE(hasText(std::to_string(m->mc_innings[0].getTotal())));
        }
    }

    // The web page: saved, then read back by the browser with the totals.
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", m_world.folder());
    // The page is written under g_outputFolder, which was just set to the world's folder. Its path
    // is then read back from the popup message that the save leaves.
    ASSERT_TRUE(saveScorecardAsWebPage());
    const std::string message = g_popupMessages.back().ms_text;
    // Strips the fixed prefix of the message, and the rest is the file's path. That path must be a
    // regular file before the browser is tried.
    const std::string path = message.substr(std::string("Scorecard saved to: ").size());
    ASSERT_TRUE(fs::is_regular_file(path)) << path;

    const std::string chromium = browser::chromium();
    // Without a browser the test is skipped at this point, after the pictures and the saved file
    // have already been checked.
    if (chromium.empty())
        GTEST_SKIP() << "chromium is not installed; the browser half is skipped";
    const std::string dom = browser::dumpDom(chromium, path, m_world.folder());
    ASSERT_FALSE(dom.empty()) << "chromium printed nothing";
    // The regex must find exactly two totals, one per innings card in page order, each equal to
    // its innings' total.
    const std::vector<int> totals = browser::inningsTotals(dom);
    ASSERT_EQ(2u, totals.size());
    EXPECT_EQ(m->mc_innings[0].getTotal(), totals[0]);
    EXPECT_EQ(m->mc_innings[1].getTotal(), totals[1]);
}

// The screen itself with the game's pictures and skin: every page reached by
// clicks through the update, painted by the overlay as the window shows it.
TEST_F(PlayedScorecard, EveryPageReachedByClicksAndPainted)
{
    // The game's sprites are loaded here because the overlay paints the window with real pictures,
    // not only draw-list entries.
    ASSERT_EQ(0, loadSprites(m_application));
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    registerScreen(scorecardScreenRecord(), m_application->mvo_screens);
    openScorecardByIndex(0, 1);
    ASSERT_EQ(kScorecardScreen, m_application->mi_screenId);

    const char* keep = std::getenv("KESTROVE_SCORECARD_BMP_DIR");
    const fs::path pictures = keep != nullptr ? fs::path(keep) : fs::path(m_world.folder()) / "screen";
    fs::create_directories(pictures);
    // Clears the screen and runs the window's overlay to paint the current page. It asks for more
    // than 20000 lit pixels, ten times the draw-list test's bar, then saves the picture.
    const auto paint = [&](const char* name) {
        clearScreen();
        m_window->mp_overlay();
        EXPECT_GT(litPixels(160, 150, 1024, 700), 20000) << name;
        const std::string file = (pictures / (std::string("screen_") + name + ".bmp")).string();
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    };
    // Marks the widget clicked and runs one window update, where the screen reacts to it. A null,
    // hidden or disabled widget fails the test before anything is clicked.
    const auto click = [&](CGUIObject* w) {
        ASSERT_NE(nullptr, w);
        ASSERT_TRUE(w->mb_visible && !w->mb_disabled);
        w->mi_state = GUI_CLICKED;
        m_window->mp_update();
    };
    // Selects the drop-down entry whose id is `id`, marks the list picked, and runs one update for
    // the screen to act on it. An id not in the list leaves the selection unchanged.
    const auto pick = [&](int id) {
        CDropDownListBox* list = g_scorecardViewList;
        for (size_t i = 0; i < list->mv_items.size(); ++i)
            if (list->mv_items[i].mi_id == id)
                list->mi_selected = static_cast<int>(i);
        list->mi_mode = DROPDOWN_PICKED;
        m_window->mp_update();
    };
    paint("summary");
    // Row spot 0 on the summary must open the first innings card, page 11.
    click(g_scorecardRowSpots[0]);
    ASSERT_EQ(11, g_scorecardPage);
    paint("innings1_batting");
    pick(2);
    paint("innings1_bowling");
    // On the bowling view, row spot 11 must open a bowler's own page, 22.
    click(g_scorecardRowSpots[11]);
    ASSERT_EQ(22, g_scorecardPage);
    paint("bowler");
    click(g_scorecardRowSpots[1]);
    pick(1);
    paint("innings1_partnerships");
    pick(4);
    paint("innings1_ball_by_ball");
    pick(0);
    // Back on view 0, row spot 0 must open a batsman's page, 21. pick(201) then switches that page
    // to the view saved as the spider picture.
    click(g_scorecardRowSpots[0]);
    ASSERT_EQ(21, g_scorecardPage);
    paint("batsman");
    pick(201);
    paint("batsman_spider");
    // Tabs 2 to 6 each open a page. kNames gives each tab's picture name, and its first two
    // entries are never used.
    for (int tab : {2, 3, 4, 5, 6}) {
        click(g_scorecardPageTabs[tab]);
        static const char* const kNames[7] = {"", "", "innings2", "over_by_over", "run_rate", "cumulative", "notes"};
        paint(kNames[tab]);
    }
    // Leaves the screen and frees the loaded sprites. The other tests that load sprites do this
    // through a guard instead.
    m_window->mp_leave();
    freeApplicationResources(m_application);
}

// The three views of an innings card of a played match, every row where the
// card's layout puts it: the batting rows, extras, total and the fall of
// wickets; the partnerships; the bowling rows with their figures.
TEST_F(PlayedScorecard, InningsCardViewsLayOutEveryRow)
{
    ASSERT_EQ(0, loadSprites(m_application));
    // A guard frees the application's resources when the test ends, also when an ASSERT returns
    // from it early.
    struct Freed {
        CApplication* application;
        ~Freed() { freeApplicationResources(application); }
    } freed{m_application};
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    ASSERT_TRUE(m->mi_type >= 7 && m->mi_type <= 9) << "a twenty-over match";
    g_scorecardMatch = m;
    // The colour of every heading text on these cards, in font 4.
    const int kHeading = 4;
    auto expectTexts = [](const std::vector<Placed>& texts) {
        for (const Placed& p : texts)
            EXPECT_TRUE(placed(p)) << describe(p);
    };
    int rightColumnWickets = 0;
    int unlikePairs = 0;   // partnerships of two men with different role icons
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(testing::Message() << "innings " << slot + 1);
        const CInnings& in = m->mc_innings[slot];
        ASSERT_GT(in.mi_legalBalls, 0);
        g_scorecardPage = 11 + slot;

        // Batting card.
        g_scorecardView = 111;
        scorecardScreen_draw();
        EXPECT_TRUE(panelAt(167, 150, 1019, 695));
        std::vector<Placed> texts = {
            {780, 160, ALIGN_RIGHT, kHeading, 4, "R"},   {830, 160, ALIGN_RIGHT, kHeading, 4, "B"},
            {880, 160, ALIGN_RIGHT, kHeading, 4, "M"},   {920, 160, ALIGN_RIGHT, kHeading, 4, "4s"},
            {955, 160, ALIGN_RIGHT, kHeading, 4, "6s"},  {1010, 160, ALIGN_RIGHT, kHeading, 4, "SR"},
            {190, 400, ALIGN_LEFT, kHeading, 4, "Extras"}, {190, 420, ALIGN_LEFT, kHeading, 4, "Total"},
            {230, 460, ALIGN_LEFT, kHeading, 4, "Fall of Wickets"},
        };
        const CInnings& second = m->mc_innings[1];
        if (slot == 0) {
            const int a = second.mi_overs, b = second.mi_legalBalls;
            // The first card's heading uses the second innings' overs and balls. Example: 19 overs
            // and 117 balls give "19.3 overs maximum", while 20 overs and 117 balls give "20 overs
            // maximum".
            const bool partOver = a < b / 6 || (a == b / 6 && b % 6 > 0);
            texts.push_back({390, 160, ALIGN_LEFT, 2, 1,
                             partOver ? oversText(b) + " overs maximum" : std::to_string(a) + " overs maximum"});
        } else {
            // At 540, or as far left as keeps it a space clear of the "R"
            // heading.
            const std::string target = "Target " + std::to_string(second.mi_target) + " runs from " +
                                       std::to_string(second.mi_overs) + " overs";
            // The "R" heading ends at 780, so its left edge is 780 minus its width. Less 3 pixels
            // and the target's width gives the furthest right the target may start. For example, R
            // 10 wide and a target 200 wide give 567, so 540 stands.
            const int room = 780 - drawListTextWidth(4, "R") - 3 - drawListTextWidth(1, target);
            texts.push_back({std::min(540, room), 157, ALIGN_LEFT, 2, 1, target});
        }
        for (int c = 0; c < 11; ++c) {
            SCOPED_TRACE(testing::Message() << "batting position " << c);
            const int y = 180 + 20 * c;
            // Each batting row has three panels, ending at 386, 746 and 1019 with one pixel
            // between them. Each panel spans y - 2 to y + 17, so rows 20 apart touch.
            EXPECT_TRUE(panelAt(167, y - 2, 386, y + 17));
            EXPECT_TRUE(panelAt(388, y - 2, 746, y + 17));
            EXPECT_TRUE(panelAt(748, y - 2, 1019, y + 17));
            EXPECT_TRUE(spriteAtPlace(170, y + 2));
            const CBattingRecord& line = in.mc_batting[in.mi_battingOrder[c]];
            // The whole row is drawn in one colour, chosen by dismissal. Not out takes 21, a
            // dismissal code of 0 takes 10, and every other code takes 2.
            const int colour = line.mi_dismissal == kHowOutNotOut ? 21 : line.mi_dismissal == 0 ? 10 : 2;
            texts.push_back({190, y, ALIGN_LEFT, colour, 1, ""});
            // mi_bowlerLine indexes this innings' bowling lines. The bowler's player id is needed
            // to tell a caught-and-bowled from a catch by a fielder.
            const int32_t bowler = in.mc_bowling[line.mi_bowlerLine].mi_player;
            switch (line.mi_dismissal) {
            case kHowOutNotOut: texts.push_back({530, y, ALIGN_LEFT, colour, 1, "Not Out"}); break;
            case kHowOutBowled: texts.push_back({600, y, ALIGN_LEFT, colour, 1, "b *"}); break;
            case kHowOutCaught:
                // A catch by the bowler himself is one text, "c & b", at x 600. A catch by anyone
                // else puts the catcher at 435 and the bowler at 600.
                if (line.mi_fielder == bowler) {
                    texts.push_back({600, y, ALIGN_LEFT, colour, 1, "c & b *"});
                } else {
                    texts.push_back({435, y, ALIGN_LEFT, colour, 1, "c *"});
                    texts.push_back({600, y, ALIGN_LEFT, colour, 1, "b *"});
                }
                break;
            case kHowOutLbw:
                texts.push_back({435, y, ALIGN_LEFT, colour, 1, "lbw"});
                texts.push_back({600, y, ALIGN_LEFT, colour, 1, "b *"});
                break;
            case kHowOutStumped:
                texts.push_back({435, y, ALIGN_LEFT, colour, 1, "st *"});
                texts.push_back({600, y, ALIGN_LEFT, colour, 1, "b *"});
                break;
            case kHowOutRunOut: texts.push_back({435, y, ALIGN_LEFT, colour, 1, "run out"}); break;
            default: break;
            }
            // Only rows with a non-zero dismissal code carry figures: runs, balls, minutes from
            // seconds, fours (stroke slot 3), sixes (slot 5), and a strike rate at 1010 whose
            // words are not compared.
            if (line.mi_dismissal != 0) {
                texts.push_back({780, y, ALIGN_RIGHT, colour, 1, std::to_string(line.getRuns())});
                texts.push_back({830, y, ALIGN_RIGHT, colour, 1, std::to_string(line.getBallsFaced())});
                texts.push_back({880, y, ALIGN_RIGHT, colour, 1, std::to_string(line.mi_seconds / 60)});
                texts.push_back({920, y, ALIGN_RIGHT, colour, 1, std::to_string(line.mi_strokes[3])});
                texts.push_back({955, y, ALIGN_RIGHT, colour, 1, std::to_string(line.mi_strokes[5])});
                texts.push_back({1010, y, ALIGN_RIGHT, colour, 1, ""});
            }
        }
        // The extras are the four counters in the order b, lb, w, nb, and their sum stands at 780.
        // For example, 1, 4, 6 and 2 give "(b 1, lb 4, w 6, nb 2)" and 13.
        const int32_t* x = in.mi_extras;
        texts.push_back({435, 400, ALIGN_LEFT, 2, 1,
                         "(b " + std::to_string(x[0]) + ", lb " + std::to_string(x[1]) + ", w " + std::to_string(x[2]) +
                             ", nb " + std::to_string(x[3]) + ")"});
        texts.push_back({780, 400, ALIGN_RIGHT, 2, 1, std::to_string(x[0] + x[1] + x[2] + x[3])});
        // The total row's bracketed detail and its "(at" rate are matched only by how they start,
        // since the figures inside are not worked out here.
        texts.push_back({420, 420, ALIGN_LEFT, 2, 1, "(*"});
        texts.push_back({780, 420, ALIGN_RIGHT, 2, 1, std::to_string(in.getTotal())});
        texts.push_back({840, 420, ALIGN_LEFT, 2, 1, "(at *"});
        EXPECT_TRUE(panelAt(388, 398, 746, 417));
        EXPECT_TRUE(panelAt(748, 398, 1019, 417));
        EXPECT_TRUE(panelAt(388, 418, 746, 437));
        EXPECT_TRUE(panelAt(748, 418, 1019, 437));
        const int wickets = in.countWicketsFallen();
        // Falls 1 to 5 sit on left panels from x 207 to 626, and later falls on right panels from
        // 628 to 1019. The right column starts 100 pixels higher, so both columns begin at row
        // 480.
        for (int w = 0; w < wickets; ++w) {
            SCOPED_TRACE(testing::Message() << "wicket " << w + 1);
            const CPartnership& fall = in.mc_partnerships[w];
            const std::string text =
                std::to_string(w + 1) + " - " + std::to_string(fall.mi_totalAtFall) + " (*";
            if (w < 5) {
                EXPECT_TRUE(panelAt(207, 478 + 20 * w, 626, 497 + 20 * w));
                texts.push_back({230, 480 + 20 * w, ALIGN_LEFT, 2, 1, text});
            } else {
                ++rightColumnWickets;
                EXPECT_TRUE(panelAt(628, 378 + 20 * w, 1019, 397 + 20 * w));
                texts.push_back({651, 380 + 20 * w, ALIGN_LEFT, 2, 1, text});
            }
        }
        expectTexts(texts);

        // Partnerships.
        g_scorecardView = 112;
        scorecardScreen_draw();
        EXPECT_TRUE(panelAt(167, 150, 1019, 695));
        texts = {
            {230, 160, ALIGN_LEFT, kHeading, 4, ""},
            {260, 183, ALIGN_RIGHT, kHeading, 4, "Fell"},  {330, 183, ALIGN_RIGHT, kHeading, 4, "Runs"},
            {400, 183, ALIGN_RIGHT, kHeading, 4, "Overs"}, {470, 183, ALIGN_RIGHT, kHeading, 4, "Mins"},
            {555, 183, ALIGN_RIGHT, kHeading, 4, "Run Rate"},
            {605, 183, ALIGN_LEFT, kHeading, 4, "Batsmen (Contribution)"},
        };
        int partnerships = 0;
        // Partnership r fills the row at y 215 + 30r. A partnership of no balls is skipped, and no
        // row is checked for it.
        for (int r = 0; r < 11; ++r) {
            const CPartnership& p = in.mc_partnerships[r];
            const int balls = p.mi_ballsA + p.mi_ballsB;
            if (balls <= 0)
                continue;
            SCOPED_TRACE(testing::Message() << "partnership " << r);
            ++partnerships;
            const int y = 215 + 30 * r;
            EXPECT_TRUE(panelAt(209, y - 4, 998, y + 24));
            // Each batsman's own role icon before his name.
            const CSprite* iconA = spriteAt(getPlayerRoleIcon(checkPlayerIndex(p.mi_batsmanA)));
            const CSprite* iconB = spriteAt(getPlayerRoleIcon(checkPlayerIndex(p.mi_batsmanB)));
            ASSERT_NE(nullptr, iconA);
            ASSERT_NE(nullptr, iconB);
            EXPECT_EQ(iconA, spriteOfPlace(605, y + 2));
            EXPECT_EQ(iconB, spriteOfPlace(810, y + 2));
            // Counting pairs whose icons differ proves that at least one row could catch icons
            // drawn for the wrong batsman.
            unlikePairs += iconA != iconB ? 1 : 0;
            texts.push_back(
                {260, y, ALIGN_RIGHT, 2, 1, p.mi_state == 2 ? std::to_string(p.mi_totalAtFall) : std::string("-")});
            // A stand's runs are both batsmen's runs plus its extras. For example, 23, 17 and 4
            // extras give "44".
            texts.push_back({330, y, ALIGN_RIGHT, 2, 1, std::to_string(p.mi_runsA + p.mi_runsB + p.mi_extras)});
            // Overs come from the two batsmen's balls together. For example, 20 and 11 give "5.1".
            texts.push_back({400, y, ALIGN_RIGHT, 2, 1, oversText(balls)});
            texts.push_back({470, y, ALIGN_RIGHT, 2, 1, std::to_string(p.mi_seconds / 60)});
            texts.push_back({555, y, ALIGN_RIGHT, 2, 1, ""});
            texts.push_back({625, y, ALIGN_LEFT, 2, 1, ""});
            texts.push_back({830, y, ALIGN_LEFT, 2, 1, ""});
        }
        EXPECT_GT(partnerships, 0);
        expectTexts(texts);

        // Bowling card of a twenty-over match.
        g_scorecardView = 113;
        scorecardScreen_draw();
        EXPECT_TRUE(panelAt(167, 150, 1019, 695));
        texts = {
            {230, 160, ALIGN_LEFT, kHeading, 4, ""},     {230, 180, ALIGN_LEFT, kHeading, 4, "Bowling"},
            {530, 180, ALIGN_RIGHT, kHeading, 4, "O"},   {580, 180, ALIGN_RIGHT, kHeading, 4, "R"},
            {630, 180, ALIGN_RIGHT, kHeading, 4, "W"},   {680, 180, ALIGN_RIGHT, kHeading, 4, "Dots"},
            {750, 180, ALIGN_RIGHT, kHeading, 4, "Eco"},
        };
        int k = 0;
        // Bowling rows follow mi_bowlersUsed in order, skipping -1 entries and bowlers who bowled
        // no ball. Row k, at y 200 + 20k, counts only the rows drawn.
        for (int32_t lineNo : in.mi_bowlersUsed) {
            if (lineNo < 0 || in.mc_bowling[lineNo].mi_balls == 0)
                continue;
            SCOPED_TRACE(testing::Message() << "bowling row " << k);
            const CBowlingRecord& b = in.mc_bowling[lineNo];
            const int y = 200 + 20 * k++;
            EXPECT_TRUE(panelAt(207, y - 2, 486, y + 17));
            EXPECT_TRUE(panelAt(488, y - 2, 969, y + 17));
            EXPECT_TRUE(spriteAtPlace(210, y + 2));
            texts.push_back({230, y, ALIGN_LEFT, 2, 1, ""});
            // Whole overs are written without a decimal, so 24 balls read "4" and 23 balls read
            // "3.5".
            texts.push_back({530, y, ALIGN_RIGHT, 2, 1,
                             b.mi_balls % 6 ? oversText(b.mi_balls) : std::to_string(b.mi_balls / 6)});
            texts.push_back({580, y, ALIGN_RIGHT, 2, 1, std::to_string(b.mi_runs)});
            texts.push_back({630, y, ALIGN_RIGHT, 2, 1, std::to_string(b.mi_wickets)});
            texts.push_back({680, y, ALIGN_RIGHT, 2, 1, std::to_string(b.mi_dots)});
            texts.push_back({750, y, ALIGN_RIGHT, 2, 1, ""});
            // Wides and no-balls go in brackets at x 820, no-balls first. For example, 1 no-ball
            // and 2 wides give "(1nb, 2w)", and a bowler with neither has no text there.
            if (b.mi_wides > 0 && b.mi_noBalls > 0)
                texts.push_back({820, y, ALIGN_LEFT, 2, 1,
                                 "(" + std::to_string(b.mi_noBalls) + "nb, " + std::to_string(b.mi_wides) + "w)"});
            else if (b.mi_wides > 0)
                texts.push_back({820, y, ALIGN_LEFT, 2, 1, "(" + std::to_string(b.mi_wides) + "w)"});
            else if (b.mi_noBalls > 0)
                texts.push_back({820, y, ALIGN_LEFT, 2, 1, "(" + std::to_string(b.mi_noBalls) + "nb)"});
        }
        // More than three bowlers must have bowled in the innings.
        EXPECT_GT(k, 3);
        expectTexts(texts);
    }
    EXPECT_GT(unlikePairs, 0) << "no pair of batsmen of different roles to tell apart";
    // Only printed, not checked: how many falls in both innings reached the right column.
    std::printf("wickets in the right column: %d\n", rightColumnWickets);
}

// The charts of a played match: their frames, axes, legends and scales, and
// a bar for every over of the over-by-over chart.
TEST_F(PlayedScorecard, ChartsOfAPlayedMatchLayOutTheirLegendsAndBars)
{
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(20, m->mi_length);
    g_scorecardMatch = m;
    auto expectTexts = [](const std::vector<Placed>& texts) {
        for (const Placed& p : texts)
            EXPECT_TRUE(placed(p)) << describe(p);
    };
    // A shape that is not a panel, with exact corners and colour, and a line or a box as `line`
    // asks.
    auto shapeAt = [](int x1, int y1, int x2, int y2, int colour, bool line) {
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            if (!r.isPanel && (r.kind == kDrawLineKind) == line && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 &&
                r.y2 == y2 && r.colour == colour)
                return true;
        return false;
    };
    // Counts every batting line with a positive dismissal code as a wicket, then writes
    // total/wickets below ten and the total alone at ten.
    auto scoreText = [](const CInnings& in) {
        int wickets = 0;
        for (const CBattingRecord& line : in.mc_batting)
            wickets += line.mi_dismissal > 0;
        return wickets < 10 ? std::to_string(in.getTotal()) + "/" + std::to_string(wickets)
                            : std::to_string(in.getTotal());
    };
    const std::string names[2] = {m->getSideName(m->mc_innings[0].mi_battingTeam),
                                  m->getSideName(m->mc_innings[1].mi_battingTeam)};
    ASSERT_GE(m->mc_innings[0].mi_battingTeam, 1000) << "a friendly of two clubs";
    ASSERT_TRUE(m->mc_innings[0].mi_legalBalls % 6 > 0 || m->mc_innings[1].mi_legalBalls % 6 > 0)
        << "an innings ended mid-over, so a chart has an unfinished last over";

    // Over by over: 750 / 20 overs puts bars 37 apart, half a bar 18.
    g_scorecardPage = 23;
    scorecardScreen_draw();
    EXPECT_TRUE(panelAt(167, 150, 1019, 421));
    EXPECT_TRUE(panelAt(167, 423, 1019, 695));
    // Each innings' x axis runs 750 pixels, from 249 to 999, at y 386 or 660. Its y axis climbs
    // from there to 196 or 470.
    EXPECT_TRUE(shapeAt(249, 386, 999, 387, 2, false));
    EXPECT_TRUE(shapeAt(249, 660, 999, 661, 2, false));
    EXPECT_TRUE(shapeAt(249, 196, 250, 386, 2, false));
    EXPECT_TRUE(shapeAt(249, 470, 250, 660, 2, false));
    std::vector<Placed> texts = {{228, 400, ALIGN_CENTRE, 2, 6, "Overs"}, {228, 674, ALIGN_CENTRE, 2, 6, "Overs"}};
    // Run labels go every 3 runs up to 15, 36 pixels apart, which matches twelve pixels a run (3 ×
    // 12).
    const char* const labels[6] = {"15", "12", "9", "6", "3", "0"};
    for (int k = 0; k < 6; ++k) {
        texts.push_back({230, 201 + 36 * k, ALIGN_RIGHT, 2, 6, labels[k]});
        texts.push_back({230, 475 + 36 * k, ALIGN_RIGHT, 2, 6, labels[k]});
    }
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(testing::Message() << "innings " << s + 1);
        const CInnings& in = m->mc_innings[s];
        const int y = s == 0 ? 157 : 430;
        EXPECT_TRUE(panelAt(220, y - 2, 570, y + 22));
        texts.push_back({230, y, ALIGN_LEFT, 2, 5, names[s]});
        texts.push_back({420, y, ALIGN_LEFT, 2, 5, scoreText(in)});
        texts.push_back({480, y, ALIGN_LEFT, 2, 5, "RR: *"});
        const int y0 = s == 0 ? 386 : 660;
        const int colour = s == 0 ? 11 : 12;
        const int t = static_cast<int>(in.mvo_overRecords.size());
        // One bar per over record is expected, plus one more when balls remain past the last whole
        // over or the records fall short of the whole overs. For example, 117 balls and 19 records
        // give 20 bars.
        const int n = t + (in.mi_legalBalls % 6 > 0 || in.mi_legalBalls / 6 != t ? 1 : 0);
        int bars = 0;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            bars += !r.isPanel && r.kind != kDrawLineKind && r.colour == colour && r.y2 == y0 - 1;
        EXPECT_EQ(n, bars);
        int runsSoFar = 0, wicketsSoFar = 0;
        for (int j = 0; j < n; ++j) {
            SCOPED_TRACE(testing::Message() << "over " << j + 1);
            // Over j's centre is at 268 + 37j, and its bar runs from xc - 17 to xc + 17. For
            // example, the first over's bar spans 251 to 285.
            const int xc = 250 + 18 + 37 * j;
            // The extra, unfinished over takes the runs and wickets by which the innings exceeds
            // the sum of its over records.
            const int runs = j < t ? in.mvo_overRecords[static_cast<size_t>(j)].mi_runs : in.getTotal() - runsSoFar;
            int wickets = 0;
            if (j < t) {
                wickets = in.mvo_overRecords[static_cast<size_t>(j)].mi_wickets;
            } else {
                for (const CBattingRecord& line : in.mc_batting)
                    wickets += line.mi_dismissal > 0;
                wickets -= wicketsSoFar;
            }
            runsSoFar += j < t ? runs : 0;
            wicketsSoFar += j < t ? wickets : 0;
            // Twelve pixels a run, capped at fifteen; the last, unfinished
            // over stands for the runs since the last completed one.
            const int top = y0 - 12 * std::min(runs, 15) - 1;
            bool bar = false;
            for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
                bar |= !r.isPanel && r.colour == colour && r.x1 == xc + 1 - 18 && r.x2 == xc + 1 - 18 + 37 - 3 &&
                       r.y1 == top && r.y2 == y0 - 1;
            EXPECT_TRUE(bar) << runs << " runs, top at " << top;
            texts.push_back({xc, y0 + 14, ALIGN_CENTRE, 2, 6, std::to_string(j + 1)});
            // At 16 runs or more, a label at y0 - 208 gives the runs, capped at 59. Below 16 no
            // text may stand there.
            if (runs >= 16)
                texts.push_back({xc, y0 - 208, ALIGN_CENTRE, 2, 6, std::to_string(std::min(runs, 59))});
            else
                EXPECT_FALSE(placed({xc, y0 - 208, ALIGN_CENTRE, 2, 6, ""})) << "a cap label over " << runs << " runs";
            // Wickets are marked just under the bar, at y0 + 2: "W" for one, and "2W" and so on
            // for more.
            if (wickets >= 2)
                texts.push_back({xc, y0 + 2, ALIGN_CENTRE, 7, 6, std::to_string(wickets) + "W"});
            else if (wickets == 1)
                texts.push_back({xc, y0 + 2, ALIGN_CENTRE, 7, 6, "W"});
        }
    }
    expectTexts(texts);

    // The worm: keys and legends side by side, the rate scale, one step a
    // delivery from the origin.
    g_scorecardPage = 24;
    scorecardScreen_draw();
    EXPECT_TRUE(panelAt(167, 150, 1019, 695));
    // The worm's axes start at 249,661 and run across to 999 and up to 180.
    EXPECT_TRUE(shapeAt(249, 661, 999, 661, 2, true));
    EXPECT_TRUE(shapeAt(249, 661, 249, 180, 2, true));
    texts.clear();
    // Rate labels go from 16 down to 0 in steps of 2, 60 pixels apart from y 180, so 0 lands at
    // 660, level with the worm's origin.
    for (int k = 0; k < 9; ++k)
        texts.push_back({220, 180 + 60 * k, ALIGN_CENTRE, 2, 1, std::to_string(16 - 2 * k)});
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(testing::Message() << "innings " << s + 1);
        const CInnings& in = m->mc_innings[s];
        // The second innings' key box and legend sit 400 pixels right of the first's.
        const int dx = 400 * s;
        const int colour = s == 0 ? 14 : 16;
        EXPECT_TRUE(shapeAt(220 + dx, 155, 240 + dx, 179, colour, false));
        EXPECT_TRUE(panelAt(240 + dx, 155, 570 + dx, 179));
        texts.push_back({250 + dx, 157, ALIGN_LEFT, 2, 5, names[s]});
        texts.push_back({420 + dx, 157, ALIGN_LEFT, 2, 5, scoreText(in)});
        texts.push_back({480 + dx, 157, ALIGN_LEFT, 2, 5, "RR: *"});
        int deliveries = 0;
        // Summary records of kind 1 are deliveries. Each must draw exactly one line segment in its
        // innings' colour.
        for (const CInningsSummary& r : in.mvo_summaries)
            deliveries += r.kind() == 1;
        int lines = 0;
        bool fromTheOrigin = false;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes()) {
            if (r.kind != kDrawLineKind || r.colour != colour)
                continue;
            // The first segment in the colour must start at 250,660 and stay on x 250.
            if (lines++ == 0)
                fromTheOrigin = r.x1 == 250 && r.y1 == 660 && r.x2 == 250;
            // No segment may end above y 180, the top of the rate scale.
            EXPECT_GE(r.y2, 180) << "above the top of the rate scale";
        }
        EXPECT_EQ(deliveries, lines);
        EXPECT_TRUE(fromTheOrigin);
    }
    expectTexts(texts);

    // The cumulative chart's legend: a row for each innings.
    g_scorecardPage = 25;
    scorecardScreen_draw();
    EXPECT_TRUE(panelAt(207, 150, 1019, 695));
    texts.clear();
    for (int k = 0; k < 2; ++k) {
        SCOPED_TRACE(testing::Message() << "innings " << k + 1);
        const CInnings& in = m->mc_innings[k];
        // Legend rows sit at 182 + 20k. A panel at the third row's place, 222, would mean a row
        // for an innings not played.
        const int y = 182 + 20 * k;
        EXPECT_TRUE(panelAt(245, y, 740, y + 18));
        EXPECT_TRUE(shapeAt(250, y + 3, 270, y + 13, k == 0 ? 14 : 16, false));
        texts.push_back({300, y, ALIGN_LEFT, 2, 1, names[k]});
        texts.push_back({530, y, ALIGN_LEFT, 2, 1, scoreText(in)});
        texts.push_back({600, y, ALIGN_LEFT, 2, 1, oversText(in.mi_legalBalls) + " ov"});
        texts.push_back({680, y, ALIGN_LEFT, 2, 1, ""});
    }
    expectTexts(texts);
    EXPECT_FALSE(panelAt(245, 222, 740, 240)) << "a legend row for an innings not played";
    g_scorecardMatch = nullptr;
}

// The over-by-over chart while the match is being played: during the first
// innings only the batting side has a legend (the side yet to bat has none,
// not even "0/0"); once the chase has begun it has its own.
TEST_F(PlayedScorecard, OverByOverLegendOfTheSecondInningsOnlyOnceItHasBegun)
{
    // Play stops once the first innings has 30 legal balls, so the second innings has not begun.
    CMatch* m = playFriendly([](const CMatch& match) { return match.mc_innings[0].mi_legalBalls >= 30; });
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(0, m->mi_curInnings);
    ASSERT_NE(kStateMatchOver, m->mi_state);
    g_scorecardMatch = m;
    // A legend: its panel, or any of its name, score and rate texts.
    auto legendAt = [](int y) {
        bool found = panelAt(220, y - 2, 570, y + 22);
        for (const CDrawTextItem& item : g_scorecardDrawList.texts())
            found |= item.y == y && item.x >= 230 && item.x <= 480;
        return found;
    };
    g_scorecardPage = 23;
    scorecardScreen_draw();
    EXPECT_TRUE(legendAt(157)) << "the batting side's legend";
    EXPECT_TRUE(placed({420, 157, ALIGN_LEFT, 2, 5, scoreOf(m->mc_innings[0])}));
    EXPECT_FALSE(legendAt(430)) << "a legend for the side yet to bat";

    // Play goes on until the chase has six legal balls, so the chasing side's legend must now
    // appear.
    playOn(*m, [](const CMatch& match) { return match.mi_curInnings == 1 && match.mc_innings[1].mi_legalBalls >= 6; });
    ASSERT_EQ(1, m->mi_curInnings);
    scorecardScreen_draw();
    EXPECT_TRUE(legendAt(157));
    EXPECT_TRUE(legendAt(430)) << "the chasing side's legend";
    EXPECT_TRUE(placed({420, 430, ALIGN_LEFT, 2, 5, scoreOf(m->mc_innings[1])}));
    // Finishes the match before the check that it is over.
    playOn(*m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    g_scorecardMatch = nullptr;
}

// The ball list of a played innings page by page: each record in the next
// 40-pixel slot, a delivery's texts and tiles, an over's summary in its five
// boxes.
TEST_F(PlayedScorecard, BallListOfAPlayedInningsPacksEveryRecordIntoItsSlot)
{
    ASSERT_EQ(0, loadSprites(m_application));
    struct Freed {
        CApplication* application;
        ~Freed() { freeApplicationResources(application); }
    } freed{m_application};
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    g_scorecardMatch = m;
    g_scorecardPage = 11;
    g_scorecardView = 116;
    const std::vector<CSprite*>& sprites = m_application->mvp_sprites;
    // True when the first front sprite at x, y is sprite number `index`. A negative index expects
    // no sprite there at all.
    auto tileAt = [&](int index, int x, int y) {
        for (const CDrawSpriteItem& item : g_scorecardDrawList.frontSprites())
            if (item.x == x && item.y == y)
                return index >= 0 && item.sprite == sprites[static_cast<size_t>(index)];
        return index < 0;
    };
    const std::vector<CInningsSummary>& log = m->mc_innings[0].mvo_summaries;
    ASSERT_GT(log.size(), 24u);
    int deliveries = 0, overs = 0;
    // The scroll moves in steps of 12 records, the rows one page is checked for, and each page is
    // drawn afresh.
    for (size_t first = 0; first < log.size(); first += 12) {
        g_scorecardScroll = static_cast<int>(first);
        scorecardScreen_draw();
        std::vector<Placed> texts;
        const char* const heads[7] = {"Ball", "Bowler", "Batsman", "Length", "Movement", "Shot", "Outcome"};
        const int headX[7] = {220, 285, 485, 660, 730, 810, 910};
        for (int k = 0; k < 7; ++k)
            texts.push_back({headX[k], 183, ALIGN_LEFT, 7, 6, heads[k]});
        for (size_t r = first; r < first + 12 && r < log.size(); ++r) {
            SCOPED_TRACE(testing::Message() << "record " << r);
            const int32_t* f = log[r].mi_fields;
            // Record r's slot top is 40 times its place on the page, counting from 1. The first
            // record's panel then runs from 208 to 247 and the twelfth's from 648 to 687.
            const int top = 40 * static_cast<int>(r - first + 1);
            EXPECT_TRUE(panelAt(205, top + 168, 980, top + 207));
            // Records of kind 1 are deliveries and kind 3 are end-of-over summaries. Any other
            // kind only has its slot's panel checked.
            if (f[kSumKind] == 1) {
                ++deliveries;
                texts.push_back({220, top + 180, ALIGN_LEFT, 2, 1,
                                 std::to_string(f[kSumOver]) + "." + std::to_string(f[kSumBallInOver])});
                // The bowler first, then the batsman he bowled to.
                texts.push_back({285, top + 180, ALIGN_LEFT, 2, 1, getPlayer(f[kSumBowler]).getFullName()});
                texts.push_back({450, top + 180, ALIGN_LEFT, 7, 1, "to"});
                texts.push_back({485, top + 180, ALIGN_LEFT, 2, 1, getPlayer(f[kSumBatsman]).getFullName()});
                // A batting hand other than 0 picks the left-handed shot tile.
                const bool left = getPlayer(f[kSumBatsman]).mi_battingHand != 0;
                EXPECT_TRUE(tileAt(lengthTile(f[kSumLength]), 660, top + 170));
                EXPECT_TRUE(tileAt(movementTile(f[kSumMovement]), 730, top + 170));
                EXPECT_TRUE(tileAt(shotTile(f[kSumShot], left), 810, top + 170));
                EXPECT_TRUE(tileAt(outcomeTile(f[kSumOutcome], f[kSumRuns]), 910, top + 170));
            } else if (f[kSumKind] == 3) {
                ++overs;
                // An over's summary has five boxes side by side, with one pixel between them and
                // one row shorter than a delivery's panel.
                for (const auto& [left, right] :
                     {std::pair{212, 333}, {335, 463}, {465, 708}, {710, 885}, {887, 967}})
                    EXPECT_TRUE(panelAt(left, top + 168, right, top + 206)) << left;
                // The stored over counts from 0, so 0 reads "End Of Over 1". The over's runs read
                // "1 run" only for exactly one.
                texts.push_back({220, top + 180, ALIGN_LEFT, 7, 1, "End Of Over " + std::to_string(f[kSnapOver] + 1)});
                texts.push_back({401, top + 180, ALIGN_CENTRE, 7, 1,
                                 f[kSnapOverRuns] == 1 ? std::string("1 run")
                                                       : std::to_string(f[kSnapOverRuns]) + " runs"});
                texts.push_back({950, top + 173, ALIGN_RIGHT, 7, 1,
                                 std::to_string(f[kSnapTotal]) + "/" + std::to_string(f[kSnapWickets])});
                texts.push_back({475, top + 171, ALIGN_LEFT, 7, 6, ""});
                texts.push_back({570, top + 171, ALIGN_LEFT, 7, 6,
                                 std::to_string(f[kSnapRunsA]) + " (" + std::to_string(f[kSnapBallsA]) + ")"});
                texts.push_back({475, top + 186, ALIGN_LEFT, 7, 6, ""});
                texts.push_back({570, top + 186, ALIGN_LEFT, 7, 6,
                                 std::to_string(f[kSnapRunsB]) + " (" + std::to_string(f[kSnapBallsB]) + ")"});
                texts.push_back({720, top + 179, ALIGN_LEFT, 7, 6, ""});
                texts.push_back({825, top + 179, ALIGN_LEFT, 7, 6,
                                 std::to_string(f[kSnapBowlerOvers]) + "-*"});
                // A bracket after the first batsman's figures appears only when he has a four or a
                // six in the snapshot.
                if (f[kSnapFoursA] > 0 || f[kSnapSixesA] > 0)
                    texts.push_back({632, top + 171, ALIGN_LEFT, 7, 6, "(*"});
            }
        }
        for (const Placed& p : texts)
            EXPECT_TRUE(placed(p)) << describe(p);
    }
    EXPECT_GT(deliveries, 100);
    EXPECT_GT(overs, 10);
    // The scroll is reset so later draws of the list start at its first record.
    g_scorecardScroll = 0;
}

// The summary of a played twenty-over match: the two innings blocks with
// their side, score and overs, and their top performers' rows.
TEST_F(PlayedScorecard, SummaryOfAPlayedMatchLaysOutBothInningsBlocks)
{
    ASSERT_EQ(0, loadSprites(m_application));
    struct Freed {
        CApplication* application;
        ~Freed() { freeApplicationResources(application); }
    } freed{m_application};
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    g_scorecardMatch = m;
    g_scorecardPage = 10;
    scorecardScreen_draw();
    EXPECT_TRUE(panelAt(167, 640, 1019, 695));
    std::vector<Placed> texts = {{611, 658, ALIGN_CENTRE, 7, 1, m->getResultText()}};
    // Example: 117 balls give "19.3 overs", 6 give "1 over" and 120 give "20 overs".
    auto oversLine = [](int balls) {
        if (balls % 6 != 0)
            return oversText(balls) + " overs";
        return balls == 6 ? std::string("1 over") : std::to_string(balls / 6) + " overs";
    };
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(testing::Message() << "innings " << s + 1);
        const CInnings& in = m->mc_innings[s];
        // Each block is 222 tall with a 50-tall heading panel. A bar in colour 2 runs from y0 + 53
        // to y0 + 55 under it.
        const int y0 = s == 0 ? 175 : 405;
        EXPECT_TRUE(panelAt(167, y0, 1019, y0 + 222));
        EXPECT_TRUE(panelAt(167, y0, 1019, y0 + 50));
        bool bar = false;
        for (const CDrawRectItem& r : g_scorecardDrawList.shapes())
            bar |= !r.isPanel && r.x1 == 167 && r.y1 == y0 + 53 && r.x2 == 1019 && r.y2 == y0 + 55 && r.colour == 2;
        EXPECT_TRUE(bar);
        texts.push_back({180, y0 + 7, ALIGN_LEFT, 2, 2, m->getSideName(in.mi_battingTeam)});
        texts.push_back({730, y0 + 7, ALIGN_LEFT, 2, 2, scoreOf(in)});
        texts.push_back({900, y0 + 20, ALIGN_LEFT, 2, 6, oversLine(in.mi_legalBalls)});
        for (int k = 0; k < 3; ++k) {
            const int y = y0 + 70 + 30 * k;
            if (in.mi_topBatsmen[k] >= 0) {
                const CBattingRecord& line = in.mc_batting[in.mi_topBatsmen[k]];
                EXPECT_TRUE(spriteAtPlace(180, y + 2)) << k;
                texts.push_back({200, y, ALIGN_LEFT, 2, 1, getPlayer(line.mi_player).getFullName()});
                // A not-out top batsman's runs carry a star and stand 8 pixels further right, at
                // 498 instead of 490.
                if (line.mi_dismissal == kHowOutNotOut)
                    texts.push_back({498, y, ALIGN_RIGHT, 2, 1, std::to_string(line.getRuns()) + "*"});
                else
                    texts.push_back({490, y, ALIGN_RIGHT, 2, 1, std::to_string(line.getRuns())});
            }
            if (in.mi_topBowlers[k] >= 0) {
                const CBowlingRecord& line = in.mc_bowling[in.mi_topBowlers[k]];
                EXPECT_TRUE(spriteAtPlace(667, y + 2)) << k;
                texts.push_back({687, y, ALIGN_LEFT, 2, 1, getPlayer(line.mi_player).getFullName()});
                texts.push_back({985, y, ALIGN_RIGHT, 2, 1,
                                 std::to_string(line.mi_wickets) + "/" + std::to_string(line.mi_runs)});
            }
        }
        // Every innings must have a third top batsman, so all three rows are exercised.
        EXPECT_GE(in.mi_topBatsmen[2], 0);
    }
    for (const Placed& p : texts)
        EXPECT_TRUE(placed(p)) << describe(p);

    // Two countries: their flags either side of the "v" at the top right.
    EXPECT_FALSE(spriteAtPlace(910, 8));
    const int32_t clubs[2] = {m->mi_team1, m->mi_team2};
    // The teams become 1 and 2 for a single draw and are restored at once, so nothing after this
    // draw sees the changed teams.
    m->mi_team1 = 1;
    m->mi_team2 = 2;
    scorecardScreen_draw();
    m->mi_team1 = clubs[0];
    m->mi_team2 = clubs[1];
    const auto flagAt = [](int x, int y) -> const CSprite* {
        for (const CDrawSpriteItem& item : g_scorecardDrawList.frontSprites())
            if (item.x == x && item.y == y)
                return item.sprite;
        return nullptr;
    };
    // The logo of team 1 must exist, or both checks below could pass by comparing nulls.
    ASSERT_NE(nullptr, spriteAt(getTeamLogoSprite(1, 1)));
    EXPECT_EQ(spriteAt(getTeamLogoSprite(1, 1)), flagAt(910, 8));
    EXPECT_EQ(spriteAt(getTeamLogoSprite(2, 1)), flagAt(970, 8));
    EXPECT_TRUE(placed({960, 11, ALIGN_CENTRE, 2, 6, "v"}));
}

// The partnerships card of a played match: each row gives both batsmen of
// the stand with their own contributions, which with the extras make the
// stand's runs.
TEST_F(PlayedScorecard, PartnershipRowsGiveEachBatsmanHisOwnRuns)
{
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    g_scorecardMatch = m;
    auto textAt = [](int x, int y) -> std::string {
        for (const CDrawTextItem& item : g_scorecardDrawList.texts())
            if (item.x == x && item.y == y)
                return item.text;
        return "<none>";
    };
    int rows = 0, uneven = 0;
    for (int slot = 0; slot < 2; ++slot) {
        g_scorecardPage = 11 + slot;
        g_scorecardView = 112;
        scorecardScreen_draw();
        const CInnings& in = m->mc_innings[slot];
        for (int r = 0; r < 11; ++r) {
            const CPartnership& p = in.mc_partnerships[r];
            if (p.mi_ballsA + p.mi_ballsB <= 0)
                continue;
            SCOPED_TRACE(testing::Message() << "innings " << slot + 1 << ", partnership " << r + 1);
            const int y = 215 + 30 * r;
            // The card uses each batsman's short full name, followed by his own share of the
            // stand's runs in brackets.
            const std::string a = db_players[static_cast<size_t>(p.mi_batsmanA)].getShortFullName();
            const std::string b = db_players[static_cast<size_t>(p.mi_batsmanB)].getShortFullName();
            EXPECT_EQ(a + " (" + std::to_string(p.mi_runsA) + ")", textAt(625, y));
            EXPECT_EQ(b + " (" + std::to_string(p.mi_runsB) + ")", textAt(830, y));
            EXPECT_EQ(std::to_string(p.mi_runsA + p.mi_runsB + p.mi_extras), textAt(330, y));
            ++rows;
            // Stands with unequal shares prove that the two columns are not both read from one
            // batsman.
            if (p.mi_runsA != p.mi_runsB)
                ++uneven;
        }
    }
    EXPECT_GT(rows, 4);
    EXPECT_GT(uneven, 2) << "stands where the two batsmen scored differently";
}

// Each card of an innings is headed by the side it describes: the batting
// card and the partnerships by the side batting, the bowling card by the
// side in the field. Both innings of a played match, so each club heads
// one card of each kind.
TEST_F(PlayedScorecard, PartnershipsAndBowlingCardsAreHeadedByTheirOwnSide)
{
    CMatch* m = playFriendly();
    ASSERT_NE(nullptr, m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    g_scorecardMatch = m;
    // Only font-4 texts at x, y count, so a body text at that place is not taken for the heading.
    auto headingAt = [](int x, int y) -> std::string {
        for (const CDrawTextItem& item : g_scorecardDrawList.texts())
            if (item.x == x && item.y == y && item.font == 4)
                return item.text;
        return "<none>";
    };
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(testing::Message() << "innings " << slot + 1);
        const CInnings& in = m->mc_innings[slot];
        ASSERT_NE(in.mi_battingTeam, in.mi_fieldingTeam);
        // The batting side's name comes from htmlSideName and the fielding side's from
        // getSideName. Each heading must equal the text its function gives.
        const std::string batting = htmlSideName(in.mi_battingTeam);
        const std::string fielding = m->getSideName(in.mi_fieldingTeam);
        // The two clubs' names must differ, so a card headed by the wrong side shows.
        ASSERT_NE(batting, htmlSideName(in.mi_fieldingTeam)) << "two clubs of different names";
        g_scorecardPage = 11 + slot;
        g_scorecardView = 112;
        scorecardScreen_draw();
        EXPECT_EQ(batting, headingAt(230, 160)) << "partnerships";
        g_scorecardView = 113;
        scorecardScreen_draw();
        EXPECT_EQ(fielding, headingAt(230, 160)) << "bowling card";
    }
}

// A match still being played, opened from today's matches, is not headed as
// a match played: the title bar keeps its own heading until the match is
// over; the finished match, opened from the archive, is headed by its date.
TEST_F(PlayedScorecard, AMatchInProgressIsNotHeadedAsPlayed)
{
    CMatch* m = playFriendly([](const CMatch& match) { return match.mc_innings[0].mi_legalBalls >= 30; });
    ASSERT_NE(nullptr, m);
    ASSERT_NE(kStateMatchOver, m->mi_state);
    // playFriendly archived the unfinished match. It is moved from the archive into db_matches, so
    // mode 2 opens it as one of today's matches.
    db_archivedMatches.pop_back();
    db_matches.push_back(m);
    registerScreen(scorecardScreenRecord(), m_application->mvo_screens);
    openScorecardByIndex(0, 2);
    ASSERT_EQ(m, g_scorecardMatch);
    // While the match is still in play, the title keeps "Summary".
    EXPECT_STREQ("Summary", g_scorecardTitle->ms_caption);

    // Emptied before playOn, which adds the match to db_matches again and clears it afterwards.
    db_matches.clear();
    playOn(*m);
    ASSERT_EQ(kStateMatchOver, m->mi_state);
    db_archivedMatches.push_back(m);
    // The finished match is now the last archive entry, so it is opened by that index with mode 1.
    openScorecardByIndex(static_cast<int>(db_archivedMatches.size()) - 1, 1);
    ASSERT_EQ(m, g_scorecardMatch);
    // The finished match's title is the fixed prefix followed by its start date's text.
    EXPECT_EQ("Match Played: " + std::string(m->mc_startDate.toText()), g_scorecardTitle->ms_caption);
}

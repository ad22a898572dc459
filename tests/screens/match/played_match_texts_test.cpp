// Texts and marks of the match screen, the scorecard and today's scoreboard
// read from matches the engine really plays (seeded twenty-over friendlies of
// the default world): the bar chart's over numbers and axis titles, the
// detailed card's bowlers and extras, the statistical notes with their
// headings and partnerships, the replay marks of Recent Overs, and the form
// of a bowler's figures.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/startup.h"
#include "data/default_world_fixture.h"
#include "gui/buttons.h"
#include "gui/draw_list_probe.h"
#include "gui/lists.h"
#include "gui/shell_fixture.h"
#include "gui/sprite.h"
#include "match/delivery/match_view.h"
#include "match/display.h"
#include "match/match_day_fixture.h"
#include "match/match_texts.h"
#include "platform/random.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/today/todays_scoreboard_screen.h"
#include "stats/html_match.h"
#include "stats/html_page.h"

namespace {

// Where a text of a list lies, measured in our font.
struct Span {
    int left = 0;
    int right = 0;
    int top = 0;
    int bottom = 0;
};

Span spanOf(const CDrawTextItem& item)
{
    const int width = drawListTextWidth(item.font, item.text);
    const int left = alignedTextX(item.x, item.alignment, width);
    return {left, left + width, item.y, item.y + drawListLineSkip(item.font)};
}

bool cross(const Span& a, const Span& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// The texts of a list at a height, left to right.
std::vector<const CDrawTextItem*> rowAt(const CDrawList& list, int y)
{
    std::vector<const CDrawTextItem*> row;
    for (const CDrawTextItem& item : list.texts())
        if (item.y == y)
            row.push_back(&item);
    std::sort(row.begin(), row.end(), [](const auto* a, const auto* b) { return a->x < b->x; });
    return row;
}

int32_t extrasOf(const CInnings& in)
{
    return in.mi_extras[0] + in.mi_extras[1] + in.mi_extras[2] + in.mi_extras[3];
}

}  // namespace

class PlayedMatchTexts : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        ASSERT_NO_FATAL_FAILURE(m_world.load(23));
        ASSERT_EQ(0, loadSprites(m_application));
        m_clubs = defaultSeniorClubs();
        ASSERT_GE(m_clubs.size(), 2u);
        m_saved = {g_watchedMatch, g_viewedInnings, g_scorePanelView, matchview_currentview, g_graphGrowthTicks,
                   g_scorecardPage, g_scorecardView, g_scorecardScroll};
        g_infoPanelScrollBar = &m_infoBar;
        g_overGridCell[0] = g_overGridCell[1] = -1;
        g_graphGrowthTicks = 50;
    }

    void TearDown() override
    {
        todaysScoreboardScreen_leave();
        g_matchDrawLists.clear();
        g_scorecardDrawList.clear();
        g_scorecardMatch = nullptr;
        g_infoPanelScrollBar = nullptr;
        g_watchedMatch = m_saved[0];
        g_viewedInnings = m_saved[1];
        g_scorePanelView = m_saved[2];
        matchview_currentview = m_saved[3];
        g_graphGrowthTicks = m_saved[4];
        g_scorecardPage = m_saved[5];
        g_scorecardView = m_saved[6];
        g_scorecardScroll = m_saved[7];
        m_world.unload();
        freeApplicationResources(m_application);
        ShellTest::TearDown();
    }

    // A friendly between the first two clubs with the generator seeded,
    // kept with commentary (and its replays when `watched`), played ball by
    // ball until `stop` holds or the match is over. It is the watched match.
    template <typename Stop>
    CMatch& play(unsigned seed, bool watched, Stop stop)
    {
        seedRandom(seed);
        CMatch& m = appendClubMatch(600010 + static_cast<int32_t>(db_matches.size()), m_clubs[0], m_clubs[1], 0);
        m.mb_commentary = 1;
        m.mb_viewed = watched ? 1 : 0;
        g_watchedMatch = static_cast<int>(db_matches.size()) - 1;
        g_steppedMatch = g_watchedMatch;
        for (int calls = 0; calls < 5000 && m.mi_state != kStateMatchOver && !stop(m); ++calls)
            m.playToNextStop();
        return m;
    }
    CMatch& playToTheEnd(unsigned seed, bool watched = false)
    {
        return play(seed, watched, [](const CMatch&) { return false; });
    }

    void drawCard(int innings)
    {
        g_scorePanelView = SCOREPANEL_CARD;
        g_viewedInnings = innings;
        g_matchDrawLists.clear();
        drawPanelInningsCard();
    }

    void drawScorecardPage(CMatch& m, int page)
    {
        g_scorecardMatch = &m;
        g_scorecardPage = page;
        g_scorecardScroll = 0;
        scorecardScreen_draw();
    }

    // A list painted on the dummy display and kept to be looked at, in
    // $KESTROVE_SHOT_DIR when that is set.
    void keepPicture(const CDrawList& drawn, const char* name)
    {
        const char* folder = std::getenv("KESTROVE_SHOT_DIR");
        if (!folder || !*folder)
            return;
        clearScreen(0, 40, 30);
        drawn.render();
        const std::string file = std::string(folder) + "/" + name + ".bmp";
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    }

    TestWorld m_world;
    std::vector<int32_t> m_clubs;
    std::vector<int> m_saved;
    CScrollBar m_infoBar;
};

// The bar chart of a match played into its chase: every fourth over from the
// second is numbered under its bar, but for the tenth, whose place the title
// "Overs" takes in each row of numbers, crossing none; the run scale is
// titled "R", clear of every other text of the chart.
TEST_F(PlayedMatchTexts, TheBarChartNumbersItsOversAndTitlesItsAxes)
{
    CMatch& m = play(1, false, [](const CMatch& match) {
        return match.mi_curInnings == 1 && match.mc_innings[1].mi_legalBalls >= 40;
    });
    ASSERT_EQ(1, m.mi_curInnings);
    ASSERT_EQ(120, m.mc_innings[0].mi_legalBalls) << "the first innings lasted its twenty overs";
    matchview_currentview = INFOVIEW_MANHATTAN;
    CDrawList chart;
    buildMatchGraphs(chart);
    keepPicture(chart, "played_bars");

    // The lower panel (the first innings): its numbers under slots 30 wide.
    std::vector<std::string> numbers;
    std::vector<int> places;
    for (const CDrawTextItem* item : rowAt(chart, 680 - 9)) {
        numbers.push_back(item->text);
        places.push_back(item->x);
    }
    EXPECT_EQ((std::vector<std::string>{"2", "6", "14", "18"}), numbers);
    EXPECT_EQ((std::vector<int>{425, 545, 785, 905}), places);
    // The chase's panel: the overs bowled so far.
    numbers.clear();
    for (const CDrawTextItem* item : rowAt(chart, 585 - 9))
        numbers.push_back(item->text);
    EXPECT_EQ((std::vector<std::string>{"2", "6"}), numbers);

    for (const int y : {670, 575}) {
        SCOPED_TRACE(y);
        const CDrawTextItem* overs = nullptr;
        for (const CDrawTextItem& item : chart.texts())
            if (item.text == "Overs" && item.y == y)
                overs = &item;
        ASSERT_NE(nullptr, overs);
        EXPECT_EQ(680, overs->x);
        const Span title = spanOf(*overs);
        EXPECT_LE(title.right, 980);
        for (const CDrawTextItem& item : chart.texts())
            if (&item != overs && item.text.find_first_not_of("0123456789") == std::string::npos) {
                EXPECT_FALSE(cross(title, spanOf(item))) << "\"Overs\" crosses \"" << item.text << "\"";
            }
    }

    const CDrawTextItem* runs = findText(chart, "R");
    ASSERT_NE(nullptr, runs);
    EXPECT_EQ(369, runs->x);
    const Span caption = spanOf(*runs);
    for (const CDrawTextItem& item : chart.texts())
        if (&item != runs) {
            EXPECT_FALSE(cross(caption, spanOf(item))) << "\"R\" crosses \"" << item.text << "\"";
        }
}

// The detailed card's total line as the innings goes, its extras counted
// as the card has always written them, "%d extras"; and the bowlers' names, one of them
// too long for its room, measured in our font: the long one is cut with
// "..." after the start of his surname, a short one stands whole.
TEST_F(PlayedMatchTexts, TheCardCountsItsExtrasAndMarksACutBowlersName)
{
    CMatch& m = play(2, false, [](const CMatch& match) { return extrasOf(match.mc_innings[0]) >= 1; });
    const CInnings& first = m.mc_innings[0];
    ASSERT_EQ(1, extrasOf(first)) << "the first extra came alone";
    const auto totalLine = [](int32_t balls, const std::string& extras) {
        char text[80];
        if (balls % 6 != 0)
            std::snprintf(text, sizeof text, "Total (after %d.%d overs, %s)", balls / 6, balls % 6, extras.c_str());
        else
            std::snprintf(text, sizeof text, "Total (after %d overs, %s)", balls / 6, extras.c_str());
        return std::string(text);
    };
    drawCard(0);
    EXPECT_EQ(totalLine(first.mi_legalBalls, "1 extras"), textAtOr(g_matchDrawLists, 230, 422));

    for (int calls = 0; calls < 500 && m.mi_curInnings == 0 && extrasOf(first) < 3; ++calls)
        m.playToNextStop();
    ASSERT_GE(extrasOf(first), 2);
    drawCard(0);
    EXPECT_EQ(totalLine(first.mi_legalBalls, std::to_string(extrasOf(first)) + " extras"),
              textAtOr(g_matchDrawLists, 230, 422));

    // The bowlers of the card's rows, the last bowling line first.
    std::vector<const CBowlingRecord*> shown;
    for (int line = 10; line >= 0 && shown.size() < 4; --line)
        if (first.mc_bowling[line].mi_balls > 0)
            shown.push_back(&first.mc_bowling[line]);
    ASSERT_GE(shown.size(), 2u);
    CPlayer& cut = db_players[static_cast<size_t>(shown[0]->mi_player)];
    std::snprintf(cut.ms_initials, sizeof cut.ms_initials, "%s", "KMD");
    std::snprintf(cut.ms_surname, sizeof cut.ms_surname, "%s", "Ranawardenapathira");
    CPlayer& whole = db_players[static_cast<size_t>(shown[1]->mi_player)];
    std::snprintf(whole.ms_initials, sizeof whole.ms_initials, "%s", "J");
    std::snprintf(whole.ms_surname, sizeof whole.ms_surname, "%s", "Li");
    drawCard(0);
    keepPicture(g_matchDrawLists, "played_card");
    const std::string cutName = textAtOr(g_matchDrawLists, 710, 168);
    ASSERT_GE(cutName.size(), 6u) << cutName;
    EXPECT_EQ("...", cutName.substr(cutName.size() - 3)) << cutName;
    EXPECT_EQ(0u, std::string("Ranawardenapathira").rfind(cutName.substr(0, cutName.size() - 3), 0)) << cutName;
    EXPECT_LE(drawListTextWidth(4, cutName), 800 - 710) << cutName;
    EXPECT_EQ("J Li", textAtOr(g_matchDrawLists, 710, 168 + 25));
}

// The statistical notes of played matches, on the scorecard's page and the
// match's web page: every record is shown in order, each innings' heading
// too, alone where the innings had no fifty or fifty partnership (as some
// seeds leave one), and each partnership note's
// runs are the sum of its two batsmen's runs and its extras. Every
// partnership of the innings adds up to the runs scored while it lasted.
TEST_F(PlayedMatchTexts, TheNotesShowEveryRecordAndEachPartnershipAddsUp)
{
    const std::regex partnership(R"(^\d+(st|nd|rd|th) Wicket: (\d+) runs in \d+ balls \(.+ (\d+), .+ (\d+), Extras (\d+)\)$)");
    int headingsAlone = 0;
    int headingsShown = 0;
    int partnershipNotes = 0;
    int passedAMilestone = 0;
    // Seed 11 leaves the first innings without a note and not the chase.
    for (const unsigned seed : {1u, 2u, 3u, 4u, 5u, 6u, 11u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        CMatch& m = playToTheEnd(seed);
        ASSERT_EQ(kStateMatchOver, m.mi_state);

        // What the notes should be: each note, under its innings' heading.
        std::vector<std::string> expected;
        for (int k = 0; k < 2; ++k) {
            std::vector<std::string> notes;
            std::string heading;
            int innings = -1;
            for (const CMatchEvent& e : m.mvo_events) {
                if (e.mi_kind == 3002)
                    ++innings;
                if (e.mi_kind == 3002 && innings == k)
                    heading = e.getText();
                else if (e.mi_kind != 3002 && innings == k)
                    notes.push_back(e.getText());
            }
            ASSERT_EQ(m.getSideName(m.mc_innings[k].mi_battingTeam) + std::string(" innings"), heading);
            // The heading stands over its innings' notes, and stands alone
            // when the innings has none: the notes list every record.
            if (notes.empty())
                ++headingsAlone;
            ++headingsShown;
            expected.push_back("heading: " + heading);
            for (const std::string& note : notes)
                expected.push_back(note);
        }

        drawScorecardPage(m, 15);
        std::vector<std::string> page;
        for (int i = 0; i < 28; ++i) {
            const CDrawTextItem* heading = textAt(g_scorecardDrawList, 215, 150 + 20 * i);
            const CDrawTextItem* note = textAt(g_scorecardDrawList, 235, 150 + 20 * i);
            if (heading != nullptr) {
                EXPECT_EQ(7, heading->colour);
                page.push_back("heading: " + heading->text);
            } else if (note != nullptr) {
                page.push_back(note->text);
            }
        }
        EXPECT_EQ(expected, page);

        std::ostringstream html;
        writeHtmlStatNotes(m, html);
        for (const std::string& text : expected) {
            const bool heading = text.rfind("heading: ", 0) == 0;
            const std::string shown =
                heading ? "<b> <li>" + htmlEscape(text.substr(9).c_str()) + "</li> </b>" : "<li>" + htmlEscape(text.c_str()) + "</li>";
            EXPECT_NE(std::string::npos, html.str().find(shown)) << shown;
        }
        size_t htmlHeadings = 0;
        for (size_t at = html.str().find("<b> <li>"); at != std::string::npos; at = html.str().find("<b> <li>", at + 1))
            ++htmlHeadings;
        EXPECT_EQ(static_cast<size_t>(std::count_if(expected.begin(), expected.end(),
                                                    [](const std::string& t) { return t.rfind("heading: ", 0) == 0; })),
                  htmlHeadings)
            << "no other heading on the web page";

        for (const std::string& note : page) {
            std::smatch parts;
            if (!std::regex_match(note, parts, partnership))
                continue;
            ++partnershipNotes;
            const int runs = std::stoi(parts[2]);
            EXPECT_EQ(runs, std::stoi(parts[3]) + std::stoi(parts[4]) + std::stoi(parts[5])) << note;
            passedAMilestone += runs % 50 != 0;
        }

        for (int k = 0; k < 2; ++k) {
            const CInnings& in = m.mc_innings[k];
            int32_t before = 0;
            for (int w = 0; w < 11; ++w) {
                const CPartnership& p = in.mc_partnerships[w];
                if (p.mi_state == 0)
                    continue;
                const int32_t scored = (p.mi_state == 2 ? p.mi_totalAtFall : in.getTotal()) - before;
                EXPECT_EQ(scored, p.mi_runsA + p.mi_runsB + p.mi_extras) << "innings " << k << ", wicket " << w + 1;
                if (p.mi_state == 2)
                    before = p.mi_totalAtFall;
            }
        }
    }
    EXPECT_GT(headingsAlone, 0) << "no seed left an innings without a note";
    EXPECT_GT(headingsShown, 0);
    EXPECT_GT(partnershipNotes, 0);
    EXPECT_GT(passedAMilestone, 0) << "no partnership note was written after a ball that went past the milestone";
}

// Recent Overs of a watched match played into its chase, scrolled back over
// the first innings: a ball whose replay holds a chance (or a wicket's
// celebration) is painted as its own picture, its label whole under the
// mark, and the mark shows in the picture's corner.
TEST_F(PlayedMatchTexts, RecentOversShowEachMarkedBallUnderItsMark)
{
    CMatch& m = play(4, true, [](const CMatch& match) { return match.mi_curInnings == 1; });
    ASSERT_EQ(1, m.mi_curInnings);
    const CInnings& first = m.mc_innings[0];
    int32_t lastOver = 0;
    for (const CInningsSummary& s : first.mvo_summaries)
        if (s.kind() == 1)
            lastOver = std::max(lastOver, s.mi_fields[kSumOver]);
    ASSERT_GE(lastOver, 5);
    g_scorePanelView = SCOREPANEL_SCOREBOARD;
    matchview_currentview = INFOVIEW_RECENT_OVERS;
    g_viewedInnings = 0;
    int marked[2] = {0, 0};
    for (int value = 0; value <= lastOver - 3; value += 4) {
        m_infoBar.mi_value = value;
        g_matchDrawLists.clear();
        drawRecentOvers();
        for (int r = 0; r < 4; ++r)
            for (int c = 1; c < 10; ++c) {
                const int32_t replay = g_overGridEvents[c * 4 + r];
                if (replay < 0)
                    continue;
                const CMatchViewRecord& record = m.mvo_ballRecords[static_cast<size_t>(replay)];
                if (!record.isCelebration() && !record.isChance())
                    continue;
                SCOPED_TRACE("scrolled " + std::to_string(value) + ", row " + std::to_string(r) + ", column " +
                             std::to_string(c));
                ++marked[record.isCelebration() ? 0 : 1];
                // The ball's picture alone, then the grid as drawn.
                const int x = 452 + 40 * c;
                const int y = 512 + 40 * r;
                CSprite* picture = nullptr;
                for (const CDrawSpriteItem& item : g_matchDrawLists.frontSprites())
                    if (item.x == x && item.y == y)
                        picture = item.sprite;
                ASSERT_NE(nullptr, picture);
                clearScreen();
                picture->blit(x, y);
                std::vector<SDL_Color> alone;
                for (int py = y + 10; py < y + 26; ++py)
                    for (int px = x + 4; px < x + 28; ++px)
                        alone.push_back(pixel(px, py));
                const SDL_Color cornerAlone = pixel(x + 25, y + 6);
                clearScreen();
                g_matchDrawLists.render();
                size_t k = 0;
                int changed = 0;
                for (int py = y + 10; py < y + 26; ++py)
                    for (int px = x + 4; px < x + 28; ++px, ++k) {
                        const SDL_Color p = pixel(px, py);
                        changed += p.r != alone[k].r || p.g != alone[k].g || p.b != alone[k].b;
                    }
                EXPECT_EQ(0, changed) << "pixels of the ball's label under the mark";
                const SDL_Color corner = pixel(x + 25, y + 6);
                EXPECT_TRUE(corner.r != cornerAlone.r || corner.g != cornerAlone.g || corner.b != cornerAlone.b)
                    << "the mark in the corner";
            }
    }
    EXPECT_GT(marked[0], 0) << "no wicket in the overs looked at";
    EXPECT_GT(marked[1], 0) << "no chance in the overs looked at";
}

// The best bowler of each innings of a played match, by his figures: on the
// scorecard's summary "wickets/runs", on today's scoreboard after his
// surname "wickets-runs", as each has always written them.
TEST_F(PlayedMatchTexts, TodaysScoreboardAndTheScorecardWriteTheBestBowlersFigures)
{
    CMatch& m = playToTheEnd(1);
    ASSERT_EQ(kStateMatchOver, m.mi_state);
    m.mb_userSide1 = 1;   // the user's match: today's scoreboard lists it
    todaysScoreboardScreen_enter();
    drawScorecardPage(m, 10);
    int compared = 0;
    for (int slot = 0; slot < 2; ++slot) {
        SCOPED_TRACE(slot);
        const CInnings& in = m.mc_innings[slot];
        const int32_t best = in.mi_topBowlers[0];
        ASSERT_GE(best, 0);
        const CBowlingRecord& bowler = in.mc_bowling[best];
        const std::string figures = std::to_string(bowler.mi_wickets) + "/" + std::to_string(bowler.mi_runs);
        EXPECT_EQ(figures, textAtOr(g_scorecardDrawList, 985, (slot == 0 ? 175 : 405) + 70));
        if (bowler.mi_wickets > 1) {
            EXPECT_EQ(std::string(getPlayer(bowler.mi_player).ms_surname) + " " + std::to_string(bowler.mi_wickets) +
                          "-" + std::to_string(bowler.mi_runs),
                      textAtOr(g_todaysScoreboardDrawList, 805, 250 + 20 * slot));
            ++compared;
        }
    }
    EXPECT_GT(compared, 0) << "no innings had a bowler of two wickets";
}

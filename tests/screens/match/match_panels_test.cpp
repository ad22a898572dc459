// The match screen's panels on a crafted match record: the texts, pictures
// and shapes each panel adds to the screen's draw lists, and the scroll
// bars, cell tables and row spots it leaves for the screen's controls.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/application.h"
#include "data/table_file.h"
#include "competitions/tour.h"
#include "data/helpers.h"
#include "gui/buttons.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/sprite.h"
#include "match/bowl_plan.h"
#include "match/display.h"
#include "match/duckworth_lewis.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "screens/match/match_panels.h"
#include "stats/stats_world.h"

namespace {

const CDrawTextItem* findText(const std::string& text)
{
    for (const CDrawTextItem& item : g_matchDrawLists.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

bool hasText(const std::string& text)
{
    return findText(text) != nullptr;
}

int countText(const std::string& text)
{
    int n = 0;
    for (const CDrawTextItem& item : g_matchDrawLists.texts())
        n += item.text == text ? 1 : 0;
    return n;
}

const CDrawTextItem* textAt(int x, int y)
{
    for (const CDrawTextItem& item : g_matchDrawLists.texts())
        if (item.x == x && item.y == y)
            return &item;
    return nullptr;
}

std::string textAtOr(int x, int y)
{
    const CDrawTextItem* item = textAt(x, y);
    return item ? item->text : std::string("<none>");
}

bool hasShape(int x1, int y1, int x2, int y2, int colour)
{
    for (const CDrawRectItem& r : g_matchDrawLists.shapes())
        if (r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2 && r.colour == colour && r.isPanel == 0)
            return true;
    return false;
}

bool hasPanel(int x1, int y1, int x2, int y2)
{
    for (const CDrawRectItem& r : g_matchDrawLists.shapes())
        if (r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2 && r.isPanel == 1)
            return true;
    return false;
}

}  // namespace

class MatchPanels : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        m_savedApplication = g_application;
        g_application = &m_application;
        for (int i = 0; i < kSpriteListSize; ++i) {
            m_sprites.push_back(std::make_unique<CSprite>());
            m_application.mvp_sprites.push_back(m_sprites.back().get());
        }
        g_watchedMatch = 0;
        g_viewedInnings = 0;
        g_scorePanelView = SCOREPANEL_SCOREBOARD;
        matchview_currentview = INFOVIEW_RECENT_OVERS;
        g_infoPanelScrollBar = &m_infoBar;
        g_bowlingRowsScrollBar = &m_bowlingBar;
        for (int r = 0; r < 5; ++r)
            g_bowlingRowSpots[r] = &m_rowSpots[r];
        g_overGridCell[0] = g_overGridCell[1] = -1;
        std::fill(std::begin(g_planAllowed), std::end(g_planAllowed), 1);
        g_graphGrowthTicks = 50;
        g_matchDrawLists.clear();
        std::memcpy(m_savedDl, g_dlResources, sizeof m_savedDl);
    }

    void TearDown() override
    {
        std::memcpy(g_dlResources, m_savedDl, sizeof m_savedDl);
        g_matchDrawLists.clear();
        g_infoPanelScrollBar = nullptr;
        g_bowlingRowsScrollBar = nullptr;
        for (CHighlightedSpot*& spot : g_bowlingRowSpots)
            spot = nullptr;
        m_application.mvp_sprites.clear();
        g_application = m_savedApplication;
        StatsWorld::TearDown();
    }

    // A live twenty-over match on the screen: side 1 bats in slot 0, the
    // batting orders follow the lines, the openers are in and the bowlers at
    // the two ends are side 2's lines 10 and 9.
    CMatch& liveMatch(int32_t type = kMatchTwenty)
    {
        CMatch& m = addMatch(1, type, 499, kClubA, kClubB, 0, false);
        m.mi_length = isMultiDayType(type) ? 5 : 20;
        for (CInnings& in : m.mc_innings) {
            in.mi_overs = isMultiDayType(type) ? 0 : 20;
            for (int j = 0; j < 11; ++j)
                in.mi_battingOrder[j] = j;
        }
        m.mc_innings[0].mb_started = 1;
        m.mi_curInnings = 0;
        m.mi_battingTeam = kClubA;
        m.mi_fieldingTeam = kClubB;
        m.mi_batsmanA = 0;
        m.mi_batsmanB = 1;
        m.mi_striker = 0;
        m.mi_endBowler1 = 10;
        m.mi_endBowler2 = 9;
        m.mi_bowler = 10;
        m.mi_weather = 5001;
        m.mi_state = kStatePlay;
        return m;
    }

    int spriteIndex(const CSprite* sprite) const
    {
        for (size_t i = 0; i < m_application.mvp_sprites.size(); ++i)
            if (m_application.mvp_sprites[i] == sprite)
                return static_cast<int>(i);
        return -1;
    }

    // The front pictures at a given y, as (x, picture number) pairs.
    std::vector<std::pair<int, int>> frontAt(int y) const
    {
        std::vector<std::pair<int, int>> found;
        for (const CDrawSpriteItem& item : g_matchDrawLists.frontSprites())
            if (item.y == y)
                found.emplace_back(item.x, spriteIndex(item.sprite));
        return found;
    }

    static void addBall(CInnings& in, int32_t over, int32_t ballInOver, int32_t runs, int32_t outcome = 0,
                        int32_t replay = -1)
    {
        ball(in, over, 11, 0, runs);
        CInningsSummary& s = in.mvo_summaries.back();
        s.mi_fields[kSumBallInOver] = ballInOver;
        s.mi_fields[kSumOutcome] = outcome;
        s.mi_fields[kSumBallRecord] = replay;
    }

    CApplication m_application;
    CApplication* m_savedApplication = nullptr;
    std::vector<std::unique_ptr<CSprite>> m_sprites;
    CScrollBar m_infoBar;
    CScrollBar m_bowlingBar;
    CHighlightedSpot m_rowSpots[5];
    float m_savedDl[kDlRows][kDlColumns] = {};
};

// ---------------------------------------------------------------------------
// Texts and mappings

TEST(MatchPanelTexts, ScoreTextForms)
{
    struct Case {
        int total, wickets;
        bool declared, australian, card;
        const char* text;
    };
    const Case cases[] = {
        {150, 3, false, false, false, "150/3"},
        {150, 3, false, true, false, "3/150"},
        {180, 10, false, false, false, "180"},
        {180, 10, false, true, true, "180"},
        {250, 3, true, false, false, "250/3 dec"},
        {250, 3, true, true, false, "3 dec/250"},
        {250, 3, true, false, true, "250 for 3 dec"},
        {250, 3, true, true, true, "3 dec for 250"},
        {150, 3, false, false, true, "150 for 3"},
        {150, 3, false, true, true, "3 for 150"},
        {300, 10, true, false, false, "300/10 dec"},  // the declaration wins over all out
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.text, scoreText(c.total, c.wickets, c.declared, c.australian, c.card)) << c.text;
}

TEST(MatchPanelTexts, AggressionWordsAndConfidenceBoxes)
{
    const std::pair<float, const char*> words[] = {
        {0, "Ultra Defensive"}, {10, "Ultra Defensive"}, {19.9f, "Ultra Defensive"}, {20, "Defensive"},
        {30, "Defensive"},      {40, "Normal"},          {50, "Normal"},            {60, "Aggressive"},
        {70, "Aggressive"},     {80, "All out attack"},  {100, "All out attack"},
    };
    for (const auto& [value, word] : words)
        EXPECT_STREQ(word, aggressionWord(value)) << value;

    EXPECT_EQ(0, confidenceBoxesLit(-0.5f));
    EXPECT_EQ(1, confidenceBoxesLit(0.0f));
    EXPECT_EQ(4, confidenceBoxesLit(7.9f));
    EXPECT_EQ(5, confidenceBoxesLit(8.0f));
}

TEST(MatchPanelTexts, OrdinalsMappingsAndScales)
{
    const std::pair<int, const char*> ordinals[] = {{1, "1st"},   {2, "2nd"},   {3, "3rd"},   {4, "4th"},
                                                   {11, "11th"}, {12, "12th"}, {13, "13th"}, {21, "21st"},
                                                   {22, "22nd"}, {23, "23rd"}, {111, "111th"}};
    for (const auto& [n, text] : ordinals)
        EXPECT_EQ(text, ordinalText(n));

    int dx = 0, dy = 0;
    fieldDiagramPoint(500, 300, dx, dy);
    EXPECT_EQ(88, dx);
    EXPECT_EQ(61, dy);
    fieldDiagramPoint(0, 0, dx, dy);
    EXPECT_EQ(-15, dx);
    EXPECT_EQ(0, dy);

    // Rain: exactly 15 and exactly 60 are steady rain; every level shows on
    // the engine's scale (a shower starts at 5 and above and counts down).
    EXPECT_EQ(111, rainPicture(5.0f));
    EXPECT_STREQ("Light Rain", rainWord(14.9f));
    EXPECT_STREQ("Raining Steadily", rainWord(15.0f));
    EXPECT_STREQ("Raining Steadily", rainWord(60.0f));
    EXPECT_EQ(112, rainPicture(60.0f));
    EXPECT_STREQ("Raining Hard", rainWord(60.5f));
    EXPECT_EQ(113, rainPicture(134.0f));
    EXPECT_EQ(113, rainPicture(60.5f));
    EXPECT_EQ(112, rainPicture(15.0f));
    EXPECT_EQ(111, rainPicture(14.9f));

    // Ball age: 34 is the third picture of its set, 35 the fourth; limited
    // overs stay on the last white ball from 35.
    EXPECT_EQ(2, ballAgePicture(kMatchTest, 34));
    EXPECT_EQ(3, ballAgePicture(kMatchTest, 35));
    EXPECT_EQ(5, ballAgePicture(kMatchTest, 65));
    EXPECT_EQ(177, ballAgePicture(kMatchTwenty, 34));
    EXPECT_EQ(178, ballAgePicture(kMatchTwenty, 35));
    EXPECT_EQ(178, ballAgePicture(kMatchTwenty, 90));

    int over = 0, length = 0;
    // The over in progress, and after the last ball the last over, never
    // one past the innings' length.
    const struct {
        int32_t balls, allowed, over, length;
    } kOverLines[] = {{0, 20, 1, 20}, {119, 20, 20, 20}, {120, 20, 20, 20}, {130, 20, 21, 21}, {66, 50, 12, 50}};
    for (const auto& c : kOverLines) {
        overLineNumbers(c.balls, c.allowed, over, length);
        EXPECT_EQ(c.over, over) << c.balls;
        EXPECT_EQ(c.length, length) << c.balls;
    }

    EXPECT_EQ("(2 x 4, 1 x 6)", boundariesText(2, 1));
    EXPECT_EQ("(2 x 4)", boundariesText(2, 0));
    EXPECT_EQ("(1 x 6)", boundariesText(0, 1));
    EXPECT_EQ("", boundariesText(0, 0));
}

TEST(MatchPanelTexts, OutcomeTiles)
{
    struct Case {
        int outcome, runs, tile;
    };
    const Case cases[] = {{298, 1, 65}, {180, 0, 60}, {181, 0, 64}, {320, 0, 62}, {330, 0, 61},
                          {345, 0, 66}, {400, 0, 63}, {491, 1, 67}, {0, 4, 40},   {0, 0, 36},
                          {0, 6, 42},   {12, 0, -1}};
    for (const Case& c : cases) {
        CInningsSummary s;
        s.mi_fields[kSumKind] = 1;
        s.mi_fields[kSumOutcome] = c.outcome;
        s.mi_fields[kSumRuns] = c.runs;
        EXPECT_EQ(c.tile, outcomeTile(s)) << c.outcome << " " << c.runs;
    }
}

// Every band of the ball-age picture on both sides of its bounds, for the
// three multi-day types (the red ball's six pictures) and the others (the
// white ball's four); every row of the outcome pictures.
TEST(MatchPanelTexts, BallAgeBandsAndEveryOutcomePicture)
{
    const struct {
        int32_t overs;
        int red, white;
    } bands[] = {{0, 0, 175},  {9, 0, 175},  {10, 1, 176}, {19, 1, 176}, {20, 2, 177},
                 {34, 2, 177}, {35, 3, 178}, {49, 3, 178}, {50, 4, 178}, {64, 4, 178},
                 {65, 5, 178}, {120, 5, 178}};
    for (const auto& b : bands) {
        for (int32_t type : {kMatchTest, kMatchFirstClass, kMatchYouthMultiDay})
            EXPECT_EQ(b.red, ballAgePicture(type, b.overs)) << type << " at " << b.overs;
        for (int32_t type : {kMatchOdi, kMatchTwenty, kMatchT20i, kMatchOneDay})
            EXPECT_EQ(b.white, ballAgePicture(type, b.overs)) << type << " at " << b.overs;
    }

    struct Case {
        int outcome, runs, tile;
    };
    const Case cases[] = {{298, 0, 65}, {180, 1, 60}, {181, 1, 64}, {320, 0, 62}, {330, 0, 61}, {345, 0, 66},
                          {400, 0, 63}, {490, 1, 67}, {491, 0, 67}, {492, 2, 67}, {0, 1, 37},  {0, 2, 38},
                          {0, 3, 39},   {0, 5, 41},   {0, 6, 42},   {7, 3, 39},   {0, 7, 36},  {489, 0, -1},
                          {493, 0, -1}, {297, 0, -1}, {299, 0, -1}, {179, 0, -1}, {182, 0, -1}};
    for (const Case& c : cases) {
        CInningsSummary s;
        s.mi_fields[kSumKind] = 1;
        s.mi_fields[kSumOutcome] = c.outcome;
        s.mi_fields[kSumRuns] = c.runs;
        EXPECT_EQ(c.tile, outcomeTile(s)) << c.outcome << " " << c.runs;
    }

    const std::pair<int, const char*> weather[] = {{104, ""},
                                                   {105, "Weather: V.Cloudy"},
                                                   {106, "Weather: Cloudy"},
                                                   {107, "Weather: Overcast"},
                                                   {108, "Weather: Sunny"},
                                                   {109, "Weather: V.Hot"},
                                                   {110, "Weather: Tropical"},
                                                   {111, ""}};
    for (const auto& [picture, word] : weather)
        EXPECT_STREQ(word, weatherWord(picture)) << picture;

    EXPECT_EQ("(2 x 4, 1 x 6)", boundariesText(2, 1));
    EXPECT_EQ("(3 x 4)", boundariesText(3, 0));
    EXPECT_EQ("(1 x 6)", boundariesText(0, 1));
    EXPECT_EQ("", boundariesText(0, 0));
    EXPECT_FLOAT_EQ(0.0f, runRateOf(10, 0));
    EXPECT_FLOAT_EQ(0.0f, runRateOf(10, -6));
    EXPECT_FLOAT_EQ(7.5f, runRateOf(15, 12));
}

// ---------------------------------------------------------------------------
// Scoreboard and header

TEST_F(MatchPanels, ScoreboardScoreInBothOrdersAndAllOut)
{
    CMatch& m = liveMatch();
    CInnings& in = m.mc_innings[0];
    bat(in.mc_batting[0], 1, 50);
    bat(in.mc_batting[1], 2, 40);
    bat(in.mc_batting[2], 3, 30);
    bat(in.mc_batting[3], -1, 30);
    in.mi_legalBalls = 90;
    drawScoreboard();
    EXPECT_EQ("150/3", textAtOr(681, 148));
    EXPECT_EQ("HAM", textAtOr(429, 148));

    m_application.mb_australianScoreFormat = 1;
    g_matchDrawLists.clear();
    drawScoreboard();
    EXPECT_EQ("3/150", textAtOr(681, 148));

    for (int k = 3; k < 10; ++k)
        bat(in.mc_batting[k], 1, k == 3 ? 60 : 0);
    bat(in.mc_batting[10], -1, 0);
    g_matchDrawLists.clear();
    drawScoreboard();
    EXPECT_EQ("180", textAtOr(681, 148));
}

// The scoreboard's grid of seventeen dark panels and its fixed texts, the
// batsmen's runs and balls on their rows, a bowler's figures below 100 runs
// in the large font, and the partnership line of a multi-day innings (none
// at ten wickets down).
TEST_F(MatchPanels, ScoreboardGridTextsAndMultiDayPartnership)
{
    CMatch& m = liveMatch();
    bat(m.mc_innings[0].mc_batting[0], -1, 31);
    bat(m.mc_innings[0].mc_batting[1], -1, 12);
    bowl(m.mc_innings[0].mc_bowling[10], 19, 1, 99);
    m.mi_ballAge = 7;
    drawScoreboard();
    const struct {
        int y1, y2;
        std::vector<std::pair<int, int>> columns;
    } bands[] = {
        {139, 186, {{372, 780}}},
        {188, 203, {{372, 780}}},
        {205, 233, {{372, 394}, {396, 569}, {571, 659}, {661, 780}}},
        {235, 263, {{372, 394}, {396, 569}, {571, 659}, {661, 780}}},
        {265, 280, {{372, 780}}},
        {282, 310, {{372, 394}, {396, 569}, {571, 659}, {661, 780}}},
        {312, 340, {{372, 780}}},
        {342, 437, {{372, 780}}},
    };
    int panels = 0;
    for (const auto& band : bands)
        for (const auto& [x1, x2] : band.columns) {
            EXPECT_TRUE(hasPanel(x1, band.y1, x2, band.y2)) << x1 << "," << band.y1;
            ++panels;
        }
    EXPECT_EQ(17, panels);
    struct Text {
        int x, y, alignment, colour, font;
        std::string text;
    };
    const Text texts[] = {
        {391, 188, 1, 6, 6, "BATTING"},      {391, 265, 1, 6, 6, "BOWLING"},
        {391, 358, 1, 2, 6, "Ball Age: 7"},  {391, 398, 1, 2, 6, "Pitch Condition:"},
        {641, 398, 1, 2, 6, "Spin Info:"},   {651, 203, 2, 2, 8, "31"},
        {676, 210, 1, 6, 1, std::to_string(m.mc_innings[0].mc_batting[0].getBallsFaced()) + " balls"},
        {651, 233, 2, 2, 8, "12"},
        {676, 240, 1, 6, 1, std::to_string(m.mc_innings[0].mc_batting[1].getBallsFaced()) + " balls"},
        {651, 280, 2, 2, 8, "1/99"},         {676, 287, 1, 6, 1, "3.1 overs"},
    };
    for (const Text& t : texts) {
        const CDrawTextItem* item = textAt(t.x, t.y);
        ASSERT_NE(nullptr, item) << t.text << " at " << t.x << "," << t.y;
        EXPECT_EQ(t.text, item->text) << t.x << "," << t.y;
        EXPECT_EQ(t.alignment, item->alignment) << t.text;
        EXPECT_EQ(t.colour, item->colour) << t.text;
        EXPECT_EQ(t.font, item->font) << t.text;
    }
    const CDrawTextItem* bowler = textAt(402, 280);
    ASSERT_NE(nullptr, bowler);
    EXPECT_EQ(568, bowler->right);
    EXPECT_EQ(8, bowler->font);

    // A multi-day innings: the partnership in place of the over line.
    m.mi_type = kMatchTest;
    CInnings& in = m.mc_innings[0];
    in.mc_partnerships[0].mi_runsA = 20;
    in.mc_partnerships[0].mi_runsB = 17;
    in.mc_partnerships[0].mi_extras = 6;
    g_matchDrawLists.clear();
    drawScoreboard();
    EXPECT_EQ("Partnership: 43", textAtOr(399, 318));
    EXPECT_EQ(nullptr, textAt(377, 318));
    for (int k = 0; k < 10; ++k)
        bat(in.mc_batting[k], 1, k == 0 ? 31 : 0);
    g_matchDrawLists.clear();
    drawScoreboard();
    EXPECT_EQ(nullptr, textAt(399, 318)) << "no partnership once ten are out";
}

TEST_F(MatchPanels, ScoreboardOverLineAndRequiredRate)
{
    CMatch& m = liveMatch();
    m.mc_innings[0].mi_legalBalls = 120;
    drawScoreboard();
    EXPECT_EQ("Overs 20/20", textAtOr(377, 318)) << "the overs bowled after the innings' last ball";
    EXPECT_FALSE(hasText("Over 20/20"));
    EXPECT_FALSE(hasText("R.R. Req")) << "no required rate in the first innings";
    // All out in 16.1 overs: the overs the innings lasted, not a 17th to come.
    m.mc_innings[0].mi_legalBalls = 97;
    for (int k = 0; k < 10; ++k)
        bat(m.mc_innings[0].mc_batting[k], 1, 1);
    g_matchDrawLists.clear();
    drawScoreboard();
    EXPECT_EQ("Overs 16.1/20", textAtOr(377, 318));

    // The chase under way: 40 wanted from 60 balls.
    m.mc_innings[1].mb_started = 1;
    m.mi_curInnings = 1;
    m.mi_battingTeam = kClubB;
    m.mc_innings[1].mi_target = 100;
    m.mc_innings[1].mi_legalBalls = 60;
    bat(m.mc_innings[1].mc_batting[0], -1, 60);
    g_matchDrawLists.clear();
    drawScoreboard();
    EXPECT_EQ("R.R. Req", textAtOr(489, 318));
    EXPECT_EQ("4.00", textAtOr(559, 318));

    // With its target passed the chase is over, though the match has not
    // yet been closed: no rate is required.
    bat(m.mc_innings[1].mc_batting[0], -1, 110);
    ASSERT_LT(m.getRequiredRunRate(), 0.0f);
    g_matchDrawLists.clear();
    drawScoreboard();
    EXPECT_EQ(nullptr, textAt(489, 318));
    EXPECT_EQ("Over 11/20", textAtOr(377, 318));

    // The chase won on the last ball but one: the overs it lasted.
    m.mc_innings[1].mi_legalBalls = 119;
    m.mi_state = kStateMatchOver;
    g_matchDrawLists.clear();
    drawScoreboard();
    EXPECT_EQ("Overs 19.5/20", textAtOr(377, 318));
    EXPECT_EQ(nullptr, textAt(489, 318));
}

TEST_F(MatchPanels, ScoreboardNamesStrikerIconAndBowlerFigures)
{
    CMatch& m = liveMatch();
    std::snprintf(db_players[0].ms_surname, sizeof db_players[0].ms_surname, "Ninechars");   // 9
    std::snprintf(db_players[1].ms_surname, sizeof db_players[1].ms_surname, "Tencharsxx");  // 10
    m.mi_striker = 1;
    bowl(m.mc_innings[0].mc_bowling[10], 23, 2, 100);
    drawScoreboard();
    const CDrawTextItem* first = textAt(402, 203);
    ASSERT_NE(nullptr, first);
    EXPECT_EQ("Ninechars", first->text);
    EXPECT_EQ(8, first->font);
    EXPECT_EQ(618, first->right);
    // Ten letters that fit the cell stay in the large font (the widths are
    // measured in our font where the fonts are loaded).
    const CDrawTextItem* second = textAt(402, 233);
    ASSERT_NE(nullptr, second);
    EXPECT_EQ("Tencharsxx", second->text);
    EXPECT_EQ(8, second->font);
    EXPECT_EQ(568, second->right);
    // One batsman icon, on the striker's row; the bowler icon on his row.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{376, 35}}), frontAt(240));
    EXPECT_TRUE(frontAt(210).empty());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{376, 34}}), frontAt(287));
    // 100 runs conceded drop into the small font, 7 pixels lower.
    EXPECT_EQ("2/100", textAtOr(651, 287));
    ASSERT_NE(nullptr, textAt(651, 287));
    EXPECT_EQ(1, textAt(651, 287)->font);
    EXPECT_EQ("3.5 overs", textAtOr(676, 287));
}

TEST_F(MatchPanels, HeaderScoresBySideAndDeclarations)
{
    CMatch& m = liveMatch(kMatchTest);
    // Side 2 batted first: its name and innings are on the left.
    for (CInnings& in : m.mc_innings)
        std::swap(in.mi_battingTeam, in.mi_fieldingTeam);
    CInnings& first = m.mc_innings[0];
    bat(first.mc_batting[0], 1, 100);
    bat(first.mc_batting[1], 1, 100);
    bat(first.mc_batting[2], 1, 50);
    first.mi_closure = kInningsDeclared;
    m.mc_innings[1].mb_started = 1;
    m.mi_curInnings = 1;
    drawScoreHeader();
    EXPECT_EQ("OLD", textAtOr(238, 89));
    EXPECT_EQ("HAM", textAtOr(482, 89));
    EXPECT_EQ("250/3 dec", textAtOr(316, 89));
    EXPECT_EQ(2, textAt(316, 89)->colour);
    EXPECT_EQ("0/0", textAtOr(560, 89));
    EXPECT_EQ(7, textAt(560, 89)->colour);

    m_application.mb_australianScoreFormat = 1;
    g_matchDrawLists.clear();
    drawScoreHeader();
    EXPECT_EQ("3 dec/250", textAtOr(316, 89));

    // In a limited-overs match the first innings' declaration mark is ignored.
    m.mi_type = kMatchTwenty;
    m_application.mb_australianScoreFormat = 0;
    g_matchDrawLists.clear();
    drawScoreHeader();
    EXPECT_EQ("250/3", textAtOr(358, 89));
}

// The header's four innings in their places in either kind of match, the
// current one in yellow; a third or fourth innings shows its declaration
// in any type.
TEST_F(MatchPanels, HeaderInningsPlacesAndLateDeclarations)
{
    CMatch& m = liveMatch(kMatchTest);
    for (int slot = 0; slot < 4; ++slot) {
        m.mc_innings[slot].mb_started = 1;
        bat(m.mc_innings[slot].mc_batting[0], -1, 11 + slot);
    }
    m.mc_innings[2].mi_closure = kInningsDeclared;
    m.mi_curInnings = 3;
    const struct {
        int32_t type;
        int xs[4];
    } types[] = {{kMatchTest, {316, 560, 400, 644}}, {kMatchTwenty, {358, 602, 400, 644}}};
    for (const auto& t : types) {
        m.mi_type = t.type;
        g_matchDrawLists.clear();
        drawScoreHeader();
        for (int slot = 0; slot < 4; ++slot) {
            const CDrawTextItem* item = textAt(t.xs[slot], 89);
            ASSERT_NE(nullptr, item) << t.type << " slot " << slot;
            EXPECT_EQ(std::to_string(11 + slot) + "/0" + (slot == 2 ? " dec" : ""), item->text) << t.type;
            EXPECT_EQ(slot == 3 ? 7 : 2, item->colour) << t.type << " slot " << slot;
            EXPECT_EQ(3, item->alignment);
        }
    }
}

// The sides' short names above their scores: the side batting first,
// whichever it is, at 238 and the other at 482, both centred, white, font 5.
TEST_F(MatchPanels, HeaderSideNamesInBattingOrder)
{
    CMatch& m = liveMatch();
    const struct {
        int32_t battingFirst;
        const char* left;
        const char* right;
    } cases[] = {{kClubA, "HAM", "OLD"}, {kClubB, "OLD", "HAM"}};
    for (const auto& c : cases) {
        m.mc_innings[0].mi_battingTeam = c.battingFirst;
        g_matchDrawLists.clear();
        drawScoreHeader();
        const struct {
            int x;
            const char* name;
        } names[] = {{238, c.left}, {482, c.right}};
        for (const auto& n : names) {
            const CDrawTextItem* item = textAt(n.x, 89);
            ASSERT_NE(nullptr, item) << n.name;
            EXPECT_EQ(n.name, item->text);
            EXPECT_EQ(3, item->alignment) << n.name;
            EXPECT_EQ(2, item->colour) << n.name;
            EXPECT_EQ(5, item->font) << n.name;
        }
    }
}

// ---------------------------------------------------------------------------
// Full score panel, situation box and innings card

TEST_F(MatchPanels, InningsCardColumnsTotalAndDismissals)
{
    CMatch& m = liveMatch();
    g_scorePanelView = SCOREPANEL_CARD;
    CInnings& in = m.mc_innings[0];
    in.mi_legalBalls = 245;
    in.mi_extras[2] = 3;
    in.mi_extras[3] = 1;
    // Caught and bowled by line 10's player, stumped off line 9 with keeper
    // 12, bowled, and a dismissal code without a word.
    bat(in.mc_batting[0], kHowOutCaught, 20);
    in.mc_batting[0].mi_bowlerLine = 10;
    in.mc_batting[0].mi_fielder = in.mc_bowling[10].mi_player;
    bat(in.mc_batting[1], kHowOutStumped, 5);
    in.mc_batting[1].mi_bowlerLine = 9;
    in.mc_batting[1].mi_fielder = 12;
    bat(in.mc_batting[2], kHowOutBowled, 7);
    in.mc_batting[2].mi_bowlerLine = 9;
    bat(in.mc_batting[3], kHowOutHitWicket, 3, 0, 0, 4);
    bat(in.mc_batting[4], kHowOutNotOut, 9);
    bowl(in.mc_bowling[10], 24, 1, 30);
    bowl(in.mc_bowling[9], 23, 2, 20);
    drawFullScorePanel();

    EXPECT_EQ("O", textAtOr(845, 140));
    EXPECT_EQ("R", textAtOr(890, 140));
    EXPECT_EQ("W", textAtOr(935, 140));
    EXPECT_EQ("DB", textAtOr(980, 140));
    EXPECT_EQ("Total (after 40.5 overs, 4 extras)", textAtOr(230, 422));
    EXPECT_EQ("c & b Player21", textAtOr(380, 196));
    EXPECT_EQ("st Player12 b Player20", textAtOr(380, 216));
    EXPECT_EQ("b Player20", textAtOr(380, 236));
    EXPECT_EQ("", textAtOr(380, 256));
    EXPECT_EQ("3", textAtOr(630, 256)) << "runs shown without a dismissal word";
    EXPECT_EQ("(7)", textAtOr(677, 256));
    // Not out in colour 21, out in 10 with the balls in 9, not batted in 2
    // with no figures.
    EXPECT_EQ(21, textAt(380, 276)->colour);
    EXPECT_EQ(21, textAt(677, 276)->colour);
    EXPECT_EQ(10, textAt(230, 196)->colour);
    EXPECT_EQ(9, textAt(677, 196)->colour);
    EXPECT_EQ(2, textAt(230, 296)->colour);
    EXPECT_EQ(nullptr, textAt(630, 296));
    // Bowlers from line 10 down, the current bowler in yellow.
    EXPECT_EQ(10, g_bowlingRowLines[0]);
    EXPECT_EQ(9, g_bowlingRowLines[1]);
    EXPECT_EQ(7, textAt(710, 168)->colour);
    EXPECT_EQ("4", textAtOr(845, 168));
    EXPECT_EQ("3.5", textAtOr(845, 193));

    // 240 balls: whole overs; a one-day card heads O M R W.
    in.mi_legalBalls = 240;
    m.mi_type = kMatchOdi;
    g_matchDrawLists.clear();
    drawFullScorePanel();
    EXPECT_EQ("Total (after 40 overs, 4 extras)", textAtOr(230, 422));
    EXPECT_EQ("M", textAtOr(890, 140));
    EXPECT_EQ("W", textAtOr(980, 140));
}

// The bowling card's headings, each right-aligned in its column, white, in
// the small font, for the twenty-over types and the others.
TEST_F(MatchPanels, InningsCardBowlingHeadingsOfEachType)
{
    CMatch& m = liveMatch();
    g_scorePanelView = SCOREPANEL_CARD;
    const struct {
        int32_t type;
        const char* headings[4];
    } types[] = {{kMatchTwenty, {"O", "R", "W", "DB"}}, {kMatchOdi, {"O", "M", "R", "W"}}};
    for (const auto& t : types) {
        m.mi_type = t.type;
        g_matchDrawLists.clear();
        drawPanelInningsCard();
        const int columns[4] = {845, 890, 935, 980};
        for (int k = 0; k < 4; ++k) {
            const CDrawTextItem* item = textAt(columns[k], 140);
            ASSERT_NE(nullptr, item) << t.type << " column " << k;
            EXPECT_EQ(t.headings[k], item->text) << t.type;
            EXPECT_EQ(2, item->alignment) << t.headings[k];
            EXPECT_EQ(2, item->colour) << t.headings[k];
            EXPECT_EQ(6, item->font) << t.headings[k];
        }
        const CDrawTextItem* side = textAt(710, 140);
        ASSERT_NE(nullptr, side);
        EXPECT_EQ(6, side->font);
        EXPECT_EQ(1, side->alignment);
    }
}

TEST_F(MatchPanels, InningsCardBowlerScrollAndUnstartedInnings)
{
    CMatch& m = liveMatch();
    g_scorePanelView = SCOREPANEL_CARD;
    for (int line = 5; line <= 10; ++line)
        bowl(m.mc_innings[0].mc_bowling[line], 6, 0, 10);
    // Six bowlers unscrolled: the card has room for four of them.
    for (CHighlightedSpot& spot : m_rowSpots)
        spot.hide();
    drawPanelInningsCard();
    EXPECT_EQ(10, g_bowlingRowLines[0]);
    EXPECT_EQ(7, g_bowlingRowLines[3]);
    EXPECT_EQ(1, m_rowSpots[3].mb_visible);
    EXPECT_EQ(0, m_rowSpots[4].mb_visible);
    EXPECT_EQ(nullptr, textAt(710, 268)) << "a fifth bowler row";
    g_matchDrawLists.clear();
    m_bowlingBar.mi_value = 2;
    for (CHighlightedSpot& spot : m_rowSpots)
        spot.hide();
    drawPanelInningsCard();
    EXPECT_EQ(8, g_bowlingRowLines[0]);
    EXPECT_EQ(5, g_bowlingRowLines[3]);
    EXPECT_EQ(1, m_rowSpots[3].mb_visible);
    EXPECT_EQ(0, m_rowSpots[4].mb_visible);

    // An innings that has not begun has no card; a begun one without a ball
    // shows the names and 0 for 0.
    g_viewedInnings = 1;
    g_matchDrawLists.clear();
    drawFullScorePanel();
    EXPECT_FALSE(hasText("Total (after 0 overs, 0 extras)"));
    g_viewedInnings = 0;
    g_matchDrawLists.clear();
    drawFullScorePanel();
    EXPECT_TRUE(hasText("Total (after 0 overs, 0 extras)"));
    EXPECT_EQ("0 for 0", textAtOr(605, 422));
    EXPECT_TRUE(hasText("F Player10"));
}

// A batsman chosen out of order moves the batting side's keeper mark for
// that innings alone; once the next innings is under way the earlier card
// still puts the keeper's picture where its own innings' mark says: on the
// keeper (line 5), now batting at position 2, not on the batsman of line 2
// who went down to position 5.
TEST_F(MatchPanels, InningsCardKeeperMarkIsTheViewedInningsOwn)
{
    CMatch& m = liveMatch();
    g_scorePanelView = SCOREPANEL_CARD;
    CInnings& first = m.mc_innings[0];
    CMatchSide& side = first.mi_battingTeam == m.mi_team1 ? m.mc_side1 : m.mc_side2;
    for (int32_t& keeper : side.mi_keeperSlot)
        keeper = 5;
    // Both candidates keep wicket, so each row's picture tells whether the
    // card takes him for the keeper.
    const int32_t lines[2] = {2, 5};
    for (int32_t line : lines) {
        CPlayer& p = db_players[static_cast<size_t>(first.mc_batting[line].mi_player)];
        p.mi_keeper = 1;
        ASSERT_NE(getPlayerRoleIcon(first.mc_batting[line].mi_player),
                  getMatchPlayerRoleIcon(first.mc_batting[line].mi_player));
    }
    bat(first.mc_batting[0], kHowOutBowled, 4);
    bat(first.mc_batting[1], kHowOutNotOut, 2);
    ASSERT_TRUE(confirmNextBatsman(m, 5));
    ASSERT_EQ(2, side.getInningsSlotB(0));
    ASSERT_EQ(5, side.getInningsSlotB(1));

    m.mi_curInnings = 1;
    m.mc_innings[1].mb_started = 1;
    g_viewedInnings = 0;
    drawFullScorePanel();
    for (int j = 0; j <= 10; ++j) {
        const int32_t line = first.mi_battingOrder[j];
        const int32_t player = first.mc_batting[line].mi_player;
        const int expected = line == 5 ? getPlayerRoleIcon(player) : getMatchPlayerRoleIcon(player);
        int shown = -1;
        for (const auto& [x, picture] : frontAt(196 + 20 * j))
            if (x == 210)
                shown = picture;
        EXPECT_EQ(expected, shown) << "batting position " << j << ", line " << line;
    }
}

// When the away side bats, the keeper's picture and the captain's star of
// its card come from its own sheet: side 1 keeps and captains on other rows.
TEST_F(MatchPanels, InningsCardAwaySideBattingMarksItsOwnKeeperAndCaptain)
{
    CMatch& m = liveMatch();
    for (int32_t& slot : m.mc_side1.mi_keeperSlot)
        slot = 3;
    for (int32_t& slot : m.mc_side1.mi_captainSlot)
        slot = 4;
    for (int32_t& slot : m.mc_side2.mi_keeperSlot)
        slot = 6;
    for (int32_t& slot : m.mc_side2.mi_captainSlot)
        slot = 8;
    m.mc_innings[1].mb_started = 1;
    m.mi_curInnings = 1;
    m.mi_battingTeam = kClubB;
    m.mi_fieldingTeam = kClubA;
    const CInnings& second = m.mc_innings[1];
    ASSERT_EQ(kClubB, second.mi_battingTeam);
    // Rows 3 and 6 both hold wicket-keepers, so either could get the picture.
    for (int32_t line : {3, 6})
        db_players[static_cast<size_t>(second.mc_batting[line].mi_player)].mi_keeper = 1;
    const int keeperIcon = getPlayerRoleIcon(second.mc_batting[6].mi_player);
    ASSERT_NE(keeperIcon, getMatchPlayerRoleIcon(second.mc_batting[3].mi_player));

    g_scorePanelView = SCOREPANEL_CARD;
    g_viewedInnings = 1;
    drawFullScorePanel();
    for (int j = 0; j <= 10; ++j) {
        int shown = -1;
        for (const auto& [x, picture] : frontAt(196 + 20 * j))
            if (x == 210)
                shown = picture;
        EXPECT_EQ(j == 6, shown == keeperIcon) << "row " << j << " shows picture " << shown;
    }
    EXPECT_EQ("F Player19 *", textAtOr(230, 196 + 20 * 8));
    EXPECT_EQ("F Player15", textAtOr(230, 196 + 20 * 4));
}

TEST_F(MatchPanels, SituationBoxLimitedOversAndSessions)
{
    CMatch& m = liveMatch();
    CInnings& in = m.mc_innings[0];
    bat(in.mc_batting[0], -1, 30);
    in.mi_legalBalls = 30;
    in.mc_partnerships[0].mi_runsA = 30;
    in.mc_partnerships[0].mi_ballsA = 30;
    drawSituationBox();
    EXPECT_EQ("6.00", textAtOr(830, 295));
    EXPECT_EQ("30 from 30 (at 6.00)", textAtOr(830, 320));

    // A multi-day match in the morning, lunch at 13:05 with the minute
    // unpadded; once the clock reaches the lunch hour the session lines go.
    m.mi_type = kMatchTest;
    m.mi_length = 5;
    m.mi_matchDay = 1;
    m.mi_session = 0;
    m.mc_clock.mi_hour = 11;
    m.mc_playingConditions.mc_lunch.mi_hour = 13;
    m.mc_playingConditions.mc_lunch.mi_minute = 5;
    m.mi_oversLeftToday = -3;
    g_matchDrawLists.clear();
    drawSituationBox();
    EXPECT_EQ("Lunch at 13:5", textAtOr(700, 325));
    EXPECT_EQ("0", textAtOr(1005, 325));
    EXPECT_EQ("Day 2 of 5", textAtOr(855, 305));
    m.mc_playingConditions.mc_lunch.mi_minute = 0;
    g_matchDrawLists.clear();
    drawSituationBox();
    EXPECT_EQ("Lunch at 13:00", textAtOr(700, 325));
    m.mc_clock.mi_hour = 13;
    g_matchDrawLists.clear();
    drawSituationBox();
    EXPECT_FALSE(hasText("Morning Session"));
    EXPECT_FALSE(hasText("Min Overs To Go:"));
    EXPECT_TRUE(hasText("Day 2 of 5"));
}

// Every line of the situation box in its place and font: a limited-overs
// innings before and in the chase (the required rate, then 0 once the target
// is passed), and a multi-day match in each session, at the close and once
// it is over.
TEST_F(MatchPanels, SituationBoxLayoutOfEveryForm)
{
    struct Text {
        int x, y, font, alignment;
        std::string text;
    };
    auto expectTexts = [](const std::vector<Text>& texts, const char* what) {
        for (const Text& t : texts) {
            const CDrawTextItem* item = textAt(t.x, t.y);
            ASSERT_NE(nullptr, item) << what << ": " << t.text << " at " << t.x << "," << t.y;
            EXPECT_EQ(t.text, item->text) << what << " at " << t.x << "," << t.y;
            EXPECT_EQ(t.font, item->font) << what << ": " << t.text;
            EXPECT_EQ(t.alignment, item->alignment) << what << ": " << t.text;
            EXPECT_EQ(2, item->colour) << what << ": " << t.text;
        }
    };
    CMatch& m = liveMatch();
    CInnings& first = m.mc_innings[0];
    bat(first.mc_batting[0], -1, 30);
    first.mi_legalBalls = 36;
    first.mc_partnerships[0].mi_runsA = 30;
    first.mc_partnerships[0].mi_ballsA = 36;
    drawSituationBox();
    expectTexts({{700, 295, 4, 1, "Run Rate"},
                 {830, 295, 4, 1, "5.00"},
                 {700, 320, 4, 1, "Partnership"},
                 {830, 320, 4, 1, "30 from 36 (at 5.00)"}},
                "first innings");
    EXPECT_EQ(4u, g_matchDrawLists.texts().size());

    // The chase of 100 in twenty overs: 12 from 12 balls leaves 88 to get
    // from 108 balls, 4.89 an over; then a chase already won.
    m.mi_curInnings = 1;
    CInnings& second = m.mc_innings[1];
    second.mb_started = 1;
    second.mi_target = 100;
    bat(second.mc_batting[0], -1, 12);
    second.mi_legalBalls = 12;
    second.mc_partnerships[0].mi_runsA = 12;
    second.mc_partnerships[0].mi_ballsA = 12;
    g_matchDrawLists.clear();
    drawSituationBox();
    expectTexts({{700, 295, 6, 1, "Run Rate"},
                 {780, 295, 4, 1, "6.00"},
                 {860, 295, 6, 1, "RR Req:"},
                 {940, 295, 4, 1, "4.89"},
                 {700, 320, 4, 1, "Partnership"},
                 {830, 320, 4, 1, "12 from 12 (at 6.00)"}},
                "chase");
    bat(second.mc_batting[0], -1, 200);
    second.mc_partnerships[0].mi_runsA = 200;
    g_matchDrawLists.clear();
    drawSituationBox();
    EXPECT_EQ(nullptr, textAt(940, 295)) << "a chase past its target requires no rate";
    EXPECT_EQ(nullptr, textAt(860, 295));

    // Multi-day, day 3 of 5.
    m.mi_type = kMatchTest;
    m.mi_length = 5;
    m.mi_matchDay = 2;
    m.mi_oversLeftToday = 31;
    m.mc_clock.mi_hour = 14;
    CPlayingConditions& pc = m.mc_playingConditions;
    pc.mc_lunch.mi_hour = 13;
    pc.mc_lunch.mi_minute = 0;
    pc.mc_tea.mi_hour = 15;
    pc.mc_tea.mi_minute = 40;
    pc.mc_closeOfPlay.mi_hour = 18;
    pc.mc_closeOfPlay.mi_minute = 0;
    g_viewedInnings = 0;
    const struct {
        int32_t state, session;
        const char* line;
        const char* interval;
    } sessions[] = {{kStatePlay, 1, "Afternoon Session", "Tea at 15:40"},
                    {kStatePlay, 2, "Evening Session", "Sched Close 18:00"},
                    {kStateCloseOfPlay, 1, "Close of Play", nullptr},
                    {kStateMatchOver, 1, nullptr, nullptr},
                    {kStatePlay, 3, nullptr, nullptr}};
    for (const auto& c : sessions) {
        m.mi_state = c.state;
        m.mi_session = c.session;
        g_matchDrawLists.clear();
        drawSituationBox();
        std::vector<Text> texts = {{700, 285, 4, 1, "Run Rate"},
                                   {780, 285, 4, 1, "5.00"},
                                   {855, 285, 4, 1, "Partnership:"},
                                   {1005, 285, 4, 2, "200"},
                                   {855, 305, 4, 1, "Day 3 of 5"}};
        if (c.line)
            texts.push_back({700, 305, 4, 1, c.line});
        if (c.interval) {
            texts.push_back({700, 325, 7, 1, c.interval});
            texts.push_back({855, 325, 7, 1, "Min Overs To Go:"});
            texts.push_back({1005, 325, 7, 2, "31"});
        }
        expectTexts(texts, c.line ? c.line : "no session");
        EXPECT_EQ(texts.size(), g_matchDrawLists.texts().size()) << (c.line ? c.line : "no session");
    }
}

TEST_F(MatchPanels, ConditionsBoxParScoreOnlyInTheChase)
{
    CMatch& m = liveMatch();
    m.mi_minOvers = 5;
    CInnings& first = m.mc_innings[0];
    bat(first.mc_batting[0], 1, 100);
    bat(first.mc_batting[1], -1, 50);
    // Both sides start with the whole of their resources and the chase, an
    // over in, has 50 of them left with 114 balls to come and no wicket
    // down: half used.
    m.mc_innings[0].mf_resourceAtStart = 100.0f;
    m.mc_innings[1].mf_resourceAtStart = 100.0f;
    m.mc_innings[1].mi_legalBalls = 6;
    g_dlResources[kDlRows - 114][0] = 50.0f;
    drawConditionsBox();
    EXPECT_TRUE(hasText("5 overs to be official"));
    EXPECT_FALSE(hasText("Team Two Par DL Score: 76"));

    m.mi_curInnings = 1;
    m.mc_innings[1].mb_started = 1;
    g_matchDrawLists.clear();
    drawConditionsBox();
    // The par stands a line under the overs line.
    const CDrawTextItem* overs = nullptr;
    for (const CDrawTextItem& t : g_matchDrawLists.texts())
        if (t.x == 400 && t.text == "5 overs to be official")
            overs = &t;
    ASSERT_NE(nullptr, overs);
    const CDrawTextItem* par = nullptr;
    for (const CDrawTextItem& t : g_matchDrawLists.texts())
        if (t.x == 400 && t.text == "Team Two Par DL Score: 76")
            par = &t;
    ASSERT_NE(nullptr, par);
    EXPECT_GE(par->y, std::max(655, overs->y + 15));
    EXPECT_EQ(76, dlParScore(m));

    // Rain: the words of the engine's rain value.
    m.mi_weather = 5003;
    m.mc_conditions.mf_rain = 60.0f;
    g_matchDrawLists.clear();
    drawConditionsBox();
    EXPECT_EQ("Raining Steadily", textAtOr(400, 625));
    EXPECT_EQ((std::vector<std::pair<int, int>>{{330, 112}}), frontAt(620));

    // A multi-day match has neither line.
    m.mi_type = kMatchTest;
    g_matchDrawLists.clear();
    drawConditionsBox();
    EXPECT_FALSE(hasText("5 overs to be official"));
}

TEST_F(MatchPanels, OtherScoresListsAndScrolls)
{
    CMatch& m = liveMatch();
    bat(m.mc_innings[0].mc_batting[0], -1, 12);
    matchview_currentview = INFOVIEW_OTHER_SCORES;
    drawOtherScores();
    const CDrawTextItem* none = textAt(574, 516);
    ASSERT_NE(nullptr, none);
    EXPECT_EQ("No other games currently being played", none->text);
    EXPECT_EQ(ALIGN_CENTRE, none->alignment);
    EXPECT_EQ(0, m_infoBar.mb_visible);

    CMatch& other = addMatch(2, kMatchTwenty, 499, kClubB, kClubA, 0, false);
    other.mc_innings[0].mb_started = 1;
    for (int k = 0; k < 10; ++k)
        bat(other.mc_innings[0].mc_batting[k], 1, 1);
    g_matchDrawLists.clear();
    drawOtherScores();
    EXPECT_EQ("12/0", textAtOr(430, 530));
    EXPECT_EQ("10", textAtOr(430, 620)) << "ten wickets down: the total alone";
    EXPECT_EQ(nullptr, textAt(430, 550)) << "an innings not begun shows nothing";
    m_application.mb_australianScoreFormat = 1;
    g_matchDrawLists.clear();
    drawOtherScores();
    m_application.mb_australianScoreFormat = 0;
    EXPECT_EQ("0/12", textAtOr(430, 530)) << "the Australian order";
    EXPECT_EQ("10", textAtOr(430, 620));

    addMatch(3, kMatchTwenty, 499, kClubA, kClubB, 0, false);
    m_infoBar.mi_value = 1;
    g_matchDrawLists.clear();
    drawOtherScores();
    EXPECT_EQ(1, g_firstOtherScore);
    EXPECT_EQ(1, m_infoBar.mb_visible);
    EXPECT_EQ("10", textAtOr(430, 530));

    // Scrolled back to the top of three: still two rows, none below the
    // second box's result line.
    m_infoBar.mi_value = 0;
    g_matchDrawLists.clear();
    drawOtherScores();
    EXPECT_EQ(0, g_firstOtherScore);
    EXPECT_EQ("12/0", textAtOr(430, 530));
    EXPECT_EQ("10", textAtOr(430, 620));
    for (const CDrawTextItem& item : g_matchDrawLists.texts())
        EXPECT_LE(item.y, 660) << item.text;
}

// A match's box in the other scores: its two sides, the four innings in
// their places (first innings of each side in the first column), the result
// line, and the next match 90 pixels lower.
TEST_F(MatchPanels, OtherScoresEveryInningsInItsPlace)
{
    CMatch& m = liveMatch(kMatchTest);
    const int32_t runs[4] = {101, 102, 103, 104};
    for (int slot = 0; slot < 4; ++slot) {
        m.mc_innings[slot].mb_started = 1;
        bat(m.mc_innings[slot].mc_batting[0], -1, runs[slot]);
    }
    addMatch(2, kMatchTwenty, 499, kClubB, kClubA, 0, false);
    matchview_currentview = INFOVIEW_OTHER_SCORES;
    drawOtherScores();
    struct Text {
        int x, y, font;
        std::string text;
    };
    const Text texts[] = {
        {230, 530, 3, m.getSideName(m.mi_team1)}, {230, 550, 3, m.getSideName(m.mi_team2)},
        {430, 530, 3, "101/0"}, {430, 550, 3, "102/0"}, {530, 530, 3, "103/0"}, {530, 550, 3, "104/0"},
        {230, 570, 6, m.getResultText()},
    };
    for (const Text& t : texts) {
        const CDrawTextItem* item = textAt(t.x, t.y);
        ASSERT_NE(nullptr, item) << t.text << " at " << t.x << "," << t.y;
        EXPECT_EQ(t.text, item->text) << t.x << "," << t.y;
        EXPECT_EQ(t.font, item->font) << t.text;
        EXPECT_EQ(1, item->alignment) << t.text;
    }
    EXPECT_NE(nullptr, textAt(230, 620)) << "the second match's first side";
    EXPECT_NE(nullptr, textAt(230, 640)) << "the second match's second side";
}

// Side 2 won the toss and batted first: each innings stands on the line of
// the side that batted in it, whatever its slot.
TEST_F(MatchPanels, OtherScoresPutEachInningsOnItsBattingSidesLine)
{
    CMatch& m = liveMatch();
    for (int slot = 0; slot < 2; ++slot) {
        CInnings& in = m.mc_innings[slot];
        in.mi_battingTeam = slot == 0 ? m.mi_team2 : m.mi_team1;
        in.mi_fieldingTeam = slot == 0 ? m.mi_team1 : m.mi_team2;
        in.mb_started = 1;
    }
    bat(m.mc_innings[0].mc_batting[0], 1, 7);
    bat(m.mc_innings[0].mc_batting[1], -1, 40);
    bat(m.mc_innings[1].mc_batting[0], -1, 12);
    addMatch(2, kMatchTwenty, 499, kClubB, kClubA, 0, false);
    matchview_currentview = INFOVIEW_OTHER_SCORES;
    drawOtherScores();
    ASSERT_EQ(m.getSideName(m.mi_team2), textAtOr(230, 550));
    EXPECT_EQ("47/1", textAtOr(430, 550)) << "side 2's innings on side 2's line";
    EXPECT_EQ("12/0", textAtOr(430, 530)) << "side 1's innings on side 1's line";
}

// The heading line of each match's box in both rows: the ground's display
// name, then what the match is played for: a competition's short name below
// id 500, "Tour" for 502 to 504, and for any other id the kind of the
// series of that id ("Test", "ODI", nothing for the others).
TEST_F(MatchPanels, OtherScoresHeadingOfEveryKindOfMatchInBothRows)
{
    CMatch& first = liveMatch();
    CMatch& second = addMatch(2, kMatchTwenty, 499, kClubB, kClubA, 0, false);
    second.mi_ground = kGroundB;
    for (CGround& g : db_grounds)
        copyFieldText(g.ms_displayName, (std::string(g.ms_name) + " ground").c_str());
    std::snprintf(addCompetition(499, "Club Cup", 0, 1).ms_shortName, 8, "%s", "CLB");
    std::snprintf(addCompetition(3, "County League", 0, 1).ms_shortName, 8, "%s", "CNL");
    const int32_t seriesFormats[][2] = {{500, 0}, {501, 1}, {505, 0}, {506, 2}, {507, 3}};
    for (const auto& [id, format] : seriesFormats) {
        CSeries series;
        series.mi_id = id;
        series.mi_format = format;
        db_series.push_back(series);
    }
    matchview_currentview = INFOVIEW_OTHER_SCORES;
    const struct {
        int32_t competition;
        const char* heading;  // nullptr: none
    } cases[] = {
        {499, "CLB"},  {3, "CNL"},    {502, "Tour"}, {503, "Tour"},  {504, "Tour"},
        {500, "Test"}, {501, "ODI"}, {505, "Test"}, {506, nullptr}, {507, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE("competition " + std::to_string(c.competition));
        first.mi_competition = c.competition;
        second.mi_competition = c.competition;
        g_matchDrawLists.clear();
        drawOtherScores();
        const std::string grounds[2] = {"Mill Lane ground", "Quarry Oval ground"};
        for (int row = 0; row < 2; ++row) {
            const int y = 510 + 90 * row;
            const CDrawTextItem* ground = textAt(230, y);
            ASSERT_NE(nullptr, ground) << "row " << row;
            EXPECT_EQ(grounds[row], ground->text);
            EXPECT_EQ(4, ground->font);
            EXPECT_EQ(4, ground->colour);
            EXPECT_EQ(1, ground->alignment);
            const CDrawTextItem* heading = textAt(630, y);
            if (c.heading == nullptr) {
                EXPECT_EQ(nullptr, heading) << "row " << row << ": " << heading->text;
                continue;
            }
            ASSERT_NE(nullptr, heading) << "row " << row;
            EXPECT_EQ(c.heading, heading->text) << "row " << row;
            EXPECT_EQ(4, heading->font);
            EXPECT_EQ(4, heading->colour);
            EXPECT_EQ(1, heading->alignment);
        }
        int headings = 0;
        for (const CDrawTextItem& item : g_matchDrawLists.texts())
            headings += item.x == 630 ? 1 : 0;
        EXPECT_EQ(c.heading == nullptr ? 0 : 2, headings);
    }
}

// ---------------------------------------------------------------------------
// Recent overs and balls

// The panels that show one innings draw nothing for an innings slot out of
// range, and no panel draws without a watched match.
TEST_F(MatchPanels, PanelsDrawNothingWithoutAMatchOrAnInnings)
{
    CMatch& m = liveMatch();
    addBall(m.mc_innings[0], 0, 1, 4);
    const struct {
        const char* name;
        void (*draw)();
    } ofInnings[] = {{"recent overs", drawRecentOvers},
                     {"recent balls", drawRecentBalls},
                     {"partnerships", drawPartnershipTable},
                     {"innings card", drawPanelInningsCard}};
    for (const auto& panel : ofInnings) {
        g_viewedInnings = 0;
        g_matchDrawLists.clear();
        panel.draw();
        EXPECT_FALSE(g_matchDrawLists.texts().empty() && g_matchDrawLists.shapes().empty()) << panel.name;
        for (int32_t innings : {-1, 4}) {
            g_viewedInnings = innings;
            g_matchDrawLists.clear();
            panel.draw();
            EXPECT_TRUE(g_matchDrawLists.texts().empty()) << panel.name << " of innings " << innings;
            EXPECT_TRUE(g_matchDrawLists.shapes().empty()) << panel.name << " of innings " << innings;
        }
    }
    g_viewedInnings = 0;
    const struct {
        const char* name;
        void (*draw)();
    } panels[] = {{"recent overs", drawRecentOvers},   {"recent balls", drawRecentBalls},
                  {"partnerships", drawPartnershipTable}, {"innings card", drawPanelInningsCard},
                  {"partnership", drawCurrentPartnership}, {"conditions", drawConditionsBox},
                  {"full score", drawFullScorePanel},
                  {"header", drawScoreHeader},           {"situation", drawSituationBox},
                  {"batting", drawBattingPanel},         {"bowling", drawBowlingPanel},
                  {"scoreboard", drawScoreboard}};
    const int32_t watched = g_watchedMatch;
    g_watchedMatch = static_cast<int32_t>(db_matches.size());
    for (const auto& panel : panels) {
        g_matchDrawLists.clear();
        panel.draw();
        EXPECT_TRUE(g_matchDrawLists.texts().empty()) << panel.name;
        EXPECT_TRUE(g_matchDrawLists.shapes().empty()) << panel.name;
    }
    g_watchedMatch = watched;
}

// The information area's backing panel: every view but the two lists of
// balls (which frame their own rows) stands on one dark panel.
TEST_F(MatchPanels, InformationAreaPanelByView)
{
    liveMatch();
    const struct {
        int32_t view;
        bool panel;
    } views[] = {{INFOVIEW_RECENT_OVERS, false}, {INFOVIEW_RECENT_BALLS, false}, {INFOVIEW_CONDITIONS, true},
                 {INFOVIEW_PARTNERSHIP, true},   {INFOVIEW_OTHER_SCORES, true},  {INFOVIEW_MANHATTAN, true},
                 {INFOVIEW_WORM, true},          {INFOVIEW_CUMULATIVE, true},    {INFOVIEW_FALL_OF_WICKETS, true}};
    for (const auto& v : views) {
        matchview_currentview = v.view;
        g_matchDrawLists.clear();
        drawFullScorePanel();
        EXPECT_EQ(v.panel, hasPanel(203, 452, 1019, 715)) << v.view;
    }
    matchview_currentview = INFOVIEW_RECENT_OVERS;
}

TEST_F(MatchPanels, RecentOversBeforeTheFirstBall)
{
    liveMatch();
    m_infoBar.enable();
    std::fill(std::begin(g_overGridEvents), std::end(g_overGridEvents), 7);
    drawRecentOvers();
    EXPECT_TRUE(hasText("No balls bowled"));
    EXPECT_EQ(1, m_infoBar.mb_disabled);
    for (int32_t cell : g_overGridEvents)
        EXPECT_EQ(-1, cell);
}

TEST_F(MatchPanels, RecentOversAnOverWithAWideShowsSevenTiles)
{
    CMatch& m = liveMatch();
    CInnings& in = m.mc_innings[0];
    const int runs[7] = {1, 0, 0, 4, 0, 2, 0};
    for (int b = 0; b < 7; ++b)
        addBall(in, 0, b, runs[b], b == 2 ? 181 : 0, 100 + b);
    m.mvo_ballRecords.resize(107);
    m.mvo_ballRecords[103].mi_outcome = 320;   // bowled, after an appeal
    m.mvo_ballRecords[103].mb_appealMarker = 1;
    m.mvo_ballRecords[105].mb_appealMarker = 1;
    g_overGridCell[0] = 4;
    g_overGridCell[1] = 0;
    drawRecentOvers();

    EXPECT_EQ("1st", textAtOr(215, 516));
    EXPECT_EQ("8", textAtOr(920, 516)) << "seven runs and the wide's extra run";
    std::vector<std::pair<int, int>> tiles = frontAt(512);
    const std::vector<std::pair<int, int>> expected = {{732, 36}, {692, 38}, {652, 36}, {612, 40},
                                                       {572, 64}, {532, 36}, {492, 37}};
    EXPECT_EQ(expected, tiles);
    for (int c = 1; c <= 7; ++c)
        EXPECT_EQ(100 + (c - 1), g_overGridEvents[c * 4]) << c;
    EXPECT_EQ(-1, g_overGridEvents[0]);
    // Celebration wins over chance; the hovered cell with a replay is framed.
    EXPECT_EQ((std::vector<std::pair<int, int>>{{694, 201}, {614, 200}}), frontAt(514));
    EXPECT_TRUE(hasShape(449 + 160, 508, 487 + 160, 546, 7));
}

// The grid's frame and headings, and the hover frame on whichever row and
// column the mouse is over.
TEST_F(MatchPanels, RecentOversFrameHeadingsAndTheHoverFrameOfEveryRow)
{
    CMatch& m = liveMatch();
    CInnings& in = m.mc_innings[0];
    for (int over = 0; over < 4; ++over)
        for (int b = 0; b < 6; ++b)
            addBall(in, over, b, 0, 0, 6 * over + b);
    m.mvo_ballRecords.resize(24);
    const int savedCell[2] = {g_overGridCell[0], g_overGridCell[1]};
    g_overGridCell[0] = g_overGridCell[1] = -1;
    drawRecentOvers();
    const struct {
        int x1, y1, x2, y2;
    } frame[] = {{969, 452, 1019, 695}, {203, 508, 206, 666}, {203, 452, 967, 506}, {203, 670, 967, 695}};
    for (const auto& f : frame)
        EXPECT_TRUE(hasPanel(f.x1, f.y1, f.x2, f.y2)) << f.x1 << "," << f.y1 << " to " << f.x2 << "," << f.y2;
    for (int r = 0; r < 4; ++r) {
        EXPECT_TRUE(hasPanel(208, 508 + 40 * r, 270, 546 + 40 * r)) << r;
        EXPECT_TRUE(hasPanel(272, 508 + 40 * r, 890, 546 + 40 * r)) << r;
        EXPECT_TRUE(hasPanel(892, 508 + 40 * r, 967, 546 + 40 * r)) << r;
    }
    const struct {
        int x;
        const char* text;
        int alignment;
    } heads[] = {{215, "Over", 1}, {280, "Bowler", 1}, {920, "Runs", 3}};
    for (const auto& h : heads) {
        const CDrawTextItem* item = textAt(h.x, 490);
        ASSERT_NE(nullptr, item) << h.text;
        EXPECT_EQ(h.text, item->text);
        EXPECT_EQ(h.alignment, item->alignment) << h.text;
        EXPECT_EQ(2, item->colour) << h.text;
        EXPECT_EQ(6, item->font) << h.text;
    }
    for (int r = 0; r < 4; ++r)
        for (int c : {1, 3, 5}) {
            g_overGridCell[0] = c;
            g_overGridCell[1] = r;
            g_matchDrawLists.clear();
            drawRecentOvers();
            EXPECT_TRUE(hasShape(449 + 40 * c, 508 + 40 * r, 487 + 40 * c, 546 + 40 * r, 7)) << c << "/" << r;
        }
    g_overGridCell[0] = savedCell[0];
    g_overGridCell[1] = savedCell[1];
}

TEST_F(MatchPanels, RecentOversOrdinalsAndScrolling)
{
    CMatch& m = liveMatch();
    CInnings& in = m.mc_innings[0];
    for (int over = 0; over <= 22; ++over)
        for (int b = 0; b < 6; ++b)
            addBall(in, over, b, 1);
    m_infoBar.mi_value = 0;
    drawRecentOvers();
    EXPECT_EQ("23rd", textAtOr(215, 516));
    EXPECT_EQ("22nd", textAtOr(215, 556));
    EXPECT_EQ("21st", textAtOr(215, 596));
    EXPECT_EQ("20th", textAtOr(215, 636));
    EXPECT_EQ(0, m_infoBar.mb_disabled);
    EXPECT_EQ(19, m_infoBar.mi_maximum);

    m_infoBar.mi_value = 10;
    g_matchDrawLists.clear();
    drawRecentOvers();
    EXPECT_EQ("13th", textAtOr(215, 516));
    EXPECT_EQ("12th", textAtOr(215, 556));
    EXPECT_EQ("11th", textAtOr(215, 596));

    // Latest over index 4 keeps the bar off; index 5 turns it on with 2, and
    // a larger value is pulled down to it.
    in.mvo_summaries.resize(30);
    m_infoBar.mi_value = 9;
    g_matchDrawLists.clear();
    drawRecentOvers();
    EXPECT_EQ(1, m_infoBar.mb_disabled);
    EXPECT_EQ("5th", textAtOr(215, 516));
    EXPECT_EQ("2nd", textAtOr(215, 636));
    addBall(in, 5, 0, 1);
    g_matchDrawLists.clear();
    drawRecentOvers();
    EXPECT_EQ(0, m_infoBar.mb_disabled);
    EXPECT_EQ(2, m_infoBar.mi_maximum);
    EXPECT_EQ(2, m_infoBar.mi_value);
    EXPECT_EQ("4th", textAtOr(215, 516));
}

// ---------------------------------------------------------------------------
// Partnerships

TEST_F(MatchPanels, PartnershipTableAndCurrentPartnership)
{
    CMatch& m = liveMatch();
    CInnings& in = m.mc_innings[0];
    bat(in.mc_batting[0], 1, 10);
    bat(in.mc_batting[1], 1, 20);
    bat(in.mc_batting[2], -1, 5);
    bat(in.mc_batting[3], -1, 0);
    m.mi_batsmanA = 2;
    m.mi_batsmanB = 3;
    m.mi_striker = 3;
    in.mc_partnerships[0] = CPartnership{};
    in.mc_partnerships[0].mi_state = kPartnershipEnded;
    in.mc_partnerships[0].mi_totalAtFall = 15;
    in.mc_partnerships[0].mi_wicket = 1;
    in.mc_partnerships[0].mi_runsA = 10;
    in.mc_partnerships[0].mi_runsB = 4;
    in.mc_partnerships[0].mi_extras = 1;
    in.mc_partnerships[0].mi_ballsA = 9;
    in.mc_partnerships[0].mi_ballsB = 3;
    in.mc_partnerships[0].mi_seconds = 125;
    in.mc_partnerships[1].mi_state = kPartnershipEnded;
    in.mc_partnerships[2].mi_state = kPartnershipInProgress;
    in.mc_partnerships[2].mi_batsmanA = 2;
    in.mc_partnerships[2].mi_batsmanB = 3;
    in.mc_partnerships[2].mi_runsA = 5;
    in.mc_partnerships[2].mi_ballsA = 4;

    drawPartnershipTable();
    EXPECT_EQ("15/1", textAtOr(315, 510));
    m_application.mb_australianScoreFormat = 1;
    g_matchDrawLists.clear();
    drawPartnershipTable();
    m_application.mb_australianScoreFormat = 0;
    EXPECT_EQ("1/15", textAtOr(315, 510)) << "the Australian order";
    g_matchDrawLists.clear();
    drawPartnershipTable();
    EXPECT_EQ("2.0", textAtOr(445, 510));
    EXPECT_EQ("2", textAtOr(510, 510));
    EXPECT_EQ("7.5", textAtOr(575, 510));
    EXPECT_EQ("-", textAtOr(315, 550));
    EXPECT_EQ("-", textAtOr(575, 530)) << "no ball yet: no rate";
    EXPECT_EQ(nullptr, textAt(250, 570));
    // The headings stand right-aligned over their columns, Batsmen left.
    const struct {
        const char* text;
        int x;
        int alignment;
    } headings[] = {{"Wkt", 250, ALIGN_RIGHT}, {"Fell", 315, ALIGN_RIGHT}, {"Runs", 380, ALIGN_RIGHT},
                    {"Ovs", 445, ALIGN_RIGHT}, {"Mins", 510, ALIGN_RIGHT}, {"RPO", 575, ALIGN_RIGHT},
                    {"Batsmen", 600, ALIGN_LEFT}};
    for (const auto& h : headings) {
        const CDrawTextItem* item = textAt(h.x, 490);
        ASSERT_NE(nullptr, item) << h.text;
        EXPECT_EQ(h.text, item->text);
        EXPECT_EQ(h.alignment, item->alignment) << h.text;
        EXPECT_EQ(4, item->colour) << h.text;
    }

    g_matchDrawLists.clear();
    m_infoBar.show();
    drawCurrentPartnership();
    EXPECT_EQ(0, m_infoBar.mb_visible);
    EXPECT_EQ("5 runs from 4 balls", textAtOr(611, 565));
    const CDrawTextItem* heading = textAt(611, 500);
    ASSERT_NE(nullptr, heading);
    EXPECT_EQ("Current Partnership", heading->text);
    EXPECT_EQ(4, heading->colour);
    EXPECT_EQ(4, heading->font);
    // Each batsman's share of the pair: runs, then balls below them.
    EXPECT_EQ("5 runs", textAtOr(341, 640));
    EXPECT_EQ("4 balls", textAtOr(341, 660));
    EXPECT_EQ("0 balls", textAtOr(881, 660));
    EXPECT_EQ(2, textAt(341, 500)->colour);
    EXPECT_EQ(7, textAt(881, 500)->colour) << "batsman B is on strike";
    EXPECT_EQ("First3 Player3", textAtOr(881, 500));
}

TEST_F(MatchPanels, CardFramesChaseRatesAndConditionLabels)
{
    CMatch& m = liveMatch();
    m.mc_innings[1].mb_started = 1;
    m.mi_curInnings = 1;
    m.mi_battingTeam = kClubB;
    m.mi_fieldingTeam = kClubA;
    m.mi_ballAge = 7;
    g_scorePanelView = SCOREPANEL_CARD;
    drawFullScorePanel();

    // The five frames of the card.
    EXPECT_TRUE(hasPanel(203, 135, 685, 194));
    EXPECT_TRUE(hasPanel(203, 135, 685, 136));
    EXPECT_TRUE(hasPanel(203, 415, 685, 448));
    EXPECT_TRUE(hasPanel(688, 135, 1019, 277));
    EXPECT_TRUE(hasPanel(688, 280, 1019, 448));
    // Labels in font 6 beside figures in font 4.
    const struct {
        int x;
        int y;
        const char* text;
        int font;
    } labels[] = {{700, 295, "Run Rate", 6}, {860, 295, "RR Req:", 6},  {700, 375, "Ball Age: 7", 6},
                  {915, 375, "Weather:", 6}, {700, 415, "Pitch:", 6},   {915, 415, "Spin Info:", 6}};
    for (const auto& l : labels) {
        const CDrawTextItem* item = textAt(l.x, l.y);
        ASSERT_NE(nullptr, item) << l.text;
        EXPECT_EQ(l.text, item->text);
        EXPECT_EQ(l.font, item->font) << l.text;
        EXPECT_EQ(ALIGN_LEFT, item->alignment) << l.text;
        EXPECT_EQ(2, item->colour) << l.text;
    }
    EXPECT_EQ(4, textAt(780, 295)->font);
    EXPECT_EQ(4, textAt(940, 295)->font);
}

// The ball's age stands over its picture, centred 14 and 5 pixels in:
// white in a multi-day match, yellow in a limited-overs one, on the card's
// strip and in the conditions box alike.
TEST_F(MatchPanels, TheBallAgeNumberIsWhiteOnlyInMultiDayMatches)
{
    const struct {
        int32_t type;
        int colour;
    } cases[] = {{kMatchTest, 2}, {kMatchFirstClass, 2}, {kMatchTwenty, 7}, {kMatchOdi, 7}, {kMatchOneDay, 7}};
    CMatch& m = liveMatch();
    m.mi_ballAge = 13;
    for (const auto& c : cases) {
        m.mi_type = c.type;
        for (const auto& [x, y] : {std::pair{775, 360}, std::pair{330, 580}}) {
            g_matchDrawLists.clear();
            if (x == 775)
                drawConditionStrip();
            else
                drawConditionsBox();
            const CDrawTextItem* number = textAt(x + 14, y + 5);
            ASSERT_NE(nullptr, number) << c.type << " at " << x;
            EXPECT_EQ("13", number->text) << c.type << " at " << x;
            EXPECT_EQ(ALIGN_CENTRE, number->alignment) << c.type << " at " << x;
            EXPECT_EQ(1, number->font) << c.type << " at " << x;
            EXPECT_EQ(c.colour, number->colour) << c.type << " at " << x;
        }
    }
    g_matchDrawLists.clear();
}

TEST_F(MatchPanels, MultiDayCardTargetIsShownForTheFourthInningsOnly)
{
    CMatch& m = liveMatch(kMatchTest);
    g_scorePanelView = SCOREPANEL_CARD;
    // Totals 300, 120, 90 and 200 in slots 0 to 3.
    const int32_t runs[4] = {300, 120, 90, 200};
    for (int s = 0; s < 4; ++s) {
        m.mc_innings[s].mb_started = 1;
        bat(m.mc_innings[s].mc_batting[0], kHowOutNotOut, runs[s]);
    }
    m.mi_curInnings = 3;
    // With the follow-on the side that batted first bats last, in slot 2.
    const struct {
        int viewed;
        uint8_t followOnOrder;
        const char* target;
    } cases[] = {
        {2, 1, "Target: 21"},    // 200 + 120 - 300 + 1
        {3, 1, nullptr},
        {3, 0, "Target: 271"},   // 300 + 90 - 120 + 1
        {2, 0, nullptr},
        {1, 0, nullptr},
        {0, 1, nullptr},
    };
    for (const auto& c : cases) {
        m.mb_followOnOrder = c.followOnOrder;
        g_viewedInnings = c.viewed;
        g_matchDrawLists.clear();
        drawFullScorePanel();
        EXPECT_EQ(c.target ? std::string(c.target) : std::string("<none>"), textAtOr(560, 140))
            << "slot " << c.viewed << ", follow-on order " << int(c.followOnOrder);
        // Each side's first innings, then its second, as the caption.
        const CDrawTextItem* caption = textAt(560, 170);
        ASSERT_NE(nullptr, caption) << c.viewed;
        EXPECT_EQ(c.viewed < 2 ? "1st Innings" : "2nd Innings", caption->text) << c.viewed;
        EXPECT_EQ(6, caption->colour);
        EXPECT_EQ(4, caption->font);
        EXPECT_EQ(1, caption->alignment);
        if (c.target) {
            EXPECT_EQ(6, textAt(560, 140)->colour);
            EXPECT_EQ(4, textAt(560, 140)->font);
        }
        EXPECT_EQ(nullptr, textAt(560, 150)) << "no overs in a multi-day card";
    }
}

// ---------------------------------------------------------------------------
// Batting and bowling panels

TEST_F(MatchPanels, BattingPanelAtTheStartOfAnInnings)
{
    CMatch& m = liveMatch();
    for (int k = 0; k < 11; ++k) {
        CMatchPlayer& p = m.mc_side1.mc_players[k];
        p.mf_stamina = 100.0f;
        p.mf_startFitness = 90.0f;
        for (int b = 0; b < 11; ++b) {
            p.mf_opponentValue[b] = 40.0f;
            p.mf_settled[b] = 0.0f;
        }
    }
    m.mc_side1.mc_players[1].mf_opponentValue[9] = 0.0f;
    drawBattingPanel();
    EXPECT_TRUE(hasPanel(5, 525, 180, 546)) << "the current bowler's name";
    EXPECT_TRUE(hasPanel(100, 547, 180, 577)) << "his figures beside the portrait";
    EXPECT_EQ(3, countText("Normal"));
    EXPECT_EQ(1, countText("Ultra Defensive"));
    EXPECT_EQ("F Player0", textAtOr(10, 109));
    EXPECT_EQ(7, textAt(10, 109)->colour);
    EXPECT_EQ("F Player1", textAtOr(10, 313));
    EXPECT_EQ(2, textAt(10, 313)->colour);
    // Energy 100 is a 50-pixel green bar over the 45-pixel start bar.
    EXPECT_TRUE(hasShape(125, 163, 175, 168, 18));
    EXPECT_TRUE(hasShape(125, 163, 170, 168, 12));
    // One lit confidence box against each bowler.
    int green = 0;
    for (const CDrawRectItem& r : g_matchDrawLists.shapes())
        green += r.colour == 18 && r.x2 - r.x1 == 5 ? 1 : 0;
    EXPECT_EQ(4, green);
    EXPECT_TRUE(hasShape(45, 214, 85, 224, 15));
    EXPECT_EQ("vs Player21", textAtOr(10, 191));
    EXPECT_EQ("vs Player20", textAtOr(10, 231));
}

// Every text and box of the batting panel in its place, for both batsmen's
// sections (204 pixels apart) and both bowler rows (40 apart), with the
// energy bars' colours on each side of their thresholds and the
// confidence boxes on each side of theirs.
TEST_F(MatchPanels, BattingPanelLayoutOfBothSections)
{
    CMatch& m = liveMatch();
    // Runs are the strokes of 1 to 6 runs each.
    const int32_t strokes[6] = {3, 2, 0, 4, 0, 2};  // 3 + 4 + 16 + 12 = 35
    std::copy(std::begin(strokes), std::end(strokes), m.mc_innings[0].mc_batting[0].mi_strokes);
    std::fill(std::begin(m.mc_innings[0].mc_batting[1].mi_strokes), std::end(m.mc_innings[0].mc_batting[1].mi_strokes), 0);
    m.mc_innings[0].mc_batting[1].mi_strokes[3] = 1;
    db_players[static_cast<size_t>(m.mc_side1.mc_players[0].mi_player)].mi_battingHand = 1;
    db_players[static_cast<size_t>(m.mc_side1.mc_players[1].mi_player)].mi_battingHand = 0;
    const float aggression[2][2] = {{0.0f, 100.0f}, {59.0f, 60.0f}};
    const float confidence[2][2] = {{7.9f, 8.0f}, {-1.0f, 2.0f}};
    const int lit[2][2] = {{4, 5}, {0, 2}};
    const char* words[2][2] = {{"Ultra Defensive", "All out attack"}, {"Normal", "Aggressive"}};
    const int32_t bowlers[2] = {m.mi_endBowler1, m.mi_endBowler2};
    for (int b = 0; b < 2; ++b) {
        CMatchPlayer& p = m.mc_side1.mc_players[b];
        p.mf_startFitness = 80.0f;
        for (int e = 0; e < 2; ++e) {
            p.mf_opponentValue[bowlers[e]] = aggression[b][e];
            p.mf_settled[bowlers[e]] = confidence[b][e];
        }
    }
    drawBattingPanel();

    struct Text {
        int x, y, alignment, colour, font;
        std::string text;
    };
    std::vector<Text> texts = {
        {10, 507, 1, 7, 6, "Current Bowler"},
        {10, 109, 1, 7, 1, "F Player0"},
        {10, 313, 1, 2, 1, "F Player1"},
        {82, 132, 3, 2, 6, "LHB"},
        {82, 336, 3, 2, 6, "RHB"},
        {175, 128, 2, 2, 8, "35"},
        {175, 332, 2, 2, 8, "4"},
    };
    for (int d : {0, 204}) {
        texts.push_back({10, 278 + d, 1, 2, 6, "Lock agg"});
        texts.push_back({110, 160 + d, 1, 2, 6, "Fit"});
        for (int e : {0, 40}) {
            texts.push_back({10, 191 + d + e, 1, 2, 6, e == 0 ? "vs Player21" : "vs Player20"});
            texts.push_back({135, 193 + d + e, 2, 2, 6, "Conf"});
            texts.push_back({95, 212 + d + e, 3, 2, 3, words[d / 204][e / 40]});
        }
    }
    for (const Text& t : texts) {
        const CDrawTextItem* item = textAt(t.x, t.y);
        ASSERT_NE(nullptr, item) << t.text << " at " << t.x << "," << t.y;
        EXPECT_EQ(t.text, item->text) << t.x << "," << t.y;
        EXPECT_EQ(t.alignment, item->alignment) << t.text;
        EXPECT_EQ(t.colour, item->colour) << t.text;
        EXPECT_EQ(t.font, item->font) << t.text;
    }
    // The current bowler's name, figures and type stand in their places.
    for (const auto& at : {std::pair<int, int>{10, 527}, {175, 546}, {175, 581}})
        EXPECT_NE(nullptr, textAt(at.first, at.second)) << at.first << "," << at.second;

    for (int d : {0, 204}) {
        const int b = d / 204;
        EXPECT_TRUE(hasPanel(5, 107 + d, 180, 128 + d)) << d;
        EXPECT_TRUE(hasPanel(100, 129 + d, 180, 159 + d)) << d;
        EXPECT_TRUE(hasShape(125, 163 + d, 175, 168 + d, 5)) << d;
        EXPECT_TRUE(hasShape(125, 163 + d, 165, 168 + d, 12)) << d;
        for (int e : {0, 40}) {
            const int top = 214 + d + e;
            EXPECT_TRUE(hasShape(43, top, 45, top + 10, 15)) << d << "/" << e;
            EXPECT_TRUE(hasShape(45, top, 145, top + 10, 16)) << d << "/" << e;
            EXPECT_TRUE(hasShape(45, top, 45 + static_cast<int>(aggression[b][e / 40]), top + 10, 15)) << d << "/" << e;
            for (int k = 0; k < 5; ++k) {
                const int x = 140 + 10 * k;
                EXPECT_TRUE(hasShape(x, 193 + d + e, x + 5, 203 + d + e, k < lit[b][e / 40] ? 18 : 22))
                    << d << "/" << e << " box " << k;
            }
        }
    }

    // Energy: batsman 1 green above 34 pixels, red above 22, dark red below;
    // batsman 2 green above 35, deep red above 22, red below.
    const struct {
        int batsman;
        float energy;
        int colour;
    } bars[] = {{0, 70.0f, 18}, {0, 68.0f, 14}, {0, 46.0f, 14}, {0, 44.0f, 11},
                {1, 72.0f, 18}, {1, 70.0f, 22}, {1, 46.0f, 22}, {1, 44.0f, 14}};
    for (const auto& bar : bars) {
        m.mc_side1.mc_players[bar.batsman].mf_stamina = bar.energy;
        g_matchDrawLists.clear();
        drawBattingPanel();
        const int d = bar.batsman * 204;
        EXPECT_TRUE(hasShape(125, 163 + d, 125 + static_cast<int>(bar.energy / 2.0f), 168 + d, bar.colour))
            << bar.batsman << " at " << bar.energy;
    }
}

TEST_F(MatchPanels, AggressionButtonsClampAndLock)
{
    CMatch& m = liveMatch();
    CMatchPlayer& opener = m.mc_side1.mc_players[0];
    std::fill(std::begin(opener.mf_opponentValue), std::end(opener.mf_opponentValue), 40.0f);

    ASSERT_TRUE(setBattingAggressionLocked(m, 1, false));
    ASSERT_TRUE(changeBattingAggression(m, 1, 2, +1));
    EXPECT_EQ(50.0f, opener.mf_opponentValue[9]);
    EXPECT_EQ(40.0f, opener.mf_opponentValue[10]) << "unlocked: bowler 1 keeps his value";
    ASSERT_TRUE(setBattingAggressionLocked(m, 1, true));
    ASSERT_TRUE(changeBattingAggression(m, 1, 2, +1));
    for (float value : opener.mf_opponentValue)
        EXPECT_EQ(60.0f, value);
    ASSERT_TRUE(setBattingAggressionLocked(m, 1, false));
    for (int i = 0; i < 6; ++i)
        changeBattingAggression(m, 1, 1, +1);
    EXPECT_EQ(100.0f, opener.mf_opponentValue[10]);
    EXPECT_EQ(60.0f, opener.mf_opponentValue[9]) << "unlocked again: bowler 2 keeps his value";
    for (int i = 0; i < 12; ++i)
        changeBattingAggression(m, 1, 1, -1);
    EXPECT_EQ(0.0f, opener.mf_opponentValue[10]);

    m.mi_endBowler2 = -1;
    EXPECT_FALSE(changeBattingAggression(m, 2, 2, +1)) << "no bowler at end 2 yet";
}

TEST_F(MatchPanels, BowlingPanelPlansAndFieldDiagram)
{
    CMatch& m = liveMatch();
    g_userRole = USER_FIELDING;
    CInnings& in = m.mc_innings[0];
    // The user's side 2 fields; its bowler at end 2 is on.
    m.mi_bowler = 9;
    CBowlingRecord& line = in.mc_bowling[9];
    bowl(line, 14, 1, 12, 1);
    line.mi_spellBalls = 6;
    line.mi_spellMaidens = 1;
    line.mi_spellWickets = 1;

    // Two fielding positions and one setup holding them.
    std::vector<CFieldingPosition> savedPositions = db_fieldingPositions;
    std::vector<CFieldSetup>* savedSetups = g_curFieldSetups;
    std::vector<CBowlPlan>* savedPlans = g_curBowlPlans[0];
    db_fieldingPositions.assign(2, CFieldingPosition{});
    db_fieldingPositions[0].mi_x = 500;
    db_fieldingPositions[0].mi_y = 300;
    std::vector<CFieldSetup> setups(1);
    setups[0].mi_positions[0] = 0;
    for (int k = 1; k < 9; ++k)
        setups[0].mi_positions[k] = 1;
    g_curFieldSetups = &setups;
    std::vector<CBowlPlan> plans(3);
    std::snprintf(plans[1].ms_name, sizeof plans[1].ms_name, "Full and straight");
    plans[1].mb_userPlan = 1;
    plans[1].mvo_balls.resize(2);
    plans[2].mi_currentBall = 5;  // no such ball: no diagram from this plan
    g_curBowlPlans[0] = &plans;
    m.mc_side2.mc_players[9].mi_bowlPlans[0] = 1;
    m.mc_side2.mc_players[9].mi_bowlPlans[1] = 2;
    m.mc_side2.mc_players[9].mf_stamina = 60.0f;
    m.mc_side2.mc_players[9].mf_startFitness = 120.0f;
    g_planAllowed[3] = 0;
    // Each end's bowler has his picture; the shown one's stands in line with
    // the batsmen's.
    struct PortraitsGuard {
        CSprite* saved[3];
        PortraitsGuard() { std::copy(std::begin(g_panelPortraits), std::end(g_panelPortraits), saved); }
        ~PortraitsGuard() { std::copy(std::begin(saved), std::end(saved), g_panelPortraits); }
    } portraitsGuard;
    g_panelPortraits[0] = m_sprites[0].get();
    g_panelPortraits[1] = m_sprites[1].get();
    g_panelPortraits[2] = nullptr;

    drawBowlingPanel();
    EXPECT_EQ((std::vector<std::pair<int, int>>{{5, 1}}), frontAt(131)) << "the bowler at end 2";
    EXPECT_EQ("Innings: 2.2 - 1 - 12 - 1", textAtOr(10, 220));
    EXPECT_EQ("Spell: 1.0 - 1 - 0 - 1", textAtOr(10, 240));
    EXPECT_EQ("Bowler 2", textAtOr(100, 105));
    // A ground with named ends names the end instead, in the same place.
    for (CGround& g : db_grounds)
        if (g.mi_id == m.mi_ground) {
            g.mb_namedEnds = 1;
            std::snprintf(g.ms_endName1, sizeof g.ms_endName1, "Pavilion End");
            std::snprintf(g.ms_endName2, sizeof g.ms_endName2, "Hill End");
        }
    g_matchDrawLists.clear();
    drawBowlingPanel();
    const CDrawTextItem* end = textAt(100, 105);
    ASSERT_NE(nullptr, end);
    EXPECT_EQ(0u, end->text.rfind("Bowling from: ", 0)) << end->text;
    EXPECT_EQ(ALIGN_CENTRE, end->alignment);
    EXPECT_EQ(6, end->font);
    for (CGround& g : db_grounds)
        g.mb_namedEnds = 0;
    EXPECT_EQ("Bowl plan to F Player0", textAtOr(10, 291));
    EXPECT_EQ("2/3", textAtOr(175, 291));
    EXPECT_EQ("3/3", textAtOr(175, 331));
    EXPECT_EQ(7, textAt(95, 311)->colour) << "a user's plan that keeps the restrictions";
    EXPECT_EQ(14, textAt(95, 351)->colour) << "a plan that breaks them";
    EXPECT_TRUE(hasShape(68, 172, 172, 182, 5));
    EXPECT_TRUE(hasShape(69, 173, 171, 181, 12));
    EXPECT_TRUE(hasShape(70, 174, 130, 180, 11));
    EXPECT_TRUE(hasShape(122, 460, 124, 462, 14));
    EXPECT_TRUE(hasShape(19, 399, 21, 401, 14));

    // On strike against the plan without a ball to show: no diagram.
    m.mi_striker = 1;
    g_matchDrawLists.clear();
    drawBowlingPanel();
    EXPECT_FALSE(hasShape(122, 460, 124, 462, 14));

    g_curBowlPlans[0] = savedPlans;
    g_curFieldSetups = savedSetups;
    db_fieldingPositions = savedPositions;
    g_userRole = USER_BATTING;
}

// ---------------------------------------------------------------------------
// Graphs

TEST_F(MatchPanels, BarChartCapsGrowsAndNeedsALength)
{
    CMatch& m = liveMatch();
    CInnings& in = m.mc_innings[0];
    in.mvo_overRecords.resize(2);
    in.mvo_overRecords[0].mi_runs = 15;
    in.mvo_overRecords[0].mi_wickets = 2;
    in.mvo_overRecords[1].mi_runs = 4;
    matchview_currentview = INFOVIEW_MANHATTAN;
    CDrawList graph;
    buildMatchGraphs(graph);
    auto bar = [&](int x) -> const CDrawRectItem* {
        for (const CDrawRectItem& r : graph.shapes())
            if (r.kind != kDrawLineKind && r.x1 == x)
                return &r;
        return nullptr;
    };
    ASSERT_NE(nullptr, bar(380));
    EXPECT_EQ(680 - 16 - 72, bar(380)->y1) << "15 runs drawn as 12";
    // Twenty overs share the axis's 600 pixels: a bar every 30, 27 wide.
    ASSERT_NE(nullptr, bar(410));
    EXPECT_EQ(680 - 16 - 24, bar(410)->y1);
    EXPECT_EQ(380 + 27, bar(380)->x2);
    for (int x : {380, 410})
        EXPECT_EQ(666, bar(x)->y2) << "the bar stands on the overs axis";
    int plus = 0, wickets = 0;
    for (const CDrawTextItem& t : graph.texts()) {
        plus += t.text == "+" ? 1 : 0;
        wickets += t.text == "W" ? 1 : 0;
    }
    EXPECT_EQ(1, plus);
    EXPECT_EQ(2, wickets);
    // The first wicket's mark 30 above the baseline, the next 15 higher, both
    // centred in the over's slot of 600 / 20.
    std::vector<std::pair<int, int>> marks;
    for (const CDrawTextItem& t : graph.texts())
        if (t.text == "W")
            marks.emplace_back(t.x, t.y);
    std::sort(marks.begin(), marks.end());
    EXPECT_EQ((std::vector<std::pair<int, int>>{{395, 680 - 45}, {395, 680 - 30}}), marks);
    for (const CDrawTextItem& t : graph.texts())
        if (t.text == "+") {
            EXPECT_EQ(680 - 96, t.y) << "the mark stands above the capped bar";
        }
    // The innings heading left of the panel: side at 585, score at 605, run
    // rate at 625.
    bool rate = false;
    for (const CDrawTextItem& t : graph.texts())
        rate |= t.x == 230 && t.y == 625 && t.text.rfind("Run Rate: ", 0) == 0;
    EXPECT_TRUE(rate);
    EXPECT_EQ("2", [&] {
        for (const CDrawTextItem& t : graph.texts())
            if (t.y == 671)
                return t.text;
        return std::string();
    }());

    // Just opened: every bar one run high.
    g_graphGrowthTicks = 1;
    graph.clear();
    buildMatchGraphs(graph);
    EXPECT_EQ(680 - 16 - 6, bar(380)->y1);
    EXPECT_EQ(680 - 16 - 6, bar(410)->y1);

    m.mi_length = 0;
    graph.clear();
    buildMatchGraphs(graph);
    EXPECT_EQ(nullptr, bar(380));
}

// The run-rate worm spreads over 120 balls and its rate scale rises to 12,
// or to the highest rate reached after the first over: an innings at 36 an
// over tops a scale of 0 to 40 in fives; one whose first ball went for six
// (36 an over for that ball) keeps the scale of 12, its first balls drawn
// at the top. Every point stands at or below y 500, the plot's top under the
// information list's box (y 460 to 490).
TEST_F(MatchPanels, TheWormsRateScaleFitsTheInningsAfterItsFirstOver)
{
    struct Case {
        const char* name;
        int32_t firstBall;   // runs off the first ball
        int32_t otherBalls;  // runs off each of the other 119
        const char* topLabel;
        int topY;            // the worm's highest point
        int lastY;           // its last point
    };
    const Case cases[] = {
        // 36 an over throughout: 659 - 36 x 159 / 40.
        {"sixes", 6, 6, "40", 516, 516},
        // 6.25 an over at the end: 659 - 6.25 x 159 / 12.
        {"a six first", 6, 1, "12", 500, 577},
    };
    CMatch& m = liveMatch();
    CInnings& in = m.mc_innings[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        in.mvo_summaries.clear();
        for (int b = 0; b < 120; ++b)
            addBall(in, b / 6, b % 6, b == 0 ? c.firstBall : c.otherBalls);
        in.mi_legalBalls = 120;
        matchview_currentview = INFOVIEW_WORM;
        CDrawList graph;
        buildMatchGraphs(graph);
        int maxX = 0, minY = 1000, lastY = -1;
        for (const CDrawRectItem& r : graph.shapes())
            if (r.kind == kDrawLineKind && r.colour == 11) {
                maxX = std::max(maxX, r.x2);
                minY = std::min({minY, r.y1, r.y2});
                lastY = r.y2 - 2;  // the last of the three lines of a segment
            }
        EXPECT_EQ(330 + 119 * 600 / 120, maxX);
        EXPECT_EQ(c.topY, minY);
        EXPECT_EQ(c.lastY, lastY);
        // The highest label of the scale, left of the axis.
        const CDrawTextItem* top = nullptr;
        for (const CDrawTextItem& t : graph.texts())
            if (t.alignment == ALIGN_RIGHT && t.x < 329 && (top == nullptr || t.y < top->y))
                top = &t;
        ASSERT_NE(nullptr, top);
        EXPECT_EQ(c.topLabel, top->text);
        bool axisToTop = false;
        for (const CDrawRectItem& r : graph.shapes())
            axisToTop |= r.kind == kDrawLineKind && r.x1 == 329 && r.x2 == 329 && std::min(r.y1, r.y2) == 500;
        EXPECT_TRUE(axisToTop);
    }
}

// The runs worm rises to the higher of the two first innings: a chase of 240
// past a first total of 120 sets a scale of 0 to 250 in fifties, from y 664
// up to 500, and each line ends at its total's height on it.
TEST_F(MatchPanels, RunsWormScaledOnTheHigherOfTheFirstTwoInnings)
{
    CMatch& m = liveMatch();
    for (int b = 0; b < 20; ++b)
        addBall(m.mc_innings[0], b / 6, b % 6, 6);
    for (int b = 0; b < 40; ++b)
        addBall(m.mc_innings[1], b / 6, b % 6, 6);
    m.mc_innings[0].mi_legalBalls = 20;
    m.mc_innings[1].mi_legalBalls = 40;
    m.mc_innings[0].mc_batting[0].mi_strokes[5] = 20;  // totals of 120 and 240
    m.mc_innings[1].mc_batting[0].mi_strokes[5] = 40;
    m.mc_innings[1].mb_started = 1;
    m.mi_curInnings = 1;
    matchview_currentview = INFOVIEW_CUMULATIVE;
    CDrawList graph;
    buildMatchGraphs(graph);
    // The lowest point of each innings' line: first innings dark red (11),
    // second navy (16).
    auto top = [&](int colour) {
        int y = 1000;
        for (const CDrawRectItem& r : graph.shapes())
            if (r.kind == kDrawLineKind && r.colour == colour)
                y = std::min(y, r.y2);
        return y;
    };
    EXPECT_EQ(507, top(16)) << "240 runs: 664 - 240 x 164 / 250";
    EXPECT_EQ(586, top(11)) << "120 runs: 664 - 120 x 164 / 250";
    std::vector<std::string> marks;
    for (const CDrawTextItem& t : graph.texts())
        if (t.alignment == ALIGN_RIGHT && t.x < 249)
            marks.push_back(t.text);
    EXPECT_EQ((std::vector<std::string>{"0", "50", "100", "150", "200", "250"}), marks);
}

// The pitch view's placeholder: the score area's panel and its one line.
TEST_F(MatchPanels, PitchDescriptionPlaceholder)
{
    liveMatch();
    drawPitchDescription();
    EXPECT_TRUE(hasPanel(203, 123, 1019, 448));
    const CDrawTextItem* line = textAt(512, 200);
    ASSERT_NE(nullptr, line);
    EXPECT_EQ("Needs to show description of pitch", line->text);
    EXPECT_EQ(1, line->alignment);
    EXPECT_EQ(6, line->colour);
    EXPECT_EQ(1, line->font);
}

// The bounce picture of a pitch: its bounce, two points more in a
// twenty-over match, through the table's nine steps; the turn picture by
// the pitch's turn.
TEST_F(MatchPanels, PitchBounceAndTurnPicturesByType)
{
    CMatch& m = liveMatch();
    const int bounceSteps[10] = {123, 123, 124, 125, 126, 127, 236, 237, 238, 239};
    auto pictureAt = [this](int x, int y) {
        for (const auto& [px, picture] : frontAt(y))
            if (px == x)
                return picture;
        return -1;
    };
    for (const int32_t type : {kMatchTwenty, kMatchOdi, kMatchTest}) {
        m.mi_type = type;
        const float lift = isTwentyOverType(type) ? 2.0f : 0.0f;
        for (const float bounce : {0.0f, 0.6f, 1.4f, 2.6f, 3.5f, 4.2f, 5.9f, 6.5f, 7.7f, 8.5f}) {
            m.mc_conditions.mf_bounce = bounce;
            g_matchDrawLists.clear();
            drawPitchBounceIcon(481, 388);
            const int step = std::min(9, static_cast<int>(bounce + lift));
            EXPECT_EQ(bounceSteps[step], pictureAt(481, 388)) << "type " << type << ", bounce " << bounce;
        }
    }
    for (const auto& [turn, picture] : {std::pair{0.0f, 128}, std::pair{1.9f, 128}, std::pair{2.0f, 129},
                                        std::pair{3.9f, 129}, std::pair{4.0f, 130}, std::pair{6.0f, 131},
                                        std::pair{7.9f, 131}, std::pair{8.0f, 132}, std::pair{10.0f, 132}}) {
        m.mc_conditions.mf_turn = turn;
        g_matchDrawLists.clear();
        drawPitchTurnIcon(711, 388);
        EXPECT_EQ(picture, pictureAt(711, 388)) << "turn " << turn;
    }
}

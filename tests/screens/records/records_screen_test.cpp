// The records table drawn for a store: totals, partnerships and individual
// scores, on the records screen and as the country screen draws it; the
// records hot link's decoding.

#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/navigation_globals.h"
#include "career/day_simulation.h"
#include "data/tables.h"
#include "world/cricket.h"
#include "gui/shell_fixture.h"
#include "gui/draw_list_probe.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "screens/competition/competition_screen.h"
#include "screens/rankings/rankings_screen.h"
#include "screens/records/records_screen.h"
#include "stats/records_basin.h"

namespace {

// Copies text into a 20-character name field, keeping at most 19 characters and always ending the
// field with a terminator, so a 25-character name keeps only its first 19.
void name(char (&field)[20], const char* text)
{
    std::strncpy(field, text, sizeof field - 1);
    field[sizeof field - 1] = '\0';
}

// Fills one team record entry the way the tables read it: runs go in mi_value, wickets in
// mi_value2 and the declared flag in mb_flag, with a fixed match, ground and season for every
// entry. For example, 350, 7, 1 is expected to draw as "350/7 dec".
void teamEntry(CTeamRecordEntry& e, const char* side, int32_t runs, int32_t wickets, uint8_t declared)
{
    std::strncpy(e.ms_name, side, sizeof e.ms_name - 1);
    e.mi_side = -1;
    e.mi_value = runs;
    e.mi_value2 = wickets;
    e.mb_flag = declared;
    std::strncpy(e.mo_match.ms_match, "Northmoor vs Eastvale", sizeof e.mo_match.ms_match - 1);
    std::strncpy(e.mo_match.ms_ground, "The Park", sizeof e.mo_match.ms_ground - 1);
    std::strncpy(e.mo_match.ms_season, "2012", sizeof e.mo_match.ms_season - 1);
}

} // namespace

// Points the records screen at a store owned by the test, so each test fills entries directly and
// draws them through the same globals the screen uses.
class RecordsTable : public ShellTest {
protected:
    void SetUp() override
    {
        ShellTest::SetUp();
        // The store's kind chooses the screen title, while g_recordsBasin, set just below, chooses
        // the subtitle, so code 2 here yields "Test Match Records" under the heading.
        m_store.mi_kind = 2;
        g_shownRecordsBasin = &m_store;
        g_recordsBasin = 2;
    }

    void TearDown() override
    {
        // The global pointer must be cleared because m_store is destroyed with the fixture, and
        // the draw list is emptied so no items carry over into the next test.
        g_shownRecordsBasin = nullptr;
        g_recordsDrawList.clear();
        ShellTest::TearDown();
    }

    CRecordsBasin m_store;
};

// A link value packs a basin code in its thousands digit and a table kind in the remainder. For
// example, 2105 decodes to code 2 and kind 105. Values below 1000, from 9000 up, negative, or with
// code 5 or 6 all decode to 0 and 0.
TEST(RecordsLink, DecodesStoreAndKind)
{
    struct Case {
        int32_t value;
        int32_t code;
        int32_t kind;
    };
    const Case cases[] = {{2105, 2, 105}, {1000, 1, 0},  {8101, 8, 101}, {7123, 7, 123}, {4100, 4, 100},
                          {999, 0, 0},    {5100, 0, 0},  {6999, 0, 0},   {9000, 0, 0},   {-2105, 0, 0}};
    for (const Case& c : cases) {
        // Both outputs start at -1, so the checks also prove that rejected values write 0 rather
        // than leaving the outputs untouched.
        int32_t code = -1;
        int32_t kind = -1;
        decodeRecordsLink(c.value, &code, &kind);
        EXPECT_EQ(c.code, code) << c.value;
        EXPECT_EQ(c.kind, kind) << c.value;
    }
    EXPECT_EQ(&db_testRecords, globalRecordsBasin(2));
    EXPECT_EQ(&db_t20iRecords, globalRecordsBasin(8));
    // Codes without a store of their own, such as 0 and 4 here, resolve to the ODI store.
    EXPECT_EQ(&db_odiRecords, globalRecordsBasin(0));
    EXPECT_EQ(&db_odiRecords, globalRecordsBasin(4));
}

TEST_F(RecordsTable, InningsTotalsAllOutDeclaredAndNot)
{
    // The three entries differ only in wickets and the declared flag: ten wickets gives a bare
    // "350", seven declared gives "350/7 dec", and seven not declared gives "350/7".
    teamEntry(m_store.mo_highestTotals[0], "Northmoor", 350, 10, 0);
    teamEntry(m_store.mo_highestTotals[1], "Eastvale", 350, 7, 1);
    teamEntry(m_store.mo_highestTotals[2], "Westfield", 350, 7, 0);
    g_recordsKind = kRecHighestTotals;
    drawRecordsTable(g_recordsDrawList, true);
    const CDrawList& l = g_recordsDrawList;
    EXPECT_EQ("Highest Innings Total", textAtOr(l, 512, 15));
    EXPECT_EQ("Test Match Records", textAtOr(l, 512, 53));
    EXPECT_EQ("Total", textAtOr(l, 225, 150));
    EXPECT_EQ("Team", textAtOr(l, 310, 150));
    EXPECT_EQ("Season", textAtOr(l, 940, 150));
    // Cells are boxes from y - 24 of each row line (194 + 25 k).
    EXPECT_EQ("350", textAtOr(l, 225, 170));
    EXPECT_EQ("350/7 dec", textAtOr(l, 225, 195));
    EXPECT_EQ("350/7", textAtOr(l, 225, 220));
    EXPECT_EQ("Westfield", textAtOr(l, 310, 220));
    EXPECT_EQ("The Park", textAtOr(l, 790, 220));
    EXPECT_EQ("2012", textAtOr(l, 940, 220));
    // The fourth entry was never filled, so nothing is drawn at its place, 194 + 75 - 24 = 245.
    EXPECT_EQ("<none>", textAtOr(l, 225, 245));  // empty entries are skipped
    // One band behind each row drawn, from 26 above its line to 3 above it.
    std::vector<std::vector<int>> bands;
    for (const CDrawRectItem& r : l.shapes())
        if (r.isPanel)
            bands.push_back({r.x1, r.y1, r.x2, r.y2});
    const std::vector<std::vector<int>> rows = {
        {182, 168, 1014, 191}, {182, 193, 1014, 216}, {182, 218, 1014, 241}};
    EXPECT_EQ(rows, bands);

    // The match aggregates have no team column.
    teamEntry(m_store.mo_lowestAggregates[0], "Eastvale", 180, 20, 0);
    g_recordsKind = kRecLowestAggregates;
    drawRecordsTable(g_recordsDrawList, true);
    EXPECT_EQ("Total Runs", textAtOr(l, 225, 150));
    EXPECT_EQ("<none>", textAtOr(l, 310, 150));
    EXPECT_EQ("180", textAtOr(l, 225, 170));
}

TEST_F(RecordsTable, PartnershipsAndScores)
{
    // Entry 2 is the third-wicket stand; the other nine are left empty to show that they still
    // draw their ordinal.
    CPartnershipRecordEntry& p = m_store.mo_partnerships[2];
    name(p.ms_name1, "A Batter");
    name(p.ms_name2, "B Hitter");
    p.mi_runs = 120;
    p.mb_ended = 0;
    g_recordsKind = kRecPartnerships;
    drawRecordsTable(g_recordsDrawList, true);
    const CDrawList& l = g_recordsDrawList;
    const char* const ordinals[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
    for (int w = 0; w < 10; ++w) {
        // Partnership rows are 47 apart rather than 25, one per wicket. For example, the third
        // wicket sits at 170 + 94 = 264, and each ordinal uses colour 7 and font 1.
        EXPECT_EQ(ordinals[w], textAtOr(l, 225, 170 + 47 * w));
        EXPECT_EQ(7, textAt(l, 225, 170 + 47 * w)->colour);
        EXPECT_EQ(1, textAt(l, 225, 170 + 47 * w)->font);
    }
    // mb_ended 0 means the stand was unbroken, which draws the runs with a star; setting it to 1
    // below removes the star.
    EXPECT_EQ("120*", textAtOr(l, 290, 170 + 47 * 2));
    EXPECT_EQ("A Batter", textAtOr(l, 350, 170 + 47 * 2));
    EXPECT_EQ("and", textAtOr(l, 520, 170 + 47 * 2));
    EXPECT_EQ("<none>", textAtOr(l, 290, 170));  // the empty first wicket: band and ordinal only
    p.mb_ended = 1;
    drawRecordsTable(g_recordsDrawList, true);
    EXPECT_EQ("120", textAtOr(l, 290, 170 + 47 * 2));

    CPlayerRecordEntry& s = m_store.mo_highestScores[0];
    name(s.ms_name, "C Opener");
    s.mi_value = 104;
    // For a score, mi_value2 of 1 marks the batter not out, which gives "104*".
    s.mi_value2 = 1;
    g_recordsKind = kRecHighestScores;
    drawRecordsTable(g_recordsDrawList, true);
    EXPECT_EQ("Highest Individual Score", textAtOr(l, 512, 15));
    EXPECT_EQ("104*", textAtOr(l, 225, 170));
    EXPECT_EQ("C Opener", textAtOr(l, 320, 170));
    // The second row is empty, so nothing is drawn at 195.
    EXPECT_EQ("<none>", textAtOr(l, 225, 195));
}

// A store with no entries says so in place of its rows; a long ground
// name is cut after whole words, marked "...", inside its column.
TEST_F(RecordsTable, EmptyTablesSayNoRecordsYetAndGroundsKeepToTheirColumn)
{
    // The fixture's store has no entries set, so each of these table kinds draws the empty-table
    // message in place of its rows.
    for (int32_t kind : {kRecHighestScores, kRecBestInningsBowling, kRecRunsWins, kRecHighestTotals}) {
        g_recordsKind = kind;
        drawRecordsTable(g_recordsDrawList, true);
        EXPECT_TRUE(hasText(g_recordsDrawList, "No records yet")) << kind;
    }

    // Each ground drawn in one line inside its column (790 to 935) in our
    // font: whole when it fits, else its first whole words that fit and
    // "...", in the line tables and the box tables alike.
    TTF_Font* font = m_application->map_fonts[0];
    // Measures text with the same font the screen draws with, using SDL_ttf's pixel width, so the
    // width check below uses the renderer's own metrics.
    const auto measure = [font](const std::string& text) {
        int w = 0, h = 0;
        TTF_SizeText(font, text.c_str(), &w, &h);
        return w;
    };
    struct Case {
        const char* ground;
        const char* shown;
    };
    // The first case fits whole, and the next two keep the whole words that fit before "...". The
    // last has no word that fits, so only its leading letters and the trailing "..." are checked.
    const Case cases[] = {
        {"The Park", "The Park"},
        {"Ratnawatte Cricket Ground", "Ratnawatte..."},
        {"Seldale Cricket Ground", "Seldale Cricket..."},
        // A first word wider than the column is cut inside it.
        {"Kandaramanathapuramwatte Stadium", nullptr},
    };
    CPlayerRecordEntry& s = m_store.mo_highestScores[0];
    name(s.ms_name, "C Opener");
    s.mi_value = 104;
    std::strncpy(s.mo_match.ms_season, "2012/13", sizeof s.mo_match.ms_season - 1);
    teamEntry(m_store.mo_highestTotals[0], "Northmoor", 350, 10, 0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ground);
        // The same ground goes into both a player table and a team table, so the line layout and
        // the box layout are each checked against it.
        std::strncpy(s.mo_match.ms_ground, c.ground, sizeof s.mo_match.ms_ground - 1);
        std::strncpy(m_store.mo_highestTotals[0].mo_match.ms_ground, c.ground,
                     sizeof m_store.mo_highestTotals[0].mo_match.ms_ground - 1);
        for (int32_t kind : {kRecHighestScores, kRecHighestTotals}) {
            g_recordsKind = kind;
            drawRecordsTable(g_recordsDrawList, true);
            EXPECT_FALSE(hasText(g_recordsDrawList, "No records yet"));
            const CDrawTextItem* ground = textAt(g_recordsDrawList, 790, 170);
            ASSERT_NE(nullptr, ground) << kind;
            if (c.shown) {
                EXPECT_EQ(c.shown, ground->text) << kind;
            } else {
                // rfind with a start position of 0 tests that the text begins with the prefix, and
                // the next check tests that "..." ends it.
                EXPECT_EQ(0u, ground->text.rfind("Kandara", 0)) << ground->text;
                EXPECT_EQ(ground->text.size() - 3, ground->text.rfind("...")) << ground->text;
            }
            // The ground column is 145 pixels wide, from 790 to 935, so the drawn text must fit
            // within it.
            EXPECT_LE(790 + measure(ground->text), 935) << kind;
            ASSERT_GT(ground->right, ground->x) << "the ground is drawn as a bounded box";
            int space = 0, height = 0;
            TTF_SizeText(font, " ", &space, &height);
            // Wrapping the drawn text again inside its own box with its own wrap setting must
            // produce one line that starts with that text, so the renderer never pushes part of
            // the ground onto a second line.
            const std::vector<std::string> lines =
                wrapTextLines(ground->text.c_str(), ground->right - ground->x, ground->wrap, space, measure);
            ASSERT_EQ(1u, lines.size()) << kind;
            EXPECT_EQ(0u, lines[0].rfind(ground->text, 0)) << kind;
        }
    }
}

// The country screen's records page: its own list, kept, with a Date column
// and no heading; the records screen's list is emptied all the same.
TEST_F(RecordsTable, CountryPageKeepsItsListAndHeadsTheDateColumn)
{
    // A runs-margin entry of 95 is drawn into a separate list, passing false for the country
    // screen's page.
    teamEntry(m_store.mo_runsWins[0], "Northmoor", 95, 0, 0);
    g_recordsKind = kRecRunsWins;
    // Stale items in the records screen's list and earlier items in the country list test that the
    // first is cleared and the second is kept.
    g_recordsDrawList.addText(1, 1, 1, 2, 1, "stale");
    CDrawList country;
    country.addText(5, 5, 1, 2, 1, "drawn before");
    drawRecordsTable(country, false);
    EXPECT_TRUE(g_recordsDrawList.texts().empty());
    EXPECT_NE(nullptr, findText(country, "drawn before"));
    // On the country page the season column is headed "Date", and the table's heading is omitted.
    EXPECT_EQ("Date", textAtOr(country, 940, 150));
    EXPECT_EQ("Runs", textAtOr(country, 225, 150));
    EXPECT_EQ("95", textAtOr(country, 225, 170));
    EXPECT_EQ(nullptr, findText(country, "Highest Winning Margin By Runs"));

    // An unknown kind draws no table.
    g_recordsKind = 0;
    drawRecordsTable(g_recordsDrawList, true);
    EXPECT_EQ("Test Match Records", textAtOr(g_recordsDrawList, 512, 53));
    EXPECT_EQ(1u, g_recordsDrawList.texts().size());
}

// The screen takes its store from the basin code the menus and links set.
TEST_F(RecordsTable, ScreenTitleFollowsTheStore)
{
    // The store's kind is set before entering, because the title comes from the store's kind and
    // not from the code. Code 0 falls to the ODI store, so the third case reads an ODI title.
    struct Case {
        int32_t code;
        int32_t storeKind;
        const char* title;
    };
    const Case cases[] = {{2, 2, "Test Match Cricket Records"},
                          {8, 8, "T20I Cricket Records"},
                          {0, 4, "One Day International Records"}};
    for (const Case& c : cases) {
        globalRecordsBasin(c.code)->mi_kind = c.storeKind;
        g_recordsBasin = c.code;
        g_recordsKind = kRecHighestScores;
        recordsScreen_enter();
        EXPECT_EQ(globalRecordsBasin(c.code), g_shownRecordsBasin);
        EXPECT_STREQ(c.title, g_recordsTitle->ms_caption);
        // The title is the screen's only widget, and leaving must clear the title pointer.
        EXPECT_EQ(1u, g_recordsWidgets.mvp_widgets.size());
        recordsScreen_leave();
        EXPECT_EQ(nullptr, g_recordsTitle);
    }
}

// Every records table: its heading, its columns and each full row with its
// value text, down to the table's last row and no further.
TEST_F(RecordsTable, EveryKindWithItsColumnsAndRows)
{
    struct Kind {
        int32_t kind;
        const char* heading;
        const char* value;
        // Box tables are the team tables; the player tables draw each cell at a single point on
        // the row's line.
        bool box;     // cells as boxes from 24 above each row line
        int rows;     // the rows drawn at most
        int nameX;    // team or player column, 0 none
        int matchX;
    };
    const Kind kinds[] = {
        {kRecHighestScores, "Highest Individual Score", "Score", false, 20, 320, 500},
        {kRecFastestFifties, "Fastest 50's (by balls faced)", "Balls To 50", false, 10, 320, 550},
        {kRecFastestHundreds, "Fastest 100's (by balls faced)", "Balls To 100", false, 10, 320, 550},
        {kRecBestInningsBowling, "Best Bowling Figures", "Figures", false, 20, 320, 490},
        {kRecBestMatchBowling, "Best Bowling Figures (in a match)", "Figures", false, 20, 320, 490},
        {kRecHighestTotals, "Highest Innings Total", "Total", true, 10, 310, 490},
        {kRecFourthInningsWins, "Highest Fourth Innings Total To Win", "Total", true, 10, 310, 490},
        {kRecLowestTotals, "Lowest Completed Innings Total", "Total", true, 10, 310, 490},
        {kRecLowestAggregates, "Lowest Match Aggregate", "Total Runs", true, 10, 0, 490},
        {kRecHighestAggregates, "Highest Match Aggregate", "Total Runs", true, 10, 0, 490},
        {kRecInningsWins, "Highest Winning Margin By An Innings", "Innings and", true, 10, 310, 490},
        {kRecRunsWins, "Highest Winning Margin By Runs", "Runs", true, 10, 310, 490},
        {kRecNarrowestWins, "Smallest Winning Margin By Runs", "Runs", true, 10, 310, 490},
        {kRecClosestDraws, "Closest Draw By Runs Remaining", "Runs To Win", true, 10, 310, 490},
    };
    const CDrawList& l = g_recordsDrawList;
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.heading);
        // reset empties every table, and the kind is set again afterwards so the subtitle stays
        // the same.
        m_store.reset();
        m_store.mi_kind = 2;
        // Every entry filled: value 11 + row, second value 3 (wickets,
        // runs conceded, or not out for a score's 1).
        int rows = 0;
        if (k.box) {
            // teamTable reports its size through rows, which is how the expected row counts of 10
            // and 20 are checked against the store.
            CTeamRecordEntry* table = m_store.teamTable(k.kind, &rows);
            ASSERT_NE(nullptr, table);
            for (int r = 0; r < rows; ++r)
                teamEntry(table[r], "Northmoor", 11 + r, 3, 0);
        } else {
            CPlayerRecordEntry* table = m_store.playerTable(k.kind, &rows);
            ASSERT_NE(nullptr, table);
            for (int r = 0; r < rows; ++r) {
                name(table[r].ms_name, "C Opener");
                table[r].mi_value = 11 + r;
                table[r].mi_value2 = 3;
                std::strncpy(table[r].mo_match.ms_match, "Northmoor vs Eastvale", sizeof table[r].mo_match.ms_match - 1);
                std::strncpy(table[r].mo_match.ms_season, "2012", sizeof table[r].mo_match.ms_season - 1);
            }
        }
        ASSERT_EQ(k.rows, rows);
        g_recordsKind = k.kind;
        drawRecordsTable(g_recordsDrawList, true);
        EXPECT_EQ(k.heading, textAtOr(l, 512, 15));
        EXPECT_EQ(k.value, textAtOr(l, 225, 150));
        // The name column heading is "Team" at 310 for team tables and "Player" at 320 for player
        // tables; the aggregates have none.
        EXPECT_EQ(k.nameX == 0 ? "<none>" : k.box ? "Team" : "Player", textAtOr(l, k.box ? 310 : 320, 150));
        EXPECT_EQ("Match", textAtOr(l, k.matchX, 150));
        EXPECT_EQ("Ground", textAtOr(l, 790, 150));
        EXPECT_EQ("Season", textAtOr(l, 940, 150));
        for (const CDrawTextItem& t : l.texts())
            if (t.y == 150) {
                // Every heading on the column line is drawn in colour 4.
                EXPECT_EQ(4, t.colour) << t.text;
            }
        int bands = 0;
        for (const CDrawRectItem& r : l.shapes())
            bands += r.isPanel && r.x1 == 182 && r.x2 == 1014;
        EXPECT_EQ(k.rows, bands);
        for (int r = 0; r < k.rows; ++r) {
            const int y = 170 + 25 * r;
            std::string value = std::to_string(11 + r);
            // Only bowling figures and highest or fourth-innings totals add the second value. Row
            // 0 of highest totals reads "11/3", while a score of 11 with mi_value2 of 3 draws a
            // bare "11", since only 1 marks not out. A lowest total with 3 wickets also stays
            // bare.
            if (k.kind == kRecBestInningsBowling || k.kind == kRecBestMatchBowling || k.kind == kRecHighestTotals ||
                k.kind == kRecFourthInningsWins)
                value += "/3";
            EXPECT_EQ(value, textAtOr(l, 225, y)) << "row " << r;
            if (k.nameX != 0) {
                EXPECT_EQ(k.box ? "Northmoor" : "C Opener", textAtOr(l, k.nameX, y)) << "row " << r;
            }
            EXPECT_EQ("Northmoor vs Eastvale", textAtOr(l, k.matchX, y)) << "row " << r;
            EXPECT_EQ("2012", textAtOr(l, 940, y)) << "row " << r;
        }
        // Nothing is drawn on the line after the table's last row, so drawing stops at the table's
        // size.
        EXPECT_EQ("<none>", textAtOr(l, 225, 170 + 25 * k.rows));
        EXPECT_FALSE(hasText(l, "No records yet"));
    }
}

// Which entries count as records: a value above 0 (the lowest totals also
// with a wicket and no run), a not-out score starred, an all-out total bare.
TEST_F(RecordsTable, RowsShownAndValueTextsAtTheEdges)
{
    const CDrawList& l = g_recordsDrawList;
    struct Case {
        int32_t kind;
        int32_t value, value2;
        const char* shown;  // nullptr: no row
    };
    // For the lowest totals, 0 runs with one wicket counts as a record, but 0 with none does not.
    // Fourth-innings 250 for 10 shows bare while 250 for 9 shows "250/9", and a value of 0
    // elsewhere draws no row.
    const Case cases[] = {
        {kRecLowestTotals, 0, 1, "0"},          {kRecLowestTotals, 0, 0, nullptr},
        {kRecLowestTotals, 1, 0, "1"},          {kRecHighestTotals, 0, 5, nullptr},
        {kRecFourthInningsWins, 250, 10, "250"}, {kRecFourthInningsWins, 250, 9, "250/9"},
        {kRecHighestTotals, 400, 9, "400/9"},    {kRecInningsWins, 1, 0, "1"},
        {kRecInningsWins, 0, 0, nullptr},        {kRecClosestDraws, 0, 0, nullptr},
        {kRecHighestAggregates, 1, 0, "1"},      {kRecLowestAggregates, 0, 0, nullptr},
    };
    for (const Case& c : cases) {
        m_store.reset();
        int rows = 0;
        CTeamRecordEntry* table = m_store.teamTable(c.kind, &rows);
        ASSERT_NE(nullptr, table);
        teamEntry(table[0], "Northmoor", c.value, c.value2, 0);
        g_recordsKind = c.kind;
        drawRecordsTable(g_recordsDrawList, true);
        EXPECT_EQ(c.shown ? c.shown : "<none>", textAtOr(l, 225, 170)) << c.kind << " " << c.value << "/" << c.value2;
        // With only entry 0 filled, the empty-table message appears exactly when that entry draws
        // no row.
        EXPECT_EQ(c.shown == nullptr, hasText(l, "No records yet")) << c.kind;
    }
    struct Player {
        int32_t kind;
        int32_t value, value2;
        const char* shown;
    };
    const Player players[] = {
        {kRecHighestScores, 99, 1, "99*"}, {kRecHighestScores, 99, 0, "99"},  {kRecHighestScores, 0, 1, nullptr},
        {kRecFastestFifties, 1, 0, "1"},   {kRecFastestHundreds, 0, 0, nullptr}, {kRecBestMatchBowling, 0, 9, nullptr},
        {kRecBestInningsBowling, 1, 0, "1/0"},
    };
    for (const Player& p : players) {
        m_store.reset();
        int rows = 0;
        CPlayerRecordEntry* table = m_store.playerTable(p.kind, &rows);
        ASSERT_NE(nullptr, table);
        name(table[0].ms_name, "C Opener");
        table[0].mi_value = p.value;
        table[0].mi_value2 = p.value2;
        g_recordsKind = p.kind;
        drawRecordsTable(g_recordsDrawList, true);
        EXPECT_EQ(p.shown ? p.shown : "<none>", textAtOr(l, 225, 170)) << p.kind << " " << p.value << "/" << p.value2;
    }
    // A partnership of one run is a record; one of none is not.
    m_store.reset();
    g_recordsKind = kRecPartnerships;
    // Entry 9 is the tenth wicket, drawn at 170 + 423 = 593, while entry 8 with no runs draws no
    // runs text.
    m_store.mo_partnerships[9].mi_runs = 1;
    m_store.mo_partnerships[8].mi_runs = 0;
    drawRecordsTable(g_recordsDrawList, true);
    EXPECT_EQ("1", textAtOr(l, 290, 170 + 47 * 9));
    EXPECT_EQ("<none>", textAtOr(l, 290, 170 + 47 * 8));
    // No names were set, so the second batsman's place shows "-". The "and" between the names is
    // drawn in colour 6.
    EXPECT_EQ("-", textAtOr(l, 580, 170 + 47 * 9));
    EXPECT_EQ(6, textAt(l, 520, 170 + 47 * 9)->colour);
    const struct {
        int x;
        const char* text;
    } headings[] = {{225, "Wicket"}, {290, "Runs"}, {350, "Batsmen and Match"}, {790, "Ground"}, {940, "Season"}};
    for (const auto& h : headings)
        EXPECT_EQ(h.text, textAtOr(l, h.x, 150));
    // A band is drawn for all ten wicket rows even when only one holds a record. Each band is 45
    // tall, for example 168 to 213 for the first row.
    std::vector<std::vector<int>> bands;
    for (const CDrawRectItem& r : l.shapes())
        if (r.isPanel)
            bands.push_back({r.x1, r.y1, r.x2, r.y2});
    ASSERT_EQ(10u, bands.size());
    for (int w = 0; w < 10; ++w)
        EXPECT_EQ((std::vector<int>{182, 168 + 47 * w, 1014, 213 + 47 * w}), bands[static_cast<size_t>(w)]) << w;
}

// The subtitle under the heading by basin code, and the screen's title by
// the kind of the store it shows.
TEST_F(RecordsTable, SubtitlesAndTitlesOfEveryStore)
{
    // The subtitle follows g_recordsBasin: codes 1 to 4 have one each, and codes 7, 8 and 0 draw
    // none.
    const struct {
        int32_t code;
        const char* subtitle;
    } subtitles[] = {{1, "First Class Records"},
                     {2, "Test Match Records"},
                     {3, "List-A Limited Overs Records"},
                     {4, "One Day International Records"},
                     {7, "<none>"},
                     {8, "<none>"},
                     {0, "<none>"}};
    g_recordsKind = kRecHighestScores;
    for (const auto& s : subtitles) {
        g_recordsBasin = s.code;
        drawRecordsTable(g_recordsDrawList, true);
        EXPECT_EQ(s.subtitle, textAtOr(g_recordsDrawList, 512, 53)) << s.code;
    }

    // The title follows the store's kind. Kind 9 falls to the ODI title, and every title sits in
    // the same 864 by 25 box at (160, 125).
    const struct {
        int32_t storeKind;
        const char* title;
    } titles[] = {{1, "First Class Cricket Records"},
                  {2, "Test Match Cricket Records"},
                  {3, "List-A Limited Overs Cricket Records"},
                  {4, "One Day International Records"},
                  {7, "T20 Cricket Records"},
                  {8, "T20I Cricket Records"},
                  {9, "One Day International Records"}};
    CRecordsBasin* store = globalRecordsBasin(1);
    // The global store's kind is saved and put back after the loop, so later tests see it
    // unchanged.
    const int32_t savedKind = store->mi_kind;
    g_recordsBasin = 1;
    for (const auto& t : titles) {
        store->mi_kind = t.storeKind;
        recordsScreen_enter();
        EXPECT_STREQ(t.title, g_recordsTitle->ms_caption) << t.storeKind;
        EXPECT_EQ(160, g_recordsTitle->mi_x);
        EXPECT_EQ(125, g_recordsTitle->mi_y);
        EXPECT_EQ(864, g_recordsTitle->mi_w);
        EXPECT_EQ(25, g_recordsTitle->mi_h);
        recordsScreen_leave();
    }
    store->mi_kind = savedKind;

    // The screen shows the game's date and clock in the corner.
    CCricket game;
    game.mo_date.mi_day = 3;
    game.mo_date.mi_month = 5;
    game.mo_date.mi_year = 2012;
    // The guard restores g_cricket when it goes out of scope, even if an ASSERT leaves the test
    // early.
    struct Game {
        CCricket* saved = g_cricket;
        ~Game() { g_cricket = saved; }
    } keep;
    g_cricket = &game;
    m_application->mb_showDate = 0;
    recordsScreen_enter();
    // Entering turns on the application's date display and draws the date at (13, 14) and the time
    // under it at (13, 34).
    EXPECT_EQ(1, m_application->mb_showDate);
    EXPECT_EQ(game.mo_date.toText(), textAtOr(g_recordsDrawList, 13, 14));
    EXPECT_EQ(game.mo_date.timeText(), textAtOr(g_recordsDrawList, 13, 34));
    recordsScreen_leave();

    // Opened from the match day while the user's match is played, the page
    // shows the match's clock, not the time the day went out to the toss.
    game.mo_date.mi_hour = 9;
    game.mo_date.mi_minute = 45;
    // In the user-match step, the shown time comes from the watched match's clock, 11:50, rather
    // than the game date's 9:45.
    game.mi_nextStep = kStepUserMatch;
    auto match = std::make_unique<CMatch>();
    match->mc_clock = game.mo_date;
    match->mc_clock.mi_hour = 11;
    match->mc_clock.mi_minute = 50;
    // Restores the match list and the watched index at scope end, so this test's match, freed by
    // its unique_ptr, is never left in the globals.
    struct Watched {
        std::vector<CMatch*> saved = db_matches;
        int savedIndex = g_watchedMatch;
        ~Watched()
        {
            db_matches = saved;
            g_watchedMatch = savedIndex;
        }
    } watched;
    db_matches = {match.get()};
    g_watchedMatch = 0;
    recordsScreen_enter();
    EXPECT_EQ("11:50", textAtOr(g_recordsDrawList, 13, 34));
    recordsScreen_leave();
    // Each basin code opens its own global store.
    const struct {
        int32_t code;
        CRecordsBasin* basin;
    } stores[] = {{1, &db_firstClassRecords}, {2, &db_testRecords}, {3, &db_listARecords}, {4, &db_odiRecords},
                  {7, &db_t20Records},        {8, &db_t20iRecords}, {5, &db_odiRecords}};
    for (const auto& s : stores)
        EXPECT_EQ(s.basin, globalRecordsBasin(s.code)) << s.code;
}

// The competition, rankings and records screens register under their ids
// as pages with the navigation panel, with their callbacks.
TEST_F(RecordsTable, ScreenRecordsOfTheCompetitionScreens)
{
    const struct {
        const char* name;
        CScreenRecord record;
        int32_t id;
    } screens[] = {{"competition", competitionScreenRecord(), 110},
                   {"rankings", rankingsScreenRecord(), 109},
                   {"records", recordsScreenRecord(), 131}};
    for (const auto& s : screens) {
        // The three screens share kind 2 and differ only in their ids; all four callbacks must be
        // set.
        EXPECT_EQ(s.id, s.record.mi_id) << s.name;
        EXPECT_EQ(2, s.record.mi_kind) << s.name;
        EXPECT_NE(nullptr, s.record.mp_enter) << s.name;
        EXPECT_NE(nullptr, s.record.mp_leave) << s.name;
        EXPECT_NE(nullptr, s.record.mp_overlay) << s.name;
        EXPECT_NE(nullptr, s.record.mp_draw) << s.name;
    }
}

// Every item of a team records row and of a partnership row: the headings,
// the band, each cell's box or place, alignment, colour and font; the line
// of an empty table.
TEST_F(RecordsTable, RowItemsInTheirBoxesAndStyles)
{
    const CDrawList& l = g_recordsDrawList;
    // Counts text items drawn as boxes with this exact rectangle and a fixed style: alignment 1,
    // colour 2 and font 1.
    auto boxed = [&](int x1, int y1, int x2, int y2, const std::string& text) {
        int n = 0;
        for (const CDrawTextItem& t : l.texts())
            n += t.x == x1 && t.y == y1 && t.right == x2 && t.bottom == y2 && t.alignment == 1 && t.colour == 2 &&
                 t.font == 1 && t.text == text;
        return n;
    };
    // Counts text items drawn at a point rather than in a box (a negative right edge) with the
    // given alignment and colour.
    auto drawn = [&](int x, int y, int alignment, int colour, const std::string& text) {
        int n = 0;
        for (const CDrawTextItem& t : l.texts())
            n += t.x == x && t.y == y && t.right < 0 && t.alignment == alignment && t.colour == colour &&
                 t.font == 1 && t.text == text;
        return n;
    };
    m_store.reset();
    int rows = 0;
    CTeamRecordEntry* table = m_store.teamTable(kRecHighestTotals, &rows);
    ASSERT_NE(nullptr, table);
    // Only entry 1 is filled. It is drawn on the second row's line, 194 + 25 = 219, so a row keeps
    // its entry's position even when earlier entries are empty.
    teamEntry(table[1], "Northmoor", 412, 6, 1);
    g_recordsKind = kRecHighestTotals;
    drawRecordsTable(g_recordsDrawList, true);
    const int y = 194 + 25;
    // The title, centred, and the store's subtitle under it, both large.
    int titles = 0;
    // Each of the two conditions adds 1 when it matches, so a total of 2 means the centred title
    // (alignment 3) and the subtitle under it were each found once.
    for (const CDrawTextItem& t : l.texts())
        titles += (t.x == 512 && t.y == 15 && t.alignment == 3 && t.colour == 2 && t.font == 2 &&
                   t.text == recordsKindHeading(kRecHighestTotals)) +
                  (t.x == 512 && t.y == 53 && t.alignment == 1 && t.colour == 2 && t.font == 2 &&
                   t.text == "Test Match Records");
    EXPECT_EQ(2, titles);
    for (const auto& [x, text] : {std::make_pair(310, "Team"), std::make_pair(490, "Match"),
                                  std::make_pair(790, "Ground")})
        EXPECT_EQ(1, drawn(x, 150, 1, 4, text)) << text;
    int bands = 0;
    for (const CDrawRectItem& r : l.shapes())
        bands += r.isPanel == 1 && r.x1 == 182 && r.y1 == y - 26 && r.x2 == 1014 && r.y2 == y - 3;
    EXPECT_EQ(1, bands);
    // The row's five cells divide the width: value 225 to 305, team to 485, match to 785, ground
    // to 935, and date to 1019. Each cell runs from 24 above the line down to the line.
    EXPECT_EQ(1, boxed(225, y - 24, 305, y, "412/6 dec"));
    EXPECT_EQ(1, boxed(310, y - 24, 485, y, recordEntryTeamName(table[1])));
    EXPECT_EQ(1, boxed(490, y - 24, 785, y, recordEntryMatchText(table[1].mo_match)));
    EXPECT_EQ(1, boxed(790, y - 24, 935, y, recordEntryGroundText(table[1].mo_match)));
    EXPECT_EQ(1, boxed(940, y - 24, 1019, y, recordEntryDateText(table[1].mo_match)));

    // A partnership still unbroken when the record was set.
    m_store.reset();
    g_recordsKind = kRecPartnerships;
    CPartnershipRecordEntry& p = m_store.mo_partnerships[2];
    name(p.ms_name1, "A Opener");
    name(p.ms_name2, "B Second");
    p.mi_runs = 187;
    p.mb_ended = 0;
    std::strncpy(p.mo_match.ms_match, "Northmoor vs Eastvale", sizeof p.mo_match.ms_match - 1);
    std::strncpy(p.mo_match.ms_ground, "The Park", sizeof p.mo_match.ms_ground - 1);
    std::strncpy(p.mo_match.ms_season, "2012", sizeof p.mo_match.ms_season - 1);
    drawRecordsTable(g_recordsDrawList, true);
    // For the third wicket, py = 264. The ground's box is 21 tall from py, and the match text is
    // drawn on a second line at py + 22 under the names.
    const int py = 170 + 47 * 2;
    EXPECT_EQ(1, drawn(225, py, 1, 7, "3rd"));
    EXPECT_EQ(1, drawn(290, py, 1, 2, "187*"));
    EXPECT_EQ(1, drawn(350, py, 1, 2, recordEntryPlayerName(p.ms_name1, p.mi_player1)));
    EXPECT_EQ(1, drawn(520, py, 1, 6, "and"));
    EXPECT_EQ(1, drawn(580, py, 1, 2, recordEntryPlayerName(p.ms_name2, p.mi_player2)));
    EXPECT_EQ(1, boxed(790, py, 935, py + 21, recordEntryGroundText(p.mo_match)));
    EXPECT_EQ(1, drawn(940, py, 1, 2, recordEntryDateText(p.mo_match)));
    EXPECT_EQ(1, drawn(350, py + 22, 1, 2, recordEntryMatchText(p.mo_match)));
    for (int w = 0; w < 10; ++w) {
        static const char* const ordinals[10] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th", "10th"};
        EXPECT_EQ(1, drawn(225, 170 + 47 * w, 1, 7, ordinals[w])) << w;
    }

    // An empty table.
    m_store.reset();
    g_recordsKind = kRecHighestTotals;
    drawRecordsTable(g_recordsDrawList, true);
    // With the store reset, the table draws only its message, centred (alignment 3) at (598, 200).
    EXPECT_EQ(1, drawn(598, 200, 3, 2, "No records yet"));
}

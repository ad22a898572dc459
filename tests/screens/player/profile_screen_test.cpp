// The player profile's pages on the small statistics world: the header's
// club line, the form rows of archived matches, the figures of the career
// and season blocks, the history rows and their scrolling, the details and
// comparison pages, the frame's comparison actions, and the contract page's
// cases.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <sstream>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "app/application.h"
#include "data/table_file.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "career/player_actions.h"
#include "data/player_tables.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "match/match.h"
#include "people/staff.h"
#include "people/team.h"
#include "people/transfers.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/seasons.h"
#include "screens/player/profile_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/averages.h"
#include "stats/player_rankings.h"
#include "stats/stats_world.h"

namespace {

// Returns the first text item of the profile's draw list whose string equals the given one,
// searching in drawing order, or nullptr when none matches; the pointer lives only until the list
// is cleared or the page is drawn again.
const CDrawTextItem* findText(const std::string& text)
{
    for (const CDrawTextItem& item : g_profileDrawList.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

// Looks a text up by its exact anchor point rather than its string. For a right-aligned item the
// stored x is its right edge, as the font test below relies on, so callers pass the column's edge,
// not the text's start.
const CDrawTextItem* textAt(int x, int y)
{
    for (const CDrawTextItem& item : g_profileDrawList.texts())
        if (item.x == x && item.y == y)
            return &item;
    return nullptr;
}

// Appends one CPlayerExtra record for the player with the given type. SetUp and TearDown both
// clear db_playerExtras, so each test sees only the extras it adds itself.
void addExtra(int32_t player, int32_t type)
{
    // A default record with just the two fields set; the rest keep their defaults.
    CPlayerExtra extra;
    extra.mi_player = player;
    extra.mi_type = type;
    db_playerExtras.push_back(extra);
}

} // namespace

// Every profile test runs on the small statistics world with two extra clubs, empty profile lists,
// player 3 selected and no comparison player. The page under test is drawn into g_profileDrawList,
// which the lookups above read back.
class ProfileScreen : public StatsWorld {
protected:
    void SetUp() override
    {
        // The world comes first, since the clubs below are added to its tables.
        StatsWorld::SetUp();
        // Two more clubs, 1003 and 1004, so that tests can fill all four of a player's club fields
        // with different names.
        addClub(1003, "Ashby Castle", "ASH");
        addClub(1004, "Brenton Rays", "BRE");
        // The profile's lists are globals shared by every test, so each is emptied here to keep
        // rows of an earlier test out of this one's pages.
        db_playerExtras.clear();
        g_profileMatches.clear();
        g_profileSeasonHistory.clear();
        g_historyRows.clear();
        // Player 3 is the profile's subject unless a test selects another; p(3) below is the
        // player most tests shape.
        g_selectedPlayer = 3;
        g_comparisonPlayer = 0;
        // No picture by default, so the Details page's rows start at their unshifted places (the
        // picture moves them down by 135).
        g_profilePictureShown = 0;
        g_profileHideSkills = 0;
        // The short format name is a fixed-size buffer; snprintf keeps the copy within it.
        std::snprintf(g_shortFormatName, sizeof g_shortFormatName, "T20");
    }
    // Undoes SetUp and whatever the tests left behind, in an order where nothing points at freed
    // widgets.
    void TearDown() override
    {
        // Tests make g_profileWidgets either with new or through the screen's entry; deleting it
        // here covers both, and deleting nullptr does nothing.
        delete g_profileWidgets;
        g_profileWidgets = nullptr;
        // The widget block holds raw pointers into the widgets just deleted, so it is emptied
        // before anything can walk it.
        g_profileBlock.mvp_widgets.clear();
        db_playerExtras.clear();
        g_profileMatches.clear();
        g_profileSeasonHistory.clear();
        g_historyRows.clear();
        // Cleared last among the profile's lists so that no draw item outlives the test whose
        // sprites or texts it refers to.
        g_profileDrawList.clear();
        g_comparisonPlayer = 0;
        // -1 as the selected player, so a later test that forgets to select one does not silently
        // show player 3.
        g_selectedPlayer = -1;
        StatsWorld::TearDown();
    }
    // A reference into db_players by index; it stays valid only while the vector is not resized,
    // so tests take it after the world is built.
    static CPlayer& p(int i) { return db_players[static_cast<size_t>(i)]; }
    // Sets the tab global that profileScreen_draw switches on and draws that page into
    // g_profileDrawList; the lookups then read what was drawn.
    void draw(int32_t tab)
    {
        g_profileTab = tab;
        profileScreen_draw();
    }
};

// The header's club line is built from the player's four club fields: northern, southern, and the
// two overseas leagues.
TEST_F(ProfileScreen, TeamLineNamesTheClubsWithTheirTags)
{
    CPlayer& x = p(3);
    // With every club field 0 the line falls back to "Free agent".
    x.mi_nhTeam = x.mi_shTeam = x.mi_islTeam = x.mi_bblTeam = 0;
    EXPECT_EQ(profileTeamLine(x), "Free agent");
    x.mi_islTeam = 1003;
    x.mi_bblTeam = 1004;
    // The two league clubs alone come out BBL first, then ISL, joined by " & ".
    EXPECT_EQ(profileTeamLine(x), "Brenton Rays & Ashby Castle");
    x.mi_nhTeam = kClubA;
    x.mi_shTeam = kClubB;
    // With all four set the order is northern, southern, BBL, ISL: commas between, and "&" only
    // before the last.
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town, Oldbury Rovers, Brenton Rays & Ashby Castle");
    x.mi_islTeam = x.mi_bblTeam = 0;
    // A limited-overs tag on A alone is not shown beside an untagged B.
    addExtra(3, 32);
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town & Oldbury Rovers");
    // Type 32 alone left the tags off; with type 31 added as well, both clubs get their format
    // tags.
    addExtra(3, 31);
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town (LOs) & Oldbury Rovers (T20s)");
    // With the southern club gone the northern one stands alone and keeps its tag.
    x.mi_shTeam = 0;
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town (LOs)");
}

TEST_F(ProfileScreen, FormRowsComeFromTheArchivedMatches)
{
    // Match 40 is added to the archive; a form entry names its match by this id.
    CMatch& m = addMatch(40);
    bat(m.mc_innings[0].mc_batting[3], kHowOutNotOut, 25, 5, 0, 0); // 45* from 30 balls
    // The bowl arguments are balls, wickets, runs and maidens, as the later form test shows: 7
    // balls, 2 wickets, 30 runs, no maidens.
    bowl(m.mc_innings[1].mc_bowling[3], 7, 2, 30, 0);
    // A form entry is {kind, match id, innings, line}: kind 0 for batting and 1 for bowling, as
    // FormRowsCountEachKindToTen spells out.
    g_profileMatches.push_back({0, 40, 0, 3});
    g_profileMatches.push_back({1, 40, 1, 3});
    // A match no longer archived leaves its row out.
    g_profileMatches.push_back({0, 77, 0, 3});
    // The first batting row is drawn at y 200, the first bowling row at y 470.
    draw(kProfileTabForm);
    ASSERT_NE(textAt(650, 200), nullptr);
    EXPECT_EQ(textAt(650, 200)->text, "45* (30)");
    // The 4's column at 850: 25 singles plus five fours give the 45 of the score.
    EXPECT_EQ(textAt(850, 200)->text, "5");
    // The match column at 306 names both sides by their short names.
    EXPECT_EQ(textAt(306, 200)->text, "HAM v OLD");
    // The match's date in the game's one form, right of the row's 16-pixel
    // bat at 183, and every date of the year, measured in our font, ends a
    // space before the match.
    ASSERT_NE(textAt(202, 200), nullptr);
    EXPECT_EQ(textAt(202, 200)->text, m.mc_startDate.toText());
    EXPECT_EQ(textAt(202, 200)->text.find('/'), std::string::npos);
    // The bat icon is read from the game folder, so the test must run where graphics/sprites
    // exists; its width decides whether the date clears it.
    SDL_Surface* bat = SDL_LoadBMP("graphics/sprites/icon_bat.bmp");
    ASSERT_NE(nullptr, bat);
    // The icon drawn at 183 plus its width and a 3-pixel gap must end by 202, where the date
    // starts.
    EXPECT_LE(183 + bat->w + 3, 202);
    SDL_FreeSurface(bat);
    // TTF_WasInit returns 0 when the library is not yet initialised; the test starts it only then
    // and quits it only if it started it, leaving a caller's fonts open.
    const bool started = TTF_WasInit() == 0;
    ASSERT_EQ(0, started ? TTF_Init() : 0);
    // The size comes from the application's font table for draw-list font 1, the font the form
    // rows are drawn in.
    TTF_Font* font = TTF_OpenFont("misc/font.ttf", kApplicationFontSizes[drawListFontSlot(1)]);
    ASSERT_NE(nullptr, font);
    CDate date = m.mc_startDate;
    // 366 days from the match's start cover every day and month of a year, a leap day included, so
    // the widest date text is measured.
    for (int day = 0; day < 366; ++day, date.advanceDay()) {
        int w = 0;
        int h = 0;
        TTF_SizeText(font, date.toText(), &w, &h);
        // The widest date plus a 3-pixel gap must stay left of 306, where the match column begins.
        EXPECT_LE(202 + w + 3, 306) << date.toText();
    }
    TTF_CloseFont(font);
    if (started)
        TTF_Quit();
    // The competition column at 420 shows the default match's competition as "FRE".
    EXPECT_EQ(textAt(420, 200)->text, "FRE");
    // Seven balls are one over and one ball, so the overs column reads "1.1".
    EXPECT_EQ(textAt(650, 470)->text, "1.1");
    // The W column at 800 holds the two wickets.
    EXPECT_EQ(textAt(800, 470)->text, "2");
    // The entry for match 77 names no archived match, and the bowling entry goes to the lower
    // table, so no second batting row appears at 220.
    EXPECT_EQ(textAt(650, 220), nullptr);
    EXPECT_EQ(findText("Player hasn't batted yet this season"), nullptr);

    // Only a bowling entry left: the batting table is empty and shows its notice, while the
    // bowling table has its row.
    g_profileMatches.clear();
    g_profileMatches.push_back({1, 40, 1, 3});
    draw(kProfileTabForm);
    EXPECT_NE(findText("Player hasn't batted yet this season"), nullptr);
    EXPECT_EQ(findText("Player hasn't bowled yet this season"), nullptr);
}

// Each Form row starts with its kind's icon, the bat or the ball, two
// pixels below the row's text.
TEST_F(ProfileScreen, FormRowIconsByKind)
{
    CApplication application;
    for (int i = 0; i < 40; ++i)
        application.mvp_sprites.push_back(new CSprite);
    // The global application is swapped in only for the draw and put back straight after, before
    // any assertion can return early.
    CApplication* saved = g_application;
    g_application = &application;
    addMatch(40);
    addMatch(41);
    // Two batting entries take the rows at 200 and 220 and one bowling entry the row at 470; each
    // icon sits 2 pixels lower.
    g_profileMatches = {{0, 40, 0, 3}, {1, 41, 1, 3}, {0, 41, 0, 3}};
    draw(kProfileTabForm);
    g_application = saved;
    const struct {
        int y;
        int sprite;
    } icons[] = {{202, 35}, {222, 35}, {472, 34}};
    for (const auto& icon : icons) {
        const CSprite* found = nullptr;
        // The last sprite drawn at x 183 and the row's icon y is the one checked.
        for (const CDrawSpriteItem& item : g_profileDrawList.frontSprites())
            if (item.x == 183 && item.y == icon.y)
                found = item.sprite;
        EXPECT_EQ(application.mvp_sprites[static_cast<size_t>(icon.sprite)], found) << icon.y;
    }
    // The draw list points at these sprites, so it is cleared before they are deleted.
    g_profileDrawList.clear();
    for (CSprite* s : application.mvp_sprites)
        delete s;
    application.mvp_sprites.clear();
}

TEST_F(ProfileScreen, StatsPagesShowTheBlocksOfTheirScope)
{
    // Stats block 8 is the season page's third row (the season page shows blocks 6 to 11), drawn
    // at 200 + 40 = 240 in batting and 450 + 40 = 490 in bowling.
    CHistoryRecord& seasonT20 = p(3).mc_stats[8];
    seasonT20.mi_matches = 6;
    seasonT20.mi_runs = 212;
    seasonT20.mf_battingAverage = 42.4f;
    seasonT20.mi_ballsBowled = 73;
    // kNoFigure stands for a figure not to show; the page prints it as "-".
    seasonT20.mf_bowlingAverage = kNoFigure;
    CHistoryRecord& careerTest = p(3).mc_stats[3];
    careerTest.mi_runs = 1999;
    draw(kProfileTabSeason);
    EXPECT_EQ(textAt(565, 240)->text, "212");
    // Averages are printed to two decimals: 42.4 becomes "42.40".
    EXPECT_EQ(textAt(680, 240)->text, "42.40");
    // 73 balls are 12 overs and one ball: "12.1".
    EXPECT_EQ(textAt(430, 490)->text, "12.1");
    EXPECT_EQ(textAt(612, 490)->text, "-");
    // The sixth format's label at 230, 200 + 120 = 320.
    EXPECT_EQ(textAt(230, 320)->text, "Int T20");
    draw(kProfileTabCareer);
    // Career block 3 is the fourth row of the career page, at 200 + 80 = 280.
    EXPECT_EQ(textAt(565, 280)->text, "1999");
    // The career page's third row comes from block 2, untouched here, so it reads 0 even though
    // season block 8 has 212 runs.
    EXPECT_EQ(textAt(565, 240)->text, "0");
}

// Season Stats measured in our font: a three-figure average beside a
// three-figure high score not out ("112*", "116.00"), four-figure runs and
// every other figure of the row keep apart from their neighbours, and so do
// the headings above them.
TEST_F(ProfileScreen, SeasonStatsFiguresKeepApartInOurFont)
{
    // A crowded season row: a not-out high score, a three-figure average, four-figure runs and
    // two-figure counts, the widest texts each column is likely to hold.
    CHistoryRecord& season = p(3).mc_stats[8];
    season.mi_matches = 14;
    season.mi_innings = 14;
    season.mi_notOuts = 13;
    season.mi_runs = 1508;
    season.mi_highScore = 112;
    season.mb_highScoreNotOut = 1;
    season.mf_battingAverage = 116.0f;
    season.mi_hundreds = 10;
    season.mi_fifties = 12;
    season.mi_fours = 150;
    season.mi_sixes = 99;
    season.mi_catches = 20;
    season.mi_stumpings = 10;
    draw(kProfileTabSeason);
    ASSERT_NE(nullptr, findText("112*"));
    ASSERT_NE(nullptr, findText("116.00"));

    // Initialises the font library only when it is not running, and later quits it only in that
    // case.
    const bool started = TTF_WasInit() == 0;
    ASSERT_EQ(0, started ? TTF_Init() : 0);
    // Fonts for draw-list slots 1 and 4: the figures are drawn in font 1 and the headings in font
    // 4.
    TTF_Font* fonts[2] = {TTF_OpenFont("misc/font.ttf", kApplicationFontSizes[drawListFontSlot(1)]),
                          TTF_OpenFont("misc/font.ttf", kApplicationFontSizes[drawListFontSlot(4)])};
    ASSERT_NE(nullptr, fonts[0]);
    ASSERT_NE(nullptr, fonts[1]);
    // The heading row and the T20 row: the right-aligned texts from left to
    // right, each starting at least 4 pixels right of the one before.
    for (const int y : {180, 240}) {
        std::vector<std::pair<int, int>> spans;
        for (const CDrawTextItem& t : g_profileDrawList.texts()) {
            if (t.y != y || t.alignment != ALIGN_RIGHT)
                continue;
            int w = 0;
            int h = 0;
            // Each right-aligned text is measured in the font it was drawn in; its span runs from
            // x - w to its right edge x.
            TTF_SizeText(fonts[t.font == 4 ? 1 : 0], t.text.c_str(), &w, &h);
            spans.emplace_back(t.x - w, t.x);
        }
        // Twelve right-aligned columns in both the heading row and the T20 row; a different count
        // means a column was added or lost.
        ASSERT_EQ(12u, spans.size()) << y;
        // Sorting by right edge puts the columns in left-to-right order so neighbours can be
        // compared.
        std::sort(spans.begin(), spans.end(), [](const auto& a, const auto& b) { return a.second < b.second; });
        for (size_t k = 1; k < spans.size(); ++k)
            EXPECT_GE(spans[k].first, spans[k - 1].second + 4) << "row " << y << ", column ending at " << spans[k].second;
        // The last column must end within x 1019, the page panel's right edge.
        EXPECT_LE(spans.back().second, 1019) << "row " << y;
    }
    for (TTF_Font* font : fonts)
        TTF_CloseFont(font);
    if (started)
        TTF_Quit();
}

TEST_F(ProfileScreen, HistoryRowsFilterAndScroll)
{
    // The filter sets the history scroll bar's visibility and range, so the widgets must exist
    // before it runs.
    g_profileWidgets = new CProfileWidgets;
    for (int k = 0; k < 30; ++k) {
        CHistoryRecord r;
        r.mi_teams[0] = kClubA;
        // Only the first record has a second team, so only row one shows the short-name pair.
        r.mi_teams[1] = k == 0 ? kClubB : -1;
        r.mi_teams[2] = -1;
        r.mi_extraA = 340 + k;
        // Records 0 to 21 get 7 in mi_extraB and records 22 to 29 get 3; the two views below pick
        // one group each.
        r.mi_extraB = k < 22 ? 7 : 3;
        r.mi_runs = k;
        r.mf_battingAverage = -1.0f;
        g_profileSeasonHistory.push_back(r);
    }
    // View 99105 keeps the 22 records with 7, as the count shows.
    g_profileHistoryView = 99105;
    filterProfileHistory();
    EXPECT_EQ(g_historyRows.size(), 22u);
    EXPECT_EQ(g_profileWidgets->historyScroll.mb_visible, 1);
    // 22 rows with 21 drawn at once leave one row to scroll: maximum 22 - 21 = 1.
    EXPECT_EQ(g_profileWidgets->historyScroll.mi_maximum, 1);
    g_profileHistoryView = 99101;
    filterProfileHistory();
    // View 99101 keeps the other 8, which fit on the page, so the scroll bar is hidden.
    EXPECT_EQ(g_historyRows.size(), 8u);
    EXPECT_EQ(g_profileWidgets->historyScroll.mb_visible, 0);

    g_profileHistoryView = 99105;
    filterProfileHistory();
    draw(kProfileTabHistory);
    // A season with two teams shows their short names joined by " / ".
    EXPECT_EQ(textAt(220, 200)->text, "HAM / OLD");
    // A season with one team shows its full name.
    EXPECT_EQ(textAt(220, 220)->text, "Hamwick Town");
    // An average of -1 is printed as "-".
    EXPECT_EQ(textAt(690, 200)->text, "-");
    EXPECT_NE(findText("Player History - T20 Batting Statistics by Season"), nullptr);
    // 21 rows drawn, the career row below them.
    EXPECT_EQ(textAt(380, 240 + 20 * 21)->text, "Career");
    // Scrolling by one puts record 1 at the top, whose runs column at 625 reads "1".
    g_profileWidgets->historyScroll.mi_value = 1;
    draw(kProfileTabHistory);
    EXPECT_EQ(textAt(625, 200)->text, "1");

    // No rows of the view: the career row alone, at 240.
    g_profileHistoryView = 99112;
    filterProfileHistory();
    draw(kProfileTabHistory);
    EXPECT_EQ(textAt(380, 240)->text, "Career");
}

TEST_F(ProfileScreen, DetailsPageRows)
{
    CPlayer& x = p(3);
    // Nationality 10 is one of those without initials, so the Initials row is left out.
    x.mi_nationality = 10;
    // A birth day of -1 means only the month is known, so the date reads month and year only.
    x.mi_birthDay = -1;
    x.mi_frontFoot = 74;
    // Keeper value 2 gives "Occasional Keeper" and keeps the keeping skill rows.
    x.mi_keeper = 2;
    draw(kProfileTabDetails);
    EXPECT_EQ(findText("Initials"), nullptr);
    EXPECT_EQ(textAt(233, 200)->text, "Surname");
    // A birth date known to the month: the month and the year.
    EXPECT_EQ(textAt(400, 240)->text.find("Jan 1985 ("), 0u) << textAt(400, 240)->text;
    x.mi_birthDay = 25;
    draw(kProfileTabDetails);
    EXPECT_EQ(textAt(400, 240)->text.find("25 Jan 1985 ("), 0u) << textAt(400, 240)->text;
    // The front foot skill is right-aligned at x 415 on row 380.
    EXPECT_EQ(textAt(415, 380)->text, "74");
    EXPECT_NE(findText("Occasional Keeper"), nullptr);
    EXPECT_NE(findText("Keeping Movement"), nullptr);

    CApplication application;
    // With the application's out-of-20 flag set, the same skill 74 is drawn as 14.
    application.mb_skillsOutOf20 = 1;
    CApplication* saved = g_application;
    g_application = &application;
    draw(kProfileTabDetails);
    g_application = saved;
    EXPECT_EQ(textAt(415, 380)->text, "14");

    // Hidden skills take the skill rows and the bowling form away, but the keeper label and the
    // batting form stay.
    g_profileHideSkills = 1;
    draw(kProfileTabDetails);
    EXPECT_EQ(findText("Front foot"), nullptr);
    EXPECT_EQ(findText("Bowling Form"), nullptr);
    EXPECT_NE(findText("Occasional Keeper"), nullptr);
    EXPECT_NE(findText("Batting Form"), nullptr);

    x.mb_injured = 0;
    // A fitness of 87.6 is shown as 87, not rounded up.
    x.mf_fitness = 87.6f;
    // With the picture shown every row moves down by 135 (Surname from 200 to 335) and the
    // Availability box moves up beside the picture at x 450.
    g_profilePictureShown = 1;
    draw(kProfileTabDetails);
    EXPECT_NE(findText("87 per cent fit"), nullptr);
    EXPECT_EQ(textAt(233, 335)->text, "Surname");
    EXPECT_EQ(textAt(455, 170)->text, "Availability");
}


// The Details page's rows stand where the page's layout puts them, with the
// Availability box below the rows or beside the picture.
TEST_F(ProfileScreen, DetailsPageLayout)
{
    CPlayer& x = p(3);
    // A nationality with initials and no second nationality, so both the Initials row and the "-"
    // of Other Nationality are present.
    x.mi_nationality = 1;
    x.mi_secondNationality = 0;
    x.mi_bowlingType = 4;
    x.mi_keeper = 0;
    x.mb_injured = 0;
    x.mf_fitness = 90.0f;
    // Game mode 1 is a career, in which the Availability box has its duty line.
    m_game.mi_gameMode = 1;
    struct Text {
        const char* text;
        int x;
        int y;  // below the top of the rows (f + y)
        int colour;
        int font;
    };
    // Each row's y is below the rows' top; the check adds the layout's shift f (0, or 135 with the
    // picture).
    const Text rows[] = {
        {"Personal", 233, 158, 4, 4},        {"Initials", 233, 200, 10, 4},
        {"Nationality", 233, 260, 10, 4},    {"Eastland", 400, 260, 2, 1},
        {"Other Nationality", 233, 280, 10, 4}, {"-", 400, 280, 2, 1},
        {"Bowling Type", 653, 280, 10, 4},   {"Fielding Type", 653, 300, 10, 4},
        {"Batting", 233, 320, 4, 4},         {"Bowling", 525, 320, 4, 4},
        {"Fielding", 777, 320, 4, 4},        {"Type", 525, 340, 10, 4},
        {"Skill", 525, 360, 10, 4},          {"Consistency", 525, 380, 10, 4},
        {"Variation", 525, 400, 10, 4},      {"Movement", 525, 420, 10, 4},
    };
    const struct {
        uint8_t picture;
        int f;
        int x0;
        int y0;
        int lineY;  // the separator above the rows or below them
    } layouts[] = {{0, 0, 230, 560, 578}, {1, 135, 450, 170, 158}};
    for (const auto& l : layouts) {
        SCOPED_TRACE(testing::Message() << "picture " << int(l.picture));
        g_profilePictureShown = l.picture;
        draw(kProfileTabDetails);
        for (const Text& r : rows) {
            const CDrawTextItem* item = textAt(r.x, l.f + r.y);
            ASSERT_NE(nullptr, item) << r.text;
            EXPECT_EQ(r.text, item->text);
            EXPECT_EQ(r.colour, item->colour) << r.text;
            EXPECT_EQ(r.font, item->font) << r.text;
        }
        // The box's title sits 5 pixels in from the box's left edge, on the box's top line.
        const CDrawTextItem* title = textAt(l.x0 + 5, l.y0);
        ASSERT_NE(nullptr, title);
        EXPECT_EQ("Availability", title->text);
        EXPECT_EQ(7, title->colour);
        // The fitness line is the box's second line below the title, 40 pixels down.
        const CDrawTextItem* fitness = textAt(l.x0 + 5, l.y0 + 40);
        ASSERT_NE(nullptr, fitness);
        EXPECT_EQ("90 per cent fit", fitness->text);
        bool box = false;
        bool line = false;
        for (const CDrawRectItem& s : g_profileDrawList.shapes()) {
            // The box is a panel from x0, 18 below the title, to 968, 80 below it.
            box = box || (s.isPanel == 1 && s.x1 == l.x0 && s.y1 == l.y0 + 18 && s.x2 == 968 && s.y2 == l.y0 + 80);
            // The separator is a 2-pixel fill in colour 2 across 210 to 986.
            line = line || (s.isPanel == 0 && s.x1 == 210 && s.y1 == l.lineY && s.x2 == 986 && s.y2 == l.lineY + 2 &&
                            s.colour == 2);
        }
        EXPECT_TRUE(box);
        EXPECT_TRUE(line);
    }
}

// Players of three nationalities have no initials; their surname takes the
// Initials row's place.
TEST_F(ProfileScreen, DetailsInitialsRowByNationality)
{
    const struct {
        int32_t nationality;
        bool initials;
    } cases[] = {{1, true}, {5, false}, {10, false}, {37, false}, {38, true}};
    for (const auto& c : cases) {
        p(3).mi_nationality = c.nationality;
        draw(kProfileTabDetails);
        EXPECT_EQ(c.initials, findText("Initials") != nullptr) << c.nationality;
        // Without initials the Surname label moves up into the Initials row's place at 200.
        EXPECT_EQ(c.initials ? "Initials" : "Surname", textAt(233, 200)->text) << c.nationality;
        // Date of birth stays at 240 either way: without initials the row at 220 is left empty.
        EXPECT_EQ("Date of Birth (Age)", textAt(233, 240)->text) << c.nationality;
    }
}

// The Availability box's first line says, in a career only, where the
// player is or which international cricket he has retired from.
TEST_F(ProfileScreen, AvailabilityLineInACareer)
{
    // Another competition first, so that no lookup falls back on the leagues.
    addCompetition(12, "Shire Cup", 0, 1);
    // The two competitions the away kinds below refer to: kind 500 names "Spring Bash" (id 62) and
    // kind 501 names "Summer Slog" (id 106), as the cases pair them.
    addCompetition(62, "Spring Bash", 0, 1);
    addCompetition(106, "Summer Slog", 0, 2);
    const struct {
        int32_t mode;
        uint8_t away;
        int32_t kind;
        uint8_t retiredTest;
        uint8_t retiredOdi;
        bool withSlog;
        const char* text;  // nullptr: no line
        int colour;
    } cases[] = {
        {1, 0, 0, 0, 0, true, "Not on international duty", 2},
        {0, 0, 0, 0, 0, true, nullptr, 0},
        {1, 1, 1, 0, 0, true, "On international duty", 7},
        {1, 1, 500, 0, 0, true, "Playing in the Spring Bash", 7},
        {1, 1, 501, 0, 0, true, "Playing in the Summer Slog", 7},
        {1, 1, 501, 0, 0, false, nullptr, 0},
        {1, 0, 0, 1, 1, true, "Retired from test and one day international cricket", 7},
    };
    // Each case sets every field it uses, so the cases do not depend on the order they run in.
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " away " << int(c.away) << " kind " << c.kind);
        // "Summer Slog" was added last, so pop_back removes exactly it; with its competition gone,
        // kind 501 draws no line.
        if (!c.withSlog)
            db_competitions.pop_back();
        // Mode 0 is not a career, and no duty line is drawn at all.
        m_game.mi_gameMode = c.mode;
        p(3).mb_away = c.away;
        p(3).mi_awayKind = c.kind;
        p(3).mb_retiredTest = c.retiredTest;
        p(3).mb_retiredOdi = c.retiredOdi;
        draw(kProfileTabDetails);
        // The first line under the title: x0 + 5 = 235 and y0 + 20 = 580 for the box below the
        // rows.
        const CDrawTextItem* line = textAt(235, 580);
        if (c.text == nullptr) {
            EXPECT_EQ(nullptr, line);
        } else {
            ASSERT_NE(nullptr, line);
            EXPECT_EQ(c.text, line->text);
            EXPECT_EQ(c.colour, line->colour);
        }
        if (!c.withSlog)
            addCompetition(106, "Summer Slog", 0, 2);
    }
}

// The Form page names a match's competition by its id: friendlies, tour
// matches, twenty-over internationals (whatever their ranking table is
// called), series by their format, and nothing for the other reserved ids.
TEST_F(ProfileScreen, FormRowCompetitionByMatchId)
{
    // The short name buffer is 8 bytes; snprintf writes "TRT" into it. The page still shows "T20I"
    // for id 509, whatever the short name.
    std::snprintf(addCompetition(509, "T20 Ranking Table", 0, 0).ms_shortName, 8, "TRT");
    std::snprintf(addCompetition(12, "Shire Cup", 0, 1).ms_shortName, 8, "SHC");
    // Series 612 with format 1, so a match of competition 612 is shown by its series' format,
    // "ODI".
    CSeries series;
    series.mi_id = 612;
    series.mi_format = 1;
    db_series.push_back(series);
    const struct {
        int32_t competition;
        const char* text;
    } cases[] = {{12, "SHC"}, {495, "FRE"}, {509, "T20I"}, {502, "Tour"}, {503, "Tour"}, {504, "Tour"},
                 {612, "ODI"}, {501, ""}, {560, ""}};
    for (const auto& c : cases) {
        g_profileMatches.clear();
        // The archive is emptied each case so that match 40 is the one just added with this case's
        // competition.
        for (CMatch* m : db_archivedMatches)
            delete m;
        db_archivedMatches.clear();
        addMatch(40, kMatchTwenty, c.competition);
        g_profileMatches.push_back({0, 40, 0, 3});
        draw(kProfileTabForm);
        // The competition column at 420 on the first batting row.
        const CDrawTextItem* item = textAt(420, 200);
        ASSERT_NE(nullptr, item) << c.competition;
        EXPECT_EQ(c.text, item->text) << c.competition;
    }
}

// Every skill row of the comparison page shows both players' values and a
// bar by their difference, on the row of its label.
TEST_F(ProfileScreen, ComparisonPageSkillRows)
{
    const struct {
        int y;
        const char* label;
        // A pointer to member, so one table drives both setting the skills and checking them.
        int32_t CPlayer::*skill;
    } rows[] = {
        {330, "Front foot", &CPlayer::mi_frontFoot},        {350, "Back foot", &CPlayer::mi_backFoot},
        {370, "Offside shots", &CPlayer::mi_offside},       {390, "Onside shots", &CPlayer::mi_onside},
        {410, "Playing pace", &CPlayer::mi_vsPace},         {430, "Playing spin", &CPlayer::mi_vsSpin},
        {450, "Scoring speed", &CPlayer::mi_aggression},    {490, "Skill", &CPlayer::mi_bowlSkill},
        {510, "Consistency", &CPlayer::mi_consistency},     {530, "Variation", &CPlayer::mi_variation},
        {550, "Movement", &CPlayer::mi_movement},           {590, "Throwing Accuracy", &CPlayer::mi_throwing},
        {610, "Speed", &CPlayer::mi_speed},                 {630, "Catching (near)", &CPlayer::mi_catchingNear},
        {650, "Catching (far)", &CPlayer::mi_catchingFar},  {670, "Keeping Catching", &CPlayer::mi_keepingCatching},
        {690, "Keeping Movement", &CPlayer::mi_keepingMovement},
    };
    g_comparisonPlayer = 5;
    int k = 0;
    for (const auto& r : rows) {
        // Player 3 gets 50 + 2k and player 5 gets 30 + 3k, so the difference 20 - k is different
        // on every row and changes sign after k = 20; all rows here stay positive.
        p(3).*r.skill = 50 + 2 * k;
        p(5).*r.skill = 30 + 3 * k;
        ++k;
    }
    draw(kProfileTabComparison);
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        ASSERT_NE(nullptr, textAt(210, r.y));
        EXPECT_EQ(r.label, textAt(210, r.y)->text);
        ASSERT_NE(nullptr, textAt(500, r.y));
        ASSERT_NE(nullptr, textAt(800, r.y));
        EXPECT_EQ(std::to_string(p(3).*r.skill), textAt(500, r.y)->text);
        EXPECT_EQ(std::to_string(p(5).*r.skill), textAt(800, r.y)->text);
        const CDrawRectItem* bar = nullptr;
        for (const CDrawRectItem& s : g_profileDrawList.shapes())
            if (s.colour == 17 && s.y1 == r.y + 5)
                bar = &s;
        ASSERT_NE(nullptr, bar);
        // The bar ends half a pixel per point from the centre at 650, truncated: the first row's
        // difference 20 gives 660.
        EXPECT_EQ(650 + (p(3).*r.skill - p(5).*r.skill) / 2, bar->x2);
    }
}
TEST_F(ProfileScreen, ComparisonBarsAndTheCompareAction)
{
    g_profileWidgets = new CProfileWidgets;
    const struct {
        int32_t difference;
        int right;
    } cases[] = {{0, 650}, {1, 650}, {-1, 650}, {40, 670}, {-40, 630}};
    for (const auto& c : cases) {
        g_profileDrawList.clear();
        drawComparisonBar(c.difference, 330);
        // The bar is drawn as three shapes, ground, bar and centre mark, and the second one's
        // right end is checked.
        ASSERT_EQ(g_profileDrawList.shapes().size(), 3u);
        EXPECT_EQ(g_profileDrawList.shapes()[1].x2, c.right) << c.difference;
    }

    // Player 5 is marked, then compared from player 3's menu.
    g_selectedPlayer = 5;
    buildPlayerActionsMenu();
    chooseProfileAction(ACTION_SET_COMPARISON);
    EXPECT_EQ(g_comparisonPlayer, 5);
    // Back on player 3, whose menu now offers the comparison with player 5.
    g_selectedPlayer = 3;
    buildPlayerActionsMenu();
    const CListItem* compare = nullptr;
    for (const CListItem& item : g_profileWidgets->actionsMenu.mv_items)
        if (item.mi_id == ACTION_COMPARE)
            compare = &item;
    ASSERT_NE(compare, nullptr);
    // The item's text names the comparison player by his surname.
    EXPECT_STREQ(compare->ms_text, "Compare with Player5");
    p(3).mi_backFoot = 60;
    p(5).mi_backFoot = 40;
    // Choosing Compare switches to the comparison tab and sets its header.
    chooseProfileAction(ACTION_COMPARE);
    EXPECT_EQ(g_profileTab, kProfileTabComparison);
    EXPECT_STREQ(g_profileWidgets->header.ms_caption, "Player Comparison");
    EXPECT_EQ(textAt(500, 170)->text, "First3 Player3");
    EXPECT_EQ(textAt(800, 170)->text, "First5 Player5");
    // The back foot row is at y 350; player 3's 60 is in the left column at 500.
    EXPECT_EQ(textAt(500, 350)->text, "60");

    // Marking the shown player while the compare item is there greys both.
    chooseProfileAction(ACTION_SET_COMPARISON);
    for (const CListItem& item : g_profileWidgets->actionsMenu.mv_items) {
        if (item.mi_id == ACTION_COMPARE) {
            EXPECT_STREQ(item.ms_text, "Compare with self");
            EXPECT_EQ(item.mb_greyed, 1);
        }
        if (item.mi_id == ACTION_SET_COMPARISON) {
            EXPECT_EQ(item.mb_greyed, 1);
        }
    }
}

// A move between the user club's sides is followed at once by the actions
// menu: a 2nd XI player promoted to the 1st XI is offered the moves down and
// no longer the promotion; sent to the U19 side he is offered both
// promotions and no demotion.
TEST_F(ProfileScreen, ActionsMenuFollowsAMoveBetweenTheClubsSides)
{
    // Two more teams, made into club A's 2nd XI and U19 side below.
    addClub(1005, "Hamwick Town 2nd XI", "HA2");
    addClub(1006, "Hamwick Town U19", "HAU");
    // Every team gets class 1 and an empty squad (-1 in each slot), so only the squad set below
    // counts.
    for (CTeam& t : db_teams) {
        t.mi_class = 1;
        std::fill(std::begin(t.mi_squad), std::end(t.mi_squad), -1);
        if (t.mi_id == 1005 || t.mi_id == 1006) {
            t.mi_kind = t.mi_id == 1005 ? TEAM_KIND_SECOND_XI : TEAM_KIND_U19;
            t.mi_parent = kClubA;
        }
    }
    // g_teamCount is kept in step with db_teams after the two additions.
    g_teamCount = static_cast<int32_t>(db_teams.size());
    // The world's coaches are swapped out and put back at the end, so the test's single coach is
    // the only one.
    std::vector<CCoach> savedCoaches;
    savedCoaches.swap(db_coaches);
    db_coaches.emplace_back();
    db_coaches[0].mi_id = 7;
    db_coaches[0].mi_club = kClubA;
    // A career coach of club A, made the user's coach, so the profile offers club moves.
    db_coaches[0].mb_careerCoach = 1;
    const int32_t savedCoach = m_game.mi_userCoach;
    m_game.mi_userCoach = 0;
    CPlayer& x = p(3);
    x.mi_nhTeam = 1005;
    x.mi_birthYear = 1995;   // seventeen: the U19 side takes him
    for (CTeam& t : db_teams)
        if (t.mi_id == 1005)
            t.mi_squad[0] = 3;

    g_profileWidgets = new CProfileWidgets;
    g_selectedPlayer = 3;
    // Collects only the three move items, with their texts and ids, in menu order; the rest of the
    // menu does not matter here.
    const auto moves = [] {
        std::vector<std::pair<std::string, int32_t>> got;
        for (const CListItem& item : g_profileWidgets->actionsMenu.mv_items)
            if (item.mi_id == ACTION_PROMOTE_FIRST_XI || item.mi_id == ACTION_SECOND_XI ||
                item.mi_id == ACTION_DEMOTE_U19)
                got.emplace_back(item.ms_text, item.mi_id);
        return got;
    };
    using Moves = std::vector<std::pair<std::string, int32_t>>;
    // From the 2nd XI he may go up to the 1st XI or down to the U19 side.
    buildPlayerActionsMenu();
    EXPECT_EQ((Moves{{"Promote to 1st XI", ACTION_PROMOTE_FIRST_XI}, {"Demote to U19 squad", ACTION_DEMOTE_U19}}),
              moves());

    // The move takes effect at once, and the menu is rebuilt by the choice itself without another
    // build call.
    chooseProfileAction(ACTION_PROMOTE_FIRST_XI);
    EXPECT_EQ(kClubA, x.mi_nhTeam);
    // ACTION_SECOND_XI serves both directions: "Demote to 2nd XI" from the 1st XI, "Promote to 2nd
    // XI" from the U19 side.
    EXPECT_EQ((Moves{{"Demote to 2nd XI", ACTION_SECOND_XI}, {"Demote to U19 squad", ACTION_DEMOTE_U19}}), moves());

    chooseProfileAction(ACTION_DEMOTE_U19);
    EXPECT_EQ(1006, x.mi_nhTeam);
    EXPECT_EQ((Moves{{"Promote to 1st XI", ACTION_PROMOTE_FIRST_XI}, {"Promote to 2nd XI", ACTION_SECOND_XI}}),
              moves());

    // The user coach index and the coaches are restored in the reverse order of setting them.
    m_game.mi_userCoach = savedCoach;
    db_coaches.swap(savedCoaches);
}

namespace {

// The contract page's cases on player 3, with the contract offers and the
// signed club put back after.
class ContractPage : public ProfileScreen {
protected:
    void SetUp() override
    {
        // Runs the profile's SetUp first, so player 3 is selected and the world's lists are clear.
        ProfileScreen::SetUp();
        // The world's offers are held aside, leaving the test an empty list, and are swapped back
        // in TearDown.
        m_offers.swap(db_contractOffers);
        m_signedClub = g_profileSignedClub;
        // -1 means no signed club, so no signing note appears unless a test asks for one.
        g_profileSignedClub = -1;
        CPlayer& x = p(3);
        // Player 3 starts with no clubs and empty contracts in both halves, so each case sets
        // exactly what it shows.
        x.mi_nhTeam = x.mi_shTeam = x.mi_islTeam = x.mi_bblTeam = 0;
        x.mc_nhContract = CPlayerContract();
        x.mc_shContract = CPlayerContract();
        x.mb_homeQualifiedAbroad = 0;
        x.mb_centralContract = 0;
        x.mb_restedByCountry = 0;
        x.mb_retired = 0;
    }
    void TearDown() override
    {
        // Restored before the base TearDown so the world is whole again when StatsWorld cleans up.
        db_contractOffers.swap(m_offers);
        g_profileSignedClub = m_signedClub;
        ProfileScreen::TearDown();
    }

    // Player 3 holds both club contracts, each with the status and the
    // seasons left.
    void contracted(int32_t status, int32_t years)
    {
        CPlayer& x = p(3);
        // Club A in the northern half and club B in the southern, both with the same status, a
        // 12000 salary and the given number of seasons left.
        x.mi_nhTeam = kClubA;
        x.mi_shTeam = kClubB;
        for (CPlayerContract* c : {&x.mc_nhContract, &x.mc_shContract}) {
            c->mi_status = status;
            c->mi_salary = 12000;
            c->mi_years = years;
        }
    }

    // "(none)" in place of a missing item, so a failed comparison prints something readable rather
    // than dereferencing nullptr.
    static std::string textOrNone(int x, int y)
    {
        const CDrawTextItem* item = textAt(x, y);
        return item != nullptr ? item->text : "(none)";
    }

    // The world's contract offers while the test runs with its own.
    std::vector<CContractOffer> m_offers;
    int32_t m_signedClub = -1;
};

// The line drawn centred in a block that has no club.
constexpr const char* kNoClub = "Not contracted to play for a team";
// The run-out note, long enough that the page wraps it in a box.
constexpr const char* kRunningOut = "Contract is due to run out soon, player will either sign a new deal, sign a "
                                    "deal with another club, or become a free agent";

} // namespace

// Without clubs both halves say so; the overseas leagues show only where
// their competition exists, each with its contract or the lack of one.
TEST_F(ContractPage, NoClubAndOnlyTheLeaguesThatExist)
{
    // No clubs: each half shows kNoClub centred in its block, at 407 and 815, with no labels.
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(407, 230), kNoClub);
    EXPECT_EQ(textOrNone(815, 230), kNoClub);
    EXPECT_EQ(nullptr, findText("Team"));
    // With neither league competition in the world no league block is drawn.
    EXPECT_EQ(textOrNone(407, 410), "(none)");
    EXPECT_EQ(textOrNone(407, 470), "(none)");

    // Competition 62 makes the Spring Bash block appear at 410, with kNoClub under it.
    addCompetition(62, "Spring Bash", 0, 1);
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(407, 410), "Spring Bash contract (Apr/May)");
    EXPECT_EQ(textOrNone(407, 430), kNoClub);
    EXPECT_EQ(textOrNone(407, 470), "(none)");
    EXPECT_EQ(textOrNone(407, 490), "(none)");

    addCompetition(106, "Summer Slog", 0, 2);
    p(3).mi_bblTeam = 1004;
    // A league wage of 25 is shown as 25000.
    p(3).mi_bblWage = 25;
    p(3).mi_bblSeasons = 2;
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(407, 470), "Summer Slog contract (Dec/Jan)");
    EXPECT_EQ(textOrNone(228, 490), "Salary / Seasons");
    // The league club, wage and seasons on one line under the "Salary / Seasons" label.
    EXPECT_EQ(textOrNone(373, 490), "Brenton Rays / 25000 / 2");
    // The other league still shows its own lack of a club.
    EXPECT_EQ(textOrNone(407, 430), kNoClub);
}

// A contract in its last season is yellow with the run-out note only in the
// first 30 days of its own half: April's for the northern club, October's
// for the southern.
TEST_F(ContractPage, ALastSeasonIsHighlightedEarlyInItsOwnHalf)
{
    struct Case {
        int32_t season;  // even from April, odd from October
        int32_t day;
        bool northern;   // else southern
        bool highlighted;
    };
    // Days 0 to 29 of a half count as its first 30 days: day 29 highlights and day 30 does not,
    // and a date in the other half never does.
    const Case cases[] = {
        {374, 29, true, true},   {374, 30, true, false},  {375, 0, true, false},
        {375, 29, false, true},  {375, 30, false, false}, {374, 0, false, false},
    };
    // Status 1 and two seasons in both halves; each case then puts one half into its last season.
    contracted(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " day " << c.day << " northern " << c.northern);
        // The half under test gets 0 seasons left and the other keeps 2.
        p(3).mc_nhContract.mi_years = c.northern ? 0 : 2;
        p(3).mc_shContract.mi_years = c.northern ? 2 : 0;
        // Sets the game's date to the given day of the given season.
        makeSeasonDate(c.season, c.day, m_game.mo_date);
        draw(kProfileTabContract);
        // The Contract Ends value is at 373 for the northern block and 781 for the southern, on
        // row 280.
        const int x = c.northern ? 373 : 781;
        const CDrawTextItem* ends = textAt(x, 280);
        ASSERT_NE(nullptr, ends);
        char expected[16];
        // A last-season contract ends in the current date's year, in its own half's month.
        std::snprintf(expected, sizeof expected, "%s %d", c.northern ? "Apr" : "Oct", m_game.mo_date.mi_year);
        EXPECT_EQ(expected, ends->text);
        // Colour 7 marks a highlighted value, colour 2 a plain one.
        EXPECT_EQ(c.highlighted ? 7 : 2, ends->colour);
        const CDrawTextItem* note = findText(kRunningOut);
        EXPECT_EQ(c.highlighted, note != nullptr);
        if (note != nullptr) {
            // The note starts at the left of its own block: 223 north, 631 south.
            EXPECT_EQ(c.northern ? 223 : 631, note->x);
        }
        // The other half, with seasons to run, is not highlighted.
        const CDrawTextItem* other = textAt(c.northern ? 781 : 373, 280);
        ASSERT_NE(nullptr, other);
        EXPECT_EQ(2, other->colour);
    }
    // With seasons to run neither is highlighted, early in either half.
    contracted(1, 2);
    for (int32_t season : {374, 375}) {
        makeSeasonDate(season, 0, m_game.mo_date);
        draw(kProfileTabContract);
        EXPECT_EQ(2, textAt(373, 280)->colour);
        EXPECT_EQ(2, textAt(781, 280)->colour);
        EXPECT_EQ(nullptr, findText(kRunningOut));
    }
}

// The kolpak suffix belongs to the northern contract only; the T20-only
// line wins over the limited-overs one in each half.
TEST_F(ContractPage, KolpakAndTheFormatOnlyLines)
{
    contracted(1, 2);
    // The home-qualified flag that gives the northern value its kolpak suffix.
    p(3).mb_homeQualifiedAbroad = 1;
    // Extras 30, 32 and 33 together give the northern block the T20-only line and the southern the
    // limited-overs line, as the expectations show.
    addExtra(3, 30);
    addExtra(3, 32);
    addExtra(3, 33);
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(373, 220), "Home Qualified (kolpak)");
    // The southern value has no suffix.
    EXPECT_EQ(textOrNone(781, 220), "Home Qualified");
    // The suffixed value is drawn like every other value of the block.
    for (const int x : {373, 781}) {
        const CDrawTextItem* value = textAt(x, 220);
        ASSERT_NE(nullptr, value) << x;
        EXPECT_EQ(ALIGN_LEFT, value->alignment) << x;
        EXPECT_EQ(2, value->colour) << x;
        EXPECT_EQ(1, value->font) << x;
    }
    // The format line takes row 300, below Contract Ends, at the label column.
    EXPECT_EQ(textOrNone(228, 300), "Contract is to play T20 matches only");
    EXPECT_EQ(textOrNone(631, 300), "Contract is to play limited overs matches only");
    EXPECT_EQ(textOrNone(373, 200), "Hamwick Town");
    EXPECT_EQ(textOrNone(781, 200), "Oldbury Rovers");
    // The salary as set by contracted().
    EXPECT_EQ(textOrNone(373, 240), "12000");
    EXPECT_EQ(textOrNone(373, 260), "-");  // never joined
}

// A signing for a northern club is told with the day he joins; a signing
// for a club of the other half shows only "-".
TEST_F(ContractPage, ASigningElsewhereByTheClubsHalf)
{
    struct Case {
        int32_t clubClass;
        bool noted;
    };
    // The same signed offer is tried with the club as a northern and then as a southern team.
    const Case cases[] = {{TEAM_CLASS_NORTHERN, true}, {TEAM_CLASS_SOUTHERN, false}};
    const std::string note = "Signed contract with Ashby Castle. Set to join them on May 1st";
    CContractOffer offer;
    // A signed offer from Ashby Castle (1003) for player 3; the profile finds the club through
    // g_profileSignedClub.
    offer.mb_offerKind = 1;
    offer.mi_player = 3;
    offer.mi_offerTeam = 1003;
    offer.mi_offerStatus = 6;
    db_contractOffers.push_back(offer);
    g_profileSignedClub = 1003;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clubClass);
        for (CTeam& team : db_teams)
            if (team.mi_id == 1003)
                team.mi_class = c.clubClass;
        draw(kProfileTabContract);
        const CDrawTextItem* signing = findText(note);
        EXPECT_EQ(c.noted, signing != nullptr);
        if (signing != nullptr) {
            // The note stands at 373, 440 in the northern block.
            EXPECT_EQ(373, signing->x);
            EXPECT_EQ(440, signing->y);
        }
        // Row 300 of the northern block reads "-" for a southern signing and holds nothing when
        // the note is shown.
        EXPECT_EQ(textOrNone(373, 300), c.noted ? "(none)" : "-");
    }
    // No signed offer: neither.
    db_contractOffers.clear();
    draw(kProfileTabContract);
    EXPECT_EQ(nullptr, findText(note));
    EXPECT_EQ(textOrNone(373, 300), "(none)");
}

// The international contract by the country's system and the player's flags.
TEST_F(ContractPage, TheInternationalContract)
{
    struct Case {
        uint8_t uses;
        int32_t limit;
        uint8_t contracted;
        uint8_t rested;
        const char* text;
        int x;
        int right;   // the wrapping box, -1 for a single line
        int bottom;
    };
    // db_countries[0] is Eastland, the player's country; a limit of 0 reads as no system even with
    // the flag set.
    const Case cases[] = {
        {0, 20, 1, 0, "Eastland do not have a central contracts system", 815, -1, -1},
        {1, 0, 1, 1, "Eastland do not have a central contracts system", 815, -1, -1},
        {1, 20, 1, 1,
         "Player3 is one of 20 centrally contracted players with Eastland. He is currently being ordered to rest.",
         620, 1000, 510},
        {1, 20, 1, 0,
         "Player3 is one of 20 centrally contracted players with Eastland. He is free to play domestic cricket.",
         620, 1000, 510},
        {1, 20, 0, 1, "Eastland centrally contract 20 players but Player3 is currently not one of them", 620, 1000,
         480},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // The country's flag and limit are set each case; no case depends on the one before.
        db_countries[0].mb_usesCentralContracts = c.uses;
        db_countries[0].mi_contractLimit = c.limit;
        p(3).mb_centralContract = c.contracted;
        p(3).mb_restedByCountry = c.rested;
        draw(kProfileTabContract);
        const CDrawTextItem* line = findText(c.text);
        ASSERT_NE(nullptr, line);
        // Every case's line is on row 460; a single line is centred at 815, and a wrapped one has
        // a box from 620 to 1000, whose bottom is 510 for the longer texts and 480 for the
        // shorter.
        EXPECT_EQ(460, line->y);
        EXPECT_EQ(c.x, line->x);
        EXPECT_EQ(c.right, line->right);
        EXPECT_EQ(c.bottom, line->bottom);
    }
}

// A retiring player's transfer panel holds the one line; any other player's
// the explanation.
TEST_F(ContractPage, ARetiringPlayerSeesOnlyTheRetirementLine)
{
    const char* const retiring = "- This player is retiring at the end of the current season and is therefore not "
                                 "interested in any offers.";
    draw(kProfileTabContract);
    // The explanation's title at 570 and its lines every 20 pixels below, ending at 650.
    EXPECT_EQ(textOrNone(223, 570), "Transfer system explanation");
    EXPECT_EQ(textOrNone(223, 650), "- Out of contract players can be signed at any time.");
    EXPECT_EQ(nullptr, findText(retiring));
    // A retiring player's panel drops the explanation lines, and the retirement line takes row
    // 590.
    p(3).mb_retired = 1;
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(223, 590), retiring);
    for (int y : {570, 610, 630, 650})
        EXPECT_EQ(textOrNone(223, y), "(none)") << y;
}

// A click on a Form row leaves the profile for the scorecard of its match:
// batting rows count the batting entries, bowling rows the bowling ones. A
// row without its entry does nothing. Either way the tick's update ends
// there (after the switch the profile's widgets are gone), so a tab clicked
// in the same tick is not applied.
TEST_F(ProfileScreen, FormRowsOpenTheirMatchesScorecards)
{
    addMatch(40);
    addMatch(41);
    addMatch(42);
    CApplication application;
    CWindow window;
    CApplication* savedApplication = g_application;
    CWindow* savedWindow = g_window;
    g_application = &application;
    g_window = &window;
    // The scorecard screen is registered so the switch has somewhere to go.
    registerScreen(scorecardScreenRecord(), application.mvo_screens);
    const CScreenRecord profile = profileScreenRecord();
    const struct {
        int row;
        int32_t match;  // -1: the profile stays
    } cases[] = {{1, 42}, {10, 41}, {0, 40}, {11, -1}, {2, -1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.row);
        // The profile as the shell shows it, without the picture's surface.
        g_profileWidgets = new CProfileWidgets;
        g_profileTab = kProfileTabDetails;
        application.mi_screenId = kProfileScreen;
        // The window is wired to the profile's own update and leave, as the shell would wire it.
        window.mp_update = profile.mp_update;
        window.mp_leave = profile.mp_leave;
        g_profileMatches = {{0, 40, 0, 3}, {1, 41, 1, 3}, {0, 42, 0, 3}};
        g_scorecardMatch = nullptr;
        // The row spot and the Contract tab (button 4) are clicked in the same tick.
        g_profileWidgets->formSpots[c.row].mi_state = GUI_CLICKED;
        g_profileWidgets->tabs[4].mi_state = GUI_CLICKED;
        // One tick of the profile's update handles the clicks.
        window.mp_update();
        if (c.match < 0) {
            EXPECT_EQ(kProfileScreen, application.mi_screenId);
            EXPECT_EQ(nullptr, g_scorecardMatch);
            EXPECT_EQ(kProfileTabDetails, g_profileTab);
            // Releasing the row and running another tick lets the still-clicked tab take effect.
            g_profileWidgets->formSpots[c.row].mi_state = GUI_NORMAL;
            window.mp_update();
            EXPECT_EQ(kProfileTabContract, g_profileTab);
        } else {
            EXPECT_EQ(kScorecardScreen, application.mi_screenId);
            // After the switch the profile's widgets are gone.
            EXPECT_EQ(nullptr, g_profileWidgets);
            EXPECT_EQ(kProfileTabDetails, g_profileTab);
            EXPECT_EQ(c.match, g_scorecardMatch != nullptr ? g_scorecardMatch->mi_id : -1);
        }
        // Leaves the profile each case, as the shell would before the next entry.
        window.mp_leave();
    }
    g_scorecardMatch = nullptr;
    g_application = savedApplication;
    g_window = savedWindow;
}

// "Save As Web Page" says where the page went only when it was written; a
// folder the page cannot be written to is reported as a failure.
TEST_F(ProfileScreen, SaveAsWebPageReportsAFailedPage)
{
    // mkdtemp replaces the X's with a unique name and creates the folder.
    char folder[] = "/tmp/kestrove_profilepage_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string savedOutput = g_outputFolder;
    const std::string notAFolder = std::string(folder) + "/plain_file";
    // A plain file where a folder is expected, so writing into it must fail.
    std::FILE* plain = std::fopen(notAFolder.c_str(), "w");
    ASSERT_NE(nullptr, plain);
    std::fclose(plain);
    const CScreenRecord screen = profileScreenRecord();
    g_profileWidgets = new CProfileWidgets;
    // Each case sets the output folder and clicks the button once; one popup must follow.
    const struct {
        std::string output;
        const char* start;
        bool written;
    } cases[] = {
        {folder, "HTML saved to: ", true},
        {notAFolder, "The page could not be written to: ", false},
        {std::string(folder) + "/missing/deeper", "The page could not be written to: ", false},
    };
    for (const auto& c : cases) {
        g_popupMessages.clear();
        // g_outputFolder is a fixed buffer, so the copy goes through snprintf.
        std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", c.output.c_str());
        g_profileWidgets->webPageButton.mi_state = GUI_CLICKED;
        // The update handles the clicked button and posts the message.
        screen.mp_update();
        ASSERT_EQ(1u, g_popupMessages.size()) << c.output;
        const std::string text = g_popupMessages[0].ms_text;
        ASSERT_EQ(0u, text.find(c.start)) << text;
        // The rest of the message after its opening is the page's path, which must lie inside the
        // given folder.
        const std::string path = text.substr(std::strlen(c.start));
        EXPECT_EQ(0u, path.find(c.output + "/")) << path;
        // The file exists only in the case that reports success.
        EXPECT_EQ(c.written, std::filesystem::exists(path)) << path;
    }
    g_popupMessages.clear();
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", savedOutput.c_str());
    std::error_code ignored;
    // remove_all with an error_code so a failed cleanup does not throw out of the test.
    std::filesystem::remove_all(folder, ignored);
}

// With the folders under the documents folder the message names the page
// from there, never with the whole path of the user's home folder.
TEST_F(ProfileScreen, SaveAsWebPageNamesThePageFromTheDocumentsFolder)
{
    char documents[] = "/tmp/kestrove_documents_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(documents));
    const std::string savedOutput = g_outputFolder;
    const std::string savedDocuments = g_myDocumentsPath;
    const uint8_t savedHas = g_hasDocumentsFolder;
    // The documents folder and its flag are set so the profile names the page relative to them.
    std::snprintf(g_myDocumentsPath, sizeof g_myDocumentsPath, "%s", documents);
    g_hasDocumentsFolder = 1;
    // The output folder lies under the documents folder, so the message's path can be shortened to
    // start from there.
    const std::string output = std::string(documents) + "/Kestrove/Output";
    std::filesystem::create_directories(output);
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", output.c_str());
    g_popupMessages.clear();
    g_profileWidgets = new CProfileWidgets;
    g_profileWidgets->webPageButton.mi_state = GUI_CLICKED;
    profileScreenRecord().mp_update();
    ASSERT_EQ(1u, g_popupMessages.size());
    const std::string text = g_popupMessages[0].ms_text;
    // The message starts with the path from the documents folder down: "Kestrove/Output/" then the
    // file.
    const std::string start = "HTML saved to: Kestrove/Output/";
    EXPECT_EQ(0u, text.find(start)) << text;
    EXPECT_EQ(std::string::npos, text.find(documents)) << text;
    // Joining the documents folder with the message's path must name a file that exists.
    EXPECT_TRUE(std::filesystem::exists(std::string(documents) + "/" + text.substr(std::strlen("HTML saved to: "))))
        << text;
    // The globals are restored in reverse order and the temporary tree is removed.
    g_popupMessages.clear();
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", savedOutput.c_str());
    std::snprintf(g_myDocumentsPath, sizeof g_myDocumentsPath, "%s", savedDocuments.c_str());
    g_hasDocumentsFolder = savedHas;
    std::error_code ignored;
    std::filesystem::remove_all(documents, ignored);
}

namespace {

// Whether the profile's list holds a rectangle of the kind (panel or fill)
// at exactly these corners.
bool rectDrawn(bool isPanel, int x1, int y1, int x2, int y2)
{
    // The kind and all four corners must match exactly; the colour is not compared.
    for (const CDrawRectItem& r : g_profileDrawList.shapes())
        if ((r.isPanel != 0) == isPanel && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2)
            return true;
    return false;
}

} // namespace

// Every labelled row of the Details page with its panel across its block and
// its value where the block puts it, the section lines, the form boxes and
// the Availability box, with the picture and without.
TEST_F(ProfileScreen, DetailsPageEveryRowWithItsPanelAndValue)
{
    CPlayer& x = p(3);
    x.mi_nationality = 1;
    x.mi_secondNationality = 2;
    x.mi_nhTeam = kClubA;
    x.mi_shTeam = 0;
    x.mi_islTeam = 1003;
    x.mi_bblTeam = 1004;
    x.mi_battingHand = 1;
    x.mi_fcPosition = 2;
    x.mi_loPosition = 7;
    // Batting skills 61 to 67 in the order the rows show them, so each row's value is distinct.
    const int32_t batting[7] = {61, 62, 63, 64, 65, 66, 67};
    x.mi_frontFoot = batting[0];
    x.mi_backFoot = batting[1];
    x.mi_offside = batting[2];
    x.mi_onside = batting[3];
    x.mi_vsPace = batting[4];
    x.mi_vsSpin = batting[5];
    x.mi_aggression = batting[6];
    x.mi_bowlingType = 4;
    x.mi_bowlSkill = 71;
    x.mi_consistency = 72;
    x.mi_variation = 73;
    x.mi_movement = 74;
    x.mi_keeper = 1;
    x.mi_throwing = 81;
    x.mi_speed = 82;
    x.mi_catchingNear = 83;
    x.mi_catchingFar = 84;
    x.mi_keepingCatching = 85;
    x.mi_keepingMovement = 86;
    x.mi_leadership = 44;
    x.mi_daysInjuredThisSeason = 12;
    x.mb_injured = 0;
    x.mf_fitness = 90.0f;
    struct Row {
        const char* label;
        int labelX, y, left, right;
        int valueX;  // -1: no value checked
        std::string value;
        int alignment;
    };
    // Short aliases for the expected alignments.
    const int L = ALIGN_LEFT, R = ALIGN_RIGHT;
    const std::vector<Row> rows = {
        {"First Name", 233, 180, 228, 646, 400, "First3", L},
        {"Initials", 233, 200, 228, 646, 400, "F", L},
        {"Surname", 233, 220, 228, 646, 400, "Player3", L},
        {"Date of Birth (Age)", 233, 240, 228, 646, -1, "", L},
        {"Nationality", 233, 260, 228, 646, 400, "Eastland", L},
        {"Other Nationality", 233, 280, 228, 646, 400, "Westmark", L},
        {"Team (NH)", 653, 180, 648, 968, 810, "Hamwick Town", L},
        {"Team (SH)", 653, 200, 648, 968, 810, "-", L},
        {"Team (ISL)", 653, 220, 648, 968, 810, "Ashby Castle", L},
        {"Team (BBL)", 653, 240, 648, 968, 810, "Brenton Rays", L},
        {"Batting Type", 653, 260, 648, 968, 810, "LHB", L},
        {"Bowling Type", 653, 280, 648, 968, 810, x.getBowlingTypeText(), L},
        {"Fielding Type", 653, 300, 648, 968, 810, x.getFieldingPositionText(), L},
        {"Morale", 623, 500, 615, 930, 830, x.getMoraleWord(), L},
        {"Leadership", 623, 520, 615, 930, 830, "44", L},
        {"Days Injured (This Season)", 623, 540, 615, 930, 830, "12", L},
        {"Position (FC)", 233, 340, 228, 518, 398, "Opener", L},
        {"Position (OD/T20)", 233, 360, 228, 518, 398, "Lower Order", L},
        {"Front foot", 233, 380, 228, 518, 415, "61", R},
        {"Back foot", 233, 400, 228, 518, 415, "62", R},
        {"Offside shots", 233, 420, 228, 518, 415, "63", R},
        {"Onside shots", 233, 440, 228, 518, 415, "64", R},
        {"Playing pace", 233, 460, 228, 518, 415, "65", R},
        {"Playing spin", 233, 480, 228, 518, 415, "66", R},
        {"Aggression", 233, 500, 228, 518, 415, "67", R},
        {"Type", 525, 340, 520, 770, 737, x.getBowlingTypeText(), R},
        {"Skill", 525, 360, 520, 770, 737, "71", R},
        {"Consistency", 525, 380, 520, 770, 737, "72", R},
        {"Variation", 525, 400, 520, 770, 737, "73", R},
        {"Movement", 525, 420, 520, 770, 737, "74", R},
        {"Wicket Keeper", 777, 340, 772, 968, -1, "", L},
        {"Throwing accuracy", 777, 360, 772, 968, 954, "81", R},
        {"Speed", 777, 380, 772, 968, 954, "82", R},
        {"Catching (near)", 777, 400, 772, 968, 954, "83", R},
        {"Catching (far)", 777, 420, 772, 968, 954, "84", R},
        {"Keeping Catching", 777, 440, 772, 968, 954, "85", R},
        {"Keeping Movement", 777, 460, 772, 968, 954, "86", R},
    };
    // Every row is checked once without the picture and once with it, where everything moves down
    // by f = 135.
    for (const uint8_t picture : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "picture " << int(picture));
        g_profilePictureShown = picture;
        draw(kProfileTabDetails);
        const int f = picture ? 135 : 0;
        for (const Row& r : rows) {
            SCOPED_TRACE(r.label);
            const CDrawTextItem* label = textAt(r.labelX, f + r.y);
            ASSERT_NE(nullptr, label);
            EXPECT_EQ(r.label, label->text);
            EXPECT_EQ(10, label->colour);
            EXPECT_EQ(4, label->font);
            // Each labelled row has its panel across its block, from 2 above the text to 17 below
            // it.
            EXPECT_TRUE(rectDrawn(true, r.left, f + r.y - 2, r.right, f + r.y + 17));
            // Rows with valueX -1 (date of birth and Wicket Keeper) check only their label and
            // panel.
            if (r.valueX < 0)
                continue;
            const CDrawTextItem* value = textAt(r.valueX, f + r.y);
            ASSERT_NE(nullptr, value);
            EXPECT_EQ(r.value, value->text);
            EXPECT_EQ(r.alignment, value->alignment);
            EXPECT_EQ(2, value->colour);
            EXPECT_EQ(1, value->font);
        }
        // Section headings and lines, the two form boxes.
        const struct {
            const char* text;
            int x, y;
        } headings[] = {{"Personal", 233, 158}, {"Batting", 233, 320}, {"Bowling", 525, 320}, {"Fielding", 777, 320},
                        {"Batting Form", 233, 525}, {"Bowling Form", 525, 445}};
        for (const auto& h : headings) {
            const CDrawTextItem* item = textAt(h.x, f + h.y);
            ASSERT_NE(nullptr, item) << h.text;
            EXPECT_EQ(h.text, item->text);
        }
        // The two section lines, under the Personal rows and under the skill headings.
        EXPECT_TRUE(rectDrawn(false, 210, f + 175, 986, f + 177));
        EXPECT_TRUE(rectDrawn(false, 210, f + 337, 986, f + 339));
        // The two form boxes: the batting form at 518 and the bowling form at 438, both shifted
        // with the rows.
        EXPECT_TRUE(rectDrawn(true, 228, f + 518, 518, f + 547));
        EXPECT_TRUE(rectDrawn(true, 520, f + 438, 770, f + 467));
        // The Availability box beside the picture or below the rows.
        const int x0 = picture ? 450 : 230;
        const int y0 = picture ? 170 : 560;
        // The separator above the Availability box with the picture, below the rows without it.
        EXPECT_TRUE(rectDrawn(false, 210, picture ? 158 : 578, 986, picture ? 160 : 580));
        EXPECT_TRUE(rectDrawn(true, x0, y0 + 18, 968, y0 + 80));
        EXPECT_EQ("Availability", textAt(x0 + 5, y0) ? textAt(x0 + 5, y0)->text : "");
        EXPECT_EQ("90 per cent fit", textAt(x0 + 5, y0 + 40) ? textAt(x0 + 5, y0 + 40)->text : "");
    }
}

// The Availability box's third line: today's match before a central
// contract, then the rest his country orders, then the contract itself.
TEST_F(ProfileScreen, AvailabilityMatchAndContractLines)
{
    CPlayer& x = p(3);
    x.mb_injured = 0;
    x.mi_currentMatch = -1;
    // Match 55 is today's match; its ground is then set to kGroundB.
    CMatch& today = addMatch(55, kMatchTwenty, 499, kClubA, kClubB, 0, false);
    today.mi_ground = kGroundB;
    for (CGround& g : db_grounds)
        copyFieldText(g.ms_town, (std::string("Town of ") + g.ms_name).c_str());
    const struct {
        int32_t match;
        uint8_t rested, central;
        const char* text;  // nullptr: no line
        int colour, font;
    } cases[] = {
        {55, 1, 1, "Currently playing in Town of Quarry Oval in the HAM v OLD game", 4, 4},
        {56, 1, 1, "Being rested by Eastland (centrally contracted)", 7, 1},
        {-1, 0, 1, "Centrally contracted to Eastland", 7, 1},
        {-1, 0, 0, nullptr, 0, 0},
    };
    // No picture, so the box is below the rows and its third line is at 560 + 60 = 620.
    g_profilePictureShown = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.match);
        x.mi_currentMatch = c.match;
        x.mb_restedByCountry = c.rested;
        x.mb_centralContract = c.central;
        draw(kProfileTabDetails);
        const CDrawTextItem* line = textAt(235, 620);
        if (c.text == nullptr) {
            EXPECT_EQ(nullptr, line);
            continue;
        }
        ASSERT_NE(nullptr, line);
        EXPECT_EQ(c.text, line->text);
        EXPECT_EQ(c.colour, line->colour);
        EXPECT_EQ(c.font, line->font);
    }
    // The player's match and flags are reset so later tests see him as the fixture left him.
    x.mi_currentMatch = -1;
    x.mb_restedByCountry = 0;
    x.mb_centralContract = 0;
}

// The History page's columns for batting and bowling: each heading over its
// column, each figure of a season row and of the career row beneath it.
TEST_F(ProfileScreen, HistoryColumnsOfBothDisciplines)
{
    g_profileWidgets = new CProfileWidgets;
    CHistoryRecord r;
    r.mi_teams[0] = kClubA;
    r.mi_teams[1] = kClubB;
    r.mi_teams[2] = 1003;
    r.mi_extraA = 375;
    r.mi_matches = 9;
    r.mi_innings = 14;
    r.mi_notOuts = 3;
    r.mi_runs = 456;
    // 41.4545 is shown as "41.45", two decimals.
    r.mf_battingAverage = 41.4545f;
    r.mi_highScore = 102;
    r.mb_highScoreNotOut = 1;
    r.mi_hundreds = 1;
    r.mi_fifties = 2;
    r.mi_catches = 5;
    r.mi_stumpings = 6;
    r.mi_ballsBowled = 73;
    r.mi_runsConceded = 301;
    r.mi_wickets = 11;
    r.mf_bowlingAverage = 27.3636f;
    r.mi_bestWickets = 4;
    r.mi_bestRuns = 19;
    r.mi_fiveWickets = 7;
    r.mi_tenWicketMatches = 8;
    // 6.6363 is shown as "6.64".
    r.mf_bowlingStrikeRate = 6.6363f;
    r.md_economyRate = 24.74;
    g_historyRows = {r};
    // Career block 0 feeds the career row of views 99101 and 99102; it differs from the season row
    // in a not-out flag, one ball and best wickets.
    p(3).mc_stats[0] = r;
    p(3).mc_stats[0].mb_highScoreNotOut = 0;
    p(3).mc_stats[0].mi_ballsBowled = 72;
    p(3).mc_stats[0].mi_bestWickets = 0;
    using Cell = std::pair<int, std::string>;
    // Collects the figures right of x 400 on one row, sorted by x; each must be centred, and all
    // but the heading row must be in font 1.
    const auto cells = [](int y) {
        std::vector<Cell> out;
        for (const CDrawTextItem& item : g_profileDrawList.texts())
            if (item.y == y && item.x > 400) {
                EXPECT_EQ(ALIGN_CENTRE, item.alignment) << item.text;
                if (y != 180) {
                    EXPECT_EQ(1, item.font) << item.text;
                }
                out.emplace_back(item.x, item.text);
            }
        std::sort(out.begin(), out.end());
        return out;
    };
    g_profileHistoryView = 99101;
    draw(kProfileTabHistory);
    // The batting view's ten headings, each centred over its column.
    EXPECT_EQ((std::vector<Cell>{{485, "M"}, {525, "Inns"}, {565, "NO"}, {625, "Runs"}, {690, "Ave"}, {755, "HS"},
                                 {805, "100s"}, {855, "50s"}, {905, "Ct"}, {955, "St"}}),
              cells(180));
    // The season row's not-out high score gets its star, and 73 balls show as "12.1".
    EXPECT_EQ((std::vector<Cell>{{485, "9"}, {525, "14"}, {565, "3"}, {625, "456"}, {690, "41.45"}, {755, "102*"},
                                 {805, "1"}, {855, "2"}, {905, "5"}, {955, "6"}}),
              cells(200));
    EXPECT_EQ("HAM / OLD / ASH", textAt(220, 200) ? textAt(220, 200)->text : "");
    // One season row at 200 puts the career row at 200 + 20 + 40 = 260.
    EXPECT_EQ("Career", textAt(380, 260) ? textAt(380, 260)->text : "");
    // The career block's high score has no not-out flag, so no star.
    EXPECT_EQ("102", textAt(755, 260) ? textAt(755, 260)->text : "");
    EXPECT_EQ(10u, cells(260).size()) << "the career row's figures, in the rows' font";

    g_profileHistoryView = 99102;
    draw(kProfileTabHistory);
    EXPECT_EQ((std::vector<Cell>{{505, "Overs"}, {585, "Runs"}, {645, "W"}, {705, "Ave"}, {765, "BB"}, {815, "5w"},
                                 {855, "10w"}, {905, "SR"}, {955, "Eco"}}),
              cells(180));
    EXPECT_EQ((std::vector<Cell>{{505, "12.1"}, {585, "301"}, {645, "11"}, {705, "27.36"}, {765, "4-19"}, {815, "7"},
                                 {855, "8"}, {905, "6.64"}, {955, "24.74"}}),
              cells(200));
    // The career block's 72 balls are exactly 12 overs.
    EXPECT_EQ("12.0", textAt(505, 260) ? textAt(505, 260)->text : "");
    // Best bowling with 0 wickets is shown as "-".
    EXPECT_EQ("-", textAt(765, 260) ? textAt(765, 260)->text : "");
    EXPECT_EQ(9u, cells(260).size());
    for (const CDrawTextItem& item : g_profileDrawList.texts())
        if (item.y == 180) {
            // Headings are in colour 4 and font 4.
            EXPECT_EQ(4, item.colour) << item.text;
            EXPECT_EQ(4, item.font) << item.text;
        }
}

// The transfer panel's explanation, a line every 20 pixels.
TEST_F(ContractPage, TransferRulesLineByLine)
{
    // The transfer panel is drawn for a player with no contracts.
    draw(kProfileTabContract);
    const struct {
        int y;
        int colour;
        const char* text;
    } lines[] = {
        {570, 7, "Transfer system explanation"},
        {590, 2, "- Only players out of contract or with one season remaining on their contracts can be approached."},
        {610, 2, "- Southern hemisphere clubs can approach players with contracts ending from 14th Oct - 1st Nov."},
        {630, 2, "- Northern hemisphere clubs can approach players with contracts ending from 14th Apr - 1st May."},
        {650, 2, "- Out of contract players can be signed at any time."},
    };
    for (const auto& l : lines) {
        const CDrawTextItem* item = textAt(223, l.y);
        ASSERT_NE(nullptr, item) << l.y;
        EXPECT_EQ(l.text, item->text);
        EXPECT_EQ(l.colour, item->colour) << l.y;
        EXPECT_EQ(4, item->font) << l.y;
        EXPECT_EQ(ALIGN_LEFT, item->alignment) << l.y;
    }
    // The transfer panel, the two contract panels, the 2-pixel divider between them and the line
    // across at 400.
    EXPECT_TRUE(rectDrawn(true, 221, 568, 1001, 692));
    EXPECT_TRUE(rectDrawn(true, 221, 140, 609, 550));
    EXPECT_TRUE(rectDrawn(true, 613, 140, 1001, 550));
    EXPECT_TRUE(rectDrawn(false, 610, 140, 612, 550));
    EXPECT_TRUE(rectDrawn(false, 221, 400, 1001, 402));
}

// The profile's widgets where the screen makes them, in a career and in a
// custom series.
TEST_F(ProfileScreen, WidgetsWhereTheScreenMakesThem)
{
    // The player's picture, when the game has one for him, is made for the
    // display.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    // The picture is converted for the display, so a video mode must exist before entry.
    ASSERT_NE(nullptr, SDL_SetVideoMode(1024, 768, 16, 0));
    const CScreenRecord record = profileScreenRecord();
    using Geometry = std::vector<int>;
    // A widget's place and size as one comparable vector.
    const auto geometry = [](const CGUIObject& w) { return Geometry{w.mi_x, w.mi_y, w.mi_w, w.mi_h}; };
    for (const int32_t mode : {1, kGameModeCustomSeries}) {
        SCOPED_TRACE(mode);
        m_game.mi_gameMode = mode;
        // Entry creates g_profileWidgets afresh for each mode.
        record.mp_enter();
        ASSERT_NE(nullptr, g_profileWidgets);
        const CProfileWidgets& w = *g_profileWidgets;
        // The game folder has the default picture, so there is always one,
        // scaled to the square the Details page leaves for it.
        ASSERT_NE(nullptr, w.picture);
        ASSERT_NE(nullptr, w.picture->mp_surface);
        EXPECT_EQ((Geometry{116, 116}), (Geometry{w.picture->mp_surface->w, w.picture->mp_surface->h}));
        // With a picture the links beside the details move down with the rows.
        const int shift = w.picture != nullptr ? 135 : 0;
        EXPECT_EQ((Geometry{160, 125, 864, 25}), geometry(w.header));
        EXPECT_EQ((Geometry{592, 129}), (Geometry{w.header.mi_captionX, w.header.mi_captionY}));
        if (mode == kGameModeCustomSeries) {
            // A custom series makes only tabs 0, 2 and 3, side by side at 288 pixels each with
            // captions at their middles (x + 144).
            const int order[3] = {0, 2, 3};
            for (int k = 0; k < 3; ++k) {
                const CButton& b = w.tabs[order[k]];
                EXPECT_EQ((Geometry{160 + 288 * k, 81, 288, 33, 304 + 288 * k, 89}),
                          (Geometry{b.mi_x, b.mi_y, b.mi_w, b.mi_h, b.mi_captionX, b.mi_captionY}))
                    << k;
            }
        } else {
            // In a career six tabs of 124 pixels each, captions at x + 62.
            for (int k = 0; k < 6; ++k) {
                const CButton& b = w.tabs[k];
                EXPECT_EQ((Geometry{160 + 124 * k, 81, 124, 33, 222 + 124 * k, 89}),
                          (Geometry{b.mi_x, b.mi_y, b.mi_w, b.mi_h, b.mi_captionX, b.mi_captionY}))
                    << k;
            }
            // The Actions tab fills the space right of the six tabs: 160 + 6 × 124 = 904.
            EXPECT_EQ((Geometry{904, 81, 120, 33, 964, 89}),
                      (Geometry{w.actionsTab.mi_x, w.actionsTab.mi_y, w.actionsTab.mi_w, w.actionsTab.mi_h,
                                w.actionsTab.mi_captionX, w.actionsTab.mi_captionY}));
        }
        EXPECT_EQ((Geometry{300, 480, 540, 160}), geometry(w.releaseDialog));
        EXPECT_EQ((Geometry{570, 552}), (Geometry{w.releaseDialog.mi_captionX, w.releaseDialog.mi_captionY}));
        EXPECT_EQ((Geometry{120, 90, 100, 23}), geometry(w.releaseYes));
        EXPECT_EQ((Geometry{320, 90, 100, 23}), geometry(w.releaseNo));
        // The four club links on the right, 20 pixels apart from 178, shifted with the rows.
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ((Geometry{808, 178 + 20 * n + shift, 160, 19}), geometry(w.teamSpots[n])) << n;
        EXPECT_EQ((Geometry{398, 258 + shift, 248, 19}), geometry(w.countrySpots[0]));
        EXPECT_EQ((Geometry{398, 278 + shift, 248, 19}), geometry(w.countrySpots[1]));
        for (int r = 0; r < 20; ++r) {
            const CHighlightedSpot& s = w.formSpots[r];
            // Form spots 0 to 9 start at 200 and spots 10 to 19 at 270 + 200 = 470, matching the
            // bowling rows.
            const int y = r < 10 ? 200 + 20 * r : 270 + 20 * r;
            EXPECT_EQ((Geometry{180, y, 808, 19, 584, y + 1}),
                      (Geometry{s.mi_x, s.mi_y, s.mi_w, s.mi_h, s.mi_captionX, s.mi_captionY}))
                << r;
        }
        EXPECT_EQ((Geometry{870, 10, 143, 23}), geometry(w.webPageButton));
        // Plain buttons carry their captions at their middles.
        for (const CButton* b : {&w.webPageButton, &w.releaseYes, &w.releaseNo})
            EXPECT_EQ((Geometry{b->mi_x + b->mi_w / 2, b->mi_y + 8}), (Geometry{b->mi_captionX, b->mi_captionY}))
                << b->ms_caption;
        EXPECT_EQ((Geometry{800, 125, 150, 25}), geometry(w.historyList));
        EXPECT_EQ((Geometry{980, 180, 18, 440}), geometry(w.historyScroll));
        // Leave before the next mode's entry, which makes new widgets.
        record.mp_leave();
    }
    // Entry set the picture flag; it is cleared so later tests draw without the picture.
    g_profilePictureShown = 0;
    SDL_Quit();
}

// The comparison page's headings and basic rows, each row on its panel
// across the page.
TEST_F(ProfileScreen, ComparisonPageHeadingsBasicRowsAndPanels)
{
    // Player 5 as the comparison, differing from player 3 in second nationality, batting hand and
    // batting position.
    g_comparisonPlayer = 5;
    p(3).mi_secondNationality = 2;
    p(5).mi_secondNationality = 0;
    p(3).mi_battingHand = 0;
    p(5).mi_battingHand = 1;
    p(3).mi_fcPosition = 1;
    p(5).mi_fcPosition = 10;
    draw(kProfileTabComparison);
    const struct {
        int y;
        const char* label;
        int colour;
        std::string a, b;  // empty: a heading
    } rows[] = {
        {150, "Basic", 4, "", ""},
        {170, "Name", 10, "First3 Player3", "First5 Player5"},
        {190, "First Nationality", 10, "Eastland", "Eastland"},
        {210, "Second Nationality", 10, "Westmark", "-"},
        {250, "Batting Style", 10, "Opener (RHB)", "Tail Ender (LHB)"},
        {270, "Bowling Classification", 10, p(3).getBowlingTypeText(), p(5).getBowlingTypeText()},
        {290, "Fielding Position", 10, p(3).getFieldingPositionText(), p(5).getFieldingPositionText()},
        {310, "Batting Attributes", 4, "", ""},
        {470, "Bowling Attributes", 4, "", ""},
        {570, "Fielding Attributes", 4, "", ""},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.label);
        const CDrawTextItem* label = textAt(210, r.y);
        ASSERT_NE(nullptr, label);
        EXPECT_EQ(r.label, label->text);
        EXPECT_EQ(r.colour, label->colour);
        // Every row, headings included, is on a panel across the page from 209 to 1017.
        EXPECT_TRUE(rectDrawn(true, 209, r.y, 1017, r.y + 19));
        if (r.a.empty()) {
            // Heading rows have no value columns.
            EXPECT_EQ(nullptr, textAt(500, r.y));
            continue;
        }
        ASSERT_NE(nullptr, textAt(500, r.y));
        ASSERT_NE(nullptr, textAt(800, r.y));
        EXPECT_EQ(r.a, textAt(500, r.y)->text);
        EXPECT_EQ(r.b, textAt(800, r.y)->text);
    }
    // Every 20-pixel row from 150 to 690 has its panel, 28 panels in all.
    for (int y = 150; y <= 690; y += 20)
        EXPECT_TRUE(rectDrawn(true, 209, y, 1017, y + 19)) << y;
}

// The stats pages name their six formats down the left of both tables.
TEST_F(ProfileScreen, StatsPagesNameTheirFormats)
{
    // The offsets skip 60, leaving a blank row between the domestic and the international formats.
    const int offsets[6] = {0, 20, 40, 80, 100, 120};
    const char* names[6] = {"First Class", "List-A", "T20", "Test", "ODI", "Int T20"};
    for (const int32_t tab : {kProfileTabCareer, kProfileTabSeason}) {
        draw(tab);
        for (int k = 0; k < 6; ++k)
            for (const int top : {200, 450}) {
                const CDrawTextItem* item = textAt(230, top + offsets[k]);
                ASSERT_NE(nullptr, item) << tab << " " << names[k];
                EXPECT_EQ(names[k], item->text);
                EXPECT_EQ(7, item->colour);
                EXPECT_EQ(1, item->font);
            }
    }
}

// The Form page: headings over both tables, each row on its panel with its
// figures in their columns, and the notices of an empty table.
TEST_F(ProfileScreen, FormPageColumnsAndRows)
{
    draw(kProfileTabForm);
    // The page's own panel, drawn even when both tables are empty.
    EXPECT_TRUE(rectDrawn(true, 167, 150, 1019, 715)) << "the page's panel";
    // With no entries each table shows its notice centred at 612, on a panel of its own.
    EXPECT_EQ("Player hasn't batted yet this season", textAt(612, 260) ? textAt(612, 260)->text : "");
    EXPECT_EQ("Player hasn't bowled yet this season", textAt(612, 540) ? textAt(612, 540)->text : "");
    EXPECT_TRUE(rectDrawn(true, 180, 258, 988, 282));
    EXPECT_TRUE(rectDrawn(true, 180, 538, 988, 562));

    CMatch& m = addMatch(40);
    bat(m.mc_innings[0].mc_batting[3], 3, 20, 3, 2);  // 20 + 12 + 12 = 44 out
    // 20 balls, 2 wickets, 31 runs and 1 maiden: "3.2" overs.
    bowl(m.mc_innings[1].mc_bowling[3], 20, 2, 31, 1);
    // One batting and one bowling entry of the same match.
    g_profileMatches = {{0, 40, 0, 3}, {1, 40, 1, 3}};
    draw(kProfileTabForm);
    // A table with a row has no notice.
    EXPECT_EQ(nullptr, textAt(612, 260));
    EXPECT_EQ(nullptr, textAt(612, 540));
    const struct {
        int x, y;
        const char* text;
    } heads[] = {{202, 180, "Date"}, {306, 180, "Match"}, {420, 180, "Competition"}, {650, 180, "Score"},
                 {750, 180, "Howout"}, {850, 180, "4's"}, {900, 180, "6's"},
                 {202, 450, "Date"}, {306, 450, "Match"}, {420, 450, "Competition"}, {650, 450, "O"},
                 {700, 450, "M"},    {750, 450, "R"},     {800, 450, "W"}};
    for (const auto& h : heads) {
        const CDrawTextItem* item = textAt(h.x, h.y);
        ASSERT_NE(nullptr, item) << h.text;
        EXPECT_EQ(h.text, item->text);
        EXPECT_EQ(4, item->colour);
        EXPECT_EQ(4, item->font);
    }
    // Both titles centred in white in the heading font.
    for (const auto& [y, title] : {std::pair{150, "Most Recent Batting Performances"},
                                   std::pair{420, "Most Recent Bowling Performances"}}) {
        const CDrawTextItem* item = textAt(612, y);
        ASSERT_NE(nullptr, item) << title;
        EXPECT_EQ(title, item->text);
        EXPECT_EQ(ALIGN_CENTRE, item->alignment) << title;
        EXPECT_EQ(2, item->colour) << title;
        EXPECT_EQ(4, item->font) << title;
    }
    EXPECT_TRUE(rectDrawn(false, 180, 197, 988, 199));
    EXPECT_TRUE(rectDrawn(false, 180, 467, 988, 469));
    const struct {
        int x, y;
        std::string text;
        int colour;
    } cells[] = {{650, 200, "44 (25)", 7}, {850, 200, "3", 2}, {900, 200, "2", 2},
                 {650, 470, "3.2", 2},     {700, 470, "1", 2}, {750, 470, "31", 2}, {800, 470, "2", 7}};
    for (const auto& c : cells) {
        const CDrawTextItem* item = textAt(c.x, c.y);
        ASSERT_NE(nullptr, item) << c.x << "," << c.y;
        EXPECT_EQ(c.text, item->text) << c.x << "," << c.y;
        EXPECT_EQ(c.colour, item->colour) << c.x << "," << c.y;
        EXPECT_EQ(1, item->font) << c.x << "," << c.y;
    }
    // The Howout column has a text; its wording is not checked.
    ASSERT_NE(nullptr, textAt(750, 200));
    for (const int y : {200, 470}) {
        // Each row has its panel from 2 above to 17 below the text, and its date, match and
        // competition are in font 1.
        EXPECT_TRUE(rectDrawn(true, 180, y - 2, 988, y + 17)) << y;
        for (const int x : {202, 306, 420}) {
            const CDrawTextItem* item = textAt(x, y);
            ASSERT_NE(nullptr, item) << x << "," << y;
            EXPECT_EQ(1, item->font);
        }
    }
}

// The batting position in words, for every position, on the Details page.
TEST_F(ProfileScreen, BattingPositionWords)
{
    // The word for each position from 0 to 12; 0 and 12 fall outside the batting order and show
    // "?".
    const char* words[13] = {"?",           "Opener",      "Opener",      "Top Order",  "Top Order",
                             "Middle Order", "Middle Order", "Lower Order", "Lower Order", "Lower Order",
                             "Tail Ender",  "Tail Ender",  "?"};
    g_profilePictureShown = 0;
    for (int32_t position = 0; position <= 12; ++position) {
        p(3).mi_fcPosition = position;
        // The one-day position runs the other way, so one loop checks both rows across every
        // position.
        p(3).mi_loPosition = 12 - position;
        draw(kProfileTabDetails);
        EXPECT_EQ(words[position], textAt(398, 340) ? textAt(398, 340)->text : "") << position;
        EXPECT_EQ(words[12 - position], textAt(398, 360) ? textAt(398, 360)->text : "") << position;
    }
}

// A player of one of the nationalities known by first name has no Initials
// row: his surname takes its place and its panel; the Availability title
// keeps its style.
TEST_F(ProfileScreen, SurnameRowWithoutInitials)
{
    // Nationality 10: no Initials row.
    p(3).mi_nationality = 10;
    g_profilePictureShown = 0;
    draw(kProfileTabDetails);
    EXPECT_EQ("Surname", textAt(233, 200) ? textAt(233, 200)->text : "");
    EXPECT_EQ("Player3", textAt(400, 200) ? textAt(400, 200)->text : "");
    EXPECT_TRUE(rectDrawn(true, 228, 198, 646, 217));
    // The row at 220 stays empty, so the date of birth keeps its place at 240.
    EXPECT_EQ(nullptr, textAt(233, 220));
    // The Availability title keeps its place, colour and font without the picture.
    const CDrawTextItem* title = textAt(235, 560);
    ASSERT_NE(nullptr, title);
    EXPECT_EQ("Availability", title->text);
    EXPECT_EQ(7, title->colour);
    EXPECT_EQ(4, title->font);
}

// On entry the skills are hidden for a player on a youth trial contract in
// either contract, and shown otherwise.
TEST_F(ProfileScreen, EntryHidesTheSkillsOfAYouthTrial)
{
    const CScreenRecord record = profileScreenRecord();
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    ASSERT_NE(nullptr, SDL_SetVideoMode(1024, 768, 16, 0));
    const struct {
        int32_t northern, southern;
        uint8_t hidden;
    } cases[] = {{0, 0, 0}, {6, 0, 1}, {0, 6, 1}, {1, 2, 0}};
    for (const auto& c : cases) {
        p(3).mc_nhContract.mi_status = c.northern;
        p(3).mc_shContract.mi_status = c.southern;
        // Entry decides g_profileHideSkills from the two contracts.
        record.mp_enter();
        EXPECT_EQ(c.hidden, g_profileHideSkills) << c.northern << "/" << c.southern;
        record.mp_leave();
    }
    // Statuses and flags are put back for the tests that follow.
    p(3).mc_nhContract.mi_status = 0;
    p(3).mc_shContract.mi_status = 0;
    g_profileHideSkills = 0;
    g_profilePictureShown = 0;
    SDL_Quit();
}

// Both club contract blocks: titles, labels and values in their columns.
TEST_F(ContractPage, BothBlocksLabelsAndValues)
{
    contracted(1, 2);
    // The northern contract joined today, the southern with a default date, which reads "-".
    p(3).mc_nhContract.mc_dateJoined = m_game.mo_date;
    p(3).mc_shContract.mc_dateJoined = CDate();
    draw(kProfileTabContract);
    const struct {
        bool northern;
        int centre, labelX, valueX;
        const char* title;
        const char* months;
        std::string team, joined, ends;
    } blocks[] = {{true, 407, 228, 373, "Northern Hemisphere contract", "April 1st - September 30th", "Hamwick Town",
                   m_game.mo_date.toText(), "Apr " + std::to_string(m_game.mo_date.mi_year + 2)},
                  {false, 815, 631, 781, "Southern Hemisphere contract", "October 1st - March 31st", "Oldbury Rovers", "-",
                   "Oct " + std::to_string(m_game.mo_date.mi_year + 2)}};
    const char* labels[5] = {"Team", "Contract Type", "Salary", "Date Joined", "Contract Ends"};
    for (const auto& b : blocks) {
        SCOPED_TRACE(b.title);
        EXPECT_EQ(b.title, textOrNone(b.centre, 155));
        EXPECT_EQ(b.months, textOrNone(b.centre, 175));
        for (int k = 0; k < 5; ++k) {
            const CDrawTextItem* label = textAt(b.labelX, 200 + 20 * k);
            ASSERT_NE(nullptr, label) << labels[k];
            EXPECT_EQ(labels[k], label->text);
            EXPECT_EQ(10, label->colour);
            EXPECT_EQ(4, label->font);
        }
        // The contract type is shown in the player class's own words for the status.
        const std::string values[5] = {b.team, CPlayer::getContractStatusText(1), "12000", b.joined, b.ends};
        for (int k = 0; k < 5; ++k) {
            const CDrawTextItem* value = textAt(b.valueX, 200 + 20 * k);
            ASSERT_NE(nullptr, value) << labels[k];
            EXPECT_EQ(values[k], value->text) << labels[k];
            EXPECT_EQ(1, value->font) << labels[k];
            EXPECT_EQ(2, value->colour) << labels[k];
        }
    }
}

// The history page's rule under its headings; the comparison bar's ground.
TEST_F(ProfileScreen, HistoryRuleAndComparisonBarGround)
{
    g_profileWidgets = new CProfileWidgets;
    draw(kProfileTabHistory);
    // The history page's rule under its headings, from 210 to 980.
    EXPECT_TRUE(rectDrawn(false, 210, 198, 980, 200));
    g_comparisonPlayer = 5;
    draw(kProfileTabComparison);
    for (const int y : {330, 450, 490, 690}) {
        // Each skill row's bar ground runs from 550 to 750 and its centre mark from 650 to 651, a
        // pixel taller at each end.
        EXPECT_TRUE(rectDrawn(false, 550, y + 5, 750, y + 15)) << y;
        EXPECT_TRUE(rectDrawn(false, 650, y + 4, 651, y + 16)) << y;
    }
}

// The header: the player's name, and in a career the line of his clubs
// under it, on every page.
TEST_F(ProfileScreen, HeaderClubLine)
{
    // In a career the club line is drawn on every page.
    m_game.mi_gameMode = 1;
    p(3).mi_nhTeam = kClubA;
    p(3).mi_shTeam = kClubB;
    for (const int32_t tab : {kProfileTabDetails, kProfileTabForm, kProfileTabContract}) {
        draw(tab);
        // The club line is centred at 512 under the name.
        const CDrawTextItem* line = textAt(512, 53);
        ASSERT_NE(nullptr, line) << tab;
        EXPECT_EQ(profileTeamLine(p(3)), line->text);
        EXPECT_EQ(ALIGN_CENTRE, line->alignment);
        EXPECT_EQ(1, line->font);
        EXPECT_EQ(2, line->colour);
        const CDrawTextItem* name = textAt(512, 15);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ("First3 Player3", name->text);
        EXPECT_EQ(2, name->font);
    }
    // Outside a career the name stays and the club line goes.
    m_game.mi_gameMode = 0;
    draw(kProfileTabDetails);
    EXPECT_EQ(nullptr, textAt(512, 53)) << "no club line outside a career";
}

// The Details page links each club the player has, by its class, and the
// Form page a row for each listed performance: ten of each kind at most.
TEST_F(ProfileScreen, DetailsAndFormLinksFollowWhatIsShown)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    ASSERT_NE(nullptr, SDL_SetVideoMode(1024, 768, 16, 0));
    m_game.mi_gameMode = 1;
    const CScreenRecord record = profileScreenRecord();
    // Entry makes the widgets whose visibility is read below.
    record.mp_enter();
    ASSERT_NE(nullptr, g_profileWidgets);
    const CProfileWidgets& w = *g_profileWidgets;
    CPlayer& x = p(3);
    // One of the four club fields is set to 1003 each pass and the others to 0.
    int32_t* clubs[4] = {&x.mi_nhTeam, &x.mi_shTeam, &x.mi_islTeam, &x.mi_bblTeam};
    for (int only = 0; only < 4; ++only) {
        for (int n = 0; n < 4; ++n)
            *clubs[n] = n == only ? 1003 : 0;
        // Showing the Form tab and then the Details tab sets the links afresh from the current
        // clubs.
        g_profileTab = kProfileTabForm;
        showProfileTab();
        g_profileTab = kProfileTabDetails;
        showProfileTab();
        for (int n = 0; n < 4; ++n)
            EXPECT_EQ(n == only, w.teamSpots[n].mb_visible != 0) << "club of class " << only + 1 << ", spot " << n;
    }
    // Twelve batting entries still give only ten batting rows, and no bowling rows.
    g_profileMatches.assign(12, {0, 40, 0, 3});
    g_profileTab = kProfileTabForm;
    showProfileTab();
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(r < 10, w.formSpots[r].mb_visible != 0) << "twelve innings, no bowling: row " << r;
    g_profileMatches.assign(3, {0, 40, 0, 3});
    // Three batting entries take spots 0 to 2 and two bowling entries spots 10 and 11.
    g_profileMatches.insert(g_profileMatches.end(), 2, CProfileMatchEntry{1, 40, 1, 0});
    showProfileTab();
    for (int r = 0; r < 20; ++r)
        EXPECT_EQ(r < 3 || (r >= 10 && r < 12), w.formSpots[r].mb_visible != 0)
            << "three innings, two bowling: row " << r;
    g_profileMatches.clear();
    record.mp_leave();
    SDL_Quit();
}

namespace {

// One drawn text as the page's reader sees it: where, how and what. A text
// without a box has right and bottom -1.
struct Shown {
    std::string text;
    int x, y, alignment, colour, font;
    int right = -1;
    int bottom = -1;
    // Sorting by y and then x puts the texts in reading order; the box corners are part of the
    // key, so a changed box shows as a difference.
    auto key() const { return std::tie(y, x, text, alignment, colour, font, right, bottom); }
    bool operator<(const Shown& o) const { return key() < o.key(); }
    bool operator==(const Shown& o) const { return key() == o.key(); }
};

// One text in a readable form for the difference messages; the box is named only when the text has
// one.
std::string describe(const Shown& s)
{
    std::ostringstream out;
    out << "(" << s.x << "," << s.y << " align " << s.alignment << " colour " << s.colour << " font " << s.font;
    if (s.right != -1 || s.bottom != -1)
        out << " box to " << s.right << "," << s.bottom;
    out << ") \"" << s.text << "\"";
    return out.str();
}

// The page's texts below the header (the header's own lines stand above
// y 100), sorted.
std::vector<Shown> pageTexts()
{
    // The header's lines above y 100 are left out, so the pages are compared without the header.
    std::vector<Shown> out;
    for (const CDrawTextItem& t : g_profileDrawList.texts())
        if (t.y >= 100)
            out.push_back({t.text, t.x, t.y, t.alignment, t.colour, t.font, t.right, t.bottom});
    // Sorted, as the set difference below needs.
    std::sort(out.begin(), out.end());
    return out;
}

// A rectangle: a panel (whose shade is the drawing's own) or a fill in its
// colour.
struct Box {
    bool panel;
    int x1, y1, x2, y2;
    // Kept at 0 for panels, whose shade is the drawing's own, so only fills are compared by
    // colour.
    int colour = 0;
    auto key() const { return std::tie(y1, x1, y2, x2, panel, colour); }
    bool operator<(const Box& o) const { return key() < o.key(); }
    bool operator==(const Box& o) const { return key() == o.key(); }
};

std::string describe(const Box& b)
{
    std::ostringstream out;
    out << (b.panel ? "panel " : "fill ") << b.x1 << "," << b.y1 << " to " << b.x2 << "," << b.y2;
    if (!b.panel)
        out << " colour " << b.colour;
    return out.str();
}

std::vector<Box> pageBoxes()
{
    std::vector<Box> out;
    for (const CDrawRectItem& r : g_profileDrawList.shapes())
        out.push_back({r.isPanel != 0, r.x1, r.y1, r.x2, r.y2, r.isPanel != 0 ? 0 : r.colour});
    std::sort(out.begin(), out.end());
    return out;
}

// What is missing from the page and what it has besides, one item a line;
// empty when the page is exactly the expected one.
template <typename Item>
std::string differences(std::vector<Item> expected, const std::vector<Item>& actual)
{
    // Only the expected list is sorted here; the actual lists come already sorted from pageTexts
    // and pageBoxes.
    std::sort(expected.begin(), expected.end());
    std::vector<Item> missing, extra;
    // set_difference counts copies, so a text drawn twice where once is expected shows as an
    // extra.
    std::set_difference(expected.begin(), expected.end(), actual.begin(), actual.end(), std::back_inserter(missing));
    std::set_difference(actual.begin(), actual.end(), expected.begin(), expected.end(), std::back_inserter(extra));
    std::string out;
    for (const Item& m : missing)
        out += "missing " + describe(m) + "\n";
    for (const Item& e : extra)
        out += "extra   " + describe(e) + "\n";
    return out;
}

// Short names for the alignments in the tables below.
constexpr int kLeft = ALIGN_LEFT;
constexpr int kCentre = ALIGN_CENTRE;
constexpr int kRight = ALIGN_RIGHT;

} // namespace

// The whole contract page of a player with every kind of contract: both
// club blocks, a signing for a northern club, both overseas leagues (one
// with a club, one without), a central contract and the transfer rules;
// then of a player with none, retiring, signed by a southern club, in a
// country without central contracts.
TEST_F(ContractPage, EveryItemOfThePageInBothCases)
{
    addCompetition(62, "Spring Bash", 0, 1);
    addCompetition(106, "Summer Slog", 0, 2);
    // Club 1003 as a northern club, so the signing for it is noted with its joining day.
    for (CTeam& team : db_teams)
        if (team.mi_id == 1003)
            team.mi_class = TEAM_CLASS_NORTHERN;
    addClub(1005, "Cape Wanderers", "CAP");
    // Club 1005 as a southern club, for the second half of the test.
    db_teams.back().mi_class = TEAM_CLASS_SOUTHERN;
    // Day 5 of season 374, early in the April half, so the northern contract's last season is
    // highlighted.
    makeSeasonDate(374, 5, m_game.mo_date);
    const int year = m_game.mo_date.mi_year;
    CPlayer& x = p(3);
    // Northern contract in its last season; the southern one below gets its own status, salary and
    // one season.
    contracted(1, 0);
    x.mc_shContract.mi_status = 2;
    x.mc_shContract.mi_salary = 9000;
    x.mc_shContract.mi_years = 1;
    x.mc_nhContract.mc_dateJoined = m_game.mo_date;
    // The northern contract was joined on day 4 of the current month.
    x.mc_nhContract.mc_dateJoined.mi_day = 4;
    x.mi_islTeam = 1003;
    x.mi_islWage = 25;
    x.mi_islSeasons = 2;
    // Extras 30 and 33 give the T20-only line north and the limited-overs line south.
    addExtra(3, 30);
    addExtra(3, 33);
    db_countries[0].mb_usesCentralContracts = 1;
    db_countries[0].mi_contractLimit = 20;
    x.mb_centralContract = 1;
    // A signed offer for player 3 from club 1003.
    CContractOffer offer;
    offer.mi_player = 3;
    offer.mi_offerTeam = 1003;
    offer.mi_offerStatus = 6;
    db_contractOffers.push_back(offer);
    g_profileSignedClub = 1003;
    draw(kProfileTabContract);

    const std::vector<Box> boxes = {
        {true, 167, 150, 1019, 715},    {true, 221, 140, 609, 550},  {true, 613, 140, 1001, 550},
        {false, 610, 140, 612, 550, 2}, {false, 221, 400, 1001, 402, 2}, {true, 221, 568, 1001, 692},
    };
    // Panels and lines are the same whatever the contracts hold.
    EXPECT_EQ("", differences(boxes, pageBoxes()));
    std::vector<Shown> transfer = {
        {"Transfer system explanation", 223, 570, kLeft, 7, 4},
        {"- Only players out of contract or with one season remaining on their contracts can be approached.", 223,
         590, kLeft, 2, 4},
        {"- Southern hemisphere clubs can approach players with contracts ending from 14th Oct - 1st Nov.", 223, 610, kLeft,
         2, 4},
        {"- Northern hemisphere clubs can approach players with contracts ending from 14th Apr - 1st May.", 223, 630, kLeft,
         2, 4},
        {"- Out of contract players can be signed at any time.", 223, 650, kLeft, 2, 4},
    };
    std::vector<Shown> texts = {
        {"Northern Hemisphere contract", 407, 155, kCentre, 7, 4},
        {"April 1st - September 30th", 407, 175, kCentre, 7, 4},
        {"Team", 228, 200, kLeft, 10, 4},
        {"Contract Type", 228, 220, kLeft, 10, 4},
        {"Salary", 228, 240, kLeft, 10, 4},
        {"Date Joined", 228, 260, kLeft, 10, 4},
        {"Contract Ends", 228, 280, kLeft, 10, 4},
        {"Contract is to play T20 matches only", 228, 300, kLeft, 10, 4},
        {"Hamwick Town", 373, 200, kLeft, 2, 1},
        {CPlayer::getContractStatusText(1), 373, 220, kLeft, 2, 1},
        {"12000", 373, 240, kLeft, 2, 1},
        {x.mc_nhContract.mc_dateJoined.toText(), 373, 260, kLeft, 2, 1},
        {"Apr " + std::to_string(year), 373, 280, kLeft, 7, 1},
        {kRunningOut, 223, 320, kLeft, 7, 1, 573, 440},
        {"Signed contract with Ashby Castle. Set to join them on May 1st", 373, 440, kLeft, 2, 1, 610, 620},
        {"Southern Hemisphere contract", 815, 155, kCentre, 7, 4},
        {"October 1st - March 31st", 815, 175, kCentre, 7, 4},
        {"Team", 631, 200, kLeft, 10, 4},
        {"Contract Type", 631, 220, kLeft, 10, 4},
        {"Salary", 631, 240, kLeft, 10, 4},
        {"Date Joined", 631, 260, kLeft, 10, 4},
        {"Contract Ends", 631, 280, kLeft, 10, 4},
        {"Contract is to play limited overs matches only", 631, 300, kLeft, 10, 4},
        {"Oldbury Rovers", 781, 200, kLeft, 2, 1},
        {CPlayer::getContractStatusText(2), 781, 220, kLeft, 2, 1},
        {"9000", 781, 240, kLeft, 2, 1},
        {"-", 781, 260, kLeft, 2, 1},
        {"Oct " + std::to_string(year + 1), 781, 280, kLeft, 2, 1},
        {"Spring Bash contract (Apr/May)", 407, 410, kCentre, 7, 4},
        {"Salary / Seasons", 228, 430, kLeft, 10, 4},
        {"Ashby Castle / 25000 / 2", 373, 430, kLeft, 2, 4},
        {"Summer Slog contract (Dec/Jan)", 407, 470, kCentre, 7, 4},
        {kNoClub, 407, 490, kCentre, 10, 4},
        {"International contract", 815, 410, kCentre, 7, 4},
        {"All year round", 815, 430, kCentre, 7, 4},
        {"Player3 is one of 20 centrally contracted players with Eastland. He is free to play domestic cricket.", 620,
         460, kCentre, 2, 4, 1000, 510},
    };
    // The transfer rules are part of the expected page, since the player is not retiring.
    texts.insert(texts.end(), transfer.begin(), transfer.end());
    EXPECT_EQ("", differences(texts, pageTexts()));

    // Nothing held, retiring, signed by a club of the other half, in a
    // country without the system; the leagues' competitions are gone.
    x.mi_nhTeam = x.mi_shTeam = x.mi_islTeam = 0;
    x.mb_retired = 1;
    db_contractOffers.back().mi_offerTeam = 1005;
    g_profileSignedClub = 1005;
    // A limit of 0: the country is drawn as having no system.
    db_countries[0].mi_contractLimit = 0;
    // With the competitions cleared, neither league block is drawn.
    db_competitions.clear();
    draw(kProfileTabContract);
    // The page's panels stay the same with nothing to show in them.
    EXPECT_EQ("", differences(boxes, pageBoxes()));
    const std::vector<Shown> bare = {
        {"Northern Hemisphere contract", 407, 155, kCentre, 7, 4},
        {"April 1st - September 30th", 407, 175, kCentre, 7, 4},
        {kNoClub, 407, 230, kCentre, 10, 1},
        {"-", 373, 300, kLeft, 2, 1},
        {"Southern Hemisphere contract", 815, 155, kCentre, 7, 4},
        {"October 1st - March 31st", 815, 175, kCentre, 7, 4},
        {kNoClub, 815, 230, kCentre, 10, 1},
        {"International contract", 815, 410, kCentre, 7, 4},
        {"All year round", 815, 430, kCentre, 7, 4},
        {"Eastland do not have a central contracts system", 815, 460, kCentre, 10, 4},
        {"- This player is retiring at the end of the current season and is therefore not interested in any offers.",
         223, 590, kLeft, 2, 4},
    };
    EXPECT_EQ("", differences(bare, pageTexts()));

    // The southern block's run-out note has its own box; a rested player's
    // contract line says so.
    x.mi_shTeam = kClubB;
    x.mc_shContract.mi_years = 0;
    x.mb_restedByCountry = 1;
    // A limit of 14 and the rested flag change the wording of the contract line.
    db_countries[0].mi_contractLimit = 14;
    makeSeasonDate(375, 29, m_game.mo_date);
    draw(kProfileTabContract);
    const std::vector<Shown> page = pageTexts();
    for (const Shown& s : std::vector<Shown>{
             {kRunningOut, 631, 320, kLeft, 7, 1, 981, 440},
             {"Oct " + std::to_string(m_game.mo_date.mi_year), 781, 280, kLeft, 7, 1},
             {"Player3 is one of 14 centrally contracted players with Eastland. He is currently being ordered to rest.",
              620, 460, kCentre, 2, 4, 1000, 510}})
        EXPECT_TRUE(std::find(page.begin(), page.end(), s) != page.end()) << describe(s);
    // Without the player's contract flag the line says he is not one of the 14.
    x.mb_centralContract = 0;
    draw(kProfileTabContract);
    const std::vector<Shown> unlisted = pageTexts();
    const Shown notOne = {"Eastland centrally contract 14 players but Player3 is currently not one of them", 620, 460,
                          kCentre, 10, 4, 1000, 480};
    EXPECT_TRUE(std::find(unlisted.begin(), unlisted.end(), notOne) != unlisted.end()) << describe(notOne);
}

namespace {

// Fake sprites for the profile's pictures, with the application that holds
// them put in place and taken away again.
class FakeSprites {
public:
    // 300 blank sprites, so any sprite index the page asks for exists and can be told apart by its
    // address.
    FakeSprites()
    {
        for (int i = 0; i < 300; ++i)
            m_application.mvp_sprites.push_back(new CSprite);
        // The application in place is saved and this one is put in its place for the object's
        // lifetime.
        m_saved = g_application;
        g_application = &m_application;
    }
    // Puts the saved application back and clears the draw list before the sprites its items point
    // at are deleted.
    ~FakeSprites()
    {
        g_application = m_saved;
        g_profileDrawList.clear();
        for (CSprite* s : m_application.mvp_sprites)
            delete s;
        m_application.mvp_sprites.clear();
    }
    CApplication& application() { return m_application; }
    // Where the list shows sprite `number`, "x,y" each, in drawing order.
    std::vector<std::string> placesOf(int number) const
    {
        std::vector<std::string> out;
        // Checked against sprite addresses, not indexes: the draw list stores pointers.
        const CSprite* s = m_application.mvp_sprites[static_cast<size_t>(number)];
        for (const CDrawSpriteItem& item : g_profileDrawList.frontSprites())
            if (item.sprite == s)
                out.push_back(std::to_string(item.x) + "," + std::to_string(item.y));
        return out;
    }

private:
    CApplication m_application;
    CApplication* m_saved = nullptr;
};

using Places = std::vector<std::string>;

} // namespace

// The whole Details page of a keeper who bowls, with two nationalities,
// three clubs and a central contract, in a career: every text, every panel
// and line, every flag and icon, without the picture and beside it.
TEST_F(ProfileScreen, DetailsEveryItemWithAndWithoutThePicture)
{
    // Fake sprites for the flags and form icons; they are taken away again when the test ends.
    FakeSprites sprites;
    m_game.mi_gameMode = 1;
    CPlayer& x = p(3);
    x.mi_nationality = 1;
    x.mi_secondNationality = 2;
    x.mi_nhTeam = kClubA;
    x.mi_shTeam = 0;
    x.mi_islTeam = 1003;
    x.mi_bblTeam = 1004;
    x.mi_battingHand = 1;
    x.mi_fcPosition = 2;
    x.mi_loPosition = 7;
    x.mi_frontFoot = 61;
    x.mi_backFoot = 62;
    x.mi_offside = 63;
    x.mi_onside = 64;
    x.mi_vsPace = 65;
    x.mi_vsSpin = 66;
    x.mi_aggression = 67;
    x.mi_bowlingType = 4;
    x.mi_bowlSkill = 71;
    x.mi_consistency = 72;
    x.mi_variation = 73;
    x.mi_movement = 74;
    x.mi_keeper = 1;
    x.mi_throwing = 81;
    x.mi_speed = 82;
    x.mi_catchingNear = 83;
    x.mi_catchingFar = 84;
    x.mi_keepingCatching = 85;
    x.mi_keepingMovement = 86;
    x.mi_leadership = 44;
    x.mi_daysInjuredThisSeason = 12;
    x.mb_injured = 0;
    x.mf_fitness = 90.0f;
    x.mb_centralContract = 1;
    // Batting and bowling form at opposite ends, so the two form icons come from the form values
    // set here.
    x.mf_battingForm = -10.0f;
    x.mf_bowlingForm = 10.0f;
    // A known day gives a two-digit day before the month and year, then the age.
    const std::string born = "01 Jan 1985 (" + std::to_string(x.getAge()) + ")";
    // A local picture sprite; it is unhooked from the widgets before the fixture's TearDown
    // deletes them.
    CSprite picture;
    g_profileWidgets = new CProfileWidgets;
    g_profileWidgets->picture = &picture;
    for (const uint8_t shown : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "picture " << int(shown));
        g_profilePictureShown = shown;
        draw(kProfileTabDetails);
        const int f = shown ? 135 : 0;
        const int x0 = shown ? 450 : 230;
        // The Availability box's place: below the rows without the picture, beside it with.
        const int y0 = shown ? 170 : 560;
        std::vector<Shown> texts = {
            {"Personal", 233, f + 158, kLeft, 4, 4},
            {"First3", 400, f + 180, kLeft, 2, 1},
            {"F", 400, f + 200, kLeft, 2, 1},
            {"Player3", 400, f + 220, kLeft, 2, 1},
            {born, 400, f + 240, kLeft, 2, 1},
            {"Eastland", 400, f + 260, kLeft, 2, 1},
            {"Westmark", 400, f + 280, kLeft, 2, 1},
            {"Hamwick Town", 810, f + 180, kLeft, 2, 1},
            {"-", 810, f + 200, kLeft, 2, 1},
            {"Ashby Castle", 810, f + 220, kLeft, 2, 1},
            {"Brenton Rays", 810, f + 240, kLeft, 2, 1},
            {"LHB", 810, f + 260, kLeft, 2, 1},
            {x.getBowlingTypeText(), 810, f + 280, kLeft, 2, 1},
            {x.getFieldingPositionText(), 810, f + 300, kLeft, 2, 1},
            {x.getMoraleWord(), 830, f + 500, kLeft, 2, 1},
            {"44", 830, f + 520, kLeft, 2, 1},
            {"12", 830, f + 540, kLeft, 2, 1},
            {"Batting", 233, f + 320, kLeft, 4, 4},
            {"Opener", 398, f + 340, kLeft, 2, 1},
            {"Lower Order", 398, f + 360, kLeft, 2, 1},
            {"Batting Form", 233, f + 525, kLeft, 10, 4},
            {"Bowling", 525, f + 320, kLeft, 4, 4},
            {x.getBowlingTypeText(), 737, f + 340, kRight, 2, 1},
            {"Bowling Form", 525, f + 445, kLeft, 10, 4},
            {"Fielding", 777, f + 320, kLeft, 4, 4},
            {"Availability", x0 + 5, y0, kLeft, 7, 4},
            {"Not on international duty", x0 + 5, y0 + 20, kLeft, 2, 1},
            {"90 per cent fit", x0 + 5, y0 + 40, kLeft, 2, 1},
            {"Centrally contracted to Eastland", x0 + 5, y0 + 60, kLeft, 7, 1},
        };
        std::vector<Box> boxes = {
            {true, 167, 150, 1019, 715},
            {false, 210, f + 175, 986, f + 177, 2},
            {false, 210, f + 337, 986, f + 339, 2},
            {true, 228, f + 518, 518, f + 547},
            {true, 520, f + 438, 770, f + 467},
            {true, x0, y0 + 18, 968, y0 + 80},
            {false, 210, shown ? 158 : 578, 986, shown ? 160 : 580, 2},
        };
        // Labelled rows: the label in its block, the panel across the block.
        const struct {
            const char* label;
            int labelX, y, left, right;
        } rows[] = {
            {"First Name", 233, 180, 228, 646},         {"Initials", 233, 200, 228, 646},
            {"Surname", 233, 220, 228, 646},            {"Date of Birth (Age)", 233, 240, 228, 646},
            {"Nationality", 233, 260, 228, 646},        {"Other Nationality", 233, 280, 228, 646},
            {"Team (NH)", 653, 180, 648, 968},          {"Team (SH)", 653, 200, 648, 968},
            {"Team (ISL)", 653, 220, 648, 968},         {"Team (BBL)", 653, 240, 648, 968},
            {"Batting Type", 653, 260, 648, 968},       {"Bowling Type", 653, 280, 648, 968},
            {"Fielding Type", 653, 300, 648, 968},      {"Morale", 623, 500, 615, 930},
            {"Leadership", 623, 520, 615, 930},         {"Days Injured (This Season)", 623, 540, 615, 930},
            {"Position (FC)", 233, 340, 228, 518},      {"Position (OD/T20)", 233, 360, 228, 518},
            {"Front foot", 233, 380, 228, 518},         {"Back foot", 233, 400, 228, 518},
            {"Offside shots", 233, 420, 228, 518},      {"Onside shots", 233, 440, 228, 518},
            {"Playing pace", 233, 460, 228, 518},       {"Playing spin", 233, 480, 228, 518},
            {"Aggression", 233, 500, 228, 518},         {"Type", 525, 340, 520, 770},
            {"Skill", 525, 360, 520, 770},              {"Consistency", 525, 380, 520, 770},
            {"Variation", 525, 400, 520, 770},          {"Movement", 525, 420, 520, 770},
            {"Wicket Keeper", 777, 340, 772, 968},      {"Throwing accuracy", 777, 360, 772, 968},
            {"Speed", 777, 380, 772, 968},              {"Catching (near)", 777, 400, 772, 968},
            {"Catching (far)", 777, 420, 772, 968},     {"Keeping Catching", 777, 440, 772, 968},
            {"Keeping Movement", 777, 460, 772, 968},
        };
        for (const auto& r : rows) {
            texts.push_back({r.label, r.labelX, f + r.y, kLeft, 10, 4});
            boxes.push_back({true, r.left, f + r.y - 2, r.right, f + r.y + 17});
        }
        // Skill values, right-aligned at their block's value edge.
        const struct {
            int x, y, value;
        } skills[] = {{415, 380, 61}, {415, 400, 62}, {415, 420, 63}, {415, 440, 64}, {415, 460, 65},
                      {415, 480, 66}, {415, 500, 67}, {737, 360, 71}, {737, 380, 72}, {737, 400, 73},
                      {737, 420, 74}, {954, 360, 81}, {954, 380, 82}, {954, 400, 83}, {954, 420, 84},
                      {954, 440, 85}, {954, 460, 86}};
        for (const auto& s : skills)
            texts.push_back({std::to_string(s.value), s.x, f + s.y, kRight, 2, 1});
        EXPECT_EQ("", differences(texts, pageTexts()));
        EXPECT_EQ("", differences(boxes, pageBoxes()));
        // The flags of both nationalities from the profile's set, the form
        // icons in their boxes, the picture at the top left.
        EXPECT_EQ((Places{"932,37"}), sprites.placesOf(getTeamLogoSprite(1, 0)));
        // Both nationalities' flags at 580 on their rows, shifted with the page.
        EXPECT_EQ((Places{"580," + std::to_string(f + 258)}), sprites.placesOf(getTeamLogoSprite(1, 1)));
        EXPECT_EQ((Places{"580," + std::to_string(f + 278)}), sprites.placesOf(getTeamLogoSprite(2, 1)));
        EXPECT_EQ((Places{"395," + std::to_string(f + 523)}), sprites.placesOf(getBattingFormIcon(3)));
        EXPECT_EQ((Places{"717," + std::to_string(f + 443)}), sprites.placesOf(getBowlingFormIcon(3)));
        bool pictured = false;
        for (const CDrawSpriteItem& item : g_profileDrawList.frontSprites())
            if (item.sprite == &picture) {
                pictured = true;
                // The picture is drawn at 230, 166, and only when shown.
                EXPECT_EQ(230, item.x);
                EXPECT_EQ(166, item.y);
            }
        EXPECT_EQ(shown == 1, pictured);
    }
    g_profileWidgets->picture = nullptr;
    g_profilePictureShown = 0;
}

// The Details page of a player whose skills are hidden, who does not bowl
// and keeps only now and then, injured and playing today: the rows that
// stay and the lines that change.
TEST_F(ProfileScreen, DetailsOfAHiddenNonBowlerInjuredAndPlaying)
{
    m_game.mi_gameMode = 1;
    CPlayer& x = p(3);
    x.mi_nationality = 5;
    x.mi_secondNationality = 0;
    x.mi_nhTeam = x.mi_shTeam = x.mi_islTeam = x.mi_bblTeam = 0;
    // Batting hand 2 shows as " " in the batting type.
    x.mi_battingHand = 2;
    x.mi_bowlingType = 0;
    x.mi_keeper = 2;
    // Injured, retired from Tests and T20 internationals, and playing today: all three lines of
    // the Availability box change.
    x.mb_injured = 1;
    x.mb_retiredTest = 1;
    x.mb_retiredT20i = 1;
    CMatch& today = addMatch(55, kMatchTwenty, 499, kClubA, kClubB, 0, false);
    today.mi_ground = kGroundB;
    for (CGround& g : db_grounds)
        copyFieldText(g.ms_town, (std::string("Town of ") + g.ms_name).c_str());
    x.mi_currentMatch = 55;
    // The world's injuries are swapped out and restored at the end, so the ids below name these
    // two records.
    std::vector<CInjury> savedInjuries;
    savedInjuries.swap(db_injuries);
    db_injuries.push_back({2, "Sore back", 5});
    db_injuries.push_back({3, "Torn hamstring", 20});
    // Injury 3 with 9 days left is described as "about ten days" of a torn hamstring.
    x.mi_injuryId = 3;
    x.mi_injuryDays = 9;
    g_profileHideSkills = 1;
    g_profilePictureShown = 0;
    draw(kProfileTabDetails);
    const std::vector<Shown> page = pageTexts();
    const auto has = [&page](const Shown& s) { return std::find(page.begin(), page.end(), s) != page.end(); };
    // The text at a place, or "(none)".
    const auto at = [&page](int x, int y) {
        for (const Shown& s : page)
            if (s.x == x && s.y == y)
                return s.text;
        return std::string("(none)");
    };
    EXPECT_TRUE(has({"Surname", 233, 200, kLeft, 10, 4}));
    EXPECT_TRUE(has({"Player3", 400, 200, kLeft, 2, 1}));
    EXPECT_EQ("(none)", at(233, 220));
    EXPECT_TRUE(has({"-", 400, 280, kLeft, 2, 1}));
    for (int y : {180, 200, 220, 240})
        EXPECT_TRUE(has({"-", 810, y, kLeft, 2, 1})) << y;
    // The batting type value for hand 2.
    EXPECT_TRUE(has({" ", 810, 260, kLeft, 2, 1}));
    EXPECT_TRUE(has({"Occasional Keeper", 777, 340, kLeft, 10, 4}));
    // Hidden skills: no skill rows, no bowling form; the batting form stays.
    for (const char* gone : {"Front foot", "Aggression", "Skill", "Bowling Form", "Throwing accuracy",
                             "Keeping Catching", "Keeping Movement"})
        EXPECT_EQ(std::find_if(page.begin(), page.end(), [gone](const Shown& s) { return s.text == gone; }),
                  page.end())
            << gone;
    EXPECT_TRUE(has({"Batting Form", 233, 525, kLeft, 10, 4}));
    EXPECT_TRUE(has({"Type", 525, 340, kLeft, 10, 4}));
    EXPECT_TRUE(has({"Retired from test and T20 international cricket", 235, 580, kLeft, 7, 1}));
    // The injury line is drawn in colour 1.
    EXPECT_TRUE(has({"Out for about ten days with Torn hamstring", 235, 600, kLeft, 1, 1}));
    EXPECT_TRUE(has({"Currently playing in Town of Quarry Oval in the HAM v OLD game", 235, 620, kLeft, 4, 4}));

    // Shown skills of a non-bowler: the bowling Type row alone; bowling
    // types 1 and 6 bound the bowlers.
    g_profileHideSkills = 0;
    // Types 1 to 6 count as bowlers and show the Skill row; 0 and 7 do not.
    for (const int32_t type : {0, 1, 6, 7}) {
        x.mi_bowlingType = type;
        draw(kProfileTabDetails);
        const std::vector<Shown> rows = pageTexts();
        const bool bowler = std::find_if(rows.begin(), rows.end(), [](const Shown& s) {
                                return s.text == "Skill" && s.x == 525 && s.y == 360;
                            }) != rows.end();
        EXPECT_EQ(type >= 1 && type <= 6, bowler) << type;
    }
    // The match, the hidden flag and the injuries are put back for later tests.
    x.mi_currentMatch = -1;
    g_profileHideSkills = 0;
    db_injuries.swap(savedInjuries);
}

// The whole comparison page: every row's label, panel and both values, and
// each skill row's bar in its three colours, ending half a point a pixel
// from the centre (truncated toward zero).
TEST_F(ProfileScreen, ComparisonEveryRowValueAndBar)
{
    g_comparisonPlayer = 5;
    CPlayer& a = p(3);
    CPlayer& b = p(5);
    a.mi_secondNationality = 2;
    b.mi_secondNationality = 0;
    a.mi_birthDay = 14;
    a.mi_birthMonth = 3;
    // Player 5's birth is known to the month only, so his date reads "Nov 1985".
    b.mi_birthDay = -1;
    b.mi_birthMonth = 11;
    a.mi_battingHand = 0;
    // Batting hand 2 shows as "( )" after the position.
    b.mi_battingHand = 2;
    a.mi_fcPosition = 4;
    b.mi_fcPosition = 9;
    a.mi_keeper = 1;
    b.mi_keeper = 0;
    b.mi_bowlingType = 1;
    int32_t CPlayer::*const skills[17] = {
        &CPlayer::mi_frontFoot, &CPlayer::mi_backFoot,     &CPlayer::mi_offside,     &CPlayer::mi_onside,
        &CPlayer::mi_vsPace,    &CPlayer::mi_vsSpin,       &CPlayer::mi_aggression,  &CPlayer::mi_bowlSkill,
        &CPlayer::mi_consistency, &CPlayer::mi_variation,  &CPlayer::mi_movement,    &CPlayer::mi_throwing,
        &CPlayer::mi_speed,     &CPlayer::mi_catchingNear, &CPlayer::mi_catchingFar, &CPlayer::mi_keepingCatching,
        &CPlayer::mi_keepingMovement};
    // Differences both ways, odd and even, and none.
    const int32_t differences17[17] = {0, 1, -1, 2, -3, 40, -40, 7, -9, 25, -26, 99, -99, 13, -14, 5, -6};
    for (int k = 0; k < 17; ++k) {
        a.*skills[k] = 50 + k;
        // b = a - difference, so a - b is exactly the table's value.
        b.*skills[k] = 50 + k - differences17[k];
    }
    draw(kProfileTabComparison);
    std::vector<Shown> texts;
    std::vector<Box> boxes = {{true, 167, 150, 1019, 715}};
    const struct {
        int y;
        const char* label;
        std::string a, b;  // both empty: a heading
    } rows[] = {
        {150, "Basic", "", ""},
        {170, "Name", "First3 Player3", "First5 Player5"},
        {190, "First Nationality", "Eastland", "Eastland"},
        {210, "Second Nationality", "Westmark", "-"},
        {230, "DOB (Age)", "14 Mar 1985 (" + std::to_string(a.getAge()) + ")",
         "Nov 1985 (" + std::to_string(b.getAge()) + ")"},
        {250, "Batting Style", "Top Order (RHB)", "Lower Order ( )"},
        {270, "Bowling Classification", a.getBowlingTypeText(), b.getBowlingTypeText()},
        {290, "Fielding Position", a.getFieldingPositionText(), b.getFieldingPositionText()},
        {310, "Batting Attributes", "", ""},
        {470, "Bowling Attributes", "", ""},
        {570, "Fielding Attributes", "", ""},
    };
    for (const auto& r : rows) {
        const bool heading = r.a.empty();
        texts.push_back({r.label, 210, r.y, kLeft, heading ? 4 : 10, 4});
        boxes.push_back({true, 209, r.y, 1017, r.y + 19});
        if (heading)
            continue;
        texts.push_back({r.a, 500, r.y, kLeft, 2, 1});
        texts.push_back({r.b, 800, r.y, kLeft, 2, 1});
    }
    const char* skillLabels[17] = {"Front foot",      "Back foot",         "Offside shots",  "Onside shots",
                                   "Playing pace",    "Playing spin",      "Scoring speed",  "Skill",
                                   "Consistency",     "Variation",         "Movement",       "Throwing Accuracy",
                                   "Speed",           "Catching (near)",   "Catching (far)", "Keeping Catching",
                                   "Keeping Movement"};
    const int skillY[17] = {330, 350, 370, 390, 410, 430, 450, 490, 510, 530, 550, 590, 610, 630, 650, 670, 690};
    // The bar's right end by the table of differences: 1 and -1 stay at the
    // centre, 40 reaches 670, -99 reaches 601.
    const int ends[17] = {650, 650, 650, 651, 649, 670, 630, 653, 646, 662, 637, 699, 601, 656, 643, 652, 647};
    for (int k = 0; k < 17; ++k) {
        const int y = skillY[k];
        texts.push_back({skillLabels[k], 210, y, kLeft, 10, 4});
        texts.push_back({std::to_string(a.*skills[k]), 500, y, kLeft, 2, 1});
        texts.push_back({std::to_string(b.*skills[k]), 800, y, kLeft, 2, 1});
        boxes.push_back({true, 209, y, 1017, y + 19});
        boxes.push_back({false, 550, y + 5, 750, y + 15, 10});
        // The bar is drawn from 550 to its end, over the colour-10 ground, with the centre mark in
        // colour 5 on top.
        boxes.push_back({false, 550, y + 5, ends[k], y + 15, 17});
        boxes.push_back({false, 650, y + 4, 651, y + 16, 5});
    }
    EXPECT_EQ("", differences(texts, pageTexts()));
    EXPECT_EQ("", differences(boxes, pageBoxes()));
    // The bar's pieces in drawing order: ground, bar, centre mark.
    g_profileDrawList.clear();
    // -7 halves to -3, truncated toward zero, so the bar ends at 647.
    drawComparisonBar(-7, 400);
    ASSERT_EQ(3u, g_profileDrawList.shapes().size());
    EXPECT_EQ(10, g_profileDrawList.shapes()[0].colour);
    EXPECT_EQ(17, g_profileDrawList.shapes()[1].colour);
    EXPECT_EQ(647, g_profileDrawList.shapes()[1].x2);
    EXPECT_EQ(5, g_profileDrawList.shapes()[2].colour);
}

// The whole History page of a view, batting and bowling: the rule, the
// headings, the title, each season row (one club by its full name, two or
// three teams by their short names, a national side too) with its season's
// name, and the career row of the view's block with its lines.
TEST_F(ProfileScreen, HistoryEveryItemOfBothDisciplines)
{
    g_profileWidgets = new CProfileWidgets;
    std::vector<CSeason> savedSeasons;
    // The world's seasons are swapped for two named ones, so each season row shows its name.
    savedSeasons.swap(db_seasons);
    db_seasons.push_back({374, "2012"});
    db_seasons.push_back({375, "2012/13"});
    CHistoryRecord one;
    one.mi_teams[0] = kClubA;
    one.mi_teams[1] = one.mi_teams[2] = -1;
    one.mi_extraA = 374;
    one.mi_matches = 3;
    one.mi_innings = 5;
    one.mi_notOuts = 1;
    one.mi_runs = 88;
    one.mf_battingAverage = 22.0f;
    one.mi_highScore = 40;
    one.mi_hundreds = 0;
    one.mi_fifties = 0;
    one.mi_catches = 2;
    one.mi_stumpings = 1;
    one.mi_ballsBowled = 60;
    one.mi_runsConceded = 51;
    one.mi_wickets = 0;
    one.mf_bowlingAverage = kNoFigure;
    one.mf_bowlingStrikeRate = kNoFigure;
    one.md_economyRate = kNoFigure;
    CHistoryRecord two = one;
    // Team 2 is a national side; with club B it shows as "WES / OLD".
    two.mi_teams[0] = 2;
    two.mi_teams[1] = kClubB;
    two.mi_extraA = 375;
    // An average of -1 shows "-".
    two.mf_battingAverage = -1.0f;
    two.mi_ballsBowled = 61;
    two.mi_wickets = 3;
    two.mi_bestWickets = 2;
    two.mi_bestRuns = 9;
    two.mf_bowlingAverage = 17.0f;
    two.mf_bowlingStrikeRate = 20.33f;
    two.md_economyRate = 5.02;
    g_historyRows = {one, two};
    CHistoryRecord career = one;
    career.mi_runs = 1234;
    career.mi_ballsBowled = 600;
    career.mi_bestWickets = 5;
    career.mi_bestRuns = 30;
    // Career block 4 feeds the career row of the ODI views 99109 and 99110.
    p(3).mc_stats[4] = career;

    const std::vector<Shown> common = {
        {"Team", 220, 180, kLeft, 4, 4},
        {"Season", 380, 180, kLeft, 4, 4},
        {"Hamwick Town", 220, 200, kLeft, 2, 1},
        {"2012", 380, 200, kLeft, 2, 1},
        {"WES / OLD", 220, 220, kLeft, 2, 1},
        {"2012/13", 380, 220, kLeft, 2, 1},
        {"Career", 380, 280, kLeft, 2, 1},
    };
    const std::vector<Box> boxes = {
        {true, 167, 150, 1019, 715},     {false, 210, 198, 980, 200, 2}, {true, 218, 200, 972, 217},
        {true, 218, 220, 972, 237},      {true, 218, 280, 972, 300},     {false, 210, 278, 980, 280, 2},
        {false, 210, 298, 980, 300, 2},
    };
    // Builds a season row's cells, centred in font 1; the given column is highlighted in colour 7
    // unless it holds "-".
    const auto row = [](int y, const std::vector<std::pair<int, std::string>>& cells, int highlighted) {
        std::vector<Shown> out;
        for (const auto& c : cells)
            out.push_back({c.second, c.first, y, kCentre, c.first == highlighted && c.second != "-" ? 7 : 2, 1});
        return out;
    };
    // Builds the headings, centred in colour 4 and font 4 on row 180.
    const auto heads = [](const std::vector<std::pair<int, std::string>>& cells) {
        std::vector<Shown> out;
        for (const auto& c : cells)
            out.push_back({c.second, c.first, 180, kCentre, 4, 4});
        return out;
    };
    struct View {
        int32_t code;
        const char* title;
        std::vector<Shown> extra;
    };
    std::vector<View> views;
    {
        View v{99109, "Player History - ODI Batting Statistics by Season", {}};
        for (const auto& part :
             {heads({{485, "M"}, {525, "Inns"}, {565, "NO"}, {625, "Runs"}, {690, "Ave"}, {755, "HS"},
                     {805, "100s"}, {855, "50s"}, {905, "Ct"}, {955, "St"}}),
              row(200, {{485, "3"}, {525, "5"}, {565, "1"}, {625, "88"}, {690, "22.00"}, {755, "40"}, {805, "0"},
                        {855, "0"}, {905, "2"}, {955, "1"}}, 690),
              row(220, {{485, "3"}, {525, "5"}, {565, "1"}, {625, "88"}, {690, "-"}, {755, "40"}, {805, "0"},
                        {855, "0"}, {905, "2"}, {955, "1"}}, 690),
              row(280, {{485, "3"}, {525, "5"}, {565, "1"}, {625, "1234"}, {690, "22.00"}, {755, "40"}, {805, "0"},
                        {855, "0"}, {905, "2"}, {955, "1"}}, 690)})
            v.extra.insert(v.extra.end(), part.begin(), part.end());
        views.push_back(v);
    }
    {
        View v{99110, "Player History - ODI Bowling Statistics by Season", {}};
        for (const auto& part :
             {heads({{505, "Overs"}, {585, "Runs"}, {645, "W"}, {705, "Ave"}, {765, "BB"}, {815, "5w"},
                     {855, "10w"}, {905, "SR"}, {955, "Eco"}}),
              row(200, {{505, "10.0"}, {585, "51"}, {645, "0"}, {705, "-"}, {765, "-"}, {815, "0"}, {855, "0"},
                        {905, "-"}, {955, "-"}}, 0),
              row(220, {{505, "10.1"}, {585, "51"}, {645, "3"}, {705, "17.00"}, {765, "2-9"}, {815, "0"},
                        {855, "0"}, {905, "20.33"}, {955, "5.02"}}, 0),
              row(280, {{505, "100.0"}, {585, "51"}, {645, "0"}, {705, "-"}, {765, "5-30"}, {815, "0"}, {855, "0"},
                        {905, "-"}, {955, "-"}}, 0)})
            v.extra.insert(v.extra.end(), part.begin(), part.end());
        // The three rates are highlighted figures.
        for (Shown& s : v.extra)
            if (s.y == 220 && (s.x == 705 || s.x == 905 || s.x == 955))
                s.colour = 7;
        views.push_back(v);
    }
    for (const View& v : views) {
        SCOPED_TRACE(v.code);
        g_profileHistoryView = v.code;
        draw(kProfileTabHistory);
        std::vector<Shown> texts = common;
        texts.push_back({v.title, 240, 150, kLeft, 2, 4});
        texts.insert(texts.end(), v.extra.begin(), v.extra.end());
        EXPECT_EQ("", differences(texts, pageTexts()));
        EXPECT_EQ("", differences(boxes, pageBoxes()));
    }
    // Every view's title and discipline.
    const char* titles[12] = {"First Class Batting", "First Class Bowling", "List A Batting", "List A Bowling",
                              "T20 Batting",         "T20 Bowling",         "Test Match Batting", "Test Match Bowling",
                              "ODI Batting",         "ODI Bowling",         "T20 Batting",      "T20 Bowling"};
    // Views 99101 to 99112 alternate batting and bowling, so even views open with "M" at 485 and
    // odd ones with "Overs" at 505.
    for (int k = 0; k < 12; ++k) {
        g_profileHistoryView = 99101 + k;
        draw(kProfileTabHistory);
        const CDrawTextItem* title = textAt(240, 150);
        ASSERT_NE(nullptr, title) << k;
        EXPECT_EQ(std::string("Player History - ") + titles[k] + " Statistics by Season", title->text);
        EXPECT_EQ(k % 2 == 0 ? "M" : "Overs", textAt(k % 2 == 0 ? 485 : 505, 180) ? textAt(k % 2 == 0 ? 485 : 505, 180)->text : "")
            << k;
    }
    // The seasons are restored.
    db_seasons.swap(savedSeasons);
}

// Offering a contract and approaching a player hand over to the contract
// negotiation screen: while no screen serves it, both items are greyed; with
// one registered they are offered like any other item.
TEST_F(ProfileScreen, ContractItemsWaitForTheNegotiationScreen)
{
    std::vector<CCoach> savedCoaches;
    savedCoaches.swap(db_coaches);
    db_coaches.emplace_back();
    // The user's coach runs club A, a northern club; other teams lose their kind so only the
    // club's own players count as his.
    db_coaches[0].mi_club = kClubA;
    m_game.mi_userCoach = 0;
    for (CTeam& team : db_teams) {
        team.mi_kind = -1;
        if (team.mi_id == kClubA)
            team.mi_class = TEAM_CLASS_NORTHERN;
    }
    // An application without the negotiation screen until the second pass registers one.
    CApplication application;
    CApplication* saved = g_application;
    g_application = &application;
    g_profileWidgets = new CProfileWidgets;
    // Player 3 of the user's club, player 5 of another.
    p(3).mi_nhTeam = kClubA;
    p(5).mi_nhTeam = kClubB;
    const auto greyed = [](int32_t code) {
        for (const CListItem& item : g_profileWidgets->actionsMenu.mv_items)
            if (item.mi_id == code)
                return int(item.mb_greyed);
        return -1;  // not offered
    };
    for (const bool served : {false, true}) {
        SCOPED_TRACE(served);
        if (served) {
            // A record with only the negotiation id is enough to count as served.
            CScreenRecord negotiation;
            negotiation.mi_id = kNegotiationScreen;
            registerScreen(negotiation, application.mvo_screens);
        }
        g_selectedPlayer = 3;
        buildPlayerActionsMenu();
        // The contract offer greys while no screen serves it; releasing stays open either way.
        EXPECT_EQ(served ? 0 : 1, greyed(ACTION_OFFER_CONTRACT));
        EXPECT_EQ(0, greyed(ACTION_RELEASE));
        g_selectedPlayer = 5;
        buildPlayerActionsMenu();
        // Player 5 of another club gets the approach item, greyed on the same rule.
        EXPECT_EQ(served ? 0 : 1, greyed(ACTION_APPROACH));
        EXPECT_EQ(0, greyed(ACTION_SET_COMPARISON));
    }
    g_application = saved;
    db_coaches.swap(savedCoaches);
}

// A player released from the user's club is no longer his to manage: the
// actions menu then holds "Approach to sign" alone (greyed while no
// negotiation screen serves it), none of the items it had before.
TEST_F(ProfileScreen, AReleasedPlayerIsOfferedOnlyTheApproach)
{
    std::vector<CCoach> savedCoaches;
    savedCoaches.swap(db_coaches);
    db_coaches.emplace_back();
    db_coaches[0].mi_club = kClubA;
    m_game.mi_userCoach = 0;
    for (CTeam& team : db_teams) {
        team.mi_kind = -1;
        if (team.mi_id == kClubA)
            team.mi_class = TEAM_CLASS_NORTHERN;
    }
    // Fifteen players under contract: one may go.
    CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(kClubA))];
    std::fill(std::begin(club.mi_squad), std::end(club.mi_squad), -1);
    for (int32_t k = 0; k < 15; ++k) {
        club.mi_squad[k] = k;
        p(k).mi_nhTeam = kClubA;
    }
    std::vector<CPopupMessage> savedPopups;
    // The popups are swapped out so the release message is the last one, then restored.
    savedPopups.swap(g_popupMessages);
    g_profileWidgets = new CProfileWidgets;
    g_selectedPlayer = 3;
    buildPlayerActionsMenu();
    const std::vector<CListItem>& items = g_profileWidgets->actionsMenu.mv_items;
    ASSERT_TRUE(std::any_of(items.begin(), items.end(), [](const CListItem& i) { return i.mi_id == ACTION_RELEASE; }));

    // Saying yes to the release dialog releases player 3 and rebuilds the menu.
    answerReleaseDialog(true);
    EXPECT_EQ(0, p(3).mi_nhTeam);
    // The rebuilt menu holds only the approach item, greyed without a negotiation screen.
    ASSERT_EQ(1u, items.size());
    EXPECT_STREQ("Approach to sign", items[0].ms_text);
    EXPECT_EQ(ACTION_APPROACH, items[0].mi_id);
    EXPECT_EQ(1, items[0].mb_greyed);
    ASSERT_FALSE(g_popupMessages.empty());
    EXPECT_STREQ("Player has been released from contract", g_popupMessages.back().ms_text);

    g_popupMessages.swap(savedPopups);
    db_coaches.swap(savedCoaches);
}

// The frame's reactions as the shell runs the profile: each tab button sets
// its code, header and widgets; the history list's choice sets the view and
// its caption; the Actions button opens the menu below it; the club links,
// tested in the order 1, 3, 4, 2, and the country links open their screens;
// an inactive player's Actions button is disabled on every tab.
TEST_F(ProfileScreen, FrameReactionsOfTabsListLinksAndActions)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    ASSERT_NE(nullptr, SDL_SetVideoMode(1024, 768, 16, 0));
    CApplication application;
    CWindow window;
    CApplication* savedApplication = g_application;
    CWindow* savedWindow = g_window;
    const int32_t savedTeam = g_selectedTeam;
    const int32_t savedCountry = g_selectedCountry;
    g_application = &application;
    g_window = &window;
    registerScreen(profileScreenRecord(), application.mvo_screens);
    // The team screen and the screen the country links open here are registered as targets.
    for (const int id : {static_cast<int>(kTeamScreen), 123}) {
        CScreenRecord other;
        other.mi_id = id;
        registerScreen(other, application.mvo_screens);
    }
    std::vector<CSeason> savedSeasons;
    savedSeasons.swap(db_seasons);
    // A name for the current season, so the Season tab's header reads "Current Season: 2012/13".
    db_seasons.push_back({m_game.mo_date.mi_season, "2012/13"});
    m_game.mi_gameMode = 1;
    CPlayer& x = p(3);
    x.mi_nhTeam = 0;
    x.mi_shTeam = kClubB;
    x.mi_islTeam = 1003;
    x.mi_bblTeam = 0;
    // Two nationalities, so both country links have a country to open.
    x.mi_nationality = 1;
    x.mi_secondNationality = 2;
    // Switches to the profile through the shell and returns the widgets its entry made.
    const auto show = [&application]() {
        setScreen(&application, kProfileScreen);
        return g_profileWidgets;
    };
    CProfileWidgets* w = show();
    ASSERT_NE(nullptr, w);

    const struct {
        int button;
        int32_t code;
        const char* header;
    } tabs[] = {{1, kProfileTabForm, "Form"},           {2, kProfileTabCareer, "Career Averages"},
                {3, kProfileTabSeason, "Current Season: 2012/13"}, {4, kProfileTabContract, "Contracts"},
                {5, kProfileTabHistory, "History"},     {0, kProfileTabDetails, "Details"}};
    // Each tab click is handled by one tick: the tab code and header change, the button is
    // released, and the history list and country links show only on their pages.
    for (const auto& t : tabs) {
        SCOPED_TRACE(t.header);
        w->tabs[t.button].mi_state = GUI_CLICKED;
        window.mp_update();
        EXPECT_EQ(MENU_CLOSED, w->actionsMenu.mi_mode) << "the Actions menu waits for its button";
        EXPECT_EQ(t.code, g_profileTab);
        EXPECT_STREQ(t.header, w->header.ms_caption);
        EXPECT_EQ(GUI_NORMAL, w->tabs[t.button].mi_state);
        EXPECT_EQ(t.code == kProfileTabHistory ? 1 : 0, w->historyList.mb_visible);
        EXPECT_EQ(t.code == kProfileTabDetails ? 1 : 0, w->countrySpots[0].mb_visible);
    }

    // The history list's fourth item.
    w->tabs[5].mi_state = GUI_CLICKED;
    window.mp_update();
    // Item 4 of the history list selects view 99104.
    w->historyList.selectById(4);
    w->historyList.mi_mode = DROPDOWN_PICKED;
    window.mp_update();
    EXPECT_EQ(99104, g_profileHistoryView);
    EXPECT_STREQ("List A Bowling", w->historyList.ms_caption);
    EXPECT_NE(DROPDOWN_PICKED, w->historyList.mi_mode);

    // The Actions button opens the menu 120 pixels left of it, a pixel below.
    w->actionsTab.mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(MENU_OPEN, w->actionsMenu.mi_mode);
    // The menu opens at 904 - 120 = 784, and at 81 + 33 + 1 = 115, a pixel below the tab.
    EXPECT_EQ(904 - 120, w->actionsMenu.mi_x);
    EXPECT_EQ(81 + 33 + 1, w->actionsMenu.mi_y);
    EXPECT_EQ(GUI_NORMAL, w->actionsTab.mi_state);

    // Club links: spot 3 before spot 2; a spot without its club does nothing.
    g_selectedTeam = -1;
    // Spot 0 is the northern club, which is 0 here, so the click does nothing.
    w->teamSpots[0].mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(kProfileScreen, application.mi_screenId);
    EXPECT_EQ(-1, g_selectedTeam);
    w->teamSpots[0].mi_state = GUI_NORMAL;
    w->teamSpots[1].mi_state = GUI_CLICKED;
    // Spots 1 and 2 clicked together: the ISL club behind spot 2 is opened.
    w->teamSpots[2].mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(kTeamScreen, application.mi_screenId);
    EXPECT_EQ(1003, g_selectedTeam);
    // The switch left the profile, so it is shown again for the next link.
    w = show();
    ASSERT_NE(nullptr, w);
    w->teamSpots[1].mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(kClubB, g_selectedTeam);
    // Country links: the second nationality's spot.
    w = show();
    // The second country spot opens the second nationality's country.
    w->countrySpots[1].mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(123, application.mi_screenId);
    EXPECT_EQ(2, g_selectedCountry);
    // With no second nationality the same spot does nothing.
    x.mi_secondNationality = 0;
    w = show();
    g_selectedCountry = -1;
    w->countrySpots[1].mi_state = GUI_CLICKED;
    window.mp_update();
    EXPECT_EQ(kProfileScreen, application.mi_screenId);
    EXPECT_EQ(-1, g_selectedCountry);

    // An inactive player: the Actions button is disabled on every tab.
    x.mi_auxA = 1;
    for (const int32_t code : {kProfileTabDetails, kProfileTabForm, kProfileTabContract, kProfileTabHistory}) {
        // The button is enabled before each showing, so each tab has to disable it afresh.
        w->actionsTab.enable();
        g_profileTab = code;
        showProfileTab();
        EXPECT_EQ(1, w->actionsTab.mb_disabled) << code;
    }
    x.mi_auxA = 0;
    g_profileTab = kProfileTabForm;
    w->actionsTab.enable();
    showProfileTab();
    EXPECT_EQ(0, w->actionsTab.mb_disabled);

    // Leave through the window before restoring the globals the screen used.
    window.mp_leave();
    db_seasons.swap(savedSeasons);
    g_selectedTeam = savedTeam;
    g_selectedCountry = savedCountry;
    g_application = savedApplication;
    g_window = savedWindow;
    g_profilePictureShown = 0;
    SDL_Quit();
}

// The profile's widgets as made: tab captions, hints and style, the history
// list's twelve items, the links' hints, the widget block's members; in a
// custom series only three tabs, the season tab named for the series, and no
// club links.
TEST_F(ProfileScreen, CaptionsHintsAndTheBlockInACareerAndASeries)
{
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    ASSERT_EQ(0, SDL_Init(SDL_INIT_VIDEO));
    ASSERT_NE(nullptr, SDL_SetVideoMode(1024, 768, 16, 0));
    const CScreenRecord record = profileScreenRecord();
    const char* captions[6] = {"Details", "Form", "Career Stats", "Season Stats", "Contract", "History"};
    const char* hints[6] = {"View personal details and skill ratings", "View latest performances",
                            "View career statistics",                  "View seasonal statistics",
                            "View contract/transfer information",      "View player history"};
    const char* items[12] = {"First Class Batting", "First Class Bowling", "List A Batting",     "List A Bowling",
                             "T20 Batting",         "T20 Bowling",         "Test Match Batting", "Test Match Bowling",
                             "One Day Batting",     "One Day Bowling",     "T20I Batting",       "T20I Bowling"};
    p(3).mi_nhTeam = kClubA;
    p(3).mi_secondNationality = 2;
    // Whether the widget is among the block's members.
    const auto inBlock = [](const CGUIObject* o) {
        return std::find(g_profileBlock.mvp_widgets.begin(), g_profileBlock.mvp_widgets.end(), o) !=
               g_profileBlock.mvp_widgets.end();
    };
    for (const int32_t mode : {1, kGameModeCustomSeries}) {
        SCOPED_TRACE(mode);
        const bool custom = mode == kGameModeCustomSeries;
        m_game.mi_gameMode = mode;
        record.mp_enter();
        ASSERT_NE(nullptr, g_profileWidgets);
        CProfileWidgets& w = *g_profileWidgets;
        for (int k = 0; k < 6; ++k) {
            // In a custom series only tabs 0, 2 and 3 are made; the others are not in the block.
            const bool made = !custom || k == 0 || k == 2 || k == 3;
            EXPECT_EQ(made, inBlock(&w.tabs[k])) << k;
            if (!made)
                continue;
            // In a series the season tab is named for the series.
            EXPECT_STREQ(custom && k == 3 ? "International Series Statistics" : captions[k], w.tabs[k].ms_caption);
            EXPECT_STREQ(hints[k], w.tabs[k].ms_hint);
            EXPECT_EQ(2, w.tabs[k].mi_style) << k;
        }
        EXPECT_EQ(!custom, inBlock(&w.actionsTab));
        EXPECT_EQ(!custom, inBlock(&w.actionsMenu));
        if (!custom) {
            EXPECT_STREQ("Actions", w.actionsTab.ms_caption);
            EXPECT_STREQ("Things to do with this player", w.actionsTab.ms_hint);
            EXPECT_EQ(2, w.actionsTab.mi_style);
        }
        for (const CGUIObject* o : std::initializer_list<const CGUIObject*>{
                 &w.header, &w.webPageButton, &w.historyScroll, &w.historyList, &w.releaseDialog, &w.teamSpots[0],
                 &w.teamSpots[3], &w.countrySpots[1], &w.formSpots[0], &w.formSpots[19]})
            EXPECT_TRUE(inBlock(o));
        ASSERT_EQ(12u, w.historyList.mv_items.size());
        for (int k = 0; k < 12; ++k) {
            EXPECT_STREQ(items[k], w.historyList.mv_items[static_cast<size_t>(k)].ms_text);
            // The list's item ids run from 1 to 12.
            EXPECT_EQ(k + 1, w.historyList.mv_items[static_cast<size_t>(k)].mi_id);
        }
        EXPECT_STREQ("First Class Batting", w.historyList.ms_caption);
        EXPECT_STREQ("Select data to view", w.historyList.ms_hint);
        EXPECT_STREQ("Visit team page", w.teamSpots[2].ms_hint);
        EXPECT_STREQ("Visit country page", w.countrySpots[0].ms_hint);
        EXPECT_STREQ("Save As Web Page", w.webPageButton.ms_caption);
        EXPECT_STREQ("Are you sure you want to?", w.releaseDialog.ms_caption);
        EXPECT_STREQ("Yes", w.releaseYes.ms_caption);
        EXPECT_STREQ("No", w.releaseNo.ms_caption);
        EXPECT_EQ(0, w.releaseDialog.mb_visible);
        // Club links only in a career; country links in both.
        EXPECT_EQ(custom ? 0 : 1, w.teamSpots[0].mb_visible);
        EXPECT_EQ(1, w.countrySpots[0].mb_visible);
        EXPECT_EQ(1, w.countrySpots[1].mb_visible);
        EXPECT_STREQ("Details", w.header.ms_caption);
        g_profileTab = kProfileTabSeason;
        // The Season tab's header depends on the mode.
        showProfileTab();
        if (custom) {
            EXPECT_STREQ("International Series Averages", w.header.ms_caption);
        } else {
            EXPECT_EQ(0u, std::string(w.header.ms_caption).find("Current Season: "));
        }
        record.mp_leave();
    }
    g_profilePictureShown = 0;
    SDL_Quit();
}

// Each row of both statistics pages shows its own block: the career page
// blocks 0 to 5, the season page 6 to 11, batting above and bowling below,
// under the two heading rows.
TEST_F(ProfileScreen, StatsPagesEveryRowFromItsOwnBlock)
{
    for (int k = 0; k < 12; ++k) {
        CHistoryRecord& r = p(3).mc_stats[k];
        // Runs 100 + k and wickets 30 + k, so each block's figures name their block.
        r.mi_runs = 100 + k;
        r.mi_wickets = 30 + k;
    }
    // Rows as on the format labels: a blank row between the third and fourth.
    const int offsets[6] = {0, 20, 40, 80, 100, 120};
    for (const bool career : {true, false}) {
        SCOPED_TRACE(career ? "career" : "season");
        draw(career ? kProfileTabCareer : kProfileTabSeason);
        EXPECT_EQ("Runs", textAt(565, 180) ? textAt(565, 180)->text : "(none)");
        EXPECT_EQ("Wi", textAt(550, 430) ? textAt(550, 430)->text : "(none)");
        for (int k = 0; k < 6; ++k) {
            // The career page shows blocks 0 to 5, the season page 6 to 11.
            const int block = (career ? 0 : 6) + k;
            const CDrawTextItem* runs = textAt(565, 200 + offsets[k]);
            const CDrawTextItem* wickets = textAt(550, 450 + offsets[k]);
            ASSERT_NE(nullptr, runs) << k;
            ASSERT_NE(nullptr, wickets) << k;
            EXPECT_EQ(std::to_string(100 + block), runs->text) << k;
            EXPECT_EQ(std::to_string(30 + block), wickets->text) << k;
        }
        // Nothing between the two tables' rows but the bowling heading.
        for (const int y : {260, 340, 510, 590})
            EXPECT_EQ(nullptr, textAt(565, y)) << y;
    }
}

// The Form page counts each kind on its own: the n-th batting entry at
// 180 + 20n, the n-th bowling entry at 450 + 20n, ten of each at most; an
// entry naming an innings or a line outside the match's cards is left out
// and takes no row.
TEST_F(ProfileScreen, FormRowsCountEachKindToTen)
{
    CMatch& m = addMatch(40);
    for (int line = 0; line < 11; ++line)
        bat(m.mc_innings[0].mc_batting[line], 3, line + 1);
    // 12 and 18 balls: "2" and "3" overs on the two bowling rows.
    bowl(m.mc_innings[1].mc_bowling[0], 12, 1, 20);
    bowl(m.mc_innings[1].mc_bowling[1], 18, 2, 30);
    g_profileMatches.clear();
    // The entries naming a fifth innings, a twelfth line and innings -1 come first and must take
    // no row.
    g_profileMatches.push_back({0, 40, 4, 0});   // no fifth innings
    g_profileMatches.push_back({1, 40, 1, 11});  // no twelfth line
    g_profileMatches.push_back({0, 40, -1, 0});
    for (int line = 0; line < 11; ++line) {
        // Eleven batting entries, so the cap of ten is tested; two bowling entries are added with
        // the first two.
        g_profileMatches.push_back({0, 40, 0, line});
        if (line < 2)
            g_profileMatches.push_back({1, 40, 1, line});
    }
    draw(kProfileTabForm);
    for (int n = 1; n <= 11; ++n) {
        const CDrawTextItem* score = textAt(650, 180 + 20 * n);
        if (n > 10) {
            EXPECT_EQ(nullptr, score) << "an eleventh batting row";
            continue;
        }
        ASSERT_NE(nullptr, score) << n;
        EXPECT_EQ(std::to_string(n) + " (" + std::to_string(n) + ")", score->text);
        // Each drawn row has its panel.
        EXPECT_TRUE(rectDrawn(true, 180, 178 + 20 * n, 988, 197 + 20 * n)) << n;
    }
    EXPECT_EQ("2", textAt(650, 470) ? textAt(650, 470)->text : "(none)");
    EXPECT_EQ("3", textAt(650, 490) ? textAt(650, 490)->text : "(none)");
    EXPECT_EQ(nullptr, textAt(650, 510));
    EXPECT_EQ(nullptr, findText("Player hasn't batted yet this season"));
    EXPECT_EQ(nullptr, findText("Player hasn't bowled yet this season"));
}

// The header's corner shows the game's date and time of day, once the
// screen has asked for them, except in a custom series; the player's flag
// from the header's set stands at the top right on every page.
TEST_F(ProfileScreen, HeaderDateCornerAndFlag)
{
    FakeSprites sprites;
    const struct {
        int32_t mode;
        uint8_t showDate;
        bool shown;
    } cases[] = {{1, 1, true}, {0, 1, true}, {1, 0, false}, {kGameModeCustomSeries, 1, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " date " << int(c.showDate));
        m_game.mi_gameMode = c.mode;
        sprites.application().mb_showDate = c.showDate;
        for (const int32_t tab : {kProfileTabDetails, kProfileTabHistory}) {
            // Fresh widgets per draw, deleted straight after, since only the draw list is read.
            g_profileWidgets = new CProfileWidgets;
            draw(tab);
            delete g_profileWidgets;
            g_profileWidgets = nullptr;
            // Date at 13, 14 and time at 13, 34 in the header's corner.
            const CDrawTextItem* date = textAt(13, 14);
            const CDrawTextItem* time = textAt(13, 34);
            EXPECT_EQ(c.shown, date != nullptr);
            EXPECT_EQ(c.shown, time != nullptr);
            if (c.shown && date != nullptr && time != nullptr) {
                EXPECT_EQ(m_game.mo_date.toText(), date->text);
                EXPECT_EQ(m_game.mo_date.timeText(), time->text);
                EXPECT_EQ(ALIGN_LEFT, date->alignment);
            }
            // The header's flag is drawn whatever the date corner holds.
            EXPECT_EQ((Places{"932,37"}), sprites.placesOf(getTeamLogoSprite(1, 0))) << tab;
        }
    }
    m_game.mi_gameMode = 0;
}

// A national coach's squad items come in add / remove pairs, one pair per
// squad: choosing one changes that squad and greys the item the change used
// up while the other item of the same pair comes alive; the other pair
// keeps its own state.
TEST_F(ProfileScreen, SquadActionsSwapTheGreyingOfTheirOwnPair)
{
    std::vector<CCoach> savedCoaches;
    savedCoaches.swap(db_coaches);
    db_coaches.emplace_back();
    // The user coaches country 1, and its 'A' side 101 and U19 side 201 are added.
    db_coaches[0].mi_countryPost = 1;
    m_game.mi_userCoach = 0;
    addCountry(101, "Eastland A", "EAA");
    addCountry(201, "Eastland U19", "EAU");
    p(3).mi_birthYear = 1996; // 16: young enough for the U19 squad
    // Player 3 is selected and the menu built once; choosing an item rebuilds it.
    g_profileWidgets = new CProfileWidgets;
    g_selectedPlayer = 3;
    buildPlayerActionsMenu();
    const auto greyed = [](int32_t code) {
        for (const CListItem& item : g_profileWidgets->actionsMenu.mv_items)
            if (item.mi_id == code)
                return int(item.mb_greyed);
        return -1; // not offered
    };
    const auto inSquad = [](int32_t sideId) {
        const CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(sideId))];
        return side.isInCurrentSquad(3);
    };
    const struct {
        const char* name;
        // The pair's codes, the side the add puts the player in, and an add of another pair that
        // must stay open.
        int32_t add, drop, side, otherAdd;
    } pairs[] = {{"full squad", ACTION_ADD_TO_SQUAD, ACTION_DROP_FROM_SQUAD, 1, ACTION_ADD_TO_A_SQUAD},
                 {"'A' squad", ACTION_ADD_TO_A_SQUAD, ACTION_DROP_FROM_A_SQUAD, 101, ACTION_ADD_TO_U19_SQUAD},
                 {"U19 squad", ACTION_ADD_TO_U19_SQUAD, ACTION_DROP_FROM_U19_SQUAD, 201, ACTION_ADD_TO_A_SQUAD}};
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.name);
        // Before the add the add is open and the remove greyed.
        ASSERT_EQ(0, greyed(pair.add));
        ASSERT_EQ(1, greyed(pair.drop));
        chooseProfileAction(pair.add);
        EXPECT_TRUE(inSquad(pair.side));
        // The menu built afresh from the squads, as on the profile's next
        // opening, greys the same items.
        for (const bool rebuilt : {false, true}) {
            SCOPED_TRACE(rebuilt ? "rebuilt" : "chosen");
            if (rebuilt)
                buildPlayerActionsMenu();
            EXPECT_EQ(1, greyed(pair.add));
            EXPECT_EQ(0, greyed(pair.drop));
            EXPECT_EQ(0, greyed(pair.otherAdd));
        }
        // Dropping him turns the pair back.
        chooseProfileAction(pair.drop);
        EXPECT_FALSE(inSquad(pair.side));
        EXPECT_EQ(0, greyed(pair.add));
        EXPECT_EQ(1, greyed(pair.drop));
    }
    // A central contract given greys the offer and opens the cancelling;
    // cancelled, the other way round.
    CCountry& nation = db_countries[static_cast<size_t>(getCountryIndex(1))];
    // A limit of 20, the system in use and contracts not locked, so both contract items can be
    // chosen.
    nation.mi_contractLimit = 20;
    nation.mb_usesCentralContracts = 1;
    nation.mb_contractsLocked = 0;
    buildPlayerActionsMenu();
    const auto contracted = [&] {
        // Contracted when the player appears exactly once in the country's list.
        return std::count(nation.mi_centralContracts.begin(), nation.mi_centralContracts.end(), 3) == 1;
    };
    // Adds then removes, each swapping the greying of the pair.
    for (const int32_t code : {ACTION_ADD_CENTRAL_CONTRACT, ACTION_REMOVE_CENTRAL_CONTRACT}) {
        SCOPED_TRACE(code);
        const bool add = code == ACTION_ADD_CENTRAL_CONTRACT;
        ASSERT_EQ(0, greyed(code));
        chooseProfileAction(code);
        EXPECT_EQ(add, contracted());
        EXPECT_EQ(add ? 1 : 0, greyed(ACTION_ADD_CENTRAL_CONTRACT));
        EXPECT_EQ(add ? 0 : 1, greyed(ACTION_REMOVE_CENTRAL_CONTRACT));
    }
    // The world's coaches are restored.
    db_coaches.swap(savedCoaches);
}

// The player profile's pages on the small statistics world: the header's
// club line, the form rows of archived matches, the figures of the career
// and season blocks, the history rows and their scrolling, the details and
// comparison pages, the frame's comparison actions, and the contract page's
// cases.
#include <gtest/gtest.h>

#include <SDL/SDL.h>
#include <SDL/SDL_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/application.h"
#include "app/options.h"
#include "app/screen_registry.h"
#include "career/player_actions.h"
#include "data/player_tables.h"
#include "data/tables.h"
#include "gui/popup.h"
#include "match/match.h"
#include "people/team.h"
#include "people/transfers.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "data/date.h"
#include "screens/player/profile_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/averages.h"
#include "stats/player_rankings.h"
#include "stats/stats_world.h"

namespace {

const CDrawTextItem* findText(const std::string& text)
{
    for (const CDrawTextItem& item : g_profileDrawList.texts())
        if (item.text == text)
            return &item;
    return nullptr;
}

const CDrawTextItem* textAt(int x, int y)
{
    for (const CDrawTextItem& item : g_profileDrawList.texts())
        if (item.x == x && item.y == y)
            return &item;
    return nullptr;
}

void addExtra(int32_t player, int32_t type)
{
    CPlayerExtra extra;
    extra.mi_player = player;
    extra.mi_type = type;
    db_playerExtras.push_back(extra);
}

} // namespace

class ProfileScreen : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        addClub(1003, "Ashby Castle", "ASH");
        addClub(1004, "Brenton Rays", "BRE");
        db_playerExtras.clear();
        g_profileMatches.clear();
        g_profileSeasonHistory.clear();
        g_historyRows.clear();
        g_selectedPlayer = 3;
        g_comparisonPlayer = 0;
        g_profilePictureShown = 0;
        g_profileHideSkills = 0;
        std::snprintf(g_shortFormatName, sizeof g_shortFormatName, "T20");
    }
    void TearDown() override
    {
        delete g_profileWidgets;
        g_profileWidgets = nullptr;
        g_profileBlock.mvp_widgets.clear();
        db_playerExtras.clear();
        g_profileMatches.clear();
        g_profileSeasonHistory.clear();
        g_historyRows.clear();
        g_profileDrawList.clear();
        g_comparisonPlayer = 0;
        g_selectedPlayer = -1;
        StatsWorld::TearDown();
    }
    static CPlayer& p(int i) { return db_players[static_cast<size_t>(i)]; }
    void draw(int32_t tab)
    {
        g_profileTab = tab;
        profileScreen_draw();
    }
};

TEST_F(ProfileScreen, TeamLineNamesTheClubsWithTheirTags)
{
    CPlayer& x = p(3);
    x.mi_nhTeam = x.mi_shTeam = x.mi_islTeam = x.mi_bblTeam = 0;
    EXPECT_EQ(profileTeamLine(x), "Free agent");
    x.mi_islTeam = 1003;
    x.mi_bblTeam = 1004;
    EXPECT_EQ(profileTeamLine(x), "Brenton Rays & Ashby Castle");
    x.mi_nhTeam = kClubA;
    x.mi_shTeam = kClubB;
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town, Oldbury Rovers, Brenton Rays & Ashby Castle");
    x.mi_islTeam = x.mi_bblTeam = 0;
    // A limited-overs tag on A alone is not shown beside an untagged B.
    addExtra(3, 32);
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town & Oldbury Rovers");
    addExtra(3, 31);
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town (LOs) & Oldbury Rovers (T20s)");
    x.mi_shTeam = 0;
    EXPECT_EQ(profileTeamLine(x), "Hamwick Town (LOs)");
}

TEST_F(ProfileScreen, FormRowsComeFromTheArchivedMatches)
{
    CMatch& m = addMatch(40);
    bat(m.mc_innings[0].mc_batting[3], kHowOutNotOut, 25, 5, 0, 0); // 45* from 30 balls
    bowl(m.mc_innings[1].mc_bowling[3], 7, 2, 30, 0);
    g_profileMatches.push_back({0, 40, 0, 3});
    g_profileMatches.push_back({1, 40, 1, 3});
    // A match no longer archived leaves its row out.
    g_profileMatches.push_back({0, 77, 0, 3});
    draw(kProfileTabForm);
    ASSERT_NE(textAt(650, 200), nullptr);
    EXPECT_EQ(textAt(650, 200)->text, "45* (30)");
    EXPECT_EQ(textAt(850, 200)->text, "5");
    EXPECT_EQ(textAt(306, 200)->text, "HAM v OLD");
    // The match's date in the game's one form, right of the row's 16-pixel
    // bat at 183, and every date of the year, measured in our font, ends a
    // space before the match.
    ASSERT_NE(textAt(202, 200), nullptr);
    EXPECT_EQ(textAt(202, 200)->text, m.mc_startDate.toText());
    EXPECT_EQ(textAt(202, 200)->text.find('/'), std::string::npos);
    SDL_Surface* bat = SDL_LoadBMP("graphics/sprites/icon_bat.bmp");
    ASSERT_NE(nullptr, bat);
    EXPECT_LE(183 + bat->w + 3, 202);
    SDL_FreeSurface(bat);
    const bool started = TTF_WasInit() == 0;
    ASSERT_EQ(0, started ? TTF_Init() : 0);
    TTF_Font* font = TTF_OpenFont("misc/font.ttf", kApplicationFontSizes[drawListFontSlot(1)]);
    ASSERT_NE(nullptr, font);
    CDate date = m.mc_startDate;
    for (int day = 0; day < 366; ++day, date.advanceDay()) {
        int w = 0;
        int h = 0;
        TTF_SizeText(font, date.toText(), &w, &h);
        EXPECT_LE(202 + w + 3, 306) << date.toText();
    }
    TTF_CloseFont(font);
    if (started)
        TTF_Quit();
    EXPECT_EQ(textAt(420, 200)->text, "FRE");
    EXPECT_EQ(textAt(650, 470)->text, "1.1");
    EXPECT_EQ(textAt(800, 470)->text, "2");
    EXPECT_EQ(textAt(650, 220), nullptr);
    EXPECT_EQ(findText("Player hasn't batted yet this season"), nullptr);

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
    CApplication* saved = g_application;
    g_application = &application;
    addMatch(40);
    addMatch(41);
    g_profileMatches = {{0, 40, 0, 3}, {1, 41, 1, 3}, {0, 41, 0, 3}};
    draw(kProfileTabForm);
    g_application = saved;
    const struct {
        int y;
        int sprite;
    } icons[] = {{202, 35}, {222, 35}, {472, 34}};
    for (const auto& icon : icons) {
        const CSprite* found = nullptr;
        for (const CDrawSpriteItem& item : g_profileDrawList.frontSprites())
            if (item.x == 183 && item.y == icon.y)
                found = item.sprite;
        EXPECT_EQ(application.mvp_sprites[static_cast<size_t>(icon.sprite)], found) << icon.y;
    }
    g_profileDrawList.clear();
    for (CSprite* s : application.mvp_sprites)
        delete s;
    application.mvp_sprites.clear();
}

TEST_F(ProfileScreen, StatsPagesShowTheBlocksOfTheirScope)
{
    CHistoryRecord& seasonT20 = p(3).mc_stats[8];
    seasonT20.mi_matches = 6;
    seasonT20.mi_runs = 212;
    seasonT20.mf_battingAverage = 42.4f;
    seasonT20.mi_ballsBowled = 73;
    seasonT20.mf_bowlingAverage = kNoFigure;
    CHistoryRecord& careerTest = p(3).mc_stats[3];
    careerTest.mi_runs = 1999;
    draw(kProfileTabSeason);
    EXPECT_EQ(textAt(580, 240)->text, "212");
    EXPECT_EQ(textAt(680, 240)->text, "42.40");
    EXPECT_EQ(textAt(430, 490)->text, "12.1");
    EXPECT_EQ(textAt(612, 490)->text, "-");
    EXPECT_EQ(textAt(230, 320)->text, "Int T20");
    draw(kProfileTabCareer);
    EXPECT_EQ(textAt(580, 280)->text, "1999");
    EXPECT_EQ(textAt(580, 240)->text, "0");
}

TEST_F(ProfileScreen, HistoryRowsFilterAndScroll)
{
    g_profileWidgets = new CProfileWidgets;
    for (int k = 0; k < 30; ++k) {
        CHistoryRecord r;
        r.mi_teams[0] = kClubA;
        r.mi_teams[1] = k == 0 ? kClubB : -1;
        r.mi_teams[2] = -1;
        r.mi_extraA = 340 + k;
        r.mi_extraB = k < 22 ? 7 : 3;
        r.mi_runs = k;
        r.mf_battingAverage = -1.0f;
        g_profileSeasonHistory.push_back(r);
    }
    g_profileHistoryView = 99105;
    filterProfileHistory();
    EXPECT_EQ(g_historyRows.size(), 22u);
    EXPECT_EQ(g_profileWidgets->historyScroll.mb_visible, 1);
    EXPECT_EQ(g_profileWidgets->historyScroll.mi_maximum, 1);
    g_profileHistoryView = 99101;
    filterProfileHistory();
    EXPECT_EQ(g_historyRows.size(), 8u);
    EXPECT_EQ(g_profileWidgets->historyScroll.mb_visible, 0);

    g_profileHistoryView = 99105;
    filterProfileHistory();
    draw(kProfileTabHistory);
    EXPECT_EQ(textAt(220, 200)->text, "HAM / OLD");
    EXPECT_EQ(textAt(220, 220)->text, "Hamwick Town");
    EXPECT_EQ(textAt(690, 200)->text, "-");
    EXPECT_NE(findText("Player History - T20 Batting Statistics by Season"), nullptr);
    // 21 rows drawn, the career row below them.
    EXPECT_EQ(textAt(380, 240 + 20 * 21)->text, "Career");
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
    x.mi_nationality = 10;
    x.mi_birthDay = -1;
    x.mi_frontFoot = 74;
    x.mi_keeper = 2;
    draw(kProfileTabDetails);
    EXPECT_EQ(findText("Initials"), nullptr);
    EXPECT_EQ(textAt(233, 200)->text, "Surname");
    // A birth date known to the month: the month and the year.
    EXPECT_EQ(textAt(400, 240)->text.find("Jan 1985 ("), 0u) << textAt(400, 240)->text;
    x.mi_birthDay = 25;
    draw(kProfileTabDetails);
    EXPECT_EQ(textAt(400, 240)->text.find("25 Jan 1985 ("), 0u) << textAt(400, 240)->text;
    EXPECT_EQ(textAt(415, 380)->text, "74");
    EXPECT_NE(findText("Occasional Keeper"), nullptr);
    EXPECT_NE(findText("Keeping Movement"), nullptr);

    CApplication application;
    application.mb_skillsOutOf20 = 1;
    CApplication* saved = g_application;
    g_application = &application;
    draw(kProfileTabDetails);
    g_application = saved;
    EXPECT_EQ(textAt(415, 380)->text, "14");

    g_profileHideSkills = 1;
    draw(kProfileTabDetails);
    EXPECT_EQ(findText("Front foot"), nullptr);
    EXPECT_EQ(findText("Bowling Form"), nullptr);
    EXPECT_NE(findText("Occasional Keeper"), nullptr);
    EXPECT_NE(findText("Batting Form"), nullptr);

    x.mb_injured = 0;
    x.mf_fitness = 87.6f;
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
    x.mi_nationality = 1;
    x.mi_secondNationality = 0;
    x.mi_bowlingType = 4;
    x.mi_keeper = 0;
    x.mb_injured = 0;
    x.mf_fitness = 90.0f;
    m_game.mi_gameMode = 1;
    struct Text {
        const char* text;
        int x;
        int y;  // below the top of the rows (f + y)
        int colour;
        int font;
    };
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
        const CDrawTextItem* title = textAt(l.x0 + 5, l.y0);
        ASSERT_NE(nullptr, title);
        EXPECT_EQ("Availability", title->text);
        EXPECT_EQ(7, title->colour);
        const CDrawTextItem* fitness = textAt(l.x0 + 5, l.y0 + 40);
        ASSERT_NE(nullptr, fitness);
        EXPECT_EQ("90 per cent fit", fitness->text);
        bool box = false;
        bool line = false;
        for (const CDrawRectItem& s : g_profileDrawList.shapes()) {
            box = box || (s.isPanel == 1 && s.x1 == l.x0 && s.y1 == l.y0 + 18 && s.x2 == 968 && s.y2 == l.y0 + 80);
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
        EXPECT_EQ(c.initials ? "Initials" : "Surname", textAt(233, 200)->text) << c.nationality;
        EXPECT_EQ("Date of Birth (Age)", textAt(233, 240)->text) << c.nationality;
    }
}

// The Availability box's first line says, in a career only, where the
// player is or which international cricket he has retired from.
TEST_F(ProfileScreen, AvailabilityLineInACareer)
{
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
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " away " << int(c.away) << " kind " << c.kind);
        if (!c.withSlog)
            db_competitions.pop_back();
        m_game.mi_gameMode = c.mode;
        p(3).mb_away = c.away;
        p(3).mi_awayKind = c.kind;
        p(3).mb_retiredTest = c.retiredTest;
        p(3).mb_retiredOdi = c.retiredOdi;
        draw(kProfileTabDetails);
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
    std::snprintf(addCompetition(509, "T20 Ranking Table", 0, 0).ms_shortName, 8, "TRT");
    std::snprintf(addCompetition(12, "Shire Cup", 0, 1).ms_shortName, 8, "SHC");
    CSeries series;
    series.mi_id = 612;
    series.mi_format = 1;
    db_series.push_back(series);
    const struct {
        int32_t competition;
        const char* text;
    } cases[] = {{12, "SHC"}, {495, "FRE"}, {509, "T20I"}, {503, "Tour"}, {612, "ODI"}, {501, ""}, {560, ""}};
    for (const auto& c : cases) {
        g_profileMatches.clear();
        for (CMatch* m : db_archivedMatches)
            delete m;
        db_archivedMatches.clear();
        addMatch(40, kMatchTwenty, c.competition);
        g_profileMatches.push_back({0, 40, 0, 3});
        draw(kProfileTabForm);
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
        ASSERT_EQ(g_profileDrawList.shapes().size(), 3u);
        EXPECT_EQ(g_profileDrawList.shapes()[1].x2, c.right) << c.difference;
    }

    // Player 5 is marked, then compared from player 3's menu.
    g_selectedPlayer = 5;
    buildPlayerActionsMenu();
    chooseProfileAction(ACTION_SET_COMPARISON);
    EXPECT_EQ(g_comparisonPlayer, 5);
    g_selectedPlayer = 3;
    buildPlayerActionsMenu();
    const CListItem* compare = nullptr;
    for (const CListItem& item : g_profileWidgets->actionsMenu.mv_items)
        if (item.mi_id == ACTION_COMPARE)
            compare = &item;
    ASSERT_NE(compare, nullptr);
    EXPECT_STREQ(compare->ms_text, "Compare with Player5");
    p(3).mi_backFoot = 60;
    p(5).mi_backFoot = 40;
    chooseProfileAction(ACTION_COMPARE);
    EXPECT_EQ(g_profileTab, kProfileTabComparison);
    EXPECT_STREQ(g_profileWidgets->header.ms_caption, "Player Comparison");
    EXPECT_EQ(textAt(500, 170)->text, "First3 Player3");
    EXPECT_EQ(textAt(800, 170)->text, "First5 Player5");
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

namespace {

// The contract page's cases on player 3, with the contract offers and the
// signed club put back after.
class ContractPage : public ProfileScreen {
protected:
    void SetUp() override
    {
        ProfileScreen::SetUp();
        m_offers.swap(db_contractOffers);
        m_signedClub = g_profileSignedClub;
        g_profileSignedClub = -1;
        CPlayer& x = p(3);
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
        db_contractOffers.swap(m_offers);
        g_profileSignedClub = m_signedClub;
        ProfileScreen::TearDown();
    }

    // Player 3 holds both club contracts, each with the status and the
    // seasons left.
    void contracted(int32_t status, int32_t years)
    {
        CPlayer& x = p(3);
        x.mi_nhTeam = kClubA;
        x.mi_shTeam = kClubB;
        for (CPlayerContract* c : {&x.mc_nhContract, &x.mc_shContract}) {
            c->mi_status = status;
            c->mi_salary = 12000;
            c->mi_years = years;
        }
    }

    static std::string textOrNone(int x, int y)
    {
        const CDrawTextItem* item = textAt(x, y);
        return item != nullptr ? item->text : "(none)";
    }

    std::vector<CContractOffer> m_offers;
    int32_t m_signedClub = -1;
};

constexpr const char* kNoClub = "Not contracted to play for a team";
constexpr const char* kRunningOut = "Contract is due to run out soon, player will either sign a new deal, sign a "
                                    "deal with another club, or become a free agent";

} // namespace

// Without clubs both halves say so; the overseas leagues show only where
// their competition exists, each with its contract or the lack of one.
TEST_F(ContractPage, NoClubAndOnlyTheLeaguesThatExist)
{
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(407, 230), kNoClub);
    EXPECT_EQ(textOrNone(815, 230), kNoClub);
    EXPECT_EQ(nullptr, findText("Team"));
    EXPECT_EQ(textOrNone(407, 410), "(none)");
    EXPECT_EQ(textOrNone(407, 470), "(none)");

    addCompetition(62, "Spring Bash", 0, 1);
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(407, 410), "Spring Bash contract (Apr/May)");
    EXPECT_EQ(textOrNone(407, 430), kNoClub);
    EXPECT_EQ(textOrNone(407, 470), "(none)");
    EXPECT_EQ(textOrNone(407, 490), "(none)");

    addCompetition(106, "Summer Slog", 0, 2);
    p(3).mi_bblTeam = 1004;
    p(3).mi_bblWage = 25;
    p(3).mi_bblSeasons = 2;
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(407, 470), "Summer Slog contract (Dec/Jan)");
    EXPECT_EQ(textOrNone(228, 490), "Salary / Seasons");
    EXPECT_EQ(textOrNone(373, 490), "Brenton Rays / 25000 / 2");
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
    const Case cases[] = {
        {374, 29, true, true},   {374, 30, true, false},  {375, 0, true, false},
        {375, 29, false, true},  {375, 30, false, false}, {374, 0, false, false},
    };
    contracted(1, 2);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "season " << c.season << " day " << c.day << " northern " << c.northern);
        p(3).mc_nhContract.mi_years = c.northern ? 0 : 2;
        p(3).mc_shContract.mi_years = c.northern ? 2 : 0;
        makeSeasonDate(c.season, c.day, m_game.mo_date);
        draw(kProfileTabContract);
        const int x = c.northern ? 373 : 781;
        const CDrawTextItem* ends = textAt(x, 280);
        ASSERT_NE(nullptr, ends);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%s %d", c.northern ? "Apr" : "Oct", m_game.mo_date.mi_year);
        EXPECT_EQ(expected, ends->text);
        EXPECT_EQ(c.highlighted ? 7 : 2, ends->colour);
        const CDrawTextItem* note = findText(kRunningOut);
        EXPECT_EQ(c.highlighted, note != nullptr);
        if (note != nullptr) {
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
    p(3).mb_homeQualifiedAbroad = 1;
    addExtra(3, 30);
    addExtra(3, 32);
    addExtra(3, 33);
    draw(kProfileTabContract);
    EXPECT_EQ(textOrNone(373, 220), "Home Qualified (kolpak)");
    EXPECT_EQ(textOrNone(781, 220), "Home Qualified");
    EXPECT_EQ(textOrNone(228, 300), "Contract is to play T20 matches only");
    EXPECT_EQ(textOrNone(631, 300), "Contract is to play limited overs matches only");
    EXPECT_EQ(textOrNone(373, 200), "Hamwick Town");
    EXPECT_EQ(textOrNone(781, 200), "Oldbury Rovers");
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
    const Case cases[] = {{TEAM_CLASS_NORTHERN, true}, {TEAM_CLASS_SOUTHERN, false}};
    const std::string note = "Signed contract with Ashby Castle. Set to join them on May 1st";
    CContractOffer offer;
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
            EXPECT_EQ(373, signing->x);
            EXPECT_EQ(440, signing->y);
        }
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
        db_countries[0].mb_usesCentralContracts = c.uses;
        db_countries[0].mi_contractLimit = c.limit;
        p(3).mb_centralContract = c.contracted;
        p(3).mb_restedByCountry = c.rested;
        draw(kProfileTabContract);
        const CDrawTextItem* line = findText(c.text);
        ASSERT_NE(nullptr, line);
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
    EXPECT_EQ(textOrNone(223, 570), "Transfer system explanation");
    EXPECT_EQ(textOrNone(223, 650), "- Out of contract players can be signed at any time.");
    EXPECT_EQ(nullptr, findText(retiring));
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
        window.mp_update = profile.mp_update;
        window.mp_leave = profile.mp_leave;
        g_profileMatches = {{0, 40, 0, 3}, {1, 41, 1, 3}, {0, 42, 0, 3}};
        g_scorecardMatch = nullptr;
        g_profileWidgets->formSpots[c.row].mi_state = GUI_CLICKED;
        g_profileWidgets->tabs[4].mi_state = GUI_CLICKED;
        window.mp_update();
        if (c.match < 0) {
            EXPECT_EQ(kProfileScreen, application.mi_screenId);
            EXPECT_EQ(nullptr, g_scorecardMatch);
            EXPECT_EQ(kProfileTabDetails, g_profileTab);
            g_profileWidgets->formSpots[c.row].mi_state = GUI_NORMAL;
            window.mp_update();
            EXPECT_EQ(kProfileTabContract, g_profileTab);
        } else {
            EXPECT_EQ(kScorecardScreen, application.mi_screenId);
            EXPECT_EQ(nullptr, g_profileWidgets);
            EXPECT_EQ(kProfileTabDetails, g_profileTab);
            EXPECT_EQ(c.match, g_scorecardMatch != nullptr ? g_scorecardMatch->mi_id : -1);
        }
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
    char folder[] = "/tmp/kestrove_profilepage_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string savedOutput = g_outputFolder;
    const std::string notAFolder = std::string(folder) + "/plain_file";
    std::FILE* plain = std::fopen(notAFolder.c_str(), "w");
    ASSERT_NE(nullptr, plain);
    std::fclose(plain);
    const CScreenRecord screen = profileScreenRecord();
    g_profileWidgets = new CProfileWidgets;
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
        std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", c.output.c_str());
        g_profileWidgets->webPageButton.mi_state = GUI_CLICKED;
        screen.mp_update();
        ASSERT_EQ(1u, g_popupMessages.size()) << c.output;
        const std::string text = g_popupMessages[0].ms_text;
        ASSERT_EQ(0u, text.find(c.start)) << text;
        const std::string path = text.substr(std::strlen(c.start));
        EXPECT_EQ(0u, path.find(c.output + "/")) << path;
        EXPECT_EQ(c.written, std::filesystem::exists(path)) << path;
    }
    g_popupMessages.clear();
    std::snprintf(g_outputFolder, sizeof g_outputFolder, "%s", savedOutput.c_str());
    std::error_code ignored;
    std::filesystem::remove_all(folder, ignored);
}

// The player table shared by the club and country screens, drawn straight
// into a list: every view's column captions, every view's cells with their
// formats and colours, the rows taken from the scroll position, each row's
// state (colour, name cell and marker), the next-fixture box and the team
// sheet's hint.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "app/application.h"
#include "career/day_simulation.h"
#include "competitions/conditions.h"
#include "competitions/custom_series.h"
#include "world/cricket.h"
#include "competitions/fixture.h"
#include "data/helpers.h"
#include "gui/draw.h"
#include "gui/draw_list_probe.h"
#include "gui/sprite.h"
#include "people/staff.h"
#include "screens/country/country_screen.h"
#include "screens/team/player_table.h"
#include "stats/stats_world.h"

namespace {

using Caption = std::tuple<std::string, int, int, int>;  // text, x, y, alignment

std::vector<Caption> captionsOf(const CDrawList& list)
{
    std::vector<Caption> out;
    for (const CDrawTextItem& item : list.texts())
        out.emplace_back(item.text, item.x, item.y, item.alignment);
    std::sort(out.begin(), out.end());
    return out;
}

// The colour the first row's name cell is filled with; -1 when it is not
// filled (the shaded panels).
int nameCellFill(const CDrawList& list)
{
    int colour = -1;
    for (const CDrawRectItem& r : list.shapes())
        if (r.isPanel == 0 && r.x1 == 173 && r.y1 == 268 && r.x2 == 399 && r.y2 == 291)
            colour = r.colour;
    return colour;
}

} // namespace

class PlayerTable : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        m_savedApplication = g_application;
        g_application = &m_application;
        for (int i = 0; i < 210; ++i)
            m_application.mvp_sprites.push_back(new CSprite);
        m_savedSelectedTeam = g_selectedTeam;
        g_selectedTeam = kClubA;
        m_game.mo_date.mi_year = 2012;
        for (CPlayer& p : db_players)
            p.mf_fitness = 90.0f;
    }

    void TearDown() override
    {
        for (CSprite* s : m_application.mvp_sprites)
            delete s;
        m_application.mvp_sprites.clear();
        g_application = m_savedApplication;
        g_selectedTeam = m_savedSelectedTeam;
        StatsWorld::TearDown();
    }

    // The sprite-table index of the front sprite at (x, y), -1 for none.
    int spriteIndexAt(const CDrawList& list, int x, int y) const
    {
        for (const CDrawSpriteItem& item : list.frontSprites())
            if (item.x == x && item.y == y)
                for (size_t i = 0; i < m_application.mvp_sprites.size(); ++i)
                    if (m_application.mvp_sprites[i] == item.sprite)
                        return static_cast<int>(i);
        return -1;
    }

    // The list of one row drawn for player `id` on the club screen.
    CDrawList clubRow(int32_t id, int32_t view, int32_t block = -1)
    {
        CDrawList list;
        CPlayerTableView table;
        table.mode = 0;
        table.view = view;
        table.block = block;
        table.team = &db_teams[0];
        drawPlayerTableRows(list, {id}, table);
        return list;
    }

    CApplication m_application;
    CApplication* m_savedApplication = nullptr;
    int32_t m_savedSelectedTeam = 0;
};

// Every view's captions, each at its place: the three common ones and the
// view's own, and nothing else.
TEST_F(PlayerTable, EveryViewHeadsItsColumns)
{
    const int L = ALIGN_LEFT, R = ALIGN_RIGHT, C = ALIGN_CENTRE;
    const std::vector<Caption> batting = {{"Mat", 435, 245, R}, {"Runs", 485, 245, R}, {"Ave", 540, 245, R},
                                          {"SR", 595, 245, R},  {"HS", 645, 245, R},   {"100/50", 712, 245, R}};
    const std::vector<Caption> bowling = {{"Overs", 460, 245, R}, {"Wks", 510, 245, R}, {"Ave", 570, 245, R},
                                          {"BBI", 630, 245, R},   {"SR", 690, 245, R},  {"Eco", 740, 245, R}};
    const std::vector<Caption> overview = {{"Mat", 450, 245, R},  {"Bat", 550, 227, R}, {"Ball", 670, 227, R},
                                           {"Runs", 520, 245, R}, {"Ave", 580, 245, R}, {"Wks", 640, 245, R},
                                           {"Ave", 700, 245, R}};
    const struct {
        int32_t view;
        std::vector<Caption> own;
    } views[] = {
        {5095, overview},
        {5096, overview},
        {5001,
         {{"Form", 419, 245, L}, {"L/R", 460, 245, L}, {"Position", 487, 245, L}, {"Form", 602, 245, L},
          {"Class", 640, 245, L}}},
        {5062, {{"Contract End Date", 487, 245, C}, {"Salary", 673, 245, C}}},
        {5063, {{"Condition", 430, 245, L}, {"Morale", 645, 245, C}}},
        {5064,
         {{"Front", 435, 245, C}, {"Back", 475, 245, C}, {"Off", 515, 245, C}, {"On", 555, 245, C},
          {"Pace", 595, 245, C}, {"Spin", 635, 245, C}, {"Agg", 675, 245, C}}},
        {5065,
         {{"Arm", 420, 245, C}, {"Type", 450, 245, L}, {"Skill", 555, 245, C}, {"Cons", 605, 245, C},
          {"Vari", 655, 245, C}, {"Mov", 705, 245, C}}},
        {5005, batting},
        {5015, batting},
        {5027, batting},
        {5006, bowling},
        {5016, bowling},
        {5028, bowling},
        {208, {{"Form", 420, 245, C}, {"Last six innings", 482, 245, L}}},
        {209, {{"Form", 420, 245, C}, {"Last six bowling performances", 482, 245, L}}},
        {5004, {}},
        {5029, {}},
        {5030, {}},
        {5097, {}},
        {210, {}},
    };
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        CDrawList list;
        drawPlayerTableHeader(v.view, list);
        std::vector<Caption> expected = v.own;
        expected.emplace_back("Format:", 230, 162, L);
        expected.emplace_back("Sort By:", 480, 162, L);
        expected.emplace_back("Name", 237, 245, L);
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(expected, captionsOf(list));
        for (const CDrawTextItem& item : list.texts()) {
            EXPECT_EQ(4, item.font) << item.text;
            EXPECT_EQ(item.y == 162 ? 7 : 4, item.colour) << item.text;
        }
        // The batting and bowling form pictures head the overview's columns.
        EXPECT_EQ(v.view == 5001 ? 35 : -1, spriteIndexAt(list, 402, 247));
        EXPECT_EQ(v.view == 5001 ? 34 : -1, spriteIndexAt(list, 578, 247));
    }
}

// The rows are the first thirteen usable entries from the scroll position.
TEST_F(PlayerTable, RowsStartAtTheScrollPositionAndSkipEmptyEntries)
{
    std::vector<int32_t> twenty;
    for (int32_t i = 0; i < 20; ++i)
        twenty.push_back(i);
    std::vector<int32_t> gaps = twenty;
    gaps[0] = gaps[1] = -1;
    const struct {
        const std::vector<int32_t>* rows;
        int32_t first;
        std::vector<int32_t> shown;
    } cases[] = {
        {&twenty, 0, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {&twenty, 7, {7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19}},
        {&twenty, 18, {18, 19}},
        {&gaps, 0, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.first);
        CDrawList list;
        CPlayerTableView table;
        table.view = 5095;
        table.firstEntry = c.first;
        table.team = &db_teams[0];
        drawPlayerTableRows(list, *c.rows, table);
        std::vector<std::pair<int, std::string>> names;
        for (const CDrawTextItem& item : list.texts())
            if (item.x == 242)
                names.emplace_back(item.y, item.text);
        std::vector<std::pair<int, std::string>> expected;
        for (size_t r = 0; r < c.shown.size(); ++r)
            expected.emplace_back(245 + 25 * static_cast<int>(r + 1), "F Player" + std::to_string(c.shown[r]));
        EXPECT_EQ(expected, names);
    }
}

// The fitness figure: white from 75, dark red from 40, red below; "INJ" in
// yellow for an injured player.
TEST_F(PlayerTable, FitnessFigureBands)
{
    const struct {
        float fitness;
        uint8_t injured;
        const char* text;
        int colour;
    } cases[] = {{100.0f, 0, "100", 2}, {75.0f, 0, "75", 2}, {74.9f, 0, "74", 22}, {40.0f, 0, "40", 22},
                 {39.9f, 0, "39", 14},  {0.0f, 0, "0", 14},  {90.0f, 1, "INJ", 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.fitness);
        CPlayer& p = db_players[3];
        p.mf_fitness = c.fitness;
        p.mb_injured = c.injured;
        const CDrawList list = clubRow(3, 5095);
        const CDrawTextItem* figure = textAt(list, 184, 272);
        ASSERT_NE(nullptr, figure);
        EXPECT_EQ(c.text, figure->text);
        EXPECT_EQ(c.colour, figure->colour);
        EXPECT_EQ(ALIGN_CENTRE, figure->alignment);
        EXPECT_EQ(6, figure->font);
    }
}

// A row's state on the club screen and on the country screen: the name's
// colour, its cell and the marker beside it.
TEST_F(PlayerTable, RowStateByDutyInjuryAndEligibility)
{
    CTeam& club = db_teams[0];
    club.mi_country = 1;
    club.mi_xiFormat = 0;
    std::fill(club.mi_xi[0], club.mi_xi[0] + kXiSlots, -1);
    club.mi_xi[0][4] = 8;  // player 8 plays in the eleven
    enum Kind { Fit, Injured, Duty, League500, League501, Rested, Foreigner, ForeignLeague500, Eleven };
    const auto setUp = [](CPlayer& p, Kind kind) {
        p.mb_injured = kind == Injured;
        p.mb_away = kind == Duty || kind == League500 || kind == League501 || kind == ForeignLeague500;
        p.mi_awayKind = kind == Duty ? 1 : kind == League501 ? 501 : 500;
        p.mb_restedByCountry = kind == Rested;
        p.mi_nationality = kind == Foreigner || kind == ForeignLeague500 ? 2 : 1;
    };
    // colour -1: no fill of the name cell (the shaded panels).
    const struct {
        Kind kind;
        int32_t clubClass;
        int nameColour;
        int cellColour;
        int marker;
    } clubCases[] = {
        {Fit, 1, 2, -1, -1},
        {Eleven, 1, 2, 16, -1},
        {Injured, 1, 6, 22, 157},
        {Duty, 1, 6, 22, 154},
        {Duty, 3, 6, 22, 154},
        {League500, 1, 6, 22, 9},
        {League500, 2, 6, 22, 9},
        {League500, 3, 2, -1, -1},
        {League500, 4, 2, -1, 9},
        {League501, 4, 2, -1, -1},
        {League501, 3, 2, -1, 9},
        {League501, 2, 6, 22, 9},
        {ForeignLeague500, 3, 2, -1, 156},
        {Rested, 1, 6, 22, 153},
        {Foreigner, 1, 2, -1, 156},
    };
    for (const auto& c : clubCases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " class " << c.clubClass);
        club.mi_class = c.clubClass;
        const int32_t id = c.kind == Eleven ? 8 : 3;
        setUp(db_players[static_cast<size_t>(id)], c.kind);
        const CDrawList list = clubRow(id, 5095);
        const CDrawTextItem* name = textAt(list, 242, 270);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ(c.nameColour, name->colour);
        EXPECT_EQ(c.cellColour, nameCellFill(list));
        EXPECT_EQ(c.marker, spriteIndexAt(list, 379, 273));
        setUp(db_players[static_cast<size_t>(id)], Fit);
    }

    // On the country screen (a page that is neither the pool nor the team
    // selection) only an injury greys a row or marks it.
    for (const Kind kind : {Injured, Duty, League500, Rested, Foreigner}) {
        SCOPED_TRACE(kind);
        setUp(db_players[3], kind);
        CDrawList list;
        CPlayerTableView table;
        table.mode = 1;
        table.view = 5095;
        table.team = &club;  // ignored on the country screen
        drawPlayerTableRows(list, {3}, table);
        const CDrawTextItem* name = textAt(list, 242, 270);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ(kind == Injured ? 6 : 2, name->colour);
        EXPECT_EQ(kind == Injured ? 157 : -1, spriteIndexAt(list, 379, 273));
        EXPECT_EQ(kind == Injured ? 1 : 0, countFilledRects(list, 22));
        setUp(db_players[3], Fit);
    }
}

// On the country screen a row's state comes from the side, page and family
// the table is given, whatever the country screen last showed: the shown
// side's squad in the pool (white name on navy), its eleven on the team
// selection (dark green), a squad of another side of the family (grey name
// on navy), and nothing on any other page.
TEST_F(PlayerTable, CountryRowsFollowTheSidePageAndFamilyGiven)
{
    const int32_t savedIndex = g_countryIndex;
    const int32_t savedPage = g_countryScreenPage;
    const int32_t savedFamily[3] = {g_countryFullSideIndex, g_countryASideIndex, g_countryU19SideIndex};
    // What the country screen last showed: the first side, on its records.
    g_countryIndex = 0;
    g_countryScreenPage = kCountryPageRecords;
    g_countryFullSideIndex = g_countryASideIndex = g_countryU19SideIndex = -1;

    CCountry& shown = db_countries[1];
    CCountry& senior = db_countries[0];
    shown.mi_squadType = 0;
    shown.mi_squads[0] = {3};
    shown.mi_xiFormat = 0;
    std::fill(shown.mi_xi[0], shown.mi_xi[0] + kXiSlots, -1);
    shown.mi_xi[0][2] = 4;
    senior.mi_squads[1] = {5};  // named, not confirmed

    enum Page { Pool, TeamSelection, Other };
    const struct {
        const char* name;
        Page page;
        int32_t player;
        int fill;        // the name cell's fill, -1 none
        int nameColour;
    } cases[] = {
        {"the shown side's squad in the pool", Pool, 3, 16, 2},
        {"in another family side's squad", Pool, 5, 16, 9},
        {"in no squad", Pool, 6, -1, 2},
        {"the shown side's eleven", TeamSelection, 4, 13, 2},
        {"the squad off the pool", TeamSelection, 3, -1, 2},
        {"another page", Other, 3, -1, 2},
        {"another page, family squad", Other, 5, -1, 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        CDrawList list;
        CPlayerTableView table;
        table.mode = 1;
        table.view = 5095;
        table.countryIndex = 1;
        table.pool = c.page == Pool;
        table.teamSelection = c.page == TeamSelection;
        table.family[0] = 0;
        drawPlayerTableRows(list, {c.player}, table);
        const CDrawTextItem* name = textAt(list, 242, 270);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ(c.nameColour, name->colour);
        EXPECT_EQ(c.fill, nameCellFill(list));
    }

    g_countryIndex = savedIndex;
    g_countryScreenPage = savedPage;
    g_countryFullSideIndex = savedFamily[0];
    g_countryASideIndex = savedFamily[1];
    g_countryU19SideIndex = savedFamily[2];
}

// The statistics views: every cell at its column with its format, and the
// figures that have no value shown as "-".
TEST_F(PlayerTable, StatisticsCellsOfTheOverviewBattingAndBowlingViews)
{
    CHistoryRecord& s = db_players[3].mc_stats[1];
    s.mi_matches = 12;
    s.mi_runs = 345;
    s.mf_battingAverage = 31.364f;
    s.mi_ballsFaced = 300;
    s.mi_highScore = 88;
    s.mb_highScoreNotOut = 1;
    s.mi_hundreds = 0;
    s.mi_fifties = 3;
    s.mi_wickets = 14;
    s.mf_bowlingAverage = 22.5f;
    s.mi_ballsBowled = 47;
    s.mi_bestWickets = 4;
    s.mi_bestRuns = 21;
    s.mf_bowlingStrikeRate = 20.36f;
    s.md_economyRate = 6.63;
    using Cell = std::tuple<int, std::string, int>;  // x, text, colour
    const auto cells = [](const CDrawList& list) {
        std::vector<Cell> out;
        for (const CDrawTextItem& item : list.texts())
            if (item.x > 400 && item.y == 270) {
                EXPECT_EQ(ALIGN_RIGHT, item.alignment) << item.text;
                out.emplace_back(item.x, item.text, item.colour);
            }
        std::sort(out.begin(), out.end());
        return out;
    };
    const std::vector<Cell> overview = {
        {450, "12", 2}, {520, "345", 2}, {580, "31.36", 7}, {640, "14", 2}, {700, "22.50", 7}};
    EXPECT_EQ(overview, cells(clubRow(3, 5095, 1)));
    EXPECT_EQ(overview, cells(clubRow(3, 5096, 1)));
    EXPECT_TRUE(cells(clubRow(3, 5095, -1)).empty()) << "no block, no figures";
    EXPECT_EQ((std::vector<Cell>{{435, "12", 2},
                                 {485, "345", 2},
                                 {540, "31.36", 7},
                                 {595, "1.15", 2},
                                 {650, "88*", 2},
                                 {712, "- / 3", 2}}),
              cells(clubRow(3, 5011, 1)));
    EXPECT_EQ((std::vector<Cell>{{460, "7.5", 2},
                                 {505, "14", 2},
                                 {560, "22.50", 7},
                                 {615, "4-21", 2},
                                 {672, "20.4", 2},
                                 {712, "6.6", 2}}),
              cells(clubRow(3, 5012, 1)));

    // Figures without a value.
    s.mf_battingAverage = -1.0f;
    s.mf_bowlingAverage = 9999.16f;
    s.mi_ballsFaced = 0;
    s.mb_highScoreNotOut = 0;
    s.mi_bestWickets = 0;
    s.mf_bowlingStrikeRate = 9999.16f;
    s.md_economyRate = 9999.16;
    EXPECT_EQ((std::vector<Cell>{{450, "12", 2}, {520, "345", 2}, {580, "-", 2}, {640, "14", 2}, {700, "-", 2}}),
              cells(clubRow(3, 5095, 1)));
    EXPECT_EQ((std::vector<Cell>{{435, "12", 2},
                                 {485, "345", 2},
                                 {540, "-", 2},
                                 {595, "-", 2},
                                 {650, "88", 2},
                                 {712, "- / 3", 2}}),
              cells(clubRow(3, 5011, 1)));
    EXPECT_EQ((std::vector<Cell>{{460, "7.5", 2}, {505, "14", 2}, {560, "-", 2}, {615, "-", 2}, {672, "-", 2},
                                 {712, "-", 2}}),
              cells(clubRow(3, 5012, 1)));

    // A batting average of nought is a figure; the hundreds and fifties cell.
    s.mf_battingAverage = 0.0f;
    EXPECT_EQ("0.00", textAtOr(clubRow(3, 5011, 1), 540, 270));
    const struct {
        int32_t hundreds, fifties;
        const char* text;
    } tons[] = {{2, 3, "2 / 3"}, {0, 3, "- / 3"}, {2, 0, "2 / -"}, {0, 0, "- / -"}, {1, 1, "1 / 1"}};
    for (const auto& t : tons) {
        s.mi_hundreds = t.hundreds;
        s.mi_fifties = t.fifties;
        EXPECT_EQ(t.text, textAtOr(clubRow(3, 5011, 1), 712, 270));
    }
    // Six balls make an over.
    for (const auto& [balls, text] : std::vector<std::pair<int, std::string>>{{0, "0.0"}, {6, "1.0"}, {11, "1.5"}}) {
        s.mi_ballsBowled = balls;
        EXPECT_EQ(text, textAtOr(clubRow(3, 5012, 1), 460, 270));
    }
}

// The contract view shows the contract with the club shown, by its class.
TEST_F(PlayerTable, ContractViewByTheClubsClass)
{
    CPlayer& p = db_players[3];
    p.mc_nhContract.mi_years = 2;
    p.mc_nhContract.mi_salary = 41000;
    p.mc_shContract.mi_years = 3;
    p.mc_shContract.mi_salary = 27000;
    p.mi_islSeasons = 4;
    p.mi_islWage = 150;
    p.mi_bblSeasons = 1;
    p.mi_bblWage = 90;
    const struct {
        int32_t cls;
        const char* end;
        const char* salary;
    } cases[] = {{1, "Apr 2014", "41000"}, {2, "Oct 2015", "27000"}, {3, "4 seasons", "$150k"}, {4, "1 seasons", "$90k"},
                 {0, nullptr, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cls);
        p.mi_nhTeam = c.cls == 1 ? kClubA : kClubB;
        p.mi_shTeam = c.cls == 2 ? kClubA : kClubB;
        p.mi_islTeam = c.cls == 3 ? kClubA : kClubB;
        p.mi_bblTeam = c.cls == 4 ? kClubA : kClubB;
        const CDrawList list = clubRow(3, 5062);
        const CDrawTextItem* end = textAt(list, 487, 270);
        const CDrawTextItem* salary = textAt(list, 693, 270);
        if (c.end == nullptr) {
            EXPECT_EQ(nullptr, end);
            EXPECT_EQ(nullptr, salary);
            continue;
        }
        ASSERT_NE(nullptr, end);
        ASSERT_NE(nullptr, salary);
        EXPECT_EQ(c.end, end->text);
        EXPECT_EQ(ALIGN_CENTRE, end->alignment);
        EXPECT_EQ(c.salary, salary->text);
        EXPECT_EQ(ALIGN_RIGHT, salary->alignment);
        EXPECT_EQ(2, salary->colour);
    }
}

// The condition, batting skills, bowling skills and overview views.
TEST_F(PlayerTable, ConditionSkillsAndOverviewCells)
{
    CPlayer& p = db_players[3];
    p.mf_fitness = 74.9f;
    p.mf_morale = 50.0f;
    p.mi_frontFoot = 11;
    p.mi_backFoot = 12;
    p.mi_offside = 13;
    p.mi_onside = 14;
    p.mi_vsPace = 15;
    p.mi_vsSpin = 16;
    p.mi_aggression = 17;
    p.mi_bowlSkill = 21;
    p.mi_consistency = 22;
    p.mi_variation = 23;
    p.mi_movement = 24;
    p.mi_bowlingArm = 1;
    p.mi_battingHand = 1;

    CDrawList condition = clubRow(3, 5063);
    EXPECT_EQ("74 per cent fit", textAtOr(condition, 430, 270));
    EXPECT_EQ(p.getMoraleWord(), textAtOr(condition, 645, 270));
    EXPECT_EQ(ALIGN_CENTRE, textAt(condition, 645, 270)->alignment);
    p.mb_injured = 1;
    p.mi_injuryDays = 3;
    condition = clubRow(3, 5063);
    EXPECT_EQ(std::string("Out for ") + p.getInjuryLengthText(), textAtOr(condition, 430, 270));
    p.mb_injured = 0;

    const CDrawList batting = clubRow(3, 5064);
    for (int k = 0; k < 7; ++k)
        EXPECT_EQ(std::to_string(skillForDisplay(11 + k)), textAtOr(batting, 435 + 40 * k, 270)) << k;

    for (const int32_t arm : {0, 1, 2}) {
        p.mi_bowlingArm = arm;
        const CDrawList bowling = clubRow(3, 5065);
        EXPECT_EQ(arm == 0 ? "R" : "L", textAtOr(bowling, 420, 270)) << arm;
        EXPECT_EQ(p.getBowlingTypeCode(), textAtOr(bowling, 450, 270));
        EXPECT_EQ(ALIGN_LEFT, textAt(bowling, 450, 270)->alignment);
        for (int k = 0; k < 4; ++k)
            EXPECT_EQ(std::to_string(skillForDisplay(21 + k)), textAtOr(bowling, 555 + 50 * k, 270)) << k;
    }

    for (const auto& [hand, text] : std::vector<std::pair<int32_t, std::string>>{{0, "R"}, {1, "L"}, {2, " "}}) {
        p.mi_battingHand = hand;
        const CDrawList overview = clubRow(3, 5001);
        EXPECT_EQ(text, textAtOr(overview, 460, 270)) << hand;
        const CDrawTextItem* position = textAt(overview, 487, 270);
        ASSERT_NE(nullptr, position);
        EXPECT_EQ(p.getFirstClassPositionText(), position->text);
        EXPECT_EQ((std::vector<int>{655, 286}), (std::vector<int>{position->right, position->bottom}));
        const CDrawTextItem* type = textAt(overview, 640, 270);
        ASSERT_NE(nullptr, type);
        EXPECT_EQ(p.getBowlingTypeText(), type->text);
        EXPECT_EQ(1, type->font);
        EXPECT_EQ(1, position->font);
        EXPECT_EQ(1, textAt(overview, 460, 270)->font);
        EXPECT_EQ((std::vector<int>{887, 286}), (std::vector<int>{type->right, type->bottom}));
        // The form pictures of each skill, and five cells.
        EXPECT_NE(-1, spriteIndexAt(overview, 419, 269));
        EXPECT_NE(-1, spriteIndexAt(overview, 605, 269));
        const int panels[5][2] = {{401, 452}, {454, 481}, {483, 598}, {600, 633}, {635, 718}};
        for (const auto& cell : panels) {
            bool found = false;
            for (const CDrawRectItem& r : overview.shapes())
                found |= r.isPanel == 1 && r.x1 == cell[0] && r.x2 == cell[1] && r.y1 == 268 && r.y2 == 291;
            EXPECT_TRUE(found) << cell[0];
        }
    }
}

// The recent views: six scores from x 465, 48 apart, an entry that names
// nothing still taking its place.
TEST_F(PlayerTable, RecentPerformancesInTheirSixCells)
{
    CMatch& match = addMatch(1);
    match.mc_innings[0].mb_started = 1;
    bat(match.mc_innings[0].mc_batting[3], -1, 53, 1);   // 57 not out
    bat(match.mc_innings[0].mc_batting[4], 3, 49);      // 49 out
    bat(match.mc_innings[0].mc_batting[5], 0, 0);       // did not bat
    bat(match.mc_innings[0].mc_batting[6], 3, 50);      // 50 out
    bowl(match.mc_innings[1].mc_bowling[3], 24, 3, 31);
    bowl(match.mc_innings[1].mc_bowling[4], 18, 2, 20);
    bowl(match.mc_innings[1].mc_bowling[5], 0, 0, 0);
    const std::vector<CRecentRow> recent = {
        {3, 0, 3, 0}, {3, 5, 3, 0}, {3, 0, 4, 0}, {7, 0, 6, 0}, {3, 0, 5, 0}, {3, 0, 11, 0}, {3, 0, 6, 4}, {3, 0, 6, 0}};
    CDrawList list;
    CPlayerTableView table;
    table.view = 208;
    table.team = &db_teams[0];
    table.recent = &recent;
    drawPlayerTableRows(list, {3}, table);
    using Cell = std::tuple<int, std::string, int, int>;  // x, text, colour, font
    const auto cells = [](const CDrawList& l) {
        std::vector<Cell> out;
        for (const CDrawTextItem& item : l.texts())
            if (item.x > 400 && item.y == 270) {
                EXPECT_EQ(ALIGN_CENTRE, item.alignment);
                out.emplace_back(item.x, item.text, item.colour, item.font);
            }
        return out;
    };
    // Entries: 57*, bad match, 49, another player's, DNB, bad slot, bad innings, 50.
    EXPECT_EQ((std::vector<Cell>{{465, "57*", 7, 1}, {561, "49", 2, 1}, {609, "DNB", 10, 6}, {753, "50", 7, 1}}),
              cells(list));
    EXPECT_NE(-1, spriteIndexAt(list, 410, 270));

    const std::vector<CRecentRow> spells = {{3, 0, 3, 1}, {3, 0, 4, 1}, {3, 0, 5, 1}};
    table.view = 209;
    table.recent = &spells;
    CDrawList bowling;
    drawPlayerTableRows(bowling, {3}, table);
    EXPECT_EQ((std::vector<Cell>{{465, "3/31", 7, 1}, {513, "2/20", 2, 1}, {561, "-", 10, 6}}), cells(bowling));
}

// The next-fixture box with a fixture and without one.
TEST_F(PlayerTable, NextFixtureBoxLines)
{
    for (CGround& g : db_grounds)
        std::snprintf(g.ms_displayName, sizeof g.ms_displayName, "%s", g.ms_name);
    CCompetition& league = addCompetition(40, "Twenty League", 40, 1);
    std::snprintf(league.ms_shortName, sizeof league.ms_shortName, "TWL");
    league.mi_overseasLimit = 2;
    CFixture f;
    f.mi_homeTeam = kClubB;
    f.mi_awayTeam = kClubA;
    f.mi_compo = 40;
    f.mi_ground = kGroundB;
    makeSeasonDate(375, 20, f.mo_date);
    db_fixtures.push_back(f);
    const std::string day20 = "Next Fixture " + std::to_string(f.mo_date.mi_day) + "/" + std::to_string(f.mo_date.mi_month);
    const auto centred = [](const CDrawList& list, int y) {
        const CDrawTextItem* item = nullptr;
        for (const CDrawTextItem& t : list.texts())
            if (t.x == 884 && t.y == y && t.alignment == ALIGN_CENTRE)
                item = &t;
        return item;
    };
    const struct {
        int32_t ineligible;
        int32_t limit;
        int32_t side;
        int colour;  // of the count line, -1 none
    } counts[] = {{3, 2, kClubA, 7}, {2, 2, kClubA, 2},  {0, 0, kClubA, 2}, {1, 0, kClubA, 7},
                  {3, -1, kClubA, -1}, {1, 2, 1000, 2}, {1, 2, 5, -1}};  // the first club id; a country
    for (const auto& c : counts) {
        SCOPED_TRACE(testing::Message() << c.ineligible << " of " << c.limit << " for side " << c.side);
        db_competitions.back().mi_overseasLimit = c.limit;
        CDrawList list;
        drawNextFixturePanel(-1, list, c.side, 0, -1, -1, CXiQualification{40, c.ineligible});
        const CDrawTextItem* count = centred(list, 507);
        if (c.colour < 0) {
            EXPECT_EQ(nullptr, count);
        } else {
            ASSERT_NE(nullptr, count);
            EXPECT_EQ("NON QUALIFIED " + std::to_string(c.ineligible) + " / MAX " + std::to_string(c.limit),
                      count->text);
            EXPECT_EQ(c.colour, count->colour);
        }
        const CDrawTextItem* date = centred(list, 527);
        ASSERT_NE(nullptr, date);
        EXPECT_EQ(day20, date->text);
        EXPECT_EQ(7, date->colour);
        EXPECT_EQ(5, date->font);
        EXPECT_EQ("vs Oldbury Rovers (TWL)", centred(list, 552) ? centred(list, 552)->text : "");
        EXPECT_EQ("Quarry Oval", centred(list, 575) ? centred(list, 575)->text : "");
    }

    // An international competition's club opponent, a country opponent.
    db_fixtures[0].mi_compo = 490;
    CDrawList international;
    drawNextFixturePanel(-1, international, kClubA, 0, -1, -1, CXiQualification{40, 0});
    EXPECT_EQ("vs Oldbury Rovers", textAtOr(international, 884, 552));
    db_fixtures[0].mi_compo = 40;
    db_fixtures[0].mi_homeTeam = 2;
    CDrawList country;
    drawNextFixturePanel(-1, country, kClubA, 0, -1, -1, CXiQualification{40, 0});
    EXPECT_EQ("vs Westmark", textAtOr(country, 884, 552));
    // A national side never shows the count line.
    CDrawList national;
    drawNextFixturePanel(-1, national, 1, 0, -1, -1, CXiQualification{40, 5});
    EXPECT_EQ(nullptr, centred(national, 507));
    EXPECT_EQ("vs Westmark", textAtOr(national, 884, 552));

    // Without a fixture: the opponent line and the day of the season.
    const struct {
        int32_t opponent;
        const char* line;
    } opponents[] = {{-1, "No fixtures"}, {-2, "vs TBC"}, {2, "vs Westmark"}, {kClubB, "vs Oldbury Rovers"}};
    for (const auto& o : opponents) {
        CDrawList list;
        drawNextFixturePanel(kGroundA, list, 1, -1, o.opponent, 20);
        EXPECT_EQ(o.line, textAtOr(list, 884, 552));
        EXPECT_EQ(day20, textAtOr(list, 884, 527));
        EXPECT_EQ("Mill Lane", textAtOr(list, 884, 575));
    }
    CDrawList nothing;
    drawNextFixturePanel(-1, nothing, kClubA, -1, -1, -1);
    EXPECT_EQ((std::vector<Caption>{{"No fixtures", 884, 552, ALIGN_CENTRE}}), captionsOf(nothing));
}

// The team sheet's hint follows the user coach's matches: dragging below
// two, the roles menu for two and three, nothing from four.
TEST_F(PlayerTable, TeamSheetHintByTheCoachsMatches)
{
    db_coaches.clear();
    db_staff.clear();
    CCoach coach;
    coach.mi_id = 77;
    db_coaches.push_back(coach);
    m_game.mi_userCoach = 0;
    const struct {
        int32_t first, second, third;
        const char* hint;
    } cases[] = {{0, 0, 0, "Hint: Drag and drop players onto team sheet"},
                 {1, 0, 0, "Hint: Drag and drop players onto team sheet"},
                 {1, 1, 0, "Hint: Right click on team for cap/bowl opts"},
                 {0, 1, 2, "Hint: Right click on team for cap/bowl opts"},
                 {2, 1, 1, nullptr},
                 {0, 0, 9, nullptr}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.first << c.second << c.third);
        db_staff.clear();
        CStaff other;
        other.mi_id = 78;
        other.mc_career.mi_results[0][COACH_PLAYED] = 1;
        db_staff.push_back(other);
        CStaff staff;
        staff.mi_id = 77;
        staff.mc_career.mi_results[0][COACH_PLAYED] = c.first;
        staff.mc_career.mi_results[1][COACH_PLAYED] = c.second;
        staff.mc_career.mi_results[2][COACH_PLAYED] = c.third;
        db_staff.push_back(staff);
        CDrawList list;
        drawTeamSheetHint(list);
        if (c.hint == nullptr) {
            EXPECT_TRUE(list.texts().empty());
            continue;
        }
        ASSERT_EQ(1u, list.texts().size());
        const CDrawTextItem& hint = list.texts()[0];
        EXPECT_EQ(c.hint, hint.text);
        EXPECT_EQ(8, hint.x);  // left of 20 so that the longer hint clears the "<<<" button
        EXPECT_EQ(730, hint.y);
        EXPECT_EQ(7, hint.colour);
        EXPECT_EQ(4, hint.font);
    }
    db_coaches.clear();
    db_staff.clear();
}

// Every text of every view in its font and on its line: the captions in the
// caption font at the heading line (two overview headings above it), in the
// caption colour, the two selector labels in yellow; a row's cells in the
// table font on the row's line, its fitness figure in the small figure font
// two pixels lower. The sweep covers each view with figures, without them,
// and for a youth on trial.
TEST_F(PlayerTable, EveryViewWritesInItsFontsOnItsLines)
{
    std::vector<int32_t> views = {5095, 5096, 5001, 5062, 5063, 5064, 5065};
    for (int32_t v = 5005; v <= 5028; ++v)
        views.push_back(v);
    for (const int32_t view : views) {
        SCOPED_TRACE(view);
        CDrawList head;
        drawPlayerTableHeader(view, head);
        ASSERT_GE(head.texts().size(), 4u);
        for (const CDrawTextItem& item : head.texts()) {
            SCOPED_TRACE(item.text);
            EXPECT_EQ(4, item.font);
            const bool label = item.text == "Format:" || item.text == "Sort By:";
            EXPECT_EQ(label ? 7 : 4, item.colour);
            const bool raised = (view == 5095 || view == 5096) && (item.text == "Bat" || item.text == "Ball");
            EXPECT_EQ(label ? 162 : raised ? 227 : 245, item.y);
        }
    }
    CPlayer& p = db_players[3];
    CHistoryRecord& s = p.mc_stats[1];
    s.mi_matches = 9;
    s.mi_runs = 250;
    s.mf_battingAverage = 31.25f;
    s.mi_ballsFaced = 200;
    s.mi_highScore = 70;
    s.mi_hundreds = 1;
    s.mi_fifties = 2;
    s.mi_wickets = 8;
    s.mf_bowlingAverage = 25.5f;
    s.mi_ballsBowled = 130;
    s.mi_bestWickets = 3;
    s.mi_bestRuns = 18;
    s.mf_bowlingStrikeRate = 16.2f;
    s.md_economyRate = 5.1;
    p.mi_nhTeam = kClubA;
    for (const int variant : {0, 1, 2}) {
        SCOPED_TRACE(variant == 0 ? "figures" : variant == 1 ? "no figures" : "youth on trial, injured");
        if (variant == 1) {
            s.mf_battingAverage = -1.0f;
            s.mi_ballsFaced = 0;
            s.mf_bowlingAverage = 9999.16f;
            s.mi_bestWickets = 0;
            s.mf_bowlingStrikeRate = 9999.16f;
            s.md_economyRate = 9999.16;
            s.mi_hundreds = 0;
            s.mi_fifties = 0;
        }
        if (variant == 2) {
            p.mc_nhContract.mi_status = 6;
            p.mb_injured = 1;
        }
        for (const int32_t view : views) {
            SCOPED_TRACE(view);
            const CDrawList list = clubRow(3, view, 1);
            size_t cells = 0;
            for (const CDrawTextItem& item : list.texts()) {
                SCOPED_TRACE(item.text);
                if (item.x == 184) {
                    EXPECT_EQ(6, item.font);
                    EXPECT_EQ(272, item.y);
                    continue;
                }
                EXPECT_EQ(270, item.y);
                if (item.x != 242) {
                    EXPECT_EQ(1, item.font);
                }
                cells += item.x > 400 ? 1 : 0;
            }
            EXPECT_GE(cells, 2u);
        }
    }
    p.mc_nhContract.mi_status = 0;
    p.mb_injured = 0;
    // The contract view for each kind of club holding the player.
    for (int cls = 1; cls <= 4; ++cls) {
        SCOPED_TRACE(testing::Message() << "contract of class " << cls);
        p.mi_nhTeam = cls == 1 ? kClubA : kClubB;
        p.mi_shTeam = cls == 2 ? kClubA : kClubB;
        p.mi_islTeam = cls == 3 ? kClubA : kClubB;
        p.mi_bblTeam = cls == 4 ? kClubA : kClubB;
        const CDrawList list = clubRow(3, 5062, 1);
        size_t cells = 0;
        for (const CDrawTextItem& item : list.texts()) {
            if (item.x < 400)
                continue;
            ++cells;
            EXPECT_EQ(270, item.y) << item.text;
            EXPECT_EQ(1, item.font) << item.text;
            EXPECT_EQ(2, item.colour) << item.text;
        }
        EXPECT_EQ(2u, cells);
    }
}

// Each view's shaded cells over a row's height, and the pictures of a row:
// the role and form icons of every view, the form icons of the basic and
// recent views.
TEST_F(PlayerTable, EveryViewShadesItsCellsAndPlacesItsIcons)
{
    CPlayer& p = db_players[3];
    p.mi_nhTeam = kClubA;
    using Span = std::pair<int, int>;
    const std::vector<Span> wide = {{401, 718}};
    const struct {
        int32_t view;
        std::vector<Span> cells;
    } cases[] = {
        {5095, wide},
        {5096, wide},
        {5001, {{401, 452}, {454, 481}, {483, 598}, {600, 633}, {635, 718}}},
        {5062, {{401, 574}, {576, 718}}},
        {5063, wide},
        {5064, wide},
        {5065, wide},
        {5011, wide},
        {5012, wide},
        {208, {{401, 440}, {442, 488}, {490, 536}, {538, 584}, {586, 632}, {634, 680}, {682, 718}}},
        {209, {{401, 440}, {442, 488}, {490, 536}, {538, 584}, {586, 632}, {634, 680}, {682, 718}}},
    };
    const std::vector<CRecentRow> recent;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.view);
        CDrawList list;
        CPlayerTableView table;
        table.view = c.view;
        table.block = 1;
        table.team = &db_teams[0];
        table.recent = &recent;
        drawPlayerTableRows(list, {3}, table);
        std::vector<Span> cells;
        int nameCells = 0;
        for (const CDrawRectItem& r : list.shapes()) {
            if (r.isPanel != 1)
                continue;
            EXPECT_EQ((std::vector<int>{268, 291}), (std::vector<int>{r.y1, r.y2})) << r.x1;
            if (r.x1 == 173 && r.x2 == 399)
                ++nameCells;
            else
                cells.emplace_back(r.x1, r.x2);
        }
        EXPECT_EQ(2, nameCells) << "two shaded panels under a name that is neither chosen nor flagged";
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(c.cells, cells);
        EXPECT_EQ(getPlayerRoleIcon(3), spriteIndexAt(list, 224, 273));
        EXPECT_EQ(getPlayerFormIconByRole(3), spriteIndexAt(list, 198, 271));
        if (c.view == 5001) {
            EXPECT_EQ(getBattingFormIcon(3), spriteIndexAt(list, 419, 269));
            EXPECT_EQ(getBowlingFormIcon(3), spriteIndexAt(list, 605, 269));
        }
        if (c.view == 208 || c.view == 209) {
            EXPECT_EQ(c.view == 208 ? getBattingFormIcon(3) : getBowlingFormIcon(3), spriteIndexAt(list, 410, 270));
        }
    }
}

// The next-fixture panel's three condition columns: on match day the
// bounce and turn pictures under "Pitch Condition" and "Spin Info", always
// the weather picture of today's chance under "Weather"; without a fixture
// but with a ground, "Bounce", "Spin" and "Weather".
TEST_F(PlayerTable, NextFixtureConditionColumns)
{
    // The pitch pictures lie past the first 210 sprites; the fixture frees
    // them all.
    while (m_application.mvp_sprites.size() < 300)
        m_application.mvp_sprites.push_back(new CSprite);
    CGround& ground = db_grounds[static_cast<size_t>(getGroundIndex(kGroundB))];
    ground.mf_bounce = 7.5f;
    ground.mf_turn = 2.5f;
    CFixture f;
    f.mi_homeTeam = kClubB;
    f.mi_awayTeam = kClubA;
    f.mi_compo = 490;
    f.mi_ground = kGroundB;
    f.mo_date = m_game.mo_date;
    db_fixtures.push_back(f);
    // A region whose first day's chance, 35, falls in its fourth band.
    std::vector<CWeatherRegion> savedRegions;
    savedRegions.swap(db_weatherRegions);
    CWeatherRegion region;
    region.mi_id = 4;
    const int32_t thresholds[5] = {10, 20, 30, 40, 50};
    std::copy(thresholds, thresholds + 5, region.mi_thresholds);
    region.mvf_daily = {35.0f, 5.0f};
    db_weatherRegions.push_back(region);
    ground.mi_weatherRegion = 4;
    const float today = 35.0f;
    ASSERT_NE(weatherIcon(ground, today, false), weatherIcon(ground, today, true));
    const auto labelAt = [](const CDrawList& list, int x) -> std::string {
        for (const CDrawTextItem& t : list.texts())
            if (t.x == x && t.y == 594) {
                EXPECT_EQ((std::vector<int>{ALIGN_CENTRE, 2, 6}), (std::vector<int>{t.alignment, t.colour, t.font}));
                return t.text;
            }
        return "<none>";
    };
    for (const bool matchDay : {true, false}) {
        SCOPED_TRACE(matchDay);
        db_fixtures[0].mo_date.mi_day = m_game.mo_date.mi_day + (matchDay ? 0 : 1);
        CDrawList list;
        drawNextFixturePanel(-1, list, kClubA, 0, -1, -1, CXiQualification{490, 0});
        EXPECT_EQ(matchDay ? "Pitch Condition" : "<none>", labelAt(list, 800));
        EXPECT_EQ(matchDay ? "Spin Info" : "<none>", labelAt(list, 884));
        EXPECT_EQ("Weather", labelAt(list, 968));
        EXPECT_EQ(matchDay ? pitchBounceIcon(7.5f) : -1, spriteIndexAt(list, 776, 610));
        EXPECT_EQ(matchDay ? pitchTurnIcon(2.5f) : -1, spriteIndexAt(list, 860, 610));
        EXPECT_EQ(weatherIcon(ground, today, false), spriteIndexAt(list, 944, 610));
    }
    CDrawList noFixture;
    drawNextFixturePanel(kGroundB, noFixture, 1, -1, 2, 20);
    EXPECT_EQ("Bounce", labelAt(noFixture, 800));
    EXPECT_EQ("Spin", labelAt(noFixture, 884));
    EXPECT_EQ("Weather", labelAt(noFixture, 968));
    EXPECT_EQ(pitchBounceIcon(7.5f), spriteIndexAt(noFixture, 776, 610));
    EXPECT_EQ(pitchTurnIcon(2.5f), spriteIndexAt(noFixture, 860, 610));
    EXPECT_EQ(weatherIcon(ground, today, false), spriteIndexAt(noFixture, 944, 610));
    db_weatherRegions.swap(savedRegions);
}

// In a custom series the panel without a fixture dates the match by its
// place in the series at the series ground; with no opponent it has no line.
TEST_F(PlayerTable, CustomSeriesPanelLine)
{
    const int32_t savedMode = m_game.mi_gameMode;
    const int32_t savedMatch = g_customSeriesMatch;
    const std::vector<CCustomMatch> savedMatches = db_customMatches;
    m_game.mi_gameMode = kGameModeCustomSeries;
    db_customMatches.assign(3, CCustomMatch{});
    g_customSeriesMatch = 0;
    for (CGround& g : db_grounds)
        std::snprintf(g.ms_displayName, sizeof g.ms_displayName, "%s", g.ms_name);
    CDrawList list;
    drawNextFixturePanel(kGroundA, list, 1, -1, 2, -1);
    const CDrawTextItem* line = textAt(list, 884, 527);
    ASSERT_NE(nullptr, line);
    EXPECT_EQ("1/3 - Mill Lane", line->text);
    EXPECT_EQ((std::vector<int>{ALIGN_CENTRE, 7, 5}), (std::vector<int>{line->alignment, line->colour, line->font}));
    CDrawList none;
    drawNextFixturePanel(kGroundA, none, 1, -1, -1, -1);
    EXPECT_EQ(nullptr, textAt(none, 884, 527));
    EXPECT_EQ("No fixtures", textAtOr(none, 884, 552));
    m_game.mi_gameMode = savedMode;
    g_customSeriesMatch = savedMatch;
    db_customMatches = savedMatches;
}

// A club keeps an eleven per format: the squad table marks as selected the
// players of the eleven of the format the team sheet shows, and no one who
// plays only in another format's eleven.
TEST_F(PlayerTable, SelectedRowsAreTheElevenOfTheShownFormat)
{
    CTeam& club = db_teams[0];
    club.mi_country = 1;
    club.mi_class = 1;
    for (int f = 0; f < kFormats; ++f) {
        std::fill(club.mi_xi[f], club.mi_xi[f] + kXiSlots, -1);
        club.mi_xi[f][2] = 4 + f;  // players 4, 5 and 6: one eleven each
    }
    for (int shown = 0; shown < kFormats; ++shown) {
        club.mi_xiFormat = shown;
        for (int f = 0; f < kFormats; ++f) {
            SCOPED_TRACE(testing::Message() << "format shown " << shown << ", player of format " << f);
            const CDrawList list = clubRow(4 + f, 5095);
            EXPECT_EQ(f == shown ? 16 : -1, nameCellFill(list));
        }
    }
}

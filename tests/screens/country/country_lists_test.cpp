// The country screen's player lists without the screen: the pool's rules
// and filters, the sort columns and the squad menu.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

#include "world/cricket.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/family_squads.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/country/country_lists.h"
#include "screens/team/player_table.h"

namespace {

class CountryListsTest : public testing::Test {
protected:
    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &m_game;
        m_game.mi_gameMode = kGameModeTournamentCareer;
        // 1 June 2012, season 374 (even).
        m_game.mo_date.mi_year = 2012;
        m_game.mo_date.mi_month = 6;
        m_game.mo_date.mi_day = 1;
        m_game.mo_date.mi_season = 374;
        clear();
        for (int32_t id : {5, 105, 205}) {
            CCountry c;
            c.mi_id = id;
            c.mi_kind = id / 100;
            c.mi_testStatus = id == 5 ? 1 : 0;
            snprintf(c.ms_name, sizeof c.ms_name, "Side %d", id);
            db_countries.push_back(c);
        }
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        clear();
        g_cricket = m_saved;
    }
    static void clear()
    {
        db_players.clear();
        db_countries.clear();
        g_playerCount = 0;
    }
    static int32_t add(const char* surname, int32_t nationality = 5)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        snprintf(p.ms_surname, sizeof p.ms_surname, "%s", surname);
        snprintf(p.ms_initials, sizeof p.ms_initials, "A");
        snprintf(p.ms_firstName, sizeof p.ms_firstName, "Al");
        p.mi_nationality = nationality;
        p.mi_secondNationality = -1;
        p.mi_birthYear = 1985;
        p.mi_birthMonth = 1;
        p.mi_birthDay = 1;
        p.mi_fcPosition = 3;
        p.mi_bowlingType = 1;
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return p.mi_id;
    }
    static CPlayer& player(int32_t id) { return db_players[static_cast<size_t>(id)]; }
    static std::vector<int32_t> pool(int32_t side, int32_t squadType, CCoachSettings settings = CCoachSettings())
    {
        applyCountryPoolRules(settings, side, squadType);
        return findCountryPoolPlayers(settings);
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

TEST_F(CountryListsTest, PoolByFamilyAgeAndRetirement)
{
    const int32_t senior = add("Senior");
    const int32_t other = add("Other", 6);
    const int32_t young = add("Young");
    player(young).mi_birthYear = 1996;  // 16
    const int32_t may19 = add("MayNineteen");
    player(may19).mi_birthYear = 1993;
    player(may19).mi_birthMonth = 5;
    player(may19).mi_birthDay = 1;  // 19 on 1 June 2012
    const int32_t nov19 = add("NovNineteen");
    player(nov19).mi_birthYear = 1992;
    player(nov19).mi_birthMonth = 11;  // 19 on 1 June 2012
    const int32_t retiredTests = add("RetiredTests");
    player(retiredTests).mb_retiredTest = 1;
    const int32_t retiredOdi = add("RetiredOdi");
    player(retiredOdi).mb_retiredOdi = 1;
    const int32_t retiredT20 = add("RetiredT20");
    player(retiredT20).mb_retiredT20i = 1;

    // An 'A' side's pool is of the full side's nationality.
    std::vector<int32_t> a = pool(105, 6);
    EXPECT_NE(a.end(), std::find(a.begin(), a.end(), senior));
    EXPECT_EQ(a.end(), std::find(a.begin(), a.end(), other));

    // Under 19: the even season keeps the 19-year-old born in October to
    // March, the odd season the one born in April to September.
    std::vector<int32_t> u19 = pool(205, 6);
    EXPECT_EQ((std::vector<int32_t>{young, nov19}), u19);
    m_game.mo_date.mi_season = 375;
    u19 = pool(205, 6);
    EXPECT_EQ((std::vector<int32_t>{young, may19}), u19);
    m_game.mo_date.mi_season = 374;

    // A Test squad leaves out the Test retiree, not the one-day retiree.
    const std::vector<int32_t> test = pool(5, 0);
    EXPECT_EQ(test.end(), std::find(test.begin(), test.end(), retiredTests));
    EXPECT_NE(test.end(), std::find(test.begin(), test.end(), retiredOdi));
    const std::vector<int32_t> odi = pool(5, 1);
    EXPECT_NE(odi.end(), std::find(odi.begin(), odi.end(), retiredTests));
    EXPECT_EQ(odi.end(), std::find(odi.begin(), odi.end(), retiredOdi));
    // Only a twenty-over squad leaves out the twenty-over retiree.
    for (const int32_t type : {0, 1, 5, 6}) {
        const std::vector<int32_t> any = pool(5, type);
        EXPECT_EQ(type != 6, any.end() != std::find(any.begin(), any.end(), retiredT20)) << type;
    }
}

TEST_F(CountryListsTest, PoolFiltersAndSearchText)
{
    const int32_t six = add("Sixer");
    player(six).mi_fcPosition = 6;
    const int32_t opener = add("Opener");
    player(opener).mi_fcPosition = 1;
    const int32_t keeper = add("McKeeper");
    player(keeper).mi_bowlingType = 0;
    player(keeper).mi_keeper = 1;
    const int32_t batsman = add("Batter");
    player(batsman).mi_bowlingType = 0;
    const int32_t spinner = add("Spinner");
    player(spinner).mi_bowlingType = 5;
    player(spinner).mb_injured = 1;

    // Specialists unticked removes position 6 though All rounders is ticked.
    CCoachSettings settings;
    *countryFilterFlag(settings, 2) = 0;
    std::vector<int32_t> list = pool(5, 6, settings);
    EXPECT_EQ(list.end(), std::find(list.begin(), list.end(), six));
    EXPECT_NE(list.end(), std::find(list.begin(), list.end(), opener));

    // Every bowling type from Fast to Leg Spin unticked: only non-bowlers.
    settings = CCoachSettings();
    for (int tick = 6; tick <= 11; ++tick)
        *countryFilterFlag(settings, tick) = 0;
    EXPECT_EQ((std::vector<int32_t>{keeper, batsman}), pool(5, 6, settings));
    // None unticked as well: only the keeper among them.
    *countryFilterFlag(settings, 12) = 0;
    EXPECT_EQ((std::vector<int32_t>{keeper}), pool(5, 6, settings));
    // Wicket Keepers unticked (tick 14) and Allow injuries unticked (tick 13).
    settings = CCoachSettings();
    *countryFilterFlag(settings, 14) = 0;
    *countryFilterFlag(settings, 13) = 0;
    list = pool(5, 6, settings);
    EXPECT_EQ(list.end(), std::find(list.begin(), list.end(), keeper));
    EXPECT_EQ(list.end(), std::find(list.begin(), list.end(), spinner));
    EXPECT_EQ(nullptr, countryFilterFlag(settings, 15));

    // The search text, typed in capitals, is found inside the surname.
    settings = CCoachSettings();
    settings.ms_name = "KEEP";
    EXPECT_EQ((std::vector<int32_t>{keeper}), pool(5, 6, settings));

    // A pooled player without a wicket gets the no-figure bowling average.
    player(batsman).mc_stats[0].mf_bowlingAverage = 3.0f;
    pool(5, 6);
    EXPECT_FLOAT_EQ(kNoFigure, player(batsman).mc_stats[0].mf_bowlingAverage);
}

TEST_F(CountryListsTest, SortColumnsAndCaptions)
{
    const int32_t fast = add("Cfast");
    const int32_t none = add("Anone");
    player(none).mi_bowlingType = 0;
    player(none).mi_fcPosition = 1;
    const int32_t spin = add("Bspin");
    player(spin).mi_bowlingType = 5;
    player(spin).mi_fcPosition = 8;
    std::vector<int32_t> list = {spin, none, fast};

    EXPECT_STREQ("Bowl Class", sortCountryPlayerList(list, COUNTRY_VIEW_BASIC, 7, 6));
    EXPECT_EQ((std::vector<int32_t>{fast, spin, none}), list) << "fast first, non-bowlers last";
    EXPECT_STREQ("Bat Position", sortCountryPlayerList(list, COUNTRY_VIEW_BASIC, 4, 6));
    EXPECT_EQ(none, list.front()) << "openers first";
    EXPECT_STREQ("Front Foot", sortCountryPlayerList(list, COUNTRY_VIEW_BATTING, 2, 6));
    EXPECT_STREQ("Back Foot", sortCountryPlayerList(list, COUNTRY_VIEW_BATTING, 3, 6));
    EXPECT_STREQ("International Duty", sortCountryPlayerList(list, COUNTRY_VIEW_AVAILABILITY, 2, 6));
    EXPECT_EQ((std::vector<int32_t>{none, spin, fast}), list) << "caption only: name order";
    // A view outside the table: its parity's statistics captions only.
    EXPECT_STREQ("Matches", sortCountryPlayerList(list, 5029, 2, 6));
    EXPECT_EQ((std::vector<int32_t>{none, spin, fast}), list);
    EXPECT_EQ(nullptr, sortCountryPlayerList(list, 5030, 11, 6)) << "no column";

    // Best bowling in an innings: 5 for 40, 5 for 60, then 4 for 10 (block
    // 11 is the season's Int T20 block of view 5028).
    const int32_t blocks[3][2] = {{4, 10}, {5, 60}, {5, 40}};
    for (int k = 0; k < 3; ++k) {
        player(list[static_cast<size_t>(k)]).mc_stats[11].mi_bestWickets = blocks[k][0];
        player(list[static_cast<size_t>(k)]).mc_stats[11].mi_bestRuns = blocks[k][1];
    }
    const int32_t w4r10 = list[0], w5r60 = list[1], w5r40 = list[2];
    EXPECT_STREQ("Best Bowling (Innings)", sortCountryPlayerList(list, 5028, 7, 6));
    EXPECT_EQ((std::vector<int32_t>{w5r40, w5r60, w4r10}), list);

    // The overview views read the block of the statistics format.
    player(fast).mc_stats[5].mi_runs = 300;  // career Int T20
    player(none).mc_stats[5].mi_runs = 100;
    EXPECT_STREQ("Runs", sortCountryPlayerList(list, COUNTRY_VIEW_CAREER, 3, 6));
    EXPECT_EQ(fast, list.front());
    EXPECT_STREQ("Runs", sortCountryPlayerList(list, COUNTRY_VIEW_CAREER, 3, 9)) << "caption only";
    EXPECT_EQ(none, list.front());

    std::vector<int32_t> empty;
    EXPECT_STREQ("Name", sortCountryPlayerList(empty, COUNTRY_VIEW_BASIC, 1, 6));

    // Entries outside the player table (a damaged save's squad) stay after
    // every player, in index order.
    std::vector<int32_t> damaged = {99999, fast, -1, none, spin};
    EXPECT_STREQ("Bowl Class", sortCountryPlayerList(damaged, COUNTRY_VIEW_BASIC, 7, 6));
    EXPECT_EQ((std::vector<int32_t>{fast, spin, none, -1, 99999}), damaged);
}

TEST_F(CountryListsTest, StatisticsViewsAndBlocks)
{
    EXPECT_EQ(5009, statisticsViewCode(STATS_CAREER_BATTING, 4));
    EXPECT_EQ(5005, statisticsViewCode(STATS_CAREER_BATTING, 1));
    EXPECT_EQ(5028, statisticsViewCode(STATS_SEASON_BOWLING, 6));
    // A family or a format outside the table has no view.
    for (const auto& [family, format] : {std::pair{-1, 1}, std::pair{4, 1}, std::pair{0, 0}, std::pair{3, 7}})
        EXPECT_EQ(0, statisticsViewCode(family, format)) << family << " " << format;
    EXPECT_EQ(STATS_SEASON_BATTING, statisticsViewFamily(5027));
    EXPECT_EQ(-1, statisticsViewFamily(5001));
    EXPECT_EQ(0, statisticsBlockOfView(5005, 1));
    EXPECT_EQ(11, statisticsBlockOfView(5027, 1));
    EXPECT_EQ(5, statisticsBlockOfView(COUNTRY_VIEW_CAREER, 6));
    EXPECT_EQ(11, statisticsBlockOfView(COUNTRY_VIEW_SEASON, 6));
    EXPECT_EQ(-1, statisticsBlockOfView(COUNTRY_VIEW_BASIC, 6));

    const int32_t p = add("Stats");
    CHistoryRecord& s = player(p).mc_stats[3];
    s.mi_innings = 4;
    s.mi_notOuts = 4;
    s.mi_runs = 100;
    s.mi_wickets = 0;
    s.mi_ballsBowled = 0;
    refreshPlayerStatistics({p, 99, -1});
    EXPECT_FLOAT_EQ(-1.0f, s.mf_battingAverage);
    EXPECT_FLOAT_EQ(kNoFigure, s.mf_bowlingAverage);
    EXPECT_DOUBLE_EQ(static_cast<double>(kNoFigure), s.md_economyRate);
    s.mi_notOuts = 2;
    s.mi_wickets = 4;
    s.mi_runsConceded = 80;
    s.mi_ballsBowled = 60;
    refreshPlayerStatistics({p});
    EXPECT_FLOAT_EQ(50.0f, s.mf_battingAverage);
    EXPECT_FLOAT_EQ(20.0f, s.mf_bowlingAverage);
    EXPECT_FLOAT_EQ(15.0f, s.mf_bowlingStrikeRate);
    EXPECT_DOUBLE_EQ(8.0, s.md_economyRate);
}

TEST_F(CountryListsTest, SquadMenuWithNoticesFromTheFamily)
{
    const int32_t p = add("Named");
    const int32_t family[3] = {0, 1, 2};
    db_countries[1].mi_squadType = 6;
    CCountry& full = db_countries[0];

    // Not in any squad: Add enabled, Remove greyed, Done.
    std::vector<CSquadMenuItem> items = buildSquadMenuItems(1, family, p);
    ASSERT_EQ(3u, items.size());
    EXPECT_EQ("Add to 'A' team T20 squad", items[0].text);
    EXPECT_EQ(0, items[0].greyed);
    EXPECT_EQ("Remove from 'A' team T20 squad", items[1].text);
    EXPECT_EQ(1, items[1].greyed);
    EXPECT_EQ("Done", items[2].text);

    // Named in the full side's one-day squad: a note with its name.
    full.mi_squads[1] = {p};
    items = buildSquadMenuItems(1, family, p);
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ("Note: Already in Side 5 ODI squad", items[2].text);
    EXPECT_EQ(SQUAD_MENU_NOTICE, items[2].id);

    // Confirmed there: only the notice and Done.
    full.mb_squadConfirmed[2] = 1;
    items = buildSquadMenuItems(1, family, p);
    ASSERT_EQ(2u, items.size());
    EXPECT_EQ("Ineligible: Away with Side 5 ODI squad", items[0].text);
    EXPECT_EQ("Done", items[1].text);

    // In the shown side's own squad: Add greyed, Remove enabled; the full
    // side's Test squad names him Test.
    full.mi_squads[1].clear();
    full.mi_squads[0] = {p};
    db_countries[1].mi_squads[2] = {p};
    items = buildSquadMenuItems(1, family, p);
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ(1, items[0].greyed);
    EXPECT_EQ(0, items[1].greyed);
    EXPECT_EQ("Note: Already in Side 5 test squad", items[2].text);

    // The full side itself names the full squad.
    db_countries[0].mi_squadType = 0;
    items = buildSquadMenuItems(0, family, p);
    EXPECT_EQ("Add to full test squad", items[0].text);
    // ...and notes the 'A' team's T20 squad that names him.
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ("Note: Already in Side 105 T20 squad", items[2].text);
}

// Once a family side holds him confirmed, a later side is passed over when
// its Test squad does not hold him, whatever that side's own Test status;
// the squad table's row colour reads the same record.
TEST_F(CountryListsTest, FamilySquadsPassOverALaterSideByThePlayersTestSquad)
{
    const int32_t p = add("Family");
    const int32_t family[3] = {0, 1, 2};
    db_countries[0].mi_squadType = 0;
    CCountry& a = db_countries[1];
    CCountry& u19 = db_countries[2];
    a.mi_squads[2] = {p};
    a.mb_squadConfirmed[3] = 1;
    const struct {
        const char* what;
        int32_t u19TestStatus;
        int32_t u19Squad;
        size_t items;
        const char* notice;
        int32_t side;
        bool confirmed;
    } cases[] = {
        {"U19 one-day squad, side of Test status", 1, 1, 2u, "Ineligible: Away with Side 105 T20 squad", 1, true},
        {"U19 Test squad, side without Test status", 0, 0, 4u, "Note: Already in Side 205 test squad", 2, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (std::vector<int32_t>& squad : u19.mi_squads)
            squad.clear();
        u19.mi_testStatus = c.u19TestStatus;
        u19.mi_squads[static_cast<size_t>(c.u19Squad)] = {p};
        const std::vector<CSquadMenuItem> items = buildSquadMenuItems(0, family, p);
        ASSERT_EQ(c.items, items.size());
        EXPECT_EQ(c.notice, items[items.size() - 2].text);
        const CFamilySquadRecord record = findFamilySquadRecord(0, family, p);
        EXPECT_EQ(c.side, record.mi_side);
        EXPECT_EQ(c.confirmed, record.mb_confirmed);
    }
    // A side of the family that is the side shown, or absent, is never read.
    const int32_t shownAndAbsent[3] = {1, -1, -1};
    EXPECT_EQ(-1, findFamilySquadRecord(1, shownAndAbsent, p).mi_side);
}

TEST(CoachSettingsTest, EveryFieldStartsSetWhateverTheMemoryHeld)
{
    alignas(CCoachSettings) unsigned char memory[sizeof(CCoachSettings)];
    std::memset(memory, 0xAB, sizeof memory);
    CCoachSettings* settings = new (memory) CCoachSettings;
    EXPECT_EQ(0, settings->mi_leadA);
    EXPECT_EQ(0, settings->mi_leadB);
    EXPECT_TRUE(settings->ms_name.empty());
    EXPECT_EQ(0, settings->mi_nationality);
    EXPECT_EQ(0, settings->mi_kept);
    EXPECT_EQ(0, settings->mi_ageGroup);
    EXPECT_EQ(0, settings->mb_allowFlag1);
    EXPECT_EQ(0, settings->mb_allowFlag2);
    for (uint8_t flag : {settings->mb_allowFlag3, settings->mb_allowFlag4, settings->mb_allowFlag5,
                         settings->mb_allowFlag6, settings->mb_allowNonBowlers, settings->mb_allowKeepers,
                         settings->mb_allowInjured})
        EXPECT_EQ(1, flag);
    for (int tick = 1; tick <= 14; ++tick)
        EXPECT_EQ(1, *countryFilterFlag(*settings, tick)) << tick;
    EXPECT_EQ(nullptr, settings->mp_results);
    settings->~CCoachSettings();
}

} // namespace

// Every sort key of every view with its caption, and the keys a view does
// not have.
TEST_F(CountryListsTest, EveryViewsSortKeysAndCaptions)
{
    const struct {
        int32_t view;
        std::vector<std::pair<int32_t, std::string>> keys;
        std::vector<int32_t> missing;
    } views[] = {
        {COUNTRY_VIEW_BASIC,
         {{1, "Name"}, {2, "Bat Form"}, {3, "Bat Rating"}, {4, "Bat Position"}, {5, "Bat Hand"}, {6, "Bowl Form"},
          {7, "Bowl Class"}, {8, "Bowl Rating"}},
         {9, 12}},
        {COUNTRY_VIEW_AVAILABILITY, {{1, "Name"}, {2, "International Duty"}, {3, "Condition"}, {4, "Morale"}}, {5}},
        {COUNTRY_VIEW_BATTING,
         {{1, "Name"}, {2, "Front Foot"}, {3, "Back Foot"}, {4, "Off Side"}, {5, "On Side"}, {6, "vs Pace"},
          {7, "vs Spin"}, {8, "Scoring Speed"}, {12, "Rating"}},
         {9, 11, 13}},
        {COUNTRY_VIEW_BOWLING,
         {{1, "Name"}, {2, "Rating"}, {3, "Class"}, {4, "Skill"}, {5, "Consistency"}, {6, "Variation"},
          {7, "Movement"}},
         {8}},
        {COUNTRY_VIEW_CAREER,
         {{1, "Name"}, {2, "Matches"}, {3, "Runs"}, {4, "Bat Average"}, {5, "Wickets"}, {6, "Bowl Average"}},
         {7}},
        {COUNTRY_VIEW_SEASON,
         {{1, "Name"}, {2, "Matches"}, {3, "Runs"}, {4, "Bat Average"}, {5, "Wickets"}, {6, "Bowl Average"}},
         {7}},
        {5011,
         {{1, "Name"}, {2, "Matches"}, {3, "Innings"}, {4, "Not Outs"}, {5, "Runs"}, {6, "Average"},
          {7, "Highest Score"}, {8, "100's"}, {9, "50's"}, {10, "Catches"}, {11, "Stumpings"}},
         {12}},
        {5012,
         {{1, "Name"}, {2, "Matches"}, {3, "Balls"}, {5, "Wickets"}, {6, "Average"}, {7, "Best Bowling (Innings)"},
          {8, "Best Bowling (Match)"}, {9, "4 wicket innings/5wi"}, {10, "5wm/10wm"}},
         {11}},
    };
    const int32_t a = add("Apple"), b = add("Berry");
    for (const auto& v : views) {
        for (const auto& [key, caption] : v.keys) {
            std::vector<int32_t> list = {b, a};
            const char* got = sortCountryPlayerList(list, v.view, key, 5);
            ASSERT_NE(nullptr, got) << v.view << " key " << key;
            EXPECT_EQ(caption, got) << v.view << " key " << key;
        }
        for (const int32_t key : v.missing) {
            std::vector<int32_t> list = {b, a};
            EXPECT_EQ(nullptr, sortCountryPlayerList(list, v.view, key, 5)) << v.view << " key " << key;
        }
    }
    // The bowling views' runs conceded column.
    std::vector<int32_t> list = {b, a};
    const char* runs = sortCountryPlayerList(list, 5012, 4, 5);
    ASSERT_NE(nullptr, runs);
    EXPECT_EQ(0u, std::string(runs).find("Runs Concede"));
}

// The squad menu names the squad of the shown side's type: a Test squad for
// types 0 and 2, a T20 squad for 6, a one-day squad otherwise; and its level:
// full, 'A' team or U19.
TEST_F(CountryListsTest, SquadMenuNamesTheSquadOfTheType)
{
    const int32_t p = add("Typed");
    const int32_t family[3] = {0, 1, 2};
    const struct {
        int32_t type;
        const char* format;
    } types[] = {{0, "test"}, {1, "ODI"}, {2, "test"}, {3, "ODI"}, {4, "ODI"}, {5, "ODI"}, {6, "T20"}};
    const struct {
        int32_t index;
        const char* level;
    } levels[] = {{0, "full"}, {1, "'A' team"}, {2, "U19"}};
    for (const auto& l : levels)
        for (const auto& t : types) {
            SCOPED_TRACE(testing::Message() << l.level << " type " << t.type);
            db_countries[static_cast<size_t>(l.index)].mi_squadType = t.type;
            const std::vector<CSquadMenuItem> items = buildSquadMenuItems(l.index, family, p);
            ASSERT_EQ(3u, items.size());
            EXPECT_EQ(std::string("Add to ") + l.level + " " + t.format + " squad", items[0].text);
            EXPECT_EQ(std::string("Remove from ") + l.level + " " + t.format + " squad", items[1].text);
        }
}

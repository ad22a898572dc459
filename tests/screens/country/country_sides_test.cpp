// The country screen read from the shown side's own point of view, on
// SDL's dummy driver over the default world: the fixture list and the
// day-by-day page phrase each result for the side whether it played at home
// or away, the role menu exchanges the two opening bowlers from either
// spot, and the day's team sheet of a national coach's 'A' or under-19 side
// opens on the country screen with that side shown.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/app_shell_seam.h"
#include "app/application.h"
#include "app/screen_registry.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "competitions/fixture.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw_list_probe.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "gui/shell_fixture.h"
#include "match/match.h"
#include "match/match_types.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "screens/country/country_screen.h"
#include "screens/country/country_screen_fixture.h"
#include "screens/country/country_screen_parts.h"
#include "world/cricket.h"
#include "world/shell_seam.h"

namespace {

class CountrySides : public CountryScreenFixture {
protected:
    // The first senior sides other than side 2, in table order.
    static std::vector<int32_t> opponents(size_t count)
    {
        std::vector<int32_t> ids;
        for (const CCountry& c : db_countries)
            if (c.mi_kind == COUNTRY_KIND_SENIOR && c.mi_id != 2 && ids.size() < count)
                ids.push_back(c.mi_id);
        return ids;
    }

    // A finished twenty-over international of this season, on its day.
    CMatch& finishedMatch(int32_t id, int32_t home, int32_t away, int32_t day, int32_t winner, int32_t result,
                          int32_t margin)
    {
        CMatch* m = new CMatch;
        m->mi_id = id;
        m->mi_type = kMatchT20i;
        m->mi_competition = 508;
        m->mi_team1 = home;
        m->mi_team2 = away;
        m->mi_ground = db_grounds.front().mi_id;
        m->mi_length = 20;
        m->mi_fixture = -1;
        m->mi_state = kStateMatchOver;
        m->mi_winner = winner;
        m->mi_result = result;
        m->mi_margin = margin;
        makeSeasonDate(db_seasons.front().mi_id, day, m->mc_startDate);
        db_archivedMatches.push_back(m);
        return *m;
    }

    // A played fixture whose match has gone, its result kept in it.
    static void releasedFixture(int32_t home, int32_t away, int32_t day, int32_t winner, int32_t result,
                                int32_t margin)
    {
        CFixture f;
        f.mi_homeTeam = home;
        f.mi_awayTeam = away;
        f.mi_compo = 508;
        f.mi_ground = db_grounds.front().mi_id;
        makeSeasonDate(db_seasons.front().mi_id, day, f.mo_date);
        addFixture(f);
        CFixture& kept = db_fixtures.back();
        kept.mi_state = kFixtureReleased;
        kept.mi_winner = winner;
        kept.mi_resultType = result;
        kept.mi_margin = margin;
    }

    // The text drawn at column x on the line of the first text reading
    // `name` at column nameX; "<none>" when either is missing.
    static std::string onLineOf(const std::string& name, int nameX, int x)
    {
        for (const CDrawTextItem& t : g_countryDrawList.texts()) {
            if (t.text != name || t.x != nameX)
                continue;
            const CDrawTextItem* item = textAt(g_countryDrawList, x, t.y);
            return item ? item->text : "<none>";
        }
        return "<none>";
    }
};

// Side 2's season: beaten away and winning away, beaten at home and winning
// at home, from finished matches and from fixtures that keep their result.
// Each result reads from side 2's side, whichever side was at home.
TEST_F(CountrySides, FixtureResultsReadFromTheShownSidesSide)
{
    const int32_t season = db_seasons.front().mi_id;
    makeSeasonDate(season, 0, m_game.mo_date);
    db_fixtures.clear();
    const std::vector<int32_t> other = opponents(4);
    ASSERT_EQ(4u, other.size());
    struct Case {
        const char* what;
        int32_t opponent;
        const char* result;
    };
    // Finished matches on days 5 and 6, fixture-kept results on 8 and 9.
    finishedMatch(9001, other[0], 2, 5, other[0], 2, 23);   // lost away
    finishedMatch(9002, 2, other[1], 6, other[1], 1, 6);    // lost at home
    releasedFixture(other[2], 2, 8, other[2], 1, 4);        // lost away
    releasedFixture(other[3], 2, 9, 2, 2, 1);               // won away
    const Case cases[] = {
        {"finished, lost away", other[0], "Lost by 23 runs"},
        {"finished, lost at home", other[1], "Lost by 6 wickets"},
        {"kept by the fixture, lost away", other[2], "Lost by 4 wickets"},
        {"kept by the fixture, won away", other[3], "Won by 1 run"},
    };

    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryFixturesButton);
    ASSERT_EQ(kCountryPageFixtureList, g_countryScreenPage);
    ASSERT_EQ(4u, g_countrySeasonMatches.size());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, onLineOf(country(c.opponent).ms_name, 295, 680));
    }

    // The day-by-day page gives the result on the day of each match, beside
    // the opponent.
    click(g_countryDayByDayTick);
    ASSERT_EQ(kCountryPageDayByDay, g_countryScreenPage);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(c.result, onLineOf(country(c.opponent).ms_name, 544, 713));
    }
}

// On the team sheet of the country screen the role menu, taken for one of
// the two opening bowlers, makes him the other one and the two exchange,
// whichever of the two is chosen.
TEST_F(CountrySides, RoleMenuExchangesTheOpeningBowlersFromEitherSpot)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    CCountry& side = country(2);
    const int32_t f = side.mi_xiFormat;
    ASSERT_GE(f, 0);
    ASSERT_LT(f, kFormats);
    std::vector<int32_t> own;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && own.size() < 11; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2)
            own.push_back(p);
    ASSERT_EQ(11u, own.size());
    for (int k = 0; k < 11; ++k)
        side.mi_xi[f][k] = own[static_cast<size_t>(k)];
    // Keeper in slot 1, captain in slot 0, opening bowlers in slots 9 and 10.
    const int32_t roles[4] = {own[1], own[0], own[9], own[10]};
    std::copy(roles, roles + 4, side.mi_roleSlots[f]);
    struct Step {
        int slot;
        int32_t item;
        int bowler1, bowler2;   // slots
    };
    const Step steps[] = {
        {9, SHEET_ROLE_BOWLER2, 10, 9},   // the first opening bowler made the second
        {9, SHEET_ROLE_BOWLER1, 9, 10},
        {10, SHEET_ROLE_BOWLER1, 10, 9},  // the second made the first
        {10, SHEET_ROLE_BOWLER2, 9, 10},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(testing::Message() << "slot " << s.slot << ", item " << s.item);
        const int y = 227 + 25 * s.slot + 10;
        mouse(850, y, false);
        mouse(850, y, false, true);
        ASSERT_EQ(MENU_OPEN, g_countryRoleMenu->mi_mode);
        ASSERT_EQ(s.slot, g_countryRoleSlot);
        EXPECT_EQ(0, g_countryRoleMenu->mv_items[static_cast<size_t>(s.item)].mb_greyed);
        g_countryRoleMenu->mi_highlighted = s.item;
        g_countryRoleMenu->mi_mode = MENU_CHOSEN;
        mouse(850, y, false);
        EXPECT_EQ(MENU_CLOSED, g_countryRoleMenu->mi_mode);
        EXPECT_EQ(own[1], side.mi_roleSlots[f][0]);
        EXPECT_EQ(own[0], side.mi_roleSlots[f][1]);
        EXPECT_EQ(own[static_cast<size_t>(s.bowler1)], side.mi_roleSlots[f][2]);
        EXPECT_EQ(own[static_cast<size_t>(s.bowler2)], side.mi_roleSlots[f][3]);
    }
}

// The coach of side 2 picks the teams of its 'A' side (102) and under-19
// side (202) too. When the day reaches the fixture of one of them, its team
// sheet opens on the country screen (not the club screen) with that side
// shown: on the walk through the day's sheets, and again when the sheet is
// checked while the coach is elsewhere.
TEST_F(CountrySides, TheSheetOfTheCoachsAOrUnder19SideOpensOnTheCountryScreen)
{
    for (const int id : {kNewsScreen, kTeamScreen}) {
        CScreenRecord record;
        record.mi_id = id;
        record.mi_kind = 2;
        registerScreen(record, m_application->mvo_screens);
    }
    // The screen's record as the front end registers it; the widget block's
    // links are put back as they were.
    CSkinSet* const savedSkin = g_countryWidgets.mp_skin;
    CWidgetBlock* const savedPanel = g_countryWidgets.mp_navigationPanel;
    registerScreen(countryScreenRecord(savedSkin, savedPanel), m_application->mvo_screens);
    CAppShellSeam seam;
    installShellSeam(&seam);
    // A day of the October tournament, the days the career plays.
    makeSeasonDate(375, 10, m_game.mo_date);
    ASSERT_EQ(10, m_game.mo_date.mi_month);
    std::vector<int32_t> sides;
    for (const int32_t id : {102, 202})
        if (countryExists(id))
            sides.push_back(id);
    ASSERT_FALSE(sides.empty()) << "the default world has no second side for side 2";
    for (const int32_t step : {kStepWalkQueue, kStepCheckSheet}) {
        for (const int32_t id : sides) {
            SCOPED_TRACE(testing::Message() << "side " << id << ", step " << step);
            setScreen(m_application, kNewsScreen);
            ASSERT_EQ(kNewsScreen, m_application->mi_screenId);
            g_selectedCountry = 2;
            g_selectedTeam = -1;
            g_countryScreenPage = kCountryPagePool;
            g_todaysFixtures.assign(1, CFixture());
            g_todaysFixtures[0].mi_homeTeam = id;
            g_todaysFixtures[0].mi_awayTeam = id + 1;
            g_todaysFixtures[0].mi_compo = 496;
            g_dayFixtureQueue.assign(1, {0, id});
            g_dayFixtureCursor = 0;
            // The walk names the side whose sheet it opens; the check
            // follows a walk that named it.
            m_game.mi_userTeam = step == kStepCheckSheet ? id : 2;
            m_game.mi_nextStep = step;
            simulateDay();
            EXPECT_EQ(kCountryScreen, m_application->mi_screenId);
            EXPECT_EQ(id, g_selectedCountry);
            EXPECT_EQ(-1, g_selectedTeam) << "no club is chosen";
            EXPECT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
            const CCountry* shown = countryShownSide();
            ASSERT_NE(nullptr, shown);
            EXPECT_EQ(id, shown->mi_id);
            EXPECT_EQ(1, g_shownSideIsUsers) << "the coach picks this side's team";
            countryScreen_draw();
            const CDrawTextItem* title = textAt(g_countryDrawList, 512, 15);
            ASSERT_NE(nullptr, title);
            EXPECT_EQ(std::string(country(id).ms_name), title->text);
            g_popupMessages.clear();
        }
    }
    setScreen(m_application, kNewsScreen);
    installShellSeam(nullptr);
}

} // namespace

// The country screen on SDL's dummy driver over the default world: entry,
// the squad named from the pool through the squad menu, the eleven set by
// dragging, read-only sides, and leaving with the settings kept.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <cstdlib>
#include <functional>
#include <map>
#include <tuple>
#include <string>
#include <utility>
#include <vector>

#include "app/application.h"
#include "app/main_loop.h"
#include "data/table_file.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "career_runner.h"
#include "career/day_simulation.h"
#include "career/news_answers.h"
#include "world/cricket.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/custom_series.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "competitions/tournament.h"
#include "data/places.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw_list_probe.h"
#include "gui/popup.h"
#include "gui/sprite.h"
#include "gui/sprite_table.h"
#include "gui/shell_fixture.h"
#include "people/country.h"
#include "people/history_files.h"
#include "people/national_selection.h"
#include "people/squad_selection.h"
#include "platform/log.h"
#include "match/match.h"
#include "match/match_types.h"
#include "save/save_game.h"
#include "stats/player_rankings.h"
#include "screens/country/country_lists.h"
#include "screens/country/country_screen.h"
#include "screens/country/country_screen_fixture.h"
#include "screens/country/country_screen_parts.h"
#include "screens/records/records_screen.h"
#include "screens/club/club_screen.h"
#include "screens/team/player_table.h"

namespace {

class CountryScreen : public CountryScreenFixture {
protected:
    void SetUp() override
    {
        CountryScreenFixture::SetUp();
        if (HasFatalFailure())
            return;
        // Side 2 starts with no squad, eleven or roles in the twenty-over
        // format, and its squad unconfirmed.
        CCountry& side = country(2);
        side.mi_squadType = 6;
        side.mb_squadConfirmed[3] = 0;
        side.mi_squads[2].clear();
        for (int32_t& slot : side.mi_xi[2])
            slot = -1;
        for (int32_t& slot : side.mi_roleSlots[2])
            slot = -1;
    }
    // Side 2's only fixture, at home to side 3 on day 3 of the season (today
    // is day 0), at the first ground, renamed with a long name.
    CFixture longGroundFixture()
    {
        const int32_t season = db_seasons.front().mi_id;
        makeSeasonDate(season, 0, m_game.mo_date);
        CGround& ground = db_grounds.front();
        std::snprintf(ground.ms_name, sizeof ground.ms_name, "%s", "Seldale Cricket Ground");
        std::snprintf(ground.ms_displayName, sizeof ground.ms_displayName, "%s", "Seldale Cricket Ground");
        db_fixtures.clear();
        CFixture f;
        f.mi_homeTeam = 2;
        f.mi_awayTeam = 3;
        f.mi_compo = 508;
        f.mi_ground = ground.mi_id;
        makeSeasonDate(season, 3, f.mo_date);
        addFixture(f);
        return f;
    }
    static bool drawn(const char* text)
    {
        for (const CDrawTextItem& item : g_countryDrawList.texts())
            if (item.text == text)
                return true;
        return false;
    }
};

TEST_F(CountryScreen, SquadFromThePoolAndTheElevenByDragging)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_NE(nullptr, g_countryTitle);
    EXPECT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    EXPECT_EQ(1, g_shownSideIsUsers);
    EXPECT_EQ(6, g_statsFormat) << "careers show the international twenty-over figures";
    EXPECT_STREQ("Int T20", g_countryFormatChooser->ms_caption);
    EXPECT_TRUE(drawn("No players currently in squad"));
    EXPECT_TRUE(drawn("Right click on a player to add to the squad"));
    EXPECT_TRUE(drawn("Pat Coach"));

    click(g_countryEligibleButton);
    ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
    ASSERT_GE(g_countryEligiblePlayers.size(), 11u);
    for (int32_t p : g_countryEligiblePlayers)
        EXPECT_EQ(2, db_players[static_cast<size_t>(p)].mi_nationality);

    // Right-click the first three rows of fit players (an injured one may
    // not be named) and take "Add" each time.
    const CCountry& side = country(2);
    size_t added = 0;
    for (int row = 0; row < 13 && added < 3; ++row) {
        if (db_players[static_cast<size_t>(g_countryEligiblePlayers[static_cast<size_t>(row)])].mb_injured)
            continue;
        const int y = 268 + 25 * row + 10;
        mouse(300, y, false, true);
        ASSERT_EQ(MENU_OPEN, g_countrySquadMenu->mi_mode) << "row " << row;
        ASSERT_EQ("Add to full T20 squad", std::string(g_countrySquadMenu->mv_items[0].ms_text));
        g_countrySquadMenu->mi_highlighted = 0;
        g_countrySquadMenu->mi_mode = MENU_CHOSEN;
        mouse(300, y, false);
        EXPECT_EQ(MENU_CLOSED, g_countrySquadMenu->mi_mode);
        ASSERT_EQ(++added, side.mi_squads[2].size()) << "row " << row;
    }
    ASSERT_EQ(3u, added);
    EXPECT_FALSE(drawn("Squad Type:")) << "the squad block belongs to the all-formats mode";

    click(g_countryTeamSelectionButton);
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    ASSERT_EQ(3u, g_countrySquadPlayers.size());
    const int32_t first = g_countrySquadPlayers[0];
    const int32_t second = g_countrySquadPlayers[1];

    // Press on squad row 0, move onto sheet slot 2, release.
    mouse(300, 280, false);
    mouse(300, 280, true);
    ASSERT_EQ(1, g_countryDragging);
    mouse(850, 227 + 25 * 2 + 10, true);
    mouse(850, 227 + 25 * 2 + 10, false);
    EXPECT_EQ(0, g_countryDragging);
    EXPECT_EQ(first, side.mi_xi[2][2]);

    // The second squad player onto the same slot takes it and its roles.
    country(2).mi_roleSlots[2][1] = first;
    mouse(300, 305, false);
    mouse(300, 305, true);
    mouse(850, 227 + 25 * 2 + 10, true);
    mouse(850, 227 + 25 * 2 + 10, false);
    EXPECT_EQ(second, side.mi_xi[2][2]);
    EXPECT_EQ(second, side.mi_roleSlots[2][1]);

    // A drag from the sheet onto an empty slot moves him; dropping off the
    // sheet changes nothing.
    mouse(850, 227 + 25 * 2 + 10, false);
    mouse(850, 227 + 25 * 2 + 10, true);
    ASSERT_EQ(1, g_countryDragging);
    mouse(850, 227 + 25 * 7 + 10, true);
    mouse(850, 227 + 25 * 7 + 10, false);
    EXPECT_EQ(second, side.mi_xi[2][7]);
    EXPECT_EQ(-1, side.mi_xi[2][2]) << "a swap with an empty slot";
    mouse(300, 330, false);
    mouse(300, 330, true);
    mouse(600, 650, false);
    EXPECT_EQ(0, g_countryDragging);
    EXPECT_EQ(second, side.mi_xi[2][7]);
    // The sheet's last pixel row still takes a drop, onto slot 10; the row
    // under it is off the sheet.
    for (const int y : {502, 501}) {
        mouse(300, 280, false);
        mouse(300, 280, true);
        mouse(850, y, true);
        mouse(850, y, false);
        EXPECT_EQ(y == 501 ? first : -1, side.mi_xi[2][10]) << y;
    }

    // Right-click the occupied slot: the role menu; Wicket Keeper.
    mouse(850, 227 + 25 * 7 + 10, false);
    mouse(850, 227 + 25 * 7 + 10, false, true);
    ASSERT_EQ(MENU_OPEN, g_countryRoleMenu->mi_mode);
    g_countryRoleMenu->mi_highlighted = SHEET_ROLE_KEEPER;
    g_countryRoleMenu->mi_mode = MENU_CHOSEN;
    mouse(850, 227 + 25 * 7 + 10, false);
    EXPECT_EQ(second, side.mi_roleSlots[2][0]);

    // Auto select squad names a full open squad and clears the eleven.
    click(g_countryAutoSquadButton);
    EXPECT_EQ(16u, side.mi_squads[2].size());
    EXPECT_EQ(0, side.mb_squadConfirmed[3]);
    EXPECT_EQ(-1, side.mi_xi[2][7]);

    // The assistant's eleven fills the sheet.
    click(g_countryAdviceButton);
    for (int k = 0; k < 11; ++k)
        EXPECT_GE(side.mi_xi[2][k], 0) << k;

    // A confirmed squad: no menu, and Clear squad does nothing.
    country(2).mb_squadConfirmed[3] = 1;
    click(g_countryEligibleButton);
    mouse(300, 280, false, true);
    EXPECT_EQ(MENU_CLOSED, g_countrySquadMenu->mi_mode);
    click(g_countryClearSquadButton);
    EXPECT_EQ(16u, side.mi_squads[2].size());
}

TEST_F(CountryScreen, AnotherSideIsReadOnlyAndSettingsAreKept)
{
    g_selectedCountry = 3;
    countryScreen_enter();
    ASSERT_NE(nullptr, g_countryTitle);
    EXPECT_EQ(0, g_shownSideIsUsers);
    EXPECT_NE(0, g_countryAutoSquadButton->mb_disabled);
    EXPECT_NE(0, g_countryClearSquadButton->mb_disabled);
    EXPECT_EQ(0, g_countryNewSeriesButton->mb_visible);
    EXPECT_TRUE(g_countrySquadMenu->mv_items.empty());
    EXPECT_FALSE(drawn("Pat Coach"));

    // Decisions: the squad buttons act only for the user's own side.
    const std::vector<int32_t> before = country(3).mi_squads[2];
    click(g_countryAutoSquadButton);
    EXPECT_EQ(before, country(3).mi_squads[2]);

    // Fixtures page, then leave and come back: the page is kept for the
    // same side, reset for another.
    click(g_countryFixturesButton);
    EXPECT_EQ(kCountryPageFixtureList, g_countryScreenPage);
    countryScreen_leave();
    EXPECT_EQ(1, db_coaches[0].mb_countryScreenSaved);
    EXPECT_EQ(kCountryPageFixtureList, db_coaches[0].mi_countryScreenPage);
    EXPECT_EQ(nullptr, g_countryTitle);
    countryScreen_enter();
    EXPECT_EQ(kCountryPageFixtureList, g_countryScreenPage);
    countryScreen_leave();
    g_selectedCountry = 2;
    countryScreen_enter();
    EXPECT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    // The central contracts page stays open for another side too.
    click(g_countryContractsButton);
    ASSERT_EQ(kCountryPageContracts, g_countryScreenPage);
    countryScreen_leave();
    g_selectedCountry = 3;
    countryScreen_enter();
    EXPECT_EQ(kCountryPageContracts, g_countryScreenPage);
}

// The day loop asking for the user's team sheet opens his side on Team
// Selection over the page his settings kept; any other visit restores it.
TEST_F(CountryScreen, TeamSheetAskedForOpensOverTheSavedPage)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryFixturesButton);
    ASSERT_EQ(kCountryPageFixtureList, g_countryScreenPage);
    countryScreen_leave();
    for (const bool asked : {false, true}) {
        SCOPED_TRACE(asked);
        m_game.mi_nextStep = asked ? kStepCheckSheet : 0;
        g_selectedCountry = asked ? 3 : 2;
        countryScreen_enter();
        EXPECT_EQ(2, g_selectedCountry);
        EXPECT_EQ(asked ? kCountryPageTeamSelection : kCountryPageFixtureList, g_countryScreenPage);
        countryScreen_leave();
        db_coaches[0].mi_countryScreenPage = kCountryPageFixtureList;
    }
    m_game.mi_nextStep = 0;
}

// An 'A' side's players are contracted to its country's board: the
// contracts title names the full side's board, not the 'A' side.
TEST_F(CountryScreen, ContractsTitleNamesTheFullSidesBoard)
{
    ASSERT_TRUE(countryExists(102));
    g_selectedCountry = 102;
    countryScreen_enter();
    click(g_countryContractsButton);
    ASSERT_EQ(kCountryPageContracts, g_countryScreenPage);
    const std::string title = g_countryTitle->ms_caption;
    EXPECT_NE(std::string::npos, title.find(std::string("directly to the ") + country(2).ms_name + " board")) << title;
    EXPECT_EQ(std::string::npos, title.find(country(102).ms_name)) << title;
    countryScreen_leave();
    g_selectedCountry = 2;
}

// The sort the user chose is kept in his settings and comes back on the
// next visit, whatever sort was in use in between.
TEST_F(CountryScreen, ChosenSortComesBackFromTheCoachsSettings)
{
    const int32_t savedKey = g_countrySortKey;
    const int32_t savedView = g_countryView;
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_GE(g_countrySortChooser->mv_items.size(), 3u);
    g_countrySortChooser->selectById(3);
    g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    ASSERT_EQ(3, g_countrySortKey);
    const std::string caption = g_countrySortChooser->ms_caption;
    countryScreen_leave();
    EXPECT_EQ(3, db_coaches[0].mi_countryScreenSortKey);
    g_countrySortKey = 1;
    countryScreen_enter();
    EXPECT_EQ(3, g_countrySortKey);
    EXPECT_EQ(caption, g_countrySortChooser->ms_caption);
    countryScreen_leave();
    g_countrySortKey = savedKey;
    g_countryView = savedView;
}

TEST_F(CountryScreen, SquadListIsInNameOrderWhateverPageWasLeftOpen)
{
    // Six of the side's players named into its squad in reverse name order;
    // the screen was last left on the pool page.
    std::vector<int32_t> squad;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && squad.size() < 6; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2)
            squad.push_back(p);
    ASSERT_EQ(6u, squad.size());
    const auto byName = [](int32_t a, int32_t b) {
        const std::string na = db_players[static_cast<size_t>(a)].getLongName();
        return na < db_players[static_cast<size_t>(b)].getLongName();
    };
    std::sort(squad.begin(), squad.end(), byName);
    std::reverse(squad.begin(), squad.end());
    country(2).mi_squads[2] = squad;
    g_countryScreenPage = kCountryPagePool;
    g_countrySortKey = 1;
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    EXPECT_STREQ("Name", g_countrySortChooser->ms_caption);
    EXPECT_TRUE(std::is_sorted(g_countrySquadPlayers.begin(), g_countrySquadPlayers.end(), byName));
    EXPECT_EQ(squad.size(), g_countrySquadPlayers.size());
    countryScreen_leave();

    // A sort kept from an earlier visit is the one the chooser names.
    const int32_t savedKey = g_countrySortKey;
    const int32_t savedView = g_countryView;
    db_coaches[0].mb_countryScreenSaved = 0;
    g_countryView = COUNTRY_VIEW_CAREER;
    g_countrySortKey = 3;
    countryScreen_enter();
    ASSERT_GE(g_countrySortChooser->mv_items.size(), 3u);
    EXPECT_STREQ(g_countrySortChooser->mv_items[2].ms_text, g_countrySortChooser->ms_caption);
    g_countrySortKey = savedKey;
    g_countryView = savedView;
    country(2).mi_squads[2].clear();
}

// Measured with the game's font, every text of the fixture list ends inside
// its column (a long ground name no longer runs into the competition).
TEST_F(CountryScreen, FixtureListTextsKeepToTheirColumns)
{
    longGroundFixture();
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryFixturesButton);
    ASSERT_EQ(kCountryPageFixtureList, g_countryScreenPage);
    const struct {
        int x, right;
    } columns[] = {{175, 286}, {295, 456}, {465, 586}, {590, 676}, {680, 990}};
    TTF_Font* font = m_application->map_fonts[0];
    const auto width = [font](const std::string& text) {
        int w = 0, h = 0;
        TTF_SizeText(font, text.c_str(), &w, &h);
        return w;
    };
    int space = 0, height = 0;
    TTF_SizeText(font, " ", &space, &height);
    int checked = 0;
    for (const CDrawTextItem& item : g_countryDrawList.texts()) {
        if (item.y < 170 || item.y > 570 || item.font != 1)
            continue;
        for (const auto& c : columns) {
            if (item.x != c.x)
                continue;
            std::string shown = item.text;
            if (item.right != -1)
                shown = wrapTextLines(item.text.c_str(), item.right - item.x, item.wrap, space, width)[0];
            while (!shown.empty() && shown.back() == ' ')
                shown.pop_back(); // a trailing space draws nothing
            EXPECT_LE(item.x + width(shown), c.right) << item.text;
            ++checked;
        }
    }
    EXPECT_GT(checked, 0) << "the side has fixtures this season";
}

// The next fixture's condition labels, measured with the game's font, stand
// apart from each other inside the panel and above the pictures.
TEST_F(CountryScreen, ConditionLabelsOfTheNextFixtureDoNotOverlap)
{
    // The side's next fixture is today's, so the pitch pictures show
    // beside the weather.
    const CFixture fixture = longGroundFixture();
    m_game.mo_date = fixture.mo_date;
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    std::vector<const CDrawTextItem*> labels;
    for (const CDrawTextItem& item : g_countryDrawList.texts())
        for (const char* text : {"Bounce", "Spin", "Pitch Condition", "Spin Info", "Weather"})
            if (item.text == text)
                labels.push_back(&item);
    ASSERT_EQ(3u, labels.size()) << "the side's next fixture shows its conditions";
    TTF_Font* font = m_application->map_fonts[drawListFontSlot(labels[0]->font)];
    int previousRight = 750;
    for (const CDrawTextItem* label : labels) {
        int w = 0, h = 0;
        TTF_SizeText(font, label->text.c_str(), &w, &h);
        const int left = alignedTextX(label->x, label->alignment, w);
        EXPECT_GT(left, previousRight) << label->text;
        EXPECT_LE(left + w, 1019) << label->text;
        EXPECT_LE(label->y + h, 610) << label->text << " runs into its picture";
        previousRight = left + w;
    }
}

TEST_F(CountryScreen, SeriesWizardRefusesWithoutADateAndArrangesWithOne)
{
    g_selectedCountry = 2;
    m_game.mi_gameMode = 1;  // a mode in which New Series is offered
    country(2).mi_squads[2] = {1, 2, 3};
    countryScreen_enter();
    EXPECT_TRUE(drawn("Squad Type:"));
    EXPECT_TRUE(drawn("Allowed"));
    EXPECT_TRUE(drawn("16 (3 selected)"));
    EXPECT_TRUE(drawn("13 players more to select"));
    click(g_countryFixturesButton);
    ASSERT_NE(0, g_countryNewSeriesButton->mb_visible);
    click(g_countryNewSeriesButton);
    ASSERT_NE(0, g_seriesDialog->mb_visible);
    EXPECT_EQ(1, g_seriesWizardStep);

    // T20 series, home: step 2 offers dates.
    g_seriesKindChooser->selectById(2);
    click(g_seriesNextButton);
    EXPECT_EQ(2, g_seriesWizardStep);
    const size_t dates = g_seriesDateChooser->mv_items.size();
    if (dates == 0) {
        click(g_seriesNextButton);
        EXPECT_EQ(2, g_seriesWizardStep) << "no date: the wizard stays";
        return;
    }
    click(g_seriesNextButton);
    EXPECT_EQ(3, g_seriesWizardStep);
    const size_t toursBefore = db_tours.size();
    if (g_seriesOpponentChooser->mv_items.empty()) {
        click(g_seriesNextButton);
        EXPECT_EQ(3, g_seriesWizardStep) << "no opponent: the wizard stays";
        EXPECT_EQ(toursBefore, db_tours.size());
        return;
    }
    const int32_t opponent = g_seriesOpponentChooser->getSelectedId();
    click(g_seriesNextButton);
    EXPECT_EQ(4, g_seriesWizardStep);
    click(g_seriesNextButton);
    ASSERT_EQ(toursBefore + 1, db_tours.size());
    EXPECT_EQ(2, db_tours.back().mi_host);
    EXPECT_EQ(opponent, db_tours.back().mi_visitor);
    EXPECT_EQ(2, db_tours.back().mi_format);
    EXPECT_EQ(static_cast<int32_t>(toursBefore), g_selectedTour);
}

// The wizard's first step chooses who hosts: with "Home" ticked the shown
// side hosts the opponent, with "Tour" ticked it visits him. Each way is
// arranged through the dialog's own clicks, the other tick left as it starts.
TEST_F(CountryScreen, SeriesWizardHostsAtHomeOrTours)
{
    g_selectedCountry = 2;
    m_game.mi_gameMode = 1;  // a mode in which New Series is offered
    for (const bool touring : {false, true}) {
        SCOPED_TRACE(touring ? "tour" : "home");
        countryScreen_enter();
        click(g_countryFixturesButton);
        ASSERT_NE(0, g_countryNewSeriesButton->mb_visible);
        click(g_countryNewSeriesButton);
        ASSERT_NE(0, g_seriesDialog->mb_visible);
        click(touring ? g_seriesTourTick : g_seriesHomeTick);
        EXPECT_EQ(touring ? 0 : 1, g_seriesHomeTick->mb_checked);
        EXPECT_EQ(touring ? 1 : 0, g_seriesTourTick->mb_checked);
        g_seriesKindChooser->selectById(1);
        click(g_seriesNextButton);
        ASSERT_EQ(2, g_seriesWizardStep);
        ASSERT_FALSE(g_seriesDateChooser->mv_items.empty());
        click(g_seriesNextButton);
        ASSERT_EQ(3, g_seriesWizardStep);
        ASSERT_FALSE(g_seriesOpponentChooser->mv_items.empty());
        const int32_t opponent = g_seriesOpponentChooser->getSelectedId();
        ASSERT_NE(2, opponent);
        click(g_seriesNextButton);
        ASSERT_EQ(4, g_seriesWizardStep);
        const size_t toursBefore = db_tours.size();
        click(g_seriesNextButton);
        ASSERT_EQ(toursBefore + 1, db_tours.size());
        const CTour& tour = db_tours.back();
        EXPECT_EQ(touring ? opponent : 2, tour.mi_host);
        EXPECT_EQ(touring ? 2 : opponent, tour.mi_visitor);
        EXPECT_EQ(1, tour.mi_format);
        countryScreen_leave();
    }
}

TEST_F(CountryScreen, ListLayoutViewsAndFormats)
{
    CCountry& side = country(2);
    for (int i = 0; i < 13; ++i)
        side.mi_squads[2].push_back(i);
    g_selectedCountry = 2;
    countryScreen_enter();
    EXPECT_EQ(0, g_countryListScrollBar->mb_visible) << "13 rows fit";
    for (int i = 0; i < 13; ++i)
        EXPECT_NE(0, g_countryRowSpots[i]->mb_visible) << i;
    EXPECT_EQ(0, g_countryRowSpots[13]->mb_visible);
    side.mi_squads[2].push_back(13);
    click(g_countryTeamSelectionButton);
    EXPECT_NE(0, g_countryListScrollBar->mb_visible);
    EXPECT_EQ(1, g_countryListScrollBar->mi_maximum);
    EXPECT_STREQ("Career Overview", g_countryViewChooser->ms_caption);
    // Scrolled down, then back to 13 rows: the list shows its top again,
    // also when the page comes back to the position it remembers.
    int32_t remembered[4];
    std::copy(std::begin(g_countryPageScroll), std::end(g_countryPageScroll), remembered);
    m_window->mi_wheel = -1;
    countryScreen_update();
    m_window->mi_wheel = 0;
    ASSERT_EQ(1, g_countryListScrollBar->mi_value);
    side.mi_squads[2].pop_back();
    click(g_countryTeamSelectionButton);
    EXPECT_EQ(0, g_countryListScrollBar->mb_visible);
    EXPECT_EQ(0, g_countryListScrollBar->mi_value);
    side.mi_squads[2].push_back(13);
    click(g_countryTeamSelectionButton);
    std::copy(std::begin(remembered), std::end(remembered), g_countryPageScroll);

    // "Career Batting/Fielding" takes the Test code under First Class; the
    // format chooser then moves it to the first-class code.
    g_statsFormat = 1;
    g_countryViewChooser->selectById(100);
    g_countryViewChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(5009, g_countryView);
    EXPECT_STREQ("Career Batting/Fielding", g_countryViewChooser->ms_caption);
    g_countryFormatChooser->selectById(1);
    g_countryFormatChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(5005, g_countryView);
    EXPECT_STREQ("First Class", g_countryFormatChooser->ms_caption);
    g_countryFormatChooser->selectById(6);
    g_countryFormatChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(5023, g_countryView);
    EXPECT_STREQ("Int T20", g_countryFormatChooser->ms_caption);

    // Every format picks the career figures of its international family:
    // Tests for the first-class formats, ODIs for the one-day ones, T20Is
    // for the twenty-over ones.
    const struct {
        int32_t format;
        int32_t international;
    } families[] = {{1, 4}, {4, 4}, {2, 5}, {5, 5}, {3, 6}, {6, 6}};
    for (const auto& f : families) {
        g_statsFormat = f.format;
        g_countryViewChooser->selectById(100);
        g_countryViewChooser->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
        EXPECT_EQ(statisticsViewCode(STATS_CAREER_BATTING, f.international), g_countryView) << f.format;
    }
    EXPECT_NE(statisticsViewCode(STATS_CAREER_BATTING, 4), statisticsViewCode(STATS_CAREER_BATTING, 5));
    g_statsFormat = 6;

    // The bowling and season views are captioned by their item.
    const struct {
        int id;
        const char* caption;
    } captions[] = {{101, "Career Bowling"}, {102, "Seasonal Batting/Fielding"}, {103, "Seasonal Bowling"}};
    for (const auto& c : captions) {
        g_countryViewChooser->selectById(c.id);
        g_countryViewChooser->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
        EXPECT_STREQ(c.caption, g_countryViewChooser->ms_caption) << c.id;
    }
    g_countryViewChooser->selectById(100);
    g_countryViewChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();

    // Sorting by a column sets its caption.
    g_countrySortChooser->selectById(5);
    g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(5, g_countrySortKey);
    EXPECT_STREQ("Runs", g_countrySortChooser->ms_caption);
}

// The team sheet: a shaded panel behind each slot's fitness figure, the
// figure white from 75, dark red from 40, red below.
TEST_F(CountryScreen, SheetFitnessFiguresAndTheirPanels)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryAutoSquadButton);
    click(g_countryAdviceButton);
    CCountry& side = country(2);
    const float fitness[6] = {75.0f, 74.9f, 40.0f, 39.9f, 45.0f, 100.0f};
    const int colours[6] = {2, 22, 22, 14, 22, 2};
    std::vector<std::pair<int32_t, std::pair<float, uint8_t>>> saved;
    for (int i = 0; i < 6; ++i) {
        const int32_t p = side.mi_xi[2][i];
        ASSERT_GE(p, 0) << i;
        CPlayer& player = db_players[static_cast<size_t>(p)];
        saved.push_back({p, {player.mf_fitness, player.mb_injured}});
        player.mf_fitness = fitness[i];
        player.mb_injured = 0;
    }
    click(g_countryTeamSelectionButton);
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    for (int i = 0; i < 6; ++i) {
        const CDrawTextItem* figure = nullptr;
        for (const CDrawTextItem& item : g_countryDrawList.texts())
            if (item.x == 771 && item.y == 232 + 25 * i)
                figure = &item;
        ASSERT_NE(nullptr, figure) << i;
        EXPECT_EQ(std::to_string(static_cast<int>(fitness[i])), figure->text) << i;
        EXPECT_EQ(colours[i], figure->colour) << fitness[i];
    }
    std::vector<int> panelTops;
    for (const CDrawRectItem& r : g_countryDrawList.shapes())
        if (r.isPanel == 1 && r.x1 == 947 && r.x2 == 1008 && r.y2 == r.y1 + 23)
            panelTops.push_back(r.y1);
    std::vector<int> slots;
    for (int i = 0; i < 11; ++i)
        slots.push_back(227 + 25 * i);
    EXPECT_EQ(slots, panelTops);
    for (const auto& [p, was] : saved) {
        db_players[static_cast<size_t>(p)].mf_fitness = was.first;
        db_players[static_cast<size_t>(p)].mb_injured = was.second;
    }
}

TEST_F(CountryScreen, CentralContractsPageAndSubmission)
{
    CCountry& side = country(2);
    side.mb_usesCentralContracts = 1;
    side.mb_contractsLocked = 0;
    side.mi_contractLimit = 2;
    side.mi_centralContracts = {10, 11, 12};
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryContractsButton);
    ASSERT_EQ(kCountryPageContracts, g_countryScreenPage);
    EXPECT_EQ(0, g_countryClearSquadButton->mb_visible) << "no request, no submission";
    EXPECT_TRUE(drawn("Right click on centrally contracted players to give orders"));

    CCoachMessage request;
    request.mi_kind = kCentralContractsRequest;
    db_coaches[0].mc_messages = {request};
    click(g_countryContractsButton);
    ASSERT_NE(0, g_countryClearSquadButton->mb_visible);
    EXPECT_EQ(0, g_countryClearSquadButton->mb_disabled);
    EXPECT_STREQ("Submit Central Contracts List", g_countryClearSquadButton->ms_caption);
    click(g_countryClearSquadButton);
    EXPECT_EQ("You have selected too many centrally contracted players!", db_coaches[0].mc_messages[0].ms_body);
    EXPECT_EQ(0, side.mb_contractsLocked);

    // The menu on the first row removes him; the head row opens nothing.
    mouse(400, 250, false, true);
    EXPECT_EQ(MENU_CLOSED, g_countryContractMenu->mi_mode) << "head row";
    mouse(400, 280, false, true);
    ASSERT_EQ(MENU_OPEN, g_countryContractMenu->mi_mode);
    g_countryContractMenu->mi_highlighted = 2;  // "Remove from central contracts list"
    ASSERT_EQ(3, g_countryContractMenu->getHighlightedId());
    g_countryContractMenu->mi_mode = MENU_CHOSEN;
    mouse(400, 280, false);
    EXPECT_EQ((std::vector<int32_t>{11, 12}), side.mi_centralContracts);
    mouse(400, 400, false, true);
    EXPECT_EQ(MENU_CLOSED, g_countryContractMenu->mi_mode) << "past the end";

    click(g_countryClearSquadButton);
    EXPECT_EQ(1, side.mb_contractsLocked);
    EXPECT_EQ(1, db_coaches[0].mc_messages[0].mb_answered);
    EXPECT_NE(0, g_countryClearSquadButton->mb_disabled);
    click(g_countryContractsButton);
    EXPECT_NE(0, g_countryClearSquadButton->mb_disabled) << "a handled request leaves it disabled";
}

// The request to submit the central contracts list is the coach's own
// side's: with the request waiting, only the side he coaches offers the
// submission; another country, and his country's 'A' and U19 sides, keep
// the button hidden on their Central Contracts page.
TEST_F(CountryScreen, OnlyTheCoachsOwnSideOffersTheContractsSubmission)
{
    CCoachMessage request;
    request.mi_kind = kCentralContractsRequest;
    db_coaches[0].mc_messages = {request};
    const struct {
        int32_t post;
        int32_t side;
        bool offered;
    } cases[] = {{2, 2, true}, {2, 3, false}, {2, 102, false}, {2, 202, false}, {3, 3, true}, {3, 2, false}};
    for (const auto& c : cases) {
        ASSERT_TRUE(countryExists(c.side)) << c.side;
        db_coaches[0].mi_countryPost = c.post;
        g_selectedCountry = c.side;
        countryScreen_enter();
        click(g_countryContractsButton);
        ASSERT_EQ(kCountryPageContracts, g_countryScreenPage) << c.side;
        EXPECT_EQ(c.offered, g_countryClearSquadButton->mb_visible != 0) << "post " << c.post << ", side " << c.side;
        if (c.offered) {
            EXPECT_STREQ("Submit Central Contracts List", g_countryClearSquadButton->ms_caption);
            EXPECT_EQ(0, g_countryClearSquadButton->mb_disabled);
        }
        countryScreen_leave();
    }
    db_coaches[0].mi_countryPost = 2;
    g_selectedCountry = 2;
}

TEST_F(CountryScreen, DroppingFromTheSquadAndTheSizeLines)
{
    CCountry& side = country(2);
    side.mi_squads[2] = {};
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && side.mi_squads[2].size() < 17; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2)
            side.mi_squads[2].push_back(p);
    ASSERT_EQ(17u, side.mi_squads[2].size());
    m_game.mi_gameMode = 1;
    g_selectedCountry = 2;
    countryScreen_enter();
    EXPECT_TRUE(drawn("16 (17 selected)"));
    EXPECT_TRUE(drawn("1 players too many"));

    // Right-click the first squad row: Add greyed, Remove taken.
    mouse(300, 280, false, true);
    ASSERT_EQ(MENU_OPEN, g_countrySquadMenu->mi_mode);
    ASSERT_GE(g_countrySquadMenu->mv_items.size(), 3u);
    EXPECT_EQ(1, g_countrySquadMenu->mv_items[0].mb_greyed);
    EXPECT_EQ(0, g_countrySquadMenu->mv_items[1].mb_greyed);
    EXPECT_EQ("Remove from full T20 squad", std::string(g_countrySquadMenu->mv_items[1].ms_text));
    const int32_t first = g_countrySquadPlayers[0];
    g_countrySquadMenu->mi_highlighted = 1;
    g_countrySquadMenu->mi_mode = MENU_CHOSEN;
    mouse(300, 280, false);
    ASSERT_EQ(16u, side.mi_squads[2].size());
    EXPECT_EQ(side.mi_squads[2].end(), std::find(side.mi_squads[2].begin(), side.mi_squads[2].end(), first));
    EXPECT_TRUE(drawn("16 (16 selected)"));
    EXPECT_FALSE(drawn("1 players too many"));
    EXPECT_FALSE(drawn("0 players more to select"));
}

TEST_F(CountryScreen, RecordsPageDrawsTheSidesOwnStores)
{
    CCountry& side = country(2);
    for (CRecordsBasin& store : side.mo_records)
        store.reset();
    side.mo_records[1].mo_highestTotals[0].mi_value = 345;  // all-time ODI store
    side.mo_records[1].mo_highestTotals[0].mi_value2 = 7;
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryRecordsButton);
    ASSERT_EQ(kCountryPageRecords, g_countryScreenPage);
    EXPECT_EQ(104, g_recordsKind);
    // A twenty-over career opens the records on the T20I store, captioned so.
    EXPECT_EQ(&side.mo_records[2], g_shownRecordsBasin);
    EXPECT_STREQ("T20Is", g_countrySortChooser->ms_caption);
    EXPECT_TRUE(drawn("Total")) << "the table's headings are drawn for the T20I store";
    EXPECT_TRUE(drawn("No records yet"));
    EXPECT_FALSE(drawn("345/7"));

    g_countrySortChooser->selectById(2);  // "ODIs"
    g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(&side.mo_records[1], g_shownRecordsBasin);
    EXPECT_TRUE(drawn("345/7"));
    const auto& kinds = g_countrySeasonChooser->mv_items;
    EXPECT_EQ(kinds.end(), std::find_if(kinds.begin(), kinds.end(), [](const CListItem& item) { return item.mi_id == 120; }))
        << "the kinds stay those the page opened with: none of the Test-only ones";

    // The country-by-country kind shows the head-to-head table instead.
    g_countrySeasonChooser->selectById(9999);
    g_countrySeasonChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_TRUE(drawn("Historical Record - ODI Matches"));
    EXPECT_TRUE(drawn("NR"));
    EXPECT_FALSE(drawn("345/7"));
}

// The season box lends its place to the records list on the Records page;
// back on the fixtures it names the season still listed, whichever record
// was chosen there (the first row or one past the seasons' count).
TEST_F(CountryScreen, SeasonBoxNamesTheListedSeasonAfterTheRecordsPage)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryFixturesButton);
    CDropDownListBox* box = g_countrySeasonChooser;
    ASSERT_GE(box->mv_items.size(), 2u);
    const CListItem listed = box->mv_items[1];
    const auto pickRow = [&](size_t row) {
        box->mi_selected = static_cast<int>(row);
        box->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
    };
    pickRow(1);
    ASSERT_STREQ(listed.ms_text, box->ms_caption);
    for (int32_t record : {9999, 103}) {
        SCOPED_TRACE(record);
        click(g_countryRecordsButton);
        // The record kinds take the box at 670, 300 wide.
        EXPECT_EQ((std::vector<int>{670, 300}), (std::vector<int>{box->mi_x, box->mi_w}));
        size_t row = 0;
        while (row < box->mv_items.size() && box->mv_items[row].mi_id != record)
            ++row;
        ASSERT_LT(row, box->mv_items.size());
        pickRow(row);
        click(g_countryFixturesButton);
        EXPECT_STREQ(listed.ms_text, box->ms_caption);
        EXPECT_EQ(listed.mi_id, box->getSelectedId());
    }
}

TEST_F(CountryScreen, DayByDayCalendarNamesEachDayOfTheSeason)
{
    // A one-day match on day 3 and a five-day match from day 10.
    const CCompetition* oneDay = nullptr;
    for (const CCompetition& c : db_competitions)
        if (c.mi_id < 490 && !isMultiDayType(c.mi_format) && oneDay == nullptr)
            oneDay = &c;
    ASSERT_NE(nullptr, oneDay);
    const int32_t season = db_seasons.front().mi_id;
    makeSeasonDate(season, 0, m_game.mo_date);
    db_fixtures.clear();
    CFixture first;
    first.mi_homeTeam = 2;
    first.mi_awayTeam = 3;
    first.mi_compo = oneDay->mi_id;
    makeSeasonDate(season, 3, first.mo_date);
    addFixture(first);
    CFixture second = first;
    second.mi_homeTeam = 3;
    second.mi_awayTeam = 2;
    second.mi_compo = 494;  // five days
    makeSeasonDate(season, 10, second.mo_date);
    addFixture(second);

    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryFixturesButton);
    click(g_countryDayByDayTick);
    ASSERT_EQ(kCountryPageDayByDay, g_countryScreenPage);
    ASSERT_EQ(184u, g_countryDayList.size());
    EXPECT_TRUE(drawn("One Day: 1"));
    EXPECT_TRUE(drawn("Multiday: 5"));
    EXPECT_TRUE(drawn("Rest Days: 178"));
    const std::string opponent = country(3).ms_name;
    EXPECT_TRUE(drawn(opponent.c_str())) << "the one-day match names the opponent alone";
    EXPECT_TRUE(drawn((opponent + " (Day 1)").c_str()));
    EXPECT_TRUE(drawn((opponent + " (Day 3)").c_str()));
    EXPECT_TRUE(g_countryRowSpots[24]->mb_visible) << "every calendar row can be clicked";
    EXPECT_TRUE(g_countryListScrollBar->mb_visible);

    // A rest day's row leads nowhere; the one-day match's row opens its
    // competition.
    g_selectedCompetition = 0;
    click(g_countryRowSpots[2]);
    EXPECT_EQ(0, g_selectedCompetition);
    click(g_countryRowSpots[3]);
    EXPECT_EQ(oneDay->mi_id, g_selectedCompetition);
}

// The colour of the name band of list row r (0 = first row shown): the
// filled colour, 0 for a translucent band, -1 when no band is drawn there.
int rowBand(int r)
{
    const int y = 245 + 25 * (r + 1) - 2;
    for (const CDrawRectItem& rect : g_countryDrawList.shapes())
        if (rect.x1 == 173 && rect.y1 == y && rect.x2 == 399)
            return rect.isPanel ? 0 : rect.colour;
    return -1;
}

// The colour of row r's name (the text at x 242), -1 when none is drawn.
int nameColour(int r)
{
    const int y = 245 + 25 * (r + 1);
    for (const CDrawTextItem& text : g_countryDrawList.texts())
        if (text.x == 242 && text.y == y)
            return text.colour;
    return -1;
}

int rowOf(const std::vector<int32_t>& list, int32_t player)
{
    const auto at = std::find(list.begin(), list.end(), player);
    return at == list.end() ? -1 : static_cast<int>(at - list.begin());
}

// The name cells of a page of the player table, drawn for the players
// `ids` (in row order): each name ends with the player's whole surname and
// ends, measured in its font, inside the cell, a space short of the row's
// marker picture when it has one. Returns the names checked.
size_t expectSurnamesWhole(const CDrawList& list, const std::vector<int32_t>& ids, const std::string& where)
{
    std::vector<const CDrawTextItem*> names;
    for (const CDrawTextItem& item : list.texts())
        if (item.x == 242)
            names.push_back(&item);
    std::sort(names.begin(), names.end(), [](const auto* a, const auto* b) { return a->y < b->y; });
    EXPECT_EQ(ids.size(), names.size()) << where;
    for (size_t k = 0; k < names.size() && k < ids.size(); ++k) {
        const CDrawTextItem& item = *names[k];
        const std::string surname = db_players[static_cast<size_t>(ids[k])].ms_surname;
        const bool whole = item.text.size() >= surname.size() &&
                           item.text.compare(item.text.size() - surname.size(), surname.size(), surname) == 0;
        EXPECT_TRUE(whole) << where << ": \"" << item.text << "\" for " << surname;
        bool marked = false;
        for (const auto* sprites : {&list.rearSprites(), &list.frontSprites()})
            for (const CDrawSpriteItem& sprite : *sprites)
                marked |= sprite.x == 379 && sprite.y == item.y + 3;
        const int right = 242 + drawListTextWidth(item.font, item.text);
        EXPECT_LE(right, marked ? 376 : 397) << where << ": \"" << item.text << "\"";
    }
    return names.size();
}

// Every player of every default side, in the country's pool and squad list
// and in the club squads, is listed with his surname whole: a long name
// gives up its first name, not its surname.
TEST_F(CountryScreen, EveryListKeepsEverySurnameWhole)
{
    ASSERT_GT(drawListTextWidth(1, "Surname"), 0) << "the fonts are open";
    size_t names = 0;
    std::vector<int32_t> countries;
    for (const CCountry& c : db_countries)
        countries.push_back(c.mi_id);
    for (const int32_t id : countries) {
        g_selectedCountry = id;
        countryScreen_enter();
        if (g_countryListScrollBar == nullptr || !g_countryEligibleButton || !g_countryTeamSelectionButton)
            continue;
        for (const bool pool : {true, false}) {
            click(pool ? g_countryEligibleButton : g_countryTeamSelectionButton);
            const std::vector<int32_t>& rows = pool ? g_countryEligiblePlayers : g_countrySquadPlayers;
            for (size_t first = 0; first < rows.size(); first += 13) {
                g_countryListScrollBar->mi_value = static_cast<int32_t>(first);
                countryScreen_draw();
                std::vector<int32_t> shown;
                for (size_t k = first; k < rows.size() && shown.size() < 13; ++k)
                    if (rows[k] >= 0 && static_cast<size_t>(rows[k]) < db_players.size())
                        shown.push_back(rows[k]);
                names += expectSurnamesWhole(g_countryDrawList, shown,
                                             std::string(pool ? "pool of " : "squad of ") + std::to_string(id));
            }
        }
        countryScreen_leave();
    }
    EXPECT_GT(names, 100u);

    // The club squads, through the club screen's table.
    size_t clubNames = 0;
    for (size_t t = 0; t < db_teams.size(); ++t) {
        CPlayerTableView table;
        table.view = g_squadView;
        table.block = squadViewBlock(g_squadView);
        table.team = &db_teams[t];
        table.recent = &g_recentRows;
        g_squadRows.clear();
        appendSquadRows(db_teams[t].mi_id);
        for (size_t first = 0; first < g_squadRows.size(); first += 13) {
            const std::vector<int32_t> shown(g_squadRows.begin() + static_cast<long>(first),
                                             g_squadRows.begin() + static_cast<long>(std::min(first + 13, g_squadRows.size())));
            CDrawList list;
            drawPlayerTableRows(list, shown, table);
            clubNames += expectSurnamesWhole(list, shown, std::string("club ") + db_teams[t].ms_name);
        }
    }
    g_squadRows.clear();
    EXPECT_GT(clubNames, 100u);
}

TEST_F(CountryScreen, PlayerRowsMarkTheElevenTheSquadAndTheFamilysSquads)
{
    std::vector<int32_t> english;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && english.size() < 3; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2 && !db_players[static_cast<size_t>(p)].mb_injured &&
            !db_players[static_cast<size_t>(p)].mb_away)
            english.push_back(p);
    ASSERT_EQ(3u, english.size());
    CCountry& side = country(2);
    side.mi_squads[2] = {english[0], english[1]};
    side.mi_xi[2][0] = english[0];
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_GE(g_countryASideIndex, 0) << "the default world has an 'A' side of side 2";
    CCountry& aSide = db_countries[static_cast<size_t>(g_countryASideIndex)];
    aSide.mi_squads[2] = {english[2]};
    aSide.mb_squadConfirmed[3] = 0;

    // Team Selection: the eleven's player on solid dark green, the other
    // squad player on a translucent band; a player away on duty is not
    // greyed here (only injury greys a row of the country screen).
    db_players[static_cast<size_t>(english[1])].mb_away = 1;
    db_players[static_cast<size_t>(english[1])].mi_awayKind = 1;
    click(g_countryTeamSelectionButton);
    EXPECT_EQ(13, rowBand(rowOf(g_countrySquadPlayers, english[0])));
    EXPECT_EQ(0, rowBand(rowOf(g_countrySquadPlayers, english[1])));
    EXPECT_EQ(2, nameColour(rowOf(g_countrySquadPlayers, english[1])));
    db_players[static_cast<size_t>(english[1])].mb_away = 0;

    // The pool: both squad players on navy; the one only named by the 'A'
    // side navy too, and once that squad is confirmed a red cell with a
    // grey name.
    click(g_countryEligibleButton);
    auto inPool = [](int32_t player) {
        const int row = rowOf(g_countryEligiblePlayers, player);
        if (row < 0)
            return std::pair<int, int>(-2, -2);
        g_countryListScrollBar->mi_value = row;
        countryScreen_draw();
        return std::pair<int, int>(rowBand(0), nameColour(0));
    };
    EXPECT_EQ(16, inPool(english[1]).first);
    EXPECT_EQ(std::make_pair(16, 9), inPool(english[2]));
    aSide.mb_squadConfirmed[3] = 1;
    EXPECT_EQ(std::make_pair(14, 9), inPool(english[2]));
    aSide.mb_squadConfirmed[3] = 0;
    aSide.mi_squads[2].clear();
}

// The pool row of a player in the squads of the other sides of the family,
// side by side in the order 'A', U19 and format by format: named turns the
// row navy, confirmed red and ends that side; the U19 side is passed over
// when the row is already red and he is not in its Test squad, so only its
// Test squad turns a red row navy again. A flagged row shows a grey name.
TEST_F(CountryScreen, FamilySquadsColourThePoolRowSideBySide)
{
    int32_t player = -1;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && player < 0; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2 && !db_players[static_cast<size_t>(p)].mb_injured &&
            !db_players[static_cast<size_t>(p)].mb_away)
            player = p;
    ASSERT_GE(player, 0);
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_GE(g_countryASideIndex, 0);
    ASSERT_GE(g_countryU19SideIndex, 0);
    CCountry* family[3] = {&db_countries[static_cast<size_t>(g_countryASideIndex)],
                           &db_countries[static_cast<size_t>(g_countryU19SideIndex)], &country(2)};
    const CCountry savedA = *family[0];
    const CCountry savedU19 = *family[1];
    const CCountry savedShown = *family[2];
    click(g_countryEligibleButton);
    ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
    const int row = rowOf(g_countryEligiblePlayers, player);
    ASSERT_GE(row, 0);
    enum { A = 0, U19 = 1, Shown = 2 };
    struct Entry {
        int side, format;
        bool confirmed;
    };
    const struct {
        const char* name;
        std::vector<Entry> squads;
        int band, colour;  // band 0: shaded panels; colour of the name
    } cases[] = {
        {"in no squad", {}, 0, 2},
        {"named by A, one-day", {{A, 1, false}}, 16, 9},
        {"confirmed by A, one-day", {{A, 1, true}}, 14, 9},
        {"named by A, Test, confirmed one-day", {{A, 0, false}, {A, 1, true}}, 14, 9},
        {"confirmed by A, Test, named twenty-over", {{A, 0, true}, {A, 2, false}}, 14, 9},
        {"confirmed by A, U19 names him one-day", {{A, 2, true}, {U19, 1, false}}, 14, 9},
        {"confirmed by A, U19 names him Test", {{A, 2, true}, {U19, 0, false}}, 16, 9},
        {"confirmed by A, U19 confirms him Test", {{A, 2, true}, {U19, 0, true}}, 14, 9},
        {"named by A, U19 confirms him one-day", {{A, 1, false}, {U19, 1, true}}, 14, 9},
        {"named by U19, twenty-over", {{U19, 2, false}}, 16, 9},
        {"in the shown side's own Test squad", {{Shown, 0, true}}, 0, 2},
    };
    // Confirmation flags of each squad kind: Test (either flag), one-day,
    // twenty-over.
    const int flagOf[3] = {0, 2, 3};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (CCountry* side : family) {
            for (int f = 0; f < 3; ++f)
                side->mi_squads[f].clear();
            for (int k = 0; k < 4; ++k)
                side->mb_squadConfirmed[k] = 0;
        }
        ASSERT_FALSE(family[Shown]->isInCurrentSquad(player));
        for (const Entry& e : c.squads) {
            family[e.side]->mi_squads[e.format].push_back(player);
            if (e.confirmed)
                family[e.side]->mb_squadConfirmed[flagOf[e.format]] = 1;
        }
        g_countryListScrollBar->mi_value = row;
        countryScreen_draw();
        EXPECT_EQ(c.band, rowBand(0));
        EXPECT_EQ(c.colour, nameColour(0));
    }
    *family[0] = savedA;
    *family[1] = savedU19;
    *family[2] = savedShown;

    // The first side of the table counts like any other: shown its 'A'
    // side, a player named by the senior side (index 0) has a navy row.
    CCountry& first = db_countries[0];
    ASSERT_EQ(COUNTRY_KIND_SENIOR, first.mi_kind);
    int32_t firstsPlayer = -1;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && firstsPlayer < 0; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == first.mi_id &&
            !db_players[static_cast<size_t>(p)].mb_injured && !db_players[static_cast<size_t>(p)].mb_away)
            firstsPlayer = p;
    ASSERT_GE(firstsPlayer, 0);
    const CCountry savedFirst = first;
    countryScreen_leave();
    g_selectedCountry = first.mi_id + 100;
    countryScreen_enter();
    ASSERT_EQ(COUNTRY_KIND_A, db_countries[static_cast<size_t>(g_countryIndex)].mi_kind);
    ASSERT_EQ(0, g_countryFullSideIndex);
    click(g_countryEligibleButton);
    ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
    const int firstsRow = rowOf(g_countryEligiblePlayers, firstsPlayer);
    ASSERT_GE(firstsRow, 0);
    for (int f = 0; f < 3; ++f)
        first.mi_squads[f].clear();
    first.mi_squads[1].push_back(firstsPlayer);
    first.mb_squadConfirmed[2] = 0;
    g_countryListScrollBar->mi_value = firstsRow;
    countryScreen_draw();
    EXPECT_EQ(16, rowBand(0));
    EXPECT_EQ(9, nameColour(0));
    first = savedFirst;
}

} // namespace


// A custom series shows its current match over the page in place of the
// coach's name: the only match of a one-match series, else its ordinal.
TEST_F(CountryScreen, CustomSeriesMatchLine)
{
    m_game.mi_gameMode = kGameModeCustomSeries;
    const std::vector<CCustomMatch> savedMatches = db_customMatches;
    int32_t savedScore[5];
    std::copy(g_customSeriesScore, g_customSeriesScore + 5, savedScore);
    const int32_t savedMatch = g_customSeriesMatch;
    db_customMatches.assign(3, CCustomMatch());
    for (CCustomMatch& m : db_customMatches) {
        m.mi_format = 807;
        m.mi_side1 = 2;
        m.mi_side2 = 3;
        m.mb_userSide1 = 1;
    }
    g_selectedCountry = 2;
    const struct {
        int32_t length, played, match;
        const char* line;
    } cases[] = {{1, 0, 0, "Only T20 Match"}, {3, 2, 2, "3rd T20"}};
    for (const auto& c : cases) {
        const int32_t score[5] = {c.played, 0, 0, 0, c.length};
        std::copy(score, score + 5, g_customSeriesScore);
        g_customSeriesMatch = c.match;
        countryScreen_enter();
        EXPECT_TRUE(drawn(c.line)) << c.line;
        countryScreen_leave();
    }
    // No current match: no line.
    g_customSeriesMatch = -1;
    countryScreen_enter();
    EXPECT_FALSE(drawn("Only T20 Match"));
    EXPECT_FALSE(drawn("3rd T20"));

    db_customMatches = savedMatches;
    std::copy(savedScore, savedScore + 5, g_customSeriesScore);
    g_customSeriesMatch = savedMatch;
}

// The tournament career's own fixtures on side 2's first match day: the
// Team Selection box names today's match until it has been played, and the
// side's following fixture once it has (the same evening).
TEST_F(CountryScreen, NextFixtureOnAMatchDayIsTodaysUntilItIsPlayed)
{
    ASSERT_TRUE(buildTournamentCareer(2));
    g_selectedCountry = 2;
    auto sameDate = [](const CDate& a, const CDate& b) {
        return a.mi_year == b.mi_year && a.mi_month == b.mi_month && a.mi_day == b.mi_day;
    };
    auto boxSays = [](const CFixture& f) {
        char text[40];
        std::snprintf(text, sizeof text, "Next Fixture %d/%d", f.mo_date.mi_day, f.mo_date.mi_month);
        return drawn(text);
    };
    ASSERT_TRUE(runCareerUntil([] { return todaysFixtureOf(2) >= 0; }));
    const int32_t today = todaysFixtureOf(2);
    const CFixture& match = db_fixtures[static_cast<size_t>(today)];
    countryScreen_enter();
    EXPECT_EQ(today, g_countryNextFixture);
    EXPECT_TRUE(boxSays(match));
    countryScreen_leave();

    ASSERT_TRUE(runCareerUntil([today] { return todaysMatchIsOver(today); }));
    ASSERT_EQ(today, todaysFixtureOf(2)) << "the match is over before the day ends";
    countryScreen_enter();
    ASSERT_GE(g_countryNextFixture, 0);
    EXPECT_NE(today, g_countryNextFixture);
    const CFixture& next = db_fixtures[static_cast<size_t>(g_countryNextFixture)];
    EXPECT_TRUE(next.mi_homeTeam == 2 || next.mi_awayTeam == 2);
    EXPECT_GT(next.mo_date.mi_year * 10000 + next.mo_date.mi_month * 100 + next.mo_date.mi_day,
              match.mo_date.mi_year * 10000 + match.mo_date.mi_month * 100 + match.mo_date.mi_day);
    EXPECT_TRUE(boxSays(next));
    EXPECT_FALSE(boxSays(match) && !sameDate(match.mo_date, next.mo_date));
}

// After the last match of the tournament the side has no fixture left and
// the day's squad type falls back to the Test squad; the twenty-over career
// still shows the twenty-over squad beside the twenty-over team.
TEST_F(CountryScreen, TournamentCareerShowsTheTwentyOverSquadWithNoFixtureLeft)
{
    db_fixtures.clear();
    CCountry& side = country(2);
    side.mi_squadType = 2;
    pickT20Squad(side, false);
    ASSERT_FALSE(side.mi_squads[2].empty());
    g_selectedCountry = 2;
    countryScreen_enter();
    EXPECT_TRUE(drawn("T20 Team"));
    EXPECT_TRUE(drawn("T20 Squad"));
    EXPECT_FALSE(drawn("Test Squad"));
    EXPECT_EQ(side.mi_squads[2].size(), g_countrySquadPlayers.size());
    EXPECT_FALSE(drawn("No players currently in squad"));
}

namespace {

// The texts of the country screen's list inside a box, as "text@x,y/font".
std::vector<std::string> textsIn(int x1, int y1, int x2, int y2)
{
    std::vector<std::string> out;
    for (const CDrawTextItem& item : g_countryDrawList.texts())
        if (item.x >= x1 && item.x <= x2 && item.y >= y1 && item.y <= y2)
            out.push_back(item.text + "@" + std::to_string(item.x) + "," + std::to_string(item.y) + "/" +
                          std::to_string(item.font));
    std::sort(out.begin(), out.end());
    return out;
}

} // namespace

// The squad information under the pool, for every squad type: what kind of
// squad it is, whether it may change, its required size against the
// players named.
TEST_F(CountryScreen, SquadInformationOfEverySquadType)
{
    m_game.mi_gameMode = 1;
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryEligibleButton);
    ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
    CCountry& side = country(2);
    // Test squad 14 players, one-day squad 17, T20 squad 10.
    const size_t sizes[3] = {14, 17, 10};
    for (int list = 0; list < 3; ++list)
        side.mi_squads[list].assign(sizes[list], 0);
    const std::vector<std::string> labels = {"Required Size:@470,610/4", "Squad Changes:@230,610/4",
                                             "Squad Type:@230,640/4"};
    const std::string rightClick = "Right click on player to add/remove from squad@230,670/4";
    const struct {
        int32_t type;
        int flag;  // the confirmed flag the type reads
        const char* typeText;
        const char* size;
        const char* line;
    } cases[] = {
        {0, 0, "Home test@370,640/1", "14 (14 selected)@620,610/1", nullptr},
        {2, 1, "Tour test@370,640/1", "16 (14 selected)@620,610/6", "2 players more to select@550,640/1"},
        {1, 2, "ODI@370,640/1", "16 (17 selected)@620,610/1", "1 players too many@550,640/1"},
        {3, 2, "ODI@370,640/1", "16 (17 selected)@620,610/1", "1 players too many@550,640/1"},
        {4, 2, "ODI@370,640/1", "16 (17 selected)@620,610/1", "1 players too many@550,640/1"},
        {5, 2, "ODI@370,640/1", "16 (17 selected)@620,610/1", "1 players too many@550,640/1"},
        {6, 3, "T20@370,640/1", "16 (10 selected)@620,610/1", "6 players more to select@550,640/1"},
        {7, -1, nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        for (const bool confirmed : {false, true}) {
            SCOPED_TRACE(testing::Message() << "type " << c.type << (confirmed ? " confirmed" : " open"));
            for (int flag = 0; flag < 4; ++flag)
                side.mb_squadConfirmed[flag] = confirmed && flag == c.flag ? 1 : 0;
            g_countrySquadType = c.type;
            countryScreen_draw();
            std::vector<std::string> expected = labels;
            if (c.typeText != nullptr) {
                expected.push_back(c.typeText);
                expected.push_back(std::string(confirmed ? "Not allowed" : "Allowed") + "@370,610/1");
                expected.push_back(c.size);
                if (c.line != nullptr)
                    expected.push_back(c.line);
                if (c.type != 0 && !confirmed)
                    expected.push_back(rightClick);
            }
            std::sort(expected.begin(), expected.end());
            EXPECT_EQ(expected, textsIn(225, 600, 749, 690));
        }
    }
}

// The country-by-country record of each format choice: the headings in
// their columns, a Test table with draws and no "NR" column, the limited
// overs tables with ties and no results, the totals in the overall row.
TEST_F(CountryScreen, HeadToHeadTableOfEachFormatChoice)
{
    db_intRecords.clear();
    CIntRecord row;
    row.mi_team = 2;
    row.mi_opponent = 3;
    row.mi_won = 3;
    row.mi_lost = 2;
    row.mi_tied = 1;
    row.mi_drawn = 4;
    row.mi_noResult = 6;
    row.mi_highestTotal = 456;
    row.mi_lowestTotal = 88;
    for (int32_t format = 0; format < 3; ++format) {
        row.mi_format = format;
        row.mi_highestTotal = 456 + format;
        db_intRecords.push_back(row);
    }
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryRecordsButton);
    ASSERT_EQ(kCountryPageRecords, g_countryScreenPage);
    const char* titles[3] = {"Historical Record - Test Matches", "Historical Record - ODI Matches",
                             "Historical Record - T20I Matches"};
    for (int32_t choice = 1; choice <= 6; ++choice) {
        SCOPED_TRACE(choice);
        const int32_t format = (choice - 1) % 3;
        const bool test = format == 0;
        g_countrySortChooser->selectById(choice);
        g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
        g_countrySeasonChooser->selectById(9999);
        g_countrySeasonChooser->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
        EXPECT_EQ(titles[format], textAtOr(g_countryDrawList, 270, 150));
        struct Column {
            int x;
            int alignment;
            std::string heading;
            std::string overall;
        };
        std::vector<Column> columns = {{470, ALIGN_RIGHT, "Mat", "16"},
                                       {530, ALIGN_RIGHT, "Won", "3"},
                                       {590, ALIGN_RIGHT, test ? "Draw" : "Tied", test ? "4" : "1"},
                                       {650, ALIGN_RIGHT, "Lost", "2"},
                                       {710, ALIGN_RIGHT, test ? "<none>" : "NR", test ? "<none>" : "6"},
                                       {770, ALIGN_RIGHT, "High", std::to_string(456 + format)}};
        const CDrawTextItem* opposition = textAt(g_countryDrawList, 270, 180);
        ASSERT_NE(nullptr, opposition);
        EXPECT_EQ("Opposition", opposition->text);
        EXPECT_EQ(ALIGN_LEFT, opposition->alignment);
        EXPECT_EQ("Overall", textAtOr(g_countryDrawList, 270, 220));
        const CDrawTextItem* opponent = textAt(g_countryDrawList, 270, 260);
        ASSERT_NE(nullptr, opponent);
        EXPECT_EQ(getCountry(getCountryIndex(3)).ms_name, opponent->text);
        EXPECT_EQ(1, opponent->font);
        for (const Column& column : columns) {
            EXPECT_EQ(column.heading, textAtOr(g_countryDrawList, column.x, 180)) << column.x;
            EXPECT_EQ(column.overall, textAtOr(g_countryDrawList, column.x, 220)) << column.x;
            for (const int y : {180, 220})
                if (const CDrawTextItem* item = textAt(g_countryDrawList, column.x, y)) {
                    EXPECT_EQ(column.alignment, item->alignment);
                    EXPECT_EQ(1, item->font);
                    EXPECT_EQ(2, item->colour);
                }
        }
        EXPECT_EQ("Low", textAtOr(g_countryDrawList, 830, 180));
        EXPECT_EQ("Win%", textAtOr(g_countryDrawList, 930, 180));
        EXPECT_NE("<none>", textAtOr(g_countryDrawList, 830, 220));
        EXPECT_NE("<none>", textAtOr(g_countryDrawList, 930, 220));
        for (const int x : {830, 930})
            for (const int y : {180, 220}) {
                const CDrawTextItem* item = textAt(g_countryDrawList, x, y);
                ASSERT_NE(nullptr, item);
                EXPECT_EQ(ALIGN_RIGHT, item->alignment);
                EXPECT_EQ(1, item->font);
            }
    }
}

// Every page places the list rows and the scroll bar where it lists, the
// rows it does not use left at their resting place, hidden; the title names
// the page.
TEST_F(CountryScreen, EveryPagePlacesItsRowsAndScrollBar)
{
    CCountry& side = country(2);
    side.mi_centralContracts.clear();
    for (int32_t i = 0; i < 12; ++i)
        side.mi_centralContracts.push_back(i);
    g_selectedCountry = 2;
    countryScreen_enter();
    struct Rows {
        int n;
        int x, y0, step, w, h;
        int captionX, captionY0;
    };
    const Rows resting = {0, 208, 268, 25, 186, 24, 301, 272};
    const struct {
        int32_t page;
        const char* title;  // nullptr: not checked here
        Rows rows;
        int bar[6];  // x, y, w, h, caption at
    } pages[] = {
        {kCountryPageTeamSelection, "Team Selection", {13, 173, 268, 25, 226, 24, 286, 272}, {720, 265, 18, 325, 729, 419}},
        {kCountryPagePool, "Pool", {13, 173, 268, 25, 226, 24, 286, 272}, {720, 265, 18, 325, 729, 419}},
        {kCountryPageContracts, nullptr, {12, 254, 268, 25, 714, 24, 611, 272}, {969, 265, 17, 300, 977, 407}},
        {kCountryPageFixtureList, "Fixtures", {20, 168, 168, 20, 825, 19, 580, 169}, {995, 170, 17, 400, 1003, 362}},
        {kCountryPageDayByDay, "Fixtures", {25, 168, 168, 20, 825, 19, 580, 169}, {995, 170, 17, 500, 1003, 412}},
        {kCountryPageRecords, "Records", resting, {990, 210, 17, 400, 998, 402}},
        {kCountryPageInfo, "Info", resting, {990, 210, 17, 400, 998, 402}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        g_countryScreenPage = p.page;
        showCountryScreenPage();
        if (p.title != nullptr) {
            EXPECT_STREQ(p.title, g_countryTitle->ms_caption);
        }
        const CScrollBar& bar = *g_countryListScrollBar;
        EXPECT_EQ((std::vector<int>(p.bar, p.bar + 6)),
                  (std::vector<int>{bar.mi_x, bar.mi_y, bar.mi_w, bar.mi_h, bar.mi_captionX, bar.mi_captionY}));
        for (int i = 0; i < 25; ++i) {
            const Rows& r = i < p.rows.n ? p.rows : resting;
            const CHighlightedSpot& spot = *g_countryRowSpots[i];
            EXPECT_EQ((std::vector<int>{r.x, r.y0 + r.step * i, r.w, r.h, r.captionX, r.captionY0 + r.step * i}),
                      (std::vector<int>{spot.mi_x, spot.mi_y, spot.mi_w, spot.mi_h, spot.mi_captionX, spot.mi_captionY}))
                << "row " << i;
            if (i >= p.rows.n) {
                EXPECT_EQ(0, spot.mb_visible) << "row " << i;
            }
        }
    }
    // The contracts page lists all twelve contracted players.
    g_countryScreenPage = kCountryPageContracts;
    showCountryScreenPage();
    for (int i = 0; i < 12; ++i)
        EXPECT_NE(0, g_countryRowSpots[i]->mb_visible) << i;
    EXPECT_EQ(0, g_countryListScrollBar->mb_visible);
}

// The information page lists the country's grounds and its senior clubs, a
// line each, 20 pixels apart.
TEST_F(CountryScreen, InformationPageListsTheGroundsAndSeniorClubs)
{
    const int32_t id = 2;
    db_grounds.clear();
    db_teams.clear();
    const char* grounds[3] = {"Alder Park", "Brook Road", "Castle Green"};
    for (int k = 0; k < 4; ++k) {
        CGround g;
        g.mi_id = 50 + k;
        g.mi_country = k == 1 ? 3 : id;
        std::snprintf(g.ms_name, sizeof g.ms_name, "%s", k == 1 ? "Elsewhere" : grounds[k == 0 ? 0 : k - 1]);
        copyFieldText(g.ms_town, g.ms_name);
        db_grounds.push_back(g);
    }
    const struct {
        const char* name;
        int32_t country;
        int32_t kind;
    } clubs[] = {{"Ashby", id, TEAM_KIND_SENIOR}, {"Ashby 2nd XI", id, TEAM_KIND_SECOND_XI},
                 {"Foreign Town", 3, TEAM_KIND_SENIOR}, {"Burford", id, TEAM_KIND_SENIOR}, {"Burford U19", id, TEAM_KIND_U19}};
    for (size_t k = 0; k < std::size(clubs); ++k) {
        CTeam t;
        t.mi_id = 1000 + static_cast<int32_t>(k);
        t.mi_country = clubs[k].country;
        t.mi_kind = clubs[k].kind;
        std::snprintf(t.ms_name, sizeof t.ms_name, "%s", clubs[k].name);
        db_teams.push_back(t);
    }
    g_teamCount = static_cast<int32_t>(db_teams.size());
    g_selectedCountry = id;
    countryScreen_enter();
    g_countryScreenPage = kCountryPageInfo;
    showCountryScreenPage();
    EXPECT_EQ("Country Grounds", textAtOr(g_countryDrawList, 230, 150));
    EXPECT_EQ("Country Teams", textAtOr(g_countryDrawList, 530, 150));
    EXPECT_EQ((std::vector<std::string>{"Country Grounds", "Alder Park", "Brook Road", "Castle Green"}),
              column(g_countryDrawList, 230, 150));
    EXPECT_EQ((std::vector<std::string>{"Country Teams", "Ashby", "Burford"}), column(g_countryDrawList, 530, 150));
    for (int k = 0; k < 3; ++k)
        EXPECT_EQ(grounds[k], textAtOr(g_countryDrawList, 230, 170 + 20 * k)) << k;
    EXPECT_EQ("Ashby", textAtOr(g_countryDrawList, 530, 170));
    EXPECT_EQ("Burford", textAtOr(g_countryDrawList, 530, 190));
    for (const int x : {230, 530})
        for (int y = 150; y <= 210; y += 20)
            if (const CDrawTextItem* item = textAt(g_countryDrawList, x, y)) {
                EXPECT_EQ(1, item->font) << item->text;
                EXPECT_EQ(2, item->colour) << item->text;
                EXPECT_EQ(ALIGN_LEFT, item->alignment) << item->text;
            }
}

// The role slot follows the mouse over the team sheet of the user's side
// and is let go when the mouse leaves the sheet with the role menu closed.
TEST_F(CountryScreen, RoleSlotFollowsTheMouseOverTheSheet)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    ASSERT_EQ(1, g_shownSideIsUsers);
    mouse(600, 600, false);
    EXPECT_EQ(-1, g_countryRoleSlot);
    const struct {
        int x, y;
        int32_t slot;
    } moves[] = {{800, 228 + 25 * 3 + 5, 3}, {800, 228 + 25 * 3 + 8, 3}, {761, 228, 0},  {945, 501, 10},
                 {946, 400, -1},              {800, 228 + 25 * 6, 6},      {760, 300, -1}, {800, 502, -1}};
    for (const auto& m : moves) {
        mouse(m.x, m.y, false);
        EXPECT_EQ(m.slot, g_countryRoleSlot) << m.x << "," << m.y;
    }
    // With the role menu open the slot stays while the mouse is away.
    mouse(800, 228 + 25 * 2 + 5, false);
    ASSERT_EQ(2, g_countryRoleSlot);
    g_countryRoleMenu->mi_mode = MENU_OPEN;
    m_window->mi_mouseX = 300;
    m_window->mi_mouseY = 300;
    countryScreen_update();
    EXPECT_EQ(2, g_countryRoleSlot);
    g_countryRoleMenu->mi_mode = MENU_CLOSED;
}

// The screen's widgets where they are made: the frame's buttons and
// choosers, the series dialog's children and the filter dialog's tick
// boxes, with the items of the choosers that are filled once.
TEST_F(CountryScreen, EveryWidgetWhereItIsMade)
{
    m_game.mi_gameMode = 1;
    g_selectedCountry = 2;
    countryScreen_enter();
    struct Place {
        const char* name;
        const CGUIObject* widget;
        int x, y, w, h, captionX, captionY;
    };
    const Place places[] = {
        {"title", g_countryTitle, 160, 120, 864, 25, 592, 124},
        {"side chooser", g_countrySideChooser, 835, 55, 180, 25, 925, 59},
        {"view chooser", g_countryViewChooser, 500, 118, 200, 25, 600, 122},
        {"sort chooser", g_countrySortChooser, 560, 160, 161, 25, 640, 164},
        {"season chooser", g_countrySeasonChooser, 800, 118, 150, 25, 875, 122},
        {"format chooser", g_countryFormatChooser, 300, 160, 140, 25, 370, 164},
        {"back", g_countryBackButton, 10, 737, 160, 23, 90, 740},
        {"team selection", g_countryTeamSelectionButton, 160, 81, 144, 33, 232, 89},
        {"eligible", g_countryEligibleButton, 304, 81, 144, 33, 376, 89},
        {"fixtures", g_countryFixturesButton, 448, 81, 144, 33, 520, 89},
        {"contracts", g_countryContractsButton, 592, 81, 144, 33, 664, 89},
        {"records", g_countryRecordsButton, 736, 81, 144, 33, 808, 89},
        {"new series", g_countryNewSeriesButton, 650, 120, 130, 23, 715, 123},
        {"fixture list tick", g_countryFixtureListTick, 570, 121, 20, 23, 580, 124},
        {"day by day tick", g_countryDayByDayTick, 390, 121, 20, 23, 400, 124},
        {"series dialog", g_seriesDialog, 413, 250, 400, 340, 613, 412},
        {"filters", g_countryFiltersButton, 830, 680, 150, 23, 905, 683},
        {"apply", g_countryApplyButton, 775, 10, 90, 23, 820, 13},
        {"auto squad", g_countryAutoSquadButton, 230, 685, 200, 23, 330, 688},
        {"auto team", g_countryAutoTeamButton, 300, 670, 230, 23, 415, 673},
        {"advice", g_countryAdviceButton, 794, 680, 180, 23, 884, 683},
        {"web page", g_countryWebPageButton, 875, 3, 143, 23, 946, 6},
        {"coach link", g_countryCoachLink, 382, 51, 260, 20, 512, 53},
        {"filter dialog", g_countryFilterDialog, 212, 234, 600, 300, 512, 376},
        {"filter ok", g_countryFilterOkButton, 150, 220, 100, 23, 200, 223},
        {"series kind", g_seriesKindChooser, 40, 120, 340, 20, 210, 122},
        {"series opponent", g_seriesOpponentChooser, 20, 80, 300, 20, 170, 82},
        {"series home", g_seriesHomeTick, 120, 50, 20, 20, 130, 52},
        {"series tour", g_seriesTourTick, 120, 80, 20, 20, 130, 82},
        {"series date", g_seriesDateChooser, 20, 110, 300, 20, 170, 112},
        {"series cancel", g_seriesCancelButton, 20, 280, 160, 20, 100, 282},
        {"series next", g_seriesNextButton, 220, 280, 160, 20, 300, 282},
        {"info", g_countryInfoButton, 880, 81, 144, 33, 952, 89},
        {"find edit", g_countryFindEdit, 600, 650, 180, 30, 690, 657},
        {"find", g_countryFindButton, 800, 650, 150, 23, 875, 653},
    };
    for (const Place& p : places) {
        ASSERT_NE(nullptr, p.widget) << p.name;
        const CGUIObject& w = *p.widget;
        EXPECT_EQ((std::vector<int>{p.x, p.y, p.w, p.h, p.captionX, p.captionY}),
                  (std::vector<int>{w.mi_x, w.mi_y, w.mi_w, w.mi_h, w.mi_captionX, w.mi_captionY}))
            << p.name;
    }
    const int ticks[14][2] = {{5, 30},   {5, 50},   {5, 70},   {5, 90},   {5, 110}, {150, 30}, {150, 50},
                              {150, 70}, {150, 90}, {150, 110}, {150, 130}, {150, 150}, {5, 170}, {150, 170}};
    for (int t = 0; t < 14; ++t) {
        const CTickBox& tick = *g_countryFilterTicks[t];
        EXPECT_EQ((std::vector<int>{ticks[t][0], ticks[t][1], 20, 20, ticks[t][0] + 10, ticks[t][1] + 2}),
                  (std::vector<int>{tick.mi_x, tick.mi_y, tick.mi_w, tick.mi_h, tick.mi_captionX, tick.mi_captionY}))
            << "tick " << t + 1;
    }
    const auto items = [](const CDropDownListBox& box) {
        std::vector<std::pair<int32_t, std::string>> out;
        for (const CListItem& item : box.mv_items)
            out.emplace_back(item.mi_id, item.ms_text);
        return out;
    };
    using Items = std::vector<std::pair<int32_t, std::string>>;
    EXPECT_EQ((Items{{0, "Test/FC Series"}, {1, "ODI/List-A Series"}, {2, "T20 Series"}}), items(*g_seriesKindChooser));
    EXPECT_EQ((Items{{1, "First Class"}, {2, "Limited Overs"}, {3, "T20s"}, {4, "Tests"}, {5, "ODIs"}, {6, "Int T20s"}}),
              items(*g_countryFormatChooser));
    EXPECT_EQ((Items{{0, "Career Overview"},
                     {99, "Season Overview"},
                     {1, "Basic"},
                     {21, "Availability"},
                     {3, "Batting skills"},
                     {4, "Bowling skills"},
                     {100, "Career Batting/Fielding"},
                     {101, "Career Bowling"},
                     {102, "Season Batting/Fielding"},
                     {103, "Season Bowling"}}),
              items(*g_countryViewChooser));
    // The three menus, each as wide as its longest choice needs.
    ASSERT_NE(nullptr, g_countrySquadMenu);
    ASSERT_NE(nullptr, g_countryContractMenu);
    ASSERT_NE(nullptr, g_countryRoleMenu);
    EXPECT_EQ((std::vector<int>{300, 250, 150}),
              (std::vector<int>{g_countrySquadMenu->mi_w, g_countryContractMenu->mi_w, g_countryRoleMenu->mi_w}));
    using MenuItems = std::vector<std::pair<int32_t, std::string>>;
    MenuItems roles;
    for (const auto& item : g_countryRoleMenu->mv_items)
        roles.emplace_back(item.mi_id, item.ms_text);
    EXPECT_EQ((MenuItems{{1, "Captain"}, {2, "Wicket Keeper"}, {3, "Opening Bowler 1"}, {4, "Opening Bowler 2"},
                         {5, "Cancel"}}),
              roles);
}

// The fixture pages and the contracts page: each heading in its column,
// the tallies, and the rows' texts in their columns.
TEST_F(CountryScreen, FixtureAndContractPagesColumns)
{
    CFixture away = longGroundFixture();
    // A second fixture away at side 4: each row names the side played.
    away.mi_homeTeam = 4;
    away.mi_awayTeam = 2;
    makeSeasonDate(db_seasons.front().mi_id, 5, away.mo_date);
    addFixture(away);
    CCountry& side = country(2);
    std::vector<int32_t> own;
    for (int32_t p = 0; p < static_cast<int32_t>(db_players.size()) && own.size() < 2; ++p)
        if (db_players[static_cast<size_t>(p)].mi_nationality == 2)
            own.push_back(p);
    ASSERT_EQ(2u, own.size());
    side.mi_centralContracts = own;
    db_players[static_cast<size_t>(own[1])].mb_restedByCountry = 1;
    g_selectedCountry = 2;
    countryScreen_enter();
    const auto heads = [](std::vector<std::pair<int, std::string>> expected, int y) {
        for (const auto& [x, text] : expected) {
            const CDrawTextItem* item = textAt(g_countryDrawList, x, y);
            ASSERT_NE(nullptr, item) << text;
            EXPECT_EQ(text, item->text);
            EXPECT_EQ(4, item->colour) << text;
            EXPECT_EQ(4, item->font) << text;
            EXPECT_EQ(ALIGN_LEFT, item->alignment) << text;
        }
    };
    g_countryScreenPage = kCountryPageFixtureList;
    showCountryScreenPage();
    heads({{175, "Date"}, {290, "Opposition"}, {465, "Venue"}, {590, "Comp"}, {680, "Result"}}, 150);
    ASSERT_FALSE(g_countrySeasonMatches.empty());
    const CStatsRow& row = g_countrySeasonMatches.front();
    EXPECT_EQ(matchRowDateText(row), textAtOr(g_countryDrawList, 175, 170));
    for (const int x : {175, 295, 465, 590, 680}) {
        const CDrawTextItem* item = textAt(g_countryDrawList, x, 170);
        ASSERT_NE(nullptr, item) << x;
        EXPECT_EQ(1, item->font) << x;
        if (x != 680) {
            EXPECT_EQ(row.mi_home == 2 ? 2 : 7, item->colour) << x;
        }
    }
    ASSERT_EQ(2u, g_countrySeasonMatches.size());
    for (size_t k = 0; k < 2; ++k) {
        const CStatsRow& m = g_countrySeasonMatches[k];
        const int32_t other = m.mi_home == 2 ? m.mi_away : m.mi_home;
        EXPECT_EQ(other, m.mi_home == 2 ? 3 : 4) << k;
        EXPECT_EQ(country(other).ms_name, textAtOr(g_countryDrawList, 295, 170 + 20 * static_cast<int>(k))) << k;
    }
    g_countryScreenPage = kCountryPageDayByDay;
    showCountryScreenPage();
    heads({{175, "Date"}, {504, "Opposition"}, {275, "Ground"}, {452, "Comp"}, {713, "Result"}}, 150);
    heads({{230, "Rest Days: " + std::to_string(g_countryRestDays)},
           {440, "One Day: " + std::to_string(g_countryOneDayDays)},
           {650, "Multiday: " + std::to_string(g_countryMultiDayDays)}},
          670);
    g_countryScreenPage = kCountryPageContracts;
    showCountryScreenPage();
    heads({{285, "Name"}, {655, "Orders"}}, 244);
    for (size_t k = 0; k < own.size(); ++k) {
        const CPlayer& p = db_players[static_cast<size_t>(own[k])];
        const int y = 270 + 25 * static_cast<int>(k);
        EXPECT_EQ(std::string(p.ms_firstName) + " " + p.ms_surname, textAtOr(g_countryDrawList, 285, y)) << k;
        EXPECT_EQ(k == 1 ? "You must rest" : "You are free to play domestic cricket", textAtOr(g_countryDrawList, 655, y))
            << k;
    }
    db_players[static_cast<size_t>(own[1])].mb_restedByCountry = 0;
}

// The sort chooser's items for each view of the player lists, and the
// records formats on the records page.
TEST_F(CountryScreen, SortChooserItemsOfEveryView)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    using Items = std::vector<std::pair<int32_t, std::string>>;
    const auto items = [] {
        Items out;
        for (const CListItem& item : g_countrySortChooser->mv_items)
            out.emplace_back(item.mi_id, item.ms_text);
        return out;
    };
    const Items basic = {{1, "Name"},     {2, "Bat Form"},  {3, "Bat Rating"}, {4, "Bat Position"},
                         {5, "Bat Hand"}, {6, "Bowl Form"}, {7, "Bowling Classification"}, {8, "Bowl Rating"}};
    const Items overview = {{1, "Name"}, {2, "Matches"}, {3, "Runs"}, {4, "Bat Average"}, {5, "Wickets"}, {6, "Bowl Average"}};
    const Items batting = {{1, "Name"},    {2, "Matches"},        {3, "Innings"}, {4, "Not Outs"},
                           {5, "Runs"},    {6, "Average"},        {7, "Highest Score"}, {8, "100's"},
                           {9, "50's"},    {10, "Catches"},       {11, "Stumpings"}};
    const Items bowling = {{1, "Name"}, {2, "Matches"}, {3, "Overs"}, {4, "Runs Conceded"},
                           {5, "Wickets"}, {6, "Average"}, {7, "Best Bowling (Innings)"}};
    const struct {
        int32_t view;
        Items expected;
    } views[] = {
        {5001, basic},
        {5095, overview},
        {5096, overview},
        {5064, {{1, "Name"}, {2, "Front Foot"}, {3, "Back Foot"}, {4, "Off Side"}, {5, "On Side"}, {6, "vs Pace"},
                {7, "vs Spin"}, {8, "Scoring Speed"}}},
        {5065, {{1, "Name"}, {2, "Rating"}, {3, "Class"}, {4, "Skill"}, {5, "Consistency"}, {6, "Variation"},
                {7, "Movement"}}},
        {5063, {{1, "Name"}, {2, "International Duty"}, {3, "Condition"}, {4, "Morale"}}},
        {5005, batting},
        {5027, batting},
        {5006, bowling},
        {5028, bowling},
    };
    const int32_t savedView = g_countryView;
    for (const auto& v : views) {
        g_countryView = v.view;
        fillCountrySortChooser();
        EXPECT_EQ(v.expected, items()) << v.view;
        EXPECT_EQ((std::vector<int>{560, 160, 161, 25, 640}),
                  (std::vector<int>{g_countrySortChooser->mi_x, g_countrySortChooser->mi_y, g_countrySortChooser->mi_w,
                                    g_countrySortChooser->mi_h, g_countrySortChooser->mi_captionX}))
            << v.view;
    }
    g_countryView = savedView;
    g_countryScreenPage = kCountryPageRecords;
    fillCountrySortChooser();
    EXPECT_EQ((Items{{1, "Tests"}, {2, "ODIs"}, {3, "T20Is"}, {4, "Tests (Season)"}, {5, "ODIs (Season)"},
                     {6, "T20Is (Season)"}}),
              items());
    EXPECT_EQ((std::vector<int>{410, 118, 130, 25, 475}),
              (std::vector<int>{g_countrySortChooser->mi_x, g_countrySortChooser->mi_y, g_countrySortChooser->mi_w,
                                g_countrySortChooser->mi_h, g_countrySortChooser->mi_captionX}));
}

// The pool list answers a right click anywhere over its rows, from x 213
// to 397 and y 271 to 594, and nowhere beside them.
TEST_F(CountryScreen, PoolListAnswersRightClicksOnlyOverItsRows)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryEligibleButton);
    ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
    ASSERT_GE(g_countryEligiblePlayers.size(), 13u);
    const struct {
        int x, y;
        bool opens;
    } cases[] = {{213, 280, true},  {212, 280, false}, {397, 280, true},  {398, 280, false},
                 {300, 271, true},  {300, 270, false}, {300, 594, true},  {300, 595, false}};
    for (const auto& c : cases) {
        g_countrySquadMenu->mi_mode = MENU_CLOSED;
        mouse(c.x, c.y, false);
        mouse(c.x, c.y, false, true);
        EXPECT_EQ(c.opens, g_countrySquadMenu->mi_mode == MENU_OPEN) << c.x << "," << c.y;
        g_countrySquadMenu->mi_mode = MENU_CLOSED;
        mouse(c.x, c.y, false);
    }
}

// A confirmed squad takes no change, and the coach is told so where he
// tries one, by a pop-up and a log line: a right click on a squad row and on
// a pool row opens no menu; "Clear squad" and "Auto select squad", which the
// confirmed squad keeps disabled, change nothing when pressed; nor does
// "Clear squad" once the Central Contracts page has enabled it. The squad is
// confirmed by the answer to the request the tournament posts, and refuses
// the same after the career is saved and loaded.
TEST_F(CountryScreen, AConfirmedSquadRefusesChangesWhereTheCoachTriesThem)
{
    ASSERT_TRUE(buildTournamentCareer(2));
    CCountry& side = country(2);
    postSquadRequestNews(2, 508, 3, 2);
    CCoachMessage* request = nullptr;
    for (CCoachMessage& m : db_coaches[0].mc_messages)
        if (isSquadMessageKind(m.mi_kind) && !m.mb_answered)
            request = &m;
    ASSERT_NE(nullptr, request) << "the request reaches the coach of side 2";
    pickT20Squad(side, true);
    applyNewsResponse(*request);
    ASSERT_EQ(1, side.mb_squadConfirmed[3]);
    const std::vector<int32_t> squad = side.mi_squads[2];
    ASSERT_EQ(16u, squad.size());
    side.mi_xi[2][0] = squad[0];
    const char* const told = "The squad has been confirmed and can no longer be changed.";

    // The mouse as the player moves it: the widgets see it, then the screen.
    const auto press = [this](int x, int y, bool left, bool right = false) {
        m_window->mi_mouseX = x;
        m_window->mi_mouseY = y;
        m_window->mb_leftButton = left ? 1 : 0;
        m_window->mb_rightButton = right ? 1 : 0;
        g_countryWidgets.handleMouse(x, y, left ? 1 : 0, right ? 1 : 0);
        countryScreen_update();
    };
    // One refusal told for the action, the squad and the eleven as they were.
    const auto refused = [&](const char* action) {
        SCOPED_TRACE(action);
        ASSERT_EQ(1u, g_popupMessages.size());
        EXPECT_STREQ(told, g_popupMessages[0].ms_text);
        const std::string line = std::string("Country screen: the squad of side 2 is confirmed; ") + action + " refused";
        EXPECT_TRUE(logContains(line.c_str())) << line;
        // The side's record is looked up again: a load replaces it.
        EXPECT_EQ(squad, country(2).mi_squads[2]);
        EXPECT_EQ(squad[0], country(2).mi_xi[2][0]);
        EXPECT_NE(MENU_OPEN, g_countrySquadMenu->mi_mode);
        g_popupMessages.clear();
        startLogCapture();
    };
    const auto everyRefusal = [&](const char* when) {
        SCOPED_TRACE(when);
        g_selectedCountry = 2;
        g_countryScreenPage = kCountryPageTeamSelection;
        countryScreen_enter();
        press(600, 400, false);
        for (const auto& [button, x, action] : {std::tuple{g_countryClearSquadButton, 550, "Clear squad"},
                                                std::tuple{g_countryAutoSquadButton, 330, "Auto select squad"}}) {
            ASSERT_TRUE(button->mb_visible);
            EXPECT_NE(0, button->mb_disabled) << action << " is shown disabled";
            press(x, 696, true);
            press(x, 696, true);
            press(x, 696, false);
            refused(action);
        }
        // A right click on the squad's first row, held over two ticks.
        press(300, 280, false);
        press(300, 280, false, true);
        press(300, 280, false, true);
        press(300, 280, false);
        refused("the squad menu");
        // The pool's first row.
        press(376, 97, true);
        press(376, 97, false);
        ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
        press(300, 280, false);
        press(300, 280, false, true);
        press(300, 280, false);
        refused("the squad menu");
    };
    everyRefusal("confirmed in this session");

    // The Central Contracts page enables "Clear squad" for its submission;
    // back on Team Selection it is enabled and still changes nothing.
    side.mb_usesCentralContracts = 1;
    CCoachMessage contracts;
    contracts.mi_kind = kCentralContractsRequest;
    db_coaches[0].mc_messages.push_back(contracts);
    press(664, 97, true);
    press(664, 97, false);
    ASSERT_EQ(kCountryPageContracts, g_countryScreenPage);
    press(232, 97, true);
    press(232, 97, false);
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    ASSERT_EQ(0, g_countryClearSquadButton->mb_disabled);
    press(550, 696, true);
    press(550, 696, false);
    refused("Clear squad");
    db_coaches[0].mc_messages.pop_back();
    side.mb_usesCentralContracts = 0;
    countryScreen_leave();

    // Saved and loaded.
    const std::string savedSaves = g_saveFolder;
    const std::string savedHistories = g_playerHistoryFolder;
    g_saveFolder = m_folder;
    g_playerHistoryFolder = m_folder;
    ASSERT_TRUE(writeSaveGame("Confirmed.scc")) << g_saveLoadError;
    resetForLoad();
    const bool loaded = readSaveGame("Confirmed.scc", false);
    g_saveFolder = savedSaves;
    g_playerHistoryFolder = savedHistories;
    ASSERT_TRUE(loaded) << g_saveLoadError;
    ASSERT_EQ(1, country(2).mb_squadConfirmed[3]);
    everyRefusal("after a load");
}

// The side chooser offers the side's family: hidden with fewer than two
// items and in the modes where the user may not change sides.
TEST_F(CountryScreen, SideChooserShownOnlyForAFamilyOutsideTheFixedModes)
{
    // Side 2 with its 'A' side alone (two items), and a side with no family.
    int32_t alone = -1;
    for (const CCountry& c : db_countries)
        if (c.mi_kind == COUNTRY_KIND_SENIOR && c.mi_id != 2 && !countryExists(c.mi_id + 100) &&
            !countryExists(c.mi_id + 200) && alone < 0)
            alone = c.mi_id;
    ASSERT_GE(alone, 0);
    ASSERT_TRUE(countryExists(102));
    const int32_t withFamily = 2;
    if (countryExists(202))
        db_countries.erase(db_countries.begin() + getCountryIndex(202));
    ASSERT_FALSE(countryExists(202));
    for (const int32_t mode : {1, 2, 3, 4, 5, 6}) {
        for (const int32_t id : {withFamily, alone}) {
            m_game.mi_gameMode = mode;
            g_selectedCountry = id;
            countryScreen_enter();
            const bool shown = id == withFamily && mode != 2 && mode != 4 && mode != 5 && mode != 6;
            EXPECT_EQ(shown, g_countrySideChooser->mb_visible != 0) << "mode " << mode << " side " << id;
            countryScreen_leave();
        }
    }
}

// The squad block under the pool is left off while the next fixture belongs
// to a tournament (competitions 520 to 550).
TEST_F(CountryScreen, SquadInformationLeftOffForATournamentFixture)
{
    m_game.mi_gameMode = 1;
    const struct {
        int32_t compo;
        bool shown;
    } cases[] = {{519, true}, {520, false}, {535, false}, {550, false}, {551, true}};
    for (const auto& c : cases) {
        longGroundFixture();
        db_fixtures.back().mi_compo = c.compo;
        g_selectedCountry = 2;
        countryScreen_enter();
        ASSERT_EQ(0, g_countryNextFixture) << c.compo;
        click(g_countryEligibleButton);
        ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
        countryScreen_draw();
        EXPECT_EQ(c.shown, drawn("Squad Type:")) << c.compo;
        countryScreen_leave();
    }
}

namespace {

// The size of the sprite table the country screen's pictures are drawn from.
constexpr int kCountrySprites = 300;

} // namespace

// The side's name and logo head every page.
TEST_F(CountryScreen, SideNameAndLogoInTheHeader)
{
    SpriteTable sprites(kCountrySprites);
    g_selectedCountry = 2;
    countryScreen_enter();
    countryScreen_draw();
    const CDrawTextItem* name = textAt(g_countryDrawList, 512, 15);
    ASSERT_NE(nullptr, name);
    EXPECT_EQ(country(2).ms_name, name->text);
    EXPECT_EQ(2, name->font);
    EXPECT_EQ(getTeamLogoSprite(2, 0), sprites.at(g_countryDrawList, 936, 22));
    countryScreen_leave();
}

namespace {

// Every text of the country screen inside a box, with its place, alignment,
// colour and font: "text@x,y a/c/f", sorted.
std::vector<std::string> itemsIn(int x1, int y1, int x2, int y2)
{
    std::vector<std::string> out;
    for (const CDrawTextItem& item : g_countryDrawList.texts())
        if (item.x >= x1 && item.x <= x2 && item.y >= y1 && item.y <= y2)
            out.push_back(item.text + "@" + std::to_string(item.x) + "," + std::to_string(item.y) + " " +
                          std::to_string(item.alignment) + "/" + std::to_string(item.colour) + "/" +
                          std::to_string(item.font));
    std::sort(out.begin(), out.end());
    return out;
}

std::string item(const std::string& text, int x, int y, int alignment, int colour, int font)
{
    return text + "@" + std::to_string(x) + "," + std::to_string(y) + " " + std::to_string(alignment) + "/" +
           std::to_string(colour) + "/" + std::to_string(font);
}

bool hasPanel(int x1, int y1, int x2, int y2)
{
    for (const CDrawRectItem& r : g_countryDrawList.shapes())
        if (r.isPanel == 1 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2)
            return true;
    return false;
}

int filledColourAt(int x1, int y1, int x2, int y2)
{
    for (const CDrawRectItem& r : g_countryDrawList.shapes())
        if (r.isPanel == 0 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2)
            return r.colour;
    return -1;
}

int panelsAt(int x1, int y1, int x2, int y2)
{
    int n = 0;
    for (const CDrawRectItem& r : g_countryDrawList.shapes())
        n += r.isPanel == 1 && r.x1 == x1 && r.y1 == y1 && r.x2 == x2 && r.y2 == y2 ? 1 : 0;
    return n;
}

} // namespace

// The eligible-players page: its two panels, its title and the pool counted
// by role (batsmen 1, 10, 12; bowlers 4; all-rounders 3, 14; keepers 2, 21,
// 24; nothing else), with the squad-options hint in the tournament career
// only. An empty pool keeps the summary at nought and draws no message.
TEST_F(CountryScreen, PoolSummaryCountsThePoolByRole)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryEligibleButton);
    ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
    ASSERT_FALSE(g_countryEligiblePlayers.empty());
    // Give the pool's players every role class in turn through the role
    // override, two of them classes the summary does not count.
    const int32_t overrides[] = {1, 4, 3, 2, 5, 0, 10, 14, 24};
    std::vector<std::pair<int32_t, int32_t>> saved;
    int counts[4] = {0, 0, 0, 0};
    for (size_t k = 0; k < g_countryEligiblePlayers.size(); ++k) {
        CPlayer& p = db_players[static_cast<size_t>(g_countryEligiblePlayers[k])];
        saved.push_back({g_countryEligiblePlayers[k], p.mi_roleOverride});
        p.mi_roleOverride = overrides[k % std::size(overrides)];
        const int c = p.getRoleClass();
        const int kind = c == 1 || c == 10 || c == 12 ? 0 : c == 4 ? 1 : c == 3 || c == 14 ? 2
                       : c == 2 || c == 21 || c == 24 ? 3 : -1;
        if (kind >= 0)
            ++counts[kind];
    }
    for (int kind = 0; kind < 4; ++kind)
        ASSERT_GT(counts[kind], 0) << kind;
    const int total = static_cast<int>(g_countryEligiblePlayers.size());
    for (const int32_t mode : {kGameModeTournamentCareer, 4}) {
        SCOPED_TRACE(mode);
        m_game.mi_gameMode = mode;
        countryScreen_draw();
        const std::vector<std::string> expected = {
            item(std::to_string(counts[0]) + " batsmen", 904, 218, ALIGN_CENTRE, 2, 1),
            item(std::to_string(counts[1]) + " bowlers", 904, 258, ALIGN_CENTRE, 2, 1),
            item(std::to_string(counts[2]) + " allrounders", 904, 298, ALIGN_CENTRE, 2, 1),
            item(std::to_string(counts[3]) + " keepers", 904, 338, ALIGN_CENTRE, 2, 1),
            item(std::to_string(total) + " eligible players", 904, 178, ALIGN_CENTRE, 2, 1)};
        std::vector<std::string> sorted = expected;
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, itemsIn(750, 133, 1019, 715));
        EXPECT_EQ((std::vector<std::string>{item("Eligible Players", 490, 198, ALIGN_CENTRE, 2, 8)}),
                  itemsIn(490, 198, 490, 198));
        const std::vector<std::string> hint = {
            item("Right click on players for squad options", 220, 610, ALIGN_LEFT, 2, 4)};
        EXPECT_EQ(mode == kGameModeTournamentCareer ? hint : std::vector<std::string>{},
                  itemsIn(220, 610, 220, 610));
        EXPECT_TRUE(hasPanel(167, 133, 748, 715));
        EXPECT_TRUE(hasPanel(750, 133, 1019, 715));
        EXPECT_FALSE(hasPanel(167, 150, 1019, 715)) << "the list pages have no frame panel";
    }
    for (const auto& [index, was] : saved)
        db_players[static_cast<size_t>(index)].mi_roleOverride = was;
    g_countryEligiblePlayers.clear();
    countryScreen_draw();
    EXPECT_EQ((std::vector<std::string>{item("0 allrounders", 904, 298, ALIGN_CENTRE, 2, 1),
                                        item("0 batsmen", 904, 218, ALIGN_CENTRE, 2, 1),
                                        item("0 bowlers", 904, 258, ALIGN_CENTRE, 2, 1),
                                        item("0 eligible players", 904, 178, ALIGN_CENTRE, 2, 1),
                                        item("0 keepers", 904, 338, ALIGN_CENTRE, 2, 1)}),
              itemsIn(750, 133, 1019, 715));
    EXPECT_EQ(std::vector<std::string>{}, itemsIn(168, 260, 748, 600)) << "an empty pool draws no rows nor message";
}

// An empty squad on the team selection page: the first line always, the two
// pointers to the pool only for the side the user runs.
TEST_F(CountryScreen, EmptySquadLinesForTheUsersSideOnly)
{
    const std::vector<std::string> all = {
        item("Click 'Eligible players' to view your pool of players.", 458, 380, ALIGN_CENTRE, 2, 1),
        item("No players currently in squad", 458, 350, ALIGN_CENTRE, 2, 1),
        item("Right click on a player to add to the squad", 458, 410, ALIGN_CENTRE, 2, 1)};
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    ASSERT_TRUE(g_countrySquadPlayers.empty());
    EXPECT_EQ(all, itemsIn(300, 340, 600, 420));
    EXPECT_TRUE(hasPanel(167, 133, 748, 715));
    countryScreen_leave();
    country(3).mi_squads[2].clear();
    country(3).mi_squadType = 6;
    g_selectedCountry = 3;
    countryScreen_enter();
    ASSERT_EQ(0, g_shownSideIsUsers);
    ASSERT_TRUE(g_countrySquadPlayers.empty());
    EXPECT_EQ((std::vector<std::string>{all[1]}), itemsIn(300, 340, 600, 420));
}

// The team sheet, slot by slot: the fitness box, "INJ" or the fitness
// figure, the name cell's fill, the role letters and the name, for the
// user's side and for another side; the titles above the sheet and the
// squad by XI format, squad type and status.
TEST_F(CountryScreen, TeamSheetSlotBySlot)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryAutoSquadButton);
    click(g_countryAdviceButton);
    CCountry& side = country(2);
    ASSERT_EQ(2, side.mi_xiFormat);
    for (int i = 0; i < 8; ++i)
        ASSERT_GE(side.mi_xi[2][i], 0) << i;
    struct Saved {
        int32_t index;
        float fitness;
        uint8_t injured;
    };
    std::vector<Saved> saved;
    for (int i = 0; i < 11; ++i) {
        const int32_t p = side.mi_xi[2][i];
        if (p >= 0)
            saved.push_back({p, db_players[static_cast<size_t>(p)].mf_fitness, db_players[static_cast<size_t>(p)].mb_injured});
    }
    // Slot 0 injured, captain; slot 1 keeper and opening bowler 1 (two
    // letters in one place); slot 2 opening bowler 2; slots 3 and 4 either
    // side of the fitness bands; slot 10 empty.
    auto player = [&](int slot) -> CPlayer& { return db_players[static_cast<size_t>(side.mi_xi[2][slot])]; };
    const float fitness[8] = {90.0f, 75.0f, 74.9f, 40.0f, 39.9f, 100.0f, 80.0f, 76.5f};
    for (int i = 0; i < 8; ++i) {
        player(i).mf_fitness = fitness[i];
        player(i).mb_injured = i == 0 ? 1 : 0;
    }
    side.mi_xi[2][10] = -1;
    side.mi_roleSlots[2][0] = side.mi_xi[2][1];
    side.mi_roleSlots[2][1] = side.mi_xi[2][0];
    side.mi_roleSlots[2][2] = side.mi_xi[2][1];
    side.mi_roleSlots[2][3] = side.mi_xi[2][2];
    click(g_countryTeamSelectionButton);
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    ASSERT_EQ(1, g_shownSideIsUsers);
    for (const bool users : {true, false}) {
        SCOPED_TRACE(users ? "the user's side" : "another side");
        g_shownSideIsUsers = users ? 1 : 0;
        countryScreen_draw();
        for (int i = 0; i < 11; ++i) {
            SCOPED_TRACE(i);
            const int y = 25 * i;
            const bool held = side.mi_xi[2][i] >= 0;
            EXPECT_EQ(1, panelsAt(947, 227 + y, 1008, 250 + y));
            std::vector<std::string> expected;
            if (i == 0)
                expected.push_back(item("INJ", 771, 232 + y, ALIGN_CENTRE, 7, 6));
            else if (held) {
                const float fit = fitness[std::min(i, 7)];
                const int value = i < 8 ? static_cast<int>(fit) : static_cast<int>(player(i).mf_fitness);
                const float f = i < 8 ? fit : player(i).mf_fitness;
                expected.push_back(item(std::to_string(value), 771, 232 + y, ALIGN_CENTRE,
                                        f >= 75.0f ? 2 : f >= 40.0f ? 22 : 14, 6));
            }
            if (i == 0)
                expected.push_back(item("C", 983, 231 + y, ALIGN_RIGHT, 7, 6));
            if (i == 1) {
                expected.push_back(item("W", 1003, 231 + y, ALIGN_RIGHT, 7, 6));
                expected.push_back(item("B1", 1003, 231 + y, ALIGN_RIGHT, 7, 6));
            }
            if (i == 2)
                expected.push_back(item("B2", 1003, 231 + y, ALIGN_RIGHT, 7, 6));
            std::sort(expected.begin(), expected.end());
            std::vector<std::string> got;
            const CDrawTextItem* name = nullptr;
            for (const CDrawTextItem& t : g_countryDrawList.texts()) {
                if (t.y < 227 + y || t.y > 232 + y || t.x < 760)
                    continue;
                if (t.x == 829 && t.y == 229 + y) {
                    name = &t;
                    continue;
                }
                got.push_back(item(t.text, t.x, t.y, t.alignment, t.colour, t.font));
            }
            std::sort(got.begin(), got.end());
            EXPECT_EQ(expected, got);
            if (held) {
                ASSERT_NE(nullptr, name);
                EXPECT_EQ(ALIGN_LEFT, name->alignment);
                EXPECT_EQ(i == 0 ? 6 : 2, name->colour);
                EXPECT_NE(std::string::npos, name->text.find(player(i).ms_surname)) << name->text;
            } else {
                EXPECT_EQ(nullptr, name);
            }
            const int fill = filledColourAt(760, 227 + y, 986, 250 + y);
            if (!users)
                EXPECT_EQ(13, fill);
            else if (!held) {
                EXPECT_EQ(-1, fill);
                EXPECT_EQ(2, panelsAt(760, 227 + y, 986, 250 + y));
            } else
                EXPECT_EQ(i == 0 ? 22 : 13, fill);
        }
    }
    g_shownSideIsUsers = 1;
    // The titles: the eleven's format over the sheet, the squad type over
    // the list.
    const struct {
        int32_t format, type, testStatus, odiStatus;
        const char *team, *squad;
    } titles[] = {
        {0, 0, 1, 1, "Test Team", "Test Squad"},         {0, 2, 0, 1, "First Class Team", "FC Squad"},
        {1, 1, 1, 4, "ODI Team", "ODI Squad"},           {1, 3, 1, 5, "One Day Team", "Limited Overs Squad"},
        {2, 6, 0, 5, "T20 Team", "T20 Squad"},           {2, 4, 1, 4, "T20 Team", "ODI Squad"},
    };
    const int32_t wasStatus[2] = {side.mi_testStatus, side.mi_odiStatus};
    const int32_t wasType = g_countrySquadType;
    for (const auto& t : titles) {
        SCOPED_TRACE(t.team);
        side.mi_xiFormat = t.format;
        side.mi_testStatus = t.testStatus;
        side.mi_odiStatus = t.odiStatus;
        g_countrySquadType = t.type;
        countryScreen_draw();
        EXPECT_EQ((std::vector<std::string>{item(t.team, 904, 178, ALIGN_CENTRE, 2, 8)}), itemsIn(904, 178, 904, 178));
        EXPECT_EQ((std::vector<std::string>{item(t.squad, 490, 198, ALIGN_CENTRE, 2, 8)}), itemsIn(490, 198, 490, 198));
        EXPECT_TRUE(hasPanel(750, 133, 1019, 523));
        EXPECT_TRUE(hasPanel(750, 525, 1019, 715));
    }
    side.mi_xiFormat = 2;
    side.mi_testStatus = wasStatus[0];
    side.mi_odiStatus = wasStatus[1];
    g_countrySquadType = wasType;
    for (const Saved& s : saved) {
        db_players[static_cast<size_t>(s.index)].mf_fitness = s.fitness;
        db_players[static_cast<size_t>(s.index)].mb_injured = s.injured;
    }
}

// The contract list answers the mouse over x 255..967 and y 246..569, a row
// every 25 pixels from 245 with the table head on the first: the menu taken
// at the first and the last pixel row of each list row orders the player
// shown there, one scrolled down orders the one further on; the head row,
// the pixels outside the area and a side the user does not run do nothing.
// The fixture pages' rows: five translucent cells a row, one per column,
// each two pixels above the row's text and seventeen below, a gap of a pixel
// or more between neighbours; the day-by-day calendar fills all 25 rows.
TEST_F(CountryScreen, FixturePagesRowCellsColumnByColumn)
{
    longGroundFixture();
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryFixturesButton);
    const struct {
        int page;
        int rows;
        std::pair<int, int> spans[5];
    } pages[] = {
        {kCountryPageFixtureList, 1, {{168, 286}, {288, 456}, {458, 586}, {588, 676}, {678, 990}}},
        {kCountryPageDayByDay, 25, {{168, 268}, {270, 445}, {447, 537}, {539, 706}, {708, 980}}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        click(p.page == kCountryPageDayByDay ? g_countryDayByDayTick : g_countryFixtureListTick);
        ASSERT_EQ(p.page, g_countryScreenPage);
        for (int k = 0; k < p.rows; ++k) {
            const int y = 170 + 20 * k;
            for (const auto& [x1, x2] : p.spans)
                EXPECT_EQ(1, panelsAt(x1, y - 2, x2, y + 17)) << "row " << k << ", cell " << x1 << "-" << x2;
        }
        int cells = 0;
        for (const CDrawRectItem& r : g_countryDrawList.shapes())
            cells += r.isPanel == 1 && r.y1 >= 168 && r.y2 <= 170 + 20 * (p.rows - 1) + 17 ? 1 : 0;
        EXPECT_EQ(5 * p.rows, cells);
    }
}

// A long name on the team sheet is fitted to end a space short of the
// first mark after it (C, W, B1, B2, each right-aligned at its place) or of
// the injury picture, and on an unmarked slot short of the sheet's edge.
TEST_F(CountryScreen, TeamSheetNamesStopShortOfTheirMarks)
{
    ASSERT_GT(drawListTextWidth(1, "Surname"), 0) << "the fonts are open";
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryAutoSquadButton);
    click(g_countryAdviceButton);
    CCountry& side = country(2);
    ASSERT_EQ(2, side.mi_xiFormat);
    auto player = [&](int slot) -> CPlayer& { return db_players[static_cast<size_t>(side.mi_xi[2][slot])]; };
    for (int i = 0; i < 6; ++i) {
        ASSERT_GE(side.mi_xi[2][i], 0) << i;
        CPlayer& p = player(i);
        p.mb_injured = i == 3 ? 1 : 0;
        if (i == 5)
            continue;   // a name of the world's own
        std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "Bartholomew");
        std::snprintf(p.ms_initials, sizeof p.ms_initials, "BJ");
        std::snprintf(p.ms_surname, sizeof p.ms_surname, "Witheringtonshaw");
    }
    side.mi_roleSlots[2][0] = side.mi_xi[2][1];   // keeper
    side.mi_roleSlots[2][1] = side.mi_xi[2][0];   // captain
    side.mi_roleSlots[2][2] = side.mi_xi[2][2];
    side.mi_roleSlots[2][3] = side.mi_xi[2][4];
    click(g_countryTeamSelectionButton);
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    countryScreen_draw();
    const int markEnd[5] = {983 - drawListTextWidth(6, "C"), 1003 - drawListTextWidth(6, "W"),
                            1003 - drawListTextWidth(6, "B1"), 952 + 3, 1003 - drawListTextWidth(6, "B2")};
    for (int i = 0; i < 6; ++i) {
        SCOPED_TRACE(i);
        const int end = (i < 5 ? markEnd[i] : 1008 + 3) - 3;
        const CDrawTextItem* name = textAt(g_countryDrawList, 829, 229 + 25 * i);
        ASSERT_NE(nullptr, name);
        EXPECT_LE(829 + drawListTextWidth(name->font, name->text), end) << name->text;
        if (i < 5) {
            EXPECT_NE(std::string::npos, name->text.find("Witheringtonshaw")) << name->text;
            EXPECT_GT(829 + drawListTextWidth(1, "Bartholomew Witheringtonshaw"), end) << "a name too long as it is";
        }
    }
}

TEST_F(CountryScreen, ContractRowsUnderTheMouse)
{
    CCountry& side = country(2);
    side.mb_usesCentralContracts = 1;
    side.mb_contractsLocked = 0;
    side.mi_contractLimit = 20;
    side.mi_centralContracts.clear();
    for (int32_t p = 0; p < 14; ++p)
        side.mi_centralContracts.push_back(p);
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryContractsButton);
    ASSERT_EQ(kCountryPageContracts, g_countryScreenPage);
    ASSERT_NE(nullptr, g_countryListScrollBar);
    const auto restAt = [&](int x, int y) {
        for (int32_t p : side.mi_centralContracts)
            db_players[static_cast<size_t>(p)].mb_restedByCountry = 0;
        mouse(x, y, false);
        mouse(x, y, false, true);
        if (g_countryContractMenu->mi_mode != MENU_OPEN)
            return -1;
        g_countryContractMenu->mi_highlighted = 0;  // "Order him to rest"
        EXPECT_EQ(0, g_countryContractMenu->getHighlightedId());
        g_countryContractMenu->mi_mode = MENU_CHOSEN;
        mouse(x, y, false);
        EXPECT_EQ(MENU_CLOSED, g_countryContractMenu->mi_mode);
        int rested = -1;
        for (int32_t p : side.mi_centralContracts)
            if (db_players[static_cast<size_t>(p)].mb_restedByCountry)
                rested = rested == -1 ? p : -2;
        return rested;
    };
    const struct {
        int x, y, scroll, rested;
    } cases[] = {
        {400, 246, 0, -1}, {400, 269, 0, -1}, {400, 270, 0, 0}, {400, 294, 0, 0},  {400, 295, 0, 1},
        {255, 300, 0, 1},  {967, 300, 0, 1},  {254, 300, 0, -1}, {968, 300, 0, -1}, {400, 569, 0, 11},
        {400, 570, 0, -1}, {400, 245, 0, -1}, {400, 270, 2, 2},  {400, 569, 2, 13},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y << " scrolled " << c.scroll);
        g_countryListScrollBar->mi_value = c.scroll;
        EXPECT_EQ(c.rested, restAt(c.x, c.y));
        g_countryContractMenu->close();
    }
    g_countryListScrollBar->mi_value = 0;
    // "Tell him that he can play domestic cricket" lifts the order and keeps
    // him on the list.
    db_players[1].mb_restedByCountry = 1;
    mouse(400, 300, false);
    mouse(400, 300, false, true);
    ASSERT_EQ(MENU_OPEN, g_countryContractMenu->mi_mode);
    g_countryContractMenu->mi_highlighted = 1;
    ASSERT_EQ(1, g_countryContractMenu->getHighlightedId());
    g_countryContractMenu->mi_mode = MENU_CHOSEN;
    mouse(400, 300, false);
    EXPECT_EQ(0, db_players[1].mb_restedByCountry);
    EXPECT_EQ(14u, side.mi_centralContracts.size());
}

// Once the central contracts list is submitted it is locked: the menu of a
// contracted player still gives the orders but no longer offers to take him
// off the list, and picking that row does nothing; an open list offers it.
TEST_F(CountryScreen, LockedContractsListOffersNoRemoval)
{
    CCountry& side = country(2);
    side.mb_usesCentralContracts = 1;
    side.mi_contractLimit = 20;
    side.mi_centralContracts = {10, 11, 12};
    g_selectedCountry = 2;
    for (const uint8_t locked : {0, 1}) {
        SCOPED_TRACE(testing::Message() << "locked " << int(locked));
        side.mb_contractsLocked = locked;
        countryScreen_enter();
        click(g_countryContractsButton);
        ASSERT_EQ(kCountryPageContracts, g_countryScreenPage);
        mouse(400, 280, false);
        mouse(400, 280, false, true);
        ASSERT_EQ(MENU_OPEN, g_countryContractMenu->mi_mode);
        std::vector<std::pair<std::string, int32_t>> items;
        for (const CListItem& item : g_countryContractMenu->mv_items)
            items.emplace_back(item.ms_text, item.mi_id);
        std::vector<std::pair<std::string, int32_t>> expected = {
            {"Order him to rest", 0}, {"Tell him that he can play domestic cricket", 1}};
        if (!locked)
            expected.emplace_back("Remove from central contracts list", 3);
        expected.emplace_back("Done", 2);
        EXPECT_EQ(expected, items);
        g_countryContractMenu->mi_highlighted = 2;
        g_countryContractMenu->mi_mode = MENU_CHOSEN;
        mouse(400, 280, false);
        EXPECT_EQ(locked ? (std::vector<int32_t>{10, 11, 12}) : (std::vector<int32_t>{11, 12}), side.mi_centralContracts);
        EXPECT_EQ(locked, side.mb_contractsLocked);
        side.mi_centralContracts = {10, 11, 12};
        countryScreen_leave();
    }
}

// Each side of a family knows the other two: the full side, its 'A' side
// (id + 100) and its U19 side (id + 200), whichever of them is shown.
TEST_F(CountryScreen, EachSideOfTheFamilyFindsTheOtherTwo)
{
    ASSERT_TRUE(countryExists(102));
    if (!countryExists(202)) {
        CCountry u19 = country(102);
        u19.mi_id = 202;
        u19.mi_kind = COUNTRY_KIND_U19;
        db_countries.push_back(u19);
    }
    const int32_t full = getCountryIndex(2), a = getCountryIndex(102), u19 = getCountryIndex(202);
    ASSERT_NE(full, a);
    ASSERT_NE(a, u19);
    for (const int32_t id : {2, 102, 202}) {
        SCOPED_TRACE(id);
        g_countryFullSideIndex = g_countryASideIndex = g_countryU19SideIndex = -9;
        g_selectedCountry = id;
        countryScreen_enter();
        EXPECT_EQ(getCountryIndex(id), g_countryIndex);
        EXPECT_EQ(full, g_countryFullSideIndex);
        EXPECT_EQ(a, g_countryASideIndex);
        EXPECT_EQ(u19, g_countryU19SideIndex);
        countryScreen_leave();
    }
}

// The country-by-country record scrolls once it has more than nine
// opponents, to the last nine; nine or fewer need no scroll bar. The rows
// start at the scroll bar's value, one every 40 pixels from 260.
TEST_F(CountryScreen, HeadToHeadRowsScrollPastNine)
{
    std::vector<int32_t> opponents;
    for (const CCountry& c : db_countries)
        if (c.mi_id != 2 && c.mi_kind == COUNTRY_KIND_SENIOR)
            opponents.push_back(c.mi_id);
    ASSERT_GE(opponents.size(), 10u);
    for (const size_t count : {9u, 10u}) {
        SCOPED_TRACE(count);
        db_intRecords.clear();
        for (size_t k = 0; k < count; ++k) {
            CIntRecord row;
            row.mi_team = 2;
            row.mi_opponent = opponents[k];
            row.mi_format = 1;
            row.mi_won = static_cast<int32_t>(k);
            row.mi_highestTotal = 200 + static_cast<int32_t>(k);
            row.mi_lowestTotal = 100;
            db_intRecords.push_back(row);
        }
        g_selectedCountry = 2;
        countryScreen_enter();
        click(g_countryRecordsButton);
        ASSERT_EQ(kCountryPageRecords, g_countryScreenPage);
        g_countrySortChooser->selectById(2);  // ODI
        g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
        g_countrySeasonChooser->selectById(9999);
        g_countrySeasonChooser->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
        ASSERT_EQ(1, static_cast<int>(g_countryHeadToHead[1].size() == count));
        ASSERT_NE(nullptr, g_countryListScrollBar);
        EXPECT_EQ(count > 9, g_countryListScrollBar->mb_visible != 0);
        if (count > 9) {
            EXPECT_EQ(static_cast<int>(count) - 9, g_countryListScrollBar->mi_maximum);
        }
        for (const int scroll : {0, 1}) {
            if (scroll == 1 && count <= 9)
                continue;
            g_countryListScrollBar->mi_value = scroll;
            countryScreen_draw();
            std::vector<std::string> names, highs;
            for (size_t k = static_cast<size_t>(scroll); k < count && names.size() < 9; ++k) {
                const CHeadToHead& row = g_countryHeadToHead[1][k];
                names.push_back(getCountry(getCountryIndex(row.mi_opponent)).ms_name);
                highs.push_back(std::to_string(row.mi_highestTotal));
            }
            EXPECT_EQ(names, column(g_countryDrawList, 270, 260));
            EXPECT_EQ(highs, column(g_countryDrawList, 770, 260));
            for (size_t k = 0; k < names.size(); ++k) {
                const int y = 260 + 40 * static_cast<int>(k);
                EXPECT_EQ(names[k], textAtOr(g_countryDrawList, 270, y)) << k;
                EXPECT_TRUE(hasPanel(175, y - 8, 988, y + 31)) << k;
            }
        }
        countryScreen_leave();
    }
}

namespace {

// A table of 300 empty sprites in the test application for the life of the
// object, so that the draw list keeps its pictures.
class CountrySprites {
public:
    explicit CountrySprites(CApplication& application) : m_application(application)
    {
        m_saved = m_application.mvp_sprites;
        m_application.mvp_sprites.clear();
        for (int i = 0; i < 300; ++i)
            m_application.mvp_sprites.push_back(new CSprite);
    }
    ~CountrySprites()
    {
        for (CSprite* s : m_application.mvp_sprites)
            delete s;
        m_application.mvp_sprites = m_saved;
    }
    CountrySprites(const CountrySprites&) = delete;
    CountrySprites& operator=(const CountrySprites&) = delete;
    // The sprite-table index of the front sprite at (x, y), -1 for none.
    int at(int x, int y) const { return spriteIndexAt(g_countryDrawList, m_application.mvp_sprites, x, y); }

private:
    CApplication& m_application;
    std::vector<CSprite*> m_saved;
};

} // namespace

// The pictures of the pages: the side's logo in the header; on the team
// sheet each player's form and role icons and the injury mark; on the
// records page the logos of the overall row and of each opponent; on the
// contracts page the shirt of a player's place in the eleven and his role.
TEST_F(CountryScreen, PicturesOfThePagesInTheirPlaces)
{
    CountrySprites sprites(*m_application);
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryAutoSquadButton);
    click(g_countryAdviceButton);
    CCountry& side = country(2);
    for (int i = 0; i < 11; ++i)
        ASSERT_GE(side.mi_xi[2][i], 0) << i;
    const int32_t hurt = side.mi_xi[2][3];
    const uint8_t wasInjured = db_players[static_cast<size_t>(hurt)].mb_injured;
    db_players[static_cast<size_t>(hurt)].mb_injured = 1;
    click(g_countryTeamSelectionButton);
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    EXPECT_EQ(getTeamLogoSprite(2, 0), sprites.at(936, 22));
    for (int i = 0; i < 11; ++i) {
        SCOPED_TRACE(i);
        const int32_t p = side.mi_xi[2][i];
        const int y = 25 * i;
        EXPECT_EQ(getPlayerFormIconByRole(p), sprites.at(785, 230 + y));
        EXPECT_EQ(getPlayerRoleIcon(p), sprites.at(809, 232 + y));
        EXPECT_EQ(p == hurt ? 157 : -1, sprites.at(955, 232 + y));
    }
    db_players[static_cast<size_t>(hurt)].mb_injured = wasInjured;

    click(g_countryRecordsButton);
    g_countrySortChooser->selectById(1);
    g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    g_countrySeasonChooser->selectById(9999);
    g_countrySeasonChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    ASSERT_EQ("Historical Record - Test Matches", textAtOr(g_countryDrawList, 270, 150));
    EXPECT_EQ(getTeamLogoSprite(-1, 0), sprites.at(180, 215));
    ASSERT_FALSE(g_countryHeadToHead[0].empty());
    EXPECT_EQ(getTeamLogoSprite(g_countryHeadToHead[0][0].mi_opponent, 0), sprites.at(180, 255));
    EXPECT_TRUE(hasPanel(175, 212, 988, 251));
    EXPECT_TRUE(hasPanel(175, 252, 988, 291));

    // Contracts: the eleven's slot 4 player first, a player outside it next.
    int32_t outsider = -1;
    for (int32_t p : side.mi_squads[2])
        if (std::find(side.mi_xi[2], side.mi_xi[2] + 11, p) == side.mi_xi[2] + 11)
            outsider = p;
    ASSERT_GE(outsider, 0);
    side.mb_usesCentralContracts = 1;
    side.mi_centralContracts = {side.mi_xi[2][4], outsider};
    click(g_countryContractsButton);
    ASSERT_EQ(kCountryPageContracts, g_countryScreenPage);
    EXPECT_EQ(142 + 4, sprites.at(232, 270));
    EXPECT_TRUE(hasPanel(229, 268, 252, 291));
    EXPECT_EQ(-1, sprites.at(232, 295)) << "no shirt outside the eleven";
    EXPECT_FALSE(hasPanel(229, 293, 252, 316));
    for (int k = 0; k < 2; ++k) {
        const int y = 291 + 25 * k;
        EXPECT_EQ(getPlayerRoleIcon(side.mi_centralContracts[static_cast<size_t>(k)]), sprites.at(258, y - 21)) << k;
        EXPECT_TRUE(hasPanel(254, y - 23, 276, y)) << k;
        EXPECT_TRUE(hasPanel(278, y - 23, 646, y)) << k;
        EXPECT_TRUE(hasPanel(648, y - 23, 968, y)) << k;
    }
}

// The records page's format choices: each words the chooser, sets the
// format and the basin code, and shows its own store of the side (all time
// first, then this season's); a record kind taken from the season chooser
// is shown and named.
TEST_F(CountryScreen, RecordsFormatChoicesShowTheirOwnStores)
{
    CRecordsBasin* savedBasin = g_shownRecordsBasin;
    const int32_t savedKind = g_recordsKind, savedBasinCode = g_recordsBasin;
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryRecordsButton);
    ASSERT_EQ(kCountryPageRecords, g_countryScreenPage);
    EXPECT_EQ(104, g_recordsKind);
    const CCountry& side = country(2);
    const struct {
        int32_t id;
        const char* caption;
        int32_t format, basin;
    } choices[] = {{1, "Tests", 1, 2},          {2, "ODIs", 2, 4},          {3, "T20Is", 3, 8},
                   {4, "Tests (Season)", 1, 2}, {5, "ODIs (Season)", 2, 4}, {6, "T20Is (Season)", 3, 8}};
    for (const auto& c : choices) {
        SCOPED_TRACE(c.id);
        g_countrySortChooser->selectById(c.id);
        g_countrySortChooser->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
        EXPECT_STREQ(c.caption, g_countrySortChooser->ms_caption);
        EXPECT_EQ(c.format, g_countryRecordsFormat);
        EXPECT_EQ(c.basin, g_recordsBasin);
        EXPECT_EQ(104, g_recordsKind);
        EXPECT_EQ(&side.mo_records[c.id - 1], g_shownRecordsBasin);
    }
    // A record kind from the season chooser.
    ASSERT_GE(g_countrySeasonChooser->mv_items.size(), 2u);
    const CListItem second = g_countrySeasonChooser->mv_items[1];
    g_countrySeasonChooser->selectById(second.mi_id);
    g_countrySeasonChooser->mi_mode = DROPDOWN_PICKED;
    countryScreen_update();
    EXPECT_EQ(second.mi_id, g_recordsKind);
    EXPECT_STREQ(second.ms_text, g_countrySeasonChooser->ms_caption);
    countryScreen_leave();
    g_shownRecordsBasin = savedBasin;
    g_recordsKind = savedKind;
    g_recordsBasin = savedBasinCode;
}

// Entering sets the eleven's format and the statistics format from the game
// mode: in the all-formats career by the squad type, in the one-day
// tournaments one-day, in the twenty-over career twenty-over; the custom
// and classic modes keep what the side had.
TEST_F(CountryScreen, EnteringSetsTheElevensFormatByModeAndSquadType)
{
    const int32_t savedFormat = g_statsFormat;
    const struct {
        int32_t mode, squadType, format, stats, shownType;
    } cases[] = {
        {1, 0, 0, 4, 0},   {1, 2, 0, 4, 2},   {1, 1, 1, 5, 1},  {1, 3, 1, 5, 3},  {1, 5, 1, 5, 5},  {1, 4, 2, 6, 4},
        {1, 6, 2, 6, 6},   {4, 0, 1, 5, 1},   {6, 6, 1, 5, 1},  {5, 0, 2, 6, 6},  {2, 0, -1, -1, 0}, {3, 6, -1, -1, 6},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " squad type " << c.squadType);
        m_game.mi_gameMode = c.mode;
        country(2).mi_squadType = c.squadType;
        country(2).mi_xiFormat = 0;
        g_statsFormat = 3;
        g_selectedCountry = 2;
        countryScreen_enter();
        EXPECT_EQ(c.format < 0 ? 0 : c.format, country(2).mi_xiFormat);
        EXPECT_EQ(c.stats < 0 ? 3 : c.stats, g_statsFormat);
        EXPECT_EQ(c.shownType, g_countrySquadType) << "the squad the one-format modes play";
        countryScreen_leave();
    }
    g_statsFormat = savedFormat;
}

// Each page shows its own widgets: the squad buttons only for the user's
// side on the team selection, the find and filter widgets on the pool, the
// two choosers of the records, the ticks, the season chooser and (in the
// all-formats career, for the user's full side) the new series button on
// the fixture pages; the format chooser on the two list pages only.
TEST_F(CountryScreen, EachPageShowsItsOwnWidgets)
{
    m_game.mi_gameMode = 1;
    // The widgets are made anew at each entry.
    const auto widgets = [] {
        return std::vector<std::pair<std::string, const CGUIObject*>>{
            {"filters", g_countryFiltersButton},   {"find edit", g_countryFindEdit},
            {"find", g_countryFindButton},         {"auto squad", g_countryAutoSquadButton},
            {"clear squad", g_countryClearSquadButton}, {"view", g_countryViewChooser},
            {"sort", g_countrySortChooser},        {"season", g_countrySeasonChooser},
            {"advice", g_countryAdviceButton},     {"new series", g_countryNewSeriesButton},
            {"list tick", g_countryFixtureListTick}, {"day tick", g_countryDayByDayTick},
            {"format", g_countryFormatChooser}};
    };
    const std::vector<std::string> squadButtons = {"auto squad", "clear squad", "advice"};
    const struct {
        int32_t page;
        std::vector<std::string> shown;
        bool usersOnly;  // the squad buttons and the new series button
    } pages[] = {
        {kCountryPageTeamSelection, {"view", "sort", "format"}, true},
        {kCountryPagePool, {"find edit", "find", "filters", "view", "sort", "format"}, false},
        {kCountryPageRecords, {"sort", "season"}, false},
        {kCountryPageInfo, {}, false},
        {kCountryPageContracts, {}, false},
        {kCountryPageFixtureList, {"list tick", "day tick", "season"}, true},
        {kCountryPageDayByDay, {"list tick", "day tick", "season"}, true},
    };
    for (const int32_t id : {2, 3}) {
        g_selectedCountry = id;
        countryScreen_enter();
        const bool users = id == 2;
        ASSERT_EQ(users ? 1 : 0, g_shownSideIsUsers);
        for (const auto& p : pages) {
            SCOPED_TRACE(testing::Message() << "side " << id << " page " << p.page);
            g_countryScreenPage = p.page;
            showCountryScreenPage();
            std::vector<std::string> shown = p.shown;
            if (p.usersOnly && users) {
                if (p.page == kCountryPageTeamSelection)
                    shown.insert(shown.end(), squadButtons.begin(), squadButtons.end());
                else
                    shown.push_back("new series");
            }
            for (const auto& [name, widget] : widgets()) {
                ASSERT_NE(nullptr, widget) << name;
                const bool expected = std::find(shown.begin(), shown.end(), name) != shown.end();
                EXPECT_EQ(expected, widget->mb_visible != 0) << name;
            }
            if (p.page == kCountryPageFixtureList || p.page == kCountryPageDayByDay) {
                EXPECT_EQ(p.page == kCountryPageFixtureList, g_countryFixtureListTick->mb_checked != 0);
                EXPECT_EQ(p.page == kCountryPageDayByDay, g_countryDayByDayTick->mb_checked != 0);
            }
        }
        countryScreen_leave();
    }
    // The new series button belongs to the all-formats career's full sides.
    for (const int32_t mode : {4, 5, 6}) {
        m_game.mi_gameMode = mode;
        g_selectedCountry = 2;
        countryScreen_enter();
        g_countryScreenPage = kCountryPageFixtureList;
        showCountryScreenPage();
        EXPECT_EQ(0, g_countryNewSeriesButton->mb_visible) << mode;
        countryScreen_leave();
    }
}

// A fixture row without a match opens what its event id names: the
// competition screen below 493, from 505 to 508 and from 510 to 549; the
// series screen from 600; the club screen for a tour match against a club
// (502 to 504); any other id only records the competition.
TEST_F(CountryScreen, FixtureRowsOpenWhatTheirEventIdNames)
{
    for (const int id : {kCompetitionScreen, kSeriesScreen, kTeamScreen}) {
        CScreenRecord record;
        record.mi_id = id;
        m_application->mvo_screens.push_back(record);
    }
    const int32_t season = db_seasons.front().mi_id;
    makeSeasonDate(season, 0, m_game.mo_date);
    const int32_t club = db_teams.front().mi_id;
    ASSERT_GE(club, 1000);
    const struct {
        int32_t event;
        int screen;  // 0: stays
    } cases[] = {{492, kCompetitionScreen}, {493, 0}, {501, 0}, {505, kCompetitionScreen}, {508, kCompetitionScreen},
                 {509, 0}, {510, kCompetitionScreen}, {549, kCompetitionScreen}, {550, 0}, {599, 0},
                 {600, kSeriesScreen}, {502, kTeamScreen}, {504, kTeamScreen}};
    const int32_t savedSeries = g_selectedSeries, savedTeam = g_selectedTeam;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.event);
        db_fixtures.clear();
        CFixture f;
        const bool tourMatch = c.event >= 502 && c.event <= 504;
        f.mi_homeTeam = tourMatch ? club : 2;
        f.mi_awayTeam = tourMatch ? 2 : 3;
        f.mi_compo = c.event;
        f.mi_ground = db_grounds.front().mi_id;
        makeSeasonDate(season, 3, f.mo_date);
        addFixture(f);
        g_selectedCountry = 2;
        countryScreen_enter();
        click(g_countryFixturesButton);
        ASSERT_EQ(kCountryPageFixtureList, g_countryScreenPage);
        ASSERT_EQ(1u, g_countrySeasonMatches.size());
        m_application->mi_screenId = kCountryScreen;
        g_selectedCompetition = -1;
        g_selectedSeries = -1;
        g_selectedTeam = -1;
        click(g_countryRowSpots[0]);
        EXPECT_EQ(c.screen == 0 ? kCountryScreen : c.screen, m_application->mi_screenId);
        EXPECT_EQ(c.event, g_selectedCompetition);
        EXPECT_EQ(c.screen == kSeriesScreen ? c.event : -1, g_selectedSeries);
        EXPECT_EQ(c.screen == kTeamScreen ? club : -1, g_selectedTeam);
        countryScreen_leave();
    }
    g_selectedSeries = savedSeries;
    g_selectedTeam = savedTeam;
}

namespace {

// The screen's pixels, to compare two paintings.
std::vector<uint8_t> screenPixels(SDL_Surface* s)
{
    const uint8_t* p = static_cast<const uint8_t*>(s->pixels);
    return std::vector<uint8_t>(p, p + static_cast<size_t>(s->pitch) * static_cast<size_t>(s->h));
}

} // namespace

// The filter dialog's labels and the series wizard's prompts are painted
// where each belongs relative to its dialog: the painting matches the same
// texts drawn at those places, and is not empty.
TEST_F(CountryScreen, DialogTextsPaintedBesideTheirDialogs)
{
    m_game.mi_gameMode = 1;
    g_selectedCountry = 2;
    countryScreen_enter();
    ASSERT_NE(nullptr, g_countryFilterDialog);
    ASSERT_NE(nullptr, g_seriesDialog);
    SDL_Surface* screen = m_window->mp_screen;
    TTF_Font* font = m_application->map_fonts[0];
    const auto paint = [&](const std::function<void()>& draw) {
        SDL_FillRect(screen, nullptr, 0);
        draw();
        return screenPixels(screen);
    };
    const std::vector<uint8_t> blank = paint([] {});
    g_countryFilterDialog->mi_x = 300;
    g_countryFilterDialog->mi_y = 200;
    const struct {
        int dx, dy;
        const char* text;
    } labels[] = {{30, 55, "Openers"},    {30, 75, "Specialists"},  {30, 95, "All rounders"},
                  {30, 115, "Late order"}, {30, 135, "Tail enders"}, {30, 195, "Allow injuries"},
                  {180, 55, "Fast"},       {180, 75, "Fast Medium"}, {180, 95, "Medium Fast"},
                  {180, 115, "Medium"},    {180, 135, "Off Spin"},   {180, 155, "Leg Spin"},
                  {180, 175, "None"},      {180, 195, "Wicket Keepers"}};
    const std::vector<uint8_t> filters = paint(drawCountryFilterLabels);
    EXPECT_NE(blank, filters);
    EXPECT_TRUE(filters == paint([&] {
        for (const auto& l : labels)
            drawText(300 + l.dx, 200 + l.dy, m_window, ALIGN_LEFT, 2, font, "%s", l.text);
    })) << "the filter labels";
    g_seriesDialog->mi_x = 250;
    g_seriesDialog->mi_y = 150;
    const struct {
        int step;
        std::vector<std::tuple<int, int, const char*>> texts;
    } steps[] = {
        {1, {{200, 40, "Choose the type of tour to arrange"}, {220, 75, "Home series"}, {220, 105, "Overseas tour"}}},
        {2, {{200, 40, "Choose the date the tour should start"}}},
        {3, {{200, 40, "Choose your desired opposition"}}},
        {4, {{200, 100, "Click next to create tour"}}},
        {5, {}},
    };
    const int32_t savedStep = g_seriesWizardStep;
    for (const auto& s : steps) {
        SCOPED_TRACE(s.step);
        g_seriesWizardStep = s.step;
        const std::vector<uint8_t> painted = paint(drawSeriesWizardText);
        EXPECT_EQ(s.texts.empty(), painted == blank);
        EXPECT_TRUE(painted == paint([&] {
            for (const auto& [dx, dy, text] : s.texts)
                drawText(250 + dx, 150 + dy, m_window, ALIGN_CENTRE, 2, font, "%s", text);
        }));
    }
    g_seriesWizardStep = savedStep;
}

// What the overlay paints over the list and the widgets: the choosers'
// labels of each page, the band over the team sheet's selected slot while
// the role menu is closed, and the box of a dragged player (a panel, his
// role icon and his name) where the mouse holds it.
TEST_F(CountryScreen, OverlayLabelsBandAndDragBox)
{
    CountrySprites sprites(*m_application);
    CSkinSet* savedSkin = g_countryWidgets.mp_skin;
    g_countryWidgets.mp_skin = nullptr;
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryAutoSquadButton);
    click(g_countryAdviceButton);
    SDL_Surface* screen = m_window->mp_screen;
    TTF_Font* font = m_application->map_fonts[0];
    // Everything the overlay paints before its own additions.
    const auto under = [&] {
        SDL_FillRect(screen, nullptr, 0);
        m_application->mo_skin.image(kSkinBackground).blit(0, 0);
        g_countryDrawList.render();
        g_countryWidgets.draw();
    };
    const auto overlay = [&] {
        SDL_FillRect(screen, nullptr, 0);
        countryScreen_overlay();
        return screenPixels(screen);
    };
    const auto expected = [&](const std::function<void()>& more) {
        under();
        more();
        return screenPixels(screen);
    };
    g_countryRoleSlot = -1;
    const struct {
        int32_t page;
        std::vector<std::tuple<int, const char*>> labels;
    } pages[] = {
        {kCountryPageRecords, {{340, "Format:"}, {600, "Record:"}}},
        {kCountryPageFixtureList, {{290, "Day by Day:"}, {460, "Fixture List:"}}},
        {kCountryPageDayByDay, {{290, "Day by Day:"}, {460, "Fixture List:"}}},
        {kCountryPagePool, {{430, "View:"}}},
        {kCountryPageInfo, {}},
        {kCountryPageContracts, {}},
        {kCountryPageTeamSelection, {{430, "View:"}}},
    };
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        g_countryScreenPage = p.page;
        showCountryScreenPage();
        EXPECT_TRUE(overlay() == expected([&] {
            for (const auto& [x, text] : p.labels)
                drawText(x, 123, m_window, ALIGN_LEFT, 7, font, "%s", text);
        }));
    }
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    const auto view = [&] { drawText(430, 123, m_window, ALIGN_LEFT, 7, font, "View:"); };
    // The selected slot's band, only with the role menu closed.
    for (const int slot : {0, 4, 10}) {
        g_countryRoleSlot = slot;
        EXPECT_TRUE(overlay() == expected([&] {
            view();
            drawPanel(760, 227 + 25 * slot, 986, 250 + 25 * slot);
        })) << slot;
    }
    g_countryRoleMenu->mi_mode = MENU_OPEN;
    EXPECT_TRUE(overlay() == expected(view)) << "no band under an open menu";
    g_countryRoleMenu->mi_mode = MENU_CLOSED;
    g_countryRoleSlot = -1;
    // The dragged player's box.
    const int32_t p = country(2).mi_xi[2][0];
    ASSERT_GE(p, 0);
    CSprite* icon = m_application->mvp_sprites[static_cast<size_t>(getPlayerRoleIcon(p))];
    icon->mp_surface = SDL_CreateRGBSurface(SDL_SWSURFACE, 6, 6, 16, 0, 0, 0, 0);
    SDL_FillRect(icon->mp_surface, nullptr, 0xFFFF);
    const CPlayer& player = db_players[static_cast<size_t>(p)];
    g_countryDragging = 1;
    g_countryDragPlayer = p;
    g_countryDragOffsetX = 20;
    g_countryDragOffsetY = 10;
    m_window->mi_mouseX = 500;
    m_window->mi_mouseY = 400;
    const std::vector<uint8_t> dragged = overlay();
    EXPECT_TRUE(dragged == expected([&] {
        view();
        drawPanel(480, 390, 706, 414);
        icon->blit(488, 395);
        drawText(508, 392, m_window, ALIGN_LEFT, 2, font, "%s %s",
                 player.isNamedFirstNameFirst() ? player.ms_firstName : player.ms_initials, player.ms_surname);
    }));
    EXPECT_FALSE(dragged == expected(view)) << "the box shows";
    g_countryDragging = 0;
    EXPECT_TRUE(overlay() == expected(view));
    g_countryWidgets.mp_skin = savedSkin;
}

// After each update an open series chooser scrolls five rows at a time; a
// closed one is left as it is.
TEST_F(CountryScreen, OpenSeriesChoosersScrollFiveRows)
{
    m_game.mi_gameMode = 1;
    g_selectedCountry = 2;
    countryScreen_enter();
    for (CDropDownListBox* chooser : {g_seriesOpponentChooser, g_seriesDateChooser}) {
        ASSERT_NE(nullptr, chooser);
        chooser->mb_scrolling = 0;
        chooser->mi_rowsShown = 9;
        chooser->mi_mode = DROPDOWN_CLOSED;
        countryScreen_postUpdate();
        EXPECT_EQ(0, chooser->mb_scrolling);
        EXPECT_EQ(9, chooser->mi_rowsShown);
        chooser->mi_mode = DROPDOWN_OPEN;
        countryScreen_postUpdate();
        EXPECT_EQ(1, chooser->mb_scrolling);
        EXPECT_EQ(5, chooser->mi_rowsShown);
        chooser->mi_mode = DROPDOWN_CLOSED;
    }
}

// Drags on the team selection page: a press over the squad list (x
// 212..397, y 271..594, a row every 25 pixels) or over a filled slot of the
// sheet takes the player with his grab point; released where it started it
// was a click that selects him; dropped on the sheet he takes the slot; let
// go off the sheet the drag is cancelled.
TEST_F(CountryScreen, DragsFromTheListAndTheSheet)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryAutoSquadButton);
    CCountry& side = country(2);
    ASSERT_GE(g_countrySquadPlayers.size(), 13u);
    for (int32_t& slot : side.mi_xi[2])
        slot = -1;
    side.mi_xi[2][3] = g_countrySquadPlayers[5];
    const auto press = [&](int x, int y) {
        g_countryDragging = 0;
        mouse(x, y, false);
        mouse(x, y, true);
    };
    const struct {
        int x, y;
        int fromSheet;  // -1: nothing starts
        int index;      // list row or sheet slot
        int offsetX, offsetY;
    } cases[] = {
        {212, 271, 0, 0, 0, 3},   {397, 294, 0, 0, 185, 26}, {300, 295, 0, 1, 88, 2},  {300, 594, 0, 12, 88, 26},
        {211, 300, -1, 0, 0, 0},  {398, 300, -1, 0, 0, 0},   {300, 270, -1, 0, 0, 0},  {300, 595, -1, 0, 0, 0},
        {761, 303, 1, 3, 1, 1},   {945, 326, 1, 3, 185, 24}, {800, 327, -1, 0, 0, 0},  {800, 228, -1, 0, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.x << "," << c.y);
        press(c.x, c.y);
        if (c.fromSheet < 0) {
            EXPECT_EQ(0, g_countryDragging);
            continue;
        }
        ASSERT_EQ(1, g_countryDragging);
        EXPECT_EQ(c.fromSheet, g_countryDragFromSheet);
        EXPECT_EQ(c.fromSheet ? side.mi_xi[2][c.index] : g_countrySquadPlayers[static_cast<size_t>(c.index)],
                  g_countryDragPlayer);
        EXPECT_EQ((std::vector<int>{c.offsetX, c.offsetY}),
                  (std::vector<int>{g_countryDragOffsetX, g_countryDragOffsetY}));
        EXPECT_EQ((std::vector<int>{c.x, c.y}), (std::vector<int>{g_countryDragStartX, g_countryDragStartY}));
        g_countryDragging = 0;
    }
    // Off the sheet: cancelled, nothing placed.
    press(300, 300);
    ASSERT_EQ(1, g_countryDragging);
    const int32_t dragged = g_countryDragPlayer;
    mouse(600, 650, false);
    EXPECT_EQ(0, g_countryDragging);
    EXPECT_EQ(0, g_countryDragPlayer);
    for (const int32_t slot : side.mi_xi[2])
        EXPECT_NE(dragged, slot);
    // Onto slot 7.
    press(300, 300);
    mouse(850, 227 + 25 * 7, true);
    mouse(850, 227 + 25 * 7, false);
    EXPECT_EQ(0, g_countryDragging);
    EXPECT_EQ(dragged, side.mi_xi[2][7]);
    // Pressed and let go in place: a click that selects the player.
    const int32_t savedSelected = g_selectedPlayer;
    g_selectedPlayer = -1;
    press(300, 325);
    const int32_t clicked = g_countryDragPlayer;
    mouse(300, 325, false);
    EXPECT_EQ(0, g_countryDragging);
    EXPECT_EQ(clicked, g_selectedPlayer);
    g_selectedPlayer = savedSelected;
}

// The lowest total of a record row: "-" while there is none (below 1), the
// figure from 1 up.
TEST(CountryRecordTexts, LowestTotalShownFromOneUp)
{
    CIntRecord row;
    for (const auto& [total, text] : std::vector<std::pair<int32_t, std::string>>{
             {-5, "-"}, {0, "-"}, {1, "1"}, {2, "2"}, {88, "88"}}) {
        row.mi_lowestTotal = total;
        EXPECT_EQ(text, lowestTotalText(row)) << total;
    }
}

// In a custom series the coach of the side's family reads, under the lists,
// that he chooses from all eligible players through the squad.
TEST_F(CountryScreen, CustomSeriesSquadNote)
{
    m_game.mi_gameMode = kGameModeCustomSeries;
    g_selectedCountry = 2;
    countryScreen_enter();
    g_countryScreenPage = kCountryPageTeamSelection;
    countryScreen_draw();
    const CDrawTextItem* note = nullptr;
    for (const CDrawTextItem& item : g_countryDrawList.texts())
        if (item.text.rfind("You are free to choose from all eligible players.", 0) == 0)
            note = &item;
    ASSERT_NE(nullptr, note);
    EXPECT_EQ("You are free to choose from all eligible players. To include a player from the eligible players pool "
              "in your team you need to transfer them into the squad first",
              note->text);
    EXPECT_EQ((std::vector<int>{225, 630, 750, 670, ALIGN_LEFT, 2, 6, 1}),
              (std::vector<int>{note->x, note->y, note->right, note->bottom, note->alignment, note->colour, note->font,
                                note->wrap}));
    EXPECT_FALSE(drawn("Squad Type:"));
}

// The filter dialog's ticks are kept with the coach: unticked and applied,
// they come back unticked on the next visit, the others ticked.
TEST_F(CountryScreen, FilterTicksComeBackOnTheNextVisit)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    const std::vector<int> off = {0, 4, 6, 10, 13};
    for (int t = 0; t < 14; ++t)
        g_countryFilterTicks[t]->mb_checked = std::find(off.begin(), off.end(), t) == off.end() ? 1 : 0;
    click(g_countryFilterOkButton);
    countryScreen_leave();
    countryScreen_enter();
    for (int t = 0; t < 14; ++t)
        EXPECT_EQ(std::find(off.begin(), off.end(), t) == off.end() ? 1 : 0, g_countryFilterTicks[t]->mb_checked)
            << t;
}

// The side chooser opens the side of the family chosen: the full side, its
// 'A' side or its U19 side.
TEST_F(CountryScreen, SideChooserOpensTheChosenSideOfTheFamily)
{
    m_game.mi_gameMode = 1;
    if (!countryExists(202)) {
        CCountry u19 = country(102);
        u19.mi_id = 202;
        u19.mi_kind = COUNTRY_KIND_U19;
        db_countries.push_back(u19);
    }
    const struct {
        int32_t from, item, to;
    } cases[] = {{2, 1, 102}, {2, 2, 202}, {102, 0, 2}, {102, 2, 202}, {202, 1, 102}, {202, 0, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.from << " item " << c.item);
        g_selectedCountry = c.from;
        countryScreen_enter();
        ASSERT_NE(0, g_countrySideChooser->mb_visible);
        g_countrySideChooser->selectById(c.item);
        g_countrySideChooser->mi_mode = DROPDOWN_PICKED;
        countryScreen_update();
        EXPECT_EQ(c.to, g_selectedCountry);
        countryScreen_leave();
    }
}

// The filter button opens the filter dialog over the screen, modal; the
// team selection's thirteen row spots open their players' profiles, and a
// fourteenth spot, never shown there, opens nothing.
TEST_F(CountryScreen, FilterDialogAndTheThirteenRowsOfTheSquad)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryEligibleButton);
    ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
    g_countryFilterDialog->hide();
    g_countryFilterDialog->mb_modal = 0;
    click(g_countryFiltersButton);
    EXPECT_NE(0, g_countryFilterDialog->mb_visible);
    EXPECT_EQ(1, g_countryFilterDialog->mb_modal);
    g_countryFilterDialog->hide();
    g_countryFilterDialog->mb_modal = 0;

    country(2).mi_squads[2].clear();
    click(g_countryTeamSelectionButton);
    click(g_countryAutoSquadButton);
    ASSERT_GE(g_countrySquadPlayers.size(), 14u);
    const int32_t savedSelected = g_selectedPlayer;
    for (const int r : {0, 12, 13}) {
        SCOPED_TRACE(r);
        g_selectedPlayer = -1;
        mouse(100, 100, false);
        click(g_countryRowSpots[r]);
        EXPECT_EQ(r < 13 ? g_countrySquadPlayers[static_cast<size_t>(r)] : -1, g_selectedPlayer);
    }
    g_selectedPlayer = savedSelected;
}

// The header: the user's coach under the side's name for the side he runs,
// nobody's name for another side.
TEST_F(CountryScreen, CoachLineUnderTheNameOfHisOwnSide)
{
    for (const int32_t id : {2, 3}) {
        SCOPED_TRACE(id);
        g_selectedCountry = id;
        countryScreen_enter();
        const CDrawTextItem* coach = findText(g_countryDrawList, "Pat Coach");
        if (id == 2) {
            ASSERT_NE(nullptr, coach);
            EXPECT_EQ((std::vector<int>{512, 53, ALIGN_CENTRE, 2, 1}),
                      (std::vector<int>{coach->x, coach->y, coach->alignment, coach->colour, coach->font}));
        } else {
            EXPECT_EQ(nullptr, coach);
        }
        const CDrawTextItem* name = textAt(g_countryDrawList, 512, 15);
        ASSERT_NE(nullptr, name);
        EXPECT_EQ(country(id).ms_name, name->text);
        EXPECT_EQ((std::vector<int>{ALIGN_CENTRE, 2, 2}), (std::vector<int>{name->alignment, name->colour, name->font}));
        countryScreen_leave();
    }
}

// The kept filter ticks also rule the pool itself: on the next visit the
// eligible players listed are those the restored ticks let through, not
// the whole pool, before any tick is touched.
TEST_F(CountryScreen, KeptFilterTicksFilterThePoolOnTheNextVisit)
{
    g_selectedCountry = 2;
    countryScreen_enter();
    std::vector<int32_t> whole = g_countryEligiblePlayers;
    std::sort(whole.begin(), whole.end());
    for (int t = 0; t < 14; ++t)
        g_countryFilterTicks[t]->mb_checked = t % 2;
    click(g_countryFilterOkButton);
    std::vector<int32_t> filtered = g_countryEligiblePlayers;
    std::sort(filtered.begin(), filtered.end());
    ASSERT_NE(whole, filtered);
    countryScreen_leave();
    countryScreen_enter();
    std::vector<int32_t> shown = g_countryEligiblePlayers;
    std::sort(shown.begin(), shown.end());
    EXPECT_EQ(filtered, shown);
}

// The squad list's role icons stand for the players alone: Auto Select picks
// the eleven with the twenty-over weight of the batting ratings, and the
// icons of the same players read the same before and after.
TEST_F(CountryScreen, SquadRoleIconsStayTheSameAfterAutoSelect)
{
    const float savedWeight = g_battingAggressionWeight;
    g_battingAggressionWeight = 0.0f;
    CountrySprites sprites(*m_application);
    g_selectedCountry = 2;
    countryScreen_enter();
    click(g_countryAutoSquadButton);
    // Unaggressive players, whose batting the twenty-over weight brings
    // down: a batsman's icon read through that weight is another.
    for (int32_t player : country(2).mi_squads[2])
        db_players[static_cast<size_t>(player)].mi_aggression = 30;
    // The weight as a squad named by hand finds it: the plain one the career
    // starts with (Auto select squad has just used the twenty-over one).
    g_battingAggressionWeight = 0.0f;
    click(g_countryTeamSelectionButton);
    ASSERT_EQ(kCountryPageTeamSelection, g_countryScreenPage);
    // The icon of each player in a row of the list, by player.
    const auto shownIcons = [&]() {
        std::map<int32_t, int> icons;
        const int32_t first = g_countryListScrollBar ? g_countryListScrollBar->mi_value : 0;
        for (int r = 1; r <= 13; ++r) {
            const size_t i = static_cast<size_t>(first + r - 1);
            if (i < g_countrySquadPlayers.size())
                icons[g_countrySquadPlayers[i]] = sprites.at(224, 245 + 25 * r + 3);
        }
        return icons;
    };
    // The list painted to be looked at, in $KESTROVE_SHOT_DIR when that is
    // set.
    const auto keepPicture = [&](const char* name) {
        const char* folder = std::getenv("KESTROVE_SHOT_DIR");
        if (!folder || !*folder)
            return;
        renderFrame(m_application);
        const std::string file = std::string(folder) + "/" + name + ".bmp";
        EXPECT_EQ(0, SDL_SaveBMP(m_window->mp_screen, file.c_str())) << file;
    };
    const std::map<int32_t, int> before = shownIcons();
    ASSERT_GE(before.size(), 11u);
    for (const auto& [player, icon] : before)
        ASSERT_GE(icon, 0) << player;
    keepPicture("squad_before_auto_select");

    click(g_countryAdviceButton);
    keepPicture("squad_after_auto_select");
    for (int k = 0; k < 11; ++k)
        ASSERT_GE(country(2).mi_xi[2][k], 0) << k;
    ASSERT_EQ(0.45f, g_battingAggressionWeight) << "the eleven is picked for a twenty-over match";
    EXPECT_EQ(before, shownIcons());
    g_battingAggressionWeight = savedWeight;
}

// A Pakistan and a Zimbabwe coach open their side on 27 October, when the
// career has stopped after the tournament: the screen's log line names the
// confirmed twenty-over squad of sixteen, the pool marks exactly those
// sixteen, and a right click in the pool opens no squad menu (a confirmed
// squad takes nobody in).
TEST_F(CountryScreen, OnTheCareersLastDayThePoolStillMarksTheConfirmedTwentyOverSquad)
{
    for (const int32_t id : {6, 10}) {
        SCOPED_TRACE(testing::Message() << "side " << id);
        if (id != 6) {
            // A world of its own for the second career.
            resetForLoad();
            ASSERT_TRUE(loadDefaultWorld(m_folder.c_str(), 21));
            db_coaches.clear();
        }
        ASSERT_TRUE(buildTournamentCareer(id));
        ASSERT_TRUE(runOctoberCareer().stopped);
        ASSERT_EQ(27, m_game.mo_date.mi_day);
        CCountry& side = country(id);
        const std::vector<int32_t> squad = side.mi_squads[2];
        ASSERT_EQ(16u, squad.size());
        g_selectedCountry = id;
        g_countryScreenPage = kCountryPageTeamSelection;
        startLogCapture();
        countryScreen_enter();
        EXPECT_TRUE(logContains("squad type 6 of 16 players, confirmed"));
        click(g_countryEligibleButton);
        ASSERT_EQ(kCountryPagePool, g_countryScreenPage);
        ASSERT_NE(nullptr, g_countryListScrollBar);
        // Page by page through the pool: the rows marked (the navy name
        // cell) are the squad's.
        std::set<int32_t> marked;
        const int rows = static_cast<int>(g_countryEligiblePlayers.size());
        for (int first = 0; first < rows; first += 13) {
            g_countryListScrollBar->mi_value = std::min(first, g_countryListScrollBar->mi_maximum);
            countryScreen_draw();
            const int top = g_countryListScrollBar->mi_value;
            for (const CDrawRectItem& r : g_countryDrawList.shapes()) {
                if (r.x1 != 173 || r.colour != 16)
                    continue;
                const int row = (r.y1 + 2 - 245) / 25 - 1;
                if (top + row >= 0 && top + row < rows)
                    marked.insert(g_countryEligiblePlayers[static_cast<size_t>(top + row)]);
            }
        }
        EXPECT_EQ(std::set<int32_t>(squad.begin(), squad.end()), marked);
        // A right click on the pool's first row.
        g_countryListScrollBar->mi_value = 0;
        mouse(300, 278, false, true);
        EXPECT_NE(MENU_OPEN, g_countrySquadMenu->mi_mode) << "a squad menu opened on a confirmed squad";
        mouse(300, 278, false, false);
        countryScreen_leave();
    }
}

// The country screen's page layout, its choosers and lists.
#include <algorithm>
#include <cstdio>

#include "app/navigation_globals.h"
#include "world/cricket.h"
#include "competitions/arranged_tours.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "people/country.h"
#include "people/national_selection.h"
#include "screens/country/country_lists.h"
#include "screens/country/country_screen.h"
#include "screens/country/country_screen_parts.h"
#include "stats/html_match.h"

namespace {

// The season whose matches the fixture pages list.
int32_t s_listedSeason = 0;

// Does nothing when the title widget does not exist, so the layout code can call it at any time.
void setTitle(const char* text)
{
    if (g_countryTitle)
        g_countryTitle->setCaption(text);
}

void setScrollValue(int value)
{
    CScrollBar* bar = g_countryListScrollBar;
    // A value outside the bar's current range is ignored rather than clamped, so the bar's maximum
    // must be set before a value is restored into it.
    if (value >= bar->mi_minimum && value <= bar->mi_maximum)
        bar->setValue(value);
}

// Only moves the bar and its caption; whether it is shown is left to the caller or to layOutRows.
void placeScrollBar(int x, int y, int w, int h, int captionX, int captionY)
{
    g_countryListScrollBar->setRect(x, y, w, h);
    g_countryListScrollBar->mi_captionX = captionX;
    g_countryListScrollBar->mi_captionY = captionY;
}

// Setting the value to 0 also keeps a hidden bar from holding an offset into a list that no longer
// scrolls.
void hideScrollBar()
{
    g_countryListScrollBar->hide();
    g_countryListScrollBar->disable();
    setScrollValue(0);
}

// Places n row spots over a list of the length and sets the scroll bar.
void layOutRows(int n, size_t length, int x, int y0, int w, int h, int step, int captionX, int captionY0)
{
    // At most 25 spots exist, so a request for more rows is capped there. Spots past the list's
    // end are placed but then hidden, e.g. n = 13 and length = 10 leaves spots 10 to 12 hidden.
    for (int i = 0; i < n && i < 25; ++i) {
        CHighlightedSpot* spot = g_countryRowSpots[i];
        spot->setRect(x, y0 + step * i, w, h);
        spot->mi_captionX = captionX;
        spot->mi_captionY = captionY0 + step * i;
        spot->show();
        spot->enable();
        if (static_cast<size_t>(i) >= length) {
            spot->hide();
            spot->disable();
        }
    }
    // The bar's maximum is the number of rows that do not fit, e.g. 20 players in 13 rows gives a
    // maximum of 7, so the last scroll step shows rows 7 to 19.
    if (length > static_cast<size_t>(n)) {
        g_countryListScrollBar->show();
        g_countryListScrollBar->enable();
        g_countryListScrollBar->setMaximum(static_cast<int>(length) - n);
        setScrollValue(0);
    } else {
        g_countryListScrollBar->hide();
        g_countryListScrollBar->disable();
        setScrollValue(0);
        // A list that fits has nothing to scroll: the position remembered
        // for the page while its list was longer must not hide its top rows.
        g_countryListScrollBar->mi_maximum = g_countryListScrollBar->mi_minimum;
    }
}

// Returns the squad vector matching the side's stored squad type, whose size sizes the Team
// Selection rows.
const std::vector<int32_t>* squadOfStoredType(const CCountry& side)
{
    return &side.mi_squads[squadListOfType(side.mi_squadType)];
}

} // namespace

// Rebuilds the whole country screen for the current page and then draws it. Every optional widget
// is hidden first and all 25 row spots are reset, hidden and disabled, so each page block below
// only shows what it needs. The page checks are separate ifs, not an else chain, so a page's block
// can depend on a shared step placed before it, such as the Clear squad button defaults. Lists
// must already be built, because the row and scroll layout reads their current sizes.
void showCountryScreenPage()
{
    CCountry* side = countryShownSide();
    if (side == nullptr || g_countryTitle == nullptr)
        return;
    for (CGUIObject* w : std::initializer_list<CGUIObject*>{
             g_countryFiltersButton, g_countryFindEdit, g_countryFindButton, g_countryAutoSquadButton,
             g_countryAutoTeamButton, g_countryClearSquadButton, g_countryViewChooser, g_countrySortChooser,
             g_countrySeasonChooser, g_countryAdviceButton, g_countryNewSeriesButton, g_countryFixtureListTick,
             g_countryDayByDayTick})
        w->hide();
    // Default bar placement and the 25-spot geometry; later page blocks override both when their
    // lists need a different layout.
    placeScrollBar(990, 210, 17, 400, 998, 402);
    for (int i = 0; i < 25; ++i) {
        CHighlightedSpot* spot = g_countryRowSpots[i];
        spot->setRect(208, 268 + 25 * i, 186, 24);
        spot->mi_captionX = 301;
        spot->mi_captionY = 272 + 25 * i;
        spot->disable();
        spot->hide();
    }
    const int32_t page = g_countryScreenPage;
    if (page == kCountryPageInfo) {
        setTitle("Info");
        hideScrollBar();
    }
    if (page == kCountryPageRecords) {
        g_countrySortChooser->show();
        g_countrySortChooser->enable();
        g_countrySeasonChooser->show();
        g_countrySeasonChooser->enable();
        hideScrollBar();
        setTitle("Records");
        // Maps the records basin values 2, 4 and 8 onto head-to-head lists 0, 1 and 2; any other
        // basin gives -1, and the scroll bar stays hidden.
        const int32_t list = g_recordsBasin == 2 ? 0 : g_recordsBasin == 4 ? 1 : g_recordsBasin == 8 ? 2 : -1;
        // Only the Country by Country view (kind 9999) scrolls, and only past 9 rows: 15 rows
        // gives a maximum of 6.
        if (g_recordsKind == 9999 && list >= 0 && g_countryHeadToHead[list].size() > 9) {
            g_countryListScrollBar->show();
            g_countryListScrollBar->enable();
            g_countryListScrollBar->setMaximum(static_cast<int>(g_countryHeadToHead[list].size()) - 9);
            setScrollValue(0);
        }
    }
    // On every page but Contracts, the shared button is restored to its Clear squad role, undoing
    // the relabelling the Contracts page applies.
    if (page != kCountryPageContracts) {
        g_countryClearSquadButton->setRect(450, 685, 200, 20);
        g_countryClearSquadButton->setCaption("Clear squad");
        g_countryClearSquadButton->mi_captionX = 550;
        g_countryClearSquadButton->mi_captionY = 687;
        g_countryClearSquadButton->setHint("Clear the squad of all players");
    }
    if (page == kCountryPageContracts) {
        const CCoach* coach = countryUserCoach();
        // The Clear squad button is reused as the submit button, and it is shown only when the
        // user's coach has a contracts request and holds this side's post. It stays visible but is
        // disabled once that request message is answered.
        const int32_t request = coach ? findLastContractsRequest(*coach) : -1;
        if (request >= 0 && countryUserPost() == side->mi_id) {
            g_countryClearSquadButton->show();
            g_countryClearSquadButton->enable();
            g_countryClearSquadButton->setRect(450, 600, 300, 20);
            g_countryClearSquadButton->setCaption("Submit Central Contracts List");
            g_countryClearSquadButton->mi_captionX = 600;
            g_countryClearSquadButton->mi_captionY = 602;
            if (coach->mc_messages[static_cast<size_t>(request)].mb_answered)
                g_countryClearSquadButton->disable();
        }
        char title[128];
        const int32_t senior = seniorSide(side->mi_id);
        // The board named is the senior side's; when no such country exists the sentence is
        // finished with an empty name.
        const char* board = countryExists(senior) ? getCountry(getCountryIndex(senior)).ms_name : "";
        snprintf(title, sizeof title, "Central Contracts - up to %d players may be contracted directly to the %s board",
                 side->mi_contractLimit, board);
        setTitle(title);
        placeScrollBar(969, 265, 17, 300, 977, 407);
        layOutRows(12, side->mi_centralContracts.size(), 254, 268, 714, 24, 25, 611, 272);
    }
    if (page == kCountryPageTeamSelection || page == kCountryPagePool)
        g_countryFormatChooser->show();
    else
        g_countryFormatChooser->hide();
    if (page == kCountryPageTeamSelection) {
        setTitle("Team Selection");
        // Squad editing buttons appear only when the shown side belongs to the user; the view and
        // sort choosers appear for any side.
        if (g_shownSideIsUsers) {
            g_countryAutoSquadButton->show();
            g_countryClearSquadButton->show();
            g_countryAdviceButton->show();
        }
        g_countryViewChooser->show();
        g_countrySortChooser->show();
        g_countrySortChooser->enable();
        placeScrollBar(720, 265, 18, 325, 729, 419);
        // Shown first, but layOutRows hides it again when the squad fits in 13 rows.
        g_countryListScrollBar->show();
        layOutRows(13, squadOfStoredType(*side)->size(), 173, 268, 226, 24, 25, 286, 272);
    }
    if (page == kCountryPagePool) {
        setTitle("Pool");
        g_countryFindEdit->show();
        g_countryFindButton->show();
        g_countryFiltersButton->show();
        g_countryViewChooser->show();
        g_countrySortChooser->show();
        g_countrySortChooser->enable();
        placeScrollBar(720, 265, 18, 325, 729, 419);
        layOutRows(13, g_countryEligiblePlayers.size(), 173, 268, 226, 24, 25, 286, 272);
    }
    if (page == kCountryPageFixtureList || page == kCountryPageDayByDay) {
        if (g_shownSideIsUsers)
            g_countryNewSeriesButton->show();
        g_countryFixtureListTick->show();
        g_countryDayByDayTick->show();
        // The two ticks act as a page switch: exactly one is checked, matching the page shown.
        g_countryFixtureListTick->mb_checked = page == kCountryPageFixtureList ? 1 : 0;
        g_countryDayByDayTick->mb_checked = page == kCountryPageDayByDay ? 1 : 0;
        setTitle("Fixtures");
        g_countrySeasonChooser->show();
        if (page == kCountryPageFixtureList) {
            placeScrollBar(995, 170, 17, 400, 1003, 362);
            layOutRows(20, g_countrySeasonMatches.size(), 168, 168, 825, 19, 20, 580, 169);
        } else {
            // The day-by-day list is rebuilt from the current season on each layout, not from the
            // season chosen for the fixture list.
            prepareCountryDayByDay(currentSeason());
            placeScrollBar(995, 170, 17, 500, 1003, 412);
            layOutRows(25, g_countryDayList.size(), 168, 168, 825, 19, 20, 580, 169);
        }
    }
    // Runs after every layOutRows has set the bar's range, so a remembered position is accepted
    // only if it still fits the list as now sized.
    restoreCountryPageScroll();
    const int32_t mode = countryGameMode();
    // Arranging a series is offered only for senior sides and never in game modes 4, 5 or 6,
    // whatever the page block above showed.
    if (mode == 4 || mode == 5 || mode == 6 || side->mi_kind != COUNTRY_KIND_SENIOR)
        g_countryNewSeriesButton->hide();
    countryScreen_draw();
}

// Only four pages keep a scroll position, in slots 0 to 3 of g_countryPageScroll; every other page
// leaves the bar's value as the layout set it.
void restoreCountryPageScroll()
{
    if (g_countryListScrollBar == nullptr)
        return;
    int entry = -1;
    switch (g_countryScreenPage) {
    case kCountryPageTeamSelection: entry = 0; break;
    case kCountryPagePool: entry = 1; break;
    case kCountryPageFixtureList: entry = 2; break;
    case kCountryPageContracts: entry = 3; break;
    default: return;
    }
    setScrollValue(g_countryPageScroll[entry]);
}

// Counterpart of restoreCountryPageScroll, using the same page-to-slot mapping; it must be called
// while the old page is still current, before g_countryScreenPage changes.
void rememberCountryPageScroll()
{
    if (g_countryListScrollBar == nullptr)
        return;
    switch (g_countryScreenPage) {
    case kCountryPageTeamSelection: g_countryPageScroll[0] = g_countryListScrollBar->mi_value; break;
    case kCountryPagePool: g_countryPageScroll[1] = g_countryListScrollBar->mi_value; break;
    case kCountryPageFixtureList: g_countryPageScroll[2] = g_countryListScrollBar->mi_value; break;
    case kCountryPageContracts: g_countryPageScroll[3] = g_countryListScrollBar->mi_value; break;
    default: break;
    }
}

// Refills the sort chooser for the current page and view. On the Records page it lists the six
// records choices with ids 1 to 6; elsewhere it lists the columns of the player view in use. Each
// item's id is its one-based position in the list.
void fillCountrySortChooser()
{
    CDropDownListBox* chooser = g_countrySortChooser;
    if (chooser == nullptr)
        return;
    chooser->clearItems();
    if (g_countryScreenPage == kCountryPageRecords) {
        chooser->setRect(410, 118, 130, 25);
        chooser->mi_captionX = 475;
        chooser->mi_captionY = 122;
        chooser->setCaption(kCountryRecordsChoices[0]);
        for (int k = 0; k < 6; ++k)
            chooser->addItem(kCountryRecordsChoices[k], k + 1);
        return;
    }
    chooser->setRect(560, 160, 161, 25);
    chooser->mi_captionX = 640;
    chooser->mi_captionY = 164;
    static const char* const kBasic[] = {"Name",     "Bat Form",  "Bat Rating",             "Bat Position",
                                         "Bat Hand", "Bowl Form", "Bowling Classification", "Bowl Rating"};
    static const char* const kOverview[] = {"Name", "Matches", "Runs", "Bat Average", "Wickets", "Bowl Average"};
    static const char* const kBatting[] = {"Name",    "Front Foot", "Back Foot", "Off Side",
                                           "On Side", "vs Pace",    "vs Spin",   "Scoring Speed"};
    static const char* const kBowling[] = {"Name", "Rating", "Class", "Skill", "Consistency", "Variation", "Movement"};
    static const char* const kAvailability[] = {"Name", "International Duty", "Condition", "Morale"};
    static const char* const kStatsBatting[] = {"Name", "Matches", "Innings", "Not Outs", "Runs", "Average",
                                                "Highest Score", "100's", "50's", "Catches", "Stumpings"};
    static const char* const kStatsBowling[] = {"Name",    "Matches", "Overs", "Runs Conceded",
                                                "Wickets", "Average", "Best Bowling (Innings)"};
    // Ids count only the items added, so a skipped entry does not leave a gap in the numbering.
    auto add = [&](const char* const* items, int count, int skip) {
        chooser->setCaption("Name");
        int id = 1;
        for (int k = 0; k < count; ++k) {
            if (k == skip)
                continue;
            chooser->addItem(items[k], id++);
        }
    };
    const int32_t view = g_countryView;
    // A statistics view with an odd value gets the batting and fielding columns, and any other
    // statistics view the bowling ones; a view matching no branch leaves the chooser empty.
    if (view == COUNTRY_VIEW_BASIC || view == kCountryPagePool)
        add(kBasic, 8, -1);
    else if (view == COUNTRY_VIEW_CAREER || view == COUNTRY_VIEW_SEASON)
        add(kOverview, 6, -1);
    else if (view == COUNTRY_VIEW_BATTING)
        add(kBatting, 8, -1);
    else if (view == COUNTRY_VIEW_BOWLING)
        add(kBowling, 7, -1);
    else if (view == COUNTRY_VIEW_AVAILABILITY)
        add(kAvailability, 4, -1);
    else if (statisticsViewFamily(view) >= 0 && view % 2 != 0)
        add(kStatsBatting, 11, -1);
    else if (statisticsViewFamily(view) >= 0)
        add(kStatsBowling, 7, -1);
    // The refilled chooser names the sort in use, and the lists follow it.
    sortCountryPlayers();
}

// Captions the view chooser from the id of the item at itemIndex, falling back to the first item
// when the index is out of range. An id with no known text leaves the caption as it was.
void setCountryViewCaption(int32_t itemIndex)
{
    CDropDownListBox* chooser = g_countryViewChooser;
    if (chooser == nullptr || chooser->mv_items.empty())
        return;
    if (itemIndex < 0 || static_cast<size_t>(itemIndex) >= chooser->mv_items.size())
        itemIndex = 0;
    const int32_t id = chooser->mv_items[static_cast<size_t>(itemIndex)].mi_id;
    const char* text = nullptr;
    switch (id) {
    case 0: text = "Career Overview"; break;
    // Id 99 is the season view, labelled differently when the game is a custom series.
    case 99: text = countryGameMode() == kGameModeCustomSeries ? "Series Mode Stats" : "Season Overview"; break;
    case 1: text = "Basic"; break;
    case 21: text = "Availability"; break;
    case 3: text = "Batting skills"; break;
    case 4: text = "Bowling skills"; break;
    case 100: text = "Career Batting/Fielding"; break;
    case 101: text = "Career Bowling"; break;
    case 102: text = "Season Batting/Fielding"; break;
    case 103: text = "Season Bowling"; break;
    default: return;
    }
    chooser->setCaption(text);
}

// The same chooser serves two pages. On Records it lists record kinds, on other pages the seasons.
// Test-only records are added only when the records format is 1.
void fillCountryRecordsMenu()
{
    CDropDownListBox* chooser = g_countrySeasonChooser;
    if (chooser == nullptr)
        return;
    chooser->clearItems();
    if (g_countryScreenPage == kCountryPageRecords) {
        chooser->setRect(670, 118, 300, 25);
        chooser->mi_captionX = 820;
        chooser->mi_captionY = 122;
        const bool tests = g_countryRecordsFormat == 1;
        chooser->addItem("Country by Country Record", 9999);
        if (tests)
            chooser->addItem("Highest Winning Margin By An Innings", 120);
        chooser->addItem("Highest Winning Margin By Runs", 121);
        chooser->addItem("Narrowest Winning Margin By Runs", 122);
        if (tests)
            chooser->addItem("Closest Draw By Runs Remaining", 123);
        chooser->addItem("Highest Innings Totals", 104);
        if (tests)
            chooser->addItem("Highest Fourth Innings To Win", 105);
        chooser->addItem("Highest Match Aggregate", 108);
        chooser->addItem("Lowest Completed Innings Total", 106);
        chooser->addItem("Lowest Match Aggregate", 107);
        chooser->addItem("Highest Individual Score", 101);
        chooser->addItem("Highest Partnership Per Wicket", 100);
        chooser->addItem("Fastest 50 (Balls)", 102);
        chooser->addItem("Fastest 100 (Balls)", 103);
        if (tests) {
            chooser->addItem("Best Bowling (Innings)", 110);
            chooser->addItem("Best Bowling (Match)", 111);
        }
        // The kind is reset to match the caption set next, so the records drawn agree with the
        // chooser after each refill.
        g_recordsKind = 104;
        chooser->setCaption("Highest Innings Totals");
        return;
    }
    chooser->setRect(800, 118, 150, 25);
    chooser->mi_captionX = 875;
    chooser->mi_captionY = 122;
    const int32_t current = currentSeason();
    // Offers seasons with ids from 374 up to the current season, in database order.
    for (const CSeason& season : db_seasons)
        if (season.mi_id >= 374 && season.mi_id <= current)
            chooser->addItem(season.ms_name, season.mi_id);
    // The chooser names the season listed, whatever row the records list
    // that stood in its place had chosen.
    chooser->selectById(s_listedSeason);
    // The caption is set only when a season is selected; otherwise it keeps whatever text it had.
    const int32_t selected = chooser->getSelectedId();
    if (!db_seasons.empty() && selected > 0)
        chooser->setCaption(getSeason(getSeasonIndex(selected)).ms_name);
}

// Fills both match lists for the selected country in one season and records that season in
// s_listedSeason, so a later fillCountryRecordsMenu reselects it.
void queryCountrySeasonMatches(int32_t season)
{
    CMatchQuery query;
    query.reset();
    query.mvi_teams.push_back(g_selectedCountry);
    query.mvi_seasons.push_back(season);
    queryMatches(g_countrySeasonMatches, 0, query);
    queryMatches(g_countryCurrentMatches, 2002, query);
    s_listedSeason = season;
    // The chooser shows the season asked for.
    if (g_countrySeasonChooser && !db_seasons.empty()) {
        g_countrySeasonChooser->selectById(season);
        g_countrySeasonChooser->setCaption(getSeason(getSeasonIndex(season)).ms_name);
    }
}

// Builds the day-by-day calendar of the selected country's matches in the season, then stores its
// counts of rest, one-day and multi-day days for drawing.
void prepareCountryDayByDay(int32_t season)
{
    CMatchQuery query;
    query.mvi_teams.push_back(g_selectedCountry);
    query.mvi_seasons.push_back(season);
    queryMatches(g_countryDayMatches, 0, query);
    buildSeasonCalendar(season, g_countryDayMatches, g_countryDayList);
    const CCalendarTally tally = countCalendarDays(g_countryDayList);
    g_countryRestDays = tally.restDays;
    g_countryOneDayDays = tally.oneDayDays;
    g_countryMultiDayDays = tally.multiDayDays;
}

// ---------------------------------------------------------------------------
// Lists

void filterCountryPool()
{
    // The list is cleared first, so with no shown side the pool page shows no players.
    g_countryEligiblePlayers.clear();
    const CCountry* side = countryShownSide();
    if (side == nullptr)
        return;
    if (g_countryFindEdit)
        g_countryFilterSettings.ms_name = g_countryFindEdit->ms_caption[0] == ' ' && g_countryFindEdit->ms_caption[1] == 0
                                              ? ""
                                              : g_countryFindEdit->ms_caption;
    applyCountryPoolRules(g_countryFilterSettings, side->mi_id, g_countrySquadType);
    // The 14 tick boxes map onto filter flags 1 to 14 and are applied after the pool rules, so the
    // ticks override what the rules set. A missing tick or an unknown flag number leaves that flag
    // alone.
    for (int t = 0; t < 14; ++t)
        if (g_countryFilterTicks[t])
            if (uint8_t* flag = countryFilterFlag(g_countryFilterSettings, t + 1))
                *flag = g_countryFilterTicks[t]->mb_checked;
    g_countryEligiblePlayers = findCountryPoolPlayers(g_countryFilterSettings);
    sortCountryPlayers();
}

// Rebuilds the squad list of the shown side for the chosen squad type; with no shown side it stays
// empty, but the sort still runs.
void buildCountrySquadList()
{
    g_countrySquadPlayers.clear();
    if (const CCountry* side = countryShownSide())
        g_countrySquadPlayers = countrySquadList(*side, g_countrySquadType);
    sortCountryPlayers();
}

void sortCountryPlayers()
{
    // Both lists follow the one sort chooser: a list built while the other
    // page is shown (the squad list at entry, say) is in order when its
    // page comes up.
    const bool pool = g_countryScreenPage == kCountryPagePool;
    std::vector<int32_t>& other = pool ? g_countrySquadPlayers : g_countryEligiblePlayers;
    sortCountryPlayerList(other, g_countryView, g_countrySortKey, g_statsFormat);
    std::vector<int32_t>& list = pool ? g_countryEligiblePlayers : g_countrySquadPlayers;
    // Only the sort of the list on view supplies the chooser's caption; the caption from the other
    // list's sort is discarded.
    const char* caption = sortCountryPlayerList(list, g_countryView, g_countrySortKey, g_statsFormat);
    if (caption && g_countrySortChooser)
        g_countrySortChooser->setCaption(caption);
}

// Splits the selected country's international records into three lists by format value 0, 1 or 2;
// rows with any other format are dropped. Only the record part of each entry is copied from the
// row; each list is then sorted with compareHeadToHead.
void buildCountryHeadToHead()
{
    for (std::vector<CHeadToHead>& list : g_countryHeadToHead)
        list.clear();
    for (const CIntRecord& row : db_intRecords) {
        if (row.mi_team != g_selectedCountry || row.mi_format < 0 || row.mi_format > 2)
            continue;
        CHeadToHead copy;
        static_cast<CIntRecord&>(copy) = row;
        g_countryHeadToHead[row.mi_format].push_back(copy);
    }
    for (std::vector<CHeadToHead>& list : g_countryHeadToHead)
        std::sort(list.begin(), list.end(), compareHeadToHead);
}

// Rebuilds the squad menu for the menu's player; the three sides are passed in order full, A and
// U19. The greyed flag is copied onto each item right after it is added, so it applies to the last
// item in the menu.
void buildSquadMenu()
{
    CMenu* menu = g_countrySquadMenu;
    if (menu == nullptr)
        return;
    menu->mv_items.clear();
    const int32_t family[3] = {g_countryFullSideIndex, g_countryASideIndex, g_countryU19SideIndex};
    for (const CSquadMenuItem& item : buildSquadMenuItems(g_countryIndex, family, g_countryMenuPlayer)) {
        menu->addItem(item.text.c_str(), item.id);
        menu->mv_items.back().mb_greyed = item.greyed;
    }
}

// Returns a static buffer that the next call overwrites, so the text must be used before calling
// again. A total below 1 is shown as "-".
const char* lowestTotalText(const CIntRecord& row)
{
    static char text[16];
    if (row.mi_lowestTotal < 1)
        snprintf(text, sizeof text, "-");
    else
        snprintf(text, sizeof text, "%d", row.mi_lowestTotal);
    return text;
}

// ---------------------------------------------------------------------------
// Series wizard choosers

void fillSeriesStartDates(int32_t minimumRun)
{
    if (g_seriesDateChooser == nullptr)
        return;
    std::vector<int32_t> calendar;
    buildCountryCalendar(g_selectedCountry, calendar);
    g_seriesDateChooser->clearItems();
    // Without a running game, day 0 is used as today.
    const int32_t today = g_cricket ? g_cricket->mo_date.mi_seasonDay : 0;
    const std::vector<int32_t> days = offeredSeriesStartDays(calendar, today, minimumRun);
    for (int32_t d : days) {
        CDate date;
        makeCurrentSeasonDate(d, date);
        g_seriesDateChooser->addItem(date.toText(), d);
    }
    // The items are sorted after being added, and the first offered day is then chosen by id, not
    // by position, so the sort does not change which date is selected.
    sortCountryList(*g_seriesDateChooser);
    g_seriesDateChooser->mi_selected = 0;
    if (!days.empty()) {
        g_seriesDateChooser->selectById(days.front());
    } else {
        // With no date to offer, the caption is blanked to a single space, as is done for an empty
        // opponent list.
        g_seriesDateChooser->setCaption(" ");
    }
}

// Lists the countries returned as willing to play the given run of days from startDay, and selects
// the first of them.
void fillSeriesOpponents(int32_t startDay, int32_t length)
{
    if (g_seriesOpponentChooser == nullptr)
        return;
    g_seriesOpponentChooser->clearItems();
    g_seriesOpponentChooser->mi_selected = 0;
    const std::vector<int32_t> ids = willingSeriesOpponents(g_selectedCountry, startDay, length);
    for (int32_t id : ids)
        g_seriesOpponentChooser->addItem(getCountry(getCountryIndex(id)).ms_name, id);
    if (!ids.empty())
        g_seriesOpponentChooser->selectById(ids.front());
    else
        g_seriesOpponentChooser->setCaption(" ");
}

// ---------------------------------------------------------------------------
// Dialog contents

void drawCountryFilterLabels()
{
    if (g_countryFilterDialog == nullptr || g_window == nullptr || g_application == nullptr)
        return;
    // Label offsets are relative to the dialog's corner, in two columns: player roles at x + 30
    // and bowling types at x + 180.
    const int x = g_countryFilterDialog->mi_x;
    const int y = g_countryFilterDialog->mi_y;
    TTF_Font* font = g_application->map_fonts[0];
    const struct {
        int dx, dy;
        const char* text;
    } labels[] = {
        {30, 55, "Openers"},        {30, 75, "Specialists"},  {30, 95, "All rounders"}, {30, 115, "Late order"},
        {30, 135, "Tail enders"},   {30, 195, "Allow injuries"}, {180, 55, "Fast"},    {180, 75, "Fast Medium"},
        {180, 95, "Medium Fast"},   {180, 115, "Medium"},     {180, 135, "Off Spin"},   {180, 155, "Leg Spin"},
        {180, 175, "None"},         {180, 195, "Wicket Keepers"},
    };
    for (const auto& label : labels)
        drawText(x + label.dx, y + label.dy, g_window, ALIGN_LEFT, 2, font, "%s", label.text);
}

void drawSeriesWizardText()
{
    if (g_seriesDialog == nullptr || g_window == nullptr || g_application == nullptr)
        return;
    const int x = g_seriesDialog->mi_x;
    const int y = g_seriesDialog->mi_y;
    TTF_Font* font = g_application->map_fonts[0];
    // Steps 1 to 4 of the wizard each have their own prompt; any other step draws no text.
    switch (g_seriesWizardStep) {
    case 1:
        drawText(x + 200, y + 40, g_window, ALIGN_CENTRE, 2, font, "Choose the type of tour to arrange");
        drawText(x + 220, y + 75, g_window, ALIGN_CENTRE, 2, font, "Home series");
        drawText(x + 220, y + 105, g_window, ALIGN_CENTRE, 2, font, "Overseas tour");
        break;
    case 2: drawText(x + 200, y + 40, g_window, ALIGN_CENTRE, 2, font, "Choose the date the tour should start"); break;
    case 3: drawText(x + 200, y + 40, g_window, ALIGN_CENTRE, 2, font, "Choose your desired opposition"); break;
    case 4: drawText(x + 200, y + 100, g_window, ALIGN_CENTRE, 2, font, "Click next to create tour"); break;
    default: break;
    }
}

// Every drop-down of every page keeps its text inside its box, measured in
// our own font: the caption between its left margin and the arrow, before
// and after each row is picked through the page's own update (a page may
// caption the box afresh), and every row inside the open list.
#include <gtest/gtest.h>

#include <SDL/SDL_ttf.h>

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "app/front_end.h"
#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/shell_services.h"
#include "career/todays_lists.h"
#include "career_runner.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "gui/dialog.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "people/staff.h"
#include "screens/club/club_screen.h"
#include "screens/country/country_screen.h"
#include "screens/match/match_screen_fixture.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"
#include "screens/player/profile_screen.h"
#include "screens/rankings/rankings_screen.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/search/search_screen.h"
#include "screens/tours/series_screen.h"
#include "stats/player_rankings.h"
#include "stats/player_search.h"

namespace {

// Where the box draws its caption and its arrow, and where a row's text
// starts and the row ends, from the box's left edge.
constexpr int kCaptionLeft = 7;
constexpr int kArrowFromRight = 18;
constexpr int kRowTextLeft = 6;
constexpr int kRowIconWidth = 32;
constexpr int kRowRightMargin = 2;

int textWidth(const char* text)
{
    int w = 0, h = 0;
    if (text[0] == '\0' || TTF_SizeText(g_font12, text, &w, &h) != 0)
        return 0;
    return w;
}

// A global put back as it was when the guard goes.
template <typename T>
class Restore {
public:
    explicit Restore(T& value) : m_value(value), m_saved(value) {}
    ~Restore() { m_value = m_saved; }
    Restore(const Restore&) = delete;
    Restore& operator=(const Restore&) = delete;

private:
    T& m_value;
    T m_saved;
};

std::string boxName(const CDropDownListBox& box)
{
    std::ostringstream out;
    out << "(" << box.mi_x << ", " << box.mi_y << ", " << box.mi_w << ")";
    if (!box.mv_items.empty())
        out << " [" << box.mv_items.front().ms_text << "...]";
    return out.str();
}

// The first domestic league of the world.
int32_t firstLeague()
{
    for (const CCompetition& c : db_competitions)
        if (c.mi_id < 490 && c.mi_kind == 1)
            return c.mi_id;
    return -1;
}

// A three-match twenty-over series of sides 1 and 2 on a tour of its own,
// added to the world; its id.
int32_t addSeries()
{
    CTour tour;
    tour.mi_id = 9001;
    tour.mi_host = 1;
    tour.mi_visitor = 2;
    tour.mi_format = 2;
    tour.mi_seriesId = 9002;
    db_tours.push_back(tour);
    CSeries series;
    series.mi_id = 9002;
    series.mi_format = 2;
    series.mi_side1 = 1;
    series.mi_side2 = 2;
    series.mi_tourId = 9001;
    series.mi_matches = 3;
    db_series.push_back(series);
    return series.mi_id;
}

// The selections the test makes and the choices its picks leave on the
// pages, each put back when the test ends.
struct PageChoices {
    Restore<int32_t> team{g_selectedTeam}, tab{g_teamScreenTab}, country{g_selectedCountry},
        countryPage{g_countryScreenPage}, competition{g_selectedCompetition}, player{g_selectedPlayer},
        staff{g_selectedStaff}, series{g_selectedSeries}, seriesTab{g_seriesScreenTab},
        statistic{g_seriesStatistic}, format{g_teamScreenFormat}, view{g_squadView}, scope{g_squadScope},
        recordsFormat{g_recordsFormat}, clubRecordsKind{g_clubRecordsKind}, clubRecordsStore{g_clubRecordsStore},
        recordsKind{g_recordsKind}, countryView{g_countryView}, countryRecordsFormat{g_countryRecordsFormat},
        todaysFilter{g_todaysFilter}, rankingsFormat{g_rankingsFormat}, searchCountry{g_searchCountryId},
        searchAge{g_searchAgeGroup}, historyView{g_profileHistoryView}, selectView{g_playerSelectView},
        dialogKind{g_playerDialogKind}, dialogInnings{g_playerDialogInnings}, dialogSlot{g_playerDialogSlot};
    Restore<int> scorecardPage{g_scorecardPage}, scorecardView{g_scorecardView};
    Restore<CMatch*> scorecardMatch{g_scorecardMatch};
    Restore<CCoachSettings> searchCriteria{g_searchCriteria};
    Restore<std::vector<CSearchResult>> searchResults{g_searchResults};
};

} // namespace

class DropDownFit : public MatchScreenFixture {
protected:
    void SetUp() override
    {
        MatchScreenFixture::SetUp();
        ASSERT_TRUE(buildTournamentCareer(1));
        registerScreens(m_application);
        buildNavigationBar(m_application);
        createPopupDialog(&m_application->mo_navigationPanel);
        resetShellServices();
    }

    void TearDown() override
    {
        if (m_window) {
            g_window->mp_leave();
            g_window->mp_leave = emptyScreenCallback;
        }
        dismissPopup();
        g_popupMessages.clear();
        deletePopupDialog();
        clearNavigationBar(m_application);
        resetShellServices();
        MatchScreenFixture::TearDown();
    }

    // The page's blocks: the screen's own and the navigation panel's.
    std::vector<CDropDownListBox*> boxesOf(CWidgetBlock* block)
    {
        std::vector<CDropDownListBox*> out;
        if (!block)
            return out;
        std::function<void(CGUIObject*)> walk = [&](CGUIObject* w) {
            if (auto* box = dynamic_cast<CDropDownListBox*>(w))
                out.push_back(box);
            if (auto* dialog = dynamic_cast<CDialog*>(w))
                for (CGUIObject* child : dialog->mvp_children)
                    walk(child);
        };
        for (CGUIObject* w : block->mvp_widgets)
            walk(w);
        return out;
    }

    bool stillThere(CDropDownListBox* box)
    {
        for (CDropDownListBox* b : boxesOf(g_window->mp_widgets))
            if (b == box)
                return true;
        return false;
    }

    // The room the caption has, and the overflow of one text in it.
    void checkCaption(const std::string& page, const CDropDownListBox& box, const char* when)
    {
        const int room = box.mi_w - kArrowFromRight - kCaptionLeft;
        const int over = textWidth(box.ms_caption) - room;
        if (over > 0)
            note(page, boxName(box) + ": caption \"" + box.ms_caption + "\" " + when + " over by " +
                           std::to_string(over));
    }

    void checkRows(const std::string& page, const CDropDownListBox& box)
    {
        for (const CListItem& item : box.mv_items) {
            if (item.mi_id == ITEM_SEPARATOR)
                continue;
            const int left = kRowTextLeft + (item.mb_hasIcon && item.mp_icon ? kRowIconWidth : 0);
            const int over = textWidth(item.ms_text) - (box.mi_w - kRowRightMargin - left);
            if (over > 0)
                note(page, boxName(box) + ": row \"" + item.ms_text + "\" over by " + std::to_string(over));
        }
    }

    // Picks row i of the box as the mouse does, then runs the page's update;
    // false when the pick took the user off the page or the box went.
    bool pick(CDropDownListBox* box, size_t i)
    {
        const int screen = m_application->mi_screenId;
        box->open();
        box->mi_selected = static_cast<int>(i);
        box->mi_mode = DROPDOWN_PICKED;
        g_window->mp_update();
        g_window->mp_postUpdate();
        if (m_application->mi_screenId != screen || !stillThere(box))
            return false;
        if (box->mi_mode != DROPDOWN_CLOSED)
            box->close();
        return true;
    }

    // Every box shown on the page now: its caption and rows, then each row
    // picked in turn through the page's update. A pick may fill another box
    // afresh (a view chooses the sorts on offer): after each, the boxes are
    // looked at again, and a box with rows not yet tried has them picked.
    bool checkShownBoxes(const std::string& page, int depth = 1)
    {
        for (CDropDownListBox* box : boxesOf(g_window->mp_widgets)) {
            if (!stillThere(box))
                continue;
            // A box the page hides now (its tab is not open yet) still has
            // its rows to show later.
            ++m_seen[page.substr(0, page.find('/'))];
            if (!box->mb_visible) {
                checkRows(page, *box);
                continue;
            }
            checkCaption(page, *box, "as shown");
            checkRows(page, *box);
            std::string rows = std::to_string(reinterpret_cast<uintptr_t>(box));
            for (const CListItem& item : box->mv_items)
                rows += std::string("|") + item.ms_text;
            if (box->mb_disabled || !m_tried.insert(rows).second)
                continue;
            const size_t count = box->mv_items.size();
            for (size_t i = 0; i < count && i < box->mv_items.size(); ++i) {
                if (box->mv_items[i].mi_id == ITEM_SEPARATOR)
                    continue;
                const std::string text = box->mv_items[i].ms_text;
                if (!pick(box, i))
                    return false;
                checkCaption(page, *box, ("after \"" + text + "\"").c_str());
                if (depth > 0 && !checkShownBoxes(page, depth - 1))
                    return false;
            }
        }
        return true;
    }

    // The page, then each of its tabs (the buttons of the tab row) in turn.
    void checkPageAndTabs(const std::string& page)
    {
        checkShownBoxes(page);
        std::vector<std::string> tabs;
        for (CGUIObject* w : g_window->mp_widgets->mvp_widgets)
            if (dynamic_cast<CButton*>(w) && w->mi_y == 81 && w->mb_visible && !w->mb_disabled)
                tabs.push_back(w->ms_caption);
        const int screen = m_application->mi_screenId;
        for (const std::string& tab : tabs) {
            CGUIObject* button = nullptr;
            for (CGUIObject* w : g_window->mp_widgets->mvp_widgets)
                if (dynamic_cast<CButton*>(w) && w->mi_y == 81 && tab == w->ms_caption)
                    button = w;
            if (!button)
                continue;
            button->mi_state = GUI_CLICKED;
            g_window->mp_update();
            g_window->mp_postUpdate();
            if (m_application->mi_screenId != screen) {
                setScreen(m_application, screen);
                continue;
            }
            checkShownBoxes(page + "/" + tab);
        }
    }

    // Each overflow once, with the first page it was seen on.
    void note(const std::string& page, const std::string& what) { m_overflows.emplace(what, page); }

    PageChoices m_choices;
    std::map<std::string, std::string> m_overflows;
    // The boxes looked at on each page (its tabs included).
    std::map<std::string, int> m_seen;
    // The boxes whose rows were picked, each with the rows it had.
    std::set<std::string> m_tried;
};

TEST_F(DropDownFit, EveryBoxOfEveryPageKeepsItsTextInside)
{
    const std::vector<int32_t> clubs = defaultSeniorClubs();
    ASSERT_FALSE(clubs.empty());
    const std::vector<std::tuple<const char*, int, std::function<void()>>> pages = {
        {"club", kTeamScreen, [&] { g_selectedTeam = clubs[0]; g_teamScreenTab = kClubTabTeamSelection; }},
        {"country", kCountryScreen, [&] { g_selectedCountry = 1; }},
        {"tournament", kCompetitionScreen, [] { g_selectedCompetition = db_tournaments.at(0).mi_id; }},
        {"competition", kCompetitionScreen, [] { g_selectedCompetition = firstLeague(); }},
        {"rankings", kRankingsScreen, [] {}},
        {"profile", kProfileScreen, [] { g_selectedPlayer = 0; }},
        {"search", kSearchScreen, [] {}},
        {"today's fixtures", kTodaysFixturesScreen, [] {}},
        {"today's scoreboard", kTodaysScoreboardScreen, [] {}},
        {"coach", kCoachScreen, [] { g_selectedStaff = db_coaches[0].mi_id; }},
        {"series", kSeriesScreen, [] { g_selectedSeries = addSeries(); g_seriesScreenTab = 7003; }},
        {"title", kTitleScreen, [] {}},
        {"new game", kNewGameScreen, [] {}},
    };
    for (const auto& [name, id, prepare] : pages) {
        SCOPED_TRACE(name);
        prepare();
        setScreen(m_application, id);
        ASSERT_EQ(id, m_application->mi_screenId);
        checkPageAndTabs(name);
        EXPECT_GT(m_seen[name], 0) << "no drop-down seen on the " << name << " page";
    }
    // The match screen of a match the user fields in (its dialogs' boxes
    // with it), its player dialog on the bowler, and the match's scorecard.
    addMatch(0);
    CMatch& m = enterMatch(2);
    checkShownBoxes("match");
    g_playerDialogKind = 504;
    g_playerDialogInnings = m.mi_curInnings;
    g_playerDialogSlot = m.mi_endBowler1;
    openPlayerDialog(USER_FIELDING);
    checkShownBoxes("match/player dialog");
    EXPECT_GT(m_seen["match"], 0);
    openScorecardByMatchId(m.mi_id);
    ASSERT_EQ(kScorecardScreen, m_application->mi_screenId);
    checkPageAndTabs("scorecard");
    EXPECT_GT(m_seen["scorecard"], 0);
    // The options dialog over every page: its boxes' texts (a pick there
    // changes the skin or writes the almanac).
    for (CDropDownListBox* box : boxesOf(&m_application->mo_navigationPanel)) {
        checkCaption("options", *box, "as shown");
        checkRows("options", *box);
    }
    for (const auto& [what, page] : m_overflows)
        ADD_FAILURE() << page << ": " << what;
}

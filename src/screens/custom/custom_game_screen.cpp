/*
 * Runs two frontend screens: a custom game menu registered as 120 and a custom league set-up
 * registered as 118. Each screen is a set of enter, update, overlay and leave callbacks passed
 * over in a CScreenRecord. Enter builds heap widgets into a global CWidgetBlock and keeps their
 * pointers in a controls struct, update polls them with takeClick, and leave deletes them and
 * resets the struct to nulls. On the league screen, clubs move from a list of every db_teams entry
 * to a league list; Play turns that list into g_customLeague, starts it and switches to screen
 * 121.
 */
#include "screens/custom/custom_game_screen.h"

#include <algorithm>
#include <cstring>

#include "app/navigation_bar.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/skin.h"
#include "people/team.h"

CWidgetBlock g_customGameWidgets;
CWidgetBlock g_customLeagueWidgets;
CDrawList g_customLeagueDrawList;
// Pointers into the matching block's widgets, all null outside the screen because leave assigns a
// default struct.
CCustomGameWidgets g_customGameControls;
CCustomLeagueWidgets g_customLeagueControls;
CCompetition g_customLeague;

namespace {

constexpr int kWhite = 2;

// Allocates a T, places and captions it and adds it to block, which deleteAll later frees; the
// returned pointer is only a reference for a controls struct.
template <typename T>
T* make(CWidgetBlock& block, const char* caption, int x, int y, int w, int h)
{
    T* widget = new T;
    widget->setRect(x, y, w, h);
    widget->setCaption(caption);
    block.add(widget);
    return widget;
}

void deleteAll(CWidgetBlock& block)
{
    // The pointers are copied out and the block emptied before any delete, so the block never
    // holds a freed widget.
    std::vector<CGUIObject*> widgets = block.mvp_widgets;
    block.mvp_widgets.clear();
    for (CGUIObject* w : widgets)
        delete w;
}

// Frees the items and sets the selection and first row to 0; a null list is ignored. It must run
// before deleteAll, which frees the list box itself.
void emptyList(CListBox* list)
{
    if (!list)
        return;
    for (CListItem* item : list->mvp_items)
        delete item;
    list->mvp_items.clear();
    list->mi_selected = 0;
    list->mi_firstRow = 0;
}

// A title drawn at once, centred.
void drawListText(int x, int y, const char* text)
{
    CDrawList title;
    title.addText(x, y, ALIGN_CENTRE, kWhite, 4, "%s", text);
    title.render();
}

// "Play" needs two clubs and the screen that plays the league.
void updatePlayButton()
{
    CCustomLeagueWidgets& c = g_customLeagueControls;
    if (!c.play)
        return;
    // With one club, or with screen 121 missing, Play stays disabled.
    const bool enough = c.league && c.league->mvp_items.size() >= 2;
    if (enough && isScreenRegistered(g_application, 121))
        c.play->enable();
    else
        c.play->disable();
}

} // namespace

// The custom game menu.

void customGameScreen_enter()
{
    CCustomGameWidgets& c = g_customGameControls;
    c.back = make<CButton>(g_customGameWidgets, "Back", 20, 730, 110, 23);
    c.createSeries = make<CButton>(g_customGameWidgets, "Create Series", 362, 150, 300, 23);
    c.classicMatch = make<CButton>(g_customGameWidgets, "Play Classic Match", 362, 300, 300, 23);
    c.classicMatch->disable();
    // The custom-series set-up is not part of this edition: the button that
    // leads only there is shown disabled.
    if (!isScreenRegistered(g_application, 119))
        c.createSeries->disable();
    if (g_application)
        g_application->mb_showDate = 0;
}

void customGameScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    drawListText(512, 15, "Setup Custom Game");
    g_customGameWidgets.draw();
}

void customGameScreen_update()
{
    CCustomGameWidgets& c = g_customGameControls;
    // Each branch returns after setScreen, so at most one click acts per update.
    if (takeClick(c.back)) {
        setScreen(g_application, kTitleScreen);
        return;
    }
    if (takeClick(c.createSeries)) {
        if (g_cricket)
            g_cricket->mi_gameMode = kGameModeCustomSeries;
        setScreen(g_application, 119);
        return;
    }
    if (takeClick(c.classicMatch)) {
        if (g_cricket)
            g_cricket->mi_gameMode = kGameModeClassicMatch;
        setScreen(g_application, 118);
        return;
    }
}

void customGameScreen_leave()
{
    // Frees the widgets, then resets the controls so that no pointer outlives its widget.
    deleteAll(g_customGameWidgets);
    g_customGameControls = CCustomGameWidgets();
}

// The custom league set-up.

void customLeagueScreen_enter()
{
    CCustomLeagueWidgets& c = g_customLeagueControls;
    c.back = make<CButton>(g_customLeagueWidgets, "Back", 20, 725, 160, 30);
    c.play = make<CButton>(g_customLeagueWidgets, "Play", 894, 725, 110, 30);
    c.add = make<CButton>(g_customLeagueWidgets, "Add", 400, 310, 110, 30);
    c.remove = make<CButton>(g_customLeagueWidgets, "Remove", 600, 310, 110, 30);
    static const char* const tabs[] = {"Setup", "League Table", "Fixtures", "Statistics"};
    for (int i = 0; i < 4; ++i)
        c.tabs[i] = make<CButton>(g_customLeagueWidgets, tabs[i], 160 + 160 * i, 120, 150, 23);
    // Both list boxes join the block below, so deleteAll frees them with the buttons; their items
    // are freed by emptyList.
    c.clubs = new CListBox;
    c.clubs->setStandardGeometry(30);
    c.league = new CListBox;
    c.league->setStandardGeometry(700);
    // One item per db_teams entry, in table order, carrying the name and id; the id is what
    // reaches the league list and g_customLeague.
    for (const CTeam& team : db_teams) {
        CListItem* item = new CListItem;
        item->setText(team.ms_name);
        item->mi_id = team.mi_id;
        c.clubs->mvp_items.push_back(item);
    }
    const int32_t rows = static_cast<int32_t>(c.clubs->mvp_items.size());
    // The rows beyond one page, never negative: 40 clubs at 15 rows a page give 25, and 8 clubs
    // give 0.
    c.clubs->m_scrollBar.mi_maximum = std::max(rows - c.clubs->mi_rowsPerPage, 0);
    g_customLeagueWidgets.add(c.clubs);
    g_customLeagueWidgets.add(c.league);
    updatePlayButton();
    if (g_application)
        g_application->mb_showDate = 0;
    customLeagueScreen_draw();
}

void customLeagueScreen_draw()
{
    g_customLeagueDrawList.clear();
}

void customLeagueScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    drawListText(512, 15, "Setup Custom League");
    g_customLeagueDrawList.render();
    g_customLeagueWidgets.draw();
}

void addCustomLeagueClub(int32_t row)
{
    CCustomLeagueWidgets& c = g_customLeagueControls;
    // Ignores a missing list and any row outside the clubs list, such as -1 or the list's size.
    if (!c.clubs || !c.league || row < 0 || static_cast<size_t>(row) >= c.clubs->mvp_items.size())
        return;
    if (c.league->mvp_items.size() >= static_cast<size_t>(kCustomLeagueMaxClubs))
        return;
    const CListItem* club = c.clubs->mvp_items[static_cast<size_t>(row)];
    // Clubs are matched by id, so a club already in the league is not added twice.
    for (const CListItem* item : c.league->mvp_items)
        if (item->mi_id == club->mi_id)
            return;
    // A new item copies the club's text and id, so each list frees only its own items.
    CListItem* item = new CListItem;
    item->setText(club->ms_text);
    item->mi_id = club->mi_id;
    c.league->mvp_items.push_back(item);
    const int32_t selected = static_cast<int32_t>(c.league->mvp_items.size()) - 1;
    // The new club becomes the selection; a redraw is flagged only when the selected row changes.
    if (c.league->mi_selected != selected && g_window)
        g_window->mb_redraw = 1;
    c.league->mi_selected = selected;
    // Ten rows stay visible: 12 clubs give a maximum of 2, and 10 or fewer give 0.
    const int32_t rows = static_cast<int32_t>(c.league->mvp_items.size());
    // The bar's setter keeps its old maximum for 0.
    c.league->m_scrollBar.mi_maximum = rows < 10 ? 0 : rows - 10;
    updatePlayButton();
}

void createCustomLeague()
{
    CCustomLeagueWidgets& c = g_customLeagueControls;
    CCompetition& league = g_customLeague;
    // The record is reset to a default first, so nothing of an earlier custom league carries over.
    league = CCompetition();
    league.mi_id = 3;
    std::snprintf(league.ms_name, sizeof league.ms_name, "Custom League");
    std::snprintf(league.ms_shortName, sizeof league.ms_shortName, "CL");
    league.mi_kind = 1;
    league.mi_matchLength = 20;
    league.mi_format = 2;
    const int32_t n = c.league ? std::min<int32_t>(static_cast<int32_t>(c.league->mvp_items.size()),
                                                   kCustomLeagueMaxClubs)
                               : 0;
    league.mi_teamCount = n;
    // Every slot starts at -1; the first n then take the league list's ids in order, so three
    // clubs fill slots 0 to 2.
    std::fill(std::begin(league.mai_teams), std::end(league.mai_teams), -1);
    for (int32_t i = 0; i < n; ++i)
        league.mai_teams[i] = c.league->mvp_items[static_cast<size_t>(i)]->mi_id;
    // Points: 3 a win, 1 a tie, none for a defeat; both legs are played.
    league.mi_winPoints = 3;
    league.mi_tiePoints = 1;
    league.mi_lossPoints = 0;
    league.mi_roundRobinMode = 1;
    league.mvo_roundDates.clear();
    // Two dates per club, 2n in all: with n = 3 the pushes are {0,3,1}, {2,3,3}, {1,3,2}, {3,3,4},
    // {2,3,3}, {4,3,5}.
    for (int32_t i = 0; i < n; ++i) {
        league.mvo_roundDates.push_back(CRoundDate{i, 3, i + 1});
        league.mvo_roundDates.push_back(CRoundDate{i + n - 1, 3, i + n});
    }
    league.start();
}

void customLeagueScreen_update()
{
    CCustomLeagueWidgets& c = g_customLeagueControls;
    if (takeClick(c.back)) {
        setScreen(g_application, 120);
        return;
    }
    // Add uses the clubs list's selected row; addCustomLeagueClub turns away a bad row, a
    // duplicate or a full league.
    if (takeClick(c.add) && c.clubs && !c.clubs->mvp_items.empty())
        addCustomLeagueClub(c.clubs->mi_selected);
    // takeClick runs first, so a click on a disabled Play is taken and then ignored.
    if (takeClick(c.play) && !c.play->mb_disabled) {
        createCustomLeague();
        setScreen(g_application, 121);
        return;
    }
    takeClick(c.remove);
    for (CButton* tab : c.tabs)
        takeClick(tab);
}

void customLeagueScreen_leave()
{
    // Items go first, while the list boxes still exist; deleteAll then frees the boxes and
    // buttons, and the struct reset drops the stale pointers.
    emptyList(g_customLeagueControls.clubs);
    emptyList(g_customLeagueControls.league);
    deleteAll(g_customLeagueWidgets);
    g_customLeagueControls = CCustomLeagueWidgets();
}

// Points the menu's block at the skin and navigation panel and returns its record, id 120, which
// has no draw callback.
CScreenRecord customGameScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_customGameWidgets.mp_skin = skin;
    g_customGameWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = 120;
    record.mi_kind = 1;
    record.mp_enter = customGameScreen_enter;
    record.mp_update = customGameScreen_update;
    record.mp_overlay = customGameScreen_overlay;
    record.mp_leave = customGameScreen_leave;
    record.mp_widgets = &g_customGameWidgets;
    return record;
}

CScreenRecord customLeagueScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_customLeagueWidgets.mp_skin = skin;
    g_customLeagueWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = 118;
    record.mi_kind = 1;
    record.mp_enter = customLeagueScreen_enter;
    record.mp_update = customLeagueScreen_update;
    record.mp_draw = customLeagueScreen_draw;
    record.mp_overlay = customLeagueScreen_overlay;
    record.mp_leave = customLeagueScreen_leave;
    record.mp_widgets = &g_customLeagueWidgets;
    return record;
}

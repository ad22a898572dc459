/*
 * Shows and edits the calendar of one tour, the entry of db_tours at g_selectedTour, as eighteen
 * scrollable day rows that start at the tour's first day, with a band above them for the season's
 * other tours of each side. itineraryScreen_enter creates the widgets, resets the neighbour bounds
 * and sets the tour class. It then builds the other-tour list, the start date and the button
 * states in that order, because each step reads what the one before it wrote.
 * itineraryScreen_update passes each click to one action function, which changes the tour and then
 * redraws and refreshes the enabled state. Every part shares the selected day, the selected event,
 * the tour class, the neighbour bounds and the other-tour list held in the globals below.
 * itineraryScreen_leave deletes every widget and sorts the tour's itinerary.
 */
#include "screens/tours/itinerary_screen.h"

#include <algorithm>
#include <cstdio>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "world/cricket.h"
#include "competitions/tour.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/career_panels.h"

// Day offset from the tour's start of the selected calendar row, or -1 when none is selected;
// itinerarySelectRow sets it to row plus scroll, and the event moves shift it by one.
int32_t g_itinerarySelectedDay = -1;
// Index into the tour's mvo_itinerary of the event that covers the selected day, or -1; callers
// check it with validEvent before indexing.
int32_t g_itinerarySelectedEvent = -1;
// 0, 1 or 2 from itineraryTourClass; it picks between international and plain wording in labels,
// menus and titles.
int32_t g_itineraryTourClass = 0;
// One per side, host first: the latest last day of that side's other tours ending before this
// tour, and the earliest start of those beginning after it. They bound the whole-tour moves in
// buildItineraryCalendar and are reset only in itineraryScreen_enter.
CItineraryNeighbour g_itineraryNeighbours[2];
// Other tours this season that involve either side, rebuilt by buildItineraryEvents and drawn as
// bands by drawItineraryLabels.
std::vector<CItineraryOtherTour> g_itineraryOtherTours;
// Date of the tour's first day; each calendar row advances a copy of it by its day offset.
CDate g_itineraryStartDate;
// Rebuilt from scratch by itineraryScreen_draw and rendered by itineraryScreen_overlay.
CDrawList g_itineraryDrawList;
// Holds every widget the screen creates; itineraryScreen_leave deletes them all.
CWidgetBlock g_itineraryWidgets;
// Typed pointers into g_itineraryWidgets; they are null outside the screen, because leave resets
// them.
CItineraryWidgets g_itineraryControls;

namespace {

// Number of visible calendar rows; the scroll maximum in buildItineraryCalendar assumes 18 (start
// + 17).
constexpr int kRows = 18;
constexpr int kRowTop = 250;
// Rows are 19 pixels high on a 20-pixel step, so one pixel separates neighbouring rows.
constexpr int kRowStep = 20;
constexpr int kCalendarRight = 965;
constexpr int kWhite = 2;
constexpr int kHighlight = 9;

CItineraryWidgets& controls()
{
    return g_itineraryControls;
}

// Gates all editing and both boards' match-count refusals.
bool userRuns(int32_t side)
{
    return isTeamControlledByCoach(side, userCoachIndex());
}

// The three country lookups return an empty string for an unknown id, so they can be formatted
// without a null check.
const char* countrySecondName(int32_t id)
{
    const CCountry* c = findCountry(id);
    return c ? c->ms_altName : "";
}

const char* countryShortName(int32_t id)
{
    const CCountry* c = findCountry(id);
    return c ? c->ms_shortName : "";
}

const char* boardAbbreviation(int32_t id)
{
    const CCountry* c = findCountry(id);
    return c ? c->ms_altShortName : "";
}

// The days an entry covers on the calendar (at least its first).
int32_t coveredDays(int32_t code)
{
    // Used to draw an event over several rows and by itineraryShorten to find the last day of
    // play.
    switch (code) {
    case TOUR_EVENT_TEST: return 5;
    case TOUR_EVENT_FOUR_DAY_GAME: return 4;
    case TOUR_EVENT_THREE_DAY_GAME: return 3;
    default: return 1;
    }
}

const char* ordinal(int32_t n)
{
    // Numbers above 9, and zero or negatives, give "xth".
    static const char* const words[] = {"1st", "2nd", "3rd", "4th", "5th", "6th", "7th", "8th", "9th"};
    return n >= 1 && n <= 9 ? words[n - 1] : "xth";
}

// The entry's place among the tour's entries of its code, numbered by day.
int32_t matchOrdinal(const CTour& tour, int32_t entry)
{
    const CTourEvent& e = tour.mvo_itinerary[static_cast<size_t>(entry)];
    int32_t n = 1;
    for (size_t i = 0; i < tour.mvo_itinerary.size(); ++i) {
        const CTourEvent& other = tour.mvo_itinerary[i];
        if (static_cast<int32_t>(i) == entry || other.mi_code != e.mi_code)
            continue;
        if (other.mi_day < e.mi_day || (other.mi_day == e.mi_day && static_cast<int32_t>(i) < entry))
            ++n;
    }
    return n;
}

// Returns null for a negative id or one with no valid team index, so labels fall back to a generic
// name.
const char* clubName(int32_t id)
{
    const int32_t index = getTeamIndex(id);
    if (id < 0 || index < 0 || static_cast<size_t>(index) >= db_teams.size())
        return nullptr;
    return db_teams[static_cast<size_t>(index)].ms_name;
}

bool validEvent(const CTour& tour)
{
    return g_itinerarySelectedEvent >= 0 &&
           static_cast<size_t>(g_itinerarySelectedEvent) < tour.mvo_itinerary.size();
}

// The scroll value: the first day offset shown.
int32_t scrollValue()
{
    // 0 when there is no scroll bar, as before enter has run.
    return controls().scrollBar ? controls().scrollBar->mi_value : 0;
}

// Rebuilds the draw list and flags the window so the new list is shown.
void redraw()
{
    itineraryScreen_draw();
    if (g_window)
        g_window->mb_redraw = 1;
}

// The widget is allocated here and owned through g_itineraryWidgets, which itineraryScreen_leave
// empties and deletes.
template <typename T>
T* make(const char* caption, const char* hint, int x, int y, int w, int h)
{
    T* widget = new T;
    widget->setRect(x, y, w, h);
    widget->setCaption(caption);
    if (hint)
        widget->setHint(hint);
    g_itineraryWidgets.add(widget);
    return widget;
}

// The start date is recomputed before drawing because every row's date comes from it; the
// other-tour list and button states are then rebuilt from the moved tour.
void refreshAfterTourMove()
{
    formatItineraryDate();
    itineraryScreen_draw();
    buildItineraryEvents();
    buildItineraryCalendar();
}

} // namespace

// Bounds-checked access; it returns null outside the list.
CItineraryOtherTour* itineraryEntryAt(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= g_itineraryOtherTours.size())
        return nullptr;
    return &g_itineraryOtherTours[static_cast<size_t>(index)];
}

void initItineraryEntryVector()
{
    g_itineraryOtherTours.clear();
}

// Unlike initItineraryEntryVector, this also releases the list's capacity.
void destroyItineraryEntryVector()
{
    g_itineraryOtherTours.clear();
    g_itineraryOtherTours.shrink_to_fit();
}

// Null when g_selectedTour is out of range; every entry point checks for this before touching the
// tour.
CTour* itineraryTour()
{
    if (g_selectedTour < 0 || static_cast<size_t>(g_selectedTour) >= db_tours.size())
        return nullptr;
    return &db_tours[static_cast<size_t>(g_selectedTour)];
}

// Ids above 200 on either side give class 2, and above 100 give class 1. Otherwise Test-format
// tours (format 0) need both countries at test status 1 for class 0, and other formats need both
// ODI statuses below 5. An unknown country gives class 1. Example: host 5, visitor 150 gives 1.
int32_t itineraryTourClass(const CTour& tour)
{
    if (tour.mi_host > 200 || tour.mi_visitor > 200)
        return 2;
    if (tour.mi_host > 100 || tour.mi_visitor > 100)
        return 1;
    const CCountry* host = findCountry(tour.mi_host);
    const CCountry* visitor = findCountry(tour.mi_visitor);
    if (tour.mi_format == 0) {
        const bool tests = host && visitor && host->mi_testStatus == 1 && visitor->mi_testStatus == 1;
        return tests ? 0 : 1;
    }
    const bool oneDay = host && visitor && host->mi_odiStatus < 5 && visitor->mi_odiStatus < 5;
    return oneDay ? 0 : 1;
}

// Writes into one static buffer that the next call overwrites, so the caller must use the text
// first. dayOfEvent is the 0-based day within a multi-day event and is shown 1-based. Example: the
// second Test in class 0 with dayOfEvent 2 gives "2nd Test - Day 3". A bad entry gives an empty
// string.
const char* itineraryEventLabel(const CTour& tour, int32_t entry, int32_t dayOfEvent)
{
    static char text[128];
    text[0] = '\0';
    if (entry < 0 || static_cast<size_t>(entry) >= tour.mvo_itinerary.size())
        return text;
    const CTourEvent& e = tour.mvo_itinerary[static_cast<size_t>(entry)];
    const int32_t cls = g_itineraryTourClass;
    const int32_t day = dayOfEvent + 1;
    // mi_arg1 holds a team id when it is not -1; the club's name replaces the generic tour-game
    // wording.
    const char* club = e.mi_arg1 != -1 ? clubName(e.mi_arg1) : nullptr;
    switch (e.mi_code) {
    case TOUR_EVENT_TEST:
        snprintf(text, sizeof text, cls == 0 ? "%s Test - Day %d" : "%s Match - Day %d",
                 ordinal(matchOrdinal(tour, entry)), day);
        break;
    case TOUR_EVENT_THREE_DAY_GAME:
        snprintf(text, sizeof text, "%s - Day %d", club ? club : "Three Day Tourist", day);
        break;
    case TOUR_EVENT_FOUR_DAY_GAME:
        snprintf(text, sizeof text, "%s - Day %d", club ? club : "Four Day Tourist", day);
        break;
    case TOUR_EVENT_ONE_DAY_GAME:
        snprintf(text, sizeof text, "%s", club ? club : "Tourist One Day Game");
        break;
    case TOUR_EVENT_ODI:
        snprintf(text, sizeof text, cls == 0 ? "%s ODI" : "%s Match", ordinal(matchOrdinal(tour, entry)));
        break;
    case TOUR_EVENT_T20I:
        snprintf(text, sizeof text, cls == 0 ? "%s Int T20" : "%s T20", ordinal(matchOrdinal(tour, entry)));
        break;
    case 8:
        snprintf(text, sizeof text, "Tri Series Final Setup");
        break;
    default:
        break;
    }
    return text;
}

// For each side, scans db_tours for other tours of the current season (the game's own season when
// g_cricket exists, else the tour's) that involve that side. mi_side is 1 for host and 2 for
// visitor, and the opponent is the other party of that tour. A tour between the same two countries
// is recorded twice, once per side.
void buildItineraryEvents()
{
    g_itineraryOtherTours.clear();
    const CTour* shown = itineraryTour();
    if (!shown)
        return;
    const int32_t season = g_cricket ? g_cricket->mo_date.mi_season : shown->mi_season;
    const int32_t start = shown->mi_startDay;
    const int32_t last = shown->lastDay();
    const int32_t sides[2] = {shown->mi_host, shown->mi_visitor};
    for (int s = 0; s < 2; ++s) {
        CItineraryNeighbour& neighbour = g_itineraryNeighbours[s];
        neighbour.mi_side = sides[s];
        for (size_t i = 0; i < db_tours.size(); ++i) {
            if (static_cast<int32_t>(i) == g_selectedTour)
                continue;
            const CTour& other = db_tours[i];
            if (other.mi_season != season)
                continue;
            if (other.mi_host != sides[s] && other.mi_visitor != sides[s])
                continue;
            CItineraryOtherTour entry;
            entry.mi_side = s + 1;
            entry.mi_opponent = other.mi_host == sides[s] ? other.mi_visitor : other.mi_host;
            entry.mi_startDay = other.mi_startDay;
            entry.mi_lastDay = other.lastDay();
            entry.mi_tourId = other.mi_id;
            g_itineraryOtherTours.push_back(entry);
            // Example: this tour starts on day 100 and another ends on day 80; the previous bound
            // rises to 80 unless it already holds a later day before 100.
            if (entry.mi_lastDay < start && entry.mi_lastDay > neighbour.mi_previousLastDay)
                neighbour.mi_previousLastDay = entry.mi_lastDay;
            if (last < entry.mi_startDay && entry.mi_startDay < neighbour.mi_nextStartDay)
                neighbour.mi_nextStartDay = entry.mi_startDay;
        }
    }
}

// Season day 0 is the first of month 4 for even seasons and month 10 for odd ones. Every two
// seasons after 374 add one year; for example, season 377 is one year later in month 10. The date
// is then advanced to the tour's start day, at most 400 times.
void formatItineraryDate()
{
    const CTour* tour = itineraryTour();
    if (!tour)
        return;
    const int32_t season = tour->mi_season;
    CDate date;
    date.mi_season = season;
    date.mi_day = 1;
    date.mi_month = season % 2 == 0 ? 4 : 10;
    date.mi_year = (season - 374) / 2 + 2012;
    date.mi_seasonDay = 0;
    for (int32_t d = 0; d < tour->mi_startDay && d < 400; ++d)
        date.advanceDay();
    g_itineraryStartDate = date;
}

// Despite its name, this fills the Add Event menu with the kinds that can go on the selected empty
// day. The item ids are those that itineraryChooseKind maps to event codes. Test-format kinds are
// offered only when canMoveEventLater accepts the day for that kind's first argument. One-day and
// T20 kinds are always offered. Cancel (1000) is added, and Add Event enabled, only when some kind
// was offered.
void tourEventKindName()
{
    CItineraryWidgets& c = controls();
    if (!c.kindMenu)
        return;
    c.kindMenu->mv_items.clear();
    const CTour* tour = itineraryTour();
    if (tour && g_itinerarySelectedDay >= 0 && g_itinerarySelectedEvent < 0) {
        const int32_t d = g_itinerarySelectedDay;
        const int32_t cls = g_itineraryTourClass;
        switch (tour->mi_format) {
        case 0: {
            static const char* const tests[] = {"Test Match", "First Class Match", "Match in series"};
            if (tour->canMoveEventLater(7, d, -1))
                c.kindMenu->addItem(tests[std::clamp(cls, 0, 2)], 6);
            if (tour->canMoveEventLater(2, d, -1))
                c.kindMenu->addItem("3 Day Tour Game", 4);
            if (tour->canMoveEventLater(3, d, -1))
                c.kindMenu->addItem("4 Day Tour Game", 5);
            break;
        }
        case 1: {
            static const char* const odis[] = {"ODI", "List-A match", "Match in series"};
            c.kindMenu->addItem(odis[std::clamp(cls, 0, 2)], 2);
            c.kindMenu->addItem("One Day Tour Game", 3);
            break;
        }
        case 2:
            c.kindMenu->addItem(cls == 0 ? "Int T20" : "T20", 1);
            break;
        default:
            break;
        }
    }
    if (!c.kindMenu->mv_items.empty()) {
        c.kindMenu->addItem("Cancel", 1000);
        enableWidget(c.addEvent, true);
    } else {
        enableWidget(c.addEvent, false);
    }
}

// Series tabs need a series id that resolves. When the user runs neither side, every editing
// control is hidden or disabled; otherwise the whole-tour moves are limited by the neighbour
// bounds, and the event controls depend on whether an event is selected.
void buildItineraryCalendar()
{
    CItineraryWidgets& c = controls();
    const CTour* tour = itineraryTour();
    if (!tour)
        return;
    const bool hasSeries = tour->mi_seriesId != -1 && getSeriesIndex(tour->mi_seriesId) >= 0;
    enableWidget(c.overviewTab, hasSeries);
    enableWidget(c.statsTab, hasSeries);

    if (!userRuns(tour->mi_host) && !userRuns(tour->mi_visitor)) {
        showWidget(c.addEvent, false);
        showWidget(c.eventBack, false);
        showWidget(c.eventForward, false);
        showWidget(c.cancelEvent, false);
        enableWidget(c.longer, false);
        enableWidget(c.later, false);
        enableWidget(c.earlier, false);
        enableWidget(c.shorter, false);
    } else {
        const int32_t next = std::min(g_itineraryNeighbours[0].mi_nextStartDay, g_itineraryNeighbours[1].mi_nextStartDay);
        // Needs at least one free day before the earliest next tour of either side. Example: last
        // day 120 with the next start at 122 allows it (120 < 121); a next start at 121 does not.
        const bool roomAfter = tour->lastDay() < next - 1;
        enableWidget(c.longer, roomAfter);
        enableWidget(c.later, roomAfter);
        int32_t previous = std::max(g_itineraryNeighbours[0].mi_previousLastDay,
                                    g_itineraryNeighbours[1].mi_previousLastDay);
        if (previous < 1)
            previous = 0;
        bool roomBefore = previous + 1 < tour->mi_startDay;
        const int32_t today = g_cricket ? g_cricket->mo_date.mi_seasonDay : 0;
        // A tour starting within two days of today cannot move earlier. Example: today 50 and
        // start 52 gives 52 >= 52, so the button is disabled.
        if (today + 2 >= tour->mi_startDay)
            roomBefore = false;
        enableWidget(c.earlier, roomBefore);
        if (g_itinerarySelectedEvent < 0) {
            showWidget(c.addEvent, true);
            enableWidget(c.addEvent, g_itinerarySelectedDay >= 0);
            showWidget(c.eventBack, false);
            showWidget(c.eventForward, false);
            showWidget(c.cancelEvent, false);
        } else {
            showWidget(c.eventBack, true);
            showWidget(c.eventForward, true);
            showWidget(c.cancelEvent, true);
            showWidget(c.addEvent, true);
            enableWidget(c.addEvent, false);
        }
        // tourEventKindName sets Add Event's enabled state from the menu, so the selected-event
        // case is disabled again afterwards.
        tourEventKindName();
        if (g_itinerarySelectedEvent >= 0)
            enableWidget(c.addEvent, false);
    }

    if (c.scrollBar) {
        // Days beyond the first 18 rows. Example: start 100 and last day 130 give 13, so the top
        // row can scroll to offset 13 and show days 13 to 30; a tour that fits in 18 rows disables
        // the bar.
        const int32_t extra = tour->lastDay() - (tour->mi_startDay + 17);
        if (extra < 0) {
            c.scrollBar->disable();
        } else {
            c.scrollBar->enable();
            c.scrollBar->mi_maximum = extra;
            if (c.scrollBar->mi_value > extra)
                c.scrollBar->setValue(extra);
        }
    }

    // Applied last so that read-only mode overrides every enable made above, including the
    // calendar rows.
    if (g_itineraryReadOnly) {
        CGUIObject* editing[] = {c.earlier, c.later, c.addEvent, c.eventBack, c.eventForward,
                                 c.cancelEvent, c.longer, c.shorter};
        for (CGUIObject* w : editing)
            enableWidget(w, false);
        for (CHighlightedSpot* row : c.rows)
            enableWidget(row, false);
    }
}

// item is the chosen menu id, with 1000 meaning Cancel. A Test, ODI or T20I needs the other
// board's maximum to allow one more match. Example: user hosts, count 3, visitor maximum 3, and 3
// < 4 refuses. On success the event goes on the selected day, and the last itinerary entry becomes
// the selection. The menu closes in every case.
void itineraryChooseKind(int32_t item)
{
    CTour* tour = itineraryTour();
    if (tour && item != 1000 && g_itinerarySelectedDay >= 0) {
        const int32_t count = tour->matchCount();
        int32_t code = -1;
        switch (item) {
        case 1: code = TOUR_EVENT_T20I; break;
        case 2: code = TOUR_EVENT_ODI; break;
        case 6: code = TOUR_EVENT_TEST; break;
        case 3: code = TOUR_EVENT_ONE_DAY_GAME; break;
        case 4: code = TOUR_EVENT_THREE_DAY_GAME; break;
        case 5: code = TOUR_EVENT_FOUR_DAY_GAME; break;
        default: break;
        }
        bool refused = false;
        if (item == 1 || item == 2 || item == 6) {
            char refusal[256] = "";
            if (userRuns(tour->mi_host) && tour->mi_visitorMaxMatches < count + 1)
                snprintf(refusal, sizeof refusal, "%s have rejected your request for an extra %s",
                         boardAbbreviation(tour->mi_visitor), tour->matchWord());
            else if (userRuns(tour->mi_visitor) && tour->mi_hostMaxMatches < count + 1)
                snprintf(refusal, sizeof refusal, "%s have rejected your request for an extra %s",
                         boardAbbreviation(tour->mi_host), tour->matchWord());
            if (refusal[0]) {
                postPopupMessage(refusal, 201);
                refused = true;
            }
        }
        if (!refused && code != -1) {
            tour->addEvent(code, g_itinerarySelectedDay);
            g_itinerarySelectedEvent = static_cast<int32_t>(tour->mvo_itinerary.size()) - 1;
        }
    }
    tourEventKindName();
    redraw();
    buildItineraryCalendar();
    if (controls().kindMenu)
        controls().kindMenu->close();
}

// Only the start day moves; event days are offsets from it, so every event moves with the tour.
void itineraryMoveTour(int32_t days)
{
    CTour* tour = itineraryTour();
    if (!tour)
        return;
    tour->mi_startDay += days;
    refreshAfterTourMove();
}

// Whether the move is allowed is checked with a span of 2 for a Test and 1 otherwise; the selected
// day follows the event.
void itineraryMoveEventBack()
{
    CTour* tour = itineraryTour();
    if (!tour || !validEvent(*tour))
        return;
    CTourEvent& e = tour->mvo_itinerary[static_cast<size_t>(g_itinerarySelectedEvent)];
    const int32_t span = e.mi_code == TOUR_EVENT_TEST ? 2 : 1;
    if (!tour->canMoveEventEarlier(e.mi_day, span))
        return;
    e.mi_day -= 1;
    tour->normaliseItinerary();
    g_itinerarySelectedDay -= 1;
    redraw();
}

// The spans 7, 3 and 4 match those that tourEventKindName passes when offering Test, 3-day and
// 4-day games.
void itineraryMoveEventForward()
{
    CTour* tour = itineraryTour();
    if (!tour || !validEvent(*tour))
        return;
    logMessage("moving event forward");
    CTourEvent& e = tour->mvo_itinerary[static_cast<size_t>(g_itinerarySelectedEvent)];
    int32_t span = 1;
    if (e.mi_code == TOUR_EVENT_TEST)
        span = 7;
    else if (e.mi_code == TOUR_EVENT_THREE_DAY_GAME)
        span = 3;
    else if (e.mi_code == TOUR_EVENT_FOUR_DAY_GAME)
        span = 4;
    if (!tour->canMoveEventLater(span, e.mi_day, g_itinerarySelectedEvent))
        return;
    e.mi_day += 1;
    logMessage("days after okay %d", span);
    logMessage("moving onto %d  LAST DAY %d", e.mi_day, tour->lastDay());
    tour->normaliseItinerary();
    g_itinerarySelectedDay += 1;
    redraw();
}

// Refused when one fewer match would fall below the other board's minimum. Example: count 3 and
// minimum 3 give 3 > 2, so a popup is posted and nothing changes. Otherwise the entry is erased,
// the match count is recomputed and the selection cleared.
void itineraryCancelEvent()
{
    CTour* tour = itineraryTour();
    if (!tour || !validEvent(*tour))
        return;
    const int32_t count = tour->matchCount();
    char refusal[256] = "";
    if (userRuns(tour->mi_host) && tour->mi_visitorMinMatches > count - 1)
        snprintf(refusal, sizeof refusal, "%s have refused your request to remove a %s",
                 boardAbbreviation(tour->mi_visitor), tour->matchWord());
    else if (userRuns(tour->mi_visitor) && tour->mi_hostMinMatches > count - 1)
        snprintf(refusal, sizeof refusal, "%s have refused your request to remove a %s",
                 boardAbbreviation(tour->mi_host), tour->matchWord());
    if (refusal[0]) {
        postPopupMessage(refusal, 201);
        return;
    }
    tour->mvo_itinerary.erase(tour->mvo_itinerary.begin() + g_itinerarySelectedEvent);
    tour->normaliseItinerary();
    tour->countMatches();
    g_itinerarySelectedEvent = -1;
    redraw();
    buildItineraryCalendar();
}

// Each end marker moves one day later only while start plus its day stays below 180. Example:
// start 170 with the end on day 9 gives 179, which moves it to day 10; a further click gives 180
// and stops.
void itineraryLengthen()
{
    CTour* tour = itineraryTour();
    if (!tour)
        return;
    for (CTourEvent& e : tour->mvo_itinerary)
        if (e.mi_code == TOUR_EVENT_END && tour->mi_startDay + e.mi_day < 180)
            e.mi_day += 1;
    refreshAfterTourMove();
}

void itineraryShorten()
{
    CTour* tour = itineraryTour();
    if (!tour)
        return;
    // The end stays at least a day past the last day of play: a Test that
    // starts on the last match day still runs for four more days.
    int32_t lastMatch = tour->lastMatchDay();
    // Example: a Test on day 10 covers days 10 to 14, so lastMatch becomes 14 and an end on day 16
    // moves to 15 but no further.
    for (const CTourEvent& e : tour->mvo_itinerary)
        if (e.mi_code != TOUR_EVENT_END)
            lastMatch = std::max(lastMatch, e.mi_day + coveredDays(e.mi_code) - 1);
    for (CTourEvent& e : tour->mvo_itinerary)
        if (e.mi_code == TOUR_EVENT_END && e.mi_day > lastMatch + 1)
            e.mi_day -= 1;
    refreshAfterTourMove();
}

// Rows at or beyond the tour's last offset only redraw. Otherwise the day is selected and the last
// itinerary entry covering it becomes the event. Example: a Test on day 3 and a click on offset 6
// give before = 3, which is within 0 to 4, so it is selected. The kind menu is refilled only for
// an empty day.
void itinerarySelectRow(int32_t row)
{
    CTour* tour = itineraryTour();
    if (!tour || row < 0 || row >= kRows)
        return;
    const int32_t d = row + scrollValue();
    if (d >= tour->lastDay() - tour->mi_startDay) {
        redraw();
        return;
    }
    g_itinerarySelectedDay = d;
    g_itinerarySelectedEvent = -1;
    for (size_t i = 0; i < tour->mvo_itinerary.size(); ++i) {
        const CTourEvent& e = tour->mvo_itinerary[i];
        const int32_t before = d - e.mi_day;
        bool covers = false;
        switch (e.mi_code) {
        case TOUR_EVENT_TEST: covers = before >= 0 && before <= 4; break;
        case TOUR_EVENT_FOUR_DAY_GAME: covers = before >= 0 && before <= 3; break;
        case TOUR_EVENT_THREE_DAY_GAME: covers = before >= 0 && before <= 2; break;
        case TOUR_EVENT_ONE_DAY_GAME:
        case TOUR_EVENT_ODI:
        case TOUR_EVENT_T20I: covers = before == 0; break;
        default: break;
        }
        if (covers)
            g_itinerarySelectedEvent = static_cast<int32_t>(i);
    }
    if (g_itinerarySelectedEvent < 0)
        tourEventKindName();
    buildItineraryCalendar();
    redraw();
}

void itineraryScreen_enter()
{
    CItineraryWidgets& c = controls();
    // Widgets are created first because the build calls below show and enable them.
    c.header = make<CHeader>("Itinerary", nullptr, 209, 100, 808, 30);
    c.itineraryTab = make<CButton>("Itinerary", "View itinerary", 220, 206, 150, 23);
    c.overviewTab = make<CButton>("Overview and Schedule", "View series overview", 380, 206, 200, 23);
    c.statsTab = make<CButton>("Player Stats", "View series player statistics", 590, 206, 150, 23);
    c.earlier = make<CButton>("<<< 1 Day", "Move whole tour backward by 1 day", 620, 590, 90, 23);
    c.later = make<CButton>(">>> 1 Day", "Move whole tour forward by 1 day", 715, 590, 90, 23);
    c.shorter = make<CButton>("-1 Day", "Shorten length of tour by 1 day", 810, 590, 75, 23);
    c.longer = make<CButton>("+1 Day", "Increase length of tour by 1 day", 890, 590, 75, 23);
    c.addEvent = make<CButton>("Add Event", nullptr, 450, 640, 140, 23);
    c.eventBack = make<CButton>("<", "Move event back", 450, 670, 40, 23);
    c.eventForward = make<CButton>(">", "Move event forward", 500, 670, 40, 23);
    c.cancelEvent = make<CButton>("Cancel", nullptr, 550, 670, 50, 23);
    c.scrollBar = make<CScrollBar>("", nullptr, 970, kRowTop, 20, kRows * kRowStep);
    c.scrollBar->mb_horizontal = 0;
    c.scrollBar->mi_minimum = 0;
    // Placeholder maximum; buildItineraryCalendar sets the real one from the tour's length.
    c.scrollBar->setMaximum(10);
    for (int r = 0; r < kRows; ++r) {
        c.rows[r] = new CHighlightedSpot;
        c.rows[r]->setRect(220, kRowTop + kRowStep * r, 745, 19);
        g_itineraryWidgets.add(c.rows[r]);
    }
    c.kindMenu = new CMenu;
    c.kindMenu->setRect(0, 0, 150, 20);
    g_itineraryWidgets.add(c.kindMenu);
    // Hidden until Add Event opens it under the button.
    c.kindMenu->hide();

    const CTour* tour = itineraryTour();
    // Neighbour bounds are reset here before buildItineraryEvents, which only narrows them.
    g_itineraryNeighbours[0] = CItineraryNeighbour();
    g_itineraryNeighbours[1] = CItineraryNeighbour();
    if (tour) {
        g_itineraryNeighbours[0].mi_side = tour->mi_host;
        g_itineraryNeighbours[1].mi_side = tour->mi_visitor;
        g_itineraryTourClass = itineraryTourClass(*tour);
    }
    // Order matters: buildItineraryCalendar reads the neighbour bounds that buildItineraryEvents
    // sets.
    tourEventKindName();
    buildItineraryEvents();
    formatItineraryDate();
    buildItineraryCalendar();
    itineraryScreen_draw();
}

void itineraryScreen_update()
{
    CItineraryWidgets& c = controls();
    CTour* tour = itineraryTour();
    if (takeClick(c.scrollBar))
        redraw();
    // Switching to screen 127 returns at once, so no further clicks are handled for a screen being
    // left.
    if (takeClick(c.overviewTab) && tour) {
        g_selectedSeries = tour->mi_seriesId;
        g_seriesScreenTab = 7001;
        setScreen(g_application, 127);
        return;
    }
    // The wheel is ignored while the left button is held over the bar, and is zeroed once used so
    // it is not applied again.
    if (wheelStep() != 0 && c.scrollBar && !(g_window->mb_leftButton && c.scrollBar->contains(g_window->mi_mouseX, g_window->mi_mouseY))) {
        scrollByWheel(*c.scrollBar);
        g_window->mi_wheel = 0;
        redraw();
    }
    if (takeClick(c.statsTab) && tour) {
        g_selectedSeries = tour->mi_seriesId;
        g_seriesScreenTab = 7003;
        setScreen(g_application, 127);
        return;
    }
    // A choice from the menu is handled before a new Add Event click can reopen it.
    if (c.kindMenu && c.kindMenu->mi_mode == MENU_CHOSEN) {
        const int32_t item = c.kindMenu->getHighlightedId();
        itineraryChooseKind(item);
    }
    if (takeClick(c.addEvent) && c.kindMenu) {
        c.kindMenu->show();
        c.kindMenu->open(c.addEvent->mi_x, c.addEvent->mi_y + c.addEvent->mi_h);
    }
    if (takeClick(c.earlier))
        itineraryMoveTour(-1);
    if (takeClick(c.later))
        itineraryMoveTour(1);
    if (takeClick(c.eventBack))
        itineraryMoveEventBack();
    if (takeClick(c.eventForward))
        itineraryMoveEventForward();
    if (takeClick(c.cancelEvent))
        itineraryCancelEvent();
    if (takeClick(c.longer))
        itineraryLengthen();
    if (takeClick(c.shorter))
        itineraryShorten();
    for (int r = 0; r < kRows; ++r)
        if (takeClick(c.rows[r]))
            itinerarySelectRow(r);
}

// Days map to x = 270 + 4 × day, clamped to 270..990. Example: day 100 gives 670 and day 200 gives
// 990. The tour's own span is drawn in both bands, with the host at y 160 and the visitor at 180.
// Other tours shorter than 21 days get a short label, and a tour whose format is not 0 to 2 gets a
// band but no label.
void drawItineraryLabels()
{
    const CTour* tour = itineraryTour();
    if (!tour)
        return;
    CDrawList& list = g_itineraryDrawList;
    static constexpr int kLeft = 270;
    static constexpr int kRight = 990;
    list.addRect(0, kLeft, 160, kRight, 176, 25, 0);
    list.addRect(0, kLeft, 180, kRight, 196, 25, 0);
    list.addSprite(spriteAt(getTeamLogoSprite(tour->mi_host, 2)), 220, 159);
    list.addSprite(spriteAt(getTeamLogoSprite(tour->mi_visitor, 2)), 220, 179);
    list.addLine(210, 155, kRight, 155, kWhite);
    list.addLine(210, 200, kRight, 200, kWhite);
    auto dayX = [](int32_t day) { return std::clamp(kLeft + 4 * day, kLeft, kRight); };
    const int32_t first = tour->mi_startDay;
    const int32_t last = tour->lastDay();
    const int bands[2] = {160, 180};
    const int32_t names[2] = {tour->mi_host, tour->mi_visitor};
    for (int s = 0; s < 2; ++s) {
        list.addRect(0, dayX(first), bands[s], dayX(last), bands[s] + 16, kHighlight, 0);
        list.addText((dayX(first) + dayX(last)) / 2, bands[s], ALIGN_CENTRE, kWhite, 1, "%s",
                     countryShortName(names[s]));
    }
    for (const CItineraryOtherTour& other : g_itineraryOtherTours) {
        if (other.mi_side != 1 && other.mi_side != 2)
            continue;
        const int y = bands[other.mi_side - 1];
        list.addRect(0, dayX(other.mi_startDay), y, dayX(other.mi_lastDay), y + 16, 12, 0);
        const int32_t tourIndex = getTourIndex(other.mi_tourId);
        int32_t format = -1;
        if (tourIndex >= 0 && static_cast<size_t>(tourIndex) < db_tours.size())
            format = db_tours[static_cast<size_t>(tourIndex)].mi_format;
        if (format < 0 || format > 2)
            continue;
        const bool shortTour = other.mi_lastDay - other.mi_startDay < 21;
        static const char* const shortLabels[] = {"%s T", "%s O", "%s 2"};
        static const char* const longLabels[] = {"%s (Test)", "%s (ODI)", "%s (T20)"};
        char label[64];
        snprintf(label, sizeof label, shortTour ? shortLabels[format] : longLabels[format],
                 countryShortName(other.mi_opponent));
        list.addText((dayX(other.mi_startDay) + dayX(other.mi_lastDay)) / 2, y, ALIGN_CENTRE, kWhite, 1, "%s",
                     label);
    }
}

// Clears and rebuilds the whole list on each call, covering the header, the selected event, the
// series title, the dated rows, the events over their rows and the match count.
void itineraryScreen_draw()
{
    CDrawList& list = g_itineraryDrawList;
    list.clear();
    list.addRect(1, 209, 152, 1017, 713, 0, 0);
    if (g_application && g_application->mb_showDate && g_cricket) {
        list.addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
        list.addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", pageClockText());
    }
    const CTour* tour = itineraryTour();
    if (!tour)
        return;
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 4, "%s in %s", countryName(tour->mi_visitor),
                 countrySecondName(tour->mi_host));

    // The selected event.
    list.addRect(1, 220, 625, 608, 705, 0, 0);
    if (validEvent(*tour)) {
        const CTourEvent& e = tour->mvo_itinerary[static_cast<size_t>(g_itinerarySelectedEvent)];
        const int32_t cls = std::clamp(g_itineraryTourClass, 0, 2);
        const char* kind = "";
        static const char* const tests[] = {"Test Match", "First Class Match", "Non First Class Match"};
        static const char* const odis[] = {"ODI Match", "List-A Match", "Non List-A Match"};
        switch (e.mi_code) {
        case TOUR_EVENT_TEST: kind = tests[cls]; break;
        case TOUR_EVENT_ODI: kind = odis[cls]; break;
        case TOUR_EVENT_T20I: kind = cls == 0 ? "Int T20 Match" : "T20 Match"; break;
        case TOUR_EVENT_THREE_DAY_GAME: kind = "Three Day Tourist"; break;
        case TOUR_EVENT_FOUR_DAY_GAME: kind = "Four Day Tourist"; break;
        case TOUR_EVENT_ONE_DAY_GAME: kind = "One Day Tourist"; break;
        default: break;
        }
        list.addText(230, 630, ALIGN_LEFT, kWhite, 2, "Selected Event");
        list.addText(230, 655, ALIGN_LEFT, kWhite, 1, "%d", e.mi_day);
        list.addText(260, 655, ALIGN_LEFT, kWhite, 1, "%s", kind);
    } else if (!g_itineraryReadOnly) {
        list.addTextBoxWrapped(225, 640, 575, 690, ALIGN_LEFT, kWhite, 1, "%s",
                               "Click on an event to see options. Click on an empty date to add an event.");
    }

    // The series title.
    const CCountry* host = findCountry(tour->mi_host);
    const CCountry* visitor = findCountry(tour->mi_visitor);
    const char* title = nullptr;
    // Titles go by id range: both ids below 100, then below 200, then both above 200, with other
    // pairs getting the plain wording.
    if (tour->mi_format == 0) {
        if (tour->mi_host < 100 && tour->mi_visitor < 100)
            title = host && visitor && host->mi_testStatus == 1 && visitor->mi_testStatus == 1 ? "Test Series"
                                                                                                 : "First Class Series";
        else if (tour->mi_host < 200 && tour->mi_visitor < 200)
            title = "First Class Series";
        else if (tour->mi_host > 200 && tour->mi_visitor > 200)
            title = "Youth Test Series";
        else
            title = "Series";
    } else if (tour->mi_format == 1) {
        if (tour->mi_host < 100 && tour->mi_visitor < 100)
            title = (host && host->mi_odiStatus > 4) || (visitor && visitor->mi_odiStatus > 4) ? "Limited Overs Series"
                                                                                                : "ODI Series";
        else if (tour->mi_host > 200 && tour->mi_visitor > 200)
            title = "Youth ODI Series";
        else
            title = "Limited Overs Series";
    } else if (tour->mi_format == 2) {
        title = g_itineraryTourClass == 0 ? "International T20 Series" : "T20 Series";
    }
    if (title)
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 2, "%s", title);

    // The calendar rows.
    const int32_t scroll = scrollValue();
    for (int r = 0; r < kRows; ++r) {
        const int y = kRowTop + kRowStep * r;
        list.addRect(1, 220, y, kCalendarRight, y + 19, 0, 0);
        CDate date = g_itineraryStartDate;
        // Each row walks the date forward from the start, capped at 400 steps.
        for (int32_t d = 0; d < scroll + r && d < 400; ++d)
            date.advanceDay();
        list.addText(235, y, ALIGN_LEFT, kWhite, 1, "%s", date.toText());
    }

    // The events over the rows they occupy.
    const int32_t lastOffset = tour->lastDay() - tour->mi_startDay;
    // Starts four days above the top row so that a Test begun off-screen still draws its remaining
    // days. Example: a Test on day 10 with scroll 12 draws days 2 to 4 of it on rows 0 to 2.
    for (int32_t day = scroll - 4; day <= lastOffset; ++day) {
        for (size_t i = 0; i < tour->mvo_itinerary.size(); ++i) {
            const CTourEvent& e = tour->mvo_itinerary[i];
            if (e.mi_day != day)
                continue;
            // Entries with code 1, 2, 3 or TOUR_EVENT_T20_GAME draw nothing.
            if (e.mi_code == 1 || e.mi_code == 2 || e.mi_code == 3 || e.mi_code == TOUR_EVENT_T20_GAME)
                continue;
            const bool labelled = e.mi_code == TOUR_EVENT_TEST || e.mi_code == TOUR_EVENT_THREE_DAY_GAME ||
                                  e.mi_code == TOUR_EVENT_FOUR_DAY_GAME || e.mi_code == TOUR_EVENT_ONE_DAY_GAME ||
                                  e.mi_code == TOUR_EVENT_ODI || e.mi_code == TOUR_EVENT_T20I || e.mi_code == 8;
            const int32_t span = coveredDays(e.mi_code);
            for (int32_t k = 0; k < span; ++k) {
                const int32_t row = day + k - scroll;
                if (row < 0 || row >= kRows)
                    continue;
                const int y = kRowTop + kRowStep * row;
                if (labelled) {
                    const bool selected = static_cast<int32_t>(i) == g_itinerarySelectedEvent;
                    list.addRect(0, 221, y + 1, kCalendarRight - 1, y + 18, selected ? 12 : kHighlight, 0);
                    list.addText(370, y, ALIGN_LEFT, kWhite, 2, "%s",
                                 itineraryEventLabel(*tour, static_cast<int32_t>(i), k));
                }
                // The ground is written only on an event's first day; a missing or unknown ground
                // shows TBC.
                if (k == 0) {
                    const int32_t g = e.mi_arg2;
                    const int32_t gi = g == -1 ? -1 : getGroundIndex(g);
                    const char* ground = "TBC";
                    if (gi >= 0 && static_cast<size_t>(gi) < db_grounds.size())
                        ground = db_grounds[static_cast<size_t>(gi)].ms_displayName;
                    list.addText(670, y, ALIGN_LEFT, kWhite, 1, "%s", ground);
                }
            }
        }
    }

    // The number of matches and the other board's attitude.
    const int32_t count = tour->matchCount();
    list.addText(812, 627, ALIGN_CENTRE, kWhite, 2, "%d %s scheduled", count,
                 count == 1 ? tour->matchWord() : tour->matchesWord());
    // Compares the count with the host's limits. Example: minimum 3, maximum 5 and count 4 give
    // the open wording; a count equal to both gives the refusal.
    if (userRuns(tour->mi_visitor) && !g_itineraryReadOnly) {
        const int32_t low = tour->mi_hostMinMatches;
        const int32_t high = tour->mi_hostMaxMatches;
        const char* format = nullptr;
        if (count == low && count == high)
            format = "%s refuse to negotiate on the number of %s played during this tour";
        else if (count != low && count != high)
            format = "%s are open to changing the number of %s played during this tour";
        else if (count == low)
            format = "%s would accept an extension to the series, but not a reduction in the number of %s";
        else
            format = "%s would accept a reduction in the number of %s, but no additions";
        char text[256];
        snprintf(text, sizeof text, format, countryName(tour->mi_host), tour->matchesWord());
        list.addTextBoxWrapped(623, 650, 1001, 700, ALIGN_LEFT, kWhite, 1, "%s", text);
    }
    drawItineraryLabels();
}

// Drawn back to front: skin background, then the draw list, then the widgets on top.
void itineraryScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_itineraryDrawList.render();
    g_itineraryWidgets.draw();
}

void itineraryScreen_leave()
{
    CItineraryWidgets& c = controls();
    // The block's list is copied and emptied before deleting, so it never holds deleted pointers.
    std::vector<CGUIObject*> widgets = g_itineraryWidgets.mvp_widgets;
    g_itineraryWidgets.mvp_widgets.clear();
    for (CGUIObject* w : widgets)
        delete w;
    // Resetting the controls nulls every pointer, so later calls see no widgets.
    c = CItineraryWidgets();
    if (CTour* tour = itineraryTour())
        tour->sortItinerary();
}

// The skin and navigation panel are set on the widget block when the record is made, before the
// screen is entered.
CScreenRecord itineraryScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    g_itineraryWidgets.mp_skin = skin;
    g_itineraryWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = 129;
    record.mi_kind = 2;
    record.mp_enter = itineraryScreen_enter;
    record.mp_update = itineraryScreen_update;
    record.mp_draw = itineraryScreen_draw;
    record.mp_overlay = itineraryScreen_overlay;
    record.mp_leave = itineraryScreen_leave;
    record.mp_widgets = &g_itineraryWidgets;
    return record;
}

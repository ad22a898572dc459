// The tour itinerary screen on a small world: two sides, one of them coached
// by the user, and a tour whose calendar the tests reshape through the
// screen's controls. Checked through the tour's itinerary, the controls'
// states and the draw list.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "app/application.h"
#include "data/table_file.h"
#include "app/navigation_globals.h"
#include "competitions/tour.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "people/country.h"
#include "people/staff.h"
#include "screens/tours/itinerary_screen.h"
#include "stats/stats_world.h"

namespace {

bool drawn(const std::string& text)
{
    for (const CDrawTextItem& item : g_itineraryDrawList.texts())
        if (item.text == text)
            return true;
    return false;
}

const CDrawTextItem* drawnAt(int y, int x)
{
    for (const CDrawTextItem& item : g_itineraryDrawList.texts())
        if (item.y == y && item.x == x)
            return &item;
    return nullptr;
}

} // namespace

class ItineraryScreen : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        db_tours.clear();
        db_coaches.clear();
        g_popupMessages.clear();
        m_game.mi_gameMode = kGameModeTournamentCareer;
        makeSeasonDate(374, 10, m_game.mo_date);
        // Side 1 holds Test status, side 2 does not; the user coaches side 2.
        for (CCountry& c : db_countries) {
            c.mi_testStatus = c.mi_id == 1 ? 1 : 0;
            copyFieldText(c.ms_altShortName, (std::string(c.ms_shortName) + "B").c_str());
            copyFieldText(c.ms_altName, (std::string(c.ms_name) + " Land").c_str());
        }
        CCoach coach;
        coach.mi_countryPost = 2;
        coach.mi_club = -1;
        db_coaches.push_back(coach);
        m_game.mi_userCoach = 0;

        CTour tour;
        tour.mi_id = 5;
        tour.mi_season = 374;
        tour.mi_startDay = 40;
        tour.mi_host = 1;
        tour.mi_visitor = 2;
        tour.mi_format = 0;
        tour.mvo_itinerary = {event(TOUR_EVENT_TEST, 2), event(TOUR_EVENT_TEST, 9), event(TOUR_EVENT_END, 20)};
        tour.countMatches();
        tour.mi_hostMinMatches = 1;
        tour.mi_hostMaxMatches = 2;
        tour.mi_visitorMinMatches = 1;
        tour.mi_visitorMaxMatches = 3;
        db_tours.push_back(tour);
        g_selectedTour = 0;
        g_itineraryReadOnly = 0;
        g_itinerarySelectedDay = -1;
        g_itinerarySelectedEvent = -1;
    }

    void TearDown() override
    {
        itineraryScreen_leave();
        db_tours.clear();
        db_coaches.clear();
        g_popupMessages.clear();
        g_selectedTour = -1;
        StatsWorld::TearDown();
    }

    static CTourEvent event(int32_t code, int32_t day)
    {
        CTourEvent e;
        e.mi_code = code;
        e.mi_day = day;
        return e;
    }

    CTour& tour() { return db_tours[0]; }

    std::vector<int> menuItems() const
    {
        std::vector<int> ids;
        for (const CListItem& item : g_itineraryControls.kindMenu->mv_items)
            ids.push_back(item.mi_id);
        return ids;
    }
};

TEST_F(ItineraryScreen, SeriesTitleAndLabelsFollowTheSidesStatus)
{
    itineraryScreen_enter();
    EXPECT_EQ(g_itineraryTourClass, 1);
    EXPECT_TRUE(drawn("Westmark in Eastland Land"));
    EXPECT_TRUE(drawn("First Class Series"));
    EXPECT_TRUE(drawn("1st Match - Day 1"));
    EXPECT_TRUE(drawn("2nd Match - Day 5"));
    EXPECT_TRUE(drawn("2 Tests scheduled") || drawn("2 Matches scheduled"));
    // Grounds not yet chosen, written like the row's date.
    EXPECT_TRUE(drawn("TBC"));
    for (const CDrawTextItem& ground : g_itineraryDrawList.texts())
        if (ground.text == "TBC") {
            const CDrawTextItem* date = drawnAt(ground.y, 235);
            ASSERT_NE(nullptr, date);
            EXPECT_EQ(date->font, ground.font);
        }
    // The start date: day 40 of the April half of 2012.
    EXPECT_TRUE(drawn("11 May 2012"));
    // The user coaches the visitor: the host board's attitude (2 matches,
    // its maximum) is shown, and the hint with no event selected.
    EXPECT_TRUE(drawn("Eastland would accept a reduction in the number of Matches, but no additions"));
    EXPECT_TRUE(drawn("Click on an event to see options. Click on an empty date to add an event."));
    EXPECT_STREQ("Shorten length of tour by 1 day", g_itineraryControls.shorter->ms_hint);
    // The host's other attitudes to the two matches scheduled.
    const struct {
        int32_t low, high;
        const char* text;
    } attitudes[] = {
        {2, 2, "Eastland refuse to negotiate on the number of Matches played during this tour"},
        {1, 3, "Eastland are open to changing the number of Matches played during this tour"},
        {2, 3, "Eastland would accept an extension to the series, but not a reduction in the number of Matches"},
    };
    for (const auto& a : attitudes) {
        tour().mi_hostMinMatches = a.low;
        tour().mi_hostMaxMatches = a.high;
        itineraryScreen_leave();
        itineraryScreen_enter();
        EXPECT_TRUE(drawn(a.text)) << a.text;
    }
}

TEST_F(ItineraryScreen, AMultiDayEventBegunBeforeTheFirstRowFillsItsRows)
{
    tour().mvo_itinerary.push_back(event(TOUR_EVENT_END, 30));
    itineraryScreen_enter();
    g_itineraryControls.scrollBar->setValue(4);
    itineraryScreen_draw();
    // The Test of day 2 covers days 2..6: rows 0..2 after scrolling 4 days.
    EXPECT_EQ(std::string(drawnAt(250, 370)->text), "1st Match - Day 3");
    EXPECT_EQ(std::string(drawnAt(290, 370)->text), "1st Match - Day 5");
    EXPECT_EQ(drawnAt(310, 370), nullptr);
    // Begun four days before the first row: its last day still shows.
    g_itineraryControls.scrollBar->setValue(6);
    itineraryScreen_draw();
    ASSERT_NE(nullptr, drawnAt(250, 370));
    EXPECT_EQ(std::string(drawnAt(250, 370)->text), "1st Match - Day 5");
}

// Only the matches are labelled over the calendar; the naming of the party,
// the squads and a twenty-over game are not laid over it at all, while the
// end of the tour shows its ground only.
TEST_F(ItineraryScreen, OnlyMatchesAreLaidOverTheCalendar)
{
    tour().mvo_itinerary = {event(TOUR_EVENT_PARTY_NAMED, 0), event(TOUR_EVENT_HOST_SQUAD, 1),
                            event(TOUR_EVENT_HOST_RELEASE, 3), event(TOUR_EVENT_T20_GAME, 5),
                            event(TOUR_EVENT_FOUR_DAY_GAME, 8), event(TOUR_EVENT_ONE_DAY_GAME, 13),
                            event(TOUR_EVENT_END, 16)};
    itineraryScreen_enter();
    const struct {
        int32_t day;
        bool label, ground;
    } days[] = {{0, false, false}, {1, false, false}, {3, false, false}, {5, false, false},
                {8, true, true},   {13, true, true},  {16, false, true}};
    for (const auto& d : days) {
        const int y = 250 + 20 * d.day;
        EXPECT_EQ(d.label, drawnAt(y, 370) != nullptr) << d.day;
        EXPECT_EQ(d.ground, drawnAt(y, 670) != nullptr) << d.day;
    }
}

TEST_F(ItineraryScreen, ReadOnlyAndUncoachedToursOfferNoEditing)
{
    g_itineraryReadOnly = 1;
    itineraryScreen_enter();
    EXPECT_FALSE(drawn("Click on an event to see options. Click on an empty date to add an event."));
    for (const CDrawTextItem& item : g_itineraryDrawList.texts())
        EXPECT_EQ(item.text.find("Eastland would"), std::string::npos);
    EXPECT_TRUE(g_itineraryControls.earlier->mb_disabled);
    EXPECT_TRUE(g_itineraryControls.rows[0]->mb_disabled);
    itineraryScreen_leave();

    g_itineraryReadOnly = 0;
    db_coaches[0].mi_countryPost = 999;
    itineraryScreen_enter();
    EXPECT_FALSE(g_itineraryControls.addEvent->mb_visible);
    EXPECT_FALSE(g_itineraryControls.cancelEvent->mb_visible);
    EXPECT_TRUE(g_itineraryControls.longer->mb_disabled);
    EXPECT_TRUE(g_itineraryControls.later->mb_disabled);
    EXPECT_TRUE(g_itineraryControls.earlier->mb_disabled);
    EXPECT_TRUE(g_itineraryControls.shorter->mb_disabled);
}

TEST_F(ItineraryScreen, MatchKindsNeedTheirFreeDaysBeforeTheEnd)
{
    tour().mvo_itinerary[2].mi_day = 30;
    itineraryScreen_enter();
    // Twelve days scrolled: day d is on row d - 12.
    g_itineraryControls.scrollBar->setValue(12);
    struct Case {
        int day;
        std::vector<int> items;
    } cases[] = {
        {14, {6, 4, 5, 1000}},  // days 15..21 free, 14 + 7 before day 30
        {22, {6, 4, 5, 1000}},
        {23, {4, 5, 1000}},     // 23 + 7 reaches the end of the tour
        {26, {4, 5, 1000}},
        {27, {4, 1000}},        // 27 + 3 reaches the end
        {28, {}},               // 28 + 2 reaches it too
        {8, {}},                // day 9 holds the second Test
    };
    for (const Case& c : cases) {
        g_itinerarySelectedEvent = -1;
        itinerarySelectRow(c.day < 12 ? 0 : c.day - 12);
        if (c.day < 12) {
            g_itineraryControls.scrollBar->setValue(0);
            itinerarySelectRow(c.day);
        }
        ASSERT_EQ(g_itinerarySelectedDay, c.day);
        ASSERT_EQ(g_itinerarySelectedEvent, -1) << c.day;
        EXPECT_EQ(menuItems(), c.items) << "day " << c.day;
        EXPECT_EQ(g_itineraryControls.addEvent->mb_disabled != 0, c.items.empty()) << c.day;
    }
    // A row inside a Test selects that Test.
    itinerarySelectRow(5);
    EXPECT_EQ(g_itinerarySelectedEvent, 0);
    EXPECT_TRUE(g_itineraryControls.eventForward->mb_visible);
}

// The board asked is always the other side's, whichever end the user
// coaches; the user's own board's limits, set the other way each time, are
// never read.
TEST_F(ItineraryScreen, ExtraMatchesNeedTheOtherBoardsConsent)
{
    const CTour original = tour();
    for (const bool userHosts : {false, true}) {
        SCOPED_TRACE(userHosts ? "user coaches the host" : "user coaches the visitor");
        db_tours[0] = original;
        g_popupMessages.clear();
        g_itinerarySelectedDay = -1;
        g_itinerarySelectedEvent = -1;
        db_coaches[0].mi_countryPost = userHosts ? 1 : 2;
        CTour& t = tour();
        int32_t& otherMax = userHosts ? t.mi_visitorMaxMatches : t.mi_hostMaxMatches;
        int32_t& ownMax = userHosts ? t.mi_hostMaxMatches : t.mi_visitorMaxMatches;
        int32_t& otherMin = userHosts ? t.mi_visitorMinMatches : t.mi_hostMinMatches;
        int32_t& ownMin = userHosts ? t.mi_hostMinMatches : t.mi_visitorMinMatches;
        const CCountry* other = findCountry(userHosts ? 2 : 1);
        ASSERT_NE(other, nullptr);
        const std::string board = other->ms_altShortName;
        t.mvo_itinerary[2].mi_day = 30;
        otherMax = 2;
        ownMax = 3;
        itineraryScreen_enter();
        itinerarySelectRow(16);
        // The other board's maximum (2) equals the count: refused, nothing added.
        itineraryChooseKind(6);
        ASSERT_EQ(g_popupMessages.size(), 1u);
        EXPECT_EQ(std::string(g_popupMessages[0].ms_text), board + " have rejected your request for an extra Match");
        EXPECT_EQ(t.mvo_itinerary.size(), 3u);
        // A tour game needs no consent.
        itineraryChooseKind(4);
        ASSERT_EQ(t.mvo_itinerary.size(), 4u);
        EXPECT_EQ(t.mvo_itinerary.back().mi_code, TOUR_EVENT_THREE_DAY_GAME);
        EXPECT_EQ(g_itinerarySelectedEvent, 3);
        // With room in the other board's range the Test is added.
        g_popupMessages.clear();
        otherMax = 3;
        ownMax = 2;
        t.mvo_itinerary.pop_back();
        g_itinerarySelectedEvent = -1;
        itineraryChooseKind(6);
        EXPECT_TRUE(g_popupMessages.empty());
        EXPECT_EQ(t.matchCount(), 3);
        // Removing one is refused while the other board's minimum is not
        // below the count.
        otherMin = 3;
        ownMin = 1;
        itineraryCancelEvent();
        ASSERT_EQ(g_popupMessages.size(), 1u);
        EXPECT_EQ(std::string(g_popupMessages[0].ms_text), board + " have refused your request to remove a Match");
        EXPECT_EQ(t.matchCount(), 3);
        g_popupMessages.clear();
        otherMin = 1;
        ownMin = 3;
        itineraryCancelEvent();
        EXPECT_TRUE(g_popupMessages.empty());
        EXPECT_EQ(t.matchCount(), 2);
        EXPECT_EQ(g_itinerarySelectedEvent, -1);
        itineraryScreen_leave();
    }
}

TEST_F(ItineraryScreen, EventsMoveOnlyIntoFreeDays)
{
    itineraryScreen_enter();
    // The second Test (day 9): later needs days 10..16 free and before 20.
    itinerarySelectRow(9);
    ASSERT_EQ(g_itinerarySelectedEvent, 1);
    itineraryMoveEventForward();
    EXPECT_EQ(tour().mvo_itinerary[1].mi_day, 10);
    itineraryMoveEventForward();
    itineraryMoveEventForward();
    EXPECT_EQ(tour().mvo_itinerary[1].mi_day, 12);
    itineraryMoveEventForward();  // 12 + 7 = 19 is still inside
    EXPECT_EQ(tour().mvo_itinerary[1].mi_day, 13);
    itineraryMoveEventForward();  // 13 + 7 reaches the end
    EXPECT_EQ(tour().mvo_itinerary[1].mi_day, 13);
    // The first Test (days 2..6) cannot move earlier than day 1 + 2.
    g_itinerarySelectedEvent = 0;
    itineraryMoveEventBack();
    EXPECT_EQ(tour().mvo_itinerary[0].mi_day, 2);
    tour().mvo_itinerary[0].mi_day = 4;
    itineraryMoveEventBack();
    EXPECT_EQ(tour().mvo_itinerary[0].mi_day, 3);
}

TEST_F(ItineraryScreen, TheTourStretchesAndMovesWithinTheHalfAndItsNeighbours)
{
    // "+1 Day" stops once the end reaches day 180 of the half.
    tour().mi_startDay = 158;
    itineraryScreen_enter();
    itineraryLengthen();
    EXPECT_EQ(tour().lastDay(), 179);
    itineraryLengthen();
    EXPECT_EQ(tour().lastDay(), 180);
    itineraryLengthen();
    EXPECT_EQ(tour().lastDay(), 180);
    // "-1 Day" never brings the end within a day of the last day of play
    // (the Test of day 9 plays to day 13).
    for (int i = 0; i < 12; ++i)
        itineraryShorten();
    EXPECT_EQ(tour().mvo_itinerary[2].mi_day, 14);
    itineraryScreen_leave();

    tour().mvo_itinerary[2].mi_day = 20;
    // "<<< 1 Day" is disabled within two days of today (day 10).
    struct Case {
        int32_t start;
        bool enabled;
    } cases[] = {{12, false}, {13, true}};
    for (const Case& c : cases) {
        tour().mi_startDay = c.start;
        itineraryScreen_enter();
        EXPECT_EQ(g_itineraryControls.earlier->mb_disabled == 0, c.enabled) << c.start;
        itineraryScreen_leave();
    }

    // Another tour of the host ending on day 35 and one of the visitor from
    // day 70: the tour may start on day 36 at the earliest and end on 69.
    CTour before = tour();
    before.mi_id = 6;
    before.mi_visitor = 999;
    before.mi_startDay = 20;
    before.mvo_itinerary = {event(TOUR_EVENT_END, 15)};
    CTour after = before;
    after.mi_id = 7;
    after.mi_host = 2;
    after.mi_startDay = 70;
    // A tour of the host in the next season, on days 30 to 36 of its own
    // half, neither hems the tour in nor shows on its strip.
    CTour nextSeason = before;
    nextSeason.mi_id = 8;
    nextSeason.mi_season = 375;
    nextSeason.mi_startDay = 30;
    nextSeason.mvo_itinerary = {event(TOUR_EVENT_END, 6)};
    db_tours.push_back(before);
    db_tours.push_back(after);
    db_tours.push_back(nextSeason);
    tour().mi_startDay = 37;
    itineraryScreen_enter();
    EXPECT_FALSE(g_itineraryControls.earlier->mb_disabled);
    itineraryMoveTour(-1);
    EXPECT_TRUE(g_itineraryControls.earlier->mb_disabled);
    tour().mi_startDay = 48;  // ends on day 68
    buildItineraryEvents();
    buildItineraryCalendar();
    EXPECT_FALSE(g_itineraryControls.later->mb_disabled);
    itineraryMoveTour(1);
    EXPECT_EQ(tour().lastDay(), 69);
    EXPECT_EQ(g_itineraryNeighbours[1].mi_nextStartDay, 70);
    EXPECT_TRUE(g_itineraryControls.later->mb_disabled);
    EXPECT_TRUE(g_itineraryControls.longer->mb_disabled);
    // The season strip labels the other tours by their length and format.
    EXPECT_TRUE(drawn("FAR T"));
}

TEST_F(ItineraryScreen, AWrongTourIndexDrawsOnlyTheBackground)
{
    g_selectedTour = 3;
    itineraryScreen_enter();
    EXPECT_TRUE(g_itineraryDrawList.texts().empty());
    itineraryChooseKind(6);
    itinerarySelectRow(2);
    itineraryCancelEvent();
    EXPECT_TRUE(g_popupMessages.empty());
}

// The selected-event panel: its box, and for every kind of event and every
// class of tour the kind's name beside the event's day, under the heading.
TEST_F(ItineraryScreen, SelectedEventPanelNamesEveryKindByClass)
{
    tour().mvo_itinerary = {event(TOUR_EVENT_TEST, 2),        event(TOUR_EVENT_ODI, 9),
                            event(TOUR_EVENT_T20I, 11),       event(TOUR_EVENT_THREE_DAY_GAME, 13),
                            event(TOUR_EVENT_FOUR_DAY_GAME, 17), event(TOUR_EVENT_ONE_DAY_GAME, 22),
                            event(TOUR_EVENT_END, 30)};
    itineraryScreen_enter();
    const char* const kinds[3][6] = {
        {"Test Match", "ODI Match", "Int T20 Match", "Three Day Tourist", "Four Day Tourist", "One Day Tourist"},
        {"First Class Match", "List-A Match", "T20 Match", "Three Day Tourist", "Four Day Tourist", "One Day Tourist"},
        {"Non First Class Match", "Non List-A Match", "T20 Match", "Three Day Tourist", "Four Day Tourist",
         "One Day Tourist"},
    };
    for (int32_t cls = 0; cls < 3; ++cls) {
        for (int32_t e = 0; e < 6; ++e) {
            SCOPED_TRACE(std::to_string(cls) + "/" + std::to_string(e));
            g_itineraryTourClass = cls;
            g_itinerarySelectedEvent = e;
            itineraryScreen_draw();
            int panels = 0;
            for (const CDrawRectItem& r : g_itineraryDrawList.shapes())
                panels += r.x1 == 220 && r.y1 == 625 && r.x2 == 608 && r.y2 == 705;
            EXPECT_EQ(1, panels);
            const CDrawTextItem* heading = nullptr;
            const CDrawTextItem* day = nullptr;
            const CDrawTextItem* kind = nullptr;
            for (const CDrawTextItem& t : g_itineraryDrawList.texts()) {
                if (t.y < 625 || t.y > 705 || t.x < 220 || t.x > 608)
                    continue;
                if (t.text == "Selected Event")
                    heading = &t;
                else if (t.text == std::to_string(tour().mvo_itinerary[static_cast<size_t>(e)].mi_day))
                    day = &t;
                else if (t.text == kinds[cls][e])
                    kind = &t;
            }
            ASSERT_NE(nullptr, heading);
            ASSERT_NE(nullptr, day);
            ASSERT_NE(nullptr, kind);
            // The day flush under the heading, the kind on the day's line.
            EXPECT_EQ(heading->x, day->x);
            EXPECT_GT(day->y, heading->y);
            EXPECT_EQ(day->y, kind->y);
            EXPECT_GT(kind->x, day->x + drawListTextWidth(day->font, day->text));
        }
    }
    // Nothing selected: the hint instead, wrapped in its box.
    g_itinerarySelectedEvent = -1;
    itineraryScreen_draw();
    EXPECT_FALSE(drawn("Selected Event"));
    const CDrawTextItem* hint = drawnAt(640, 225);
    ASSERT_NE(nullptr, hint);
    EXPECT_EQ("Click on an event to see options. Click on an empty date to add an event.", hint->text);
    EXPECT_EQ(575, hint->right);
    EXPECT_EQ(690, hint->bottom);
}

// A match is numbered among the tour's matches of its own kind, by day and
// not by its place in the list; tour games between them do not count.
TEST_F(ItineraryScreen, MatchesAreNumberedByDayAmongTheirOwnKind)
{
    CTour& t = tour();
    t.mvo_itinerary = {event(TOUR_EVENT_TEST, 16),          event(TOUR_EVENT_THREE_DAY_GAME, 1),
                       event(TOUR_EVENT_ODI, 12),           event(TOUR_EVENT_TEST, 5),
                       event(TOUR_EVENT_ONE_DAY_GAME, 11),  event(TOUR_EVENT_ODI, 22),
                       event(TOUR_EVENT_T20I, 24),          event(TOUR_EVENT_END, 30)};
    const int32_t shownClass = g_itineraryTourClass;
    g_itineraryTourClass = 0;
    struct Case {
        int32_t entry;
        int32_t dayOfEvent;
        const char* label;
    } cases[] = {{3, 0, "1st Test - Day 1"},  {0, 2, "2nd Test - Day 3"}, {1, 1, "Three Day Tourist - Day 2"},
                 {2, 0, "1st ODI"},           {5, 0, "2nd ODI"},          {6, 0, "1st Int T20"},
                 {4, 0, "Tourist One Day Game"}};
    for (const Case& c : cases)
        EXPECT_STREQ(c.label, itineraryEventLabel(t, c.entry, c.dayOfEvent)) << c.entry;
    g_itineraryTourClass = 1;
    EXPECT_STREQ("2nd Match - Day 1", itineraryEventLabel(t, 0, 0));
    EXPECT_STREQ("1st Match", itineraryEventLabel(t, 2, 0));
    g_itineraryTourClass = shownClass;
}

// The calendar and the season strip: eighteen row panels with the dates
// from the tour's start, the match count, the attitude's box, both sides'
// bands with the tour's bar, and another tour's bar labelled by its length
// (short below 21 days) and format.
TEST_F(ItineraryScreen, CalendarRowsAndSeasonStripInTheirPlaces)
{
    CTour other;
    other.mi_id = 6;
    other.mi_format = 1;
    db_tours.push_back(other);
    itineraryScreen_enter();
    const CDrawList& l = g_itineraryDrawList;
    CDate date = g_itineraryStartDate;
    for (int r = 0; r < 18; ++r) {
        const int y = 250 + 20 * r;
        int panels = 0;
        for (const CDrawRectItem& rect : l.shapes())
            panels += rect.isPanel == 1 && rect.x1 == 220 && rect.y1 == y && rect.x2 == 965 && rect.y2 == y + 19;
        EXPECT_EQ(1, panels) << r;
        const CDrawTextItem* text = drawnAt(y, 235);
        ASSERT_NE(nullptr, text) << r;
        EXPECT_EQ(std::string(date.toText()), text->text) << r;
        date.advanceDay();
    }
    EXPECT_EQ(nullptr, drawnAt(250 + 20 * 18, 235));
    const CDrawTextItem* count = drawnAt(627, 812);
    ASSERT_NE(nullptr, count);
    EXPECT_EQ(ALIGN_CENTRE, count->alignment);
    EXPECT_NE(std::string::npos, count->text.find(" scheduled"));
    const CDrawTextItem* attitude = drawnAt(650, 623);
    ASSERT_NE(nullptr, attitude);
    EXPECT_EQ(1001, attitude->right);
    EXPECT_EQ(700, attitude->bottom);

    // The strip: a band per side from x 270 to 990, four pixels a day.
    auto rectAt = [&](int x1, int y1, int x2, int y2) {
        int n = 0;
        for (const CDrawRectItem& rect : l.shapes())
            n += rect.x1 == x1 && rect.y1 == y1 && rect.x2 == x2 && rect.y2 == y2;
        return n;
    };
    EXPECT_EQ(1, rectAt(270, 160, 990, 176));
    EXPECT_EQ(1, rectAt(270, 180, 990, 196));
    EXPECT_EQ(1, rectAt(210, 155, 990, 155));
    EXPECT_EQ(1, rectAt(210, 200, 990, 200));
    // This tour: days 40 to 60 on both bands, each side's short name over it.
    const int first = 270 + 4 * 40;
    const int last = 270 + 4 * 60;
    EXPECT_EQ(1, rectAt(first, 160, last, 176));
    EXPECT_EQ(1, rectAt(first, 180, last, 196));
    EXPECT_EQ(getCountry(getCountryIndex(1)).ms_shortName, std::string(drawnAt(160, (first + last) / 2)->text));
    EXPECT_EQ(getCountry(getCountryIndex(2)).ms_shortName, std::string(drawnAt(180, (first + last) / 2)->text));

    const std::string opponent = getCountry(getCountryIndex(2)).ms_shortName;
    const struct {
        int32_t side, start, end;
        std::string label;
    } others[] = {{1, 80, 100, opponent + " O"}, {1, 80, 101, opponent + " (ODI)"}, {2, 100, 120, opponent + " O"}};
    for (const auto& o : others) {
        CItineraryOtherTour t;
        t.mi_side = o.side;
        t.mi_opponent = 2;
        t.mi_startDay = o.start;
        t.mi_lastDay = o.end;
        t.mi_tourId = 6;
        g_itineraryOtherTours.assign(1, t);
        itineraryScreen_draw();
        const int y = o.side == 1 ? 160 : 180;
        const int x1 = 270 + 4 * o.start;
        const int x2 = 270 + 4 * o.end;
        EXPECT_EQ(1, rectAt(x1, y, x2, y + 16)) << o.label;
        const CDrawTextItem* label = drawnAt(y, (x1 + x2) / 2);
        ASSERT_NE(nullptr, label) << o.label;
        EXPECT_EQ(o.label, label->text);
    }
    g_itineraryOtherTours.clear();
}

// The series title by format, side ids and status.
TEST_F(ItineraryScreen, SeriesTitleOfEveryKindOfTour)
{
    addCountry(100, "Westmark A", "WMA");
    const struct {
        int32_t format, host, visitor, hostTest, hostOdi, cls;
        const char* title;
    } cases[] = {
        {0, 1, 2, 1, 0, 0, "First Class Series"},  // side 2 lacks Test status
        {0, 1, 2, 1, 0, -1, "Test Series"},         // both hold it
        {0, 1, 150, 1, 0, 0, "First Class Series"},
        {0, 150, 199, 1, 0, 0, "First Class Series"},
        {0, 201, 250, 1, 0, 0, "Youth Test Series"},
        {0, 200, 250, 1, 0, 0, "Series"},
        {0, 150, 250, 1, 0, 0, "Series"},
        {1, 1, 2, 1, 4, 0, "ODI Series"},
        {1, 1, 2, 1, 5, 0, "Limited Overs Series"},
        {1, 201, 250, 1, 0, 0, "Youth ODI Series"},
        {1, 200, 250, 1, 0, 0, "Limited Overs Series"},
        {1, 1, 150, 1, 0, 0, "Limited Overs Series"},
        {1, 1, 100, 1, 0, 0, "Limited Overs Series"},
        {1, 100, 1, 1, 0, 0, "Limited Overs Series"},
        {0, 100, 1, 1, 0, -1, "First Class Series"},
        {0, 1, 100, 1, 0, -1, "First Class Series"},  // the 'A' side 100 holds Test status too
        {2, 1, 2, 1, 0, 0, "International T20 Series"},
        {2, 1, 2, 1, 0, 1, "T20 Series"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        itineraryScreen_leave();
        tour().mi_format = c.format;
        tour().mi_host = c.host;
        tour().mi_visitor = c.visitor;
        for (CCountry& country : db_countries) {
            country.mi_testStatus =
                country.mi_id == 1 || (c.cls == -1 && (country.mi_id == 2 || country.mi_id == 100)) ? c.hostTest : 0;
            country.mi_odiStatus = country.mi_id == 1 ? c.hostOdi : 0;
        }
        itineraryScreen_enter();
        g_itineraryTourClass = c.cls < 0 ? 0 : c.cls;
        itineraryScreen_draw();
        const CDrawTextItem* title = drawnAt(53, 512);
        ASSERT_NE(nullptr, title);
        EXPECT_EQ(c.title, title->text) << c.host << " v " << c.visitor;
    }
}

// The class the screen works out as it opens: a Test tour by the sides'
// Test status, a one-day or twenty-over tour by their one-day status rank
// (5 or more is below the full international rank). The two statuses
// disagree in every case, so reading the wrong one gives the other class.
TEST_F(ItineraryScreen, TheTourClassComesFromTheStatusOfItsFormat)
{
    const struct {
        int32_t format, code, visitorTest, visitorOdi, cls;
        const char* title;
        const char* label;
    } cases[] = {
        {0, TOUR_EVENT_TEST, 1, 5, 0, "Test Series", "1st Test - Day 1"},
        {0, TOUR_EVENT_TEST, 0, 4, 1, "First Class Series", "1st Match - Day 1"},
        {1, TOUR_EVENT_ODI, 0, 4, 0, "ODI Series", "1st ODI"},
        {1, TOUR_EVENT_ODI, 1, 5, 1, "Limited Overs Series", "1st Match"},
        {2, TOUR_EVENT_T20I, 0, 4, 0, "International T20 Series", "1st Int T20"},
        {2, TOUR_EVENT_T20I, 1, 5, 1, "T20 Series", "1st T20"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title);
        itineraryScreen_leave();
        tour().mi_format = c.format;
        tour().mvo_itinerary = {event(c.code, 2), event(TOUR_EVENT_END, 20)};
        tour().countMatches();
        for (CCountry& country : db_countries) {
            country.mi_testStatus = country.mi_id == 1 ? 1 : c.visitorTest;
            country.mi_odiStatus = country.mi_id == 1 ? 0 : c.visitorOdi;
        }
        itineraryScreen_enter();
        EXPECT_EQ(c.cls, g_itineraryTourClass);
        const CDrawTextItem* title = drawnAt(53, 512);
        ASSERT_NE(nullptr, title);
        EXPECT_EQ(c.title, title->text);
        EXPECT_TRUE(drawn(c.label)) << c.label;
    }
}

// Every widget of the editor: place, size, caption and hint, the eighteen
// row areas and the event-kind menu's width.
TEST_F(ItineraryScreen, WidgetsInTheirPlaces)
{
    itineraryScreen_enter();
    const CItineraryWidgets& c = g_itineraryControls;
    const struct {
        const CGUIObject* widget;
        int x, y, w, h;
        const char* caption;
        const char* hint;
    } widgets[] = {
        {c.header, 209, 100, 808, 30, "Itinerary", nullptr},
        {c.itineraryTab, 220, 206, 150, 23, "Itinerary", "View itinerary"},
        {c.overviewTab, 380, 206, 200, 23, "Overview and Schedule", "View series overview"},
        {c.statsTab, 590, 206, 150, 23, "Player Stats", "View series player statistics"},
        {c.earlier, 620, 590, 90, 23, "<<< 1 Day", "Move whole tour backward by 1 day"},
        {c.later, 715, 590, 90, 23, ">>> 1 Day", "Move whole tour forward by 1 day"},
        {c.shorter, 810, 590, 75, 23, "-1 Day", nullptr},
        {c.longer, 890, 590, 75, 23, "+1 Day", "Increase length of tour by 1 day"},
        {c.addEvent, 450, 640, 140, 23, "Add Event", nullptr},
        {c.eventBack, 450, 670, 40, 23, "<", "Move event back"},
        {c.eventForward, 500, 670, 40, 23, ">", "Move event forward"},
        {c.cancelEvent, 550, 670, 50, 23, "Cancel", nullptr},
        {c.scrollBar, 970, 250, 20, 360, nullptr, nullptr},
    };
    for (const auto& w : widgets) {
        ASSERT_NE(nullptr, w.widget);
        SCOPED_TRACE(w.caption ? w.caption : "scroll bar");
        EXPECT_EQ((std::vector<int>{w.x, w.y, w.w, w.h}),
                  (std::vector<int>{w.widget->mi_x, w.widget->mi_y, w.widget->mi_w, w.widget->mi_h}));
        if (w.caption) {
            EXPECT_STREQ(w.caption, w.widget->ms_caption);
        }
        if (w.hint) {
            EXPECT_STREQ(w.hint, w.widget->ms_hint);
        }
    }
    EXPECT_EQ(0, c.scrollBar->mb_horizontal);
    EXPECT_EQ(0, c.scrollBar->mi_minimum);
    for (int r = 0; r < 18; ++r) {
        const CHighlightedSpot& row = *c.rows[r];
        EXPECT_EQ((std::vector<int>{220, 250 + 20 * r, 745, 19}),
                  (std::vector<int>{row.mi_x, row.mi_y, row.mi_w, row.mi_h}))
            << r;
    }
    EXPECT_EQ(150, c.kindMenu->mi_w);
    EXPECT_FALSE(c.kindMenu->mb_visible);
}

// The items of the page in their places and fonts: the title, the series
// title, the selected event's heading, day and kind, each event's label and
// highlight (the selected one in its own colour), its ground and the count.
TEST_F(ItineraryScreen, PageItemsInTheirPlacesAndFonts)
{
    addGround(9, "Bay Road", 1);
    std::snprintf(db_grounds.back().ms_displayName, sizeof db_grounds.back().ms_displayName, "Bay Road");
    tour().mvo_itinerary[1].mi_arg2 = 9;
    itineraryScreen_enter();
    itinerarySelectRow(9);
    ASSERT_EQ(1, g_itinerarySelectedEvent);
    const CDrawList& l = g_itineraryDrawList;
    const struct {
        int x, y, font, alignment;
        std::string text;
    } texts[] = {
        {512, 15, 4, ALIGN_CENTRE, "Westmark in Eastland Land"},
        {512, 53, 2, ALIGN_CENTRE, "First Class Series"},
        {230, 630, 2, ALIGN_LEFT, "Selected Event"},
        {230, 655, 1, ALIGN_LEFT, "9"},
        {260, 655, 1, ALIGN_LEFT, "First Class Match"},
        {370, 250 + 20 * 2, 2, ALIGN_LEFT, "1st Match - Day 1"},
        {370, 250 + 20 * 6, 2, ALIGN_LEFT, "1st Match - Day 5"},
        {370, 250 + 20 * 9, 2, ALIGN_LEFT, "2nd Match - Day 1"},
        {670, 250 + 20 * 2, 1, ALIGN_LEFT, "TBC"},
        {670, 250 + 20 * 9, 1, ALIGN_LEFT, "Bay Road"},
        {812, 627, 2, ALIGN_CENTRE, "2 Matches scheduled"},
    };
    for (const auto& t : texts) {
        SCOPED_TRACE(t.text);
        const CDrawTextItem* item = drawnAt(t.y, t.x);
        ASSERT_NE(nullptr, item);
        EXPECT_EQ(t.text, item->text);
        EXPECT_EQ(t.font, item->font);
        EXPECT_EQ(t.alignment, item->alignment);
    }
    // Later days of an event carry no ground.
    EXPECT_EQ(nullptr, drawnAt(250 + 20 * 3, 670));
    // The highlight of each day of both Tests: the selected one's colour
    // differs from the other's.
    auto highlight = [&](int row) {
        const int y = 250 + 20 * row;
        for (const CDrawRectItem& r : l.shapes())
            if (r.isPanel == 0 && r.x1 == 221 && r.y1 == y + 1 && r.x2 == 964 && r.y2 == y + 18)
                return r.colour;
        return -1;
    };
    for (int row : {2, 3, 4, 5, 6})
        EXPECT_EQ(9, highlight(row)) << row;
    for (int row : {9, 10, 11, 12, 13})
        EXPECT_EQ(12, highlight(row)) << row;
    for (int row : {0, 1, 7, 8, 14})
        EXPECT_EQ(-1, highlight(row)) << row;
    // With the date shown: the date and the clock in the corner.
    {
        CApplication application;
        application.mb_showDate = 1;
        CApplication* const saved = g_application;
        g_application = &application;
        itineraryScreen_draw();
        g_application = saved;
        const CDrawTextItem* date = drawnAt(14, 13);
        const CDrawTextItem* clock = drawnAt(34, 13);
        ASSERT_NE(nullptr, date);
        ASSERT_NE(nullptr, clock);
        EXPECT_EQ(std::string(g_cricket->mo_date.toText()), date->text);
        EXPECT_EQ(std::string(g_cricket->mo_date.timeText()), clock->text);
        EXPECT_EQ(1, date->font);
        EXPECT_EQ(1, clock->font);
    }
    // The season strip's names in the small font.
    for (const CDrawTextItem& t : l.texts())
        if (t.y == 160 || t.y == 180) {
            EXPECT_EQ(1, t.font) << t.text;
            EXPECT_EQ(ALIGN_CENTRE, t.alignment) << t.text;
        }
    // The panel of the whole page.
    int page = 0;
    for (const CDrawRectItem& r : l.shapes())
        page += r.isPanel == 1 && r.x1 == 209 && r.y1 == 152 && r.x2 == 1017 && r.y2 == 713;
    EXPECT_EQ(1, page);
}

// A click on a row selects the event that occupies its day: each kind over
// the days it lasts and not the day after; a free day selects nothing.
TEST_F(ItineraryScreen, ARowSelectsTheEventCoveringItsDay)
{
    tour().mvo_itinerary = {event(TOUR_EVENT_TEST, 1),          event(TOUR_EVENT_FOUR_DAY_GAME, 7),
                            event(TOUR_EVENT_THREE_DAY_GAME, 12), event(TOUR_EVENT_ONE_DAY_GAME, 16),
                            event(TOUR_EVENT_ODI, 18),          event(TOUR_EVENT_T20I, 20),
                            event(TOUR_EVENT_END, 30)};
    itineraryScreen_enter();
    const struct {
        int32_t day, event;  // -1: none
    } rows[] = {
        {0, -1},  {1, 0},   {5, 0},   {6, -1},  {7, 1},   {10, 1},  {11, -1}, {12, 2},
        {14, 2},  {15, -1}, {16, 3},  {17, -1}, {18, 4},  {19, -1}, {20, 5},  {21, -1},
    };
    for (const auto& r : rows) {
        SCOPED_TRACE(r.day);
        g_itineraryControls.scrollBar->setValue(r.day < 17 ? 0 : r.day - 17);
        itinerarySelectRow(r.day - g_itineraryControls.scrollBar->mi_value);
        EXPECT_EQ(r.day, g_itinerarySelectedDay);
        EXPECT_EQ(r.event, g_itinerarySelectedEvent);
        // The event's own buttons go with a selected event; "Add Event"
        // with a free day.
        const CItineraryWidgets& c = g_itineraryControls;
        for (const CButton* button : {c.eventBack, c.eventForward, c.cancelEvent})
            EXPECT_EQ(r.event >= 0, button->mb_visible != 0) << button->ms_caption;
        if (r.event >= 0) {
            EXPECT_TRUE(c.addEvent->mb_disabled);
        }
    }
}

// The event-kind menu's captions and ids on a free day, by the tour's
// format and class; a three-country tour offers nothing.
TEST_F(ItineraryScreen, KindMenuCaptionsByFormatAndClass)
{
    using Items = std::vector<std::pair<int, std::string>>;
    const struct {
        int32_t format, cls;
        Items items;
    } cases[] = {
        {0, 0, {{6, "Test Match"}, {4, "3 Day Tour Game"}, {5, "4 Day Tour Game"}, {1000, "Cancel"}}},
        {0, 1, {{6, "First Class Match"}, {4, "3 Day Tour Game"}, {5, "4 Day Tour Game"}, {1000, "Cancel"}}},
        {0, 2, {{6, "Match in series"}, {4, "3 Day Tour Game"}, {5, "4 Day Tour Game"}, {1000, "Cancel"}}},
        {1, 0, {{2, "ODI"}, {3, "One Day Tour Game"}, {1000, "Cancel"}}},
        {1, 1, {{2, "List-A match"}, {3, "One Day Tour Game"}, {1000, "Cancel"}}},
        {1, 2, {{2, "Match in series"}, {3, "One Day Tour Game"}, {1000, "Cancel"}}},
        {2, 0, {{1, "Int T20"}, {1000, "Cancel"}}},
        {2, 1, {{1, "T20"}, {1000, "Cancel"}}},
        {2, 2, {{1, "T20"}, {1000, "Cancel"}}},
        {3, 0, {}},
    };
    tour().mvo_itinerary = {event(TOUR_EVENT_END, 30)};
    itineraryScreen_enter();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.format) + "/" + std::to_string(c.cls));
        tour().mi_format = c.format;
        g_itineraryTourClass = c.cls;
        g_itinerarySelectedEvent = -1;
        itinerarySelectRow(3);
        ASSERT_EQ(3, g_itinerarySelectedDay);
        Items items;
        for (const CListItem& item : g_itineraryControls.kindMenu->mv_items)
            items.emplace_back(item.mi_id, item.ms_text);
        EXPECT_EQ(c.items, items);
        EXPECT_EQ(c.items.empty(), g_itineraryControls.addEvent->mb_disabled != 0);
    }
}

// The wheel moves the calendar a day at a time within the bar's range, and
// not while the bar is being dragged.
TEST_F(ItineraryScreen, TheWheelMovesTheCalendarADayAtATime)
{
    tour().mvo_itinerary.back().mi_day = 30;
    itineraryScreen_enter();
    CScrollBar& bar = *g_itineraryControls.scrollBar;
    const int most = bar.mi_maximum;
    ASSERT_GT(most, 1);
    CWindow window;
    CWindow* const saved = g_window;
    g_window = &window;
    const std::string firstDate = drawnAt(250, 235)->text;
    window.mi_wheel = -1;
    itineraryScreen_update();
    EXPECT_EQ(1, bar.mi_value);
    ASSERT_NE(nullptr, drawnAt(250, 235));
    EXPECT_NE(firstDate, drawnAt(250, 235)->text);
    window.mi_wheel = 1;
    itineraryScreen_update();
    window.mi_wheel = 1;
    itineraryScreen_update();
    EXPECT_EQ(0, bar.mi_value);
    EXPECT_EQ(firstDate, drawnAt(250, 235)->text);
    // Dragging the bar: the wheel waits.
    window.mb_leftButton = 1;
    window.mi_mouseX = bar.mi_x + bar.mi_w / 2;
    window.mi_mouseY = bar.mi_y + bar.mi_h / 2;
    window.mi_wheel = -1;
    itineraryScreen_update();
    EXPECT_EQ(0, bar.mi_value);
    window.mb_leftButton = 0;
    for (int k = 0; k < most + 3; ++k) {
        window.mi_wheel = -1;
        itineraryScreen_update();
    }
    EXPECT_EQ(most, bar.mi_value);
    g_window = saved;
}

// "Add Event" opens the event-kind menu just below itself.
TEST_F(ItineraryScreen, AddEventOpensTheMenuBelowTheButton)
{
    itineraryScreen_enter();
    itinerarySelectRow(15);
    ASSERT_EQ(-1, g_itinerarySelectedEvent);
    CItineraryWidgets& c = g_itineraryControls;
    ASSERT_FALSE(c.addEvent->mb_disabled);
    ASSERT_FALSE(c.kindMenu->mb_visible);
    CWindow window;
    CWindow* const saved = g_window;
    g_window = &window;
    c.addEvent->mi_state = GUI_CLICKED;
    itineraryScreen_update();
    g_window = saved;
    EXPECT_TRUE(c.kindMenu->mb_visible);
    EXPECT_EQ(MENU_OPEN, c.kindMenu->mi_mode);
    EXPECT_EQ(450, c.kindMenu->mi_x);
    EXPECT_EQ(640 + 23, c.kindMenu->mi_y);
    EXPECT_EQ(20 * static_cast<int>(c.kindMenu->mv_items.size()), c.kindMenu->mi_h);
}

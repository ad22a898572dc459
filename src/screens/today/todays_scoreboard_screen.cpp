/*
 * Builds and runs the today's scoreboard screen, which shows one card per match in
 * g_scoreboardRows, paged by a scroll bar. Each draw first parks every card's clickable spot
 * off-screen and disabled. drawCards then places a spot over each card it finishes, or over the
 * card it is cut off in, so update can map spot k to row scroll value + k and open that match's
 * scorecard. The row builders call back through two hooks: one parks the spots before the rows
 * change, the other sizes the scroll bar after them. enter registers both hooks and leave clears
 * them.
 */
#include "screens/today/todays_scoreboard_screen.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>

#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "match/match_types.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "career/todays_lists.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/lists.h"
#include "gui/skin.h"
#include "match/match.h"
#include "platform/log.h"
#include "screens/career_panels.h"
#include "screens/scorecard/scorecard_screen.h"
#include "screens/today/career_page.h"

// Set by enter and cleared by leave, so it reads 1 only while the screen's widgets exist.
uint8_t g_scoreboardOpen = 0;
CDrawList g_todaysScoreboardDrawList;
CWidgetBlock g_todaysScoreboardWidgets;
TodaysScoreboardWidgets g_todaysScoreboardUi;

namespace {

constexpr int kWhite = 2;
constexpr int kHeadingColour = 4;
constexpr int kCardsPerPage = 6;
constexpr int kPageBottom = 670;
constexpr int kListFoot = 695;

// One clickable spot per card position on the page; spot k always stands for the row at scroll
// value + k.
std::unique_ptr<CHighlightedSpot> s_cards[kScoreboardSpotCount];
std::unique_ptr<CHighlightedSpot> s_profile;
std::unique_ptr<CDropDownListBox> s_filter;
std::unique_ptr<CScrollBar> s_scrollBar;

void switchTo(int id)
{
    if (g_application)
        setScreen(g_application, id);
}

// Each spot is moved to a 1 by 1 rectangle and disabled, so it cannot be clicked until drawCards
// places it again.
void parkCardSpots()
{
    for (auto& spot : s_cards) {
        if (!spot)
            continue;
        spot->setRect(1, 1, 1, 1);
        spot->disable();
    }
}

void placeCardSpot(int card, int x, int top, int width, int bottom)
{
    if (card < 0 || card >= kScoreboardSpotCount || !s_cards[card])
        return;
    CHighlightedSpot& spot = *s_cards[card];
    // The height is at least 1 even when bottom is not below top.
    spot.setRect(x, top, width, std::max(1, bottom - top));
    spot.enable();
    spot.show();
}

// Used as the scoreboardRowsBuilding hook. It parks the spots only when this screen is current, so
// rows built from elsewhere leave the widgets alone.
void parkWhileCurrent()
{
    if (g_application && g_application->mi_screenId == kTodaysScoreboardScreen)
        parkCardSpots();
}

void fitScrollBar(size_t rows)
{
    CScrollBar* bar = s_scrollBar.get();
    if (!bar)
        return;
    // With 4 rows or fewer everything fits and the bar is hidden. Otherwise the maximum is rows -
    // 1, so each card can be scrolled to the top; for example, 7 rows give a maximum of 6.
    if (rows <= 4) {
        bar->hide();
        bar->disable();
    } else {
        bar->show();
        bar->enable();
        bar->setMaximum(static_cast<int>(rows) - 1);
    }
}

} // namespace

// Picks a club or country name by competition id. Below 490 the side is always a club. From 490 to
// 493 the side is a club when the match is multi-day or the side is at home, and a touring side
// otherwise. From 494 to 499 a multi-day match uses the club's name, and other matches go by the
// id's range. Ids 502 to 504 and 550 to 599 have a home club against a touring side. Every other
// id is an international side.
std::string scoreboardSideName(const CMatch& m, int32_t side, bool home)
{
    const int32_t c = m.mi_competition;
    const bool multiDay = isMultiDayType(m.mi_type);
    if (c < 490)
        return clubName(side);
    if (c <= 493)
        return multiDay || home ? clubName(side) : countryTouringName(side, c);
    if (c <= 499)
        return multiDay ? clubName(side) : sideName(side);
    if ((c >= 502 && c <= 504) || (c >= 550 && c <= 599))
        return home ? clubName(side) : countryTouringName(side, c);
    return countryName(side);
}

namespace {

std::string dateText(int32_t day, int32_t month, int32_t year)
{
    char text[32];
    // Days below 1 are shown as day 1. If the game date cannot be formatted, the text falls back
    // to the padded day and the year; for example, day 0 gives "01" followed by the year.
    if (!formatGameDate(text, sizeof text, day < 1 ? 1 : day, month, year))
        std::snprintf(text, sizeof text, "%02d %d", day < 1 ? 1 : day, year);
    return text;
}

// One page of cards from the scroll bar's value.
void drawCards()
{
    CDrawList& list = g_todaysScoreboardDrawList;
    if (g_scoreboardRows.empty()) {
        list.addText(230, 185, ALIGN_LEFT, kWhite, 1, "No games to show");
        return;
    }
    // The first card is the row at the scroll bar's value. A new card starts only while y + 80
    // stays within 660, that is while y is at most 580.
    const int first = s_scrollBar ? s_scrollBar->mi_value : 0;
    int y = 150;
    int lastTop = 150;
    int32_t previous = 0;
    for (int card = 0; card < kCardsPerPage && y + 80 <= 660; ++card) {
        const int row = first + card;
        if (row < 0 || static_cast<size_t>(row) >= g_scoreboardRows.size())
            return;
        const int32_t index = g_scoreboardRows[static_cast<size_t>(row)];
        // A row with an invalid index keeps its card slot, so spot numbering still matches scroll
        // value + card.
        if (index < 0 || static_cast<size_t>(index) >= db_matches.size() || !db_matches[static_cast<size_t>(index)])
            continue;
        const CMatch& m = *db_matches[static_cast<size_t>(index)];
        // Once y passes 670, the card being drawn is cut off. Its spot is placed from the top of
        // the last card line drawn down to the list foot, and drawing stops, because
        // placeScoreboardHotSpot always returns true.
        auto overflow = [&]() {
            if (y <= kPageBottom)
                return false;
            return placeScoreboardHotSpot(card, lastTop);
        };
        // A new competition adds a heading 40 below, then a 5 pixel gap. For example, from y 150
        // the heading sits at 190 and the card line at 215.
        if (m.mi_competition != previous) {
            y += 40;
            if (overflow())
                return;
            list.addText(230, y, ALIGN_LEFT, kHeadingColour, 1, "%s",
                         scoreboardHeading(m.mi_competition, m.mi_round, m.mi_state));
            y += 5;
        }
        previous = m.mi_competition;
        y += 20;
        if (overflow())
            return;
        addWeatherIcon(list, m.mi_ground, 952, y + 3);
        const int top = y;
        // The top of this card's line is kept so that an overflow further down places the spot
        // from here.
        lastTop = top;
        const std::string home = scoreboardSideName(m, m.mi_team1, true);
        const std::string away = scoreboardSideName(m, m.mi_team2, false);
        list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s v %s", home.c_str(), away.c_str());
        list.addText(800, y, ALIGN_LEFT, kWhite, 1, "%s", groundPlace(m.mi_ground));
        const bool multiDay = isMultiDayType(m.mi_type);
        if (multiDay)
            list.addText(630, y, ALIGN_LEFT, kWhite, 1, "Day %d of %d", m.mi_matchDay + 1, m.mi_length);
        y += 35;
        if (overflow())
            return;
        list.addRect(0, 230, y - 8, 984, y - 6, kWhite, 0);
        // The side that bats first, then the other.
        const int32_t firstSide = m.mc_innings[0].mi_battingTeam != 0 ? m.mc_innings[0].mi_battingTeam : m.mi_team1;
        const int32_t secondSide = firstSide == m.mi_team1 ? m.mi_team2 : m.mi_team1;
        if (multiDay) {
            const int32_t sides[2] = {firstSide, secondSide};
            for (int s = 0; s < 2; ++s) {
                const std::string name = scoreboardSideName(m, sides[s], sides[s] == m.mi_team1);
                list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", name.c_str());
                // Side s uses innings s and s + 2, so the side batting first shows innings 0 and 2
                // and the other side shows innings 1 and 3.
                const int slots[2] = {s, s + 2};
                const char* labels[2] = {"1st inn", "2nd inn"};
                for (int k = 0; k < 2; ++k) {
                    const CInnings& in = m.mc_innings[slots[k]];
                    if (!in.mb_started)
                        continue;
                    // Only a started second innings moves y down, so a side that has batted once
                    // takes one line.
                    if (k == 1) {
                        y += 20;
                        if (overflow())
                            return;
                    }
                    list.addText(450, y, ALIGN_LEFT, kWhite, 1, "%s", labels[k]);
                    list.addText(530, y, ALIGN_LEFT, kWhite, 1, "%s", inningsScoreText(in));
                    const char* topText = in.topScorerText();
                    if (topScorerRuns(in) > 30 && std::strlen(topText) < 17)
                        list.addText(660, y, ALIGN_LEFT, kWhite, 1, "%s", topText);
                    if (bestBowlerWickets(in) > 1)
                        list.addText(805, y, ALIGN_LEFT, kWhite, 1, "%s", in.bestBowlerText());
                }
                // A gap of 30 separates the first side's lines from the second side's.
                if (s == 0) {
                    y += 30;
                    if (overflow())
                        return;
                }
            }
            y += 30;
            if (overflow())
                return;
            list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", m.getResultText());
            // The spot covers the card from 3 above its line to 20 below the result, cut at the
            // list foot (695).
            placeCardSpot(card, 210, top - 3, 774, std::min(y + 20, kListFoot));
            y += 15;
        } else {
            // A limited-overs card has one line per side. An all-out total shows the runs alone;
            // otherwise it shows runs/wickets, for example "187/6". An innings that has not
            // started shows the side's name only.
            for (int slot = 0; slot < 2; ++slot) {
                const CInnings& in = m.mc_innings[slot];
                const int32_t side = slot == 0 ? firstSide : secondSide;
                const std::string name = scoreboardSideName(m, side, side == m.mi_team1);
                list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", name.c_str());
                if (in.mb_started) {
                    const int32_t wickets = in.countWicketsFallen();
                    if (wickets >= 10)
                        list.addText(430, y, ALIGN_LEFT, kWhite, 1, "%d", in.getTotal());
                    else
                        list.addText(430, y, ALIGN_LEFT, kWhite, 1, "%d/%d", in.getTotal(), wickets);
                    const char* topText = in.topScorerText();
                    if (topScorerRuns(in) > 30 && std::strlen(topText) < 17)
                        list.addText(660, y, ALIGN_LEFT, kWhite, 1, "%s", topText);
                    if (bestBowlerWickets(in) > 1)
                        list.addText(805, y, ALIGN_LEFT, kWhite, 1, "%s", in.bestBowlerText());
                }
                y += 20;
            }
            list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", m.getResultText());
            y += 20;
            // For example, a card whose line is at 215 has its rule at 242 to 244, the sides at
            // 250 and 270, the result at 290, and a spot from 215 to 310.
            placeCardSpot(card, 210, top, 774, y);
        }
    }
}

} // namespace

// Places the spot of a card that is cut off, from 3 above top down to the list foot, for card
// indexes below the spot count. It always returns true, so every overflow ends the page.
bool placeScoreboardHotSpot(int card, int top)
{
    if (card < kScoreboardSpotCount)
        placeCardSpot(card, 227, top - 3, 757, kListFoot);
    return true;
}

// Fixed headings for tours, friendlies and 509 come first. Below 490 the competition's name is
// used. From 505 to 549 the same round suffixes as "Starting Today" apply. From 600 up, a series
// of format 0 to 2 gives its match name, with offset 1 once the match is over. Every other id gets
// an empty heading. Uses a static buffer.
const char* scoreboardHeading(int32_t c, int32_t round, int32_t state)
{
    static char text[64];
    switch (c) {
    case 502: return "Tour Match - 3 day";
    case 503: return "Tour Match - 1 day";
    case 504: return "Tour Match - 4 day";
    case 498: return "Friendly - 1 day";
    case 497: return "Friendly - 2 day";
    case 496: return "Friendly - 3 day";
    case 495: return "Friendly - 4 day";
    case 494: return "Friendly - 5 day";
    case 499: return "Friendly - T20";
    case 509: return "T20 International";
    default: break;
    }
    if (c < 490)
        return competitionName(c);
    if (c >= 505 && c <= 549) {
        const char* format = round == -90 ? "%s Final" : round == -87 ? "%s Semi-Final" : round == -84 ? "%s Quarter-Final" : "%s";
        std::snprintf(text, sizeof text, format, competitionName(c));
        return text;
    }
    if (c >= 600 && !db_series.empty()) {
        const CSeries& series = db_series[static_cast<size_t>(getSeriesIndex(c))];
        if (series.mi_format >= 0 && series.mi_format <= 2)
            return seriesMatchName(series, state == kStateMatchOver ? 1 : 0);
    }
    return "";
}

void todaysScoreboardScreen_enter()
{
    g_scoreboardOpen = 1;
    if (g_application) {
        g_application->mvi_backHistory.clear();
        g_application->mb_showDate = 1;
    }
    CWidgetBlock& block = g_todaysScoreboardWidgets;
    block.mvp_widgets.clear();
    // Every spot starts parked and disabled, and each is added to both the widget block and
    // g_todaysScoreboardUi.
    for (int k = 0; k < kScoreboardSpotCount; ++k) {
        s_cards[k] = std::make_unique<CHighlightedSpot>();
        s_cards[k]->setRect(1, 1, 1, 1);
        s_cards[k]->disable();
        s_cards[k]->mi_state = GUI_NORMAL;
        block.add(s_cards[k].get());
        g_todaysScoreboardUi.cards[k] = s_cards[k].get();
    }
    s_profile = std::make_unique<CHighlightedSpot>();
    s_profile->setRect(362, 51, 300, 20);
    s_profile->setHint("Visit profile page");
    s_filter = std::make_unique<CDropDownListBox>();
    s_filter->setRect(770, 127, 200, 25);
    fillTodaysFilter(*s_filter);
    s_scrollBar = std::make_unique<CScrollBar>();
    s_scrollBar->setRect(988, 180, 18, 495);
    s_scrollBar->mb_horizontal = 0;
    s_scrollBar->mi_value = 0;
    block.add(s_profile.get());
    block.add(s_scrollBar.get());
    block.add(s_filter.get());
    g_todaysScoreboardUi.profile = s_profile.get();
    g_todaysScoreboardUi.filter = s_filter.get();
    g_todaysScoreboardUi.scrollBar = s_scrollBar.get();
    // Both hooks are set before the first build, so that build already parks the spots and sizes
    // this screen's bar.
    g_todaysListWidgets.scoreboardRowsBuilding = parkWhileCurrent;
    g_todaysListWidgets.scoreboardRowsBuilt = fitScrollBar;

    // The top performers of every started innings are found before any card is drawn, so the
    // top-scorer and best-bowler lines read the current innings.
    for (CMatch* m : db_matches)
        if (m)
            for (CInnings& in : m->mc_innings)
                if (in.mb_started)
                    in.findTopPerformers();
    buildTodaysScoreboardRows(FILTER_LOCAL_AND_INT);
    logMessage("Today's scoreboard: %zu matches", g_scoreboardRows.size());
    todaysScoreboardScreen_draw();
}

void todaysScoreboardScreen_draw()
{
    // Parking first means spots left from an earlier page or filter cannot be clicked; drawCards
    // re-enables only the spots for the cards it shows.
    parkCardSpots();
    CDrawList& list = g_todaysScoreboardDrawList;
    list.clear();
    // The match lines go into the list before the frame and panels, so they are drawn underneath
    // them.
    drawTodaysMatchLines(list);
    addScreenFrame(list);
    list.addRect(1, 167, 110, 1019, 168, 0, 0);
    list.addRect(1, 167, 170, 1019, 695, 0, 0);
    if (g_cricket) {
        const CDate& now = g_cricket->mo_date;
        // Only the day of the month is compared. A match gives the fixed "22:45"; otherwise the
        // game's current time is shown.
        const bool sameDay = now.mi_day == g_lastScoreboardDate.mi_day;
        addCornerDate(list, sameDay ? "22:45" : now.timeText());
    }
    list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "%s", userCoachName());
    list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "Today's Scoreboard");
    list.addText(700, 127, ALIGN_LEFT, kWhite, 1, "Filter");
    // The date shown is that of the last scoreboard, not today's game date.
    list.addText(230, 120, ALIGN_LEFT, kWhite, 1, "%s",
                 dateText(g_lastScoreboardDate.mi_day, g_lastScoreboardDate.mi_month, g_lastScoreboardDate.mi_year)
                     .c_str());
    drawCards();
    if (g_window)
        g_window->mb_redraw = 1;
}

void todaysScoreboardScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_todaysScoreboardDrawList.render();
    g_todaysScoreboardWidgets.draw();
}

void todaysScoreboardScreen_update()
{
    CScrollBar* bar = s_scrollBar.get();
    if (!bar)
        return;
    // A click or a wheel step on the bar only moves the page, so a redraw is enough to place the
    // spots again for the new first row.
    if (takeClick(bar)) {
        todaysScoreboardScreen_draw();
    }
    if (bar->mb_visible && scrollByWheel(*bar))
        todaysScoreboardScreen_draw();
    if (isClicked(s_profile.get())) {
        s_profile->mi_state = GUI_NORMAL;
        g_selectedStaff = userCoachStaffId();
        switchTo(kCoachScreen);
        // Returns at once, so the card spots and the filter are not touched after another screen
        // has been asked for.
        return;
    }
    for (int k = 0; k < kScoreboardSpotCount; ++k) {
        CHighlightedSpot* spot = s_cards[k].get();
        if (!spot)
            continue;
        // Parked spots are disabled, so a click on one is ignored.
        if (isClicked(spot) && !spot->mb_disabled) {
            spot->mi_state = GUI_NORMAL;
            // Spot k maps to the row at scroll value + k, matching how drawCards numbers its
            // cards.
            const size_t row = static_cast<size_t>(bar->mi_value + k);
            if (bar->mi_value + k < 0 || row >= g_scoreboardRows.size())
                return;
            const int32_t index = g_scoreboardRows[row];
            if (index < 0 || static_cast<size_t>(index) >= db_matches.size() || !db_matches[static_cast<size_t>(index)])
                return;
            // The match is found again by its id, so the scorecard opens on that match's own
            // index.
            openScorecardByIndex(getMatchIndex(db_matches[static_cast<size_t>(index)]->mi_id), 2);
            return;
        }
        // A spot that is neither clicked nor hovered is set back to normal, which clears any
        // highlight left on it.
        if (spot->mi_state != GUI_CLICKED && spot->mi_state != GUI_HOVER)
            spot->mi_state = GUI_NORMAL;
    }
    CDropDownListBox* filter = s_filter.get();
    if (filter && filter->mi_mode == DROPDOWN_PICKED) {
        const int32_t value = filter->getSelectedId();
        filter->close();
        // For the international filter (-1), this screen's caption reads "International Games".
        filter->setCaption(todaysFilterCaption(value, "International Games"));
        buildTodaysScoreboardRows(value);
        // The scroll position goes back to the top, so an old value cannot point past the shorter
        // new list.
        if (bar->mi_minimum < 1 && bar->mi_maximum >= 0)
            bar->mi_value = 0;
        todaysScoreboardScreen_draw();
    }
}

void todaysScoreboardScreen_leave()
{
    // The block's raw pointers are dropped before the widgets are destroyed, and the hooks are
    // cleared so later row builds do not reach them.
    g_todaysScoreboardWidgets.mvp_widgets.clear();
    g_todaysListWidgets.scoreboardRowsBuilding = nullptr;
    g_todaysListWidgets.scoreboardRowsBuilt = nullptr;
    g_todaysScoreboardUi = {};
    for (auto& spot : s_cards)
        spot.reset();
    s_profile.reset();
    s_filter.reset();
    s_scrollBar.reset();
    g_scoreboardOpen = 0;
}

CScreenRecord todaysScoreboardScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kTodaysScoreboardScreen;
    record.mi_kind = 2;
    record.mp_enter = todaysScoreboardScreen_enter;
    record.mp_overlay = todaysScoreboardScreen_overlay;
    record.mp_update = todaysScoreboardScreen_update;
    record.mp_draw = todaysScoreboardScreen_draw;
    record.mp_leave = todaysScoreboardScreen_leave;
    record.mp_widgets = &g_todaysScoreboardWidgets;
    // The skin and navigation panel are linked only when the application already exists at the
    // time the record is made.
    if (g_application) {
        g_todaysScoreboardWidgets.mp_skin = &g_application->mo_skin;
        g_todaysScoreboardWidgets.mp_navigationPanel = &g_application->mo_navigationPanel;
    }
    return record;
}

/*
 * Draws every page of the match scorecard screen into g_scorecardDrawList, steered by the globals
 * defined below: the open match, the page, the view within a page, the innings, the player line
 * and the scroll offset. scorecardScreen_draw runs drawHeader first, which clears the list, then
 * dispatches on g_scorecardPage to the summary, an innings card, the notes, the player pages or
 * one of three charts. The open functions set the match and reset page and view before switching
 * screen. The title functions build the title bar's text from the same globals, and
 * saveScorecardAsWebPage writes the open match as an HTML page and reports the outcome in a popup.
 */
#include "screens/scorecard/scorecard_screen.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/options.h"
#include "app/score_format.h"
#include "app/screen_registry.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/sprite.h"
#include "match/display.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/career_panels.h"
#include "screens/chart_scales.h"
#include "stats/html_match.h"
#include "stats/html_page.h"
#include "world/cricket.h"
#include "match/match_types.h"

// The match every page draws; null makes scorecardScreen_draw clear the list and draw nothing.
CMatch* g_scorecardMatch = nullptr;
// Which list g_scorecardMatch was found in (2 for db_matches, 1 for db_archivedMatches) and its
// index there, as set by the open functions.
int g_scorecardListKind = 0;
int g_scorecardListIndex = 0;
// Page 10 is the summary; the open functions reset to it.
int g_scorecardPage = 10;
// View 111 is the plain batting card; 112, 113 and 116 switch innings pages to partnerships,
// bowling and ball by ball, and 201 switches page 21 to the spider.
int g_scorecardView = 111;
int g_scorecardInnings = 0;
// The player line used by pages 21 and 22, and the first row shown on scrolling lists.
int g_scorecardLine = 0;
int g_scorecardScroll = 0;
CDrawList g_scorecardDrawList;

namespace {

constexpr int kWhite = 2;
constexpr int kYellow = 7;

// Does nothing when there is no application to switch.
void switchTo(int id)
{
    if (g_application != nullptr)
        setScreen(g_application, id);
}

// The summary's name of a side: a club's name, a country's (its long name
// in competitions 502 to 504).
const char* sideName(const CMatch& m, int32_t side)
{
    return m.getSideName(side);
}

// Null only when no players are loaded; otherwise it points at the row for whatever index
// checkPlayerIndex gives back.
const CPlayer* checkedPlayer(int32_t player)
{
    if (db_players.empty())
        return nullptr;
    return &db_players[static_cast<size_t>(checkPlayerIndex(player))];
}

// Overs text from balls: 14 gives "2.2 overs", 6 gives "1 over", 12 gives "2 overs" and 0 gives "0
// overs".
std::string oversLine(int32_t balls)
{
    char text[32];
    if (balls % 6 != 0)
        std::snprintf(text, sizeof text, "%d.%d overs", balls / 6, balls % 6);
    else if (balls == 6)
        std::snprintf(text, sizeof text, "1 over");
    else
        std::snprintf(text, sizeof text, "%d overs", balls / 6);
    return text;
}

// box is an addRect of kind 1 with both colours 0; bar is kind 0 in kWhite, drawn as a divider
// strip.
void box(int x1, int y1, int x2, int y2)
{
    g_scorecardDrawList.addRect(1, x1, y1, x2, y2, 0, 0);
}

void bar(int x1, int y1, int x2, int y2)
{
    g_scorecardDrawList.addRect(0, x1, y1, x2, y2, kWhite, 0);
}

// One row of the innings' top batsmen and bowlers.
void topPerformerRow(const CInnings& in, int k, int y, bool multiDay)
{
    CDrawList& list = g_scorecardDrawList;
    // The role icon sits 1 pixel below the text row on multi-day summaries and 2 pixels on
    // limited-overs ones, whose rows are 30 rather than 20 pixels apart.
    const int d = multiDay ? 1 : 2;
    // Slot k of mi_topBatsmen and mi_topBowlers holds a batting or bowling line number; anything
    // outside 0 to 10 leaves that half of the row empty.
    const int32_t batLine = in.mi_topBatsmen[k];
    if (batLine >= 0 && batLine <= 10) {
        const CBattingRecord& line = in.mc_batting[batLine];
        if (checkedPlayer(line.mi_player) != nullptr) {
            list.addSprite(spriteAt(getPlayerRoleIcon(checkPlayerIndex(line.mi_player))), 180, y + d);
            list.addText(200, y, ALIGN_LEFT, kWhite, 1, "%s", scorecardName(line.mi_player).c_str());
            // The not-out score is right-aligned 8 pixels further right so that its asterisk hangs
            // past the column and the digits line up with the others.
            if (line.mi_dismissal == kHowOutNotOut)
                list.addText(498, y, ALIGN_RIGHT, kWhite, 1, "%d*", line.getRuns());
            else
                list.addText(490, y, ALIGN_RIGHT, kWhite, 1, "%d", line.getRuns());
        }
    }
    const int32_t bowlLine = in.mi_topBowlers[k];
    if (bowlLine >= 0 && bowlLine <= 10) {
        const CBowlingRecord& line = in.mc_bowling[bowlLine];
        if (checkedPlayer(line.mi_player) != nullptr) {
            const int32_t player = checkPlayerIndex(line.mi_player);
            const int icon = multiDay ? getMatchPlayerRoleIcon(player) : getPlayerRoleIcon(player);
            list.addSprite(spriteAt(icon), 667, y + d);
            list.addText(687, y, ALIGN_LEFT, kWhite, 1, "%s", scorecardName(line.mi_player).c_str());
            list.addText(985, y, ALIGN_RIGHT, kWhite, 1, "%s", figuresText(line.mi_wickets, line.mi_runs).c_str());
        }
    }
}

// Starts every page: clears the draw list, adds the running-match lines and frame, then the logos,
// date, title, "A vs B" line and ground. Anything queued before this call is lost.
void drawHeader(const CMatch& m)
{
    CDrawList& list = g_scorecardDrawList;
    list.clear();
    drawTodaysMatchLines(list);
    addScreenFrame(list);
    const bool custom = g_cricket != nullptr && g_cricket->mi_gameMode == kGameModeCustomSeries;
    // A custom series shows each side numbered below 1000 by its own logo (style 0) at the far
    // corners. Otherwise both small logos (style 1) with a "v" appear only when both sides are
    // below 1000.
    if (custom) {
        if (m.mi_team1 < 1000)
            list.addSprite(spriteAt(getTeamLogoSprite(m.mi_team1, 0)), 15, 8);
        if (m.mi_team2 < 1000)
            list.addSprite(spriteAt(getTeamLogoSprite(m.mi_team2, 0)), 932, 8);
    } else {
        if (m.mi_team1 < 1000 && m.mi_team2 < 1000) {
            list.addSprite(spriteAt(getTeamLogoSprite(m.mi_team1, 1)), 910, 8);
            list.addText(960, 11, ALIGN_CENTRE, kWhite, 6, "v");
            list.addSprite(spriteAt(getTeamLogoSprite(m.mi_team2, 1)), 970, 8);
        }
        if (g_application != nullptr && g_application->mb_showDate && g_cricket != nullptr) {
            list.addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
            list.addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", pageClockText());
        }
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "%s", m.getTitle());
    }
    const int32_t c = m.mi_competition;
    // The "A vs B" line is left out only outside custom series for competitions 500, 501 and 550
    // to 599.
    const bool line = custom || c < 500 || (c >= 502 && c <= 549) || c >= 600;
    if (line) {
        const std::string side1 = m.getSideName(m.mi_team1);
        list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "%s vs %s", side1.c_str(), m.getSideName(m.mi_team2));
    }
    if (!db_grounds.empty()) {
        // The ground line is drawn only when grounds are loaded; the match's ground goes through
        // getGroundIndex before indexing.
        const CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(m.mi_ground))];
        list.addText(1005, 56, ALIGN_RIGHT, kWhite, 6, "%s, %s", g.ms_displayName, g.ms_town);
    }
}

// Up to 28 event rows, 20 pixels apart, starting at the scroll position. Events 3001 and 3002 are
// yellow headings set 20 pixels left of the ordinary white lines.
void drawMatchNotes(const CMatch& m)
{
    CDrawList& list = g_scorecardDrawList;
    box(167, 150, 1019, 715);
    const int records = static_cast<int>(m.mvo_events.size());
    // The bound counts all events, not those left after the scroll; rows past the end are skipped
    // when getEventRecord returns null, leaving gaps rather than shifting.
    for (int i = 0; i < records && i < 28; ++i) {
        const CMatchEvent* e = m.getEventRecord(g_scorecardScroll + i);
        if (e == nullptr)
            continue;
        const int y = 150 + 20 * i;
        box(210, y, 998, y + 19);
        const bool heading = e->mi_kind == 3001 || e->mi_kind == 3002;
        list.addText(heading ? 215 : 235, y, ALIGN_LEFT, heading ? kYellow : kWhite, 1, "%s", e->getText());
    }
}

// The batting card: one row per batting-order position with role icon, name, dismissal and
// figures, then the extras, the total with overs and rate, and the fall of wickets in two columns.
void drawBattingCard(const CMatch& m, const CInnings& in, int slot)
{
    CDrawList& list = g_scorecardDrawList;
    constexpr int kHeading = 4;
    // The strike rate, up to "600.0", stands a figure's width clear of
    // the sixes.
    const int heads[6] = {780, 830, 880, 920, 955, 1010};
    const char* const names[6] = {"R", "B", "M", "4s", "6s", "SR"};
    for (int k = 0; k < 6; ++k)
        list.addText(heads[k], 160, ALIGN_RIGHT, kHeading, 4, "%s", names[k]);
    // The captain and keeper marks are batting-order positions, compared against c below, not
    // batting-line numbers.
    const CBattingMarks marks = battingMarks(m, slot);
    const int32_t captain = marks.mi_captain;
    const int32_t keeper = marks.mi_keeper;
    for (int c = 0; c < 11; ++c) {
        const int y = 180 + 20 * c;
        // The three row boxes are drawn before the lookup, so the grid keeps all eleven rows even
        // when a position is empty.
        box(167, y - 2, 386, y + 17);
        box(388, y - 2, 746, y + 17);
        box(748, y - 2, 1019, y + 17);
        const int32_t lineNo = in.mi_battingOrder[c];
        if (lineNo < 0 || lineNo > 10)
            continue;
        const CBattingRecord& line = in.mc_batting[lineNo];
        // Not-out lines use colour 21, lines with dismissal code 0 use colour 10, and every other
        // line is white.
        const int colour = line.mi_dismissal == kHowOutNotOut ? 21 : line.mi_dismissal == 0 ? 10 : kWhite;
        const CPlayer* p = checkedPlayer(line.mi_player);
        if (p == nullptr)
            continue;
        const int32_t player = checkPlayerIndex(line.mi_player);
        // The keeper's row takes the plain player role icon, and every other row the match role
        // icon.
        const int icon = c == keeper ? getPlayerRoleIcon(player) : getMatchPlayerRoleIcon(player);
        list.addSprite(spriteAt(icon), 170, y + 2);
        list.addText(190, y, ALIGN_LEFT, colour, 1, c == captain ? "%s *" : "%s", p->getShortFullName());
        int32_t bowler = -1;
        if (line.mi_bowlerLine >= 0 && line.mi_bowlerLine <= 10)
            bowler = in.mc_bowling[line.mi_bowlerLine].mi_player;
        // Fielder and bowler by surname, with initials where their side has
        // two of that name.
        const CMatchSide& fielding = m.sheetOf(in.mi_fieldingTeam);
        const auto named = [&fielding](int32_t who) { return sideSurname(fielding, who); };
        switch (line.mi_dismissal) {
        case kHowOutNotOut: list.addText(530, y, ALIGN_LEFT, colour, 1, "Not Out"); break;
        case kHowOutBowled: list.addText(600, y, ALIGN_LEFT, colour, 1, "b %s", named(bowler).c_str()); break;
        case kHowOutCaught:
            if (line.mi_fielder == bowler) {
                list.addText(600, y, ALIGN_LEFT, colour, 1, "c & b %s", named(bowler).c_str());
            } else {
                list.addText(435, y, ALIGN_LEFT, colour, 1, "c %s", named(line.mi_fielder).c_str());
                list.addText(600, y, ALIGN_LEFT, colour, 1, "b %s", named(bowler).c_str());
            }
            break;
        case kHowOutLbw:
            list.addText(435, y, ALIGN_LEFT, colour, 1, "lbw");
            list.addText(600, y, ALIGN_LEFT, colour, 1, "b %s", named(bowler).c_str());
            break;
        case kHowOutStumped:
            list.addText(435, y, ALIGN_LEFT, colour, 1, "st %s", named(line.mi_fielder).c_str());
            list.addText(600, y, ALIGN_LEFT, colour, 1, "b %s", named(bowler).c_str());
            break;
        case kHowOutRunOut: list.addText(435, y, ALIGN_LEFT, colour, 1, "run out"); break;
        default: break;
        }
        // A batsman who did not bat gets only his name: no runs, balls, minutes, boundaries or
        // rate.
        if (line.mi_dismissal != kHowOutDidNotBat) {
            list.addText(heads[0], y, ALIGN_RIGHT, colour, 1, "%d", line.getRuns());
            list.addText(heads[1], y, ALIGN_RIGHT, colour, 1, "%d", line.getBallsFaced());
            list.addText(heads[2], y, ALIGN_RIGHT, colour, 1, "%d", line.mi_seconds / 60);
            // mi_strokes slots 3 and 5 fill the 4s and 6s columns.
            list.addText(heads[3], y, ALIGN_RIGHT, colour, 1, "%d", line.mi_strokes[3]);
            list.addText(heads[4], y, ALIGN_RIGHT, colour, 1, "%d", line.mi_strokes[5]);
            list.addText(heads[5], y, ALIGN_RIGHT, colour, 1, "%2.1f",
                         static_cast<double>(strikeRateFromCounts(&line)));
        }
    }
    const int32_t* x = in.mi_extras;
    list.addText(190, 400, ALIGN_LEFT, kHeading, 4, "Extras");
    box(388, 398, 746, 417);
    box(748, 398, 1019, 417);
    list.addText(435, 400, ALIGN_LEFT, kWhite, 1, "(b %d, lb %d, w %d, nb %d)", x[0], x[1], x[2], x[3]);
    // The extras total is the sum of the four parts shown beside it, so "(b 4, lb 2, w 5, nb 1)"
    // totals 12.
    list.addText(780, 400, ALIGN_RIGHT, kWhite, 1, "%d", x[0] + x[1] + x[2] + x[3]);
    list.addText(190, 420, ALIGN_LEFT, kHeading, 4, "Total");
    box(388, 418, 746, 437);
    box(748, 418, 1019, 437);
    const int32_t w = in.countWicketsFallen();
    const int32_t overs = in.mi_legalBalls / 6;
    const int32_t balls = in.mi_legalBalls % 6;
    // Ten wickets reads "all out"; otherwise the wicket count is shown with "wicket" only for
    // exactly 1, plus "declared" for a declared innings.
    if (w >= 10)
        list.addText(420, 420, ALIGN_LEFT, kWhite, 1, "(all out, %d.%d overs)", overs, balls);
    else if (in.mi_closure == kInningsDeclared)
        list.addText(420, 420, ALIGN_LEFT, kWhite, 1,
                     w == 1 ? "(for %d wicket declared, %d.%d overs)" : "(for %d wickets declared, %d.%d overs)", w,
                     overs, balls);
    else
        list.addText(420, 420, ALIGN_LEFT, kWhite, 1, w == 1 ? "(for %d wicket, %d.%d overs)" : "(for %d wickets, %d.%d overs)",
                     w, overs, balls);
    list.addText(780, 420, ALIGN_RIGHT, kWhite, 1, "%d", in.getTotal());
    // Runs per over from legal balls, so 245 off 300 balls reads "(at 4.90 rpo)"; with no legal
    // balls it reads 0.00.
    list.addText(840, 420, ALIGN_LEFT, kWhite, 1, "(at %1.2f rpo)",
                 in.mi_legalBalls > 0 ? static_cast<double>(in.getTotal()) / in.mi_legalBalls * 6.0 : 0.0);
    list.addText(230, 460, ALIGN_LEFT, kHeading, 4, "Fall of Wickets");
    for (int32_t k = 0; k < w && k < 11; ++k) {
        const CPartnership& fall = in.mc_partnerships[k];
        const std::string name = scorecardName(fall.mi_dismissed);
        // Wickets 1 to 5 go down the left column from y 478. From the sixth, the right column uses
        // 378 + 20k, which puts k = 5 back at 478, level with the first.
        if (k < 5) {
            box(207, 478 + 20 * k, 626, 497 + 20 * k);
            list.addText(230, 480 + 20 * k, ALIGN_LEFT, kWhite, 1, "%d - %d (%s, %d.%d ov)", k + 1, fall.mi_totalAtFall,
                         name.c_str(), fall.mi_overs, fall.mi_balls);
        } else {
            box(628, 378 + 20 * k, 1019, 397 + 20 * k);
            list.addText(651, 380 + 20 * k, ALIGN_LEFT, kWhite, 1, "%d - %d (%s, %d.%d ov)", k + 1,
                         fall.mi_totalAtFall, name.c_str(), fall.mi_overs, fall.mi_balls);
        }
    }
}

// One row per partnership that has balls, with the score at the fall, runs including extras,
// overs, minutes, run rate and each batsman's share.
void drawPartnerships(const CMatch& m, const CInnings& in)
{
    CDrawList& list = g_scorecardDrawList;
    list.addText(230, 160, ALIGN_LEFT, 4, 4, "%s", htmlSideName(in.mi_battingTeam));
    const int xs[5] = {260, 330, 400, 470, 555};
    const char* const heads[5] = {"Fell", "Runs", "Overs", "Mins", "Run Rate"};
    for (int k = 0; k < 5; ++k)
        list.addText(xs[k], 183, ALIGN_RIGHT, 4, 4, "%s", heads[k]);
    list.addText(605, 183, ALIGN_LEFT, 4, 4, "Batsmen (Contribution)");
    (void)m;
    for (int r = 0; r < 11; ++r) {
        const CPartnership& p = in.mc_partnerships[r];
        const int32_t balls = p.mi_ballsA + p.mi_ballsB;
        // An empty partnership is skipped but its row keeps its place, since y comes from r, not
        // from a count of rows drawn.
        if (balls <= 0)
            continue;
        const int y = 215 + 30 * r;
        box(209, y - 4, 998, y + 24);
        // A score at the fall is shown only for state 2; any other state shows "-".
        if (p.mi_state == 2)
            list.addText(260, y, ALIGN_RIGHT, kWhite, 1, "%d", p.mi_totalAtFall);
        else
            list.addText(260, y, ALIGN_RIGHT, kWhite, 1, "-");
        const int32_t runs = p.mi_runsA + p.mi_runsB + p.mi_extras;
        list.addText(330, y, ALIGN_RIGHT, kWhite, 1, "%d", runs);
        list.addText(400, y, ALIGN_RIGHT, kWhite, 1, "%d.%d", balls / 6, balls % 6);
        list.addText(470, y, ALIGN_RIGHT, kWhite, 1, "%d", p.mi_seconds / 60);
        // balls is above zero here, so the division is defined; 54 runs off 60 balls reads 5.40.
        list.addText(555, y, ALIGN_RIGHT, kWhite, 1, "%2.2f", static_cast<double>(runs) / balls * 6.0);
        if (const CPlayer* a = checkedPlayer(p.mi_batsmanA)) {
            list.addSprite(spriteAt(getPlayerRoleIcon(checkPlayerIndex(p.mi_batsmanA))), 605, y + 2);
            list.addText(625, y, ALIGN_LEFT, kWhite, 1, "%s (%d)", a->getShortFullName(), p.mi_runsA);
        }
        if (const CPlayer* b = checkedPlayer(p.mi_batsmanB)) {
            list.addSprite(spriteAt(getPlayerRoleIcon(checkPlayerIndex(p.mi_batsmanB))), 810, y + 2);
            list.addText(830, y, ALIGN_LEFT, kWhite, 1, "%s (%d)", b->getShortFullName(), p.mi_runsB);
        }
    }
}

// Bowling figures in the order bowlers were used, one packed row per bowler who delivered a ball,
// with extras notes after the economy.
void drawBowlingCard(const CMatch& m, const CInnings& in)
{
    CDrawList& list = g_scorecardDrawList;
    list.addText(230, 160, ALIGN_LEFT, 4, 4, "%s", m.getSideName(in.mi_fieldingTeam));
    list.addText(230, 180, ALIGN_LEFT, 4, 4, "Bowling");
    list.addText(530, 180, ALIGN_RIGHT, 4, 4, "O");
    // Match types 7, 8 and 9 change the three middle columns from M, R, W to R, W, Dots; values
    // below follows the same choice.
    const bool twenty = m.mi_type == 7 || m.mi_type == 8 || m.mi_type == 9;
    const char* const heads[3] = {twenty ? "R" : "M", twenty ? "W" : "R", twenty ? "Dots" : "W"};
    for (int k = 0; k < 3; ++k)
        list.addText(580 + 50 * k, 180, ALIGN_RIGHT, 4, 4, "%s", heads[k]);
    list.addText(750, 180, ALIGN_RIGHT, 4, 4, "Eco");
    int row = 0;
    // row counts only drawn bowlers, so skipped entries leave no gaps.
    for (int k = 0; k < 11; ++k) {
        const int32_t lineNo = in.mi_bowlersUsed[k];
        if (lineNo < 0 || lineNo > 10)
            continue;
        const CBowlingRecord& b = in.mc_bowling[lineNo];
        if (b.mi_balls <= 0)
            continue;
        // A player number outside the loaded players is logged and the bowler left off the card,
        // since db_players is indexed directly here.
        if (b.mi_player < 0 || b.mi_player >= static_cast<int32_t>(db_players.size())) {
            logMessage("Error with mi_player %d", b.mi_player);
            continue;
        }
        const int y = 200 + 20 * row++;
        box(207, y - 2, 486, y + 17);
        box(488, y - 2, 969, y + 17);
        list.addSprite(spriteAt(getMatchPlayerRoleIcon(b.mi_player)), 210, y + 2);
        list.addText(230, y, ALIGN_LEFT, kWhite, 1, "%s", db_players[static_cast<size_t>(b.mi_player)].getShortFullName());
        // Whole overs print without a ball part, so 48 balls reads "8" and 45 reads "7.3".
        if (b.mi_balls % 6 != 0)
            list.addText(530, y, ALIGN_RIGHT, kWhite, 1, "%d.%d", b.mi_balls / 6, b.mi_balls % 6);
        else
            list.addText(530, y, ALIGN_RIGHT, kWhite, 1, "%d", b.mi_balls / 6);
        const int32_t values[3] = {twenty ? b.mi_runs : b.mi_maidens, twenty ? b.mi_wickets : b.mi_runs,
                                   twenty ? b.mi_dots : b.mi_wickets};
        for (int c = 0; c < 3; ++c)
            list.addText(580 + 50 * c, y, ALIGN_RIGHT, kWhite, 1, "%d", values[c]);
        // mi_balls is known to be positive here, so the economy division is defined.
        list.addText(750, y, ALIGN_RIGHT, kWhite, 1, "%2.1f", static_cast<double>(b.mi_runs) / b.mi_balls * 6.0);
        if (b.mi_noBalls > 0 && b.mi_wides > 0)
            list.addText(820, y, ALIGN_LEFT, kWhite, 1, "(%dnb, %dw)", b.mi_noBalls, b.mi_wides);
        else if (b.mi_wides > 0)
            list.addText(820, y, ALIGN_LEFT, kWhite, 1, "(%dw)", b.mi_wides);
        else if (b.mi_noBalls > 0)
            list.addText(820, y, ALIGN_LEFT, kWhite, 1, "(%dnb)", b.mi_noBalls);
    }
}

// A negative index, which the tile functions below return for an unknown code, draws nothing.
void addTile(int index, int x, int y)
{
    if (index >= 0)
        g_scorecardDrawList.addSprite(spriteAt(index), x, y);
}

const char* fullNameOf(int32_t player)
{
    const CPlayer* p = checkedPlayer(player);
    return p != nullptr ? p->getShortFullName() : "";
}

// One batsman's line in an end-of-over row: his name, runs with balls in brackets, and the
// boundary counts that are above zero.
void batsmanSummary(int32_t player, int32_t runs, int32_t balls, int32_t fours, int32_t sixes, int y)
{
    CDrawList& list = g_scorecardDrawList;
    list.addText(475, y, ALIGN_LEFT, kYellow, 6, "%s", fullNameOf(player));
    list.addText(570, y, ALIGN_LEFT, kYellow, 6, "%d (%d)", runs, balls);
    if (fours > 0 && sixes > 0)
        list.addText(632, y, ALIGN_LEFT, kYellow, 6, "(%d x 4, %d x 6)", fours, sixes);
    else if (fours > 0)
        list.addText(632, y, ALIGN_LEFT, kYellow, 6, "(%d x 4)", fours);
    else if (sixes > 0)
        list.addText(632, y, ALIGN_LEFT, kYellow, 6, "(%d x 6)", sixes);
}

void panel(int x1, int y1, int x2, int y2)
{
    CDrawRectItem item;
    item.isPanel = 1;
    item.x1 = x1;
    item.y1 = y1;
    item.x2 = x2;
    item.y2 = y2;
    item.colour = -1;
    g_scorecardDrawList.pushRectItem(item);
}

} // namespace

int lengthTile(int32_t code)
{
    // Codes 8001 to 8004 map in order to tiles 68 to 71, so 8003 gives 70; anything else gives -1.
    return code >= 8001 && code <= 8004 ? 68 + (code - 8001) : -1;
}

int movementTile(int32_t code)
{
    static const int kTiles[11] = {72, 73, 74, 75, 76, 77, 134, 133, 135, 136, 137};
    // Codes 9001 to 9011 pick from kTiles in order, so 9007 gives 134.
    return code >= 9001 && code <= 9011 ? kTiles[code - 9001] : -1;
}

int shotTile(int32_t code, bool leftHanded)
{
    static const int kRight[13] = {170, 161, 162, 172, 173, 83, 81, 80, 79, 82, -1, 84, 78};
    static const int kLeft[13] = {171, 161, 162, 172, 174, 166, 163, 168, 165, 169, -1, 167, 164};
    // Codes 20100 to 20112 index the chosen table; code 20110 gives -1 from both tables, like an
    // out-of-range code.
    if (code < 20100 || code > 20112)
        return -1;
    return (leftHanded ? kLeft : kRight)[code - 20100];
}

int outcomeTile(int32_t outcome, int32_t runs)
{
    // The listed outcomes take their own tiles first, whatever the runs.
    switch (outcome) {
    case 298: return 65;
    case 180: return 60;
    case 181: return 64;
    case 320: return 62;
    case 330: return 61;
    case 345: return 66;
    case 400: return 63;
    case 490:
    case 491:
    case 492: return 67;
    default: break;
    }
    // Failing those, 1 to 6 runs give tiles 37 to 42, so 4 runs gives 40; a zero outcome with no
    // such run count gives 36 and anything else -1.
    if (runs >= 1 && runs <= 6)
        return 36 + runs;
    return outcome == 0 ? 36 : -1;
}

// Up to twelve log rows from the scroll position, each 40 pixels high. Deliveries are drawn as
// tiles, events 11, 14 and 15 as wicket, interval and milestone banners, and kind 3 as an
// end-of-over snapshot.
void drawBallByBall(int slot)
{
    if (g_scorecardMatch == nullptr || slot < 0 || slot > 3)
        return;
    CDrawList& list = g_scorecardDrawList;
    const int xs[7] = {220, 285, 485, 660, 730, 810, 910};
    const char* const heads[7] = {"Ball", "Bowler", "Batsman", "Length", "Movement", "Shot", "Outcome"};
    for (int k = 0; k < 7; ++k)
        list.addText(xs[k], 183, ALIGN_LEFT, kYellow, 6, "%s", heads[k]);
    const std::vector<CInningsSummary>& log = g_scorecardMatch->mc_innings[slot].mvo_summaries;
    int n = 0;
    for (int i = 0; i < 12; ++i) {
        const int r = g_scorecardScroll + i;
        if (r < 0 || static_cast<size_t>(r) >= log.size())
            continue;
        const int32_t* f = log[static_cast<size_t>(r)].mi_fields;
        // n counts drawn rows, so the first row drawn sits at top 40 whatever the scroll; rows
        // before the start of the log are skipped without using a slot.
        ++n;
        const int top = 40 * n;
        panel(205, top + 168, 980, top + 207);
        const int y = top + 180;
        if (f[kSumKind] == 1) {
            list.addText(220, y, ALIGN_LEFT, kWhite, 1, "%d.%d", f[kSumOver], f[kSumBallInOver]);
            list.addText(285, y, ALIGN_LEFT, kWhite, 1, "%s", scorecardName(f[kSumBowler]).c_str());
            list.addText(450, y, ALIGN_LEFT, kYellow, 1, "to");
            list.addText(485, y, ALIGN_LEFT, kWhite, 1, "%s", scorecardName(f[kSumBatsman]).c_str());
            const CPlayer* striker = checkedPlayer(f[kSumBatsman]);
            addTile(lengthTile(f[kSumLength]), 660, top + 170);
            addTile(movementTile(f[kSumMovement]), 730, top + 170);
            addTile(shotTile(f[kSumShot], striker != nullptr && striker->mi_battingHand != 0), 810, top + 170);
            addTile(outcomeTile(f[kSumOutcome], f[kSumRuns]), 910, top + 170);
            const int32_t record = f[kSumBallRecord];
            const std::vector<CMatchViewRecord>& balls = g_scorecardMatch->mvo_ballRecords;
            // The ball record is used only when its index is inside mvo_ballRecords; a celebration
            // takes precedence over a chance, and either tile is laid over the outcome tile's
            // place.
            if (record >= 0 && static_cast<size_t>(record) < balls.size()) {
                if (balls[static_cast<size_t>(record)].isCelebration())
                    addTile(200, 912, top + 172);
                else if (balls[static_cast<size_t>(record)].isChance())
                    addTile(201, 912, top + 172);
            }
        } else if (f[kSumKind] == 2 && f[kSumEventCode] == 11) {
            panel(212, top + 168, 368, top + 206);
            panel(370, top + 168, 678, top + 206);
            panel(680, top + 168, 967, top + 206);
            list.addText(220, y, ALIGN_LEFT, kYellow, 1, "%s", fullNameOf(f[kSumBatsman]));
            const int32_t howOut = f[kSumWicketHowOut];
            // A run-out row stops after the batsman's name and the words "Run out": no bowler,
            // runs, balls or boundaries.
            if (howOut == kHowOutRunOut) {
                list.addText(380, y, ALIGN_LEFT, kYellow, 1, "Run out");
                continue;
            }
            if (howOut == kHowOutCaught)
                list.addText(380, y, ALIGN_LEFT, kYellow, 1, "c %s", fullNameOf(f[kSumWicketFielder]));
            else if (howOut == kHowOutLbw)
                list.addText(380, y, ALIGN_LEFT, kYellow, 1, "lbw");
            else if (howOut == kHowOutStumped)
                list.addText(380, y, ALIGN_LEFT, kYellow, 1, "st %s", fullNameOf(f[kSumWicketFielder]));
            list.addText(520, y, ALIGN_LEFT, kYellow, 1, "b %s", fullNameOf(f[kSumBowler]));
            // On wicket rows kSumRuns holds the dismissed batsman's runs, and the kSumWicket
            // fields hold his balls, minutes and boundaries.
            list.addText(740, top + 173, ALIGN_RIGHT, kYellow, 6, "%d", f[kSumRuns]);
            list.addText(800, y, ALIGN_LEFT, kYellow, 1, "%db", f[kSumWicketBalls]);
            list.addText(845, y, ALIGN_LEFT, kYellow, 1, "%dm", f[kSumWicketMinutes]);
            list.addText(960, y, ALIGN_RIGHT, kYellow, 1, "(%dx4, %dx6)", f[kSumWicketFours], f[kSumWicketSixes]);
        } else if (f[kSumKind] == 2 && f[kSumEventCode] == 14) {
            panel(212, top + 168, 967, top + 206);
            static const char* const kIntervals[3] = {"Lunch", "Tea", "Close"};
            // Interval rows reuse the over field: 1, 2 and 3 give Lunch, Tea and Close, and any
            // other value leaves the banner empty.
            if (f[kSumOver] >= 1 && f[kSumOver] <= 3)
                list.addText(593, y, ALIGN_CENTRE, kYellow, 1, "%s", kIntervals[f[kSumOver] - 1]);
        } else if (f[kSumKind] == 2 && f[kSumEventCode] == 15) {
            panel(208, top + 168, 967, top + 206);
            // Milestone kind 1 names the batsman and any other kind names the bowler; kSumRuns
            // carries the figure in both.
            if (f[kSumMilestoneKind] == 1)
                list.addText(593, y, ALIGN_CENTRE, kYellow, 1, "That's %d runs for %s", f[kSumRuns],
                             fullNameOf(f[kSumBatsman]));
            else
                list.addText(593, y, ALIGN_CENTRE, kYellow, 1, "That's %d wickets for %s", f[kSumRuns],
                             fullNameOf(f[kSumBowler]));
        } else if (f[kSumKind] == 3) {
            panel(212, top + 168, 333, top + 206);
            panel(335, top + 168, 463, top + 206);
            panel(465, top + 168, 708, top + 206);
            panel(710, top + 168, 885, top + 206);
            panel(887, top + 168, 967, top + 206);
            // The snapshot's over field is zero-based, so field value 9 reads "End Of Over 10".
            list.addText(220, y, ALIGN_LEFT, kYellow, 1, "End Of Over %d", f[kSnapOver] + 1);
            if (f[kSnapOverRuns] == 1)
                list.addText(401, y, ALIGN_CENTRE, kYellow, 1, "1 run");
            else
                list.addText(401, y, ALIGN_CENTRE, kYellow, 1, "%d runs", f[kSnapOverRuns]);
            list.addText(950, top + 173, ALIGN_RIGHT, kYellow, 1, "%s",
                         runsWicketsText(f[kSnapTotal], f[kSnapWickets], australianScoreFormat()).c_str());
            batsmanSummary(f[kSnapBatsmanA], f[kSnapRunsA], f[kSnapBallsA], f[kSnapFoursA], f[kSnapSixesA], top + 171);
            batsmanSummary(f[kSnapBatsmanB], f[kSnapRunsB], f[kSnapBallsB], f[kSnapFoursB], f[kSnapSixesB], top + 186);
            list.addText(720, top + 179, ALIGN_LEFT, kYellow, 6, "%s", fullNameOf(f[kSnapBowler]));
            // The bowler's figures follow the overs-maidens-runs-wickets order, for example
            // 8-1-32-2.
            list.addText(825, top + 179, ALIGN_LEFT, kYellow, 6, "%d-%d-%d-%d", f[kSnapBowlerOvers],
                         f[kSnapBowlerMaidens], f[kSnapBowlerRuns], f[kSnapBowlerWickets]);
        }
    }
}

namespace {

void solid(int x1, int y1, int x2, int y2, int colour)
{
    g_scorecardDrawList.addRect(0, x1, y1, x2, y2, colour, 0);
}

// Counts batting lines with any positive dismissal code, for the chart legends' scores.
int32_t wicketsOf(const CInnings& in)
{
    int32_t wickets = 0;
    for (const CBattingRecord& line : in.mc_batting)
        if (line.mi_dismissal > 0)
            ++wickets;
    return wickets;
}

// Chart legends never mark a declaration, since the declared argument is false.
std::string scoreText(const CInnings& in)
{
    return ::scoreText(in.getTotal(), wicketsOf(in), false, australianScoreFormat(), false);
}

// 0.0 when the innings has no legal balls, so the legends can print a rate before play starts.
double runRateOf(const CInnings& in)
{
    return in.mi_legalBalls > 0 ? static_cast<double>(in.getTotal()) / in.mi_legalBalls * 6.0 : 0.0;
}

// The side's name in a legend, after its flag for a country. Returns
// nothing; x is the flag's place, nameX the name's for a country.
void legendName(const CMatch& m, int32_t side, int x, int nameX, int y, int font)
{
    CDrawList& list = g_scorecardDrawList;
    // Sides numbered below 1000 get a style-1 logo at x with the name at nameX; others print the
    // name at x with no logo.
    if (side < 1000) {
        list.addSprite(spriteAt(getTeamLogoSprite(side, 1)), x, y);
        list.addText(nameX, y, ALIGN_LEFT, kWhite, font, "%s", m.getSideName(side));
    } else {
        list.addText(x, y, ALIGN_LEFT, kWhite, font, "%s", m.getSideName(side));
    }
}

} // namespace

// Page 23: one panel each for the first two innings, with a bar per over scaled 12 pixels per run,
// wicket marks under the axis and over numbers below those.
void drawOverByOverChart()
{
    if (g_scorecardMatch == nullptr)
        return;
    const CMatch& m = *g_scorecardMatch;
    CDrawList& list = g_scorecardDrawList;
    panel(167, 150, 1019, 421);
    panel(167, 423, 1019, 695);
    solid(249, 386, 999, 387, kWhite);
    solid(249, 660, 999, 661, kWhite);
    solid(249, 196, 250, 386, kWhite);
    solid(249, 470, 250, 660, kWhite);
    list.addText(228, 400, ALIGN_CENTRE, kWhite, 6, "Overs");
    list.addText(228, 674, ALIGN_CENTRE, kWhite, 6, "Overs");
    for (int s = 0; s < 2; ++s) {
        // The lower legend is shown only once mi_curInnings is above zero; its bars are still
        // drawn from chartOverBars.
        if (s == 1 && m.mi_curInnings <= 0)
            break;
        const CInnings& in = m.mc_innings[s];
        const int y = s == 0 ? 157 : 430;
        panel(220, y - 2, 570, y + 22);
        legendName(m, in.mi_battingTeam, 230, 280, y, 5);
        list.addText(420, y, ALIGN_LEFT, kWhite, 5, "%s", scoreText(in).c_str());
        list.addText(480, y, ALIGN_LEFT, kWhite, 5, "RR: %2.2f", runRateOf(in));
    }
    // Labels 36 pixels apart for 3 runs each, so 15 sits at the 180-pixel mark above the axis,
    // matching the 12 pixels a run of the bars.
    static const char* const kLabels[6] = {"15", "12", "9", "6", "3", "0"};
    for (int k = 0; k < 6; ++k) {
        list.addText(230, 201 + 36 * k, ALIGN_RIGHT, kWhite, 6, "%s", kLabels[k]);
        list.addText(230, 475 + 36 * k, ALIGN_RIGHT, kWhite, 6, "%s", kLabels[k]);
    }
    // A match without an overs limit (or a multi-day one) scales by the
    // overs played in its first two innings.
    int32_t limit = m.mi_length;
    if (limit <= 0 || isMultiDayType(m.mi_type)) {
        limit = 1;
        for (int s = 0; s < 2; ++s) {
            const CInnings& in = m.mc_innings[s];
            // Balls are rounded up to overs, so 301 legal balls count as 51 bars, and the limit is
            // never below 1.
            const int32_t bars = std::max(static_cast<int32_t>(in.mvo_overRecords.size()), (in.mi_legalBalls + 5) / 6);
            limit = std::max(limit, bars);
        }
    }
    // A 50-over limit gives w = 15: pitch 15 and half-width h 7. A 20-over limit gives 37.5, pitch
    // 37 and h 18. pitch never drops below 12.
    const float w = 750.0f / static_cast<float>(limit);
    const int pitch = std::max(12, static_cast<int>(w));
    const int h = static_cast<int>(w * 0.5f);
    for (int s = 0; s < 2; ++s) {
        const CInnings& in = m.mc_innings[s];
        const int y0 = s == 0 ? 386 : 660;
        const int colour = s == 0 ? 11 : 12;
        const int n = chartOverBars(in);
        for (int j = 0; j < n; ++j) {
            const int xc = 250 + h + j * pitch;
            const COverBar bar = chartOverBar(in, j);
            int32_t runs = bar.runs;
            const int32_t wickets = bar.wickets;
            // An over of 16 or more runs is capped at the chart's 15 with its true runs printed
            // above the scale, and 60 or more prints 59; negative runs draw no bar.
            if (runs >= 60) {
                list.addText(xc, y0 - 208, ALIGN_CENTRE, kWhite, 6, "%d", 59);
                runs = 15;
            } else if (runs >= 16) {
                list.addText(xc, y0 - 208, ALIGN_CENTRE, kWhite, 6, "%d", runs);
                runs = 15;
            } else if (runs < 0) {
                runs = 0;
            }
            // Twelve pixels a run up from the axis, so that the bar's top
            // meets the scale's mark for its runs.
            solid(xc + 1 - h, y0 - 12 * runs - 1, xc + 1 - h + pitch - 3, y0 - 1, colour);
            if (wickets >= 2)
                list.addText(xc, y0 + 2, ALIGN_CENTRE, kYellow, 6, "%dW", wickets);
            else if (wickets == 1)
                list.addText(xc, y0 + 2, ALIGN_CENTRE, kYellow, 6, "W");
            // With more than 20 bars only every fourth over is numbered, starting with over 2.
            if (n <= 20 || j % 4 == 1)
                list.addText(xc, y0 + 14, ALIGN_CENTRE, kWhite, 6, "%d", j + 1);
        }
    }
}

// Page 24: a run-rate worm for each of the first two innings against legal balls, with a rate
// scale on the left and an overs scale underneath.
void drawRunRateWorm()
{
    if (g_scorecardMatch == nullptr)
        return;
    const CMatch& m = *g_scorecardMatch;
    CDrawList& list = g_scorecardDrawList;
    panel(167, 150, 1019, 695);
    list.addLine(249, 661, 999, 661, kWhite);
    list.addLine(249, 661, 249, 180, kWhite);
    const int keys[2] = {14, 16};
    for (int s = 0; s < 2; ++s) {
        const CInnings& in = m.mc_innings[s];
        const int dx = 400 * s;
        // The two legends sit 400 pixels apart, each led by a swatch of its worm's colour.
        solid(220 + dx, 155, 240 + dx, 179, keys[s]);
        panel(240 + dx, 155, 570 + dx, 179);
        legendName(m, in.mi_battingTeam, 250 + dx, 300 + dx, 157, 5);
        list.addText(420 + dx, 157, ALIGN_LEFT, kWhite, 5, "%s", scoreText(in).c_str());
        list.addText(480 + dx, 157, ALIGN_LEFT, kWhite, 5, "RR: %2.2f", runRateOf(in));
    }
    // The worms spread over legal balls: a wide or a no-ball moves them no
    // further along.
    int n = std::max(120, m.mc_innings[0].mi_legalBalls);
    // The second innings widens the span only while mi_curInnings is 1.
    if (m.mi_curInnings == 1)
        n = std::max(n, m.mc_innings[1].mi_legalBalls);
    // The rate scale rises to 16 an over, or to the highest rate a worm
    // reaches after its first over when that is more; each label's top at
    // the height of its rate.
    float highest = 16.0f;
    for (int s = 0; s < 2; ++s)
        if (m.mc_innings[s].mb_started != 0)
            highest = std::max(highest, highestWormRate(m.mc_innings[s]));
    // The highest rate is rounded up before chartValueScale splits it into about eight steps;
    // rates.top is then the top of the scale the worms are clipped to.
    const CChartScale rates = chartValueScale(static_cast<int32_t>(std::ceil(highest)), 8);
    for (int32_t rate = 0; rate <= rates.top; rate += rates.step)
        list.addText(220, chartValueY(static_cast<float>(rate), 660, 180, rates), ALIGN_CENTRE, kWhite, 1, "%d",
                     rate);
    // The overs scale under the axis, its title below it.
    const int32_t wormOvers = chartOvers(n, 0);
    // The overs scale is as wide as wormOvers overs take at 750 pixels for n balls, so it stops
    // where those overs end.
    drawOversScale(list, 250, 250 + static_cast<int>(static_cast<float>(6 * wormOvers) * 750.0f / static_cast<float>(n)),
                   661, 664, wormOvers, 1);
    list.addText(630, 678, ALIGN_CENTRE, kWhite, 1, "Overs");
    for (int s = 0; s < 2; ++s) {
        const CInnings& in = m.mc_innings[s];
        if (in.mb_started == 0)
            continue;
        const float scale = 750.0f / static_cast<float>(n);
        float px = 0.0f;
        float py = 0.0f;
        size_t cursor = 0;
        CScoreStep score;
        while (nextScoreStep(in, cursor, score)) {
            // No rate stands before the first legal ball.
            const int32_t balls = score.mi_legalBalls;
            if (balls == 0)
                continue;
            // The first legal ball sits at x 0. px and py start at 0, so each worm's first segment
            // rises from the axis corner.
            const float x = static_cast<float>(balls - 1) * scale;
            const float rate = static_cast<float>(score.mi_runs) / static_cast<float>(balls) * 6.0f;
            const float top = static_cast<float>(rates.top);
            // The rate is clipped to the scale top and mapped onto 480 pixels; 30 runs off 24
            // balls is 7.5 an over, which at a top of 16 is 225 pixels up.
            const float y = std::min(rate, top) * (480.0f / top);
            list.addLine(static_cast<int>(px + 250), static_cast<int>(660 - py), static_cast<int>(x + 250),
                         static_cast<int>(660 - y), keys[s]);
            px = x;
            py = y;
        }
    }
}

// Page 25: one cumulative-runs line per started innings against legal balls, with a key row per
// innings giving score, overs and run rate.
void drawCumulativeChart()
{
    if (g_scorecardMatch == nullptr)
        return;
    const CMatch& m = *g_scorecardMatch;
    CDrawList& list = g_scorecardDrawList;
    panel(207, 150, 1019, 695);
    // The plot: below the key of the innings (four rows from 182), above the
    // overs scale, right of the run scale.
    constexpr int kLeft = 230;
    constexpr int kRight = 1000;
    constexpr int kTop = 285;
    constexpr int kBottom = 660;
    // Every legal ball is one step along, and every run of the total one up:
    // the overs scale runs to the match's overs, or further when an innings
    // lasted longer; the run scale runs past the highest total the lines
    // reach.
    int32_t balls = 0;
    int32_t top = 0;
    for (const CInnings& in : m.mc_innings) {
        if (in.mb_started == 0)
            continue;
        size_t cursor = 0;
        CScoreStep score;
        while (nextScoreStep(in, cursor, score))
            top = std::max(top, score.mi_runs);
        // The last step of the walk and the innings' own legal balls both widen the overs span.
        balls = std::max({balls, score.mi_legalBalls, in.mi_legalBalls});
        top = std::max(top, in.getTotal());
    }
    const int32_t overs = chartOvers(balls, matchChartOvers(m));
    const CChartScale runs = chartValueScale(top, 8);
    // Pixels per legal ball; 50 overs across the 770-pixel plot gives about 2.57.
    const float xScale = static_cast<float>(kRight - kLeft) / static_cast<float>(6 * overs);
    list.addLine(kLeft, kTop, kLeft, kBottom, kWhite);
    list.addLine(kLeft, kBottom, kRight, kBottom, kWhite);
    list.addText(212, kTop - 22, ALIGN_LEFT, kWhite, 1, "Runs");
    drawValueScale(list, kLeft, kBottom, kTop, runs, 1, 6, 7);
    drawOversScale(list, kLeft, kRight, kBottom, kBottom + 5, overs, 1);
    list.addText((kLeft + kRight) / 2, kBottom + 19, ALIGN_CENTRE, kWhite, 1, "Overs");
    const int colours[4] = {14, 16, 18, 7};
    for (int k = 0; k < 4; ++k) {
        const CInnings& in = m.mc_innings[k];
        if (in.mb_started == 0)
            continue;
        int px = 0;
        int py = 0;
        size_t cursor = 0;
        CScoreStep score;
        while (nextScoreStep(in, cursor, score)) {
            // Balls beyond the scale's overs are held at its right end.
            const int x = static_cast<int>(static_cast<float>(std::min(score.mi_legalBalls, 6 * overs)) * xScale);
            // chartValueY gives a screen y, turned here into a height above the axis; the line
            // call turns it back.
            const int y = kBottom - chartValueY(static_cast<float>(score.mi_runs), kBottom, kTop, runs);
            // Steps that leave the point where it was add no line.
            if (x != px || y != py)
                list.addLine(px + kLeft, kBottom - py, x + kLeft, kBottom - y, colours[k]);
            px = x;
            py = y;
        }
        // Key rows are placed by innings number, so an innings that has not started leaves its row
        // empty.
        const int y = 182 + 20 * k;
        panel(245, y, 740, y + 18);
        solid(250, y + 3, 270, y + 13, colours[k]);
        legendName(m, in.mi_battingTeam, 300, 350, y, 1);
        list.addText(530, y, ALIGN_LEFT, kWhite, 1, "%s", scoreText(in).c_str());
        list.addText(600, y, ALIGN_LEFT, kWhite, 1, "%d.%d ov", in.mi_legalBalls / 6, in.mi_legalBalls % 6);
        list.addText(680, y, ALIGN_LEFT, kWhite, 1, "%2.1f rpo", runRateOf(in));
    }
}

namespace {
} // namespace

// Page 11 to 14 for innings 1 to 4: an empty panel with a note when no legal ball has been bowled,
// else a header line of limit or target, then the card chosen by g_scorecardView.
void drawInningsCard(int innings)
{
    if (g_scorecardMatch == nullptr || innings < 1 || innings > 4)
        return;
    const CMatch& m = *g_scorecardMatch;
    const CInnings& in = m.mc_innings[innings - 1];
    CDrawList& list = g_scorecardDrawList;
    box(167, 150, 1019, 695);
    if (in.mi_legalBalls <= 0) {
        list.addText(230, 200, ALIGN_LEFT, kWhite, 1, "Innings hasn't started");
        return;
    }
    const auto total = [&](int s) { return m.mc_innings[s].getTotal(); };
    if (!isMultiDayType(m.mi_type)) {
        // The limited-overs header lines are left off the ball-by-ball view.
        if (g_scorecardView != 116 && innings == 1) {
            const int32_t allowed = m.mc_innings[1].mi_overs;
            const int32_t balls = m.mc_innings[1].mi_legalBalls;
            // The second innings' allowed overs give the maximum, shown in balls when its legal
            // balls pass it: 50 allowed with 301 balls reads "50.1 overs maximum".
            if (allowed < balls / 6 || (allowed == balls / 6 && balls % 6 > 0))
                list.addText(390, 160, ALIGN_LEFT, kWhite, 1, "%d.%d overs maximum", balls / 6, balls % 6);
            else
                list.addText(390, 160, ALIGN_LEFT, kWhite, 1, "%d overs maximum", allowed);
        } else if (g_scorecardView != 116 && innings == 2) {
            // Left of the batting card's "R" heading, a space apart.
            char text[64];
            std::snprintf(text, sizeof text, "Target %d runs from %d overs", m.mc_innings[1].mi_target,
                          m.mc_innings[1].mi_overs);
            // The target text ends 3 pixels left of the "R" heading's left edge, which is
            // right-aligned at 780, and never starts right of 540.
            const int room = 780 - drawListTextWidth(4, "R") - 3 - drawListTextWidth(1, text);
            list.addText(std::min(540, room), 157, ALIGN_LEFT, kWhite, 1, "%s", text);
        }
    } else if (innings == 3 && m.mi_followOn == kFollowOnEnforced) {
        // With totals 400, 150 and then 300 in the fourth slot, the follow-on target reads 150 +
        // 300 - 400 + 1 = 51.
        list.addText(540, 157, ALIGN_LEFT, kWhite, 1, "Target %d", total(1) + total(3) - total(0) + 1);
    } else if (innings == 4 && m.mi_followOn != kFollowOnEnforced) {
        list.addText(540, 157, ALIGN_LEFT, kWhite, 1, "Target %d", total(0) + total(2) - total(1) + 1);
    }
    switch (g_scorecardView) {
    case 112: drawPartnerships(m, in); break;
    case 113: drawBowlingCard(m, in); break;
    case 116: drawBallByBall(innings - 1); break;
    default: drawBattingCard(m, in, innings - 1); break;
    }
}

// Looks in db_matches before db_archivedMatches and opens the first match with the id. If none has
// it, the view and page are still reset but the screen does not change.
void openScorecardByMatchId(int matchId)
{
    g_scorecardView = 111;
    g_scorecardPage = 10;
    for (int kind : {2, 1}) {
        const std::vector<CMatch*>& list = kind == 2 ? db_matches : db_archivedMatches;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] != nullptr && list[i]->mi_id == matchId) {
                g_scorecardMatch = list[i];
                g_scorecardListKind = kind;
                g_scorecardListIndex = static_cast<int>(i);
                switchTo(kScorecardScreen);
                return;
            }
        }
    }
}

// listKind 1 picks the archive and any other value the current list. A bad index or empty entry
// goes to the news screen and leaves every scorecard global as it was.
void openScorecardByIndex(int index, int listKind)
{
    const std::vector<CMatch*>& list = listKind == 1 ? db_archivedMatches : db_matches;
    if (index < 0 || static_cast<size_t>(index) >= list.size() || list[static_cast<size_t>(index)] == nullptr) {
        switchTo(kNewsScreen);
        return;
    }
    g_scorecardMatch = list[static_cast<size_t>(index)];
    g_scorecardView = 111;
    g_scorecardPage = 10;
    g_scorecardListKind = listKind;
    g_scorecardListIndex = index;
    switchTo(kScorecardScreen);
}

// Page 10: the result line, bonus points and man of the match at the foot, then each innings'
// score and top performers, two tall blocks for limited-overs matches and four rows for multi-day
// ones.
void drawScorecardSummary()
{
    if (g_scorecardMatch == nullptr)
        return;
    const CMatch& m = *g_scorecardMatch;
    CDrawList& list = g_scorecardDrawList;
    box(167, 640, 1019, 695);
    const int32_t c = m.mi_competition;
    const int32_t bonus1 = m.mi_bonusPoints[0] + m.mi_bonusPoints[2];
    const int32_t bonus2 = m.mi_bonusPoints[1] + m.mi_bonusPoints[3];
    // Bonus points show when a side has any, the competition is outside 502 to 504, is below 490
    // or from 501 to 599, and its points system is above zero.
    if ((c < 502 || c > 504) && (bonus1 > 0 || bonus2 > 0) && (c < 490 || (c >= 501 && c <= 599)) &&
        !db_competitions.empty() && getCompetition(getCompetitionIndex(c)).mi_pointsSystem > 0) {
        const auto plainName = [&](int32_t side) {
            return side >= 1000 ? m.getSideName(side) : getCountry(getCountryIndex(side)).ms_name;
        };
        list.addText(980, 642, ALIGN_CENTRE, kYellow, 6, "Bonus Points");
        const std::string side1 = plainName(m.mi_team1);
        list.addText(980, 657, ALIGN_RIGHT, kWhite, 6, "%s: %d", side1.c_str(), bonus1);
        const std::string side2 = plainName(m.mi_team2);
        list.addText(980, 672, ALIGN_RIGHT, kWhite, 6, "%s: %d", side2.c_str(), bonus2);
    }
    // The man of the match needs the match to have begun, to be over and to have its award set.
    const bool begun = m.mi_curInnings != 0 || m.mc_innings[0].mi_legalBalls > 0;
    if (begun && m.mi_state == kStateMatchOver && m.mb_manOfTheMatchSet != 0)
        if (const CPlayer* p = checkedPlayer(m.mi_manOfTheMatch))
            list.addText(212, 672, ALIGN_LEFT, kWhite, 6, "MOM: %s", p->getShortFullName());
    if (m.mi_state == 607)
        list.addText(611, 658, ALIGN_CENTRE, kYellow, 1, "End of Day %d of %d - %s", m.mi_matchDay + 1, m.mi_length,
                     m.getResultText());
    else
        list.addText(611, 658, ALIGN_CENTRE, kYellow, 1, "%s", m.getResultText());

    const auto score = [&](const CInnings& in, int x, int y, int font, bool declared) {
        list.addText(x, y, ALIGN_LEFT, kWhite, font, "%s",
                     ::scoreText(in.getTotal(), in.countWicketsFallen(), declared, australianScoreFormat(), false)
                         .c_str());
    };

    if (!isMultiDayType(m.mi_type)) {
        const CInnings& second = m.mc_innings[1];
        if (m.mb_dlApplied != 0 && second.mi_overs < m.mi_length)
            list.addText(613, 590, ALIGN_CENTRE, kYellow, 1,
                         "Target revised after D/L calculations. %d to win from %d overs", second.mi_target,
                         second.mi_overs);
        for (int s = 0; s < 2; ++s) {
            const int y0 = s == 0 ? 175 : 405;
            box(167, y0, 1019, y0 + 222);
            box(167, y0, 1019, y0 + 50);
            bar(167, y0 + 53, 1019, y0 + 55);
            // findTopPerformers changes the innings, so it is reached through the global pointer
            // rather than the const m; it must run before topPerformerRow reads the top lists.
            CInnings& in = g_scorecardMatch->mc_innings[s];
            if (in.mb_started == 0)
                continue;
            list.addText(180, y0 + 7, ALIGN_LEFT, kWhite, 2, "%s", sideName(m, in.mi_battingTeam));
            score(in, 730, y0 + 7, 2, false);
            list.addText(900, y0 + 20, ALIGN_LEFT, kWhite, 6, "%s", oversLine(in.mi_legalBalls).c_str());
            in.findTopPerformers();
            for (int k = 0; k < 3; ++k)
                topPerformerRow(in, k, y0 + 70 + 30 * k, false);
        }
        return;
    }

    const bool followOn = m.mb_followOnOrder != 0;
    const auto total = [&](int s) { return m.mc_innings[s].getTotal(); };
    for (int s = 0; s < 4; ++s) {
        int r = s;
        // With the follow-on enforced, slots 2 and 3 swap rows, so slot 3 is drawn in the third
        // row and slot 2 in the fourth.
        if (m.mi_followOn == kFollowOnEnforced && s >= 2)
            r = s == 2 ? 3 : 2;
        const int y = 157 + 120 * r;
        const CInnings& in = m.mc_innings[s];
        if (in.mb_started == 0) {
            box(167, y, 1019, y + 120);
            continue;
        }
        box(167, y, 1019, y + 118);
        box(167, y, 1019, y + 50);
        list.addText(180, y + 4, ALIGN_LEFT, kWhite, 2, "%s", sideName(m, in.mi_battingTeam));
        // Only a third-slot innings with no follow-on order gets a lone "2nd Innings"; the others
        // raise it to make room for a target or "Following on".
        if (s <= 1) {
            list.addText(590, y + 18, ALIGN_LEFT, kYellow, 4, "1st Innings");
        } else if (!followOn && s == 2) {
            list.addText(590, y + 18, ALIGN_LEFT, kYellow, 4, "2nd Innings");
        } else {
            list.addText(590, y + 6, ALIGN_LEFT, kYellow, 4, "2nd Innings");
            if (!followOn)
                list.addText(555, y + 26, ALIGN_LEFT, kYellow, 4, "TARGET: %d", total(0) + total(2) - total(1) + 1);
            else if (s == 2)
                list.addText(555, y + 26, ALIGN_LEFT, kYellow, 4, "TARGET: %d", total(1) + total(3) - total(0) + 1);
            else
                list.addText(555, y + 26, ALIGN_LEFT, kYellow, 4, "Following on");
        }
        bar(167, y + 48, 1019, y + 50);
        score(in, 730, y + 4, 2, in.mi_closure == kInningsDeclared);
        list.addText(900, y + 15, ALIGN_LEFT, kWhite, 1, "%s", oversLine(in.mi_legalBalls).c_str());
        for (int k = 0; k < 3; ++k)
            topPerformerRow(in, k, 210 + 120 * r + 20 * k, true);
    }
}

void scorecardScreen_draw()
{
    // With no match the list is emptied, so the screen shows nothing rather than the last page
    // drawn.
    if (g_scorecardMatch == nullptr) {
        g_scorecardDrawList.clear();
        return;
    }
    drawHeader(*g_scorecardMatch);
    switch (g_scorecardPage) {
    case 10: drawScorecardSummary(); break;
    case 11:
    case 12:
    case 13:
    // Pages 11 to 14 become innings 1 to 4 for drawInningsCard.
    case 14: drawInningsCard(g_scorecardPage - 10); break;
    case 15: drawMatchNotes(*g_scorecardMatch); break;
    case 21: drawBatsmanDetail(); break;
    case 22: drawBowlerDetail(); break;
    case 23: drawOverByOverChart(); break;
    case 24: drawRunRateWorm(); break;
    case 25: drawCumulativeChart(); break;
    default: break;
    }
}

// A limited-overs slot reads "<side> Innings"; multi-day slots 0 and 1 read "1st Innings", slot 3
// with the follow-on enforced "2nd Innings (following on)" and the rest "2nd Innings".
std::string scorecardInningsTitle(int slot)
{
    if (g_scorecardMatch == nullptr || slot < 0 || slot > 3)
        return "";
    const CMatch& m = *g_scorecardMatch;
    const char* name = m.getSideName(m.mc_innings[slot].mi_battingTeam);
    char text[128];
    if (!isMultiDayType(m.mi_type))
        std::snprintf(text, sizeof text, "%s Innings", name);
    else if (slot <= 1)
        std::snprintf(text, sizeof text, "%s 1st Innings", name);
    else if (slot == 3 && m.mi_followOn == kFollowOnEnforced)
        std::snprintf(text, sizeof text, "%s 2nd Innings (following on)", name);
    else
        std::snprintf(text, sizeof text, "%s 2nd Innings", name);
    return text;
}

std::string scorecardPageTitle()
{
    if (g_scorecardMatch == nullptr)
        return "";
    const CMatch& m = *g_scorecardMatch;
    const auto dateText = [](const CDate& date) { return std::string(date.toText()); };
    switch (g_scorecardPage) {
    case 10:
        if (g_cricket != nullptr && g_cricket->mi_gameMode == kGameModeCustomSeries)
            return "International Series Match";
        // A match still being played has no dates of play to give yet: the
        // page keeps the title bar's own heading.
        if (m.mi_state != kStateMatchOver)
            return "Summary";
        if (!isMultiDayType(m.mi_type))
            return "Match Played: " + dateText(m.mc_startDate);
        return "Match Played: " + dateText(m.mc_startDate) + " - " + dateText(m.mc_endDate);
    case 11:
    case 12:
    case 13:
    case 14: {
        // Pages 11 to 14 map to slots 0 to 3, the same innings drawInningsCard shows.
        const std::string innings = scorecardInningsTitle(g_scorecardPage - 11);
        switch (g_scorecardView) {
        case 112: return innings + " - Partnerships";
        case 113: return innings + " - Bowling Figures";
        case 116: return innings + " - Over by Over";
        default: return innings;
        }
    }
    case 15: return "Statistical Notes";
    case 21:
    case 22: {
        const int32_t player = g_scorecardPage == 21 ? scorecardBatsmanPlayer() : scorecardBowlerPlayer();
        // A player number of -1, or no loaded players, leaves the name empty between the dashes.
        const char* name = player >= 0 && !db_players.empty() ? db_players[static_cast<size_t>(player)].getFullName() : "";
        return scorecardInningsTitle(g_scorecardInnings) + " - " + name +
               (g_scorecardPage == 21 ? " - Batting" : " - Bowling");
    }
    case 23: return "Over by Over Analysis";
    case 24: return "Run Rate Worm Chart";
    case 25: return "Cumulative Innings Analysis";
    default: return "";
    }
}

// Builds "<folder>/<side1> v <side2> <stamp>.html" from the sides' short names, passed through
// sanitiseFileName first.
std::string scorecardPagePath(const std::string& folder, const CMatch& match, const std::string& stamp)
{
    const std::string side1 = sanitiseFileName(match.getSideShortName(match.mi_team1));
    const std::string side2 = sanitiseFileName(match.getSideShortName(match.mi_team2));
    return folder + "/" + side1 + " v " + side2 + " " + stamp + ".html";
}

bool saveScorecardAsWebPage()
{
    if (g_scorecardMatch == nullptr)
        return false;
    const std::string path = scorecardPagePath(g_outputFolder, *g_scorecardMatch, pageTimeStamp());
    // The popup text is cut to the 256-byte buffer by snprintf; the log line keeps the full path.
    char text[256];
    const bool ok = writeScorecardHtml(g_scorecardMatch, path, 0);
    // The log keeps the whole path; the message names the file from the
    // documents folder.
    if (ok) {
        logMessage("Scorecard saved to: %s", path.c_str());
        std::snprintf(text, sizeof text, "Scorecard saved to: %s", documentsRelativePath(path).c_str());
    } else {
        logMessage("The scorecard could not be saved to: %s", path.c_str());
        std::snprintf(text, sizeof text, "The scorecard could not be saved to: %s",
                      documentsRelativePath(path).c_str());
    }
    // The popup follows success and failure alike, and the return value tells the caller which.
    postPopupMessage(text, POPUP_OK);
    return ok;
}


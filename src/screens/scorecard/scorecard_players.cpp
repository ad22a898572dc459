// The scorecard's pages of one batsman (page 21: his innings ball by ball or
// as a spider of his shots) and of one bowler (page 22: his spell ball by
// ball with his running figures).

#include <algorithm>

#include "app/score_format.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "people/player.h"
#include "screens/scorecard/scorecard_screen.h"
#include "stats/html_match.h"

namespace {

// Colour indices handed to the draw list's text and line calls: kWhite for values and names,
// kYellow for labels and headings.
constexpr int kWhite = 2;
constexpr int kYellow = 7;

// Queues one panel rectangle on the scorecard draw list, with colour -1 and the panel flag set, so
// the list's own panel style fills it.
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

// Returns null only when no players are loaded; otherwise it points at the row for whatever index
// checkPlayerIndex gives back for the number.
const CPlayer* playerAt(int32_t player)
{
    if (db_players.empty())
        return nullptr;
    return &db_players[static_cast<size_t>(checkPlayerIndex(player))];
}

// Falls back to the empty string when no players are loaded, so the dismissal texts below can pass
// the result straight to "%s".
const char* surname(int32_t player)
{
    const CPlayer* p = playerAt(player);
    return p != nullptr ? p->ms_surname : "";
}

// The four tiles of a delivery: length, movement, shot (by the striker's
// hand) and outcome; an unknown code shows the list's first picture.
int tileOf(int part, const CInningsSummary& ball)
{
    const int32_t* f = ball.mi_fields;
    int tile = -1;
    if (part == 1) {
        tile = lengthTile(f[kSumLength]);
    } else if (part == 2) {
        tile = movementTile(f[kSumMovement]);
    } else if (part == 3) {
        const CPlayer* striker = playerAt(f[kSumBatsman]);
        // The striker's batting hand picks which of shotTile's two tables is used; with no players
        // loaded, leftHanded is false and the right-hand table is used.
        tile = shotTile(f[kSumShot], striker != nullptr && striker->mi_battingHand != 0);
    } else {
        tile = outcomeTile(f[kSumOutcome], f[kSumRuns]);
    }
    return tile < 0 ? 0 : tile;
}

void addTiles(const CInningsSummary& ball, int y)
{
    // Parts 1 to 4 land at x 480, 530, 580 and 630, the left edges of listHeaders' Length, Mov,
    // Shot and Outcome columns.
    for (int part = 1; part <= 4; ++part)
        g_scorecardDrawList.addSprite(spriteAt(tileOf(part, ball)), 430 + 50 * part, y);
}

// The batting side's score: "%s %d" after ten wickets, "%s %d/%dd" when
// declared, else "%s %d/%d"; wickets first in the Australian order.
void teamScore(const CMatch& m, const CInnings& in)
{
    CDrawList& list = g_scorecardDrawList;
    const char* name = m.getSideShortName(in.mi_battingTeam);
    const int32_t wickets = in.countWicketsFallen();
    // Ten or more wickets drops the wicket count, so an innings all out for 187 reads as the short
    // name followed by 187.
    if (wickets >= 10)
        list.addText(922, 207, ALIGN_CENTRE, kWhite, 1, "%s %d", name, in.getTotal());
    else if (in.mi_closure == kInningsDeclared && australianScoreFormat())
        list.addText(922, 207, ALIGN_CENTRE, kWhite, 1, "%s %dd/%d", name, wickets, in.getTotal());
    else if (in.mi_closure == kInningsDeclared)
        list.addText(922, 207, ALIGN_CENTRE, kWhite, 1, "%s %d/%dd", name, in.getTotal(), wickets);
    else
        list.addText(922, 207, ALIGN_CENTRE, kWhite, 1, "%s %s", name,
                     runsWicketsText(in.getTotal(), wickets, australianScoreFormat()).c_str());
}

// The team's score moves with every delivery of the innings, whoever faced
// it: byes, wides and no balls add their extra run.
void addToTeam(const int32_t* f, int32_t& runs, int32_t& wickets)
{
    // Outcomes 180, 181 and 298 add one run on top of kSumRuns, and any outcome from 300 to 499
    // counts a wicket; for example, outcome 181 with kSumRuns 0 adds one run and no wicket.
    runs += f[kSumRuns];
    if (f[kSumOutcome] == 180 || f[kSumOutcome] == 181 || f[kSumOutcome] == 298)
        runs += 1;
    if (f[kSumOutcome] >= 300 && f[kSumOutcome] < 500)
        wickets += 1;
}

// Heads the ball-by-ball list: six left-aligned columns, then either the batsman's six
// right-aligned running totals or the bowler's Balls, Figures and Team. It also lays down the nine
// 40-pixel row panels the detail pages fill.
void listHeaders(const char* who, bool batting)
{
    CDrawList& list = g_scorecardDrawList;
    const int lefts[6] = {225, 285, 480, 530, 580, 630};
    const char* const leftNames[6] = {"Ball", who, "Length", "Mov", "Shot", "Outcome"};
    for (int k = 0; k < 6; ++k)
        list.addText(lefts[k], 273, ALIGN_LEFT, kYellow, 6, "%s", leftNames[k]);
    if (batting) {
        const int xs[6] = {710, 760, 810, 860, 910, 960};
        const char* const names[6] = {"Runs", "Balls", "4s", "6s", "SR", "Team"};
        for (int k = 0; k < 6; ++k)
            list.addText(xs[k], 273, ALIGN_RIGHT, kYellow, 6, "%s", names[k]);
    } else {
        list.addText(760, 273, ALIGN_RIGHT, kYellow, 6, "Balls");
        list.addText(860, 273, ALIGN_RIGHT, kYellow, 6, "Figures");
        list.addText(960, 273, ALIGN_RIGHT, kYellow, 6, "Team");
    }
    // Panel k spans y 287+40k to 325+40k; the detail pages write row k's text at 295+40k and its
    // tiles at 290+40k, inside the same band.
    for (int k = 0; k < 9; ++k)
        panel(215, 287 + 40 * k, 978, 325 + 40 * k);
}

// Null when no match is open or g_scorecardInnings is outside 0 to 3, the four innings slots of a
// match.
const CInnings* shownInnings()
{
    if (g_scorecardMatch == nullptr || g_scorecardInnings < 0 || g_scorecardInnings > 3)
        return nullptr;
    return &g_scorecardMatch->mc_innings[g_scorecardInnings];
}

} // namespace

// g_scorecardLine is a position in the batting order; mi_battingOrder maps it to the batting
// record that holds the player. Either step out of 0 to 10 gives -1.
int32_t scorecardBatsmanPlayer()
{
    const CInnings* in = shownInnings();
    if (in == nullptr || g_scorecardLine < 0 || g_scorecardLine > 10)
        return -1;
    const int32_t line = in->mi_battingOrder[g_scorecardLine];
    if (line < 0 || line > 10)
        return -1;
    return checkPlayerIndex(in->mc_batting[line].mi_player);
}

// Unlike the batting side, g_scorecardLine indexes the bowling records directly, with no order
// table between.
int32_t scorecardBowlerPlayer()
{
    const CInnings* in = shownInnings();
    if (in == nullptr || g_scorecardLine < 0 || g_scorecardLine > 10)
        return -1;
    return checkPlayerIndex(in->mc_bowling[g_scorecardLine].mi_player);
}

// Counts only kind-1 summaries, matching the player against the bowler field or the striker field
// as asked; it gives 0 with no innings shown.
int scorecardDeliveriesOf(int32_t player, bool asBowler)
{
    const CInnings* in = shownInnings();
    if (in == nullptr)
        return 0;
    int n = 0;
    for (const CInningsSummary& r : in->mvo_summaries)
        if (r.kind() == 1 && r.mi_fields[asBowler ? kSumBowler : kSumBatsman] == player)
            ++n;
    return n;
}

// Draws page 21. The header panels carry the batsman's name, his score, the team score, his balls,
// minutes and strike rate, and how he was out. View 201 then draws a spider of his shots; any
// other view lists his deliveries with running totals.
void drawBatsmanDetail()
{
    const CInnings* shown = shownInnings();
    if (shown == nullptr || g_scorecardLine < 0 || g_scorecardLine > 10)
        return;
    const CMatch& m = *g_scorecardMatch;
    const CInnings& in = *shown;
    const int32_t lineNo = in.mi_battingOrder[g_scorecardLine];
    if (lineNo < 0 || lineNo > 10)
        return;
    const CBattingRecord& line = in.mc_batting[lineNo];
    const int32_t batsman = checkPlayerIndex(line.mi_player);
    CDrawList& list = g_scorecardDrawList;

    panel(167, 150, 1019, 695);
    panel(411, 163, 811, 198);
    panel(411, 207, 811, 227);
    panel(220, 163, 387, 227);
    panel(835, 163, 1010, 200);
    panel(835, 207, 1010, 227);
    list.addText(611, 160, ALIGN_CENTRE, kWhite, 2, "%s", scorecardName(batsman).c_str());
    // A not-out batsman's score gets a trailing asterisk, as in 57*.
    list.addText(922, 160, ALIGN_CENTRE, kWhite, 2, line.mi_dismissal == kHowOutNotOut ? "%d*" : "%d",
                 line.getRuns());
    teamScore(m, in);
    list.addText(230, 165, ALIGN_LEFT, kYellow, 1, "Balls");
    list.addText(230, 185, ALIGN_LEFT, kYellow, 1, "Minutes");
    list.addText(230, 205, ALIGN_LEFT, kYellow, 1, "Strike Rate");
    list.addText(380, 165, ALIGN_RIGHT, kWhite, 1, "%d", line.getBallsFaced());
    // mi_seconds is turned into whole minutes by integer division, so 359 seconds shows as 5.
    list.addText(380, 185, ALIGN_RIGHT, kWhite, 1, "%d", line.mi_seconds / 60);
    list.addText(380, 205, ALIGN_RIGHT, kWhite, 1, "%2.1f", static_cast<double>(strikeRateFromCounts(&line)));
    // A bowler line outside 0 to 10 leaves bowler at -1. That is what the checkPlayerIndex lookup
    // in surname then receives.
    const int32_t bowler =
        line.mi_bowlerLine >= 0 && line.mi_bowlerLine <= 10 ? in.mc_bowling[line.mi_bowlerLine].mi_player : -1;
    switch (line.mi_dismissal) {
    case kHowOutNotOut: list.addText(611, 207, ALIGN_CENTRE, kWhite, 1, "Not Out"); break;
    case kHowOutBowled: list.addText(611, 207, ALIGN_CENTRE, kWhite, 1, "b %s", surname(bowler)); break;
    case kHowOutLbw: list.addText(611, 207, ALIGN_CENTRE, kWhite, 1, "lbw b %s", surname(bowler)); break;
    case kHowOutStumped: {
        const std::string fielder = surname(line.mi_fielder);
        list.addText(611, 207, ALIGN_CENTRE, kWhite, 1, "st %s b %s", fielder.c_str(), surname(bowler));
        break;
    }
    case kHowOutCaught:
        // When the catcher is the bowler himself, the single "c & b" form replaces naming him
        // twice.
        if (line.mi_fielder == bowler) {
            list.addText(611, 207, ALIGN_CENTRE, kWhite, 1, "c & b %s", surname(bowler));
        } else {
            const std::string fielder = surname(line.mi_fielder);
            list.addText(611, 207, ALIGN_CENTRE, kWhite, 1, "c %s b %s", fielder.c_str(), surname(bowler));
        }
        break;
    case kHowOutRunOut: list.addText(611, 207, ALIGN_CENTRE, kWhite, 1, "run out"); break;
    default: break;
    }

    // The spider: each delivery this batsman faced is a line from (613, 407), coloured by its
    // runs, to its stored end point.
    if (g_scorecardView == 201) {
        if (g_application != nullptr)
            list.addRearSprite(&g_application->mao_panelSprites[8], 219, 150);
        for (const CInningsSummary& r : in.mvo_summaries) {
            const int32_t* f = r.mi_fields;
            if (r.kind() != 1 || f[kSumBatsman] != batsman)
                continue;
            // Fields 23 and 24 are offsets from (221, 154). Clamping keeps each end inside the
            // panel, for example an offset of (900, 100) ends at (1013, 279).
            const int x = std::clamp(f[23] + 221, 213, 1013);
            const int y = std::clamp(f[24] + 154, 279, 685);
            // An end that lands exactly on (512, 384) is skipped and draws no line.
            if (x == 512 && y == 384)
                continue;
            int colour = -1;
            // Only 0, 1, 2, 3, 4 and 6 runs have a colour; 5 or any other count leaves colour at
            // -1 and no line is drawn.
            switch (f[kSumRuns]) {
            case 0: colour = 9; break;
            case 1: colour = kYellow; break;
            case 2:
            case 3: colour = kWhite; break;
            case 4: colour = 16; break;
            case 6: colour = 14; break;
            default: break;
            }
            if (colour >= 0)
                list.addLine(613, 407, x, y, colour);
        }
        return;
    }

    // The list view adds the scroll-bar panel at the right and the batting column headings before
    // walking the innings.
    list.addText(611, 245, ALIGN_CENTRE, kYellow, 1, "Ball by Ball Breakdown");
    panel(980, 288, 1006, 648);
    listHeaders("Bowler", true);
    int32_t teamRuns = 0;
    int32_t teamWickets = 0;
    int32_t runs = 0;
    int32_t balls = 0;
    int32_t fours = 0;
    int32_t sixes = 0;
    int d = 0;
    int row = 0;
    for (const CInningsSummary& r : in.mvo_summaries) {
        if (r.kind() != 1)
            continue;
        const int32_t* f = r.mi_fields;
        // The team's score is advanced before the striker filter, so the Team column counts every
        // delivery of the innings up to this one, whoever faced it.
        addToTeam(f, teamRuns, teamWickets);
        if (f[kSumBatsman] != batsman)
            continue;
        // Only run counts from 0 to 19 add to his runs. Fours and sixes are counted by exact
        // match.
        if (f[kSumRuns] >= 0 && f[kSumRuns] < 20)
            runs += f[kSumRuns];
        if (f[kSumRuns] == 4)
            ++fours;
        else if (f[kSumRuns] == 6)
            ++sixes;
        // Outcomes 180 and 181 do not add to his balls faced, though they still add a row and a
        // rate step.
        if (f[kSumOutcome] != 180 && f[kSumOutcome] != 181)
            ++balls;
        // The strike rate divides by his rows so far (d + 1), taken before d is advanced; 12 runs
        // at his eighth row gives 12 / 8 * 100 = 150.0.
        const double rate = static_cast<double>(runs) / (d + 1) * 100.0;
        // Rows above the scroll position are skipped only after every running total has been
        // updated, so a scrolled list still shows true cumulative figures.
        if (d++ < g_scorecardScroll)
            continue;
        const int y = 295 + 40 * row;
        list.addText(225, y, ALIGN_LEFT, kWhite, 1, "%d.%d", f[kSumOver], f[kSumBallInOver]);
        list.addTextBox(285, y, 725, y + 20, ALIGN_LEFT, kWhite, 1, "%s", scorecardName(f[kSumBowler]).c_str());
        addTiles(r, 290 + 40 * row);
        list.addText(710, y, ALIGN_RIGHT, kWhite, 1, "%d", runs);
        list.addText(760, y, ALIGN_RIGHT, kWhite, 1, "%d", balls);
        list.addText(810, y, ALIGN_RIGHT, kWhite, 1, "%d", fours);
        list.addText(860, y, ALIGN_RIGHT, kWhite, 1, "%d", sixes);
        list.addText(910, y, ALIGN_RIGHT, kWhite, 1, "%2.1f", rate);
        list.addText(960, y, ALIGN_RIGHT, kWhite, 1, "%s",
                     runsWicketsText(teamRuns, teamWickets, australianScoreFormat()).c_str());
        // Nine rows fill the nine panels listHeaders laid down, and the walk stops there.
        if (++row == 9)
            break;
    }
}

// Draws page 22: the bowler's name and figures, his overs, maidens and economy from his bowling
// record, then his deliveries with his running overs and figures and the team's running score.
void drawBowlerDetail()
{
    const CInnings* shown = shownInnings();
    if (shown == nullptr || g_scorecardLine < 0 || g_scorecardLine > 10)
        return;
    const CMatch& m = *g_scorecardMatch;
    const CInnings& in = *shown;
    const CBowlingRecord& line = in.mc_bowling[g_scorecardLine];
    const int32_t bowler = checkPlayerIndex(line.mi_player);
    CDrawList& list = g_scorecardDrawList;

    panel(167, 150, 1019, 695);
    panel(411, 163, 811, 198);
    panel(835, 207, 1010, 227);
    panel(220, 163, 387, 227);
    panel(980, 288, 1006, 648);
    panel(835, 163, 1010, 200);
    list.addText(611, 160, ALIGN_CENTRE, kWhite, 2, "%s", scorecardName(bowler).c_str());
    list.addText(922, 160, ALIGN_CENTRE, kWhite, 2, "%s", figuresText(line.mi_wickets, line.mi_runs).c_str());
    list.addText(230, 165, ALIGN_LEFT, kYellow, 1, "Overs Bowled:");
    list.addText(230, 185, ALIGN_LEFT, kYellow, 1, "Maidens:");
    list.addText(230, 205, ALIGN_LEFT, kYellow, 1, "Economy:");
    // mi_balls becomes overs notation, so 27 balls shows as 4.3.
    list.addText(380, 165, ALIGN_RIGHT, kWhite, 1, "%d.%d", line.mi_balls / 6, line.mi_balls % 6);
    list.addText(380, 185, ALIGN_RIGHT, kWhite, 1, "%d", line.mi_maidens);
    // Economy is runs per six balls and is 0.0 when he has bowled none; for example, 24 runs off
    // 27 balls gives 24 / 27 * 6 = 5.3.
    list.addText(380, 205, ALIGN_RIGHT, kWhite, 1, "%2.1f",
                 line.mi_balls > 0 ? static_cast<double>(line.mi_runs) / line.mi_balls * 6.0 : 0.0);
    teamScore(m, in);

    listHeaders("Batsman", false);
    int32_t teamRuns = 0;
    int32_t teamWickets = 0;
    int32_t balls = 0;
    int32_t runs = 0;
    int32_t wickets = 0;
    int32_t overs = 0;
    int32_t overBalls = 0;
    int d = 0;
    int row = 0;
    for (const CInningsSummary& r : in.mvo_summaries) {
        if (r.kind() != 1)
            continue;
        const int32_t* f = r.mi_fields;
        addToTeam(f, teamRuns, teamWickets);
        if (f[kSumBowler] != bowler)
            continue;
        // His running figures count byes and run-outs off his deliveries
        // too, as the list has always shown them.
        ++balls;
        if (f[kSumOutcome] == 180 || f[kSumOutcome] == 181)
            --balls;
        runs += f[kSumRuns];
        if (f[kSumOutcome] == 180 || f[kSumOutcome] == 181 || f[kSumOutcome] == 298)
            ++runs;
        if (f[kSumOutcome] >= 300 && f[kSumOutcome] < 500)
            ++wickets;
        // Overs are recomputed only once a legal ball exists, so a spell that opens with outcome
        // 180 or 181 shows 0.0 on that row.
        if (balls > 0) {
            overs = balls / 6;
            overBalls = balls % 6;
        }
        // As on the batting list, scrolled-past rows still add to the totals and only their
        // drawing is skipped.
        if (d++ < g_scorecardScroll)
            continue;
        const int y = 295 + 40 * row;
        list.addText(225, y, ALIGN_LEFT, kWhite, 1, "%d.%d", f[kSumOver], f[kSumBallInOver]);
        // The striker's name is left blank when no players are loaded.
        const CPlayer* striker = playerAt(f[kSumBatsman]);
        if (striker != nullptr)
            list.addTextBox(285, y, 725, y + 20, ALIGN_LEFT, kWhite, 1, "%s %s", striker->ms_initials,
                            striker->ms_surname);
        addTiles(r, 290 + 40 * row);
        list.addText(760, y, ALIGN_RIGHT, kWhite, 1, "%d.%d", overs, overBalls);
        list.addText(860, y, ALIGN_RIGHT, kWhite, 1, "%d/%d", wickets, runs);
        list.addText(960, y, ALIGN_RIGHT, kWhite, 1, "%s",
                     runsWicketsText(teamRuns, teamWickets, australianScoreFormat()).c_str());
        if (++row == 9)
            break;
    }
}

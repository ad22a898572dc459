// The competition screen's drawing: frame and headings, the standings
// tables, the knockout draws, fixtures and results, player and team
// statistics, history and rules, and the ranking tables with their series.
// Tables are drawn from sorted copies; the world's own tables are only read.

#include <algorithm>
#include <string>

#include "app/navigation_globals.h"
#include "match/match_types.h"
#include "world/cricket.h"
#include "competitions/fixture.h"
#include "competitions/match_row_texts.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "data/helpers.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "people/staff.h"
#include "people/team.h"
#include "screens/competition/competition_screen.h"
#include "screens/competition/competition_views.h"
#include "stats/averages.h"
#include "stats/html_match.h"
#include "screens/career_panels.h"

namespace {

// Colour indices passed to the draw list; kLeft, kRight and kCentre below are its alignment codes.
constexpr int kWhite = 2;
constexpr int kHeading = 4;
constexpr int kYellow = 7;
constexpr int kDarkYellow = 8;
constexpr int kGreenBar = 18;
constexpr int kRedBar = 14;
constexpr int kLeft = 1;
constexpr int kRight = 2;
constexpr int kCentre = 3;
// The player statistics rows: the role icon (16 pixels wide) at 185, the
// name after it with a small gap, cut short of the team column.
constexpr int kStatsIconX = 185;
constexpr int kStatsNameX = 205;
// The name column is kStatsTeamX − 6 − kStatsNameX = 169 pixels wide, so a long name stops 6
// pixels before the team column.
constexpr int kStatsTeamX = 380;

// Every helper below adds to the competition draw list, which competitionScreen_draw clears before
// each redraw.
CDrawList& list()
{
    return g_competitionDrawList;
}

// Row background: a rectangle of kind 1 with colour 0, placed under each table row and each
// empty-list message.
void band(int x1, int y1, int x2, int y2)
{
    list().addRect(1, x1, y1, x2, y2, 0, 0);
}

// A rectangle of kind 0 in the given colour, used for the rules under headings and for the
// promotion and relegation lines.
void fill(int x1, int y1, int x2, int y2, int colour)
{
    list().addRect(0, x1, y1, x2, y2, colour, 0);
}

// All text goes through "%s", so a name holding a percent sign is printed as it is.
void text(int x, int y, int alignment, int colour, int font, const std::string& s)
{
    list().addText(x, y, alignment, colour, font, "%s", s.c_str());
}

void number(int x, int y, int alignment, int colour, int value)
{
    list().addText(x, y, alignment, colour, 1, "%d", value);
}

// Adds the side's logo sprite. The selector passes straight to getTeamLogoSprite: tables use 1,
// while headings and ranking rows use 0.
void logo(int32_t side, int selector, int x, int y)
{
    list().addSprite(spriteAt(getTeamLogoSprite(side, selector)), x, y);
}

// Scrolling lists start at entry 0 when the screen has no scroll bar.
int scrollValue()
{
    return g_competitionScrollBar != nullptr ? g_competitionScrollBar->mi_value : 0;
}

// A side counts as the user's when isTeamControlledByCoach answers for coach 0, and such names are
// drawn yellow.
bool userSide(int32_t side)
{
    return isTeamControlledByCoach(side, 0);
}

// This helper and the name helpers after it return an empty string when their table is empty,
// instead of looking the id up.
const char* clubName(int32_t id)
{
    return db_teams.empty() ? "" : getTeam(getTeamIndex(id)).ms_name;
}

const char* sideName(int32_t id)
{
    // Ids of 1000 and above are clubs and lower ids are countries, so history rows can name
    // winners of either kind.
    return id >= 1000 ? clubName(id) : countryName(id);
}

const char* competitionName(int32_t id)
{
    return db_competitions.empty() ? "" : getCompetition(getCompetitionIndex(id)).ms_name;
}

const char* seasonName(int32_t id)
{
    return db_seasons.empty() ? "" : getSeason(getSeasonIndex(id)).ms_name;
}

// -- Frame ----------------------------------------------------------------------

void drawFrame()
{
    // The screen frame and the date and clock lines need the application, but the content band is
    // added in every case.
    CDrawList& l = list();
    if (g_application != nullptr) {
        addScreenFrame(l);
        if (g_application->mb_showDate && g_cricket != nullptr) {
            l.addText(13, 14, kLeft, kWhite, 1, "%s", g_cricket->mo_date.toText());
            l.addText(13, 34, kLeft, kWhite, 1, "%s", pageClockText());
        }
    }
    band(167, 150, 1019, 715);
}

// -- Standings tables -----------------------------------------------------------

void drawLeagueTable(const CCompetition& c)
{
    // Limited-overs leagues show P, W, L, NR, T, bonus, points and net run rate. Multi-day leagues
    // show P, W, D, T and L, then columns chosen by the points scheme: schemes 1 and 5 show bat
    // and bowl bonuses, 2 a runs-per-wicket ratio, 3 a difference and 4 net run rate, followed by
    // points.
    const bool multiDay = isMultiDayType(c.mi_format);
    const int scheme = c.mi_pointsSystem;
    const std::vector<CStandingsRow> rows = sortedStandingsCopy(c);
    // Up to 12 rows are drawn from this scroll, 40 pixels apart; with a scroll of 3, the first row
    // shows position 4 at y 197.
    const int scroll = g_competitionTableScroll;
    fill(182, 188, 1009, 190, kWhite);
    text(196, 166, kLeft, kHeading, 4, "Pos");
    text(235, 166, kLeft, kHeading, 4, "Team");
    if (!multiDay) {
        const char* heads[8] = {"P", "W", "L", "NR", "T", "Bon", "Pts", "NRR"};
        for (int k = 0; k < 8; ++k)
            text(530 + 60 * k, 166, kCentre, kHeading, 4, heads[k]);
    } else {
        const char* heads[5] = {"P", "W", "D", "T", "L"};
        for (int k = 0; k < 5; ++k)
            text(530 + 60 * k, 166, kCentre, kHeading, 4, heads[k]);
        if (scheme == 1 || scheme == 5) {
            text(830, 166, kCentre, kHeading, 4, "Bat");
            text(890, 166, kCentre, kHeading, 4, "Bowl");
        } else if (scheme == 2) {
            text(830, 166, kCentre, kHeading, 4, "Quo");
        } else if (scheme == 3) {
            text(830, 166, kCentre, kHeading, 4, "Q-Dif");
        } else if (scheme == 4) {
            text(830, 166, kCentre, kHeading, 4, "NetRR");
        }
        text(950, 166, kCentre, kHeading, 4, "Pts");
    }
    const int count = static_cast<int>(rows.size());
    const int shown = std::min(12, count);
    for (int i = 0; i < shown; ++i) {
        const int r = scroll + i;
        if (r < 0 || r >= count)
            continue;
        // The row is copied rather than referenced, because computeNetRunRate is called on it and
        // the sorted vector is const.
        CStandingsRow row = rows[static_cast<size_t>(r)];
        const int y = 197 + 40 * i;
        band(182, y - 7, 1009, y + 32);
        number(200, y, kLeft, kWhite, r + 1);
        list().addText(235, y, kLeft, userSide(row.mi_team) ? kYellow : kWhite, 1, "%s", clubName(row.mi_team));
        // Played is always won + drawn + tied + lost, and in the limited-overs layout the NR
        // column shows mi_drawn.
        const int played = row.mi_won + row.mi_drawn + row.mi_tied + row.mi_lost;
        if (!multiDay) {
            const int values[6] = {played, row.mi_won, row.mi_lost, row.mi_drawn, row.mi_tied,
                                   row.mi_battingBonus + row.mi_bowlingBonus};
            for (int k = 0; k < 6; ++k)
                number(530 + 60 * k, y, kCentre, kWhite, values[k]);
            number(890, y, kCentre, kYellow, row.mi_points);
            text(950, y, kCentre, kWhite, 1, netRunRateText(row.computeNetRunRate(), false));
        } else {
            const int values[5] = {played, row.mi_won, row.mi_drawn, row.mi_tied, row.mi_lost};
            for (int k = 0; k < 5; ++k)
                number(530 + 60 * k, y, kCentre, kWhite, values[k]);
            if (scheme == 1) {
                number(830, y, kCentre, kWhite, row.mi_battingBonus);
                number(890, y, kCentre, kWhite, row.mi_bowlingBonus);
            } else if (scheme == 5) {
                // Scheme 5 passes true to pointsText for the batting column and for the points
                // total, and false nowhere else.
                text(830, y, kCentre, kWhite, 1, pointsText(row.mi_battingBonus, true));
                number(890, y, kCentre, kWhite, row.mi_bowlingBonus);
            } else if (scheme == 2) {
                list().addText(830, y, kCentre, kWhite, 1, "%2.1f", static_cast<double>(row.runsPerWicketRatio()));
            } else if (scheme == 3) {
                list().addText(830, y, kCentre, kWhite, 1, "%2.1f",
                               static_cast<double>(row.runsPerWicketDifference()));
            } else if (scheme == 4) {
                row.computeNetRunRate();
                list().addText(830, y, kCentre, kWhite, 1, "%2.1f", static_cast<double>(row.mf_netRunRate));
            }
            text(950, y, kCentre, kYellow, 1, pointsText(row.mi_points, scheme == 5));
        }
    }
    // The green line sits under the last promotion place, moved up by the scroll. Two places at
    // scroll 0 put it at y 268, between rows 2 and 3; once the scroll reaches the number of
    // places, it is not drawn.
    const int promotion = c.mi_promotionPlaces - scroll;
    if (promotion > 0)
        fill(182, 188 + 40 * promotion, 1009, 190 + 40 * promotion, kGreenBar);
    const int teams = count;
    // first is the index of the first relegated side, end is one past the last visible row, and k
    // is how many relegated rows are visible. With 16 teams, 2 relegated and scroll 4: first is
    // 14, end 16 and k 2, so the red line goes at 188 + 40 × 10 = 588, just above the eleventh
    // visible row (position 15). At scroll 0, k is −2 and no line is drawn.
    const int first = teams - c.mi_relegationPlaces;
    const int end = std::min(scroll + 12, teams);
    const int k = end - first;
    const int shownTeams = std::min(teams, 12);
    if (c.mi_relegationPlaces > 0 && k > 0)
        fill(182, 188 + 40 * (shownTeams - k), 1009, 190 + 40 * (shownTeams - k), kRedBar);
}

// Tournament group tables: layouts C (limited overs) and D (multi-day).
void drawGroupTable(const CCompetition& c, const std::vector<CStandingsRow>& source, bool secondStage)
{
    const std::vector<CStandingsRow> rows = sortedTournamentTable(source);
    // The second stage says so when it is empty and always uses the limited-overs columns. The
    // group heading is skipped for ids 520 to 538.
    if (secondStage && rows.empty()) {
        text(230, 170, kLeft, kYellow, 1, "No data to show");
        return;
    }
    const bool multiDay = !secondStage && isMultiDayType(c.mi_format);
    if (!secondStage) {
        if (c.mi_id < 520 || c.mi_id > 538)
            text(230, 160, kLeft, kYellow, 1, "Group Stage");
    } else {
        text(200, 160, kLeft, kYellow, 1, "Second Group Stage");
    }
    fill(182, 208, 1014, 210, kWhite);
    text(200, 190, kLeft, kHeading, 4, "Pos");
    text(290, 190, kLeft, kHeading, 4, "Team");
    // Any points system above 0 adds the multi-day Bat and Bowl columns and moves Pts from 810 to
    // 930.
    const bool bonus = c.mi_pointsSystem > 0;
    int ptsX = 810;
    if (!multiDay) {
        const char* heads[8] = {"P", "W", "L", "NR", "T", "Bon", "Pts", "NRR"};
        const int xs[8] = {490, 540, 590, 640, 690, 740, 810, 880};
        for (int k = 0; k < 8; ++k)
            text(xs[k], 190, kRight, kHeading, 4, heads[k]);
    } else {
        const char* heads[5] = {"P", "W", "D", "T", "L"};
        for (int k = 0; k < 5; ++k)
            text(490 + 50 * k, 190, kRight, kHeading, 4, heads[k]);
        if (bonus) {
            text(760, 190, kRight, kHeading, 4, "Bat");
            text(830, 190, kRight, kHeading, 4, "Bowl");
            ptsX = 930;
        }
        text(ptsX, 190, kRight, kHeading, 4, "Pts");
    }
    const int n = static_cast<int>(rows.size());
    // These lines ignore scrolling, since the whole table is drawn. In the first stage, 2
    // promotion places put a white line at y 290; the second stage always draws its line at 290,
    // under the second row.
    if (!secondStage) {
        if (c.mi_promotionPlaces > 0)
            fill(182, 210 + 40 * c.mi_promotionPlaces, 1014, 211 + 40 * c.mi_promotionPlaces, kWhite);
        if (c.mi_relegationPlaces > 0)
            fill(182, 210 + 40 * (n - c.mi_relegationPlaces), 1014, 211 + 40 * (n - c.mi_relegationPlaces), kWhite);
    } else {
        fill(182, 290, 1014, 291, kWhite);
    }
    // Every row is drawn, 40 pixels apart from y 220, with the logo between the position and the
    // country name.
    for (int i = 0; i < n; ++i) {
        const CStandingsRow& row = rows[static_cast<size_t>(i)];
        const int y = 220 + 40 * i;
        band(182, y - 12, 1014, y + 27);
        number(200, y, kLeft, kWhite, i + 1);
        logo(row.mi_team, 1, 230, y);
        list().addText(290, y, kLeft, userSide(row.mi_team) ? kYellow : kWhite, 1, "%s", countryName(row.mi_team));
        const int played = row.mi_won + row.mi_drawn + row.mi_tied + row.mi_lost;
        if (!multiDay) {
            const int values[6] = {played, row.mi_won, row.mi_lost, row.mi_drawn, row.mi_tied,
                                   row.mi_battingBonus + row.mi_bowlingBonus};
            const int xs[6] = {490, 540, 590, 640, 690, 740};
            for (int k = 0; k < 6; ++k)
                number(xs[k], y, kRight, kWhite, values[k]);
            number(810, y, kRight, kYellow, row.mi_points);
            // Uses the row's stored net run rate; unlike the league table, nothing is recomputed
            // here.
            text(880, y, kRight, kWhite, 1, netRunRateText(row.mf_netRunRate, true));
        } else {
            const int values[5] = {played, row.mi_won, row.mi_drawn, row.mi_tied, row.mi_lost};
            for (int k = 0; k < 5; ++k)
                number(490 + 50 * k, y, kRight, kWhite, values[k]);
            if (bonus) {
                number(760, y, kRight, kWhite, row.mi_battingBonus);
                number(830, y, kRight, kWhite, row.mi_bowlingBonus);
            }
            number(ptsX, y, kRight, kYellow, row.mi_points);
        }
    }
}

// Layout E: the tournament's overall table.
void drawOverallTable(const CTournament& t)
{
    // The overall table always uses limited-overs columns, and the white line at y 369 falls under
    // the fourth row's band.
    const std::vector<CStandingsRow> rows = sortedTournamentTable(t.mvo_overallTable);
    text(230, 160, kLeft, kYellow, 1, "Super Eight Stage");
    fill(212, 208, 1014, 210, kWhite);
    text(230, 190, kLeft, kHeading, 4, "Pos");
    text(320, 190, kLeft, kHeading, 4, "Team");
    const char* heads[8] = {"P", "W", "L", "NR", "T", "Bon", "Pts", "NRR"};
    const int xs[8] = {490, 540, 590, 640, 690, 740, 810, 880};
    for (int k = 0; k < 8; ++k)
        text(xs[k], 190, kRight, kHeading, 4, heads[k]);
    fill(212, 369, 1014, 370, kWhite);
    for (size_t i = 0; i < rows.size(); ++i) {
        const CStandingsRow& row = rows[i];
        const int y = 220 + 40 * static_cast<int>(i);
        band(212, y - 10, 1014, y + 29);
        number(230, y, kLeft, kWhite, static_cast<int>(i) + 1);
        logo(row.mi_team, 1, 260, y);
        list().addText(320, y, kLeft, userSide(row.mi_team) ? kYellow : kWhite, 1, "%s", countryName(row.mi_team));
        const int values[6] = {row.mi_won + row.mi_drawn + row.mi_tied + row.mi_lost,
                               row.mi_won,
                               row.mi_lost,
                               row.mi_drawn,
                               row.mi_tied,
                               row.mi_battingBonus + row.mi_bowlingBonus};
        for (int k = 0; k < 6; ++k)
            number(xs[k], y, kCentre, kWhite, values[k]);
        number(810, y, kCentre, kYellow, row.mi_points);
        text(880, y, kCentre, kWhite, 1, netRunRateText(row.mf_netRunRate, true));
    }
}

// -- Knockout draw --------------------------------------------------------------

struct KnockoutDraw {
    // Selects logos, country names and round filtering in drawTie.
    bool tournament = false;
    // Set once any slot holds a side; if it is still false after all rounds, drawKnockout prints
    // the not-reached message.
    bool drawn = false;
};

// The match row of a tie: the last row between the two sides; in a
// tournament's semi-finals and final only a row of that round counts.
int tieRow(int32_t a, int32_t b, int roundCode)
{
    // Scans every row and keeps the last match between the two sides, in either home/away order.
    // With a round code, only rows whose fixture index exists and carries that round count.
    int found = -1;
    for (size_t r = 0; r < g_competitionMatchRows.size(); ++r) {
        const CStatsRow& row = g_competitionMatchRows[r];
        if (!((row.mi_home == a && row.mi_away == b) || (row.mi_home == b && row.mi_away == a)))
            continue;
        if (roundCode != 0) {
            if (row.mi_fixture < 0 || row.mi_fixture >= static_cast<int32_t>(db_fixtures.size()))
                continue;
            if (db_fixtures[static_cast<size_t>(row.mi_fixture)].mi_round != roundCode)
                continue;
        }
        found = static_cast<int>(r);
    }
    return found;
}

// Draws one tie at y top: the names, with optional scores, on the top line, the result below them,
// and the ground and date at the right.
void drawTie(KnockoutDraw& d, int32_t a, int32_t b, int top, bool quarterFinal, bool firstTie, int roundCode)
{
    const int r = tieRow(a, b, d.tournament ? roundCode : 0);
    bool scored = false;
    const CStatsRow* row = r >= 0 ? &g_competitionMatchRows[static_cast<size_t>(r)] : nullptr;
    std::string homeScore;
    std::string awayScore;
    if (row != nullptr) {
        const std::string result = matchRowResultText(*row);
        // A result text longer than 3 characters counts as a played tie and is printed below the
        // names. Scores go beside the names only when that holds and at least one score text has 3
        // or more characters.
        if (result.size() > 3) {
            text(230, top + 20, kLeft, kYellow, 1, result);
            scored = true;
        }
        homeScore = matchRowHomeScoreText(*row);
        awayScore = matchRowAwayScoreText(*row);
        if (homeScore.size() < 3 && awayScore.size() < 3)
            scored = false;
        // Tournament quarter-finals carry logos, so the verb moves right to 490.
        const int verbX = d.tournament && quarterFinal ? 490 : 450;
        // The first quarter-final tie uses font 1, and every other tie uses font 5.
        text(verbX, top, kLeft, kWhite, firstTie ? 1 : 5, matchRowResultVerb(*row));
        text(880, top, kLeft, kDarkYellow, 1, matchRowGroundPlaceText(*row));
        text(880, top + 20, kLeft, kDarkYellow, 1, matchRowDateText(*row));
    }
    // The score beside each name is the score of that side in the match row,
    // which may list the sides the other way round.
    const bool swapped = row != nullptr && row->mi_home == b && row->mi_away == a;
    // Slots of 0 or below are left blank and don't mark the draw as drawn.
    auto side = [&](int32_t team, int logoX, int nameX, const std::string& score) {
        if (team <= 0)
            return;
        d.drawn = true;
        if (d.tournament)
            logo(team, 1, logoX, top);
        const char* name = d.tournament ? countryName(team) : clubName(team);
        const int colour = userSide(team) ? kYellow : kWhite;
        if (scored)
            list().addText(nameX, top, kLeft, colour, 1, "%s (%s)", name, score.c_str());
        else
            list().addText(nameX, top, kLeft, colour, 1, "%s", name);
    };
    side(a, 220, d.tournament ? 270 : 230, swapped ? awayScore : homeScore);
    side(b, 580, 630, swapped ? homeScore : awayScore);
}

// slots holds the quarter-final pairs in 0–7, the semi-final pairs in 8–11 and the finalists in
// 12–13. Ordinary competitions show each round only once mi_knockoutStage reaches 3, 4 or 5
// respectively; tournaments show every round.
void drawKnockout(const int32_t* slots, int opening, int knockoutStage, bool tournament, int32_t champion)
{
    KnockoutDraw d;
    d.tournament = tournament;
    if (!tournament)
        band(182, 150, 1009, 600);
    // Opening with quarter-finals puts their ties at 200 to 350, the semi-finals heading at 410
    // with ties at 430 and 480, and the final heading at 540. Opening at the semi-finals or with
    // none starts the semis at 180 and the final at 310. Any other opening draws only the final,
    // at 180.
    int cursor = 180;
    if (opening == kOpensQuarterFinals) {
        text(230, tournament ? 160 : 180, kLeft, kHeading, 4, "Quarter Finals");
        if (tournament || knockoutStage >= 3)
            for (int k = 0; k < 4; ++k)
                drawTie(d, slots[2 * k], slots[2 * k + 1], 200 + 50 * k, true, k == 0, 0);
        cursor = 410;
    }
    if (opening == kOpensQuarterFinals || opening == kOpensSemiFinals || opening == kOpensNone) {
        if (tournament || knockoutStage >= 4) {
            text(230, cursor, kLeft, kHeading, 4, "Semi Finals");
            // The semi-final and final ties pass round codes −87 and −90, which tieRow applies
            // only in tournaments.
            drawTie(d, slots[8], slots[9], cursor + 20, false, false, -87);
            drawTie(d, slots[10], slots[11], cursor + 70, false, false, -87);
        }
        cursor += 130;
    }
    if (tournament || knockoutStage >= 5) {
        text(230, cursor, kLeft, kHeading, 4, "Final");
        drawTie(d, slots[12], slots[13], cursor + 20, false, false, -90);
    }
    if (!d.drawn)
        text(230, 200, kLeft, kYellow, 1, "Knockout stage hasn't yet been reached for this competition");
    // An ordinary champion needs an id above 0, while a tournament champion needs any value but
    // −1.
    if (!tournament) {
        if (champion > 0)
            list().addText(230, 630, kLeft, userSide(champion) ? kYellow : kWhite, 1, "Winners: %s",
                           clubName(champion));
    } else if (champion != -1) {
        logo(champion, 1, 470, 650);
        list().addText(612, 650, kCentre, userSide(champion) ? kYellow : kWhite, 1, "Winners: %s",
                       countryName(champion));
    }
}

void drawOrdinaryKnockout(const CCompetition& c)
{
    // The competition's own array holds all 15 slots, with the champion last.
    drawKnockout(c.mai_knockout, knockoutOpening(c.mai_knockout, 1), c.mi_knockoutStage, false, c.mai_knockout[14]);
}

void drawTournamentKnockout(const CTournament& t)
{
    // Builds the same 15-slot layout from the tournament's round arrays, with the winner in slot
    // 14.
    int32_t slots[15];
    for (int k = 0; k < 8; ++k)
        slots[k] = t.mi_quarterFinalists[k];
    for (int k = 0; k < 4; ++k)
        slots[8 + k] = t.mi_semiFinalists[k];
    slots[12] = t.mi_finalists[0];
    slots[13] = t.mi_finalists[1];
    slots[14] = t.mi_placings[0];
    // The stage value 5 would pass every gate, though a tournament ignores it.
    drawKnockout(slots, tournamentKnockoutOpening(t), 5, true, t.mi_placings[0]);
}

// -- Other views ----------------------------------------------------------------

void drawFixtures()
{
    const int32_t id = g_selectedCompetition;
    // Competition ids of 600 and above show no fixtures, not even headings.
    if (id >= 600)
        return;
    text(200, 165, kLeft, kHeading, 4, "Date");
    text(325, 165, kLeft, kHeading, 4, "Teams");
    text(680, 165, kLeft, kHeading, 4, "Venue / Result");
    fill(183, 186, 1009, 188, kWhite);
    const int n = static_cast<int>(g_competitionMatchRows.size());
    if (n == 0) {
        band(183, 190, 1009, 212);
        text(200, 190, kLeft, kWhite, 1, "No fixtures available");
        return;
    }
    const int first = scrollValue();
    // Shows up to 25 rows from the scroll value, 20 pixels apart; indices past the end are
    // skipped.
    for (int j = 0; j < std::min(n, 25); ++j) {
        const int r = first + j;
        if (r >= n)
            continue;
        const CStatsRow& row = g_competitionMatchRows[static_cast<size_t>(r)];
        const int y = 190 + 20 * j;
        band(183, y, 986, y + 19);
        // The user's matches are highlighted in every competition except ids 500 to 504.
        const bool highlighted = (userSide(row.mi_home) || userSide(row.mi_away)) && (id < 500 || id >= 505);
        const int colour = highlighted ? kYellow : kWhite;
        text(200, y, kLeft, colour, 1, matchRowDateText(row));
        text(325, y, kLeft, colour, 1, matchRowTeamsText(row));
        // Rows with match id −1 show the ground, and the others show the result.
        text(680, y, kLeft, colour, 1, row.mi_matchId == -1 ? matchRowGroundText(row) : matchRowResultText(row));
    }
}

void drawPlayerStats(const CCompetition& c)
{
    const int32_t code = g_competitionPlayerStat;
    fill(183, 214, 1009, 216, kWhite);
    text(kStatsNameX, 195, kLeft, kHeading, 4, "Player");
    text(kStatsTeamX, 195, kLeft, kHeading, 4, "Team");
    // Codes 8001 to 8005 list single performances, 8007 and 8009 list batting records, and any
    // other code lists bowling records. Formats 4 and 6 count four- and five-wicket innings
    // instead of five and ten.
    const bool performance = code >= 8001 && code <= 8005;
    const bool batting = code == 8007 || code == 8009;
    const bool fourHauls = c.mi_format == 4 || c.mi_format == 6;
    if (performance) {
        text(520, 195, kLeft, kHeading, 4, "Match");
        text(code == 8005 ? 710 : 780, 195, kLeft, kHeading, 4, "Date");
        if (code == 8005) {
            text(850, 195, kCentre, kHeading, 4, "4's");
            text(900, 195, kCentre, kHeading, 4, "6's");
            text(960, 195, kRight, kHeading, 4, "Total");
        } else {
            const char* last = code == 8001 ? "Score" : code == 8002 ? "Figures" : code == 8003 ? "4's" : "6's";
            text(960, 195, kRight, kHeading, 4, last);
        }
    } else if (batting) {
        const char* heads[8] = {"M", "I", "NO", "Runs", "HS", "Ave", "100", "50"};
        for (int k = 0; k < 8; ++k)
            text(600 + 50 * k, 195, kRight, kHeading, 4, heads[k]);
    } else {
        const char* heads[5] = {"O", "M", "R", "W", "BB"};
        const int xs[5] = {570, 650, 700, 750, 800};
        for (int k = 0; k < 5; ++k)
            text(xs[k], 195, kRight, kHeading, 4, heads[k]);
        text(code == 8008 ? 850 : 865, 195, kRight, kHeading, 4, "Ave");
        text(900, 195, kRight, kHeading, 4, fourHauls ? "4w" : "5w");
        text(950, 195, kRight, kHeading, 4, fourHauls ? "5w" : "10w");
    }
    const int n = static_cast<int>(g_competitionPlayerRows.size());
    if (n == 0) {
        band(182, 220, 1009, 242);
        text(200, 220, kLeft, kWhite, 1, "No statistics available");
        return;
    }
    // Shows up to 20 rows from the scroll value, 20 pixels apart, each with the player's role icon
    // before the name.
    for (int i = 0; i < 20 && i < n; ++i) {
        const int r = scrollValue() + i;
        if (r >= n)
            continue;
        const CPlayerStatsRow& row = g_competitionPlayerRows[static_cast<size_t>(r)];
        const int y = 220 + 20 * i;
        band(182, y, 984, y + 19);
        list().addSprite(spriteAt(getPlayerRoleIcon(row.mi_player)), kStatsIconX, y + 2);
        text(kStatsNameX, y, kLeft, kWhite, 1, fitDrawListText(1, row.playerName(), kStatsTeamX - 6 - kStatsNameX));
        text(kStatsTeamX, y, kLeft, kWhite, 1, row.teamName());
        if (performance) {
            text(520, y, kLeft, kWhite, 1, row.matchTitle());
            text(code == 8005 ? 710 : 780, y, kLeft, kWhite, 1, row.matchDate());
            if (code == 8001)
                text(960, y, kRight, kWhite, 1, row.scoreText());
            else if (code == 8002)
                list().addText(960, y, kRight, kWhite, 1, "%d/%d", row.mi_wickets, row.performance());
            else if (code == 8005) {
                // For code 8005, the 4's column reads mi_wickets, the 6's column is performance()
                // minus that, and the total is performance(): values 6 and 9 give 6, 3 and 9.
                number(850, y, kRight, kWhite, row.mi_wickets);
                number(900, y, kRight, kWhite, row.performance() - row.mi_wickets);
                number(960, y, kRight, kWhite, row.performance());
            } else
                number(960, y, kRight, kWhite, row.performance());
        } else if (batting) {
            number(600, y, kRight, kWhite, row.mi_matches);
            number(650, y, kRight, kWhite, row.mi_innings);
            number(700, y, kRight, kWhite, row.mi_notOuts);
            number(750, y, kRight, kWhite, row.mi_runs);
            // A not-out high score gets a star, as in 87*.
            list().addText(800, y, kRight, kWhite, 1, row.mb_highScoreNotOut ? "%d*" : "%d", row.mi_highScore);
            text(850, y, kRight, kYellow, 1, averageText(statsRowBattingAverage(row)));
            text(900, y, kRight, kYellow, 1, strikeRateText(row.mi_runs, row.mi_balls));
            number(940, y, kRight, kWhite, row.mi_hundreds);
            number(980, y, kRight, kWhite, row.mi_fifties);
        } else {
            text(570, y, kRight, kWhite, 1, oversText(row.mi_balls));
            number(650, y, kRight, kWhite, row.mi_maidens);
            number(700, y, kRight, kWhite, row.mi_runsConceded);
            number(750, y, kRight, kWhite, row.mi_wickets);
            list().addText(800, y, kRight, kWhite, 1, "%d/%d", row.mi_bestWickets, row.mi_bestRuns);
            text(865, y, kRight, kYellow, 1, bowlingAverageText(statsRowBowlingAverage(row)));
            number(900, y, kRight, kWhite, fourHauls ? row.fourWicketInnings() : row.mi_fiveWickets);
            number(950, y, kRight, kWhite, fourHauls ? row.mi_fiveWickets : row.mi_tenWickets);
        }
    }
}

void drawTeamStats()
{
    const int32_t code = g_competitionTeamStat;
    fill(182, 214, 1009, 216, kWhite);
    // Codes 9001 to 9004 list club streaks, only for competition ids below 500, and 9005 and 9006
    // list innings totals from archived matches. Neither list scrolls, so only the first 20
    // entries show; other codes draw only their headings.
    const bool streak = code >= 9001 && code <= 9004;
    if (streak) {
        text(210, 185, kLeft, kHeading, 4, "Team");
        text(930, 185, kLeft, kHeading, 4, "Games");
    } else {
        text(210, 165, kLeft, kHeading, 4, "Team");
        text(370, 165, kLeft, kHeading, 4, "Match");
        text(780, 165, kLeft, kHeading, 4, "Date");
        text(930, 165, kLeft, kHeading, 4, "Total");
        // The empty message shows for any code outside 9001 to 9004 while the totals list is
        // empty.
        if (g_competitionTeamTotals.empty()) {
            band(182, 220, 1009, 242);
            text(210, 220, kLeft, kWhite, 1, "No statistics available");
        }
    }
    for (int j = 0; j < 20; ++j) {
        const int y = 220 + 20 * j;
        if (streak) {
            if (g_selectedCompetition >= 500 || j >= static_cast<int>(g_competitionStreakRows.size()))
                continue;
            const CStandingsRow& row = g_competitionStreakRows[static_cast<size_t>(j)];
            band(182, y, 1009, y + 19);
            text(210, y, kLeft, kWhite, 1, clubName(row.mi_team));
            number(930, y, kLeft, kWhite, streakCounter(row, code));
        } else if (code == 9005 || code == 9006) {
            if (j >= static_cast<int>(g_competitionTeamTotals.size()))
                continue;
            const CTeamTotalRow& row = g_competitionTeamTotals[static_cast<size_t>(j)];
            band(182, y, 1009, y + 19);
            text(210, y, kLeft, kWhite, 1, archivedMatchSideName(row.mi_matchId, row.mi_team));
            text(370, y, kLeft, kWhite, 1, matchRowVersusText(row.mi_matchId));
            text(780, y, kLeft, kWhite, 1, archivedMatchDateText(row.mi_matchId));
            text(930, y, kLeft, kWhite, 1, inningsScoreText(row.mi_matchId, row.mi_total, row.mi_wickets));
        }
    }
}

void drawHistory(const CCompetition& c)
{
    // History is read from the competition named by mi_newsCompo, falling back to c only when
    // there are no competitions.
    const CCompetition& h = db_competitions.empty() ? c : getCompetition(getCompetitionIndex(c.mi_newsCompo));
    const int n = static_cast<int>(h.mvo_history.size());
    fill(183, 188, 1009, 190, kWhite);
    text(200, 165, kLeft, kHeading, 4, "Season");
    text(400, 165, kLeft, kHeading, 4, "Winner");
    text(650, 165, kLeft, kHeading, 4, "Runner-up");
    if (n == 0) {
        band(183, 190, 1009, 212);
        text(200, 192, kLeft, kWhite, 1, "No history is currently available");
        return;
    }
    // Shows up to 25 seasons from the scroll value, 20 pixels apart from y 192.
    for (int j = 0; j < std::min(n, 25); ++j) {
        const int e = scrollValue() + j;
        if (e >= n)
            continue;
        const CCompetitionHistory& entry = h.mvo_history[static_cast<size_t>(e)];
        const int y = 192 + 20 * j;
        band(183, y - 2, 989, y + 17);
        text(200, y, kLeft, kWhite, 1, seasonName(entry.mi_season));
        // Champion −50 marks a season without the competition and −25 a shared title. A champion
        // of 0 leaves the winner blank, and a runner-up of 0 shows "-".
        if (entry.mi_champion == -50) {
            text(400, y, kLeft, kYellow, 1, "No competition");
            continue;
        }
        if (entry.mi_champion == -25) {
            text(400, y, kLeft, kYellow, 1, "Shared");
            continue;
        }
        text(400, y, kLeft, kWhite, 1, entry.mi_champion == 0 ? "" : sideName(entry.mi_champion));
        text(650, y, kLeft, kWhite, 1, entry.mi_runnerUp != 0 ? sideName(entry.mi_runnerUp) : "-");
    }
}

void drawRules(const CCompetition& c)
{
    text(200, 170, kLeft, kHeading, 4, "Rules");
    // Ids of 500 and above show only the heading.
    if (g_selectedCompetition >= 500)
        return;
    fill(183, 188, 1009, 190, kWhite);
    band(182, 190, 1009, 392);
    auto line = [](int y, const char* label, const std::string& value) {
        text(200, y, kLeft, kWhite, 1, label);
        text(600, y, kLeft, kYellow, 1, value);
    };
    line(192, "Number of teams", std::to_string(c.mi_teamCount));
    line(212, "Promotion places", std::to_string(c.mi_promotionPlaces));
    line(232, "Relegation places", std::to_string(c.mi_relegationPlaces));
    line(252, "Season window", seasonWindowText(c));
    line(272, "Points for a win", pointsWord(c.mi_winPoints));
    line(292, "Points for a draw/no result", pointsWord(c.mi_drawPoints));
    line(312, "Points for a tie", pointsWord(c.mi_tiePoints));
    line(332, "Points for a loss", pointsWord(c.mi_lossPoints));
    line(352, "Match length", matchLengthText(c.mi_format, c.mi_matchLength));
    text(200, 372, kLeft, kWhite, 1, "Competition managed by");
    // The managing country's short name and logo appear only when the country is set and the
    // country table isn't empty.
    if (c.mi_country != -1 && !db_countries.empty()) {
        text(600, 372, kLeft, kYellow, 1, getCountry(getCountryIndex(c.mi_country)).ms_altShortName);
        logo(c.mi_country, 1, 660, 372);
    }
}

// -- Headings and routing -------------------------------------------------------

void drawOrdinaryHeading(const CCompetition& c)
{
    text(512, 15, kCentre, kWhite, 2, c.ms_name);
    if (c.mi_country != -1)
        logo(c.mi_country, 0, 932, 37);
    // The season line appears only when mi_season is above −1.
    if (c.mi_season > -1)
        list().addText(512, 53, kCentre, kWhite, 1, "%s season", seasonName(c.mi_season));
}

void drawOrdinaryStandings(const CCompetition& c)
{
    // Status 1 shows a message in place of any table.
    if (c.mi_status == 1) {
        text(200, 240, kLeft, kWhite, 1, "There are currently no results or standings for this competition");
        return;
    }
    // Kind 2, or any competition whose knockout has started while the stage selector isn't 1,
    // shows the knockout draw. Otherwise kind 1 shows the league table and other kinds show
    // nothing.
    if (c.mi_kind == 2 || (c.mi_knockoutStage != 0 && g_competitionStage != 1)) {
        drawOrdinaryKnockout(c);
        return;
    }
    if (c.mi_kind != 1)
        return;
    drawLeagueTable(c);
}

void wrapped(int x1, int y1, int x2, int y2, const std::string& s)
{
    // Centred white text, wrapped inside the given box.
    list().addTextBoxWrapped(x1, y1, x2, y2, kCentre, kWhite, 1, "%s", s.c_str());
}

std::string filled(const char* format, const char* a, const char* b = "", const char* c = "")
{
    char buffer[512];
    // Formats into 512 bytes and cuts longer text. Arguments beyond the format's %s count are
    // ignored, which lets one helper serve one, two or three names.
    std::snprintf(buffer, sizeof buffer, format, a, b, c);
    return buffer;
}

void drawQualificationNotes(int32_t id)
{
    // Each matching id adds its note, and several can stack; for example, 522 with
    // g_nextSeasonHas505 set gets the qualification line at y 550 and the league note at y 600.
    if (id == 520)
        wrapped(252, 600, 974, 750,
                filled("Winning the %s three years in a row will lead to the country being given Test Match status "
                       "for a period of at least 18 months at the expense of the worst performing nation currently "
                       "in the World Test Championship",
                       competitionName(520)));
    if (id == 531 && g_nextSeasonHas508)
        wrapped(252, 550, 974, 750, filled("The top two sides will qualify for the next %s", competitionName(508)));
    if (id == 521 && g_nextSeasonHas505 && !g_nextSeasonHas508)
        wrapped(252, 550, 974, 750,
                filled("The top four sides will all qualify for the next %s", competitionName(505)));
    if (id == 522 && g_nextSeasonHas505)
        wrapped(252, 550, 974, 750, filled("The top two sides will qualify for the next %s", competitionName(505)));
    if (id >= 521 && id <= 526) {
        const std::string first = competitionName(505);
        wrapped(252, 600, 974, 750,
                filled("The World Cricket League structure enables lower ranked countries to rise to a position "
                       "from where they can qualify for the %s and %s competitions",
                       first.c_str(), competitionName(508)));
    }
    if (id == 527) {
        const std::string self = competitionName(527);
        wrapped(252, 600, 974, 715,
                filled("Winning the %s results in promotion to the %s. From which Test Match status can be earnt",
                       self.c_str(), competitionName(520)));
        const std::string test = competitionName(520);
        wrapped(252, 650, 974, 770,
                filled("Finishing last in the %s will result in removal from the competition to be replaced by the "
                       "highest placed country in the World Cricket League not already playing Test cricket or in "
                       "the %s or %s",
                       self.c_str(), test.c_str(), self.c_str()));
    }
}

} // namespace

void drawTournamentView()
{
    // The title is the name of the competition record whose id matches the tournament's, followed
    // by the year. The host line appears only when a host is set.
    const CTournament& t = *shownTournament();
    const CCompetition& c = db_competitions.empty() ? *shownCompetition()
                                                    : getCompetition(getCompetitionIndex(t.mi_id));
    list().addText(512, 15, kCentre, kWhite, 2, "%s %d", c.ms_name, t.mi_year);
    if (t.mi_host != -1)
        list().addText(512, 53, kCentre, kWhite, 1, "In %s", countryName(t.mi_host));
    // Notes and tables belong to the standings view only, and the tables also wait until
    // mi_curstage reaches 1.
    if (g_competitionView != kCompViewStandings)
        return;
    drawQualificationNotes(g_selectedCompetition);
    if (t.mi_curstage < 1)
        return;
    const int32_t group = g_competitionGroup;
    // Stage 1 draws the selected first-stage group for the listed formats, 8 the selected
    // second-stage group (or a message when the index is out of range), 3 the overall table and 4
    // the knockout. Other stages draw nothing.
    switch (g_competitionStage) {
    case 1: {
        const int f = c.mi_format;
        const bool known = f == 1 || f == 2 || f == 3 || f == 4 || f == 5 || f == 7 || f == 8 || f == 9;
        if (known && group >= 0 && group < static_cast<int32_t>(t.mvo_firstStage.size()))
            drawGroupTable(c, t.mvo_firstStage[static_cast<size_t>(group)].mvo_rows, false);
        break;
    }
    case 8:
        if (group >= 0 && group < static_cast<int32_t>(t.mvo_secondStage.size()))
            drawGroupTable(c, t.mvo_secondStage[static_cast<size_t>(group)].mvo_rows, true);
        else
            text(230, 170, kLeft, kYellow, 1, "No data to show");
        break;
    case 3: drawOverallTable(t); break;
    case 4: drawTournamentKnockout(t); break;
    default: break;
    }
}

void drawRankingTableViews()
{
    const CCompetition& c = *shownCompetition();
    const int32_t id = g_selectedCompetition;
    text(512, 15, kCentre, kWhite, 2, c.ms_name);
    if (g_competitionView == kCompViewStandings) {
        fill(182, 188, 1009, 190, kWhite);
        text(320, 166, kLeft, kHeading, 1, "Team");
        text(570, 166, kCentre, kHeading, 1, "Matches");
        text(670, 166, kCentre, kHeading, 1, "Points");
        text(770, 166, kCentre, kYellow, 1, "Rating");
        const std::vector<CStandingsRow> rows = sortedStandingsCopy(c);
        // Shows the first ten sides of the sorted copy. Points and matches come from the ranking
        // helpers for this id, and the rating is derived from those two.
        for (int i = 0; i < std::min(10, static_cast<int>(rows.size())); ++i) {
            const CStandingsRow& row = rows[static_cast<size_t>(i)];
            const int y = 195 + 40 * i;
            band(182, y - 5, 1009, y + 34);
            logo(row.mi_team, 0, 200, y - 5);
            text(290, y, kLeft, userSide(row.mi_team) ? kYellow : kWhite, 1, countryName(row.mi_team));
            const int32_t points = rankingPoints(row, id);
            const int32_t matches = rankingMatches(row, id);
            number(570, y, kCentre, kWhite, matches);
            number(670, y, kCentre, kWhite, points);
            number(770, y, kCentre, kYellow, rankingRating(points, matches));
        }
        if (id == 500)
            band(182, 598, 1009, 682);
        if (id == 501 && g_nextSeasonHas507)
            list().addText(230, 600, kLeft, kWhite, 1,
                           "The top eight countries as of the end of this season will qualify for the next %s",
                           competitionName(507));
    } else if (g_competitionView == kCompViewFutureSeries) {
        list().addText(512, 53, kCentre, kWhite, 1, "Tours in %s", seasonName(g_competitionSeason));
        fill(183, 188, 989, 190, kWhite);
        text(200, 166, kLeft, kHeading, 4, "Date");
        text(350, 166, kLeft, kHeading, 4, "Tour details");
        // Lists future tours of the selected season, 25 per page from the scroll value; ids whose
        // tour index falls outside db_tours are skipped.
        const int n = static_cast<int>(g_competitionFutureTours.size());
        if (n == 0) {
            band(182, 190, 989, 212);
            text(350, 190, kLeft, kWhite, 1, "No fixtures to show");
        }
        for (int i = 0; i < std::min(25, n); ++i) {
            const int k = scrollValue() + i;
            if (k >= n || db_tours.empty())
                continue;
            const int32_t index = getTourIndex(g_competitionFutureTours[static_cast<size_t>(k)]);
            if (index < 0 || index >= static_cast<int32_t>(db_tours.size()))
                continue;
            const CTour& tour = db_tours[static_cast<size_t>(index)];
            const int y = 190 + 20 * i;
            band(182, y, 989, y + 19);
            // The month and year come from a date built from the tour's season and start day.
            CDate date;
            makeSeasonDate(tour.mi_season, tour.mi_startDay, date);
            list().addText(200, y, kLeft, kWhite, 1, "%s %d", monthName(&date), date.mi_year);
            const std::string host = countryName(tour.mi_host);
            list().addText(350, y, kLeft, kWhite, 1, "%s host %s", host.c_str(), countryName(tour.mi_visitor));
        }
    } else if (g_competitionView == kCompViewSeries) {
        fill(183, 188, 989, 190, kWhite);
        text(200, 166, kLeft, kHeading, 4, "Date");
        text(380, 166, kLeft, kHeading, 4, "Tour details");
        text(700, 166, kLeft, kHeading, 4, "Status");
        const int n = static_cast<int>(g_competitionSeriesIds.size());
        if (n == 0) {
            band(182, 190, 989, 212);
            text(380, 190, kLeft, kWhite, 1, "No results to show");
        }
        // Each series row shows its start month and year, the detail text for both sides and the
        // series' state in yellow, 25 per page.
        for (int i = 0; i < std::min(25, n); ++i) {
            const int k = scrollValue() + i;
            if (k >= n || db_series.empty())
                continue;
            const CSeries& series = getSeries(getSeriesIndex(g_competitionSeriesIds[static_cast<size_t>(k)]));
            const int y = 190 + 20 * i;
            band(182, y, 989, y + 19);
            list().addText(200, y, kLeft, kWhite, 1, "%s %d", monthName(&series.mo_startDate),
                           series.mo_startDate.mi_year);
            const std::string first = countryName(series.mi_side1);
            text(380, y, kLeft, kWhite, 1, seriesDetailText(series, first.c_str(), countryName(series.mi_side2)));
            text(700, y, kLeft, kYellow, 1, series.stateText());
        }
    }
}

void competitionScreen_draw()
{
    // Each redraw starts from an empty list: first the frame, then the heading or tables for the
    // competition's kind, then the selected shared view.
    list().clear();
    drawFrame();
    const int32_t id = g_selectedCompetition;
    const CCompetition& c = *shownCompetition();
    if (isTournamentId(id)) {
        drawTournamentView();
    } else if (isRankingTableId(id)) {
        drawRankingTableViews();
    } else {
        drawOrdinaryHeading(c);
        if (g_competitionView == kCompViewStandings)
            drawOrdinaryStandings(c);
    }
    // The standings view is drawn by the branch above; the views here are the same for every kind
    // of competition.
    switch (g_competitionView) {
    case kCompViewTeamStats: drawTeamStats(); break;
    case kCompViewFixtures: drawFixtures(); break;
    case kCompViewHistory: drawHistory(c); break;
    case kCompViewRules: drawRules(c); break;
    case kCompViewPlayerStats: drawPlayerStats(c); break;
    default: break;
    }
}

/*
 * Runs one match of a user-defined series outside the day calendar. startCustomSeriesMatch copies
 * the fixture template with the current entry's two sides and starts the match. It then overrides
 * the format, session times, overs and dates, taking them from the kHours row whose kind equals
 * the entry's format. A match with a user side then opens the pre-match screen; any other match is
 * played out at once and passed to finishCustomSeriesMatch. That function records statistics, the
 * entry's result, the running score, the status text and the format's records, then archives
 * db_matches element 0. Every index into db_customMatches goes through validCursor.
 */
#include "career/custom_series_play.h"

#include "world/cricket.h"
#include "career/day_steps.h"
#include "world/shell_seam.h"
#include "competitions/custom_series.h"
#include "data/tables.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "people/country.h"
#include "people/player.h"
#include "platform/log.h"
#include "stats/match_records.h"
#include "data/helpers.h"
#include "match/bowl_plan.h"
#include "match/finished_match.h"

namespace {
// Every field is zero except the tour id, which is -1; the fixture number 0 is what
// startCustomSeriesMatch later passes to startMatchFromFixture.
CFixture makeCustomSeriesFixture()
{
    CFixture fixture;
    fixture.mi_homeTeam = 0;
    fixture.mi_awayTeam = 0;
    fixture.mi_compo = 0;
    fixture.mi_round = 0;
    fixture.mi_number = 0;
    fixture.mi_state = 0;
    fixture.mi_ground = 0;
    fixture.mo_date = CDate();
    fixture.mi_tourId = -1;
    fixture.mi_matchId = 0;
    fixture.mi_resultType = 0;
    fixture.mi_margin = 0;
    fixture.mi_winner = 0;
    return fixture;
}

// The negative test comes before the size_t cast, so an index of -1 cannot wrap into a huge value.
bool validCursor()
{
    return g_customMatchIndex >= 0 && static_cast<size_t>(g_customMatchIndex) < db_customMatches.size();
}

// The most engine stops a computer-only series match may take: far more
// than a five-day match needs.
constexpr int kPlayOutStopLimit = 100000;

// One row per format. `kind` is compared with the entry's format, and type, length and bowler
// overs are copied to the match. `times` holds {hour, minute} pairs in the order start, lunch, end
// of lunch, tea, end of tea, close.
struct MatchHours {
    int32_t kind, type, length, bowlerOvers;
    int32_t times[6][2];
};

const MatchHours kHours[] = {
    {802, 1, 5, 10, {{11, 0}, {13, 0}, {13, 40}, {15, 14}, {16, 0}, {18, 0}}},
    {803, 2, 50, 10, {{13, 0}, {23, 0}, {23, 30}, {23, 40}, {23, 45}, {23, 49}}},
    {807, 8, 20, 4, {{17, 30}, {23, 0}, {23, 30}, {23, 40}, {23, 45}, {23, 49}}},
};

// Seconds are always zeroed, so every session boundary falls on a whole minute.
void setTime(CDate& date, int32_t hour, int32_t minute)
{
    date.mi_hour = hour;
    date.mi_minute = minute;
    date.mi_second = 0;
}
} // namespace

const CFixture g_customSeriesFixture = makeCustomSeriesFixture();

bool isTeamSelectionLegal()
{
    if (!validCursor())
        return false;
    const CCustomMatch& entry = db_customMatches[static_cast<size_t>(g_customMatchIndex)];
    // Only mb_userSide1 equal to exactly 1 selects side 1; any other value tests side 2.
    const int32_t side = entry.mb_userSide1 == 1 ? entry.mi_side1 : entry.mi_side2;
    if (!countryExists(side))
        return false;
    const CCountry& country = db_countries[static_cast<size_t>(getCountryIndex(side))];
    const int32_t format = country.mi_xiFormat;
    bool legal = true;
    // The loops below do not stop at the first failure, and they change nothing; the result is the
    // same either way.
    if (format >= 0 && format < kFormats) {
        for (int slot = 0; slot < kXiSlots; ++slot) {
            const int32_t player = country.mi_xi[format][slot];
            if (player < 0 || static_cast<size_t>(player) >= db_players.size() ||
                db_players[static_cast<size_t>(player)].mb_injured)
                legal = false;
        }
        for (int role = 0; role < kRoleSlots; ++role)
            if (country.mi_roleSlots[format][role] < 0)
                legal = false;
        // Slots 2 and 3 must name different players. Player 0 is accepted in any role slot, since
        // only negative values fail.
        if (country.mi_roleSlots[format][2] == country.mi_roleSlots[format][3])
            legal = false;
    } else {
        // A format outside the tables has no eleven to field.
        legal = false;
    }
    return legal;
}

void startCustomSeriesMatch()
{
    if (!validCursor() || !g_cricket) {
        logMessage("No custom-series match at index %d", g_customMatchIndex);
        return;
    }
    CCricket& game = *g_cricket;
    const int i = g_customMatchIndex;
    game.mi_gameMode = kGameModeCustomSeries;
    CCustomMatch& entry = db_customMatches[static_cast<size_t>(i)];

    // The list is emptied so that the one fixture pushed here, numbered 0, is the only one
    // startMatchFromFixture can find.
    db_fixtures.clear();
    CFixture fixture = g_customSeriesFixture;
    fixture.mi_homeTeam = entry.mi_side1;
    fixture.mi_awayTeam = entry.mi_side2;
    db_fixtures.push_back(fixture);
    startMatchFromFixture(game, fixture.mi_number);
    // If no match was created, the entry's state stays as it was.
    if (db_matches.empty())
        return;
    CMatch& match = *db_matches.front();
    match.mb_commentary = 1;

    // The loop has no break, but the kinds in the table are distinct, so at most one row applies.
    // An unknown format keeps what startMatchFromFixture set.
    for (const MatchHours& hours : kHours) {
        if (hours.kind != entry.mi_format)
            continue;
        match.mi_type = hours.type;
        match.mi_setUpType = hours.type;
        match.mi_length = hours.length;
        CPlayingConditions& pc = match.mc_playingConditions;
        pc.mi_maxBowlerOvers = hours.bowlerOvers;
        CDate* times[6] = {&pc.mc_startOfPlay, &pc.mc_lunch, &pc.mc_endOfLunch,
                           &pc.mc_tea, &pc.mc_endOfTea, &pc.mc_closeOfPlay};
        for (int k = 0; k < 6; ++k)
            setTime(*times[k], hours.times[k][0], hours.times[k][1]);
        match.mi_sidesKind = 1;
        match.mb_resultRequired = 0;
    }

    g_watchedMatch = 0;
    // These overrides apply whatever the format, after the table row.
    match.mc_playingConditions.mi_oversInDay = 90;
    match.mi_oversLeftToday = 90;
    match.mc_playingConditions.mi_oversDeductedAtChange = 2;
    match.mc_playingConditions.mi_newBallOvers = 80;
    match.mi_followOnMargin = 200;
    match.mi_startKey = 999;
    match.mb_userSide1 = entry.mb_userSide1;
    match.mb_userSide2 = entry.mb_userSide2;

    // The month is 12 unless side 1's country is in region group 4, which gives 6. Start, clock
    // and game date then share day 5 at 11:00, and the end is day 9 at 18:00.
    int32_t month = 12;
    if (countryExists(entry.mi_side1) &&
        db_countries[static_cast<size_t>(getCountryIndex(entry.mi_side1))].mi_regionGroup == 4)
        month = 6;
    CDate start = match.mc_startDate;
    start.mi_day = 5;
    start.mi_month = month;
    start.mi_year = 2011;
    setTime(start, 11, 0);
    match.mc_startDate = start;
    match.mc_clock.mi_day = 5;
    match.mc_clock.mi_month = month;
    match.mc_clock.mi_year = 2011;
    setTime(match.mc_clock, 11, 0);
    CDate end = match.mc_endDate;
    end.mi_day = 9;
    end.mi_month = month;
    end.mi_year = 2011;
    setTime(end, 18, 0);
    match.mc_endDate = end;
    game.mo_date.mi_day = 5;
    game.mo_date.mi_month = month;
    game.mo_date.mi_year = 2011;
    setTime(game.mo_date, 11, 0);

    // State 1 marks the entry as in progress; finishCustomSeriesMatch sets 2.
    entry.mi_state = 1;
    g_customMatchIndex = i;
    g_steppedMatch = 0;

    // With a user side, the match is left running and finished later from the match screens.
    if (entry.mb_userSide1 || entry.mb_userSide2) {
        shellSeam().setScreen(kScreenPreMatch);
        return;
    }

    match.mb_stepped = 0;
    match.mb_commentary = 1;
    // Each pass forces the state back to play and runs to the next stop. Each close of play moves
    // the game day on by one. After kPlayOutStopLimit passes the loop logs and gives up, but the
    // match is still finished and archived.
    int stops = 0;
    while (match.mi_state != kStateMatchOver) {
        if (++stops > kPlayOutStopLimit) {
            logMessage("Custom-series match %d stopped after %d stops without a result", match.mi_id, kPlayOutStopLimit);
            break;
        }
        match.mi_state = kStatePlay;
        match.mi_playState = kStatePlay;
        g_steppedMatch = 0;
        match.playToNextStop();
        if (match.mi_state == kStateCloseOfPlay)
            game.mo_date.mi_day += 1;
    }
    for (CInnings& innings : match.mc_innings)
        innings.findTopPerformers();
    finishCustomSeriesMatch();
}

void finishCustomSeriesMatch()
{
    if (db_matches.empty())
        return;
    CMatch* match = db_matches.front();
    if (match->mb_userSide1 || match->mb_userSide2) {
        selectFormatTables(match->mi_type);
        if (g_curFieldSetups)
            removeTemporaryFieldSetups(*g_curFieldSetups);
    }
    updateCareerStats(*match);
    match->computeInningsTotals();

    // The series score: wins of side 1 and 2, draws, ties, the length.
    int32_t* score = g_customSeriesScore;
    if (validCursor()) {
        CCustomMatch& row = db_customMatches[static_cast<size_t>(g_customMatchIndex)];
        row.mi_state = 2;
        // A zero winner counts as no winner. Result 4 is stored as row result 3 and counted in
        // score[2]; result 3 is stored as 4 and counted in score[3]. Any other outcome marks the
        // row finished but leaves the score unchanged.
        if (match->mi_winner == match->mi_team1 && match->mi_winner != 0) {
            row.mi_result = 1;
            ++score[0];
        } else if (match->mi_winner == match->mi_team2 && match->mi_winner != 0) {
            row.mi_result = 2;
            ++score[1];
        } else if (match->mi_result == 4) {
            row.mi_result = 3;
            ++score[2];
        } else if (match->mi_result == 3) {
            row.mi_result = 4;
            ++score[3];
        }
    }
    const int32_t n = score[4];
    const int32_t w1 = score[0];
    const int32_t w2 = score[1];
    // For example, with score[4] = 3, one win for side 1 and nothing else, 1 < 3 keeps the series
    // going: "<side 1> lead the 3 match series 1-0". After a 2-1 finish the text reads "won".
    const bool goesOn = w1 + w2 + score[2] + score[3] < n;
    char side1[64];
    char side2[64];
    // Names are copied into 64-byte buffers and truncated if longer.
    snprintf(side1, sizeof side1, "%s", match->getSideName(match->mi_team1));
    snprintf(side2, sizeof side2, "%s", match->getSideName(match->mi_team2));
    if (w1 > w2)
        snprintf(g_customSeriesStatus, sizeof g_customSeriesStatus,
                 goesOn ? "%s lead the %d match series %d-%d" : "%s won the %d match series %d-%d", side1, n, w1, w2);
    else if (w2 > w1)
        snprintf(g_customSeriesStatus, sizeof g_customSeriesStatus,
                 goesOn ? "%s lead the %d match series %d-%d" : "%s won the %d match series %d-%d", side2, n, w2, w1);
    else
        snprintf(g_customSeriesStatus, sizeof g_customSeriesStatus,
                 goesOn ? "The %d match series is level at %d-%d" : "The %d match series was drawn %d-%d", n, w1, w2);

    // The sides keep no series or tour results of their own, and a custom
    // series is no series or tour of the calendar: the score above is its
    // only series record.
    switch (filedMatchType(*match)) {
    // Only match types 1, 2 and 8 have custom record tables; any other type leaves every record
    // alone.
    case 1: updateRecordsFromMatch(db_customTestRecords, *match, -1); break;
    case 2: updateRecordsFromMatch(db_customOdiRecords, *match, -1); break;
    case 8: updateRecordsFromMatch(db_customT20Records, *match, -1); break;
    default: break;
    }
    // The match pointer moves from db_matches to the archive: it is erased from the front of the
    // live list without being deleted.
    clearPlayingToday(*match);
    db_archivedMatches.push_back(match);
    db_matches.erase(db_matches.begin());
}

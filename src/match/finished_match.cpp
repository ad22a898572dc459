// A finished match written into the rest of the game: statistics, the
// competition it belongs to, gate receipts, records stores, rankings,
// head-to-head rows, the sides' playing-today flags and the result news.

#include "match/finished_match.h"

#include "world/cricket.h"
#include "competitions/match_results.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/match.h"
#include "match/match_texts.h"
#include "platform/log.h"
#include "platform/random.h"
#include "stats/match_records.h"

namespace {

// Side ids from 1000 up are clubs and lower ids are international sides. Gate receipts, records
// stores and the type of an unknown set-up all split on this.
constexpr int32_t kFirstClubId = 1000;

bool isClubSide(int32_t side)
{
    return side >= kFirstClubId;
}

// Compares the two pairs in either order, so sides (3, 7) match a pairing of (7, 3).
bool sameSides(int32_t a1, int32_t a2, int32_t b1, int32_t b2)
{
    return (a1 == b1 && a2 == b2) || (a1 == b2 && a2 == b1);
}

// The result of the match in the competition, tournament or series it
// belongs to. An id that no table holds is passed over with a log line.
void recordInCompetition(const CMatch& match, const CMatchResultFigures& figures)
{
    const int32_t c = match.mi_competition;
    // The competition id picks the table. Below 490 it is a competition. From 505 to 549, except
    // 509, it is a tournament. From 600 up it is a series. Ids 490 to 504, 509 and 550 to 599
    // record nothing.
    if (c < 490) {
        if (!competitionExists(c)) {
            logMessage("processFinishedMatch: no competition %d for match %d", c, match.mi_id);
            return;
        }
        recordCompetitionResult(getCompetition(getCompetitionIndex(c)), figures);
        return;
    }
    if (c >= 505 && c <= 549 && c != 509) {
        if (db_tournaments.empty())
            return;
        if (!tournamentExists(c)) {
            logMessage("processFinishedMatch: no tournament %d for match %d", c, match.mi_id);
            return;
        }
        recordTournamentResult(getTournament(getTournamentIndex(c)), figures);
        return;
    }
    if (c < 600)
        return;

    // The row found at the looked-up index must carry the id itself. Any other row, or an empty
    // series table, is treated as no such series.
    if (db_series.empty() || getSeries(getSeriesIndex(c)).mi_id != c) {
        logMessage("processFinishedMatch: no series %d for match %d", c, match.mi_id);
        return;
    }
    CSeries& series = getSeries(getSeriesIndex(c));
    // Series formats 1 and 3 go through the three-country tables and pairings, formats 0 and 2
    // straight to the series, and any other format records nothing.
    switch (series.mi_format) {
    case 1:
    case 3: {
        // A one-day series may be a three-country series (its pairings carry
        // format 3): its table first.
        for (CTriSeries& table : db_triSeries) {
            // There is no break, so every three-country table with this id gets the result.
            if (table.mi_id == c)
                recordTriSeriesResult(table, figures);
        }
        // A three-country series: the pairing of the two sides, not the
        // series the id names first.
        bool pairing = false;
        // The first series row with this id, a positive three-country id and the same two sides in
        // either order takes the result. Without one, the series found by the id takes it.
        for (CSeries& s : db_series) {
            if (s.mi_id == c && s.mi_triSeriesId > 0 &&
                sameSides(s.mi_side1, s.mi_side2, match.mi_team1, match.mi_team2)) {
                recordInternationalResult(s, match.mi_winner, match.mi_result);
                pairing = true;
                break;
            }
        }
        if (!pairing)
            recordInternationalResult(series, match.mi_winner, match.mi_result);
        break;
    }
    case 0:
    case 2:
        recordInternationalResult(series, match.mi_winner, match.mi_result);
        break;
    default:
        break;
    }
}

// A share of the gate into a club's balance and its receipts of the month.
void payGate(int32_t side, float share, float amount)
{
    // International sides take no share of the gate.
    if (!isClubSide(side))
        return;
    if (!teamExists(side)) {
        logMessage("processFinishedMatch: no club %d for gate receipts", side);
        return;
    }
    CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(side))];
    // With an amount of 2000 and team1's share of 0.85, the club gets 1700; team2, with 0.15, gets
    // 300.
    const float paid = share * amount;
    club.mf_balance += paid;
    // Without the game object the month is 0, so only the balance changes. A month outside 1..12
    // never indexes the monthly receipts.
    const int32_t month = g_cricket != nullptr ? g_cricket->mo_date.mi_month : 0;
    if (month >= 1 && month <= 12)
        club.mf_gateReceipts[month - 1] += paid;
}

void collectGateReceipts(const CMatch& match)
{
    int32_t base;
    // Only the first-class, one-day and twenty-over club and youth types collect a gate. Tests,
    // one-day internationals and other types return with nothing paid.
    switch (filedMatchType(match)) {
    case kMatchFirstClass:
    case kMatchYouthMultiDay: base = 1800; break;
    case kMatchOneDay:
    case kMatchYouthOneDay: base = 2050; break;
    case kMatchTwenty:
    case kMatchYouthTwenty: base = 3550; break;
    default: return;
    }
    // One amount is drawn per match and split between the sides. For example, a one-day base of
    // 2050 less a draw of 50 gives 2000.
    const float amount = static_cast<float>(base - randomDraw(200));
    payGate(match.mi_team1, 0.85f, amount);
    payGate(match.mi_team2, 0.15f, amount);
}

// Two of an international side's records stores updated from the match.
void updateCountryStores(const CMatch& match, int32_t side, int allTime, int season)
{
    // Club sides have no country stores. The call for a club ends here, while the matching club
    // call does the work.
    if (isClubSide(side))
        return;
    if (!countryExists(side)) {
        logMessage("processFinishedMatch: no international side %d for records", side);
        return;
    }
    CCountry& country = db_countries[static_cast<size_t>(getCountryIndex(side))];
    // The two indices name the all-time and season stores of the format: 0 and 3 for the longer
    // game, 1 and 4 for one-day, 2 and 5 for twenty-over.
    updateRecordsFromMatch(country.mo_records[allTime], match, side);
    updateRecordsFromMatch(country.mo_records[season], match, side);
}

// Two of a club's records stores updated from the match; a side that is not
// a club has none.
void updateClubStores(const CMatch& match, int32_t side, int allTime, int season)
{
    if (!isClubSide(side))
        return;
    if (!teamExists(side)) {
        logMessage("processFinishedMatch: no club %d for records", side);
        return;
    }
    CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(side))];
    updateRecordsFromMatch(club.mo_records[allTime], match, side);
    updateRecordsFromMatch(club.mo_records[season], match, side);
}

void updateRecordsAndRankings(const CMatch& match)
{
    // Chosen by the filed type, not the played type. Only the three international types update
    // player rankings and head-to-head rows. The ranking argument is the type number (1, 2 or 8).
    // Types not listed update nothing.
    switch (filedMatchType(match)) {
    case kMatchTest:
        updateCountryStores(match, match.mi_team1, 0, 3);
        updateCountryStores(match, match.mi_team2, 0, 3);
        updateRecordsFromMatch(db_testRecords, match, -1);
        updateRecordsFromMatch(db_firstClassRecords, match, -1);
        updatePlayerRankingsFromMatch(1, match);
        updateHeadToHeadRecords(match);
        break;
    case kMatchFirstClass:
        updateRecordsFromMatch(db_firstClassRecords, match, -1);
        updateClubStores(match, match.mi_team1, 0, 3);
        updateClubStores(match, match.mi_team2, 0, 3);
        break;
    case kMatchOdi:
        updateCountryStores(match, match.mi_team1, 1, 4);
        updateCountryStores(match, match.mi_team2, 1, 4);
        updateRecordsFromMatch(db_odiRecords, match, -1);
        updateRecordsFromMatch(db_listARecords, match, -1);
        updatePlayerRankingsFromMatch(2, match);
        updateHeadToHeadRecords(match);
        break;
    case kMatchOneDay:
        updateRecordsFromMatch(db_listARecords, match, -1);
        updateClubStores(match, match.mi_team1, 1, 4);
        updateClubStores(match, match.mi_team2, 1, 4);
        break;
    case kMatchTwenty:
        updateClubStores(match, match.mi_team1, 2, 5);
        updateClubStores(match, match.mi_team2, 2, 5);
        updateRecordsFromMatch(db_t20Records, match, -1);
        break;
    case kMatchT20i:
        updatePlayerRankingsFromMatch(8, match);
        updateCountryStores(match, match.mi_team1, 2, 5);
        updateCountryStores(match, match.mi_team2, 2, 5);
        updateRecordsFromMatch(db_t20iRecords, match, -1);
        updateRecordsFromMatch(db_t20Records, match, -1);
        updateHeadToHeadRecords(match);
        break;
    default:
        break;
    }
}

// A missing club is only logged, so the other side of the match is still cleared.
void clearClubPlayingToday(int32_t side)
{
    if (teamExists(side))
        db_teams[static_cast<size_t>(getTeamIndex(side))].mb_playingToday = 0;
    else
        logMessage("processFinishedMatch: no club %d to clear", side);
}

void clearCountryPlayingToday(int32_t side)
{
    if (countryExists(side))
        db_countries[static_cast<size_t>(getCountryIndex(side))].mb_playingToday = 0;
    else
        logMessage("processFinishedMatch: no international side %d to clear", side);
}


// The head-to-head format key: 0, 1 or 2 for the three international types and -1 for any other.
// findOrAddIntRecord matches and creates rows by it.
int32_t formatOfMatchType(int32_t type)
{
    switch (type) {
    case kMatchTest: return 0;
    case kMatchOdi: return 1;
    case kMatchT20i: return 2;
    default: return -1;
    }
}

// The winner is checked first, then the loser. A side that is neither counts a draw for results 3
// or 4 and a no result for result 6. Any other result leaves the row unchanged.
void countResult(CIntRecord& row, const CMatch& match, int32_t side)
{
    if (side == match.mi_winner)
        ++row.mi_won;
    else if (side == match.mi_loser)
        ++row.mi_lost;
    else if (match.mi_result == 3 || match.mi_result == 4)
        ++row.mi_drawn;  // a tie is counted with the draws
    else if (match.mi_result == 6)
        ++row.mi_noResult;
}

// Any started innings can raise the highest total. Only an innings with ten dismissed batting
// lines can set the lowest.
void noteTotal(CIntRecord& row, const CInnings& innings)
{
    const int32_t total = innings.getTotal();
    if (total > row.mi_highestTotal)
        row.mi_highestTotal = total;
    int32_t out = 0;
    for (const CBattingRecord& line : innings.mc_batting)
        if (line.mi_dismissal > 0)
            ++out;
    // A lowest total below 1 means none yet, since new rows start at -1. The first all-out total
    // therefore always replaces it.
    if (out == 10 && (row.mi_lowestTotal < 1 || total < row.mi_lowestTotal))
        row.mi_lowestTotal = total;
}

} // namespace

int32_t filedMatchType(const CMatch& match)
{
    if (match.mi_setUpType != 0)
        return match.mi_setUpType;
    // A match whose set-up type is not known (a save written before the type
    // was kept): one between two clubs is theirs, any other as played.
    if (match.mi_type == kMatchT20i && isClubSide(match.mi_team1) && isClubSide(match.mi_team2))
        return kMatchTwenty;
    return match.mi_type;
}

void clearPlayingToday(const CMatch& match)
{
    // Kind 0 is two clubs, 1 is two international sides, and 2 is a club as team1 against an
    // international side as team2. Any other kind clears nothing.
    switch (match.mi_sidesKind) {
    case 0:
        clearClubPlayingToday(match.mi_team1);
        clearClubPlayingToday(match.mi_team2);
        break;
    case 1:
        clearCountryPlayingToday(match.mi_team1);
        clearCountryPlayingToday(match.mi_team2);
        break;
    case 2:
        clearClubPlayingToday(match.mi_team1);
        clearCountryPlayingToday(match.mi_team2);
        break;
    default:
        break;
    }
}

int32_t findOrAddIntRecord(int32_t side, int32_t opponent, int32_t matchType)
{
    const int32_t format = formatOfMatchType(matchType);
    int32_t found = -1;
    // The scan has no break, so when several rows match, the last one found is returned.
    for (size_t i = 0; i < db_intRecords.size(); ++i) {
        const CIntRecord& row = db_intRecords[i];
        if (row.mi_team == side && row.mi_opponent == opponent && row.mi_format == format)
            found = static_cast<int32_t>(i);
    }
    if (found >= 0)
        return found;
    // A new row starts with both ids at -1 and the lowest total at -1, meaning no all-out total
    // yet. Because it is appended, its index is the last one.
    CIntRecord row;
    row.mi_format = format;
    row.mi_team = side;
    row.mi_opponent = opponent;
    row.mi_idA = -1;
    row.mi_idB = -1;
    row.mi_lowestTotal = -1;
    db_intRecords.push_back(row);
    return static_cast<int32_t>(db_intRecords.size()) - 1;
}

void updateHeadToHeadRecords(const CMatch& match)
{
    const int32_t type = filedMatchType(match);
    const int32_t a = findOrAddIntRecord(match.mi_team1, match.mi_team2, type);
    const int32_t b = findOrAddIntRecord(match.mi_team2, match.mi_team1, type);
    // References are taken only after both lookups. The second lookup may append and move the
    // vector, which would leave a reference from the first lookup dangling.
    CIntRecord& rowA = db_intRecords[static_cast<size_t>(a)];
    CIntRecord& rowB = db_intRecords[static_cast<size_t>(b)];
    countResult(rowA, match, match.mi_team1);
    countResult(rowB, match, match.mi_team2);
    for (const CInnings& innings : match.mc_innings) {
        if (!innings.mb_started)
            continue;
        // Innings are matched to a row by the batting side. An innings batted by neither side
        // touches no row.
        if (innings.mi_battingTeam == match.mi_team1)
            noteTotal(rowA, innings);
        else if (innings.mi_battingTeam == match.mi_team2)
            noteTotal(rowB, innings);
    }
}

void processFinishedMatch(int32_t matchIndex)
{
    if (matchIndex < 0 || static_cast<size_t>(matchIndex) >= db_matches.size())
        return;
    CMatch* match = db_matches[static_cast<size_t>(matchIndex)];
    // Only a match in the finished state is processed. A null entry or any other state returns
    // with nothing changed.
    if (match == nullptr || match->mi_state != kStateMatchOver)
        return;

    // The user's temporary field setups of the match go.
    if (match->mb_userSide1 || match->mb_userSide2) {
        // The match's format tables are selected first, so the temporary setups are removed from
        // that format's field setup table.
        selectFormatTables(match->mi_type);
        removeTemporaryFieldSetups(*g_curFieldSetups);
    }

    updateCareerStats(*match);
    // Computes the side totals before the figures copy them from mi_sideTotals below.
    match->computeInningsTotals();

    CMatchResultFigures figures;
    figures.mi_side1 = match->mi_team1;
    figures.mi_side2 = match->mi_team2;
    figures.mi_winner = match->mi_winner;
    figures.mi_result = match->mi_result;
    for (int i = 0; i < 4; ++i)
        figures.mi_bonus[i] = match->mi_bonusPoints[i];
    // The four side totals are, in order, side 1's runs and balls, then side 2's runs and balls.
    figures.mi_side1Runs = match->mi_sideTotals[0];
    figures.mi_side1Balls = match->mi_sideTotals[1];
    figures.mi_side2Runs = match->mi_sideTotals[2];
    figures.mi_side2Balls = match->mi_sideTotals[3];
    for (const CInnings& innings : match->mc_innings) {
        if (!innings.mb_started)
            continue;
        int32_t out = 0;
        for (const CBattingRecord& line : innings.mc_batting)
            if (line.mi_dismissal > 0)
                ++out;
        // Wickets are dismissed batting lines. Unlike the head-to-head rows, an innings not batted
        // by team1 is counted for side 2.
        if (innings.mi_battingTeam == match->mi_team1)
            figures.mi_side1Wickets += out;
        else
            figures.mi_side2Wickets += out;
    }

    // The steps run in this order, and the result news is posted last with the match's index.
    recordInCompetition(*match, figures);
    collectGateReceipts(*match);
    updateRecordsAndRankings(*match);
    clearPlayingToday(*match);
    postMatchResultNews(matchIndex);
}

/*
 * Keeps each standings row's counters, streaks and derived figures, and orders a competition's
 * table. It also reads and writes the fixed-size images of rows, round dates, history entries and
 * events. sortStandings picks its comparator by id first: tables 500, 501 and 509 sort by rating,
 * and any other id above 499 is left unsorted. Below 500 it goes by format and points system.
 * updatePositions numbers rows in vector order, so positions match the table only after a sort.
 * Each read and write pair goes through one shared field-list template, so the two always use the
 * same field order.
 */
#include "competitions/competition.h"

#include <algorithm>

#include "data/byte_io.h"
#include "data/tables.h"

CCompetition::CCompetition()
{
    // -1 marks an empty team slot; lookups and placeInFirstEmpty test for it.
    for (int32_t& slot : mai_teams)
        slot = -1;
    // Every knockout slot also starts at -1, the value the knockout placement looks for when
    // filling a slot.
    for (int32_t& slot : mai_knockout)
        slot = -1;
}

int32_t CCompetition::teamCount() const
{
    // A negative count gives 0 and anything above 64 gives 64, so loops bounded by it stay inside
    // mai_teams.
    return std::clamp(mi_teamCount, 0, kCompetitionTeamSlots);
}

int32_t competitionFormat(int32_t id)
{
    // An unknown id gives 0, which is outside the format codes 1 to 9.
    if (!competitionExists(id))
        return 0;
    return getCompetition(getCompetitionIndex(id)).mi_format;
}

// ---------------------------------------------------------------------------
// Standings rows

void CStandingsRow::resetSeries()
{
    // Won, drawn and tied counts, run, ball and wicket totals, and both rated-match counts keep
    // their values.
    mi_lost = 0;
    mi_points = 0;
    mi_battingBonus = 0;
    mi_bowlingBonus = 0;
    mi_winStreak = 0;
    mi_lossStreak = 0;
    mi_winlessRun = 0;
    mi_unbeatenRun = 0;
    mf_netRunRate = 0.0f;
    mi_testRatingPoints = 0;
    mi_ratingPoints = 0;
}

float CStandingsRow::netRunRate() const
{
    // Zero balls gives that side a rate of 0 instead of dividing by zero. Example: 240 runs off
    // 300 balls is 4.8 an over, 200 conceded off 240 balls is 5.0, so the result is -0.2.
    const double forRate = mi_ballsFaced > 0 ? mi_runsFor / (mi_ballsFaced / 6.0) : 0.0;
    const double againstRate = mi_ballsBowled > 0 ? mi_runsAgainst / (mi_ballsBowled / 6.0) : 0.0;
    return static_cast<float>(forRate - againstRate);
}

float CStandingsRow::computeNetRunRate()
{
    // sortStandings reads the stored field, so it calls this before the limited-overs sort and
    // again after the runs-per-wicket sort to restore the field.
    mf_netRunRate = netRunRate();
    return mf_netRunRate;
}

void CStandingsRow::recordWin()
{
    ++mi_won;
    ++mi_winStreak;
    ++mi_unbeatenRun;
    mi_lossStreak = 0;
    mi_winlessRun = 0;
}

void CStandingsRow::recordLoss()
{
    ++mi_lost;
    ++mi_lossStreak;
    ++mi_winlessRun;
    mi_winStreak = 0;
    mi_unbeatenRun = 0;
}

void CStandingsRow::recordLevel(bool tie)
{
    // A level result breaks both the win and the loss streak but extends the winless and unbeaten
    // runs.
    if (tie)
        ++mi_tied;
    else
        ++mi_drawn;
    ++mi_winlessRun;
    ++mi_unbeatenRun;
    mi_winStreak = 0;
    mi_lossStreak = 0;
}

float CStandingsRow::runsPerWicketRatio() const
{
    if (mi_wicketsLost == 0 || mi_wicketsTaken == 0)
        return 0.0f;
    const double against = static_cast<double>(mi_runsAgainst) / mi_wicketsTaken;
    // With no runs conceded the divisor below would be zero.
    if (against == 0.0)
        return 0.0f;  // no runs conceded: no quotient to take
    // Example: 300 runs for 10 wickets is 30 and 250 against 10 wickets is 25, giving 1.2. The
    // difference below gives 5.
    return static_cast<float>((static_cast<double>(mi_runsFor) / mi_wicketsLost) / against);
}

float CStandingsRow::runsPerWicketDifference() const
{
    if (mi_wicketsLost == 0 || mi_wicketsTaken == 0)
        return 0.0f;
    return static_cast<float>(static_cast<double>(mi_runsFor) / mi_wicketsLost -
                              static_cast<double>(mi_runsAgainst) / mi_wicketsTaken);
}

int32_t CStandingsRow::averageRating() const
{
    // Integer division truncates, so 250 points over 3 matches averages 83.
    return mi_ratedMatches < 1 ? 0 : mi_ratingPoints / mi_ratedMatches;
}

// ---------------------------------------------------------------------------
// The table

namespace {

int32_t testRating(const CStandingsRow& row)
{
    return row.mi_testRatedMatches < 1 ? 0 : row.mi_testRatingPoints / row.mi_testRatedMatches;
}

bool isLimitedOvers(int32_t format)
{
    // Formats outside these codes take the points-system tie-breaks in sortStandings.
    switch (format) {
    case 2:
    case 4:
    case 6:
    case 7:
    case 8:
    case 9:
        return true;
    default:
        return false;
    }
}

} // namespace

bool CCompetition::findTeamSlot(int32_t side) const
{
    // All 64 slots are scanned regardless of teamCount, while the knockout scan stops before
    // champion slot 14.
    for (int32_t slot : mai_teams)
        if (slot == side)
            return true;
    for (int k = 0; k < 14; ++k)
        if (mai_knockout[k] == side)
            return true;
    return false;
}

int32_t CCompetition::findStandingsRow(int32_t side) const
{
    // A duplicate side yields its first row.
    for (size_t i = 0; i < mvo_standings.size(); ++i)
        if (mvo_standings[i].mi_team == side)
            return static_cast<int32_t>(i);
    return -1;
}

bool CCompetition::hasTeam(int32_t side) const
{
    // Checks table rows rather than team slots, unlike findTeamSlot.
    if (findStandingsRow(side) >= 0)
        return true;
    for (int k = 0; k < 14; ++k)
        if (mai_knockout[k] == side)
            return true;
    return false;
}

void CCompetition::sortStandings()
{
    std::vector<CStandingsRow>& rows = mvo_standings;
    // Table 500 orders by average Test rating, then by total Test rating points.
    if (mi_id == 500) {
        std::sort(rows.begin(), rows.end(), [](const CStandingsRow& a, const CStandingsRow& b) {
            if (testRating(a) != testRating(b))
                return testRating(a) > testRating(b);
            return a.mi_testRatingPoints > b.mi_testRatingPoints;
        });
        return;
    }
    if (mi_id == 501 || mi_id == 509) {
        std::sort(rows.begin(), rows.end(), [](const CStandingsRow& a, const CStandingsRow& b) {
            if (a.averageRating() != b.averageRating())
                return a.averageRating() > b.averageRating();
            return a.mi_ratingPoints > b.mi_ratingPoints;
        });
        return;
    }
    // The other international ids keep their current row order.
    if (mi_id > 499)
        return;

    // Net run rate is refreshed first because the comparator compares the stored values.
    if (isLimitedOvers(mi_format)) {
        for (CStandingsRow& row : rows)
            row.computeNetRunRate();
        std::sort(rows.begin(), rows.end(), [](const CStandingsRow& a, const CStandingsRow& b) {
            if (a.mi_points != b.mi_points)
                return a.mi_points > b.mi_points;
            if (a.mf_netRunRate != b.mf_netRunRate)
                return a.mf_netRunRate > b.mf_netRunRate;
            if (a.mi_won != b.mi_won)
                return a.mi_won > b.mi_won;
            return a.mi_lost < b.mi_lost;
        });
        return;
    }

    // Points system 2 ranks on the runs-per-wicket ratio and system 3 on the difference, each as
    // the last key after points, wins and defeats.
    if (mi_pointsSystem == 2 || mi_pointsSystem == 3) {
        // The runs-per-wicket figure rides in the net run rate field for the
        // sort and is put back to the net run rate afterwards.
        for (CStandingsRow& row : rows)
            row.mf_netRunRate = mi_pointsSystem == 2 ? row.runsPerWicketRatio() : row.runsPerWicketDifference();
        std::sort(rows.begin(), rows.end(), [](const CStandingsRow& a, const CStandingsRow& b) {
            if (a.mi_points != b.mi_points)
                return a.mi_points > b.mi_points;
            if (a.mi_won != b.mi_won)
                return a.mi_won > b.mi_won;
            if (a.mi_lost != b.mi_lost)
                return a.mi_lost < b.mi_lost;
            return a.mf_netRunRate > b.mf_netRunRate;
        });
        for (CStandingsRow& row : rows)
            row.computeNetRunRate();
        return;
    }

    // Systems 0, 1 and 5 end on combined batting and bowling bonus. Under system 5 the points key
    // is in hundredths.
    std::sort(rows.begin(), rows.end(), [](const CStandingsRow& a, const CStandingsRow& b) {
        if (a.mi_points != b.mi_points)
            return a.mi_points > b.mi_points;
        if (a.mi_won != b.mi_won)
            return a.mi_won > b.mi_won;
        if (a.mi_lost != b.mi_lost)
            return a.mi_lost < b.mi_lost;
        return a.mi_battingBonus + a.mi_bowlingBonus > b.mi_battingBonus + b.mi_bowlingBonus;
    });
}

void CCompetition::updatePositions()
{
    for (size_t i = 0; i < mvo_standings.size(); ++i) {
        CStandingsRow& row = mvo_standings[i];
        row.mi_prevPosition = row.mi_position;
        row.mi_position = static_cast<int32_t>(i) + 1;
        // A row never positioned before gets its new position as its previous one. Example: index
        // 2 gives position 3 and previous position 3.
        if (row.mi_prevPosition == 0)
            row.mi_prevPosition = row.mi_position;
    }
}

namespace {

// This order is the image layout for both reading and writing, so changing it changes how every
// saved table is read.
template <class Io, class R> void standingsRowFields(Io& io, R& row)
{
    io.field(row.mi_team);
    io.field(row.mi_compo);
    io.field(row.mi_position);
    io.field(row.mi_prevPosition);
    io.field(row.mi_won);
    io.field(row.mi_drawn);
    io.field(row.mi_tied);
    io.field(row.mi_lost);
    io.field(row.mi_points);
    io.field(row.mi_battingBonus);
    io.field(row.mi_bowlingBonus);
    io.field(row.mi_winStreak);
    io.field(row.mi_lossStreak);
    io.field(row.mi_winlessRun);
    io.field(row.mi_unbeatenRun);
    io.field(row.mf_netRunRate);
    io.field(row.mi_testRatingPoints);
    io.field(row.mi_ratingPoints);
    io.field(row.mi_testRatedMatches);
    io.field(row.mi_ratedMatches);
    io.field(row.mi_runsFor);
    io.field(row.mi_ballsFaced);
    io.field(row.mi_runsAgainst);
    io.field(row.mi_ballsBowled);
    io.field(row.mi_wicketsLost);
    io.field(row.mi_wicketsTaken);
    io.field(row.mi_reserved);
}

template <class Io, class R> void roundDateFields(Io& io, R& date)
{
    io.field(date.mi_round);
    io.field(date.mi_compo);
    io.field(date.mi_day);
}

template <class Io, class R> void competitionHistoryFields(Io& io, R& entry)
{
    io.field(entry.mi_season);
    io.field(entry.mi_compo);
    io.field(entry.mi_champion);
    io.field(entry.mi_runnerUp);
}

// The event's fields up to its done flag; the three bytes of padding after
// it are written and skipped by the callers.
template <class Io, class R> void compoEventFields(Io& io, R& event)
{
    // Eight 32-bit values and the one-byte flag make 33 bytes; the three padding bytes bring the
    // image to 36.
    io.field(event.mi_seasonSelector);
    io.field(event.mi_code);
    io.field(event.mi_day);
    io.field(event.mi_compo);
    io.field(event.mai_args);
    io.field(event.mb_done);
}

} // namespace

void writeStandingsRow(ByteWriter& out, const CStandingsRow& row)
{
    standingsRowFields(out, row);
}

void readStandingsRow(ByteReader& in, CStandingsRow& row)
{
    standingsRowFields(in, row);
}

void writeRoundDate(ByteWriter& out, const CRoundDate& date)
{
    roundDateFields(out, date);
}

void readRoundDate(ByteReader& in, CRoundDate& date)
{
    roundDateFields(in, date);
}

void writeCompetitionHistory(ByteWriter& out, const CCompetitionHistory& entry)
{
    competitionHistoryFields(out, entry);
}

void readCompetitionHistory(ByteReader& in, CCompetitionHistory& entry)
{
    competitionHistoryFields(in, entry);
}

void writeCompoEvent(ByteWriter& out, const CCompoEvent& event)
{
    compoEventFields(out, event);
    // The padding is written as zeros so the image keeps its 36-byte size.
    out.zeros(3); // padding of the image
}

void readCompoEvent(ByteReader& in, CCompoEvent& event)
{
    compoEventFields(in, event);
    // Skipping the padding leaves the reader at the start of the next image.
    in.skip(3);
}

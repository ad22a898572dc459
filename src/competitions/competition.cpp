#include "competitions/competition.h"

#include "data/byte_io.h"

CCompetition::CCompetition()
{
    for (int32_t& slot : mai_teams)
        slot = -1;
    for (int32_t& slot : mai_knockout)
        slot = -1;
}

namespace {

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
    out.zeros(3); // padding of the image
}

void readCompoEvent(ByteReader& in, CCompoEvent& event)
{
    compoEventFields(in, event);
    in.skip(3);
}

#include "competitions/competition.h"

#include "data/byte_io.h"

CCompetition::CCompetition()
{
    for (int32_t& slot : mai_teams)
        slot = -1;
    for (int32_t& slot : mai_knockout)
        slot = -1;
}

void writeStandingsRow(ByteWriter& out, const CStandingsRow& row)
{
    out.i32(row.mi_team);
    out.i32(row.mi_compo);
    out.i32(row.mi_position);
    out.i32(row.mi_prevPosition);
    out.i32(row.mi_won);
    out.i32(row.mi_drawn);
    out.i32(row.mi_tied);
    out.i32(row.mi_lost);
    out.i32(row.mi_points);
    out.i32(row.mi_battingBonus);
    out.i32(row.mi_bowlingBonus);
    out.i32(row.mi_winStreak);
    out.i32(row.mi_lossStreak);
    out.i32(row.mi_winlessRun);
    out.i32(row.mi_unbeatenRun);
    out.f32(row.mf_netRunRate);
    out.i32(row.mi_testRatingPoints);
    out.i32(row.mi_ratingPoints);
    out.i32(row.mi_testRatedMatches);
    out.i32(row.mi_ratedMatches);
    out.i32(row.mi_runsFor);
    out.i32(row.mi_ballsFaced);
    out.i32(row.mi_runsAgainst);
    out.i32(row.mi_ballsBowled);
    out.i32(row.mi_wicketsLost);
    out.i32(row.mi_wicketsTaken);
    out.i32(row.mi_reserved[0]);
    out.i32(row.mi_reserved[1]);
}

void readStandingsRow(ByteReader& in, CStandingsRow& row)
{
    row.mi_team = in.i32();
    row.mi_compo = in.i32();
    row.mi_position = in.i32();
    row.mi_prevPosition = in.i32();
    row.mi_won = in.i32();
    row.mi_drawn = in.i32();
    row.mi_tied = in.i32();
    row.mi_lost = in.i32();
    row.mi_points = in.i32();
    row.mi_battingBonus = in.i32();
    row.mi_bowlingBonus = in.i32();
    row.mi_winStreak = in.i32();
    row.mi_lossStreak = in.i32();
    row.mi_winlessRun = in.i32();
    row.mi_unbeatenRun = in.i32();
    row.mf_netRunRate = in.f32();
    row.mi_testRatingPoints = in.i32();
    row.mi_ratingPoints = in.i32();
    row.mi_testRatedMatches = in.i32();
    row.mi_ratedMatches = in.i32();
    row.mi_runsFor = in.i32();
    row.mi_ballsFaced = in.i32();
    row.mi_runsAgainst = in.i32();
    row.mi_ballsBowled = in.i32();
    row.mi_wicketsLost = in.i32();
    row.mi_wicketsTaken = in.i32();
    row.mi_reserved[0] = in.i32();
    row.mi_reserved[1] = in.i32();
}

void writeRoundDate(ByteWriter& out, const CRoundDate& date)
{
    out.i32(date.mi_round);
    out.i32(date.mi_compo);
    out.i32(date.mi_day);
}

void readRoundDate(ByteReader& in, CRoundDate& date)
{
    date.mi_round = in.i32();
    date.mi_compo = in.i32();
    date.mi_day = in.i32();
}

void writeCompetitionHistory(ByteWriter& out, const CCompetitionHistory& entry)
{
    out.i32(entry.mi_season);
    out.i32(entry.mi_compo);
    out.i32(entry.mi_champion);
    out.i32(entry.mi_runnerUp);
}

void readCompetitionHistory(ByteReader& in, CCompetitionHistory& entry)
{
    entry.mi_season = in.i32();
    entry.mi_compo = in.i32();
    entry.mi_champion = in.i32();
    entry.mi_runnerUp = in.i32();
}

void writeCompoEvent(ByteWriter& out, const CCompoEvent& event)
{
    out.i32(event.mi_seasonSelector);
    out.i32(event.mi_code);
    out.i32(event.mi_day);
    out.i32(event.mi_compo);
    for (int32_t arg : event.mai_args)
        out.i32(arg);
    out.u8(event.mb_done);
    out.zeros(3); // padding of the image
}

void readCompoEvent(ByteReader& in, CCompoEvent& event)
{
    event.mi_seasonSelector = in.i32();
    event.mi_code = in.i32();
    event.mi_day = in.i32();
    event.mi_compo = in.i32();
    for (int32_t& arg : event.mai_args)
        arg = in.i32();
    event.mb_done = in.u8();
    in.skip(3);
}

#include "competitions/tournament.h"

#include "data/byte_io.h"

CTournament::CTournament()
{
    for (int32_t& slot : mi_quarterFinalists)
        slot = -1;
    for (int32_t& slot : mi_semiFinalists)
        slot = -1;
    for (int32_t& slot : mi_finalists)
        slot = -1;
}

void initTournamentSubRecord(CTournamentGroup& group)
{
    group.mvo_rows.clear();
    group.mvo_roundDates.clear();
}

void writeTournamentRoundDate(ByteWriter& out, const CTournamentRoundDate& date)
{
    out.i32(date.mi_round);
    out.i32(date.mi_kind);
    out.i32(date.mi_day);
}

void readTournamentRoundDate(ByteReader& in, CTournamentRoundDate& date)
{
    date.mi_round = in.i32();
    date.mi_kind = in.i32();
    date.mi_day = in.i32();
}

void writeTournamentEntrant(ByteWriter& out, const CTournamentEntrant& entrant)
{
    out.i32(entrant.mi_group);
    out.i32(entrant.mi_source);
    out.i32(entrant.mi_position);
}

void readTournamentEntrant(ByteReader& in, CTournamentEntrant& entrant)
{
    entrant.mi_group = in.i32();
    entrant.mi_source = in.i32();
    entrant.mi_position = in.i32();
}

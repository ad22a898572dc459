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

namespace {

template <class Io, class R> void roundDateFields(Io& io, R& date)
{
    io.field(date.mi_round);
    io.field(date.mi_kind);
    io.field(date.mi_day);
}

template <class Io, class R> void entrantFields(Io& io, R& entrant)
{
    io.field(entrant.mi_group);
    io.field(entrant.mi_source);
    io.field(entrant.mi_position);
}

} // namespace

void writeTournamentRoundDate(ByteWriter& out, const CTournamentRoundDate& date)
{
    roundDateFields(out, date);
}

void readTournamentRoundDate(ByteReader& in, CTournamentRoundDate& date)
{
    roundDateFields(in, date);
}

void writeTournamentEntrant(ByteWriter& out, const CTournamentEntrant& entrant)
{
    entrantFields(out, entrant);
}

void readTournamentEntrant(ByteReader& in, CTournamentEntrant& entrant)
{
    entrantFields(in, entrant);
}

#include "world/cricket.h"

#include "data/byte_io.h"

CCricket* g_cricket = nullptr;

CCricket::CCricket()
{
    mo_date.mi_second = 0;
    mo_date.mi_minute = 0;
    mo_date.mi_hour = 7;
    mo_date.mi_lostSeconds = 0;
    mo_date.mi_day = 1;
    mo_date.mi_month = 4;
    mo_date.mi_year = 2012;
    mo_date.mi_season = 374;
    mo_date.mi_seasonDay = 0;
}

namespace {

// Padding and the date have no field() of their own: the writer puts zeros
// and the date's image, the reader skips the padding and reads the date.

// Image layout (offset: member):
//   0 mi_gameMode, 4 unused, 8 mi_tournamentHost, 12 unused, 16 mo_date (36),
//  52 mb_keepLowPlayerValues + 3 padding, 56 mi_stampDay, 60 mi_stampMonth,
//  64 mi_stampNumber, 68 mb_useAltSurnames + 3 padding, 72 mi_daysSimulated,
//  76 mi_transferRule, 80 mi_userTeam, 84 unused, 88 mi_userCoach,
//  92 mi_weatherMonth, 96 mi_pendingMessage, 100 mi_nextStep,
// 104..113 the ten option bytes + 2 padding, 116 mi_simulateReserveSides,
// 120 mb_noAuctionsYearOne + 3 padding, 124 mi_almanacMode,
// 128 mi_simulateAssociates.
template <class Io, class G> void cricketFields(Io& io, G& game)
{
    io.field(game.mi_gameMode);
    io.pad(4);
    io.field(game.mi_tournamentHost);
    io.pad(4);
    dateField(io, game.mo_date);
    io.field(game.mb_keepLowPlayerValues);
    io.pad(3);
    io.field(game.mi_stampDay);
    io.field(game.mi_stampMonth);
    io.field(game.mi_stampNumber);
    io.field(game.mb_useAltSurnames);
    io.pad(3);
    io.field(game.mi_daysSimulated);
    io.field(game.mi_transferRule);
    io.field(game.mi_userTeam);
    io.pad(4);
    io.field(game.mi_userCoach);
    io.field(game.mi_weatherMonth);
    io.field(game.mi_pendingMessage);
    io.field(game.mi_nextStep);
    io.field(game.mb_autoSimulating);
    io.field(game.mb_autosave);
    io.field(game.mb_spareOption);
    io.field(game.mb_matchSounds);
    io.field(game.mb_allSkillsVisible);
    io.field(game.mb_randomForm);
    io.field(game.mb_regenerationAppends);
    io.field(game.mb_noRetirements);
    io.field(game.mb_noSackings);
    io.field(game.mb_fictionalNames);
    io.pad(2);
    io.field(game.mi_simulateReserveSides);
    io.field(game.mb_noAuctionsYearOne);
    io.pad(3);
    io.field(game.mi_almanacMode);
    io.field(game.mi_simulateAssociates);
}

} // namespace

CDate currentGameDate()
{
    return g_cricket ? g_cricket->mo_date : CDate();
}

int32_t currentSeason()
{
    return g_cricket ? g_cricket->mo_date.mi_season : 0;
}

int32_t currentSeasonDay()
{
    return g_cricket ? g_cricket->mo_date.mi_seasonDay : 0;
}

void writeCricket(ByteWriter& out, const CCricket& game)
{
    cricketFields(out, game);
}

bool readCricket(ByteReader& in, CCricket& game)
{
    CCricket read;
    cricketFields(in, read);
    if (!in.ok())
        return false;
    game = read;
    return true;
}

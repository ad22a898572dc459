/*
 * Holds the career game's global state object and turns it into a fixed-layout byte image and
 * back. The constructor only seeds the in-game clock. writeCricket emits the fields in the order
 * the layout comment gives, filling unused slots and the bytes after each flag with zeros.
 * readCricket consumes the same sequence into a scratch object. The two functions must change
 * together, because every offset depends on all the fields before it.
 */
#include "career/cricket.h"

#include "data/byte_io.h"

// Null until a game object is installed; startCustomSeriesMatch and simulateDay test it before
// dereferencing.
CCricket* g_cricket = nullptr;

CCricket::CCricket()
{
    // Only the clock is set here: second, minute and lost seconds go to zero, the hour to 7, and
    // day, month, year, season and season day to fixed starting values.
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

// Image layout (offset: member):
//   0 mi_gameMode, 4 unused, 8 mi_tournamentHost, 12 unused, 16 mo_date (36),
//  52 mb_keepLowPlayerValues + 3 padding, 56 mi_stampDay, 60 mi_stampMonth,
//  64 mi_stampNumber, 68 mb_useAltSurnames + 3 padding, 72 mi_daysSimulated,
//  76 mi_transferRule, 80 mi_userTeam, 84 unused, 88 mi_userCoach,
//  92 mi_weatherMonth, 96 mi_pendingMessage, 100 mi_nextStep,
// 104..113 the ten option bytes + 2 padding, 116 mi_simulateReserveSides,
// 120 mb_noAuctionsYearOne + 3 padding, 124 mi_almanacMode,
// 128 mi_simulateAssociates.
void writeCricket(ByteWriter& out, const CCricket& game)
{
    out.i32(game.mi_gameMode);
    // An unused slot is written as zeros so that readCricket's matching skip of the same count
    // keeps both sides aligned.
    out.zeros(4);
    out.i32(game.mi_tournamentHost);
    out.zeros(4);
    writeDate(out, game.mo_date);
    // Each flag takes one byte and is followed by three zero bytes, so the next 32-bit field
    // starts on a multiple of four.
    out.u8(game.mb_keepLowPlayerValues);
    out.zeros(3);
    out.i32(game.mi_stampDay);
    out.i32(game.mi_stampMonth);
    out.i32(game.mi_stampNumber);
    out.u8(game.mb_useAltSurnames);
    out.zeros(3);
    out.i32(game.mi_daysSimulated);
    out.i32(game.mi_transferRule);
    out.i32(game.mi_userTeam);
    out.zeros(4);
    out.i32(game.mi_userCoach);
    out.i32(game.mi_weatherMonth);
    out.i32(game.mi_pendingMessage);
    out.i32(game.mi_nextStep);
    // The ten option flags are consecutive bytes. The two zero bytes after them bring the next
    // field to offset 116.
    out.u8(game.mb_autoSimulating);
    out.u8(game.mb_autosave);
    out.u8(game.mb_spareOption);
    out.u8(game.mb_matchSounds);
    out.u8(game.mb_allSkillsVisible);
    out.u8(game.mb_randomForm);
    out.u8(game.mb_regenerationAppends);
    out.u8(game.mb_noRetirements);
    out.u8(game.mb_noSackings);
    out.u8(game.mb_fictionalNames);
    out.zeros(2);
    out.i32(game.mi_simulateReserveSides);
    out.u8(game.mb_noAuctionsYearOne);
    out.zeros(3);
    out.i32(game.mi_almanacMode);
    out.i32(game.mi_simulateAssociates);
}

bool readCricket(ByteReader& in, CCricket& game)
{
    // Fields are read into a fresh object, so a short or failing read never reaches `game`.
    CCricket read;
    read.mi_gameMode = in.i32();
    in.skip(4);
    read.mi_tournamentHost = in.i32();
    in.skip(4);
    read.mo_date = readDate(in);
    read.mb_keepLowPlayerValues = in.u8();
    in.skip(3);
    read.mi_stampDay = in.i32();
    read.mi_stampMonth = in.i32();
    read.mi_stampNumber = in.i32();
    read.mb_useAltSurnames = in.u8();
    in.skip(3);
    read.mi_daysSimulated = in.i32();
    read.mi_transferRule = in.i32();
    read.mi_userTeam = in.i32();
    in.skip(4);
    read.mi_userCoach = in.i32();
    read.mi_weatherMonth = in.i32();
    read.mi_pendingMessage = in.i32();
    read.mi_nextStep = in.i32();
    read.mb_autoSimulating = in.u8();
    read.mb_autosave = in.u8();
    read.mb_spareOption = in.u8();
    read.mb_matchSounds = in.u8();
    read.mb_allSkillsVisible = in.u8();
    read.mb_randomForm = in.u8();
    read.mb_regenerationAppends = in.u8();
    read.mb_noRetirements = in.u8();
    read.mb_noSackings = in.u8();
    read.mb_fictionalNames = in.u8();
    in.skip(2);
    read.mi_simulateReserveSides = in.i32();
    read.mb_noAuctionsYearOne = in.u8();
    in.skip(3);
    read.mi_almanacMode = in.i32();
    read.mi_simulateAssociates = in.i32();
    // Errors are checked once, after every field. Values read after a failure are thrown away
    // together with `read`.
    if (!in.ok())
        return false;
    // The whole object is replaced in one assignment, never field by field.
    game = read;
    return true;
}

/*
 * Tests CCricket: the defaults of a fresh game state, and the fixed-size byte image that
 * writeCricket produces and readCricket reads. Each member sits at a fixed offset, either as a
 * little-endian 32-bit word or as a single byte. Unused words and padding are written as zeros and
 * ignored on reading, and a round trip gives identical bytes. A short image fails and leaves the
 * state untouched. distinctGame gives every member its own value, so two fields that swap offsets
 * or share one show up as a mismatch, and expectSameGame compares every member.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "world/cricket.h"
#include "data/byte_io.h"

namespace {

// Builds the word low byte first, so the bytes 0x78 0x56 0x34 0x12 read as 0x12345678.
int32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    uint32_t u = 0;
    for (int i = 0; i < 4; ++i)
        u |= static_cast<uint32_t>(bytes[offset + i]) << (8 * i);
    return static_cast<int32_t>(u);
}

// The inverse of wordAt: writes the value low byte first over four bytes, which must already
// exist.
void putWord(std::vector<uint8_t>& bytes, size_t offset, int32_t value)
{
    uint32_t u = static_cast<uint32_t>(value);
    for (int i = 0; i < 4; ++i)
        bytes[offset + i] = static_cast<uint8_t>(u >> (8 * i));
}

// A game state with a distinct value in every member.
CCricket distinctGame()
{
    // The flag values run from 2 to 14, so each fits the single byte the image gives it, and none
    // equals the 0 or 1 defaults.
    CCricket game;
    game.mi_gameMode = 5;
    game.mi_tournamentHost = 7;
    game.mo_date.mi_second = 11;
    game.mo_date.mi_minute = 45;
    game.mo_date.mi_hour = 8;
    game.mo_date.mi_lostSeconds = 13;
    game.mo_date.mi_day = 27;
    game.mo_date.mi_month = 10;
    game.mo_date.mi_year = 2012;
    game.mo_date.mi_season = 375;
    game.mo_date.mi_seasonDay = 26;
    game.mb_keepLowPlayerValues = 2;
    game.mi_stampDay = 14;
    game.mi_stampMonth = 3;
    game.mi_stampNumber = 776;
    game.mb_useAltSurnames = 3;
    game.mi_daysSimulated = 30;
    game.mi_transferRule = 2;
    game.mi_userTeam = 1004;
    game.mi_userCoach = 6;
    game.mi_weatherMonth = 9;
    game.mi_pendingMessage = 12;
    game.mi_nextStep = 20;
    game.mb_autoSimulating = 4;
    game.mb_autosave = 5;
    game.mb_spareOption = 6;
    game.mb_matchSounds = 7;
    game.mb_allSkillsVisible = 8;
    game.mb_randomForm = 9;
    game.mb_regenerationAppends = 10;
    game.mb_noRetirements = 11;
    game.mb_noSackings = 12;
    game.mb_fictionalNames = 13;
    game.mi_simulateReserveSides = -2;
    game.mb_noAuctionsYearOne = 14;
    game.mi_almanacMode = 2;
    game.mi_simulateAssociates = 1234567;
    return game;
}

void expectSameGame(const CCricket& a, const CCricket& b)
{
    EXPECT_EQ(a.mi_gameMode, b.mi_gameMode);
    EXPECT_EQ(a.mi_tournamentHost, b.mi_tournamentHost);
    EXPECT_EQ(a.mo_date.mi_second, b.mo_date.mi_second);
    EXPECT_EQ(a.mo_date.mi_minute, b.mo_date.mi_minute);
    EXPECT_EQ(a.mo_date.mi_hour, b.mo_date.mi_hour);
    EXPECT_EQ(a.mo_date.mi_lostSeconds, b.mo_date.mi_lostSeconds);
    EXPECT_EQ(a.mo_date.mi_day, b.mo_date.mi_day);
    EXPECT_EQ(a.mo_date.mi_month, b.mo_date.mi_month);
    EXPECT_EQ(a.mo_date.mi_year, b.mo_date.mi_year);
    EXPECT_EQ(a.mo_date.mi_season, b.mo_date.mi_season);
    EXPECT_EQ(a.mo_date.mi_seasonDay, b.mo_date.mi_seasonDay);
    EXPECT_EQ(a.mb_keepLowPlayerValues, b.mb_keepLowPlayerValues);
    EXPECT_EQ(a.mi_stampDay, b.mi_stampDay);
    EXPECT_EQ(a.mi_stampMonth, b.mi_stampMonth);
    EXPECT_EQ(a.mi_stampNumber, b.mi_stampNumber);
    EXPECT_EQ(a.mb_useAltSurnames, b.mb_useAltSurnames);
    EXPECT_EQ(a.mi_daysSimulated, b.mi_daysSimulated);
    EXPECT_EQ(a.mi_transferRule, b.mi_transferRule);
    EXPECT_EQ(a.mi_userTeam, b.mi_userTeam);
    EXPECT_EQ(a.mi_userCoach, b.mi_userCoach);
    EXPECT_EQ(a.mi_weatherMonth, b.mi_weatherMonth);
    EXPECT_EQ(a.mi_pendingMessage, b.mi_pendingMessage);
    EXPECT_EQ(a.mi_nextStep, b.mi_nextStep);
    EXPECT_EQ(a.mb_autoSimulating, b.mb_autoSimulating);
    EXPECT_EQ(a.mb_autosave, b.mb_autosave);
    EXPECT_EQ(a.mb_spareOption, b.mb_spareOption);
    EXPECT_EQ(a.mb_matchSounds, b.mb_matchSounds);
    EXPECT_EQ(a.mb_allSkillsVisible, b.mb_allSkillsVisible);
    EXPECT_EQ(a.mb_randomForm, b.mb_randomForm);
    EXPECT_EQ(a.mb_regenerationAppends, b.mb_regenerationAppends);
    EXPECT_EQ(a.mb_noRetirements, b.mb_noRetirements);
    EXPECT_EQ(a.mb_noSackings, b.mb_noSackings);
    EXPECT_EQ(a.mb_fictionalNames, b.mb_fictionalNames);
    EXPECT_EQ(a.mi_simulateReserveSides, b.mi_simulateReserveSides);
    EXPECT_EQ(a.mb_noAuctionsYearOne, b.mb_noAuctionsYearOne);
    EXPECT_EQ(a.mi_almanacMode, b.mi_almanacMode);
    EXPECT_EQ(a.mi_simulateAssociates, b.mi_simulateAssociates);
}

} // namespace

TEST(Cricket, FreshStateIsSevenOClockFirstAprilSeason374)
{
    CCricket game;
    EXPECT_EQ(0, game.mo_date.mi_second);
    EXPECT_EQ(0, game.mo_date.mi_minute);
    EXPECT_EQ(7, game.mo_date.mi_hour);
    EXPECT_EQ(0, game.mo_date.mi_lostSeconds);
    EXPECT_EQ(1, game.mo_date.mi_day);
    EXPECT_EQ(4, game.mo_date.mi_month);
    EXPECT_EQ(2012, game.mo_date.mi_year);
    EXPECT_EQ(374, game.mo_date.mi_season);
    EXPECT_EQ(0, game.mo_date.mi_seasonDay);
    EXPECT_EQ(0, game.mi_nextStep);
    EXPECT_EQ(-1, game.mi_pendingMessage);
    EXPECT_EQ(1, game.mb_noSackings);
    EXPECT_EQ(1, game.mi_simulateReserveSides);
    EXPECT_EQ(1, game.mb_noAuctionsYearOne);
    EXPECT_EQ(1, game.mi_simulateAssociates);
    EXPECT_EQ(0, game.mi_almanacMode);
    EXPECT_EQ(0, game.mb_useAltSurnames);
    EXPECT_EQ(0, game.mb_allSkillsVisible);
    EXPECT_EQ(0, game.mb_regenerationAppends);
    EXPECT_EQ(0, game.mb_noRetirements);
    EXPECT_EQ(0, game.mb_fictionalNames);
    // Fields the constructor leaves open start at 0: flags off, no user side.
    EXPECT_EQ(0, game.mi_gameMode);
    EXPECT_EQ(0, game.mb_keepLowPlayerValues);
    EXPECT_EQ(0, game.mb_autoSimulating);
    EXPECT_EQ(0, game.mi_userTeam);
    // toText gives a two-digit day, a three-letter month and a four-digit year.
    EXPECT_STREQ("01 Apr 2012", game.mo_date.toText());
}

TEST(Cricket, ImageHasFixedOffsets)
{
    ByteWriter out;
    writeCricket(out, distinctGame());
    ASSERT_EQ(kCricketImageSize, out.size());
    const std::vector<uint8_t>& b = out.bytes();
    // Each entry names a 32-bit word's offset and the value distinctGame put in that member.
    struct Word {
        size_t offset;
        int32_t value;
    } words[] = {
        {0, 5}, {8, 7}, {16, 11}, {20, 45}, {24, 8}, {28, 13}, {32, 27}, {36, 10},
        {40, 2012}, {44, 375}, {48, 26}, {56, 14}, {60, 3}, {64, 776}, {72, 30},
        {76, 2}, {80, 1004}, {88, 6}, {92, 9}, {96, 12}, {100, 20}, {116, -2},
        {124, 2}, {128, 1234567},
    };
    for (const Word& w : words)
        EXPECT_EQ(w.value, wordAt(b, w.offset)) << "offset " << w.offset;
    // Offsets 52 and 68 hold single-byte flags; the three bytes after each are padding.
    EXPECT_EQ(2, b[52]);
    EXPECT_EQ(3, b[68]);
    // Bytes 104 to 113 hold ten one-byte flags in order, from mb_autoSimulating (4) to
    // mb_fictionalNames (13).
    for (size_t i = 0; i < 10; ++i)
        EXPECT_EQ(4 + i, b[104 + i]) << "offset " << 104 + i;
    EXPECT_EQ(14, b[120]);
    // The unused words and the padding are written as zeros.
    for (size_t offset : {4, 5, 6, 7, 12, 13, 14, 15, 53, 54, 55, 69, 70, 71, 84, 85, 86, 87,
                          114, 115, 121, 122, 123})
        EXPECT_EQ(0, b[offset]) << "offset " << offset;
}

TEST(Cricket, ImageRoundTrip)
{
    CCricket original = distinctGame();
    ByteWriter out;
    writeCricket(out, original);

    ByteReader in(out.bytes());
    CCricket back;
    // Reading must consume exactly kCricketImageSize bytes, and writing the result again must give
    // the same bytes.
    ASSERT_TRUE(readCricket(in, back));
    EXPECT_EQ(kCricketImageSize, in.position());
    expectSameGame(original, back);

    ByteWriter again;
    writeCricket(again, back);
    EXPECT_EQ(out.bytes(), again.bytes());
}

TEST(Cricket, ReadingIgnoresUnusedAndPaddingBytes)
{
    ByteWriter out;
    writeCricket(out, distinctGame());
    std::vector<uint8_t> bytes = out.bytes();
    // Junk is written into the unused words at 4, 12 and 84 and into the padding; the state read
    // back must match as if those bytes were zero.
    putWord(bytes, 4, -99);
    putWord(bytes, 12, 0x12345678);
    putWord(bytes, 84, 77);
    for (size_t offset : {53, 54, 55, 69, 70, 71, 114, 115, 121, 122, 123})
        bytes[offset] = 0xAB;

    ByteReader in(bytes);
    CCricket back;
    ASSERT_TRUE(readCricket(in, back));
    expectSameGame(distinctGame(), back);
}

TEST(Cricket, ShortImageLeavesStateUntouched)
{
    ByteWriter out;
    writeCricket(out, distinctGame());
    // The reader is offered one byte fewer than an image. readCricket returns false, and the game
    // still equals a default CCricket, so no member was partly filled.
    ByteReader in(out.bytes().data(), kCricketImageSize - 1);
    CCricket game;
    EXPECT_FALSE(readCricket(in, game));
    expectSameGame(CCricket(), game);
}

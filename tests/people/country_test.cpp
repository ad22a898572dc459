/*
 * Checks the country record on its own: a new record's defaults, the XI ratings per format, the
 * naming, parent and senior-side id rules, XI clearing and selection, squad membership and status,
 * and deep copying. It also checks the save block's fixed size and byte layout, its round trip,
 * and its refusal of short or malformed data. The fixture empties the global player table before
 * and after each test. Its helpers append players whose ids equal their table index and keep
 * g_playerCount equal to the table size, so the first player a test adds has id 0.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "data/byte_io.h"
#include "data/tables.h"
#include "people/country.h"

namespace {

class CountryTest : public ::testing::Test {
protected:
    // The table and the count are globals, so clearing them on both sides keeps each test's
    // players out of the others.
    void SetUp() override
    {
        db_players.clear();
        g_playerCount = 0;
    }
    void TearDown() override
    {
        db_players.clear();
        g_playerCount = 0;
    }

    // A wicket-keeper: his rating of every kind, and his twenty-over value,
    // is his keeping catching.
    int addKeeper(int catching)
    {
        CPlayer p;
        p.mi_keeper = 1;
        p.mi_keepingCatching = catching;
        return push(p);
    }

    // A player whose twenty-over batting value is `batting` (four equal
    // shot skills and the same aggression) and whose bowling skill is given.
    int addT20Player(int batting, int bowling)
    {
        CPlayer p;
        p.mi_keeper = 0;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = batting;
        p.mi_aggression = batting;
        p.mi_bowlSkill = bowling;
        return push(p);
    }

    int push(CPlayer& p)
    {
        // Ids follow table order, so the returned id is also the index into db_players. Raising
        // g_playerCount to the size makes every pushed player valid.
        p.mi_id = static_cast<int32_t>(db_players.size());
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return p.mi_id;
    }
};

TEST_F(CountryTest, NewRecord)
{
    // -1 marks an empty slot in every captain, XI, match-sheet, match-XI and role array. The
    // records store's partnership runs also start at -1.
    CCountry c;
    EXPECT_EQ(0, c.mi_id);
    EXPECT_EQ(0, c.mi_kind);
    EXPECT_EQ(1, c.mb_spareFlagA);
    EXPECT_EQ(1, c.mb_spareFlagB);
    EXPECT_EQ(-1, c.mi_coach);
    EXPECT_FLOAT_EQ(100.0f, c.mf_jobSecurity);
    EXPECT_FLOAT_EQ(0.0f, c.mf_quality);
    EXPECT_EQ(0, c.mi_contractLimit);
    EXPECT_EQ(1, c.mi_squadType);
    EXPECT_EQ(0, c.mi_xiFormat);
    const int settings[] = {c.mi_tableSetting1, c.mi_tableSetting2, c.mb_tableSetting3, c.mb_tableSetting4,
                            c.mi_tableSetting5, c.mb_tableSetting6, c.mi_tableSetting7, c.mi_tableSetting8};
    const int expected[] = {-1, 0, 0, 0, 0, 0, 40, 0};
    for (int i = 0; i < 8; ++i)
        EXPECT_EQ(expected[i], settings[i]) << "setting " << i + 1;
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(-1, c.mi_captains[f]);
        for (int k = 0; k < 11; ++k) {
            EXPECT_EQ(-1, c.mi_xi[f][k]);
            EXPECT_EQ(-1, c.mi_matchSheet[f][k]);
            EXPECT_EQ(-1, c.mi_matchXi[f][k]);
        }
        for (int r = 0; r < 4; ++r)
            EXPECT_EQ(-1, c.mi_roleSlots[f][r]);
        EXPECT_TRUE(c.mi_squads[f].empty());
    }
    EXPECT_EQ(-1, c.mo_records[0].mo_partnerships[0].mi_runs);
}

TEST_F(CountryTest, EmptyXiHasBothMeansZero)
{
    CCountry c;
    // Format 3, outside the three XIs, also gives 0 for both ratings.
    for (int f = 0; f < 4; ++f) {
        c.mi_xiFormat = f;
        EXPECT_FLOAT_EQ(0.0f, c.getXiAverageRating());
        EXPECT_FLOAT_EQ(0.0f, c.getXiTopTenRating());
    }
}

TEST_F(CountryTest, AverageAgainstTopTen)
{
    // Keepers rate exactly their catching value, so the expected means can be worked by hand.
    int zero = addKeeper(20); // player id 0
    ASSERT_EQ(0, zero);
    int a = addKeeper(40);
    int b = addKeeper(60);
    int last = addKeeper(100);
    CCountry c;
    c.mi_xiFormat = 1;
    c.mi_xi[1][0] = zero;
    c.mi_xi[1][3] = a;
    c.mi_xi[1][9] = b;
    // The average is (20 + 40 + 60 + 100) / 4 = 55. The top ten sees only slot 3's 40 and slot 9's
    // 60, giving 50.
    c.mi_xi[1][10] = last;
    // Every filled slot counts in the average, player 0 included.
    EXPECT_FLOAT_EQ((20.0f + 40.0f + 60.0f + 100.0f) / 4.0f, c.getXiAverageRating());
    // The top ten skips player 0 and never reads the eleventh slot.
    EXPECT_FLOAT_EQ(50.0f, c.getXiTopTenRating());

    // The Test and twenty-over XIs are separate lists.
    c.mi_xiFormat = 0;
    // Format 0's XI is still empty after format 1 was filled.
    EXPECT_FLOAT_EQ(0.0f, c.getXiAverageRating());
    c.mi_xi[0][5] = a;
    EXPECT_FLOAT_EQ(40.0f, c.getXiAverageRating());
    EXPECT_FLOAT_EQ(40.0f, c.getXiTopTenRating());
}

// A batsman in the Test eleven is rated as a first-class player, in the
// one-day eleven as a one-day player: technique 60 and aggression 100 give
// 60 x 0.95 + 100 x 0.05 and 60 x 0.72 + 100 x 0.28.
TEST_F(CountryTest, ElevenAverageRatesABatsmanForTheFormatShown)
{
    addKeeper(99); // player 0 stays out: the top ten skips him
    int batsman = addT20Player(60, 0);
    db_players[static_cast<size_t>(batsman)].mi_aggression = 100;
    int keeper = addKeeper(40);
    CCountry c;
    // Format 0 gives 60 x 0.95 + 100 x 0.05 = 62, and format 1 gives 60 x 0.72 + 100 x 0.28 =
    // 71.2. Format 2's 78 is the same player's twenty-over value.
    const float expected[3] = {62.0f, 71.2f, 78.0f};
    for (int format = 0; format < 3; ++format) {
        c.mi_xi[format][2] = batsman;
        c.mi_xi[format][3] = keeper;
    }
    for (int format = 0; format < 3; ++format) {
        c.mi_xiFormat = format;
        // The keeper at 40 makes each mean (rating + 40) / 2. Player 0 is in no XI, so the average
        // and the top ten agree.
        EXPECT_NEAR((expected[format] + 40.0f) / 2.0f, c.getXiAverageRating(), 1e-4f) << "format " << format;
        EXPECT_NEAR((expected[format] + 40.0f) / 2.0f, c.getXiTopTenRating(), 1e-4f) << "format " << format;
    }
}

TEST_F(CountryTest, TwentyOverValue)
{
    struct Case {
        int batting;
        int bowling;
        float value;
    } cases[] = {{61, 50, 61.0f}, {60, 50, 55.0f}, {60, 55, 57.5f}, {50, 61, 61.0f}, {50, 60, 55.0f}};
    for (const Case& t : cases) {
        db_players.clear();
        int p = addT20Player(t.batting, t.bowling);
        CCountry c;
        c.mi_xiFormat = 2;
        c.mi_xi[2][4] = p; // player 0: counted by the average only
        EXPECT_NEAR(t.value, c.getXiAverageRating(), 1e-4) << t.batting << " v " << t.bowling;
    }

    // A wicket-keeper counts with his keeping catching.
    db_players.clear();
    // Player 0, with catching 1, is only a filler, so the keeper gets id 1 and the top ten counts
    // him.
    addKeeper(1);
    int keeper = addKeeper(73);
    CCountry c;
    c.mi_xiFormat = 2;
    c.mi_xi[2][0] = keeper;
    EXPECT_FLOAT_EQ(73.0f, c.getXiTopTenRating());
}

TEST_F(CountryTest, NamesAndParents)
{
    CCountry c;
    strcpy(c.ms_name, "Norland");
    strcpy(c.ms_competitionName, "Norland XI");
    // Codes 502..504 use the competition name; 501, 505, 0 and 499 use the plain name.
    for (int compo : {501, 505, 0, 499})
        EXPECT_STREQ("Norland", c.getNameForMatchType(compo)) << compo;
    for (int compo : {502, 503, 504})
        EXPECT_STREQ("Norland XI", c.getNameForMatchType(compo)) << compo;

    struct Case {
        int id;
        int kind;
        int parent;
    } cases[] = {{203, 2, 3}, {7, 0, 7}, {105, 1, 5}, {99, 0, 99}};
    for (const Case& t : cases) {
        CCountry side;
        side.mi_id = t.id;
        side.mi_kind = t.kind;
        EXPECT_EQ(t.parent, side.getParentCountryId()) << t.id;
    }
}

// Ids split by hundreds: 1..99 senior, 100..199 'A' (senior + 100), 200..299
// U19 (senior + 200); the boundaries are where copies of this rule disagreed.
TEST_F(CountryTest, SeniorSideByIdRange)
{
    const struct {
        int32_t side;
        int32_t senior;
    } cases[] = {{1, 1}, {99, 99}, {100, 0}, {101, 1}, {110, 10}, {199, 99},
                 {200, 0}, {201, 1}, {210, 10}, {299, 99}};
    for (const auto& c : cases)
        EXPECT_EQ(c.senior, seniorSide(c.side)) << c.side;
}

TEST_F(CountryTest, CountryNameOfAnUnknownIdIsEmpty)
{
    // Copies the global table and restores it at the end, so other tests see it unchanged.
    const std::vector<CCountry> saved = db_countries;
    db_countries.clear();
    EXPECT_STREQ("", countryName(1));
    db_countries.emplace_back();
    db_countries[0].mi_id = 4;
    strcpy(db_countries[0].ms_name, "Norland");
    EXPECT_STREQ("Norland", countryName(4));
    // An unknown id gives an empty string, which EXPECT_STREQ tells apart from a null pointer.
    EXPECT_STREQ("", countryName(5));
    db_countries = saved;
}

TEST_F(CountryTest, ClearXiTouchesOnlyTheCurrentFormat)
{
    CCountry c;
    for (int f = 0; f < 3; ++f) {
        // Values distinct per format reveal any write that crosses formats.
        for (int k = 0; k < 11; ++k)
            c.mi_xi[f][k] = 10 * f + k;
        for (int r = 0; r < 4; ++r)
            c.mi_roleSlots[f][r] = 10 * f + r;
    }
    c.mi_xiFormat = 1;
    // Only format 1's XI and role slots are reset to -1.
    c.clearXi();
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(k, c.mi_xi[0][k]);
        EXPECT_EQ(-1, c.mi_xi[1][k]);
        EXPECT_EQ(20 + k, c.mi_xi[2][k]);
    }
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(r, c.mi_roleSlots[0][r]);
        EXPECT_EQ(-1, c.mi_roleSlots[1][r]);
        EXPECT_EQ(20 + r, c.mi_roleSlots[2][r]);
    }
}

TEST_F(CountryTest, SelectXiWithoutElevenEmptiesTheCurrentFormat)
{
    db_countries.clear();
    CCountry side;
    side.mi_id = 6;
    for (int f = 0; f < 3; ++f) {
        for (int k = 0; k < 11; ++k)
            side.mi_xi[f][k] = 10 * f + k;
        for (int r = 0; r < 4; ++r)
            side.mi_roleSlots[f][r] = 10 * f + r;
    }
    side.mi_squads[2] = {1, 2, 3}; // too few for an eleven
    side.mi_xiFormat = 2;
    db_countries.push_back(side);
    // The test works on the copy held in db_countries, not on the local side.
    CCountry& c = db_countries[0];
    // Three players cannot make an eleven, so format 2's XI and role slots are emptied while the
    // other formats keep their values.
    c.selectXi();
    for (int k = 0; k < 11; ++k) {
        EXPECT_EQ(-1, c.mi_xi[2][k]);
        EXPECT_EQ(10 + k, c.mi_xi[1][k]);
    }
    for (int r = 0; r < 4; ++r) {
        EXPECT_EQ(-1, c.mi_roleSlots[2][r]);
        EXPECT_EQ(r, c.mi_roleSlots[0][r]);
    }

    // A format outside 0..2 writes nowhere.
    c.mi_xiFormat = 3;
    c.selectXi();
    EXPECT_EQ(3, c.mi_xiFormat);
    // Nothing was written: the match sheet keeps its -1 default and format 0's XI slot 0 still
    // holds 0.
    EXPECT_EQ(-1, c.mi_matchSheet[0][0]);
    EXPECT_EQ(0, c.mi_xi[0][0]);
    db_countries.clear();
}

TEST_F(CountryTest, CurrentSquadBySquadType)
{
    CCountry c;
    c.mi_squads[0] = {11};
    c.mi_squads[1] = {22};
    c.mi_squads[2] = {33};
    struct Case {
        int squadType;
        int member;
    } cases[] = {{0, 11}, {2, 11}, {4, 11}, {1, 22}, {3, 22}, {6, 33}};
    for (const Case& t : cases) {
        c.mi_squadType = t.squadType;
        // Exactly one of the three players belongs to the chosen squad.
        for (int player : {11, 22, 33})
            EXPECT_EQ(player == t.member, c.isInCurrentSquad(player)) << "type " << t.squadType << " player " << player;
    }
}

TEST_F(CountryTest, SquadStatusOfAPlayerByFormat)
{
    const std::vector<CCountry> saved = db_countries;
    db_countries.clear();
    db_countries.emplace_back();
    CCountry& c = db_countries[0];
    c.mi_squads[0] = {11};
    c.mi_squads[1] = {22};
    c.mi_squads[2] = {33};
    // Status is 0 when the player is not in that format's squad, 1 when he is, and 2 when the
    // format's confirmation flag is also set. Format 0 is confirmed by flag 0 or 1, format 1 by
    // flag 2 and format 2 by flag 3. Formats 3 and -1 give 0.
    struct Case {
        int format;
        int player;
        int confirmedFlag; // -1 none
        int status;
    } cases[] = {
        {0, 11, -1, 1}, {0, 11, 0, 2}, {0, 11, 1, 2}, {0, 11, 2, 1}, {0, 22, 0, 0},
        {1, 22, -1, 1}, {1, 22, 2, 2}, {1, 22, 3, 1}, {2, 33, 3, 2}, {2, 33, 0, 1},
        {3, 33, 3, 0},  {-1, 11, 0, 0},
    };
    for (const Case& t : cases) {
        // Every confirmation flag is cleared before each case, so only that case's flag is set.
        for (uint8_t& flag : c.mb_squadConfirmed)
            flag = 0;
        if (t.confirmedFlag >= 0)
            c.mb_squadConfirmed[t.confirmedFlag] = 1;
        EXPECT_EQ(t.status, CCountry::getSquadStatusOfPlayer(t.format, 0, t.player))
            << "format " << t.format << " player " << t.player << " flag " << t.confirmedFlag;
    }
    // Side index 1 has no record and -1 is negative; both give 0.
    EXPECT_EQ(0, CCountry::getSquadStatusOfPlayer(0, 1, 11)); // no such side
    EXPECT_EQ(0, CCountry::getSquadStatusOfPlayer(0, -1, 11));
    db_countries = saved;
}

TEST_F(CountryTest, CopyIsDeep)
{
    CCountry c;
    c.mi_id = 4;
    c.mi_centralContracts = {1, 2};
    c.mi_squads[2] = {5};
    c.mc_jobs.push_back(CCountryJob{0, 8});
    c.mo_records[4].mo_highestScores[1].mi_value = 88;
    CCountry copy;
    copy.copyFrom(c);
    // Changing the source after the copy shows that the copy owns its own vectors and job list.
    c.mi_centralContracts.push_back(3);
    c.mi_squads[2].clear();
    c.mc_jobs.clear();
    EXPECT_EQ(4, copy.mi_id);
    EXPECT_EQ((std::vector<int32_t>{1, 2}), copy.mi_centralContracts);
    EXPECT_EQ((std::vector<int32_t>{5}), copy.mi_squads[2]);
    ASSERT_EQ(1u, copy.mc_jobs.size());
    EXPECT_EQ(88, copy.mo_records[4].mo_highestScores[1].mi_value);
}

CCountry makeFilledCountry()
{
    // Every saved field gets a distinct non-default value, so the layout and round-trip checks can
    // spot a field that is misplaced or dropped.
    CCountry c;
    c.mi_id = 103;
    c.mi_kind = 1;
    c.mb_spareFlagA = 0;
    strcpy(c.ms_name, "Southern Isles 'A'"); // 18 characters
    strcpy(c.ms_parentName, "Nineteen Characters"); // fills its 19-byte field
    strcpy(c.ms_shortName, "SIA");
    c.mi_regionGroup = 4;
    c.mf_quality = 47.5f;
    c.mi_testStatus = 2;
    c.mi_odiStatus = 5;
    strcpy(c.ms_altName, "Islanders");
    strcpy(c.ms_competitionName, "S. Isles");
    strcpy(c.ms_altShortName, "SISL");
    c.mi_coach = 12;
    c.mf_jobSecurity = 88.0f;
    c.mc_jobs = {CCountryJob{0, 40}, CCountryJob{1, 41}, CCountryJob{2, 42}};
    c.mb_playingToday = 1;
    c.mb_squadConfirmed[1] = 1;
    c.mb_squadConfirmed[3] = 1;
    c.mb_usesCentralContracts = 1;
    c.mi_contractLimit = 18;
    c.mi_centralContracts = {301, 302, 303};
    c.mb_regionEligibility = 1;
    c.mb_acceptsHomeQualified = 1;
    c.mi_tableSetting1 = 11;
    c.mi_tableSetting2 = 12;
    c.mb_tableSetting3 = 13;
    c.mb_tableSetting4 = 14;
    c.mi_tableSetting5 = 15;
    c.mb_tableSetting6 = 16;
    c.mi_tableSetting7 = 17;
    c.mi_tableSetting8 = 18;
    c.mb_spareFlagC = 1;
    c.mi_spareCounter = 19;
    c.mi_squadType = 6;
    for (int f = 0; f < 3; ++f) {
        c.mi_captains[f] = 400 + f;
        c.mi_squads[f] = {500 + f, 510 + f};
        c.mi_previousSquads[f] = {600 + f};
        for (int k = 0; k < 11; ++k) {
            c.mi_xi[f][k] = 1000 * f + k;
            c.mi_matchSheet[f][k] = 2000 + 100 * f + k;
            c.mi_matchXi[f][k] = 3000 + 100 * f + k;
        }
        for (int r = 0; r < 4; ++r)
            c.mi_roleSlots[f][r] = 700 + 4 * f + r;
    }
    c.mi_xiFormat = 2;
    // Each of the six records stores gets a distinct marked bowling entry at index 19.
    for (int s = 0; s < 6; ++s) {
        c.mo_records[s].mi_kind = 2;
        c.mo_records[s].mi_noticesOff = 1;
        c.mo_records[s].mo_bestMatchBowling[19].mi_value = 10 + s;
    }
    return c;
}

int32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    // Reads the four-byte signed word at a byte offset through ByteReader, the same reader that
    // read() uses.
    ByteReader in(bytes.data() + offset, 4);
    return in.i32();
}

TEST_F(CountryTest, SaveBlockSizeAndLayout)
{
    CCountry empty;
    ByteWriter emptyOut;
    empty.write(emptyOut);
    // Even with every list empty, the block is exactly kCountrySaveSize bytes.
    EXPECT_EQ(179274u, emptyOut.size());
    EXPECT_EQ(kCountrySaveSize, emptyOut.size());

    CCountry c = makeFilledCountry();
    ByteWriter out;
    c.write(out);
    const std::vector<uint8_t>& b = out.bytes();
    // Lists: 3 contracts, 6 squads and previous squads of 2 and 1, 3 jobs.
    ASSERT_EQ(179274u + 3 * 4 + 3 * 2 * 4 + 3 * 4 + 3 * 8, b.size());
    // Names are 19-byte fields. The 18 characters plus a terminator fill the first field, and the
    // parent name uses all 19 bytes with no terminator.
    EXPECT_EQ(0, memcmp(&b[0], "Southern Isles 'A'\0", 19));
    EXPECT_EQ(0, memcmp(&b[19], "Nineteen Characters", 19));
    // The short name field is 5 bytes, zero-padded after "SIA".
    EXPECT_EQ(0, memcmp(&b[38], "SIA\0\0", 5));
    EXPECT_EQ(2, wordAt(b, 43));  // Test status
    EXPECT_EQ(103, wordAt(b, 47)); // id
    EXPECT_EQ(4, wordAt(b, 51));  // region group
    EXPECT_EQ(1, wordAt(b, 55));  // kind
    EXPECT_EQ(0, b[59]);          // the flag before the name
    EXPECT_EQ(5, wordAt(b, 64));  // one-day status
    EXPECT_EQ(0, memcmp(&b[68 + 19], "S. Isles", 9));
    EXPECT_EQ(12, wordAt(b, 111)); // coach
    EXPECT_EQ(1, b[119]);          // playing today
    EXPECT_EQ(400, wordAt(b, 120)); // Test captain
    EXPECT_EQ(18, wordAt(b, 137)); // contract limit
    // The 32-byte block with its padding.
    EXPECT_EQ(1, b[141]);
    EXPECT_EQ(11, wordAt(b, 145));
    EXPECT_EQ(13, b[153]);
    EXPECT_EQ(15, wordAt(b, 157));
    EXPECT_EQ(16, b[161]);
    EXPECT_EQ(17, wordAt(b, 165));
    EXPECT_EQ(18, wordAt(b, 169));
    EXPECT_EQ(1, b[173]);
    EXPECT_EQ(19, wordAt(b, 174));
    EXPECT_EQ(6, wordAt(b, 178));   // squad type
    EXPECT_EQ(0, wordAt(b, 182));   // the constant word
    EXPECT_EQ(2, wordAt(b, 186));   // XI format
    EXPECT_EQ(1000, wordAt(b, 194)); // slot 0 of the one-day XI
    // For each of the 11 positions, nine words hold the XI, match sheet and match XI of the three
    // formats. Format 1's XI is word 1 (offset 194), format 2's match XI is word 8 (190 + 32), and
    // the table spans 11 x 9 x 4 = 396 bytes.
    EXPECT_EQ(3200, wordAt(b, 190 + 8 * 4));
    // Central contracts follow the six records stores.
    const size_t lists = 190 + 396 + 48 + 6 * 29768;
    EXPECT_EQ(3, wordAt(b, lists));
    EXPECT_EQ(301, wordAt(b, lists + 4));
    // After the count 3 and three contract ids (16 bytes), the first squad's count 2 appears, then
    // its member 500.
    EXPECT_EQ(2, wordAt(b, lists + 16));
    EXPECT_EQ(500, wordAt(b, lists + 20));
}

TEST_F(CountryTest, SaveBlockRoundTrip)
{
    CCountry c = makeFilledCountry();
    ByteWriter out;
    c.write(out);

    CCountry back;
    back.mi_squads[1] = {9, 9, 9}; // replaced by the read
    ByteReader in(out.bytes());
    ASSERT_TRUE(back.read(in));
    // The reader consumes exactly the bytes that were written.
    EXPECT_EQ(out.size(), in.position());

    ByteWriter again;
    back.write(again);
    // Writing the record that was read back reproduces the same bytes.
    EXPECT_EQ(out.bytes(), again.bytes());
    EXPECT_STREQ("Nineteen Characters", back.ms_parentName);
    EXPECT_STREQ("SISL", back.ms_altShortName);
    EXPECT_EQ((std::vector<int32_t>{501, 511}), back.mi_squads[1]);
    EXPECT_EQ((std::vector<int32_t>{602}), back.mi_previousSquads[2]);
    ASSERT_EQ(3u, back.mc_jobs.size());
    EXPECT_EQ(1, back.mc_jobs[1].mi_kind);
    EXPECT_EQ(3210, back.mi_matchXi[2][10]);
    EXPECT_EQ(15, back.mo_records[5].mo_bestMatchBowling[19].mi_value);
    // Members the block does not carry keep the reading record's values.
    EXPECT_EQ(1, back.mb_spareFlagB);
    EXPECT_EQ(0, back.mb_contractsLocked);
}

TEST_F(CountryTest, SaveBlockReadStopsOnShortOrBadData)
{
    CCountry c = makeFilledCountry();
    ByteWriter out;
    c.write(out);

    // Cuts inside the names, inside the records stores and one byte short of the end are all
    // refused.
    for (size_t keep : {size_t(30), size_t(90000), out.size() - 1}) {
        ByteReader in(out.bytes().data(), keep);
        CCountry back;
        EXPECT_FALSE(back.read(in)) << keep;
    }

    // A central-contract count beyond the bytes left is refused.
    std::vector<uint8_t> bad = out.bytes();
    const size_t lists = 190 + 396 + 48 + 6 * 29768;
    // The count is stored little-endian, so byte 3 is its top byte: 0x7f turns 3 into 0x7F000003,
    // far more entries than there are bytes left.
    bad[lists + 3] = 0x7f;
    ByteReader in(bad);
    CCountry back;
    EXPECT_FALSE(back.read(in));
    // A refused count leaves the contract list empty rather than partly filled.
    EXPECT_TRUE(back.mi_centralContracts.empty());

    // So is a negative one.
    bad = out.bytes();
    // 0xff sets the sign bit, which makes the count negative.
    bad[lists + 3] = 0xff;
    ByteReader negative(bad);
    EXPECT_FALSE(back.read(negative));
}

} // namespace

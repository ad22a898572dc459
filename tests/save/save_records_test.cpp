// The records a save stores with readers of their own (not one field list
// shared by the writer and the reader): each value written comes back in
// its own field. Every field of a record is given a value no neighbour
// shares, so a reader that fills two fields the other way round is seen.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "competitions/tour.h"
#include "data/byte_io.h"
#include "match/bowl_plan.h"
#include "people/transfers.h"
#include "save/save_records.h"
#include "stats/player_rankings.h"

namespace {

// The record written by `write` and read back by `read` from the whole image.
template <class T, class W, class R> T roundTrip(const T& record, W write, R read)
{
    ByteWriter out;
    write(out, record);
    const std::vector<uint8_t> bytes = out.release();
    ByteReader in(bytes);
    T back;
    EXPECT_TRUE(read(in, back));
    EXPECT_EQ(0u, in.remaining());
    return back;
}

TEST(SaveRecordsTest, AnAuctionKeepsItsFlagsApart)
{
    CAuction a;
    a.mi_kind = 3;
    a.mi_valueA = 11;
    a.mi_setting = 10;
    a.mi_valueB = 12;
    // Each flag set alone, then all three: the watched flag is the one the
    // auction screen reads.
    const uint8_t flags[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {1, 1, 1}};
    for (const auto& f : flags) {
        SCOPED_TRACE(testing::Message() << int(f[0]) << int(f[1]) << int(f[2]));
        a.mb_flagA = f[0];
        a.mb_flagB = f[1];
        a.mb_watched = f[2];
        const CAuction back = roundTrip(a, writeSavedAuction, readSavedAuction);
        EXPECT_EQ(3, back.mi_kind);
        EXPECT_EQ(11, back.mi_valueA);
        EXPECT_EQ(10, back.mi_setting);
        EXPECT_EQ(12, back.mi_valueB);
        EXPECT_EQ(f[0], back.mb_flagA);
        EXPECT_EQ(f[1], back.mb_flagB);
        EXPECT_EQ(f[2], back.mb_watched);
    }
}

TEST(SaveRecordsTest, ABowlingPlanKeepsTheClassesItServes)
{
    CBowlPlan p;
    p.mi_format = 2;
    p.mi_id = 7;
    p.mi_currentBall = 3;
    p.mf_meanIntensity = 4.5f;
    // Pace only, finger spin only, both; the wrist-spin flag is not stored.
    const uint8_t classes[][2] = {{1, 0}, {0, 1}, {1, 1}};
    for (const auto& c : classes) {
        SCOPED_TRACE(testing::Message() << int(c[0]) << int(c[1]));
        p.mb_forClass[0] = c[0];
        p.mb_forClass[1] = c[1];
        p.mb_forClass[2] = 1;
        p.mb_userPlan = c[0];
        p.mb_firstPowerplayOk = c[1];
        p.mb_laterPowerplayOk = 1;
        const CBowlPlan back = roundTrip(p, writeSavedBowlPlan, readSavedBowlPlan);
        EXPECT_EQ(c[0], back.mb_forClass[0]);
        EXPECT_EQ(c[1], back.mb_forClass[1]);
        EXPECT_EQ(0, back.mb_forClass[2]);
        EXPECT_EQ(c[0], back.mb_userPlan);
        EXPECT_EQ(c[1], back.mb_firstPowerplayOk);
        EXPECT_EQ(1, back.mb_laterPowerplayOk);
        EXPECT_EQ(2, back.mi_format);
        EXPECT_EQ(7, back.mi_id);
        EXPECT_EQ(3, back.mi_currentBall);
    }
}

TEST(SaveRecordsTest, ARatingPairKeepsItsTwoValuesApart)
{
    CRatingPair row;
    row.mo_date.mi_day = 9;
    row.mo_date.mi_month = 11;
    row.mo_date.mi_year = 2012;
    row.mi_side1 = 4;
    row.mi_side2 = 6;
    row.mi_value1 = 118;
    row.mi_value2 = 97;
    const CRatingPair back = roundTrip(row, writeSavedRatingPair, readSavedRatingPair);
    EXPECT_EQ(118, back.mi_value1);
    EXPECT_EQ(97, back.mi_value2);
    EXPECT_EQ(4, back.mi_side1);
    EXPECT_EQ(0, back.mi_side2);  // not stored
    EXPECT_EQ(9, back.mo_date.mi_day);
    EXPECT_EQ(11, back.mo_date.mi_month);
}

TEST(SaveRecordsTest, AThreeCountryTableKeepsEachFinalistsWins)
{
    CTriSeries t;
    t.mi_id = 602;
    t.mi_tourId = 1;
    t.mi_season = 375;
    t.mi_host = 2;
    t.mi_finalsLeft = 1;
    t.mi_finalWins1 = 2;
    t.mi_finalWins2 = 1;
    t.mvi_sides = {2, 5, 7};
    t.mvi_finalists = {7, 2};
    const CTriSeries back = roundTrip(t, writeSavedTriSeries, readSavedTriSeries);
    EXPECT_EQ(2, back.mi_finalWins1);
    EXPECT_EQ(1, back.mi_finalWins2);
    EXPECT_EQ(1, back.mi_finalsLeft);
    EXPECT_EQ(2, back.mi_host);
    EXPECT_EQ((std::vector<int32_t>{7, 2}), back.mvi_finalists);
}

TEST(SaveRecordsTest, APlayerRankingKeepsItsMatchesAndTheDatesOfItsHistory)
{
    CPlayerRanking e;
    e.mb_active = 1;
    e.mi_player = 42;
    e.mf_batting = 610.0f;
    e.mf_bowling = 320.0f;
    e.mi_refMonth = 5;
    e.mi_refYear = 2012;
    e.mvo_matches.push_back(CPlayerRankingMatch{3, 55, 2});
    CPlayerRankingHistory h;
    h.mf_batting = 600.0f;
    h.mi_battingPosition = 4;
    h.mf_bowling = 300.0f;
    h.mi_bowlingPosition = 17;
    h.mi_year = 2012;
    h.mi_day = 23;
    h.mi_month = 8;
    e.mvo_history.push_back(h);
    const CPlayerRanking back = roundTrip(e, writeSavedPlayerRanking, readSavedPlayerRanking);
    EXPECT_EQ(42, back.mi_player);
    EXPECT_EQ(610.0f, back.mf_batting);
    EXPECT_EQ(320.0f, back.mf_bowling);
    EXPECT_EQ(5, back.mi_refMonth);
    EXPECT_EQ(2012, back.mi_refYear);
    ASSERT_EQ(1u, back.mvo_matches.size());
    EXPECT_EQ(3, back.mvo_matches[0].mi_count);
    EXPECT_EQ(55, back.mvo_matches[0].mi_batting);
    EXPECT_EQ(2, back.mvo_matches[0].mi_bowling);
    ASSERT_EQ(1u, back.mvo_history.size());
    const CPlayerRankingHistory& g = back.mvo_history[0];
    EXPECT_EQ(4, g.mi_battingPosition);
    EXPECT_EQ(17, g.mi_bowlingPosition);
    EXPECT_EQ(2012, g.mi_year);
    EXPECT_EQ(23, g.mi_day);
    EXPECT_EQ(8, g.mi_month);
}

} // namespace

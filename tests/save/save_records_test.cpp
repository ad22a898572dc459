// The records a save stores with readers of their own (not one field list
// shared by the writer and the reader): each value written comes back in
// its own field. Every field of a record is given a value no neighbour
// shares, so a reader that fills two fields the other way round is seen.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <vector>

#include "competitions/tour.h"
#include "data/byte_io.h"
#include "data/places.h"
#include "data/player_tables.h"
#include "match/bowl_plan.h"
#include "people/transfers.h"
#include "save/save_records.h"
#include "stats/player_rankings.h"
#include "world/news.h"

namespace {

// The record written by `write` and read back by `read` from the whole image.
template <class T, class W, class R> T roundTrip(const T& record, W write, R read)
{
    // The whole image goes through one writer and one reader, so the test sees only what the save
    // format itself carries between the two calls.
    ByteWriter out;
    write(out, record);
    const std::vector<uint8_t> bytes = out.release();
    ByteReader in(bytes);
    // The record is default-constructed, so a field the format does not store comes back with its
    // default value; the expected zeros at 303 and 327 depend on that.
    T back;
    // EXPECT rather than ASSERT: a failed read still returns the partly filled record, so the
    // caller's field checks report which fields went wrong.
    EXPECT_TRUE(read(in, back));
    // Nothing left over means the reader took exactly as many bytes as the writer put down; a
    // reader that skips or reads one field too many fails here even when the fields it did fill
    // look right.
    EXPECT_EQ(0u, in.remaining());
    return back;
}

// The four numbers 3, 11, 10 and 12 all differ, so a reader that swaps two of them puts a wrong
// value in a checked field.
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
    // With a single flag set, only one field may come back as 1. For {0, 1, 0}, a reader that
    // filled mb_watched from the byte of mb_flagB would show 1 in the wrong field. The {1, 1, 1}
    // case checks that the three flags are read together without shifting the fields after them.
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
        // The wrist-spin flag is set to 1 on every pass, yet it is expected back as 0 because it
        // is not stored.
        p.mb_forClass[2] = 1;
        // mb_userPlan and mb_firstPowerplayOk follow the first and second class flags, so across
        // the three cases each of them is 1 in some case where the other is 0.
        p.mb_userPlan = c[0];
        p.mb_firstPowerplayOk = c[1];
        p.mb_laterPowerplayOk = 1;
        // The plan's kind, id and current ball, 2, 7 and 3, stay fixed across the cases, so a flag
        // byte read out of its place would also disturb them.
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
    // 118 and 97 differ, and neither equals a side or date value, so swapping the two values
    // shows.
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
    // The finalists are listed as 7 then 2, not in their order in mvi_sides, so the reader has to
    // keep the stored order.
    t.mvi_finalists = {7, 2};
    const CTriSeries back = roundTrip(t, writeSavedTriSeries, readSavedTriSeries);
    // The final wins, 2 and 1, and the finals left, 1, share values, so the host check at 348 also
    // pins the field order.
    EXPECT_EQ(2, back.mi_finalWins1);
    EXPECT_EQ(1, back.mi_finalWins2);
    EXPECT_EQ(1, back.mi_finalsLeft);
    EXPECT_EQ(2, back.mi_host);
    EXPECT_EQ((std::vector<int32_t>{7, 2}), back.mvi_finalists);
}

TEST(SaveRecordsTest, APlayerRankingKeepsItsMatchesAndTheDatesOfItsHistory)
{
    CPlayerRanking e;
    e.mb_active = 0;
    e.mb_hasResults = 1;
    e.mi_player = 42;
    e.mf_batting = 610.0f;
    e.mf_bowling = 320.0f;
    e.mf_bestBatting = 655.0f;
    e.mf_bestBowling = 410.0f;
    e.mi_refMonth = 5;
    e.mi_refYear = 2012;
    // The aggregate fills count, batting and bowling in that order, as the checks at 385 to 387
    // read them back.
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
    EXPECT_EQ(0, back.mb_active);
    EXPECT_EQ(1, back.mb_hasResults);
    EXPECT_EQ(42, back.mi_player);
    // Each float has an exact binary value, so comparing with EXPECT_EQ is exact.
    EXPECT_EQ(610.0f, back.mf_batting);
    EXPECT_EQ(320.0f, back.mf_bowling);
    EXPECT_EQ(655.0f, back.mf_bestBatting);
    EXPECT_EQ(410.0f, back.mf_bestBowling);
    EXPECT_EQ(5, back.mi_refMonth);
    EXPECT_EQ(2012, back.mi_refYear);
    ASSERT_EQ(1u, back.mvo_matches.size());
    EXPECT_EQ(3, back.mvo_matches[0].mi_count);
    EXPECT_EQ(55, back.mvo_matches[0].mi_batting);
    EXPECT_EQ(2, back.mvo_matches[0].mi_bowling);
    ASSERT_EQ(1u, back.mvo_history.size());
    const CPlayerRankingHistory& g = back.mvo_history[0];
    EXPECT_EQ(600.0f, g.mf_batting);
    EXPECT_EQ(300.0f, g.mf_bowling);
    EXPECT_EQ(4, g.mi_battingPosition);
    EXPECT_EQ(17, g.mi_bowlingPosition);
    EXPECT_EQ(2012, g.mi_year);
    EXPECT_EQ(23, g.mi_day);
    EXPECT_EQ(8, g.mi_month);
}

TEST(SaveRecordsTest, ABowlingPlansDeliveriesKeepTheirOwnFields)
{
    CBowlPlan p;
    // snprintf with "%s" bounded by the array size copies the text into the fixed-size name field
    // and always ends it with a terminator.
    snprintf(p.ms_name, sizeof p.ms_name, "%s", "Outswing trap");
    snprintf(p.ms_description, sizeof p.ms_description, "%s", "Full and wide");
    p.mf_meanIntensity = 6.25f;
    p.mvo_balls.push_back(CBowlPlanBall{});
    p.mvo_balls.push_back(CBowlPlanBall{});
    // The six values of each row differ from one another and from the other row's values at the
    // same place, so a reader that swaps two fields or two deliveries fails a check.
    const int32_t values[2][6] = {{11, 1, 3, 2, 0, 7}, {14, 0, 1, 4, 9, 5}};
    for (size_t k = 0; k < 2; ++k) {
        CBowlPlanBall& b = p.mvo_balls[k];
        b.mi_fieldSetup = values[k][0];
        b.mi_bowlSide = values[k][1];
        b.mi_ballLength = values[k][2];
        b.mi_ballMovement = values[k][3];
        b.mi_reserved = values[k][4];
        b.mi_intensity = values[k][5];
    }
    const CBowlPlan back = roundTrip(p, writeSavedBowlPlan, readSavedBowlPlan);
    EXPECT_STREQ("Outswing trap", back.ms_name);
    EXPECT_STREQ("Full and wide", back.ms_description);
    // 6.25 is exact in binary, so it can be compared exactly.
    EXPECT_EQ(6.25f, back.mf_meanIntensity);
    ASSERT_EQ(2u, back.mvo_balls.size());
    for (size_t k = 0; k < 2; ++k) {
        SCOPED_TRACE(k);
        const CBowlPlanBall& b = back.mvo_balls[k];
        EXPECT_EQ(values[k][0], b.mi_fieldSetup);
        EXPECT_EQ(values[k][1], b.mi_bowlSide);
        EXPECT_EQ(values[k][2], b.mi_ballLength);
        EXPECT_EQ(values[k][3], b.mi_ballMovement);
        EXPECT_EQ(values[k][4], b.mi_reserved);
        EXPECT_EQ(values[k][5], b.mi_intensity);
    }
}

// The small tables saved whole: an injury kind, a news template, a player
// extra and a weather region.
TEST(SaveRecordsTest, TheSmallTablesKeepEachFieldInItsPlace)
{
    CInjury injury;
    injury.mi_id = 17;
    snprintf(injury.ms_name, sizeof injury.ms_name, "%s", "Torn hamstring");
    injury.mi_days = 24;
    const CInjury injuryBack = roundTrip(injury, writeSavedInjury, readSavedInjury);
    EXPECT_EQ(17, injuryBack.mi_id);
    EXPECT_STREQ("Torn hamstring", injuryBack.ms_name);
    EXPECT_EQ(24, injuryBack.mi_days);

    CNewsTemplate news;
    news.mi_id = 301;
    news.mi_type = kNewsHeadlineTemplate;
    news.mi_kind = 45;
    news.mi_variant = 3;
    // The text ends in a space, so a reader that trims the string comes back different.
    news.ms_text = "<Player> leads the charge ";
    const CNewsTemplate newsBack = roundTrip(news, writeSavedNewsTemplate, readSavedNewsTemplate);
    EXPECT_EQ(301, newsBack.mi_id);
    EXPECT_EQ(kNewsHeadlineTemplate, newsBack.mi_type);
    EXPECT_EQ(45, newsBack.mi_kind);
    EXPECT_EQ(3, newsBack.mi_variant);
    EXPECT_EQ("<Player> leads the charge ", newsBack.ms_text);

    CPlayerExtra extra;
    extra.mi_type = kExtraFormerCaptaincy;
    extra.mi_player = 812;
    extra.mi_value = 6;
    extra.mi_kind = 2;
    const CPlayerExtra extraBack = roundTrip(extra, writeSavedPlayerExtra, readSavedPlayerExtra);
    EXPECT_EQ(kExtraFormerCaptaincy, extraBack.mi_type);
    EXPECT_EQ(812, extraBack.mi_player);
    EXPECT_EQ(6, extraBack.mi_value);
    EXPECT_EQ(2, extraBack.mi_kind);

    CWeatherRegion region;
    region.mi_id = 9;
    snprintf(region.ms_name, sizeof region.ms_name, "%s", "Coastal north");
    // Each monthly entry pairs a kind with a value; the two entries differ in both, so a reader
    // that swaps the pair members or the entries shows.
    region.mvo_monthly = {CMonthlyClimate{2, 35.5f}, CMonthlyClimate{4, 61.0f}};
    region.mvf_daily = {40.0f, 42.5f, 39.0f};
    region.mf_variation = 3.5f;
    // The five thresholds rise and differ, and mi_extra at 480 differs from all of them, so a
    // reader that is off by one slot in the array shows.
    const int32_t thresholds[5] = {10, 25, 50, 70, 90};
    for (int k = 0; k < 5; ++k)
        region.mi_thresholds[k] = thresholds[k];
    region.mi_extra = 77;
    const CWeatherRegion regionBack = roundTrip(region, writeSavedWeatherRegion, readSavedWeatherRegion);
    EXPECT_EQ(9, regionBack.mi_id);
    EXPECT_STREQ("Coastal north", regionBack.ms_name);
    ASSERT_EQ(2u, regionBack.mvo_monthly.size());
    EXPECT_EQ(2, regionBack.mvo_monthly[0].mi_kind);
    EXPECT_EQ(35.5f, regionBack.mvo_monthly[0].mf_value);
    EXPECT_EQ(4, regionBack.mvo_monthly[1].mi_kind);
    EXPECT_EQ(61.0f, regionBack.mvo_monthly[1].mf_value);
    EXPECT_EQ((std::vector<float>{40.0f, 42.5f, 39.0f}), regionBack.mvf_daily);
    EXPECT_EQ(3.5f, regionBack.mf_variation);
    for (int k = 0; k < 5; ++k)
        EXPECT_EQ(thresholds[k], regionBack.mi_thresholds[k]) << k;
    EXPECT_EQ(77, regionBack.mi_extra);
}

// A tour keeps the host's and the visitor's figures apart; a template keeps
// only its file flag of them.
TEST(SaveRecordsTest, ATourKeepsTheHostsAndTheVisitorsFiguresApart)
{
    CTour tour;
    tour.mi_id = 31;
    tour.mi_state = 1002;
    tour.mi_slot = 1207;
    tour.mi_season = 375;
    tour.mi_runSeason = 376;
    tour.mi_startDay = 44;
    tour.mb_started = 1;
    tour.mi_host = 2;
    tour.mi_visitor = 5;
    tour.mi_third = 7;
    tour.mi_format = 1;
    tour.mi_seriesId = 88;
    tour.mi_tableId = 602;
    tour.mi_triSetting1 = 3;
    tour.mi_triSetting2 = 4;
    tour.mi_hostStartRank = 1;
    tour.mi_visitorStartRank = 6;
    tour.mi_hostEndRank = 2;
    tour.mi_visitorEndRank = 8;
    tour.mi_fromFile = 1;
    tour.mi_hostRangeState = 10;
    tour.mi_visitorRangeState = 11;
    tour.mi_hostMinMatches = 12;
    tour.mi_visitorMinMatches = 13;
    tour.mi_hostMaxMatches = 14;
    tour.mi_visitorMaxMatches = 15;
    CTourEvent odi;
    odi.mi_code = TOUR_EVENT_ODI;
    odi.mi_day = 3;
    odi.mi_arg1 = 5;
    odi.mi_arg2 = 19;
    tour.mvo_itinerary = {odi};

    const CTour back = roundTrip(
        tour, [](ByteWriter& o, const CTour& t) { writeSavedTour(o, t, false); },
        [](ByteReader& i, CTour& t) { return readSavedTour(i, t, false); });
    // The expected values follow the same field order as the got array at 539, and the trace names
    // the position, so a failure points to the field read out of place. Some values repeat, for
    // example 1 and 2, so the fields with distinctive values carry most of the check.
    const int32_t expected[] = {31, 1002, 1207, 375, 376, 44, 2, 5, 7, 1, 88, 602, 3, 4,
                                1, 6, 2, 8, 1, 10, 11, 12, 13, 14, 15};
    const int32_t got[] = {back.mi_id, back.mi_state, back.mi_slot, back.mi_season, back.mi_runSeason,
                           back.mi_startDay, back.mi_host, back.mi_visitor, back.mi_third, back.mi_format,
                           back.mi_seriesId, back.mi_tableId, back.mi_triSetting1, back.mi_triSetting2,
                           back.mi_hostStartRank, back.mi_visitorStartRank, back.mi_hostEndRank,
                           back.mi_visitorEndRank, back.mi_fromFile, back.mi_hostRangeState,
                           back.mi_visitorRangeState, back.mi_hostMinMatches, back.mi_visitorMinMatches,
                           back.mi_hostMaxMatches, back.mi_visitorMaxMatches};
    for (size_t k = 0; k < sizeof expected / sizeof expected[0]; ++k)
        EXPECT_EQ(expected[k], got[k]) << "field " << k;
    EXPECT_EQ(1, back.mb_started);
    ASSERT_EQ(1u, back.mvo_itinerary.size());
    EXPECT_EQ(3, back.mvo_itinerary[0].mi_day);
    EXPECT_EQ(5, back.mvo_itinerary[0].mi_arg1);
    EXPECT_EQ(19, back.mvo_itinerary[0].mi_arg2);
    // mi_odiCount is never set on the tour written. The value read back matches the itinerary's
    // single event of the ODI code.
    EXPECT_EQ(1, back.mi_odiCount);

    // Read as a template with the flag true, only the file flag of the rank and match figures
    // survives: the start rank comes back as 0 and the maximum match count as -1, where the tour
    // held 1 and 15. The visitor and third side are kept.
    const CTour copy = roundTrip(
        tour, [](ByteWriter& o, const CTour& t) { writeSavedTour(o, t, true); },
        [](ByteReader& i, CTour& t) { return readSavedTour(i, t, true); });
    EXPECT_EQ(1, copy.mi_fromFile);
    EXPECT_EQ(0, copy.mi_hostStartRank);
    EXPECT_EQ(-1, copy.mi_visitorMaxMatches);
    EXPECT_EQ(5, copy.mi_visitor);
    EXPECT_EQ(7, copy.mi_third);

    // A tour event read alone: its words in place, a twenty-over game moved
    // to day 0.
    CTourEvent event;
    event.mi_slot = 1207;
    event.mi_code = TOUR_EVENT_TEST;
    event.mi_day = 9;
    event.mi_arg1 = 2;
    event.mi_arg2 = 33;
    event.mb_flag = 1;
    // The tour event goes through its own writer and reader, apart from a tour.
    CTourEvent eventBack = roundTrip(event, writeSavedTourEvent, readSavedTourEvent);
    EXPECT_EQ(1207, eventBack.mi_slot);
    EXPECT_EQ(TOUR_EVENT_TEST, eventBack.mi_code);
    EXPECT_EQ(9, eventBack.mi_day);
    EXPECT_EQ(2, eventBack.mi_arg1);
    EXPECT_EQ(33, eventBack.mi_arg2);
    // The flag was written as 1 but reads back as 0.
    EXPECT_EQ(0, eventBack.mb_flag);
    // The same event is sent again with only its code changed, so the moved day at 582 comes from
    // the twenty-over code alone, while mi_arg2 stays 33.
    event.mi_code = TOUR_EVENT_T20_GAME;
    eventBack = roundTrip(event, writeSavedTourEvent, readSavedTourEvent);
    EXPECT_EQ(0, eventBack.mi_day);
    EXPECT_EQ(33, eventBack.mi_arg2);
}

} // namespace

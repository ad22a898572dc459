/*
 * Tests for the binary save image of a match and its sub-records, and for the arithmetic and
 * lookup helpers on those records. The anonymous-namespace helpers write a record through a
 * `ByteWriter`, read a 32-bit word back at a byte offset, and fill a `CMatch` with distinct values
 * so that a swapped or dropped field changes the image. The image tests check record sizes, field
 * offsets, a write-read-write round trip in both the live and archived layouts, and refusal of
 * short or inconsistent data. The remaining tests drive the helpers directly. Several tests
 * replace globals such as `g_playerCount`, `g_curBowlPlanCounts` and `g_curFieldSetups` and put
 * them back before returning.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

#include "data/byte_io.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/match_view.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

// Serialises one record with the writer function passed in and returns the byte count. Called with
// default-constructed records, so the result is the fixed image size of types whose image has no
// variable-length list.
template <typename T, typename Write>
size_t imageSize(const T& record, Write write)
{
    ByteWriter w;
    write(w, record);
    return w.size();
}

// Reads the 32-bit integer stored at `offset`. The caller must leave at least four bytes after
// `offset`; the set-up type test asserts this before calling.
int32_t wordAt(const std::vector<uint8_t>& bytes, size_t offset)
{
    ByteReader r(bytes.data() + offset, bytes.size() - offset);
    return r.i32();
}

// A match with a distinct value in every field that a save carries.
void fillMatch(CMatch& m)
{
    // The four `v++` assignments give fixture 1, competition 2, match day 3 and start key 4, so no
    // two of these fields hold the same value.
    int32_t v = 1;
    m.mi_fixture = v++;
    m.mi_competition = v++;
    m.mi_round = -87;
    m.mc_startDate.mi_day = 3;
    m.mc_startDate.mi_month = 5;
    m.mc_startDate.mi_year = 2012;
    m.mc_endDate.mi_day = 4;
    m.mc_clock.mi_hour = 14;
    m.mc_clock.mi_lostSeconds = 5400;
    m.mi_matchDay = v++;
    m.mi_session = 2;
    m.mi_id = 123;
    m.mi_type = kMatchT20i;
    m.mi_team1 = 4;
    m.mi_team2 = 1007;
    m.mi_sidesKind = 2;
    m.mi_startKey = v++;
    m.mi_length = 20;
    m.mi_state = kStatePlay;
    m.mi_playState = kStateHalted;
    m.mb_dlApplied = 1;
    m.mi_minOvers = 5;
    // Each of the eleven players gets values tied to its index `k`. `mf_opponentValue[k]` and
    // `mf_settled[10 - k]` mark a different element per player, so reversed or shifted arrays
    // would not survive the round trip unnoticed.
    for (int k = 0; k < 11; ++k) {
        CMatchPlayer& p = m.mc_side1.mc_players[k];
        p.mi_player = 100 + k;
        p.mi_bowlerClass = k % 3;
        p.mf_stamina = 90.5f - k;
        p.mf_morale = 40.25f;
        p.mi_deliveryValue1 = k;
        p.mi_deliveryValue2 = -k;
        p.mf_startFitness = 77.0f;
        p.mf_fatigue = 1.5f;
        p.mi_unused[2] = 9;
        p.mf_opponentValue[k] = 40.0f;
        p.mf_settled[10 - k] = 2.5f;
        p.mi_opponentValue[k] = 40;
        p.mi_bowlPlans[k] = k;
        p.mi_opponentCount[k] = 3;
        m.mc_side2.mc_players[k].mi_player = 200 + k;
    }
    m.mc_side1.mi_captainSlot[2] = 4;
    m.mc_side1.mi_keeperSlot[1] = 6;
    m.mc_side1.mi_openingBowler1 = 9;
    m.mc_side2.mi_openingBowler2 = -1;
    m.mi_curInnings = 1;
    m.mc_conditions.mi_weatherType = 4;
    m.mc_conditions.mf_climate = 55.5f;
    m.mc_conditions.mf_rain = -30.0f;
    m.mc_conditions.mf_startTurn = 11.0f;
    m.mc_playingConditions.mi_competition = 508;
    m.mc_playingConditions.mc_tea.mi_hour = 15;
    m.mc_playingConditions.mi_maxBowlerOvers = 4;
    m.mc_playingConditions.mi_newBallOvers = 80;
    m.mf_ballCondition = 72.278f;
    m.mi_ballAge = 20;
    m.mb_resultRequired = 1;
    m.mb_intervalDue = 1;
    m.mb_end = 1;
    m.mi_weather = 5003;
    m.mc_inspection.mi_minute = 30;
    m.mi_dismissedPos = 7;
    m.mb_userSide1 = 1;
    m.mb_stepped = 1;
    // One stoppage and, per innings, one over tally and two summaries make every variable-length
    // list non-empty, so their counts and contents are covered too.
    CStoppage stop;
    stop.mi_innings = 1;
    stop.mi_hour = 16;
    stop.mf_resourceAtStop = 0.42f;
    m.mvo_stoppages.push_back(stop);
    m.mi_ground = 31;
    m.mi_tossWinner = 4;
    m.mi_tossDecision = 2;
    m.mi_battingTeam = 1007;
    m.mi_fieldingTeam = 4;
    m.mi_lostMinutes = 45;
    m.mi_oversLeftToday = 12;
    m.mi_pendingSeconds = 17;
    m.mi_syncCountdown = 60;
    m.mi_ballSeconds = 37;
    m.mi_sessionNo = 15;
    m.mi_bowler = 8;
    m.mi_striker = 3;
    m.mi_batsmanA = 3;
    m.mi_batsmanB = 5;
    m.mi_endBowler1 = 8;
    m.mi_endBowler2 = 10;
    m.mi_oversLostAtStop = 6;
    m.mi_fieldSetup = 14;
    for (int s = 0; s < 4; ++s) {
        CInnings& in = m.mc_innings[s];
        in.mi_overs = 20;
        in.mi_target = 150 + s;
        in.mf_resourceAtStart = 1.0f;
        // Odd-numbered innings bat team 1007 and even ones team 4, matching the two sides set in
        // `mi_team1` and `mi_team2`.
        in.mi_battingTeam = s % 2 ? 1007 : 4;
        in.mi_fieldingTeam = s % 2 ? 4 : 1007;
        for (int k = 0; k < 11; ++k) {
            in.mi_battingOrder[k] = 10 - k;
            in.mi_bowlersUsed[k] = k < 5 ? k : -1;
            in.mc_batting[k].mi_player = 300 + k;
            in.mc_batting[k].mi_dismissal = k < 3 ? kHowOutCaught : kHowOutNotOut;
            in.mc_batting[k].mi_strokes[3] = k;
            in.mc_batting[k].mi_wagonWheel[5] = 2 * k;
            in.mc_batting[k].mi_nextMilestone = 50;
            in.mc_batting[k].mf_dayValue = 0.75f;
            in.mc_bowling[k].mi_player = 400 + k;
            in.mc_bowling[k].mi_dismissalTallies[7] = k;
            in.mc_bowling[k].mi_spellExtras = s;
            in.mc_partnerships[k].mi_state = kPartnershipEnded;
            in.mc_partnerships[k].mi_totalAtFall = 10 * k;
            in.mc_partnerships[k].mb_milestones[14] = 1;
        }
        COverTally over;
        over.mi_runs = 9;
        over.mi_bowler = 401;
        over.mf_turn = 3.5f;
        in.mvo_overRecords.push_back(over);
        in.mi_overRuns = 4;
        in.mi_seqNo = 402;
        in.mf_overBounce = 6.5f;
        in.mi_extras[0] = 1;
        in.mi_extras[3] = 2;
        in.mi_legalBalls = 67;
        in.mb_started = 1;
        in.mi_closure = s == 0 ? kInningsAllOut : kInningsOpen;
        in.mi_topBatsmen[1] = 4;
        in.mi_topBowlers[2] = 9;
        in.mb_powerplayTaken[0] = 1;
        in.mi_powerplayStart[0] = 12;
        in.mi_powerplayCount = 1;
        CInningsSummary ball;
        ball.mi_fields[kSumKind] = 1;
        ball.mi_fields[kSumRuns] = 4;
        ball.mi_fields[kSumBallRecord] = -1;
        in.mvo_summaries.push_back(ball);
        in.mvo_summaries.push_back(ball);
    }
    // All sixteen session records are filled. `k / 3 + 1` spreads them over days 1 to 6.
    for (int k = 0; k < 16; ++k) {
        m.mc_sessions[k].mi_day = k / 3 + 1;
        m.mc_sessions[k].mi_balls = k;
        m.mc_sessions[k].mf_rain = 0.25f;
    }
    m.mi_bonusPoints[3] = 2;
    m.mi_sideTotals[0] = 180;
    m.mi_winner = 4;
    m.mi_loser = 1007;
    m.mi_result = 2;
    m.mi_margin = 31;
    m.mi_manOfTheMatch = 305;
    m.mb_manOfTheMatchSet = 1;
    m.mi_followOnMargin = 150;
    m.mi_followOn = 401;
    m.mb_followOnOrder = 1;
    // Two events go into `mvo_events`. The round-trip test expects exactly two after reading, with
    // the second keeping its kind 3005.
    m.recordEvent(kEventInningsStart, -1, 1007);
    m.recordEvent(3005, 305, 50, 31, 1007);
    CDeliveryState& d = m.mc_delivery;
    d.mf_shotDirection = 123.5f;
    d.mf_ballDistance = 80.0f;
    d.mf_shotPower = 7.0f;
    d.mf_shotHeight = 1.25f;
    d.mf_ballSpeed = -0.1f;
    d.mb_chaseStarted = 1;
    d.mi_runsCompleted = 4;
    d.mi_strikerPlayer = 303;
    d.mi_bowlerPlayer = 408;
    d.mi_overNumber = 11;
    d.mi_ballInOver = 2;
    d.mi_pitchFrame = 40;
    d.mi_arrivalFrame = 52;
    d.mi_deliveryPhase = 4;
    d.mb_wide = 1;
    d.mi_length = 8003;
    d.mi_movement = 9009;
    d.mf_bowlerSkill = 66.0f;
    d.mi_bowlerType = 5;
    d.mf_bowlerMovement = 12.5f;
    d.mi_ballEffort = 7;
    d.mi_intent = 19003;
    d.mi_shotCode = 20104;
    d.mi_playOutcome = 400;
    d.mb_leaveable = 1;
    // These last fields are carried only by the live layout. The round-trip test expects them back
    // as zero from an archived image.
    m.mb_viewed = 1;
    m.mb_reassignFielders = 1;
    m.mb_commentary = 1;
    m.mi_cachedFielders[8] = 410;
    m.mi_bowlerRefresh = 1;
}

// `live` selects between the match-of-the-day layout and the archived one; the live image is
// `kLiveExtra` bytes longer.
std::vector<uint8_t> matchBytes(const CMatch& m, bool live)
{
    ByteWriter w;
    writeMatch(w, m, live);
    return w.bytes();
}

// Bytes of an innings whose two lists are empty: sides and overs (24), eleven
// lines of 4 + 108 + 100 + 80 + 4, the finished-over count, the current over
// (24), extras and balls (20), closure (5), top performers (24), powerplays
// (3 x 13), the powerplay count and the summary count.
constexpr size_t kEmptyInningsSize = 24 + 11 * 296 + 4 + 24 + 20 + 5 + 24 + 39 + 4 + 4;

// Bytes of a finished match whose lists are empty, row by row.
constexpr size_t kEmptyArchivedMatchSize = 4 + 1 + (5 * 4 + 1 + 4 + 4 * 4) + (1 + 4) + 4 + 36 + 4 + 8 + 20 + 3 + 4 +
                                           4 + 4 + 16 + 40 + 244 + 16 + 72 + 8 + 4 + 36 + 12 + 20 + 5 + 2 * 2944 + 4 +
                                           28 + 4 + 10 + 8 + 4 + 4 * kEmptyInningsSize + 16 * 44 + 48 + 5 + 28 + 1 +
                                           9 + 4;
// The matches of the day carry three flag bytes, a further flag byte and
// nine words more.
constexpr size_t kLiveExtra = 3 + 1 + 36;

} // namespace

// Each record's written size must equal its declared image-size constant, so a field added to a
// writer without updating the constant fails here.
TEST(MatchRecordImages, EveryRecordHasItsStoredSize)
{
    EXPECT_EQ(kMatchPlayerImageSize, imageSize(CMatchPlayer(), writeMatchPlayer));
    EXPECT_EQ(kMatchSideImageSize, imageSize(CMatchSide(), writeMatchSide));
    EXPECT_EQ(kBattingRecordImageSize, imageSize(CBattingRecord(), writeBattingRecord));
    EXPECT_EQ(kBowlingRecordImageSize, imageSize(CBowlingRecord(), writeBowlingRecord));
    EXPECT_EQ(kPartnershipImageSize, imageSize(CPartnership(), writePartnership));
    EXPECT_EQ(kStoppageImageSize, imageSize(CStoppage(), writeStoppage));
    EXPECT_EQ(kSessionRecordImageSize, imageSize(CSessionRecord(), writeSessionRecord));
    EXPECT_EQ(kMatchEventImageSize, imageSize(CMatchEvent(), writeMatchEvent));
    EXPECT_EQ(kMatchConditionsImageSize, imageSize(CMatchConditions(), writeMatchConditions));
    EXPECT_EQ(kOverTallyImageSize, imageSize(COverTally(), writeOverTally));
    EXPECT_EQ(kInningsSummaryImageSize, imageSize(CInningsSummary(), writeInningsSummary));
    EXPECT_EQ(kPlayingConditionsImageSize, imageSize(CPlayingConditions(), writePlayingConditions));
    // An empty innings works out to 24 + 3256 + 4 + 24 + 20 + 5 + 24 + 39 + 4 + 4 = 3404 bytes.
    // The last four bytes are the summary count that the short-data test patches.
    EXPECT_EQ(kEmptyInningsSize, imageSize(CInnings(), writeInnings));

    std::unique_ptr<CMatch> match(new CMatch);
    EXPECT_EQ(kEmptyArchivedMatchSize, matchBytes(*match, false).size());
    // The live image differs from the archived one only by the 40 extra bytes.
    EXPECT_EQ(kEmptyArchivedMatchSize + kLiveExtra, matchBytes(*match, true).size());
}

// Spot-checks byte offsets of chosen fields against the order the writers use, which a size check
// alone cannot catch.
TEST(MatchRecordImages, FieldsLieInDeclaredOrder)
{
    CMatchPlayer p;
    p.mi_player = 77;
    p.mi_bowlPlans[0] = 5;
    p.mi_opponentCount[10] = 6;
    ByteWriter w;
    writeMatchPlayer(w, p);
    EXPECT_EQ(77, wordAt(w.bytes(), 0));
    // Byte 44 + 3 × 44 = 176 is where the test expects the first bowl plan. Byte 260 holds the
    // eleventh opponent count, the last word of the 264-byte player image.
    EXPECT_EQ(5, wordAt(w.bytes(), 44 + 3 * 44));
    EXPECT_EQ(6, wordAt(w.bytes(), 260));

    CPartnership part;
    part.mi_dismissed = 42;
    part.mb_milestones[0] = 1;
    part.mb_milestones[14] = 1;
    ByteWriter pw;
    writePartnership(pw, part);
    EXPECT_EQ(42, wordAt(pw.bytes(), 44));
    // Milestone flags are one byte each starting at byte 64, so flag 14 sits at 78. Byte 79 must
    // stay zero, which shows no flag is written past the fifteenth.
    EXPECT_EQ(1, pw.bytes()[64]);
    EXPECT_EQ(1, pw.bytes()[78]);
    EXPECT_EQ(0, pw.bytes()[79]);

    CPlayingConditions c;
    c.mi_competition = 508;
    c.mc_closeOfPlay.mi_hour = 18;
    c.mi_newBallOvers = 80;
    ByteWriter cw;
    writePlayingConditions(cw, c);
    EXPECT_EQ(508, wordAt(cw.bytes(), 0));
    // 8 + 5 × 36 + 8 = 196 is the offset of close-of-play's hour: eight bytes, five 36-byte
    // blocks, then eight more bytes into that block.
    EXPECT_EQ(18, wordAt(cw.bytes(), 8 + 5 * 36 + 8));
    EXPECT_EQ(80, wordAt(cw.bytes(), 240));
}

TEST(MatchRecordImages, MatchRoundTripsThroughItsSaveImage)
{
    // Both layouts are exercised with the same filled match.
    for (bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "archived");
        std::unique_ptr<CMatch> original(new CMatch);
        fillMatch(*original);
        std::vector<uint8_t> bytes = matchBytes(*original, live);

        std::unique_ptr<CMatch> copy(new CMatch);
        ByteReader r(bytes);
        // The read must succeed and consume exactly every byte.
        ASSERT_TRUE(readMatch(r, *copy, live));
        EXPECT_EQ(0u, r.remaining());
        // Writing the copy again must give identical bytes. This covers every field the image
        // carries; the checks below only pin a few values by name.
        EXPECT_EQ(bytes, matchBytes(*copy, live));

        EXPECT_EQ(123, copy->mi_id);
        EXPECT_EQ(-87, copy->mi_round);
        EXPECT_EQ(5400, copy->mc_clock.mi_lostSeconds);
        EXPECT_EQ(209, copy->mc_side2.mc_players[9].mi_player);
        EXPECT_FLOAT_EQ(72.278f, copy->mf_ballCondition);
        EXPECT_EQ(15, copy->mc_playingConditions.mc_tea.mi_hour);
        EXPECT_EQ(2u, copy->mvo_events.size());
        EXPECT_EQ(3005, copy->mvo_events[1].mi_kind);
        EXPECT_EQ(2u, copy->mc_innings[3].mvo_summaries.size());
        EXPECT_EQ(402, copy->mc_innings[2].mi_seqNo);
        EXPECT_EQ(30, copy->mc_innings[1].mc_partnerships[3].mi_totalAtFall);
        EXPECT_EQ(400, copy->mc_delivery.mi_playOutcome);
        EXPECT_EQ(1, copy->mi_bowlerRefresh);
        // `readMatch` must point each innings back at its owning match; `takePowerplay` relies on
        // that pointer to record events.
        for (const CInnings& in : copy->mc_innings)
            EXPECT_EQ(copy.get(), in.mp_match);
        // The matches of the day alone carry the view flags and fielders.
        EXPECT_EQ(live ? 1 : 0, copy->mb_viewed);
        EXPECT_EQ(live ? 1 : 0, copy->mb_commentary);
        EXPECT_EQ(live ? 410 : 0, copy->mi_cachedFielders[8]);
        // `mb_resultRequired` is set to 1 in `fillMatch` but survives only in the live layout.
        // `mb_intervalDue` is carried by both.
        EXPECT_EQ(live ? 1 : 0, copy->mb_resultRequired);
        EXPECT_EQ(1, copy->mb_intervalDue);
    }
}

// The type a match was set up as travels in the word of the second ball pair
// after the playing conditions (the file's layout is kept); a word that names
// no match type, the 0 of files written before, reads as not known, and the
// match is then filed by the type it was played as.
TEST(MatchRecordImages, TheSetUpTypeTravelsInTheSecondBallPair)
{
    // The set-up type is given a value different from `mi_type` (`kMatchT20i`), so the test can
    // tell which one a read or filing uses.
    std::unique_ptr<CMatch> original(new CMatch);
    fillMatch(*original);
    original->mi_setUpType = kMatchOneDay;
    for (bool live : {true, false}) {
        SCOPED_TRACE(live ? "live" : "archived");
        // Fixture, flag bytes, delivery values, weather, inspection date,
        // dismissed position, frames, the five words of the sides, three
        // flags, round, competition, ground, toss, conditions, playing
        // conditions, the first ball pair and the second pair's float.
        const size_t word = 4 + (live ? 4 : 1) + 41 + 5 + 4 + 36 + 4 + 8 + 20 + 3 + 12 + 16 + 40 + 244 + 8 + 4;
        const std::vector<uint8_t> bytes = matchBytes(*original, live);
        // Guards the `wordAt` call and the four-byte patch below against running past the image.
        ASSERT_LT(word + 4, bytes.size());
        EXPECT_EQ(kMatchOneDay, wordAt(bytes, word));
        struct Case {
            // `stored` is the word patched in, `setUp` is the `mi_setUpType` expected after
            // reading, and `filed` is what `filedMatchType` should return. The test treats 0, 10
            // and -1 as naming no match type.
            int32_t stored, setUp, filed;
        } cases[] = {{kMatchOneDay, kMatchOneDay, kMatchOneDay}, {kMatchYouthTwenty, kMatchYouthTwenty, kMatchYouthTwenty},
                     {0, 0, kMatchT20i}, {10, 0, kMatchT20i}, {-1, 0, kMatchT20i}};
        for (const Case& c : cases) {
            std::vector<uint8_t> patched = bytes;
            // Writes `stored` little-endian, low byte first. For -1 every byte becomes 0xff.
            for (int b = 0; b < 4; ++b)
                patched[word + static_cast<size_t>(b)] = static_cast<uint8_t>(static_cast<uint32_t>(c.stored) >> (8 * b));
            std::unique_ptr<CMatch> copy(new CMatch);
            ByteReader r(patched);
            ASSERT_TRUE(readMatch(r, *copy, live));
            EXPECT_EQ(c.setUp, copy->mi_setUpType) << c.stored;
            // Patching the set-up word never changes the played type.
            EXPECT_EQ(kMatchT20i, copy->mi_type) << c.stored;
            EXPECT_EQ(c.filed, filedMatchType(*copy)) << c.stored;
        }
    }
}

TEST(MatchRecordImages, ShortOrOversizedDataFailsTheRead)
{
    std::unique_ptr<CMatch> original(new CMatch);
    fillMatch(*original);
    std::vector<uint8_t> bytes = matchBytes(*original, true);

    // Cut anywhere: the read fails instead of reading past the end.
    for (size_t cut : {size_t(0), size_t(3), size_t(500), size_t(7000), bytes.size() - 1}) {
        // Each cut limits the reader to the first `cut` bytes of a live image. Even one missing
        // byte (`size - 1`) must make the read fail.
        std::unique_ptr<CMatch> copy(new CMatch);
        ByteReader r(bytes.data(), cut);
        EXPECT_FALSE(readMatch(r, *copy, true)) << cut;
    }

    // A list count beyond the bytes left is refused without filling the list.
    CInnings in;
    ByteWriter w;
    writeInnings(w, in);
    std::vector<uint8_t> image = w.bytes();
    // The summary count is the last word of an empty innings image.
    size_t summaryCount = image.size() - 4;
    // Setting the count's high byte makes it 0x7f000000, far more entries than the zero bytes that
    // follow. The read must fail before it grows the list.
    image[summaryCount + 3] = 0x7f;
    CInnings copy;
    ByteReader r(image);
    EXPECT_FALSE(readInnings(r, copy));
    EXPECT_TRUE(copy.mvo_summaries.empty());

    // With 0xff in the high byte the signed count is negative. `copy` is reused from the failed
    // read above; only the return value is checked.
    image[summaryCount + 3] = 0xff; // a negative count
    ByteReader r2(image);
    EXPECT_FALSE(readInnings(r2, copy));
}

TEST(MatchRecord, ConstructionClearsEverythingButTheBallAndOverBowler)
{
    std::unique_ptr<CMatch> m(new CMatch);
    // A fresh match has a ball condition of 100. The test expects every other field checked here
    // to be zero or empty.
    EXPECT_FLOAT_EQ(100.0f, m->mf_ballCondition);
    EXPECT_EQ(0, m->mi_id);
    EXPECT_EQ(0, m->mi_state);
    EXPECT_EQ(0, m->mc_clock.mi_hour);
    EXPECT_EQ(0, m->mc_delivery.mi_endFrame);
    EXPECT_FLOAT_EQ(0.0f, m->mc_delivery.mf_ballSpeed);
    EXPECT_EQ(0, m->mc_playingConditions.mc_startOfPlay.mi_hour);
    EXPECT_TRUE(m->mvo_events.empty());
    EXPECT_TRUE(m->mvo_ballRecords.empty());
    for (const CInnings& in : m->mc_innings) {
        // Each innings starts with sequence number -1, not zero.
        EXPECT_EQ(-1, in.mi_seqNo);
        EXPECT_EQ(0, in.getTotal());
        EXPECT_EQ(0, in.mi_topBatsmen[0]);
        EXPECT_EQ(0, in.mc_partnerships[10].mb_milestones[14]);
        EXPECT_TRUE(in.mvo_summaries.empty());
    }
    EXPECT_EQ(0, m->mc_sessions[15].mi_day);
}

TEST(MatchRecord, PlayingConditionsClearKeepsCountsAndIds)
{
    CPlayingConditions c;
    c.mi_competition = 12;
    c.mi_second = 3;
    c.mc_startOfPlay.mi_hour = 10;
    c.mc_lunch.mi_minute = 30;
    c.mc_closeOfPlay.mi_day = 4;
    c.mi_maxBowlerOvers = 10;
    c.mi_newBallOvers = 80;
    // `clear` resets the time-of-day blocks but keeps the competition id, `mi_second`, the bowler
    // over limit and the new-ball overs.
    c.clear();
    EXPECT_EQ(12, c.mi_competition);
    EXPECT_EQ(3, c.mi_second);
    EXPECT_EQ(0, c.mc_startOfPlay.mi_hour);
    EXPECT_EQ(0, c.mc_lunch.mi_minute);
    EXPECT_EQ(0, c.mc_closeOfPlay.mi_day);
    EXPECT_EQ(10, c.mi_maxBowlerOvers);
    EXPECT_EQ(80, c.mi_newBallOvers);
}

TEST(MatchRecord, BattingRunsAndInningsTotal)
{
    CBattingRecord line;
    line.mi_strokes[0] = 3;
    line.mi_strokes[1] = 1;
    line.mi_strokes[3] = 2;
    line.mi_strokes[5] = 1;
    line.mi_dots = 5;
    // The expected totals fit `mi_strokes[k]` counting strokes worth k + 1 runs: 3×1 + 1×2 + 2×4 +
    // 1×6 = 19. Dots add nothing.
    EXPECT_EQ(19, line.getRuns());

    CInnings in;
    in.mc_batting[0] = line;
    in.mc_batting[4].mi_strokes[2] = 2; // 6 runs
    in.mi_extras[0] = 4;
    in.mi_extras[1] = 2;
    in.mi_extras[2] = 3;
    in.mi_extras[3] = 1;
    // 19 + 6 batting runs plus extras 4 + 2 + 3 + 1 = 10 give 35.
    EXPECT_EQ(19 + 6 + 10, in.getTotal());

    // With no legal balls the run rate is 0, not a division by zero.
    EXPECT_FLOAT_EQ(0.0f, in.getRunRate());
    in.mi_legalBalls = 70;
    // 35 runs in 70 balls is 35 / 70 × 6 = 3 runs an over.
    EXPECT_FLOAT_EQ(35.0f / 70.0f * 6.0f, in.getRunRate());

    in.mc_batting[0].mi_dismissal = kHowOutBowled;
    in.mc_batting[1].mi_dismissal = kHowOutNotOut;
    in.mc_batting[2].mi_dismissal = kHowOutRetiredOut;
    // Bowled and retired out both count as wickets and not out does not. Slots left at their
    // default dismissal add nothing to the count of 2.
    EXPECT_EQ(2, in.countWicketsFallen());
}

TEST(MatchRecord, WagonWheelSectorsByAngle)
{
    // Each angle should put the 4 runs in exactly one sector, or in none when `sector` is -1.
    // Angles just below 0 and just above 360 land nowhere.
    struct Case {
        float angle;
        int sector; // -1 none
    } cases[] = {
        {0.0f, 1},   {45.0f, 1},   {90.0f, 1},  {90.5f, 3},  {135.0f, 3}, {160.0f, 5}, {180.0f, 5},
        {200.0f, 4}, {225.0f, 4},  {250.0f, 2}, {270.0f, 2}, {300.0f, 0}, {360.0f, 0}, {-0.5f, -1},
        {360.5f, -1},
    };
    for (const Case& c : cases) {
        CBattingRecord line;
        line.addWagonWheelRuns(4, c.angle);
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(s == c.sector ? 4 : 0, line.mi_wagonWheel[s]) << c.angle << " sector " << s;
    }
}

TEST(MatchRecord, PartnershipRunsAndMilestones)
{
    CInnings in;
    CPartnership& p = in.mc_partnerships[0];
    p.mi_batsmanA = 10;
    p.mi_batsmanB = 20;
    // Batsman 10 scores 48 from one ball and batsman 20 faces a dot ball. The total of 48 is still
    // below the first milestone.
    in.addPartnershipRuns(p, 10, 48);
    in.addPartnershipRuns(p, 20, 0);
    EXPECT_EQ(0, p.mb_milestones[0]);
    in.addPartnershipRuns(p, 20, 52); // 100 at once: flags of 50 and 100
    EXPECT_EQ(1, p.mb_milestones[0]);
    EXPECT_EQ(1, p.mb_milestones[1]);
    EXPECT_EQ(0, p.mb_milestones[2]);
    // Batsman 99 is neither A nor B, so the run goes to `mi_extras` and no ball is charged to
    // anyone.
    in.addPartnershipRuns(p, 99, 1); // not at the crease: extras, no ball
    EXPECT_EQ(48, p.mi_runsA);
    EXPECT_EQ(52, p.mi_runsB);
    EXPECT_EQ(1, p.mi_ballsA);
    EXPECT_EQ(2, p.mi_ballsB);
    EXPECT_EQ(1, p.mi_extras);
    // 700 more runs lift the partnership to 801, and every milestone flag is then set.
    in.addPartnershipRuns(p, 10, 700);
    for (int k = 0; k < kPartnershipMilestones; ++k)
        EXPECT_EQ(1, p.mb_milestones[k]) << k;
}

TEST(MatchRecord, PowerplaysAreTakenOnceAndRunTheirLength)
{
    std::unique_ptr<CMatch> m(new CMatch);
    CInnings& in = m->mc_innings[0];
    in.mp_match = m.get();
    in.mi_legalBalls = 45;
    // The second call for the same powerplay is ignored, so only one event and a count of 1
    // result.
    in.takePowerplay(1);
    in.takePowerplay(1);
    EXPECT_EQ(1, in.mi_powerplayCount);
    ASSERT_EQ(1u, m->mvo_events.size());
    EXPECT_EQ(kEventPowerplay, m->mvo_events[0].mi_kind);
    EXPECT_EQ(1, m->mvo_events[0].mi_values[0]);
    // The event holds powerplay 1 and where it began: 45 balls is over 7, ball 3.
    EXPECT_EQ(7, m->mvo_events[0].mi_values[1]);
    EXPECT_EQ(3, m->mvo_events[0].mi_values[2]);
    EXPECT_EQ(45, in.mi_powerplayStart[1]);
    in.mi_legalBalls = 74;
    EXPECT_TRUE(in.inPowerplay());
    in.mi_legalBalls = 75;
    // Powerplay 1 started at ball 45 and covers balls 45 to 74, which is 30 balls.
    EXPECT_FALSE(in.inPowerplay());

    CInnings alone; // no owning match: no event
    alone.mi_legalBalls = 12;
    // Powerplays 3 and -1 are refused and leave the count at 1. With no owning match, nothing is
    // recorded as an event.
    alone.takePowerplay(0);
    alone.takePowerplay(3);
    alone.takePowerplay(-1);
    EXPECT_EQ(1, alone.mi_powerplayCount);
    // 12 balls is over 2, ball 0.
    EXPECT_EQ(2, alone.mi_powerplayOver[0]);
    EXPECT_EQ(0, alone.mi_powerplayBall[0]);
    alone.mi_legalBalls = 11;
    EXPECT_FALSE(alone.inPowerplay());
    alone.mi_legalBalls = 71;
    EXPECT_TRUE(alone.inPowerplay());
    alone.mi_legalBalls = 72;
    // Powerplay 0 started at ball 12 and covers balls 12 to 71, which is 60 balls. It is not
    // active before its start.
    EXPECT_FALSE(alone.inPowerplay());
}

TEST(MatchRecord, EventAndOverRecordsOutOfRangeAreNull)
{
    std::unique_ptr<CMatch> m(new CMatch);
    m->recordEvent(kEventDayStart, 1);
    m->mc_innings[2].mvo_overRecords.push_back(COverTally());
    ASSERT_NE(nullptr, m->getEventRecord(0));
    EXPECT_EQ(1, m->getEventRecord(0)->mi_values[0]);
    EXPECT_EQ(0, m->getEventRecord(0)->mi_values[9]);
    EXPECT_EQ(nullptr, m->getEventRecord(1));
    // Indices below zero or past the end give null rather than a reference.
    EXPECT_EQ(nullptr, m->getEventRecord(-1));
    EXPECT_NE(nullptr, m->getOverRecord(2, 0));
    EXPECT_EQ(nullptr, m->getOverRecord(2, 1));
    // Innings index 4 lies beyond the four innings.
    EXPECT_EQ(nullptr, m->getOverRecord(4, 0));
}

TEST(MatchRecord, RequiredRunRateOfTheSecondInnings)
{
    std::unique_ptr<CMatch> m(new CMatch);
    m->mi_type = kMatchTwenty;
    CInnings& second = m->mc_innings[1];
    second.mi_overs = 20;
    second.mi_target = 161;
    second.mc_batting[0].mi_strokes[0] = 41; // 41 runs
    second.mi_legalBalls = 60;
    // The target of 161 less 41 scored leaves 120 runs from the 60 balls remaining of 20 overs:
    // 120 / 60 × 6 = 12.
    EXPECT_FLOAT_EQ(120.0f / 60.0f * 6.0f, m->getRequiredRunRate());
    second.mi_legalBalls = 120;
    // Once all 120 balls are bowled the required rate is 0.
    EXPECT_FLOAT_EQ(0.0f, m->getRequiredRunRate());
    second.mi_legalBalls = 60;
    m->mi_type = kMatchFirstClass;
    // A first-class match has no required rate.
    EXPECT_FLOAT_EQ(0.0f, m->getRequiredRunRate());
}

TEST(MatchRecord, IllegalPlayerNumbersAreLoggedAndGivePlayerZero)
{
    // Lowering the player count to 50 makes 49 the highest valid index. The global is put back at
    // the end.
    int32_t saved = g_playerCount;
    g_playerCount = 50;
    startLogCapture();
    EXPECT_EQ(49, checkPlayerIndex(49));
    // Out-of-range numbers become player 0 and are logged, with different messages for the index
    // and the number check.
    EXPECT_EQ(0, checkPlayerIndex(50));
    EXPECT_EQ(0, checkPlayerNumber(-3));
    EXPECT_TRUE(logContains("Error with mi_player 50"));
    EXPECT_TRUE(logContains("Error: illegal player number -3"));
    // A valid number writes nothing to the log.
    EXPECT_FALSE(logContains("49"));
    stopLogCapture();
    g_playerCount = saved;
}

TEST(MatchRecord, KeeperSlotOutsideItsRangeGivesZero)
{
    CMatchSide side;
    side.mi_keeperSlot[0] = 7;
    side.mi_keeperSlot[1] = 11;
    side.mi_keeperSlot[2] = -1;
    // Only an in-range slot value is returned. Slot 11, slot -1 and indices outside the array all
    // give 0.
    EXPECT_EQ(7, side.getInningsSlotB(0));
    EXPECT_EQ(0, side.getInningsSlotB(1));
    EXPECT_EQ(0, side.getInningsSlotB(2));
    EXPECT_EQ(0, side.getInningsSlotB(4));
    EXPECT_EQ(0, side.getInningsSlotB(-1));
}

TEST(MatchRecord, BowlPlansStayWithinTheClassTable)
{
    int32_t saved[3];
    memcpy(saved, g_curBowlPlanCounts, sizeof saved);
    // Bowler classes 0, 1 and 2 get plan tables of 5, 1 and 0 entries. The real counts are saved
    // above and copied back at the end.
    g_curBowlPlanCounts[0] = 5;
    g_curBowlPlanCounts[1] = 1;
    g_curBowlPlanCounts[2] = 0;

    CMatchPlayer p;
    // Reset puts every batting position on the middle plan of its class table: 5 / 2 = 2.
    p.resetBowlPlans();
    EXPECT_EQ(2, p.mi_bowlPlans[0]);
    EXPECT_EQ(2, p.mi_bowlPlans[10]);
    // Stepping is capped at the table's ends. From 2, three steps forward stop at 4, and three
    // steps back stop at 0.
    p.nextBowlPlan(3);
    p.nextBowlPlan(3);
    p.nextBowlPlan(3);
    EXPECT_EQ(4, p.mi_bowlPlans[3]);
    p.prevBowlPlan(4);
    p.prevBowlPlan(4);
    p.prevBowlPlan(4);
    EXPECT_EQ(0, p.mi_bowlPlans[4]);
    // The argument is a position: every plan becomes position 3's plan, 4. Position 11 and -1 are
    // ignored by all three calls.
    p.setAllBowlPlans(3);
    for (int32_t plan : p.mi_bowlPlans)
        EXPECT_EQ(4, plan);
    p.nextBowlPlan(11);
    p.prevBowlPlan(11);
    p.setAllBowlPlans(-1);
    for (int32_t plan : p.mi_bowlPlans)
        EXPECT_EQ(4, plan);

    // With a single-plan table the middle is 0 and stepping forward stays there.
    p.mi_bowlerClass = 1; // a table of one plan: its middle is 0
    p.resetBowlPlans();
    EXPECT_EQ(0, p.mi_bowlPlans[5]);
    p.nextBowlPlan(5);
    EXPECT_EQ(0, p.mi_bowlPlans[5]);

    memcpy(g_curBowlPlanCounts, saved, sizeof saved);
}

// The coach's own plan kept against each batting position while the
// fielding restrictions hold: eleven places in the entry's two spare fields,
// each keeping plans 0 to 54 apart from the others, from the first place to
// the last; a position or plan outside them is refused and changes nothing,
// and -1 forgets one place only.
TEST(MatchRecord, KeptOwnPlansHoldElevenPlacesApart)
{
    CMatchPlayer p;
    for (int32_t position = 0; position < 11; ++position)
        EXPECT_EQ(-1, p.ownBowlPlan(position)) << position;
    // The plans include both ends of the range, 0 and 54, at the first and last positions, with
    // repeats, so neighbouring places must not overlap.
    const int32_t plans[11] = {54, 0, 7, 53, 1, 20, 54, 33, 2, 0, 54};
    for (int32_t position = 0; position < 11; ++position)
        ASSERT_TRUE(p.keepOwnBowlPlan(position, plans[position])) << position;
    for (int32_t position = 0; position < 11; ++position)
        EXPECT_EQ(plans[position], p.ownBowlPlan(position)) << position;
    // The kept plans must not spill into `mi_unused[0]`.
    EXPECT_EQ(0, p.mi_unused[0]) << "the batting lock's field is not touched";

    const struct {
        int32_t position, plan;
    } refused[] = {{0, 55}, {10, 55}, {3, -2}, {-1, 4}, {11, 4}};
    // After each refused call all eleven kept plans are checked unchanged.
    for (const auto& r : refused) {
        EXPECT_FALSE(p.keepOwnBowlPlan(r.position, r.plan)) << r.position << ", " << r.plan;
        for (int32_t position = 0; position < 11; ++position)
            EXPECT_EQ(plans[position], p.ownBowlPlan(position)) << "after " << r.position << ", " << r.plan;
    }
    EXPECT_EQ(-1, p.ownBowlPlan(-1));
    EXPECT_EQ(-1, p.ownBowlPlan(11));

    // -1 is accepted and clears place 6 only.
    ASSERT_TRUE(p.keepOwnBowlPlan(6, -1));
    for (int32_t position = 0; position < 11; ++position)
        EXPECT_EQ(position == 6 ? -1 : plans[position], p.ownBowlPlan(position)) << position;
    p.forgetOwnBowlPlans();
    for (int32_t position = 0; position < 11; ++position)
        EXPECT_EQ(-1, p.ownBowlPlan(position)) << position;
}

// The match's field is the setup of its index in the current table: the
// first and the last setup of the table count; an index off either end, or
// no table at all, is an empty field.
TEST(MatchRecord, CurrentFieldSetupPositions)
{
    std::vector<CFieldSetup> setups(3);
    const int32_t first[9] = {1, 2, 3, 4, 5, 6, 7, 8, 31};
    const int32_t middle[9] = {12, 14, 14, 20, 21, 30, 36, 37, 1};
    const int32_t last[9] = {12, 15, 22, 23, 24, 10, 11, 13, 28};
    memcpy(setups[0].mi_positions, first, sizeof first);
    memcpy(setups[1].mi_positions, middle, sizeof middle);
    memcpy(setups[2].mi_positions, last, sizeof last);
    // The guard restores the previous `g_curFieldSetups` when the test leaves, even after a failed
    // `ASSERT`.
    struct Guard {
        std::vector<CFieldSetup>* saved = g_curFieldSetups;
        ~Guard() { g_curFieldSetups = saved; }
    } guard;
    g_curFieldSetups = &setups;

    struct Case {
        int32_t setup;
        int32_t present, absent, close;
    };
    // Each case gives a position in the setup, one not in it, and the expected close-fielder
    // count. The middle setup lists 14 twice, but it counts once.
    const Case cases[] = {
        {0, 8, 12, 1},    // the first setup of the table: 31
        {1, 21, 22, 4},   // 12, 14 (once), 20, 36
        {2, 28, 21, 6},   // the last: 12, 15, 22, 23, 24, 28
    };
    std::unique_ptr<CMatch> m(new CMatch);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "setup " << c.setup);
        m->mi_fieldSetup = c.setup;
        EXPECT_TRUE(m->fieldHasPosition(c.present));
        EXPECT_FALSE(m->fieldHasPosition(c.absent));
        EXPECT_EQ(c.close, m->countCloseFielders());
    }
    // Index -1 and index 3, one past the three setups, give an empty field.
    for (const int32_t off : {-1, 3}) {
        SCOPED_TRACE(testing::Message() << "setup " << off);
        m->mi_fieldSetup = off;
        EXPECT_FALSE(m->fieldHasPosition(12));
        EXPECT_FALSE(m->fieldHasPosition(1));
        EXPECT_EQ(0, m->countCloseFielders());
    }
    // With no table installed any setup index gives an empty field. The guard still restores the
    // saved pointer afterwards.
    g_curFieldSetups = nullptr;
    m->mi_fieldSetup = 0;
    EXPECT_FALSE(m->fieldHasPosition(1));
    EXPECT_EQ(0, m->countCloseFielders());
}

TEST(MatchRecord, SessionRunsPerOver)
{
    CSessionRecord s;
    // A session with no balls reports -1 rather than dividing by zero.
    EXPECT_FLOAT_EQ(-1.0f, s.getRunsPerOver());
    s.mi_runs = 45;
    s.mi_balls = 54;
    // 45 runs in 54 balls (9 overs) is 5 an over.
    EXPECT_FLOAT_EQ(5.0f, s.getRunsPerOver());
}

TEST(MatchClock, SecondsCarryIntoMinutesHoursAndDays)
{
    CDate c;
    c.mi_second = 50;
    c.mi_minute = 59;
    c.mi_hour = 23;
    c.mi_day = 31;
    c.mi_month = 12;
    c.mi_year = 2012;
    c.mi_seasonDay = 100;
    // 23:59:50 on 31 December plus 15 seconds carries through every unit to 00:00:05 on 1 January
    // of the next year, and the season day advances to 101.
    c.addSeconds(15);
    EXPECT_EQ(5, c.mi_second);
    EXPECT_EQ(0, c.mi_minute);
    EXPECT_EQ(0, c.mi_hour);
    EXPECT_EQ(1, c.mi_day);
    EXPECT_EQ(1, c.mi_month);
    EXPECT_EQ(2013, c.mi_year);
    EXPECT_EQ(101, c.mi_seasonDay);

    // Two days plus 3661 seconds (1 h 1 m 1 s) from 00:00:05 on the 1st gives 01:01:06 on the 3rd.
    c.addSeconds(2 * 86400 + 3661);
    EXPECT_EQ(6, c.mi_second);
    EXPECT_EQ(1, c.mi_minute);
    EXPECT_EQ(1, c.mi_hour);
    EXPECT_EQ(3, c.mi_day);
    // The test expects a negative amount to leave the seconds at 6.
    c.addSeconds(-10);
    EXPECT_EQ(6, c.mi_second);
}

TEST(MatchClock, MinutesBackAcrossHoursDaysAndYears)
{
    CDate c;
    c.mi_minute = 10;
    c.mi_hour = 0;
    c.mi_day = 1;
    c.mi_month = 1;
    c.mi_year = 2013;
    c.mi_seasonDay = 1;
    // 00:10 on 1 January less 15 minutes borrows back to 23:55 on 31 December of the previous
    // year. The season day drops from 1 to 0.
    c.subtractMinutes(15);
    EXPECT_EQ(55, c.mi_minute);
    EXPECT_EQ(23, c.mi_hour);
    EXPECT_EQ(31, c.mi_day);
    EXPECT_EQ(12, c.mi_month);
    EXPECT_EQ(2012, c.mi_year);
    EXPECT_EQ(0, c.mi_seasonDay);

    // 30 days and 30 minutes back from 23:55 on 31 December is 23:25 on 1 December. The season day
    // stays at 0 instead of going negative.
    c.subtractMinutes(60 * 24 * 30 + 30);
    EXPECT_EQ(25, c.mi_minute);
    EXPECT_EQ(23, c.mi_hour);
    EXPECT_EQ(1, c.mi_day);
    EXPECT_EQ(12, c.mi_month);
    EXPECT_EQ(0, c.mi_seasonDay);

    struct Case {
        // Each case steps one day back from `day`/`month` and expects `toDay`/`toMonth`. Stepping
        // back from a first of the month lands on the previous month's last day, for example 1
        // March to 28 February. The season day falls from 5 to 4.
        int month, day, toMonth, toDay;
    } cases[] = {{3, 1, 2, 28}, {5, 1, 4, 30}, {7, 1, 6, 30}, {10, 1, 9, 30}, {12, 1, 11, 30}, {8, 1, 7, 31}, {4, 9, 4, 8}};
    for (const Case& k : cases) {
        CDate d;
        d.mi_day = k.day;
        d.mi_month = k.month;
        d.mi_year = 2012;
        d.mi_seasonDay = 5;
        stepDateBack(d);
        EXPECT_EQ(k.toMonth, d.mi_month);
        EXPECT_EQ(k.toDay, d.mi_day);
        EXPECT_EQ(2012, d.mi_year);
        EXPECT_EQ(4, d.mi_seasonDay);
    }
}

TEST(MatchView, ShotTrackResetKeepsNoPosition)
{
    CViewEvent e;
    e.mi_kind = 201;
    e.mf_x1 = 10.0f;
    e.mf_x2 = 3.0f;
    e.mf_values[4] = 2.0f;
    e.mi_style = 7;
    e.ms_text = "OUT!";
    // The reset clears the kind, style, text and values. It sets the first point to -1 and the
    // second point to 0.
    initShotTrack(e);
    EXPECT_EQ(0, e.mi_kind);
    EXPECT_FLOAT_EQ(-1.0f, e.mf_x1);
    EXPECT_FLOAT_EQ(-1.0f, e.mf_y1);
    EXPECT_FLOAT_EQ(0.0f, e.mf_x2);
    EXPECT_FLOAT_EQ(0.0f, e.mf_values[4]);
    EXPECT_EQ(0, e.mi_style);
    EXPECT_TRUE(e.ms_text.empty());

    // A placement written through `g_matchViewEvents` is read back through `g_fieldPlacements`, so
    // both give access to the same storage.
    g_matchViewEvents.mc_placements[3].mi_player = 17;
    EXPECT_EQ(17, g_fieldPlacements[3].mi_player);
    // Puts back a default placement so later tests do not see the 17.
    g_matchViewEvents.mc_placements[3] = CFieldPlacement();
}

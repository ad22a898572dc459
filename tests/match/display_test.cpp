/*
 * Tests the match display helpers: side names from the global team and country tables, interval
 * and milestone summaries logged into the current innings, icon indices for ball summaries,
 * fielder place text, match view playback reset, and the ball animation queue. The fixture swaps
 * the global tables for a small known set in SetUp and puts the saved tables back in TearDown. It
 * also deletes whatever matches a test left in db_matches or db_archivedMatches. Queue tests rely
 * on SetUp and TearDown both emptying g_ballAnimationQueue and zeroing g_ballAnimationsPlayed.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/tables.h"
#include "match/match_hud.h"
#include "match/delivery/match_view.h"
#include "match/display.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

// Two clubs, two countries, two players (right- and left-handed) and three
// fielding positions in the global tables, restored afterwards.
class MatchDisplayTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Move the real globals aside so every test starts from the tables built below; TearDown
        // moves them back.
        m_teams = std::move(db_teams);
        m_countries = std::move(db_countries);
        m_players = std::move(db_players);
        m_positions = std::move(db_fieldingPositions);
        m_matches = std::move(db_matches);
        m_archived = std::move(db_archivedMatches);

        db_teams.assign(2, CTeam());
        db_teams[0].mi_id = 1001;
        std::strcpy(db_teams[0].ms_name, "Harwick Rovers");
        std::strcpy(db_teams[0].ms_shortName, "HAR");
        db_teams[1].mi_id = 1002;
        std::strcpy(db_teams[1].ms_name, "Bellmoor County");
        std::memcpy(db_teams[1].ms_shortName, "BELLMO", 6);  // fills the field, no terminator

        db_countries.assign(2, CCountry());
        db_countries[0].mi_id = 3;
        std::strcpy(db_countries[0].ms_name, "Veloria");
        std::strcpy(db_countries[0].ms_competitionName, "Veloria XI");
        std::strcpy(db_countries[0].ms_shortName, "VEL");
        db_countries[1].mi_id = 7;
        std::strcpy(db_countries[1].ms_name, "Ostmark");
        std::strcpy(db_countries[1].ms_competitionName, "Ostmark Tourists");
        std::strcpy(db_countries[1].ms_shortName, "OST");

        db_players.assign(2, CPlayer());
        // Player 0 is the right-handed batsman and player 1 the left-handed one, which picks the
        // two icon columns in ShotIconsByBattingHand.
        db_players[0].mi_id = 0;
        db_players[0].mi_battingHand = 0;
        db_players[1].mi_id = 1;
        db_players[1].mi_battingHand = 1;

        db_fieldingPositions.assign(3, CFieldingPosition());
        std::strcpy(db_fieldingPositions[0].ms_name, "first slip");
        std::strcpy(db_fieldingPositions[1].ms_name, "gully");
        // No terminator here either: FielderPlaceText expects exactly 40 'x' characters back, so
        // the lookup must stop at the field's size.
        std::memset(db_fieldingPositions[2].ms_name, 'x', sizeof(db_fieldingPositions[2].ms_name));

        // Clear the shared queue so queue tests count only the entries they add themselves.
        g_ballAnimationQueue.clear();
        g_ballAnimationsPlayed = 0;
    }

    void TearDown() override
    {
        // Matches a test put into the globals are owned here; a test that deletes one itself must
        // null its slot first or it is deleted twice.
        for (CMatch* m : db_matches)
            delete m;
        for (CMatch* m : db_archivedMatches)
            delete m;
        db_teams = std::move(m_teams);
        db_countries = std::move(m_countries);
        db_players = std::move(m_players);
        db_fieldingPositions = std::move(m_positions);
        db_matches = std::move(m_matches);
        db_archivedMatches = std::move(m_archived);
        g_ballAnimationQueue.clear();
        g_ballAnimationsPlayed = 0;
    }

    // Builds a ball summary with kind 1, unlike the kind 2 that logInningsEvent writes, then sets
    // each listed field by its index.
    static CInningsSummary summary(std::initializer_list<std::pair<int, int32_t>> fields)
    {
        CInningsSummary s;
        s.mi_fields[kSumKind] = 1;
        for (const auto& [place, value] : fields)
            s.mi_fields[place] = value;
        return s;
    }

private:
    // Saved global tables, held only between SetUp and TearDown.
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CPlayer> m_players;
    std::vector<CFieldingPosition> m_positions;
    std::vector<CMatch*> m_matches;
    std::vector<CMatch*> m_archived;
};

// Both sides' names stay usable together, as in one formatted line.
TEST_F(MatchDisplayTest, BothSideNamesStayValidTogether)
{
    CMatch m;
    m.mi_team1 = 1001;
    m.mi_team2 = 1002;
    const char* home = m.getSideName(1001);
    const char* away = m.getSideName(1002);
    EXPECT_STREQ(home, "Harwick Rovers");
    EXPECT_STREQ(away, "Bellmoor County");

    // Short names are fetched after both long names, and the check on home below shows they do not
    // overwrite the long-name buffer.
    const char* homeShort = m.getSideShortName(1001);
    const char* awayShort = m.getSideShortName(1002);
    EXPECT_STREQ(homeShort, "HAR");
    EXPECT_STREQ(awayShort, "BELLMO");  // read no further than the field
    EXPECT_STREQ(home, "Harwick Rovers");

    // Another match's side 1 reuses only the side 1 buffer.
    CMatch other;
    other.mi_team1 = 3;
    other.mi_team2 = 1001;
    EXPECT_STREQ(other.getSideName(3), "Veloria");
    // The away pointer taken from the first match still reads side 2's name after another match
    // filled side 1.
    EXPECT_STREQ(away, "Bellmoor County");
}

// A country is named by its competition name in 502 to 504 only; clubs and
// short names follow no competition rule.
TEST_F(MatchDisplayTest, CountryNameByCompetition)
{
    // 501 and 505 bound the competition range on each side, and 0 stands for no competition.
    struct Case {
        int32_t competition;
        const char* name;
    } cases[] = {
        {501, "Ostmark"}, {502, "Ostmark Tourists"}, {503, "Ostmark Tourists"},
        {504, "Ostmark Tourists"}, {505, "Ostmark"}, {0, "Ostmark"},
    };
    for (const Case& c : cases) {
        CMatch m;
        m.mi_team1 = 1001;
        m.mi_team2 = 7;
        m.mi_competition = c.competition;
        EXPECT_STREQ(m.getSideName(7), c.name) << "competition " << c.competition;
        EXPECT_STREQ(m.getSideShortName(7), "OST") << "competition " << c.competition;
        EXPECT_STREQ(m.getSideName(1001), "Harwick Rovers") << "competition " << c.competition;
    }
}

// An id that is neither side leaves side 2's buffer as it stands.
TEST_F(MatchDisplayTest, IdOfNeitherSideGivesSideTwoBuffer)
{
    CMatch m;
    m.mi_team1 = 3;
    m.mi_team2 = 1002;
    const char* away = m.getSideName(1002);
    // 1001 is neither side of this match, so the call hands back side 2's buffer unchanged instead
    // of looking the club up.
    const char* stranger = m.getSideName(1001);
    EXPECT_EQ(stranger, away);
    EXPECT_STREQ(stranger, "Bellmoor County");
    // Country 7 exists in the table but plays in neither side of this match, so it too yields side
    // 2's short name.
    EXPECT_STREQ(m.getSideShortName(7), m.getSideShortName(1002));
}

TEST_F(MatchDisplayTest, IntervalGoesAheadOfTheLastRecord)
{
    CMatch m;
    m.mi_curInnings = 1;
    CInnings& innings = m.mc_innings[1];
    for (int k = 0; k < 5; ++k)
        innings.mvo_summaries.push_back(summary({{kSumBatsman, 100 + k}}));
    innings.mi_legalBalls = 37;

    // An interval is inserted before the last record: of the six summaries, the new one is at
    // index 4 and batsman 104 moves to index 5. Code 3 becomes the over field directly and the
    // event code is 14.
    m.logInningsEvent(kIntervalEvent, 3, 0, 0);
    ASSERT_EQ(innings.mvo_summaries.size(), 6u);
    const CInningsSummary& added = innings.mvo_summaries[4];
    EXPECT_EQ(added.mi_fields[kSumKind], 2);
    EXPECT_EQ(added.mi_fields[kSumOver], 3);
    EXPECT_EQ(added.mi_fields[kSumEventCode], 14);
    EXPECT_EQ(innings.mvo_summaries[5].mi_fields[kSumBatsman], 104);
    EXPECT_EQ(innings.mvo_summaries[3].mi_fields[kSumBatsman], 103);
    // Fields the interval does not set stay zero.
    for (int place : {2, 3, 4, 5, 6, 8, 25})
        EXPECT_EQ(added.mi_fields[place], 0) << "field " << place;
}

TEST_F(MatchDisplayTest, IntervalIntoEmptyListAndOversForOtherCodes)
{
    struct Case {
        int32_t code;
        int32_t legalBalls;
        int32_t field2;
    } cases[] = {
        {1, 37, 1}, {2, 37, 2}, {3, 37, 3}, {0, 37, 6}, {4, 37, 6}, {-1, 120, 20}, {0, 5, 0},
    };
    for (const Case& c : cases) {
        CMatch m;
        m.mi_curInnings = 0;
        m.mc_innings[0].mi_legalBalls = c.legalBalls;
        // With an empty list the interval is simply appended, so exactly one summary results.
        m.logInningsEvent(kIntervalEvent, c.code, 0, 0);
        ASSERT_EQ(m.mc_innings[0].mvo_summaries.size(), 1u) << "code " << c.code;
        EXPECT_EQ(m.mc_innings[0].mvo_summaries[0].mi_fields[kSumOver], c.field2) << "code " << c.code;
    }
}

TEST_F(MatchDisplayTest, MilestonesAreAppended)
{
    CMatch m;
    m.mi_curInnings = 2;
    CInnings& innings = m.mc_innings[2];
    innings.mvo_summaries.push_back(summary({}));
    innings.mi_legalBalls = 61;

    // Milestones go at the end, not ahead of the last record, and their over is 61 / 6 = 10.
    m.logInningsEvent(kMilestoneEvent, 1, 1, 50);   // a batsman's fifty
    // For a bowler milestone the third argument names the bowler and the fourth, here five
    // wickets, lands in the runs field; the batsman field stays 0.
    m.logInningsEvent(kMilestoneEvent, 2, 0, 5);    // a bowler's five wickets
    ASSERT_EQ(innings.mvo_summaries.size(), 3u);

    const int32_t* bat = innings.mvo_summaries[1].mi_fields;
    EXPECT_EQ(bat[kSumKind], 2);
    EXPECT_EQ(bat[kSumOver], 10);
    EXPECT_EQ(bat[kSumBatsman], 1);
    EXPECT_EQ(bat[kSumBowler], 0);
    EXPECT_EQ(bat[kSumRuns], 50);
    EXPECT_EQ(bat[kSumEventCode], 15);
    EXPECT_EQ(bat[kSumMilestoneKind], 1);

    const int32_t* bowl = innings.mvo_summaries[2].mi_fields;
    EXPECT_EQ(bowl[kSumBowler], 0);
    EXPECT_EQ(bowl[kSumBatsman], 0);
    EXPECT_EQ(bowl[kSumRuns], 5);
    EXPECT_EQ(bowl[kSumMilestoneKind], 2);

    CMatch other;
    other.mi_curInnings = 0;
    // A bowler id of 9 separates the bowler field from the zero defaults seen above.
    other.logInningsEvent(kMilestoneEvent, 2, 9, 3);
    EXPECT_EQ(other.mc_innings[0].mvo_summaries.at(0).mi_fields[kSumBowler], 9);
}

TEST_F(MatchDisplayTest, OtherEventsAndBadInningsAddNothing)
{
    CMatch m;
    m.mi_curInnings = 0;
    // Only interval and milestone events add summaries; these other codes leave the list empty.
    for (int32_t event : {0, 11, 13, 16, 3005})
        m.logInningsEvent(event, 1, 1, 50);
    EXPECT_TRUE(m.mc_innings[0].mvo_summaries.empty());

    startLogCapture();
    // Innings indices 4 and -1 add to no innings, and the log records "no innings".
    m.mi_curInnings = 4;
    m.logInningsEvent(kMilestoneEvent, 1, 1, 50);
    m.mi_curInnings = -1;
    m.logInningsEvent(kIntervalEvent, 1, 0, 0);
    EXPECT_TRUE(logContains("no innings"));
    stopLogCapture();
    for (const CInnings& innings : m.mc_innings)
        EXPECT_TRUE(innings.mvo_summaries.empty());
}

TEST_F(MatchDisplayTest, LengthAndMovementIcons)
{
    struct Case {
        int32_t kind;
        int place;
        int32_t code;
        int32_t icon;
    } cases[] = {
        {kBallIconLength, kSumLength, 8001, 68},   {kBallIconLength, kSumLength, 8002, 69},
        {kBallIconLength, kSumLength, 8003, 70},   {kBallIconLength, kSumLength, 8004, 71},
        {kBallIconLength, kSumLength, 8000, 0},    {kBallIconLength, kSumLength, 8005, 0},
        {kBallIconLength, kSumLength, 0, 0},       {kBallIconMovement, kSumMovement, 9001, 72},
        {kBallIconMovement, kSumMovement, 9006, 77}, {kBallIconMovement, kSumMovement, 9007, 134},
        {kBallIconMovement, kSumMovement, 9008, 133}, {kBallIconMovement, kSumMovement, 9009, 135},
        {kBallIconMovement, kSumMovement, 9011, 137}, {kBallIconMovement, kSumMovement, 9000, 0},
        {kBallIconMovement, kSumMovement, 9012, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getBallIconIndex(c.kind, summary({{c.place, c.code}})), c.icon) << "code " << c.code;
}

TEST_F(MatchDisplayTest, ShotIconsByBattingHand)
{
    struct Case {
        int32_t shot;
        int32_t right;
        int32_t left;
    } cases[] = {
        {20100, 170, 171}, {20101, 161, 161}, {20102, 162, 162}, {20103, 172, 172}, {20104, 173, 174},
        {20105, 83, 166},  {20106, 81, 163},  {20107, 80, 168},  {20108, 79, 165},  {20109, 82, 169},
        {20110, 0, 0},     {20111, 84, 167},  {20112, 78, 164},  {20099, 0, 0},     {20113, 0, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(getBallIconIndex(kBallIconShot, summary({{kSumShot, c.shot}, {kSumBatsman, 0}})), c.right)
            << "shot " << c.shot;
        EXPECT_EQ(getBallIconIndex(kBallIconShot, summary({{kSumShot, c.shot}, {kSumBatsman, 1}})), c.left)
            << "shot " << c.shot;
    }
    // A batsman outside the players table is taken as right-handed.
    EXPECT_EQ(getBallIconIndex(kBallIconShot, summary({{kSumShot, 20104}, {kSumBatsman, 2}})), 173);
    // Batsman -1 and batsman 2 are both outside the two-player table, and both get the
    // right-handed icon.
    EXPECT_EQ(getBallIconIndex(kBallIconShot, summary({{kSumShot, 20104}, {kSumBatsman, -1}})), 173);
}

TEST_F(MatchDisplayTest, OutcomeIcons)
{
    struct Case {
        int32_t outcome;
        int32_t runs;
        int32_t icon;
    } cases[] = {
        {0, 0, 36},   {0, 1, 37},   {0, 4, 40},   {0, 6, 42},   {0, 5, 41},   {0, 7, 36},
        {180, 1, 60}, {181, 0, 64}, {181, 4, 64}, {298, 2, 65}, {320, 0, 63}, {400, 0, 63},
        {330, 0, 61}, {345, 0, 66}, {490, 1, 67}, {491, 0, 67}, {492, 2, 67}, {350, 0, 0},
        {350, 2, 38}, {-1, 0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(getBallIconIndex(kBallIconOutcome, summary({{kSumOutcome, c.outcome}, {kSumRuns, c.runs}})),
                  c.icon)
            << "outcome " << c.outcome << " runs " << c.runs;

    // Kinds 0 and 5 are not icon kinds, so they return 0 even for data that would map under a real
    // kind.
    EXPECT_EQ(getBallIconIndex(0, summary({{kSumOutcome, 181}})), 0);
    EXPECT_EQ(getBallIconIndex(5, summary({{kSumLength, 8001}})), 0);
}

TEST_F(MatchDisplayTest, FielderPlaceText)
{
    // Negative places -2 and -1 have fixed texts; non-negative places index db_fieldingPositions.
    EXPECT_STREQ(fielderPlaceText(-2), "behind the wicket");
    EXPECT_STREQ(fielderPlaceText(-1), "the stumps");
    EXPECT_STREQ(fielderPlaceText(1), "gully");
    EXPECT_STREQ(fielderPlaceText(0), "first slip");
    EXPECT_EQ(std::string(fielderPlaceText(2)), std::string(40, 'x'));

    startLogCapture();
    // Places past either end give an empty string, and the log names the missing position, as it
    // does for 3.
    EXPECT_STREQ(fielderPlaceText(3), "");
    EXPECT_STREQ(fielderPlaceText(-3), "");
    EXPECT_TRUE(logContains("no fielding position 3"));
    stopLogCapture();
}

TEST(MatchViewPlayback, ResetTakesTheLatestUnplayedStart)
{
    CMatchViewRecord record;
    record.mi_cursor = 7;
    record.mi_lastFrame = 999;
    // Reset puts the cursor at -1 and recomputes the last frame; with no events and no tracks it
    // becomes 0.
    resetMatchViewPlayback(record);
    EXPECT_EQ(record.mi_cursor, -1);
    EXPECT_EQ(record.mi_lastFrame, 0);

    CViewEvent played;
    played.mb_started = 1;
    played.mi_fromFrame = 500;
    CViewEvent waiting;
    waiting.mi_fromFrame = 120;
    CViewEvent earlier;
    earlier.mi_fromFrame = 40;
    record.mvo_events = {played, waiting, earlier};
    // The started event at frame 500 is skipped, and the later of the waiting starts, 120 over 40,
    // is taken.
    resetMatchViewPlayback(record);
    EXPECT_EQ(record.mi_lastFrame, 120);

    CFigureTrack move;
    move.mi_frame = 180;
    record.mvo_tracks = {move};
    // A track frame takes part in the same comparison, so 180 beats the event start at 120.
    resetMatchViewPlayback(record);
    EXPECT_EQ(record.mi_lastFrame, 180);

    record.mvo_events = {played};
    record.mvo_tracks.clear();
    // Only started events and no tracks leave nothing to take, so the last frame is 0.
    resetMatchViewPlayback(record);
    EXPECT_EQ(record.mi_lastFrame, 0);
}

TEST_F(MatchDisplayTest, QueueNewestFirstAndClear)
{
    CMatch m;
    m.mi_id = 41;
    // Each call pushes to the front, so the newest ball is first and every entry carries the match
    // id.
    queueBallAnimation(m, 0);
    queueBallAnimation(m, 1);
    queueBallAnimation(m, 2);
    ASSERT_EQ(g_ballAnimationQueue.size(), 3u);
    EXPECT_EQ(g_ballAnimationQueue.front().mi_ballRecord, 2);
    EXPECT_EQ(g_ballAnimationQueue.back().mi_ballRecord, 0);
    EXPECT_EQ(g_ballAnimationQueue.front().mi_matchId, 41);

    g_ballAnimationsPlayed = 2;
    g_hudMessage = "Highlights";
    g_hudMessageShown = 0;
    // Clearing empties the queue, zeroes the played count and sets the HUD message to a single
    // space with its shown flag at 1.
    clearBallAnimationQueue();
    EXPECT_TRUE(g_ballAnimationQueue.empty());
    EXPECT_EQ(g_ballAnimationsPlayed, 0);
    EXPECT_EQ(g_hudMessage, " ");
    EXPECT_EQ(g_hudMessageShown, 1);
}

// A queued ball names its record by match id and index, so it still finds
// the record after the list has grown, and finds nothing once the match is
// gone or for an index outside the list.
TEST_F(MatchDisplayTest, QueuedBallsResolveThroughTheMatchId)
{
    CMatch* live = new CMatch();
    live->mi_id = 41;
    live->mvo_ballRecords.resize(2);
    live->mvo_ballRecords[1].mi_total = 17;
    CMatch* archived = new CMatch();
    archived->mi_id = 12;
    archived->mvo_ballRecords.resize(1);
    archived->mvo_ballRecords[0].mi_total = 230;
    // The null slot shows the lookup skips empty entries in db_matches before reaching live; the
    // archived match is searched as well.
    db_matches = {nullptr, live};
    db_archivedMatches = {archived};

    queueBallAnimation(*live, 1);
    // Growing the list after queueing may move its storage; the reference holds id and index, so
    // the lookup below still returns the record's current address.
    for (int k = 0; k < 100; ++k)
        live->mvo_ballRecords.emplace_back();
    CMatchViewRecord* record = getQueuedBallRecord(g_ballAnimationQueue.front());
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(record, &live->mvo_ballRecords[1]);
    EXPECT_EQ(record->mi_total, 17);

    CMatchViewRecord* old = getQueuedBallRecord(CBallAnimationRef{12, 0});
    ASSERT_NE(old, nullptr);
    EXPECT_EQ(old->mi_total, 230);

    EXPECT_EQ(getQueuedBallRecord(CBallAnimationRef{12, 1}), nullptr);
    EXPECT_EQ(getQueuedBallRecord(CBallAnimationRef{41, -1}), nullptr);
    // The list now holds 102 records, so index 102 is one past the end, as -1 is one before it.
    EXPECT_EQ(getQueuedBallRecord(CBallAnimationRef{41, 102}), nullptr);
    EXPECT_EQ(getQueuedBallRecord(CBallAnimationRef{99, 0}), nullptr);

    // Null the slot before deleting so TearDown does not delete live again and the lookup no
    // longer finds id 41.
    db_matches[1] = nullptr;
    delete live;
    EXPECT_EQ(getQueuedBallRecord(g_ballAnimationQueue.front()), nullptr);
}

}  // namespace

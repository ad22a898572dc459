// Every match is played as a twenty-over international, and each is filed
// after play under the kind it was set up as: a club against a touring side,
// the friendlies of 'A', U19 and club sides, and beside them a twenty-over
// international. The matches are started from fixtures as the career starts
// them, played to their end and processed as the day loop processes them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "career/day_simulation.h"
#include "career/day_steps.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/byte_io.h"
#include "data/default_world_fixture.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "match/match_day_globals.h"
#include "people/country.h"
#include "stats/broken_records.h"
#include "stats/milestone_commentary.h"
#include "stats/player_rankings.h"

namespace {

// The statistics blocks of a player: 0 first-class, 1 List A, 2 twenty-over,
// 3 Test, 4 one-day international, 5 twenty-over international, and 6 to 11
// the same for the season.
constexpr int kBlocks = 12;

struct Kind {
    const char* name;
    int32_t compo;
    int32_t home;          // the stand-ins below name sides of the world
    int32_t away;
    int32_t filed;         // the kind the match is filed under
    int32_t gateBase;      // 0: no gate
    std::set<int> blocks;  // the blocks that count the match
    int clubStore;         // the home club's all-time records store, -1 none
    bool international;    // rankings and head-to-head rows
    bool reloaded;         // saved and loaded again after the first stop of play
};

// Stand-ins for two senior clubs and two senior sides with Test status, and
// the id of a Test series between the two sides.
constexpr int32_t kFirstClub = -1;
constexpr int32_t kSecondClub = -2;
constexpr int32_t kTestHome = -3;
constexpr int32_t kTestAway = -4;
constexpr int32_t kTestSeries = 9000;

class FiledKindTest : public DefaultWorldTest {
protected:
    FiledKindTest() : DefaultWorldTest(5) {}

    void SetUp() override
    {
        DefaultWorldTest::SetUp();
        m_nextMatchId = g_nextMatchId;
        m_notices = g_recordNotices;
        std::copy(std::begin(g_bowlingMilestoneText), std::end(g_bowlingMilestoneText), m_bowlingText);
        m_bowlingPending = g_bowlingMilestonePending;
        std::copy(std::begin(g_battingMilestoneText), std::end(g_battingMilestoneText), m_battingText);
        m_battingPending = g_battingMilestonePending;
        const std::vector<int32_t> clubs = defaultSeniorClubs();
        ASSERT_GE(clubs.size(), 2u);
        m_sides[kFirstClub] = clubs[0];
        m_sides[kSecondClub] = clubs[1];
        std::vector<int32_t> testSides;
        for (const CCountry& c : db_countries)
            if (c.mi_id < 100 && c.mi_testStatus == 1 && testSides.size() < 2)
                testSides.push_back(c.mi_id);
        ASSERT_EQ(2u, testSides.size());
        m_sides[kTestHome] = testSides[0];
        m_sides[kTestAway] = testSides[1];
        CSeries series;
        series.mi_format = 0;
        series.mi_id = kTestSeries;
        series.mi_side1 = testSides[0];
        series.mi_side2 = testSides[1];
        db_series.push_back(series);
        db_fixtures.clear();
    }

    void TearDown() override
    {
        g_nextMatchId = m_nextMatchId;
        g_recordNotices = m_notices;
        std::copy(std::begin(m_bowlingText), std::end(m_bowlingText), g_bowlingMilestoneText);
        g_bowlingMilestonePending = m_bowlingPending;
        std::copy(std::begin(m_battingText), std::end(m_battingText), g_battingMilestoneText);
        g_battingMilestonePending = m_battingPending;
        DefaultWorldTest::TearDown();
    }

    int32_t side(int32_t id) const
    {
        const auto found = m_sides.find(id);
        return found == m_sides.end() ? id : found->second;
    }

    // A fixture of today started as the career starts it; the new match.
    CMatch& start(int32_t compo, int32_t home, int32_t away)
    {
        CFixture f;
        f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
        f.mi_compo = compo;
        f.mi_homeTeam = home;
        f.mi_awayTeam = away;
        f.mo_date = m_game.mo_date;
        db_fixtures.push_back(f);
        const size_t before = db_matches.size();
        startMatchFromFixture(m_game, f.mi_number);
        EXPECT_EQ(before + 1, db_matches.size());
        return *db_matches.back();
    }

    // Plays the last match of the day to its end; reloaded, it goes through
    // its save image after the first stop, as a match in progress does when
    // a career is saved and loaded. The match as it ends.
    static CMatch& playOut(bool reloaded)
    {
        g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
        db_matches.back()->playToNextStop();
        if (reloaded) {
            ByteWriter w;
            writeMatch(w, *db_matches.back(), true);
            CMatch* loaded = new CMatch;
            ByteReader r(w.bytes());
            EXPECT_TRUE(readMatch(r, *loaded, true));
            delete db_matches.back();
            db_matches.back() = loaded;
        }
        CMatch& m = *db_matches.back();
        for (int calls = 0; m.mi_state != kStateMatchOver && calls < 5000; ++calls)
            m.playToNextStop();
        return m;
    }

    std::map<int32_t, int32_t> m_sides;

private:
    int32_t m_nextMatchId = 0;
    std::vector<CRecordNotice> m_notices;
    char m_bowlingText[kMilestoneTextSize] = {};
    uint8_t m_bowlingPending = 0;
    char m_battingText[kMilestoneTextSize] = {};
    uint8_t m_battingPending = 0;
};

// A side's gate receipts of the month and its balance.
struct Gate {
    float receipts = 0.0f;
    float balance = 0.0f;
};

Gate gateOf(int32_t side, int32_t month)
{
    if (side < 1000)
        return {};
    const CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(side))];
    return {club.mf_gateReceipts[month - 1], club.mf_balance};
}

// The highest totals and best match bowling of the side's six records
// stores, store by store.
constexpr size_t kStoreValues = 30;

std::vector<int32_t> storeValues(int32_t side)
{
    const CSideRecords& stores = side >= 1000 ? db_teams[static_cast<size_t>(getTeamIndex(side))].mo_records
                                              : db_countries[static_cast<size_t>(getCountryIndex(side))].mo_records;
    std::vector<int32_t> values;
    for (const CRecordsBasin& store : stores) {
        for (const CTeamRecordEntry& e : store.mo_highestTotals)
            values.push_back(e.mi_value);
        for (const CPlayerRecordEntry& e : store.mo_bestMatchBowling)
            values.push_back(e.mi_value);
    }
    return values;
}

bool storeChanged(const std::vector<int32_t>& was, const std::vector<int32_t>& now, int store)
{
    const size_t from = static_cast<size_t>(store) * kStoreValues;
    for (size_t i = from; i < from + kStoreValues; ++i)
        if (was[i] != now[i])
            return true;
    return false;
}

// The results counted in the head-to-head rows of the two sides in the format.
int headToHeadResults(const std::vector<CIntRecord>& rows, int32_t a, int32_t b, int32_t format)
{
    int results = 0;
    for (const CIntRecord& row : rows)
        if (row.mi_format == format &&
            ((row.mi_team == a && row.mi_opponent == b) || (row.mi_team == b && row.mi_opponent == a)))
            results += row.mi_won + row.mi_lost + row.mi_drawn + row.mi_noResult;
    return results;
}

size_t rankingValues()
{
    size_t n = 0;
    for (int format = 0; format < 3; ++format)
        for (const CPlayerRanking& entry : g_playerRankings.list(format))
            n += entry.mvo_matches.size();
    return n;
}

} // namespace

TEST_F(FiledKindTest, EachMatchIsFiledUnderTheKindItWasSetUpAs)
{
    ASSERT_TRUE(countryExists(1) && countryExists(2) && countryExists(3));
    ASSERT_TRUE(countryExists(101) && countryExists(102)) << "'A' sides";
    ASSERT_TRUE(countryExists(201) && countryExists(202)) << "U19 sides";
    const Kind kinds[] = {
        {"one-day tour match", 503, kFirstClub, 1, kMatchOneDay, 2050, {1, 7}, 1, false, false},
        {"one-day tour match, saved and loaded", 503, kSecondClub, 3, kMatchOneDay, 2050, {1, 7}, 1, false, true},
        {"three-day tour match", 502, kSecondClub, 2, kMatchFirstClass, 1800, {0, 6}, 0, false, false},
        {"U19 friendly", 499, 201, 202, kMatchYouthTwenty, 0, {}, -1, false, false},
        {"'A' friendly", 499, 101, 102, kMatchYouthTwenty, 0, {}, -1, false, false},
        {"club friendly", 499, kFirstClub, kSecondClub, kMatchYouthTwenty, 3550, {}, -1, false, true},
        {"twenty-over international", 509, 1, 2, kMatchT20i, 0, {2, 5, 8, 11}, -1, true, false},
        {"Test of a series", kTestSeries, kTestHome, kTestAway, kMatchTest, 0, {0, 3, 6, 9}, -1, true, false},
    };
    const int32_t month = m_game.mo_date.mi_month;
    ASSERT_GE(month, 1);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        const int32_t home = side(k.home), away = side(k.away);
        const CMatch& set = start(k.compo, home, away);
        ASSERT_EQ(home, set.mi_team1);
        ASSERT_EQ(k.filed, set.mi_type) << "set up as";
        ASSERT_FALSE(set.mb_userSide1 || set.mb_userSide2);

        std::map<int32_t, std::vector<CHistoryRecord>> before;
        for (const CMatchSide* sheet : {&set.mc_side1, &set.mc_side2})
            for (const CMatchPlayer& entry : sheet->mc_players) {
                const CPlayer& p = db_players[static_cast<size_t>(entry.mi_player)];
                before[entry.mi_player].assign(std::begin(p.mc_stats), std::end(p.mc_stats));
            }
        ASSERT_EQ(22u, before.size());
        const Gate homeGate = gateOf(home, month), awayGate = gateOf(away, month);
        const size_t rankings = rankingValues();
        const std::vector<CIntRecord> headToHead = db_intRecords;
        const std::vector<int32_t> homeStores = storeValues(home), awayStores = storeValues(away);

        const CMatch& m = playOut(k.reloaded);
        ASSERT_EQ(kStateMatchOver, m.mi_state);
        ASSERT_EQ(kMatchT20i, m.mi_type) << "played as";
        EXPECT_EQ(k.filed, filedMatchType(m));
        processFinishedMatch(static_cast<int32_t>(db_matches.size()) - 1);

        // The gate: the home club 85 per cent and an away club 15 per cent
        // of one amount within 200 below the kind's base.
        const Gate homeNow = gateOf(home, month), awayNow = gateOf(away, month);
        const float homeTake = homeNow.receipts - homeGate.receipts;
        const float awayTake = awayNow.receipts - awayGate.receipts;
        if (k.gateBase > 0 && home >= 1000) {
            EXPECT_GT(homeTake, 0.85f * static_cast<float>(k.gateBase - 200));
            EXPECT_LE(homeTake, 0.85f * static_cast<float>(k.gateBase) + 0.01f);
            EXPECT_GE(homeNow.balance - homeGate.balance, homeTake - 1.0f);
        } else {
            EXPECT_FLOAT_EQ(0.0f, homeTake);
        }
        if (k.gateBase > 0 && away >= 1000)
            EXPECT_NEAR(homeTake / 0.85f, awayTake / 0.15f, 1.0f);
        else
            EXPECT_FLOAT_EQ(0.0f, awayTake);

        // Every player's blocks: the kind's count the match, no other moves.
        for (const auto& [player, was] : before) {
            const CPlayer& p = db_players[static_cast<size_t>(player)];
            for (int b = 0; b < kBlocks; ++b) {
                const CHistoryRecord& old = was[static_cast<size_t>(b)];
                const int more = k.blocks.count(b) ? 1 : 0;
                EXPECT_EQ(old.mi_matches + more, p.mc_stats[b].mi_matches) << "player " << player << " block " << b;
                if (!more) {
                    EXPECT_EQ(old.mi_runs, p.mc_stats[b].mi_runs) << "player " << player << " block " << b;
                    EXPECT_EQ(old.mi_ballsBowled, p.mc_stats[b].mi_ballsBowled) << "player " << player << " block " << b;
                }
            }
        }

        // The sides' records stores: a tour match in the home club's stores
        // of its format (all-time and season), with the match bowling of a
        // first-class match; a friendly in none.
        const std::vector<int32_t> homeStoresNow = storeValues(home), awayStoresNow = storeValues(away);
        for (int store = 0; store < kSideRecordStores && !k.international; ++store) {
            const bool clubs = k.clubStore >= 0 && (store == k.clubStore || store == k.clubStore + 3);
            EXPECT_EQ(clubs, storeChanged(homeStores, homeStoresNow, store)) << "home store " << store;
            EXPECT_FALSE(storeChanged(awayStores, awayStoresNow, store)) << "away store " << store;
            if (clubs) {
                EXPECT_EQ(k.filed == kMatchFirstClass,
                          homeStoresNow[static_cast<size_t>(store) * kStoreValues + 10] >= 0)
                    << "match bowling of store " << store;
            }
        }

        // The international rankings and head-to-head rows, in the format
        // of the kind: for the international matches alone, one ranking
        // value for each of the 22 and a result in each side's row.
        EXPECT_EQ(rankings + (k.international ? 22u : 0u), rankingValues());
        if (!k.international) {
            ASSERT_EQ(headToHead.size(), db_intRecords.size());
            for (size_t i = 0; i < headToHead.size(); ++i) {
                EXPECT_EQ(headToHead[i].mi_won, db_intRecords[i].mi_won) << i;
                EXPECT_EQ(headToHead[i].mi_lost, db_intRecords[i].mi_lost) << i;
            }
        } else {
            const int32_t format = k.filed == kMatchTest ? 0 : 2;
            EXPECT_EQ(headToHeadResults(headToHead, home, away, format) + 2,
                      headToHeadResults(db_intRecords, home, away, format));
        }
    }
}

// A wicket in a watched match sets the bowler's line under the kind the match
// was set up as, counting the wickets of the match in progress: a one-day
// tour match is "this form of cricket", a twenty-over international names
// International T20s.
TEST_F(FiledKindTest, AWicketLineNamesTheKindOfTheMatch)
{
    struct Case {
        int32_t compo, home, away;
        const char* scope;
    } cases[] = {{503, kFirstClub, 1, "in this form of cricket"}, {509, 1, 2, "in International T20s"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.scope);
        CMatch& m = start(c.compo, side(c.home), side(c.away));
        m.mb_viewed = 1;
        g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
        g_bowlingMilestonePending = 0;
        for (int calls = 0; !g_bowlingMilestonePending && m.mi_state != kStateMatchOver && calls < 5000; ++calls)
            m.playToNextStop();
        ASSERT_TRUE(g_bowlingMilestonePending);
        ASSERT_EQ(kMatchT20i, m.mi_type);
        const std::string line = g_bowlingMilestoneText;
        EXPECT_NE(std::string::npos, line.find(c.scope)) << line;
        EXPECT_EQ(std::string::npos, line.find(" 0 wicket")) << line;
    }
}

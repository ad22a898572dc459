/*
 * Checks how a side's captains are appointed, removed and filled in: appointCaptain and
 * removeCaptain on a CCountry, and the static ensureCaptains that picks a captain from a format's
 * squad. The fixture points g_cricket at its own game and empties the tables apart from one side
 * and one career coach. Every news item and former-captain record the calls make can then be read
 * back through newsKinds and records. Players are added with their index as id, so an id also
 * indexes db_players.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/tables.h"
#include "people/captains.h"
#include "people/country.h"

namespace {

// Id of the only side in the table; kSide + 1 and kSide + 50 therefore name sides with no entry.
constexpr int32_t kSide = 7;

// Empties every table the tests fill and zeroes g_playerCount along with db_players, so no test
// sees players or news left by another.
void clearTables()
{
    db_players.clear();
    db_countries.clear();
    db_coaches.clear();
    db_playerExtras.clear();
    g_playerCount = 0;
}

// One senior side (index 0) and one career coach who hears every item.
class CaptainsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The global game is swapped for the member m_game here and put back in TearDown, after
        // the tables are cleared.
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        clearTables();
        CCountry side;
        side.mi_id = kSide;
        db_countries.push_back(side);
        db_coaches.emplace_back();
        db_coaches[0].mb_careerCoach = 1;
        // Captaincy news of a side reaches the coach of that side.
        db_coaches[0].mi_countryPost = kSide;
    }
    void TearDown() override
    {
        clearTables();
        g_cricket = m_savedGame;
    }

    CCountry& side() { return db_countries[0]; }

    // Ids follow db_players, so id and index agree. All players share one birth date, and batting
    // and bowling skills rise by one with each id, so later players rate higher at equal
    // leadership.
    int32_t addPlayer(int32_t leadership = 50)
    {
        CPlayer p;
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mi_nationality = kSide;
        p.mi_birthYear = 1987;
        p.mi_birthMonth = 1;
        p.mi_birthDay = 1;
        p.mi_leadership = leadership;
        p.mf_morale = 50.0f;
        p.mi_bowlSkill = 30 + p.mi_id;
        p.mi_frontFoot = p.mi_backFoot = p.mi_offside = p.mi_onside = 40 + p.mi_id;
        db_players.push_back(p);
        g_playerCount = static_cast<int32_t>(db_players.size());
        return p.mi_id;
    }
    CPlayer& player(int32_t id) { return db_players[static_cast<size_t>(id)]; }

    // The kinds posted to the coach, sorted: an item dated today becomes a
    // message of his inbox at once.
    std::vector<int32_t> newsKinds() const
    {
        // Both lists are read because an item may land in either; sorting makes the comparison
        // independent of the order of posting.
        std::vector<int32_t> kinds;
        for (const CNewsItem& item : db_coaches[0].mc_news)
            kinds.push_back(item.mi_kind);
        for (const CCoachMessage& message : db_coaches[0].mc_messages)
            kinds.push_back(message.mi_kind);
        std::sort(kinds.begin(), kinds.end());
        return kinds;
    }
    void clearNews()
    {
        db_coaches[0].mc_news.clear();
        db_coaches[0].mc_messages.clear();
    }

    // The former-captain records, as {player, side, format}.
    std::vector<std::vector<int32_t>> records() const
    {
        std::vector<std::vector<int32_t>> out;
        // mi_value holds the side and mi_kind the format of each record; extras of other types are
        // skipped.
        for (const CPlayerExtra& e : db_playerExtras)
            if (e.mi_type == kExtraFormerCaptaincy)
                out.push_back({e.mi_player, e.mi_value, e.mi_kind});
        return out;
    }

    CCricket m_game;
    CCricket* m_savedGame = nullptr;
};

// Kind 0 sets all three formats; kinds 1 to 3 set only format kind - 1, as b on kind 2 landing in
// mi_captains[1] shows.
TEST_F(CaptainsTest, AppointCaptainByKindWithNews)
{
    const int32_t a = addPlayer();
    const int32_t b = addPlayer();

    side().appointCaptain(a, 0);
    EXPECT_EQ(a, side().mi_captains[0]);
    EXPECT_EQ(a, side().mi_captains[1]);
    EXPECT_EQ(a, side().mi_captains[2]);

    side().appointCaptain(b, 2);
    EXPECT_EQ(a, side().mi_captains[0]);
    EXPECT_EQ(b, side().mi_captains[1]);
    EXPECT_EQ(a, side().mi_captains[2]);

    side().appointCaptain(b, 1);
    side().appointCaptain(b, 3);
    EXPECT_EQ(b, side().mi_captains[0]);
    EXPECT_EQ(b, side().mi_captains[2]);
    // Four appointments post four distinct kinds, 9201 to 9204; the 9201 message, from the kind-0
    // appointment, names a and the side.
    EXPECT_EQ((std::vector<int32_t>{9201, 9202, 9203, 9204}), newsKinds());
    bool found = false;
    for (const CCoachMessage& message : db_coaches[0].mc_messages) {
        if (message.mi_kind != 9201)
            continue;
        found = true;
        EXPECT_EQ(a, message.mi_player1);
        EXPECT_EQ(kSide, message.mi_side1);
    }
    EXPECT_TRUE(found);

    // The previous captain gets no record.
    EXPECT_TRUE(records().empty());

    // Nothing for an unknown player or kind.
    side().appointCaptain(-1, 1);
    // g_playerCount is one past the last id, so it is out of range like -1; kind 4 lies outside
    // 0..3. None of the three calls changes a captain or posts news.
    side().appointCaptain(g_playerCount, 1);
    side().appointCaptain(a, 4);
    EXPECT_EQ(b, side().mi_captains[0]);
    EXPECT_EQ(4u, newsKinds().size());
}

// Kind 0 clears all three formats and records each format whose captain was set; the unset
// mi_captains[1] yields no record. Only the named player's morale falls, 50 to 10.
TEST_F(CaptainsTest, RemoveCaptainRecordsFormerCaptainsAndPostsNews)
{
    const int32_t testCaptain = addPlayer();
    const int32_t t20Captain = addPlayer();
    side().mi_captains[0] = testCaptain;
    side().mi_captains[2] = t20Captain;

    side().removeCaptain(CAPTAIN_REMOVAL_SACKED, 0, testCaptain);
    for (int f = 0; f < 3; ++f)
        EXPECT_EQ(-1, side().mi_captains[f]);
    EXPECT_EQ((std::vector<std::vector<int32_t>>{{testCaptain, kSide, 0}, {t20Captain, kSide, 2}}), records());
    EXPECT_EQ(std::vector<int32_t>{9205}, newsKinds());
    EXPECT_FLOAT_EQ(10.0f, player(testCaptain).mf_morale);
    EXPECT_FLOAT_EQ(50.0f, player(t20Captain).mf_morale);
    // findFormerCaptaincy gives a mi_value of -999 when no record exists for that side and format.
    EXPECT_NE(-999, player(testCaptain).findFormerCaptaincy(kSide, 0).mi_value);
    EXPECT_EQ(-999, player(testCaptain).findFormerCaptaincy(kSide, 1).mi_value);

    // No Test captain: news and morale, but no record.
    side().removeCaptain(CAPTAIN_REMOVAL_RESIGNED, 1, t20Captain);
    EXPECT_EQ(2u, records().size());
    EXPECT_EQ((std::vector<int32_t>{9205, 9210}), newsKinds());
    // Resigning from kind 1 costs 15 morale, 50 to 35.
    EXPECT_FLOAT_EQ(35.0f, player(t20Captain).mf_morale);

    // A kind outside 0..3 does nothing at all.
    side().mi_captains[1] = t20Captain;
    side().removeCaptain(CAPTAIN_REMOVAL_SACKED, 4, t20Captain);
    EXPECT_EQ(t20Captain, side().mi_captains[1]);
    EXPECT_EQ(2u, newsKinds().size());
    EXPECT_FLOAT_EQ(35.0f, player(t20Captain).mf_morale);
}

TEST_F(CaptainsTest, RemovalMoraleAndNewsByModeAndKind)
{
    struct Case {
        int32_t mode;
        int32_t kind;
        float morale;
        float expected;
        int32_t news; // 0 none
    };
    // Morale falls by 40, 40, 30, 25 for kinds 0 to 3 in mode 1 and by 15, 15, 10, 5 in modes 2, 3
    // and 0. Only modes 1 and 2 post news, kind 9205 + 4 * (mode - 1) + kind. The last case, 30 -
    // 40, shows morale stops at 0.
    const Case cases[] = {
        {1, 0, 50.0f, 10.0f, 9205}, {1, 1, 50.0f, 10.0f, 9206}, {1, 2, 50.0f, 20.0f, 9207},
        {1, 3, 50.0f, 25.0f, 9208}, {2, 0, 50.0f, 35.0f, 9209}, {2, 1, 50.0f, 35.0f, 9210},
        {2, 2, 50.0f, 40.0f, 9211}, {2, 3, 50.0f, 45.0f, 9212}, {3, 0, 50.0f, 35.0f, 0},
        {3, 2, 50.0f, 40.0f, 0},    {0, 3, 50.0f, 45.0f, 0},    {1, 0, 30.0f, 0.0f, 9205},
    };
    for (const Case& c : cases) {
        // Each case starts from an empty inbox and a new player, so news and morale from earlier
        // cases cannot leak in.
        clearNews();
        const int32_t p = addPlayer();
        player(p).mf_morale = c.morale;
        side().removeCaptain(c.mode, c.kind, p);
        EXPECT_FLOAT_EQ(c.expected, player(p).mf_morale) << c.mode << "/" << c.kind;
        EXPECT_EQ(c.news ? std::vector<int32_t>{c.news} : std::vector<int32_t>{}, newsKinds())
            << c.mode << "/" << c.kind;
    }
}

class EnsureCaptainsTest : public CaptainsTest {
protected:
    // A twenty-over squad of eleven, leadership 10 * (k + 1) for the k-th.
    std::vector<int32_t> addSquad(int n)
    {
        std::vector<int32_t> ids;
        for (int k = 0; k < n; ++k)
            ids.push_back(addPlayer(10 * (k + 1)));
        // The keeper is ids[0], the weakest leader of the squad.
        player(ids[0]).mi_keeper = 1;
        player(ids[0]).mi_keepingCatching = 60;
        side().mi_squads[2] = ids;
        return ids;
    }
};

TEST_F(EnsureCaptainsTest, ChoosesTheXiCaptainWhoNeverLostThePost)
{
    const std::vector<int32_t> ids = addSquad(11);
    // ids[10] has leadership 110, the highest, and no former-captain record; the appointment posts
    // 9204, the same kind as appointCaptain with kind 3.
    CCountry::ensureCaptains(kSide, 2);
    EXPECT_EQ(ids[10], side().mi_captains[2]) << "the best leader of the eleven";
    EXPECT_EQ(std::vector<int32_t>{9204}, newsKinds());

    // A side with a captain keeps him.
    CCountry::ensureCaptains(kSide, 2);
    // Still one item: a second call with the captain already set posts nothing.
    EXPECT_EQ(1u, newsKinds().size());
}

TEST_F(EnsureCaptainsTest, PassesOverFormerCaptains)
{
    const std::vector<int32_t> ids = addSquad(11);
    // Records for this side and format 2 pass over the two best leaders, so ids[8], leadership 90,
    // is chosen.
    addPlayerExtra(ids[10], kSide, 2);
    addPlayerExtra(ids[9], kSide, 2);
    addPlayerExtra(ids[8], kSide, 1); // another format does not count
    addPlayerExtra(ids[8], kSide + 1, 2); // nor another side
    CCountry::ensureCaptains(kSide, 2);
    EXPECT_EQ(ids[8], side().mi_captains[2]);
}

TEST_F(EnsureCaptainsTest, FormerCaptainReturnsWhenEveryoneLostThePost)
{
    const std::vector<int32_t> ids = addSquad(11);
    // With every player a former captain, nobody is passed over and the best leader is chosen
    // after all.
    for (int32_t p : ids)
        addPlayerExtra(p, kSide, 2);
    CCountry::ensureCaptains(kSide, 2);
    EXPECT_EQ(ids[10], side().mi_captains[2]);
}

TEST_F(EnsureCaptainsTest, AppointsNobodyWithoutAFullEleven)
{
    // Ten players are too few; an unknown side and format 3 post no news either.
    addSquad(10);
    CCountry::ensureCaptains(kSide, 2);
    EXPECT_EQ(-1, side().mi_captains[2]);
    EXPECT_TRUE(newsKinds().empty());

    CCountry::ensureCaptains(kSide + 50, 2); // no such side
    CCountry::ensureCaptains(kSide, 3);      // no such format
    EXPECT_TRUE(newsKinds().empty());
}

} // namespace

/*
 * Tests how news items reach coaches: newsConcernsCoach deciding who an item concerns,
 * postNewsToCoaches and postNews delivering it, the unread count, answer labels by kind,
 * isUserCoachTeam, undated items, and the inbox order and cap. NewsDeliveryTest points g_cricket
 * at its own game and swaps the team, country, coach and template tables with empty members, then
 * builds two countries, six clubs and four coaches whose posts make each audience string distinct;
 * TearDown swaps everything back. item() builds an undated CNewsItem of one kind about one or two
 * sides.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/tables.h"

namespace {

constexpr int32_t kTestSide = 1;     // Test status
constexpr int32_t kOtherSide = 2;    // no Test status
constexpr int32_t kHomeClub = 1001;  // in country 1
constexpr int32_t kHomeRival = 1002; // in country 1
constexpr int32_t kAwayClub = 1003;  // in country 2
constexpr int32_t kRivalU19 = 21002; // U19 side of kHomeRival
constexpr int32_t kHomeU19 = 21001;  // U19 side of kHomeClub

// Coaches: 0 runs kHomeClub, 1 runs kOtherSide, 2 has no post (nationality
// 2), 3 runs kAwayClub.
class NewsDeliveryTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Code under test reads the game through g_cricket, so it is pointed at m_game, whose date
        // and mode the tests set.
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        m_game.mo_date.mi_day = 10;
        m_game.mo_date.mi_month = 10;
        m_game.mo_date.mi_year = 2012;
        // Swapping with the empty members leaves the globals empty for the fixture's own rows.
        m_teams.swap(db_teams);
        m_countries.swap(db_countries);
        m_coaches.swap(db_coaches);
        m_templates.swap(db_newsTemplates);
        for (int32_t id : {kTestSide, kOtherSide}) {
            CCountry c;
            c.mi_id = id;
            c.mi_testStatus = id == kTestSide ? 1 : 0;
            db_countries.push_back(c);
        }
        addClub(kHomeClub, 1, TEAM_KIND_SENIOR, -1);
        addClub(kHomeRival, 1, TEAM_KIND_SENIOR, -1);
        addClub(kAwayClub, 2, TEAM_KIND_SENIOR, -1);
        addClub(kRivalU19, 1, TEAM_KIND_U19, kHomeRival);
        addClub(kHomeU19, 1, TEAM_KIND_U19, kHomeClub);
        addClub(1000, 2, TEAM_KIND_SENIOR, -1);  // the first club id
        db_coaches.resize(4);
        db_coaches[0].mi_club = kHomeClub;
        db_coaches[1].mi_countryPost = kOtherSide;
        db_coaches[2].mi_nationality = 2;
        db_coaches[3].mi_club = kAwayClub;
    }
    void TearDown() override
    {
        db_teams.swap(m_teams);
        db_countries.swap(m_countries);
        db_coaches.swap(m_coaches);
        db_newsTemplates.swap(m_templates);
        g_cricket = m_savedGame;
    }
    static void addClub(int32_t id, int32_t country, int32_t kind, int32_t parent)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_country = country;
        t.mi_kind = kind;
        t.mi_parent = parent;
        db_teams.push_back(t);
    }
    static CNewsItem item(int32_t kind, int32_t side1, int32_t side2 = 0)
    {
        CNewsItem news;
        // initUndated runs first, so every field not set here keeps its unset marker; the body
        // kind follows the kind.
        news.initUndated();
        news.mi_kind = kind;
        news.mi_bodyKind = kind;
        news.mi_side1 = side1;
        news.mi_side2 = side2;
        return news;
    }
    // Which of the four coaches the item concerns, as "0123" with "-" for no.
    static std::string audience(const CNewsItem& news)
    {
        std::string out;
        for (int32_t c = 0; c < 4; ++c)
            out += newsConcernsCoach(c, news) ? static_cast<char>('0' + c) : '-';
        return out;
    }

    CCricket m_game;

private:
    CCricket* m_savedGame = nullptr;
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CCoach> m_coaches;
    std::vector<CNewsTemplate> m_templates;
};

TEST_F(NewsDeliveryTest, RelevanceByKind)
{
    // Mode 1 gives the per-kind audiences below; the tournament career mode is checked afterwards.
    m_game.mi_gameMode = 1;
    const struct {
        CNewsItem news;
        const char* audience;
        const char* what;
    } cases[] = {
        {item(9201, kTestSide), "0123", "captain of a Test side: everyone"},
        {item(9206, kOtherSide), "-1--", "captain of another side: its coach"},
        {item(9211, kHomeRival), "012-", "club captain: no club post, or a club of the same country"},
        {item(20, kOtherSide), "0123", "country coach appointed"},
        {item(23, kOtherSide), "0123", "country coach sacked"},
        {item(1, kRivalU19), "-12-", "coach news of another club's U19 side, same country"},
        {item(7, kHomeU19), "-12-", "a coach's own U19 side is not his club"},
        {item(7, kHomeClub), "012-", "coach news of a club: not for the coach abroad"},
        {item(7, kAwayClub), "-123", "coach news of an overseas club"},
        {item(2020, kHomeU19, kAwayClub), "0--3", "report of two clubs: their coaches"},
        {item(2021, kOtherSide, 3), "-123", "report of two countries: their coaches, clubs and nationals"},
        {item(20022, 1000, kHomeRival), "----", "id 1000 is a club: a report of two clubs none of them runs"},
        {item(20022, 1000, kOtherSide), "-123", "a club 1000 against a country: its coach, its clubs and nationals"},
        {item(4001, kAwayClub), "0123", "any other kind"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.audience, audience(c.news)) << c.what;

    // In the tournament career every coach hears every match report.
    m_game.mi_gameMode = kGameModeTournamentCareer;
    // Same item as the mode-1 case that left out coach 0; here all four coaches hear it.
    EXPECT_EQ("0123", audience(item(2021, kOtherSide, 3)));
    // Coach index 4 lies past the four coaches and is expected false even for a kind that reaches
    // everyone.
    EXPECT_FALSE(newsConcernsCoach(4, item(4001, kAwayClub)));
}

TEST_F(NewsDeliveryTest, ListedCoachesAreStillFiltered)
{
    CNewsItem news = item(9206, kOtherSide);
    news.mi_day = 11;
    // Coaches 0 and 2 are listed but not concerned by this kind, so being listed alone does not
    // deliver; coach 3 is not listed at all.
    postNewsToCoaches(news, {0, 1, 2});
    EXPECT_TRUE(db_coaches[0].mc_news.empty());
    EXPECT_EQ(1u, db_coaches[1].mc_news.size());
    EXPECT_TRUE(db_coaches[2].mc_news.empty());
    EXPECT_EQ(11, db_coaches[1].mc_news[0].mi_day);  // the date is kept
    // Unlike postNews, this call is expected to leave mc_messages empty and only fill mc_news.
    EXPECT_TRUE(db_coaches[1].mc_messages.empty());  // no message yet
}

TEST_F(NewsDeliveryTest, UnreadMessagesOfEveryCoachAreCounted)
{
    // Kind 4001 concerns all four coaches, so each gets one unread message: 4.
    postNews(item(4001, kHomeClub));
    EXPECT_EQ(4, g_unreadMessages);
    db_coaches[3].mc_messages[0].mb_read = 1;
    postNews(item(9206, kOtherSide));
    // Coach 3 read his and coach 1 got one more: 3 + 1 = 4, so the count is recomputed across all
    // coaches after posting rather than only raised.
    EXPECT_EQ(4, g_unreadMessages);
    EXPECT_EQ(2u, db_coaches[1].mc_messages.size());
    // Recounting from scratch gives the same 4.
    countUnreadMessages();
    EXPECT_EQ(4, g_unreadMessages);
}

TEST_F(NewsDeliveryTest, AnswerLabelsByKind)
{
    const struct {
        int32_t kind;
        const char* accept;
        const char* decline;
    } cases[] = {
        {11, "Accept job", "Decline Job Offer"},       {25, "Accept job", "Decline Job Offer"},
        {6003, "Submit Current Squad", "Adjust Squad"}, {600619, "Submit Current Squad", "Adjust Squad"},
        {6008, "View Contract List", "-"},             {7015, "Ask assistant to handle", "Handle contracts yourself"},
        {9600, "View auction", "Ignore auction"},       {4001, "-", "-"},
    };
    for (const auto& c : cases) {
        CNewsItem news;
        // setKindAndDate sets the kind the labels depend on; "-" means no label.
        news.setKindAndDate(c.kind);
        EXPECT_STREQ(c.accept, news.acceptActionLabel()) << c.kind;
        EXPECT_STREQ(c.decline, news.declineActionLabel()) << c.kind;
    }
}

TEST_F(NewsDeliveryTest, UserCoachTeamIncludesHisAffiliates)
{
    // Coach 0 runs kHomeClub, whose U19 side has it as parent; the rival's U19 side does not
    // count.
    m_game.mi_userCoach = 0;
    EXPECT_TRUE(isUserCoachTeam(kHomeClub));
    EXPECT_TRUE(isUserCoachTeam(kHomeU19));
    EXPECT_FALSE(isUserCoachTeam(kRivalU19));
    EXPECT_FALSE(isUserCoachTeam(4242));
    // A coach index past the four coaches matches no team.
    m_game.mi_userCoach = 9;
    EXPECT_FALSE(isUserCoachTeam(kHomeClub));
}

TEST_F(NewsDeliveryTest, UndatedItemsCarryTheUnsetMarkers)
{
    CNewsItem news;
    news.setKindAndDate(9201);
    news.addEntry(NEWS_ENTRY_PLAYER, 3);
    // initUndated wipes an item that already had a kind, a date and an entry.
    news.initUndated();
    EXPECT_EQ(kNewsUnset, news.mi_kind);
    EXPECT_EQ(kNewsUnset, news.mi_spareA);
    EXPECT_EQ(kNewsUnset, news.mi_spareB);
    EXPECT_EQ(kNewsUnset, news.mi_bodyKind);
    EXPECT_EQ(0, news.mi_day);
    EXPECT_TRUE(news.mv_entries.empty());
    news.setKindAndDate(5002);
    // Game day 10 plus one: items are dated the next day, and the body kind follows the kind.
    EXPECT_EQ(11, news.mi_day);
    EXPECT_EQ(5002, news.mi_bodyKind);
}

// Many days of news with a question among them: the inbox keeps its answered
// and plain messages in the order they came, so that read from its end it
// lists the unanswered question, then the newest first, and holds no more
// than fifty.
TEST_F(NewsDeliveryTest, InboxListsTheNewestFirst)
{
    // Only coach 0, of kHomeClub, remains.
    db_coaches.resize(1);
    // Sixty items over thirty days, one of them the day-12 question, for an inbox capped at
    // kMaxCoachMessages.
    for (int day = 1; day <= 30; ++day) {
        m_game.mo_date.mi_day = day;
        postNews(item(day == 12 ? 6008 : 4001, kHomeClub));
        postNews(item(5002, kHomeClub));
    }
    const std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
    ASSERT_EQ(kMaxCoachMessages, inbox.size());
    EXPECT_EQ(6008, inbox.back().mi_kind);  // the question waits at the end, on top of the list
    // k + 1 < size leaves out the last message, the question; mi_aux0 rises strictly along the
    // rest, so it records arrival order.
    for (size_t k = 1; k + 1 < inbox.size(); ++k) {
        EXPECT_LT(inbox[k - 1].mi_aux0, inbox[k].mi_aux0) << k;
        EXPECT_LE(inbox[k - 1].mi_day, inbox[k].mi_day) << k;
    }
    // The last plain message is day 30's second post, kind 5002.
    EXPECT_EQ(30, inbox[inbox.size() - 2].mi_day);
    EXPECT_EQ(5002, inbox[inbox.size() - 2].mi_kind);
}

} // namespace

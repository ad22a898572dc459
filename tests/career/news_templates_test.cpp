/*
 * Tests loading news.txt into the global db_newsTemplates with readNewsFile, picking a row by
 * type, kind and variant, composing message bodies and headlines, and padNumberTo4Digits.
 * NewsFileTest moves the global template and player tables aside in SetUp and back in TearDown, so
 * each test starts from empty tables. Tests either write news.txt and read it, or assign rows
 * directly as {type, kind, variant, id, text}, the order the pick and compose expectations bear
 * out.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>
#include <vector>

#include "../data/table_folders.h"
#include "world/news.h"
#include "career/news_templates.h"
#include "data/tables.h"
#include "people/player.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

class NewsFileTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        // A moved-from vector is only valid but unspecified, so clear() is what guarantees an
        // empty table for the test.
        m_saved = std::move(db_newsTemplates);
        db_newsTemplates.clear();
        m_players = std::move(db_players);
        db_players.clear();
    }
    void TearDown() override
    {
        db_newsTemplates = std::move(m_saved);
        db_players = std::move(m_players);
        TableFoldersTest::TearDown();
    }
    std::vector<CNewsTemplate> m_saved;
    std::vector<CPlayer> m_players;
};

TEST_F(NewsFileTest, RowsKeepTheirFieldsAndLoseTheQuotes)
{
    // Fields run id, type, kind, variant, text. The comma inside quotes stays in the text, \r\n
    // leaves no \r behind, and each text gains one trailing space; xyz, three characters, loses
    // both ends to y, giving "y ".
    writeBaseText("news.txt", "7,1,4001,0,\"<t1> win the <c>, again\"\r\n"
                              "8,2,4001,3,ab\n"
                              "9,2,4002,1,xyz\n"
                              "x,1,,2,\"\"\n");
    ASSERT_TRUE(readNewsFile());
    ASSERT_EQ(4u, db_newsTemplates.size());
    const CNewsTemplate& first = db_newsTemplates[0];
    EXPECT_EQ(7, first.mi_id);
    EXPECT_EQ(1, first.mi_type);
    EXPECT_EQ(4001, first.mi_kind);
    EXPECT_EQ(0, first.mi_variant);
    EXPECT_EQ("<t1> win the <c>, again ", first.ms_text);
    EXPECT_EQ(3, db_newsTemplates[1].mi_variant);
    EXPECT_EQ("ab ", db_newsTemplates[1].ms_text);  // two characters stay whole
    EXPECT_EQ("y ", db_newsTemplates[2].ms_text);   // three lose both ends
    EXPECT_EQ(0, db_newsTemplates[3].mi_id);        // malformed numbers read as 0
    EXPECT_EQ(0, db_newsTemplates[3].mi_kind);
    // Two characters stay whole, so an empty quoted text keeps its two quotes.
    EXPECT_EQ("\"\" ", db_newsTemplates[3].ms_text);
}

TEST_F(NewsFileTest, ShortLinesAreSkippedAndLongLinesCut)
{
    const std::string longText(5000, 'w');
    // A line with a NUL byte in its text is skipped, not cut at the NUL.
    const std::string withNul("4,1,7,0,\"cut\0here\"\n", 19);
    writeBaseText("news.txt", "1,1,4\n"
                              "\n"
                              "2,1,5,0,\"" + longText + "\"\n" + withNul +
                              "3,1,6,0,\"after\"");
    startLogCapture();
    ASSERT_TRUE(readNewsFile());
    EXPECT_TRUE(logContains("SUCCESS reading news.txt from BASE..."));
    EXPECT_TRUE(logContains("news.txt line 1 skipped"));
    EXPECT_TRUE(logContains("news.txt line 2 skipped"));
    EXPECT_TRUE(logContains("news.txt line 4 skipped: it holds a NUL byte"));
    stopLogCapture();
    ASSERT_EQ(2u, db_newsTemplates.size());
    // The text field is cut to 1023 characters, then loses its two ends.
    EXPECT_EQ(1023u - 2u + 1u, db_newsTemplates[0].ms_text.size());
    EXPECT_EQ("after ", db_newsTemplates[1].ms_text);  // a last line without a newline
}

TEST_F(NewsFileTest, AMissingFileEmptiesTheTableAndFails)
{
    // A stale row shows that a failed read empties the table.
    db_newsTemplates.push_back(CNewsTemplate{});
    startLogCapture();
    EXPECT_FALSE(readNewsFile());
    EXPECT_TRUE(logContains("Error reading news.txt from BASE... returning false"));
    stopLogCapture();
    EXPECT_TRUE(db_newsTemplates.empty());

    writeMirrorText("news.txt", "1,2,9,0,\"mirror\"\n");
    // The base folder still has no news.txt, so this read can only succeed from the mirror copy.
    g_useMirror = 1;
    ASSERT_TRUE(readNewsFile());
    ASSERT_EQ(1u, db_newsTemplates.size());
    EXPECT_EQ("mirror ", db_newsTemplates[0].ms_text);
}

TEST_F(NewsFileTest, PickingFallsBackToOtherVariantsAndReportsMissingKinds)
{
    db_newsTemplates = {
        {1, 3012, 0, 1, "zero "},
        {1, 3012, 1, 2, "one "},
        {2, 3012, 2, 3, "headline "},
    };
    // Seeded for repeatable draws; no type-1 row has variant 2, so the forty draws fall back to
    // both type-1 rows of the kind.
    seedRandom(5);
    std::set<std::string> seen;
    for (int k = 0; k < 40; ++k)
        seen.insert(pickNewsTemplate(1, 3012, 2));
    EXPECT_EQ((std::set<std::string>{"zero ", "one "}), seen);
    EXPECT_EQ("one ", pickNewsTemplate(1, 3012, 1));
    // Type 2 has no variant-0 row, so the only type-2 row of the kind is returned.
    EXPECT_EQ("headline ", pickNewsTemplate(2, 3012, 0));
    // With no rows for the kind, the returned text names kind, type and variant in that order.
    EXPECT_EQ("No news matches found 4444 1 2 ", pickNewsTemplate(1, 4444, 2));
}

TEST_F(NewsFileTest, ComposingChoosesTheVariantByKind)
{
    db_newsTemplates = {
        {1, 3015, 0, 1, "variant zero "},
        {1, 3015, 2, 2, "variant two "},
        {1, 4001, 0, 3, "plain "},
        {1, 4001, 2, 4, "never asked "},
        {2, 4, 0, 5, "injured "},
        {2, 9201, 0, 6, "captain "},
        {2, 2020, 0, 7, "India won <linktomatch> "},
        {2, 2021, 0, 8, "He took four. "},
    };
    CCoachMessage message;
    message.mi_variant = 7;
    composeNewsBody(3015, message);
    // Bodies gain a second trailing space from composing; variant 7 has no row and the variant-0
    // text is expected.
    EXPECT_EQ("variant zero  ", message.ms_body);
    message.mi_variant = 2;
    composeNewsBody(3015, message);
    EXPECT_EQ("variant two  ", message.ms_body);
    // Kind 4001 has a variant-2 row and mi_variant is still 2, yet the variant-0 text is expected:
    // only some kinds take the message's variant.
    composeNewsBody(4001, message);
    EXPECT_EQ("plain  ", message.ms_body);

    // Headlines keep their player tags for the news screen; injury news has
    // no player paragraph.
    message.mv_entries = {{NEWS_ENTRY_PLAYER, 12}};
    message.ms_extra = "answered";
    composeNewsHeadline(4, message);
    EXPECT_EQ("injured  ", message.ms_headline);
    EXPECT_TRUE(message.ms_extra.empty());
    // The player paragraph opens a sentence of its own: a full stop after
    // plain text or a link, none after a stop.
    composeNewsHeadline(9201, message);
    // db_players was emptied in SetUp, so player 12 is absent from the table and its paragraph
    // comes out as the error text shown.
    EXPECT_EQ("captain. -Error#13-   ", message.ms_headline);
    composeNewsHeadline(2020, message);
    EXPECT_EQ("India won <linktomatch>. -Error#13-   ", message.ms_headline);
    composeNewsHeadline(2021, message);
    EXPECT_EQ("He took four. -Error#13-   ", message.ms_headline);

    message.ms_headline = "kept";
    composeNewsHeadline(kNewsUnset, message);
    EXPECT_EQ("kept", message.ms_headline);
}

TEST(NewsNumbersTest, GroundNumbersArePaddedToFourDigits)
{
    const std::pair<int32_t, const char*> cases[] = {
        {7, "0007"}, {42, "0042"}, {512, "0512"}, {1234, "1234"}, {12345, "12345"}, {0, "0000"},
    };
    for (const auto& [n, text] : cases)
        EXPECT_STREQ(text, padNumberTo4Digits(n)) << n;
}

} // namespace

// Injury (4) and recovery (5) headlines carry no player paragraph; the
// kinds either side of them do.
TEST_F(NewsFileTest, OnlyInjuryAndRecoveryHeadlinesGoWithoutThePlayer)
{
    db_newsTemplates = {
        {2, 3, 0, 1, "three. "},
        {2, 4, 0, 2, "four. "},
        {2, 5, 0, 3, "five. "},
        {2, 6, 0, 4, "six. "},
    };
    CCoachMessage message;
    message.mv_entries = {{NEWS_ENTRY_PLAYER, 12}};
    const struct {
        int32_t kind;
        const char* headline;
    } cases[] = {{3, "three. -Error#13-   "}, {4, "four.  "}, {5, "five.  "}, {6, "six. -Error#13-   "}};
    // The message is reused; each call overwrites ms_headline.
    for (const auto& c : cases) {
        composeNewsHeadline(c.kind, message);
        EXPECT_EQ(c.headline, message.ms_headline) << c.kind;
    }
    // Without a player entry no kind has one.
    message.mv_entries.clear();
    composeNewsHeadline(3, message);
    // The row already ends in a stop, so only the composing space follows it.
    EXPECT_EQ("three.  ", message.ms_headline);
}

// A headline describes the first player its message names, not a later one
// (a signing that replaces another player names the signed player first).
TEST_F(NewsFileTest, TheHeadlineDescribesTheFirstPlayerOfTheMessage)
{
    db_newsTemplates = {{2, 3, 0, 1, "signed. "}};
    // Ids equal row positions; surnames and bowling skills differ so the two headlines can differ,
    // which ASSERT_NE confirms before the order checks.
    db_players.resize(3);
    const char* names[] = {"Nobody", "Ashdown", "Brackley"};
    for (size_t i = 0; i < db_players.size(); ++i) {
        CPlayer& p = db_players[i];
        p.mi_id = static_cast<int32_t>(i);
        std::snprintf(p.ms_firstName, sizeof p.ms_firstName, "%s", "Tom");
        std::snprintf(p.ms_surname, sizeof p.ms_surname, "%s", names[i]);
        p.mi_bowlSkill = 80 - 30 * static_cast<int32_t>(i);
    }
    auto headline = [](std::vector<CNewsEntry> entries) {
        CCoachMessage message;
        message.mv_entries = std::move(entries);
        composeNewsHeadline(3, message);
        return message.ms_headline;
    };
    const std::string first = headline({{NEWS_ENTRY_PLAYER, 1}});
    const std::string second = headline({{NEWS_ENTRY_PLAYER, 2}});
    ASSERT_NE(first, second);
    EXPECT_EQ(first, headline({{NEWS_ENTRY_PLAYER, 1}, {NEWS_ENTRY_CLUB, 1001}, {NEWS_ENTRY_PLAYER, 2}}));
    // A leading club entry is skipped and the first player entry, player 2, is the one described.
    EXPECT_EQ(second, headline({{NEWS_ENTRY_CLUB, 1001}, {NEWS_ENTRY_PLAYER, 2}, {NEWS_ENTRY_PLAYER, 1}}));
}

/*
 * Tests the expansion of news tags in message text. expandNewsTags fills the tags in a text from a
 * CCoachMessage's entry list and numbered slots, and reports through its last two arguments the
 * link the text's last linking tag chose. expandSquadNewsTags handles squad, tour, control-list
 * and player-information tags, and often writes player, ground or side tags that a following
 * expandNewsTags pass then names. The message is taken by reference, so slots filled by one
 * expansion stay set for later calls in the same test. NewsTagsTest swaps every global table it
 * touches with an empty member vector in SetUp, fills a small world, and swaps back in TearDown,
 * so no test sees another's data. NewsTagsTourLeaderTest builds on StatsWorld to check tour
 * leaders drawn from recorded match statistics.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "career/news_tags.h"
#include "career/news_templates.h"
#include "world/player_tags.h"
#include "competitions/tour.h"
#include "competitions/tournament.h"
#include "stats/stats_world.h"
#include "data/date.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/staff.h"
#include "platform/random.h"

namespace {

// The default world's news templates for the life of a test; the templates,
// the table folder and its choice are put back after it.
struct DefaultNewsTemplates {
    // Saves the current templates and folder settings, then reads the default news file. The base
    // path and the mirror flag must be set before readNewsFile runs, because the read depends on
    // them. `read` keeps the result so that each test can stop at once when the file could not be
    // read.
    DefaultNewsTemplates()
    {
        // Swapping with the empty `saved` vector leaves the global table empty, so the read starts
        // from a fresh table rather than adding to the old rows.
        saved.swap(db_newsTemplates);
        // g_basePath is a fixed char array, so copying sizeof bytes saves the whole buffer,
        // including whatever follows its terminator.
        std::memcpy(savedBase, g_basePath, sizeof savedBase);
        copyFieldText(g_basePath, "db/wtt");
        g_useMirror = 0;
        read = readNewsFile();
    }
    // Swapping back discards the templates read for the test together with this object and
    // restores the earlier table unchanged.
    ~DefaultNewsTemplates()
    {
        db_newsTemplates.swap(saved);
        std::memcpy(g_basePath, savedBase, sizeof savedBase);
        g_useMirror = savedMirror;
    }
    // A copy would restore the same globals twice, and the second restore could bring back a state
    // taken after the first one.
    DefaultNewsTemplates(const DefaultNewsTemplates&) = delete;
    DefaultNewsTemplates& operator=(const DefaultNewsTemplates&) = delete;

    bool read = false;
    std::vector<CNewsTemplate> saved;
    char savedBase[sizeof g_basePath];
    // Default member initialisers run before the constructor body, so this captures the flag
    // before the constructor clears it.
    const uint8_t savedMirror = g_useMirror;
};

// A small world: players 0..N-1 (player 5 and 6 of nationality 5, the rest
// of nationality 2), two clubs, three countries, two staff members, two
// competitions, two grounds and two injury kinds. The tables are put back
// after each test.
class NewsTagsTest : public ::testing::Test {
protected:
    // Keeps the global game pointer and points it at the fixture's own CCricket. Each global table
    // is swapped with an empty member vector, so every test starts from exactly the world built
    // below. TearDown must swap the same list back; a table added to one list but not the other
    // would leak data between tests.
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        m_players.swap(db_players);
        m_teams.swap(db_teams);
        m_countries.swap(db_countries);
        m_staff.swap(db_staff);
        m_coaches.swap(db_coaches);
        m_competitions.swap(db_competitions);
        m_grounds.swap(db_grounds);
        m_injuries.swap(db_injuries);
        m_tournaments.swap(db_tournaments);
        m_series.swap(db_series);
        m_tours.swap(db_tours);
        m_matches.swap(db_matches);
        m_archived.swap(db_archivedMatches);
        // Saved apart from the table because addPlayers overwrites the global count.
        m_playerCount = g_playerCount;
        // Players get ids 0 to 7, so index 8 is the first one that player tags reject.
        addPlayers(8);
        addClub(1001, "Westmarch County");
        addClub(1002, "Highcombe Cricket Club");
        addCountry(1, "Avalonia");
        addCountry(2, "Borealis");
        addCountry(3, "Caldera");
        addStaff(40, "Hugh", "Barrow");
        addStaff(41, "Tom", "Keel");
        addCompetition(508, "World Twenty League");
        addCompetition(12, "Northern Shield");
        addGround(42, "Fairfield Oval");
        addGround(1234, "Harbour Park");
        // The only injury kind: id 3, lasting 35 days, used by the injury tag test.
        CInjury injury;
        injury.mi_id = 3;
        copyFieldText(injury.ms_name, "Side strain");
        injury.mi_days = 35;
        db_injuries.push_back(injury);
    }
    // Everything a test left in the tables ends up in the member vectors and is destroyed with the
    // fixture. The tables hold the data the tests had before this one.
    void TearDown() override
    {
        db_players.swap(m_players);
        db_teams.swap(m_teams);
        db_countries.swap(m_countries);
        db_staff.swap(m_staff);
        db_coaches.swap(m_coaches);
        db_competitions.swap(m_competitions);
        db_grounds.swap(m_grounds);
        db_injuries.swap(m_injuries);
        db_tournaments.swap(m_tournaments);
        db_series.swap(m_series);
        db_tours.swap(m_tours);
        db_matches.swap(m_matches);
        db_archivedMatches.swap(m_archived);
        g_playerCount = m_playerCount;
        g_cricket = m_savedGame;
    }

    // Each id is the table size at the moment of the push, so a later call carries on the
    // numbering: after the first eight, addPlayers(200) adds ids 8 to 207. Names carry the id
    // ("First3", "F.3", "Surname3"), so an expected string shows which player a tag resolved to.
    // Ids 5 and 6 get nationality 5, which the tests show makes short player tags use the full
    // name.
    static void addPlayers(int count)
    {
        for (int k = 0; k < count; ++k) {
            CPlayer p;
            p.mi_id = static_cast<int32_t>(db_players.size());
            p.mi_nationality = (p.mi_id == 5 || p.mi_id == 6) ? 5 : 2;
            char text[20];
            std::snprintf(text, sizeof text, "First%d", p.mi_id);
            copyFieldText(p.ms_firstName, text);
            std::snprintf(text, sizeof text, "F.%d", p.mi_id);
            copyFieldText(p.ms_initials, text);
            std::snprintf(text, sizeof text, "Surname%d", p.mi_id);
            copyFieldText(p.ms_surname, text);
            db_players.push_back(p);
        }
        // Kept equal to the table size, because player tags check indexes against this count.
        g_playerCount = static_cast<int32_t>(db_players.size());
    }
    // Every club is placed in country 1. The club ids used here are above 1000, which the side
    // tags read as clubs.
    static void addClub(int32_t id, const char* name)
    {
        CTeam t;
        t.mi_id = id;
        t.mi_country = 1;
        copyFieldText(t.ms_name, name);
        db_teams.push_back(t);
    }
    static void addCountry(int32_t id, const char* name)
    {
        CCountry c;
        c.mi_id = id;
        copyFieldText(c.ms_name, name);
        db_countries.push_back(c);
    }
    static void addStaff(int32_t id, const char* first, const char* surname)
    {
        CStaff s;
        s.mi_id = id;
        copyFieldText(s.ms_firstName, first);
        copyFieldText(s.ms_surname, surname);
        db_staff.push_back(s);
    }
    static void addCompetition(int32_t id, const char* name)
    {
        CCompetition c;
        c.mi_id = id;
        copyFieldText(c.ms_name, name);
        db_competitions.push_back(c);
    }
    static void addGround(int32_t id, const char* name)
    {
        CGround g;
        g.mi_id = id;
        copyFieldText(g.ms_name, name);
        db_grounds.push_back(g);
    }

    // Passes the fixture's message and link outputs, so tests read linkKind and linkValue after
    // each call. The message is shared, so slots filled from the entry list by one call stay
    // filled for the next.
    std::string expand(const std::string& text)
    {
        return expandNewsTags(message, text, linkKind, linkValue);
    }

    CCoachMessage message;
    int32_t linkKind = 0;
    int32_t linkValue = 0;

private:
    CCricket m_game;
    CCricket* m_savedGame = nullptr;
    std::vector<CPlayer> m_players;
    std::vector<CTeam> m_teams;
    std::vector<CCountry> m_countries;
    std::vector<CStaff> m_staff;
    std::vector<CCoach> m_coaches;
    std::vector<CCompetition> m_competitions;
    std::vector<CGround> m_grounds;
    std::vector<CInjury> m_injuries;
    std::vector<CTournament> m_tournaments;
    std::vector<CSeries> m_series;
    std::vector<CTour> m_tours;
    std::vector<CMatch*> m_matches;
    std::vector<CMatch*> m_archived;
    int32_t m_playerCount = 0;
};

// makePlayerTag picks the prefix from the style and pads the id to six digits. For the information
// style, the match class picks the variant: classes 3 and 4 give PLINFO, 7 and 8 give PLINFT, and
// 1 gives PLINFF. The unknown style 9 yields only the padded digits and the closing bracket.
TEST(PlayerTagTest, StylesPrefixesAndPadding)
{
    const struct {
        int32_t matchClass, player, style;
        const char* tag;
    } cases[] = {
        {0, 7, PLAYER_TAG_NAME, "<PL#000007>"},
        {0, 123, PLAYER_TAG_FULL_NAME, "<PLF#000123>"},
        {3, 45, PLAYER_TAG_INFO, "<PLINFO#000045>"},
        {4, 4567, PLAYER_TAG_INFO, "<PLINFO#004567>"},
        {7, 99999, PLAYER_TAG_INFO, "<PLINFT#099999>"},
        {8, 1, PLAYER_TAG_INFO, "<PLINFT#000001>"},
        {1, 10, PLAYER_TAG_INFO, "<PLINFF#000010>"},
        {0, 12, 9, "000012>"},
    };
    // The expected tag is streamed into any failure message, so a failing row names itself.
    for (const auto& c : cases)
        EXPECT_STREQ(c.tag, makePlayerTag(c.matchClass, c.player, c.style)) << c.tag;
}

// A short tag gives initials and surname for a player of nationality 2, but the full name for
// players 5 and 6, who have nationality 5. A full tag always gives the full name. Text outside the
// tags, including the trailing space, is copied as it stands.
TEST_F(NewsTagsTest, PlayerTagsNameThePlayerByNationality)
{
    EXPECT_EQ("F.3 Surname3 and First3 Surname3 ", expand("<PL#000003> and <PLF#000003> "));
    EXPECT_EQ(NEWS_LINK_PLAYER, linkKind);
    EXPECT_EQ(3, linkValue);
    EXPECT_EQ("First5 Surname5 = First5 Surname5", expand("<PL#000005> = <PLF#000005>"));
    // An index not below the player count is an error and clears the link.
    EXPECT_EQ("-Error#13- x", expand("<PL#000008> x"));
    EXPECT_EQ(NEWS_LINK_NONE, linkKind);
    EXPECT_EQ(-1, linkValue);
    // The player count grows to 208, so index 123 becomes valid and the same tag now names that
    // player.
    addPlayers(200);
    EXPECT_EQ("F.123 Surname123", expand("<PL#000123>"));
    EXPECT_EQ(123, linkValue);
}

// When a numbered player tag cannot be read, the marker replaces its opening and the digits that
// were read, and the rest of the text stays as it was. An unreadable ground tag is left whole
// instead. An unknown ground id falls back to the first ground in the table.
TEST_F(NewsTagsTest, BrokenNumberedTagsAreConsumedOrLeft)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<PL#>", "-Error#13->"},
        {"<PL#12", "-Error#13-"},
        {"<PL#12x>", "-Error#13-x>"},
        {"<PL#0000000000003>", "-Error#13-003>"},   // more than nine digits
        {"<PLF#-3>", "-Error#13--3>"},
        {"<PL#3>", "F.3 Surname3"},                 // fewer digits still name the player
        {"<GR#0042> and <GR#1234>", "Fairfield Oval and Harbour Park"},
        {"<GR#42x", "<GR#42x"},                     // a ground tag that cannot be read stays
        {"<GR#9999>", "Fairfield Oval"},            // an unknown ground names the first one
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(expanded, expand(text)) << text;
}

// Each entry fills a slot as it is met. A club fills the first side slot, and a later country
// overwrites it. The first player fills mi_player1 and later players fill mi_side3. The two staff
// entries fill the two number slots in order, the event fills mi_competition, and the match fills
// mi_match. <p1> and <m2short> give surnames, and the full forms give the whole name. <n1> comes
// last in the text, so its country link is the one left.
TEST_F(NewsTagsTest, EntryListFillsTheSlotsAndTheListedTags)
{
    message.mv_entries = {{NEWS_ENTRY_CLUB, 1002}, {NEWS_ENTRY_PLAYER, 3}, {NEWS_ENTRY_STAFF, 41},
                          {NEWS_ENTRY_PLAYER, 5},  {NEWS_ENTRY_EVENT, 12}, {NEWS_ENTRY_MATCH, 77},
                          {NEWS_ENTRY_STAFF, 40},  {NEWS_ENTRY_COUNTRY, 3}};
    EXPECT_EQ("Highcombe Cricket Club: Surname3, First5 Surname5; Tom Keel, Barrow; Northern Shield; "
              "Caldera",
              expand("<t1>: <p1>, <p2full>; <m1full>, <m2short>; <c1>; <n1>"));
    EXPECT_EQ(3, message.mi_player1);
    EXPECT_EQ(5, message.mi_side3);         // later players land in the third side slot
    EXPECT_EQ(3, message.mi_side1);         // the first country overwrites the club
    EXPECT_EQ(41, message.mi_number1);
    EXPECT_EQ(40, message.mi_number2);
    EXPECT_EQ(12, message.mi_competition);
    EXPECT_EQ(77, message.mi_match);
    EXPECT_EQ(NEWS_LINK_COUNTRY, linkKind);
    EXPECT_EQ(3, linkValue);
}

// Each slot or entry tag with nothing valid to read gives its own marker. The spelling changes
// from ERROR to Error to error along the list, and the tests compare it exactly. Player slots at
// -4, 900 and 8 all lie outside ids 0 to 7. An unknown tag is left untouched.
TEST_F(NewsTagsTest, UnfilledTagsGiveTheirNumberedMarkers)
{
    message.mv_entries = {{NEWS_ENTRY_CLUB, 1001}};
    message.mi_player1 = -4;
    message.mi_player2 = 900;
    message.mi_player3 = 8;
    const std::pair<const char*, const char*> cases[] = {
        {"<t1>", "Westmarch County"}, {"<t2>", "-ERROR#11-"}, {"<t3>", "-ERROR#12-"},
        {"<p1>", "-Error#13-"},       {"<p2>", "-Error#14-"},  {"<p1full>", "-Error#15-"},
        {"<p2full>", "-Error#16-"},   {"<m1full>", "-Error#17-"}, {"<m1short>", "-Error#18-"},
        {"<m2full>", "-Error#19-"},   {"<m2short>", "-Error#20-"}, {"<pm2>", "-error#21-"},
        {"<pm3full>", "-error#22-"},  {"<c1>", "-error#23-"},  {"<to>", "-error#24-"},
        {"<toh>", "-error#25-"},      {"<n1>", "-error#26-"},  {"<n2>", "-error#27-"},
        {"<injurylength>", "-error#28-"}, {"<injurydesc>", "-error#29-"},
        {"<series_result>", "-error#30-"}, {"<series_type>", "-error#31-"},
        {"<pm1>", "-Error#13-"},      {"<matchdesc>", "error"}, {"<unknown>", "<unknown>"},
    };
    for (const auto& [text, expanded] : cases)
        EXPECT_EQ(expanded, expand(text)) << text;

    message.mv_entries.clear();
    // With no entries at all, <t1> gives marker 10 rather than the marker 11 that <t2> gives when
    // a single club is listed.
    EXPECT_EQ("-ERROR#10-", expand("<t1>"));
}

// Each slot is set to a distinct value, so the expected text shows which slot each tag read. For
// example, <pm1> reads player 5, who has nationality 5, and so gives the full name, while <pm2>
// gives only Surname2. The side tags read slots 1 to 3: 1002 is a club, while 2 and 1 are
// countries.
TEST_F(NewsTagsTest, SlotTagsAndNumbers)
{
    message.mi_player1 = 5;
    message.mi_player2 = 2;
    message.mi_side1 = 1002;
    message.mi_side2 = 2;
    message.mi_side3 = 1;
    message.mi_competition = 508;
    message.mi_ground = 1234;
    message.mi_number1 = 57;
    message.mi_number2 = 3;
    EXPECT_EQ("First5 Surname5/Surname2/First2 Surname2 at Harbour Park",
              expand("<pm1>/<pm2>/<pm2full> at <ground>"));
    EXPECT_EQ(NEWS_LINK_GROUND, linkKind);
    EXPECT_EQ("Highcombe Cricket Club v Borealis (Avalonia) in the World Twenty League",
              expand("<tm1> v <tm2> (<tm3>) in the <c>"));
    EXPECT_EQ(NEWS_LINK_EVENT, linkKind);
    EXPECT_EQ(508, linkValue);
    // A side id of 1000 and above is a club in every side tag.
    message.mi_side3 = 1001;
    EXPECT_EQ("Westmarch County", expand("<tm3>"));
    EXPECT_EQ(NEWS_LINK_CLUB, linkKind);
    message.mi_side3 = 1000;
    expand("<tm3>");
    EXPECT_EQ(NEWS_LINK_CLUB, linkKind);
    EXPECT_EQ(1000, linkValue);
    // The number1 slot gets an asterisk until mb_flag is set. <pm1wi> and <num> both read number2,
    // which is 3.
    EXPECT_EQ("57* 3 3", expand("<psc1> <pm1wi> <num>"));
    message.mb_flag = 1;
    EXPECT_EQ("57", expand("<psc1>"));

    const struct {
        int32_t value;
        const char* catches;
        const char* wickets;
    } counts[] = {{0, "no catches", "no wickets"}, {1, "one catch", "one wicket"}, {3, "3 catches", "3 wickets"}};
    // Both slots take the same value, so a count of 0 gives "no", 1 gives "one", and anything else
    // gives the digits with a plural.
    for (const auto& c : counts) {
        message.mi_variant = c.value;
        message.mi_number2 = c.value;
        EXPECT_EQ(c.catches, expand("<catches>"));
        EXPECT_EQ(c.wickets, expand("<wickets>"));
    }
    message.mi_player3 = 17;
    EXPECT_EQ("17 days", expand("<numx> days"));
    message.mi_number1 = 2;
    // Number slot 2 gives the letter C, so the group letter counts up from A.
    EXPECT_EQ("Group C", expand("<tgrp>"));
    message.mi_side3 = 3;
    // Third side slot 3 gives the relegation phrase, but only the first <exppos> is replaced and
    // the second stays in the text.
    EXPECT_EQ("avoid relegation from the league, <exppos>", expand("<exppos> the league, <exppos>"));
    EXPECT_EQ("triangular", expand("<series_type2>"));
    // Class 8 names the format. For class 0, the error text carries the third side slot's value,
    // 9.
    message.mi_class = 8;
    EXPECT_EQ("T20 International", expand("<class>"));
    message.mi_class = 0;
    message.mi_side3 = 9;
    EXPECT_EQ("Error 9", expand("<class>"));
}

// Each slot tag reads its own slot: every slot holds a different value, so
// a tag that reads a neighbouring slot names another side, event or number.
TEST_F(NewsTagsTest, EachSlotTagReadsItsOwnSlot)
{
    // Four more countries make ids 1 to 7 all nameable. <nat1> to <nat7> then read side1, side2,
    // player1, number2, player2, player3 and ground, in that order. The link is left by the last
    // tag expanded: 7 after the full list, 4 after <nat4> alone.
    addCountry(4, "Dunmore");
    addCountry(5, "Eldin");
    addCountry(6, "Farrow");
    addCountry(7, "Gale");
    message.mi_side1 = 1;
    message.mi_side2 = 2;
    message.mi_player1 = 3;
    message.mi_number2 = 4;
    message.mi_player2 = 5;
    message.mi_player3 = 6;
    message.mi_ground = 7;
    EXPECT_EQ("Avalonia,Borealis,Caldera,Dunmore,Eldin,Farrow,Gale",
              expand("<nat1>,<nat2>,<nat3>,<nat4>,<nat5>,<nat6>,<nat7>"));
    EXPECT_EQ(NEWS_LINK_COUNTRY, linkKind);
    EXPECT_EQ(7, linkValue);
    EXPECT_EQ("Dunmore", expand("<nat4>"));
    EXPECT_EQ(4, linkValue);

    // The two event slots, named the other way round from their numbers.
    message.mi_number2 = 508;
    message.mi_number1 = 12;
    EXPECT_EQ("World Twenty League / Northern Shield", expand("<to1> / <to2>"));
    EXPECT_EQ(NEWS_LINK_EVENT, linkKind);
    EXPECT_EQ(12, linkValue);
    EXPECT_EQ("World Twenty League", expand("<to1>"));
    EXPECT_EQ(508, linkValue);

    // The result sides: a club or a country from the player and event slots.
    message.mi_player1 = 1001;
    message.mi_competition = 3;
    EXPECT_EQ("Westmarch County v Caldera", expand("<t1r> v <t2r>"));
    EXPECT_EQ(NEWS_LINK_COUNTRY, linkKind);
    EXPECT_EQ(3, linkValue);
    message.mi_player1 = 2;
    message.mi_competition = 1002;
    EXPECT_EQ("Borealis v Highcombe Cricket Club", expand("<t1r> v <t2r>"));
    EXPECT_EQ(NEWS_LINK_CLUB, linkKind);
    EXPECT_EQ(1002, linkValue);
    EXPECT_EQ("Borealis", expand("<t1r>"));
    EXPECT_EQ(NEWS_LINK_COUNTRY, linkKind);
    EXPECT_EQ(2, linkValue);

    // Plain numbers.
    message.mi_player3 = 11;
    message.mi_player2 = 22;
    message.mi_class = 33;
    message.mi_number1 = 44;
    message.mi_variant = 55;
    message.mi_number2 = 66;
    EXPECT_EQ("11 22 33 44 55 66 66", expand("<numx> <numw> <numz> <partnershippos> <recpos> <partnershipruns> <num>"));
    EXPECT_EQ("(records page)", expand("<recordpagelink>"));
    EXPECT_EQ(NEWS_LINK_RECORDS, linkKind);
    EXPECT_EQ(22, linkValue);

    // The three player slots.
    message.mi_player1 = 1;
    message.mi_player2 = 2;
    message.mi_player3 = 5;
    EXPECT_EQ("Surname1/Surname2/First5 Surname5/First1 Surname1/First2 Surname2/First5 Surname5",
              expand("<pm1>/<pm2>/<pm3>/<pm1full>/<pm2full>/<pm3full>"));
    message.mi_player3 = 4;
    EXPECT_EQ("Surname4", expand("<pm3>"));
    EXPECT_EQ(NEWS_LINK_PLAYER, linkKind);
    EXPECT_EQ(4, linkValue);
    EXPECT_EQ("First4 Surname4", expand("<pm3full>"));
}

// <linktomatch> sets a match link to 77. <matchdesc> then finds no match 77, writes "error" and
// clears the link to none and -1, so it overrides the earlier link.
TEST_F(NewsTagsTest, TheLastTagThatSetsALinkWins)
{
    message.mi_match = 77;
    EXPECT_EQ("(scorecard) error", expand("<linktomatch> <matchdesc>"));
    EXPECT_EQ(NEWS_LINK_NONE, linkKind);
    EXPECT_EQ(-1, linkValue);
    EXPECT_EQ("(scorecard)", expand("<linktomatch>"));
    EXPECT_EQ(NEWS_LINK_MATCH, linkKind);
    EXPECT_EQ(77, linkValue);
    EXPECT_EQ("(set job options)", expand("<MANOPTSCR>"));
    EXPECT_EQ(NEWS_LINK_SCREEN, linkKind);
    // The screen link value is fixed by the tag and does not come from any slot.
    EXPECT_EQ(5116, linkValue);

    // A finished match is found by its id, even as the first of the archive.
    auto match = std::make_unique<CMatch>();
    match->mi_id = 77;
    db_archivedMatches.push_back(match.get());
    EXPECT_NE("error", expand("<matchdesc>"));
    // Cleared before the unique_ptr frees the match, so the table never holds the freed pointer
    // when TearDown swaps it away.
    db_archivedMatches.clear();
}

// A player tag sets a player link, and each of these tags, coming after it, resets the link to
// none and -1. The squad size tags give fixed numbers.
TEST_F(NewsTagsTest, SquadSizeAndGroundTagsClearALinkSetBeforeThem)
{
    const struct {
        const char* tag;
        const char* text;
    } cases[] = {{"<SQUAD_SIZE_HOME_TEST>", "14"}, {"<SQUAD_SIZE_TOUR_TEST>", "16"}, {"<SQUAD_SIZE_ODI>", "16"},
                 {"<SQUAD_SIZE_WORLDCUP>", "16"},  {"<SQUAD_SIZE_T20>", "16"},     {"<GR#0042>", "Fairfield Oval"}};
    for (const auto& c : cases) {
        EXPECT_EQ(std::string("F.2 Surname2 ") + c.text, expand(std::string("<PL#000002> ") + c.tag)) << c.tag;
        EXPECT_EQ(NEWS_LINK_NONE, linkKind) << c.tag;
        EXPECT_EQ(-1, linkValue) << c.tag;
    }
}

// Countries 0, 100 and 200 are the senior, 'A' and U19 levels of one side, and country 101 has no
// U19 level. A single coach is enough, because the control tag reads coach 0's post. The tag's
// text keeps <tm1> to <tm3> for the later pass, one per existing side, and writes the sides into
// slots 2 and 3.
TEST_F(NewsTagsTest, ControlledSidesFromAnyLevelOfTheCoachsCountry)
{
    addCountry(0, "Dunmore");
    addCountry(100, "Dunmore A");
    addCountry(200, "Dunmore U19");
    addCountry(101, "Avalonia A");
    db_coaches.resize(1);
    // The coach's post at each level names the senior side and both others;
    // a side without an 'A' or U19 side is named alone.
    const struct {
        int32_t post;
        const char* text;
        int32_t second, youth;
    } cases[] = {{0, "Teams you have to control: <tm1> <tm2> <tm3>", 100, 200},
                 {100, "Teams you have to control: <tm1> <tm2> <tm3>", 100, 200},
                 {200, "Teams you have to control: <tm1> <tm2> <tm3>", 100, 200},
                 {101, "Teams you have to control: <tm1> <tm2>", 101, -5},
                 {2, "Teams you have to control: <tm1>", -5, -5}};
    // The message names the coach's side; the tag fills in the other two.
    auto expectControlled = [this](int32_t side, const char* text, int32_t second, int32_t youth) {
        message.mi_side1 = side;
        message.mi_side2 = -5;
        message.mi_side3 = -5;
        // Slots 2 and 3 are preset to -5, so a level that is not found stays visible as -5.
        EXPECT_EQ(text, expandSquadNewsTags(message, "<CLUBSQDS>")) << side;
        EXPECT_EQ(second, message.mi_side2) << side;
        EXPECT_EQ(youth, message.mi_side3) << side;
    };
    for (const auto& c : cases) {
        db_coaches[0].mi_countryPost = c.post;
        expectControlled(c.post, c.text, c.second, c.youth);
    }
    // A side that is not the coach's post controls nothing.
    message.mi_side1 = 1;
    EXPECT_EQ(" ", expandSquadNewsTags(message, "<CLUBSQDS>"));

    // The coach's club names its 2nd XI second and its U19 side third; a
    // club without them is named alone.
    addClub(11001, "Westmarch County 2nd XI");
    db_teams.back().mi_kind = TEAM_KIND_SECOND_XI;
    db_teams.back().mi_parent = 1001;
    addClub(21001, "Westmarch County U19");
    db_teams.back().mi_kind = TEAM_KIND_U19;
    db_teams.back().mi_parent = 1001;
    db_coaches[0].mi_countryPost = 0;
    db_coaches[0].mi_club = 1001;
    expectControlled(1001, "Teams you have to control: <tm1> <tm2> <tm3>", 11001, 21001);
    db_coaches[0].mi_club = 1002;
    expectControlled(1002, "Teams you have to control: <tm1>", -5, -5);
    // Another club than the coach's controls nothing.
    message.mi_side1 = 1002;
    db_coaches[0].mi_club = 1001;
    EXPECT_EQ(" ", expandSquadNewsTags(message, "<CLUBSQDS>"));
}

TEST_F(NewsTagsTest, InjuryTagsReadTheFirstListedPlayer)
{
    // The injury name comes from injury kind 3, and the length is compared with the player's own
    // text, so the test does not fix that wording.
    db_players[4].mi_injuryId = 3;
    db_players[4].mi_injuryDays = 35;
    message.mv_entries = {{NEWS_ENTRY_PLAYER, 4}};
    EXPECT_EQ(std::string("Side strain, ") + db_players[4].getInjuryLengthText(),
              expand("<injurydesc>, <injurylength>"));
}

TEST_F(NewsTagsTest, ReplacedTextIsNeverSearchedAgain)
{
    // The surname holds tag text. Expansion carries on after each replacement, so that text comes
    // out literally and the real <t1> later in the message is still filled.
    copyFieldText(db_players[2].ms_surname, "<t1><PL#000003>");
    message.mv_entries = {{NEWS_ENTRY_CLUB, 1001}};
    EXPECT_EQ("F.2 <t1><PL#000003> Westmarch County", expand("<PL#000002> <t1>"));
}

// Squad index 2 is the twenty-over squad, chosen because the third side slot, the format, is 2.
// Player 0 is in both the old and the new squad, so neither sentence names him. <sqdnews2> reads
// side 2 and joins the last name with "and", while <sqdnews1> reads side 1, uses commas throughout
// and ends with ". ". The squad sentences write player tags for the later pass.
TEST_F(NewsTagsTest, SquadSentences)
{
    CCountry& side = db_countries[1];  // Borealis, id 2
    side.mi_previousSquads[2] = {0, 1, 2, 3};
    side.mi_squads[2] = {0, 4, 5, 6};
    side.mi_captains[2] = 4;
    message.mi_side2 = 2;
    message.mi_side3 = 2;
    EXPECT_EQ("The following players were added to the squad: <PL#000004>, <PL#000005> and <PL#000006>. "
              " The following players were removed from the squad: <PL#000001>, <PL#000002> and <PL#000003>",
              expandSquadNewsTags(message, "<sqdnews2>"));
    message.mi_side1 = 2;
    message.mi_side2 = 3;   // an unchanged side: each sentence reads its own side
    // Side 3, Caldera, has empty squads, so a sentence reading side 2 must name no player.
    const std::string unchanged = expandSquadNewsTags(message, "<sqdnews2>");
    EXPECT_EQ(std::string::npos, unchanged.find("<PL#")) << unchanged;
    EXPECT_EQ("The following players were added to the squad: <PL#000004>, <PL#000005>, <PL#000006>. "
              " The following players were removed from the squad: <PL#000001>, <PL#000002>, <PL#000003>. ",
              expandSquadNewsTags(message, "<sqdnews1>"));
    // The full list keeps the squad's stored order and marks the captain, player 4.
    EXPECT_EQ("<PL#000000>, <PL#000004> (cap), <PL#000005>, <PL#000006>",
              expandSquadNewsTags(message, "<squadfull1>"));

    side.mi_previousSquads[2] = side.mi_squads[2];
    // With an identical old squad, the sentence reports no change. Adding one player then gives
    // the singular form.
    EXPECT_EQ("An unchanged squad was announced. ", expandSquadNewsTags(message, "<sqdnews1>"));
    side.mi_squads[2].push_back(7);
    EXPECT_EQ("<PL#000007> was added to the squad. ", expandSquadNewsTags(message, "<sqdnews1>"));

    // The format slot picks the squad (0 the Test squad, 1 the one-day
    // squad, any other the twenty-over one) and each full list reads its own
    // side.
    CCountry& other = db_countries[2];  // Caldera, id 3
    other.mi_squads[0] = {1};
    other.mi_squads[1] = {2};
    other.mi_squads[2] = {3};
    other.mi_captains[1] = 2;
    side.mi_squads[0] = {4};
    side.mi_squads[1] = {5};
    const std::pair<int32_t, const char*> formats[] = {
        {0, "<PL#000004> | <PL#000001>"},
        {1, "<PL#000005> | <PL#000002> (cap)"},
        {2, "<PL#000000>, <PL#000004> (cap), <PL#000005>, <PL#000006>, <PL#000007> | <PL#000003>"},
        {6, "<PL#000000>, <PL#000004> (cap), <PL#000005>, <PL#000006>, <PL#000007> | <PL#000003>"},
    };
    // Format 6 picks the same twenty-over squad as format 2, showing that any value other than 0
    // and 1 falls through to it.
    for (const auto& [format, text] : formats) {
        message.mi_side3 = format;
        EXPECT_EQ(text, expandSquadNewsTags(message, "<squadfull1> | <squadfull2>")) << format;
    }
}

// A message's body expands its squad tags first and the other tags second:
// the player tags and side tags that the squad sentences write are named in
// the text, and a side tag reads the side that a squad tag has just set.
TEST_F(NewsTagsTest, TheBodyExpandsItsSquadTagsBeforeTheOthers)
{
    // The globals are captured when `restore` is built, and its destructor puts them back even if
    // an ASSERT ends the test early.
    struct Restore {
        std::vector<CNewsTemplate> templates;
        int32_t counter = g_messageCounter;
        int32_t unread = g_unreadMessages;
        ~Restore()
        {
            db_newsTemplates.swap(templates);
            g_messageCounter = counter;
            g_unreadMessages = unread;
        }
    } restore;
    restore.templates.swap(db_newsTemplates);
    // Two template rows of kind 9401. Only the first holds tags, so the expected body comes from
    // it.
    db_newsTemplates = {{1, 9401, 0, 1, "<squadfull1> will play. <CLUBSQDS>. Next: <tm2>. "},
                        {2, 9401, 0, 2, "Squad named "}};
    addCountry(102, "Borealis A");
    CCountry& side = db_countries[1];  // Borealis, id 2
    side.mi_squads[1] = {4, 5};
    side.mi_captains[1] = 5;
    // Coach 0 holds post 2, Borealis. The item's third side slot is 1, so <squadfull1> lists the
    // one-day squad {4, 5} with captain 5. <CLUBSQDS> then replaces Caldera in side 2 with
    // Borealis A (102), and the later <tm2> reads that new side.
    db_coaches.resize(1);
    db_coaches[0].mi_countryPost = 2;

    // Borealis name their one-day squad; Caldera (3) stand in the second
    // side until the controlled sides are worked out.
    CNewsItem item;
    item.setKindAndDate(9401);
    item.mi_side1 = 2;
    item.mi_side2 = 3;
    item.mi_side3 = 1;
    postNews(item);
    ASSERT_EQ(1u, db_coaches[0].mc_messages.size());
    EXPECT_EQ("F.4 Surname4, First5 Surname5 (cap) will play. Teams you have to control: Borealis Borealis A. "
              "Next: Borealis A.  ",
              db_coaches[0].mc_messages[0].ms_body);
}

TEST_F(NewsTagsTest, InformationTagsDescribeThePlayer)
{
    // The information tag for player 3 must equal describe(2) for that player. Index 99 lies
    // outside the 8 players and gives the player marker.
    const std::string described = db_players[3].describe(2);
    EXPECT_EQ(described + " | -Error#13-", expandSquadNewsTags(message, "<PLINFT#000003> | <PLINFO#000099>"));
}

// A tour between the two sides, of the format, with `count` international
// matches of that format.
CTour makeTour(int32_t host, int32_t visitor, int32_t format, int32_t count)
{
    // Only the count field for the given format is set. Format 3 and above leaves all three counts
    // at zero.
    CTour tour;
    tour.mi_host = host;
    tour.mi_visitor = visitor;
    tour.mi_format = format;
    tour.mi_testCount = format == 0 ? count : 0;
    tour.mi_odiCount = format == 1 ? count : 0;
    tour.mi_t20Count = format == 2 ? count : 0;
    return tour;
}

TEST_F(NewsTagsTest, TourMatchCountWordsFollowTheSidesAndFormat)
{
    const struct {
        int32_t host, visitor, format, count;
        const char* words;
    } cases[] = {
        {1, 2, 0, 1, "one Test Match"},
        {1, 2, 0, 5, "5 Test matches"},
        {1, 2, 1, 1, "one One Day International"},
        {1, 2, 2, 3, "3 T20 Internationals"},
        {101, 102, 1, 3, "3 unofficial One Day Internationals"},
        {101, 102, 0, 1, "one unofficial Test Match"},
        {101, 2, 2, 1, "one T20 match"},            // a senior side and an 'A' side: the 'A' wording
        {101, 102, 2, 4, "4 T20 matches"},
        {201, 202, 0, 2, "2 Youth Test matches"},
        {201, 202, 1, 1, "one Youth One Day International"},
        {201, 2, 2, 3, "3 Youth T20 Internationals"},
        {201, 202, 2, 1, "one Youth T20 match"},
        {1, 2, 3, 4, "1"},                          // a three-country series: the tour index
        {301, 2, 1, 2, "1"},                        // sides beyond youth: the tour index
    };
    // A default tour takes index 0, so each case's tour, pushed after it, sits at index 1, which
    // mi_player2 points to. The wording follows from the ids: below 100 are senior sides, 101 and
    // 102 are 'A' sides, and 201 and 202 are youth sides. A three-country format, or an id of 301,
    // gives the tour index "1" instead of words.
    db_tours.resize(1);
    message.mi_player2 = 1;
    for (const auto& c : cases) {
        db_tours.push_back(makeTour(c.host, c.visitor, c.format, c.count));
        EXPECT_EQ(std::string("a series of ") + c.words, expand("a series of <tourmatchcounttype>"))
            << c.host << " v " << c.visitor << ", format " << c.format;
        db_tours.pop_back();
    }
    // An index outside the tours leaves the tag.
    for (int32_t index : {-1, 1}) {
        message.mi_player2 = index;
        EXPECT_EQ("<tourmatchcounttype>", expand("<tourmatchcounttype>"));
    }
}

TEST_F(NewsTagsTest, TourSummaryTags)
{
    CTour tour = makeTour(1, 2, 1, 3);
    CTourEvent game;
    game.mi_code = TOUR_EVENT_ODI;
    game.mi_arg2 = 42;
    tour.mvo_itinerary = {game, game};
    tour.mvo_itinerary[1].mi_arg2 = 1234;
    db_tours = {tour};
    message.mi_player2 = 0;
    // The squad pass writes ground tags for the itinerary's grounds (42 and 1234), and the second
    // pass names them.
    EXPECT_EQ("The games will be played at Fairfield Oval and Harbour Park",
              expandNewsTags(message, expandSquadNewsTags(message, "<tourmatchgames>"), linkKind, linkValue));

    // Before the tour's series starts nobody leads it.
    seedRandom(3);
    const std::string phrase = expandSquadNewsTags(message, "<touroverall_mostruns_average>");
    const std::string phrases[] = {"a healthy strike rate", "a decent strike rate", "a good strike rate",
                                   "a very good strike rate"};
    EXPECT_NE(std::end(phrases), std::find(std::begin(phrases), std::end(phrases), phrase)) << phrase;
    // With no series statistics, the leader tags give the player marker straight from the squad
    // pass, and each figure is -1.
    EXPECT_EQ("-Error#13- -1 / -Error#13- -1 -1",
              expandSquadNewsTags(message, "<touroverall_mostruns_player> <touroverall_mostruns_runs> / "
                                           "<touroverall_mostwickets_player> <touroverall_mostwickets_wickets> "
                                           "<touroverall_mostwickets_average>"));

    // The closing sentence: second and youth sides, then the rankings.
    const struct {
        int32_t host, visitor;
        const char* sentence;
    } sides[] = {
        {101, 2, "Various players made good claims for a spot in the full side in the future"},
        {1, 102, "Various players made good claims for a spot in the full side in the future"},
        {101, 201, "The future of cricket looks bright in both of these countries"},
        {1, 2, " "},   // no rankings table of the format
    };
    // When an 'A' side is involved, the sentence is about claims for the full side. An 'A' side
    // against a youth side gives the sentence about the future. Two senior sides with no rankings
    // table of the format give a single space.
    for (const auto& c : sides) {
        db_tours[0].mi_host = c.host;
        db_tours[0].mi_visitor = c.visitor;
        EXPECT_EQ(c.sentence, expandSquadNewsTags(message, "<toursummary_rankinfo>")) << c.host << " v " << c.visitor;
    }
    // A competition with id 501 and standings rows supplies the rankings. While only the host is
    // listed the sentence stays empty, and once both sides are listed it must match
    // rankingMovementText for the tour.
    addCompetition(501, "One Day Rankings");
    CStandingsRow row;
    row.mi_team = 1;
    db_competitions.back().mvo_standings.push_back(row);
    EXPECT_EQ(" ", expandSquadNewsTags(message, "<toursummary_rankinfo>"));   // the visitor is unranked
    row.mi_team = 2;
    db_competitions.back().mvo_standings.push_back(row);
    EXPECT_EQ(rankingMovementText(db_tours[0]), expandSquadNewsTags(message, "<toursummary_rankinfo>"));

    // An index outside the tours leaves every tour tag.
    const std::string tags = "<tourmatchgames><touroverall_mostruns_player><touroverall_mostruns_runs>"
                             "<touroverall_mostruns_average><touroverall_mostwickets_player>"
                             "<touroverall_mostwickets_wickets><touroverall_mostwickets_average>"
                             "<toursummary_rankinfo>";
    message.mi_player2 = 1;
    EXPECT_EQ(tags, expandSquadNewsTags(message, tags));
}

TEST_F(NewsTagsTest, SeriesResultPutsTheLeaderFirst)
{
    CSeries series;
    series.mi_id = 600;
    db_series = {series};
    series.mi_id = 602;
    db_series.push_back(series);
    message.mv_entries = {{NEWS_ENTRY_EVENT, 602}};
    message.mi_kind = 6001;   // series news: the listed value is the series id
    const struct {
        int32_t wins1, wins2;
        const char* result;
    } cases[] = {{3, 1, "3-1"}, {1, 3, "3-1"}, {2, 2, "2-2"}, {0, 0, "0-0"}};
    for (const auto& c : cases) {
        // The larger win count is always written first, so 1 against 3 gives "3-1", the same as 3
        // against 1. The link points at series 602, which is the listed event and not the first
        // series.
        db_series[1].mi_wins1 = c.wins1;
        db_series[1].mi_wins2 = c.wins2;
        EXPECT_EQ(std::string("won ") + c.result, expand("won <series_result>"));
        EXPECT_EQ(NEWS_LINK_EVENT, linkKind);
        EXPECT_EQ(602, linkValue);
    }
    // Every occurrence of a tag is filled.
    EXPECT_EQ("won 0-0, then 0-0", expand("won <series_result>, then <series_result>"));
    db_series.clear();
    EXPECT_EQ("-error#30-", expand("<series_result>"));
}

// How many of each group go through, from the tournament the news names: a
// listed competition that is no tournament gives the error marker rather
// than another tournament's figure.
TEST_F(NewsTagsTest, GroupPlacesThroughComeFromTheNamedTournament)
{
    // Tournament 508 has two first-stage groups and one second-stage group, and from these the tag
    // reads "two". Competition 12 exists but is not a tournament, so the tag gives marker 36, as
    // it does with no entries at all.
    CTournament t;
    t.mi_id = 508;
    t.mvo_firstStage.resize(2);
    t.mvo_secondStage.resize(1);
    db_tournaments = {t};
    message.mv_entries = {{NEWS_ENTRY_EVENT, 508}};
    EXPECT_EQ("the top two go through", expand("the top <tgrpthrough> go through"));
    message.mv_entries = {{NEWS_ENTRY_EVENT, 12}};
    EXPECT_EQ("-error#36-", expand("<tgrpthrough>"));
    message.mv_entries.clear();
    EXPECT_EQ("-error#36-", expand("<tgrpthrough>"));
}

// The default texts of the competition, squad-request and tour kinds, filled
// from messages shaped as their producers post them: every tag is filled
// and every summary fits the inbox line.
TEST_F(NewsTagsTest, DefaultCompetitionSquadAndTourTextsExpand)
{
    const DefaultNewsTemplates templates;
    ASSERT_TRUE(templates.read);

    auto entries = [](std::vector<CNewsEntry> list) { return list; };
    struct Shape {
        std::vector<int32_t> kinds;
        std::vector<CNewsEntry> entries;
        int32_t side1, side2, competition, day;
        // Where the producers put their values: the expected position, the
        // tour's index, the match class; and a word the text must then hold.
        int32_t side3 = 0, player2 = 0, matchClass = 0;
        const char* holds = "";
    };
    // One T20 tour at index 0, with three matches, for the kinds whose player2 slot holds a tour
    // index.
    db_tours = {makeTour(1, 2, 2, 3)};
    const Shape shapes[] = {
        {{4001}, entries({{NEWS_ENTRY_CLUB, 1001}, {NEWS_ENTRY_CLUB, 1002}, {NEWS_ENTRY_EVENT, 12}}), 0, 0, 0, 0},
        {{4002, 4004}, entries({{NEWS_ENTRY_CLUB, 1002}, {NEWS_ENTRY_EVENT, 12}}), 0, 0, 0, 0},
        {{4005, 4006}, {}, 1001, 1002, 12, 0},
        {{12}, entries({{NEWS_ENTRY_EVENT, 12}, {NEWS_ENTRY_CLUB, 1001}}), 0, 0, 0, 0, 3, 0, 0, "avoid relegation"},
        {{6003, 6004, 60041, 6005, 6006, 60061, 60059, 60069, 600619, 60039, 60049, 600419},
         entries({{NEWS_ENTRY_COUNTRY, 1}, {NEWS_ENTRY_COUNTRY, 2}}), 1, 2, 0, 0},
        {{6007}, entries({{NEWS_ENTRY_COUNTRY, 1}, {NEWS_ENTRY_EVENT, 508}, {NEWS_ENTRY_COUNTRY, 2}}), 1, 2, 0, 0},
        {{6012}, {}, 1, 2, 0, 30, 2, 0, 0, "3 T20 Internationals"},
        {{6150}, {}, 1, 2, 0, 30, 0, 0, 3, "list A"},
    };
    // For every template row of each kind, a message is built the way its producers fill it. Body
    // rows get the squad pass first, as posted messages do. Searching for "rror" catches both
    // "Error" and "error" markers, "RROR" catches "ERROR", and any angle bracket means a tag was
    // left. Body rows must also fit 98 characters. rows[1] counts body rows and rows[2] counts the
    // other rows, and each kind needs at least one of each.
    for (const Shape& shape : shapes) {
        for (int32_t kind : shape.kinds) {
            int rows[3] = {0, 0, 0};
            for (const CNewsTemplate& row : db_newsTemplates) {
                if (row.mi_kind != kind)
                    continue;
                ++rows[row.mi_type == kNewsBodyTemplate ? 1 : 2];
                CCoachMessage m;
                m.mi_kind = kind;
                m.mv_entries = shape.entries;
                m.mi_side1 = shape.side1;
                m.mi_side2 = shape.side2;
                m.mi_competition = shape.competition;
                m.mi_player3 = shape.day;
                m.mi_side3 = shape.side3;
                m.mi_player2 = shape.player2;
                m.mi_class = shape.matchClass;
                std::string text = row.ms_text;
                if (row.mi_type == kNewsBodyTemplate)
                    text = expandSquadNewsTags(m, text);
                text = expandNewsTags(m, text, linkKind, linkValue);
                for (const char* left : {"rror", "RROR", "<", ">"})
                    EXPECT_EQ(std::string::npos, text.find(left)) << kind << ": " << text;
                if (row.mi_type == kNewsBodyTemplate) {
                    EXPECT_LE(text.size(), 98u) << kind << ": " << text;
                }
                // An empty `holds` is found at position 0, so shapes without a word pass this
                // check.
                EXPECT_NE(std::string::npos, text.find(shape.holds)) << kind << ": " << text;
            }
            EXPECT_GE(rows[1], 1) << kind;
            EXPECT_GE(rows[2], 1) << kind;
        }
    }

    db_tours.clear();
}

// Random templates built from every tag, whole, cut short, nested in each
// other and glued together: every expansion ends, and its text grows by no
// more than the replacements it made.
// A side's appointment news names the coach appointed first; when he
// replaces a coach, that coach second: the texts of both kinds say who
// comes and who goes.
TEST_F(NewsTagsTest, CountryCoachNewsNamesTheNewCoachBeforeTheOneHeReplaces)
{
    const DefaultNewsTemplates templates;
    ASSERT_TRUE(templates.read);
    // The date is set first, so the appointment news and the next-day build below follow from a
    // fixed calendar day.
    g_cricket->mi_gameMode = 1; // a career of every format
    makeSeasonDate(375, 3, g_cricket->mo_date);
    // The fixture starts with no coaches, so this reader becomes coach 0, whose inbox is checked.
    CCoach reader;
    reader.mi_id = 77;
    db_coaches.push_back(reader);

    CCountry& side = db_countries[0]; // Avalonia
    side.mi_coach = -1;
    // Filling the vacancy and then replacing the new coach produces the two news kinds, 20 and 21,
    // checked below.
    side.appointCoach(40); // Hugh Barrow to the vacant post
    side.appointCoach(41); // Tom Keel in his place
    EXPECT_EQ(41, side.mi_coach);
    CDate tomorrow = g_cricket->mo_date;
    tomorrow.advanceDay();
    // Builds the reader's messages for the next day, which must hold exactly the two appointment
    // stories.
    db_coaches[0].buildDayMessage(tomorrow.mi_day, tomorrow.mi_month, tomorrow.mi_year);

    // The inbox line (the message's body) and the story (its headline).
    const struct {
        int32_t kind;
        const char* line;
        const char* story;
    } expected[] = {
        {20, "Avalonia name Hugh Barrow as coach",
         "Avalonia have filled their vacant coaching post, handing the job to Hugh Barrow."},
        {21, "Avalonia replace Barrow with Tom Keel",
         "Tom Keel is the new coach of Avalonia, taking over from Hugh Barrow."},
    };
    // If the text is all spaces, find_last_not_of gives npos, and npos + 1 wraps to 0, so the
    // whole string is erased.
    auto trimmed = [](std::string text) {
        text.erase(text.find_last_not_of(' ') + 1);
        return text;
    };
    const std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
    ASSERT_EQ(2u, inbox.size());
    for (const auto& e : expected) {
        SCOPED_TRACE(e.kind);
        auto found = std::find_if(inbox.begin(), inbox.end(),
                                  [&](const CCoachMessage& m) { return m.mi_kind == e.kind; });
        ASSERT_NE(inbox.end(), found);
        EXPECT_EQ(e.line, trimmed(found->ms_body));
        // expandNewsTags takes a modifiable message and may fill its slots, so a copy is expanded
        // rather than the entry in the inbox.
        CCoachMessage shown = *found;
        EXPECT_EQ(e.story, trimmed(expandNewsTags(shown, found->ms_headline, linkKind, linkValue)));
    }
}

TEST_F(NewsTagsTest, RandomTemplatesAlwaysExpand)
{
    // Whole tags, their pieces, digit runs and stray brackets. Gluing these at random yields
    // nested, cut-short and run-together tags.
    const char* fragments[] = {
        "<PL#", "<PLF#", "<PLINFO#", "<PLINFF#", "<PLINFT#", "<GR#", "000003>", "0042>", "99999999999>",
        ">", "<", "#", "7", "<SQUAD_SIZE_HOME_TEST>", "<SQUAD_SIZE_T20>", "<t1>", "<t2>", "<t3>", "<t1r>",
        "<t2r>", "<p1>", "<p2>", "<p1full>", "<p2full>", "<m1full>", "<m1short>", "<m2full>", "<m2short>",
        "<pm1>", "<pm2>", "<pm3>", "<pm1full>", "<pm2full>", "<pm3full>", "<ground>", "<tm1>", "<tm2>", "<tm3>",
        "<c>", "<psc1>", "<pm1wi>", "<num>", "<tourmatchcounttype>", "<c1>", "<to1>", "<to2>", "<to>", "<toh>",
        "<nat1>", "<nat7>", "<tgrp>", "<exppos>", "<n1>", "<n2>", "<injurylength>", "<injurydesc>",
        "<series_result>", "<series_type2>", "<series_type>", "<partnershippos>", "<recpos>", "<catches>",
        "<wickets>", "<numx>", "<numw>", "<numz>", "<ISL>", "<partnershipruns>", "<class>", "<linktomatch>",
        "<matchdesc>", "<recordpagelink>", "<iplauctionlink>", "<MANOPTSCR>", "<sqdnews1>", "<sqdnews2>",
        "<tourmatchgames>", "<touroverall_mostruns_player>", "<touroverall_mostruns_average>",
        "<touroverall_mostwickets_player>", "<touroverall_mostwickets_average>", "<toursummary_rankinfo>",
        "<squadfull1>", "<squadfull2>", "<CLUBSQDS>", "<date1>", "word ", ", ",
    };
    const size_t count = sizeof fragments / sizeof fragments[0];
    // Gives the squad and tour tags some data: a Test squad for country 1, and three tours
    // covering a senior ODI series, an 'A' T20 series and a three-country series.
    db_countries[0].mi_squads[0] = {1, 2, 3};
    db_tours = {makeTour(1, 2, 1, 3), makeTour(101, 102, 2, 1), makeTour(1, 2, 3, 1)};
    // Fixed seed, so a failing round can be reproduced.
    seedRandom(11);
    for (int round = 0; round < 300; ++round) {
        std::string text;
        const int length = 1 + randomDraw(40);
        for (int k = 0; k < length; ++k) {
            std::string piece = fragments[randomDraw(static_cast<int>(count))];
            // One piece in four is cut to a prefix of its own, leaving a broken tag in the text.
            if (randomDraw(4) == 0)
                piece = piece.substr(0, static_cast<size_t>(randomDraw(static_cast<int>(piece.size())) + 1));
            text += piece;
        }
        CCoachMessage m;
        // The listed player and the slots are drawn partly outside the valid ranges, so the
        // markers and the fallbacks get exercised as well.
        m.mv_entries = {{NEWS_ENTRY_PLAYER, randomDraw(12) - 2}, {NEWS_ENTRY_CLUB, 1001}};
        m.mi_player2 = randomDraw(10) - 1;
        m.mi_number1 = randomDraw(10) - 1;
        m.mi_side3 = randomDraw(5);
        int32_t kind = 0;
        int32_t value = 0;
        // Both passes in the same order a posted body goes through. The size bound shows that the
        // expansion ended without growing without limit.
        const std::string squads = expandSquadNewsTags(m, text);
        const std::string out = expandNewsTags(m, squads, kind, value);
        EXPECT_LT(out.size(), 40u * 1024u) << text;
    }
}

// The tour summary's leaders come from the statistics of the tour's own
// series: the leading wicket taker's tag names the bowler, not his count.
class NewsTagsTourLeaderTest : public StatsWorld {
protected:
    // Adds series 602 in format 2 and a tour between countries 1 and 2 that points to it. The
    // tours are swapped out first and restored before the base TearDown runs, so StatsWorld's own
    // cleanup sees its tables as it left them.
    void SetUp() override
    {
        StatsWorld::SetUp();
        m_tours.swap(db_tours);
        CSeries series;
        series.mi_id = 602;
        series.mi_format = 2;
        db_series.push_back(series);
        CTour tour;
        tour.mi_host = 1;
        tour.mi_visitor = 2;
        tour.mi_seriesId = 602;
        db_tours = {tour};
    }
    void TearDown() override
    {
        db_tours.swap(m_tours);
        StatsWorld::TearDown();
    }

private:
    std::vector<CTour> m_tours;
};

TEST_F(NewsTagsTourLeaderTest, LeadersAreNamedByTheirTagsAndTheirFiguresFollow)
{
    // A single twenty-over match in series 602. Player 0 bats first and scores 40 before being
    // bowled, and player 11 takes 3 wickets for 45.
    CMatch& m = addMatch(1, kMatchTwenty, 602, 1, 2);
    bat(m.mc_innings[0].mc_batting[0], kHowOutBowled, 40);
    bowl(m.mc_innings[0].mc_bowling[0], 24, 3, 45);
    CCoachMessage message;
    message.mi_player2 = 0;
    // The leader tags give full-name player tags made by makePlayerTag, left for the later naming
    // pass, followed by the figures.
    const std::string batsman = makePlayerTag(0, 0, PLAYER_TAG_FULL_NAME);
    const std::string bowler = makePlayerTag(0, 11, PLAYER_TAG_FULL_NAME);
    EXPECT_EQ(batsman + " made 40, " + bowler + " took 3",
              expandSquadNewsTags(message, "<touroverall_mostruns_player> made <touroverall_mostruns_runs>, "
                                           "<touroverall_mostwickets_player> took "
                                           "<touroverall_mostwickets_wickets>"));
    // Their averages: 40 runs for one dismissal, 45 runs for three wickets.
    EXPECT_EQ("40 / 15", expandSquadNewsTags(message, "<touroverall_mostruns_average> / "
                                                      "<touroverall_mostwickets_average>"));
}

} // namespace

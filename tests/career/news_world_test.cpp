// The news of the default world: "news.txt" as the database maker writes it,
// and the inbox that the existing news producers (coaching posts, injuries,
// national squads, contracts, captaincies, match results) fill on the loaded
// world.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "data/default_world.h"
#include "career/news_tags.h"
#include "career/news_templates.h"
#include "data/date.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/finished_match.h"
#include "match/match.h"
#include "people/captains.h"
#include "people/central_contracts.h"
#include "people/club_management.h"
#include "people/clubs_table.h"
#include "people/country_posts.h"
#include "people/morale.h"
#include "people/national_squads.h"
#include "platform/random.h"
#include "match/match_day_globals.h"

namespace {

// Every news kind the program posts today, with its producer.
const int32_t kPostedKinds[] = {
    NEWS_CLUB_COACH_APPOINTED, NEWS_CLUB_COACH_REPLACED, // club coach appointment
    NEWS_PLAYER_INJURED, NEWS_PLAYER_RECOVERED,          // injuries
    6, 22,                                               // resignations (staff posts)
    NEWS_CLUB_COACH_SACKED, NEWS_CLUB_JOB_APPLICATION,   // club coaching post
    NEWS_COUNTRY_COACH_APPOINTED, NEWS_COUNTRY_COACH_REPLACED, NEWS_COUNTRY_COACH_SACKED,
    NEWS_COUNTRY_JOB_APPLICATION,                        // country coaching post
    2020, 2021, 20022,                                   // match results
    NEWS_PLAYER_RELEASED, NEWS_PLAYER_RELEASE_REFUSED,   // club contracts
    NEWS_SQUAD_CALL_UP, NEWS_SQUAD_RELEASE,              // national squads
    5006,                                                // retirement
    NEWS_CENTRAL_CONTRACT,                               // central contracts
    9201, 9202, 9203, 9204, 9205, 9206, 9207, 9208, 9209, 9210, 9211, 9212, // captaincies
    NEWS_CLUB_HAS_SECOND_XI, NEWS_CLUB_HAS_U19,          // affiliates of a career coach's club
};

// Kinds of the career day loop, the competitions and the season end, which
// the default texts cover ahead of their producers.
const int32_t kAheadKinds[] = {4007, 4008, 9000, 9001, 9902, 9903, 9904, 9907, 9908, 9909, 12000, 12002,
                               3010, 3011, 3012, 3013, 3014, 3015, 3016, 3017, 3018, 3019, 3020, 3021,
                               3022, 3023, 3024, 11001, 11002, 11003, 11004, 11005, 11006, 11007, 11008,
                               9996, 10500, 10501, 10502, 10503, 10504, 10505, 10506, 6001, 6002,
                               10001, 10002, 10003, 6501, 6502, 65021, 65023, 65024, 65025, 6503, 6504,
                               6505, 6506, 6507};

// Flags leftovers of a failed fill: an error text in either case (rror catches Error and error),
// the no-match text pickNewsTemplate returns, or an angle bracket from an unexpanded tag.
bool hasMarker(const std::string& text)
{
    for (const char* marker : {"rror", "RROR", "No news matches", "<", ">"}) {
        if (text.find(marker) != std::string::npos)
            return true;
    }
    return false;
}

class NewsWorldTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_savedGame = g_cricket;
        g_cricket = &m_game;
        // mkdtemp replaces the XXXXXX in place, so the template must be a writable array.
        char folder[] = "/tmp/kestrove_news_XXXXXX";
        ASSERT_NE(nullptr, mkdtemp(folder));
        m_folder = folder;
        // The base path gets db/wtt and the mirror path the new empty folder.
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, folder);
    }
    void TearDown() override
    {
        // The loaded world goes with its matches: the next test starts from
        // empty tables.
        resetDatabase();
        g_cricket = m_savedGame;
        std::error_code error;
        // The error_code overload reports failure instead of throwing, so cleanup cannot abort
        // teardown.
        std::filesystem::remove_all(m_folder, error);
    }

    // An ASSERT here returns from loadWorld only; the caller goes on, which is why the test also
    // checks the template table itself.
    void loadWorld()
    {
        // A fixed seed keeps random draws during loading and squad building repeatable.
        seedRandom(21);
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        m_game.mi_gameMode = kGameModeTournamentCareer;
        makeSeasonDate(375, 3, m_game.mo_date);
        rebuildTeamSquads();
        topUpTeamsWithNewPlayers();
    }

    CCricket m_game;
    std::string m_folder;

private:
    CCricket* m_savedGame = nullptr;
};

TEST_F(NewsWorldTest, EveryPostedKindHasABodyAndAHeadline)
{
    // Read from the base folder, the default world's news.txt.
    g_useMirror = 0;
    ASSERT_TRUE(readNewsFile());
    std::vector<int32_t> kinds(std::begin(kPostedKinds), std::end(kPostedKinds));
    kinds.insert(kinds.end(), std::begin(kAheadKinds), std::end(kAheadKinds));
    // Each kind, posted today or covered ahead, needs at least one body row and one headline row.
    for (int32_t kind : kinds) {
        int bodies = 0;
        int headlines = 0;
        for (const CNewsTemplate& row : db_newsTemplates) {
            if (row.mi_kind != kind)
                continue;
            bodies += row.mi_type == kNewsBodyTemplate;
            headlines += row.mi_type == kNewsHeadlineTemplate;
            EXPECT_LE(row.ms_text.size(), 511u) << row.mi_id;  // the save keeps 511 characters
        }
        EXPECT_GE(bodies, 1) << kind;
        EXPECT_GE(headlines, 1) << kind;
    }
}

TEST_F(NewsWorldTest, TheInboxReadsAsNewsOnTheDefaultWorld)
{
    loadWorld();
    ASSERT_FALSE(db_newsTemplates.empty());

    // The user's coach takes a senior club with players; a second career
    // coach runs the club's country.
    std::vector<int32_t> freeStaff;
    // Free staff hold no club and no country post; two are needed, one per career coach.
    for (const CStaff& s : db_staff)
        if (s.mi_club <= 0 && s.mi_countryPost <= 0)
            freeStaff.push_back(s.mi_id);
    ASSERT_GE(freeStaff.size(), 2u);
    int32_t club = -1;
    std::vector<int32_t> players;
    for (const CTeam& t : db_teams) {
        // Senior clubs from id 1001 with a coach; players is refilled per club, so at the break it
        // holds the chosen club's fit players, at least 15.
        if (t.mi_kind != TEAM_KIND_SENIOR || t.mi_id < 1001 || t.mi_coach <= 0)
            continue;
        players.clear();
        for (const CPlayer& p : db_players)
            if (p.mi_nhTeam == t.mi_id && !p.mb_injured)
                players.push_back(p.mi_id);
        if (players.size() >= 15) {
            club = t.mi_id;
            break;
        }
    }
    // club stays -1 when no club qualifies, which fails here.
    ASSERT_GT(club, 0);
    // team refers into db_teams, so no team may be added while it is in use.
    CTeam& team = db_teams[static_cast<size_t>(getTeamIndex(club))];
    const int32_t country = team.mi_country;
    // Each coach copies its staff record through the CStaff base; coach 0 becomes the user's,
    // coach 1 takes the country post below.
    for (int k = 0; k < 2; ++k) {
        CStaff& staff = *findStaff(freeStaff[static_cast<size_t>(k)]);
        staff.mb_careerCoach = 1;
        CCoach coach;
        static_cast<CStaff&>(coach) = staff;
        db_coaches.push_back(coach);
    }
    m_game.mi_userCoach = 0;
    // The appointment is written to the team, the coach and the staff record by hand so that all
    // three agree.
    team.appointCoach(freeStaff[0]);
    db_coaches[0].mi_club = club;
    findStaff(freeStaff[0])->mi_club = club;
    m_game.mi_userTeam = club;
    db_coaches[1].mi_countryPost = country;

    // The producers.
    CPlayer& hurt = db_players[static_cast<size_t>(players[0])];
    hurt.mb_injured = 1;
    // The player takes an injury row's id and days before the injury is announced.
    hurt.mi_injuryId = db_injuries[2].mi_id;
    hurt.mi_injuryDays = db_injuries[2].mi_days;
    CPlayer::announceInjury(hurt.mi_id);
    CPlayer::announceRecovery(players[1]);
    // players[2] is called up, given a central contract, and made and unmade captain below; each
    // producer posts its own kind.
    notifyClubsOfCallUp(2, players[2], country);
    notifyClubsOfRelease(players[3], country);
    notifyClubsOfCentralContract(players[2], country);
    releaseFromClub(players[4], 1, 1);
    team.appointCaptain(players[5], 3);
    team.removeCaptain(players[5], 3, 1);
    CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(country))];
    side.appointCaptain(players[2], 1);
    side.removeCaptain(2, 1, players[2]);
    side.appointCaptain(players[2], 0);
    side.removeCaptain(1, 0, players[2]);
    // Only the first other senior club, and below the first other senior country, get an
    // application from the user's coach.
    for (const CTeam& other : db_teams) {
        if (other.mi_id != club && other.mi_kind == TEAM_KIND_SENIOR && other.mi_id >= 1001) {
            db_teams[static_cast<size_t>(getTeamIndex(other.mi_id))].applyForCoachJob(freeStaff[0]);
            break;
        }
    }
    for (CCountry& other : db_countries) {
        if (other.mi_id != country && other.mi_kind == COUNTRY_KIND_SENIOR) {
            other.applyForCoachJob(freeStaff[0]);
            break;
        }
    }
    // One non-career coach of another club resigns; ids above 1001 skip club 1001.
    for (CStaff& s : db_staff) {
        if (s.mi_club > 1001 && s.mi_club != club && s.mb_careerCoach == 0) {
            s.resignClubJob();
            break;
        }
    }

    // Twenty-over matches of other clubs (a side the user runs waits for
    // him), processed as the day's end does.
    std::vector<int32_t> clubs;
    // Eight clubs pair up as clubs[2i] at home and clubs[2i+1] away, so i = 3 uses clubs[6] and
    // clubs[7].
    for (const CTeam& t : db_teams)
        if (t.mi_kind == TEAM_KIND_SENIOR && t.mi_id >= 1001 && t.mi_id <= 1060 && t.mi_id != club)
            clubs.push_back(t.mi_id);
    ASSERT_GE(clubs.size(), 8u);
    for (int i = 0; i < 4; ++i) {
        const int32_t home = clubs[static_cast<size_t>(2 * i)];
        const int32_t away = clubs[static_cast<size_t>(2 * i + 1)];
        // Each match goes into db_matches, and g_steppedMatch names its index before it is played.
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(310000 + i, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away,
                            m_game.mo_date.mi_day, m_game.mo_date.mi_month, m_game.mo_date.mi_year, 0);
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        m->prepareMatchStart();
        db_matches.push_back(m);
        g_steppedMatch = static_cast<int>(db_matches.size()) - 1;
        // At most 5000 steps, so a match that never ends fails the ASSERT instead of hanging.
        for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls)
            m->playToNextStop();
        ASSERT_EQ(kStateMatchOver, m->mi_state);
    }
    // Results are processed only after all four matches are played, in index order.
    for (size_t i = 0; i < db_matches.size(); ++i)
        processFinishedMatch(static_cast<int32_t>(i));

    // The day's end gathers the items dated tomorrow.
    CDate tomorrow = m_game.mo_date;
    tomorrow.advanceDay();
    // Items posted today are dated one day ahead, so each coach gathers tomorrow's items into
    // messages.
    for (CCoach& coach : db_coaches)
        coach.buildDayMessage(tomorrow.mi_day, tomorrow.mi_month, tomorrow.mi_year);

    // The user's inbox, read from its end, lists the newest first.
    {
        const std::vector<CCoachMessage>& inbox = db_coaches[0].mc_messages;
        ASSERT_GE(inbox.size(), 8u);
        // With no question waiting, mi_aux0 rises along the whole inbox, and the newest message is
        // dated tomorrow.
        for (size_t k = 1; k < inbox.size(); ++k)
            EXPECT_LT(inbox[k - 1].mi_aux0, inbox[k].mi_aux0);
        EXPECT_EQ(tomorrow.mi_day, inbox.back().mi_day);
    }

    // Every message has both texts with every tag filled, whichever of its
    // kind's templates is drawn; bodies fit the save's field. The inboxes
    // are checked and emptied after each batch of news.
    std::set<int32_t> delivered;
    size_t checked = 0;
    // Checks every message of every coach, then empties each inbox so the next call sees only the
    // next batch; delivered gathers the kinds seen, checked counts message and template pairs.
    auto checkInboxes = [&]() {
        for (CCoach& coach : db_coaches) {
            for (const CCoachMessage& message : coach.mc_messages) {
                delivered.insert(message.mi_kind);
                EXPECT_FALSE(message.ms_body.empty());
                EXPECT_LE(message.ms_body.size(), 98u) << message.ms_body;
                EXPECT_FALSE(hasMarker(message.ms_body)) << message.ms_body;
                // Expansion is given a copy so the stored message stays as delivered.
                CCoachMessage shown = message;
                int32_t kind = 0;
                int32_t value = 0;
                const std::string headline = expandNewsTags(shown, message.ms_headline, kind, value);
                EXPECT_GT(headline.size(), 10u);
                EXPECT_FALSE(hasMarker(headline)) << message.mi_kind << ": " << headline;
                // Every row of the message's kind is filled against this message, so each row's
                // tags must work whichever row was drawn.
                for (const CNewsTemplate& row : db_newsTemplates) {
                    if (row.mi_kind != message.mi_kind)
                        continue;
                    CCoachMessage copy = message;
                    std::string text = expandSquadNewsTags(copy, row.ms_text);
                    // Composed bodies end in one more space than their row, so the space is added
                    // before the 98-character check.
                    if (row.mi_type == kNewsBodyTemplate)
                        text += ' ';
                    text = expandNewsTags(copy, text, kind, value);
                    EXPECT_FALSE(hasMarker(text)) << row.mi_id << ": " << text;
                    if (row.mi_type == kNewsBodyTemplate) {
                        EXPECT_LE(text.size(), 98u) << row.mi_id << ": " << text;
                    }
                    ++checked;
                }
            }
            coach.mc_messages.clear();
        }
    };
    // The first batch: everything the producers and finished matches posted.
    checkInboxes();

    // The kinds whose producers this world does not reach today, filled as
    // their producers fill them, so that every template meets real names.
    const CMatch& played = *db_matches.back();
    const int32_t otherClub = clubs[0];
    const int32_t staff1 = freeStaff[1];
    // The club's coach when it has one, else the user's coach.
    const int32_t staff2 = team.mi_coach > 0 ? team.mi_coach : freeStaff[0];
    // Dates the item, adds the entries in order, lets fill set further fields, then posts it to
    // every concerned coach.
    auto post = [&](int32_t kind, std::initializer_list<CNewsEntry> entries, auto fill) {
        CNewsItem item;
        item.setKindAndDate(kind);
        for (const CNewsEntry& e : entries)
            item.addEntry(e.mi_kind, e.mi_value);
        fill(item);
        postNews(item);
    };
    // A filler that sets nothing beyond the entries.
    auto none = [](CNewsItem&) {};
    post(1, {{NEWS_ENTRY_CLUB, otherClub}, {NEWS_ENTRY_STAFF, staff1}}, none);
    post(2, {{NEWS_ENTRY_CLUB, otherClub}, {NEWS_ENTRY_STAFF, staff1}, {NEWS_ENTRY_STAFF, staff2}}, none);
    post(6, {{NEWS_ENTRY_CLUB, otherClub}, {NEWS_ENTRY_STAFF, staff2}}, none);
    post(7, {{NEWS_ENTRY_STAFF, staff2}, {NEWS_ENTRY_CLUB, otherClub}}, [&](CNewsItem& i) { i.mi_side1 = otherClub; });
    post(10, {{NEWS_ENTRY_CLUB, otherClub}, {NEWS_ENTRY_STAFF, staff1}}, none);
    post(20, {{NEWS_ENTRY_COUNTRY, country}, {NEWS_ENTRY_STAFF, staff1}}, none);
    post(21, {{NEWS_ENTRY_COUNTRY, country}, {NEWS_ENTRY_STAFF, staff1}, {NEWS_ENTRY_STAFF, staff2}}, none);
    post(22, {{NEWS_ENTRY_COUNTRY, country}, {NEWS_ENTRY_STAFF, staff2}}, none);
    post(23, {{NEWS_ENTRY_STAFF, staff2}, {NEWS_ENTRY_COUNTRY, country}}, none);
    post(24, {{NEWS_ENTRY_COUNTRY, country}, {NEWS_ENTRY_STAFF, staff1}}, none);
    // First batter of the second innings, named in the result items.
    const int32_t star = played.mc_innings[1].mc_batting[0].mi_player;
    auto result = [&](CNewsItem& i) {
        // The winner is side 1 when there is one, else team 1; side 2 is the other team.
        i.mi_side1 = played.mi_winner > 0 ? played.mi_winner : played.mi_team1;
        i.mi_side2 = i.mi_side1 == played.mi_team1 ? played.mi_team2 : played.mi_team1;
        i.mb_flag = 1;
        i.mi_competition = played.mi_competition;
        i.mi_match = played.mi_id;
        i.mi_player1 = star;
        i.mi_number1 = 57;
        i.mi_number2 = 4;
    };
    post(2020, {{NEWS_ENTRY_MATCH, played.mi_id}, {NEWS_ENTRY_EVENT, played.mi_competition}, {NEWS_ENTRY_PLAYER, star}},
         result);
    post(2021, {{NEWS_ENTRY_MATCH, played.mi_id}, {NEWS_ENTRY_EVENT, played.mi_competition}, {NEWS_ENTRY_PLAYER, star}},
         result);
    post(20022, {{NEWS_ENTRY_MATCH, played.mi_id}, {NEWS_ENTRY_EVENT, played.mi_competition}}, result);
    const int32_t subject = players[6];
    // 5001 and 5004 carry club and player both as entries and as fields; 5002, 5003 and 5007 carry
    // entries only.
    for (int32_t kind : {5001, 5004})
        post(kind, {{NEWS_ENTRY_CLUB, club}, {NEWS_ENTRY_PLAYER, subject}},
             [&](CNewsItem& i) { i.mi_player1 = subject; i.mi_side1 = club; });
    for (int32_t kind : {5002, 5003, 5007})
        post(kind, {{NEWS_ENTRY_PLAYER, subject}, {NEWS_ENTRY_COUNTRY, country}}, none);
    post(5006, {{NEWS_ENTRY_PLAYER, subject}, {NEWS_ENTRY_CLUB, club}}, none);
    checkInboxes();
    // Each captaincy kind is posted twice, once with fields only and once with entries only, so
    // its rows must fill from either.
    for (int32_t kind = 9201; kind <= 9212; ++kind) {
        post(kind, {}, [&](CNewsItem& i) { i.mi_player1 = subject; i.mi_side1 = club; });
        post(kind, {{NEWS_ENTRY_PLAYER, subject}, {NEWS_ENTRY_COUNTRY, country}}, none);
    }
    // These two kinds get only side 2, the other club.
    for (int32_t kind : {13001, 13002})
        post(kind, {}, [&](CNewsItem& i) { i.mi_side2 = otherClub; });
    checkInboxes();
    // The country after the user's in db_countries; this needs the user's country not to be the
    // last row.
    const int32_t rival = db_countries[static_cast<size_t>(getCountryIndex(country)) + 1].mi_id;
    auto sides = [&](int32_t a, int32_t b) {
        // Captures a and b by value, so the filler outlives the call that made it.
        return [=](CNewsItem& i) {
            i.mi_side1 = a;
            i.mi_side2 = b;
            i.mi_number1 = 522;
            i.mi_number2 = 508;
            i.mi_player1 = subject;
            i.mi_player3 = 20;
        };
    };
    // Country against rival for these kinds; club against other club for 9000, 9001, 12000 and
    // 12002.
    for (int32_t kind : {4007, 4008, 9902, 9903, 9904, 9907, 9908, 9909})
        post(kind, {}, sides(country, rival));
    for (int32_t kind : {9000, 9001})
        post(kind, {{NEWS_ENTRY_MATCH, played.mi_id}}, sides(club, otherClub));
    for (int32_t kind : {12000, 12002})
        post(kind, {}, sides(club, otherClub));
    checkInboxes();

    // Series and tournaments.
    for (int32_t kind : {6001, 6002})
        post(kind, {{NEWS_ENTRY_COUNTRY, country}, {NEWS_ENTRY_COUNTRY, rival}, {NEWS_ENTRY_EVENT, 508}}, none);
    for (int32_t kind : {10001, 10002, 10003})
        post(kind, {}, none);
    // As the tournament posts them: the schedule with its host; a group
    // draw with the user's side and the others of its group in the value
    // slots; the semi-final and final stages with the user's side; the
    // champion and the runner-up.
    post(6501, {{NEWS_ENTRY_EVENT, 508}, {NEWS_ENTRY_COUNTRY, country}}, none);
    std::vector<int32_t> others;
    for (const CCountry& c : db_countries)
        if (c.mi_kind == COUNTRY_KIND_SENIOR && c.mi_id != country && others.size() < 6)
            others.push_back(c.mi_id);
    ASSERT_EQ(6u, others.size());
    // Kind and group size: size minus one other countries fill the value slots in order, so 6502
    // fills side1, side2 and player1, and 65025 fills all six.
    const std::pair<int32_t, size_t> draws[] = {{65021, 3}, {6502, 4}, {65023, 5}, {65024, 6}, {65025, 7}};
    for (const auto& [kind, sides] : draws) {
        // In C++17 a structured binding cannot be captured by name, so sides is copied into an
        // init-capture, which also hides the outer sides lambda inside.
        post(kind, {{NEWS_ENTRY_EVENT, 508}}, [&, sides = sides](CNewsItem& i) {
            i.mi_number1 = 2;
            i.mi_number2 = country;
            i.mi_competition = 508;
            int32_t* slots[] = {&i.mi_side1, &i.mi_side2, &i.mi_player1, &i.mi_player2, &i.mi_player3, &i.mi_ground};
            for (size_t k = 0; k + 1 < sides; ++k)
                *slots[k] = others[k];
        });
    }
    // The stage kinds name the user's country in side1 as well as in the entries.
    for (int32_t kind : {6503, 6504, 6505, 6506})
        post(kind, {{NEWS_ENTRY_EVENT, 508}, {NEWS_ENTRY_COUNTRY, country}}, [&](CNewsItem& i) { i.mi_side1 = country; });
    post(6507, {{NEWS_ENTRY_EVENT, 508}, {NEWS_ENTRY_COUNTRY, country}, {NEWS_ENTRY_COUNTRY, rival}}, none);
    checkInboxes();

    // The calendar notices of the tournament career.
    for (int32_t kind : {9996, 10500, 10501, 10502, 10503, 10504, 10505, 10506})
        post(kind, {}, none);

    // A watched player's day in the match.
    for (int32_t kind = 11001; kind <= 11008; ++kind) {
        post(kind, {}, [&](CNewsItem& i) {
            i.mi_player1 = subject;
            i.mi_number1 = 34;
            i.mb_flag = 1;
            i.mi_player2 = 27;
            i.mi_number2 = 2;
            i.mi_player3 = 31;
            // Variants cycle with the kind: 11001 % 3 = 0, 11002 gives 1, 11003 gives 2.
            i.mi_variant = kind % 3;
            i.mi_class = 24;
            i.mi_match = played.mi_id;
            i.mi_competition = played.mi_competition;
        });
    }
    checkInboxes();

    // Records broken in the match, as the day's end fills them: the store of
    // twenty-over internationals, each place from first to fifth.
    const int32_t partner = players[7];
    for (int32_t place = 1; place <= 5; ++place) {
        // The shared filler for one place: number1 runs 151 to 155 as place runs 1 to 5.
        auto record = [&](CNewsItem& i) {
            i.mi_match = played.mi_id;
            i.mi_player2 = 8000 + 101;
            i.mi_class = 8;
            i.mi_variant = place;
            i.mi_number1 = 150 + place;
            i.mi_number2 = 7;
            i.mb_flag = 1;
        };
        // 3010 applies record, then replaces variant with 0 and number1 with the place, and sets
        // side3 to the partner.
        post(3010, {{NEWS_ENTRY_PLAYER, subject}, {NEWS_ENTRY_PLAYER, partner}, {NEWS_ENTRY_MATCH, played.mi_id},
                    {NEWS_ENTRY_RECORDS, 8100}},
             [&](CNewsItem& i) { record(i); i.mi_variant = 0; i.mi_number1 = place; i.mi_side3 = partner; });
        for (int32_t kind = 3011; kind <= 3015; ++kind)
            post(kind, {{NEWS_ENTRY_PLAYER, subject}, {NEWS_ENTRY_MATCH, played.mi_id}, {NEWS_ENTRY_RECORDS, 8101}},
                 record);
        // Country ids go in the player1 and competition slots for these kinds.
        for (int32_t kind = 3016; kind <= 3024; ++kind)
            post(kind, {{NEWS_ENTRY_COUNTRY, country}, {NEWS_ENTRY_COUNTRY, rival}, {NEWS_ENTRY_MATCH, played.mi_id},
                        {NEWS_ENTRY_RECORDS, 8104}},
                 [&](CNewsItem& i) { record(i); i.mi_player1 = country; i.mi_competition = rival; });
        // Inboxes are checked and emptied after each place.
        checkInboxes();
    }

    checkInboxes();

    // Every kind of both lists must have reached some inbox during this test.
    for (int32_t kind : kPostedKinds)
        EXPECT_TRUE(delivered.count(kind)) << "kind " << kind << " not delivered";
    for (int32_t kind : kAheadKinds)
        EXPECT_TRUE(delivered.count(kind)) << "kind " << kind << " not delivered";
    // Over 300 pairs of message and template were expanded.
    EXPECT_GT(checked, 300u);
}

} // namespace

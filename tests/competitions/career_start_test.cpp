// The starting state of a career over the default world: the start date by
// game mode and start option, players' form, fitness, contracts and season
// blocks, the clubs' elevens, the staff's jobs, grounds and the national
// sides.
#include <algorithm>
#include <iterator>
#include <utility>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "world/cricket.h"
#include "data/default_world.h"
#include "competitions/career_start.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "competitions/tournament_hosts.h"
#include "data/loader.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/clubs_table.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/platform.h"
#include "platform/random.h"

namespace {

class CareerStartTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        ASSERT_NE(nullptr, mkdtemp(s_folder));
    }

    static void TearDownTestSuite()
    {
        std::error_code removeError;
        std::filesystem::remove_all(s_folder, removeError);
        // The template again, for a repeated run of the suite.
        std::snprintf(s_folder, sizeof "/tmp/kestrove_careerstart_XXXXXX", "%s", "/tmp/kestrove_careerstart_XXXXXX");
    }

    void SetUp() override
    {
        m_saved = g_cricket;
        g_cricket = &game;
        copyFieldText(g_basePath, "db/wtt");
        copyFieldText(g_mirrorPath, s_folder);
        seedRandom(5);
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        rebuildTeamSquads();
    }

    void TearDown() override
    {
        resetDatabase();
        g_cricket = m_saved;
    }

    CCricket game;
    static char s_folder[];

private:
    CCricket* m_saved = nullptr;
};

char CareerStartTest::s_folder[] = "/tmp/kestrove_careerstart_XXXXXX";

TEST_F(CareerStartTest, TournamentCareerStartsInOctober2012WithFreshPlayers)
{
    game.mi_gameMode = 5;
    game.mb_randomForm = 0;
    // The career start names every reserve side's parent itself.
    for (CCountry& c : db_countries)
        if (c.mi_kind != COUNTRY_KIND_SENIOR)
            copyFieldText(c.ms_parentName, "-");
    setUpCareerStart(0, 7);
    EXPECT_EQ(10, game.mo_date.mi_month);
    EXPECT_EQ(2012, game.mo_date.mi_year);
    EXPECT_EQ(375, game.mo_date.mi_season);
    EXPECT_EQ(0, game.mo_date.mi_day);
    EXPECT_EQ(8, game.mo_date.mi_hour);
    EXPECT_EQ(0, game.mo_date.mi_seasonDay);
    EXPECT_EQ(9, game.mi_weatherMonth);
    EXPECT_EQ(7, game.mi_tournamentHost);
    // Every region's first week starts from September's climate (the month
    // before October), not from another season's.
    ASSERT_FALSE(db_weatherRegions.empty());
    for (const CWeatherRegion& region : db_weatherRegions) {
        ASSERT_EQ(7u, region.mvf_daily.size()) << region.ms_name;
        EXPECT_FLOAT_EQ(region.mvo_monthly[8].mf_value, region.mvf_daily.front()) << region.ms_name;
    }

    ASSERT_GT(g_playerCount, 0);
    static const int32_t kClasses[6] = {3, 4, 7, 1, 2, 8};
    for (int32_t i = 0; i < g_playerCount; ++i) {
        const CPlayer& p = db_players[static_cast<size_t>(i)];
        ASSERT_FLOAT_EQ(100.0f, p.mf_fitness) << i;
        ASSERT_FLOAT_EQ(50.0f, p.mf_morale) << i;
        ASSERT_FLOAT_EQ(0.0f, p.mf_battingForm) << i;
        ASSERT_EQ(375, p.mc_lastMatchDate.mi_season) << i;
        for (int b = 0; b < 6; ++b) {
            ASSERT_EQ(p.mi_id, p.mc_stats[6 + b].mi_player);
            ASSERT_EQ(375, p.mc_stats[6 + b].mi_extraA);
            ASSERT_EQ(kClasses[b], p.mc_stats[6 + b].mi_extraB);
        }
        // Contracts, each half's from that half's club: home qualified or
        // overseas with a club of its class, none without one (a central
        // contract kept).
        const struct {
            const CPlayerContract& contract;
            int32_t club;
            int32_t clubClass;
        } halves[] = {{p.mc_nhContract, p.mi_nhTeam, TEAM_CLASS_NORTHERN},
                      {p.mc_shContract, p.mi_shTeam, TEAM_CLASS_SOUTHERN}};
        for (const auto& h : halves) {
            const CPlayerContract& c = h.contract;
            if (h.club >= 1000 && teamExists(h.club)) {
                const CTeam& club = db_teams[static_cast<size_t>(getTeamIndex(h.club))];
                if (club.mi_class == h.clubClass && c.mi_status != 5) {
                    ASSERT_EQ(p.isEligibleFor(club.mi_country) ? 1 : 2, c.mi_status) << i << " class " << h.clubClass;
                }
            } else {
                ASSERT_TRUE(c.mi_status == 0 || c.mi_status == 5) << i << " class " << h.clubClass;
                ASSERT_EQ(0, c.mi_years) << i << " class " << h.clubClass;
            }
        }
    }

    // Staff in post have their current job, a club's and a national
    // side's each; national sides their parents.
    int countryPosts = 0;
    for (const CStaff& s : db_staff) {
        for (int32_t post : {s.mi_club, s.mi_countryPost}) {
            if (post <= 0)
                continue;
            countryPosts += post == s.mi_countryPost;
            const auto job = std::find_if(s.mc_jobHistory.begin(), s.mc_jobHistory.end(),
                                          [post](const CStaffJob& j) { return j.mi_side == post; });
            ASSERT_NE(s.mc_jobHistory.end(), job) << s.mi_id << " post " << post;
            EXPECT_EQ(1, job->mo_start.mi_day);
        }
    }
    EXPECT_GT(countryPosts, 0);
    int juniorSides = 0;
    for (const CCountry& c : db_countries) {
        if (c.mi_kind == COUNTRY_KIND_SENIOR) {
            EXPECT_STREQ(c.ms_name, c.ms_parentName);
        } else if (c.mi_kind == COUNTRY_KIND_A && countryExists(c.mi_id - 100)) {
            EXPECT_STREQ(getCountry(getCountryIndex(c.mi_id - 100)).ms_name, c.ms_parentName);
        } else if (c.mi_kind == COUNTRY_KIND_U19 && countryExists(c.mi_id - 200)) {
            ++juniorSides;
            EXPECT_STREQ(getCountry(getCountryIndex(c.mi_id - 200)).ms_name, c.ms_parentName) << c.mi_id;
        }
    }
    EXPECT_GT(juniorSides, 0);   // the under-19 sides are named after their seniors too
    for (const CGround& g : db_grounds) {
        EXPECT_FLOAT_EQ(g.mf_turn, g.mf_target[0]);
        EXPECT_FLOAT_EQ(g.mf_bounce, g.mf_saved[1]);
    }
    // Clubs with a full squad have elevens and captains.
    int withXi = 0;
    for (const CTeam& club : db_teams) {
        if (club.mi_kind != TEAM_KIND_SENIOR || club.mi_xi[2][0] < 0)
            continue;
        ++withXi;
        EXPECT_NE(-1, club.mi_captains[2]) << club.mi_id;
        EXPECT_GT(club.mf_xiStrength, 0.0f) << club.mi_id;
    }
    EXPECT_GT(withXi, 10);
}

TEST_F(CareerStartTest, RandomFormStaysInItsRanges)
{
    game.mi_gameMode = 5;
    game.mb_randomForm = 1;
    setUpCareerStart(0, 0);
    bool varied = false;
    for (int32_t i = 0; i < g_playerCount; ++i) {
        const CPlayer& p = db_players[static_cast<size_t>(i)];
        ASSERT_GE(p.mf_fitness, 67.0f);
        ASSERT_LE(p.mf_fitness, 98.0f);
        ASSERT_GE(p.mf_morale, 20.0f);
        ASSERT_LT(p.mf_morale, 80.0f);
        ASSERT_GE(p.mf_battingForm, -10.0f);
        ASSERT_LT(p.mf_battingForm, 10.0f);
        varied = varied || p.mf_morale != db_players[0].mf_morale;
    }
    EXPECT_TRUE(varied);
    // Fitness comes in whole points from two bands: 87 to 98 for most, 67 to
    // 86 for about one player in 24; over a world of players each band
    // reaches its floor.
    int low = 0;
    bool floorLow = false;
    bool floorHigh = false;
    for (int32_t i = 0; i < g_playerCount; ++i) {
        const float f = db_players[static_cast<size_t>(i)].mf_fitness;
        EXPECT_EQ(f, static_cast<float>(static_cast<int>(f))) << i;
        low += f < 87.0f;
        floorLow = floorLow || f == 67.0f;
        floorHigh = floorHigh || f == 87.0f;
    }
    ASSERT_GT(g_playerCount, 1000);
    EXPECT_GT(low, 0);
    EXPECT_LT(low, g_playerCount / 10);
    EXPECT_TRUE(floorLow);
    EXPECT_TRUE(floorHigh);
}

TEST_F(CareerStartTest, StartDateByModeAndOption)
{
    struct Case {
        int32_t mode;
        uint8_t option;
        int32_t month, year, season;
    } cases[] = {{4, 0, 10, 2014, 379}, {6, 0, 4, 2013, 376}, {3, 0, 4, 2012, 374},
                 {3, 1, 10, 2012, 375}, {5, 1, 10, 2012, 375}};
    for (const Case& c : cases) {
        CCricket fresh;
        game = fresh;
        game.mi_gameMode = c.mode;
        game.mi_userTeam = 1001;  // a club of an April country
        setUpCareerStart(c.option, 0);
        EXPECT_EQ(c.month, game.mo_date.mi_month) << c.mode << " " << int(c.option);
        EXPECT_EQ(c.year, game.mo_date.mi_year) << c.mode;
        EXPECT_EQ(c.season, game.mo_date.mi_season) << c.mode;
    }
    EXPECT_EQ(4, domesticSeasonStartMonth(1));
}

TEST_F(CareerStartTest, TwelvePlayersKeepTheirElevensThirteenGetNewOnes)
{
    CTeam* clubs[2] = {};
    int found = 0;
    for (CTeam& club : db_teams) {
        if (found < 2 && club.mi_kind == TEAM_KIND_SENIOR && club.mi_class == 1)
            clubs[found++] = &club;
    }
    ASSERT_EQ(2, found);
    for (int c = 0; c < 2; ++c) {
        CTeam& club = *clubs[c];
        int kept = 0;
        for (int32_t& player : club.mi_squad) {
            if (player >= 0 && kept < 12 + c)
                ++kept;
            else
                player = -1;
        }
        ASSERT_EQ(12 + c, kept);
        for (int f = 0; f < 3; ++f)
            club.mi_xi[f][0] = -7;
    }
    game.mi_gameMode = 5;
    setUpCareerStart(0, 0);
    for (int f = 0; f < 3; ++f) {
        EXPECT_EQ(-7, clubs[0]->mi_xi[f][0]) << f;
        EXPECT_GE(clubs[1]->mi_xi[f][0], 0) << f;
        EXPECT_NE(-1, clubs[1]->mi_roleSlots[f][1]) << f;
        // Two different opening bowlers, both of the XI.
        const int32_t* xi = clubs[1]->mi_xi[f];
        const int32_t* roles = clubs[1]->mi_roleSlots[f];
        EXPECT_NE(roles[2], roles[3]) << f;
        for (int k = 2; k < 4; ++k)
            EXPECT_NE(xi + 11, std::find(xi, xi + 11, roles[k])) << f << " " << k;
    }
}

// Each format's eleven is picked for that format: a club with exactly eleven
// players free for the format fields those eleven, its captain of the format
// among them as captain, whoever else the squad holds.
TEST_F(CareerStartTest, EachFormatsElevenTakesThePlayersFreeForItAndItsCaptain)
{
    std::vector<CTeam*> clubs;
    for (CTeam& club : db_teams)
        if (clubs.size() < 3 && club.mi_kind == TEAM_KIND_SENIOR && club.mi_class == TEAM_CLASS_NORTHERN)
            clubs.push_back(&club);
    ASSERT_EQ(3u, clubs.size());
    std::vector<int32_t> kept[3];
    int32_t captains[3];
    for (int f = 0; f < 3; ++f) {
        CTeam& club = *clubs[static_cast<size_t>(f)];
        int32_t barred = 0;
        for (int32_t p : club.mi_squad) {
            if (p < 0)
                continue;
            CPlayer& player = db_players[static_cast<size_t>(p)];
            const bool limited = player.hasExtra(30) || player.hasExtra(31) || player.hasExtra(32) || player.hasExtra(33);
            if (kept[f].size() < 11 && !limited && !player.mb_injured) {
                kept[f].push_back(p);
                continue;
            }
            (f == 0 ? player.mb_noFirstClass : f == 1 ? player.mb_noOneDay : player.mb_noT20) = 1;
            ++barred;
        }
        ASSERT_EQ(11u, kept[f].size()) << f;
        ASSERT_GE(barred, 2) << f;
        captains[f] = kept[f].back();
        std::fill(std::begin(club.mi_captains), std::end(club.mi_captains), -1);
        club.mi_captains[f] = captains[f];
    }
    game.mi_gameMode = 5;
    setUpCareerStart(0, 0);
    for (int f = 0; f < 3; ++f) {
        SCOPED_TRACE(testing::Message() << "format " << f);
        const CTeam& club = *clubs[static_cast<size_t>(f)];
        std::vector<int32_t> xi(club.mi_xi[f], club.mi_xi[f] + 11);
        std::sort(xi.begin(), xi.end());
        std::sort(kept[f].begin(), kept[f].end());
        EXPECT_EQ(kept[f], xi);
        EXPECT_EQ(captains[f], club.mi_captains[f]);
        EXPECT_EQ(captains[f], club.mi_roleSlots[f][1]);
    }
}

// A club without a captain of a format at the career start takes the best
// leader of that format's pick (at most four players not qualified for the
// club's country), whatever his place in the order; a pick short of eleven
// names none. The eleven itself has no limit of players not qualified.
TEST_F(CareerStartTest, ClubsWithoutACaptainTakeTheBestLeaderOfTheFormatsPick)
{
    struct Case {
        int format;
        size_t free;      // players free for the format
        int overseas;     // of them, not qualified for the club's country
        size_t leader;    // the best leader's place in the batting order
        bool captained;
    };
    const Case cases[] = {
        {0, 11, 2, 0, true},   // the leader bats first; two not qualified
        {1, 11, 0, 10, true},  // the leader bats last
        {2, 11, 4, 5, true},
        {2, 11, 5, 5, false},  // five not qualified: the captain's pick lacks eleven
        {0, 10, 0, 0, false},  // ten free: no pick
    };
    std::vector<CTeam*> clubs;
    for (CTeam& club : db_teams)
        if (clubs.size() < std::size(cases) && club.mi_kind == TEAM_KIND_SENIOR && club.mi_class == TEAM_CLASS_NORTHERN)
            clubs.push_back(&club);
    ASSERT_EQ(std::size(cases), clubs.size());
    std::vector<int32_t> kept[std::size(cases)];
    for (size_t c = 0; c < std::size(cases); ++c) {
        const Case& k = cases[c];
        CTeam& club = *clubs[c];
        std::fill(std::begin(club.mi_captains), std::end(club.mi_captains), -1);
        for (int32_t p : club.mi_squad) {
            if (p < 0)
                continue;
            CPlayer& player = db_players[static_cast<size_t>(p)];
            player.mi_leadership = 99;
            const bool limited = player.hasExtra(30) || player.hasExtra(31) || player.hasExtra(32) || player.hasExtra(33);
            if (kept[c].size() < k.free && !limited && !player.mb_injured) {
                kept[c].push_back(p);
                continue;
            }
            (k.format == 0 ? player.mb_noFirstClass : k.format == 1 ? player.mb_noOneDay : player.mb_noT20) = 1;
        }
        ASSERT_EQ(k.free, kept[c].size()) << c;
        int overseas = 0;
        for (size_t slot = 0; slot < kept[c].size(); ++slot) {
            CPlayer& player = db_players[static_cast<size_t>(kept[c][slot])];
            player.mi_fcPosition = player.mi_loPosition = static_cast<int32_t>(slot) + 1;
            player.mi_leadership = slot == k.leader ? 90 : 30;
            player.mi_nationality = player.mi_secondNationality = club.mi_country;
            if (slot != k.leader && overseas < k.overseas) {
                player.mi_nationality = 999;
                player.mi_secondNationality = 998;
                ++overseas;
            }
        }
    }
    game.mi_gameMode = 5;
    setUpCareerStart(0, 0);
    for (size_t c = 0; c < std::size(cases); ++c) {
        const Case& k = cases[c];
        SCOPED_TRACE(testing::Message() << "format " << k.format << ", " << k.free << " free, " << k.overseas
                                        << " not qualified, leader at " << k.leader);
        const CTeam& club = *clubs[c];
        const int32_t leader = kept[c][k.leader];
        EXPECT_EQ(k.captained ? leader : -1, club.mi_captains[k.format]);
        std::vector<int32_t> xi(club.mi_xi[k.format], club.mi_xi[k.format] + kXiSlots);
        if (k.free < 11) {
            EXPECT_EQ(std::vector<int32_t>(kXiSlots, -1), xi);
            continue;
        }
        std::sort(xi.begin(), xi.end());
        std::sort(kept[c].begin(), kept[c].end());
        EXPECT_EQ(kept[c], xi);
        EXPECT_EQ(leader, club.mi_roleSlots[k.format][1]);
    }
}

// The world twenty-over tournament of a tournament career's first season is
// played at the host chosen on the options page (the side option), not at
// the user's side; with no host chosen it goes to side 7. Other careers keep
// side 7 whatever the user coaches.
TEST_F(CareerStartTest, FirstWorldTwentyOverTournamentIsAtTheChosenHost)
{
    struct Case {
        int32_t mode, userTeam, sideOption, host;
    };
    const Case cases[] = {{5, 2, 4, 4}, {5, 2, 0, 7}, {5, 0, 9, 9}, {1, 3, 0, 7}};
    for (const Case& c : cases) {
        resetDatabase();
        ASSERT_EQ(kLoadComplete, runLoadSteps());
        rebuildTeamSquads();
        game = CCricket();
        game.mi_gameMode = c.mode;
        game.mi_userTeam = c.userTeam;
        setUpCareerStart(0, c.sideOption);
        int found = 0;
        for (const CTour& tour : db_tours) {
            if (tour.mi_slot != kWorldT20Tournament || tour.mi_season != 375)
                continue;
            ++found;
            EXPECT_EQ(c.host, tour.mi_host) << "mode " << c.mode << ", user " << c.userTeam << ", option " << c.sideOption;
        }
        EXPECT_EQ(1, found);
    }
}

TEST_F(CareerStartTest, ModeOneWithoutReserveSidesKeepsFullSidesOnly)
{
    bool hadReserve = false;
    for (const CCountry& c : db_countries)
        hadReserve = hadReserve || c.mi_kind != COUNTRY_KIND_SENIOR;
    game.mi_gameMode = 1;
    setUpCareerStart(0, 0);
    for (const CCountry& c : db_countries)
        EXPECT_EQ(COUNTRY_KIND_SENIOR, c.mi_kind) << c.mi_id;
    EXPECT_EQ(0, game.mi_tournamentHost);
    EXPECT_TRUE(hadReserve);
}

} // namespace

// A club of a country whose domestic season starts in October starts its
// career in October, unless it plays in a competition that country 2 runs;
// a 2nd XI or U19 side goes by its parent club's entries, not its own.
TEST_F(CareerStartTest, OctoberClubsStartInAprilWhenTheirParentPlaysForCountryTwo)
{
    // A club outside country 2 with a reserve side, whose country's
    // competitions are all moved to the October half.
    auto playsForTwo = [](int32_t side) {
        for (const CCompetition& c : db_competitions)
            if (c.mi_id < 490 && c.mi_country == 2 &&
                std::find(std::begin(c.mai_teams), std::end(c.mai_teams), side) != std::end(c.mai_teams))
                return true;
        return false;
    };
    auto hasActiveCompetition = [](int32_t country) {
        for (const CCompetition& c : db_competitions)
            if (c.mi_id < 490 && c.mi_country == country && c.mb_active)
                return true;
        return false;
    };
    const CTeam* parent = nullptr;
    for (const CTeam& t : db_teams) {
        if (t.mi_kind == TEAM_KIND_SENIOR && t.mi_country != 2 && t.mi_class != TEAM_CLASS_SPRING_T20 &&
            t.mi_class != TEAM_CLASS_WINTER_T20 && hasActiveCompetition(t.mi_country) && !playsForTwo(t.mi_id)) {
            parent = &t;
            break;
        }
    }
    ASSERT_NE(nullptr, parent);
    const int32_t parentId = parent->mi_id;
    const int32_t country = parent->mi_country;
    // Its 2nd XI, as the career build adds one.
    CTeam reserve;
    reserve.reset();
    reserve.mi_id = 1990;
    reserve.mi_kind = TEAM_KIND_SECOND_XI;
    reserve.mi_parent = parentId;
    reserve.mi_country = country;
    reserve.mi_class = parent->mi_class;
    ASSERT_FALSE(teamExists(reserve.mi_id));
    db_teams.push_back(reserve);
    const int32_t reserveId = reserve.mi_id;
    for (CCompetition& c : db_competitions)
        if (c.mi_id < 490 && c.mi_country == country)
            c.mi_seasonHalf = 2;
    ASSERT_EQ(10, domesticSeasonStartMonth(country));

    // A competition run by country 2 whose first club slot the parent can take.
    CCompetition* runByTwo = nullptr;
    size_t slot = 0;
    for (CCompetition& c : db_competitions) {
        if (c.mi_id >= 490 || c.mi_country != 2)
            continue;
        for (size_t k = 0; k < std::size(c.mai_teams); ++k)
            if (c.mai_teams[k] >= 1000 && teamExists(c.mai_teams[k])) {
                runByTwo = &c;
                slot = k;
                break;
            }
        if (runByTwo != nullptr)
            break;
    }
    ASSERT_NE(nullptr, runByTwo);

    auto startOf = [this](int32_t side) {
        CCricket fresh;
        game = fresh;
        game.mi_gameMode = 3;
        game.mi_userTeam = side;
        setUpCareerStart(0, 0);
        return std::make_pair(game.mo_date.mi_month, game.mo_date.mi_season);
    };
    EXPECT_EQ(std::make_pair(10, 375), startOf(reserveId));
    EXPECT_EQ(std::make_pair(10, 375), startOf(parentId));

    runByTwo->mai_teams[slot] = parentId;
    EXPECT_EQ(std::make_pair(4, 374), startOf(parentId));
    EXPECT_EQ(std::make_pair(4, 374), startOf(reserveId));
}

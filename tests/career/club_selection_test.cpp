// The club's XI problems, next fixtures and the format the next fixture asks
// for, on the statistics world with a few fixtures.
#include <gtest/gtest.h>

#include <iterator>

#include "career/club_selection.h"
#include "competitions/fixture.h"
#include "stats/stats_world.h"

class ClubSelection : public StatsWorld {
protected:
    void SetUp() override
    {
        StatsWorld::SetUp();
        // Today: 11 October 2012. Competition 7 plays first-class (format 3),
        // 8 one-day (4), 9 twenty-over (7).
        const int32_t formats[3][2] = {{7, 3}, {8, 4}, {9, 7}};
        for (const auto& f : formats) {
            CCompetition c;
            c.mi_id = f[0];
            c.mi_format = f[1];
            db_competitions.push_back(c);
        }
        CTeam& club = db_teams[0];
        club.mi_country = 1;
        club.mi_class = 1;
        for (int format = 0; format < kFormats; ++format)
            for (int k = 0; k < kXiSlots; ++k)
                club.mi_xi[format][k] = k;
    }

    static void fixture(int32_t compo, int day, int month, int year, int32_t state = kFixtureScheduled,
                        int32_t home = kClubA)
    {
        CFixture f;
        f.mi_homeTeam = home;
        f.mi_awayTeam = kClubB;
        f.mi_compo = compo;
        f.mi_state = state;
        f.mo_date.mi_day = day;
        f.mo_date.mi_month = month;
        f.mo_date.mi_year = year;
        db_fixtures.push_back(f);
    }
};

TEST_F(ClubSelection, XiProblemsCountOnlyFilledSlots)
{
    CTeam& club = db_teams[0];
    club.mi_xiFormat = 1;
    club.mi_xi[1][3] = -1;
    db_players[0].mb_injured = 1;
    db_players[1].mi_nationality = 2;  // not eligible for country 1
    db_players[2].mb_away = 1;
    db_players[2].mi_awayKind = 1;
    db_players[4].mb_away = 1;
    db_players[4].mi_awayKind = 500;   // unavailable unless the club is of class 3
    db_players[5].mb_away = 1;
    db_players[5].mi_awayKind = 501;
    CXiProblems problems = countXiProblems(0);
    EXPECT_EQ(problems.injured, 1);
    EXPECT_GE(problems.ineligible, 1);
    EXPECT_EQ(problems.unavailable, 3);
    club.mi_class = 3;
    EXPECT_EQ(countXiProblems(0).unavailable, 2);
    // Empty slots count for nothing; a bad index gives no problems.
    db_players[3].mb_injured = 1;
    EXPECT_EQ(countXiProblems(0).injured, 1);
    EXPECT_EQ(countXiProblems(-1).injured, 0);
    EXPECT_EQ(countXiProblems(99).injured, 0);
}

TEST_F(ClubSelection, NextFixturesSkipThePastThePlayedAndTheCancelled)
{
    fixture(7, 30, 10, 2012);                      // 0: first-class
    fixture(9, 20, 10, 2012, kFixturePlayed);      // 1: played
    fixture(9, 2, 11, 2012);                       // 2: twenty-over
    fixture(8, 10, 10, 2012);                      // 3: yesterday
    fixture(8, 1, 1, 2013);                        // 4: one-day, next year
    fixture(499, 25, 10, 2012);                    // 5: a friendly, any competition
    fixture(9, 28, 10, 2012, kFixtureCancelled);   // 6: cancelled
    fixture(9, 12, 10, 2012, kFixtureScheduled, kClubB);  // 7: another side's
    // A fixture of a later year but an earlier day of its season comes later.
    fixture(7, 15, 4, 2013);                       // 8
    CNextFixtures next = findNextFixtures(kClubA);
    EXPECT_EQ(next.any, 5);
    EXPECT_EQ(next.firstClass, 0);
    EXPECT_EQ(next.oneDay, 4);
    EXPECT_EQ(next.twenty, 2);
    EXPECT_EQ(findNextFixtures(1999).any, -1);
}

TEST_F(ClubSelection, TheNextFixtureChoosesTheXiFormat)
{
    // Domestic competitions by their format, the international ones by
    // their code: Tests and first-class tours, one-day internationals and
    // tour one-dayers, twenty-over internationals. Competitions 10..12 play
    // the other formats of each group (5, 6, 9).
    const int32_t otherFormats[3] = {5, 6, 9};
    for (int32_t k = 0; k < 3; ++k) {
        CCompetition c;
        c.mi_id = 10 + k;
        c.mi_format = otherFormats[k];
        db_competitions.push_back(c);
    }
    struct Case {
        int32_t compo;
        int32_t format;
        int32_t group;
    } cases[] = {{7, 0, 3},   {10, 0, 3},  {8, 1, 4},   {11, 1, 4},  {9, 2, 7},   {12, 2, 7},
                 {502, 0, 3}, {504, 0, 3}, {494, 0, 3}, {495, 0, 3}, {496, 0, 3}, {497, 0, 3},
                 {503, 1, 4}, {498, 1, 4}, {499, 2, 7}};
    for (const Case& c : cases)
        fixture(c.compo, 20, 10, 2012);
    for (size_t k = 0; k < std::size(cases); ++k) {
        const Case& c = cases[k];
        db_teams[0].mi_xiFormat = -5;
        CFixtureFormat chosen = chooseNextFixtureFormat(0, static_cast<int32_t>(k));
        EXPECT_EQ(chosen.competition, c.compo);
        EXPECT_EQ(chosen.format, c.format) << c.compo;
        EXPECT_EQ(chosen.group, c.group) << c.compo;
        EXPECT_EQ(db_teams[0].mi_xiFormat, c.format) << c.compo;
    }
    // A series fixture and no fixture leave the XI format alone.
    fixture(600, 20, 10, 2012);
    db_teams[0].mi_xiFormat = 1;
    EXPECT_EQ(chooseNextFixtureFormat(0, static_cast<int32_t>(std::size(cases))).competition, 600);
    EXPECT_EQ(chooseNextFixtureFormat(0, -1).group, 3);
    EXPECT_EQ(db_teams[0].mi_xiFormat, 1);
}

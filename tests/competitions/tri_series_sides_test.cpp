// A three-country series table credits a league match to the side that won
// it, whether that side is the first or the second named: the winner's
// points with its own bonus, the loser's consolation point only when the
// winner earned no bonus, and each side's runs for and against.

#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "competitions/tour.h"
#include "data/tables.h"
#include "people/country.h"

namespace {

constexpr int32_t kFirst = 11;
constexpr int32_t kSecond = 12;
constexpr int32_t kOther = 13;

class TriSeriesSidesTest : public ::testing::Test {
protected:
    // No international side exists: the table alone is written.
    void SetUp() override { m_countries = std::move(db_countries); }
    void TearDown() override { db_countries = std::move(m_countries); }

    static CTriSeries table()
    {
        CTriSeries t;
        t.mi_id = 600;
        t.mi_winPoints = 5;
        t.mi_tiePoints = 3;
        t.mi_lossPoints = 1;
        t.mi_noResultPoints = 3;
        for (int32_t side : {kOther, kFirst, kSecond})
            t.mvo_table.emplace_back(side, 600);
        return t;
    }

private:
    std::vector<CCountry> m_countries;
};

TEST_F(TriSeriesSidesTest, TheWinnerIsCreditedWhicheverSideItWas)
{
    struct Case {
        const char* name;
        int32_t winner;
        int32_t bonus1, bonus2;
        int32_t points1, points2;
    };
    const Case cases[] = {
        {"first side wins with a bonus", kFirst, 1, 0, 6, 0},
        {"first side wins without one", kFirst, 0, 1, 5, 2},
        {"second side wins with a bonus", kSecond, 0, 1, 0, 6},
        {"second side wins without one", kSecond, 1, 0, 2, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CTriSeries t = table();
        t.recordResult(kFirst, kSecond, c.winner, c.winner == kFirst ? 2 : 1, c.bonus1, c.bonus2, 230, 300, 190,
                       276);
        const CStandingsRow& first = t.mvo_table[1];
        const CStandingsRow& second = t.mvo_table[2];
        EXPECT_EQ(c.points1, first.mi_points);
        EXPECT_EQ(c.points2, second.mi_points);
        EXPECT_EQ(c.winner == kFirst ? 1 : 0, first.mi_won);
        EXPECT_EQ(c.winner == kFirst ? 0 : 1, first.mi_lost);
        EXPECT_EQ(c.winner == kSecond ? 1 : 0, second.mi_won);
        EXPECT_EQ(c.winner == kSecond ? 0 : 1, second.mi_lost);
        EXPECT_EQ(c.bonus1, first.mi_battingBonus);
        EXPECT_EQ(c.bonus2, second.mi_battingBonus);
        EXPECT_EQ(230, first.mi_runsFor);
        EXPECT_EQ(276, first.mi_ballsBowled);
        EXPECT_EQ(190, second.mi_runsFor);
        EXPECT_EQ(230, second.mi_runsAgainst);
        EXPECT_EQ(0, t.mvo_table[0].mi_points + t.mvo_table[0].mi_won + t.mvo_table[0].mi_lost);
    }
}

} // namespace

// The past the database maker seeds agrees with itself: the head-to-head
// table holds the matches the full members played against each other, no
// fewer than their players' international careers and the records files
// need, and a rare first name is carried by one player the maker wrote at
// most.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <memory>
#include <string>
#include <tuple>

#include "data/default_world_fixture.h"
#include "data/international.h"
#include "data/player_tables.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"
#include "people/country.h"
#include "people/player.h"
#include "stats/records_basin.h"
#include "../../tools/dbmaker/name_families.h"
#include "maker_players_fixture.h"

namespace {

constexpr int kFullMembers = 10;
const char* const kFormatFiles[3] = {"terecs.csv", "odrecs.csv", "tirecs.csv"};

class MakerHistoryTest : public DefaultWorldTest {
protected:
    MakerHistoryTest() : DefaultWorldTest(1) {}

    // The head-to-head row of a side against an opponent in a format; null
    // when there is none (or more than one).
    const CIntRecord* row(int format, int side, int opponent) const
    {
        const CIntRecord* found = nullptr;
        for (const CIntRecord& r : db_intRecords) {
            if (r.mi_format == format && r.mi_team == side && r.mi_opponent == opponent) {
                if (found)
                    return nullptr;
                found = &r;
            }
        }
        return found;
    }

    static int played(const CIntRecord& r) { return r.mi_won + r.mi_lost + r.mi_tied + r.mi_drawn + r.mi_noResult; }

    // The id of a full member by name; 0 for any other name.
    static int sideNamed(const std::string& name)
    {
        for (int id = 1; id <= kFullMembers; ++id) {
            if (countryExists(id) && name == db_countries[static_cast<size_t>(getCountryIndex(id))].ms_name)
                return id;
        }
        return 0;
    }
};

TEST_F(MakerHistoryTest, HeadToHeadRowsHoldThePastOfCareersAndRecords)
{
    for (int format = 0; format < 3; ++format) {
        SCOPED_TRACE(kFormatFiles[format]);
        // Every pair of full members has met, and the two rows of a pair
        // tell one story.
        std::map<int, int> playedBySide;
        for (int side = 1; side <= kFullMembers; ++side) {
            for (int opponent = 1; opponent <= kFullMembers; ++opponent) {
                if (side == opponent)
                    continue;
                const CIntRecord* r = row(format, side, opponent);
                const CIntRecord* back = row(format, opponent, side);
                ASSERT_NE(nullptr, r) << side << " v " << opponent;
                ASSERT_NE(nullptr, back) << opponent << " v " << side;
                EXPECT_GT(played(*r), 0) << side << " v " << opponent;
                EXPECT_EQ(r->mi_won, back->mi_lost) << side << " v " << opponent;
                EXPECT_EQ(std::make_tuple(r->mi_tied, r->mi_drawn, r->mi_noResult),
                          std::make_tuple(back->mi_tied, back->mi_drawn, back->mi_noResult))
                    << side << " v " << opponent;
                EXPECT_GT(r->mi_lowestTotal, 0) << side << " v " << opponent;
                EXPECT_LE(r->mi_lowestTotal, r->mi_highestTotal) << side << " v " << opponent;
                if (format > 0) {
                    EXPECT_EQ(0, r->mi_drawn) << side << " v " << opponent;
                }
                playedBySide[side] += played(*r);
            }
        }
        // No player has played more of a format's internationals than his
        // side has.
        for (const CPlayer& p : db_players) {
            if (p.mi_nationality < 1 || p.mi_nationality > kFullMembers)
                continue;
            EXPECT_LE(p.mc_stats[3 + format].mi_matches, playedBySide[p.mi_nationality])
                << p.ms_firstName << " " << p.ms_surname << " of side " << p.mi_nationality;
        }

        // The records' highest and lowest totals between full members are
        // those sides' highest and lowest against each other; every other
        // pair's lie inside the records lists.
        auto store = std::make_unique<CRecordsBasin>();
        ASSERT_TRUE(store->readCsvFile((std::string("db/wtt/") + kFormatFiles[format]).c_str(), "BASE"));
        int highestRows = 0;
        int lowestRows = 0;
        const CTeamRecordEntry* highest = store->teamTable(kRecHighestTotals, &highestRows);
        const CTeamRecordEntry* lowest = store->teamTable(kRecLowestTotals, &lowestRows);
        ASSERT_EQ(10, highestRows);
        ASSERT_EQ(10, lowestRows);
        std::map<std::pair<int, int>, std::pair<int, int>> recorded; // (side, opponent) -> (highest, lowest)
        auto opponentOf = [](const CTeamRecordEntry& e, int side) {
            const std::string match = e.mo_match.ms_match;
            const size_t vs = match.find(" vs ");
            if (vs == std::string::npos)
                return 0;
            const int home = sideNamed(match.substr(0, vs));
            const int away = sideNamed(match.substr(vs + 4));
            return home == side ? away : home;
        };
        for (int k = 0; k < 10; ++k) {
            for (const CTeamRecordEntry* e : {&highest[k], &lowest[k]}) {
                const int side = sideNamed(e->ms_name);
                const int opponent = opponentOf(*e, side);
                ASSERT_GT(side, 0) << e->ms_name;
                ASSERT_GT(opponent, 0) << e->mo_match.ms_match;
                auto& [high, low] = recorded[{side, opponent}];
                if (e == &highest[k])
                    high = std::max(high, e->mi_value);
                else
                    low = low == 0 ? e->mi_value : std::min(low, e->mi_value);
            }
        }
        const int tenthHighest = highest[9].mi_value;
        const int tenthLowest = lowest[9].mi_value;
        for (const CIntRecord& r : db_intRecords) {
            if (r.mi_format != format)
                continue;
            const auto found = recorded.find({r.mi_team, r.mi_opponent});
            const std::string pair = std::to_string(r.mi_team) + " v " + std::to_string(r.mi_opponent);
            if (found != recorded.end() && found->second.first > 0)
                EXPECT_EQ(found->second.first, r.mi_highestTotal) << pair;
            else
                EXPECT_LT(r.mi_highestTotal, tenthHighest) << pair;
            if (found != recorded.end() && found->second.second > 0)
                EXPECT_EQ(found->second.second, r.mi_lowestTotal) << pair;
            else
                EXPECT_GT(r.mi_lowestTotal, tenthLowest) << pair;
        }
    }
}

class MakerPlayersTest : public MakerPlayersFixture {};

TEST_F(MakerPlayersTest, ARareFirstNameIsCarriedOnce)
{
    ASSERT_TRUE(Read_Players());
    std::map<std::string, int> carried;
    int rare = 0;
    for (const CPlayer& p : db_players) {
        if (isDistinctiveFirstName(p.ms_firstName)) {
            ++carried[p.ms_firstName];
            ++rare;
        }
    }
    EXPECT_GT(rare, 5) << "the rare names are still given";
    for (const auto& [name, count] : carried)
        EXPECT_EQ(1, count) << name;
}

} // namespace

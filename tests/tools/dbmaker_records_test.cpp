// The records history the database maker writes: each table's past
// performances spread over the seasons of its kind of match, no run of one
// figure in a season, the best bowling rare, grounds of the world's places
// table in the Ground column, seasons named as the game names its seasons
// and players named as the record lists name them.

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/places.h"
#include "data/seasons.h"
#include "data/tables.h"
#include "platform/log.h"
#include "stats/records_basin.h"

namespace {

const char* const kRecordsFiles[] = {"fcrecs.csv", "terecs.csv", "larecs.csv", "odrecs.csv", "t2recs.csv",
                                     "tirecs.csv", "cusser_te.csv", "cusser_od.csv", "cusser_20.csv"};

// One filled row of a table: its first value, its season and its ground.
struct Row {
    int value;
    int season;
    std::string ground;
    std::string seasonName;
};

Row rowOf(int value, const CMatchReference& match)
{
    return {value, std::atoi(match.ms_season), match.ms_ground, match.ms_season};
}

class MakerRecordsTest : public testing::Test {
protected:
    void SetUp() override
    {
        db_grounds.clear();
        startLogCapture();
        ASSERT_TRUE(Read_GroundsFile("db/wtt/grounds.csv"));
        for (const CGround& g : db_grounds)
            m_grounds.insert(g.ms_name);
        for (int32_t id = kFirstDefaultSeason; id <= kLastDefaultSeason; ++id) {
            char name[12];
            defaultSeasonName(id, name, sizeof name);
            m_seasonNames.insert(name);
        }
    }
    void TearDown() override
    {
        stopLogCapture();
        db_grounds.clear();
    }

    // Every bound on one table's rows.
    void checkTable(const std::string& where, const std::vector<Row>& rows)
    {
        if (rows.empty())
            return;
        std::map<std::pair<int, int>, int> sameFigure;
        std::map<int, int> bySeason;
        for (const Row& row : rows) {
            EXPECT_GT(row.season, 1880) << where;
            EXPECT_LT(row.season, 2012) << where;
            EXPECT_EQ(1u, m_grounds.count(row.ground)) << where << ": ground \"" << row.ground << "\"";
            EXPECT_EQ(1u, m_seasonNames.count(row.seasonName)) << where << ": season \"" << row.seasonName << "\"";
            ++m_halves[row.seasonName.find('/') != std::string::npos];
            ++sameFigure[{row.value, row.season}];
            ++bySeason[row.season];
        }
        for (const auto& [figure, count] : sameFigure)
            EXPECT_LE(count, 2) << where << ": " << count << " entries of " << figure.first << " in "
                                << figure.second;
        const size_t n = rows.size();
        EXPECT_GE(bySeason.size(), std::min<size_t>(n, 5)) << where;
        for (const auto& [season, count] : bySeason)
            EXPECT_LE(static_cast<size_t>(count), n / 3 + 1) << where << ": " << count << " rows in " << season;
    }

    std::set<std::string> m_grounds;
    std::set<std::string> m_seasonNames;
    int m_halves[2] = {}; // rows of April halves ("2011"), of October halves ("2011/12")
};

bool filled(const CMatchReference& match)
{
    return std::strcmp(match.ms_season, "-") != 0;
}

TEST_F(MakerRecordsTest, HistorySpreadsOverSeasonsAtRealGrounds)
{
    for (const char* name : kRecordsFiles) {
        SCOPED_TRACE(name);
        auto store = std::make_unique<CRecordsBasin>();
        ASSERT_TRUE(store->readCsvFile((std::string("db/wtt/") + name).c_str(), "BASE"));

        std::vector<Row> partnerships;
        for (const CPartnershipRecordEntry& e : store->mo_partnerships) {
            ASSERT_TRUE(filled(e.mo_match));
            partnerships.push_back(rowOf(e.mi_runs, e.mo_match));
            for (const char* batsman : {e.ms_name1, e.ms_name2})
                EXPECT_EQ(nullptr, std::strchr(batsman, '.')) << batsman;
        }
        checkTable("partnerships", partnerships);

        for (int id : {101, 102, 103, 110, 111}) {
            int size = 0;
            const CPlayerRecordEntry* table = store->playerTable(id, &size);
            std::vector<Row> rows;
            for (int i = 0; i < size; ++i) {
                if (!filled(table[i].mo_match))
                    continue;
                rows.push_back(rowOf(table[i].mi_value, table[i].mo_match));
                // The record lists' form: initials or a first name before the
                // surname, never an initial with a full stop.
                EXPECT_EQ(nullptr, std::strchr(table[i].ms_name, '.')) << table[i].ms_name;
                EXPECT_NE(nullptr, std::strchr(table[i].ms_name, ' ')) << table[i].ms_name;
            }
            checkTable("table " + std::to_string(id), rows);
            // The best haul of a bowling list is rare.
            if ((id == 110 || id == 111) && !rows.empty()) {
                int best = 0;
                for (const Row& row : rows)
                    best += row.value == rows.front().value;
                EXPECT_LE(best, 2) << "table " << id;
            }
        }
        for (int id : {104, 105, 106, 107, 108, 120, 121, 122, 123}) {
            int size = 0;
            const CTeamRecordEntry* table = store->teamTable(id, &size);
            std::vector<Row> rows;
            for (int i = 0; i < size; ++i)
                if (filled(table[i].mo_match))
                    rows.push_back(rowOf(table[i].mi_value, table[i].mo_match));
            checkTable("table " + std::to_string(id), rows);
        }
    }
    // Past matches were played in both halves of the year: an English
    // summer reads "2011", a southern one "2011/12".
    EXPECT_GT(m_halves[0], 0);
    EXPECT_GT(m_halves[1], m_halves[0]);
}

} // namespace

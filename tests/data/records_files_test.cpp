// The loader's records step: each of the nine records files of a database
// goes into its own store, which then takes that store's kind. The default
// database's nine files all differ, so a file read into another format's
// store shows.

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/table_folders.h"
#include "data/tables.h"
#include "platform/log.h"
#include "stats/records_basin.h"
#include "world/cricket.h"

namespace {

std::vector<uint8_t> imageOf(const CRecordsBasin& store)
{
    ByteWriter out;
    store.save(out);
    return out.bytes();
}

class RecordsFilesTest : public TableFoldersTest {
protected:
    void SetUp() override
    {
        TableFoldersTest::SetUp();
        if (!g_cricket) {
            m_cricket = std::make_unique<CCricket>();
            g_cricket = m_cricket.get();
        }
        resetDatabase();
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        resetDatabase();
        if (m_cricket) {
            g_cricket = nullptr;
            m_cricket.reset();
        }
        TableFoldersTest::TearDown();
    }

    std::unique_ptr<CCricket> m_cricket;
};

TEST_F(RecordsFilesTest, EachRecordsFileFillsItsOwnStore)
{
    const struct {
        const char* file;
        const CRecordsBasin* store;
        int32_t kind;
    } files[] = {
        {"fcrecs.csv", &db_firstClassRecords, 1},   {"terecs.csv", &db_testRecords, 2},
        {"larecs.csv", &db_listARecords, 3},        {"odrecs.csv", &db_odiRecords, 4},
        {"t2recs.csv", &db_t20Records, 7},          {"tirecs.csv", &db_t20iRecords, 8},
        {"cusser_te.csv", &db_customTestRecords, 9}, {"cusser_od.csv", &db_customOdiRecords, 10},
        {"cusser_20.csv", &db_customT20Records, 11},
    };
    // Each store as its file alone makes it, from a reset store.
    std::vector<std::unique_ptr<CRecordsBasin>> expected;
    std::set<std::vector<uint8_t>> distinct;
    for (const auto& f : files) {
        std::vector<uint8_t> bytes;
        ASSERT_TRUE(readWholeFile(std::string("db/wtt/") + f.file, bytes)) << f.file;
        ASSERT_TRUE(writeWholeFile(m_base + "/" + f.file, bytes)) << f.file;
        auto alone = std::make_unique<CRecordsBasin>();
        alone->reset();
        ASSERT_TRUE(alone->readCsvFile((m_base + "/" + f.file).c_str(), "BASE")) << f.file;
        distinct.insert(imageOf(*alone));
        alone->mi_kind = f.kind;
        expected.push_back(std::move(alone));
    }
    ASSERT_EQ(9u, distinct.size()) << "the files must differ for the test to tell the stores apart";

    EXPECT_EQ(15, loadDatabase(14));
    for (size_t i = 0; i < std::size(files); ++i) {
        SCOPED_TRACE(files[i].file);
        EXPECT_EQ(files[i].kind, files[i].store->mi_kind);
        // Whether a store raises notices is no part of its file.
        expected[i]->mi_noticesOff = files[i].store->mi_noticesOff;
        EXPECT_TRUE(imageOf(*expected[i]) == imageOf(*files[i].store));
    }
}

} // namespace

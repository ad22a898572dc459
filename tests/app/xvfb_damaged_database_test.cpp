// The real program under a virtual display, its database's tour events
// damaged in the edits folder (where an edited copy is read before the
// installed table): New Game stops on the load and the pop-up names the
// table; the title screen stays and the program closes cleanly.
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

#include "app/xvfb_session.h"

namespace {

using XvfbDamagedDatabase = xvfb::SessionTest;

const char* const kSteps = R"SH(
wait_log 'Screen 103' 60
until_logged 'New game refused: ' 5 100 click 522 611 || fail 'New Game'
shot refused
)SH";

TEST_F(XvfbDamagedDatabase, NewGameShowsThePopupNamingTheDamagedTable)
{
    namespace fs = std::filesystem;
    // The first half of the installed tour events: 7 of its 15 records whole.
    const std::string events = xvfb::readText(fs::current_path() / "db" / "wtt" / "db010105.dbj");
    ASSERT_EQ(304u, events.size()) << "run from the game folder";
    int32_t count = 0;
    std::memcpy(&count, events.data(), sizeof count);
    ASSERT_EQ(15, count);
    const std::string half = events.substr(0, events.size() / 2);

    xvfb::Run run = xvfb::run("damaged_database", kSteps, 300, [&half](const fs::path& home) {
        const fs::path edits = home / "Documents" / "Kestrove" / "db2" / "wtt";
        fs::create_directories(edits);
        FILE* file = fopen((edits / "db010105.dbj").c_str(), "wb");
        ASSERT_NE(nullptr, file);
        fwrite(half.data(), 1, half.size(), file);
        fclose(file);
    });
    ASSERT_TRUE(run.started);
    EXPECT_TRUE(run.stepsPassed) << run.failedStep << "\n" << run.tail();
    EXPECT_NE(run.log.find("Database load stopped: db010105.dbj is damaged: it holds 7 whole records, fewer than "
                           "its record count"),
              std::string::npos)
        << run.tail();
    EXPECT_NE(run.log.find("New game refused: The game database could not be loaded (db010105.dbj is damaged: it "
                           "holds 7 whole records, fewer than its record count), so a new game cannot start."),
              std::string::npos)
        << run.tail();
    // The set-up screen never opened over the emptied tables.
    EXPECT_EQ(run.log.find("Screen 104"), std::string::npos) << run.tail();
    EXPECT_EQ(run.exitStatus, 0) << run.tail();
    EXPECT_TRUE(fs::exists(run.shots / "refused.png")) << run.shots;
}

} // namespace

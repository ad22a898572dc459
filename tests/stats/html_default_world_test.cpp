// clubs, archived, then the whole almanac written. Every link between its
// pages must lead to a page it wrote, and every page must be complete.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <vector>

#include "world/cricket.h"
#include "data/default_world_fixture.h"
#include "data/date.h"
#include "data/default_world.h"
#include "data/loader.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/match.h"
#include "people/clubs_table.h"
#include "platform/random.h"
#include "match/match_day_globals.h"
#include "stats/html_almanac.h"

namespace fs = std::filesystem;

namespace {

// Builds the fixture's default world with the argument 7 and changes nothing else.
class HtmlDefaultWorld : public DefaultWorldTest {
protected:
    HtmlDefaultWorld() : DefaultWorldTest(7) {}
};

} // namespace

TEST_F(HtmlDefaultWorld, AlmanacLinksResolve)
{
    std::vector<int32_t> clubs = defaultSeniorClubs();
    // The two matches pair clubs 0 with 1 and 2 with 3, so at least four clubs are needed.
    ASSERT_GE(clubs.size(), 4u);
    for (int i = 0; i < 2; ++i) {
        const int32_t home = clubs[static_cast<size_t>(2 * i)];
        const int32_t away = clubs[static_cast<size_t>(2 * i + 1)];
        // The heap match ends up owned by db_archivedMatches.
        CMatch* m = new CMatch;
        m->mi_fixture = -1;
        m->setUpFromFixture(600000 + i, 499, getTeam(getTeamIndex(home)).mi_homeGround, home, away, 14, 5, 2013, 0);
        m->selectEleven(home, 2, 0);
        m->selectEleven(away, 2, 0);
        m->prepareMatchStart();
        db_matches.push_back(m);
        // Index 0 of db_matches is this match, because the list is cleared after each game.
        g_steppedMatch = 0;
        // The 5000-call cap ends the loop even if the match never reaches kStateMatchOver. The
        // assertion after it then fails the test.
        for (int calls = 0; m->mi_state != kStateMatchOver && calls < 5000; ++calls)
            m->playToNextStop();
        ASSERT_EQ(kStateMatchOver, m->mi_state);
        // Clearing before archiving keeps the match out of both lists and leaves index 0 free for
        // the next match.
        db_matches.clear();
        db_archivedMatches.push_back(m);
    }
    // A national squad of the first side, so that some player pages exist.
    ASSERT_FALSE(db_countries.empty());
    const CTeam& club = getTeam(getTeamIndex(clubs[0]));
    // Negative ids are empty squad places and are skipped.
    for (int32_t id : club.mi_squad)
        if (id >= 0)
            db_countries[0].mi_squads[2].push_back(id);

    const std::string out = std::string(folder()) + "/out";
    fs::create_directories(out);
    // A return of 0 from writeAlmanac means the almanac was written.
    ASSERT_EQ(0, writeAlmanac(out, almanacFolderName("2013", club.ms_name, 376, 1, 2, 3), 1, 1));

    const std::regex href("href='([^']*)'");
    int pages = 0;
    int links = 0;
    int missing = 0;
    for (const auto& entry : fs::recursive_directory_iterator(out)) {
        if (!entry.is_regular_file())
            continue;
        ++pages;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string page = text.str();
        // A page ending in "</html>\n" counts as written in full.
        EXPECT_NE(std::string::npos, page.find("</html>\n")) << entry.path();
        for (std::sregex_iterator it(page.begin(), page.end(), href), end; it != end; ++it) {
            ++links;
            const fs::path target = (entry.path().parent_path() / (*it)[1].str()).lexically_normal();
            // Every missing target is counted, but only the first five are reported, so one broken
            // link pattern cannot flood the output.
            if (!fs::is_regular_file(target) && ++missing <= 5)
                ADD_FAILURE() << entry.path() << " links to missing " << (*it)[1].str();
        }
    }
    EXPECT_EQ(0, missing);
    EXPECT_GT(pages, static_cast<int>(db_countries.size()));
    EXPECT_GT(links, pages);
}

// The links of a records page: a side's name links to its page when the page
// carries match and side links, a player's name when it carries player links;
// the two switches are set apart (the almanac without player pages still
// links its sides and matches).

#include <sstream>
#include <string>

#include "html_world.h"
#include "stats/html_page.h"
#include "stats/records_basin.h"

class HtmlRecordsLinks : public HtmlWorld {};

TEST_F(HtmlRecordsLinks, SideNamesFollowTheMatchLinksAndPlayerNamesThePlayerLinks)
{
    CRecordsBasin store;
    CTeamRecordEntry& total = store.mo_highestTotals[0];
    total.mi_side = 2;
    total.mi_value = 250;
    total.mi_value2 = 6;
    total.mo_match.mi_id = 201;
    CPlayerRecordEntry& score = store.mo_highestScores[0];
    score.mi_player = 3;
    score.mi_value = 45;
    score.mo_match.mi_id = 201;

    const struct {
        int matchLinks;
        int playerLinks;
    } cases[] = {{1, 0}, {0, 1}, {1, 1}, {0, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE("match links " + std::to_string(c.matchLinks) + ", player links " +
                     std::to_string(c.playerLinks));
        std::ostringstream out;
        writeRecordsSections(out, c.matchLinks, store, true, "Records", c.playerLinks, false);
        const std::string page = out.str();
        EXPECT_EQ(c.matchLinks == 1, page.find("<a href='../teams/2.html'>") != std::string::npos);
        EXPECT_EQ(c.matchLinks == 1, page.find("<a href='../matches/201.html'>") != std::string::npos);
        EXPECT_EQ(c.playerLinks != 0, page.find("<a href='../players/3.html'>") != std::string::npos);
    }
}

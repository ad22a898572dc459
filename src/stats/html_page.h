#pragma once
// The pieces every HTML page of the game is built from: the checked page
// file, escaping of database text, sanitised file and folder names, the page
// head with its style block, the footer, side and match-row texts, and the
// shared tables (team totals, player statistics, match lists, records).
//
// Pages are written in Latin-1, as the game's texts are, and say so in their
// head. Every text taken from the tables goes through htmlEscape.

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "competitions/match_row_texts.h"
#include "platform/platform.h"
#include "stats/stats_query.h"

struct CRecordsBasin;

// An output page, written as a save is: into "<path>.tmp", which finish()
// renames over the page once every byte reached the disk. open() reports
// whether the file could be created, finish() whether the page is in place;
// a page that fails, or is dropped without finish(), leaves no file behind
// (an older page of the same name is kept) and is logged.
class HtmlPage {
public:
    HtmlPage() = default;
    HtmlPage(const HtmlPage&) = delete;
    HtmlPage& operator=(const HtmlPage&) = delete;
    ~HtmlPage();
    bool open(const std::string& path);
    std::ostream& out() { return m_out; }
    bool finish();

private:
    void discard();

    std::ofstream m_out;
    std::string m_path;
    std::string m_temporary;
};

// The text with &, <, >, ' and " replaced by their entities; other bytes
// (Latin-1 letters, the pound sign) unchanged.
std::string htmlEscape(const char* text);

// File names of the pages saved from the screens into the output folder,
// each name part sanitised; stamp is the local time as "%Y%m%d%H%M"
// (pageTimeStamp).
std::string pageTimeStamp();
std::string competitionPagePath(const std::string& folder, int32_t competition, const std::string& stamp);
std::string playerPagePath(const std::string& folder, const char* surname, const std::string& stamp);
std::string countryPagePath(const std::string& folder, int32_t side, const char* shortName, const std::string& stamp);
std::string clubPagePath(const std::string& folder, int32_t club, const char* shortName, const std::string& stamp);

// The display name of a season (the first season's for an unknown id; "" for
// an empty table).
const char* seasonDisplayName(int32_t seasonId);
// A side's name: a club from id 1000 up, else an international side; the
// first record's name for an unknown id, "" for an empty table.
const char* htmlSideName(int32_t side);
const char* htmlCountryName(int32_t side);

// The folder the pages are written into: the documents "Output" folder,
// set by the shell once its folders are known.
inline std::string g_htmlOutputFolder = "output";

// The head: "<html><head>", the character set, "<title>", the title,
// "</title>" and (unless noBreak) "\n", the style block, "</head>\n", then
// the body opening given.
void writePageHead(std::ostream& out, const char* title, bool noBreak, const char* body);
// The standard head: title line break and "<body>\n".
void writeHtmlHead(std::ostream& out, const char* title);
void writeCssBlock(std::ostream& out);
// "<br>\n" and the footer block naming the game, ending "</tr></table>\n".
void writeHtmlFooter(std::ostream& out, bool leadingBreak = true);

// The match with exactly this id among the running and finished matches,
// null when there is none.
const CMatch* findMatchExactly(int32_t matchId);

// The players with a page of their own in the almanac being written (by
// player index); while it is empty every player counts as having one. The
// almanac fills it for the length of its run so that no table links to a
// player page it does not write.
std::vector<uint8_t>& almanacPlayerPages();
bool playerPageExists(int32_t player);

// Shared tables. A links flag of 1 links players, sides and matches; the
// value kLinksWithoutPlayers links sides and matches only (an almanac
// written without player pages); any other value links nothing.
constexpr int kLinksWithoutPlayers = 2;
// The links flag of a player table on a page with links (or not) whose
// player pages exist (or not).
inline int playerTableLinks(bool withLinks, bool playerPages)
{
    return withLinks ? (playerPages ? 1 : kLinksWithoutPlayers) : 0;
}
void writeTeamStatsTable(std::ostream& out, const std::vector<CTeamTotalRow>& rows, int links, const char* caption);
void writePlayerStatsTable(const std::vector<CPlayerStatsRow>& rows, std::ostream& out, int links, const char* caption,
                           int kind, int limit, bool teamSuffix, int extended);
// 0 when there are no rows (nothing written), else 1.
int writeMatchListTable(int links, bool showCompetition, std::ostream& out, const std::vector<CStatsRow>& rows);

// One table of a records store (100 to 108, 110, 111); other ids write
// nothing.
void writeRecordsHtmlTable(int tableId, CRecordsBasin& store, std::ostream& out, bool playerLinks, bool matchLinks,
                           bool omitSideColumn);
// A store's records sections under a title.
void writeRecordsSections(std::ostream& out, int links, CRecordsBasin& store, bool multiDay, const char* title,
                          int playerLinks, bool omitSideColumn);

// Runs a player query into rows and a team query into totals.
void runPlayerQuery(CStatsQuery query, int32_t kind, int32_t limit, std::vector<CPlayerStatsRow>& rows);
void runTeamQuery(CStatsQuery query, int32_t kind, int32_t limit, std::vector<CTeamTotalRow>& rows);

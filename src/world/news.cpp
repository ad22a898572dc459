/*
 * Builds, copies and labels news items and files them with coaches. postNews stamps an item with
 * the game date and gives a copy to every coach newsConcernsCoach accepts. For each receiving
 * coach it rebuilds the day message, then recounts unread messages into g_unreadMessages.
 * postNewsToCoaches files to a chosen list and does neither of those two steps. readNewsFile fills
 * db_newsTemplates from news.txt, one template per line of five comma-separated fields.
 */
#include "world/news.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <string>

#include "world/cricket.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"

// Resets the item to its defaults, then marks the kind, both spares and the body kind as
// kNewsUnset. The date keeps its default.
void CNewsItem::initUndated()
{
    *this = CNewsItem();
    mi_kind = kNewsUnset;
    mi_spareA = kNewsUnset;
    mi_spareB = kNewsUnset;
    mi_bodyKind = kNewsUnset;
}

// The body kind always equals the kind. The day is today's number plus one with no calendar
// rollover, so 30 April gives 31 April but 31 May gives 32 May. Without a game state the date
// keeps its defaults.
void CNewsItem::setKindAndDate(int32_t kind)
{
    *this = CNewsItem();
    mi_kind = kind;
    mi_bodyKind = kind;
    if (g_cricket) {
        // The day after today's number; a day at the top of the range stays.
        const int32_t day = g_cricket->mo_date.mi_day;
        mi_day = day < INT32_MAX ? day + 1 : day;
        mi_month = g_cricket->mo_date.mi_month;
        mi_year = g_cricket->mo_date.mi_year;
    }
}

// Unlike setKindAndDate, the copy's advanceDay lets the month and year roll over. The game date
// itself is not touched.
void CNewsItem::setKindDatedTomorrow(int32_t kind)
{
    *this = CNewsItem();
    mi_kind = kind;
    mi_bodyKind = kind;
    if (g_cricket) {
        CDate tomorrow = g_cricket->mo_date;
        tomorrow.advanceDay();
        mi_day = tomorrow.mi_day;
        mi_month = tomorrow.mi_month;
        mi_year = tomorrow.mi_year;
    }
}

// Copies every header field and the entries, but not the kind, the spares or the body kind;
// copyFrom adds those four.
void CNewsItem::copyHeaderFrom(const CNewsItem& source)
{
    mi_aux0 = source.mi_aux0;
    mi_aux1 = source.mi_aux1;
    mi_number1 = source.mi_number1;
    mb_flag = source.mb_flag;
    mi_number2 = source.mi_number2;
    mi_player1 = source.mi_player1;
    mi_competition = source.mi_competition;
    mi_side1 = source.mi_side1;
    mi_side2 = source.mi_side2;
    mi_ground = source.mi_ground;
    mi_match = source.mi_match;
    mi_player2 = source.mi_player2;
    mi_player3 = source.mi_player3;
    mi_variant = source.mi_variant;
    mi_class = source.mi_class;
    mi_side3 = source.mi_side3;
    mi_day = source.mi_day;
    mi_month = source.mi_month;
    mi_year = source.mi_year;
    mv_entries = source.mv_entries;
}

void CNewsItem::copyFrom(const CNewsItem& source)
{
    copyHeaderFrom(source);
    mi_kind = source.mi_kind;
    mi_spareA = source.mi_spareA;
    mi_spareB = source.mi_spareB;
    mi_bodyKind = source.mi_bodyKind;
}

// Empties the entries and also asks the vector to release its storage.
void CNewsItem::destroyTags()
{
    mv_entries.clear();
    mv_entries.shrink_to_fit();
}

void CNewsItem::addEntry(int32_t kind, int32_t value)
{
    mv_entries.push_back(CNewsEntry{kind, value});
}

// Shared by both label functions, so squad messages get the same pair of actions.
bool isSquadMessageKind(int32_t kind)
{
    switch (kind) {
    case 6003: case 6004: case 6005: case 6006: case 6007:
    case 60039: case 60041: case 60049: case 60059: case 60061: case 60069:
    case 600419: case 600619:
        return true;
    default:
        return false;
    }
}

// Returns "-" when the kind has no accept action. Kind 6008 has an accept label but no decline
// label.
const char* CNewsItem::acceptActionLabel() const
{
    if (mi_kind == 11 || mi_kind == 25)
        return "Accept job";
    if (isSquadMessageKind(mi_kind))
        return "Submit Current Squad";
    if (mi_kind == 6008)
        return "View Contract List";
    if (mi_kind == 7015)
        return "Ask assistant to handle";
    if (mi_kind == 9600)
        return "View auction";
    return "-";
}

const char* CNewsItem::declineActionLabel() const
{
    if (mi_kind == 11 || mi_kind == 25)
        return "Decline Job Offer";
    if (isSquadMessageKind(mi_kind))
        return "Adjust Squad";
    if (mi_kind == 7015)
        return "Handle contracts yourself";
    if (mi_kind == 9600)
        return "Ignore auction";
    return "-";
}

int32_t g_unreadMessages = 0;

namespace {

// The country of a club id (the first club's for an unknown id); 0 without
// clubs.
int32_t countryOfClub(int32_t clubId)
{
    if (db_teams.empty())
        return 0;
    return db_teams[static_cast<size_t>(getTeamIndex(clubId))].mi_country;
}

const CTeam* clubOf(int32_t clubId)
{
    if (db_teams.empty())
        return nullptr;
    return &db_teams[static_cast<size_t>(getTeamIndex(clubId))];
}

bool isMatchReportKind(int32_t kind)
{
    return kind == 2001 || kind == 2020 || kind == 2021 || kind == 20022;
}

// In game modes 4, 5 and 6 every coach receives every match report. Otherwise the report must
// touch the coach's club through a side whose parent is that club, the coach's national post, the
// country of the coach's club, or the coach's nationality.
bool matchReportConcerns(const CCoach& coach, const CNewsItem& item)
{
    const int32_t mode = g_cricket ? g_cricket->mi_gameMode : 0;
    if (mode == 4 || mode == 5 || mode == 6)
        return true;
    const int32_t club = coach.mi_club;
    const int32_t country = coach.mi_countryPost;
    for (int32_t side : {item.mi_side1, item.mi_side2}) {
        // Club sides use ids of 1000 and above; country sides use ids below 1000.
        if (club > 0 && side >= 1000) {
            const CTeam* team = clubOf(side);
            if (team && team->getParentTeamId() == club)
                return true;
        }
    }
    for (int32_t side : {item.mi_side1, item.mi_side2}) {
        if (country > 0 && side < 1000 && side == country)
            return true;
    }
    // Two clubs (ids 1000 and above) that are not the coach's own.
    if (item.mi_side1 >= 1000 && item.mi_side2 >= 1000)
        return false;
    // When one side is a country, the report also goes to a coach whose club belongs to that
    // country.
    if (club > 0) {
        const int32_t home = countryOfClub(club);
        if (item.mi_side1 == home || item.mi_side2 == home)
            return true;
    }
    return coach.mi_nationality > 0 &&
           (coach.mi_nationality == item.mi_side1 || coach.mi_nationality == item.mi_side2);
}

} // namespace

// An index outside db_coaches is rejected. Kinds with no rule below, such as 20 and 23, go to
// every coach.
bool newsConcernsCoach(int32_t coachIndex, const CNewsItem& item)
{
    if (coachIndex < 0 || static_cast<size_t>(coachIndex) >= db_coaches.size())
        return false;
    const CCoach& coach = db_coaches[static_cast<size_t>(coachIndex)];
    const int32_t kind = item.mi_kind;
    const int32_t club = coach.mi_club;

    // For kinds 1 and 7 about a club, coaches whose club is in another country are excluded. So
    // are coaches of other clubs when the side is not a senior team. Coaches without a club skip
    // this filter.
    if ((kind == 1 || kind == 7) && club > 0 && item.mi_side1 >= 1000) {
        if (countryOfClub(club) != countryOfClub(item.mi_side1))
            return false;
        const CTeam* team = clubOf(item.mi_side1);
        if (item.mi_side1 != club && team && team->getKind() != TEAM_KIND_SENIOR)
            return false;
    }
    // Kinds 9200..9299 about a country go to everyone when its Test status is 1, else only to the
    // coach holding that national post. About a club, they go to coaches without a club or whose
    // club is in the same country.
    if (kind >= 9200 && kind <= 9299) {
        if (item.mi_side1 < 1000) {
            if (!db_countries.empty() &&
                db_countries[static_cast<size_t>(getCountryIndex(item.mi_side1))].mi_testStatus == 1)
                return true;
            return item.mi_side1 == coach.mi_countryPost;
        }
        if (club <= 0)
            return true;
        return countryOfClub(club) == countryOfClub(item.mi_side1);
    }
    if (kind == 20 || kind == 23)
        return true;
    if (isMatchReportKind(kind))
        return matchReportConcerns(coach, item);
    return true;
}

// Counts unread coach messages (mb_read 0) across all coaches; news items themselves are not
// counted.
void countUnreadMessages()
{
    g_unreadMessages = 0;
    for (const CCoach& coach : db_coaches) {
        for (const CCoachMessage& message : coach.mc_messages) {
            if (message.mb_read == 0)
                ++g_unreadMessages;
        }
    }
}

// A second XI or U19 side counts as its parent club. The result is false without a game state,
// teams, a valid user coach index or an existing club.
bool isUserCoachTeam(int32_t clubId)
{
    if (!g_cricket || db_teams.empty())
        return false;
    const int32_t coach = g_cricket->mi_userCoach;
    if (coach < 0 || static_cast<size_t>(coach) >= db_coaches.size())
        return false;
    if (!teamExists(clubId))
        return false;
    const CTeam& team = db_teams[static_cast<size_t>(getTeamIndex(clubId))];
    const int32_t senior = team.getKind() == TEAM_KIND_SECOND_XI || team.getKind() == TEAM_KIND_U19
                               ? team.mi_parent
                               : team.mi_id;
    return senior == db_coaches[static_cast<size_t>(coach)].mi_club;
}

// Any date already on the item is replaced with the game date, so the date set by
// setKindDatedTomorrow does not survive here. A day still 0 afterwards becomes 1.
void postNews(CNewsItem item)
{
    if (g_cricket) {
        item.mi_day = g_cricket->mo_date.mi_day;
        item.mi_month = g_cricket->mo_date.mi_month;
        item.mi_year = g_cricket->mo_date.mi_year;
    }
    if (item.mi_day == 0)
        item.mi_day = 1;
    for (size_t k = 0; k < db_coaches.size(); ++k) {
        if (!newsConcernsCoach(static_cast<int32_t>(k), item))
            continue;
        CCoach& c = db_coaches[k];
        c.mc_news.push_back(item);
        c.buildDayMessage(item.mi_day, item.mi_month, item.mi_year);
    }
    countUnreadMessages();
}

// An item with more than five entries loses all of them. An empty list means every coach.
// Out-of-range indices are logged and skipped, and duplicates are filed once. Recipients still
// pass newsConcernsCoach.
void postNewsToCoaches(CNewsItem item, std::vector<int32_t> coaches)
{
    if (item.mv_entries.size() > 5)
        item.mv_entries.clear();
    const int32_t count = static_cast<int32_t>(db_coaches.size());
    std::vector<int32_t> recipients;
    if (coaches.empty()) {
        for (int32_t i = 0; i < count; ++i)
            recipients.push_back(i);
    }
    for (int32_t coach : coaches) {
        if (coach < 0 || coach >= count) {
            logMessage("News not filed with coach %d: no such coach", coach);
            continue;
        }
        if (std::find(recipients.begin(), recipients.end(), coach) == recipients.end())
            recipients.push_back(coach);
    }
    for (int32_t coach : recipients) {
        if (newsConcernsCoach(coach, item))
            db_coaches[static_cast<size_t>(coach)].mc_news.push_back(item);
    }
}

// Lists coach indices in coach order, skipping clubs of 0 or below. A coach appears once for each
// listed club that matches, so repeating a club repeats the coach.
std::vector<int32_t> coachesOfClubs(std::initializer_list<int32_t> clubs)
{
    std::vector<int32_t> coaches;
    for (size_t k = 0; k < db_coaches.size(); ++k) {
        for (int32_t club : clubs) {
            if (club > 0 && db_coaches[k].mi_club == club)
                coaches.push_back(static_cast<int32_t>(k));
        }
    }
    return coaches;
}

namespace {

// Reads one line into `line` (at most kNewsLineLimit characters kept, the rest
// skipped, the newline and a carriage return before it dropped). False at
// the end of the file with nothing read.
bool readBoundedLine(std::istream& in, std::string& line)
{
    line.clear();
    bool any = false;
    int c;
    while ((c = in.get()) != EOF) {
        any = true;
        if (c == '\n')
            break;
        if (line.size() < kNewsLineLimit)
            line.push_back(static_cast<char>(c));
    }
    // An empty line still returns true, and a last line without a newline is still returned.
    if (!line.empty() && line.back() == '\r')
        line.pop_back();
    return any;
}

// atoi of a number field cut to kNewsNumberLimit characters.
int32_t numberField(const std::string& field)
{
    // atoi gives 0 for a field that does not start with a number.
    const std::string cut = field.substr(0, kNewsNumberLimit);
    return static_cast<int32_t>(std::atoi(cut.c_str()));
}

// The row of one line; false when the line lacks its four commas.
bool parseNewsLine(const std::string& line, CNewsTemplate& row)
{
    // Only the first four commas split the line; any later commas stay inside the text.
    size_t commas[4];
    size_t from = 0;
    for (size_t& comma : commas) {
        comma = line.find(',', from);
        if (comma == std::string::npos)
            return false;
        from = comma + 1;
    }
    row.mi_id = numberField(line.substr(0, commas[0]));
    row.mi_type = numberField(line.substr(commas[0] + 1, commas[1] - commas[0] - 1));
    row.mi_kind = numberField(line.substr(commas[1] + 1, commas[2] - commas[1] - 1));
    row.mi_variant = numberField(line.substr(commas[2] + 1, commas[3] - commas[2] - 1));
    // Text longer than two characters loses its first and last character, so "abc" with its quotes
    // becomes abc. Every text gets a trailing space.
    std::string text = line.substr(commas[3] + 1, kNewsTextLimit);
    if (text.size() > 2)
        text = text.substr(1, text.size() - 2);
    row.ms_text = text + " ";
    return true;
}

} // namespace

// The table is cleared first, so a failed open leaves it empty and returns false. Line numbers
// count skipped lines too, and the result is true even when no line parses.
bool readNewsFile()
{
    db_newsTemplates.clear();
    std::ifstream in(tablePath("news.txt"), std::ios::in | std::ios::binary);
    if (!in.is_open()) {
        logTableError("news.txt");
        return false;
    }
    logTableSuccess("news.txt");
    std::string line;
    int32_t lineNumber = 0;
    while (readBoundedLine(in, line)) {
        ++lineNumber;
        CNewsTemplate row;
        // A template's text is stored and composed as a C string: a NUL
        // would cut it (and what follows it) silently.
        if (line.find('\0') != std::string::npos) {
            logMessage("news.txt line %d skipped: it holds a NUL byte", lineNumber);
            continue;
        }
        if (!parseNewsLine(line, row)) {
            logMessage("news.txt line %d skipped: fewer than five fields", lineNumber);
            continue;
        }
        db_newsTemplates.push_back(std::move(row));
    }
    return true;
}

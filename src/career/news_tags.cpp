/*
 * Expands the placeholder tags of news message texts into names, numbers and phrases taken from
 * the game records and from the message's own fields. Both entry points wrap the text in a
 * TagText, which marks every character a replacement inserted so that no later search can match
 * across it. Each tag then gets its own replaceTag or replaceNumberedTag pass, in a fixed order.
 * expandNewsTags first runs gatherEntries, which copies the message's entry list into its slot
 * fields, and reports through linkKind/linkValue the link set by the last fill that set one.
 * expandSquadNewsTags fills the squad, tour-summary and player-description tags. Some of its fills
 * emit further tags that only a later expansion on fresh text can replace.
 */
#include "career/news_tags.h"

#include <cstdio>
#include <cstring>
#include <functional>
#include <optional>
#include <vector>

#include "world/cricket.h"
#include "world/player_tags.h"
#include "competitions/tour.h"
#include "data/date.h"
#include "data/tables.h"
#include "people/national_squads.h"
#include "platform/random.h"

// The word used by the "<class>" tag for match classes 7 and 8; class 8 appends " International"
// to it.
const char* g_newsShortFormatName = "T20";

namespace {

// The longest digit run of a numbered tag.
constexpr size_t kTagDigitLimit = 9;

// A text under expansion: each character remembers whether a replacement put
// it there, and searches skip any match that touches such a character.
class TagText {
public:
    // Starts with one flag per character, all zero, so the whole input counts as original and
    // every tag in it can match.
    explicit TagText(std::string text) : m_text(std::move(text)), m_inserted(m_text.size(), 0) {}

    const std::string& text() const { return m_text; }

    // The first match of the tag at or after `from` made of original
    // characters only; npos when none.
    size_t find(const std::string& tag, size_t from) const
    {
        // A match that overlaps inserted text is skipped, and the search resumes one character
        // further on. A later match can therefore still start inside the same original stretch.
        size_t pos = m_text.find(tag, from);
        while (pos != std::string::npos && touchesInserted(pos, tag.size()))
            pos = m_text.find(tag, pos + 1);
        return pos;
    }

    // Callers pass a position below size(); neither this nor at() checks the range.
    bool isInserted(size_t pos) const { return m_inserted[pos] != 0; }
    char at(size_t pos) const { return m_text[pos]; }
    size_t size() const { return m_text.size(); }

    // Replaces `length` characters at `pos`; returns the position after the
    // replacement.
    size_t replace(size_t pos, size_t length, const std::string& with)
    {
        // The flags are edited the same way as the string: the replaced span's flags are dropped
        // and one set flag is added per new character, so both stay the same length. Example:
        // "a<t1>b" with pos 1, length 4 and "Kent" gives "aKentb", flags 0,1,1,1,1,0, and returns
        // 5.
        m_text.replace(pos, length, with);
        m_inserted.erase(m_inserted.begin() + static_cast<std::ptrdiff_t>(pos),
                         m_inserted.begin() + static_cast<std::ptrdiff_t>(pos + length));
        m_inserted.insert(m_inserted.begin() + static_cast<std::ptrdiff_t>(pos), with.size(), 1);
        return pos + with.size();
    }

private:
    // Only called with spans that std::string::find returned, so pos + length never passes the end
    // of m_inserted.
    bool touchesInserted(size_t pos, size_t length) const
    {
        for (size_t k = pos; k < pos + length; ++k) {
            if (m_inserted[k])
                return true;
        }
        return false;
    }

    // Kept index-for-index parallel to m_inserted; replace() is the only method that changes
    // either one.
    std::string m_text;
    // 1 marks a character written by a replacement, 0 one from the input.
    std::vector<uint8_t> m_inserted;
};

// What a tag becomes: a text, or nothing when it stays as it is.
using Fill = std::optional<std::string>;

// Replaces every occurrence of the tag (only the first when `once`), each
// with a freshly computed fill.
void replaceTag(TagText& text, const std::string& tag, const std::function<Fill()>& fill, bool once = false)
{
    // The fill runs once per occurrence and may change the link as a side effect. When it gives
    // nullopt the tag stays and the search resumes just past it. With `once`, the loop stops after
    // the first occurrence whether or not that occurrence was replaced.
    size_t pos = text.find(tag, 0);
    while (pos != std::string::npos) {
        const Fill with = fill();
        // Searching on from the end of the replacement, with the inserted flags set, keeps a fill
        // that contains its own tag from looping forever.
        const size_t next = with ? text.replace(pos, tag.size(), *with) : pos + tag.size();
        if (once)
            return;
        pos = text.find(tag, next);
    }
}

// Replaces every numbered tag of the prefix: the fill receives the number,
// or nullopt when the digits are missing, too many or not closed by ">".
void replaceNumberedTag(TagText& text, const std::string& prefix,
                        const std::function<Fill(std::optional<int32_t>)>& fill)
{
    size_t pos = text.find(prefix, 0);
    while (pos != std::string::npos) {
        // The digit loop may read one digit past kTagDigitLimit, so a run that is too long ends
        // with digits above the limit and is refused below. The int64 accumulator holds ten digits
        // without overflow. Digits that a replacement inserted stop the run.
        size_t end = pos + prefix.size();
        int64_t number = 0;
        size_t digits = 0;
        while (end < text.size() && digits <= kTagDigitLimit && !text.isInserted(end) && text.at(end) >= '0' &&
               text.at(end) <= '9') {
            number = number * 10 + (text.at(end) - '0');
            ++digits;
            ++end;
        }
        std::optional<int32_t> value;
        // Nine digits at most keep the number within int32 (999999999). Example: "<PL#12>" gives
        // 12 and the span ends after '>'. "<PL#12 " gives nullopt, and the span covers only
        // "<PL#12", so a fill that returns a text replaces just that part.
        if (digits > 0 && digits <= kTagDigitLimit && end < text.size() && !text.isInserted(end) &&
            text.at(end) == '>') {
            value = static_cast<int32_t>(number);
            ++end;
        }
        const Fill with = fill(value);
        // A refused tag is searched past at its digits, so that occurrence is never re-examined.
        const size_t next = with ? text.replace(pos, end - pos, *with) : end;
        pos = text.find(prefix, next);
    }
}

std::string fixedText(const char* field, size_t width)
{
    // strnlen stops at the width, so a name field that fills its array with no terminator still
    // gives exactly `width` characters.
    return std::string(field, strnlen(field, width));
}

std::string numberText(int32_t n)
{
    return std::to_string(n);
}

// Names. Unknown ids name the first record of their table; an empty table
// gives nothing.
bool isPlayer(int32_t index)
{
    // The bounds test every player fill makes before indexing db_players; the name helpers below
    // do no check of their own.
    return index >= 0 && static_cast<size_t>(index) < db_players.size();
}

std::string playerName(int32_t index)
{
    // Uses the record's own getFullName, while playerFullName joins the raw fixed-width fields
    // with one space.
    return db_players[static_cast<size_t>(index)].getFullName();
}

std::string playerFullName(int32_t index)
{
    const CPlayer& p = db_players[static_cast<size_t>(index)];
    return fixedText(p.ms_firstName, sizeof p.ms_firstName) + " " + fixedText(p.ms_surname, sizeof p.ms_surname);
}

std::string playerSurname(int32_t index)
{
    const CPlayer& p = db_players[static_cast<size_t>(index)];
    return fixedText(p.ms_surname, sizeof p.ms_surname);
}

// First name and surname for the nationalities that go by both, else the
// surname.
std::string playerShortName(int32_t index)
{
    const CPlayer& p = db_players[static_cast<size_t>(index)];
    return p.isNamedFirstNameFirst() ? playerFullName(index) : playerSurname(index);
}

Fill clubName(int32_t id)
{
    // The empty-table test comes first because the index lookup is used directly as a subscript. A
    // nullopt result leaves the tag in the text.
    if (db_teams.empty())
        return std::nullopt;
    const CTeam& t = db_teams[static_cast<size_t>(getTeamIndex(id))];
    return fixedText(t.ms_name, sizeof t.ms_name);
}

// The name fill of an international side for a news tag.
Fill countryTag(int32_t id)
{
    if (db_countries.empty())
        return std::nullopt;
    const CCountry& c = db_countries[static_cast<size_t>(getCountryIndex(id))];
    return fixedText(c.ms_name, sizeof c.ms_name);
}

Fill competitionName(int32_t id)
{
    if (db_competitions.empty())
        return std::nullopt;
    const CCompetition& c = db_competitions[static_cast<size_t>(getCompetitionIndex(id))];
    return fixedText(c.ms_name, sizeof c.ms_name);
}

Fill groundName(int32_t id)
{
    if (db_grounds.empty())
        return std::nullopt;
    const CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(id))];
    return fixedText(g.ms_name, sizeof g.ms_name);
}

std::string staffFullName(const CStaff& s)
{
    return fixedText(s.ms_firstName, sizeof s.ms_firstName) + " " + fixedText(s.ms_surname, sizeof s.ms_surname);
}

// The result line of a match found by id among the finished matches, else
// among today's.
Fill matchResultText(int32_t id)
{
    // Finished matches are searched before today's, null pointers are skipped, and the first match
    // with the id wins.
    for (const std::vector<CMatch*>* list : {&db_archivedMatches, &db_matches}) {
        for (const CMatch* m : *list) {
            if (m && m->mi_id == id)
                return std::string(m->getResultText());
        }
    }
    return std::nullopt;
}

const char* seriesTypeWord(int32_t type)
{
    switch (type) {
    case 0: return "test";
    case 1: return "one day";
    case 2: return "T20";
    case 3: return "triangular";
    default: return "ERROR";
    }
}

// The tour at the index, or nothing for an index outside the tours.
const CTour* tourAt(int32_t index)
{
    // Unlike the name helpers, tours are looked up by position in db_tours, not by id, so range is
    // tested here.
    if (index < 0 || static_cast<size_t>(index) >= db_tours.size())
        return nullptr;
    return &db_tours[static_cast<size_t>(index)];
}

// The count of the tour's matches in words ("3 unofficial One Day
// Internationals"); the tour index when the sides or format fit no wording.
std::string tourMatchCountText(const CTour& tour, int32_t index)
{
    // Rows: full sides, 'A' sides, youth sides; columns: the format.
    static const char* const one[3][3] = {
        {"one Test Match", "one One Day International", "one T20 International"},
        {"one unofficial Test Match", "one unofficial One Day International", "one T20 match"},
        {"one Youth Test Match", "one Youth One Day International", "one Youth T20 match"},
    };
    static const char* const several[3][3] = {
        {"%d Test matches", "%d One Day Internationals", "%d T20 Internationals"},
        {"%d unofficial Test matches", "%d unofficial One Day Internationals", "%d T20 matches"},
        {"%d Youth Test matches", "%d Youth One Day Internationals", "%d Youth T20 Internationals"},
    };
    // Side ids are banded by hundreds: both below 100 gives full sides, both below 200 'A' sides,
    // both below 300 youth sides. Example: host 105 and visitor 40 give level 1. Any id of 300 or
    // more leaves the level at -1.
    int level = -1;
    if (tour.mi_host < 100 && tour.mi_visitor < 100)
        level = 0;
    else if (tour.mi_host < 200 && tour.mi_visitor < 200)
        level = 1;
    else if (tour.mi_host < 300 && tour.mi_visitor < 300)
        level = 2;
    // A level or format outside the tables falls back to the bare tour index, so the text never
    // indexes past the arrays.
    if (level < 0 || tour.mi_format < 0 || tour.mi_format > 2)
        return numberText(index);
    const int32_t count = tour.matchCount();
    if (count == 1)
        return one[level][tour.mi_format];
    char text[64];
    // Example: level 1, format 1 and three matches give "3 unofficial One Day Internationals". A
    // count of 0 also takes the plural form.
    std::snprintf(text, sizeof text, several[level][tour.mi_format], static_cast<int>(count));
    return text;
}

// The closing sentence of a tour summary: a word on the young players of
// second and youth sides, else the rankings movement when both sides are in
// the rankings of the tour's format, else " ".
std::string tourRankInfoText(const CTour& tour)
{
    // The same id bands as tourMatchCountText: any side of 100 or more ends here, and a youth-band
    // side picks the first sentence.
    if (tour.mi_host > 99 || tour.mi_visitor > 99) {
        if (tour.mi_host > 199 || tour.mi_visitor > 199)
            return "The future of cricket looks bright in both of these countries";
        return "Various players made good claims for a spot in the full side in the future";
    }
    // The rankings competition id is picked by the format; a format outside 0 to 2 gives -1, and
    // the sentence is then a single space.
    const int32_t table = tour.mi_format == 0 ? 500 : tour.mi_format == 1 ? 501 : tour.mi_format == 2 ? 509 : -1;
    // The existence check keeps getCompetitionIndex from resolving an absent rankings table to
    // some other record.
    if (table < 0 || !competitionExists(table))
        return " ";
    const CCompetition& rankings = db_competitions[static_cast<size_t>(getCompetitionIndex(table))];
    if (!rankings.hasTeam(tour.mi_host) || !rankings.hasTeam(tour.mi_visitor))
        return " ";
    return rankingMovementText(tour);
}

// The "<PLF#" tag of a tour leader; without one (-1) the marker of an
// unknown player, as a tag of a negative index would not parse.
std::string leaderTag(int32_t player)
{
    // The marker matches the one the player tags use for an unknown index.
    if (player < 0)
        return "-Error#13-";
    return makePlayerTag(0, player, PLAYER_TAG_FULL_NAME);
}

// The subjects of the message's entry list, in list order.
struct EntryLists {
    std::vector<int32_t> players;
    std::vector<int32_t> clubs;
    std::vector<int32_t> countries;
    std::vector<int32_t> staff;
    std::vector<int32_t> events;
    std::vector<int32_t> matches;
};

EntryLists gatherEntries(CCoachMessage& m)
{
    EntryLists lists;
    // Entries are read in list order, and the message's slots are written as a side effect. The
    // first player goes to mi_player1 and every later one to mi_side3, so the last later one
    // stays. Clubs and countries share mi_side1/mi_side2, so a country entry after a club
    // overwrites the club's slot.
    for (const CNewsEntry& entry : m.mv_entries) {
        const int32_t v = entry.mi_value;
        switch (entry.mi_kind) {
        case NEWS_ENTRY_PLAYER:
            (lists.players.empty() ? m.mi_player1 : m.mi_side3) = v;
            lists.players.push_back(v);
            break;
        case NEWS_ENTRY_CLUB: {
            // The entry value is normalized to the id of the record that getTeamIndex resolves it
            // to; with no teams the raw value is kept.
            const int32_t id = db_teams.empty() ? v : db_teams[static_cast<size_t>(getTeamIndex(v))].mi_id;
            (lists.clubs.empty() ? m.mi_side1 : m.mi_side2) = id;
            lists.clubs.push_back(id);
            break;
        }
        case NEWS_ENTRY_COUNTRY:
            (lists.countries.empty() ? m.mi_side1 : m.mi_side2) = v;
            lists.countries.push_back(v);
            break;
        case NEWS_ENTRY_STAFF: {
            const int32_t id = db_staff.empty() ? v : db_staff[static_cast<size_t>(getStaffIndex(v))].mi_id;
            (lists.staff.empty() ? m.mi_number1 : m.mi_number2) = id;
            lists.staff.push_back(id);
            break;
        }
        case NEWS_ENTRY_EVENT: {
            int32_t id = v;
            // For message kinds 6001 and 6002 the event value is stored unconverted; for the rest
            // it becomes a competition record's id.
            if (m.mi_kind != 6001 && m.mi_kind != 6002 && !db_competitions.empty())
                id = db_competitions[static_cast<size_t>(getCompetitionIndex(v))].mi_id;
            // Each event overwrites mi_competition, so "<c>" names the last listed event, while
            // "<c1>" and "<to>" name the first.
            m.mi_competition = id;
            lists.events.push_back(id);
            break;
        }
        case NEWS_ENTRY_MATCH:
            m.mi_match = v;
            lists.matches.push_back(v);
            break;
        default:
            break;
        }
    }
    return lists;
}

} // namespace

std::string expandNewsTags(CCoachMessage& m, std::string input, int32_t& linkKind, int32_t& linkValue)
{
    // Reset first, so a text with no linking tag reports no link.
    linkKind = NEWS_LINK_NONE;
    linkValue = -1;
    auto link = [&linkKind, &linkValue](int32_t kind, int32_t value) {
        linkKind = kind;
        linkValue = value;
    };
    // Must run before any pass: the slot tags below read fields that gatherEntries has just filled
    // from the entry list.
    const EntryLists lists = gatherEntries(m);
    // Every tag is matched against original characters only, so names inserted by one pass are
    // never re-read as tags by a later pass.
    TagText text(std::move(input));

    // Player tags.
    auto playerTag = [&](std::string (*name)(int32_t)) {
        // Builds the numbered-tag fill for a name helper. A malformed tag or an out-of-range index
        // is replaced by the marker and clears the link, instead of being left in the text.
        return [&, name](std::optional<int32_t> index) -> Fill {
            if (!index || !isPlayer(*index)) {
                link(NEWS_LINK_NONE, -1);
                return std::string("-Error#13-");
            }
            link(NEWS_LINK_PLAYER, *index);
            return name(*index);
        };
    };
    // "<PL#" and "<PLF#" cannot match each other's text, since the character after "<PL" differs.
    replaceNumberedTag(text, "<PL#", playerTag(playerName));
    replaceNumberedTag(text, "<PLF#", playerTag(playerFullName));

    // Fixed squad sizes, not read from any record; the link is cleared so the number is not
    // treated as a link.
    replaceTag(text, "<SQUAD_SIZE_HOME_TEST>", [&]() -> Fill {
        link(NEWS_LINK_NONE, -1);
        return std::string("14");
    });
    for (const char* tag : {"<SQUAD_SIZE_TOUR_TEST>", "<SQUAD_SIZE_ODI>", "<SQUAD_SIZE_WORLDCUP>", "<SQUAD_SIZE_T20>"}) {
        replaceTag(text, tag, [&]() -> Fill {
            link(NEWS_LINK_NONE, -1);
            return std::string("16");
        });
    }
    // A malformed "<GR#" tag is left as it is rather than marked. A well-formed one clears the
    // link instead of setting a ground link.
    replaceNumberedTag(text, "<GR#", [&](std::optional<int32_t> id) -> Fill {
        if (!id)
            return std::nullopt;
        link(NEWS_LINK_NONE, -1);
        return groundName(*id);
    });

    // Clubs of the entry list.
    const char* clubTags[3] = {"<t1>", "<t2>", "<t3>"};
    const char* clubMarkers[3] = {"-ERROR#10-", "-ERROR#11-", "-ERROR#12-"};
    for (size_t k = 0; k < 3; ++k) {
        // The k-th club listed in the entries, or a marker of its own when fewer than k+1 clubs
        // were listed.
        replaceTag(text, clubTags[k], [&, k]() -> Fill {
            if (lists.clubs.size() <= k)
                return std::string(clubMarkers[k]);
            // The link takes mi_side1 or mi_side2 for the first two tags and the list entry for
            // the third, while the name always comes from the list.
            const int32_t id = k == 0 ? m.mi_side1 : k == 1 ? m.mi_side2 : lists.clubs[2];
            link(NEWS_LINK_CLUB, id);
            return clubName(lists.clubs[k]);
        });
    }
    // A side id of 1000 and above is a club, below it an international side.
    auto sideOf = [&](int32_t id) -> Fill {
        const bool club = id >= 1000;
        link(club ? NEWS_LINK_CLUB : NEWS_LINK_COUNTRY, id);
        return club ? clubName(id) : countryTag(id);
    };
    // These two read mi_player1 and mi_competition as side ids; with the side's table empty the
    // tag stays in the text.
    replaceTag(text, "<t1r>", [&]() { return sideOf(m.mi_player1); });
    replaceTag(text, "<t2r>", [&]() { return sideOf(m.mi_competition); });

    // Players of the entry list.
    struct ListedPlayerTag {
        const char* tag;
        size_t position;
        std::string (*name)(int32_t);
        const char* marker;
    };
    const ListedPlayerTag listed[] = {
        {"<p1>", 0, playerSurname, "-Error#13-"},
        {"<p2>", 1, playerSurname, "-Error#14-"},
        {"<p1full>", 0, playerFullName, "-Error#15-"},
        {"<p2full>", 1, playerFullName, "-Error#16-"},
    };
    // The row is captured by reference; this works because replaceTag calls the fill only before
    // the loop moves on.
    for (const ListedPlayerTag& row : listed) {
        replaceTag(text, row.tag, [&]() -> Fill {
            if (lists.players.size() <= row.position || !isPlayer(lists.players[row.position]))
                return std::string(row.marker);
            link(NEWS_LINK_PLAYER, lists.players[row.position]);
            return row.name(lists.players[row.position]);
        });
    }

    // Staff of the entry list.
    struct StaffTag {
        const char* tag;
        size_t position;
        bool full;
        const char* marker;
    };
    const StaffTag staffTags[] = {
        {"<m1full>", 0, true, "-Error#17-"},
        {"<m1short>", 0, false, "-Error#18-"},
        {"<m2full>", 1, true, "-Error#19-"},
        {"<m2short>", 1, false, "-Error#20-"},
    };
    // Staff tags link to the resolved record's mi_id, so an unknown id links to whichever record
    // the lookup returns.
    for (const StaffTag& row : staffTags) {
        replaceTag(text, row.tag, [&]() -> Fill {
            if (lists.staff.size() <= row.position || db_staff.empty())
                return std::string(row.marker);
            // Staff entries were already normalized to record ids in gatherEntries; this looks
            // them up a second time.
            const CStaff& s = db_staff[static_cast<size_t>(getStaffIndex(lists.staff[row.position]))];
            link(NEWS_LINK_STAFF, s.mi_id);
            return row.full ? staffFullName(s) : fixedText(s.ms_surname, sizeof s.ms_surname);
        });
    }

    // Players of the slots. An unknown first player has no marker of its
    // own: it takes the marker of an unknown player tag.
    struct SlotPlayerTag {
        const char* tag;
        const int32_t* slot;
        bool full;
        const char* marker;
    };
    const SlotPlayerTag slotTags[] = {
        {"<pm1>", &m.mi_player1, false, "-Error#13-"},     {"<pm2>", &m.mi_player2, false, "-error#21-"},
        {"<pm3>", &m.mi_player3, false, "-error#22-"},     {"<pm1full>", &m.mi_player1, true, "-Error#13-"},
        {"<pm2full>", &m.mi_player2, true, "-error#21-"},  {"<pm3full>", &m.mi_player3, true, "-error#22-"},
    };
    // The pm tags read the message slots directly, so a slot set by gatherEntries or set before
    // the call counts alike. The short form shows the first name too for players whose nationality
    // uses it.
    for (const SlotPlayerTag& row : slotTags) {
        replaceTag(text, row.tag, [&]() -> Fill {
            if (!isPlayer(*row.slot)) {
                link(NEWS_LINK_NONE, -1);
                return std::string(row.marker);
            }
            link(NEWS_LINK_PLAYER, *row.slot);
            return row.full ? playerFullName(*row.slot) : playerShortName(*row.slot);
        });
    }

    // A negative ground id or an empty grounds table gives the marker.
    replaceTag(text, "<ground>", [&]() -> Fill {
        if (m.mi_ground < 0 || db_grounds.empty())
            return std::string("-error#32-");
        link(NEWS_LINK_GROUND, m.mi_ground);
        return groundName(m.mi_ground);
    });
    const int32_t* sideSlots[3] = {&m.mi_side1, &m.mi_side2, &m.mi_side3};
    const char* sideTags[3] = {"<tm1>", "<tm2>", "<tm3>"};
    // Each tm tag names the side in its slot through sideOf. When the table is empty it gets the
    // marker instead of staying in the text.
    for (size_t k = 0; k < 3; ++k) {
        replaceTag(text, sideTags[k], [&, k]() -> Fill {
            const Fill name = sideOf(*sideSlots[k]);
            return name ? name : Fill(std::string("-error#33-"));
        });
    }
    // Names mi_competition, the last event the entry list set.
    replaceTag(text, "<c>", [&]() -> Fill {
        if (db_competitions.empty())
            return std::string("-error#34-");
        link(NEWS_LINK_EVENT, m.mi_competition);
        return competitionName(m.mi_competition);
    });
    // The asterisk is added when mb_flag is false. Example: 57 with the flag clear gives "57*".
    replaceTag(text, "<psc1>", [&]() -> Fill { return numberText(m.mi_number1) + (m.mb_flag ? "" : "*"); });
    // Both tags print mi_number2 unchanged and set no link.
    for (const char* tag : {"<pm1wi>", "<num>"})
        replaceTag(text, tag, [&]() -> Fill { return numberText(m.mi_number2); });
    // mi_player2 is read as a tour index here. An index outside the tours leaves the tag in the
    // text.
    replaceTag(text, "<tourmatchcounttype>", [&]() -> Fill {
        const CTour* tour = tourAt(m.mi_player2);
        if (!tour)
            return std::nullopt;
        return tourMatchCountText(*tour, m.mi_player2);
    });

    // Events of the entry list.
    replaceTag(text, "<c1>", [&]() -> Fill {
        // "<c1>" and "<to>" both name the first listed event, each with its own marker.
        if (lists.events.empty() || db_competitions.empty())
            return std::string("-error#23-");
        link(NEWS_LINK_EVENT, lists.events[0]);
        return competitionName(lists.events[0]);
    });
    // "<to1>" reads mi_number2 and "<to2>" reads mi_number1 as competition ids. Neither has a
    // marker, so with no competitions both tags stay.
    replaceTag(text, "<to1>", [&]() -> Fill {
        if (db_competitions.empty())
            return std::nullopt;
        link(NEWS_LINK_EVENT, m.mi_number2);
        return competitionName(m.mi_number2);
    });
    replaceTag(text, "<to2>", [&]() -> Fill {
        if (db_competitions.empty())
            return std::nullopt;
        link(NEWS_LINK_EVENT, m.mi_number1);
        return competitionName(m.mi_number1);
    });
    replaceTag(text, "<to>", [&]() -> Fill {
        if (lists.events.empty() || db_competitions.empty())
            return std::string("-error#24-");
        link(NEWS_LINK_EVENT, lists.events[0]);
        return competitionName(lists.events[0]);
    });
    // The host is looked up in the tournaments table using the first event's id; a host of -1 gets
    // the same marker as an empty list.
    replaceTag(text, "<toh>", [&]() -> Fill {
        if (lists.events.empty() || db_tournaments.empty())
            return std::string("-error#25-");
        const CTournament& t = db_tournaments[static_cast<size_t>(getTournamentIndex(lists.events[0]))];
        if (t.mi_host == -1)
            return std::string("-error#25-");
        link(NEWS_LINK_EVENT, lists.events[0]);
        return countryTag(t.mi_host);
    });
    // The seven country slots behind "<nat1>" to "<nat7>", in that order; none is checked beyond
    // the table being non-empty.
    const int32_t* natSlots[7] = {&m.mi_side1,   &m.mi_side2,   &m.mi_player1, &m.mi_number2,
                                  &m.mi_player2, &m.mi_player3, &m.mi_ground};
    for (int k = 0; k < 7; ++k) {
        // The tag number is 1-based, so slot 0 is "<nat1>".
        const std::string tag = "<nat" + std::to_string(k + 1) + ">";
        replaceTag(text, tag, [&, k]() -> Fill {
            if (db_countries.empty())
                return std::nullopt;
            link(NEWS_LINK_COUNTRY, *natSlots[k]);
            return countryTag(*natSlots[k]);
        });
    }
    replaceTag(text, "<tgrp>", [&]() -> Fill {
        // Only 0 to 7 map to a letter. Example: 2 gives "Group C".
        if (m.mi_number1 < 0 || m.mi_number1 > 7)
            return std::string("-error#35-");
        return std::string("Group ") + static_cast<char>('A' + m.mi_number1);
    });
    // How many of a group go through, in words, from the tournament's stages.
    replaceTag(text, "<tgrpthrough>", [&]() -> Fill {
        if (lists.events.empty() || !tournamentExists(lists.events[0]))
            return std::string("-error#36-");
        static const char* const kWords[] = {"no", "one", "two", "three", "four", "five", "six", "seven", "eight"};
        // The tournament is fetched by index after tournamentExists has accepted the id.
        const int32_t through = getTournament(getTournamentIndex(lists.events[0])).sidesThroughEachGroup();
        // Counts outside 1 to 8 get the marker, so the word table is indexed only from 1 to 8.
        if (through < 1 || through > 8)
            return std::string("-error#36-");
        return std::string(kWords[through]);
    });
    // Passed `once`, so only the first occurrence is replaced. When mi_side3 is not 1 to 4 that
    // occurrence stays and no later one is tried.
    replaceTag(
        text, "<exppos>",
        [&]() -> Fill {
            switch (m.mi_side3) {
            case 1: return std::string("win");
            case 2: return std::string("achieve a midtable position in");
            case 3: return std::string("avoid relegation from");
            case 4: return std::string("achieve a respectable position in");
            default: return std::nullopt;
            }
        },
        true);
    const char* countryTags[2] = {"<n1>", "<n2>"};
    const char* countryMarkers[2] = {"-error#26-", "-error#27-"};
    // The first and second listed countries, each with its own marker when the list is shorter or
    // the table is empty.
    for (size_t k = 0; k < 2; ++k) {
        replaceTag(text, countryTags[k], [&, k]() -> Fill {
            if (lists.countries.size() <= k || db_countries.empty())
                return std::string(countryMarkers[k]);
            link(NEWS_LINK_COUNTRY, lists.countries[k]);
            return countryTag(lists.countries[k]);
        });
    }
    // Both injury tags describe the first listed player only.
    replaceTag(text, "<injurylength>", [&]() -> Fill {
        if (lists.players.empty() || !isPlayer(lists.players[0]))
            return std::string("-error#28-");
        return std::string(db_players[static_cast<size_t>(lists.players[0])].getInjuryLengthText());
    });
    replaceTag(text, "<injurydesc>", [&]() -> Fill {
        if (lists.players.empty() || !isPlayer(lists.players[0]) || db_injuries.empty())
            return std::string("-error#29-");
        const CInjury& injury =
            db_injuries[static_cast<size_t>(getInjuryIndex(db_players[static_cast<size_t>(lists.players[0])].mi_injuryId))];
        return fixedText(injury.ms_name, sizeof injury.ms_name);
    });
    // The series score, the leading side's wins first.
    replaceTag(text, "<series_result>", [&]() -> Fill {
        // The larger win count is printed first. Example: wins 1 and 3 give "3-1"; a tie of 2 and
        // 2 gives "2-2".
        if (lists.events.empty() || db_series.empty())
            return std::string("-error#30-");
        const CSeries& series = db_series[static_cast<size_t>(getSeriesIndex(lists.events[0]))];
        link(NEWS_LINK_EVENT, lists.events[0]);
        const int32_t lead = series.mi_wins1 > series.mi_wins2 ? series.mi_wins1 : series.mi_wins2;
        const int32_t trail = series.mi_wins1 > series.mi_wins2 ? series.mi_wins2 : series.mi_wins1;
        return numberText(lead) + "-" + numberText(trail);
    });
    // The format word comes from mi_side3 and the link from mi_number1; no record is read.
    replaceTag(text, "<series_type2>", [&]() -> Fill {
        link(NEWS_LINK_EVENT, m.mi_number1);
        return std::string(seriesTypeWord(m.mi_side3));
    });
    replaceTag(text, "<series_type>", [&]() -> Fill {
        if (lists.events.empty() || db_series.empty())
            return std::string("-error#31-");
        link(NEWS_LINK_EVENT, lists.events[0]);
        return std::string(seriesTypeWord(db_series[static_cast<size_t>(getSeriesIndex(lists.events[0]))].mi_format));
    });
    replaceTag(text, "<partnershippos>", [&]() -> Fill { return numberText(m.mi_number1); });
    replaceTag(text, "<recpos>", [&]() -> Fill { return numberText(m.mi_variant); });
    // 0 and 1 are written in words. Any other value is printed as a number, e.g. 5 gives "5
    // catches".
    replaceTag(text, "<catches>", [&]() -> Fill {
        if (m.mi_variant == 0)
            return std::string("no catches");
        if (m.mi_variant == 1)
            return std::string("one catch");
        return numberText(m.mi_variant) + " catches";
    });
    replaceTag(text, "<wickets>", [&]() -> Fill {
        if (m.mi_number2 == 0)
            return std::string("no wickets");
        if (m.mi_number2 == 1)
            return std::string("one wicket");
        return numberText(m.mi_number2) + " wickets";
    });
    replaceTag(text, "<numx>", [&]() -> Fill { return numberText(m.mi_player3); });
    replaceTag(text, "<numw>", [&]() -> Fill { return numberText(m.mi_player2); });
    replaceTag(text, "<numz>", [&]() -> Fill { return numberText(m.mi_class); });
    replaceTag(text, "<ISL>", []() -> Fill { return std::string("IPL"); });
    replaceTag(text, "<partnershipruns>", [&]() -> Fill { return numberText(m.mi_number2); });
    // Two tags with the same prefix do not clash, because a shorter tag is matched only as a whole
    // string, with its closing '>'.
    replaceTag(text, "<class>", [&]() -> Fill {
        // mi_class is preferred, with mi_side3 as the fallback when mi_class is 0. Example: class
        // 0 and side3 7 give the short-format name.
        const int32_t matchClass = m.mi_class != 0 ? m.mi_class : m.mi_side3;
        switch (matchClass) {
        case 1: return std::string("first class");
        case 2: return std::string("test");
        case 3: return std::string("list A");
        case 4: return std::string("one day international");
        case 7: return std::string(g_newsShortFormatName);
        case 8: return std::string(g_newsShortFormatName) + " International";
        default: return "Error " + numberText(m.mi_side3);
        }
    });
    // The link tags insert fixed captions and set the link to what each caption opens.
    replaceTag(text, "<linktomatch>", [&]() -> Fill {
        link(NEWS_LINK_MATCH, m.mi_match);
        return std::string("(scorecard)");
    });
    // No link is set here. A match id found in neither list prints "error".
    replaceTag(text, "<matchdesc>", [&]() -> Fill {
        link(NEWS_LINK_NONE, -1);
        const Fill result = matchResultText(m.mi_match);
        return result ? result : Fill(std::string("error"));
    });
    replaceTag(text, "<recordpagelink>", [&]() -> Fill {
        link(NEWS_LINK_RECORDS, m.mi_player2);
        return std::string("(records page)");
    });
    replaceTag(text, "<iplauctionlink>", [&]() -> Fill {
        link(NEWS_LINK_SCREEN, 303);
        return std::string("(view auction details)");
    });
    replaceTag(text, "<MANOPTSCR>", [&]() -> Fill {
        link(NEWS_LINK_SCREEN, 5116);
        return std::string("(set job options)");
    });
    // The link reported is the one from the last fill that called link, across all passes in the
    // order above.
    return text.text();
}

namespace {

std::string playerTagOf(int32_t player)
{
    // Inserts a player tag, not a name. This function's own TagText never expands it, since
    // inserted text is never matched.
    return makePlayerTag(0, player, PLAYER_TAG_NAME);
}

// The players' tags joined by ", ", or with " and " before the last one.
std::string joinPlayerTags(const std::vector<int32_t>& players, bool andBeforeLast)
{
    std::string out;
    for (size_t k = 0; k < players.size(); ++k) {
        // Example: three players with andBeforeLast give "A, B and C", and without it "A, B, C".
        // One player gives just the tag, and none gives an empty text.
        if (k > 0)
            out += andBeforeLast && k + 1 == players.size() ? " and " : ", ";
        out += playerTagOf(players[k]);
    }
    return out;
}

// The squad-change sentence of a side; the second style joins with "and"
// and draws its no-change wording.
Fill squadChangeText(int32_t sideId, int32_t format, bool secondStyle)
{
    // The country is looked up before any squad comparison; with no countries the tag stays.
    if (db_countries.empty())
        return std::nullopt;
    // diffSquad fills the called-in and dropped lists for the given format.
    CSquadChanges changes;
    db_countries[static_cast<size_t>(getCountryIndex(sideId))].diffSquad(format, changes);
    // The first style keeps a trailing ". " so that further text can follow. The second style has
    // no final stop.
    if (changes.mvi_calledIn.empty() && changes.mvi_dropped.empty()) {
        if (!secondStyle)
            return std::string("An unchanged squad was announced. ");
        // The second style picks its wording from a random draw: "No changes..." when the draw is
        // 1 or 2, otherwise "An unchanged...".
        const int draw = randomDraw(5);
        return std::string(draw == 1 || draw == 2 ? "No changes to the squad were made"
                                                  : "An unchanged squad was announced");
    }
    std::string out;
    if (changes.mvi_calledIn.size() == 1)
        out += playerTagOf(changes.mvi_calledIn[0]) + " was added to the squad. ";
    else if (changes.mvi_calledIn.size() > 1)
        out += "The following players were added to the squad: " + joinPlayerTags(changes.mvi_calledIn, secondStyle) +
               ". ";
    // In the second style a single dropped player's sentence has no full stop, and the list of
    // several has none either.
    if (changes.mvi_dropped.size() == 1) {
        out += playerTagOf(changes.mvi_dropped[0]) +
               (secondStyle ? " was removed from the squad" : " was dropped from the squad.");
    } else if (changes.mvi_dropped.size() > 1) {
        out += " The following players were removed from the squad: " +
               joinPlayerTags(changes.mvi_dropped, secondStyle);
        if (!secondStyle)
            out += ". ";
    }
    return out;
}

// The side's squad of the format, the captain marked.
Fill fullSquadText(int32_t sideId, int32_t formatSlot)
{
    if (db_countries.empty())
        return std::nullopt;
    // Any slot other than 0 and 1 picks the third squad, so out-of-range values never index past
    // the squads.
    const int32_t format = formatSlot == 0 ? 0 : formatSlot == 1 ? 1 : 2;
    const CCountry& side = db_countries[static_cast<size_t>(getCountryIndex(sideId))];
    std::string out;
    for (size_t k = 0; k < side.mi_squads[format].size(); ++k) {
        const int32_t player = side.mi_squads[format][k];
        if (k > 0)
            out += ", ";
        out += playerTagOf(player);
        // A player who is the side's captain for that format is followed by " (cap)".
        if (player == side.mi_captains[format])
            out += " (cap)";
    }
    return out;
}

// The sides the user's coach runs, when the message's first side is his
// post; " " otherwise.
std::string controlledSidesText(CCoachMessage& m)
{
    // Reads the first coach record only.
    if (db_coaches.empty())
        return " ";
    const CCoach& coach = db_coaches[0];
    int32_t secondId = 0;
    int32_t youthId = 0;
    bool second = false;
    bool youth = false;
    // The side must be the coach's own post: below 1000 as a country, 1000 and above as a club.
    // Any other side gives a single space.
    if (m.mi_side1 < 1000 && m.mi_side1 == coach.mi_countryPost) {
        // The 100 and 200 offsets are stripped to reach the senior id, so any band of the same
        // nation gives the same result. Example: 112 gives senior 12, second side 112 and youth
        // side 212.
        int32_t senior = m.mi_side1;
        if (senior >= 200 && senior < 300)
            senior -= 200;
        else if (senior >= 100 && senior < 200)
            senior -= 100;
        secondId = senior + 100;
        youthId = senior + 200;
        second = countryExists(secondId);
        youth = countryExists(youthId);
    } else if (m.mi_side1 >= 1000 && m.mi_side1 == coach.mi_club && !db_teams.empty()) {
        // Clubs band by 10000 from the parent team's id. Example: parent 1200 gives 11200 and
        // 21200.
        const int32_t senior = db_teams[static_cast<size_t>(getTeamIndex(m.mi_side1))].getParentTeamId();
        secondId = senior + 10000;
        youthId = senior + 20000;
        second = teamExists(secondId);
        youth = teamExists(youthId);
    } else {
        return " ";
    }
    // The tm tags are inserted text, so this pass leaves them for a later expandNewsTags on fresh
    // text.
    std::string out = "Teams you have to control: <tm1>";
    if (second) {
        // The slots are written only for sides that exist, so the tm2/tm3 tags placed below name
        // the sides found here.
        m.mi_side2 = secondId;
        out += " <tm2>";
    }
    if (youth) {
        m.mi_side3 = youthId;
        out += " <tm3>";
    }
    return out;
}

} // namespace

std::string expandSquadNewsTags(CCoachMessage& m, std::string input)
{
    // A separate pass set from expandNewsTags; it takes no link outputs and does not call
    // gatherEntries.
    TagText text(std::move(input));
    // Both squad tags use mi_side3 as the format and differ only in side and style.
    replaceTag(text, "<sqdnews1>", [&]() { return squadChangeText(m.mi_side1, m.mi_side3, false); });
    replaceTag(text, "<sqdnews2>", [&]() { return squadChangeText(m.mi_side2, m.mi_side3, true); });
    // Tour summaries; an index outside the tours leaves these tags.
    const CTour* tour = tourAt(m.mi_player2);
    // The tour is looked up once from mi_player2 and shared by all summary fills. Each wrapper
    // returns nullopt, leaving the tag, when the index is outside the tours.
    auto tourFill = [&](const std::function<std::string(const CTour&)>& make) {
        return [&, make]() -> Fill {
            if (!tour)
                return std::nullopt;
            return make(*tour);
        };
    };
    // The numeric arguments are statistic codes passed to the tour's leaderStatistic.
    replaceTag(text, "<tourmatchgames>", tourFill([](const CTour& t) { return std::string(t.venueText()); }));
    replaceTag(text, "<touroverall_mostruns_player>", tourFill([](const CTour& t) {
                   return leaderTag(t.leaderStatistic(2001));
               }));
    replaceTag(text, "<touroverall_mostruns_runs>",
               tourFill([](const CTour& t) { return numberText(t.leaderStatistic(2002)); }));
    replaceTag(text, "<touroverall_mostruns_average>", tourFill([](const CTour& t) {
                   const int32_t average = t.leaderStatistic(2003);
                   // -1 means no average; one of four strike-rate phrases is drawn at random
                   // instead.
                   if (average != -1)
                       return numberText(average);
                   static const char* const phrases[4] = {"a healthy strike rate", "a decent strike rate",
                                                          "a good strike rate", "a very good strike rate"};
                   return std::string(phrases[randomDraw(4)]);
               }));
    replaceTag(text, "<touroverall_mostwickets_player>", tourFill([](const CTour& t) {
                   return leaderTag(t.leaderStatistic(2301));
               }));
    replaceTag(text, "<touroverall_mostwickets_wickets>",
               tourFill([](const CTour& t) { return numberText(t.leaderStatistic(2302)); }));
    replaceTag(text, "<touroverall_mostwickets_average>",
               tourFill([](const CTour& t) { return numberText(t.leaderStatistic(2303)); }));
    replaceTag(text, "<toursummary_rankinfo>", tourFill(tourRankInfoText));
    replaceTag(text, "<squadfull1>", [&]() { return fullSquadText(m.mi_side1, m.mi_side3); });
    replaceTag(text, "<squadfull2>", [&]() { return fullSquadText(m.mi_side2, m.mi_side3); });
    replaceTag(text, "<matchdesc>", [&]() -> Fill {
        const Fill result = matchResultText(m.mi_match);
        return result ? result : Fill(std::string("error"));
    });
    const std::pair<const char*, int32_t> infoTags[] = {{"<PLINFO#", 1}, {"<PLINFF#", 0}, {"<PLINFT#", 2}};
    for (const auto& [prefix, mode] : infoTags) {
        // Lambdas may not capture structured bindings before C++20, so the mode is copied into a
        // plain variable first.
        const int32_t describeMode = mode;
        // The three prefixes differ from their fourth character on, so none matches another, and
        // none matches "<PL#". A malformed tag or unknown index gets the player marker.
        replaceNumberedTag(text, prefix, [describeMode](std::optional<int32_t> index) -> Fill {
            if (!index || !isPlayer(*index))
                return std::string("-Error#13-");
            return std::string(db_players[static_cast<size_t>(*index)].describe(describeMode));
        });
    }
    // The fill also writes mi_side2/mi_side3 when second or youth sides exist.
    replaceTag(text, "<CLUBSQDS>", [&]() -> Fill { return controlledSidesText(m); });
    replaceTag(text, "<date1>", [&]() -> Fill {
        CDate date;
        // mi_player3 is passed to makeCurrentSeasonDate, which fills the date.
        makeCurrentSeasonDate(m.mi_player3, date);
        return std::string(date.toText());
    });
    // Tags this pass inserted, such as player tags and tm tags, remain in the returned text for a
    // later expansion.
    return text.text();
}

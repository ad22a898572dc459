#pragma once
// News items and their posting. A producer fills one CNewsItem on its stack
// (its kind, the generic slots its kind's templates read, the entry list of
// the subjects it names) and posts it by value; the posting takes its own
// copy.
//
// A posted item is filed in the news list of each career coach it concerns
// (CCoach::mc_news, by the relevance test newsConcernsCoach), from which the
// coach's inbox messages are built; their texts come from the news templates
// (the rows of "news.txt" below, composed in career/news_templates.h) with
// their tags expanded (career/news_tags.h).

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

// Kinds of the entries of a news item's subject list.
enum : int32_t {
    NEWS_ENTRY_PLAYER = 1,      // player index
    NEWS_ENTRY_CLUB = 2,        // club id
    NEWS_ENTRY_COUNTRY = 3,     // international side id
    NEWS_ENTRY_STAFF = 4,       // staff id
    NEWS_ENTRY_EVENT = 5,       // competition, tournament or series id
    NEWS_ENTRY_MATCH = 6,       // match id
    NEWS_ENTRY_RECORDS = 11,    // records-store number * 1000 + row
};

// The value of the four marker members while unset.
constexpr int32_t kNewsUnset = -300;

// One subject named by a news item.
struct CNewsEntry {
    int32_t mi_kind = 0;
    int32_t mi_value = 0;
};

struct CNewsItem {
    int32_t mi_aux0 = 0;        // free slot, copied with the item
    int32_t mi_aux1 = 0;        // free slot, copied with the item
    int32_t mi_number1 = 0;     // score, group, competition id, partnership position ...
    uint8_t mb_flag = 0;        // score complete; 0 shows a not-out score with "*"
    int32_t mi_number2 = 0;     // wickets, count, partnership runs, competition id ...
    int32_t mi_player1 = 0;     // first player (index into db_players)
    int32_t mi_competition = 0; // competition, tournament or series id
    int32_t mi_side1 = 0;       // first side: club (1000 and above) or country id
    int32_t mi_side2 = 0;       // second side
    int32_t mi_ground = 0;      // ground id
    int32_t mi_match = 0;       // match id
    int32_t mi_player2 = 0;     // second player; also a tour index or a count
    int32_t mi_player3 = 0;     // third player; also a count or a season day
    int32_t mi_variant = 0;     // template variant; also a count
    int32_t mi_class = 0;       // match class; also a count
    int32_t mi_side3 = 0;       // third side; also a format index or a code
    int32_t mi_day = 0;         // the item's date
    int32_t mi_month = 0;
    int32_t mi_year = 0;
    std::vector<CNewsEntry> mv_entries; // the subjects, in order
    int32_t mi_kind = kNewsUnset;       // news kind: selects the headline template
    int32_t mi_spareA = kNewsUnset;
    int32_t mi_spareB = kNewsUnset;
    int32_t mi_bodyKind = kNewsUnset;   // copy of the kind: selects the body template

    // Back to a fresh item: every slot 0, no entries, the four markers -300.
    void initUndated();
    // A fresh item of the kind, dated tomorrow: the game date's day + 1 (not
    // carried into the next month), month and year.
    void setKindAndDate(int32_t kind);
    // A fresh item of the kind dated the calendar day after the game date
    // (across month and season ends); undated without a game state.
    void setKindDatedTomorrow(int32_t kind);
    // Copies every slot from mi_aux0 to mi_year and the entry list.
    void copyHeaderFrom(const CNewsItem& source);
    // Copies the whole item.
    void copyFrom(const CNewsItem& source);
    // Frees the entry list alone.
    void destroyTags();
    // Appends one subject to the entry list.
    void addEntry(int32_t kind, int32_t value);
    // Labels of the two answer buttons of a message of the item's kind; "-"
    // where the kind offers no such button.
    const char* acceptActionLabel() const;
    const char* declineActionLabel() const;
};

// The squad request kinds (6003..6007 and their variants): their messages
// wait for a squad to be submitted.
bool isSquadMessageKind(int32_t kind);

// Dates the item with today's game date (a day of 0 becomes 1), files it with
// every career coach it concerns, builds each one's message of the day and
// recounts the unread messages.
void postNews(CNewsItem item);
// Files an item that carries its own date. An item naming more than five
// subjects is filed with an empty entry list. `coaches` names the coaches
// (indices into db_coaches) to file it with, or is empty for every coach; a
// listed coach is still filtered by newsConcernsCoach. A coach listed twice
// receives the item once; an index that names no coach is logged and
// skipped. No message is built.
void postNewsToCoaches(CNewsItem item, std::vector<int32_t> coaches);
// The coaches (indices into db_coaches) whose club post is one of the clubs
// (ids above 0 only), in table order; a coach matching two of the clubs is
// listed twice.
std::vector<int32_t> coachesOfClubs(std::initializer_list<int32_t> clubs);

// Whether the item concerns the coach (index into db_coaches): club coaching
// news (kinds 1 and 7) not for coaches of clubs abroad nor about another
// club's affiliate; captaincy news by the side's standing and the coach's
// posts; match reports by the sides involved (every coach in the tournament
// modes 4 to 6); everything else every coach.
bool newsConcernsCoach(int32_t coach, const CNewsItem& item);

// The two texts of an inbox message, composed from the news templates with
// their tags expanded; defined with the templates (career/news_templates.cpp),
// since tag expansion reads the whole world.
struct CCoachMessage;
// The message's body: a body template of the kind with every tag expanded.
void composeNewsBody(int32_t kind, CCoachMessage& message);
// The message's headline: a headline template of the kind with its sentence
// tags expanded and, unless the kind is injury news, the player-information
// tag of its first listed player; its other tags stay for the news screen to
// expand word by word. Empties ms_extra. A kind of -300 leaves the message
// untouched.
void composeNewsHeadline(int32_t kind, CCoachMessage& message);

// Unread messages summed over every coach; recomputed by countUnreadMessages.
extern int32_t g_unreadMessages;
void countUnreadMessages();

// Whether the club (or the senior club of an 'A' or U19 side) is the club
// post of the user's coach.
bool isUserCoachTeam(int32_t clubId);

// The news templates of a database ("news.txt"), from which the messages
// are composed (career/news_templates.h).
//
// "news.txt" holds one template a line, five comma-separated fields: id,
// type (1 body, 2 headline), news kind, variant and the text. The text runs
// to the end of the line and may hold commas; it is normally quoted: a text
// field longer than two characters loses its first and last characters,
// whatever they are. There is no header and no comment syntax.

// One row of "news.txt".
struct CNewsTemplate {
    int32_t mi_type = 0;     // 1 body, 2 headline
    int32_t mi_kind = 0;     // news kind
    int32_t mi_variant = 0;  // 0 for kinds without variants
    int32_t mi_id = 0;       // the row's id: kept and saved, never used to pick
    std::string ms_text;     // the template, ending in one blank
};

constexpr int32_t kNewsBodyTemplate = 1;
constexpr int32_t kNewsHeadlineTemplate = 2;

// The longest text kept from a row and the longest number field; longer
// fields are cut, and a line longer than kNewsLineLimit is read to its end
// and cut there.
constexpr size_t kNewsTextLimit = 1023;
constexpr size_t kNewsNumberLimit = 254;
constexpr size_t kNewsLineLimit = 4 * 256 + kNewsTextLimit + 8;

// Clears db_newsTemplates and reads "%s/news.txt" from the folder g_useMirror
// chooses, one row per line; a line without its four number fields is
// skipped with a log line. False only when the file does not open.
bool readNewsFile();

#pragma once
// Staff members and career coaches.
//
// Every coach of the world is a CStaff in db_staff; clubs and international
// sides name their coach by staff id. A career coach (the user's, or another
// coach who lives through the career with news and messages) is a CCoach in
// db_coaches: a CStaff part whose id is also present in db_staff, his news
// items not yet turned into messages, an inbox of at most 50 messages, his
// duty settings and the option values the career screens keep with him.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "world/news.h"
#include "data/date.h"

class ByteReader;
class ByteWriter;

// ---------------------------------------------------------------------------
// Results records

// Format groups of a results record: multi-day, one-day, twenty-over.
constexpr int kCoachRecordGroups = 3;
constexpr int kCoachRecordCounters = 12;

// Counters of one format group; the six after COACH_NO_RESULT are kept and
// saved but no rule here changes them.
enum : int {
    COACH_PLAYED = 0,
    COACH_WON = 1,
    COACH_TIED = 2,
    COACH_LOST = 3,
    COACH_DRAWN = 4,
    COACH_NO_RESULT = 5,
};

// The results of a career, or of one post: three groups of twelve counters,
// then the spells in post (used only in a career's record).
struct CCoachRecord {
    int32_t mi_results[kCoachRecordGroups][kCoachRecordCounters] = {};
    int32_t mi_longestSpell = 0;  // days
    int32_t mi_longestSide = 0;   // side id of the longest spell
    int32_t mi_currentSpell = 0;  // days in the present post
    int32_t mi_shortestSpell = 0; // days of the shortest completed spell, 0 none yet
    int32_t mi_shortestSide = 0;  // side id of the shortest spell
};

// Bytes of a results record's image: 41 int32 in member order.
constexpr size_t kCoachRecordImageSize = 164;
void writeCoachRecord(ByteWriter& out, const CCoachRecord& record);
void readCoachRecord(ByteReader& in, CCoachRecord& record);

// One post held by a staff member.
struct CStaffJob {
    int32_t mi_side = 0;      // club id (1000 and above) or country id
    CDate mo_start;           // the day he took the post
    CDate mo_end;             // the day he left it; all zero while he holds it
    CCoachRecord mc_results;  // results in this post (spells unused)

    CStaffJob();
};

// Bytes of a job row's image: side id, two dates, the results record.
constexpr size_t kStaffJobImageSize = 240;
void writeStaffJob(ByteWriter& out, const CStaffJob& job);
void readStaffJob(ByteReader& in, CStaffJob& job);

// One achievement: a competition won (or finished runner-up in), or a series
// won against a country.
struct CStaffAchievement {
    int32_t mi_side = 0;   // the side he coached
    int32_t mi_code = 0;   // below 2001 a competition id; 2001..3000 a Test series
                           // win over country code - 2000; above 3000 a one-day
                           // series win over country code - 3000
    uint8_t mb_won = 1;    // 1 won, 0 runner-up
    CDate mo_date;         // when it was recorded (its season names the trophy)

    // The competition's name, "Test series win over %s" or "ODI series win
    // over %s" with the country's name. Static buffer.
    const char* getText() const;
};

// Bytes of an achievement row's image: side, code, the flag byte and three
// zero bytes, the date.
constexpr size_t kStaffAchievementImageSize = 48;
void writeStaffAchievement(ByteWriter& out, const CStaffAchievement& achievement);
void readStaffAchievement(ByteReader& in, CStaffAchievement& achievement);

// ---------------------------------------------------------------------------
// Staff member

struct CStaff {
    int32_t mi_id = 0;             // staff id, 1 and up
    int32_t mi_employed = 0;       // 1 employed by a club or a country
    char ms_firstName[20] = {};
    char ms_surname[20] = {};
    int32_t mi_birthDay = 0;
    int32_t mi_birthMonth = 0;
    int32_t mi_birthYear = 0;
    int32_t mi_club = -1;          // club he coaches; -1 or 0 none
    int32_t mi_countryPost = -1;   // international side he coaches; -1 or 0 none
    int32_t mi_nationality = 0;    // country id
    int32_t mi_staffExtra = 0;     // kept and saved
    float mf_reputation = 0.0f;    // 0..100
    float mf_skill = 0.0f;         // 0..100
    int32_t mi_staffExtra2 = 0;    // kept and saved
    uint8_t mb_careerCoach = 0;    // 1 for the staff part of a CCoach and its db_staff twin
    CCoachRecord mc_career;
    std::vector<CStaffJob> mc_jobHistory;          // every post held, the current one last
    std::vector<CStaffAchievement> mc_achievements;

    CStaff();

    // Clears a results record: every counter and spell 0, except the fifth
    // and sixth further counters of the multi-day and one-day groups.
    static void clearCareer(CCoachRecord& record);

    // Age in whole years on the game date.
    int getAge() const;
    // "World Class", "Great", "Good", "Mediocre", "Poor" or "Bad" for the
    // skill; the reputation word reads every value of 88 or more as
    // "World Class".
    const char* getSkillWord() const;
    const char* getReputationWord() const;

    // The job record at an index of mc_jobHistory; an index outside the list
    // is logged and stops the program.
    CStaffJob& getJob(int32_t index);

    // Counts a result of a side he coaches: match type 1..9, result 1 won,
    // 2 lost, 3 tied, 4 drawn, any other no result. Wins and losses outside
    // youth and friendly matches (types 5, 6, 9) move reputation and skill.
    void recordResult(int32_t matchType, int32_t result);
    // The daily count: a day more in post (and the longest spell), or a
    // thousandth of reputation lost without a post.
    void countDayInPost();
    // Records the spell in post that is ending, with the side he leaves, as
    // the shortest when it is shorter than the shortest so far (or the first
    // one completed).
    void recordCompletedSpell(int32_t side);
    // Makes a retired staff member a new person in the same record: career and
    // job list cleared, new names for his nationality, new birth year,
    // reputation and skill. Id, nationality and achievements stay.
    void regenerate();

    // Leaving a post by choice: nothing while the side plays today or when
    // the db_staff record of his id holds no such post; otherwise the post is
    // vacated and the news told.
    void resignClubJob();
    void resignCountryJob();
    // The common end of a club post and of a country post, whatever the
    // reason.
    void vacateClubJob();
    void vacateCountryJob();

    // The staff member's block in a save file, field by field (the employed
    // flag twice, the lists, the career-coach flag last).
    void write(ByteWriter& out) const;
    // Reads a block written by write(); the lists are replaced. False when the
    // bytes end early or a count does not fit what is left.
    bool read(ByteReader& in);
};

// Bytes of a staff member's save block with both lists empty (each job adds
// 240, each achievement 48).
constexpr size_t kStaffSaveSize = 265;

// A club's name for 1000 and above, a country's for 1..999 (found with the
// id lookups), "-" below 1 or when the side's table is empty. Static text.
const char* getTeamOrCountryName(int32_t side);
const char* getTeamOrCountryNameForProfile(int32_t side);

// The job market's order: true when a's value is greater than b's.
bool compareStaffForJobMarket(const CStaff& a, const CStaff& b);

// The season-end retirement: every staff member who is not a career coach
// retires at random by age (60..64: 60 in 100, 65 and over: 80 in 100); his
// posts are vacated and he is regenerated.
void retireOldStaff();

// ---------------------------------------------------------------------------
// Career coach

struct CSearchResult;

// A criteria record of the player searches. Every coach keeps two: the player
// search screen's and the country screen's.
struct CCoachSettings {
    int32_t mi_leadA = 0;
    int32_t mi_leadB = 0;
    std::string ms_name;             // the surname must contain it; empty: any
    int32_t mi_nationality = 0;      // 0 or less: any
    int32_t mi_kept = 0;
    uint8_t mb_allowFlag1 = 0;
    uint8_t mb_allowFlag2 = 0;
    int32_t mi_ageGroup = 0;         // 0 all, 1 under 19, 2 under 27, 3 over 34
    uint8_t mb_allowFlag3 = 1;
    uint8_t mb_allowFlag4 = 1;
    uint8_t mb_allowFlag5 = 1;
    uint8_t mb_allowFlag6 = 1;
    // The sixteen flags below are stored in a save in this order.
    uint8_t mb_allowPosition[5] = {1, 1, 1, 1, 1};
    uint8_t mb_allowBowling[6] = {1, 1, 1, 1, 1, 1};
    uint8_t mb_allowNonBowlers = 1;
    uint8_t mb_allowKeepers = 1;
    uint8_t mb_allowInjured = 1;
    uint8_t mb_panelFlags[2] = {1, 1};
    std::vector<CSearchResult>* mp_results = nullptr;
};

// Bytes of a settings record in a save: three int32 and sixteen flags.
constexpr size_t kCoachSettingsSaveSize = 28;

// One message of a coach's inbox: the header of the news item it was built
// from (mi_aux0 holding the message id), its kind, its texts and flags.
struct CCoachMessage {
    int32_t mi_aux0 = 0;           // message id
    int32_t mi_aux1 = 0;
    int32_t mi_number1 = 0;
    uint8_t mb_flag = 0;
    int32_t mi_number2 = 0;
    int32_t mi_player1 = 0;
    int32_t mi_competition = 0;
    int32_t mi_side1 = 0;
    int32_t mi_side2 = 0;
    int32_t mi_ground = 0;
    int32_t mi_match = 0;
    int32_t mi_player2 = 0;
    int32_t mi_player3 = 0;
    int32_t mi_variant = 0;
    int32_t mi_class = 0;
    int32_t mi_side3 = 0;
    int32_t mi_day = 0;
    int32_t mi_month = 0;
    int32_t mi_year = 0;
    std::vector<CNewsEntry> mv_entries;
    int32_t mi_kind = 0;           // news kind
    std::string ms_body;
    std::string ms_extra;          // the outcome of an answer
    std::string ms_headline;
    uint8_t mb_needsAnswer = 0;
    uint8_t mb_read = 0;
    uint8_t mb_answered = 0;
    uint8_t mb_firstAnswer = 0;    // the first answer button is offered
    uint8_t mb_secondAnswer = 0;   // the second answer button is offered

    // Copies the item's slots from mi_aux0 to mi_year and its entry list.
    void copyHeaderFrom(const CNewsItem& item);

    // Every screen reads the two texts through these. The one-line headline
    // (the inbox row, the auto-simulation's list) is ms_body, the body
    // template expanded whole when the message was built; the story under
    // the list is ms_headline, whose tags the news screen expands into
    // links. An answer's outcome (ms_extra) takes the story's place once
    // there is one; a save keeps an empty outcome as "-", no outcome either.
    const std::string& headlineText() const { return ms_body; }
    const std::string& storyText() const
    {
        return ms_extra.empty() || ms_extra == "-" ? ms_headline : ms_extra;
    }
};

// The last message id given.
extern int32_t g_messageCounter;

// Inbox order: true when b awaits an answer and a does not (a needs none or
// has one). The news screen lists the inbox from its end, so the questions
// still to answer stand at the top of the list.
bool compareCoachMessages(const CCoachMessage& a, const CCoachMessage& b);

// Duty settings: [job kind][side level][duty].
constexpr int kDutyJobKinds = 2;     // 0 international side, 1 club
constexpr int kDutySideLevels = 3;   // 0 senior, 1 'A' or 2nd XI, 2 U19
constexpr int kDuties = 6;           // 0..2 the matches of that format, 3..5 further duties
// A duty: 0 the coach does it, 1 shared with his assistant, 2 delegated.
enum : int32_t {
    DUTY_SELF = 0,
    DUTY_SHARED = 1,
    DUTY_DELEGATED = 2,
};

// The most messages a coach's inbox holds.
constexpr size_t kMaxCoachMessages = 50;

// The coach's option bytes: 0 to 3 are the once-a-day flags (day begun, club
// screen, player search and country screen visited; the day clears them),
// then the two options the coach screen shows: 1 when clubs with a vacancy
// offer him their job (the new game sets it), and 1 when he follows auctions
// he is not part of.
constexpr int kCoachOptionBytes = 6;
constexpr int kCoachOptionReceiveJobOffers = 4;
constexpr int kCoachOptionFollowOtherAuctions = 5;

struct CCoach : CStaff {
    std::vector<CNewsItem> mc_news;          // filed and not yet turned into messages
    std::vector<CCoachMessage> mc_messages;  // the inbox, at most kMaxCoachMessages
    int32_t mi_dutySettings[kDutyJobKinds][kDutySideLevels][kDuties];
    uint8_t mb_options[kCoachOptionBytes] = {};
    // Each screen that remembers its settings in the coach has a block of its
    // own: saved flag 0 until the screen is first left.
    // The country screen: page, view, the view chooser's item, the sort key,
    // the list's scroll and the filter criteria; the contract-list byte is
    // set by the answer to the central-contracts request.
    uint8_t mb_countryScreenSaved = 0;
    uint8_t mb_contractListShown = 0;
    int32_t mi_countryScreenChooser = 0;
    int32_t mi_countryScreenSortKey = 0;
    int32_t mi_countryScreenScroll = 0;
    int32_t mi_countryScreenPage = 0;
    int32_t mi_countryScreenView = 0;
    // The club screen.
    uint8_t mb_teamScreenSaved = 0;
    int32_t mi_teamScreenTab = 0;
    int32_t mi_teamScreenView = 0;
    int32_t mi_teamScreenSortIndex = 0;
    int32_t mi_teamScreenViewIndex = 0;
    // The player search screen.
    uint8_t mb_searchSaved = 0;
    int32_t mi_searchView = 0;
    int32_t mi_searchDataView = 0;
    int32_t mi_searchSortIndex = 0;
    int32_t mi_searchScroll = 0;
    CCoachSettings mc_settingsA;             // the player search screen's criteria
    CCoachSettings mc_settingsB;             // the country screen's criteria
    uint8_t mb_lastFlags[3] = {1, 0, 1};

    CCoach();

    // The setting of a duty (0..5) for a side: 0, 1 or 2; -1 for another duty,
    // a side of an unknown kind or a side that does not exist.
    int getDutySetting(int32_t duty, int32_t side) const;
    // Hands a duty for a side to the assistant (setting 2).
    void delegateDuty(int32_t duty, int32_t side);

    // Turns the news items dated that day into inbox messages (oldest message
    // out when the inbox is full), then orders the inbox.
    void buildDayMessage(int32_t day, int32_t month, int32_t year);

    // The coach's block in a save file, field by field.
    void write(ByteWriter& out) const;
    // Reads a block written by write(); the lists are replaced. False when the
    // bytes end early or a count does not fit what is left.
    bool read(ByteReader& in);
};

// Bytes of a coach's save block with every list empty; each job adds 240,
// each achievement 48, each news item 65 and each message 1182, plus 8 for
// every entry of an item or message.
constexpr size_t kCoachSaveSize = 466;
constexpr size_t kCoachNewsItemSaveSize = 65;
constexpr size_t kCoachMessageSaveSize = 1182;

// The user's coach: his record in db_coaches, or null while there is no game
// state or mi_userCoach names no coach. Every screen and career step that
// acts for the user finds him here.
CCoach* userCoach();
// His index in db_coaches; -1 when userCoach() is null.
int32_t userCoachIndex();

// Who runs a side. A club is run by the coach of its senior club, an
// international side by the coach of its senior side; in a custom series the
// series' first match decides.
bool isTeamControlledByCoach(int32_t side, int32_t coach);
bool isTeamControlledByAnyCoach(int32_t side);
// Some coach runs the side and does the duty himself (setting 0).
bool isDutyHandledByCoach(int32_t side, int32_t duty);
// Some coach runs the side and does the duty himself or shares it.
bool isDutySharedWithCoach(int32_t side, int32_t duty);
// 2 when no coach runs the side; 8 when the duty is not -1 and either
// negative or not done by the user's coach himself; otherwise 7.
int getUserDutyState(int32_t duty, int32_t side);

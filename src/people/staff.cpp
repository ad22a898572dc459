#include "people/staff.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "world/cricket.h"
#include "competitions/custom_series.h"
#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/name_lists.h"
#include "platform/log.h"
#include "platform/random.h"

int32_t g_messageCounter = 0;

namespace {

// The format group of a match type: 0 multi-day (1, 3, 5), 1 one-day (2, 4,
// 6), 2 twenty-over (7, 8, 9); -1 for any other type.
int formatGroupOf(int32_t matchType)
{
    switch (matchType) {
    case 1:
    case 3:
    case 5:
        return 0;
    case 2:
    case 4:
    case 6:
        return 1;
    case 7:
    case 8:
    case 9:
        return 2;
    default:
        return -1;
    }
}

// The counter a result adds to.
int resultCounterOf(int32_t result)
{
    switch (result) {
    case 1:
        return COACH_WON;
    case 2:
        return COACH_LOST;
    case 3:
        return COACH_TIED;
    case 4:
        return COACH_DRAWN;
    default:
        return COACH_NO_RESULT;
    }
}

// The rating words by band; with an open top every value of 88 or more is
// "World Class", otherwise a value above 100 is "Bad".
const char* ratingWord(float value, bool openTop)
{
    if (value >= 88.0f && (openTop || value <= 100.0f))
        return "World Class";
    if (value >= 75.0f && value < 88.0f)
        return "Great";
    if (value >= 60.0f && value < 75.0f)
        return "Good";
    if (value >= 40.0f && value < 60.0f)
        return "Mediocre";
    if (value >= 20.0f && value < 40.0f)
        return "Poor";
    return "Bad";
}

// The name member of a competition record, once the record carries one.
template <class T>
const char* competitionNameOf(const T& competition)
{
    if constexpr (requires { competition.ms_name; })
        return competition.ms_name;
    else
        return "-";
}

// Whether a side id names an existing club or international side.
bool sideExists(int32_t side)
{
    if (side >= 1000)
        return teamExists(side);
    if (side >= 1)
        return countryExists(side);
    return false;
}

// The index of a duty setting's side level for a side: [0][level] for an
// international side, [1][level] for a club; false when the side does not
// exist or is of an unknown kind.
bool dutySlotOf(int32_t side, int& jobKind, int& level)
{
    if (side >= 1000) {
        if (!teamExists(side))
            return false;
        switch (getTeam(getTeamIndex(side)).getKind()) {
        case TEAM_KIND_SENIOR:
            level = 0;
            break;
        case TEAM_KIND_SECOND_XI:
            level = 1;
            break;
        case TEAM_KIND_U19:
            level = 2;
            break;
        default:
            return false;
        }
        jobKind = 1;
        return true;
    }
    if (!countryExists(side))
        return false;
    int32_t kind = getCountry(getCountryIndex(side)).mi_kind;
    if (kind < COUNTRY_KIND_SENIOR || kind > COUNTRY_KIND_U19)
        return false;
    jobKind = 0;
    level = kind;
    return true;
}

// The news kinds that ask for an answer and offer both answer buttons.
bool isTwoButtonKind(int32_t kind)
{
    switch (kind) {
    case 6003:
    case 6004:
    case 6005:
    case 6006:
    case 6007:
    case 60039:
    case 60041:
    case 60049:
    case 60059:
    case 60061:
    case 60069:
    case 600419:
    case 600619:
    case 11:
    case 25:
    case 7015:
    case 9600:
        return true;
    default:
        return false;
    }
}

// A text field of a message in a save: "-" in place of an empty text; a text
// too long for the field (limit characters or more) is cut to limit - 1
// characters, and with atTag the cut moves back before a tag ("<...>") it
// would split.
void writeMessageText(ByteWriter& out, const std::string& text, size_t width, size_t limit,
                      bool atTag = false)
{
    if (text.empty()) {
        out.chars("-", width);
        return;
    }
    size_t keep = text.size();
    if (keep >= limit) {
        keep = limit > 0 ? limit - 1 : 0;
        if (atTag) {
            size_t open = text.rfind('<', keep > 0 ? keep - 1 : 0);
            if (open != std::string::npos && open < keep) {
                size_t close = text.find('>', open);
                if (close == std::string::npos || close >= keep)
                    keep = open;
            }
        }
    }
    std::string shown = text.substr(0, keep);
    out.chars(shown.empty() ? "-" : shown.c_str(), width);
}

std::string readMessageText(ByteReader& in, size_t width)
{
    std::vector<char> buffer(width + 1);
    in.chars(buffer.data(), buffer.size(), width);
    return std::string(buffer.data());
}

constexpr size_t kMessageBodyWidth = 100;
constexpr size_t kMessageTextWidth = 500;
// Entries of an item or message kept when a save is read.
constexpr int32_t kSavedEntriesKept = 6;
// Entries of a message written into a save.
constexpr size_t kSavedMessageEntries = 5;

void writeEntries(ByteWriter& out, const std::vector<CNewsEntry>& entries, size_t limit)
{
    size_t count = std::min(entries.size(), limit);
    out.count(count);
    for (size_t i = 0; i < count; ++i) {
        out.i32(entries[i].mi_kind);
        out.i32(entries[i].mi_value);
    }
}

bool readEntries(ByteReader& in, std::vector<CNewsEntry>& entries)
{
    entries.clear();
    int32_t count = in.i32();
    if (!in.countFits(count, 8, "news entries count"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        CNewsEntry entry;
        entry.mi_kind = in.i32();
        entry.mi_value = in.i32();
        if (i < kSavedEntriesKept)
            entries.push_back(entry);
    }
    return in.ok();
}

// The texts of a message keep their own write and read: the writer puts "-"
// for an empty text and cuts an overlong one (a headline before a tag).
void messageText(ByteWriter& out, const std::string& text, size_t width, bool atTag = false)
{
    writeMessageText(out, text, width, width, atTag);
}
void messageText(ByteReader& in, std::string& text, size_t width, bool = false)
{
    text = readMessageText(in, width);
}

// The fixed part of a news item; its entries follow with their count.
template <class Io, class N> void newsItemFields(Io& io, N& item)
{
    io.field(item.mi_aux1);
    io.field(item.mi_number1);
    io.field(item.mb_flag);
    io.field(item.mi_number2);
    io.field(item.mi_player1);
    io.field(item.mi_competition);
    io.field(item.mi_side1);
    io.field(item.mi_side2);
    io.field(item.mi_side3);
    io.field(item.mi_day);
    io.field(item.mi_month);
    io.field(item.mi_year);
    io.field(item.mi_kind);
    io.field(item.mi_spareA);
    io.field(item.mi_spareB);
    io.field(item.mi_bodyKind);
}

// The fixed part of a message; its entries follow with their count.
template <class Io, class M> void messageFields(Io& io, M& message)
{
    io.field(message.mi_aux1);
    io.field(message.mi_number1);
    io.field(message.mb_flag);
    io.field(message.mi_number2);
    io.field(message.mi_player1);
    io.field(message.mi_competition);
    io.field(message.mi_side1);
    io.field(message.mi_side2);
    io.field(message.mi_side3);
    io.field(message.mi_day);
    io.field(message.mi_month);
    io.field(message.mi_year);
    io.field(message.mi_kind);
    io.field(message.mi_aux0);
    io.field(message.mi_match);
    io.field(message.mi_player2);
    io.field(message.mi_player3);
    io.field(message.mi_variant);
    io.field(message.mi_class);
    messageText(io, message.ms_body, kMessageBodyWidth);
    messageText(io, message.ms_extra, kMessageTextWidth);
    messageText(io, message.ms_headline, kMessageTextWidth, true);
    io.field(message.mb_needsAnswer);
    io.field(message.mb_read);
    io.field(message.mb_answered);
    io.field(message.mb_firstAnswer);
    io.field(message.mb_secondAnswer);
}

void writeNewsItemBlock(ByteWriter& out, const CNewsItem& item)
{
    newsItemFields(out, item);
    writeEntries(out, item.mv_entries, item.mv_entries.size());
}

bool readNewsItemBlock(ByteReader& in, CNewsItem& item)
{
    item.initUndated();
    newsItemFields(in, item);
    return readEntries(in, item.mv_entries);
}

void writeMessageBlock(ByteWriter& out, const CCoachMessage& message)
{
    messageFields(out, message);
    writeEntries(out, message.mv_entries, kSavedMessageEntries);
}

bool readMessageBlock(ByteReader& in, CCoachMessage& message)
{
    messageFields(in, message);
    return readEntries(in, message.mv_entries);
}

// The fields of a settings record that a save keeps.
template <class Io, class S> void settingsFields(Io& io, S& settings)
{
    io.field(settings.mi_leadA);
    io.field(settings.mi_leadB);
    io.field(settings.mi_nationality);
    io.field(settings.mb_allowPosition);
    io.field(settings.mb_allowBowling);
    io.field(settings.mb_allowNonBowlers);
    io.field(settings.mb_allowKeepers);
    io.field(settings.mb_allowInjured);
    io.field(settings.mb_panelFlags);
}

bool readJobList(ByteReader& in, std::vector<CStaffJob>& jobs)
{
    jobs.clear();
    const int32_t count = in.i32();
    if (!in.countFits(count, kStaffJobImageSize, "job history count"))
        return false;
    jobs.resize(static_cast<size_t>(count));
    for (CStaffJob& job : jobs)
        readStaffJob(in, job);
    return in.ok();
}

bool readAchievementList(ByteReader& in, std::vector<CStaffAchievement>& achievements)
{
    achievements.clear();
    const int32_t count = in.i32();
    if (!in.countFits(count, kStaffAchievementImageSize, "achievements count"))
        return false;
    achievements.resize(static_cast<size_t>(count));
    for (CStaffAchievement& achievement : achievements)
        readStaffAchievement(in, achievement);
    return in.ok();
}

void writeJobList(ByteWriter& out, const std::vector<CStaffJob>& jobs)
{
    out.count(jobs.size());
    for (const CStaffJob& job : jobs)
        writeStaffJob(out, job);
}

void writeAchievementList(ByteWriter& out, const std::vector<CStaffAchievement>& achievements)
{
    out.count(achievements.size());
    for (const CStaffAchievement& achievement : achievements)
        writeStaffAchievement(out, achievement);
}

// True when message a is older than message b: an earlier date, or the same
// date and a smaller message id.
bool isOlderMessage(const CCoachMessage& a, const CCoachMessage& b)
{
    if (a.mi_year != b.mi_year)
        return a.mi_year < b.mi_year;
    if (a.mi_month != b.mi_month)
        return a.mi_month < b.mi_month;
    if (a.mi_day != b.mi_day)
        return a.mi_day < b.mi_day;
    return a.mi_aux0 < b.mi_aux0;
}

} // namespace

// ---------------------------------------------------------------------------
// Results records and their rows

namespace {

// Padding, dates and names have no field() of their own: the writer and the
// reader each keep their own call.
template <size_t N> void nameField(ByteWriter& out, const char (&text)[N]) { writeCharField(out, text, N); }
template <size_t N> void nameField(ByteReader& in, char (&text)[N]) { readCharField(in, text, N); }

template <class Io, class R> void coachRecordFields(Io& io, R& record)
{
    io.field(record.mi_results);
    io.field(record.mi_longestSpell);
    io.field(record.mi_longestSide);
    io.field(record.mi_currentSpell);
    io.field(record.mi_shortestSpell);
    io.field(record.mi_shortestSide);
}

template <class Io, class J> void staffJobFields(Io& io, J& job)
{
    io.field(job.mi_side);
    dateField(io, job.mo_start);
    dateField(io, job.mo_end);
    coachRecordFields(io, job.mc_results);
}

template <class Io, class A> void staffAchievementFields(Io& io, A& achievement)
{
    io.field(achievement.mi_side);
    io.field(achievement.mi_code);
    io.field(achievement.mb_won);
    io.pad(3);
    dateField(io, achievement.mo_date);
}

// The head of a staff member's and a coach's save image: the id, the
// employment word (stored twice), the names and the birth date.
template <class Io, class S> void staffHeadFields(Io& io, S& s)
{
    io.field(s.mi_id);
    io.field(s.mi_employed);
    io.field(s.mi_employed);
    nameField(io, s.ms_firstName);
    nameField(io, s.ms_surname);
    io.field(s.mi_birthDay);
    io.field(s.mi_birthMonth);
    io.field(s.mi_birthYear);
}

// The posts, standing and results record, in both save images.
template <class Io, class S> void staffCareerFields(Io& io, S& s)
{
    io.field(s.mi_club);
    io.field(s.mi_countryPost);
    io.field(s.mi_nationality);
    io.field(s.mi_staffExtra);
    io.field(s.mf_reputation);
    io.field(s.mf_skill);
    io.field(s.mi_staffExtra2);
    coachRecordFields(io, s.mc_career);
}

} // namespace

void writeCoachRecord(ByteWriter& out, const CCoachRecord& record)
{
    coachRecordFields(out, record);
}

void readCoachRecord(ByteReader& in, CCoachRecord& record)
{
    coachRecordFields(in, record);
}

CStaffJob::CStaffJob()
{
    CStaff::clearCareer(mc_results);
}

void writeStaffJob(ByteWriter& out, const CStaffJob& job)
{
    staffJobFields(out, job);
}

void readStaffJob(ByteReader& in, CStaffJob& job)
{
    staffJobFields(in, job);
}

const char* CStaffAchievement::getText() const
{
    static char buffer[128];
    if (mi_code < 2001) {
        if (db_competitions.empty())
            return "-";
        return competitionNameOf(getCompetition(getCompetitionIndex(mi_code)));
    }
    const bool test = mi_code <= 3000;
    const int32_t country = mi_code - (test ? 2000 : 3000);
    const char* name = db_countries.empty() ? "-" : getCountry(getCountryIndex(country)).ms_name;
    snprintf(buffer, sizeof(buffer), test ? "Test series win over %.*s" : "ODI series win over %.*s",
             static_cast<int>(sizeof(CCountry::ms_name)), name);
    return buffer;
}

void writeStaffAchievement(ByteWriter& out, const CStaffAchievement& achievement)
{
    staffAchievementFields(out, achievement);
}

void readStaffAchievement(ByteReader& in, CStaffAchievement& achievement)
{
    staffAchievementFields(in, achievement);
}

// ---------------------------------------------------------------------------
// Staff member

CStaff::CStaff()
{
    clearCareer(mc_career);
}

void CStaff::clearCareer(CCoachRecord& record)
{
    for (int g = 0; g < kCoachRecordGroups; ++g) {
        for (int c = 0; c < kCoachRecordCounters; ++c) {
            // The fifth and sixth further counters of the multi-day and
            // one-day groups are left as they are.
            if (g < 2 && (c == COACH_NO_RESULT + 5 || c == COACH_NO_RESULT + 6))
                continue;
            record.mi_results[g][c] = 0;
        }
    }
    record.mi_longestSpell = 0;
    record.mi_longestSide = 0;
    record.mi_currentSpell = 0;
    record.mi_shortestSpell = 0;
    record.mi_shortestSide = 0;
}

int CStaff::getAge() const
{
    if (!g_cricket)
        return 0;
    const CDate& today = g_cricket->mo_date;
    int age = today.mi_year - mi_birthYear;
    if (today.mi_month < mi_birthMonth || (today.mi_month == mi_birthMonth && today.mi_day < mi_birthDay))
        --age;
    return age;
}

const char* CStaff::getSkillWord() const
{
    return ratingWord(mf_skill, false);
}

const char* CStaff::getReputationWord() const
{
    return ratingWord(mf_reputation, true);
}

CStaffJob& CStaff::getJob(int32_t index)
{
    if (index < 0 || static_cast<size_t>(index) >= mc_jobHistory.size()) {
        logMessage("Error: job %d outside the %d jobs of staff %d", index, static_cast<int>(mc_jobHistory.size()),
                   mi_id);
        std::abort();
    }
    return mc_jobHistory[static_cast<size_t>(index)];
}

void CStaff::recordResult(int32_t matchType, int32_t result)
{
    const int group = formatGroupOf(matchType);
    if (group >= 0) {
        const int counter = resultCounterOf(result);
        mc_career.mi_results[group][COACH_PLAYED] += 1;
        mc_career.mi_results[group][counter] += 1;
        if (!mc_jobHistory.empty()) {
            CCoachRecord& post = mc_jobHistory.back().mc_results;
            post.mi_results[group][COACH_PLAYED] += 1;
            post.mi_results[group][counter] += 1;
        }
    }
    // Youth and friendly matches leave the ratings alone.
    if (matchType == 5 || matchType == 6 || matchType == 9)
        return;
    if (result == 1) {
        mf_reputation *= 1.01f;
        mf_skill *= 1.005f;
    } else if (result == 2) {
        mf_reputation *= 0.99f;
        mf_skill *= 0.995f;
    }
}

void CStaff::countDayInPost()
{
    if (mi_club > 0 || mi_countryPost > 0) {
        mc_career.mi_currentSpell += 1;
        if (mc_career.mi_currentSpell > mc_career.mi_longestSpell) {
            mc_career.mi_longestSpell = mc_career.mi_currentSpell;
            mc_career.mi_longestSide = mi_countryPost > 0 ? mi_countryPost : mi_club;
        }
        // A spell still running is not compared with the shortest: that is
        // done when the spell ends (recordCompletedSpell).
        return;
    }
    float r = mf_reputation - mf_reputation / 1000.0f;
    mf_reputation = r < 0.0f ? 0.0f : r;
}

void CStaff::recordCompletedSpell(int32_t side)
{
    const int32_t spell = mc_career.mi_currentSpell;
    if (spell <= 0)
        return;
    if (mc_career.mi_shortestSide < 1 || mc_career.mi_shortestSpell <= 0 || spell < mc_career.mi_shortestSpell) {
        mc_career.mi_shortestSpell = spell;
        mc_career.mi_shortestSide = side;
    }
}

void CStaff::regenerate()
{
    clearCareer(mc_career);
    mc_jobHistory.clear();
    copyFieldText(ms_firstName, getRandomFirstName(mi_nationality));
    copyFieldText(ms_surname, getRandomSurname(mi_nationality));
    mi_birthYear = randomDraw(15) + 1963;
    mf_reputation = static_cast<float>(randomDraw(40) + 30);
    mf_skill = static_cast<float>(randomDraw(30) + 50);
}

void CStaff::write(ByteWriter& out) const
{
    staffHeadFields(out, *this);
    staffCareerFields(out, *this);
    writeJobList(out, mc_jobHistory);
    writeAchievementList(out, mc_achievements);
    out.u8(mb_careerCoach);
}

bool CStaff::read(ByteReader& in)
{
    mc_jobHistory.clear();
    mc_achievements.clear();
    staffHeadFields(in, *this);
    staffCareerFields(in, *this);
    if (!in.ok() || !readJobList(in, mc_jobHistory) || !readAchievementList(in, mc_achievements))
        return false;
    mb_careerCoach = in.u8();
    return in.ok();
}

const char* getTeamOrCountryName(int32_t side)
{
    if (side >= 1000) {
        if (db_teams.empty())
            return "-";
        return getTeam(getTeamIndex(side)).ms_name;
    }
    if (side >= 1) {
        if (db_countries.empty())
            return "-";
        return getCountry(getCountryIndex(side)).ms_name;
    }
    return "-";
}

const char* getTeamOrCountryNameForProfile(int32_t side)
{
    return getTeamOrCountryName(side);
}

namespace {

// A candidate's value in the job market.
float jobMarketValue(const CStaff& s)
{
    float value = static_cast<float>(s.mf_skill * 100.0f) * s.mf_reputation;
    if (s.mi_club > 0 || s.mi_countryPost > 0) {
        const int32_t spell = s.mc_career.mi_currentSpell;
        if (spell <= 10)
            value = -value;
        if (spell < 100)
            value /= 2.0f;
    }
    return value;
}

} // namespace

bool compareStaffForJobMarket(const CStaff& a, const CStaff& b)
{
    return jobMarketValue(a) > jobMarketValue(b);
}

void retireOldStaff()
{
    for (CStaff& staff : db_staff) {
        if (staff.mb_careerCoach != 0)
            continue;
        const int age = staff.getAge();
        int chance = 0;
        if (age >= 65)
            chance = 80;
        else if (age >= 60)
            chance = 60;
        if (randomDraw(100) >= chance)
            continue;
        if (staff.mi_club > 0)
            staff.vacateClubJob();
        if (staff.mi_countryPost > 0)
            staff.vacateCountryJob();
        staff.regenerate();
    }
}

// ---------------------------------------------------------------------------
// Career coach

void CCoachMessage::copyHeaderFrom(const CNewsItem& item)
{
    mi_aux0 = item.mi_aux0;
    mi_aux1 = item.mi_aux1;
    mi_number1 = item.mi_number1;
    mb_flag = item.mb_flag;
    mi_number2 = item.mi_number2;
    mi_player1 = item.mi_player1;
    mi_competition = item.mi_competition;
    mi_side1 = item.mi_side1;
    mi_side2 = item.mi_side2;
    mi_ground = item.mi_ground;
    mi_match = item.mi_match;
    mi_player2 = item.mi_player2;
    mi_player3 = item.mi_player3;
    mi_variant = item.mi_variant;
    mi_class = item.mi_class;
    mi_side3 = item.mi_side3;
    mi_day = item.mi_day;
    mi_month = item.mi_month;
    mi_year = item.mi_year;
    mv_entries = item.mv_entries;
}

bool compareCoachMessages(const CCoachMessage& a, const CCoachMessage& b)
{
    const bool aWaits = a.mb_needsAnswer != 0 && a.mb_answered == 0;
    const bool bWaits = b.mb_needsAnswer != 0 && b.mb_answered == 0;
    if (aWaits != bWaits)
        return bWaits;
    // Within each group the days follow each other (an answered question
    // goes back among the days of the others); a day keeps the order its
    // messages came in.
    if (a.mi_year != b.mi_year)
        return a.mi_year < b.mi_year;
    if (a.mi_month != b.mi_month)
        return a.mi_month < b.mi_month;
    return a.mi_day < b.mi_day;
}

CCoach::CCoach()
{
    mb_careerCoach = 1;
    for (auto& kind : mi_dutySettings) {
        for (int level = 0; level < kDutySideLevels; ++level) {
            for (int duty = 0; duty < kDuties; ++duty)
                kind[level][duty] = level == 0 ? DUTY_SELF : DUTY_DELEGATED;
        }
    }
}

int CCoach::getDutySetting(int32_t duty, int32_t side) const
{
    if (duty < 0 || duty >= kDuties)
        return -1;
    int jobKind;
    int level;
    if (!dutySlotOf(side, jobKind, level))
        return -1;
    return mi_dutySettings[jobKind][level][duty];
}

void CCoach::delegateDuty(int32_t duty, int32_t side)
{
    if (duty < 0 || duty >= kDuties)
        return;
    int jobKind;
    int level;
    if (!dutySlotOf(side, jobKind, level))
        return;
    mi_dutySettings[jobKind][level][duty] = DUTY_DELEGATED;
}

void CCoach::buildDayMessage(int32_t day, int32_t month, int32_t year)
{
    std::vector<CNewsItem> kept;
    for (CNewsItem& item : mc_news) {
        if (item.mi_day != day || item.mi_month != month || item.mi_year != year) {
            kept.push_back(std::move(item));
            continue;
        }
        CCoachMessage message;
        message.copyHeaderFrom(item);
        message.mi_aux0 = ++g_messageCounter;
        if (message.mv_entries.size() >= 6)
            message.mv_entries.resize(4);
        message.mi_kind = item.mi_kind;
        if (isTwoButtonKind(item.mi_kind)) {
            message.mb_needsAnswer = 1;
            message.mb_firstAnswer = 1;
            message.mb_secondAnswer = 1;
        } else if (item.mi_kind == 6008) {
            message.mb_needsAnswer = 1;
            message.mb_firstAnswer = 1;
        }
        composeNewsBody(item.mi_bodyKind, message);
        composeNewsHeadline(item.mi_kind, message);
        if (mc_messages.size() >= kMaxCoachMessages) {
            // The inbox is ordered by answers awaited, so the oldest message
            // is found by its date and id.
            auto oldest = std::min_element(mc_messages.begin(), mc_messages.end(), isOlderMessage);
            mc_messages.erase(oldest);
        }
        mc_messages.push_back(std::move(message));
    }
    mc_news = std::move(kept);
    std::stable_sort(mc_messages.begin(), mc_messages.end(), compareCoachMessages);
}

namespace {

// The head of a coach's save image: the staff head and the duty settings, of
// which the first three duties of each job kind and side level are stored.
template <class Io, class C> void coachHeadFields(Io& io, C& coach)
{
    staffHeadFields(io, coach);
    for (auto& kind : coach.mi_dutySettings) {
        for (auto& level : kind) {
            for (int duty = 0; duty < 3; ++duty)
                io.field(level[duty]);
        }
    }
}

// What follows the job and achievement lists, up to the news.
template <class Io, class C> void coachBodyFields(Io& io, C& coach)
{
    staffCareerFields(io, coach);
    io.field(coach.mb_careerCoach);
    // The option block: the option bytes, the country screen's flags and
    // three of its values, then the club screen's settings.
    io.field(coach.mb_options);
    io.field(coach.mb_countryScreenSaved);
    io.field(coach.mb_contractListShown);
    io.field(coach.mi_countryScreenChooser);
    io.field(coach.mi_countryScreenSortKey);
    io.field(coach.mi_countryScreenScroll);
    io.field(coach.mb_teamScreenSaved);
    io.field(coach.mi_teamScreenTab);
    io.field(coach.mi_teamScreenView);
    io.field(coach.mi_teamScreenSortIndex);
    io.field(coach.mi_teamScreenViewIndex);
    // The search screen's settings and the country screen's page and view.
    io.field(coach.mb_searchSaved);
    io.field(coach.mi_searchView);
    io.field(coach.mi_searchDataView);
    io.field(coach.mi_searchSortIndex);
    io.field(coach.mi_searchScroll);
    io.field(coach.mi_countryScreenPage);
    io.field(coach.mi_countryScreenView);
    settingsFields(io, coach.mc_settingsA);
    settingsFields(io, coach.mc_settingsB);
    io.field(coach.mb_lastFlags);
}

} // namespace

void CCoach::write(ByteWriter& out) const
{
    coachHeadFields(out, *this);
    writeJobList(out, mc_jobHistory);
    writeAchievementList(out, mc_achievements);
    coachBodyFields(out, *this);
    out.count(mc_news.size());
    for (const CNewsItem& item : mc_news)
        writeNewsItemBlock(out, item);
    out.count(mc_messages.size());
    for (const CCoachMessage& message : mc_messages)
        writeMessageBlock(out, message);
}

bool CCoach::read(ByteReader& in)
{
    mc_news.clear();
    mc_messages.clear();
    coachHeadFields(in, *this);
    if (!in.ok() || !readJobList(in, mc_jobHistory) || !readAchievementList(in, mc_achievements))
        return false;
    coachBodyFields(in, *this);

    // News items of at least 65 bytes each, then messages of at least 1182.
    int32_t count = in.i32();
    if (!in.countFits(count, kCoachNewsItemSaveSize, "news count"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        CNewsItem item;
        if (!readNewsItemBlock(in, item))
            return false;
        mc_news.push_back(std::move(item));
    }
    count = in.i32();
    if (!in.countFits(count, kCoachMessageSaveSize, "messages count"))
        return false;
    for (int32_t i = 0; i < count; ++i) {
        CCoachMessage message;
        if (!readMessageBlock(in, message))
            return false;
        mc_messages.push_back(std::move(message));
    }
    return in.ok();
}

// ---------------------------------------------------------------------------
// The user's coach

int32_t userCoachIndex()
{
    if (!g_cricket)
        return -1;
    const int32_t index = g_cricket->mi_userCoach;
    if (index < 0 || static_cast<size_t>(index) >= db_coaches.size())
        return -1;
    return index;
}

CCoach* userCoach()
{
    const int32_t index = userCoachIndex();
    return index < 0 ? nullptr : &db_coaches[static_cast<size_t>(index)];
}

// ---------------------------------------------------------------------------
// Who runs a side

bool isTeamControlledByCoach(int32_t side, int32_t coach)
{
    if (g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries) {
        if (customMatchCount() == 0)
            return false;
        const CCustomMatch& match = customMatchAt(0);
        if (side == match.mi_side1 && match.mb_userSide1 == 1)
            return true;
        if (side != match.mi_side2)
            return false;
        return match.mb_userSide2 != 0;
    }
    if (coach < 0 || coach >= getCoachCount() || !sideExists(side))
        return false;
    const CCoach& c = getCoach(coach);
    if (side >= 1000)
        return getTeam(getTeamIndex(side)).getParentTeamId() == c.mi_club;
    return getCountry(getCountryIndex(side)).getParentCountryId() == c.mi_countryPost;
}

bool isTeamControlledByAnyCoach(int32_t side)
{
    for (int32_t i = 0; i < getCoachCount(); ++i) {
        if (isTeamControlledByCoach(side, i))
            return true;
    }
    return false;
}

bool isDutyHandledByCoach(int32_t side, int32_t duty)
{
    if (duty < 0)
        return false;
    for (int32_t i = 0; i < getCoachCount(); ++i) {
        if (isTeamControlledByCoach(side, i) && getCoach(i).getDutySetting(duty, side) == DUTY_SELF)
            return true;
    }
    return false;
}

bool isDutySharedWithCoach(int32_t side, int32_t duty)
{
    if (duty < 0)
        return false;
    for (int32_t i = 0; i < getCoachCount(); ++i) {
        if (!isTeamControlledByCoach(side, i))
            continue;
        const int setting = getCoach(i).getDutySetting(duty, side);
        if (setting == DUTY_SELF || setting == DUTY_SHARED)
            return true;
    }
    return false;
}

int getUserDutyState(int32_t duty, int32_t side)
{
    if (!isTeamControlledByAnyCoach(side))
        return 2;
    if (duty != -1 && (duty < 0 || getCoach(0).getDutySetting(duty, side) != DUTY_SELF))
        return 8;
    return 7;
}

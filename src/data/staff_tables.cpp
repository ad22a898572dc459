/*
 * Reads the staff table from db200791.dbj or staff.csv into db_staff, writes it as text into
 * MIRROR, and makes random staff members. Both readers fill a CStaff and pass it to
 * appointAndAppend, which refuses an out-of-range id and clamps the numbers. It then seats the
 * member as coach of a named club or country whose post is vacant, draws missing ratings and
 * appends. Club ids the clubs table lacks are gathered for staffOfMissingClubs. staffNumberFields
 * keeps the binary layout the same for reading and writing.
 */
#include <algorithm>
#include "data/staff_tables.h"

#include <charconv>
#include <cstring>
#include <locale>
#include <string>
#include <vector>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/name_lists.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// The staff members of the last read who named a club the clubs table
// does not hold.
std::vector<StaffClub> g_staffOfMissingClubs;

// Width of a name field in db200791.dbj.
constexpr size_t kStaffNameField = 19;

// The fix-ups of a staff member read from a table, then the append: the
// employer's vacant post is his (otherwise the employer becomes -1), missing
// ratings are drawn, and the career starts empty.
void appointAndAppend(CStaff& staff)
{
    // The record index is the table size, so a refused member is logged under the index the next
    // kept one takes.
    const int32_t record = static_cast<int32_t>(db_staff.size());
    if (staff.mi_id < 0 || staff.mi_id >= kTableIdLimit) {
        logRecordRefused(record, "staff id %d outside 0..%d", staff.mi_id, kTableIdLimit - 1);
        return;
    }
    if (!tableHasRoom(db_staff.size()))
        return;
    const int32_t idMax = kTableIdLimit - 1;
    staff.mi_birthDay = checkedInt(staff.mi_birthDay, 1, 31, record, "birth day");
    staff.mi_birthMonth = checkedInt(staff.mi_birthMonth, 1, 12, record, "birth month");
    staff.mi_birthYear = checkedInt(staff.mi_birthYear, 1900, 2100, record, "birth year");
    staff.mi_nationality = checkedInt(staff.mi_nationality, 0, idMax, record, "nationality");
    staff.mi_staffExtra = checkedInt(staff.mi_staffExtra, -1000000, 1000000, record, "extra value");
    staff.mi_employed = checkedInt(staff.mi_employed, -1, 1, record, "employed");
    staff.mi_club = checkedInt(staff.mi_club, -1, idMax, record, "club");
    staff.mi_countryPost = checkedInt(staff.mi_countryPost, -1, idMax, record, "country post");
    staff.mf_reputation = checkedReal(staff.mf_reputation, 0.0f, 100.0f, 0.0f, record, "reputation");
    staff.mf_skill = checkedReal(staff.mf_skill, 0.0f, 100.0f, 0.0f, record, "skill");
    // Only an id above 0 names an employer. A known club that already has a coach leaves the
    // member at club -1 without entering the missing list; only an unknown club id is recorded
    // there.
    if (staff.mi_club > 0) {
        if (isTeamIdKnown(staff.mi_club) && getTeam(getTeamIndex(staff.mi_club)).mi_coach == -1) {
            CTeam& team = getTeam(getTeamIndex(staff.mi_club));
            team.mi_coach = staff.mi_id;
            team.mf_jobSecurity = 100.0f;
        } else {
            if (!isTeamIdKnown(staff.mi_club))
                g_staffOfMissingClubs.push_back({staff.mi_id, staff.mi_club});
            staff.mi_club = -1;
        }
    }
    // Countries follow the same rule as clubs, but an unknown country is not recorded anywhere.
    if (staff.mi_countryPost > 0) {
        if (countryExists(staff.mi_countryPost) && getCountry(getCountryIndex(staff.mi_countryPost)).mi_coach == -1) {
            CCountry& country = getCountry(getCountryIndex(staff.mi_countryPost));
            country.mi_coach = staff.mi_id;
            country.mf_jobSecurity = 100.0f;
        } else {
            staff.mi_countryPost = -1;
        }
    }
    // A rating of 0 or less is drawn afresh. This includes a negative or non-finite value that the
    // clamp above set to 0.
    if (staff.mf_reputation <= 0.0f)
        staff.mf_reputation = static_cast<float>(randomDraw(100));
    if (staff.mf_skill <= 0.0f)
        staff.mf_skill = static_cast<float>(randomDraw(100));
    staff.mb_careerCoach = 0;
    CStaff::clearCareer(staff.mc_career);
    db_staff.push_back(staff);
}

// A name for staff.csv: a comma or a line break in it would split the line,
// so each becomes a space.
std::string csvName(const char* name, size_t width)
{
    // strnlen bounds the name by its field, so a name filling the whole array needs no terminator.
    std::string text(name, strnlen(name, width));
    for (char& c : text) {
        if (c == ',' || c == '\n' || c == '\r')
            c = ' ';
    }
    return text;
}

// A real number in the shortest form of up to six significant digits, in the
// C locale.
std::string realText(float value)
{
    char buffer[32];
    // to_chars ignores the locale, so the decimal point is always '.'. The general format drops
    // trailing zeros, so 72.5f is written as "72.5".
    auto result = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::general, 6);
    return std::string(buffer, result.ptr);
}

} // namespace

bool textTableAtLineEnd()
{
    // The guarded look ahead first: a read that fails ends the table.
    if (!textTableHasMore())
        return false;
    // sgetc only peeks, so the following field read still meets the line end. A '\r' counts too,
    // so an empty CRLF line ends a table.
    const int c = g_dbStream.rdbuf()->sgetc();
    return c == '\n' || c == '\r';
}

namespace {

// The record's numbers after its id and the two names.
template <class Io, class S> void staffNumberFields(Io& io, S& staff)
{
    // The layout has two employed slots, one before and one after the club. Reading keeps the
    // second value; writing puts the same value in both.
    io.field(staff.mi_birthDay);
    io.field(staff.mi_birthMonth);
    io.field(staff.mi_birthYear);
    io.field(staff.mi_nationality);
    io.field(staff.mi_staffExtra);
    io.field(staff.mi_employed);
    io.field(staff.mi_club);
    io.field(staff.mi_employed);
    io.field(staff.mi_countryPost);
    io.field(staff.mf_reputation);
    io.field(staff.mf_skill);
}

} // namespace

void readStaffBinaryRecord(ByteReader& in, CStaff& staff)
{
    staff.mi_id = in.i32();
    readCharField(in, staff.ms_firstName, kStaffNameField);
    readCharField(in, staff.ms_surname, kStaffNameField);
    staffNumberFields(in, staff);
}

void writeStaffBinaryRecord(ByteWriter& out, const CStaff& staff)
{
    out.i32(staff.mi_id);
    writeCharField(out, staff.ms_firstName, kStaffNameField);
    writeCharField(out, staff.ms_surname, kStaffNameField);
    staffNumberFields(out, staff);
}

bool Read_StaffBinary()
{
    // Only the binary reader empties db_staff; Read_Staff appends to what is there. Both clear the
    // missing-club list, so it describes the latest read only.
    db_staff.clear();
    g_staffOfMissingClubs.clear();
    return readBinaryTable(tablePath("db200791.dbj"), TableWords("staff binary", "staffs binary"),
                           kStaffBinaryRecordSize, [](ByteReader& record, int32_t) {
                               CStaff staff;
                               readStaffBinaryRecord(record, staff);
                               appointAndAppend(staff);
                           });
}

bool Read_Staff()
{
    g_staffOfMissingClubs.clear();
    if (!openTextTable(tablePath("staff.csv"), "staff.csv"))
        return false;
    // An empty line, or one whose first field is empty, ends the table.
    while (textTableHasMore() && !textTableAtLineEnd()) {
        char first[kTextFieldSize];
        readTextField(first);
        if (first[0] == 0)
            break;
        CStaff staff;
        // Numbering from the table size gives the first line id 1 on an empty table. A refused
        // line takes no id, because the size does not grow.
        staff.mi_id = static_cast<int32_t>(db_staff.size()) + 1;
        copyFieldText(staff.ms_firstName, first);
        readTextFieldInto(staff.ms_surname);
        staff.mi_birthDay = readIntField();
        staff.mi_birthMonth = readIntField();
        staff.mi_birthYear = readIntField();
        staff.mi_nationality = readIntField();
        staff.mi_staffExtra = readIntField();
        staff.mi_employed = readIntField();
        staff.mi_club = readIntField();
        staff.mi_employed = readIntField();
        staff.mi_countryPost = readIntField();
        staff.mf_reputation = static_cast<float>(readRealField());
        // The last field reads to the line end. textLineWasShort is true when an earlier ',' field
        // already met that end.
        staff.mf_skill = static_cast<float>(readRealField('\n'));
        if (textLineWasShort()) {
            logRecordRefused(static_cast<int32_t>(db_staff.size()), "the line lacks fields");
            continue;
        }
        appointAndAppend(staff);
    }
    closeTextTable();
    return true;
}

bool Write_Staff()
{
    // From here on, readers take their tables from MIRROR. No id column is written, so Read_Staff
    // numbers the lines anew.
    g_useMirror = 1;
    if (!openMirrorTextOutput("staff.csv")) {
        logMessage("Error writing %s", mirrorTablePath("staff.csv").c_str());
        return false;
    }
    // The classic locale writes 1955 with no digit grouping; a "1,955" would split the field.
    g_dbOutStream.imbue(std::locale::classic());
    for (const CStaff& staff : db_staff) {
        g_dbOutStream << csvName(staff.ms_firstName, sizeof(staff.ms_firstName)) << ','
                      << csvName(staff.ms_surname, sizeof(staff.ms_surname)) << ',' << staff.mi_birthDay << ','
                      << staff.mi_birthMonth << ',' << staff.mi_birthYear << ',' << staff.mi_nationality << ','
                      << staff.mi_staffExtra << ',' << staff.mi_employed << ',' << staff.mi_club << ','
                      << staff.mi_employed << ',' << staff.mi_countryPost << ',' << realText(staff.mf_reputation)
                      << ',' << realText(staff.mf_skill) << '\n';
    }
    if (!closeTextOutput()) {
        logMessage("Error writing %s", mirrorTablePath("staff.csv").c_str());
        return false;
    }
    return true;
}

void generateRandomStaff(int32_t nationality, int32_t employer)
{
    CStaff staff;
    copyFieldText(staff.ms_firstName, getRandomFirstName(nationality));
    copyFieldText(staff.ms_surname, getRandomSurname(nationality));
    staff.mi_nationality = nationality;
    staff.mi_birthDay = randomDraw(27) + 1;
    staff.mi_birthMonth = randomDraw(12) + 1;
    staff.mi_birthYear = randomDraw(15) + 1955;
    // A new id is one above the highest in use, so it never names another
    // staff member even when the table's ids have gaps.
    int32_t highest = 0;
    for (const CStaff& other : db_staff)
        highest = std::max(highest, other.mi_id);
    // The guard keeps highest + 1 from overflowing. With ids 1, 2 and 7 the new id is 8, and an
    // empty table gives 1 because highest starts at 0.
    if (highest < INT32_MAX) {
        staff.mi_id = highest + 1;
    } else {
        // The highest id is taken: the lowest id no one holds (there are far
        // fewer staff than ids).
        std::vector<int32_t> ids;
        for (const CStaff& other : db_staff)
            ids.push_back(other.mi_id);
        std::sort(ids.begin(), ids.end());
        // The walk over the sorted ids stops at the first gap: for ids 1, 2 and 4, the id moves to
        // 2, then 3, then stops at 4, giving 3. Duplicates and ids below the candidate are passed
        // over.
        staff.mi_id = 1;
        for (int32_t id : ids) {
            if (id == staff.mi_id)
                ++staff.mi_id;
            else if (id > staff.mi_id)
                break;
        }
    }
    // With no employer, club and country post are 0. The readers also treat 0 as no employer,
    // since only ids above 0 name one.
    if (employer >= 1000) {
        staff.mi_employed = 1;
        staff.mi_club = employer;
    } else if (employer >= 0) {
        staff.mi_employed = 1;
        staff.mi_countryPost = employer;
    } else {
        staff.mi_employed = 0;
        staff.mi_club = 0;
        staff.mi_countryPost = 0;
    }
    staff.mb_careerCoach = 0;
    // A club hire takes both ratings from the club squad's average ability. Otherwise, skill is
    // the nationality's quality minus 20 plus a draw, so a quality of 60 gives 40 plus the draw.
    if (staff.mi_club > 0 && !db_teams.empty()) {
        const float ability = getTeam(getTeamIndex(staff.mi_club)).getSquadAverageAbility();
        staff.mf_skill = ability;
        staff.mf_reputation = ability;
    } else {
        const float quality = db_countries.empty() ? 0.0f : getCountry(getCountryIndex(nationality)).mf_quality;
        staff.mf_skill = static_cast<float>(randomDraw(10)) + (quality - 20.0f);
        staff.mf_reputation = static_cast<float>(randomDraw(30)) + 20.0f;
    }
    // Unlike the readers, this appointment replaces a coach already in post. A club or country
    // that does not exist keeps its id in the member's fields.
    if (employer >= 1000) {
        if (teamExists(employer)) {
            CTeam& team = getTeam(getTeamIndex(employer));
            team.mi_coach = staff.mi_id;
            team.mf_jobSecurity = 100.0f;
        } else {
            logMessage("New staff %d: club %d does not exist, no coach appointed", staff.mi_id, employer);
        }
    } else if (employer >= 0) {
        if (countryExists(employer)) {
            CCountry& country = getCountry(getCountryIndex(employer));
            country.mi_coach = staff.mi_id;
            country.mf_jobSecurity = 100.0f;
        } else {
            logMessage("New staff %d: country %d does not exist, no coach appointed", staff.mi_id, employer);
        }
    }
    db_staff.push_back(staff);
}

// Holds the members gathered since the latest Read_StaffBinary or Read_Staff began.
const std::vector<StaffClub>& staffOfMissingClubs()
{
    return g_staffOfMissingClubs;
}

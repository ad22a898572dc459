#pragma once
// The staff table of a database: "db200791.dbj" (binary) and "staff.csv"
// (text), and the making of a random staff member. Reading a staff member
// who names an employer also appoints him coach of that club or country
// when its post is vacant.

#include <cstddef>
#include <cstdint>
#include <vector>

class ByteReader;
class ByteWriter;
struct CStaff;

// True when the shared text stream stands at the end of a line (an empty
// first column).
bool textTableAtLineEnd();

// Bytes of a staff member in db200791.dbj.
constexpr size_t kStaffBinaryRecordSize = 86;

// One staff member's fields in db200791.dbj order (the id from the file; the
// names take at most 19 characters). No appointments.
void readStaffBinaryRecord(ByteReader& in, CStaff& staff);
void writeStaffBinaryRecord(ByteWriter& out, const CStaff& staff);

// Empties db_staff and reads "db200791.dbj" from the folder g_useMirror
// chooses. False only when the file does not open.
bool Read_StaffBinary();
// Reads "staff.csv" from the folder g_useMirror chooses, appending to
// db_staff; ids are numbered on from the table's size. False only when the
// file does not open.
bool Read_Staff();
// A staff member and the club he names as his employer.
struct StaffClub {
    int32_t staff = 0;
    int32_t club = 0;
};
// The staff members of the last read of the table who named a club the
// clubs table does not hold (their employing club became -1), so that the
// loader can tell a stray id from a club the clubs table lost.
const std::vector<StaffClub>& staffOfMissingClubs();

// Writes db_staff as "staff.csv" into MIRROR and sets g_useMirror to 1.
// False, after a log line, when the file cannot be written.
bool Write_Staff();

// Appends a new random staff member of the nationality. The employer is a
// club id (1000 and above), a country id (0 to 999) or negative for none; an
// employer that exists gets him as its coach.
void generateRandomStaff(int32_t nationality, int32_t employer);

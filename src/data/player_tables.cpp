/*
 * Loads and saves the player tables: the text table players.cd9, the fixed-width binary table
 * db240782.dbj, the pl_extra.csv extras and the db291299.dbj injuries. Each reader clears its
 * global table, fills a local record and applies fix-ups: a lone first name is moved to the
 * surname, low leadership is redrawn and second-nationality codes are decoded. It then clamps
 * every number with checkPlayerRanges, calls setLoadDefaults and appends the record with its table
 * index as id. The binary reader and writer share one field order through templates that take
 * either a ByteReader or a ByteWriter. Read_PlayerExtras scans db_players, so it must run after
 * the players are read, and applyPlayerExtras writes into the country and club tables.
 */
#include "data/player_tables.h"

#include <array>
#include <cstring>

#include "world/cricket.h"
#include "data/byte_io.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// The order of the twelve statistics blocks in db240782.dbj: each career
// block followed by its season block.
constexpr int kBinaryBlockOrder[12] = {0, 6, 1, 7, 2, 8, 3, 9, 4, 10, 5, 11};

// Widths of the character fields of db240782.dbj.
constexpr size_t kNameField = 20;
constexpr size_t kInitialsField = 6;
// The binary record's size depends on these widths, so changing one changes the byte layout the
// reader and writer must agree on.
constexpr size_t kInjuryNameField = 28;

// Island franchise club ids that the binary table does not carry over.
constexpr int32_t kDroppedIslTeamFirst = 4500;
// Inclusive bounds: an island club id from 4500 to 4599 is reset to 0 by the binary reader.
constexpr int32_t kDroppedIslTeamLast = 4599;

// Io is a ByteWriter in writeContractFields and a ByteReader in readContractFields, so one list of
// field() calls fixes the order for both directions. The order is the join date's five parts, then
// status, salary and years.
template <class Io, class C> void contractFields(Io& io, C& c)
{
    io.field(c.mc_dateJoined.mi_day);
    io.field(c.mc_dateJoined.mi_month);
    io.field(c.mc_dateJoined.mi_year);
    io.field(c.mc_dateJoined.mi_season);
    io.field(c.mc_dateJoined.mi_seasonDay);
    io.field(c.mi_status);
    io.field(c.mi_salary);
    io.field(c.mi_years);
}

void writeContractFields(ByteWriter& out, const CPlayerContract& c)
{
    contractFields(out, c);
}

void readContractFields(ByteReader& in, CPlayerContract& c)
{
    contractFields(in, c);
}

// The eighteen counts of a block from balls faced to ten-wicket matches, in
// declared order.
template <class Block>
auto blockCounts(Block& b)
{
    // The pointers follow Block's constness, so the same list serves the writer with a const block
    // and the reader with a mutable one. This is the binary file's order, which differs from the
    // text columns: balls faced comes first, and catches and stumpings come before fours and
    // sixes.
    return std::array{&b.mi_ballsFaced,    &b.mi_hundreds,       &b.mi_fifties,          &b.mi_catches,
                      &b.mi_stumpings,     &b.mi_fours,          &b.mi_sixes,            &b.mi_ballsBowled,
                      &b.mi_maidens,       &b.mi_runsConceded,   &b.mi_wickets,          &b.mi_bestWickets,
                      &b.mi_bestRuns,      &b.mi_bestMatchWickets, &b.mi_bestMatchRuns,  &b.mi_fourWickets,
                      &b.mi_fiveWickets,   &b.mi_tenWicketMatches};
}

// Only the first entry of mi_teams goes through the file; the other entries are neither written
// nor read.
template <class Io, class Block> void statsBlockFields(Io& io, Block& b)
{
    io.field(b.mi_teams[0]);
    io.field(b.mi_player);
    io.field(b.mi_matches);
    io.field(b.mi_innings);
    io.field(b.mi_notOuts);
    io.field(b.mi_runs);
    io.field(b.mi_highScore);
    io.field(b.mb_highScoreNotOut);
    for (auto* count : blockCounts(b))
        io.field(*count);
    io.field(b.mi_extraA);
    io.field(b.mi_extraB);
}

void writeStatsBlock(ByteWriter& out, const CHistoryRecord& b)
{
    statsBlockFields(out, b);
}

void readStatsBlock(ByteReader& in, CHistoryRecord& b)
{
    statsBlockFields(in, b);
}

// When the surname is empty and the first name is longer than three
// characters, the first name is taken as the surname and the first name
// becomes the given text.
void moveLoneFirstName(CPlayer& p, const char* newFirstName)
{
    // strnlen is bounded by the array, so an unterminated first name cannot be read past its end.
    // Example: first name "Smith" with an empty surname gives surname "Smith" and a new first
    // name. "Ali" has only three characters and stays. The text reader passes "" and the binary
    // reader passes " ".
    if (p.ms_surname[0] == 0 && strnlen(p.ms_firstName, sizeof p.ms_firstName) > 3) {
        copyFieldText(p.ms_surname, p.ms_firstName);
        copyFieldText(p.ms_firstName, newFirstName);
    }
}

void fixLeadership(CPlayer& p)
{
    // A value below the scale is logged before the low-value rule replaces it.
    p.mi_leadership = checkedInt(p.mi_leadership, 0, INT32_MAX, p.mi_id, "leadership");
    // After the range check, a leadership of 0 or 1 is replaced by randomDraw(20) + 5; both
    // readers apply this.
    if (p.mi_leadership <= 1)
        p.mi_leadership = randomDraw(20) + 5;
}

// ---------------------------------------------------------------------------
// players.cd9

// Reads the 23 columns of one statistics block.
void readStatsBlockColumns(CHistoryRecord& b, bool firstClassCareer, int32_t record)
{
    // The text columns come in this fixed order. Balls faced, the sides, the player and the two
    // extras have no column here and keep whatever the block already held.
    b.mi_matches = readIntField();
    b.mi_innings = readIntField();
    b.mi_notOuts = readIntField();
    b.mi_runs = readIntField();
    b.mi_highScore = readIntField();
    // After the check, only 1 counts as not out; any other value stores 0.
    b.mb_highScoreNotOut = checkedFlag(readIntField(), record, "not out") == 1 ? 1 : 0;
    b.mi_hundreds = readIntField();
    b.mi_fifties = readIntField();
    b.mi_fours = readIntField();
    b.mi_sixes = readIntField();
    b.mi_catches = readIntField();
    b.mi_stumpings = readIntField();
    b.mi_ballsBowled = readIntField();
    b.mi_maidens = readIntField();
    b.mi_runsConceded = readIntField();
    b.mi_wickets = readIntField();
    b.mi_bestWickets = readIntField();
    b.mi_bestRuns = readIntField();
    b.mi_bestMatchWickets = readIntField();
    b.mi_bestMatchRuns = readIntField();
    // Checked before the rule below compares them.
    b.mi_bestWickets = checkedInt(b.mi_bestWickets, 0, 10000000, record, "statistics count");
    b.mi_bestMatchWickets = checkedInt(b.mi_bestMatchWickets, 0, 10000000, record, "statistics count");
    // Applies only to the first-class career block. A best match cannot hold fewer wickets than
    // the best innings within it. Example: best innings 6 for 40 and best match 5 for 70 give a
    // best match of 6 for 40.
    if (firstClassCareer && b.mi_bestMatchWickets < b.mi_bestWickets) {
        b.mi_bestMatchWickets = b.mi_bestWickets;
        b.mi_bestMatchRuns = b.mi_bestRuns;
    }
    // These three columns follow the best-figures columns, so they are read only after the rule
    // above.
    b.mi_fourWickets = readIntField();
    b.mi_fiveWickets = readIntField();
    b.mi_tenWicketMatches = readIntField();
}

// A batting position column: below 1 it reads as 10 while the game state
// keeps no low values (the byte is 0 in every game state the game makes).
int32_t readPositionColumn(int32_t record)
{
    // Checked before the rule below reads a low value.
    int32_t value = checkedInt(readIntField(), -1, 11, record, "batting position");
    // g_cricket may be null while tables load; keepLow is then false. Example: 0 or -1 becomes 10,
    // while 1..11 stay as read.
    const bool keepLow = g_cricket && g_cricket->mb_keepLowPlayerValues != 0;
    if (value < 1 && !keepLow)
        value = 10;
    return value;
}

// Reads the columns after the first of one players.cd9 line.
void readPlayerColumns(CPlayer& p)
{
    // Called after the first name has been stored, so moveLoneFirstName can see an empty surname
    // column directly after the surname is read.
    readTextFieldInto(p.ms_initials);
    readTextFieldInto(p.ms_surname);
    moveLoneFirstName(p, "");
    p.mi_birthDay = readIntField();
    p.mi_birthMonth = readIntField();
    p.mi_birthYear = readIntField();
    p.mi_nationality = readIntField();
    // Stricter than checkPlayerRanges, which accepts nationalities up to kIdMax; this cap of 50
    // applies only to the text table.
    if (p.mi_nationality > 50) {
        logMessage("Nationality %d of record %d in %s is above 50: read as 2", p.mi_nationality, p.mi_id,
                   checkedTablePath().c_str());
        p.mi_nationality = 2;
    }
    p.mi_nhTeam = readIntField();
    p.mi_shTeam = readIntField();
    p.mi_leadership = readIntField();
    fixLeadership(p);
    p.mi_auxE = readIntField();
    p.mi_secondNationality = readIntField();
    // -1 means no second nationality and -5 means none with the home-qualified-abroad flag. Any
    // other value clears the flag. The binary writer stores the flag back as -5, so the code
    // survives a save and reload.
    if (p.mi_secondNationality == -1) {
        p.mi_secondNationality = 0;
    } else if (p.mi_secondNationality == -5) {
        p.mi_secondNationality = 0;
        p.mb_homeQualifiedAbroad = 1;
    } else {
        p.mb_homeQualifiedAbroad = 0;
    }
    p.mi_injuryProneness = readIntField();
    p.mi_baseBatting = readIntField();
    p.mi_baseAggression = readIntField();
    p.mi_baseBowling = readIntField();
    p.mi_baseFielding = readIntField();
    p.mi_battingPotential = readIntField();
    p.mi_battingHand = readIntField();
    p.mi_fcPosition = readPositionColumn(p.mi_id);
    p.mi_loPosition = readPositionColumn(p.mi_id);
    p.mi_frontFoot = readIntField();
    p.mi_backFoot = readIntField();
    p.mi_offside = readIntField();
    p.mi_onside = readIntField();
    p.mi_vsPace = readIntField();
    p.mi_vsSpin = readIntField();
    // Below 0 reads as 0; logged, since the low-value rules then redraw it.
    p.mi_aggression = checkedInt(readIntField(), 0, INT32_MAX, p.mi_id, "aggression");
    p.mi_bowlingPotential = readIntField();
    p.mi_bowlingArm = readIntField();
    p.mi_bowlingType = readIntField();
    p.mi_bowlSkill = readIntField();
    p.mi_consistency = readIntField();
    p.mi_variation = readIntField();
    p.mi_movement = readIntField();
    p.mi_fieldingPreference = readIntField();
    // A 0 in the file means unset and is replaced by randomDraw(100).
    for (int32_t* skill : {&p.mi_throwing, &p.mi_speed, &p.mi_catchingNear, &p.mi_catchingFar}) {
        *skill = readIntField();
        if (*skill == 0)
            *skill = randomDraw(100);
    }
    p.mi_keeper = readIntField();
    // mi_keeper must be read first: a keeper (value 1) gets unset keeping skills drawn from 60,
    // anyone else from 15.
    for (int32_t* skill : {&p.mi_keepingCatching, &p.mi_keepingMovement}) {
        *skill = readIntField();
        if (*skill == 0)
            *skill = randomDraw(p.mi_keeper == 1 ? 60 : 15);
    }
    // The text line holds six blocks, 0..5. The binary table also carries blocks 6..11, which a
    // text load leaves at their defaults. Only block 0 gets the best-match rule.
    for (int block = 0; block < 6; ++block)
        readStatsBlockColumns(p.mc_stats[block], block == 0, p.mi_id);
    // Test and one-day retirement need exactly 1, while the later T20i and availability flags take
    // any nonzero value.
    p.mb_retiredTest = checkedFlag(readIntField(), p.mi_id, "retired") == 1 ? 1 : 0;
    p.mb_retiredOdi = checkedFlag(readIntField(), p.mi_id, "retired") == 1 ? 1 : 0;
    // These two columns are read only to keep the column position.
    readIntField();  // a number, not stored
    char unused[kTextFieldSize];
    readTextField(unused); // a text, not stored
    p.mi_auxA = readIntField();
    p.mi_islTeam = readIntField();
    p.mi_islSeasons = readIntField();
    p.mi_islWage = readIntField();
    p.mi_auxB = readIntField();
    p.mi_auxC = readIntField();
    // The island wage column is read to keep the position and then set to 0.
    p.mi_islWage = 0;
    readTextFieldInto(p.ms_altSurname);
    p.mi_bblTeam = readIntField();
    p.mi_bblSeasons = readIntField();
    p.mi_bblWage = readIntField();
    p.mi_auxG = readIntField();
    p.mi_auxH = readIntField();
    p.mb_retiredT20i = checkedFlag(readIntField(), p.mi_id, "retired") != 0 ? 1 : 0;
    p.mb_noFirstClass = checkedFlag(readIntField(), p.mi_id, "not available") != 0 ? 1 : 0;
    p.mb_noOneDay = checkedFlag(readIntField(), p.mi_id, "not available") != 0 ? 1 : 0;
    // The last column is read up to the line end, so the next read starts on the next line.
    p.mb_noT20 = checkedFlag(readIntField('\n'), p.mi_id, "not available") != 0 ? 1 : 0;
}

// The ranges the game can use for a player's numbers. Ids name -1 for
// none; skills sit on the game's 0..100 scale; statistics are counts that
// stay far below the int32 range when added up over many seasons.
constexpr int32_t kSkillMax = 100;
constexpr int32_t kStatMax = 10000000;
// Ids run from -1 (none) to one below kTableIdLimit.
constexpr int32_t kIdMax = kTableIdLimit - 1;

// Clamps each side and the player to -1..kIdMax, and the 23 counts (balls faced included) to
// 0..kStatMax, so that sums over many blocks stay within int32.
void checkStatsBlock(CHistoryRecord& b, int32_t record)
{
    for (int32_t& team : b.mi_teams)
        team = checkedInt(team, -1, kIdMax, record, "statistics side");
    b.mi_player = checkedInt(b.mi_player, -1, kIdMax, record, "statistics player");
    for (int32_t* v : {&b.mi_matches, &b.mi_innings, &b.mi_notOuts, &b.mi_runs, &b.mi_highScore, &b.mi_ballsFaced,
                       &b.mi_hundreds, &b.mi_fifties, &b.mi_catches, &b.mi_stumpings, &b.mi_fours, &b.mi_sixes,
                       &b.mi_ballsBowled, &b.mi_maidens, &b.mi_runsConceded, &b.mi_wickets, &b.mi_bestWickets,
                       &b.mi_bestRuns, &b.mi_bestMatchWickets, &b.mi_bestMatchRuns, &b.mi_fourWickets,
                       &b.mi_fiveWickets, &b.mi_tenWicketMatches})
        *v = checkedInt(*v, 0, kStatMax, record, "statistics count");
    b.mi_extraA = checkedInt(b.mi_extraA, -1, kIdMax, record, "statistics season");
    b.mi_extraB = checkedInt(b.mi_extraB, -1, kIdMax, record, "statistics match type");
}

// A join year of 0 stays 0; any other year is clamped to 1900..2100. The season day allows 0..363.
void checkContract(CPlayerContract& c, int32_t record)
{
    CDate& d = c.mc_dateJoined;
    d.mi_day = checkedInt(d.mi_day, 0, 31, record, "contract day");
    d.mi_month = checkedInt(d.mi_month, 0, 12, record, "contract month");
    d.mi_year = d.mi_year == 0 ? 0 : checkedInt(d.mi_year, 1900, 2100, record, "contract year");
    d.mi_season = checkedInt(d.mi_season, -1, kIdMax, record, "contract season");
    d.mi_seasonDay = checkedInt(d.mi_seasonDay, 0, 363, record, "contract season day");
    c.mi_status = checkedInt(c.mi_status, 0, 6, record, "contract status");
    c.mi_salary = checkedInt(c.mi_salary, 0, 100000000, record, "contract salary");
    c.mi_years = checkedInt(c.mi_years, 0, 20, record, "contract years");
}

} // namespace

// Both table readers call this after their fix-ups and before setLoadDefaults. checkedInt clamps
// each value to its range and logs out-of-range values with the record number and the given name.
void checkPlayerRanges(CPlayer& p, int32_t record)
{
    p.mi_birthDay = checkedInt(p.mi_birthDay, 1, 31, record, "birth day");
    p.mi_birthMonth = checkedInt(p.mi_birthMonth, 1, 12, record, "birth month");
    p.mi_birthYear = checkedInt(p.mi_birthYear, kFirstBirthYear, kLastBirthYear, record, "birth year");
    p.mi_nationality = checkedInt(p.mi_nationality, 0, kIdMax, record, "nationality");
    p.mi_secondNationality = checkedInt(p.mi_secondNationality, -1, kIdMax, record, "second nationality");
    for (int32_t* team : {&p.mi_nhTeam, &p.mi_shTeam, &p.mi_islTeam, &p.mi_bblTeam})
        *team = checkedInt(*team, -1, kIdMax, record, "club");
    checkContract(p.mc_nhContract, record);
    checkContract(p.mc_shContract, record);
    for (int32_t* skill : {&p.mi_baseBatting, &p.mi_baseAggression, &p.mi_baseBowling, &p.mi_baseFielding,
                           &p.mi_leadership, &p.mi_injuryProneness, &p.mi_frontFoot, &p.mi_backFoot, &p.mi_offside,
                           &p.mi_onside, &p.mi_vsPace, &p.mi_vsSpin, &p.mi_aggression, &p.mi_bowlSkill,
                           &p.mi_consistency, &p.mi_variation, &p.mi_movement, &p.mi_throwing, &p.mi_speed,
                           &p.mi_catchingNear, &p.mi_catchingFar, &p.mi_keepingCatching, &p.mi_keepingMovement})
        *skill = checkedInt(*skill, 0, kSkillMax, record, "skill");
    // The potentials also accept -1 and -2, below the skill scale.
    p.mi_battingPotential = checkedInt(p.mi_battingPotential, -2, kSkillMax, record, "batting potential");
    p.mi_bowlingPotential = checkedInt(p.mi_bowlingPotential, -2, kSkillMax, record, "bowling potential");
    p.mi_battingHand = checkedInt(p.mi_battingHand, 0, 1, record, "batting hand");
    p.mi_bowlingArm = checkedInt(p.mi_bowlingArm, 0, 1, record, "bowling arm");
    p.mi_bowlingType = checkedInt(p.mi_bowlingType, 0, 6, record, "bowling type");
    p.mi_fcPosition = checkedInt(p.mi_fcPosition, -1, 11, record, "batting position");
    p.mi_loPosition = checkedInt(p.mi_loPosition, -1, 11, record, "batting position");
    p.mi_fieldingPreference = checkedInt(p.mi_fieldingPreference, 0, 3, record, "fielding preference");
    p.mi_keeper = checkedInt(p.mi_keeper, 0, 2, record, "keeper");
    // Kept and saved numbers no rule reads as a scale: bounded so that no
    // sum of them overflows.
    for (int32_t* aux : {&p.mi_auxA, &p.mi_auxB, &p.mi_auxC, &p.mi_auxE, &p.mi_auxF, &p.mi_auxG, &p.mi_auxH,
                         &p.mi_auxJ, &p.mi_auxK, &p.mi_auxL})
        *aux = checkedInt(*aux, -kStatMax, kStatMax, record, "kept value");
    // mi_auxK is clamped twice: first by the general bound in the loop above, then with its upper
    // bound narrowed to kSkillMax.
    p.mi_auxK = checkedInt(p.mi_auxK, -kStatMax, kSkillMax, record, "kept skill");
    for (int32_t* seasons : {&p.mi_islSeasons, &p.mi_bblSeasons})
        *seasons = checkedInt(*seasons, 0, 20, record, "franchise seasons");
    for (int32_t* wage : {&p.mi_islWage, &p.mi_bblWage})
        *wage = checkedInt(*wage, 0, 100000, record, "franchise wage");
    for (CHistoryRecord& block : p.mc_stats)
        checkStatsBlock(block, record);
}

namespace {

// The id is always the table index at the moment of the push, so ids stay contiguous when records
// are skipped. Any earlier id, such as the binary record number, is overwritten.
void appendPlayer(CPlayer& p)
{
    p.mi_id = static_cast<int32_t>(db_players.size());
    db_players.push_back(p);
}

// Clears db_players before the file is opened, so a failed open leaves the table empty.
void startPlayersTable()
{
    db_players.clear();
    db_players.reserve(kPlayerTableReserve);
}

} // namespace

// ---------------------------------------------------------------------------
// Records

void writePlayerBinaryRecord(ByteWriter& out, const CPlayer& p)
{
    // The fields go out in this exact order and width, and the total must match
    // kPlayerBinaryRecordSize, which the reader uses as the record length. A field added here must
    // also be added to readPlayerBinaryRecord in the same place.
    out.i32(p.mi_id);
    writeCharField(out, p.ms_firstName, kNameField);
    writeCharField(out, p.ms_initials, kInitialsField);
    writeCharField(out, p.ms_surname, kNameField);
    out.i32(p.mi_birthDay);
    out.i32(p.mi_birthMonth);
    out.i32(p.mi_birthYear);
    out.i32(p.mi_nationality);
    // The home-qualified-abroad flag is folded into the -5 code that the readers decode.
    out.i32(p.mb_homeQualifiedAbroad ? -5 : p.mi_secondNationality);
    out.i32(p.mi_nhTeam);
    out.i32(p.mi_shTeam);
    writeContractFields(out, p.mc_nhContract);
    writeContractFields(out, p.mc_shContract);
    for (int32_t v : {p.mi_baseBatting, p.mi_baseAggression, p.mi_baseBowling, p.mi_baseFielding, p.mi_leadership,
                      p.mi_auxE, p.mi_auxF, p.mi_injuryProneness, p.mi_battingPotential, p.mi_battingHand,
                      p.mi_fcPosition, p.mi_loPosition, p.mi_auxG, p.mi_frontFoot, p.mi_backFoot, p.mi_offside,
                      p.mi_onside, p.mi_vsPace, p.mi_vsSpin, p.mi_aggression, p.mi_bowlingPotential,
                      p.mi_bowlingArm, p.mi_bowlingType, p.mi_auxH, p.mi_bowlSkill, p.mi_consistency,
                      p.mi_variation, p.mi_movement, p.mi_fieldingPreference, p.mi_throwing, p.mi_speed,
                      p.mi_catchingNear, p.mi_catchingFar, p.mi_keeper, p.mi_keepingCatching,
                      p.mi_keepingMovement, p.mi_auxJ, p.mi_auxK, p.mi_auxL})
        out.i32(v);
    // Seven one-byte flags; the home-qualified flag is also stored here, besides the -5 code.
    for (uint8_t flag : {p.mb_retiredTest, p.mb_retiredOdi, p.mb_retiredT20i, p.mb_noFirstClass, p.mb_noOneDay,
                         p.mb_noT20, p.mb_homeQualifiedAbroad})
        out.u8(flag);
    // Writes each career block followed by its season block: 0, 6, 1, 7 and so on.
    for (int block : kBinaryBlockOrder)
        writeStatsBlock(out, p.mc_stats[block]);
    writeCharField(out, p.ms_altSurname, kNameField);
    for (int32_t v : {p.mi_auxA, p.mi_islTeam, p.mi_islSeasons, p.mi_islWage, p.mi_bblTeam, p.mi_bblSeasons,
                      p.mi_bblWage})
        out.i32(v);
}

void readPlayerBinaryRecord(ByteReader& in, CPlayer& p)
{
    // Mirrors writePlayerBinaryRecord field for field. The second nationality is kept as its raw
    // code here; Read_PlayersBinaryFile decodes it.
    p.mi_id = in.i32();
    readCharField(in, p.ms_firstName, kNameField);
    readCharField(in, p.ms_initials, kInitialsField);
    readCharField(in, p.ms_surname, kNameField);
    p.mi_birthDay = in.i32();
    p.mi_birthMonth = in.i32();
    p.mi_birthYear = in.i32();
    p.mi_nationality = in.i32();
    p.mi_secondNationality = in.i32();
    p.mi_nhTeam = in.i32();
    p.mi_shTeam = in.i32();
    readContractFields(in, p.mc_nhContract);
    readContractFields(in, p.mc_shContract);
    for (int32_t* v : {&p.mi_baseBatting, &p.mi_baseAggression, &p.mi_baseBowling, &p.mi_baseFielding,
                       &p.mi_leadership, &p.mi_auxE, &p.mi_auxF, &p.mi_injuryProneness, &p.mi_battingPotential,
                       &p.mi_battingHand, &p.mi_fcPosition, &p.mi_loPosition, &p.mi_auxG, &p.mi_frontFoot,
                       &p.mi_backFoot, &p.mi_offside, &p.mi_onside, &p.mi_vsPace, &p.mi_vsSpin, &p.mi_aggression,
                       &p.mi_bowlingPotential, &p.mi_bowlingArm, &p.mi_bowlingType, &p.mi_auxH, &p.mi_bowlSkill,
                       &p.mi_consistency, &p.mi_variation, &p.mi_movement, &p.mi_fieldingPreference,
                       &p.mi_throwing, &p.mi_speed, &p.mi_catchingNear, &p.mi_catchingFar, &p.mi_keeper,
                       &p.mi_keepingCatching, &p.mi_keepingMovement, &p.mi_auxJ, &p.mi_auxK, &p.mi_auxL})
        *v = in.i32();
    for (uint8_t* flag : {&p.mb_retiredTest, &p.mb_retiredOdi, &p.mb_retiredT20i, &p.mb_noFirstClass,
                          &p.mb_noOneDay, &p.mb_noT20, &p.mb_homeQualifiedAbroad})
        *flag = in.u8();
    for (int block : kBinaryBlockOrder)
        readStatsBlock(in, p.mc_stats[block]);
    readCharField(in, p.ms_altSurname, kNameField);
    for (int32_t* v : {&p.mi_auxA, &p.mi_islTeam, &p.mi_islSeasons, &p.mi_islWage, &p.mi_bblTeam,
                       &p.mi_bblSeasons, &p.mi_bblWage})
        *v = in.i32();
}

void writeInjuryRecord(ByteWriter& out, const CInjury& injury)
{
    out.i32(injury.mi_id);
    writeCharField(out, injury.ms_name, kInjuryNameField);
    out.i32(injury.mi_days);
}

void readInjuryRecord(ByteReader& in, CInjury& injury)
{
    injury.mi_id = in.i32();
    readCharField(in, injury.ms_name, kInjuryNameField);
    injury.mi_days = in.i32();
}

// ---------------------------------------------------------------------------
// Players

bool Read_Players()
{
    // Read_Players returns false only when the file does not open; the table has already been
    // cleared by then.
    startPlayersTable();
    if (!openTextTable(tablePath("players.cd9"), "players.cd9"))
        return false;
    while (textTableHasMore()) {
        CPlayer p;
        // A provisional id, used by the column readers' log messages; appendPlayer sets the final
        // one.
        p.mi_id = static_cast<int32_t>(db_players.size());
        p.mb_generated = 0;
        char first[kTextFieldSize];
        // A failed read ends the table; the records read so far are kept.
        if (!readTextField(first))
            break;
        // An empty field that ends its line is a blank line: the rest of the line is consumed and
        // no player is made.
        if (first[0] == 0 && textLineEnded()) {
            // A blank line is no player.
            readTextField(first, '\n');
            continue;
        }
        // A blank line is no player: its line end is not part of the name.
        const char* name = first;
        while (*name == '\r' || *name == '\n')
            ++name;
        // A field made only of line-end characters stops the whole read rather than skipping that
        // line.
        if (*name == 0)
            break;
        copyFieldText(p.ms_firstName, name);
        readPlayerColumns(p);
        // A line with too few columns is refused. Nothing is appended, so the next player gets the
        // same index.
        if (textLineWasShort()) {
            logRecordRefused(p.mi_id, "the line lacks columns");
            continue;
        }
        // A full table stops reading; later lines are ignored.
        if (!tableHasRoom(db_players.size()))
            break;
        checkPlayerRanges(p, p.mi_id);
        p.setLoadDefaults();
        appendPlayer(p);
    }
    closeTextTable();
    return true;
}

bool Write_PlayersBinary()
{
    // Only records with mb_generated == 0 are saved; generated players are left out of the file.
    return writeBinaryTable("db240782.dbj", db_players, writePlayerBinaryRecord,
                            [](const CPlayer& p) { return p.mb_generated == 0; });
}

bool Read_PlayersBinary()
{
    return Read_PlayersBinaryFile(tablePath("db240782.dbj").c_str());
}

bool Read_PlayersBinaryFile(const char* path)
{
    // Clears the table before the file is opened, as Read_Players does.
    startPlayersTable();
    // The lambda runs once per record, with number as the record's position in the file.
    return readBinaryTable(path, "players binary", kPlayerBinaryRecordSize, [](ByteReader& in, int32_t number) {
        CPlayer p;
        readPlayerBinaryRecord(in, p);
        // Used for logging by the checks below; appendPlayer replaces it with the table index.
        p.mi_id = number;
        if (p.mi_secondNationality == -1) {
            p.mi_secondNationality = 0;
        } else if (p.mi_secondNationality == -5) {
            p.mi_secondNationality = 0;
            p.mb_homeQualifiedAbroad = 1;
        }
        moveLoneFirstName(p, " ");
        fixLeadership(p);
        if (p.mi_islTeam >= kDroppedIslTeamFirst && p.mi_islTeam <= kDroppedIslTeamLast)
            p.mi_islTeam = 0;
        checkPlayerRanges(p, number);
        p.setLoadDefaults();
        // A record whose surname has 0 or 1 characters is dropped after all the checks. Example:
        // surname "X" gives no player, and the next kept record takes the index.
        if (strnlen(p.ms_surname, sizeof p.ms_surname) > 1)
            appendPlayer(p);
    });
}

// ---------------------------------------------------------------------------
// Player extras

int32_t findPlayerBySurnameAndBirth(const char* surname, int32_t day, int32_t month, int32_t year)
{
    // A linear scan with an exact surname match. The first match wins when players share a surname
    // and birth date; -1 means no player matches. Each extras line costs one pass over db_players.
    for (size_t i = 0; i < db_players.size(); ++i) {
        const CPlayer& p = db_players[i];
        if (p.mi_birthDay == day && p.mi_birthMonth == month && p.mi_birthYear == year &&
            strcmp(p.ms_surname, surname) == 0)
            return static_cast<int32_t>(i);
    }
    return -1;
}

bool Read_PlayerExtras()
{
    db_playerExtras.clear();
    // The extras are cleared before the open, so a failed open leaves them empty.
    if (!openTextTable(tablePath("pl_extra.csv"), TableWords("pl_extra.csv", "pl_extra")))
        return false;
    while (textTableHasMore()) {
        char field[kTextFieldSize];
        // Only the surname and birth date identify the player; the first name is skipped.
        if (!readTextField(field)) // first name, not used
            break;
        char surname[kTextFieldSize];
        readTextField(surname);
        int32_t day = readIntField();
        int32_t month = readIntField();
        int32_t year = readIntField();
        CPlayerExtra extra;
        extra.mi_type = readIntField();
        extra.mi_value = readIntField();
        extra.mi_kind = readIntField('\n');
        if (textLineWasShort()) {
            // The index in this message is the count of extras kept so far, not the line number.
            logRecordRefused(static_cast<int32_t>(db_playerExtras.size()), "the line lacks fields");
            continue;
        }
        if (!tableHasRoom(db_playerExtras.size()))
            break;
        const int32_t record = static_cast<int32_t>(db_playerExtras.size());
        extra.mi_type = checkedInt(extra.mi_type, 0, 1000, record, "type");
        extra.mi_value = checkedInt(extra.mi_value, -1, kTableIdLimit - 1, record, "value");
        extra.mi_kind = checkedInt(extra.mi_kind, -1, 1000, record, "kind");
        // An extra that matches no player is dropped without a log.
        extra.mi_player = findPlayerBySurnameAndBirth(surname, day, month, year);
        if (extra.mi_player >= 0)
            db_playerExtras.push_back(extra);
    }
    closeTextTable();
    return true;
}

void applyPlayerExtras()
{
    for (const CPlayerExtra& extra : db_playerExtras) {
        // Only captaincy extras with a format kind from 1 to kFormats are used; mi_kind - 1 picks
        // the captain slot.
        if (extra.mi_type != kExtraCaptaincy || extra.mi_kind < 1 || extra.mi_kind > kFormats)
            continue;
        // Values below 1000 are country ids; others are club ids. Example: kind 2 with value 1005
        // sets slot 1 of club 1005's captains. A later extra for the same slot overwrites an
        // earlier one.
        if (extra.mi_value < 1000) {
            if (!countryExists(extra.mi_value)) {
                logMessage("Captaincy of player %d skipped: no country %d", extra.mi_player, extra.mi_value);
                continue;
            }
            db_countries[getCountryIndex(extra.mi_value)].mi_captains[extra.mi_kind - 1] = extra.mi_player;
        } else {
            if (!teamExists(extra.mi_value)) {
                logMessage("Captaincy of player %d skipped: no club %d", extra.mi_player, extra.mi_value);
                continue;
            }
            db_teams[getTeamIndex(extra.mi_value)].mi_captains[extra.mi_kind - 1] = extra.mi_player;
        }
    }
}

// ---------------------------------------------------------------------------
// Injuries

bool Read_Injuries()
{
    // Returns false only when the file cannot be opened; db_injuries is then left as it was,
    // unlike the player table.
    const std::string path = tablePath("db291299.dbj");
    std::vector<uint8_t> bytes;
    if (!openBinaryTable(path, "injuries binary", bytes))
        return false;
    db_injuries.clear();
    ByteReader in(bytes);
    // The loop reads exactly the number of records readTableCount reports for
    // kInjuryRecordSize-byte records.
    const int32_t count = readTableCount(in, kInjuryRecordSize, path);
    for (int32_t i = 0; i < count; ++i) {
        CInjury injury;
        readInjuryRecord(in, injury);
        // The loop position i identifies the record in log messages. Ids are clamped but not
        // checked for duplicates.
        injury.mi_id = checkedInt(injury.mi_id, 0, kTableIdLimit - 1, i, "injury id");
        injury.mi_days = checkedInt(injury.mi_days, 0, 1000, i, "injury days");
        db_injuries.push_back(injury);
    }
    return true;
}

// The tour tables of the database folder and the itinerary pipeline every
// tour goes through when it is loaded or rebuilt for a new season: the events
// of its slot, the squad events of its matches, the host's grounds and the
// event counters.

#include "competitions/tours_files.h"

#include <algorithm>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "competitions/conditions.h"
#include "competitions/tour.h"
#include "data/byte_io.h"
#include "data/date.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "people/country.h"
#include "platform/log.h"

namespace {

// Reads the tour slots and their events from the database folder and builds each tour's itinerary
// from them. reset copies the events of a tour's slot out of db_tourEvents, so that table must be
// read before the tours are. It then adds a host call-up and release for each international match,
// assigns grounds in itinerary order and counts matches and the first match day. Tours are sorted
// by season and first match day only after reset, because the sort key comes from countMatches.
// The CSV reader only checks slot and type names and keeps nothing. writeTourEvent and
// readTourEvent move single events in a 24-byte layout unlike the table's 20-byte record.
constexpr int32_t kFirstKeptSeason = 374;
// Only tours of this slot, in seasons from kFirstKeptSeason on, are kept from the tours table.
constexpr int32_t kKeptSlot = 508;
// Five 32-bit fields per table event: slot, code, day and two arguments, with no flag byte.
constexpr size_t kTourEventRecordSize = 20;
// The smallest tour record (a tournament visit's).
constexpr size_t kSmallestTourRecord = 20;

// Pairs a slot name of the CSV with its numeric slot code.
struct SlotName {
    const char* name;
    int32_t code;
};

// Searched linearly by tourSlotCode; the entries are not in code order, and the first equal name
// wins.
constexpr SlotName kSlotNames[] = {
    {"AUS_EARLY_TEST", 101}, {"AUS_LATE_TEST", 102}, {"AUS_ODI_TRI", 103}, {"AUS_EARLY_ASHES_TEST", 104},
    {"AUS_ASHES_TEST", 105}, {"AUS_ODI_ASHES_TRI", 106}, {"AUS_MID_TEST", 107}, {"AUS_LATE_ODI", 108},
    {"BAN_FEB_TEST", 203}, {"BAN_FEB_ODI", 204}, {"BAN_APR_TEST", 201}, {"BAN_APR_ODI", 202},
    {"ENG_EARLY_TEST", 301}, {"ENG_EARLY_ODI", 302}, {"ENG_MAIN_TEST", 303}, {"ENG_MAIN_ODI", 304},
    {"ENG_EARLY_ASHES_TEST", 305}, {"ENG_EARLY_ASHES_ODI", 306}, {"ENG_ASHES_TEST", 307}, {"ENG_ASHES_ODI", 308},
    {"IND_OCT_TEST", 401}, {"IND_OCT_ODI", 402}, {"IND_FEB_TEST", 403}, {"IND_FEB_ODI", 404},
    {"NZL_MAIN_TEST", 561}, {"NZL_MAIN_ODI", 562}, {"NZL_DEC_TEST", 563}, {"NZL_DEC_ODI", 564},
    {"NZL_CHAP_ODIS", 565}, {"PAK_NOV_TEST", 601}, {"PAK_NOV_ODI", 602}, {"PAK_JAN_TEST", 603},
    {"PAK_JAN_ODI", 604}, {"SRI_AUG_TEST", 701}, {"SRI_AUG_ODI", 702}, {"SRI_OCT_TEST", 703},
    {"SRI_OCT_ODI", 704}, {"SRI_MARCH_TEST", 705}, {"SRI_MARCH_ODI", 706}, {"SAF_EARLY_ODI", 801},
    {"SAF_MAIN_TEST", 802}, {"SAF_MAIN_ODI", 803}, {"SAF_LATE_TEST", 804}, {"WIN_EARLY_TEST", 901},
    {"WIN_EARLY_ODI", 902}, {"WIN_LATE_TEST", 903}, {"WIN_LATE_ODI", 904}, {"ZIM_EARLY_TEST", 1001},
    {"ZIM_LATE_ODI", 1004}, {"ZIM_LATE_TEST", 1003}, {"GEN_TOUR_1ODI", 1101}, {"GEN_TOUR_1TEST", 1102},
    {"GEN_TOUR_2ODI", 1103}, {"GEN_TOUR_7ODI", 1104}, {"GEN_TOUR_2T20", 1105}, {"GEN_TOUR_3ODI", 1106},
    {"GEN_TOUR_6ODI", 1109}, {"GEN_TOUR_1T20", 1107}, {"GEN_TOUR_3T20", 1108}, {"WORLDCUP", 505},
    {"CHAMPIONS", 507}, {"WORLD20", 508}, {"ICCTROPHY", 506}, {"INTCONT", 520},
    {"INTCONT2", 527}, {"WCL_DIV1", 521}, {"WCL_DIV2", 522}, {"WCL_DIV3", 523},
    {"WCL_DIV4", 524}, {"WCL_DIV5", 525}, {"WCL_DIV6", 526},
};

// The only event types the CSV reader accepts; a line with any other type ends the reading.
constexpr const char* kEventTypeNames[] = {
    "TOUR_ANNOUNCED", "TOUR_PARTY_CHOSEN", "TOUR_TEAM_ARRIVES", "HOME_SQUAD_CHOSEN", "HOME_SQUAD_RELEASED",
    "TEST_MATCH", "ODI_MATCH", "T20_MATCH", "TOURIST_TWENTY20", "THREE_DAY_TOURIST", "FOUR_DAY_TOURIST",
    "TOURIST_ONEDAYGAME", "TRI_FINAL_SETUP", "TOUR_END", "TOURNAMENT_WORLD20_SECONDSTAGE_DRAW",
    "TOURNAMENT_WORLD20_SEMI_DRAW", "TOURNAMENT_SUPEREIGHT_DRAW", "TOURNAMENT_STRAIGHTSEMI_DRAW",
    "TOURNAMENT_SEMI_DRAW", "TOURNAMENT_QUARTER_DRAW",
};

bool isEventTypeName(const std::string& name)
{
    for (const char* accepted : kEventTypeNames)
        if (name == accepted)
            return true;
    return false;
}

// The text of `line` from `from` up to the next comma (or the end), at most
// `width` characters kept; `from` moves past the comma.
std::string nextField(const std::string& line, size_t& from, size_t width)
{
    // After the last field, from sits one past the end, so every later call returns an empty
    // field.
    if (from > line.size())
        return {};
    // For "AUS_EARLY_TEST,TEST_MATCH" from 0 stops at the comma at 14, gives "AUS_EARLY_TEST" and
    // moves from to 15. The next call finds no comma, takes "TEST_MATCH" and leaves from at 26.
    size_t end = line.find(',', from);
    if (end == std::string::npos)
        end = line.size();
    // A field longer than width is cut, but from still skips to the comma after the whole field.
    std::string field = line.substr(from, std::min(end - from, width));
    from = end + 1;
    return field;
}

bool tourOrder(const CTour& a, const CTour& b)
{
    // Season first, then first match day; with stable_sort, equal tours keep file order.
    if (a.mi_runSeason != b.mi_runSeason)
        return a.mi_runSeason < b.mi_runSeason;
    return a.mi_firstMatchDay < b.mi_firstMatchDay;
}

CTourEvent generatedEvent(int32_t code, int32_t day)
{
    // Generated events carry slot 0 and both arguments -1; assignHostGrounds sets mi_arg2 only on
    // match events, so these keep -1.
    CTourEvent e;
    e.mi_slot = 0;
    e.mi_code = code;
    e.mi_day = day;
    e.mb_flag = 0;
    e.mi_arg1 = -1;
    e.mi_arg2 = -1;
    return e;
}

} // namespace

void writeTourEvent(ByteWriter& out, const CTourEvent& event)
{
    // Slot, code and day, then the flag byte and three zero padding bytes, then both arguments: 24
    // bytes that readTourEvent must read back in the same order.
    out.i32(event.mi_slot);
    out.i32(event.mi_code);
    out.i32(event.mi_day);
    out.u8(event.mb_flag);
    out.u8(0);
    out.u8(0);
    out.u8(0);
    out.i32(event.mi_arg1);
    out.i32(event.mi_arg2);
}

void readTourEvent(ByteReader& in, CTourEvent& event)
{
    event.mi_slot = in.i32();
    event.mi_code = in.i32();
    event.mi_day = in.i32();
    event.mb_flag = in.u8();
    // Skips the three padding bytes written after the flag.
    in.skip(3);
    event.mi_arg1 = in.i32();
    event.mi_arg2 = in.i32();
}

int32_t tourSlotCode(const char* name)
{
    // -99 marks a null or unknown name; readTourEventsCsv skips lines whose slot yields it.
    if (name == nullptr)
        return -99;
    for (const SlotName& s : kSlotNames)
        if (std::strcmp(s.name, name) == 0)
            return s.code;
    return -99;
}

bool readTourEventsCsv()
{
    std::ifstream in(tablePath("tour_events.csv"), std::ios::binary);
    // Only a file that will not open fails; once open, the result is true whatever its lines hold.
    if (!in) {
        logTableError("tour events csv");
        return false;
    }
    if (g_useMirror)
        logMessage("SUCCESS reading tours events csv from MIRROR...");
    else
        logMessage("SUCCESS reading tour events csv from BASE...");
    std::string line;
    while (std::getline(in, line)) {
        // Strips the carriage return of CRLF line ends so the last field compares equal.
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        size_t from = 0;
        const std::string slot = nextField(line, from, 49);
        // Lines with an unknown slot are skipped and reading goes on.
        if (tourSlotCode(slot.c_str()) == -99)
            continue;
        const std::string type = nextField(line, from, 254);
        // The first known-slot line with an empty or unknown type stops the whole loop, not just
        // that line.
        if (type.empty() || !isEventTypeName(type))
            break;
        // The three integers are read and not kept.
    }
    return true;
}

bool readTourEventsBinary()
{
    // Cleared first, so a failed open leaves the events table empty.
    db_tourEvents.clear();
    const std::string path = tablePath("db010105.dbj");
    std::vector<uint8_t> bytes;
    if (!openBinaryTable(path, "tour events all", bytes))
        return false;
    ByteReader in(bytes);
    // A count the file cannot hold reads the whole events it holds, and the
    // rest count as lost from the table.
    const int32_t count = readTableCount(in, kTourEventRecordSize, path);
    for (int32_t i = 0; i < count; ++i) {
        CTourEvent e;
        e.mi_slot = in.i32();
        e.mi_code = in.i32();
        e.mi_day = in.i32();
        e.mi_arg1 = in.i32();
        e.mi_arg2 = in.i32();
        // The table holds no flag, so each event starts at 0.
        e.mb_flag = 0;
        // Events with these four codes are not kept.
        if (e.mi_code == 0 || e.mi_code == 2 || e.mi_code == 3 || e.mi_code == 13)
            continue;
        // A party-named event is moved to day 0, its tour's start day.
        if (e.mi_code == TOUR_EVENT_PARTY_NAMED)
            e.mi_day = 0;
        // An event falls on its tour's start day plus its day: both stay
        // in the range the game counts days in, as a save's do.
        if (!isCountedDay(e.mi_day)) {
            logRecordRefused(i, "day %d of tour slot %d outside %d..%d", e.mi_day, e.mi_slot, -kLastSeasonDay,
                             kLastSeasonDay);
            continue;
        }
        db_tourEvents.push_back(e);
    }
    return true;
}

bool readToursBinary()
{
    // Cleared first, so a failed open leaves no tours; db_tourTemplates is not cleared here and is
    // only appended to.
    db_tours.clear();
    const std::string path = tablePath("db170795.dbj");
    std::vector<uint8_t> bytes;
    if (!openBinaryTable(path, "tours binary", bytes))
        return false;
    ByteReader in(bytes);
    // A count the file cannot hold at the smallest record is cut to what
    // it can; the records it promised beyond that are lost.
    const int32_t count = readTableCount(in, kSmallestTourRecord, path);
    db_tours.reserve(static_cast<size_t>(count));
    // work lives across records, so a field a record does not carry keeps the previous record's
    // value. A format 3 record keeps the last visitor; a format above 3 keeps the last visitor,
    // third side and both settings.
    CTour work;
    for (int32_t i = 0; i < count; ++i) {
        // A record must be whole to be taken: a short one ends the table,
        // and it and the records after it are lost.
        if (!in.canHold(1, kSmallestTourRecord)) {
            logTableKept(i, count, path);
            break;
        }
        const int32_t slot = in.i32();
        const int32_t format = in.i32();
        const int32_t season = in.i32();
        const int32_t startDay = in.i32();
        const int32_t host = in.i32();
        int32_t visitor = work.mi_visitor;
        int32_t third = work.mi_third;
        int32_t setting1 = work.mi_triSetting1;
        int32_t setting2 = work.mi_triSetting2;
        // Formats up to 2 add a visitor field, format 3 a third side and two settings, others
        // nothing, making records of 24, 32 or 20 bytes.
        if (format <= 2) {
            visitor = in.i32();
        } else if (format == 3) {
            third = in.i32();
            setting1 = in.i32();
            setting2 = in.i32();
        }
        // A record cut short inside its extra fields ends the table like a short header.
        if (!in.ok()) {
            logTableKept(i, count, path);
            break;
        }
        // The id is the tour's position in db_tours at load time; dropped records take none. After
        // the sort below, ids no longer follow positions, so tours are found through getTourIndex.
        work.mi_id = static_cast<int32_t>(db_tours.size());
        work.mi_slot = slot;
        work.mi_format = format;
        work.mi_runSeason = season;
        work.mi_season = season;
        work.mi_startDay = startDay;
        work.mi_host = host;
        work.mi_visitor = visitor;
        work.mi_third = third;
        work.mi_triSetting1 = setting1;
        work.mi_triSetting2 = setting2;
        work.mi_state = kTourWaiting;
        // Slots 505 to 507 are set to format 1 and 508 or 509 to format 2 only after the extra
        // fields were read by the file's own format.
        if (slot >= 505 && slot <= 507)
            work.mi_format = 1;
        else if (slot == 508 || slot == 509)
            work.mi_format = 2;
        work.mi_fromFile = 1;
        // Records of any other season or slot are read and dropped.
        if (season >= kFirstKeptSeason && slot == kKeptSlot) {
            // The itinerary's days count from the start day, which stays in
            // the range the game counts days in, as a save's does.
            if (!isCountedDay(startDay)) {
                logRecordRefused(i, "start day %d of the tour of season %d outside %d..%d", startDay, season,
                                 -kLastSeasonDay, kLastSeasonDay);
                continue;
            }
            db_tours.push_back(work);
            db_tourTemplates.push_back(work);
        }
    }
    // reset runs before the sort because tourOrder reads mi_firstMatchDay, which reset sets
    // through countMatches.
    for (CTour& tour : db_tours)
        tour.reset();
    std::stable_sort(db_tours.begin(), db_tours.end(), tourOrder);
    std::stable_sort(db_tourTemplates.begin(), db_tourTemplates.end(), tourOrder);
    return true;
}

void loadTourItinerary(int32_t tourId, int32_t slot)
{
    // With no loaded tours nothing is done.
    if (db_tours.empty())
        return;
    // Events are appended to whatever the itinerary holds; reset clears it first.
    CTour& tour = db_tours[static_cast<size_t>(getTourIndex(tourId))];
    for (const CTourEvent& e : db_tourEvents)
        if (e.mi_slot == slot)
            tour.mvo_itinerary.push_back(e);
    tour.normaliseItinerary();
}

void CTour::reset()
{
    mb_started = 0;
    // The itinerary is rebuilt from db_tourEvents on each reset, so earlier changes to it are
    // lost.
    mvo_itinerary.clear();
    // The tour is found by id: it is asked of its own record here.
    const int32_t index = getTourIndex(mi_id);
    // The db_tours record for this id goes through loadTourItinerary. A copy outside db_tours,
    // such as a template, builds the same itinerary directly, since the lookup by id would fill
    // the record instead of the copy.
    if (!db_tours.empty() && &db_tours[static_cast<size_t>(index)] == this) {
        loadTourItinerary(mi_id, mi_slot);
    } else {
        for (const CTourEvent& e : db_tourEvents)
            if (e.mi_slot == mi_slot)
                mvo_itinerary.push_back(e);
        normaliseItinerary();
    }
    // Grounds and counts run on the normalised itinerary, so the generated host events are present
    // but take no ground.
    assignHostGrounds();
    countMatches();
}

void CTour::normaliseItinerary()
{
    // Earlier host squad events are removed first, so normalising twice does not add them twice.
    mvo_itinerary.erase(std::remove_if(mvo_itinerary.begin(), mvo_itinerary.end(),
                                       [](const CTourEvent& e) {
                                           return e.mi_code == TOUR_EVENT_HOST_SQUAD ||
                                                  e.mi_code == TOUR_EVENT_HOST_RELEASE;
                                       }),
                        mvo_itinerary.end());
    // The bound is fixed before the loop so appended events are not visited, and each event is
    // copied because push_back may reallocate the vector.
    const size_t end = mvo_itinerary.size();
    for (size_t i = 0; i < end; ++i) {
        const CTourEvent e = mvo_itinerary[i];
        if (e.mi_code == TOUR_EVENT_TEST) {
            // A Test on day 10 gives a host call-up on day 11 and a release on day 16; ODIs and
            // T20Is get both on the day after. The new events go at the end, not in day order.
            mvo_itinerary.push_back(generatedEvent(TOUR_EVENT_HOST_SQUAD, e.mi_day + 1));
            mvo_itinerary.push_back(generatedEvent(TOUR_EVENT_HOST_RELEASE, e.mi_day + 6));
        } else if (e.mi_code == TOUR_EVENT_ODI || e.mi_code == TOUR_EVENT_T20I) {
            mvo_itinerary.push_back(generatedEvent(TOUR_EVENT_HOST_SQUAD, e.mi_day + 1));
            mvo_itinerary.push_back(generatedEvent(TOUR_EVENT_HOST_RELEASE, e.mi_day + 1));
        }
    }
}

void CTour::assignHostGrounds()
{
    // Grounds are listed for the host's parent country when the host exists, otherwise for the
    // host id itself.
    int32_t base = mi_host;
    if (countryExists(mi_host))
        base = db_countries[static_cast<size_t>(getCountryIndex(mi_host))].getParentCountryId();
    std::vector<int32_t> grounds;
    // At most ten grounds; the fourth argument is 1 when either side's id is 100 or more.
    listCountryGrounds(grounds, base, 10, (mi_host >= 100 || mi_visitor >= 100) ? 1 : 0, {});
    // With no grounds, every event keeps the ground it had.
    if (grounds.empty())
        return;
    static const char* const kAshesGrounds[] = {"Brisbane", "Adelaide", "Perth", "Melbourne", "Sydney"};
    size_t m = 0;
    int32_t ashesTests = 0;
    auto advance = [&]() {
        // Cycles over the first min(10, grounds.size()) grounds.
        if (++m >= 10 || m >= grounds.size())
            m = 0;
    };
    for (CTourEvent& e : mvo_itinerary) {
        if (e.mi_code == TOUR_EVENT_TEST) {
            // Slot 105 with host 1 puts its first five Tests at the five named grounds in order,
            // and later Tests there get no ground. The cursor is set to the count of named Tests,
            // so a one-day match after three of them takes grounds[3].
            if (mi_slot == 105 && mi_host == 1) {
                if (ashesTests < 5) {
                    e.mi_arg2 = findGroundIdByName(kAshesGrounds[ashesTests]);
                    ++ashesTests;
                    m = static_cast<size_t>(ashesTests);
                }
            } else {
                // Each match stores the current ground in mi_arg2 and moves the cursor on; other
                // events keep theirs.
                e.mi_arg2 = grounds[m];
                advance();
            }
        } else if (e.mi_code == TOUR_EVENT_ODI || e.mi_code == TOUR_EVENT_T20I) {
            e.mi_arg2 = grounds[m];
            advance();
        }
    }
}

void CTour::countMatches()
{
    // All seven counters restart at zero on each call.
    mi_odiCount = mi_testCount = mi_t20Count = 0;
    mi_oneDayGameCount = mi_threeDayGameCount = mi_fourDayGameCount = mi_t20GameCount = 0;
    bool first = true;
    for (const CTourEvent& e : mvo_itinerary) {
        switch (e.mi_code) {
        case TOUR_EVENT_TEST: ++mi_testCount; break;
        case TOUR_EVENT_ODI: ++mi_odiCount; break;
        case TOUR_EVENT_T20I: ++mi_t20Count; break;
        case TOUR_EVENT_ONE_DAY_GAME: ++mi_oneDayGameCount; break;
        case TOUR_EVENT_THREE_DAY_GAME: ++mi_threeDayGameCount; break;
        case TOUR_EVENT_FOUR_DAY_GAME: ++mi_fourDayGameCount; break;
        case TOUR_EVENT_T20_GAME: ++mi_t20GameCount; break;
        default: break;
        }
        // The first match day comes from the first Test, ODI or T20I in itinerary order, not the
        // smallest day; with none, the previous value stays.
        if (first && (e.mi_code == TOUR_EVENT_TEST || e.mi_code == TOUR_EVENT_ODI || e.mi_code == TOUR_EVENT_T20I)) {
            mi_firstMatchDay = mi_startDay + e.mi_day;
            first = false;
        }
    }
}

#include "save/match_views.h"

#include <cstdio>
#include <cstring>

#include "data/byte_io.h"
#include "data/tables.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

// The views file opens with its kind and the identity of the save it goes
// with. Files of the first kind carry no identity and are refused.
constexpr const char* kViewsMagic = "KSVIEWS2";
constexpr const char* kIdentitylessViewsMagic = "KSVIEWS1";
constexpr size_t kViewsMagicSize = 8;

constexpr size_t kMatchHeadSize = 8;  // id, record count

// Adds up the bytes a field list writes.
struct FieldBytes {
    size_t bytes = 0;
    template <class T> void field(const T&) { bytes += sizeof(T); }
    template <class T, size_t N> void field(const T (&values)[N])
    {
        for (const T& v : values)
            field(v);
    }
};

template <class Io, class E> void eventFields(Io& io, E& e)
{
    io.field(e.mb_started);
    io.field(e.mi_fromFrame);
    io.field(e.mi_toFrame);
    io.field(e.mi_kind);
    io.field(e.mb_flag);
    io.field(e.mf_x1);
    io.field(e.mf_y1);
    io.field(e.mf_x2);
    io.field(e.mf_y2);
    io.field(e.mf_values);
    io.field(e.mi_style);
    io.field(e.mb_flag2);
}

template <class Io, class T> void trackFields(Io& io, T& t)
{
    io.field(t.mi_figure);
    io.field(t.mi_frame);
    io.field(t.mi_spare);
    io.field(t.mf_x);
    io.field(t.mf_y);
    io.field(t.mf_height);
}

// Every member of a view record but its two lists.
template <class Io, class R> void recordFields(Io& io, R& r)
{
    io.field(r.mi_cursor);
    io.field(r.mi_lastFrame);
    for (auto& p : r.mc_placements) {
        io.field(p.mi_player);
        io.field(p.mi_position);
        io.field(p.mf_x);
        io.field(p.mf_y);
    }
    io.field(r.mb_wicketMarker);
    io.field(r.mb_appealMarker);
    io.field(r.mf_pitchX);
    io.field(r.mf_pitchY);
    io.field(r.mi_replayCode);
    io.field(r.mi_replayFrame);
    io.field(r.mf_replayMargin);
    io.field(r.mi_kind);
    io.field(r.mi_striker);
    io.field(r.mi_bowler);
    io.field(r.mi_batsman1);
    io.field(r.mi_batsman2);
    io.field(r.mi_ballInOver);
    io.field(r.mi_overNumber);
    io.field(r.mi_total);
    io.field(r.mi_wickets);
    io.field(r.mi_battingTeam);
    io.field(r.mi_bowlingTeam);
    io.field(r.mi_outcome);
    io.field(r.mi_day);
    io.field(r.mi_session);
    io.field(r.mi_runs);
    io.field(r.mi_strikerRuns);
    io.field(r.mi_strikerBalls);
    io.field(r.mi_nonStrikerRuns);
    io.field(r.mi_nonStrikerBalls);
    io.field(r.mi_bowlerWickets);
    io.field(r.mi_bowlerRuns);
    io.field(r.mi_innings);
    io.field(r.mb_side1Flag);
    io.field(r.mb_side2Flag);
    io.field(r.mi_groundValue);
    io.field(r.mi_competition);
    io.field(r.mi_hour);
    io.field(r.mi_minute);
    io.field(r.mi_format);
    io.field(r.mb_message);
    io.field(r.mb_runOut);
    io.field(r.mi_note);
    io.field(r.mi_noteValue1);
    io.field(r.mi_noteValue2);
    io.field(r.mb_superseded);
    io.field(r.mb_highlight);
}

// The least bytes one stored item takes (an event without text, a record
// with empty lists), to bound each count by the bytes left before anything
// is read.
size_t eventMinSize()
{
    static const size_t bytes = [] {
        FieldBytes counter;
        CViewEvent event;
        eventFields(counter, event);
        return counter.bytes + 4;  // and the text's length
    }();
    return bytes;
}

size_t trackSize()
{
    static const size_t bytes = [] {
        FieldBytes counter;
        CFigureTrack track;
        trackFields(counter, track);
        return counter.bytes;
    }();
    return bytes;
}

size_t recordMinSize()
{
    static const size_t bytes = [] {
        FieldBytes counter;
        CMatchViewRecord record;
        recordFields(counter, record);
        return counter.bytes + 8;  // and the counts of its two lists
    }();
    return bytes;
}

void writeRecord(ByteWriter& out, const CMatchViewRecord& r)
{
    out.count(static_cast<int64_t>(r.mvo_events.size()));
    for (const CViewEvent& e : r.mvo_events) {
        eventFields(out, e);
        // The text by its length, at most the field's room less its end.
        const size_t length = strnlen(e.ms_text.c_str(), kViewTextSize - 1);
        out.i32(static_cast<int32_t>(length));
        out.raw(e.ms_text.data(), length);
    }
    out.count(static_cast<int64_t>(r.mvo_tracks.size()));
    for (const CFigureTrack& t : r.mvo_tracks)
        trackFields(out, t);
    recordFields(out, r);
}

// Reads one record. Each list takes at once the room its count asks for:
// the count is bounded by the bytes left, at the least bytes an item takes
// in the file, and an item in memory takes not many more.
bool readRecord(ByteReader& in, CMatchViewRecord& r)
{
    const int32_t events = in.i32();
    if (!in.countFits(events, eventMinSize(), "view events"))
        return false;
    r.mvo_events.reserve(static_cast<size_t>(events));
    for (int32_t k = 0; k < events; ++k) {
        CViewEvent& e = r.mvo_events.emplace_back();
        eventFields(in, e);
        const int32_t length = in.i32();
        if (!in.ok() || length < 0 || length >= kViewTextSize || static_cast<size_t>(length) > in.remaining())
            return false;
        // The text at the length read, ending at its first zero as written.
        e.ms_text.resize(static_cast<size_t>(length));
        in.raw(e.ms_text.data(), e.ms_text.size());
        e.ms_text.resize(strnlen(e.ms_text.c_str(), e.ms_text.size()));
    }
    const int32_t tracks = in.i32();
    if (!in.countFits(tracks, trackSize(), "figure tracks"))
        return false;
    r.mvo_tracks.reserve(static_cast<size_t>(tracks));
    for (int32_t k = 0; k < tracks && in.ok(); ++k)
        trackFields(in, r.mvo_tracks.emplace_back());
    recordFields(in, r);
    return in.ok();
}

void writeTable(ByteWriter& out, const std::vector<CMatch*>& table)
{
    out.count(static_cast<int64_t>(table.size()));
    for (const CMatch* match : table) {
        out.i32(match->mi_id);
        out.count(static_cast<int64_t>(match->mvo_ballRecords.size()));
        for (const CMatchViewRecord& record : match->mvo_ballRecords)
            writeRecord(out, record);
    }
}

// The records read for one match, put in place once the whole file has
// read and checked.
struct CRestoredViews {
    CMatch* match = nullptr;
    std::vector<CMatchViewRecord> records;
};

// Reads one table's records, each match's after the last. A match whose id
// differs from the stored one keeps none; false when the records do not
// read whole.
bool readTable(ByteReader& in, std::vector<CMatch*>& table, const char* name, std::vector<CRestoredViews>& restored)
{
    const int32_t count = in.i32();
    if (!in.countFits(count, kMatchHeadSize, name))
        return false;
    if (static_cast<size_t>(count) != table.size()) {
        logMessage("Match views: %d %s stored, %d loaded; none restored", count, name, static_cast<int>(table.size()));
        return false;
    }
    for (CMatch* match : table) {
        const int32_t id = in.i32();
        const int32_t records = in.i32();
        if (!in.countFits(records, recordMinSize(), "view records"))
            return false;
        std::vector<CMatchViewRecord> read;
        read.reserve(static_cast<size_t>(records));
        for (int32_t k = 0; k < records; ++k) {
            if (!readRecord(in, read.emplace_back())) {
                logMessage("Match views: the records of match %d are damaged; none restored", id);
                return false;
            }
        }
        if (id != match->mi_id) {
            logMessage("Match views: match %d stored where match %d was loaded; its records skipped", id,
                       match->mi_id);
            continue;
        }
        restored.push_back(CRestoredViews{match, std::move(read)});
    }
    return true;
}

}  // namespace

std::string matchViewsPath(const std::string& savePath)
{
    return savePath + ".views";
}

uint64_t saveImageIdentity(const std::vector<uint8_t>& saveImage)
{
    // The image's size, then its bytes eight at a time, each word mixed in.
    constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ull;
    uint64_t hash = 0xCBF29CE484222325ull ^ (saveImage.size() * kMultiplier);
    const uint8_t* at = saveImage.data();
    size_t left = saveImage.size();
    while (left > 0) {
        const size_t n = left < 8 ? left : 8;
        uint64_t word = 0;
        for (size_t i = 0; i < n; ++i)
            word |= static_cast<uint64_t>(at[i]) << (8 * i);
        hash = (hash ^ word) * kMultiplier;
        hash ^= hash >> 29;
        at += n;
        left -= n;
    }
    return hash;
}

std::vector<uint8_t> buildMatchViewsImage(uint64_t saveIdentity)
{
    ByteWriter out;
    out.raw(kViewsMagic, kViewsMagicSize);
    out.i32(static_cast<int32_t>(saveIdentity & 0xffffffffu));
    out.i32(static_cast<int32_t>(saveIdentity >> 32));
    writeTable(out, db_matches);
    writeTable(out, db_archivedMatches);
    return out.release();
}

bool readMatchViewsImage(const std::vector<uint8_t>& bytes, uint64_t saveIdentity)
{
    ByteReader in(bytes);
    char magic[kViewsMagicSize] = {};
    in.raw(magic, kViewsMagicSize);
    if (in.ok() && std::memcmp(magic, kIdentitylessViewsMagic, kViewsMagicSize) == 0) {
        logMessage("Match views: a views file without its save's identity; none restored");
        return false;
    }
    if (!in.ok() || std::memcmp(magic, kViewsMagic, kViewsMagicSize) != 0) {
        logMessage("Match views: not a views file");
        return false;
    }
    const uint64_t low = static_cast<uint32_t>(in.i32());
    const uint64_t high = static_cast<uint32_t>(in.i32());
    if (!in.ok() || (low | (high << 32)) != saveIdentity) {
        logMessage("Match views: the views of another save; none restored");
        return false;
    }
    std::vector<CRestoredViews> restored;
    if (!readTable(in, db_matches, "matches", restored) ||
        !readTable(in, db_archivedMatches, "finished matches", restored)) {
        // Every refusal names its cause: a count, or the end of the file.
        if (const char* count = in.refusedCount())
            logMessage("Match views: the count of %s does not fit the file; none restored", count);
        else if (!in.ok())
            logMessage("Match views: the file ends inside its records; none restored");
        return false;
    }
    if (in.remaining() != 0) {
        logMessage("Match views: %zu bytes after the last record; none restored", in.remaining());
        return false;
    }
    for (CRestoredViews& views : restored)
        views.match->mvo_ballRecords = std::move(views.records);
    return true;
}

bool writeMatchViews(const std::string& savePath, uint64_t saveIdentity)
{
    const std::string path = matchViewsPath(savePath);
    bool anyRecords = false;
    for (const std::vector<CMatch*>* table : {&db_matches, &db_archivedMatches})
        for (const CMatch* match : *table)
            anyRecords = anyRecords || !match->mvo_ballRecords.empty();
    if (!anyRecords) {
        std::remove(path.c_str());
        return true;
    }
    const std::string temporary = path + ".tmp";
    if (!writeWholeFile(temporary, buildMatchViewsImage(saveIdentity)) ||
        std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        // The views of an earlier save under this name must not stay beside
        // the new one (the identity check refuses them should this fail).
        std::remove(path.c_str());
        logMessage("Match views %s could not be written; the save has none", path.c_str());
        return false;
    }
    return true;
}

bool readMatchViews(const std::string& savePath, uint64_t saveIdentity)
{
    const std::string path = matchViewsPath(savePath);
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr)
        return true;
    std::fclose(probe);
    std::vector<uint8_t> bytes;
    const WholeFileRead read = readBoundedFile(path, bytes, kMaxMatchViewsFileBytes);
    if (read == WholeFileRead::TooLarge) {
        logMessage("Match views %s refused: more than %zu bytes", path.c_str(), kMaxMatchViewsFileBytes);
        return false;
    }
    if (read != WholeFileRead::Read) {
        logMessage("Match views %s could not be read", path.c_str());
        return false;
    }
    return readMatchViewsImage(bytes, saveIdentity);
}

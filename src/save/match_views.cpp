#include "save/match_views.h"

#include <cstdio>
#include <cstring>

#include "data/byte_io.h"
#include "data/tables.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "platform/log.h"

namespace {

constexpr const char* kViewsMagic = "KSVIEWS1";
constexpr size_t kViewsMagicSize = 8;

// The least bytes one stored item takes, to bound each count by the bytes
// left before anything is allocated.
constexpr size_t kMatchHeadSize = 8;                  // id, record count
constexpr size_t kEventMinSize = 3 + 4 * 5 + 4 * 9;   // flags, ints, floats, text length
constexpr size_t kTrackSize = 24;
constexpr size_t kRecordMinSize = 8 + 8;              // the two list counts, cursor and last frame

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

void writeRecord(ByteWriter& out, const CMatchViewRecord& r)
{
    out.count(static_cast<int64_t>(r.mvo_events.size()));
    for (const CViewEvent& e : r.mvo_events) {
        eventFields(out, e);
        // The text by its length, at most the field's room less its end.
        const size_t length = strnlen(e.ms_text, kViewTextSize - 1);
        out.i32(static_cast<int32_t>(length));
        out.raw(e.ms_text, length);
    }
    out.count(static_cast<int64_t>(r.mvo_tracks.size()));
    for (const CFigureTrack& t : r.mvo_tracks)
        trackFields(out, t);
    recordFields(out, r);
}

bool readRecord(ByteReader& in, CMatchViewRecord& r)
{
    const int32_t events = in.i32();
    if (!in.countFits(events, kEventMinSize, "view events"))
        return false;
    r.mvo_events.resize(static_cast<size_t>(events));
    for (CViewEvent& e : r.mvo_events) {
        eventFields(in, e);
        const int32_t length = in.i32();
        if (!in.ok() || length < 0 || length >= kViewTextSize || static_cast<size_t>(length) > in.remaining())
            return false;
        in.raw(e.ms_text, static_cast<size_t>(length));
        e.ms_text[length] = '\0';
    }
    const int32_t tracks = in.i32();
    if (!in.countFits(tracks, kTrackSize, "figure tracks"))
        return false;
    r.mvo_tracks.resize(static_cast<size_t>(tracks));
    for (CFigureTrack& t : r.mvo_tracks)
        trackFields(in, t);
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

// Reads one table's records into its matches; a match whose id differs
// from the stored one, or whose records do not read whole, keeps none.
bool readTable(ByteReader& in, std::vector<CMatch*>& table, const char* name)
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
        if (!in.countFits(records, kRecordMinSize, "view records"))
            return false;
        std::vector<CMatchViewRecord> read(static_cast<size_t>(records));
        for (CMatchViewRecord& record : read) {
            if (!readRecord(in, record)) {
                logMessage("Match views: the records of match %d are damaged; none restored", id);
                return false;
            }
        }
        if (id != match->mi_id) {
            logMessage("Match views: match %d stored where match %d was loaded; its records skipped", id,
                       match->mi_id);
            continue;
        }
        match->mvo_ballRecords = std::move(read);
    }
    return true;
}

}  // namespace

std::string matchViewsPath(const std::string& savePath)
{
    return savePath + ".views";
}

std::vector<uint8_t> buildMatchViewsImage()
{
    ByteWriter out;
    out.raw(kViewsMagic, kViewsMagicSize);
    writeTable(out, db_matches);
    writeTable(out, db_archivedMatches);
    return out.release();
}

bool readMatchViewsImage(const std::vector<uint8_t>& bytes)
{
    ByteReader in(bytes);
    char magic[kViewsMagicSize] = {};
    in.raw(magic, kViewsMagicSize);
    if (!in.ok() || std::memcmp(magic, kViewsMagic, kViewsMagicSize) != 0) {
        logMessage("Match views: not a views file");
        return false;
    }
    if (!readTable(in, db_matches, "matches") || !readTable(in, db_archivedMatches, "finished matches"))
        return false;
    if (in.remaining() != 0) {
        logMessage("Match views: %d bytes after the last record", static_cast<int>(in.remaining()));
        return false;
    }
    return true;
}

bool writeMatchViews(const std::string& savePath)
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
    if (!writeWholeFile(temporary, buildMatchViewsImage()) || std::rename(temporary.c_str(), path.c_str()) != 0) {
        std::remove(temporary.c_str());
        logMessage("Match views %s could not be written", path.c_str());
        return false;
    }
    return true;
}

bool readMatchViews(const std::string& savePath)
{
    const std::string path = matchViewsPath(savePath);
    std::FILE* probe = std::fopen(path.c_str(), "rb");
    if (probe == nullptr)
        return true;
    std::fclose(probe);
    std::vector<uint8_t> bytes;
    if (!readWholeFile(path, bytes)) {
        logMessage("Match views %s could not be read", path.c_str());
        return false;
    }
    return readMatchViewsImage(bytes);
}

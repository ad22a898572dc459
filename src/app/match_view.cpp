/*
 * Builds the angle tables and the figure set once, then steps the match view one logic tick at a
 * time. Each tick advances the run counter and swaps the ends after MATCHVIEW_BLINK_TICKS ticks,
 * then picks the end the batsmen reach from the end code. It then fires each cue event due at the
 * current frame once, and moves the figures to the keyframes at that frame. All of this state
 * lives in globals, so the run counters and the keyframe scan position carry over from one call to
 * the next.
 */
#include "app/match_view.h"

#include <cmath>

#include "app/sounds.h"
#include "data/helpers.h"
#include "match/delivery/match_view.h"

float g_sinTable[361];
float g_cosTable[361];
CMatchViewFigure g_matchViewFigures[kMatchViewFigureCount];
int32_t g_viewMarker221 = 999;
int32_t g_viewMarker222 = 998;
uint8_t g_viewFlag211 = 0;
uint8_t g_viewFlag212 = 0;
uint8_t g_runInProgress = 0;
int32_t g_runTicks = 0;
int32_t g_runsCompleted = 0;
uint8_t g_endsSwapped = 0;
int32_t g_runEnd = 1;
int32_t g_runStartFrame = 0;
int32_t g_runEndCode = 0;
int32_t g_keyframeScanStart = 0;

namespace {
bool g_tablesBuilt = false;

// Maps a figure slot to its kind: slots 0 to 4 and 14 and 15 have their own roles, and slots 5 to
// 13 are all fielders.
int figureKind(int index)
{
    switch (index) {
    case 0:
        return kViewFigureBall;
    case 1:
        return kViewFigureBowler;
    case 2:
        return kViewFigureBatsman1;
    case 3:
        return kViewFigureBatsman2;
    case 4:
        return kViewFigureKeeper;
    case 14:
        return kViewFigureUmpire1;
    case 15:
        return kViewFigureUmpire2;
    default:
        return kViewFigureFielder;
    }
}

void buildTables()
{
    // Index i holds degree i, so 361 entries cover both 0 and 360; each angle goes through
    // normalizeAngle before the degree-to-radian factor (pi/180).
    for (int i = 0; i <= 360; ++i) {
        float angle = static_cast<float>(i);
        normalizeAngle(angle);
        float radians = angle * 0.017453292f;
        g_sinTable[i] = std::sin(radians);
        g_cosTable[i] = std::cos(radians);
    }
    // Rebuilding puts both markers back to their idle values, so a reset clears markers that
    // earlier cue events raised.
    g_viewMarker221 = 999;
    g_viewMarker222 = 998;
    // Only id and kind are set here; position, height and state keep whatever the last animation
    // left.
    for (int i = 0; i < kMatchViewFigureCount; ++i) {
        g_matchViewFigures[i].mi_id = i;
        g_matchViewFigures[i].mi_kind = figureKind(i);
    }
}
}

// Guarded by g_tablesBuilt, so repeated calls do not rebuild or touch the figures; the result is
// 50 either way.
int initMatchViewTables()
{
    if (!g_tablesBuilt) {
        buildTables();
        g_tablesBuilt = true;
    }
    return 50;
}

int resetMatchViewTables()
{
    buildTables();
    return 50;
}

void animateMatchView()
{
    animateMatchView(g_matchViewEvents);
}

void animateMatchView(CMatchViewRecord& view)
{
    const int32_t frame = view.mi_cursor;

    // With 56 ticks per run, the tick that takes g_runTicks to 56 completes the run: it is
    // counted, the ticks go back to 0, the ends swap and the run stops.
    if (g_runInProgress) {
        ++g_runTicks;
        if (g_runTicks > MATCHVIEW_BLINK_TICKS - 1) {
            ++g_runsCompleted;
            g_runTicks = 0;
            g_endsSwapped = g_endsSwapped ? 0 : 1;
            g_runInProgress = 0;
        }
    }
    // While a run is under way past its start frame, end codes 0 and 2 give end 1 and other codes
    // give end 2, and swapped ends flip either choice.
    if (frame > g_runStartFrame && g_runTicks > 0) {
        if (g_runEndCode == 0 || g_runEndCode == 2)
            g_runEnd = g_endsSwapped ? 2 : 1;
        else
            g_runEnd = g_endsSwapped ? 1 : 2;
    }

    // mb_started keeps a cue from firing twice when a frame is animated again. Kinds 101 to 199
    // play a sound and kinds 211, 212, 221 and 222 raise their flag or marker; any other kind is
    // only marked started.
    for (CViewEvent& event : view.mvo_events) {
        if (event.mb_started || event.mi_fromFrame != frame)
            continue;
        event.mb_started = 1;
        int kind = event.mi_kind;
        if (kind >= 101 && kind <= 199)
            playSoundForEvent(kind);
        else if (kind == 211)
            g_viewFlag211 = 1;
        else if (kind == 212)
            g_viewFlag212 = 1;
        else if (kind == 221)
            g_viewMarker221 = 221;
        else if (kind == 222)
            g_viewMarker222 = 222;
    }

    // Keyframes are in frame order: start where the last scan applied one.
    const std::vector<CFigureTrack>& tracks = view.mvo_tracks;
    // A saved index beyond this record's tracks falls back to 0.
    int32_t start = g_keyframeScanStart;
    if (start < 0 || static_cast<size_t>(start) >= tracks.size())
        start = 0;
    int32_t lastApplied = -1;
    for (size_t i = static_cast<size_t>(start); i < tracks.size(); ++i) {
        const CFigureTrack& key = tracks[i];
        // Skipping earlier keyframes and stopping at the first later one relies on tracks being
        // sorted by frame.
        if (key.mi_frame < frame)
            continue;
        if (key.mi_frame > frame)
            break;
        // A keyframe naming a figure outside 0..15 moves nothing but still counts as applied for
        // the next scan's start.
        if (key.mi_figure >= 0 && key.mi_figure < kMatchViewFigureCount) {
            CMatchViewFigure& figure = g_matchViewFigures[key.mi_figure];
            figure.mf_x = key.mf_x;
            figure.mf_y = key.mf_y;
            figure.mf_z = key.mf_height;
            figure.mi_state = key.mi_spare;
        }
        lastApplied = static_cast<int32_t>(i);
    }
    // When no keyframe matched this frame, the next scan starts over from 0.
    g_keyframeScanStart = lastApplied >= 0 ? lastApplied : 0;
}

/*
 * Turns one cue of a simulated delivery into a view event with float coordinates and appends it to
 * the watched match's event list. Kinds 1 and 2 are dropped, and so is any cue from a match that
 * is not on screen.
 */
#include "match/delivery/view_events.h"

#include "match/delivery/geometry.h"
#include "match/delivery/match_view.h"

void addMatchViewEvent(int32_t kind, int32_t x1, int32_t y1, int32_t x2, int32_t y2, int32_t fromFrame,
                       int32_t toFrame, int32_t value)
{
    if (kind == 1 || kind == 2 || !isCurrentMatchViewed())
        return;
    CViewEvent event;
    initShotTrack(event);
    event.mi_kind = kind;
    event.mf_x1 = static_cast<float>(x1);
    event.mf_y1 = static_cast<float>(y1);
    event.mf_x2 = static_cast<float>(x2);
    event.mf_y2 = static_cast<float>(y2);
    event.mi_fromFrame = fromFrame;
    event.mi_toFrame = toFrame;
    event.mi_style = value;
    g_matchViewEvents.mvo_events.push_back(event);
}

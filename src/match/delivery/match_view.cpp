/*
 * Defines the watched ball's view record, the field placements aliased into it, and the ground
 * figures.
 */
#include "match/delivery/match_view.h"

CMatchViewRecord g_matchViewEvents;
CFieldPlacement (&g_fieldPlacements)[11] = g_matchViewEvents.mc_placements;
CGroundFigure g_groundFigures[kGroundFigureCount];

void initShotTrack(CViewEvent& event)
{
    event = CViewEvent();
    event.mf_x1 = -1.0f;
    event.mf_y1 = -1.0f;
}

void destroyRecordLists(CMatchViewRecord& record)
{
    // Swapping with empty vectors frees the memory, where clear would keep the capacity.
    std::vector<CViewEvent>().swap(record.mvo_events);
    std::vector<CFigureTrack>().swap(record.mvo_tracks);
}

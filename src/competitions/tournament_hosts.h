#pragma once
// The rules behind pickTournamentHosts, written over any tour record with the
// tour fields they read, so that they hold for the game's tours and can be
// checked on small records of their own.

#include <cstdint>
#include <vector>

#include "competitions/competition.h"
#include "platform/log.h"
#include "platform/random.h"

// Slot codes of the world events' tours.
constexpr int32_t kWorldOneDayTournament = 505;
constexpr int32_t kChampionsTournament = 507;
constexpr int32_t kWorldT20Tournament = 508;

// The first season of the tour programme; every eighth season after it
// begins a new cycle of the programme.
constexpr int32_t kTourProgrammeBaseSeason = 374;
constexpr int32_t kTourProgrammeCycle = 8;

// Which side fills each full member's place in a new cycle: entry k for side
// k + 1, which keeps its place when it stands in the first ten rows of the
// Test table; a missing member's place goes to the first side with an id
// above 10 in the table's rows, in row order, not given to an earlier entry;
// a place nobody takes goes to side 1. The table must hold ten rows.
inline std::vector<int32_t> fullMemberMap(const std::vector<CStandingsRow>& testTable)
{
    std::vector<int32_t> map(10, -1);
    for (int32_t s = 1; s <= 10; ++s)
        for (size_t row = 0; row < 10 && row < testTable.size(); ++row)
            if (testTable[row].mi_team == s)
                map[s - 1] = s;
    std::vector<int32_t> given;
    for (int32_t& entry : map) {
        if (entry != -1)
            continue;
        for (const CStandingsRow& row : testTable) {
            const int32_t side = row.mi_team;
            bool taken = false;
            for (int32_t g : given)
                taken = taken || g == side;
            if (side > 10 && !taken) {
                entry = side;
                given.push_back(side);
                break;
            }
        }
    }
    for (int32_t& entry : map)
        if (entry == -1)
            entry = 1;
    return map;
}

// The host rule of one world-event tour at a call in `season`: fixed hosts
// in three editions of each event, a draw for an edition of the season that
// begins, otherwise the host it has.
template <class Tour> void applyWorldEventHost(Tour& tour, int32_t season, int32_t gameMode, int32_t chosenHost)
{
    switch (tour.mi_slot) {
    case kWorldT20Tournament:
        if (tour.mi_season == 375)
            tour.mi_host = (gameMode == 5 && chosenHost != 0) ? chosenHost : 7;
        else if (tour.mi_season == 383)
            tour.mi_host = 3;
        else if (tour.mi_season == 391)
            tour.mi_host = 1;
        else if (tour.mi_season == season)
            tour.mi_host = randomDraw(10) + 1;
        break;
    case kWorldOneDayTournament:
        if (tour.mi_season == 379)
            break;
        if (tour.mi_season == 387)
            tour.mi_host = 2;
        else if (tour.mi_season == 395)
            tour.mi_host = 8;
        else if (tour.mi_season == season)
            tour.mi_host = randomDraw(10) + 1;
        break;
    case kChampionsTournament:
        if (tour.mi_season == 376)
            tour.mi_host = 2;
        else if (tour.mi_season == 384)
            tour.mi_host = 10;
        else if (tour.mi_season == 392)
            tour.mi_host = 4;
        else if (tour.mi_season == season)
            tour.mi_host = randomDraw(10) + 1;
        break;
    default:
        break;
    }
}

// The whole of pickTournamentHosts over a tour table, its templates and the
// Test table (null when the Test table's competition is missing). A new
// cycle's tour is set up with its reset() (itinerary, grounds, counts).
template <class Tour>
void pickHostsIn(std::vector<Tour>& tours, const std::vector<Tour>& templates,
                 const std::vector<CStandingsRow>* testTable, int32_t season, int32_t gameMode, int32_t chosenHost)
{
    for (Tour& tour : tours)
        applyWorldEventHost(tour, season, gameMode, chosenHost);

    const int32_t distance = season - kTourProgrammeBaseSeason;
    if (distance <= 0 || distance % kTourProgrammeCycle != 0)
        return;
    if (testTable == nullptr || testTable->size() < 10) {
        logMessage("Tour programme of season %d not written: the Test table has fewer than ten rows", season);
        return;
    }
    const std::vector<int32_t> members = fullMemberMap(*testTable);
    auto member = [&members](int32_t side) { return (side >= 1 && side <= 10) ? members[side - 1] : 0; };
    // The templates are read by index: appending to tours never moves them,
    // but they may be the same table in a test.
    const size_t templateCount = templates.size();
    for (size_t k = 0; k < templateCount; ++k) {
        const Tour source = templates[k];
        if (source.mi_slot >= 520 && source.mi_slot <= 540)
            continue;
        Tour tour;
        tour.mi_slot = source.mi_slot;
        tour.mi_startDay = source.mi_startDay;
        tour.mi_format = source.mi_format;
        tour.mi_tableId = source.mi_tableId;
        tour.mi_triSetting1 = source.mi_triSetting1;
        tour.mi_triSetting2 = source.mi_triSetting2;
        tour.mi_firstMatchDay = source.mi_firstMatchDay;
        tour.mi_season = source.mi_season + distance;
        tour.mi_runSeason = source.mi_runSeason + distance;
        tour.mi_host = member(source.mi_host);
        tour.mi_visitor = member(source.mi_visitor);
        tour.mi_third = member(source.mi_third);
        tour.mi_state = 1001;
        tour.mi_id = static_cast<int32_t>(tours.size());
        tours.push_back(tour);
        tours.back().reset();
    }
}

// The hosts of the world tournaments' tours (fixed in some seasons, drawn for
// the season that begins otherwise) and, every eighth season from 382, the
// next cycle of the tour programme from the tour templates: pickHostsIn over
// db_tours and db_tourTemplates with the game state's season, mode and host.
void pickTournamentHosts();

// The hosts of the world tournaments and the tour programme's cycles.

#include "competitions/tournament_hosts.h"

#include "world/cricket.h"
#include "competitions/tour.h"
#include "data/tables.h"

namespace {

// The tour record carries what the host rules read once the tours are
// complete; until then the world events have no tours to give hosts to.
template <class Tour>
concept HostedTour = requires(Tour t) {
    t.mi_slot;
    t.mi_season;
    t.mi_runSeason;
    t.mi_startDay;
    t.mi_state;
    t.mi_third;
    t.mi_tableId;
    t.mi_triSetting1;
    t.mi_triSetting2;
    t.mi_firstMatchDay;
    t.reset();
};

} // namespace

void pickTournamentHosts()
{
    if constexpr (HostedTour<CTour>) {
        const CCricket fallback;
        const CCricket& game = g_cricket ? *g_cricket : fallback;
        const std::vector<CStandingsRow>* testTable = nullptr;
        if (competitionExists(500))
            testTable = &db_competitions[getCompetitionIndex(500)].mvo_standings;
        pickHostsIn(db_tours, db_tourTemplates, testTable, game.mo_date.mi_season, game.mi_gameMode,
                    game.mi_tournamentHost);
    } else {
        logMessage("Tournament hosts: the tour records carry no slots yet, no host picked");
    }
}

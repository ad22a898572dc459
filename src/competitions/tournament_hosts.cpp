// The hosts of the world tournaments and the tour programme's cycles.

#include "competitions/tournament_hosts.h"

#include "world/cricket.h"
#include "competitions/tour.h"
#include "data/tables.h"

// When g_cricket is null, a default CCricket supplies season, mode and host. The Test table is
// competition 500's standings, and null when that competition is missing.
void pickTournamentHosts()
{
    const CCricket fallback;
    const CCricket& game = g_cricket ? *g_cricket : fallback;
    const std::vector<CStandingsRow>* testTable = nullptr;
    if (competitionExists(500))
        testTable = &db_competitions[getCompetitionIndex(500)].mvo_standings;
    pickHostsIn(db_tours, db_tourTemplates, testTable, game.mo_date.mi_season, game.mi_gameMode,
                game.mi_tournamentHost);
}

#pragma once
// A new tournament career of a national side over the loaded world, built as
// the new-game screen builds it (its first days played as it is built), and
// the squad question it asks the coach.

#include <cstdint>

#include "career/career_build.h"
#include "data/tables.h"
#include "people/staff.h"
#include "world/cricket.h"
#include "world/news.h"

// Builds the career of `side` into `game`; returns the id of the squad
// question left unanswered in the first coach's inbox, -1 when there is none.
inline int32_t newCareersSquadQuestion(CCricket& game, int32_t side)
{
    game = CCricket();
    game.mi_gameMode = kGameModeTournamentCareer;
    CareerSetup setup;
    setup.mi_team = side;
    buildNewCareer(setup, nullptr);
    int32_t id = -1;
    if (!db_coaches.empty())
        for (const CCoachMessage& m : db_coaches[0].mc_messages)
            if (isSquadMessageKind(m.mi_kind) && !m.mb_answered)
                id = m.mi_aux0;
    return id;
}

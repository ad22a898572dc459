// The season end with the first day of the new half between its two parts.
// Kept apart so that the rest of the season end links without the day loop.

#include "world/cricket.h"
#include "career/season_end.h"

void runSeasonEnd(CCricket& game)
{
    const bool active = closeSeason(game);
    game.newDay();
    openNewHalf(game, active);
}

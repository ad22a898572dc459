#include "stats/milestone_commentary.h"

// The career line is built from the player statistics queries; until they
// are in place no line is composed and the call changes nothing.
void milestoneCommentary(int32_t player, int32_t matchType, int32_t competition, int32_t kind)
{
    (void)player;
    (void)matchType;
    (void)competition;
    (void)kind;
}

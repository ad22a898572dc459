#pragma once
// The squads of an international side between tours: adding and dropping
// players while a squad is open, the checks before it is confirmed, calling
// it up and sending it back, and the news that tells the players' clubs.
// The operations on the side itself are CCountry members (people/country.h).
//
// Squad kinds by CCountry::mi_squadType:
//   0 home Test     - Test list,        confirmed flag [0], mb_retiredTest
//   2 touring Test  - Test list,        confirmed flag [1], mb_retiredTest
//   1, 3 one-day    - one-day list,     confirmed flag [2], mb_retiredOdi
//   6 twenty-over   - twenty-over list, confirmed flag [3], mb_retiredT20i
// validateSquad also takes 4 and 5 as one-day; every other operation does
// nothing for a type outside the table.

#include <cstdint>
#include <vector>

// What a squad type selects: the list of CCountry::mi_squads (0 Test,
// 1 one-day, 2 twenty-over), the index of mb_squadConfirmed (0 home Test,
// 1 touring Test, 2 one-day, 3 twenty-over) and the size a submitted squad
// must have. Types 0 and 2 are Test squads, 1 and 3 to 5 one-day squads (the
// tournament preparation sets 3, 4 and 5), 6 the twenty-over squad; any other
// type is unlisted (list and flag -1).
struct SquadTypeKind {
    int32_t list = -1;
    int32_t flag = -1;
    int32_t size = 0;
    bool listed() const { return list >= 0; }
};
SquadTypeKind squadTypeKind(int32_t squadType);

// News kinds of the squad lifecycle.
enum : int32_t {
    NEWS_SQUAD_CALL_UP = 5002,
    NEWS_SQUAD_RELEASE = 5003,
};

// Reasons a squad check fails (g_squadProblemCode). 4, a squad of the wrong
// size, is set by the news answer that submits a squad, not here.
enum : int32_t {
    SQUAD_PROBLEM_AWAY = 1,      // away with another national squad
    SQUAD_PROBLEM_RETIRED = 2,   // retired from this format
    SQUAD_PROBLEM_INJURED = 3,   // injured for more than 21 days
    SQUAD_PROBLEM_WRONG_SIZE = 4,
    SQUAD_PROBLEM_TOO_FEW = 5,   // fewer than 11 fit players (or no squad)
};

// The player named by the last failed squad check (-1 when the failure names
// nobody) and its reason.
extern int32_t g_squadProblemPlayer;
extern int32_t g_squadProblemCode;

// Who came into a squad and who left it, against the previous squad of the
// format.
struct CSquadChanges {
    int32_t mi_calledInCount = 0;
    int32_t mi_droppedCount = 0;
    std::vector<int32_t> mvi_calledIn;
    std::vector<int32_t> mvi_dropped;
};

// Tells the coaches of the player's clubs (northern, southern and both
// franchise clubs) that he is called up for the format (0 Test, 1 one-day,
// 2 twenty-over) by the side: news dated tomorrow, filed with those coaches
// only. A first Test call-up (no Test played yet) lifts his morale by 70.
void notifyClubsOfCallUp(int32_t format, int32_t player, int32_t countryId);
// Tells the coaches of his northern and southern clubs that the side has
// released him.
void notifyClubsOfRelease(int32_t player, int32_t countryId);
// Whether today lies in the window of the spring (0) or winter (1) franchise
// league; false for any other phase.
bool isSeasonPhase(int32_t phase);

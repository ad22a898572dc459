#pragma once
// Automatic naming of an international side's squads: the home Test squad,
// the touring Test squad, the one-day squad and the twenty-over squad. An
// 'A' side leaves out the players its senior side would name, a U19 side
// those of both the senior and the 'A' side. A side with too few candidates
// has players made for it and names its squad on the second attempt.

#include <cstdint>
#include <vector>

struct CCountry;

// The four kinds of squad named here.
enum : int32_t {
    SQUAD_KIND_HOME_TEST = 0,
    SQUAD_KIND_TOUR_TEST = 1,
    SQUAD_KIND_ODI = 2,
    SQUAD_KIND_T20 = 3,
};

// Storing modes of a build.
constexpr int32_t kSquadStore = 0;     // the squad replaces the side's list
constexpr int32_t kSquadComputeOnly = -1; // the squad is only computed

// Size of a full squad of each kind.
constexpr int32_t kHomeTestSquadSize = 14;
constexpr int32_t kTourSquadSize = 16;

// The previous-squad list of the format (0 Test, 1 one-day, 2 twenty-over)
// becomes a copy of the current list.
void rememberSquad(CCountry& side, int32_t format);

// Builds a squad of one kind for the side. nameOnly names it without
// confirming it or calling the players up; storing is kSquadStore or
// kSquadComputeOnly; players in exclusions are never picked. Returns the
// chosen player ids; an empty list when the side had fewer than 11
// candidates (players were then made for it).
std::vector<int32_t> buildSquad(CCountry& side, int32_t kind, bool nameOnly, int32_t storing,
                                std::vector<int32_t> exclusions);
std::vector<int32_t> buildHomeTestSquad(CCountry& side, bool nameOnly, int32_t storing,
                                        std::vector<int32_t> exclusions);
std::vector<int32_t> buildTourTestSquad(CCountry& side, bool nameOnly, int32_t storing,
                                        std::vector<int32_t> exclusions);
std::vector<int32_t> buildOdiSquad(CCountry& side, bool nameOnly, int32_t storing, std::vector<int32_t> exclusions);
std::vector<int32_t> buildT20Squad(CCountry& side, bool nameOnly, int32_t storing, std::vector<int32_t> exclusions);

// Chooses and stores the side's squad of one kind, keeping an 'A' or U19
// side apart from the levels above it. nameOnly false also confirms it and
// calls the players up.
void pickSquad(CCountry& side, int32_t kind, bool nameOnly);
void pickHomeTestSquad(CCountry& side, bool nameOnly);
void pickTourTestSquad(CCountry& side, bool nameOnly);
void pickOdiSquad(CCountry& side, bool nameOnly);
void pickT20Squad(CCountry& side, bool nameOnly);

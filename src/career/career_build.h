#pragma once
// The build of a new tournament career over a freshly loaded database: the
// world reduced to the international twenty-over tournament, clubs, players
// and national sides prepared, the user's coach created and appointed, the
// tournament groups seeded, the first four days simulated. The new-game
// screen collects the choices and shows the progress; everything else
// happens here, without any screen.

#include <cstdint>
#include <string>

// The user's choices on the new-game screen.
struct CareerSetup {
    // The side to coach: an international side id, a club id (1000 and
    // above), or -2 for no post at all.
    int32_t mi_team = -2;
    // The name boxes as typed; blank boxes give "Mr" and "Player <n>".
    std::string ms_firstName;
    std::string ms_surname;
    // Randomise Groups ticked (otherwise the default groups stand).
    bool mb_randomiseGroups = false;
    // The host list's id: 0 the real-life host, else an international side.
    int32_t mi_host = 0;
};

// Shows one step's progress (text, per cent); null shows nothing.
using CareerBuildProgress = void (*)(const char* text, float percent);

// The side id a user side takes when "Spectate only" is chosen.
constexpr int32_t kSpectateOnly = -2;
// The real-life host of the tournament when the host list says 0.
constexpr int32_t kRealLifeHost = 7;

// Builds the career. g_cricket must exist and the database be loaded, with
// no career coach yet (the user's coach becomes coach 0). Ends after four
// calls of the day loop with "Career built" in the log.
void buildNewCareer(const CareerSetup& setup, CareerBuildProgress progress);

// The steps of the build, for the build and its tests.
// The coach's first name and surname from the name boxes: blank boxes give
// "Mr" and "Player <coaches + 1>".
std::string coachFirstName(const std::string& box);
std::string coachSurname(const std::string& box, size_t coaches);
// Creates the user's coach (staff record and career coach) for the side and
// appoints him; returns his staff id.
int32_t createUserCoach(const CareerSetup& setup);
// Marks every competition active except the domestic ones of the countries
// in the table (ids below 500) and the other international calendars (65 to
// 67, 520 to 527 and 531 to 536).
void setActiveCompetitions();
// Writes the group seeding of tournaments 505, 507 and 508 with the host;
// an outsider user country takes the user entry. Entries past a
// tournament's list are skipped with a log line.
void seedTournamentGroups(int32_t host, int32_t userSide);
// Swaps the side codes of random entries 3n times in each seeded tournament;
// the group numbers stay.
void randomiseTournamentGroups();
// The user's side is an outsider: a country above 16, or 13 or 15.
bool isOutsiderSide(int32_t side);

#pragma once
// What the October tournament's notices tell the user, read against the
// tournament the day loop actually played: the group draw against the
// groups and the stage that followed them, the calendar notices against
// the dates of the fixtures of each stage. Used on the inbox of a headless
// career and on the inbox a career under the virtual display saved.
#include <string>
#include <vector>

#include "people/staff.h"

namespace newstruth {

// A notice as the player reads it: its date, headline and story.
struct Notice {
    int32_t kind = 0;
    int32_t day = 0;
    int32_t month = 0;
    std::string headline;
    std::string story;
};

struct Reading {
    std::vector<Notice> groupDraws;      // kinds 65021, 6502, 65023 to 65025
    std::vector<Notice> calendar;        // kinds 10500 to 10506
    std::vector<std::string> failures;   // each claim found untrue, or a notice with no claim known
};

// Reads the group-draw and calendar notices of `inbox` (stories expanded as
// the news screen shows them) against tournament `tournament` in db_fixtures
// and db_tournaments.
Reading readTournamentNotices(const std::vector<CCoachMessage>& inbox, int32_t tournament = 508);

// "05 Oct: headline | story", one a line, for the test's output.
std::string describe(const Reading& reading);

} // namespace newstruth

#pragma once
// The next fixture of a side, one search for every screen that names it:
// the club's team sheet, the national side's Team Selection and the news
// hub's Next Fixture panel.

#include <cstdint>
#include <functional>

struct CFixture;

// True while the fixture is still to be played: it is not released, played
// or cancelled, and no match made from it today has ended.
bool isFixtureToCome(const CFixture& fixture);

// The next fixture for which `takes` holds: among the fixtures still to be
// played and dated today or later (by year, month and day), the earliest; of
// fixtures on one date the first in the table. Its position in db_fixtures,
// -1 when there is none or no game is under way. Serves the club, the
// national side and the news screen alike.
int32_t findNextFixture(const std::function<bool(const CFixture&)>& takes);

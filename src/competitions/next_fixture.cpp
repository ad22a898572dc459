/*
 * Finds the soonest fixture, dated today or later, that is still to be played and that the
 * caller's test accepts. Its table position is the result. A fixture is past once it is released,
 * played or cancelled, or once its match in the live match list has ended.
 */
#include "competitions/next_fixture.h"

#include <climits>

#include "world/cricket.h"
#include "competitions/fixture.h"
#include "data/tables.h"
#include "match/match.h"

namespace {

// Year, month and day as one number, for ordering dates.
int64_t wholeDate(const CDate& date)
{
    // Month and day fill the last four digits, so comparing these numbers orders dates
    // chronologically.
    return static_cast<int64_t>(date.mi_year) * 10000 + date.mi_month * 100 + date.mi_day;
}

} // namespace

bool isFixtureToCome(const CFixture& fixture)
{
    if (fixture.mi_state == kFixtureReleased || fixture.mi_state == kFixturePlayed ||
        fixture.mi_state == kFixtureCancelled)
        return false;
    // Today's match stays in db_matches until the day ends.
    if (fixture.mi_matchId > 0)
        for (const CMatch* m : db_matches)
            if (m && m->mi_id == fixture.mi_matchId && m->mi_state == kStateMatchOver)
                return false;
    return true;
}

int32_t findNextFixture(const std::function<bool(const CFixture&)>& takes)
{
    if (!g_cricket)
        return -1;
    const int64_t today = wholeDate(g_cricket->mo_date);
    int64_t best = INT64_MAX;
    int32_t next = -1;
    for (size_t i = 0; i < db_fixtures.size(); ++i) {
        const CFixture& f = db_fixtures[i];
        const int64_t key = wholeDate(f.mo_date);
        // The cheap date checks run before the match scan and the caller's test. An equal date
        // fails key >= best, so the first table entry wins a tie.
        if (key < today || key >= best || !isFixtureToCome(f) || !takes(f))
            continue;
        best = key;
        next = static_cast<int32_t>(i);
    }
    return next;
}

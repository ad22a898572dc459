// The pitch of a ground on a match day: the current turn and bounce drawn
// around the ground's base values, then adjusted by the kind of match.

#include "world/cricket.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/places.h"
#include "data/tables.h"
#include "people/country.h"
#include "platform/random.h"

namespace {

// A side's one-day status from db_countries, or 99 for a side with no country, so such a side
// never counts as strong (status below 5).
int32_t statusOf(int32_t side)
{
    if (!countryExists(side))
        return 99;
    return db_countries[static_cast<size_t>(getCountryIndex(side))].mi_odiStatus;
}

// The kind of match the fixture is.
int32_t matchKind(const CFixture& f)
{
    const int32_t c = f.mi_compo;
    if (c < 490)
        return competitionFormat(c);
    if (c >= 494 && c <= 497)
        return 5;
    if (c == 498)
        return 6;
    if (c == 499)
        return 9;
    if (c == 502 || c == 504)
        return 3;
    if (c == 503)
        return 4;
    if (c == 509 || c == 508)
        return 8;
    if (c >= 505 && c <= 507)
        return 2;
    if (c == 520 || c == 527)
        return 3;
    // Both sides count as strong only when each has a one-day status below 5. This is read only by
    // the two ranges that follow.
    const bool bothStrong = statusOf(f.mi_homeTeam) < 5 && statusOf(f.mi_awayTeam) < 5;
    if (c >= 521 && c <= 526)
        return bothStrong ? 2 : 4;
    if (c >= 530 && c <= 538)
        return bothStrong ? 8 : 7;
    if (c >= 510 && c <= 550)
        return competitionFormat(c);
    // Any other id is looked up as a series, and the first series with this id decides: format 0
    // gives kind 1, 1 gives 2, and 2 gives 8. No series, or another format, gives kind 0, which
    // applyKind leaves untouched.
    for (const CSeries& s : db_series) {
        if (s.mi_id != c)
            continue;
        switch (s.mi_format) {
        case 0: return 1;
        case 1: return 2;
        case 2: return 8;
        default: return 0;
        }
    }
    return 0;
}

// For kinds 3 and 5, a pitch with turn below 8.5 first loses 2 on turn and bounce, and then a
// further 1 on a 1-in-5 draw if turn has fallen below 4. Every pitch of these kinds then loses
// 0.8. Example: turn 7.0 becomes 5.0, then 4.2. Turn 9.0 becomes only 8.2.
void applyKind(CGround& g, int32_t kind)
{
    switch (kind) {
    case 3:
    case 5:
        if (g.mf_turn < 8.5f) {
            g.mf_turn -= 2.0f;
            g.mf_bounce -= 2.0f;
            if (g.mf_turn < 4.0f && randomDraw(5) == 2) {
                g.mf_turn -= 1.0f;
                g.mf_bounce -= 1.0f;
            }
        }
        g.mf_turn -= 0.8f;
        g.mf_bounce -= 0.8f;
        break;
    case 1:
        g.mf_turn -= 0.8f;
        g.mf_bounce -= 0.8f;
        break;
    // Twenty-over kinds lower only the turn by 2, then clamp it to 3.8..6.0. Example: 9.0 becomes
    // 7.0, then 6.0; 5.0 becomes 3.0, then 3.8.
    case 7:
    case 8:
    case 9:
        g.mf_turn -= 2.0f;
        if (g.mf_turn > 6.0f)
            g.mf_turn = 6.0f;
        if (g.mf_turn < 3.8f)
            g.mf_turn = 3.8f;
        break;
    // Kind 2 only raises the turn to at least 5.8. Bounce keeps its drawn value.
    case 2:
        if (g.mf_turn < 5.8f)
            g.mf_turn = 5.8f;
        break;
    default: break;
    }
}

} // namespace

void generateMatchConditions(CGround& ground, const CFixture& fixture)
{
    // Each value starts at the ground's saved base less 2, plus a tenth of randomDraw(32). The
    // kind adjustment is applied after this draw.
    ground.mf_turn = ground.mf_saved[0] - 2.0f + static_cast<float>(randomDraw(32)) / 10.0f;
    ground.mf_bounce = ground.mf_saved[1] - 2.0f + static_cast<float>(randomDraw(32)) / 10.0f;
    const int32_t c = fixture.mi_compo;
    // In custom-series mode the kind is not derived from the fixture. Competition 600 just loses
    // 0.8 on turn and bounce, 505 is treated as kind 2, and any other id as kind 8.
    if (g_cricket != nullptr && g_cricket->mi_gameMode == kGameModeCustomSeries) {
        if (c == 600) {
            ground.mf_turn -= 0.8f;
            ground.mf_bounce -= 0.8f;
            return;
        }
        applyKind(ground, c == 505 ? 2 : 8);
        return;
    }
    applyKind(ground, matchKind(fixture));
}

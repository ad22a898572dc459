// A competition's season run begins: the entrants shuffled, the league's
// round robin written on its round dates, a fresh table, the pre-season
// prediction news; and the knockout draws that follow on their event days.

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "match/match_types.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "competitions/fixture.h"
#include "competitions/format_class.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

// Round codes written into mi_round of knockout fixtures; league fixtures from generateRoundRobin
// carry round 0 instead.
constexpr int32_t kRoundOne = -78;
constexpr int32_t kRoundTwo = -81;
constexpr int32_t kQuarterFinal = -84;
constexpr int32_t kSemiFinal = -87;
constexpr int32_t kFinal = -90;

// News kind given to setKindAndDate for the pre-season prediction item.
constexpr int32_t kPredictionNews = 12;

// Day `day` of the current season, with the current season's id.
CDate seasonDate(int32_t day)
{
    // Without g_cricket the day fields keep their defaults, and only the season id is filled in.
    CDate date;
    if (g_cricket != nullptr)
        makeCurrentSeasonDate(day, date);
    date.mi_season = currentSeason();
    return date;
}

// The home ground of a club; 0 for a side that is no club of the table.
int32_t clubGround(int32_t side)
{
    if (side < 1000 || !teamExists(side))
        return 0;
    return getTeam(getTeamIndex(side)).mi_homeGround;
}

// The club the user's coach holds; 0 when there is none.
int32_t userCoachClub()
{
    const CCoach* coach = userCoach();
    return coach ? coach->mi_club : 0;
}

// The club a side plays for: its parent for a 2nd XI or U19 side.
int32_t parentClubOf(int32_t side)
{
    // An id below 1000 or with no team record comes back unchanged, so such a side counts as its
    // own club when matched against the user's club.
    if (side < 1000 || !teamExists(side))
        return side;
    return getTeam(getTeamIndex(side)).getParentTeamId();
}

} // namespace

// ---------------------------------------------------------------------------
// The start of a season run

void CCompetition::begin()
{
    // The knockout stage starts at 0 only for kind 1, the one kind that generateRoundRobin
    // schedules; every other kind gets -1.
    mi_season = currentSeason();
    mi_status = 2;
    mi_knockoutStage = mi_kind == 1 ? 0 : -1;
}

// The order matters. The shuffle runs first, so the pairings and the standings rows follow the
// shuffled order. The knockout slots are then reset to -1, which drawQuarterFinals reads as empty
// and refills from the first eight entrants.
void CCompetition::start()
{
    shuffleTeams();
    generateRoundRobin();
    mvo_standings.clear();
    const int32_t n = teamCount();
    for (int32_t i = 0; i < n; ++i)
        mvo_standings.emplace_back(mai_teams[i], mi_id);
    for (int32_t& slot : mai_knockout)
        slot = -1;
}

void CCompetition::shuffleTeams()
{
    const int32_t n = teamCount();
    if (n < 1)
        return;
    // Makes 3n swaps of two randomly drawn positions. A draw may pick the same position twice, and
    // that swap changes nothing.
    for (int32_t k = 0; k < 3 * n; ++k) {
        const int32_t i = randomDraw(n);
        const int32_t j = randomDraw(n);
        std::swap(mai_teams[i], mai_teams[j]);
    }
}

void CCompetition::generateRoundRobin()
{
    if (mi_kind != 1)
        return;
    int32_t n = teamCount();
    // With an odd count, a phantom entrant numbered n is added and its pairings are skipped. For
    // example, 7 teams gives n = 8 and 7 rounds, and in each round the side paired with 8 sits
    // out.
    const bool bye = n % 2 == 1;
    if (bye)
        ++n;
    // Mode 0 gives a single round robin and mode 1 a double one; for n = 8 that is 7 or 14 rounds.
    // Any other mode gives 0 rounds and no fixtures, though the prediction news below still runs.
    const int32_t rounds = mi_roundRobinMode == 0 ? n - 1 : mi_roundRobinMode == 1 ? 2 * n - 2 : 0;
    // Competitions 65, 66 and 67 take grounds in turn from the country list. Others below 500 use
    // club grounds. For ids of 500 and above, this code never sets the ground.
    const bool neutral = mi_id == 65 || mi_id == 66 || mi_id == 67;

    std::vector<int32_t> grounds;
    // Asks for at least n ids, so a country with fewer grounds gets its list repeated.
    listCountryGrounds(grounds, mi_country, n, 0, {});

    // There must be one date entry per round. Otherwise nothing is scheduled and no prediction
    // news is posted.
    if (static_cast<int32_t>(mvo_roundDates.size()) < rounds) {
        logMessage("Not enough round dates to generate schedule for competition %s (%d) %d  actual %d", ms_name,
                   mi_id, rounds, static_cast<int>(mvo_roundDates.size()));
        return;
    }

    // The number of days the clash check covers for each new fixture.
    const int32_t matchDays = isMultiDayType(mi_format) ? mi_matchLength : 1;
    // The circle method: the first position stays, the last moves into the
    // second place each round.
    std::vector<int32_t> row(static_cast<size_t>(n));
    // Positions hold 1..n, and position value p stands for mai_teams[p - 1].
    for (int32_t p = 0; p < n; ++p)
        row[static_cast<size_t>(p)] = p + 1;
    size_t cursor = 0;
    for (int32_t r = 0; r < rounds; ++r) {
        // For n = 4 the row goes 1 2 3 4, then 1 4 2 3, then 1 3 4 2, giving the pairs 1v4 2v3,
        // 1v3 4v2 and 1v2 3v4. n is even here, so n - 1 is odd, and round r + n - 1 repeats round
        // r's pairs with the opposite parity, which swaps home and away.
        if (r > 0 && n > 1) {
            const int32_t last = row.back();
            row.pop_back();
            row.insert(row.begin() + 1, last);
        }
        const int32_t day = mvo_roundDates[static_cast<size_t>(r)].mi_day;
        const CDate date = seasonDate(day);
        for (int32_t k = 0; k < n / 2; ++k) {
            // The cursor moves before it is used and also moves for skipped bye pairs. The first
            // fixture therefore takes grounds[1], or grounds[0] when the list holds one id.
            if (++cursor >= grounds.size())
                cursor = 0;
            const int32_t a = row[static_cast<size_t>(k)];
            const int32_t b = row[static_cast<size_t>(n - 1 - k)];
            if (bye && (a == n || b == n))
                continue;

            CFixture f;
            f.mo_date = date;
            f.mi_compo = mi_id;
            f.mi_round = 0;
            f.mi_state = kFixtureScheduled;
            // The number is one past the table size at creation. The fixture is pushed straight
            // onto db_fixtures, so fixtureIsValid's check and log do not apply to it.
            f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
            const bool odd = r % 2 == 1;
            f.mi_homeTeam = mai_teams[odd ? a - 1 : b - 1];
            f.mi_awayTeam = mai_teams[odd ? b - 1 : a - 1];
            if (neutral) {
                f.mi_ground = grounds[cursor];
            } else if (mi_id < 500) {
                f.mi_ground = clubGround(f.mi_homeTeam);
                // If the home ground clashes over the match days, the away club's ground is taken
                // without a second clash check.
                if (hasFixtureClash(f.mi_ground, day, matchDays))
                    f.mi_ground = clubGround(f.mi_awayTeam);
            }
            db_fixtures.push_back(f);
        }
    }

    // The pre-season prediction for the user's club.
    const int32_t userClub = userCoachClub();
    int32_t userSide = -1;
    if (userClub > 0) {
        // When several entrants share the user's club, the last one in shuffled order is chosen.
        for (int32_t i = 0; i < teamCount(); ++i) {
            if (parentClubOf(mai_teams[i]) == userClub)
                userSide = mai_teams[i];
        }
    }
    if (userSide > 0 && mi_newsCompo == mi_id) {
        CNewsItem item;
        item.setKindAndDate(kPredictionNews);
        item.mi_competition = mi_id;
        item.mi_side1 = userSide;
        item.mi_side3 = predictFinish(userSide);  // the expected-position code
        item.addEntry(NEWS_ENTRY_EVENT, mi_id);
        item.addEntry(NEWS_ENTRY_CLUB, userSide);
        postNews(item);
    }
}

// Collects each entrant's squad average for the format class, with 0 for a missing team, then
// sorts ascending. q is the last index whose rating equals the side's. With n = 10 and 2
// relegation places, q = 7 gives 3 and q = 5 gives 4. With no relegation, q = 7 gives 2 and q = 8
// gives 4. Any q of 2 or less gives 1.
int CCompetition::predictFinish(int32_t side) const
{
    const int kind = formatClass(mi_format);
    const int32_t n = teamCount();
    std::vector<float> values;
    float own = 0.0f;
    for (int32_t i = 0; i < n; ++i) {
        const int32_t team = mai_teams[i];
        float value = 0.0f;
        if (team > 0 && teamExists(team))
            value = getTeam(getTeamIndex(team)).getSquadAverageRating(kind);
        if (team == side)
            own = value;
        values.push_back(value);
    }
    // Ratings less than a point apart may come in either order; an exact
    // ascending order is one of those the prediction allows.
    std::sort(values.begin(), values.end());
    int32_t q = 0;
    for (size_t i = 0; i < values.size(); ++i)
        if (values[i] == own)
            q = static_cast<int32_t>(i);

    if (q <= 2)
        return 1;
    if (mi_relegationPlaces > 0)
        return q >= n - mi_relegationPlaces - 1 ? 3 : 4;
    return q < n - 2 ? 2 : 4;
}

// ---------------------------------------------------------------------------
// Knockout draws

namespace {

// A knockout fixture of the competition on a round date entry.
CFixture knockoutFixture(const CCompetition& c, int32_t home, int32_t away, int32_t round, size_t entry)
{
    // The ground is the home club's ground, 0 for a side that is not a club, with no clash check.
    // The number is taken before addFixture, which may still reject the fixture.
    CFixture f;
    f.mi_homeTeam = home;
    f.mi_awayTeam = away;
    f.mi_compo = c.mi_id;
    f.mi_round = round;
    f.mi_state = kFixtureScheduled;
    f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
    f.mo_date = seasonDate(c.mvo_roundDates[entry].mi_day);
    f.mi_ground = clubGround(home);
    return f;
}

// True when the competition has round date entry `needed` - 1 and more;
// otherwise the draw is logged and makes no fixture.
bool haveRoundDates(const CCompetition& c, size_t needed, const char* round)
{
    if (c.mvo_roundDates.size() >= needed)
        return true;
    logMessage("Not enough round dates to draw the %s of competition %s (%d)", round, c.ms_name, c.mi_id);
    return false;
}

} // namespace

// The stage is set even when no date exists. Only one tie is drawn, entrants 0 against 1, on the
// first date entry.
void CCompetition::drawRound1()
{
    mi_knockoutStage = 1;
    if (haveRoundDates(*this, 1, "first round"))
        addFixture(knockoutFixture(*this, mai_teams[0], mai_teams[1], kRoundOne, 0));
}

// Draws the same pair as drawRound1, also on the first date entry.
void CCompetition::drawRound2()
{
    mi_knockoutStage = 2;
    if (haveRoundDates(*this, 1, "second round"))
        addFixture(knockoutFixture(*this, mai_teams[0], mai_teams[1], kRoundTwo, 0));
}

// An inactive competition is left untouched. Slots 0..7 hold the quarter-finalists. If all of them
// are still -1, they are filled from mai_teams[0..7], which needs at least eight entrants. The
// stage is set before the date check.
void CCompetition::drawQuarterFinals()
{
    if (!mb_active)
        return;
    logMessage("%s - DRAWING QUARTERS", ms_name);
    mi_knockoutStage = 3;
    bool empty = true;
    for (int k = 0; k < 8; ++k)
        if (mai_knockout[k] >= 0)
            empty = false;
    if (empty) {
        for (int k = 0; k < 8; ++k)
            mai_knockout[k] = mai_teams[k];
    }
    if (!haveRoundDates(*this, 3, "quarter-finals"))
        return;
    // The quarters use the third-last entry, the semis the second-last and the final the last.
    // With 5 entries that is 2, 3 and 4.
    const size_t entry = mvo_roundDates.size() - 3;
    for (int k = 0; k < 8; k += 2)
        addFixture(knockoutFixture(*this, mai_knockout[k], mai_knockout[k + 1], kQuarterFinal, entry));
}

void CCompetition::drawSemiFinals()
{
    if (!mb_active)
        return;
    logMessage("%s - DRAWING SEMIS", ms_name);
    mi_knockoutStage = 4;
    if (!haveRoundDates(*this, 2, "semi-finals"))
        return;
    const size_t entry = mvo_roundDates.size() - 2;
    // Slots 8..11 are used as they stand; this method does not fill them.
    addFixture(knockoutFixture(*this, mai_knockout[8], mai_knockout[9], kSemiFinal, entry));
    addFixture(knockoutFixture(*this, mai_knockout[10], mai_knockout[11], kSemiFinal, entry));
}

void CCompetition::drawSemisFromLeague()
{
    if (!mb_active)
        return;
    logMessage("%s - DRAWING SEMIS FROM LEAGUE", ms_name);
    // Unlike drawSemiFinals, the stage is set only once there are at least four standings rows and
    // two date entries.
    if (mvo_standings.size() < 4 || mvo_roundDates.size() < 2)
        return;
    mi_knockoutStage = 4;
    sortStandings();
    // After sorting, 1st plays 4th and 2nd plays 3rd, with the higher-placed side at home.
    mai_knockout[8] = mvo_standings[0].mi_team;
    mai_knockout[9] = mvo_standings[3].mi_team;
    mai_knockout[10] = mvo_standings[1].mi_team;
    mai_knockout[11] = mvo_standings[2].mi_team;
    const size_t entry = mvo_roundDates.size() - 2;
    addFixture(knockoutFixture(*this, mai_knockout[8], mai_knockout[9], kSemiFinal, entry));
    addFixture(knockoutFixture(*this, mai_knockout[10], mai_knockout[11], kSemiFinal, entry));
}

void CCompetition::drawFinalFromLeague()
{
    if (!mb_active)
        return;
    logMessage("%s - DRAWING FINAL FROM LEAGUE", ms_name);
    if (mvo_standings.size() < 2 || mvo_roundDates.empty())
        return;
    // The league leader hosts. Slots 12 and 13 record the finalists as drawn.
    mi_knockoutStage = 5;
    sortStandings();
    const CFixture f = knockoutFixture(*this, mvo_standings[0].mi_team, mvo_standings[1].mi_team, kFinal,
                                       mvo_roundDates.size() - 1);
    addFixture(f);
    mai_knockout[12] = f.mi_homeTeam;
    mai_knockout[13] = f.mi_awayTeam;
}

void CCompetition::drawFinal()
{
    if (!mb_active)
        return;
    logMessage("%s - DRAWING FINAL", ms_name);
    if (mvo_roundDates.empty())
        return;
    mi_knockoutStage = 5;
    // The finalists are read from slots 12 and 13. The home club's ground is then replaced by the
    // top-ranked ground of its country, or of country 0 for a non-club side. The list is never
    // empty, so front() always exists.
    CFixture f = knockoutFixture(*this, mai_knockout[12], mai_knockout[13], kFinal, mvo_roundDates.size() - 1);
    const int32_t home = f.mi_homeTeam;
    const int32_t country = home >= 1000 && teamExists(home) ? getTeam(getTeamIndex(home)).mi_country : 0;
    std::vector<int32_t> grounds;
    listCountryGrounds(grounds, country, 1, 0, {});
    f.mi_ground = grounds.front();
    addFixture(f);
}

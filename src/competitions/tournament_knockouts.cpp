// A tournament's knockout rounds: quarter-finals from two groups,
// semi-finals from the second stage, straight from the groups or between the
// quarter-final winners, and the final, each at the host's grounds on its
// round dates.

#include <algorithm>
#include <vector>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "competitions/fixture.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "people/country.h"
#include "people/country_posts.h"
#include "platform/log.h"

namespace {

// Round codes written into the fixtures' mi_round, one per knockout round.
constexpr int32_t kQuarterFinalRound = -84;
constexpr int32_t kSemiFinalRound = -87;
constexpr int32_t kFinalRound = -90;

// News kinds posted to the user coach's country when it goes through, or goes out, before the
// semi-finals or the final.
constexpr int32_t kNewsInSemiFinals = 6503;
constexpr int32_t kNewsOutBeforeSemiFinals = 6504;
constexpr int32_t kNewsInFinal = 6505;
constexpr int32_t kNewsOutInSemiFinals = 6506;

// Returns 0 without a user coach; the callers' user < 1 test then posts no news.
int32_t userCoachCountry()
{
    const CCoach* coach = userCoach();
    return coach ? coach->mi_countryPost : 0;
}

// A knockout fixture on a round date of the tournament.
void addKnockoutFixture(const CTournament& t, int32_t home, int32_t away, int32_t round, int32_t ground,
                        const CTournamentRoundDate& when)
{
    CFixture f;
    f.mi_homeTeam = home;
    f.mi_awayTeam = away;
    f.mi_compo = t.mi_id;
    f.mi_round = round;
    // The fixture number is one past the current fixture count.
    f.mi_number = static_cast<int32_t>(db_fixtures.size()) + 1;
    f.mi_state = kFixtureScheduled;
    f.mi_ground = ground;
    // The day is the tournament's start day plus the round date's offset. With mi_startDay 120 and
    // mi_day 14, the match is on day 134 of the current season.
    makeSeasonDate(currentSeason(), t.mi_startDay + when.mi_day, f.mo_date);
    f.mo_date.mi_season = currentSeason();
    addFixture(f);
}

// The host's first ground, kept for the final.
int32_t finalGround(const CTournament& t)
{
    std::vector<int32_t> grounds;
    listCountryGrounds(grounds, t.mi_host, 1, 0, {});
    // The final always uses the first ground the host's list returns.
    return grounds.front();
}

// The two semi-final grounds: the host's next two after the final's.
std::vector<int32_t> semiFinalGrounds(const CTournament& t)
{
    std::vector<int32_t> grounds;
    // The final's ground is passed as an exclusion, so the two semi-final fixtures take grounds[0]
    // and grounds[1] from the rest.
    listCountryGrounds(grounds, t.mi_host, 2, 0, {finalGround(t)});
    return grounds;
}

// Mirrors slots into the competition's mai_knockout: offset 0 for the eight quarter-finalists, 8
// for the four semi-finalists, 12 for the two finalists. Nothing is copied when the tournament has
// no competition of its id.
void copyIntoCompetition(const CTournament& t, int first, const int32_t* slots, int count)
{
    if (t.mi_id <= 0 || !competitionExists(t.mi_id))
        return;
    CCompetition& c = getCompetition(getCompetitionIndex(t.mi_id));
    for (int k = 0; k < count; ++k)
        c.mai_knockout[first + k] = slots[k];
}

void countryEvent(int32_t side, float event)
{
    // Sides that are not countries get no security update.
    if (countryExists(side))
        db_countries[static_cast<size_t>(getCountryIndex(side))].updateCoachSecurity(-1, event);
}

void postSideNews(int32_t kind, int32_t tournament, int32_t side)
{
    CNewsItem item;
    item.setKindAndDate(kind);
    item.mi_side1 = side;
    item.addEntry(NEWS_ENTRY_EVENT, tournament);
    item.addEntry(NEWS_ENTRY_COUNTRY, side);
    postNews(item);
}

// The four semi-finalists from the tables of a stage: two groups give A1 v
// B2 and B1 v A2, four groups their winners. False when the stage has
// neither shape or a table is too short.
bool semiFinalistsFrom(const std::vector<CTournamentGroup>& groups, int32_t out[4])
{
    // With two groups the pairings cross over: out[0] v out[1] is A1 v B2 and out[2] v out[3] is
    // B1 v A2, so the group winners cannot meet before the final.
    if (groups.size() == 2) {
        if (groups[0].mvo_rows.size() < 2 || groups[1].mvo_rows.size() < 2)
            return false;
        out[0] = groups[0].mvo_rows[0].mi_team;
        out[1] = groups[1].mvo_rows[1].mi_team;
        out[2] = groups[1].mvo_rows[0].mi_team;
        out[3] = groups[0].mvo_rows[1].mi_team;
        return true;
    }
    if (groups.size() == 4) {
        for (int g = 0; g < 4; ++g) {
            if (groups[static_cast<size_t>(g)].mvo_rows.empty())
                return false;
            // With four groups, the group winners are paired in group order: group 1 v group 2,
            // group 3 v group 4.
            out[g] = groups[static_cast<size_t>(g)].mvo_rows[0].mi_team;
        }
        return true;
    }
    return false;
}

bool allSides(const int32_t* slots, int count)
{
    // An unset slot holds -1, so any slot below 1 means a winner is still missing.
    for (int k = 0; k < count; ++k)
        if (slots[k] < 1)
            return false;
    return true;
}

} // namespace

void CTournament::drawQuarterFinals()
{
    // Tables are sorted first so the row positions read below are final places.
    updateTables();
    if (mvo_firstStage.size() != 2 || mvo_firstStage[0].mvo_rows.size() < 4 ||
        mvo_firstStage[1].mvo_rows.size() < 4 || mvo_quarterFinalDates.size() < 4) {
        logMessage("Tournament %d: quarter-finals not drawn: they need two groups of four and four round dates",
                   mi_id);
        return;
    }
    // The stage only moves on after every check passes, so a draw that fails leaves the tournament
    // in its group stage.
    mi_curstage = kStageQuarterFinals;
    const std::vector<CStandingsRow>& a = mvo_firstStage[0].mvo_rows;
    const std::vector<CStandingsRow>& b = mvo_firstStage[1].mvo_rows;
    // The ties are A1 v B4, A3 v B2, A2 v B3 and A4 v B1. recordResult puts the winner of slot k
    // into semi slot k / 2, so semi-final 1 meets the winners of the first two ties.
    const int32_t order[8] = {a[0].mi_team, b[3].mi_team, a[2].mi_team, b[1].mi_team,
                              a[1].mi_team, b[2].mi_team, a[3].mi_team, b[0].mi_team};
    std::copy(order, order + 8, mi_quarterFinalists);
    copyIntoCompetition(*this, 0, mi_quarterFinalists, 8);

    // Only tournament 505 moves coach security here: each quarter-finalist gets the second-stage
    // event, and every other first-stage side gets the first-stage-out event.
    if (mi_id == 505) {
        for (int32_t side : mi_quarterFinalists)
            countryEvent(side, COACH_EVENT_SECOND_STAGE);
        for (const CTournamentGroup& group : mvo_firstStage) {
            for (const CStandingsRow& row : group.mvo_rows) {
                if (std::find(mi_quarterFinalists, mi_quarterFinalists + 8, row.mi_team) == mi_quarterFinalists + 8)
                    countryEvent(row.mi_team, COACH_EVENT_FIRST_STAGE_OUT);
            }
        }
    }

    std::vector<int32_t> grounds;
    // Four grounds, one per tie; tie k is played at grounds[k] on quarter-final date k.
    listCountryGrounds(grounds, mi_host, 4, 0, {});
    for (int k = 0; k < 4; ++k)
        addKnockoutFixture(*this, mi_quarterFinalists[2 * k], mi_quarterFinalists[2 * k + 1], kQuarterFinalRound,
                           grounds[static_cast<size_t>(k)], mvo_quarterFinalDates[static_cast<size_t>(k)]);
}

void CTournament::drawSemiFinalsFromSecondStage()
{
    // Sorting must come before semiFinalistsFrom reads the top rows.
    updateTables();
    int32_t semis[4];
    if (!semiFinalistsFrom(mvo_secondStage, semis) || mvo_semiFinalDates.size() < 2) {
        logMessage("Tournament %d: semi-finals not drawn: the second stage or the round dates are missing", mi_id);
        return;
    }
    // The stage changes only once the semi-finalists are known, so recordResult's semi-final
    // branch only sees filled slots.
    mi_curstage = kStageSemiFinals;
    std::copy(semis, semis + 4, mi_semiFinalists);
    copyIntoCompetition(*this, 8, mi_semiFinalists, 4);
    const std::vector<int32_t> grounds = semiFinalGrounds(*this);
    addKnockoutFixture(*this, semis[0], semis[1], kSemiFinalRound, grounds[0], mvo_semiFinalDates[0]);
    addKnockoutFixture(*this, semis[2], semis[3], kSemiFinalRound, grounds[1], mvo_semiFinalDates[1]);
}

void CTournament::drawStraightSemi()
{
    logMessage("drawStraightSemi()  -- mi_curstage = %d  moving onto 3", mi_curstage);
    updateTables();
    int32_t semis[4];
    if (!semiFinalistsFrom(mvo_firstStage, semis) || mvo_semiFinalDates.size() < 2) {
        logMessage("Tournament %d: semi-finals not drawn: the groups or the round dates are missing", mi_id);
        return;
    }
    mi_curstage = kStageSemiFinals;
    std::copy(semis, semis + 4, mi_semiFinalists);
    copyIntoCompetition(*this, 8, mi_semiFinalists, 4);
    const std::vector<int32_t> grounds = semiFinalGrounds(*this);
    addKnockoutFixture(*this, semis[0], semis[1], kSemiFinalRound, grounds[0], mvo_semiFinalDates[0]);
    addKnockoutFixture(*this, semis[2], semis[3], kSemiFinalRound, grounds[1], mvo_semiFinalDates[1]);

    // News goes only to the user's country, and only if it played in a first-stage group: "in the
    // semi-finals" or "out".
    const int32_t user = userCoachCountry();
    if (user < 1)
        return;
    for (const CTournamentGroup& group : mvo_firstStage) {
        for (const CStandingsRow& row : group.mvo_rows) {
            if (row.mi_team != user)
                continue;
            const bool through = std::find(semis, semis + 4, user) != semis + 4;
            postSideNews(through ? kNewsInSemiFinals : kNewsOutBeforeSemiFinals, mi_id, user);
        }
    }
}

void CTournament::drawSemiFinalsFromQuarterFinals()
{
    // The four slots are filled one by one by recordResult as quarter-final winners, so the draw
    // waits until none is below 1.
    if (!allSides(mi_semiFinalists, 4) || mvo_semiFinalDates.size() < 2) {
        logMessage("Tournament %d: semi-finals not drawn: quarter-final winners or round dates are missing", mi_id);
        return;
    }
    mi_curstage = kStageSemiFinals;
    copyIntoCompetition(*this, 8, mi_semiFinalists, 4);
    const std::vector<int32_t> grounds = semiFinalGrounds(*this);
    addKnockoutFixture(*this, mi_semiFinalists[0], mi_semiFinalists[1], kSemiFinalRound, grounds[0],
                       mvo_semiFinalDates[0]);
    addKnockoutFixture(*this, mi_semiFinalists[2], mi_semiFinalists[3], kSemiFinalRound, grounds[1],
                       mvo_semiFinalDates[1]);
    // As with the quarter-finals, only tournament 505 gives the four semi-finalists a
    // coach-security event.
    if (mi_id == 505) {
        for (int32_t side : mi_semiFinalists)
            countryEvent(side, COACH_EVENT_SEMI_FINAL);
    }
}

void CTournament::drawFinal()
{
    // recordResult calls this as soon as both finalists are above 0, whichever semi-final ends
    // last.
    if (!allSides(mi_finalists, 2) || mvo_finalDates.empty()) {
        logMessage("Tournament %d: final not drawn: a finalist or the round date is missing", mi_id);
        return;
    }
    // Stage 4 sends the next result to recordResult's final branch, which fills the placings and
    // closes.
    mi_curstage = kStageFinal;
    addKnockoutFixture(*this, mi_finalists[0], mi_finalists[1], kFinalRound, finalGround(*this), mvo_finalDates[0]);
    copyIntoCompetition(*this, 12, mi_finalists, 2);

    const int32_t user = userCoachCountry();
    if (user < 1)
        return;
    // A user country that reached the semi-finals is told whether it is in the final or out.
    for (int32_t side : mi_semiFinalists) {
        if (side != user)
            continue;
        const bool through = side == mi_finalists[0] || side == mi_finalists[1];
        postSideNews(through ? kNewsInFinal : kNewsOutInSemiFinals, mi_id, side);
    }
}

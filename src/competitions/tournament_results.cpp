// A tournament's results: group tables, the knockout slots filled by the
// winners (the final drawn and the tournament closed on their way), the
// coaches of both countries; the close with its rewards and history.

#include <algorithm>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/tournament.h"
#include "data/tables.h"
#include "match/match_types.h"
#include "people/country.h"
#include "people/country_posts.h"
#include "people/staff.h"
#include "platform/log.h"

namespace {

// News kind posted when a tournament closes with a champion.
constexpr int32_t kCloseNews = 6507;

CCountry* countryOf(int32_t side)
{
    // Only ids 1 to 999 are looked up as countries. Clubs and other sides get null, so the coach
    // and quality steps skip them.
    return side >= 1 && side < 1000 ? findCountry(side) : nullptr;
}

// The place of a side going into a knockout match: its row in the last
// group stage that holds it (lower is better); a large number when none.
int32_t groupPlace(const CTournament& t, int32_t side)
{
    // The second stage is searched before the first, so a side in both is placed by its
    // second-stage row. Rows count from 0, so a group winner's place is 0.
    for (const std::vector<CTournamentGroup>* stage : {&t.mvo_secondStage, &t.mvo_firstStage}) {
        for (const CTournamentGroup& group : *stage) {
            for (size_t r = 0; r < group.mvo_rows.size(); ++r)
                if (group.mvo_rows[r].mi_team == side)
                    return static_cast<int32_t>(r);
        }
    }
    // 1000 ranks below every real row, so a side in no group loses an undecided knockout to any
    // side that was in one.
    return 1000;
}

// The result in a country coach's record and the country's job security.
void recordCoach(int32_t side, int32_t opponent, int32_t format, int32_t staffKind, int32_t securityKind)
{
    CCountry* country = countryOf(side);
    if (country == nullptr)
        return;
    // The coach's own record needs a coach id above 0 that is found. Security is updated in any
    // case, weighed by the opponent's XI average, or 0 when the opponent is no country.
    if (country->mi_coach > 0) {
        if (CStaff* coach = findStaff(country->mi_coach))
            coach->recordResult(format, staffKind);
    }
    const CCountry* other = countryOf(opponent);
    country->updateCoachSecurity(securityKind, other != nullptr ? other->getXiAverageRating() : 0.0f);
}

void addQuality(int32_t side, float below, float gain)
{
    CCountry* country = countryOf(side);
    // The gain only applies while quality is below the threshold and is not capped. A champion of
    // 505 at 73 goes to 81.
    if (country != nullptr && country->mf_quality < below)
        country->mf_quality += gain;
}

} // namespace

void CTournament::recordResult(int32_t side1, int32_t side2, int32_t winner, int32_t result, int32_t batting1,
                               int32_t batting2, int32_t bowling1, int32_t bowling2, int32_t runs1,
                               int32_t balls1, int32_t runs2, int32_t balls2)
{
    const bool win = isWinResult(result);
    // A win naming neither side counts as no win at all: no points, no coach record, though run
    // totals are still added.
    const bool knownWinner = win && (winner == side1 || winner == side2);

    if (mi_curstage == kStageSecondGroups || mi_curstage == kStageGroups) {
        const std::array<int32_t, 3> found = findTeamsInCurrentStage(side1, side2);
        std::vector<CTournamentGroup>& stage = mi_curstage == kStageSecondGroups ? mvo_secondStage : mvo_firstStage;
        // A pair found in different groups, or not found, ends the call here. No table changes and
        // no coach record is kept.
        if (found[0] < 1 || static_cast<size_t>(found[0]) > stage.size())
            return;
        std::vector<CStandingsRow>& rows = stage[static_cast<size_t>(found[0]) - 1].mvo_rows;
        if (found[1] < 0 || found[2] < 0 || static_cast<size_t>(found[1]) >= rows.size() ||
            static_cast<size_t>(found[2]) >= rows.size())
            return;
        // Match points come from the competition of the same id and are all 0 when it is missing.
        const CCompetition* c = competitionExists(mi_id) ? &getCompetition(getCompetitionIndex(mi_id)) : nullptr;
        const int32_t winPoints = c ? c->mi_winPoints : 0;
        const int32_t tiePoints = c ? c->mi_tiePoints : 0;
        const int32_t drawPoints = c ? c->mi_drawPoints : 0;
        const int32_t lossPoints = c ? c->mi_lossPoints : 0;

        // Each side's runs and balls against are the other side's runs and balls for. That is why
        // side2's entry swaps the two pairs.
        struct Side {
            CStandingsRow* row;
            int32_t id, batting, bowling, runsFor, ballsFaced, runsAgainst, ballsBowled;
        } sides[2] = {{&rows[static_cast<size_t>(found[1])], side1, batting1, bowling1, runs1, balls1, runs2, balls2},
                      {&rows[static_cast<size_t>(found[2])], side2, batting2, bowling2, runs2, balls2, runs1, balls1}};
        for (Side& s : sides) {
            CStandingsRow& row = *s.row;
            bool counted = true;
            int32_t points = 0;
            if (win) {
                if (!knownWinner) {
                    counted = false;
                } else if (s.id == winner) {
                    row.recordWin();
                    points = winPoints;
                } else {
                    row.recordLoss();
                    points = lossPoints;
                }
            } else if (result == 3 || result == 4 || result == 6) {
                row.recordLevel(result == 3);
                points = result == 3 ? tiePoints : drawPoints;
            } else {
                counted = false;
            }
            // Bonus points only count on a counted result, but runs and balls are always added,
            // since they feed the net run rate.
            if (counted) {
                row.mi_points += s.batting + s.bowling + points;
                row.mi_battingBonus += s.batting;
                row.mi_bowlingBonus += s.bowling;
            }
            row.mi_runsFor += s.runsFor;
            row.mi_ballsFaced += s.ballsFaced;
            row.mi_runsAgainst += s.runsAgainst;
            row.mi_ballsBowled += s.ballsBowled;
        }
    } else {
        // A knockout match without a winner goes to the side placed higher
        // in the groups, else to the first-named.
        int32_t w = winner;
        // Undecided knockout: side1 at row 1 and side2 at row 0 gives side2. Equal places,
        // including neither being found, give side1.
        if (!knownWinner)
            w = groupPlace(*this, side2) < groupPlace(*this, side1) ? side2 : side1;
        if (mi_curstage == kStageQuarterFinals) {
            // The winner of quarter-final slot k moves to semi slot k / 2: ties 0 v 1 feed slot 0,
            // 2 v 3 slot 1, 4 v 5 slot 2, 6 v 7 slot 3.
            for (int k = 0; k < 8; ++k) {
                if (mi_quarterFinalists[k] == w) {
                    mi_semiFinalists[k / 2] = w;
                    break;
                }
            }
        } else if (mi_curstage == kStageSemiFinals) {
            // The first semi-final (slots 0 and 1) fills finalist 0 and the second fills finalist
            // 1, matching drawFinal's home and away order.
            if (w == mi_semiFinalists[0] || w == mi_semiFinalists[1])
                mi_finalists[0] = w;
            else if (w == mi_semiFinalists[2] || w == mi_semiFinalists[3])
                mi_finalists[1] = w;
            else
                logMessage("Tournament %d: semi-final winner %d is no semi-finalist", mi_id, w);
            // The final is drawn once both finalists are known, whichever
            // semi-final ends last.
            if (mi_finalists[0] > 0 && mi_finalists[1] > 0)
                drawFinal();
        } else if (mi_curstage == kStageFinal) {
            // The -1 test means only the first final result records placings and closes. The
            // runner-up is whichever of the two sides is not the winner.
            if (mi_placings[0] == -1 && w > 0) {
                mi_placings[0] = w;
                mi_placings[1] = w == side1 ? side2 : side1;
                close();
            }
        }
    }

    // The coaches of both countries.
    int32_t format = 2;
    if (mi_id == 508)
        format = 8;
    else if (mi_id >= 510 && mi_id <= 549 && competitionExists(mi_id))
        format = getCompetition(getCompetitionIndex(mi_id)).mi_format;
    // Winner and loser record kinds 1 and 2, a tie 3 for both, results 4 and 6 kind 4 for both.
    // Other results leave the coaches untouched.
    if (knownWinner) {
        const int32_t loser = winner == side1 ? side2 : side1;
        recordCoach(winner, loser, format, 1, 1);
        recordCoach(loser, winner, format, 2, 2);
    } else if (result == 3) {
        recordCoach(side1, side2, format, 3, 3);
        recordCoach(side2, side1, format, 3, 3);
    } else if (result == 4 || result == 6) {
        recordCoach(side1, side2, format, 4, 4);
        recordCoach(side2, side1, format, 4, 4);
    }
}

void CTournament::close()
{
    const int32_t champion = mi_placings[0];
    const int32_t runnerUp = mi_placings[1];
    // Without a champion nothing is posted, rewarded or added to history.
    if (champion < 1) {
        logMessage("Tournament %d closed without a champion", mi_id);
        return;
    }

    CNewsItem item;
    item.setKindAndDate(kCloseNews);
    item.mi_competition = mi_id;
    item.addEntry(NEWS_ENTRY_EVENT, mi_id);
    item.addEntry(NEWS_ENTRY_COUNTRY, champion);
    if (runnerUp > 0)
        item.addEntry(NEWS_ENTRY_COUNTRY, runnerUp);
    postNews(item);

    // Only tournaments 505, 507 and 508 raise quality: the champion while under 74, the runner-up
    // while under 70.
    switch (mi_id) {
    case 505:
        addQuality(champion, 74.0f, 8.0f);
        addQuality(runnerUp, 70.0f, 3.0f);
        break;
    case 507:
        addQuality(champion, 74.0f, 3.5f);
        addQuality(runnerUp, 70.0f, 2.5f);
        break;
    case 508:
        addQuality(champion, 74.0f, 5.0f);
        addQuality(runnerUp, 70.0f, 3.5f);
        break;
    default:
        break;
    }
    if (mi_id == 505) {
        if (CCountry* country = countryOf(champion))
            country->updateCoachSecurity(-1, COACH_EVENT_TOURNAMENT_WON);
    }

    const CDate today = currentGameDate();
    if (competitionExists(mi_id)) {
        CCompetition& c = getCompetition(getCompetitionIndex(mi_id));
        // The new entry goes in under the current season. The stable sort puts the newest seasons
        // first and keeps entries of the same season in the order they were added.
        c.mvo_history.push_back({today.mi_season, mi_id, champion, runnerUp});
        std::stable_sort(c.mvo_history.begin(), c.mvo_history.end(),
                         [](const CCompetitionHistory& a, const CCompetitionHistory& b) {
                             return a.mi_season > b.mi_season;
                         });
    }

    const CCountry* country = countryOf(champion);
    // Only the champion's coach gets an achievement, and only when the champion is a country with
    // a coach that can be found.
    if (country != nullptr && country->mi_coach > 0) {
        if (CStaff* coach = findStaff(country->mi_coach)) {
            CStaffAchievement entry;
            entry.mi_side = champion;
            entry.mi_code = mi_id;
            entry.mb_won = 1;
            entry.mo_date = today;
            coach->mc_achievements.push_back(entry);
        }
    }
}

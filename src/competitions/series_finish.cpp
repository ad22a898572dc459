// The end of a series: the tour closed, the series finished, Test rating
// points settled, the coaches rewarded or punished, the squads released, the
// sides' new ranking positions, the result news and a beaten captain's fate;
// and the three-country series table.

#include <algorithm>
#include <string>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/tour.h"
#include "data/tables.h"
#include "match/match_types.h"
#include "people/captains.h"
#include "people/country.h"
#include "people/player.h"
#include "people/staff.h"
#include "platform/log.h"
#include "platform/random.h"
#include "stats/test_series_rating.h"

namespace {

// Null when no competition has this id; every caller tests for it before use.
CCompetition* findCompetition(int32_t id)
{
    if (!competitionExists(id))
        return nullptr;
    return &getCompetition(getCompetitionIndex(id));
}

// Copies only day, month and year from the game date, and leaves the date untouched when no game
// is loaded.
void setToday(CDate& date)
{
    if (g_cricket == nullptr)
        return;
    date.mi_day = g_cricket->mo_date.mi_day;
    date.mi_month = g_cricket->mo_date.mi_month;
    date.mi_year = g_cricket->mo_date.mi_year;
}

// The side with more wins, or 0 when wins are level; draws and ties play no part.
int32_t seriesWinner(const CSeries& s)
{
    if (s.mi_wins1 > s.mi_wins2)
        return s.mi_side1;
    if (s.mi_wins2 > s.mi_wins1)
        return s.mi_side2;
    return 0;
}

// The squad type is set before any release. Format 3 releases the ODI squad like format 1, any
// other format only changes the squad type, and an unknown side does nothing.
void releaseFormatSquad(int32_t side, int32_t squadType, int32_t format)
{
    CCountry* c = findCountry(side);
    if (c == nullptr)
        return;
    c->mi_squadType = squadType;
    if (format == 0)
        c->releaseTestSquad();
    else if (format == 1 || format == 3)
        c->releaseOdiSquad();
    else if (format == 2)
        c->releaseT20Squad();
}

// Unknown sides, formats outside 0 to 2 and an empty captain slot (-1) do nothing.
void loseCaptain(int32_t side, int32_t format)
{
    CCountry* c = findCountry(side);
    if (c == nullptr || format < 0 || format > 2)
        return;
    const int32_t captain = c->mi_captains[format];
    if (captain == -1)
        return;
    // Formats 0 and 1 go through removeCaptain with the format shifted up by one. Format 2 is
    // handled below: extra record, empty slot, news, form penalty.
    if (format < 2) {
        c->removeCaptain(CAPTAIN_REMOVAL_SACKED, format + 1, captain);
        return;
    }
    addPlayerExtra(captain, c->mi_id, 2);
    c->mi_captains[2] = -1;
    CNewsItem item;
    item.setKindAndDate(9208);
    item.mi_player1 = captain;
    item.mi_side1 = side;
    postNews(item);
    // The form penalty needs a captain id that indexes db_players. Each form drops by 25 within 0
    // to 99.9, so a form of 20 ends at 0.
    if (captain >= 0 && static_cast<size_t>(captain) < db_players.size()) {
        CPlayer& p = db_players[static_cast<size_t>(captain)];
        p.mf_battingForm = std::clamp(p.mf_battingForm - 25.0f, 0.0f, 99.9f);
        p.mf_bowlingForm = std::clamp(p.mf_bowlingForm - 25.0f, 0.0f, 99.9f);
    }
}

} // namespace

// The chance in 100 that the loser loses its captain, by the winner's margin.
int32_t captaincyChance(int32_t margin, int32_t played, bool hostWon)
{
    // margin is the winner's wins minus the loser's, so it equals played only on a clean sweep:
    // 3-0 in three games gives 50 for a home win and 70 for an away one.
    if (margin == played)
        return hostWon ? 50 : 70;
    // One short of a sweep weighs more in longer series. 4-0 with a draw in five played gives 30
    // or 40, while 2-0 with a draw in three gives 10 or 20. A smaller margin, such as 3-1 in five,
    // gives 0.
    if (margin == played - 1 && played > 3)
        return hostWon ? 30 : 40;
    if (margin == played - 1)
        return hostWon ? 10 : 20;
    return 0;
}

namespace {

std::string movement(int32_t start, int32_t end)
{
    // Lower numbers are higher places, so an end below the start is a climb: going from 5 to 3
    // reads as climbed from position 5 to position 3.
    if (start == end)
        return " stayed at position " + std::to_string(start);
    if (end < start)
        return " climbed from position " + std::to_string(start) + " to position " + std::to_string(end);
    return " dropped from position " + std::to_string(start) + " to position " + std::to_string(end);
}

} // namespace

void CTour::finishSeries()
{
    // The looked-up series must carry this tour's id. Otherwise the tour is left as it is and only
    // a log line is written.
    if (db_series.empty() || getSeries(getSeriesIndex(mi_seriesId)).mi_id != mi_seriesId) {
        logMessage("finishSeries: tour %d has no series %d", mi_id, mi_seriesId);
        return;
    }
    CSeries& s = getSeries(getSeriesIndex(mi_seriesId));
    const int32_t h = mi_host;
    const int32_t v = mi_visitor;
    // w is 0 for a level series, and every winner branch below tests for that.
    const int32_t w = seriesWinner(s);

    // The closing steps run once, because the state change shuts them off on a repeat call. The
    // captaincy draw after this block runs on every call.
    if (mi_state != kTourFinished) {
        mvo_itinerary.clear();
        mi_state = kTourFinished;

        // Rating points are settled only for Test tours between sides below 100 that both have
        // rows in competition 500. Each row is found by the series' own sides and gets their rated
        // matches and points added.
        if (mi_format == 0 && h < 100 && v < 100) {
            CCompetition* tests = findCompetition(500);
            if (tests != nullptr && tests->hasTeam(h) && tests->hasTeam(v)) {
                rateTestSeries(s);
                CStandingsRow& r1 = tests->mvo_standings[static_cast<size_t>(tests->findStandingsRow(s.mi_side1))];
                r1.mi_testRatedMatches += s.mi_ratedMatches1;
                r1.mi_testRatingPoints += s.mi_ratingPoints1;
                CStandingsRow& r2 = tests->mvo_standings[static_cast<size_t>(tests->findStandingsRow(s.mi_side2))];
                r2.mi_testRatedMatches += s.mi_ratedMatches2;
                r2.mi_testRatingPoints += s.mi_ratingPoints2;
            }
        }

        // Formats 0 to 2 are two-sided series. Format 3 instead closes every series entry carrying
        // this id.
        if (mi_format >= 0 && mi_format <= 2) {
            s.mi_state = kSeriesDone;
            setToday(s.mo_endDate);
            int32_t opponentCode = 0;
            CCountry* winner = w == h ? findCountry(h) : w == v ? findCountry(v) : nullptr;
            CCountry* loser = w == h ? findCountry(v) : w == v ? findCountry(h) : nullptr;
            // Job security moves only for a decided series won by the host or visitor. The winner
            // gains 0.1 up to 100, and the loser loses 0.025 but is floored at 75, so 75.01
            // becomes 75.
            if (w != 0 && (w == h || w == v)) {
                const int32_t beaten = w == h ? v : h;
                // The beaten side plus 2000 for Tests or 3000 otherwise: beating side 7 in ODIs
                // gives 3007. A drawn series leaves the code at 0.
                opponentCode = beaten + (mi_format == 0 ? 2000 : 3000);
                if (winner != nullptr)
                    winner->mf_jobSecurity = std::min(100.0f, winner->mf_jobSecurity + 0.1f);
                if (loser != nullptr) {
                    loser->mf_jobSecurity -= 0.025f;
                    if (loser->mf_jobSecurity < 75.0f)
                        loser->mf_jobSecurity = 75.0f;
                }
            }
            // The winning coach's achievement needs a decided series, a winner id below 1000 and a
            // coach id that resolves to staff. Its date stays default when no game is loaded.
            if (w != 0 && w < 1000 && winner != nullptr && winner->mi_coach > 0 && staffExists(winner->mi_coach)) {
                CStaffAchievement honour;
                honour.mi_side = w;
                honour.mi_code = opponentCode;
                honour.mb_won = 1;
                if (g_cricket != nullptr)
                    honour.mo_date = g_cricket->mo_date;
                getStaff(getStaffIndex(winner->mi_coach)).mc_achievements.push_back(honour);
            }
        } else if (mi_format == 3) {
            for (CSeries& pairing : db_series) {
                if (pairing.mi_id != mi_seriesId)
                    continue;
                pairing.mi_state = kSeriesDone;
                setToday(pairing.mo_endDate);
            }
        }

        // Fatigue falls on the visitor's squad, weighed by whether the host shares its region.
        applyTravelFatigue(v, h);

        // Each side's squad of the tour's format is released. In Tests the host and visitor get
        // different squad types, and a three-country tour also releases the third side.
        switch (mi_format) {
        case 0:
            releaseFormatSquad(h, 0, 0);
            releaseFormatSquad(v, 2, 0);
            break;
        case 1:
            releaseFormatSquad(h, 1, 1);
            releaseFormatSquad(v, 1, 1);
            break;
        case 2:
            releaseFormatSquad(h, 6, 2);
            releaseFormatSquad(v, 6, 2);
            break;
        case 3:
            releaseFormatSquad(h, 1, 3);
            releaseFormatSquad(v, 1, 3);
            releaseFormatSquad(mi_third, 1, 3);
            break;
        default: break;
        }

        if (h < 100 && v < 100 && mi_format >= 0 && mi_format <= 2) {
            // The table is picked by format (0, 1, 2). It is sorted before reading, and row
            // indexes are made 1-based, so the top row is rank 1. End ranks stay as they were when
            // either side lacks a row.
            static const int32_t tables[] = {500, 501, 509};
            if (CCompetition* table = findCompetition(tables[mi_format])) {
                table->sortStandings();
                if (table->hasTeam(h) && table->hasTeam(v)) {
                    mi_hostEndRank = table->findStandingsRow(h) + 1;
                    mi_visitorEndRank = table->findStandingsRow(v) + 1;
                }
            }
        }
        // Posted last, once the series is marked done and the end ranks are stored.
        postSeriesResultNews(mi_id);
    }

    // Captaincy.
    if (h >= 100 || v >= 100 || s.mi_played <= 1)
        return;
    // Only series of more than one game between sides below 100 reach here. The losing side gives
    // up its captain when randomDraw(100) falls below the chance, unless a coach controls that
    // side.
    if (w == h && w != 0) {
        const int32_t chance = captaincyChance(s.mi_wins1 - s.mi_wins2, s.mi_played, true);
        if (chance > 0 && randomDraw(100) < chance && !isTeamControlledByCoach(v, 0))
            loseCaptain(v, mi_format);
    } else if (w == v && w != 0) {
        const int32_t chance = captaincyChance(s.mi_wins2 - s.mi_wins1, s.mi_played, false);
        if (chance > 0 && randomDraw(100) < chance && !isTeamControlledByCoach(h, 0))
            loseCaptain(h, mi_format);
    }
}

// Does nothing when the tour or series table is empty. The tour's index goes into the item for the
// screens that read it.
void postSeriesResultNews(int32_t tourId)
{
    if (db_tours.empty())
        return;
    const int32_t index = getTourIndex(tourId);
    const CTour& tour = db_tours[static_cast<size_t>(index)];
    if (db_series.empty())
        return;
    const CSeries& s = getSeries(getSeriesIndex(tour.mi_seriesId));
    const int32_t w = seriesWinner(s);
    CNewsItem item;
    item.setKindAndDate(6001);
    // The winner heads the item: the visitor when side2 won, otherwise the host. A level series
    // turns both headline and body kind into 6002.
    if (w == s.mi_side2 && w != 0) {
        item.addEntry(NEWS_ENTRY_COUNTRY, tour.mi_visitor);
        item.addEntry(NEWS_ENTRY_COUNTRY, tour.mi_host);
    } else {
        item.addEntry(NEWS_ENTRY_COUNTRY, tour.mi_host);
        item.addEntry(NEWS_ENTRY_COUNTRY, tour.mi_visitor);
        if (w == 0) {
            item.mi_kind = 6002;
            item.mi_bodyKind = 6002;
        }
    }
    item.addEntry(NEWS_ENTRY_EVENT, tour.mi_seriesId);
    item.mi_player2 = index;  // the tour's index
    // A day past 31 rolls over to the 1st of the next month.
    if (item.mi_day > 31) {
        item.mi_day = 1;
        ++item.mi_month;
    }
    postNews(item);
}

std::string rankingMovementText(const CTour& tour)
{
    // An unknown side gives an empty name, leaving only the movement text.
    auto name = [](int32_t side) -> std::string {
        CCountry* c = findCountry(side);
        return c != nullptr ? c->ms_name : "";
    };
    return name(tour.mi_host) + movement(tour.mi_hostStartRank, tour.mi_hostEndRank) + " meanwhile " +
           name(tour.mi_visitor) + movement(tour.mi_visitorStartRank, tour.mi_visitorEndRank);
}

// ---------------------------------------------------------------------------
// The three-country series table

int32_t CTriSeries::findRow(int32_t side) const
{
    // A side absent from the table falls back to row 0, so its result is booked on the first row.
    // Callers index with the result directly.
    for (size_t i = 0; i < mvo_table.size(); ++i)
        if (mvo_table[i].mi_team == side)
            return static_cast<int32_t>(i);
    return 0;
}

namespace {

// Skips null countries so callers can pass sides that did not resolve.
void security(CCountry* c, int32_t outcome, float value)
{
    if (c != nullptr)
        c->updateCoachSecurity(outcome, value);
}

void coachRecord(CCountry* c, int32_t result)
{
    // Only countries with a coach id above 0 that resolves to staff get the result. 2 is passed as
    // the first argument for every three-country match.
    if (c == nullptr || c->mi_coach <= 0 || !staffExists(c->mi_coach))
        return;
    getStaff(getStaffIndex(c->mi_coach)).recordResult(2, result);
}

} // namespace

void CTriSeries::recordResult(int32_t side1, int32_t side2, int32_t winner, int32_t resultType, int32_t bonus1,
                              int32_t bonus2, int32_t runs1, int32_t balls1, int32_t runs2, int32_t balls2)
{
    // A series without a table logs and records nothing, not even final wins.
    if (mvo_table.empty()) {
        logMessage("three-country series %d has no table", mi_id);
        return;
    }
    CCountry* c1 = findCountry(side1);
    CCountry* c2 = findCountry(side2);
    // Missing countries count as rated 0.0. Top-ten ratings weigh the group-stage and final
    // security updates, and average ratings weigh the second update at the end.
    const float t1 = c1 != nullptr ? c1->getXiTopTenRating() : 0.0f;
    const float t2 = c2 != nullptr ? c2->getXiTopTenRating() : 0.0f;
    const float a1 = c1 != nullptr ? c1->getXiAverageRating() : 0.0f;
    const float a2 = c2 != nullptr ? c2->getXiAverageRating() : 0.0f;
    const bool won1 = isWinResult(resultType) && winner == side1;
    // won2 also requires !won1, so one result never counts as two wins.
    const bool won2 = isWinResult(resultType) && winner == side2 && !won1;

    // No finalists yet means the group stage, which updates the table. Once finalists exist, only
    // the final wins or the finals left change.
    if (mvi_finalists.empty()) {
        CStandingsRow& r1 = mvo_table[static_cast<size_t>(findRow(side1))];
        CStandingsRow& r2 = mvo_table[static_cast<size_t>(findRow(side2))];
        if (won1 || won2) {
            (won1 ? r1 : r2).recordWin();
            (won1 ? r2 : r1).recordLoss();
            r1.mi_battingBonus += bonus1;
            r2.mi_battingBonus += bonus2;
            // The loser gets loss points only when the winner earned no bonus. With win points 4
            // and bonus1 1, side 1 gains 5 and side 2 nothing; the bonus tallies grow either way.
            if (won1) {
                r1.mi_points += mi_winPoints + bonus1;
                if (bonus1 == 0)
                    r2.mi_points += mi_lossPoints + bonus2;
            } else {
                r2.mi_points += mi_winPoints + bonus2;
                if (bonus2 == 0)
                    r1.mi_points += mi_lossPoints + bonus1;
            }
            security(c1, won1 ? 1 : 2, t2);
            security(c2, won1 ? 2 : 1, t1);
        } else if (resultType == 3 || resultType == 4 || resultType == 6) {
            const bool tie = resultType == 3;
            r1.recordLevel(tie);
            r2.recordLevel(tie);
            r1.mi_battingBonus += bonus1;
            r2.mi_battingBonus += bonus2;
            const int32_t points = tie ? mi_tiePoints : mi_noResultPoints;
            r1.mi_points += points + bonus1;
            r2.mi_points += points + bonus2;
            security(c1, tie ? 3 : 4, t2);
            security(c2, tie ? 3 : 4, t1);
        }
        // Runs and balls are tallied for every group result, even one that changes no points. Each
        // side's runs against are the other side's runs for.
        r1.mi_runsFor += runs1;
        r1.mi_ballsFaced += balls1;
        r1.mi_runsAgainst += runs2;
        r1.mi_ballsBowled += balls2;
        r2.mi_runsFor += runs2;
        r2.mi_ballsFaced += balls2;
        r2.mi_runsAgainst += runs1;
        r2.mi_ballsBowled += balls1;
    } else if (won1 || won2) {
        // The finals count by finalist; the security by who won the match,
        // whichever side of it the first finalist played as.
        if (winner == mvi_finalists.front())
            ++mi_finalWins1;
        else
            ++mi_finalWins2;
        security(c1, won1 ? 1 : 2, t2);
        security(c2, won1 ? 2 : 1, t1);
    } else if (!isWinResult(resultType)) {
        // A final without a winner lowers the finals left instead of counting a win.
        --mi_finalsLeft;
    }

    // Decided matches and codes 3 and 4 also go to the coaches' records and get a second security
    // update by average rating. Code 6 and any other code skip this.
    if (won1 || won2) {
        coachRecord(c1, won1 ? 1 : 2);
        security(c1, won1 ? 1 : 2, a2);
        coachRecord(c2, won1 ? 2 : 1);
        security(c2, won1 ? 2 : 1, a1);
    } else if (resultType == 3) {
        coachRecord(c1, 3);
        security(c1, 3, a2);
        coachRecord(c2, 3);
        security(c2, 3, a1);
    } else if (resultType == 4) {
        coachRecord(c1, 4);
        security(c1, 4, a2);
        coachRecord(c2, 4);
        security(c2, 4, a1);
    }
}

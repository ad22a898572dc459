// A finished match of a domestic competition into its table or its knockout
// slots, with prize money, news and the coaches' records; the end of a
// season run with its champion; promotion and relegation between divisions.

#include <algorithm>

#include "world/cricket.h"
#include "world/news.h"
#include "competitions/competition.h"
#include "competitions/fixture.h"
#include "competitions/format_class.h"
#include "data/tables.h"
#include "match/match_types.h"
#include "people/staff.h"
#include "people/team.h"
#include "platform/log.h"

namespace {

// Only ids from 1000 up are looked up as clubs; lower ids never receive money or coach records
// here.
constexpr int32_t kFirstClubId = 1000;

// The club with the id, null for a side that is no club of the table.
CTeam* clubOf(int32_t side)
{
    // Ids that do not exist also give null, and every helper below does nothing for a null club.
    if (side < kFirstClubId || !teamExists(side))
        return nullptr;
    return &getTeam(getTeamIndex(side));
}

// Prize money to a club's balance and its prize figure of the month.
void payClub(int32_t side, float amount)
{
    CTeam* club = clubOf(side);
    if (club == nullptr)
        return;
    club->mf_balance += amount;
    // With no game state the month is 0, so only the balance changes. Months 1 to 12 index the
    // prize array 0 to 11.
    const int32_t month = g_cricket != nullptr ? g_cricket->mo_date.mi_month : 0;
    if (month >= 1 && month <= 12)
        club->mf_prizeMoney[month - 1] += amount;
}

// The user's club or one of its 2nd XI and U19 sides.
bool isUserClubSide(int32_t side)
{
    // When the user's side is not a club id, no side counts as the user's.
    if (g_cricket == nullptr || g_cricket->mi_userTeam < kFirstClubId)
        return false;
    const CTeam* club = clubOf(side);
    // A side counts when its parent team id equals the user's club.
    return club != nullptr && club->getParentTeamId() == g_cricket->mi_userTeam;
}

void postSidesNews(int32_t kind, int32_t competition, int32_t first, int32_t second)
{
    CNewsItem item;
    item.setKindAndDate(kind);
    item.mi_competition = competition;
    item.mi_side1 = first;
    item.mi_side2 = second;
    postNews(item);
}

void postTaggedNews(int32_t kind, int32_t competition, std::initializer_list<int32_t> sides)
{
    CNewsItem item;
    item.setKindAndDate(kind);
    item.mi_competition = competition;
    for (int32_t side : sides)
        if (side > 0)
            item.addEntry(NEWS_ENTRY_CLUB, side);
    item.addEntry(NEWS_ENTRY_EVENT, competition);
    postNews(item);
}

// The result in the career of a club's coach and in his job security.
void recordCoachResult(int32_t side, int32_t opponent, int32_t format, int32_t staffKind, int32_t securityKind)
{
    CTeam* club = clubOf(side);
    if (club == nullptr)
        return;
    // A coach id of 0 or below means no coach. A named coach who cannot be found is logged, and
    // job security is still updated.
    if (club->mi_coach > 0) {
        if (CStaff* coach = findStaff(club->mi_coach))
            coach->recordResult(format, staffKind);
        else
            logMessage("recordResult: club %d names coach %d, who does not exist", side, club->mi_coach);
    }
    const CTeam* other = clubOf(opponent);
    // The opponent's strength is its squad's average rating for the format's class, or 0 when the
    // opponent is no club.
    const float strength = other != nullptr ? other->getSquadAverageRating(formatClass(format)) : 0.0f;
    club->updateCoachSecurity(securityKind, strength);
}

// A trophy or a runner-up place in the achievements of a club's coach.
void recordAchievement(int32_t side, int32_t competition, bool won)
{
    const CTeam* club = clubOf(side);
    // Without a club or a findable coach, nothing is recorded. A runner-up of -1 is skipped this
    // way.
    if (club == nullptr || club->mi_coach < 1)
        return;
    CStaff* coach = findStaff(club->mi_coach);
    if (coach == nullptr)
        return;
    CStaffAchievement entry;
    entry.mi_side = side;
    entry.mi_code = competition;
    entry.mb_won = won ? 1 : 0;
    entry.mo_date = currentGameDate();
    coach->mc_achievements.push_back(entry);
}

// The other finalist of a champion in knockout slot 12 or 13.
int32_t otherFinalist(const CCompetition& c, int32_t champion)
{
    // A champion in neither final slot gives -1.
    if (champion == c.mai_knockout[12])
        return c.mai_knockout[13];
    if (champion == c.mai_knockout[13])
        return c.mai_knockout[12];
    return -1;
}

// Places the side into the first empty slot of the range; false when all
// are taken.
bool placeInFirstEmpty(int32_t* slots, int first, int last, int32_t side)
{
    // Both ends are inclusive; for example, 0 to 7 covers the eight quarter-finalist slots.
    for (int k = first; k <= last; ++k) {
        if (slots[k] == -1) {
            slots[k] = side;
            return true;
        }
    }
    return false;
}

} // namespace

void CCompetition::rewardClub(int32_t club, int32_t rewardType)
{
    // Unknown types pay nothing.
    switch (rewardType) {
    case 0: payClub(club, 400.0f); break;
    case 1: payClub(club, 5000.0f); break;
    case 2: payClub(club, 10000.0f); break;
    default: break;
    }
}

void CCompetition::recordResult(int32_t side1, int32_t side2, int32_t winner, int32_t result, int32_t batting1,
                                int32_t batting2, int32_t bowling1, int32_t bowling2, int32_t runs1,
                                int32_t balls1, int32_t wickets1, int32_t runs2, int32_t balls2, int32_t wickets2)
{
    const bool win = isWinResult(result);
    // A win whose winner is neither named side counts as a win without a known winner.
    const bool knownWinner = win && (winner == side1 || winner == side2);
    // Any winner other than side1, including an unknown one, makes side1 the loser. The knockout
    // branch recomputes this when the winner is unknown.
    const int32_t loser = winner == side1 ? side2 : side1;

    // Every known winner of a club earns 400, whatever the competition kind or stage.
    if (knownWinner)
        rewardClub(winner, 0);

    // Only a league in its league phase updates the table; cups and league knockout stages take
    // the other branch.
    if (mi_kind == 1 && mi_knockoutStage == 0) {
        const int32_t row1 = findStandingsRow(side1);
        const int32_t row2 = findStandingsRow(side2);
        if (row1 < 0)
            logMessage("recordResult: %s (%d) has no table row for side %d", ms_name, mi_id, side1);
        // A missing row is logged and only that side's update is skipped.
        if (row2 < 0)
            logMessage("recordResult: %s (%d) has no table row for side %d", ms_name, mi_id, side2);

        // The second entry mirrors the first: side 2's figures against are side 1's figures for.
        struct Side {
            int32_t row;
            int32_t batting;
            int32_t bowling;
            int32_t runsFor, ballsFaced, wicketsLost;
            int32_t runsAgainst, ballsBowled, wicketsTaken;
            int32_t resultPoints = 0;
        } sides[2] = {{row1, batting1, bowling1, runs1, balls1, wickets1, runs2, balls2, wickets2},
                      {row2, batting2, bowling2, runs2, balls2, wickets2, runs1, balls1, wickets1}};
        for (int k = 0; k < 2; ++k) {
            Side& s = sides[k];
            if (s.row < 0)
                continue;
            CStandingsRow& row = mvo_standings[static_cast<size_t>(s.row)];
            const int32_t id = k == 0 ? side1 : side2;
            // A win with an unknown winner changes no result counter but still adds bonuses, runs,
            // balls and wickets.
            if (win) {
                // A winner who is neither side changes no counter and gives
                // no result points.
                if (knownWinner && id == winner) {
                    row.recordWin();
                    s.resultPoints = mi_winPoints;
                } else if (knownWinner) {
                    row.recordLoss();
                    s.resultPoints = mi_lossPoints;
                }
            } else if (result == 3 || result == 4 || result == 6) {
                row.recordLevel(result == 3);
                s.resultPoints = result == 3 ? mi_tiePoints : mi_drawPoints;
            }
            row.mi_battingBonus += s.batting;
            row.mi_bowlingBonus += s.bowling;
            // Batting bonus counts in hundredths here. Example: win points 4, bowling 3 and
            // batting 2 add (4 + 3) * 100 + 2 = 702.
            if (mi_pointsSystem == 5)
                row.mi_points += (s.resultPoints + s.bowling) * 100 + s.batting;
            else
                row.mi_points += s.resultPoints + s.batting + s.bowling;
            row.mi_runsFor += s.runsFor;
            row.mi_ballsFaced += s.ballsFaced;
            row.mi_runsAgainst += s.runsAgainst;
            row.mi_ballsBowled += s.ballsBowled;
            row.mi_wicketsLost += s.wicketsLost;
            row.mi_wicketsTaken += s.wicketsTaken;
        }
    } else {
        // A knockout match without a winner is decided for the side placed
        // higher going into it: its league position, else the first-named.
        int32_t w = winner;
        int32_t l = loser;
        if (!knownWinner) {
            w = side1;
            const int32_t row1 = findStandingsRow(side1);
            const int32_t row2 = findStandingsRow(side2);
            // Side2 goes through only in a league where both have rows and side2 has a position
            // that is either higher or the only one. Example: positions 5 and 2 send side2
            // through.
            if (mi_kind == 1 && row1 >= 0 && row2 >= 0) {
                const int32_t p1 = mvo_standings[static_cast<size_t>(row1)].mi_position;
                const int32_t p2 = mvo_standings[static_cast<size_t>(row2)].mi_position;
                if (p2 > 0 && (p1 < 1 || p2 < p1))
                    w = side2;
            }
            l = w == side1 ? side2 : side1;
        }
        if (w > 0) {
            switch (mi_knockoutStage) {
            // Stage 1 winners fill the first empty team slot from 47 to 63.
            case 1: placeInFirstEmpty(mai_teams, 47, 63, w); break;
            case 2: placeInFirstEmpty(mai_knockout, 0, 7, w); break;
            case 3:
            case 4: {
                // Stage 3 winners fill semi-finalist slots 8 to 11 and earn 5000. Stage 4 winners
                // fill final slots 12 and 13 and earn 10000.
                const bool quarter = mi_knockoutStage == 3;
                if (quarter)
                    placeInFirstEmpty(mai_knockout, 8, 11, w);
                else
                    placeInFirstEmpty(mai_knockout, 12, 13, w);
                if (w >= kFirstClubId) {
                    rewardClub(w, quarter ? 1 : 2);
                    if (isUserClubSide(w))
                        postSidesNews(kNewsKnockoutWin, mi_id, w, l);
                    // A user side gets news whether it won or lost.
                    if (isUserClubSide(l))
                        postSidesNews(kNewsKnockoutDefeat, mi_id, l, w);
                }
                break;
            }
            case 5:
                // The final sets the champion only once. finishSeason then runs, and a later
                // stage-5 result does nothing.
                if (mai_knockout[14] == -1) {
                    mai_knockout[14] = w;
                    finishSeason();
                }
                break;
            default: break;
            }
        }
    }

    // The coaches: tied and drawn go into the staff record as its own tied
    // (3) and drawn (4) counts.
    if (knownWinner) {
        recordCoachResult(winner, loser, mi_format, 1, 1);
        recordCoachResult(loser, winner, mi_format, 2, 2);
    } else if (result == 3) {
        recordCoachResult(side1, side2, mi_format, 3, 3);
        recordCoachResult(side2, side1, mi_format, 3, 3);
    } else if (result == 4) {
        recordCoachResult(side1, side2, mi_format, 4, 4);
        recordCoachResult(side2, side1, mi_format, 4, 4);
    }

    // Every result, knockout ones included, re-sorts the table and renumbers positions.
    sortStandings();
    updatePositions();
}

bool CCompetition::allFixturesPlayed() const
{
    // Only running leagues with ids below 500 can report all fixtures played.
    if (mi_status != 2 || mi_id >= 500 || mi_kind != 1)
        return false;
    for (const CFixture& f : db_fixtures) {
        if (f.mi_compo != mi_id)
            continue;
        if (f.mi_state != kFixtureReleased && f.mi_state != kFixturePlayed && f.mi_state != kFixtureCancelled)
            return false;
    }
    for (const CCompoEvent& e : db_compoEvents) {
        // An event of code 19 or 20 for this competition keeps the season open whether or not it
        // is done.
        if (e.mi_compo == mi_id && (e.mi_code == 19 || e.mi_code == 20))
            return false;
    }
    return true;
}

void CCompetition::finishSeason()
{
    // Status 3 makes repeated calls do nothing.
    if (mi_status == 3)
        return;
    mi_status = 3;
    int32_t champion = -1;
    int32_t runnerUp = -1;
    const int32_t season = currentGameDate().mi_season;

    if (mi_kind == 1) {
        if (mb_awardsTitle) {
            // A league with no champion in slot 14 takes its top two rows; otherwise the knockout
            // champion and the other finalist win.
            if (mai_knockout[14] < 1) {
                // An empty table crowns nobody.
                sortStandings();
                if (!mvo_standings.empty())
                    champion = mvo_standings[0].mi_team;
                if (mvo_standings.size() >= 2)
                    runnerUp = mvo_standings[1].mi_team;
            } else {
                champion = mai_knockout[14];
                runnerUp = otherFinalist(*this, champion);
            }
            // A champion id of 0 or below records nothing, and no prize money is paid.
            if (champion > 0) {
                mvo_history.push_back({season, mi_id, champion, runnerUp});
                recordAchievement(champion, mi_id, true);
                recordAchievement(runnerUp, mi_id, false);
                postTaggedNews(kNewsLeagueChampions, mi_id, {champion, runnerUp});
            } else {
                champion = -1;
                runnerUp = -1;
            }
        }
        const int32_t rows = static_cast<int32_t>(mvo_standings.size());
        if (mi_relegationPlaces > 0) {
            sortStandings();
            for (int32_t i = 0; i < mi_relegationPlaces; ++i) {
                // Relegation counts up from the last entrant position, not from the last row.
                // Example: 10 entrants and 2 places give indices 9 and 8. Indices outside the
                // table are skipped.
                const int32_t index = teamCount() - 1 - i;
                if (index >= 0 && index < rows)
                    postTaggedNews(kNewsRelegated, mi_id, {mvo_standings[static_cast<size_t>(index)].mi_team});
            }
        }
        // Promotion news needs a linked division, and the competition must be its own news
        // competition.
        if (mi_promotionPlaces > 0 && mi_linkedCompo != -1 && mi_newsCompo == mi_id) {
            sortStandings();
            for (int32_t i = 0; i < std::min(mi_promotionPlaces, rows); ++i)
                postTaggedNews(kNewsPromoted, mi_id, {mvo_standings[static_cast<size_t>(i)].mi_team});
        }
    } else if (mi_kind == 2) {
        // A cup records a result only when slot 14 holds a side id above 0.
        if (mai_knockout[14] > 0) {
            champion = mai_knockout[14];
            runnerUp = otherFinalist(*this, champion);
            mvo_history.push_back({season, mi_id, champion, runnerUp});
            recordAchievement(champion, mi_id, true);
            recordAchievement(runnerUp, mi_id, false);
            postSidesNews(kNewsCupWinners, mi_id, champion, runnerUp);
            if (runnerUp > 0)
                postSidesNews(kNewsCupRunnersUp, mi_id, runnerUp, champion);
        }
    }

    // Both kinds pay 150000 to the champion and 50000 to the runner-up. Non-club sides get
    // nothing.
    if (champion > 0)
        payClub(champion, 150000.0f);
    if (runnerUp > 0)
        payClub(runnerUp, 50000.0f);

    // A stable sort keeps newest first and leaves entries of the same season in their existing
    // order.
    std::stable_sort(mvo_history.begin(), mvo_history.end(),
                     [](const CCompetitionHistory& a, const CCompetitionHistory& b) {
                         return a.mi_season > b.mi_season;
                     });
}

void CCompetition::applyPromotionRelegation()
{
    if (mi_promotionPlaces < 1 || mi_linkedCompo == -1)
        return;
    // Linking to itself or to a missing competition is logged and changes nothing.
    if (mi_linkedCompo == mi_id || !competitionExists(mi_linkedCompo)) {
        logMessage("applyPromotionRelegation: %s (%d) has no division %d above it", ms_name, mi_id,
                   mi_linkedCompo);
        return;
    }
    CCompetition& upper = getCompetition(getCompetitionIndex(mi_linkedCompo));
    sortStandings();
    upper.sortStandings();
    // Both entrant lists are rewritten from their sorted tables, so slot 0 is the leader. Slots
    // past the table's rows are left as they were.
    for (CCompetition* c : {this, &upper}) {
        const size_t rows = std::min<size_t>(c->mvo_standings.size(), kCompetitionTeamSlots);
        for (size_t i = 0; i < rows; ++i)
            c->mai_teams[i] = c->mvo_standings[i].mi_team;
    }
    // The exchange stays within both tables and both entrant lists.
    int32_t places = mi_promotionPlaces;
    places = std::min(places, static_cast<int32_t>(mvo_standings.size()));
    places = std::min(places, static_cast<int32_t>(upper.mvo_standings.size()));
    places = std::min(places, teamCount());
    places = std::min(places, upper.teamCount());
    const int32_t upperCount = upper.teamCount();
    // Only the entrant lists change, not the tables. Example: 2 places with 10 upper entrants swap
    // lower slots 0 and 1 with upper slots 9 and 8.
    for (int32_t i = 0; i < places; ++i)
        std::swap(mai_teams[i], upper.mai_teams[upperCount - 1 - i]);
}

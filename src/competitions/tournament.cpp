/*
 * Holds the record-keeping side of a tournament: clearing stages, finding two sides in a stage's
 * groups, ordering tables, resolving qualification entries to sides, and naming groups. The
 * constructor and reset put every knockout slot at -1, and the knockout and result code reads any
 * slot below 1 as not yet decided. findInGroups tells recordResult which group and rows a group
 * match touches. sortTournamentTable is shared by updateTables and other callers of the same
 * ordering. Round dates and entrants are read and written through one field list each, so the two
 * directions always agree on field order.
 */
#include "competitions/tournament.h"

#include <algorithm>
#include <cstdio>

#include "data/byte_io.h"
#include "data/tables.h"

// The three knockout arrays have no initialiser of their own, unlike mi_placings, so they start at
// -1 here.
CTournament::CTournament()
{
    for (int32_t& slot : mi_quarterFinalists)
        slot = -1;
    for (int32_t& slot : mi_semiFinalists)
        slot = -1;
    for (int32_t& slot : mi_finalists)
        slot = -1;
}

void CTournament::reset()
{
    for (CTournamentGroup& group : mvo_firstStage)
        group.mvo_rows.clear();
    for (CTournamentGroup& group : mvo_secondStage)
        group.mvo_rows.clear();
    mvo_overallTable.clear();
    // Knockout slots return to -1 because allSides and the finalist check in recordResult treat
    // anything below 1 as an empty slot.
    for (int32_t& slot : mi_quarterFinalists)
        slot = -1;
    for (int32_t& slot : mi_semiFinalists)
        slot = -1;
    for (int32_t& slot : mi_finalists)
        slot = -1;
    mi_curstage = kStageGroups;
}

namespace {

// The search of the first `count` groups of a stage.
std::array<int32_t, 3> findInGroups(const std::vector<CTournamentGroup>& groups, size_t count, int32_t side1,
                                    int32_t side2)
{
    // -1 in any position means that part was not found; found[0] is set whenever either side turns
    // up.
    std::array<int32_t, 3> found = {-1, -1, -1};
    // Searches no more groups than the stage actually holds.
    const size_t n = std::min(count, groups.size());
    for (size_t g = 0; g < n; ++g) {
        const std::vector<CStandingsRow>& rows = groups[g].mvo_rows;
        for (size_t r = 0; r < rows.size(); ++r) {
            if (rows[r].mi_team == side1) {
                // The group is counted from 1, while the rows stay counted from 0.
                found[0] = static_cast<int32_t>(g) + 1;
                found[1] = static_cast<int32_t>(r);
            }
            if (rows[r].mi_team == side2) {
                found[0] = static_cast<int32_t>(g) + 1;
                found[2] = static_cast<int32_t>(r);
            }
        }
        // The search stops after the first group holding either side. If side1 is in group 1 at
        // row 2 and side2 is in group 2, the result is {1, 2, -1}, and recordResult drops such a
        // match because of the -1.
        if (found[0] != -1)
            break;
    }
    return found;
}

} // namespace

void sortTournamentTable(std::vector<CStandingsRow>& rows)
{
    // Net run rate is a sort key, so it is brought up to date from each row's run and ball totals
    // before comparing.
    for (CStandingsRow& row : rows)
        row.computeNetRunRate();
    // Stable, so rows level on both keys keep the order they had and a copy
    // sorted again comes out as the table stands.
    std::stable_sort(rows.begin(), rows.end(), [](const CStandingsRow& a, const CStandingsRow& b) {
        if (a.mi_points != b.mi_points)
            return a.mi_points > b.mi_points;
        // Only reached on equal points; equal net run rates then compare false both ways, so the
        // stable sort keeps the rows' order.
        return a.mf_netRunRate > b.mf_netRunRate;
    });
}

std::array<int32_t, 3> CTournament::findTeamsInCurrentStage(int32_t side1, int32_t side2) const
{
    // Only stage 8 looks at the second stage; every other stage, knockout ones included, searches
    // the first four groups.
    if (mi_curstage == kStageSecondGroups)
        return findInGroups(mvo_secondStage, 2, side1, side2);
    return findInGroups(mvo_firstStage, 4, side1, side2);
}

std::array<int32_t, 3> CTournament::findTeamInFirstStage(int32_t side1, int32_t side2) const
{
    return findInGroups(mvo_firstStage, 4, side1, side2);
}

std::array<int32_t, 3> CTournament::findTeamInSecondStage(int32_t side1, int32_t side2) const
{
    return findInGroups(mvo_secondStage, 2, side1, side2);
}

void CTournament::updateTables()
{
    for (CTournamentGroup& group : mvo_firstStage)
        sortTournamentTable(group.mvo_rows);
    for (CTournamentGroup& group : mvo_secondStage)
        sortTournamentTable(group.mvo_rows);
    sortTournamentTable(mvo_overallTable);
}

int32_t tournamentEntrantSide(const CTournamentEntrant& entrant)
{
    const int32_t source = entrant.mi_source;
    const int32_t position = entrant.mi_position;
    // Below 502, the source is a competition and position is a 1-based place in its standings.
    // Position 3 reads rows[2]; position 0 or a place beyond the table gives -1.
    if (source < 502) {
        if (!competitionExists(source))
            return -1;
        const std::vector<CStandingsRow>& rows = getCompetition(getCompetitionIndex(source)).mvo_standings;
        if (position < 1 || static_cast<size_t>(position) > rows.size())
            return -1;
        return rows[static_cast<size_t>(position) - 1].mi_team;
    }
    if (source >= 505 && source <= 549) {
        // The position range 1 to 5 matches the five mi_placings slots; a placing not yet decided
        // comes back as the stored -1.
        if (!tournamentExists(source) || position < 1 || position > 5)
            return -1;
        return getTournament(getTournamentIndex(source)).mi_placings[position - 1];
    }
    // A club source names the side itself, so the position is ignored.
    if (source >= 1001 && source <= 6999)
        return source;
    // Country entries are offset by 10000: 10007 names side 7. Sources 502 to 504, 550 to 1000 and
    // 7000 to 9999 fall through to -1.
    if (source >= 10000)
        return source - 10000;
    return -1;
}

void initTournamentSubRecord(CTournamentGroup& group)
{
    // The ground and reserved fields are left as they are.
    group.mvo_rows.clear();
    group.mvo_roundDates.clear();
}

namespace {

// One template serves both ByteWriter and ByteReader through io.field, so the three 4-byte fields
// are written and read in the same order. That gives the 12-byte image.
template <class Io, class R> void roundDateFields(Io& io, R& date)
{
    io.field(date.mi_round);
    io.field(date.mi_kind);
    io.field(date.mi_day);
}

// Same pattern for an entrant: group, source, position, three 4-byte fields in a fixed order.
template <class Io, class R> void entrantFields(Io& io, R& entrant)
{
    io.field(entrant.mi_group);
    io.field(entrant.mi_source);
    io.field(entrant.mi_position);
}

} // namespace

void writeTournamentRoundDate(ByteWriter& out, const CTournamentRoundDate& date)
{
    roundDateFields(out, date);
}

void readTournamentRoundDate(ByteReader& in, CTournamentRoundDate& date)
{
    roundDateFields(in, date);
}

void writeTournamentEntrant(ByteWriter& out, const CTournamentEntrant& entrant)
{
    entrantFields(out, entrant);
}

void readTournamentEntrant(ByteReader& in, CTournamentEntrant& entrant)
{
    entrantFields(in, entrant);
}

std::string groupLabel(int index)
{
    char text[24];
    // 0 gives "Group A" and 25 gives "Group Z". From 26 the number is index + 1, so 26 gives
    // "Group 27"; a negative index such as -1 gives "Group 0".
    if (index >= 0 && index < 26)
        std::snprintf(text, sizeof text, "Group %c", static_cast<char>('A' + index));
    else
        std::snprintf(text, sizeof text, "Group %d", index + 1);
    return text;
}

int32_t CTournament::sidesThroughEachGroup() const
{
    const int32_t groups = static_cast<int32_t>(mvo_firstStage.size());
    // With no first stage there is nothing to divide among, which also keeps the division below
    // from seeing zero.
    if (groups == 0)
        return 0;
    // startSecondStage takes the top two of each group.
    if (!mvo_secondStage.empty())
        return 2;
    // The first knockout round that has dates decides how many places there are.
    int32_t places = 0;
    if (!mvo_quarterFinalDates.empty())
        places = 8;
    else if (!mvo_semiFinalDates.empty())
        places = 4;
    else if (!mvo_finalDates.empty())
        places = 2;
    // Integer division: two groups feeding quarter-finals give 8 / 2 = 4, and four groups feeding
    // semi-finals give 4 / 4 = 1.
    return places / groups;
}

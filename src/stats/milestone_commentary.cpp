/*
 * Composes a career line for a player of the watched match who reaches a milestone, and leaves it
 * in one of two global text slots with its pending flag. milestoneCommentary sorts the kind into
 * batting or bowling and builds a stats query limited to the player. chooseScope then adds the
 * format or competition and season filters and writes the scope phrase. The query runs, and only
 * its first row is formatted. clearMilestoneNotes drops the two flags but leaves the texts in
 * place until the next line overwrites them.
 */
#include "stats/milestone_commentary.h"

#include <cstdio>
#include <vector>

#include "world/cricket.h"
#include "data/date.h"
#include "data/tables.h"
#include "match/match.h"
#include "stats/averages.h"
#include "stats/stats_query.h"

char g_battingMilestoneText[kMilestoneTextSize] = {};
uint8_t g_battingMilestonePending = 0;
char g_bowlingMilestoneText[kMilestoneTextSize] = {};
uint8_t g_bowlingMilestonePending = 0;

namespace {

// Competition ids from this value up are reached only for match types other than the three
// international ones, and they get the generic "this form of cricket" scope.
constexpr int32_t kFirstInternationalCompetition = 490;

// Kinds 1, 2, 3 and 5 through 10 are batting lines; kind 4 is checked separately by the caller,
// and every other kind is neither.
bool isBattingMilestone(int32_t kind)
{
    return kind == kMilestoneFifty || kind == kMilestoneHundred || kind == kMilestoneDismissal ||
           (kind >= kMilestone150 && kind <= kMilestone400);
}

// The scope phrase of the line, with the query's filters for it.
void chooseScope(CStatsQuery& query, int32_t matchType, int32_t competition, char* scope, size_t size)
{
    // The three international match types filter on the type alone and ask for career totals, so
    // the line covers the player's whole career in that format.
    switch (matchType) {
    case kMatchTest:
        std::snprintf(scope, size, "in test cricket");
        query.mvi_matchTypes.push_back(kMatchTest);
        query.mb_careerTotals = 1;
        return;
    case kMatchOdi:
        std::snprintf(scope, size, "in ODIs");
        query.mvi_matchTypes.push_back(kMatchOdi);
        query.mb_careerTotals = 1;
        return;
    case kMatchT20i:
        std::snprintf(scope, size, "in International T20s");
        query.mvi_matchTypes.push_back(kMatchT20i);
        query.mb_careerTotals = 1;
        return;
    default:
        break;
    }
    // Here only the match type is filtered: there is no career-totals flag and no season, unlike
    // the domestic branch below.
    if (competition >= kFirstInternationalCompetition) {
        std::snprintf(scope, size, "in this form of cricket");
        query.mvi_matchTypes.push_back(matchType);
        return;
    }
    // A domestic competition: its whole family of divisions with a host, this
    // season, named after the family's parent.
    int32_t parent = competition;
    const char* name = "";
    // When the competition is unknown, the parent stays the competition itself, so the family
    // lookup below searches for divisions pointing at its own id.
    if (competitionExists(competition)) {
        const CCompetition& own = getCompetition(getCompetitionIndex(competition));
        parent = own.mi_newsCompo;
        name = own.ms_name;
    }
    // The parent's name replaces the division's own, so every division of a family is announced
    // under one name.
    if (competitionExists(parent))
        name = getCompetition(getCompetitionIndex(parent)).ms_name;
    std::snprintf(scope, size, "in the %s this season", name);
    for (const CCompetition& c : db_competitions)
        if (c.mi_newsCompo == parent && c.mi_country > 0)
            query.mvi_competitions.push_back(c.mi_id);
    // A family with no hosted division leaves the filter empty, which would
    // accept every competition: keep it to the match's own.
    if (query.mvi_competitions.empty())
        query.mvi_competitions.push_back(competition);
    // Without a g_cricket object no season filter is added, and the query then spans all seasons
    // of the family.
    if (g_cricket != nullptr)
        query.mvi_seasons.push_back(g_cricket->mo_date.mi_season);
}

} // namespace

void milestoneCommentary(int32_t player, int32_t matchType, int32_t competition, int32_t kind)
{
    const bool batting = isBattingMilestone(kind);
    // Kinds outside both groups return before any query, so neither slot nor flag changes.
    if (!batting && kind != kMilestoneWicket)
        return;
    if (!isPlayerRecord(player))
        return;

    std::vector<CPlayerStatsRow> rows;
    CStatsQuery query;
    query.mp_results = &rows;
    query.mvi_players.push_back(player);
    char scope[96];
    // chooseScope must run before the query: it supplies the filters and the scope phrase used in
    // every text below.
    chooseScope(query, matchType, competition, scope, sizeof scope);
    query.mi_kind = batting ? kQueryMostRuns : kQueryMostWickets;
    query.mi_limit = 2;
    queryPlayerStats(query);
    if (rows.empty())
        return;
    const CPlayerStatsRow& row = rows.front();

    char name[64];
    // The short name is copied into a 64-byte buffer; snprintf truncates a longer one rather than
    // overrunning it.
    std::snprintf(name, sizeof name, "%s", db_players[static_cast<size_t>(player)].getShortFullName());
    char text[kMilestoneTextSize];
    if (batting) {
        const float average = statsRowBattingAverage(row);
        // An average of zero or below switches to the "total of runs" wording instead of printing
        // the figure.
        const bool hasAverage = average > 0.0f;
        if (kind == kMilestoneFifty) {
            // A hundred also counts as passing 50. For example, 3 fifties and 2 hundreds give 5,
            // printed with its ordinal suffix.
            const int32_t passes = row.mi_fifties + row.mi_hundreds;
            if (hasAverage)
                std::snprintf(text, sizeof text,
                              "That's the %d%s time %s has passed 50 %s, he has now scored %d runs at an average of "
                              "%2.2f",
                              passes, getOrdinalSuffix(passes), name, scope, row.mi_runs, average);
            else
                std::snprintf(text, sizeof text, "That's the %d%s time %s has passed 50 %s, he now has a total of %d runs",
                              passes, getOrdinalSuffix(passes), name, scope, row.mi_runs);
        } else if (kind == kMilestoneHundred) {
            if (hasAverage)
                std::snprintf(text, sizeof text,
                              "That's %s's %d%s 100 %s, he has now scored %d runs at an average of %2.2f", name,
                              row.mi_hundreds, getOrdinalSuffix(row.mi_hundreds), scope, row.mi_runs, average);
            else
                std::snprintf(text, sizeof text, "That's %s's %d%s 100 %s, he now has a total of %d runs", name,
                              row.mi_hundreds, getOrdinalSuffix(row.mi_hundreds), scope, row.mi_runs);
        } else {
            // "1 fifty", "2 fifties": the counts read as the player sees them.
            const char* fifties = row.mi_fifties == 1 ? "fifty" : "fifties";
            const char* hundreds = row.mi_hundreds == 1 ? "hundred" : "hundreds";
            if (hasAverage)
                std::snprintf(text, sizeof text,
                              "%s now has a total of %d runs, with %d %s and %d %s at an average of %2.2f %s", name,
                              row.mi_runs, row.mi_fifties, fifties, row.mi_hundreds, hundreds, average, scope);
            else
                std::snprintf(text, sizeof text, "%s now has a total of %d runs, with %d %s and %d %s %s", name,
                              row.mi_runs, row.mi_fifties, fifties, row.mi_hundreds, hundreds, scope);
        }
        // The line is built in a local buffer and then copied, so the slot only ever changes after
        // the whole text is ready; both are 512 bytes and snprintf truncates.
        std::snprintf(g_battingMilestoneText, sizeof g_battingMilestoneText, "%s", text);
        g_battingMilestonePending = 1;
        return;
    }

    // The bowling average is tested against kNoFigure rather than against zero, unlike the batting
    // case.
    const float average = statsRowBowlingAverage(row);
    // Only a count of exactly 1 takes the singular noun; 0 reads "0 wickets".
    const char* noun = row.mi_wickets == 1 ? "wicket" : "wickets";
    if (average != kNoFigure)
        std::snprintf(text, sizeof text, "%s now has a total of %d %s at an average of %2.2f %s", name, row.mi_wickets,
                      noun, average, scope);
    else
        std::snprintf(text, sizeof text, "%s now has a total of %d %s %s", name, row.mi_wickets, noun, scope);
    std::snprintf(g_bowlingMilestoneText, sizeof g_bowlingMilestoneText, "%s", text);
    g_bowlingMilestonePending = 1;
}

// Only the flags are reset; the texts stay until a later milestone overwrites them.
void clearMilestoneNotes()
{
    g_battingMilestonePending = 0;
    g_bowlingMilestonePending = 0;
}

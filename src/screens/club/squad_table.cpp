// The club screen's squad sorting by the view's columns.
#include <algorithm>
#include <cmath>

#include "data/tables.h"
#include "people/player.h"
#include "people/player_sort_keys.h"
#include "people/search_sort_keys.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/club/club_screen.h"

namespace {

// Returns the team at g_shownTeamIndex, or nullptr when the index is negative or past the end of
// db_teams, so callers must test the result before reading the team's class.
const CTeam* shownTeam()
{
    if (g_shownTeamIndex < 0 || static_cast<size_t>(g_shownTeamIndex) >= db_teams.size())
        return nullptr;
    return &db_teams[static_cast<size_t>(g_shownTeamIndex)];
}

} // namespace

// Sorts g_squadRows for one column of one view and sets the sort caption. It returns true when the
// pair was handled and false when no rule matches, with the rows left as they were. The checks run
// in a fixed order: the name column, the fixed attribute table, the contract view, then the
// statistic blocks chosen by view number.
bool sortSquadPlayers(int32_t view, int32_t column)
{
    CDropDownListBox* box = g_clubControls.sortSelector;
    // The caption goes to the drop-down only when the selector exists, but it is logged in every
    // case.
    auto caption = [box](const char* text) {
        if (box)
            box->setCaption(text);
        logMessage("Squad sorted by %s", text);
    };
    auto by = [](const CPlayerSortKey& key) { sortPlayers(g_squadRows, key); };
    using A = SortAttribute;
    using S = SortStatistic;
    // Column 1 sorts by name in every view, before any table is looked at.
    if (column == 1) {
        by(CPlayerSortKey::ofAttribute(A::Name));
        caption("Name");
        return true;
    }
    struct Fixed {
        int32_t view, column;
        SortAttribute attribute;
        const char* caption;
    };
    // Each entry ties one view and column to one attribute. The loop takes the first matching
    // pair, so a later duplicate of a pair would never be reached.
    static const Fixed fixed[] = {
        {208, 2, A::BattingForm, "Batting Form"},
        {209, 2, A::BowlingForm, "Bowling Form"},
        {5001, 2, A::BattingForm, "Batting Form"},
        {5001, 3, A::BattingSkillTotal, "Batting Rating"},
        {5001, 4, A::FirstClassPosition, "Batting Position"},
        {5001, 5, A::BattingHand, "Batting Hand"},
        {5001, 6, A::BowlingForm, "Bowling Form"},
        {5001, 7, A::BowlingType, "Bowling Classification"},
        {5001, 8, A::BowlingSkillTotal, "Bowling Rating"},
        {5063, 2, A::None, "International Duty"},
        {5063, 3, A::FitnessDescending, "Condition"},
        {5063, 4, A::Morale, "Morale"},
        {5064, 2, A::FrontFoot, "Front Foot"},
        {5064, 3, A::BackFoot, "Back Foot"},
        {5064, 4, A::OffSide, "Off Side"},
        {5064, 5, A::OnSide, "On Side"},
        {5064, 6, A::VersusPace, "vs Pace"},
        {5064, 7, A::VersusSpin, "vs Spin"},
        {5064, 8, A::ScoringSpeed, "Scoring Speed"},
        {5065, 2, A::BowlingSkillTotal, "Rating"},
        {5065, 3, A::BowlingType, "Bowling Classification"},
        {5065, 4, A::BowlingSkill, "Skill"},
        {5065, 5, A::BowlingConsistency, "Consistency"},
        {5065, 6, A::BowlingVariation, "Variation"},
        {5065, 7, A::BowlingMovement, "Movement"},
    };
    for (const Fixed& f : fixed) {
        if (f.view != view || f.column != column)
            continue;
        // An entry with A::None, such as International Duty in view 5063, only sets the caption
        // and leaves the rows in their current order.
        if (f.attribute != A::None)
            by(CPlayerSortKey::ofAttribute(f.attribute));
        caption(f.caption);
        return true;
    }
    const CTeam* team = shownTeam();
    // The contract view needs a shown team; without one, view 5062 falls through to the statistic
    // blocks below.
    if (view == 5062 && (column == 2 || column == 3) && team) {
        // The contract with the club shown, by the club's class.
        CSearchSortRow row;
        // Column 3 asks for the salary key. When contractSortKey returns false the rows stay
        // unsorted, but the caption is still set and true is returned.
        if (contractSortKey(team->mi_class, column == 3, row.me_key))
            sortSearchIds(g_squadRows, row);
        caption(column == 2 ? "Contract End Date" : "Salary");
        return true;
    }
    // squadViewBlock gives the index into each player's mc_stats. A negative block means the view
    // has no statistics, so the column is rejected.
    const int32_t block = squadViewBlock(view);
    if (block < 0)
        return false;
    struct Column {
        int32_t column;
        SortStatistic statistic;
        const char* caption;
    };
    // Views 5095 and 5096 share one mixed batting and bowling column set. They are tested before
    // the odd/even split, so they never reach it.
    if (view == 5095 || view == 5096) {
        static const Column columns[] = {{2, S::Matches, "Matches"},
                                         {3, S::Runs, "Runs"},
                                         {4, S::BattingAverage, "Bat Average"},
                                         {5, S::Wickets, "Wickets"},
                                         {6, S::BowlingAverage, "Bowl Average"}};
        for (const Column& c : columns)
            if (c.column == column) {
                by(CPlayerSortKey::ofStatistic(block, c.statistic));
                caption(c.caption);
                return true;
            }
        return false;
    }
    // Odd views use batting columns. Columns 3 and 4 have no entry here, so in an odd view they
    // return false.
    if (view % 2 == 1) {
        static const Column columns[] = {{2, S::Matches, "Matches"},   {5, S::Runs, "Runs"},
                                         {6, S::BattingAverage, "Average"}, {7, S::HighestScore, "Highest Score"},
                                         {8, S::Hundreds, "100's"},   {9, S::Fifties, "50's"},
                                         {10, S::Catches, "Catches"}};
        for (const Column& c : columns)
            if (c.column == column) {
                by(CPlayerSortKey::ofStatistic(block, c.statistic));
                caption(c.caption);
                return true;
            }
        return false;
    }
    // Even views use bowling columns. Columns not found here can still match the strike rate and
    // economy case below.
    static const Column columns[] = {{2, S::Matches, "Matches"},
                                     {3, S::BallsBowled, "Balls"},
                                     {4, S::RunsConceded, "Runs Conceded"},
                                     {5, S::Wickets, "Wickets"},
                                     {6, S::BowlingAverage, "Average"},
                                     {7, S::BestInningsBowling, "Best Bowling (Innings)"}};
    for (const Column& c : columns)
        if (c.column == column) {
            by(CPlayerSortKey::ofStatistic(block, c.statistic));
            caption(c.caption);
            return true;
        }
    if (column == 11 || column == 12) {
        // Strike rate and economy of any block, smaller first, undefined last.
        auto figure = [column, block](const CPlayer& p) {
            const CHistoryRecord& s = p.mc_stats[block];
            const double v = column == 11 ? static_cast<double>(s.mf_bowlingStrikeRate) : s.md_economyRate;
            // A NaN compares false both ways, which would break the strict weak ordering std::sort
            // needs. Mapping it to 9999.16 places it after every real figure.
            return std::isnan(v) ? static_cast<double>(9999.16f) : v;
        };
        // std::sort is not stable, so players with equal figures may change places.
        std::sort(g_squadRows.begin(), g_squadRows.end(),
                  [&](int32_t a, int32_t b) { return figure(getPlayer(a)) < figure(getPlayer(b)); });
        caption(column == 11 ? "Strike Rate" : "Economy");
        return true;
    }
    return false;
}

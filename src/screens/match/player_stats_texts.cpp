// The cell texts of the player dialog's statistics tables (see
// player_stats_texts.h).

#include "screens/match/player_stats_texts.h"

#include <cstdio>

#include "people/player.h"

namespace {

// The stored values that mean "nothing to show", compared in their own widths.
constexpr float kNoBattingAverage = -1.0f;
// The float sentinel rounds to a value a little off 9999.16, so the float fields mf_bowlingAverage
// and mf_bowlingStrikeRate are tested against this float, never against the double literal.
constexpr float kNoBowlingFigure = 9999.16f;
// The economy field is a double and may hold either this value or the widened float, so the
// economy cell tests both before printing "-".
constexpr double kNoEconomy = 9999.16;
// The records' own writer widens the float constant to the double field.
constexpr double kNoEconomyWidened = static_cast<double>(kNoBowlingFigure);

std::string number(int value)
{
    return std::to_string(value);
}

std::string twoPlaces(double value)
{
    char text[48];
    // Two decimal places, so 34.567 prints as "34.57".
    std::snprintf(text, sizeof text, "%1.2f", value);
    return text;
}

// Best figures as wickets-runs, so 3 wickets for 45 gives "3-45"; no wickets, or a negative count,
// gives "-" whatever the runs.
std::string figures(int wickets, int runs)
{
    if (wickets <= 0)
        return "-";
    char text[32];
    std::snprintf(text, sizeof text, "%d-%d", wickets, runs);
    return text;
}

}  // namespace

// Each cell follows the header order; the average prints "-" only when it equals the -1 sentinel
// exactly.
std::array<std::string, 12> battingStatCells(const CHistoryRecord& b)
{
    char highScore[24];
    // Only a flag of exactly 1 adds the star, so 87 not out prints "87*".
    std::snprintf(highScore, sizeof highScore, b.mb_highScoreNotOut == 1 ? "%d*" : "%d", b.mi_highScore);
    return {number(b.mi_matches),
            number(b.mi_innings),
            number(b.mi_notOuts),
            number(b.mi_runs),
            highScore,
            b.mf_battingAverage == kNoBattingAverage ? "-" : twoPlaces(b.mf_battingAverage),
            number(b.mi_hundreds),
            number(b.mi_fifties),
            number(b.mi_fours),
            number(b.mi_sixes),
            number(b.mi_catches),
            number(b.mi_stumpings)};
}

std::array<std::string, 10> bowlingStatCells(const CHistoryRecord& b)
{
    char overs[32];
    // The part over is the balls modulo 6, so 45 balls bowled end in ".3".
    std::snprintf(overs, sizeof overs, "%d.%d", b.getOvers(), b.mi_ballsBowled % 6);
    return {overs,
            number(b.mi_runsConceded),
            number(b.mi_wickets),
            b.mf_bowlingAverage == kNoBowlingFigure ? "-" : twoPlaces(b.mf_bowlingAverage),
            figures(b.mi_bestWickets, b.mi_bestRuns),
            figures(b.mi_bestMatchWickets, b.mi_bestMatchRuns),
            number(b.mi_fiveWickets),
            number(b.mi_tenWicketMatches),
            b.mf_bowlingStrikeRate == kNoBowlingFigure ? "-" : twoPlaces(b.mf_bowlingStrikeRate),
            b.md_economyRate == kNoEconomy || b.md_economyRate == kNoEconomyWidened ? "-" : twoPlaces(b.md_economyRate)};
}

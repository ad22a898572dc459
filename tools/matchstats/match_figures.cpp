/*
 * Turns finished matches into the figures matchstats prints, and into one comma-separated line per
 * innings. MatchFigures::add walks each played innings of a match and appends its values to Sample
 * figures tagged with the match number. It also appends that match's counts of dismissals, all-out
 * innings and chases to Ratio figures, one entry per match. lines() reduces each Sample to a mean
 * and spread and each Ratio to a percentage, each with a standard error that treats a match, not
 * an innings, as the independent unit. writeInningsLines is separate from MatchFigures and reads
 * ratings straight from the match's team sheets.
 */
#include "match_figures.h"

#include <algorithm>
#include <cmath>

#include "data/tables.h"
#include "match/match.h"
#include "people/player.h"

namespace {

// Sums of a figure's values by match: (match number, count, sum of f(x)).
template <typename F>
std::vector<double> perMatch(const std::vector<double>& values, const std::vector<int>& matches, F f)
{
    // A new sum starts whenever the match number changes, so the result holds one sum per run of
    // equal numbers; the values of one match must be added consecutively, as MatchFigures::add
    // does, or that match would be split into several sums.
    std::vector<double> sums;
    int current = -1;
    for (size_t i = 0; i < values.size(); ++i) {
        if (sums.empty() || matches[i] != current) {
            sums.push_back(0);
            current = matches[i];
        }
        sums.back() += f(values[i]);
    }
    return sums;
}

// The players of a side's eleven, the best first by a value, at most `best`
// of them.
std::vector<const CPlayer*> bestOf(const CMatch& m, int32_t side, size_t best, double (*value)(const CPlayer&))
{
    // Sheet entries whose player index falls outside db_players are skipped, so a short sheet
    // yields fewer than `best` players.
    std::vector<const CPlayer*> players;
    for (const CMatchPlayer& entry : m.sheetOf(side).mc_players) {
        if (entry.mi_player >= 0 && static_cast<size_t>(entry.mi_player) < db_players.size())
            players.push_back(&db_players[static_cast<size_t>(entry.mi_player)]);
    }
    // stable_sort keeps sheet order among equal values, so ties are cut the same way every time.
    std::stable_sort(players.begin(), players.end(),
                     [value](const CPlayer* a, const CPlayer* b) { return value(*a) > value(*b); });
    players.resize(std::min(players.size(), best));
    return players;
}

double meanOf(const std::vector<const CPlayer*>& players, double (*value)(const CPlayer&))
{
    double sum = 0;
    for (const CPlayer* p : players)
        sum += value(*p);
    return players.empty() ? 0 : sum / static_cast<double>(players.size());
}

double battingOf(const CPlayer& p)
{
    return (p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside) / 4.0;
}

double aggressionOf(const CPlayer& p)
{
    return p.mi_aggression;
}

double bowlingOf(const CPlayer& p)
{
    return p.mi_bowlingType > 0 ? p.mi_bowlSkill : 0.0;
}

} // namespace

void writeInningsLines(FILE* out, const CMatch& m)
{
    for (int k = 0; k < 2; ++k) {
        const CInnings& in = m.mc_innings[k];
        // An innings with no legal ball and no runs was never played and gets no line;
        // MatchFigures::add skips innings by the same test.
        if (in.mi_legalBalls == 0 && in.getTotal() == 0)
            continue;
        const int32_t bat = in.mi_battingTeam;
        const int32_t bowl = bat == m.mi_team1 ? m.mi_team2 : m.mi_team1;
        const std::vector<const CPlayer*> batsmen = bestOf(m, bat, 7, battingOf);
        int left = 0;
        for (const CPlayer* p : batsmen)
            left += p->mi_battingHand == 1 ? 1 : 0;
        // The batsmen at the top of the order as they went in.
        std::vector<const CPlayer*> topOrder;
        // mi_battingOrder maps a position to a line of mc_batting; a position whose line or player
        // is out of range is dropped, so topOrder may hold fewer than four players and its mean
        // covers only those found.
        for (int position = 0; position < 4; ++position) {
            const int32_t line = in.mi_battingOrder[position];
            const int32_t player = line >= 0 && line < 11 ? in.mc_batting[line].mi_player : -1;
            if (player >= 0 && static_cast<size_t>(player) < db_players.size())
                topOrder.push_back(&db_players[static_cast<size_t>(player)]);
        }
        // The winner field is 1 only when mi_winner equals the batting side, so a tie or no result
        // gives 0 to both innings.
        fprintf(out, "%d,%d,%d,%d,%d,%d,%d,%.2f,%.2f,%d,%d,%.2f,%.2f,%.2f,%.2f\n", m.mi_id, m.mi_ground, bat, bowl,
                k + 1, in.getTotal(), in.countWicketsFallen(), meanOf(batsmen, battingOf),
                meanOf(bestOf(m, bowl, 5, bowlingOf), bowlingOf), m.mi_winner == bat ? 1 : 0, left,
                meanOf(batsmen, aggressionOf), meanOf(topOrder, battingOf), m.mc_conditions.mf_startTurn,
                m.mc_conditions.mf_startBounce);
    }
}

double MatchFigures::Sample::mean() const
{
    double sum = 0;
    for (double v : values)
        sum += v;
    return values.empty() ? 0 : sum / static_cast<double>(values.size());
}

double MatchFigures::Sample::spread() const
{
    if (values.size() < 2)
        return 0;
    const double m = mean();
    double squares = 0;
    for (double v : values)
        squares += (v - m) * (v - m);
    return std::sqrt(squares / static_cast<double>(values.size() - 1));
}

double MatchFigures::Sample::meanError() const
{
    // Each match's deviations from the mean taken together.
    const double n = static_cast<double>(values.size());
    // The error is grouped by match: each match's deviations are summed before squaring, so the
    // correlated innings of one match count as one unit. Example: 150 and 160 from match 0 and 140
    // from match 1 give mean 150, match sums 10 and -10, and an error of sqrt(200) / 3, about
    // 4.71.
    if (n < 2)
        return 0;
    const double m = mean();
    const std::vector<double> sums = perMatch(values, matches, [m](double v) { return v - m; });
    double var = 0;
    for (double s : sums)
        var += s * s;
    return std::sqrt(var) / n;
}

double MatchFigures::Sample::spreadError() const
{
    // The variance's error from each match's squared deviations beyond the
    // variance; the spread's is that over twice the spread.
    const double n = static_cast<double>(values.size());
    const double s = spread();
    // A zero spread returns 0 here, since the last step divides by it.
    if (n < 2 || s <= 0)
        return 0;
    const double m = mean();
    const double var = s * s;
    const std::vector<double> sums = perMatch(values, matches, [m, var](double v) { return (v - m) * (v - m) - var; });
    double varOfVar = 0;
    for (double z : sums)
        varOfVar += z * z;
    // sqrt of the summed squares over n is the variance's error; dividing by 2s turns it into the
    // spread's, since a change d in the variance moves the spread by about d / (2s).
    return std::sqrt(varOfVar) / n / (2 * s);
}

MatchFigures::Line MatchFigures::Ratio::line(const char* name) const
{
    Line line;
    line.name = name;
    line.decimals = 1;
    double part = 0;
    double whole = 0;
    for (size_t i = 0; i < parts.size(); ++i) {
        part += parts[i];
        whole += wholes[i];
    }
    // The share is total parts over total wholes, so matches with more dismissals weigh more. Its
    // error uses each match's residual from that share. Example: parts 3 and 5 of wholes 10 and 10
    // give 40.0 with an error of 100 * sqrt(2) / 20, about 7.1. With no whole, value and error
    // stay 0.
    if (whole > 0) {
        const double p = part / whole;
        double var = 0;
        for (size_t i = 0; i < parts.size(); ++i)
            var += (parts[i] - p * wholes[i]) * (parts[i] - p * wholes[i]);
        line.value = 100.0 * p;
        line.error = 100.0 * std::sqrt(var) / whole;
    }
    return line;
}

void MatchFigures::add(const CMatch& m)
{
    const int match = m_matches++;
    // A match stopped before kStateMatchOver is still counted, and its played innings are added.
    if (m.mi_state != kStateMatchOver)
        ++m_unfinished;
    // Indexed by dismissal code: codes 1 to 11 are counted; 0 and out-of-range codes are not taken
    // as dismissals.
    long dismissals[12] = {};
    long allDismissals = 0;
    long keeperCatches = 0;
    int innings = 0;
    int allOut = 0;
    for (int k = 0; k < 2; ++k) {
        const CInnings& in = m.mc_innings[k];
        if (in.mi_legalBalls == 0 && in.getTotal() == 0)
            continue;
        ++innings;
        m_total.add(match, in.getTotal());
        (k == 0 ? m_firstTotal : m_secondTotal).add(match, in.getTotal());
        const int w = in.countWicketsFallen();
        m_wickets.add(match, w);
        if (w >= 10)
            ++allOut;
        // The extras slots are read as 0 byes, 1 leg byes, 2 wides and 3 no balls.
        m_wides.add(match, in.mi_extras[2]);
        m_noBalls.add(match, in.mi_extras[3]);
        m_byes.add(match, in.mi_extras[0]);
        m_legByes.add(match, in.mi_extras[1]);
        int f4 = 0, f6 = 0, dotBalls = 0, faced = 0;
        for (const CBattingRecord& bat : in.mc_batting) {
            // Slots 3 and 5 of mi_strokes feed the fours and sixes; all slots together with the
            // dots make up the balls faced.
            f4 += bat.mi_strokes[3];
            f6 += bat.mi_strokes[5];
            dotBalls += bat.mi_dots;
            int strokes = 0;
            for (int s : bat.mi_strokes)
                strokes += s;
            faced += bat.mi_dots + strokes;
            if (bat.mi_dismissal > 0 && bat.mi_dismissal < 12) {
                ++dismissals[bat.mi_dismissal];
                ++allDismissals;
                // A catch counts toward the keeper share only when the fielder index is above 0,
                // below g_playerCount, and that player's mi_keeper is 1.
                if (bat.mi_dismissal == kHowOutCaught && bat.mi_fielder > 0 && bat.mi_fielder < g_playerCount &&
                    getPlayer(bat.mi_fielder).mi_keeper == 1)
                    ++keeperCatches;
            }
        }
        m_fours.add(match, f4);
        m_sixes.add(match, f6);
        // The dot share is a per-innings percentage of balls faced; an innings with no ball faced
        // records 0.
        m_dots.add(match, faced ? 100.0 * dotBalls / faced : 0);
        int r1 = 0, r2 = 0, r3 = 0, o1 = 0, o2 = 0, o3 = 0;
        // Over records 0-5 are overs 1-6 and 6-14 are overs 7-15; every later record falls in the
        // last span. A span with no over adds nothing rather than a 0, so a short innings does not
        // pull a later span's rate down.
        for (size_t o = 0; o < in.mvo_overRecords.size(); ++o) {
            const int runs = in.mvo_overRecords[o].mi_runs;
            if (o < 6) {
                r1 += runs;
                ++o1;
            } else if (o < 15) {
                r2 += runs;
                ++o2;
            } else {
                r3 += runs;
                ++o3;
            }
        }
        if (o1)
            m_rr1.add(match, static_cast<double>(r1) / o1);
        if (o2)
            m_rr2.add(match, static_cast<double>(r2) / o2);
        if (o3)
            m_rr3.add(match, static_cast<double>(r3) / o3);
    }
    m_innings += innings;
    // Each Ratio gets one entry per match, with the dismissals of both innings together as the
    // whole.
    m_caught.add(dismissals[kHowOutCaught], allDismissals);
    m_keeperCaught.add(keeperCatches, allDismissals);
    m_bowled.add(dismissals[kHowOutBowled], allDismissals);
    m_lbw.add(dismissals[kHowOutLbw], allDismissals);
    m_runOut.add(dismissals[kHowOutRunOut], allDismissals);
    m_stumped.add(dismissals[kHowOutStumped], allDismissals);
    m_allOut.add(allOut, innings);
    // Result codes 1 and 7 count as the side batting second winning, and 2 and 8 as it losing. Any
    // other result adds a whole of 0 and leaves the share unchanged.
    const bool chaseWon = m.mi_result == 1 || m.mi_result == 7;
    const bool decided = chaseWon || m.mi_result == 2 || m.mi_result == 8;
    m_chasesWon.add(chaseWon ? 1 : 0, decided ? 1 : 0);
}

std::vector<MatchFigures::Line> MatchFigures::lines() const
{
    std::vector<Line> out;
    // A count of rare events: its error is the Poisson one.
    out.push_back({"unfinished matches", static_cast<double>(m_unfinished),
                   std::sqrt(static_cast<double>(std::max(m_unfinished, 1))), 0});
    auto moments = [&out](const char* name, const Sample& f) {
        out.push_back({std::string(name) + " mean", f.mean(), f.meanError(), 2});
        out.push_back({std::string(name) + " spread", f.spread(), f.spreadError(), 2});
    };
    moments("total", m_total);
    moments("first-innings total", m_firstTotal);
    moments("second-innings total", m_secondTotal);
    moments("wickets", m_wickets);
    moments("run rate overs 1-6", m_rr1);
    moments("run rate overs 7-15", m_rr2);
    moments("run rate overs 16-20", m_rr3);
    moments("wides", m_wides);
    moments("no balls", m_noBalls);
    moments("byes", m_byes);
    moments("leg byes", m_legByes);
    moments("fours", m_fours);
    moments("sixes", m_sixes);
    moments("dot-ball share %", m_dots);
    out.push_back(m_caught.line("caught share %"));
    out.push_back(m_keeperCaught.line("caught by a keeper share %"));
    out.push_back(m_bowled.line("bowled share %"));
    out.push_back(m_lbw.line("lbw share %"));
    out.push_back(m_runOut.line("run out share %"));
    out.push_back(m_stumped.line("stumped share %"));
    out.push_back(m_allOut.line("all-out innings share %"));
    out.push_back(m_chasesWon.line("won batting second share %"));
    return out;
}

void MatchFigures::print(FILE* out) const
{
    fprintf(out, "matches: %d\n", m_matches);
    fprintf(out, "innings: %d\n", m_innings);
    // Only each value is printed, at its line's decimals; the errors are reachable only through
    // lines().
    for (const Line& line : lines())
        fprintf(out, "%s: %.*f\n", line.name.c_str(), line.decimals, line.value);
}

#pragma once
// The figures matchstats prints for a run of finished twenty-over matches:
// totals, wickets, run rates, extras, boundaries, dots, the ways out, all-out
// innings and chases won, each with its standard error so that two runs can
// be set against each other.

#include <cstdio>
#include <string>
#include <vector>

class CMatch;

// Writes one line for each innings of a finished match: match id, ground,
// batting side, bowling side, innings (1 or 2), total, wickets, the batting
// side's rating (the mean batting skill of the best seven batsmen of its
// eleven), the bowling side's rating (the mean bowling skill of the best
// five bowlers of its eleven), whether the batting side won (1) or not (0)
// the left-handers among those seven batsmen, their mean aggression, the
// mean batting skill of the first four batsmen of the order, and the turn and
// bounce of the match-day pitch the match started on, comma-separated: the
// figures to set sides of equal ratings against each other on equal pitches.
// The pitch is drawn afresh around the ground's base for every match day, and
// a point of bounce moves a twenty-over innings by some twenty runs, so a
// comparison holds the match's own pitch, not only its ground.
void writeInningsLines(FILE* out, const CMatch& match);

class MatchFigures {
public:
    // One printed figure: its line's name, its value and the standard error
    // of that value.
    struct Line {
        std::string name;
        double value = 0;
        double error = 0;
        int decimals = 2;   // as printed
    };

    // Adds the innings and the result of a finished match.
    void add(const CMatch& match);
    // The matches added.
    int matches() const { return m_matches; }
    // Every figure, in the printed order (the counts of matches and innings,
    // which say how large the run is, are not among them).
    std::vector<Line> lines() const;
    // Prints the counts and every figure, one "name: value" line each.
    void print(FILE* out) const;

private:
    // A figure of each innings (or each over span of an innings), kept with
    // the number of its match: the innings of one match are not independent
    // (the chase follows the first innings), so the standard errors are
    // worked out over matches.
    struct Sample {
        std::vector<double> values;
        std::vector<int> matches;
        void add(int match, double v)
        {
            values.push_back(v);
            matches.push_back(match);
        }
        double mean() const;
        double spread() const;
        double meanError() const;
        double spreadError() const;
    };
    // A count out of a whole, each kept per match.
    struct Ratio {
        std::vector<double> parts;
        std::vector<double> wholes;
        void add(double part, double whole)
        {
            parts.push_back(part);
            wholes.push_back(whole);
        }
        // The share in percent, with its standard error, as a line.
        Line line(const char* name) const;
    };

    Sample m_total, m_firstTotal, m_secondTotal, m_wickets, m_rr1, m_rr2, m_rr3, m_wides, m_noBalls, m_byes,
        m_legByes, m_fours, m_sixes, m_dots;
    Ratio m_caught, m_keeperCaught, m_bowled, m_lbw, m_runOut, m_stumped, m_allOut, m_chasesWon;
    int m_innings = 0;
    int m_unfinished = 0;
    int m_matches = 0;
};

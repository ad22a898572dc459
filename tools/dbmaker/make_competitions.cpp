// The default competitions: "competitions.csv", "tournaments.csv" and
// "rounds.csv" as text; the tournaments' last placings (db090803.dbj), their
// round dates (db281159.dbj), the competition events (db010170.dbj), the
// playing conditions (db290806.dbj), the past winners (db190804.dbj) and the
// three starting team rankings (db070504.dbj, db200903.dbj, db310710.dbj)
// as binary tables.
//
// Every full side of the world plan runs a twenty-over league of its six
// clubs in the April half of the season: a double round robin (round-robin
// mode 1; 0 is a single one) on ten round dates, then semi-finals drawn from
// the league table and a final between their winners on two more.
// The international competitions are the friendlies (494 to 499), the three
// ranking tables (500, 501, 509) with a row for every full side, and three
// tournaments: a one-day cup of fourteen sides in two groups with
// quarter-finals (505), a one-day shield of eight sides with straight
// semi-finals (507) and the twenty-over championship of twelve sides in four
// groups and two second-stage groups (508).

#include <cstdio>
#include <string>
#include <vector>

#include "competitions/competition.h"
#include "competitions/tournament.h"
#include "data/byte_io.h"
#include "data/competition_readers.h"
#include "data/ranking_tables.h"
#include "maker.h"
#include "world_plan.h"

namespace {

// ---------------------------------------------------------------------------
// Competitions

constexpr int kLeagueRounds = 10;      // double round robin of six clubs
constexpr int kLeagueRoundDates = 12;  // the league rounds, the semi-finals, the final
constexpr int kFirstLeagueDay = 14;
constexpr int kDaysBetweenRounds = 7;

constexpr int kSemiFinalsFromLeague = 19;
constexpr int kFinal = 4;  // between the two semi-final winners
constexpr int kEvenSeasons = -1;

struct CompetitionRow {
    int id;
    int country;           // managing side, -1 none
    int overseasLimit;     // -1 no limit
    int seasonHalf;
    int awardsTitle;
    int resultRequired;
    int statisticsGroup;
    std::string name;
    std::string shortName;
    int kind;
    int roundRobinMode;    // 0 single, 1 double (the schedule's convention, kept by the readers)
    int matchLength;
    int format;
    std::vector<int> teams;
    int winPoints;
    int drawPoints;
    int tiePoints;
};

int leagueRoundDay(int round)
{
    return kFirstLeagueDay + kDaysBetweenRounds * round;
}

std::vector<CompetitionRow> plannedCompetitions()
{
    std::vector<CompetitionRow> rows;
    for (int side = 1; side <= kPlannedFullSides; ++side) {
        const PlannedCountry& country = *findPlannedCountry(side);
        CompetitionRow row{side, side, 2, 1, 1, 0, side, std::string(country.name) + " Twenty League",
                           std::string(country.shortName) + "T20", 1, 1, 20, 7, {}, 2, 1, 1};
        for (int k = 0; k < country.clubCount; ++k)
            row.teams.push_back(country.firstClub + k);
        rows.push_back(row);
    }
    struct Friendly {
        int id;
        const char* name;
        const char* shortName;
        int format;
        int length;
    };
    const Friendly friendlies[] = {
        {494, "Five-Day Friendly", "F5D", 3, 5},   {495, "Four-Day Friendly", "F4D", 3, 4},
        {496, "Three-Day Friendly", "F3D", 3, 3},  {497, "Two-Day Friendly", "F2D", 3, 2},
        {498, "One-Day Friendly", "F1D", 4, 50},   {499, "Twenty-Over Friendly", "FT20", 7, 20},
    };
    for (const Friendly& f : friendlies)
        rows.push_back({f.id, -1, -1, 3, 0, 0, f.id, f.name, f.shortName, 2, 0, f.length, f.format, {}, 0, 0, 0});

    std::vector<int> fullSides;
    for (int side = 1; side <= kPlannedFullSides; ++side)
        fullSides.push_back(side);
    rows.push_back({500, -1, -1, 3, 0, 0, 500, "Test Team Rankings", "TESTRK", 1, 0, 5, 1, fullSides, 0, 0, 0});
    rows.push_back({501, -1, -1, 3, 0, 0, 501, "One-Day Team Rankings", "ODIRK", 1, 0, 50, 2, fullSides, 0, 0, 0});
    rows.push_back({505, -1, -1, 3, 0, 0, 505, "Global One-Day Cup", "GODC", 2, 0, 50, 2, {}, 2, 1, 1});
    rows.push_back({507, -1, -1, 3, 0, 0, 507, "Champions Shield", "CHSH", 2, 0, 50, 2, {}, 2, 1, 1});
    rows.push_back({508, -1, -1, 3, 0, 0, 508, "World Twenty Championship", "WT20C", 2, 0, 20, 8, {}, 2, 1, 1});
    rows.push_back({509, -1, -1, 3, 0, 0, 509, "Twenty-Over Team Rankings", "T20RK", 1, 0, 20, 8, fullSides, 0, 0,
                    0});
    return rows;
}

void writeCompetitionsCsv(const MakerContext& ctx)
{
    FILE* f = fopen((ctx.dbDir + "/competitions.csv").c_str(), "wb");
    if (!f)
        return;
    for (const CompetitionRow& c : plannedCompetitions()) {
        // id, managing side, overseas limit, season half, title flag, result
        // flag, statistics group, name, short name, kind, round robin, length,
        // format, sides, promoted, relegated, win, draw, tie, loss points
        fprintf(f, "%d,%d,%d,%d,%d,%d,%d,%s,%s,%d,%d,%d,%d,%d,0,0,%d,%d,%d,0", c.id, c.country, c.overseasLimit,
                c.seasonHalf, c.awardsTitle, c.resultRequired, c.statisticsGroup, c.name.c_str(),
                c.shortName.c_str(), c.kind, c.roundRobinMode, c.matchLength, c.format,
                static_cast<int>(c.teams.size()), c.winPoints, c.drawPoints, c.tiePoints);
        for (int team : c.teams)
            fprintf(f, ",%d", team);
        // linked division, extra values 2 and 3, settings D, A, B, C, points
        // system, extra value 4
        fprintf(f, ",-1,0,0,0,100,50,25,0,-1\n");
    }
    fclose(f);
}

void writeRoundsCsv(const MakerContext& ctx)
{
    FILE* f = fopen((ctx.dbDir + "/rounds.csv").c_str(), "wb");
    if (!f)
        return;
    for (int league = 1; league <= kPlannedFullSides; ++league) {
        for (int round = 0; round < kLeagueRoundDates; ++round)
            fprintf(f, "%d,%d,%d\n", round + 1, leagueRoundDay(round), league);
    }
    fclose(f);
}

// Semi-finals from the table after the last league round, then the final
// of their winners.
void writeCompoEvents(const MakerContext& ctx)
{
    std::vector<CCompoEvent> events;
    for (int league = 1; league <= kPlannedFullSides; ++league) {
        CCompoEvent semis;
        semis.mi_seasonSelector = kEvenSeasons;
        semis.mi_code = kSemiFinalsFromLeague;
        semis.mi_day = leagueRoundDay(kLeagueRounds - 1) + 3;
        semis.mi_compo = league;
        events.push_back(semis);
        CCompoEvent finalEvent = semis;
        finalEvent.mi_code = kFinal;
        finalEvent.mi_day = leagueRoundDay(kLeagueRounds) + 4;
        events.push_back(finalEvent);
    }
    ByteWriter out;
    out.i32(static_cast<int32_t>(events.size()));
    for (const CCompoEvent& e : events)
        writeCompoEventRecord(out, e);
    writeWholeFile(ctx.dbDir + "/db010170.dbj", out.bytes());
}

// ---------------------------------------------------------------------------
// Playing conditions

CPlayingConditions conditionsOf(int competition, const int times[6][2], int maxBowlerOvers, int oversInDay,
                                int deducted, int newBallOvers)
{
    CPlayingConditions c;
    c.mi_competition = competition;
    CDate* members[6] = {&c.mc_startOfPlay, &c.mc_lunch, &c.mc_endOfLunch, &c.mc_tea, &c.mc_endOfTea,
                         &c.mc_closeOfPlay};
    for (int k = 0; k < 6; ++k) {
        members[k]->mi_hour = times[k][0];
        members[k]->mi_minute = times[k][1];
    }
    c.mi_maxBowlerOvers = maxBowlerOvers;
    c.mi_oversInDay = oversInDay;
    c.mi_oversDeductedAtChange = deducted;
    c.mi_newBallOvers = newBallOvers;
    return c;
}

void writeConditions(const MakerContext& ctx)
{
    const int multiDay[6][2] = {{10, 30}, {12, 30}, {13, 10}, {15, 10}, {15, 30}, {17, 30}};
    const int oneDay[6][2] = {{10, 0}, {13, 30}, {14, 15}, {17, 45}, {17, 45}, {21, 0}};
    const int twentyOver[6][2] = {{17, 0}, {18, 25}, {18, 40}, {20, 5}, {20, 5}, {20, 30}};

    std::vector<CPlayingConditions> records;
    for (int day = 0; day < 5; ++day)
        records.push_back(conditionsOf(500, multiDay, 90, 90, 2, 80));
    const int friendlyDays[4][2] = {{494, 5}, {495, 4}, {496, 3}, {497, 2}};
    for (const auto& [id, days] : friendlyDays) {
        for (int day = 0; day < days; ++day)
            records.push_back(conditionsOf(id, multiDay, 90, 90, 2, 80));
    }
    for (int id : {501, 498, 505, 507})
        records.push_back(conditionsOf(id, oneDay, 10, 100, 0, 0));
    std::vector<int> twenty = {499, 508, 509};
    for (int league = 1; league <= kPlannedFullSides; ++league)
        twenty.push_back(league);
    for (int id : twenty)
        records.push_back(conditionsOf(id, twentyOver, 4, 40, 0, 0));

    ByteWriter out;
    out.i32(static_cast<int32_t>(records.size()));
    for (const CPlayingConditions& c : records)
        writeConditionsRecord(out, c);
    writeWholeFile(ctx.dbDir + "/db290806.dbj", out.bytes());
}

// ---------------------------------------------------------------------------
// Tournaments

constexpr int kOdiRankingSource = 501;
constexpr int kSideSource = 10000;

struct TournamentPlan {
    int id;
    int firstStageGroups;
    int secondStageGroups;
    std::vector<CTournamentEntrant> entrants;
};

// Sides in seeding order dealt to the groups one way, then back.
std::vector<CTournamentEntrant> snakeSeeding(const std::vector<std::pair<int, int>>& sources, int groups)
{
    std::vector<CTournamentEntrant> entrants;
    for (size_t k = 0; k < sources.size(); ++k) {
        const int pass = static_cast<int>(k) / groups;
        const int step = static_cast<int>(k) % groups;
        CTournamentEntrant e;
        e.mi_group = 1 + (pass % 2 == 0 ? step : groups - 1 - step);
        e.mi_source = sources[k].first;
        e.mi_position = sources[k].second;
        entrants.push_back(e);
    }
    return entrants;
}

std::vector<TournamentPlan> plannedTournaments()
{
    std::vector<std::pair<int, int>> cup;
    for (int place = 1; place <= kPlannedFullSides; ++place)
        cup.push_back({kOdiRankingSource, place});
    for (int side = 11; side <= 14; ++side)
        cup.push_back({kSideSource + side, 0});
    std::vector<std::pair<int, int>> shield(cup.begin(), cup.begin() + 8);
    std::vector<std::pair<int, int>> twenty;
    for (int side = 1; side <= 12; ++side)
        twenty.push_back({kSideSource + side, 0});
    return {
        {505, 2, 0, snakeSeeding(cup, 2)},
        {507, 2, 0, snakeSeeding(shield, 2)},
        {508, 4, 2, snakeSeeding(twenty, 4)},
    };
}

void writeTournamentsCsv(const MakerContext& ctx)
{
    FILE* f = fopen((ctx.dbDir + "/tournaments.csv").c_str(), "wb");
    if (!f)
        return;
    for (const TournamentPlan& t : plannedTournaments()) {
        fprintf(f, "%d,%d,%d,0,%d", t.id, t.firstStageGroups, t.secondStageGroups,
                static_cast<int>(t.entrants.size()));
        for (const CTournamentEntrant& e : t.entrants)
            fprintf(f, ",%d,%d,%d", e.mi_group, e.mi_source, e.mi_position);
        fprintf(f, ",0\n");
    }
    fclose(f);
}

// The round dates of one group's round robin: one per round, days from the
// first day on.
void addGroupRounds(ByteWriter& out, int32_t& count, int tournament, int kind, int sides, int firstDay, int gap)
{
    const int positions = sides % 2 == 0 ? sides : sides + 1;
    for (int round = 0; round < positions - 1; ++round) {
        CTournamentRoundDate date;
        date.mi_round = round + 1;
        date.mi_kind = kind;
        date.mi_day = firstDay + round * gap;
        writeTournamentRoundRecord(out, tournament, date);
        ++count;
    }
}

void addKnockoutRounds(ByteWriter& out, int32_t& count, int tournament, int kind, const std::vector<int>& days)
{
    for (size_t k = 0; k < days.size(); ++k) {
        CTournamentRoundDate date;
        date.mi_round = static_cast<int32_t>(k) + 1;
        date.mi_kind = kind;
        date.mi_day = days[k];
        writeTournamentRoundRecord(out, tournament, date);
        ++count;
    }
}

void writeTournamentRounds(const MakerContext& ctx)
{
    ByteWriter records;
    int32_t count = 0;
    // 505: two groups of seven, quarter-finals, semi-finals, final.
    addGroupRounds(records, count, 505, 1, 7, 0, 3);
    addGroupRounds(records, count, 505, 2, 7, 1, 3);
    addKnockoutRounds(records, count, 505, 45, {22, 23, 24, 25});
    addKnockoutRounds(records, count, 505, 50, {28, 29});
    addKnockoutRounds(records, count, 505, 75, {32});
    // 507: two groups of four, semi-finals, final.
    addGroupRounds(records, count, 507, 1, 4, 0, 2);
    addGroupRounds(records, count, 507, 2, 4, 1, 2);
    addKnockoutRounds(records, count, 507, 50, {8, 9});
    addKnockoutRounds(records, count, 507, 75, {12});
    // 508: four groups of three, two second-stage groups of four,
    // semi-finals, final; two matches a day in the group stages, so that the
    // whole tournament fits in the three weeks of an October career.
    for (int group = 0; group < 4; ++group)
        addGroupRounds(records, count, 508, group + 1, 3, group / 2, 2);
    addGroupRounds(records, count, 508, 11, 4, 8, 2);
    addGroupRounds(records, count, 508, 12, 4, 9, 2);
    addKnockoutRounds(records, count, 508, 50, {16, 17});
    addKnockoutRounds(records, count, 508, 75, {20});

    ByteWriter out;
    out.i32(count);
    out.raw(records.bytes().data(), records.size());
    writeWholeFile(ctx.dbDir + "/db281159.dbj", out.bytes());
}

// ---------------------------------------------------------------------------
// Past winners

void writeHistoryAndGameFix(const MakerContext& ctx)
{
    std::vector<CCompetitionHistory> history;
    for (int league = 1; league <= kPlannedFullSides; ++league) {
        const int firstClub = plannedFirstClubOf(league);
        const int seasons[3] = {368, 370, 372};
        for (int k = 0; k < 3; ++k) {
            const int champion = firstClub + (league + 2 * k) % kClubsPerFullSide;
            const int runnerUp = firstClub + (league + 2 * k + 3) % kClubsPerFullSide;
            history.push_back({seasons[k], league, champion, runnerUp});
        }
    }
    // Tournaments: season, id, champion, runner-up; the last edition of each
    // is also its preset placing.
    const CCompetitionHistory editions[] = {
        {367, 505, 2, 1}, {371, 505, 4, 2}, {370, 507, 3, 6},
        {369, 508, 1, 7}, {371, 508, 6, 3}, {373, 508, 8, 5},
    };
    for (const CCompetitionHistory& e : editions)
        history.push_back(e);

    ByteWriter out;
    out.i32(static_cast<int32_t>(history.size()));
    for (const CCompetitionHistory& e : history)
        writeCompetitionHistory(out, e);
    writeWholeFile(ctx.dbDir + "/db190804.dbj", out.bytes());

    // Kind 1 champion, 2 runner-up, 3 to 5 the next places.
    const int placings[][3] = {
        {505, 1, 4}, {505, 2, 2}, {505, 3, 1}, {505, 4, 3},
        {507, 1, 3}, {507, 2, 6},
        {508, 1, 8}, {508, 2, 5}, {508, 3, 2}, {508, 4, 6},
    };
    ByteWriter fix;
    fix.i32(static_cast<int32_t>(sizeof placings / sizeof placings[0]));
    for (const auto& p : placings)
        writeGameFixRecord(fix, p[0], p[1], p[2]);
    writeWholeFile(ctx.dbDir + "/db090803.dbj", fix.bytes());
}

} // namespace

void makeCompetitions(const MakerContext& ctx)
{
    writeCompetitionsCsv(ctx);
    writeRoundsCsv(ctx);
    writeCompoEvents(ctx);
    writeConditions(ctx);
    writeTournamentsCsv(ctx);
    writeTournamentRounds(ctx);
    writeHistoryAndGameFix(ctx);
}

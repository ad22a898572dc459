#pragma once
// HTML pages of competitions: the tournament season page, the competition
// screen's page and the almanac's league page. Each returns true when the
// whole page reached the disk; a page that could not be created or written
// returns false (and is logged).

#include <cstdint>
#include <ostream>
#include <string>

struct CCompetition;
struct CTournament;

// playerPages 0: the almanac has no player pages, so players stay unlinked.
bool writeCompetitionSeasonPage(const CTournament& tournament, int withLinks, const std::string& path, int detailed,
                                int playerPages = 1);
void writeCompetitionLeagueTables(const CTournament& tournament, std::ostream& out, bool withLinks);
void writeCompetitionLeaders(const CTournament& tournament, std::ostream& out, bool withLinks, int detailed,
                             bool playerPages = true);
void writeCompetitionAverages(const CTournament& tournament, std::ostream& out, bool withLinks, int detailed,
                              bool playerPages = true);

bool writeCompetitionScreenPage(const CCompetition& competition, const std::string& path);
void writeCompetitionStandingsTable(const CCompetition& competition, std::ostream& out);
void writeCompetitionScreenLeaders(const CCompetition& competition, std::ostream& out);
void writeCompetitionScreenAverages(const CCompetition& competition, std::ostream& out);

bool writeLeaguePage(const CCompetition& competition, const std::string& path, int detailed, int withLinks);
void writeLeagueTable(const CCompetition& competition, bool withLinks, std::ostream& out);
void writeLeagueLeadersAndMatches(const CCompetition& competition, bool withLinks, std::ostream& out, int detailed);


#pragma once
// HTML profile pages: a player, an international side, a club and a series.
// Each returns true when the whole page reached the disk, false (logged)
// when the file could not be created or written.

#include <cstdint>
#include <ostream>
#include <string>

struct CCountry;
struct CPlayer;
struct CSeries;
struct CTeam;

bool writePlayerProfileHtml(CPlayer& player, int withLinks, const std::string& path);

bool writeTeamProfilePage(const CCountry& side, int withLinks, const std::string& path, int detail, int playerLinks);
int writeTeamMatchLists(const CCountry& side, int format, std::ostream& out, bool withLinks);
void writeTeamInternationalAverages(const CCountry& side, std::ostream& out, int format, bool withLinks, int detail);
void writeTeamLeaders(const CCountry& side, std::ostream& out, int format, bool withLinks, int detail);

bool writeTeamProfileHtml(CTeam& club, const std::string& path);
int writeTeamProfileMatches(const CTeam& club, int format, std::ostream& out, int links);
void writeTeamProfileAverages(const CTeam& club, std::ostream& out, int format);

// playerPages 0: the almanac has no player pages, so players stay unlinked.
bool writeSeriesPage(const CSeries& series, const std::string& path, int detail, int playerPages = 1);

// The label of a match's competition in a player's performance lists.
std::string competitionLabel(int32_t competition);

#pragma once
// The one-match web page: the header, the card of every started innings and
// the player, pitch, stoppage, session and notes sections. The scorecard
// screen saves it without links; the almanac writes it into its "matches"
// folder with links to its team, competition and player pages.

#include <ostream>
#include <string>

struct CBattingRecord;
struct CDate;
struct CMatch;

// Creates or replaces the file at the path and writes the page; links are on
// when the flag is not 0. False (logged) when the file could not be created
// or written.
bool writeScorecardHtml(const CMatch* match, const std::string& path, int links);
// The page itself, written into a stream.
void writeScorecardHtml(const CMatch& match, std::ostream& out, int links);

// Runs × 100 / balls over the seven delivery counts of a batting line; 0
// without balls or runs.
float strikeRateFromCounts(const CBattingRecord* line);
// "January" .. "December", "-" for a month outside 1..12.
const char* monthName(const CDate* date);

// The sections after the innings cards.
void writeHtmlPlayerInfo(std::ostream& out, const CMatch& match, int links);
void writeHtmlPitchInfo(const CMatch& match, std::ostream& out);
void writeHtmlSuspensions(const CMatch& match, std::ostream& out);
void writeHtmlSessionStats(const CMatch& match, std::ostream& out);
void writeHtmlStatNotes(const CMatch& match, std::ostream& out);

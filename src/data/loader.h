#pragma once

// Loading a database into the global tables, one step per call, so that the
// caller can redraw its progress between steps; emptying the tables before a
// load; and the database's description file "info.dbj".
//
// The caller sets g_basePath (the installed database folder) and
// g_mirrorPath (its edits folder) for the chosen database, calls
// resetDatabase, then calls loadDatabase with 0 and afterwards always with
// the value it returned, until that value is kLoadComplete. A result of -1
// ends the load: step 0 when the installed folder has no info.dbj or a
// players table gave no player or lost records, step 1 when the clubs or
// the countries gave none or lost records, step 4 when seasons.csv gave no
// season, step 16 when dl.dat is short of its 300 rows. Each is logged.
//
// A world of players is also held to the tables of its tournament calendar
// and to what its tables name in each other; a world without players is
// not. The load stops at step 1 when eleven or more players name one club
// the clubs table does not hold, or any player does when the text table
// came out short of its file (cut inside a line that gave no whole club, or
// lines after the one that ended it); at step 3 when the grounds table
// gives nothing or lost a ground a club names; at step 5 when a staff member names a club that such a cut clubs
// table lacks; at step 6 when the tournaments table lost records or gave
// none, or a league names a club (an id from 1000 up) that is not there; at
// step 12 when the tour events (db010105.dbj) or the tours (db170795.dbj)
// lost records or gave none (a tour's start day or an event's day outside
// the days the game counts refuses its record), a tour visits a tournament
// the tournaments table does not hold or whose competition the
// competitions table lost, names a slot with no event, runs in a season
// the seasons table lost, or is hosted by a side with no ground; and at
// step 17, when the world has tournaments, when db281159.dbj is missing,
// lost records or gave no round date, a group of a tournament a tour visits
// has no round date, or an international side entered in such a tournament
// has fewer than eight players of its country (most of a squad of fifteen
// would be made up). The grounds, seasons, staff and competitions tables
// that lost records are logged ("Database table damaged, the load goes
// on: ..."), the load stopping only where the checks above find something
// named that they lost.
//
// Each table is looked for in the edits folder first and the installed
// folder second; where a table has a text and a binary form, a text file in
// the installed folder is preferred and its binary copy is then written into
// the edits folder.

#include <cstdint>
#include <string>

// The description block of the loaded database.
struct CDatabaseInfo {
    uint8_t mb_valid = 0;         // 1 after a successful step 0, 0 after resetDatabase
    char ms_texts[4][128] = {};   // lines 1 to 4, at most 127 characters each
    uint8_t mb_flags[3] = {};     // lines 5 to 7: 1 when the line's number is not 0
};

extern CDatabaseInfo g_databaseInfo;

// The number of steps; loadDatabase returns it after the last step.
constexpr int kLoadSteps = 18;
constexpr int kLoadComplete = kLoadSteps;

// Performs step CURSEQ (0 to 17) and returns the next step's number (18
// after the last). Step 0 returns -1, doing nothing else, when info.dbj does
// not open in the installed folder. Any other value is logged and returned
// unchanged.
int loadDatabase(int CURSEQ);
// Why the last load stopped, naming the table ("countries.dcc is damaged: 19
// records could not be read"); empty when it did not stop on a table.
const std::string& databaseLoadStopReason();

// Empties every world table, resets the nine global records stores and the
// news hub's values, and clears the valid mark of g_databaseInfo. It first
// puts the career's own globals back (resetCareerGlobals), so that nothing
// of an earlier career outlives its world.
void resetDatabase();

// The career's globals (the day loop's cursors and lists, the match day, the
// news selections) back to their values at program start; defined with the
// career (career/career_reset.cpp), which sits above the world tables.
void resetCareerGlobals();

// Reads "info.dbj" from the installed folder into the block and returns it.
// A file that does not open reads as empty lines; the valid mark is set
// either way.
CDatabaseInfo& Read_DatabaseInfo(CDatabaseInfo& info);

// Appends the 'A' side (id + 100) and the U19 side (id + 200) of each full
// side 1 to 10 to db_countries.
void addAffiliateCountries();

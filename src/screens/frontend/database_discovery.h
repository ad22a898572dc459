#pragma once
// The installed databases under "db/": which folders are databases, the
// edits folder made for each in the user's documents, the load of the
// first one with its progress, and the list of save files.

#include <string>
#include <vector>

// g_selectedDatabase and g_selectedSave live with the other selection
// globals.
#include "app/navigation_globals.h"

class CDropDownListBox;

// One entry per database found, "db/<folder>", in name order.
extern std::vector<std::string> g_databasePaths;
// The edits folder of each database, "<db2 folder>/<folder>" (the db2
// folder falls back to the relative "db2" without a documents folder).
extern std::vector<std::string> g_databaseEditPaths;
// The save files of the Load Game list, in name order (g_selectedSave is
// the picked one).
extern std::vector<std::string> g_saveFileNames;

// True when the folder at path is a database: it holds "db040511.dbj" and
// at least one of "players.cd9" and "db240782.dbj". "." and ".." never are.
bool checkDatabaseFolder(const char* name, const char* path);

// Fills g_databasePaths and g_databaseEditPaths from the folders under root
// ("db" for the game), creates the edits folders and, when given, fills the
// database panel's list ("#<n> <folder>", id n - 1).
void Find_DatabasesAvailable(CDropDownListBox* panelList = nullptr, const char* root = "db");

// Per cent the load's progress bar shows before step s (0..17): s x 5.5555553,
// the last step showing 100.
float databaseLoadPercent(int step);

// Shows one step of a long job (text, per cent); null shows nothing.
using LoadProgress = void (*)(const char* text, float percent);

// Loads database g_selectedDatabase (set to the first one found) from a full
// reset, showing each step's progress. False when a step fails: the tables
// are then reset again and the reason is logged.
bool loadSelectedDatabase(LoadProgress progress);

// Fills g_saveFileNames from the "*.scc" files of the save folder and, when
// given, the saved-game list ("#<n> <file>", or "#<n> Incompatible with this
// version"; id the file's index). g_selectedSave becomes 0.
void fillSavedGameList(CDropDownListBox* list = nullptr);

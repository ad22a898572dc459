#pragma once
// Save games: "*.scc" files in the save folder holding a whole career. A
// career save starts with the magic "BBTCQ6"; a custom-series save ("BBZXQ6")
// carries the custom series between the magic and the game state and is
// only read. Everything after the head is the world, table by table, in one
// fixed order (save_game.cpp).

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/custom_series.h"

// The folder save files live in; the shell sets it at start-up ("saves" in
// the working folder until then).
extern std::string g_saveFolder;
// The path the last writeSaveGame, readSaveGame or readSaveHeader built.
extern std::string g_saveFilePath;
// Why the last readSaveGame failed ("" after a successful load).
extern std::string g_saveLoadError;

// The custom-series state a custom-series save fills (g_customSeriesName and
// the rest) is kept with the series' matches, in competitions/custom_series.h.

constexpr const char* kCareerSaveMagic = "BBTCQ6";
constexpr const char* kCustomSeriesMagic = "BBZXQ6";
constexpr size_t kSaveMagicSize = 19;
constexpr size_t kSaveDescriptionSize = 100;
// Offsets of the head of a save.
constexpr size_t kSaveGameStateOffset = 19;
constexpr size_t kSaveDescriptionOffset = 151;
constexpr size_t kSaveStep3Offset = 251;
constexpr size_t kSaveStep4Offset = 267;

// Save names: the user's side with the career stamp, "Unemployed ..." for a
// coach without a post (or no game state), and the monthly autosave. The
// side is the international side's name, or the club's, a second eleven or
// under-19 side giving its parent club's; the name is made safe for a file
// name (letters, digits, blanks, '-', '_', '.'; others '_').
std::string saveGameName();
constexpr const char* kAutosaveName = "Autosave.scc";
// A text made safe to be one file name in the save folder.
std::string sanitiseSaveName(const std::string& name);

struct CCountMark;
// The whole save image of the running career; with counts, the place of
// every list count in it as well.
std::vector<uint8_t> buildSaveImage(std::vector<CCountMark>* counts = nullptr);
// Writes the running career to "<g_saveFolder>/<name>": first to
// "<name>.tmp", every write checked and flushed, then renamed over the
// target. False (the target untouched, the temporary file removed) when
// anything fails. The replays and marks of the matches go into the views
// file beside it (match_views.h); viewsKept, when given, tells whether they
// did: a save written without them stands and returns true.
bool writeSaveGame(const std::string& name, bool* viewsKept = nullptr);

// The largest save file a load reads: no world the tables' caps allow
// saves to half of it (640 clubs, each with its second eleven and under-19
// side and their records stores, are about 350 MB of it). A larger file is
// refused before it is read.
constexpr size_t kMaxSaveFileBytes = size_t{1} << 30;

// Loads "<g_saveFolder>/<name>". Every load starts from a full reset of the
// game state; a file that cannot be opened, has the wrong magic for
// customSeries, ends early or goes on after its last field, holds an
// impossible count, or whose world fails checkLoadedWorld (save_checks.h)
// fails: false, g_saveLoadError names the section and field, and the game
// is left reset (never half loaded).
bool readSaveGame(const std::string& name, bool customSeries);
// Sets the match-id counter after a load: one past the highest match id of
// the matches, the finished matches and the fixtures (100 at least).
void deriveNextMatchId();
// Writes "Autosave.scc" when the day's end asked for it (and clears the
// request); false when the write failed (the previous file is kept).
bool writeRequestedAutosave();
// The same over bytes already in memory (the fuzz target and tests).
bool readSaveImage(const std::vector<uint8_t>& bytes, bool customSeries);

// The head of a save for the list of saves.
struct CSaveHeader {
    int32_t mi_kind = 1;    // 1 career save or not a save, 2 custom-series save
    int32_t mi_side1 = -1;
    int32_t mi_side2 = 0;
    int32_t mi_status = 0;  // -2 not a save; the saved user side; the first match's format
    int32_t mi_day = 0;
    int32_t mi_month = 0;
    int32_t mi_year = 0;
    char ms_description[512] = "---";
    // 0 when the file starts with neither magic. A career save of a coach
    // without a post also carries status -2, so the status alone cannot
    // tell the two apart.
    uint8_t mb_knownMagic = 0;
};
CSaveHeader readSaveHeader(const std::string& name);
CSaveHeader readSaveHeaderBytes(const uint8_t* data, size_t size);
// The list-of-saves text of entry number (from 1) for a file.
std::string saveListEntryText(int number, const std::string& fileName, const CSaveHeader& header);

// Empties what a custom-series load does not replace: the coaches, the
// custom series, the matches of the day and the finished matches.
void resetGameState();
// Puts the custom series into its empty starting state.
void prepareCustomSeries();
// The full reset every load starts from: the whole world emptied, as at
// program start, the custom series kept.
void resetForLoad();

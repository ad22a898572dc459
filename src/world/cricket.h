#pragma once
// The game state: the single object that holds the game mode, the current
// date and clock with its season, the user's side and coach, the step at which
// the day simulation resumes and the career options. Every save file stores it
// as a 132-byte image (writeCricket / readCricket give its exact layout).

#include <cstddef>
#include <cstdint>

#include "data/date.h"

class ByteReader;
class ByteWriter;

// Game modes (mi_gameMode).
constexpr int32_t kGameModeCustomSeries = 2;
constexpr int32_t kGameModeClassicMatch = 3;
constexpr int32_t kGameModeTournamentCareer = 5;

struct CCricket {
    int32_t mi_gameMode = 0;
    int32_t mi_tournamentHost = 0;       // 0 the real-life host, else an international side id 1..16
    CDate mo_date;                       // current date and clock of the career
    uint8_t mb_keepLowPlayerValues = 0;  // text player table: while 0, two fields below 1 read as 10
    int32_t mi_stampDay = 0;             // real-world day, month and a random number 7..776 taken
    int32_t mi_stampMonth = 0;           // when the career was created: the stamp in its save
    int32_t mi_stampNumber = 0;          // and almanac names
    uint8_t mb_useAltSurnames = 0;       // load defaults copy a player's alternative surname
    int32_t mi_daysSimulated = 0;        // days begun in this career
    int32_t mi_transferRule = 0;         // 0 normal, 1 none in year one, 2 none; 100+ match options
    int32_t mi_userTeam = 0;             // side the user runs; 0 or below: no post
    int32_t mi_userCoach = 0;            // index in db_coaches of the user's coach
    int32_t mi_weatherMonth = 0;         // current month - 1, for the daily weather
    int32_t mi_pendingMessage = -1;      // user coach's message awaiting an answer, -1 none
    int32_t mi_nextStep = 0;             // day simulation resume step; 0 starts a new day
    uint8_t mb_autoSimulating = 0;
    uint8_t mb_autosave = 0;             // "Autosave each month"
    uint8_t mb_spareOption = 0;
    uint8_t mb_matchSounds = 0;          // "Play Match View Sounds": sounds play only when 1
    uint8_t mb_allSkillsVisible = 0;     // show every player as fully scouted
    uint8_t mb_randomForm = 0;           // "Players start with random form"
    uint8_t mb_regenerationAppends = 0;  // a retired player's replacement is appended
    uint8_t mb_noRetirements = 0;        // "Stop player retirements and ageing"
    uint8_t mb_noSackings = 1;           // "Stop managerial sackings"
    uint8_t mb_fictionalNames = 0;       // "Fictional player names"
    int32_t mi_simulateReserveSides = 1; // 1: U19, 2nd XI and 'A' team cricket is simulated
    uint8_t mb_noAuctionsYearOne = 1;    // "No auctions in year one"
    int32_t mi_almanacMode = 0;          // 0 none, 1 mini-almanac, 2 full almanac at season end
    int32_t mi_simulateAssociates = 1;   // 1 simulate associate cricket, 2 do not

    // A fresh game state: 07:00 on 1 April 2012, season 374, its day 0.
    CCricket();

    // The calendar work that opens every day of a career.
    void newDay();
    // The season calendar step of the new day: begins and closes the halves.
    void handleSeasonBoundary();
};

// The single game state, created at program start before anything else.
extern CCricket* g_cricket;

// Bytes of the game state's image in a save file.
constexpr size_t kCricketImageSize = 132;

// The game date, or a zero date before a game state exists.
CDate currentGameDate();
// The season id of the game date; 0 before a game state exists.
int32_t currentSeason();
// The day within the season of the game date; 0 before a game state exists.
int32_t currentSeasonDay();

// Appends the 132-byte image: every member at its fixed offset, the unused
// words and padding bytes written as zeros.
void writeCricket(ByteWriter& out, const CCricket& game);
// Reads a 132-byte image into `game`. On a short read `game` is left as it was
// and false is returned.
bool readCricket(ByteReader& in, CCricket& game);

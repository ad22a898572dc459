#pragma once
// New players: the random player generator, its drivers for clubs,
// international sides and replacements, the per-country name lists read from
// "misc/names/", and the renaming of every player with random names.

#include <cstdint>

#include "people/name_lists.h"

// Role codes asked of the generator (the codes of CPlayer::getRoleCode).
constexpr int32_t kRoleKeeper = 2;
constexpr int32_t kRoleOpener = 10;
constexpr int32_t kRoleBatsman = 12;
constexpr int32_t kRoleAllRounder = 14;
constexpr int32_t kRoleSpinner = 21;
constexpr int32_t kRoleSeamer = 24;

// Age classes of a new player.
constexpr int32_t kAgeClassSenior = 0; // about 21 to 36
constexpr int32_t kAgeClassYoung = 1;  // about 20 to 21
constexpr int32_t kAgeClassYouth = 2;  // about 17 to 18

// The folder of the name lists, relative to the game folder.
constexpr const char* kNameListFolder = "misc/names";

// A country's list is used when it holds more names than this; otherwise
// the England list stands in.
constexpr int kMinimumNameListSize = 15;

// Rebuilds the name pools from "misc/names/<country>_fnames.csv" and
// "<country>_snames.csv" for every full international side of db_countries,
// in table order.
void Read_NameLists();
// The same from another folder.
void readNameListsFrom(const char* folder);

// Gives every player a random first name and surname of his nationality
// ("-" when his country has no list) and the first letter of the new first
// name as initials.
void randomisePlayerNames();

// A new player's fielding base F held above the floor of his current
// quality x: x above 65 and F below 35 gives 35..39; x above 40 and F below
// 25 gives 30..53; else F below 20 gives 30..44. (For its tests.)
int32_t applyFieldingFloor(int32_t f, double x);

// A new seamer's bowling type (1..4) drawn by his bowling potential's band:
// above 85, 71..85, 51..70, 50 or less. (For its tests.)
int32_t seamerBowlingType(int32_t potential);

// base plus or minus 0..2; a result of 4 or less is replaced by 5..12.
int32_t varySkill(int32_t base);

// Makes one player for a side (club or international side) of an age class
// and role code from a quality figure. Target -1 appends him; a target of 0
// or more writes him over that player (a filler is always appended).
// Returns the index he took, or -1 when no game state is set.
int32_t createRandomPlayer(int32_t sideId, int32_t ageClass, int32_t kind, float quality, int32_t target,
                           int32_t filler);

// Makes count players for a club or an international side, appended.
void generatePlayers(int32_t count, int32_t sideId, int32_t filler);

// Writes a new young player over a player's record (his index stays; his
// statistics are cleared). useSide 1 makes him for the given side, 0 for his
// nationality. Under the game state's append option with useSide 0 a new
// player is appended instead and the record is left alone.
void regeneratePlayer(int32_t player, int32_t useSide, int32_t sideId);

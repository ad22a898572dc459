#pragma once
// The designs of the pictures the game ships.

#include <string>

#include "canvas.h"

// The standard skin's palette.
namespace skin {
constexpr Rgb kDeep = {16, 48, 36};
constexpr Rgb kField = {36, 104, 60};
constexpr Rgb kLeaf = {70, 140, 84};
constexpr Rgb kCream = {238, 230, 200};
constexpr Rgb kGold = {214, 176, 74};
constexpr Rgb kNavy = {26, 38, 64};
constexpr Rgb kInk = {18, 20, 24};
constexpr Rgb kWhite = {250, 250, 246};
constexpr Rgb kRed = {178, 34, 40};
constexpr Rgb kGrey = {120, 124, 128};
}

// Writes the picture the game-folder path names; false when the path is not
// one this maker knows.
bool makeListPicture(const std::string& game, const std::string& path);
void makeFlag(const std::string& path, const std::string& name, bool small);
void makeSkin(const std::string& game, const std::string& name);
void makeEmbedded(const std::string& game);
void makeAnimation(const std::string& game, const std::string& path);
void makePlayerPictures(const std::string& game);
// A portrait of every player of the database in "<game>/db/wtt", named as
// the game looks a player's own picture up; the number made, -1 when the
// players table gives nobody.
int makePlayerPortraits(const std::string& game);
// The match-day screens' pitch, ground, score-panel and stadium pictures.
void makeMatchPictures(const std::string& game);
// The exit screen's five pictures.
void makeFarewellPictures(const std::string& game);
// The 32 sounds of the match view, into "audio/".
bool makeSounds(const std::string& game);

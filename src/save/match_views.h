#pragma once
// The ball view records of the matches (the replays, the chance and wicket
// marks of the match screen's Recent Overs and Recent Balls, the wagon-wheel
// points) kept beside a save in "<save file>.views". The save file itself
// has no room for them; without this file a loaded match would show neither
// marks nor replays for the balls bowled before the save.

#include <cstdint>
#include <string>
#include <vector>

// The views file that goes with a save file.
std::string matchViewsPath(const std::string& savePath);

// The view records of the matches of the day and the finished matches, in
// table order, each match with its id.
std::vector<uint8_t> buildMatchViewsImage();
// Puts the view records of an image back into the loaded matches. A match
// whose place in its table holds another id, or whose records the image
// cannot hold whole, keeps none; false (with a log line) when anything was
// refused.
bool readMatchViewsImage(const std::vector<uint8_t>& bytes);

// Writes the views file of a save just written ("<path>.tmp" renamed over
// it), or removes a stale one when no match keeps a view record. False
// when the file could not be written; the save stands either way.
bool writeMatchViews(const std::string& savePath);
// Reads the views file of a save just loaded, when there is one; true when
// there is none.
bool readMatchViews(const std::string& savePath);

#pragma once
// The ball view records of the matches (the replays, the chance and wicket
// marks of the match screen's Recent Overs and Recent Balls, the wagon-wheel
// points) kept beside a save in "<save file>.views". The save file itself
// has no room for them; without this file a loaded match would show neither
// marks nor replays for the balls bowled before the save. The views file
// carries the identity of the save it was written with, and is read only
// beside that save.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

// The largest views file read: several times that of a watched match saved
// in its last over. A larger file is refused by its size, unread.
constexpr size_t kMaxMatchViewsFileBytes = size_t{64} << 20;

// The views file that goes with a save file.
std::string matchViewsPath(const std::string& savePath);

// The identity of a save image that its views file carries: a hash of its
// bytes and its size.
uint64_t saveImageIdentity(const std::vector<uint8_t>& saveImage);

// The view records of the matches of the day and the finished matches, in
// table order, each match with its id, behind the identity of the save.
std::vector<uint8_t> buildMatchViewsImage(uint64_t saveIdentity);
// Puts the view records of an image back into the loaded matches, all or
// none: an image of another save, or one that does not read whole, restores
// nothing. A match whose place in its table holds another id keeps none.
// False (with a log line) when anything was refused.
bool readMatchViewsImage(const std::vector<uint8_t>& bytes, uint64_t saveIdentity);

// Writes the views file of a save just written ("<path>.tmp" renamed over
// it), or removes a stale one when no match keeps a view record. False
// when the file could not be written; the views file of an earlier save is
// then removed too. The save stands either way.
bool writeMatchViews(const std::string& savePath, uint64_t saveIdentity);
// Reads the views file of a save just loaded, when there is one; true when
// there is none. A file larger than kMaxMatchViewsFileBytes is refused and
// left as it is.
bool readMatchViews(const std::string& savePath, uint64_t saveIdentity);

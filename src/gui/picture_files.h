#pragma once
// The paths of every picture the shell loads, relative to the game folder.
// No SDL here: the asset maker builds the same files from these tables.

#include <string>

struct CPlayer;

// The numbered sprite list: 270 pictures every screen addresses by index.
constexpr int kSpriteListSize = 270;
extern const char* const kSpriteListFiles[kSpriteListSize];

// The animated match view's pictures.
constexpr int kAnimSpriteCount = 18;
extern const char* const kAnimSpriteFiles[kAnimSpriteCount];

extern const char* const kBadPictureFile;
extern const char* const kPitchPictureFile;
extern const char* const kMousePointerFile;
extern const char* const kMousePointerBusyFile;
extern const char* const kWindowIconFile;
extern const char* const kTitlePictureFile;
// The exit screen's pictures, numbered 1 to 5.
extern const char* const kExitPictureFormat;

// The skin panel pictures, "%s" standing for the skin name, with the panel
// slot of the application each fills, in loading order.
struct SkinPanelFile {
    int slot;
    const char* format;
};
constexpr int kSkinPanelCount = 6;
extern const SkinPanelFile kSkinPanelFiles[kSkinPanelCount];
// The bowling sidebar as a skin change loads it.
extern const char* const kSkinChangeBowlSidebarFormat;

// One skin image: its name inside the skin folder (or a path of its own
// outside it) and the code loadSkin returns when it cannot be loaded.
struct SkinFile {
    const char* name;
    int failureCode;
    bool outsideSkinFolder;
};
constexpr int kSkinFileCount = 85;
extern const SkinFile kSkinFiles[kSkinFileCount];
// The skin every machine has.
extern const char* const kStandardSkinName;

// Player pictures.
extern const char* const kDefaultPlayerPicture;
extern const char* const kGeneratedPlayerPicture;
extern const char* const kPlayerPictureBmpFormat;  // first name, surname, day, month, year
extern const char* const kPlayerPicturePngFormat;
// A player's own picture in one of the two formats above: his names, each
// made safe for a file name and cut at its field, and his birth date.
std::string playerPictureFile(const char* format, const CPlayer& player);
extern const char* const kTeamPictureFormat;       // side id
extern const char* const kBatsmanTypePicture;
extern const char* const kBowlerTypePicture;
extern const char* const kAllrounderTypePicture;

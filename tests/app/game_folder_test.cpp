/*
 * Checks that every asset path the shell's loaders name is present in the game folder, and that
 * .png and .bmp files begin with their format's signature bytes. pathsTheLoadersName gathers one
 * list from the sprite lists, the animated sprites, the fixed pictures and font, the skin files,
 * the skin panels and sidebar of the standard skin, and the font licence. Both tests walk that
 * same list, so a path added to a loader's table is checked by both.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "gui/picture_files.h"
#include "gui/draw.h"
#include "platform/platform.h"

namespace {

// Every path the shell's loaders name, with "std" for the skin.
std::vector<std::string> pathsTheLoadersName()
{
    std::vector<std::string> paths(kSpriteListFiles, kSpriteListFiles + kSpriteListSize);
    paths.insert(paths.end(), kAnimSpriteFiles, kAnimSpriteFiles + kAnimSpriteCount);
    for (const char* path : {kBadPictureFile, kPitchPictureFile, kMousePointerFile, kMousePointerBusyFile,
                             kWindowIconFile, kTitlePictureFile, kDefaultPlayerPicture, kGeneratedPlayerPicture,
                             kBatsmanTypePicture, kBowlerTypePicture, kAllrounderTypePicture, kFontFile})
        paths.push_back(path);
    for (const SkinFile& file : kSkinFiles)
        paths.push_back(file.outsideSkinFolder ? std::string(file.name)
                                               : std::string("graphics/gui/std/") + file.name);
    char path[256];
    for (const SkinPanelFile& panel : kSkinPanelFiles) {
        // Each panel's format takes the skin name; snprintf cuts a path longer than the 255
        // characters the buffer holds.
        snprintf(path, sizeof path, panel.format, kStandardSkinName);
        paths.push_back(path);
    }
    snprintf(path, sizeof path, kSkinChangeBowlSidebarFormat, kStandardSkinName);
    paths.push_back(path);
    paths.push_back("misc/font-licence.txt");
    return paths;
}

TEST(GameFolder, EveryPictureTheLoadersNameIsMadeByTheBuild)
{
    int missing = 0;
    for (const std::string& path : pathsTheLoadersName()) {
        // Every missing path gets its own failure message before the count is checked, so one run
        // lists them all.
        if (!fileExists(path.c_str())) {
            ADD_FAILURE() << "missing from the game folder: " << path;
            ++missing;
        }
    }
    EXPECT_EQ(missing, 0);
}

TEST(GameFolder, PicturesAreInTheFormatTheirNamesSay)
{
    for (const std::string& path : pathsTheLoadersName()) {
        FILE* file = fopen(path.c_str(), "rb");
        ASSERT_NE(file, nullptr) << path;
        unsigned char magic[4] = {};
        size_t got = fread(magic, 1, sizeof magic, file);
        fclose(file);
        // A file shorter than four bytes fails here, whatever its extension.
        ASSERT_EQ(got, sizeof magic) << path;
        // The last four characters choose the check; paths with any other ending, such as the
        // licence text, are only opened and read.
        std::string ext = path.substr(path.size() - 4);
        if (ext == ".png") {
            EXPECT_TRUE(magic[0] == 0x89 && magic[1] == 'P' && magic[2] == 'N' && magic[3] == 'G') << path;
        } else if (ext == ".bmp") {
            EXPECT_TRUE(magic[0] == 'B' && magic[1] == 'M') << path;
        }
    }
}

}

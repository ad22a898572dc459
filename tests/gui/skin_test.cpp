/*
 * Tests loading a GUI skin into a CSkinSet: the standard skin fills every image and freeSkin
 * empties them again, while a missing file makes loadSkin return a code and keep the images loaded
 * before it. Broken skins are built in a GameFolderCopy so the real game folder is never changed.
 */
#include <gtest/gtest.h>

#include "gui/game_folder_copy.h"
#include "gui/shell_fixture.h"
#include "gui/skin.h"

namespace {

using SkinTest = ShellTest;

// Counts the set's images that are not empty.
int loadedImages(const CSkinSet& set)
{
    int loaded = 0;
    for (const CSprite& image : set.mao_images)
        loaded += image.empty() ? 0 : 1;
    return loaded;
}

TEST_F(SkinTest, StandardSkinLoadsEveryImage)
{
    CSkinSet set;
    EXPECT_EQ(loadSkin(&set, "std"), 0);
    EXPECT_EQ(loadedImages(set), kSkinImageCount);
    freeSkin(&set);
    EXPECT_EQ(loadedImages(set), 0);
}

TEST_F(SkinTest, MissingFileStopsWithItsCode)
{
    struct Case {
        const char* missing;
        int code;
        int loadedBefore;
    };
    const Case cases[] = {
        {"Buttons/sp_bowl_down.bmp", 84, kSkinImageCount - 1},
        {"background.png", 1, 0},
        {"Panels/simupdate.png", 1, 1},
        {"Buttons/cont_disabled.bmp", 57, kSkinContDisabled},
        {"Tickbox/tickbox_disabled.bmp", 76, kSkinTickboxDisabled},
    };
    GameFolderCopy game;
    ASSERT_TRUE(game.ok());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.missing);
        // The std skin is copied afresh each case, so only that case's file is missing.
        std::filesystem::copy("graphics/gui/std", "graphics/gui/broken", std::filesystem::copy_options::recursive);
        game.remove(std::string("graphics/gui/broken/") + c.missing);
        CSkinSet set;
        EXPECT_EQ(loadSkin(&set, "broken"), c.code);
        EXPECT_EQ(loadedImages(set), c.loadedBefore);
        freeSkin(&set);
        // Removed so the next case's copy starts from an empty folder.
        std::filesystem::remove_all("graphics/gui/broken");
    }
}

TEST_F(SkinTest, UnknownSkinFailsOnTheBackground)
{
    CSkinSet set;
    EXPECT_EQ(loadSkin(&set, "no-such-skin"), 1);
    EXPECT_EQ(loadedImages(set), 0);
}

}

/*
 * Loads and frees the images of a CSkinSet, one slot for each kSkinFiles entry.
 */
#include "gui/skin.h"

#include <cstdio>

int loadSkin(CSkinSet* set, const char* name)
{
    // A null set fails with the first file's code.
    if (!set)
        return kSkinFiles[0].failureCode;
    for (int i = 0; i < kSkinImageCount; ++i) {
        const SkinFile& file = kSkinFiles[i];
        char path[320];
        // The skin name is cut at 49 characters, and a null name becomes empty.
        if (file.outsideSkinFolder)
            snprintf(path, sizeof path, "%s", file.name);
        else
            snprintf(path, sizeof path, "graphics/gui/%.49s/%s", name ? name : "", file.name);
        CSprite& image = set->mao_images[i];
        // load never frees a surface, so the slot's old image is freed first.
        image.freeSurface();
        if (image.load(path) != 1)
            return file.failureCode;
    }
    return 0;
}

void freeSkin(CSkinSet* set)
{
    if (!set)
        return;
    for (CSprite& image : set->mao_images)
        image.freeSurface();
}

// Makes the pictures the game ships into the game folder: the numbered
// sprite list, the match view's animation, the standard skin, the embedded
// pictures, the title picture and the default player pictures, and the
// match view's sounds; and the portraits of the players of the database the
// game folder holds. Text on the pictures uses the game's own font,
// "misc/font.ttf", when it is there.
//
// With "pictures" as its second argument it makes everything but the
// portraits; with "portraits", the portraits alone (the build runs the two
// apart, so that only the portraits follow the database).
#include <cstdio>
#include <set>
#include <string>

#include <sys/stat.h>

#include "canvas.h"
#include "designs.h"
#include "gui/picture_files.h"

int main(int argc, char** argv)
{
    const std::string part = argc >= 3 ? argv[2] : "";
    if (argc < 2 || argc > 3 || (argc == 3 && part != "pictures" && part != "portraits")) {
        fprintf(stderr, "usage: %s <game folder> [pictures|portraits]\n", argv[0]);
        return 2;
    }
    std::string game = argv[1];
    if (part == "portraits")
        return makePlayerPortraits(game) > 0 ? 0 : 1;
    mkdir((game + "/audio").c_str(), 0755);
    if (TTF_Init() != 0) {
        fprintf(stderr, "assetmaker: %s\n", TTF_GetError());
        return 1;
    }
    openFont(game + "/misc/font.ttf");

    int failures = 0;
    std::set<std::string> made;
    for (const char* path : kSpriteListFiles) {
        if (!made.insert(path).second)
            continue;
        if (!makeListPicture(game, path)) {
            fprintf(stderr, "assetmaker: no design for %s\n", path);
            ++failures;
        }
    }
    for (const char* path : kAnimSpriteFiles)
        makeAnimation(game, path);
    makeSkin(game, kStandardSkinName);
    makeEmbedded(game);
    makePlayerPictures(game);
    makeMatchPictures(game);
    makeFarewellPictures(game);
    if (!makeSounds(game))
        ++failures;
    if (part.empty() && makePlayerPortraits(game) <= 0)
        ++failures;

    closeFont();
    TTF_Quit();
    return failures == 0 ? 0 : 1;
}

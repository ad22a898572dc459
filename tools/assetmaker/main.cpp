// Makes the pictures and sounds the game ships into the game folder.
#include <cstdio>
#include <string>

#include <sys/stat.h>

int main(int argc, char** argv)
{
    if (argc < 2) {
        fprintf(stderr, "usage: %s <game folder>\n", argv[0]);
        return 2;
    }
    std::string game = argv[1];
    for (const char* sub : {"/graphics", "/graphics/sprites", "/graphics/pics", "/graphics/gui",
                            "/graphics/gui/std", "/audio"})
        mkdir((game + sub).c_str(), 0755);
    return 0;
}

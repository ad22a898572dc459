#pragma once
// Start-up and shutdown of the program, the window's video modes and the
// release of the front end's pictures and fonts.

// The program: 0 after a normal run, 1 when start-up failed.
int runProgram(int argc, char** argv);
// Reads the first command-line word; 1 when it is "window". The program does
// not act on it.
int parseCommandLine(const char* firstWord);
// Opens SDL, SDL_net, SDL_ttf, the window and the audio device. False on
// failure, with every library shut down again.
bool initVideo();
// Switches between windowed and full screen. A mode that cannot be set keeps
// the old one (mb_windowed tells which mode is in force) and the game goes
// on; false only when not even the old mode could be set back.
bool toggleFullScreen();
// Sets the 1024 x 768 video mode, windowed or full screen; null when the mode
// cannot be set. Null here means SDL's own; tests install a stand-in.
struct SDL_Surface;
using VideoModeSetter = SDL_Surface* (*)(bool windowed);
extern VideoModeSetter g_setVideoMode;
// How many times loadSprites ran without a matching release.
extern int g_resourceLoads;

// The start-up loading: skin, animation, embedded and panel pictures, fonts
// and the 270-entry list. 0 on success, -1 when the skin fails, -2 when a
// font cannot be opened.
int loadSprites(class CApplication* application);
// Releases the skin, the embedded pictures, the mouse pointers, the
// animation pictures, the sprite list and the fonts once per loading.
void freeApplicationResources(class CApplication* application);
// Shuts down SDL_ttf, SDL_net, the audio device and SDL.
void shutDownLibraries();

#pragma once
// Building and releasing the front end: the pictures and fonts, and the
// registered screens.

// Loads the pictures and fonts and registers the screens. False when a
// picture set or font the shell cannot run without failed.
bool setUpFrontEnd();
// Registers every screen of the program with the application.
void registerScreens(class CApplication* application);
// Releases the front end's pictures, fonts and matches at exit.
void shutDownFrontEnd();

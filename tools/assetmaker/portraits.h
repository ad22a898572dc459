#pragma once
// The beards of the players' portraits, drawn alone on a sample face for the
// checks of the drawing: the face has the narrowest jaw and the widest mouth
// the features are drawn with.

#include <SDL/SDL.h>

// The kinds of beard: shaven, stubble, moustache, goatee, full beard.
constexpr int kPortraitBeardKinds = 5;

// The side of the square canvas a portrait is drawn on, before it is
// averaged down to the portrait's size.
int portraitCanvasSize();

// Draws the sample face's beard of the kind, and nothing else, on `canvas`
// (32 bits a pixel, portraitCanvasSize() square).
void drawSampleBeard(SDL_Surface* canvas, int beard);

// Whether the centre of canvas pixel (x, y) lies on the sample face's jaw.
bool onSampleJaw(int x, int y);

#pragma once
// What the country screen's source files share among themselves.

#include <cstdint>

struct CCountry;
struct CCoach;

// The side shown, null when the sides' table is empty.
CCountry* countryShownSide();
int32_t countryGameMode();
// The user's coach (the game state's index, or the first coach), null when
// there are no coaches.
CCoach* countryUserCoach();
int32_t countryUserCoachIndex();
// The side of the user coach's national post, 0 or below none.
int32_t countryUserPost();
// Rebuilds the draw list and asks for a repaint.
void redrawCountry();
void countrySwitchScreen(int id);
// The format chooser's caption from g_statsFormat.
void setCountryFormatCaption();
// Dialog content callbacks.
void drawCountryFilterLabels();
void drawSeriesWizardText();

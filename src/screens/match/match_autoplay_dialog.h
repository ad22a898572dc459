#pragma once
// The match screen's autoplay dialog: four tick boxes acting as a radio group
// for the stop point, "Yes" and "No". The play itself is the match day's
// (match/match_autoplay.h).

#include <vector>

class CDialog;
class CGUIObject;

extern CDialog* g_autoplayDialog;

// The left edge of the box labels, from the dialog's left edge: past the
// boxes' 16-pixel tick pictures (the boxes stand 65 in) and a small gap.
constexpr int kAutoplayLabelX = 89;

// Makes the dialog hidden, appending every widget made to `created` (the
// screen deletes them on leave).
CDialog* createAutoplayDialog(std::vector<CGUIObject*>& created);
// Forgets the widgets (after the screen deleted them).
void forgetAutoplayDialog();
// Prepares the boxes for the watched match and opens the dialog.
void openAutoplayDialog();
// The content callback: the heading and the box labels.
void drawAutoplayDialog();
// One tick while the dialog is open; true when the autoplay ran (a redraw is
// wanted).
bool runAutoplay();

// The autoplay dialog of the match screen (see match_autoplay_dialog.h).

#include "screens/match/match_autoplay_dialog.h"

#include <string>

#include "app/application.h"
#include "gui/dialog.h"
#include "gui/draw.h"
#include "match/match.h"
#include "match/match_autoplay.h"
#include "match/match_day.h"
#include "platform/log.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen.h"

CDialog* g_autoplayDialog = nullptr;

namespace {

// Box k stands for box number k + 1 in the autoplay calls.
CTickBox* g_boxes[4] = {};
CButton* g_yesButton = nullptr;
CButton* g_noButton = nullptr;

// The label of box k stands this far below the dialog's top; the box itself
// (placed, like every child, below the 25-pixel title bar) 86 + 30k below the
// bar, so that its tick picture's top is level with the label's.
constexpr int kLabelTop[4] = {110, 140, 170, 200};
constexpr int kBoxX = 65;
constexpr int kBoxY = 86;
constexpr int kBoxStep = 30;

// Hidden boxes are disabled as well, so a stop that is not offered cannot be clicked.
void setShown(CGUIObject* w, bool shown)
{
    if (shown) {
        w->show();
        w->enable();
    } else {
        w->hide();
        w->disable();
    }
}

// Radio behaviour: ticks one box and unticks the others. An index outside 0..3 unticks all.
void tickOnly(int box)
{
    for (int k = 0; k < 4; ++k)
        g_boxes[k]->mb_checked = k == box ? 1 : 0;
}

}  // namespace

CDialog* createAutoplayDialog(std::vector<CGUIObject*>& created)
{
    CDialog* d = new CDialog;
    d->setRect(372, 180, 280, 305);
    d->setCaption("Autoplay");
    d->mb_fixed = 1;
    d->mb_modal = 1;
    d->mb_visible = 0;
    d->mf_drawContent = drawAutoplayDialog;
    created.push_back(d);
    for (int k = 0; k < 4; ++k) {
        CTickBox* box = new CTickBox;
        box->setRect(kBoxX, kBoxY + kBoxStep * k, 100, 20);
        box->mb_radio = 1;
        // The first box starts ticked.
        box->mb_checked = k == 0 ? 1 : 0;
        created.push_back(box);
        d->addChild(box);
        g_boxes[k] = box;
    }
    g_yesButton = new CButton;
    g_yesButton->setRect(30, 215, 100, 23);
    g_yesButton->setCaption("Yes");
    g_yesButton->setHint("Do autoplay");
    g_noButton = new CButton;
    g_noButton->setRect(140, 215, 100, 23);
    g_noButton->setCaption("No");
    g_noButton->setHint("Return to match without autoplay");
    created.push_back(g_yesButton);
    created.push_back(g_noButton);
    d->addChild(g_yesButton);
    d->addChild(g_noButton);
    g_autoplayDialog = d;
    return d;
}

void forgetAutoplayDialog()
{
    g_autoplayDialog = nullptr;
    for (CTickBox*& box : g_boxes)
        box = nullptr;
    g_yesButton = g_noButton = nullptr;
}

void openAutoplayDialog()
{
    const CMatch* m = watchedMatch();
    if (!m || !g_autoplayDialog)
        return;
    bool offered[4];
    autoplayBoxesOffered(*m, offered);
    for (int k = 0; k < 4; ++k)
        setShown(g_boxes[k], offered[k]);
    // If the stop point is adjusted for this match, the first box is ticked. If the stored point
    // lies in the range, box stored - 1 is ticked, taking the stop value as a box number from 1.
    // Any other value leaves the boxes as they were.
    const int32_t stored = g_autoplayStopPoint;
    g_autoplayStopPoint = autoplayOpeningStopPoint(*m, stored);
    if (g_autoplayStopPoint != stored)
        tickOnly(0);
    else if (stored >= AUTOPLAY_END_OF_MATCH && stored <= AUTOPLAY_NEXT_WICKET)
        tickOnly(stored - 1);
    g_autoplayDialog->show();
}

void drawAutoplayDialog()
{
    const CMatch* m = watchedMatch();
    if (!m || !g_autoplayDialog || !g_application || !g_window)
        return;
    TTF_Font* font = g_application->map_fonts[0];
    const int x = g_autoplayDialog->mi_x;
    const int y = g_autoplayDialog->mi_y;
    drawWrappedText(g_window, x + 18, y + 50, x + g_autoplayDialog->mi_w - 8, 1, 2, font, "%s",
                    "Choose how far into the match you would like to autoplay");
    // A stop the dialog does not offer has neither box nor label.
    for (int k = 0; k < 4; ++k) {
        // Box numbers here are 1-based; an empty label or a hidden box draws nothing.
        const std::string label = autoplayBoxLabel(*m, k + 1);
        if (!label.empty() && g_boxes[k] && g_boxes[k]->mb_visible)
            drawText(x + kAutoplayLabelX, y + kLabelTop[k], g_window, ALIGN_LEFT, 2, font, "%s", label.c_str());
    }
}

bool runAutoplay()
{
    const CMatch* m = watchedMatch();
    if (!m || !g_autoplayDialog)
        return false;
    // Every box clicked this tick is handled; the last one sets the stop point.
    for (int k = 0; k < 4; ++k) {
        if (!takeClick(g_boxes[k]))
            continue;
        tickOnly(k);
        g_autoplayStopPoint = autoplayStopPointOfBox(*m, k + 1);
    }
    // No closes the dialog and reports no autoplay.
    if (takeClick(g_noButton)) {
        g_autoplayDialog->reset();
        return false;
    }
    if (!takeClick(g_yesButton))
        return false;
    logMessage("Autoplay: stop point %d", g_autoplayStopPoint);
    // The match day plays to the stop point before the dialog closes.
    runAutoplayToStop();
    g_autoplayDialog->reset();
    // At the day's stop there is nothing left to autoplay or take.
    const CMatch* after = watchedMatch();
    // Both buttons are disabled at match over and close of play; each is checked for null.
    if (after && (after->mi_state == kStateMatchOver || after->mi_state == kStateCloseOfPlay))
        for (CButton* b : {g_autoplayButton, g_powerplayButton})
            if (b)
                b->disable();
    return true;
}

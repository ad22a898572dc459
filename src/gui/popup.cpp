/*
 * Keeps a queue of pop-up messages and shows them one at a time in a single modal dialog.
 * postPopupMessage appends to g_popupMessages. showNextPopup copies the first unanswered message
 * into g_popupText, sizes the dialog and shows the buttons its kind needs. handlePopupButtons
 * turns a clicked button into g_popupAnswer, and dismissPopup removes the message on show and
 * resets the dialog. g_popupIndex names the queue entry on show, or -1 when there is none.
 * createPopupDialog must have run for anything to appear; without a dialog, showNextPopup only
 * sets the index.
 */
#include "gui/popup.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include <SDL/SDL_ttf.h>

#include "gui/draw.h"
#include "gui/toolkit_context.h"
#include "gui/window.h"
#include "platform/log.h"

std::vector<CPopupMessage> g_popupMessages;
CDialog* g_popupDialog = nullptr;
CButton* g_popupButtons[5] = {};
char g_popupText[256] = "";
int g_popupKind = POPUP_OK;
int g_popupIndex = -1;
int g_popupAnswer = 0;

namespace {
// Answer codes by button index: a click on button b stores kAnswers[b].
const int kAnswers[5] = {POPUP_ANSWER_OK, POPUP_ANSWER_OK2, POPUP_ANSWER_CANCEL, POPUP_ANSWER_YES, POPUP_ANSWER_NO};

// The box's usual height, its buttons' place in its body and where its text
// starts below its top.
constexpr int kPopupHeight = 150;
constexpr int kPopupButtonsY = 80;
constexpr int kPopupTextTop = 45;

// The text on show set whole above the buttons: a text of more lines than
// the usual box holds (a long message naming a damaged table) moves the
// buttons down under its last line and grows the box with them; a short one
// has the usual box.
void fitPopupToText()
{
    const CToolkitContext* context = toolkitContext();
    TTF_Font* font = context ? context->map_fonts[0] : nullptr;
    // Without a font the box keeps its usual height and the buttons stay at 80.
    int buttonsY = kPopupButtonsY;
    if (font) {
        int spaceWidth = 0;
        int spaceHeight = 0;
        TTF_SizeText(font, " ", &spaceWidth, &spaceHeight);
        auto measure = [font](const std::string& word) {
            int w = 0;
            int h = 0;
            TTF_SizeText(font, word.c_str(), &w, &h);
            return w;
        };
        // The wrap width is the dialog width less 20, the same span drawPopupText gives
        // drawWrappedText (10 in from each side), so the count matches the lines drawn.
        const int lines = static_cast<int>(
            wrapTextLines(g_popupText, g_popupDialog->mi_w - 20, 1, spaceWidth, measure).size());
        const int textBottom = kPopupTextTop + lines * TTF_FontLineSkip(font);
        // Example: 4 lines with a line skip of 18 end at 45 + 72 = 117. With a title height of 20
        // the buttons go to 97 instead of 80, and the box grows by 17 to 167.
        buttonsY = std::max(kPopupButtonsY, textBottom - g_popupDialog->mi_titleHeight);
    }
    g_popupDialog->mi_h = kPopupHeight + buttonsY - kPopupButtonsY;
    for (CButton* button : g_popupButtons)
        if (button)
            button->mi_y = buttonsY;
}
} // namespace

bool popupOpen()
{
    return g_popupDialog && g_popupDialog->mb_visible;
}

CPopupMessage* getPopupMessage(int index)
{
    // Negative indices, including the -1 of no message on show, give null.
    if (index < 0 || index >= static_cast<int>(g_popupMessages.size()))
        return nullptr;
    return &g_popupMessages[static_cast<size_t>(index)];
}

void postPopupMessage(const char* text, int kind)
{
    CPopupMessage message;
    // Text over 255 characters is cut, and null text becomes empty.
    snprintf(message.ms_text, sizeof message.ms_text, "%s", text ? text : "");
    message.mi_kind = kind;
    // Answered messages are left out of the rebuilt queue.
    std::vector<CPopupMessage> kept;
    for (const CPopupMessage& queued : g_popupMessages)
        if (!queued.mb_answered)
            kept.push_back(queued);
    // The message on show keeps its place at the front.
    size_t protectedFront = popupOpen() && g_popupIndex >= 0 ? 1 : 0;
    // Makes room for the new message. At the limit of 64 the first entry is dropped when nothing
    // is on show, and the second one otherwise. With 64 kept and a message on show, kept[1] is
    // dropped and the new message brings the count back to 64.
    while (kept.size() >= kPopupQueueLimit && kept.size() > protectedFront) {
        logMessage("Pop-up queue full: dropped \"%.200s\"", kept[protectedFront].ms_text);
        kept.erase(kept.begin() + static_cast<long>(protectedFront));
    }
    kept.push_back(message);
    g_popupMessages = std::move(kept);
    // The index is set to 0, the front entry that the loop above keeps.
    if (popupOpen() && g_popupIndex >= 0)
        g_popupIndex = 0;
}

void showNextPopup()
{
    // While a message is on show nothing changes; the next one waits for dismissPopup.
    if (popupOpen())
        return;
    g_popupIndex = 0;
    if (g_popupMessages.empty())
        return;
    for (size_t i = 0; i < g_popupMessages.size(); ++i) {
        const CPopupMessage& message = g_popupMessages[i];
        if (message.mb_answered)
            continue;
        // A message of any other kind ends the search with its index set and no dialog shown.
        if (message.mi_kind != POPUP_OK && message.mi_kind != POPUP_YES_NO && message.mi_kind != POPUP_OK_CANCEL) {
            g_popupIndex = static_cast<int>(i);
            return;
        }
        g_popupKind = message.mi_kind;
        // The text is copied, so the dialog draws from g_popupText and not from the queue entry.
        snprintf(g_popupText, sizeof g_popupText, "%s", message.ms_text);
        if (g_popupDialog) {
            // Sized before showing, so the box is laid out for this text.
            fitPopupToText();
            g_popupDialog->show();
            for (int b = 0; b < 5; ++b) {
                if (!g_popupButtons[b])
                    continue;
                // Clearing each button's state first keeps a click left over from an earlier
                // message from answering this one.
                g_popupButtons[b]->mi_state = GUI_NORMAL;
                // Button 0 is the lone centred OK, 1 and 2 are OK and Cancel, and 3 and 4 are Yes
                // and No.
                bool shown = (g_popupKind == POPUP_OK && b == 0) ||
                             (g_popupKind == POPUP_YES_NO && (b == 3 || b == 4)) ||
                             (g_popupKind == POPUP_OK_CANCEL && (b == 1 || b == 2));
                if (shown)
                    g_popupButtons[b]->show();
                else
                    g_popupButtons[b]->hide();
            }
        }
        g_popupIndex = static_cast<int>(i);
        return;
    }
}

void handlePopupButtons()
{
    // The first clicked button in index order gives the answer, which stays in g_popupAnswer after
    // the message is gone.
    for (int b = 0; b < 5; ++b) {
        if (g_popupButtons[b] && g_popupButtons[b]->mi_state == GUI_CLICKED) {
            g_popupAnswer = kAnswers[b];
            dismissPopup();
            return;
        }
    }
}

void dismissPopup()
{
    // Nothing is erased when the index names no entry, as after an empty queue.
    if (CPopupMessage* message = getPopupMessage(g_popupIndex)) {
        message->mb_answered = 1;
        g_popupMessages.erase(g_popupMessages.begin() + g_popupIndex);
    }
    // Asks the window to repaint the screen the dialog covered.
    if (g_window)
        g_window->mb_redraw = 1;
    if (g_popupDialog) {
        g_popupDialog->reset();
        // Buttons go back to normal so that none still reads as clicked.
        for (CButton* button : g_popupButtons)
            if (button)
                button->mi_state = GUI_NORMAL;
    }
    g_popupIndex = -1;
}

void drawPopupText()
{
    const CToolkitContext* context = toolkitContext();
    // Without a dialog or a context nothing is drawn.
    if (!g_popupDialog || !context)
        return;
    drawWrappedText(g_window, g_popupDialog->mi_x + 10, g_popupDialog->mi_y + kPopupTextTop,
                    g_popupDialog->mi_x + g_popupDialog->mi_w - 10, 1, 2, context->map_fonts[0], "%s",
                    g_popupText);
}

void createPopupDialog(CWidgetBlock* block)
{
    // A dialog made earlier is deleted first, so a second call replaces it and its buttons.
    deletePopupDialog();
    g_popupDialog = new CDialog;
    g_popupDialog->setRect(292, 324, 440, kPopupHeight);
    g_popupDialog->setCaption("Kestrove");
    // Hidden until showNextPopup shows it; being modal, it is the only widget of its block that
    // gets input while visible.
    g_popupDialog->mb_visible = 0;
    g_popupDialog->mb_modal = 1;
    // drawPopupText is set as the dialog's content drawer.
    g_popupDialog->mf_drawContent = drawPopupText;
    if (block)
        block->add(g_popupDialog);
    struct Placement {
        const char* caption;
        int x;
        int y;
    };
    // The order matches kAnswers and the index tests in showNextPopup. Every button starts on the
    // same row, which fitPopupToText moves.
    const Placement placements[5] = {{"OK", 150, kPopupButtonsY},
                                     {"OK", 60, kPopupButtonsY},
                                     {"Cancel", 240, kPopupButtonsY},
                                     {"Yes", 60, kPopupButtonsY},
                                     {"No", 240, kPopupButtonsY}};
    for (int b = 0; b < 5; ++b) {
        CButton* button = new CButton;
        button->setRect(placements[b].x, placements[b].y, 110, 23);
        button->setCaption(placements[b].caption);
        g_popupButtons[b] = button;
        g_popupDialog->addChild(button);
    }
}

void deletePopupDialog()
{
    // Taken out of its block first, so the block holds no pointer to the deleted dialog.
    if (g_popupDialog && g_popupDialog->mp_block)
        g_popupDialog->mp_block->remove(g_popupDialog);
    delete g_popupDialog;
    g_popupDialog = nullptr;
    // Buttons are deleted here and their slots nulled, so the loops that skip null entries still
    // work afterwards.
    for (CButton*& button : g_popupButtons) {
        delete button;
        button = nullptr;
    }
    g_popupIndex = -1;
}

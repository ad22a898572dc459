#pragma once
// The pop-up message queue: messages wait first in, first out, and one modal
// dialog shows them one at a time over every screen.

#include <vector>

#include "gui/dialog.h"

constexpr int POPUP_OK = 201;
constexpr int POPUP_YES_NO = 202;
constexpr int POPUP_OK_CANCEL = 203;
// Answer codes of the five buttons.
constexpr int POPUP_ANSWER_OK = 301;
constexpr int POPUP_ANSWER_OK2 = 302;
constexpr int POPUP_ANSWER_CANCEL = 303;
constexpr int POPUP_ANSWER_YES = 304;
constexpr int POPUP_ANSWER_NO = 305;
// The most messages waiting at once; a post to a full queue drops the oldest.
constexpr size_t kPopupQueueLimit = 64;

struct CPopupMessage {
    char ms_text[256] = "";
    int32_t mi_kind = POPUP_OK;
    uint8_t mb_answered = 0;
};

extern std::vector<CPopupMessage> g_popupMessages;
extern CDialog* g_popupDialog;
extern CButton* g_popupButtons[5];
extern char g_popupText[256];
extern int g_popupKind;
extern int g_popupIndex;
extern int g_popupAnswer;

// Posts a message; the text is cut to 255 characters.
void postPopupMessage(const char* text, int kind);
void showNextPopup();
void handlePopupButtons();
void dismissPopup();
void drawPopupText();
// Creates the dialog and its five buttons in the block.
void createPopupDialog(CWidgetBlock* block);
// Deletes the dialog and its buttons.
void deletePopupDialog();
// The queued message at the index, or null.
CPopupMessage* getPopupMessage(int index);
// True while a message is on show.
bool popupOpen();

/*
 * Formats the outcome of writing a web page, with the path as documentsRelativePath gives it, logs
 * the text when the write failed, and posts it as an OK pop-up.
 */
#include "screens/page_saved.h"

#include <cstdio>

#include "app/options.h"
#include "gui/popup.h"
#include "platform/log.h"

void postPageSavedMessage(bool written, const char* path)
{
    char text[sizeof(CPopupMessage::ms_text)];
    std::snprintf(text, sizeof text, written ? "HTML saved to: %s" : "The page could not be written to: %s",
                  documentsRelativePath(path != nullptr ? path : "").c_str());
    if (!written)
        logMessage("%s", text);
    postPopupMessage(text, POPUP_OK);
}

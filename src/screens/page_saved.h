#pragma once
// The one notice every "Save As Web Page" button gives: where the page went,
// or that it could not be written there.

// Posts "HTML saved to: %s" when the page was written, else "The page could
// not be written to: %s", as a pop-up message.
void postPageSavedMessage(bool written, const char* path);

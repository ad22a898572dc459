#pragma once
// The news screen (105), the career hub: the inbox of the user's coach with
// its headline list, the selected message's body with hot links, the answer
// buttons of messages that ask for one, the tabs to the coach's own pages,
// and the panels above (header, Next Fixture, news lines).

#include <string>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"
#include "gui/hot_linked_text.h"
#include "gui/lists.h"

struct CCoachMessage;

struct CNewsScreenWidgets {
    CButton tabs[4];  // News, Overview, Job Settings, Record of Achievement
    CHighlightedSpot profileSpot, competitionSpot, oppositionSpot;
    CHeader fixtureHeader, headlinesHeader, bodyHeader;
    CHighlightedSpot newsLineSpots[3];
    CScrollBar newsLineScroll;
    CHighlightedSpot headlineRows[8];
    CScrollBar headlineScroll;
    CHotLinkedTextRectangle body;
    CButton positive, negative, nextUnread, markAll, prev, next;
};
extern CNewsScreenWidgets g_newsScreen;
extern CWidgetBlock g_newsWidgets;
extern CDrawList g_newsDrawList;
// The Next Fixture panel, painted after the widgets.
extern CDrawList g_newsFixtureDrawList;

// The number of messages when the screen was entered, the headline list's
// scroll offset, and the request to select the oldest unread message at the
// next enter (set by every paint, and before a new career's first visit).
extern int g_newsMessageCount;
extern int g_newsListTop;
extern int g_newsJumpToUnread;
// Cleared for the first visit after a save is loaded: that jump selects the
// oldest unread message and leaves it unread, so the inbox shows the read
// state the save kept. The jump sets it again.
extern int g_newsJumpReads;

void newsScreen_enter();
void newsScreen_draw();
void newsScreen_overlay();
void newsScreen_update();
void newsScreen_leave();

// The Continue gate: false while a message of the user's coach is unread or
// awaits an answer it has not had; when true, Next Unread and Mark all are
// disabled.
bool isNewsInboxHandled();
// True when every message is read; Next Unread and Mark all are then
// disabled.
bool areAllNewsRead();
// Prev, Next, the answer buttons and the news-line scroll range.
void updateNewsButtons();
// The body widget's tag callback: the tag's text and link for the selected
// message.
ExpandedTag expandNewsTextTag(const std::string& tag);
// A headline or body with its tags written out as plain text.
std::string newsPlainText(CCoachMessage& message, const std::string& text);

// The headline list's columns: the date, the selection mark ">>>", the
// unread mark and the headline at their usual places, each moved right the
// least that keeps it clear of the one before in our font.
struct NewsColumns {
    int date = 180;
    int arrow = 273;
    int star = 300;
    int headline = 310;
};
NewsColumns newsListColumns();

CScreenRecord newsScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

/*
 * Runs the news screen of the user's coach: a list of eight headlines drawn from the coach's
 * inbox, the selected message's story with its hot links, answer buttons for messages that want a
 * reply, and the panels, tabs and spots above them. newsScreen_enter lays out the widgets, builds
 * the news lines and the next engagement, and picks the selection and scroll position.
 * newsScreen_draw rebuilds the draw lists from that state, newsScreen_overlay paints them, and
 * newsScreen_update turns clicks and keys into selection changes or screen switches. The inbox is
 * fetched again through the game's user coach on every call. g_selectedNewsMessage, the headline
 * bar's value and g_newsListTop tie the list, the story and the buttons together. Higher indices
 * sit higher in the list, so row r shows index count - 1 - top - r.
 */
#include "screens/news/news_screen.h"

#include <algorithm>
#include <cstdio>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/screen_registry.h"
#include "app/shell_services.h"
#include "world/cricket.h"
#include "career/day_fixtures.h"
#include "career/day_simulation.h"
#include "world/news.h"
#include "career/news_answers.h"
#include "career/news_tags.h"
#include "data/date.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/skin.h"
#include "people/staff.h"
#include "platform/log.h"
#include "screens/career_panels.h"
#include "screens/hot_links.h"
#include "screens/news/news_panels.h"

// The screen's widgets; their rectangles, captions and states are set again on every entry.
CNewsScreenWidgets g_newsScreen;
// Filled by newsScreen_enter; the order of registration is the drawing order.
CWidgetBlock g_newsWidgets;
// Both lists are rebuilt from scratch by each newsScreen_draw; the fixture list is rendered after
// the widgets, so it lies over the Next Fixture header.
CDrawList g_newsDrawList;
CDrawList g_newsFixtureDrawList;
// Inbox size as last taken on entry or after an answer; clicks on headline rows map rows to
// messages through it.
int g_newsMessageCount = 0;
// Number of higher-index messages scrolled off above the first row: the headline bar's value while
// that bar is shown and enabled, 0 otherwise.
int g_newsListTop = 0;
// Set by every overlay pass and cleared by the next entry, so each entry jumps to the oldest
// unread message; g_newsJumpReads decides whether that jump marks it read, and is set back to 1
// after every entry.
int g_newsJumpToUnread = 1;
int g_newsJumpReads = 1;

namespace {

// Colour indices for the draw list's text: plain headlines, the selected one, and dates, stars and
// headlines still awaiting an answer.
constexpr int kWhite = 2;
constexpr int kYellow = 4;
constexpr int kPending = 7;
// Headline rows in view at once; the headline bar's maximum is count - kRows.
constexpr int kRows = 8;
constexpr int kCoachScreen = 116;
// Pages of the coach screen, stored in g_coachScreenPage before switching to it.
constexpr int kOverviewPage = 2000;
constexpr int kAchievementsPage = 2001;
constexpr int kJobSettingsPage = 2002;

// Scan codes.
constexpr int kKeyUp = 200;
constexpr int kKeyDown = 208;
constexpr int kKeySpace = 57;
constexpr int kKeyLeftCtrl = 29;
constexpr int kKeyLeftShift = 42;
constexpr int kKeyF1 = 59;

// Arming bytes: a key acts once per press.
uint8_t s_spaceArmed = 0;
// The arrows start armed; Space starts disarmed and entry disarms it again, so a Space held over
// from the previous screen acts only after it is released.
uint8_t s_upArmed = 1;
uint8_t s_downArmed = 1;
#ifndef NDEBUG
// One byte per Ctrl+Shift+F1..F4 shortcut.
uint8_t s_developerArmed[4] = {1, 1, 1, 1};
#endif

// The user coach's messages, or null without a game or with a coach index outside db_coaches.
std::vector<CCoachMessage>* inbox()
{
    if (!g_cricket)
        return nullptr;
    const int32_t coach = g_cricket->mi_userCoach;
    if (coach < 0 || coach >= static_cast<int32_t>(db_coaches.size()))
        return nullptr;
    return &db_coaches[static_cast<size_t>(coach)].mc_messages;
}


int messageCount()
{
    const std::vector<CCoachMessage>* messages = inbox();
    return messages ? static_cast<int>(messages->size()) : 0;
}

// Null for any index outside the inbox; callers rely on this to skip rows and selections that name
// no message.
CCoachMessage* messageAt(int index)
{
    std::vector<CCoachMessage>* messages = inbox();
    if (!messages || index < 0 || index >= static_cast<int>(messages->size()))
        return nullptr;
    return &(*messages)[static_cast<size_t>(index)];
}

CCoachMessage* selectedMessage()
{
    return messageAt(g_selectedNewsMessage);
}

// False whenever there is no window.
bool held(int key)
{
    return g_window && g_window->mab_keys[key] != 0;
}

// True once per press.
bool pressed(uint8_t& armed, bool down)
{
    // Releasing the key re-arms it; while it stays held, only the first call after arming returns
    // true.
    if (!down) {
        armed = 1;
        return false;
    }
    if (!armed)
        return false;
    armed = 0;
    return true;
}

bool current()
{
    return g_application && g_application->mi_screenId == kNewsScreen;
}

// The unread count is refreshed even when the index names no message.
void markRead(int index)
{
    if (CCoachMessage* m = messageAt(index))
        m->mb_read = 1;
    countUnreadMessages();
}

void showBody()
{
    // With no selected message a single space is laid out, which clears the story area.
    CCoachMessage* m = selectedMessage();
    CHotLinkedTextRectangle& body = g_newsScreen.body;
    body.layoutTextLines(m ? m->storyText().c_str() : " ");
    // The story's links with the centres of their words, for the log.
    std::string links;
    // Links whose piece index lies outside the laid-out pieces are left out of the log line.
    for (const CTextLink& link : body.mv_links) {
        if (link.mi_piece < 0 || link.mi_piece >= static_cast<int32_t>(body.mv_pieces.size()))
            continue;
        const CTextPiece& piece = body.mv_pieces[static_cast<size_t>(link.mi_piece)];
        char text[64];
        snprintf(text, sizeof text, " %d:%d@%d,%d", link.mi_type, link.mi_value, piece.mi_x + piece.mi_w / 2,
                 piece.mi_y + piece.mi_h / 2);
        links += text;
    }
    logMessage("Story of message %d, links:%s", g_selectedNewsMessage, links.empty() ? " none" : links.c_str());
    if (g_window)
        g_window->mb_redraw = 1;
}

// The selected message on the list's bottom row, when the bar can go there.
// The selected message on the bottom row: the bar takes that value when it
// has it, and is left alone otherwise; intoView takes the nearest value the
// bar has, so that the selection is always shown.
void scrollToSelection(bool intoView = false)
{
    CScrollBar& bar = g_newsScreen.headlineScroll;
    // With 20 messages and message 5 selected, v = 20 - 5 - 8 = 7: the top row shows index 20 - 1
    // - 7 = 12 and the bottom row shows index 5. Selecting 18 gives v = -6, below the minimum of
    // 0, so the bar stays where it is unless intoView clamps it to 0.
    const int v = messageCount() - g_selectedNewsMessage - kRows;
    if (v >= bar.mi_minimum && v <= bar.mi_maximum)
        bar.mi_value = v;
    else if (intoView)
        bar.mi_value = std::clamp(v, bar.mi_minimum, bar.mi_maximum);
}

// Marks the selection read, refreshes the buttons and redraws the screen.
void afterSelection()
{
    markRead(g_selectedNewsMessage);
    updateNewsButtons();
    newsScreen_draw();
}

// Switches when the screen is there; the news stays otherwise.
bool openScreen(int screen)
{
    // A target of 0 asks for no screen.
    if (screen == 0)
        return false;
    // An unregistered screen is logged and refused, and the caller goes on handling input on the
    // news screen.
    if (!isScreenRegistered(g_application, screen)) {
        logMessage("Screen %d is not available", screen);
        return false;
    }
    setScreen(g_application, screen);
    return true;
}

// Shows the user coach on the coach screen at the given page; does nothing without a user coach.
void openCoachPage(int page)
{
    CCoach* coach = userCoach();
    if (!coach)
        return;
    g_selectedStaff = coach->mi_id;
    g_coachScreenPage = page;
    openScreen(kCoachScreen);
}

// Negative country fields leave the current selections as they are; returns whether a screen was
// opened.
bool followAnswer(const NewsAnswerScreen& next)
{
    if (next.country >= 0)
        g_selectedCountry = next.country;
    if (next.countryPage >= 0)
        g_countryScreenPage = next.countryPage;
    return openScreen(next.screen);
}

// Leaves the button normal, shown and enabled; a null hint becomes a single space.
void setButton(CButton& button, const char* caption, const char* hint, int x, int y, int w, int h, int style = 0)
{
    button.setRect(x, y, w, h);
    button.setCaption(caption);
    button.setHint(hint ? hint : " ");
    button.mi_style = style;
    button.mi_state = GUI_NORMAL;
    button.show();
    button.enable();
}

void setSpot(CHighlightedSpot& spot, const char* hint, int x, int y, int w, int h)
{
    spot.setRect(x, y, w, h);
    spot.setHint(hint ? hint : " ");
    spot.mi_state = GUI_NORMAL;
    spot.show();
    spot.enable();
}

// The bar is vertical, running from 0 to maximum; its old value is kept where it still fits and
// clamped otherwise, so a re-entry keeps the scroll position.
void setScroll(CScrollBar& bar, int x, int y, int w, int h, int maximum)
{
    bar.setRect(x, y, w, h);
    bar.mb_horizontal = 0;
    bar.mi_minimum = 0;
    bar.mi_maximum = maximum;
    bar.mi_value = std::clamp(bar.mi_value, 0, maximum);
    bar.mi_state = GUI_NORMAL;
    bar.show();
    bar.enable();
}

// Enabling goes with showing and disabling with hiding, so a hidden widget takes no clicks.
void setVisible(CGUIObject& widget, bool on)
{
    if (on) {
        widget.enable();
        widget.show();
    } else {
        widget.disable();
        widget.hide();
    }
}

void setNavigationCaptions()
{
    CNavigationBar& bar = g_navigationBar;
    CCoach* coach = userCoach();
    char text[96];
    // The news button carries the user coach's first name, or an empty name without a coach.
    snprintf(text, sizeof text, "%s's News", coach ? coach->ms_firstName : "");
    bar.newsButton.setCaption(text);
    updateSquadButton();
}

void layoutNewsLineSpots()
{
    const bool jobs = newsLinesAreJobs();
    const int lines = static_cast<int>(g_newsLines.size());
    for (int r = 0; r < 3; ++r) {
        CHighlightedSpot& spot = g_newsScreen.newsLineSpots[r];
        if (jobs)
            setSpot(spot, nullptr, 597, 150 + 25 * r, 384, 24);
        else
            setSpot(spot, nullptr, 597, 120 + 40 * r, 384, 39);
        setVisible(spot, r < lines);
    }
}


// Right edge of the headline boxes and of the selected headline under the list.
constexpr int kListRight = 980;

void drawHeadlines()
{
    CDrawList& list = g_newsDrawList;
    const int count = messageCount();
    // Starts at the top row's message and walks down to lower indices; with 20 messages and a top
    // of 7, the rows show indices 12 down to 5.
    int index = count - 1 - g_newsListTop;
    const NewsColumns columns = newsListColumns();
    std::string dateAbove;
    for (int row = 0; row < kRows && index >= 0; ++row, --index) {
        CCoachMessage* m = messageAt(index);
        if (!m)
            continue;
        // Rows are 20 pixels apart from y 277, the same spacing as the headline spots.
        const int y = 277 + 20 * row;
        if (!m->mb_read)
            list.addText(columns.star, y, ALIGN_LEFT, kPending, 1, "%s", "*");
        const std::string date = formatNewsDate(m->mi_day, m->mi_month, m->mi_year);
        // A date is written on the first row and wherever it differs from the row above, so
        // messages of one day share a single date.
        if (row == 0 || date != dateAbove)
            list.addText(columns.date, y, ALIGN_LEFT, kPending, 1, "%s", date.c_str());
        dateAbove = date;
        const std::string headline = newsPlainText(*m, m->headlineText());
        int colour = kWhite;
        // The selected row is yellow with an arrow, and while the news is the current screen its
        // story is laid out again. Unselected messages still awaiting an answer take the pending
        // colour.
        if (index == g_selectedNewsMessage) {
            colour = kYellow;
            list.addText(columns.arrow, y, ALIGN_LEFT, kYellow, 1, "%s", ">>>");
            if (current())
                g_newsScreen.body.layoutTextLines(m->storyText().c_str());
        } else if (m->mb_needsAnswer && !m->mb_answered) {
            colour = kPending;
        }
        // Each headline is cut to the width between its column and kListRight.
        list.addTextBox(columns.headline, y, kListRight, y + 19, ALIGN_LEFT, colour, 1, "%s",
                        fitDrawListText(1, headline, kListRight - columns.headline).c_str());
    }
    if (CCoachMessage* m = selectedMessage()) {
        // The selected headline under the list, clear of its date at 910.
        const std::string date = formatNewsDate(m->mi_day, m->mi_month, m->mi_year);
        // The date is right-aligned to kListRight unless that would put it right of 910, and the
        // headline box stops 8 pixels before the date.
        const int dateX = std::min(910, kListRight - drawListTextWidth(1, date));
        const std::string headline = newsPlainText(*m, m->headlineText());
        list.addTextBox(180, 470, dateX - 8, 489, ALIGN_LEFT, kPending, 1, "%s",
                        fitDrawListText(1, headline, dateX - 8 - 180).c_str());
        list.addText(dateX, 470, ALIGN_LEFT, kPending, 1, "%s", date.c_str());
    }
}

void developerShortcuts()
{
#ifndef NDEBUG
    // Ctrl+Shift+F1..F4: a day on without simulating it, a day back, the
    // day's end, and the day's end with today's fixtures given up. Matches
    // already made stay in hand: the day's end archives those finished, and
    // none is dropped unprocessed.
    const bool chord = held(kKeyLeftCtrl) && held(kKeyLeftShift);
    // Each shortcut fires once per press of its F key while left Ctrl and left Shift are both
    // held, and only while a game is loaded.
    for (int k = 0; k < 4; ++k) {
        if (!pressed(s_developerArmed[k], chord && held(kKeyF1 + k)) || !g_cricket)
            continue;
        switch (k) {
        case 0: g_cricket->mo_date.advanceDay(); break;
        case 1: stepDateBack(g_cricket->mo_date); break;
        case 2: g_cricket->mi_nextStep = kStepEndOfDay; break;
        case 3:
            g_todaysFixtures.clear();
            g_cricket->mi_nextStep = kStepEndOfDay;
            break;
        }
        logMessage("Developer shortcut %d", k + 1);
        newsScreen_draw();
    }
#endif
}

// Used by the wheel and arrow keys: the list scrolls only when the bar can put the new selection
// on the bottom row.
void selectAndScroll(int index)
{
    g_selectedNewsMessage = index;
    scrollToSelection();
    afterSelection();
}

} // namespace

// Pushes the columns right so that none overlaps the one before: the arrow follows the widest
// date, the star follows the arrow and the headline follows the star, each kGap further on. A
// default that already lies further right is kept. The date is measured on day 28 of every month,
// so the widest month name is covered.
NewsColumns newsListColumns()
{
    NewsColumns c;
    constexpr int kGap = 6;
    int widestDate = 0;
    for (int month = 1; month <= 12; ++month)
        widestDate = std::max(widestDate, drawListTextWidth(1, formatNewsDate(28, month, 2012)));
    c.arrow = std::max(c.arrow, c.date + widestDate + kGap);
    c.star = std::max(c.star, c.arrow + drawListTextWidth(1, ">>>") + kGap);
    c.headline = std::max(c.headline, c.star + drawListTextWidth(1, "*") + kGap);
    return c;
}

// Spaces and '|' split the text into words, and words containing '<' are expanded as tags against
// the message. A run of separators becomes one space, none is added at the start, and trailing
// spaces are trimmed: "A||B " gives "A B".
std::string newsPlainText(CCoachMessage& message, const std::string& text)
{
    std::string out;
    std::string word;
    auto flush = [&]() {
        if (word.empty())
            return;
        if (word.find('<') != std::string::npos) {
            int32_t kind = -1;
            int32_t value = -1;
            out += expandNewsTags(message, word, kind, value);
        } else {
            out += word;
        }
        word.clear();
    };
    for (char c : text) {
        if (c == ' ' || c == '|') {
            flush();
            if (!out.empty() && out.back() != ' ')
                out += ' ';
            continue;
        }
        word += c;
    }
    flush();
    while (!out.empty() && out.back() == ' ')
        out.pop_back();
    return out;
}

// Tag callback of the story text: it expands the tag against the selected message and returns the
// link's kind and value. Without a selection the tag's own text comes back with the default type
// and value.
ExpandedTag expandNewsTextTag(const std::string& tag)
{
    ExpandedTag expanded;
    CCoachMessage* m = selectedMessage();
    if (!m) {
        expanded.text = tag;
        return expanded;
    }
    int32_t kind = -1;
    int32_t value = -1;
    expanded.text = expandNewsTags(*m, tag, kind, value);
    expanded.type = kind;
    expanded.value = value;
    return expanded;
}

// True when every message is read, or when there is no inbox; Next Unread and Mark all are
// disabled then and left as they are otherwise.
bool areAllNewsRead()
{
    const std::vector<CCoachMessage>* messages = inbox();
    if (messages)
        for (const CCoachMessage& m : *messages)
            if (!m.mb_read)
                return false;
    g_newsScreen.nextUnread.disable();
    g_newsScreen.markAll.disable();
    return true;
}

// Like areAllNewsRead, but a message still awaiting an answer also counts as unhandled; the shell
// reaches it through g_shellServices.
bool isNewsInboxHandled()
{
    const std::vector<CCoachMessage>* messages = inbox();
    if (messages) {
        for (size_t k = messages->size(); k-- > 0;) {
            const CCoachMessage& m = (*messages)[k];
            if (!m.mb_read || (m.mb_needsAnswer && !m.mb_answered))
                return false;
        }
    }
    g_newsScreen.nextUnread.disable();
    g_newsScreen.markAll.disable();
    return true;
}

void updateNewsButtons()
{
    CNewsScreenWidgets& w = g_newsScreen;
    const int lines = static_cast<int>(g_newsLines.size());
    // The news-line bar's maximum is lines - 3, so the last three lines can be reached: 5 lines
    // give 2. With three lines or fewer the bar is disabled.
    if (lines > 3) {
        if (lines - 3 > w.newsLineScroll.mi_minimum)
            w.newsLineScroll.mi_maximum = lines - 3;
        w.newsLineScroll.enable();
    } else {
        w.newsLineScroll.disable();
    }
    // Prev steps to a lower index and Next to a higher one, so each is disabled at its end of the
    // inbox, and both with a single message.
    const int count = g_newsMessageCount;
    if (count == 1) {
        w.prev.disable();
        w.next.disable();
    } else {
        w.prev.enable();
        w.next.enable();
    }
    if (g_selectedNewsMessage == 0)
        w.prev.disable();
    if (g_selectedNewsMessage == count - 1)
        w.next.disable();
    CCoachMessage* m = selectedMessage();
    if (!m) {
        setVisible(w.negative, false);
        setVisible(w.positive, false);
        return;
    }
    // The answer captions come from a CNewsItem that carries only the message's kind.
    CNewsItem labels;
    labels.mi_kind = m->mi_kind;
    // Each answer button shows only when the message offers that answer and has not been answered
    // yet.
    const bool open = !m->mb_answered;
    setVisible(w.negative, m->mb_secondAnswer && open);
    if (m->mb_secondAnswer && open)
        w.negative.setCaption(labels.declineActionLabel());
    setVisible(w.positive, m->mb_firstAnswer && open);
    if (m->mb_firstAnswer && open)
        w.positive.setCaption(labels.acceptActionLabel());
}

void newsScreen_enter()
{
    CNewsScreenWidgets& w = g_newsScreen;
    CWidgetBlock& block = g_newsWidgets;
    // Every widget is registered again below, so the block is emptied first.
    block.mvp_widgets.clear();
    s_spaceArmed = 0;
    g_newsLines.clear();
    // A pending message set by the game becomes the selection.
    if (g_cricket && g_cricket->mi_pendingMessage >= 0)
        g_selectedNewsMessage = g_cricket->mi_pendingMessage;
    g_newsMessageCount = messageCount();
    setNavigationCaptions();

    // The news lines are built before their spots, whose visibility depends on the line count, and
    // the next engagement before the check that hides the fixture spots when there is none (-1).
    buildNewsLines();
    layoutNewsLineSpots();
    findUserNextFixture();

    const int count = g_newsMessageCount;
    // 20 messages give a bar from 0 to 12; the bar is hidden further down when every message fits.
    setScroll(w.headlineScroll, 985, 277, 18, 160, std::max(0, count - kRows));
    // The news-line bar's maximum of 10 holds only until updateNewsButtons sets it from the line
    // count.
    setScroll(w.newsLineScroll, 995, 120, 18, 120, 10);
    w.body.setRect(176, 501, 830, 200);
    w.body.mf_onLinkClick = onHotLinkClicked;
    w.body.mf_expandTag = expandNewsTextTag;
    w.body.mi_font = 0;
    w.body.layoutTextLines(" ");
    w.body.show();
    w.body.enable();
    setButton(w.nextUnread, "Next Unread", "View next unread", 220, 685, 250, 23);
    for (int r = 0; r < kRows; ++r) {
        char caption[8];
        snprintf(caption, sizeof caption, "%d", r);
        setSpot(w.headlineRows[r], nullptr, 175, 277 + 20 * r, 810, 19);
        w.headlineRows[r].setCaption(caption);
        // Rows past the last message take no clicks.
        if (r >= count)
            w.headlineRows[r].disable();
    }
    // Ends short of the news lines' titles at x 600.
    w.fixtureHeader.setRect(160, 120, 436, 21);
    w.fixtureHeader.setCaption("Next Fixture");
    w.fixtureHeader.mi_style = 1;
    w.headlinesHeader.setRect(160, 247, 862, 21);
    w.headlinesHeader.setCaption("News Headlines");
    w.headlinesHeader.mi_style = 0;
    w.bodyHeader.setRect(160, 445, 862, 21);
    w.bodyHeader.setCaption("");
    w.bodyHeader.mi_style = 0;
    setButton(w.prev, "Prev", "View previous news", 872, 685, 60, 23);
    setButton(w.markAll, "Mark all news as read", nullptr, 500, 685, 250, 23);
    setButton(w.next, "Next", "View next news", 937, 685, 60, 23);
    setButton(w.positive, "Positive", "Respond positively to this piece of news", 220, 610, 200, 23);
    setButton(w.negative, "Negative", "Respond negatively to this piece of news", 430, 610, 200, 23);
    const char* const tabs[4][2] = {{"News", "View news headlines"},
                                    {"Overview", "View staff profile"},
                                    {"Job Settings", "Change job settings"},
                                    {"Record of Achievement", "View achievements"}};
    for (int t = 0; t < 4; ++t)
        setButton(w.tabs[t], tabs[t][0], tabs[t][1], 160 + 216 * t, 81, 216, 33, kButtonNavSmall);
    setSpot(w.profileSpot, "Visit profile page", 362, 54, 300, 17);
    setSpot(w.competitionSpot, "Visit competition page", 170, kNextFixtureRows[1], 380, 19);
    setSpot(w.oppositionSpot, "Visit opposition team page", 170, kNextFixtureRows[2], 380, 19);

    // Drawing order: the headers and text under the buttons and spots.
    for (CGUIObject* widget :
         {static_cast<CGUIObject*>(&w.fixtureHeader), static_cast<CGUIObject*>(&w.headlinesHeader),
          static_cast<CGUIObject*>(&w.bodyHeader), static_cast<CGUIObject*>(&w.headlineScroll),
          static_cast<CGUIObject*>(&w.newsLineScroll), static_cast<CGUIObject*>(&w.body),
          static_cast<CGUIObject*>(&w.nextUnread)})
        block.add(widget);
    for (CHighlightedSpot& row : w.headlineRows)
        block.add(&row);
    for (CGUIObject* widget :
         {static_cast<CGUIObject*>(&w.prev), static_cast<CGUIObject*>(&w.markAll),
          static_cast<CGUIObject*>(&w.next), static_cast<CGUIObject*>(&w.positive),
          static_cast<CGUIObject*>(&w.negative)})
        block.add(widget);
    for (CButton& tab : w.tabs)
        block.add(&tab);
    for (CHighlightedSpot& spot : w.newsLineSpots)
        block.add(&spot);
    block.add(&w.profileSpot);
    block.add(&w.competitionSpot);
    block.add(&w.oppositionSpot);

    // Prev and Next.
    if (count >= 2) {
        w.prev.enable();
        w.next.enable();
    } else {
        w.prev.disable();
        w.next.disable();
    }
    if (g_selectedNewsMessage == 0)
        w.prev.disable();
    if (g_selectedNewsMessage == count - 1)
        w.next.disable();
    if (g_userNextFixture == -1) {
        setVisible(w.competitionSpot, false);
        setVisible(w.oppositionSpot, false);
    }
    enableCareerNavigation();
    fillCareerMenus();
    if (g_application)
        g_application->mb_showDate = 1;

    // Unread on arrival, for the visit's log line.
    int unread = 0;
    // Counted before the jump below can mark a message read.
    for (int k = 0; k < count; ++k) {
        const CCoachMessage* m = messageAt(k);
        unread += m && !m->mb_read ? 1 : 0;
    }
    if (g_newsJumpToUnread) {
        // The oldest unread message, on the bottom row as far as the bar
        // goes: it and the newer news above it are in view, whatever the
        // bar was left at by an earlier visit (near the top of the list the
        // list stands at its top).
        g_newsJumpToUnread = 0;
        // Searches up from index 0, the oldest message, while Next Unread in the update searches
        // down from the newest.
        for (int k = 0; k < count; ++k) {
            CCoachMessage* m = messageAt(k);
            if (m && !m->mb_read) {
                g_selectedNewsMessage = k;
                scrollToSelection(true);
                // With g_newsJumpReads cleared, the message is selected but stays unread.
                if (g_newsJumpReads)
                    markRead(k);
                else
                    countUnreadMessages();
                break;
            }
        }
    }
    g_newsJumpReads = 1;
    // The row chosen is shown, with its story: a selection that names no
    // message (none was made, as on opening a save with every message read,
    // or the list has shrunk under it) falls to the newest message, and the
    // list scrolls as far as it must to show the selected row.
    if (count > 0 && (g_selectedNewsMessage < 0 || g_selectedNewsMessage >= count))
        g_selectedNewsMessage = count - 1;
    if (count > 0)
        scrollToSelection(true);
    showBody();
    areAllNewsRead();
    updateNewsButtons();
    // The bar is shown only when the messages overflow the eight rows; only then does
    // newsScreen_draw take its value as the list's top.
    setVisible(w.headlineScroll, count > kRows);
    // In the custom-series mode the navigation bar keeps only its Continue button.
    if (g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries)
        hideNavigationBarExceptContinue();
    newsScreen_draw();
    int waiting = 0;
    for (int k = 0; k < count; ++k) {
        const CCoachMessage* m = messageAt(k);
        waiting += m && m->mb_needsAnswer && !m->mb_answered ? 1 : 0;
    }
    logMessage("News of %s: %d messages, %d unread, %d awaiting an answer", g_cricket ? g_cricket->mo_date.toText() : "-",
               count, unread, waiting);
}

void newsScreen_draw()
{
    CDrawList& list = g_newsDrawList;
    list.clear();
    addScreenFrame(list);
    // Content frames: the Next Fixture and news-line panels, the headline
    // list and the message.
    list.addRect(1, 160, 141, 1022, 243, 0, 0);
    list.addRect(1, 160, 268, 1022, 441, 0, 0);
    list.addRect(1, 160, 466, 1022, 715, 0, 0);
    // A hidden or disabled bar counts as scrolled to the top, so an old value cannot shift a short
    // list.
    if (g_newsScreen.headlineScroll.mb_visible && !g_newsScreen.headlineScroll.mb_disabled)
        g_newsListTop = g_newsScreen.headlineScroll.mi_value;
    else
        g_newsListTop = 0;
    g_newsFixtureDrawList.clear();
    // The news lines start at the news-line bar's value, and the Next Fixture panel goes to the
    // separate fixture list.
    drawNewsPanels(list, g_newsScreen.newsLineScroll.mi_value, &g_newsFixtureDrawList);
    drawHeadlines();
    drawTodaysMatchLines(list);
    if (g_window)
        g_window->mb_redraw = 1;
}

void newsScreen_overlay()
{
    // Each painted frame re-arms the jump to the oldest unread message for the next entry.
    g_newsJumpToUnread = 1;
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_newsDrawList.render();
    g_newsWidgets.draw();
    // The first fixture line runs under the panel's header picture.
    g_newsFixtureDrawList.render();
}

void newsScreen_update()
{
    // Input is handled only while the news is the current screen.
    if (!current())
        return;
    CNewsScreenWidgets& w = g_newsScreen;
    const int count = messageCount();
    developerShortcuts();

    // The headline list's bar and the mouse wheel.
    if (!w.headlineScroll.mb_disabled && w.headlineScroll.mb_visible) {
        // A click on the bar changes its value, which newsScreen_draw takes as g_newsListTop.
        if (takeClick(w.headlineScroll))
            newsScreen_draw();
        const int wheel = g_window ? g_window->mi_wheel : 0;
        // Wheel up selects the next higher index, one row higher, and the wheel stops at either
        // end of the inbox.
        if (wheel > 0 && g_selectedNewsMessage + 1 < count) {
            selectAndScroll(g_selectedNewsMessage + 1);
        } else if (wheel < 0 && g_selectedNewsMessage > 0) {
            selectAndScroll(g_selectedNewsMessage - 1);
        }
    }
    if (takeClick(w.newsLineScroll))
        newsScreen_draw();
    if (takeClick(w.profileSpot)) {
        openCoachPage(kOverviewPage);
        // After a screen switch the remaining input belongs to the new screen, so handling stops.
        if (!current())
            return;
    }
    // Down selects the lower index on the row below, and Up the higher index on the row above.
    if (pressed(s_downArmed, held(kKeyDown)) && g_selectedNewsMessage > 0)
        selectAndScroll(g_selectedNewsMessage - 1);
    if (pressed(s_upArmed, held(kKeyUp)) && g_selectedNewsMessage + 1 < count)
        selectAndScroll(g_selectedNewsMessage + 1);

    if (takeClick(w.competitionSpot) && openScreen(nextFixtureCompetitionTarget()))
        return;
    const int pages[3] = {kOverviewPage, kAchievementsPage, kJobSettingsPage};
    // Tab 1 opens the overview page, tab 3 the achievements and tab 2 the job settings.
    const int tabOf[3] = {1, 3, 2};
    for (int k = 0; k < 3; ++k) {
        if (!takeClick(w.tabs[tabOf[k]]))
            continue;
        openCoachPage(pages[k]);
        if (!current())
            return;
    }
    // A click on the News tab is taken and does nothing.
    takeClick(w.tabs[0]);
    if (takeClick(w.oppositionSpot) && openScreen(nextFixtureOppositionTarget()))
        return;
    for (int r = 0; r < 3; ++r) {
        if (!takeClick(w.newsLineSpots[r]))
            continue;
        // Spot r stands for the line r places past the news-line bar's value.
        const int line = w.newsLineScroll.mi_value + r;
        if (openScreen(newsLineTarget(line)))
            return;
    }

    if (takeClick(w.markAll)) {
        if (std::vector<CCoachMessage>* messages = inbox())
            for (CCoachMessage& m : *messages)
                m.mb_read = 1;
        countUnreadMessages();
        // Mark all selects the newest message and puts the list back at its top when 0 lies in the
        // bar's range.
        g_selectedNewsMessage = count - 1;
        if (w.headlineScroll.mi_minimum <= 0 && w.headlineScroll.mi_maximum >= 0)
            w.headlineScroll.mi_value = 0;
        showBody();
        areAllNewsRead();
        updateNewsButtons();
        newsScreen_draw();
    }
    // Space acts once per press, just as a click on Next Unread.
    const bool space = pressed(s_spaceArmed, held(kKeySpace));
    if (takeClick(w.nextUnread) || space) {
        // Searches down from the newest message, so the newest unread one is chosen.
        for (int k = count - 1; k >= 0; --k) {
            CCoachMessage* m = messageAt(k);
            if (m && !m->mb_read) {
                g_selectedNewsMessage = k;
                scrollToSelection();
                markRead(k);
                showBody();
                break;
            }
        }
        areAllNewsRead();
        updateNewsButtons();
        newsScreen_draw();
    }
    if (takeClick(w.prev)) {
        if (g_selectedNewsMessage > 0)
            --g_selectedNewsMessage;
        scrollToSelection();
        markRead(g_selectedNewsMessage);
        showBody();
        areAllNewsRead();
        updateNewsButtons();
        newsScreen_draw();
    }
    if (takeClick(w.next)) {
        // At the last message the step is taken back, so Next stays at count - 1.
        ++g_selectedNewsMessage;
        if (g_selectedNewsMessage >= count)
            --g_selectedNewsMessage;
        scrollToSelection();
        if (selectedMessage()) {
            markRead(g_selectedNewsMessage);
            showBody();
        }
        areAllNewsRead();
        updateNewsButtons();
        newsScreen_draw();
    }
    for (int r = 0; r < kRows; ++r) {
        if (r >= count || !takeClick(w.headlineRows[r]))
            continue;
        // Reverses the row layout: with 20 messages and a top of 7, row 2 is index 20 - 7 - 2 - 1
        // = 10.
        const int index = g_newsMessageCount - g_newsListTop - r - 1;
        g_selectedNewsMessage = index;
        if (index >= 0 && index < count)
            markRead(index);
        showBody();
        areAllNewsRead();
        updateNewsButtons();
        newsScreen_draw();
    }

    if (CCoachMessage* m = selectedMessage()) {
        const bool positive = takeClick(w.positive);
        // The negative button is not checked in an update where the positive one was clicked.
        const bool negative = !positive && takeClick(w.negative);
        if (positive || negative) {
            logMessage("News answer: %s to message %d of kind %d", positive ? "positive" : "negative", m->mi_aux0,
                       m->mi_kind);
            // A positive answer goes through applyNewsResponse and a negative one through
            // completeNewsOffer; either result may name a screen to open next.
            const NewsAnswer answer = positive ? applyNewsResponse(*m) : completeNewsOffer(*m);
            // The answer may have added messages to the inbox.
            g_newsMessageCount = messageCount();
            followAnswer(answer.next);
            // When the answer is done, the buttons and lists are refreshed only if no screen
            // switch has taken place.
            if (answer.done) {
                if (current()) {
                    updateNewsButtons();
                    newsScreen_draw();
                }
                return;
            }
            showBody();
            newsScreen_draw();
            updateNewsButtons();
        }
    }

    if (g_hotLinkPending) {
        // A link clicked in the story is followed last, after its flag is cleared.
        g_hotLinkPending = 0;
        followHotLink();
    }
}

void newsScreen_leave()
{
    // Empties the widget block and the story's laid-out pieces and links; newsScreen_enter builds
    // them again.
    g_newsWidgets.mvp_widgets.clear();
    g_newsScreen.body.mv_pieces.clear();
    g_newsScreen.body.mv_links.clear();
}

CScreenRecord newsScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    // Binds the widget block to the skin and the navigation panel, hands isNewsInboxHandled to the
    // shell, and returns the screen's record with its callbacks.
    g_newsWidgets.mp_skin = skin;
    g_newsWidgets.mp_navigationPanel = navigationPanel;
    g_shellServices.isNewsInboxHandled = isNewsInboxHandled;
    CScreenRecord record;
    record.mi_id = kNewsScreen;
    record.mi_kind = 2;
    record.mp_enter = newsScreen_enter;
    record.mp_draw = newsScreen_draw;
    record.mp_overlay = newsScreen_overlay;
    record.mp_update = newsScreen_update;
    record.mp_postUpdate = emptyScreenCallback;
    record.mp_leave = newsScreen_leave;
    record.mp_widgets = &g_newsWidgets;
    return record;
}

// The match screen's message dialog: its size and buttons for each kind of
// message, the layout of a message's lines in the room it has, its drawing
// and its buttons and keys.

#include "screens/match/match_screen.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/match_autoplay_dialog.h"
#include "screens/match/delivery_animation.h"
#include "screens/match/match_panel_controls.h"
#include "screens/match/player_dialog.h"
#include "screens/match/player_selection_dialog.h"
#include "screens/match/match_screen_parts.h"

#include <algorithm>
#include <cstdio>
#include <vector>

#include <SDL/SDL_ttf.h>

#include "app/navigation_bar.h"
#include "app/navigation_globals.h"
#include "app/main_loop.h"
#include "app/match_view.h"
#include "app/options.h"
#include "app/score_format.h"
#include "app/screen_registry.h"
#include "app/sounds.h"
#include "app/startup.h"
#include "world/cricket.h"
#include "career/day_simulation.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_globals.h"
#include "match/match_types.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/match_panels.h"
#include "screens/scorecard/scorecard_screen.h"

using namespace matchscreen;

void setMatchMessageButtons(int32_t kind)
{
    if (!g_messageDialog)
        return;
    auto place = [](CButton* b, int x, int y, int w, int h, int style) {
        b->setRect(x, y, w, h);
        b->mi_style = style;
    };
    if (kind == kMessageFieldRestrictions) {
        g_messageDialog->setRect(300, 220, 540, 430);
        g_messageDialog->setCaption("Fielding Restrictions");
        place(g_messageContinueButton, 190, 360, 160, 20, 0);
        g_viewHighlightsButton->hide();
        g_viewWicketButton->hide();
        return;
    }
    // A batting message stands 22 pixels taller, its top that much higher:
    // the career notes under its rule get four lines of room above the
    // dialog's bottom band. Either is centred over the information panel
    // (x 203 to 1019), clear of the screen's right edge.
    constexpr int kWidth = 812;
    constexpr int kLeft = 203 + (1019 - 203 - kWidth) / 2;
    if (kind == kMessageWicket || kind == kMessageMilestone)
        g_messageDialog->setRect(kLeft, 430, kWidth, 292);
    else
        g_messageDialog->setRect(kLeft, 452, kWidth, 270);
    switch (kind) {
    case kMessageWicket:
        place(g_messageContinueButton, 675, 205, 127, 27, 4);
        place(g_viewHighlightsButton, 675, 140, 127, 23, 0);
        place(g_viewWicketButton, 675, 172, 127, 23, 0);
        g_viewHighlightsButton->setCaption("View Highlights");
        g_viewWicketButton->setCaption("View Wicket");
        g_viewHighlightsButton->show();
        g_viewWicketButton->show();
        break;
    case kMessagePartnership:
    case kMessageMilestone:
    case kMessageCloseOfPlay:
    case kMessageLunch:
    case kMessageTea:
        place(g_messageContinueButton, 675, 205, 127, 27, 4);
        place(g_viewHighlightsButton, 675, 172, 127, 23, 0);
        g_viewHighlightsButton->setCaption("View Highlights");
        g_viewHighlightsButton->show();
        g_viewWicketButton->hide();
        break;
    case kMessageBowlingChange:
    case kMessageDeclared:
    case kMessageNewBallTaken:
    case kMessageNewBallAvailable:
    case kMessageRainOff:
    case kMessageRainInspection:
    case kMessageRainBackOn:
    case kMessageLightOff:
    case kMessageLightInspection:
    case kMessageLightBackOn:
    case kMessageMatchCompleted:
        place(g_messageContinueButton, 675, 205, 127, 27, 4);
        g_viewHighlightsButton->hide();
        g_viewWicketButton->hide();
        g_messageDialog->setCaption("-");
        break;
    default:
        place(g_messageContinueButton, 250, 180, 160, 20, 0);
        g_viewHighlightsButton->show();
        g_viewWicketButton->hide();
        break;
    }
}

namespace {

int messageFontSlot(int32_t font)
{
    return font == 2 ? 4 : font == 8 ? 8 : 0;
}

// The wrapped lines of a message set from their places down in one font;
// false when a font is missing. `closed` sets each right under the one
// before, from the first one's place.
bool setWrappedLines(const std::vector<const CMessageLine*>& lines, int slot, bool closed,
                     std::vector<MatchMessageRow>& rows, int& bottom)
{
    TTF_Font* font = g_application ? g_application->map_fonts[slot] : nullptr;
    if (!font)
        return false;
    int spaceWidth = 0;
    int spaceHeight = 0;
    TTF_SizeText(font, " ", &spaceWidth, &spaceHeight);
    const int skip = TTF_FontLineSkip(font);
    const auto measure = [font](const std::string& word) {
        int w = 0;
        int h = 0;
        TTF_SizeText(font, word.c_str(), &w, &h);
        return w;
    };
    bottom = lines.empty() ? 0 : lines.front()->mi_y;
    for (const CMessageLine* line : lines) {
        int y = closed ? bottom : std::max(bottom, static_cast<int>(line->mi_y));
        for (const std::string& part :
             wrapTextLines(line->ms_text.c_str(), line->mi_right - line->mi_x, 1, spaceWidth, measure)) {
            rows.push_back({line->mi_x, y, ALIGN_LEFT, line->mi_colour, slot, part});
            y += skip;
        }
        bottom = y;
    }
    return true;
}

} // namespace

std::vector<MatchMessageRow> layoutMatchMessage(const CMessageText& text, int height)
{
    std::vector<MatchMessageRow> rows;
    std::vector<const CMessageLine*> wrapped;
    for (const CMessageLine& line : text.mvo_lines) {
        if (line.mi_right > 0)
            wrapped.push_back(&line);
        else
            rows.push_back({line.mi_x, line.mi_y, line.mi_alignment, line.mi_colour, messageFontSlot(line.mi_font),
                            line.ms_text});
    }
    if (wrapped.empty())
        return rows;
    // The message's own font, then the 14- and 11-point ones.
    const int slots[3] = {messageFontSlot(wrapped.front()->mi_font), 6, 5};
    std::vector<MatchMessageRow> set;
    for (const int slot : slots)
        for (const bool closed : {false, true}) {
            set.clear();
            int bottom = 0;
            if (setWrappedLines(wrapped, slot, closed, set, bottom) && bottom <= height) {
                rows.insert(rows.end(), set.begin(), set.end());
                return rows;
            }
        }
    // Even the smallest font runs past the bottom: the rows that fit.
    for (const MatchMessageRow& row : set) {
        TTF_Font* font = g_application->map_fonts[row.fontSlot];
        if (row.y + TTF_FontLineSkip(font) <= height)
            rows.push_back(row);
    }
    return rows;
}

void drawMatchMessageDialog()
{
    const CMatch* m = watchedMatch();
    if (!m || !g_messageDialog || !g_application)
        return;
    const CMessageText text = matchMessageText(*m, australianScoreFormat());
    g_messageDialog->setCaption(text.ms_title.c_str());
    // The title bar was drawn before the content: paint it again.
    const int x = g_messageDialog->mi_x;
    const int y = g_messageDialog->mi_y + g_messageDialog->mi_titleHeight;
    // The content ends where the dialog's bottom band begins: a rule that
    // would run on into it stops there.
    const int body = g_messageDialog->mi_h - g_messageDialog->mi_titleHeight - kDialogBottomBand;
    for (const CMessageLine& r : text.mvo_rules)
        drawLine(x + r.mi_x, y + std::min(r.mi_y, body - 1), x + r.mi_right, y + std::min(r.mi_font, body - 1), 2);
    if (text.mi_picture == -3)
        drawPlanFieldDiagram(text.mi_field, x + text.mi_pictureX, y + text.mi_pictureY);
    else if (text.mi_picture == -2 && g_matchPictures[kPictureRestrictions])
        g_matchPictures[kPictureRestrictions]->blit(x + text.mi_pictureX, y + text.mi_pictureY);
    else if (text.mi_picture >= 0)
        if (CSprite* s = spriteAt(text.mi_picture))
            s->blit(x + text.mi_pictureX, y + text.mi_pictureY);
    for (const MatchMessageRow& row : layoutMatchMessage(text, body))
        drawTextAt(g_application->map_fonts[row.fontSlot], row.alignment, g_window, x + row.x, y + row.y, row.colour,
                   "%s", row.text.c_str());
}

void handleMatchMessageDialog()
{
    if (takeClick(g_viewHighlightsButton)) {
        playMessageHighlights(false);
        return;
    }
    if (takeClick(g_viewWicketButton)) {
        playMessageHighlights(true);
        return;
    }
    const bool dismiss = takeClick(g_messageContinueButton) || keyPressed(kKeyEnter, kLatchEnter) || rightPressed();
    if (!dismiss)
        return;
    dismissMatchMessage();
    if (g_messageContinueButton)
        g_messageContinueButton->mi_state = GUI_NORMAL;
    matchScreen_draw();
}


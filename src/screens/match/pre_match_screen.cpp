// The pre-match screen (117): both team sheets, the conditions, the head to
// head of two international sides and the toss; "Continue" starts the first
// innings and opens the match screen.

#include "screens/match/pre_match_screen.h"

#include <string>

#include "app/screen_registry.h"
#include "world/cricket.h"
#include "competitions/conditions.h"
#include "data/date.h"
#include "data/helpers.h"
#include "data/international.h"
#include "data/places.h"
#include "data/tables.h"
#include "gui/buttons.h"
#include "gui/draw.h"
#include "gui/skin.h"
#include "gui/sprite.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_texts.h"
#include "match/match_types.h"
#include "people/country.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/career_panels.h"

// Cleared and rebuilt in full by each preMatchScreen_draw and painted by the overlay, so nothing
// drawn earlier survives a redraw.
CDrawList preMatchDrawList;
// Holds every button made on enter for drawing and input; leave deletes them, and
// preMatchScreenRecord sets its skin and navigation panel.
CWidgetBlock preMatchWidgets;
// Reset to TOSS_PENDING on each enter; tossTheCoin sets which side won, and drawToss reads it to
// pick the winner's name.
int32_t g_tossState = TOSS_PENDING;
// Set by tossTheCoin or chooseTossDecision; drawToss shows the captain's line only for bat or
// bowl.
int32_t g_tossDecision = TOSS_DECISION_NONE;

namespace {

// These pointers do not own their buttons; preMatchWidgets does, and leave nulls them after
// deleting.
CButton* g_continueButton = nullptr;
CButton* g_mainMenuButton = nullptr;
CButton* g_tossButton = nullptr;
CButton* g_batButton = nullptr;
CButton* g_bowlButton = nullptr;

// False when no game is loaded; in a custom series the clock, the ground title and the Main Menu
// button are not shown.
bool customSeries()
{
    return g_cricket && g_cricket->mi_gameMode == kGameModeCustomSeries;
}

// The block takes the new button, so it is drawn, polled and later deleted with the screen;
// Continue uses style 4, the rest 0.
CButton* makeButton(const char* caption, int x, int y, int w, int h, int style = 0)
{
    CButton* b = new CButton;
    b->setRect(x, y, w, h);
    b->setCaption(caption);
    b->mi_style = style;
    preMatchWidgets.add(b);
    return b;
}

// A missing or empty sprite is logged and skipped, leaving a gap rather than a bad entry in the
// list.
void addPicture(int picture, int x, int y)
{
    CSprite* sprite = spriteAt(picture);
    if (!sprite || sprite->empty()) {
        logMessage("ERROR: Attempted to add null sprite to draw list");
        return;
    }
    preMatchDrawList.addSprite(sprite, x, y);
}

// Empty when the player table is empty; otherwise the index passes through checkPlayerIndex before
// it is used.
std::string playerName(int32_t player)
{
    if (db_players.empty())
        return "";
    // Both sides by first name and surname, whatever their nationality.
    return db_players[static_cast<size_t>(checkPlayerIndex(player))].getShortFullName();
}

// The first of the six weather pictures (very cloudy .. tropical).
constexpr int kFirstWeatherPicture = 105;

// Texts for weather types 0 to 6; any other type gives a single space so the "Weather: %s" line
// still prints.
const char* tossWeatherText(int type)
{
    switch (type) {
    case 6: return "Tropical conditions. Ideal for batting";
    case 5: return "A very hot day. Excellent for batting";
    case 4: return "A sunny day. Good for batting";
    case 3: return "Overcast. Will suit seamers";
    case 2: return "Cloudy. Some help for fast bowlers.";
    case 1: return "Very cloudy. Big help for pace bowlers.";
    case 0: return "Raining";
    default: return " ";
    }
}

// The wicket-keeper's icon for whoever keeps wicket, his own role aside:
// the opening keeper's for a first-class opener, else the keeper's.
int keeperIcon(int32_t player)
{
    // Icons 59 and 139 are the keeper icons, so a player already carrying one keeps it; otherwise
    // a first-class position of 1 or 2 gives 139 and any other 59, e.g. a batsman at position 2
    // holding the gloves shows 139.
    const int own = getPlayerRoleIcon(player);
    if (own == 59 || own == 139 || db_players.empty())
        return own;
    const int32_t position = db_players[static_cast<size_t>(checkPlayerIndex(player))].mi_fcPosition;
    return position == 1 || position == 2 ? 139 : 59;
}

void drawTeams(const CMatch& m)
{
    // An innings outside 0..3, such as -1 before play, falls back to innings 0 for the captain and
    // keeper slots.
    const int innings = m.mi_curInnings >= 0 && m.mi_curInnings <= 3 ? m.mi_curInnings : 0;
    for (int s = 0; s < 2; ++s) {
        const CMatchSide& side = s == 0 ? m.mc_side1 : m.mc_side2;
        const int x = s == 0 ? 420 : 680;
        const int keeper = side.getInningsSlotB(innings);
        const int captain = side.getInningsSlotA(innings);
        for (int k = 0; k < 11; ++k) {
            const int32_t player = side.mc_players[k].mi_player;
            // An empty slot is skipped, but y still comes from k, so the gap stays in the column.
            if (player < 0)
                continue;
            // Rows are 25 pixels apart from y 200, so row 10 sits at 450.
            const int y = 200 + 25 * k;
            // The row band spans both columns (395 to 1000), so it is drawn only on the first
            // side's pass.
            if (s == 0)
                preMatchDrawList.addRect(1, 395, y - 2, 1000, y + 21, 5, -1);
            // Whoever keeps wicket in this match carries the keeper's mark,
            // a batsman given the gloves on the team sheet included.
            addPicture(k == keeper ? keeperIcon(player) : getMatchPlayerRoleIcon(player), x - 22, y);
            // The first column ends before the second's icons, the second at the band's end.
            const int width = (s == 0 ? 680 - 22 : 1000) - 6 - x;
            // The captain's name is fitted to the width less the " *" marker so the marker stays
            // in the column; the first column is 680-22-6-420 = 232 pixels wide, the second
            // 1000-6-680 = 314.
            if (k == captain)
                preMatchDrawList.addText(x, y, ALIGN_LEFT, 2, 1, "%s *",
                                         fitDrawListText(1, playerName(player), width - drawListTextWidth(1, " *")).c_str());
            else
                preMatchDrawList.addText(x, y, ALIGN_LEFT, 2, 1, "%s", fitDrawListText(1, playerName(player), width).c_str());
        }
    }
}

void drawConditions(const CMatch& m)
{
    preMatchDrawList.addText(180, 140, ALIGN_LEFT, 2, 6, "Confirmed pitch and weather conditions");
    preMatchDrawList.addText(180, 155, ALIGN_LEFT, 2, 6, "reported by the captain at the toss");
    // The pitch report reads the pitch as the match screen's conditions do;
    // the pace value is only set by a preparation and is 0 on every
    // unprepared ground.
    const float bounce = pitchReading(m);
    // The bounce reading from pitchReading picks both the icon and the pitch text, so they always
    // agree.
    addPicture(pitchBounceIcon(bounce), 180, 190);
    preMatchDrawList.addTextBoxWrapped(240, 190, 390, 260, ALIGN_LEFT, 2, 6, "Pitch Condition: %s",
                                       pitchBounceText(bounce));
    const float turn = m.mc_conditions.mf_turn;
    addPicture(pitchTurnIcon(turn), 180, 270);
    preMatchDrawList.addTextBoxWrapped(240, 270, 390, 340, ALIGN_LEFT, 2, 6, "Spin Info: %s", pitchTurnText(turn));
    // Stays 3 ("Overcast") when there is no ground table, so the weather text still has a value.
    int type = 3;
    const CGround* ground = db_grounds.empty() ? nullptr : &getGround(getGroundIndex(m.mi_ground));
    // With mi_weather 5001 the picture is kFirstWeatherPicture + type - 1 (type 4 gives 108);
    // otherwise it follows the rain value, above 60 giving 113, 15 to 60 giving 112 and below 15
    // giving 111, while the text still follows type.
    if (ground)
        type = weatherType(*ground, m.mc_conditions.mf_climate);
    // The picture is the word's: the six weather pictures follow the six
    // kinds in order.
    if (m.mi_weather == 5001 && ground)
        addPicture(kFirstWeatherPicture + type - 1, 180, 350);
    else if (m.mi_weather != 5001)
        addPicture(m.mc_conditions.mf_rain > 60 ? 113 : m.mc_conditions.mf_rain >= 15 ? 112 : 111, 180, 350);
    preMatchDrawList.addTextBoxWrapped(240, 350, 390, 420, ALIGN_LEFT, 2, 6, "Weather: %s", tossWeatherText(type));
}

void drawHeadToHead(const CMatch& m)
{
    preMatchDrawList.addText(180, 450, ALIGN_LEFT, 2, 1, "Head To Head");
    CIntRecord a, b;
    // Record format index: 0 for Test, 1 for ODI, 2 for any other type.
    const int format = m.mi_type == kMatchTest ? 0 : m.mi_type == kMatchOdi ? 1 : 2;
    // Summed once in each direction with the teams swapped, so a and b hold each side's record
    // against the other.
    sumIntRecords(a, m.mi_team1, format, m.mi_team2);
    sumIntRecords(b, m.mi_team2, format, m.mi_team1);
    const std::vector<std::string> lines = headToHeadLines(m.mi_type, a, b);
    // With no lines only the heading is drawn, without the box.
    if (lines.empty())
        return;
    // The box grows 20 pixels per line, so three lines end it at y 540.
    preMatchDrawList.addRect(1, 175, 470, 390, 480 + 20 * static_cast<int>(lines.size()), 5, -1);
    for (size_t k = 0; k < lines.size(); ++k)
        preMatchDrawList.addText(282, 475 + 20 * static_cast<int>(k), ALIGN_CENTRE, 2, 6, "%s", lines[k].c_str());
}

void drawToss(const CMatch& m)
{
    const int x = 760;
    // Before the toss only the waiting line shows below the heading.
    if (g_tossState == TOSS_PENDING) {
        preMatchDrawList.addText(x, 510, ALIGN_CENTRE, 2, 1, "The captains are ready and the toss is about to take place.");
        return;
    }
    // Any state other than TOSS_WON_SIDE1 is read as a win for the second side.
    const int32_t winner = g_tossState == TOSS_WON_SIDE1 ? m.mi_team1 : m.mi_team2;
    preMatchDrawList.addText(x, 510, ALIGN_CENTRE, 7, 1, "%s have won the toss", m.getSideName(winner));
    if (g_tossDecision != TOSS_DECISION_BAT && g_tossDecision != TOSS_DECISION_BOWL)
        return;
    const CMatchSide& side = g_tossState == TOSS_WON_SIDE1 ? m.mc_side1 : m.mc_side2;
    // The winning side's captain comes from its first-innings captain slot.
    const int32_t captain = side.mc_players[side.getInningsSlotA(0)].mi_player;
    std::string first, surname;
    // Without a player table both names stay empty, and the line prints with blanks.
    if (!db_players.empty()) {
        const CPlayer& p = db_players[static_cast<size_t>(checkPlayerIndex(captain))];
        first = p.ms_firstName;
        surname = p.ms_surname;
    }
    preMatchDrawList.addText(x, 540, ALIGN_CENTRE, 2, 1,
                             g_tossDecision == TOSS_DECISION_BAT ? "Their captain %s %s has chosen to bat first"
                                                                 : "Their captain %s %s has chosen to bowl first",
                             first.c_str(), surname.c_str());
}

} // namespace

// Used on enter, after each toss step and as the screen's draw callback; with no watched match or
// application it only clears the list.
void preMatchScreen_draw()
{
    preMatchDrawList.clear();
    const CMatch* watched = watchedMatch();
    if (!watched || !g_application)
        return;
    const CMatch& m = *watched;
    addScreenFrame(preMatchDrawList);
    if (!customSeries()) {
        preMatchDrawList.addText(13, 14, ALIGN_LEFT, 2, 1, "%s", m.mc_clock.toText());
        preMatchDrawList.addText(13, 34, ALIGN_LEFT, 2, 1, "%02d:%02d", m.mc_clock.mi_hour, m.mc_clock.mi_minute);
    }
    // Team ids below 1000 on both sides count as international, which adds the logos and the
    // head-to-head box.
    const bool international = m.mi_team1 < 1000 && m.mi_team2 < 1000;
    if (international) {
        addPicture(getTeamLogoSprite(seniorSide(m.mi_team1), 1), 900, 10);
        preMatchDrawList.addText(955, 14, ALIGN_CENTRE, 2, 6, "v");
        addPicture(getTeamLogoSprite(seniorSide(m.mi_team2), 1), 965, 10);
    }
    preMatchDrawList.addText(512, 15, ALIGN_CENTRE, 7, 2, "%s vs %s", m.getSideName(m.mi_team1),
                             m.getSideName(m.mi_team2));
    if (!customSeries()) {
        // The ground name is empty when the ground table is empty.
        const char* ground = db_grounds.empty() ? "" : getGround(getGroundIndex(m.mi_ground)).ms_name;
        preMatchDrawList.addText(512, 55, ALIGN_CENTRE, 2, 6, "%s, %s", m.getTitle(), ground);
    } else if (const std::string title = customSeriesMatchTitle(); !title.empty()) {
        preMatchDrawList.addText(512, 55, ALIGN_CENTRE, 2, 6, "%s", title.c_str());
    }
    if (international)
        drawHeadToHead(m);
    preMatchDrawList.addText(540, 170, ALIGN_CENTRE, 2, 1, "%s", m.getSideName(m.mi_team1));
    preMatchDrawList.addText(800, 170, ALIGN_CENTRE, 2, 1, "%s", m.getSideName(m.mi_team2));
    preMatchDrawList.addText(690, 130, ALIGN_CENTRE, 7, 9, "The Teams");
    preMatchDrawList.addText(760, 480, ALIGN_CENTRE, 7, 9, "The Toss");
    drawTeams(m);
    drawConditions(m);
    drawToss(m);
    if (g_window)
        g_window->mb_redraw = 1;
}

// Recording of history stops, the toss resets, and the widget list is emptied without deleting,
// since leave has already deleted the last set.
void preMatchScreen_enter()
{
    if (g_application)
        g_application->mb_recordHistory = 0;
    g_tossState = TOSS_PENDING;
    g_tossDecision = TOSS_DECISION_NONE;
    preMatchWidgets.mvp_widgets.clear();
    g_continueButton = makeButton("Continue", 888, 731, 127, 27, 4);
    g_continueButton->disable();
    g_mainMenuButton = makeButton("Main Menu", 20, 735, 110, 23);
    g_mainMenuButton->disable();
    if (customSeries())
        g_mainMenuButton->hide();
    // Bat and Bowl start hidden and disabled; they take the Toss button's place only when the
    // user's side wins the toss.
    g_tossButton = makeButton("Toss the coin", 650, 640, 220, 23);
    g_batButton = makeButton("Bat", 590, 640, 140, 23);
    g_batButton->hide();
    g_batButton->disable();
    g_bowlButton = makeButton("Bowl", 790, 640, 140, 23);
    g_bowlButton->hide();
    g_bowlButton->disable();
    preMatchScreen_draw();
}

// Painted in layers: background, panel, the draw list, then the buttons on top.
void preMatchScreen_overlay()
{
    if (g_application)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    drawPanel(167, 118, 1019, 710);
    preMatchDrawList.render();
    preMatchWidgets.draw();
}

void preMatchScreen_update()
{
    CMatch* m = watchedMatch();
    if (!m)
        return;
    // tossTheCoin fills the toss state and decision and says whether the user won; a user win
    // offers Bat and Bowl, otherwise Continue and Main Menu open at once.
    if (takeClick(g_tossButton)) {
        g_tossButton->hide();
        bool userWon = false;
        tossTheCoin(*m, g_tossState, g_tossDecision, userWon);
        if (userWon) {
            g_tossButton->disable();
            g_batButton->enable();
            g_batButton->show();
            g_bowlButton->enable();
            g_bowlButton->show();
        } else {
            g_mainMenuButton->enable();
            g_tossButton->disable();
            g_continueButton->enable();
        }
        // The log reads the winner and decision from the match's own fields, not from the screen's
        // toss state.
        logMessage("Toss: %s won, decision %d", m->getSideName(m->mi_tossWinner), m->mi_tossDecision);
        preMatchScreen_draw();
    }
    for (CButton* choice : {g_batButton, g_bowlButton}) {
        if (!takeClick(choice))
            continue;
        // Passes 1 for bat and 2 for bowl, and both buttons then hide so the choice is made once.
        chooseTossDecision(*m, choice == g_batButton ? 1 : 2, g_tossDecision);
        g_batButton->hide();
        g_bowlButton->hide();
        g_continueButton->enable();
        g_mainMenuButton->enable();
        preMatchScreen_draw();
    }
    if (takeClick(g_continueButton)) {
        // The first innings start is recorded before the match screen opens; the return skips the
        // Main Menu check after the screen changes.
        recordFirstInningsStart(*m);
        if (g_application)
            setScreen(g_application, kMatchScreen);
        return;
    }
    // Main Menu leaves for the news screen; it is enabled only once the toss is settled.
    if (takeClick(g_mainMenuButton) && g_application)
        setScreen(g_application, kNewsScreen);
}

void preMatchScreen_leave()
{
    for (CGUIObject* w : preMatchWidgets.mvp_widgets)
        delete w;
    preMatchWidgets.mvp_widgets.clear();
    // All five pointers are nulled so none outlives its deleted button until the next enter makes
    // new ones.
    g_continueButton = g_mainMenuButton = g_tossButton = g_batButton = g_bowlButton = nullptr;
}

// Wires the widget block to the skin and navigation panel, then returns the screen's callbacks;
// post-update does nothing here.
CScreenRecord preMatchScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel)
{
    preMatchWidgets.mp_skin = skin;
    preMatchWidgets.mp_navigationPanel = navigationPanel;
    CScreenRecord record;
    record.mi_id = kPreMatchScreen;
    record.mi_kind = 1;
    record.mp_enter = preMatchScreen_enter;
    record.mp_overlay = preMatchScreen_overlay;
    record.mp_update = preMatchScreen_update;
    record.mp_postUpdate = emptyScreenCallback;
    record.mp_draw = preMatchScreen_draw;
    record.mp_leave = preMatchScreen_leave;
    record.mp_widgets = &preMatchWidgets;
    return record;
}

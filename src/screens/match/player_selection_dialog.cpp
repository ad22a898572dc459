// The player selection dialog of the match screen (see
// player_selection_dialog.h).

#include "screens/match/player_selection_dialog.h"

#include <cstdio>
#include <string>
#include <utility>

#include "app/application.h"
#include "app/options.h"
#include "world/cricket.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/dialog.h"
#include "gui/draw_list.h"
#include "gui/sprite.h"
#include "gui/window.h"
#include "match/match.h"
#include "match/match_day.h"
#include "match/match_day_rules.h"
#include "match/match_texts.h"
#include "match/match_types.h"
#include "people/player.h"
#include "platform/log.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen.h"
#include "screens/match/panel_common.h"

// Set by createPlayerSelectDialog and reset to null by forgetPlayerSelectDialog once the screen
// has deleted the widgets.
CDialog* g_playerSelectDialog = nullptr;
// One radio tick box per list row; the index is the bowling line or batting position, 0..10.
CTickBox* g_playerSelectBoxes[11] = {};
CButton* g_playerSelectConfirmButton = nullptr;
CButton* g_playerSelectDeclareButton = nullptr;
CDropDownListBox* g_playerSelectViewList = nullptr;

// Mode and view keep their values across openings, so the selector reopens on the last view
// chosen. A row of -1 means none is marked or due.
int32_t g_playerSelectMode = SELECT_NEW_BOWLER;
int32_t g_playerSelectView = VIEW_INNINGS_FIGURES;
int32_t g_selectedPlayerRow = -1;
int32_t g_preselectedPlayerRow = -1;

namespace {

using namespace panels;

constexpr int kFont = 1;  // the 15-point font

// Why the last bowler confirmed or clicked was refused; shown under the
// list until another row is picked or the dialog opens again.
std::string g_refusal;

// A new refusal (or none) is drawn at once: a press on a row not offered
// changes no widget, so nothing else would ask for the frame.
void setRefusal(std::string text)
{
    // The same text returns early, so no redraw is requested for nothing.
    if (text == g_refusal)
        return;
    g_refusal = std::move(text);
    if (g_window)
        g_window->mb_redraw = 1;
}
// The left mouse button as the last tick found it, so that a press is
// acted on once.
bool g_leftWasHeld = false;

template <typename T>
T* make(std::vector<CGUIObject*>& created, int x, int y, int w, int h, const char* caption = nullptr,
        const char* hint = nullptr)
{
    return makeWidget<T>(created, x, y, w, h, caption, hint);
}

// Mode 0 when no g_cricket exists, so the series-only items and captions are left out.
int32_t gameMode()
{
    return g_cricket ? g_cricket->mi_gameMode : 0;
}

// The views of the selector by the match type and game mode.
void fillViews(CDropDownListBox& list, const CMatch& m)
{
    // Item ids 1-7 are the ones playerSelectViewOfItem decodes. Series mode drops the domestic
    // items 3 and 4, items 5 and 6 appear only for Test, ODI and T20I matches, and items 1, 2 and
    // 7 are always there.
    const bool series = gameMode() == kGameModeCustomSeries;
    list.addItem("Bowl Skills", 1);
    list.addItem("Innings Figures", 2);
    if (!series) {
        if (isMultiDayType(m.mi_type)) {
            list.addItem("First Class - Seasonal Stats", 3);
            list.addItem("First Class - Career Stats", 4);
        } else if (isOneDayType(m.mi_type)) {
            list.addItem("List-A - Seasonal Stats", 3);
            list.addItem("List-A - Career Stats", 4);
        } else {
            list.addItem("T20 - Seasonal Stats", 3);
            list.addItem("T20 - Career Stats", 4);
        }
    }
    if (m.mi_type == kMatchTest) {
        list.addItem(series ? "Series Mode - Test Match Stats" : "Test Match - Seasonal Stats", 5);
        list.addItem("Test Match - Career Stats", 6);
    } else if (m.mi_type == kMatchOdi) {
        list.addItem(series ? "Series Mode - ODI Stats" : "ODI - Seasonal Stats", 5);
        list.addItem("ODI - Career Stats", 6);
    } else if (m.mi_type == kMatchT20i) {
        list.addItem(series ? "Series Mode - T20I Stats" : "T20I - Seasonal Stats", 5);
        list.addItem("T20I - Career Stats", 6);
    }
    list.addItem("Latest Spell Figures", 7);
}

// The selector item that stands for a view, for the list's selection.
int32_t itemOfView(int32_t view)
{
    // The default of 2 covers VIEW_INNINGS_FIGURES as well as any unknown view.
    switch (view) {
    case VIEW_BOWLING_SKILLS: return 1;
    case VIEW_SEASON_STATS: return 3;
    case VIEW_CAREER_STATS: return 4;
    case VIEW_INTL_SEASON_STATS: return 5;
    case VIEW_INTL_CAREER_STATS: return 6;
    case VIEW_SPELL_FIGURES: return 7;
    default: return 2;
    }
}

// A player's skills are hidden while he is on a youth trial contract.
bool skillsHidden(const CPlayer& p)
{
    // A contract status of 6 in either contract hides the skills.
    return p.mc_nhContract.mi_status == 6 || p.mc_shContract.mi_status == 6;
}

int displayedSkill(int skill)
{
    // With the out-of-20 option on, skills are divided by 5 in integers, so 73 shows as 14.
    return g_application && g_application->mb_skillsOutOf20 ? skill / 5 : skill;
}

const char* surnameOf(int32_t player)
{
    return playerOf(player).ms_surname;
}

// "%d" of overs with the balls of an unfinished over as "%d.%d".
void addOvers(CDrawList& list, int x, int y, int colour, int32_t balls)
{
    // A whole number of overs shows alone; 18 balls read "3" and 20 read "3.2".
    if (balls % 6 == 0)
        list.addText(x, y, kRight, colour, kFont, "%d", balls / 6);
    else
        list.addText(x, y, kRight, colour, kFont, "%d.%d", balls / 6, balls % 6);
}

// Five right-aligned columns 40 pixels apart from x+400. Runs per over is runs / balls × 6, so 25
// off 20 balls gives 7.5. Both callers pass only a positive ball count.
void addFigures(CDrawList& list, int x, int y, int colour, int runsColour, int32_t balls, int32_t maidens,
                int32_t runs, int32_t wickets)
{
    addOvers(list, x + 400, y, colour, balls);
    list.addText(x + 440, y, kRight, colour, kFont, "%d", maidens);
    list.addText(x + 480, y, kRight, runsColour, kFont, "%d", runs);
    list.addText(x + 520, y, kRight, colour, kFont, "%d", wickets);
    list.addText(x + 560, y, kRight, colour, kFont, "%2.1f",
                 static_cast<double>(static_cast<float>(runs) / static_cast<float>(balls) * 6.0f));
}

// One 25-pixel row per bowling line of the current innings from y+92, with headings and columns
// that change with the view.
void buildBowlerList(CDrawList& list, const CMatch& m, int x, int y)
{
    const CInnings& innings = m.currentInnings();
    const int32_t limit = m.mc_playingConditions.mi_maxBowlerOvers;
    const int32_t view = g_playerSelectView;
    list.addText(x + 460, y + 45, kLeft, kYellow, kFont, "View:");
    // The overs limit is shown only for one-day and twenty-over matches with a positive limit.
    if (limit > 0 && (isOneDayType(m.mi_type) || isTwentyOverType(m.mi_type)))
        list.addText(x + 378, y + 380, kCentre, kYellow, kFont, "%d overs per bowler maximum in this innings", limit);
    // The refusal is cut to fit 740 pixels under the list.
    if (!g_refusal.empty())
        list.addText(x + 378, y + 410, kCentre, kFillRed, kFont, "%s", fitDrawListText(kFont, g_refusal, 740).c_str());
    list.addText(x + 270, y + 65, kLeft, kHeading, kFont, "Type");
    if (view != VIEW_BOWLING_SKILLS)
        list.addText(x + 320, y + 65, kLeft, kHeading, kFont, "Skill");
    list.addText(x + 650, y + 65, kLeft, kHeading, kFont, "Energy");
    if (view == VIEW_BOWLING_SKILLS) {
        const char* const heads[4] = {"Skill", "Con", "Mov", "Var"};
        for (int k = 0; k < 4; ++k)
            list.addText(x + 400 + 50 * k, y + 65, kCentre, kHeading, kFont, "%s", heads[k]);
    } else if (view == VIEW_INNINGS_FIGURES || view == VIEW_SPELL_FIGURES) {
        const char* const heads[5] = {"O", "M", "R", "W", "Rpo"};
        for (int k = 0; k < 5; ++k)
            list.addText(x + 400 + 40 * k, y + 65, kRight, kHeading, kFont, "%s", heads[k]);
    } else {
        const char* const heads[4] = {"Mat", "Wks", "Ave", "Eco"};
        for (int k = 0; k < 4; ++k)
            list.addText(x + 400 + 50 * k, y + 65, kRight, kHeading, kFont, "%s", heads[k]);
    }

    const CMatchSide& side = m.sheetOf(m.mi_fieldingTeam);
    // The fielding side's keeper slot. His row is dimmed, says he cannot bowl, and gets no figures
    // or energy bar.
    const int32_t keeper = side.getInningsSlotB(m.mi_curInnings);
    // The block is -1 for the skills, innings and spell views, which read no history record.
    const int32_t block = historyBlockOfView(view, m.mi_type);
    for (int r = 0; r < 11; ++r) {
        const int ty = y + 92 + 25 * r;
        const CBowlingRecord& line = innings.mc_bowling[r];
        const int32_t index = checkPlayerIndex(line.mi_player);
        const CPlayer& p = playerOf(index);
        // A bowler turns grey once his completed overs reach the limit, and only limits 1-14
        // count. With a limit of 10, 60 balls greys him while 59 does not.
        const int colour = limit >= 1 && limit <= 14 && line.mi_balls / 6 >= limit ? kGrey : kWhite;
        if (r == keeper) {
            list.addSprite(spriteAt(getPlayerRoleIcon(index)), x + 40, y + 93 + 25 * r);
            list.addText(x + 60, ty, kLeft, kDimGrey, kFont, "%s %s", p.ms_initials, p.ms_surname);
            list.addText(x + 270, ty, kLeft, kDimGrey, kFont, "Wicket Keeper cannot bowl");
            continue;
        }
        list.addSprite(spriteAt(getMatchPlayerRoleIcon(index)), x + 40, y + 93 + 25 * r);
        const std::string name = shortPlayerName(index);
        // (B1) and (B2) mark the two bowlers currently at the ends.
        if (r == m.mi_endBowler1)
            list.addText(x + 60, ty, kLeft, colour, kFont, "%s (B1)", name.c_str());
        else if (r == m.mi_endBowler2)
            list.addText(x + 60, ty, kLeft, colour, kFont, "%s (B2)", name.c_str());
        else
            list.addText(x + 60, ty, kLeft, colour, kFont, "%s", name.c_str());
        list.addText(x + 270, ty, kLeft, colour, kFont, "%s", p.getBowlingTypeCode());
        // Hidden skills leave the Skill column blank and show "?" in the skills view.
        const bool hidden = skillsHidden(p);
        if (view != VIEW_BOWLING_SKILLS && !hidden)
            list.addText(x + 320, ty, kLeft, colour, kFont, "%d", displayedSkill(p.mi_bowlSkill));

        // Energy: a black box with a bar of the player's stamina in it.
        const int energy = static_cast<int>(side.mc_players[r].mf_stamina);
        list.addRect(0, x + 640, y + 94 + 25 * r, x + 740, y + 109 + 25 * r, kFillBlack, -1);
        const int fill = energy > 70 ? kFillGreen : energy > 45 ? kFillDarkRed : kFillRed;
        list.addRect(0, x + 641, y + 95 + 25 * r, x + 639 + energy, y + 108 + 25 * r, fill, -1);

        if (view == VIEW_BOWLING_SKILLS) {
            const int32_t skills[4] = {p.mi_bowlSkill, p.mi_consistency, p.mi_movement, p.mi_variation};
            for (int k = 0; k < 4; ++k) {
                if (hidden)
                    list.addText(x + 400 + 50 * k, ty, kCentre, colour, kFont, "?");
                else
                    list.addText(x + 400 + 50 * k, ty, kCentre, colour, kFont, "%d", skills[k]);
            }
        } else if (view == VIEW_INNINGS_FIGURES) {
            // A bowler with no balls in the innings or spell leaves his figure columns empty.
            if (line.mi_balls > 0)
                addFigures(list, x, ty, colour, colour, line.mi_balls, line.mi_maidens, line.mi_runs,
                           line.mi_wickets);
        } else if (view == VIEW_SPELL_FIGURES) {
            if (line.mi_spellBalls > 0)
                addFigures(list, x, ty, colour, kWhite, line.mi_spellBalls, line.mi_spellMaidens,
                           line.mi_spellRuns, line.mi_spellWickets);
        } else if (block >= 0 && !db_players.empty()) {
            // The averages are worked out afresh on the record itself.
            CHistoryRecord& h = db_players[static_cast<size_t>(index)].mc_stats[block];
            if (h.mi_ballsBowled > 0) {
                h.calcBowlingAverage();
                h.calcEconomyRate();
                list.addText(x + 400, ty, kRight, colour, kFont, "%d", h.mi_matches);
                list.addText(x + 450, ty, kRight, colour, kFont, "%d", h.mi_wickets);
                list.addText(x + 500, ty, kRight, colour, kFont, "%2.1f", static_cast<double>(h.mf_bowlingAverage));
                list.addText(x + 560, ty, kRight, colour, kFont, "%2.1f", h.md_economyRate);
            }
        }
    }
}

// Every type not listed reads "List-A Ave".
const char* averageHeading(int32_t type)
{
    switch (type) {
    case kMatchTest: return "Test Ave";
    case kMatchOdi: return "ODI Ave";
    case kMatchTwenty:
    case kMatchYouthTwenty: return "T20 Ave";
    case kMatchT20i: return "T20I Ave";
    case kMatchFirstClass:
    case kMatchYouthMultiDay: return "FC Ave";
    default: return "List-A Ave";
    }
}

// Rows follow batting positions. A position with no batting line is skipped and leaves its row
// empty.
void buildBatsmanList(CDrawList& list, const CMatch& m, int x, int y)
{
    const CInnings& innings = m.currentInnings();
    list.addText(x + 250, y + 60, kLeft, kWhite, kFont, "Position");
    list.addText(x + 650, y + 60, kRight, kWhite, kFont, "%s", averageHeading(m.mi_type));
    const CMatchSide& side = m.sheetOf(m.mi_battingTeam);
    const int32_t keeper = side.getInningsSlotB(m.mi_curInnings);
    const int32_t block = battingAverageBlock(m.mi_type);
    for (int r = 0; r < 11; ++r) {
        const CBattingRecord* line = lineAtPosition(innings, r);
        if (!line)
            continue;
        const int ty = y + 92 + 25 * r;
        const int32_t index = checkPlayerIndex(line->mi_player);
        const CPlayer& p = playerOf(index);
        const int icon = r == keeper ? getPlayerRoleIcon(index) : getMatchPlayerRoleIcon(index);
        list.addSprite(spriteAt(icon), x + 40, y + 93 + 25 * r);
        const std::string name = shortPlayerName(index);
        const int32_t howOut = line->mi_dismissal;
        // Dismissed batsmen are grey and not-out batsmen yellow. Any other state, such as did not
        // bat, is white.
        const int colour = howOut > 0 ? kGrey : howOut == kHowOutNotOut ? kYellow : kWhite;
        // A name of the first-name form may run over two lines.
        if (p.isNamedFirstNameFirst())
            list.addTextBoxWrapped(x + 60, ty, x + 285, ty + 25, kLeft, colour, kFont, "%s", name.c_str());
        else
            list.addText(x + 60, ty, kLeft, colour, kFont, "%s", name.c_str());
        if (howOut > 0) {
            const int32_t bowlerLine = line->mi_bowlerLine >= 0 && line->mi_bowlerLine <= 10 ? line->mi_bowlerLine : 0;
            const char* bowler = surnameOf(innings.mc_bowling[bowlerLine].mi_player);
            const char* fielder = surnameOf(line->mi_fielder);
            const char* word = howOutShortText(howOut);
            // Dismissal kinds other than these five get no text.
            switch (howOut) {
            case kHowOutBowled: list.addText(x + 290, ty, kLeft, kGrey, kFont, "%s %s", word, bowler); break;
            case kHowOutLbw: list.addText(x + 290, ty, kLeft, kGrey, kFont, "%s b %s", word, bowler); break;
            case kHowOutCaught:
                list.addText(x + 290, ty, kLeft, kGrey, kFont, "%s %s b %s", word, fielder, bowler);
                break;
            case kHowOutStumped: list.addText(x + 290, ty, kLeft, kGrey, kFont, "st %s b %s", fielder, bowler); break;
            case kHowOutRunOut: list.addText(x + 290, ty, kLeft, kGrey, kFont, "run out"); break;
            default: break;
            }
        } else if (howOut == kHowOutDidNotBat) {
            // Only batsmen yet to bat show the average, position and batting hand.
            const float average = p.mc_stats[block].mf_battingAverage;
            // An average of -1 is shown as "-".
            if (average == -1.0f)
                list.addText(x + 650, ty, kRight, kWhite, kFont, "-");
            else
                list.addText(x + 650, ty, kRight, kWhite, kFont, "%2.2f", static_cast<double>(average));
            // Hand 0 is right, 1 is left, and any other value shows a blank.
            const char* hand = p.mi_battingHand == 0 ? "Right" : p.mi_battingHand == 1 ? "Left" : " ";
            const char* position =
                isMultiDayType(m.mi_type) ? p.getFirstClassPositionText() : p.getLimitedPositionText();
            list.addText(x + 290, ty, kLeft, kWhite, kFont, "%s (%s)", position, hand);
        }
    }
}

// Rows outside 0..10 are ignored. The previous row's box is unticked before the new one is ticked.
void selectRow(int32_t row)
{
    if (row < 0 || row > 10)
        return;
    if (g_selectedPlayerRow >= 0 && g_selectedPlayerRow <= 10 && g_playerSelectBoxes[g_selectedPlayerRow])
        g_playerSelectBoxes[g_selectedPlayerRow]->mb_checked = 0;
    if (g_playerSelectBoxes[row])
        g_playerSelectBoxes[row]->mb_checked = 1;
    g_selectedPlayerRow = row;
}

bool rowEnabled(int32_t row)
{
    return row >= 0 && row <= 10 && g_playerSelectBoxes[row] && !g_playerSelectBoxes[row]->mb_disabled;
}

// Up (step -1) or Down (+1): the next enabled row that way, round the ends.
void stepSelection(int step)
{
    // Tries up to ten rows in the step's direction, wrapping from 10 to 0 and from 0 to 10, so 10
    // stepped by +1 gives 0. If no enabled row is found, the selection stays.
    int32_t row = g_selectedPlayerRow;
    for (int k = 0; k < 10; ++k) {
        row += step;
        if (row < 0)
            row = 10;
        if (row > 10)
            row = 0;
        if (rowEnabled(row)) {
            selectRow(row);
            return;
        }
    }
}

void closeDialog()
{
    logMessage("Player selection confirmed: mode %d row %d", g_playerSelectMode, g_selectedPlayerRow);
    g_playerSelectDialog->reset();
    setMatchViewMode();
    matchScreen_draw();
}

// Checks that the key callback is set before calling it.
bool pressed(const CSelectKeys& keys, int key)
{
    return keys.pressed && keys.pressed(key);
}

// A press on the row of a bowler the prompt does not offer (the bowler of
// the last over, the keeper): his box takes no click, so the press is read
// off the mouse; nothing is selected and the reason is shown, as Confirm
// shows it for a bowler who has bowled his overs.
void explainRowNotOffered(const CMatch& m)
{
    // A press is fresh only on the tick the button goes down. The held state is stored on every
    // call, so one press is handled once.
    const bool held = g_window && g_window->mb_leftButton;
    const bool fresh = held && !g_leftWasHeld;
    g_leftWasHeld = held;
    if (!fresh || g_playerSelectMode != SELECT_NEW_BOWLER)
        return;
    // The mouse is turned into the dialog's client coordinates below the title bar, the frame the
    // boxes' positions are in.
    const int x = g_window->mi_mouseX - g_playerSelectDialog->mi_x;
    const int y = g_window->mi_mouseY - g_playerSelectDialog->mi_y - g_playerSelectDialog->mi_titleHeight;
    for (int r = 0; r < 11; ++r) {
        const CTickBox* box = g_playerSelectBoxes[r];
        // Only visible, disabled boxes count; enabled boxes take their own clicks.
        if (!box || !box->mb_visible || !box->mb_disabled || !box->contains(x, y))
            continue;
        setRefusal(bowlerRefusalText(m, r));
        logMessage("Player selection: row %d not offered: %s", r, g_refusal.c_str());
        return;
    }
}

}  // namespace

// Maps a selector item id to its view and caption, with captions chosen as multi-day, twenty-over
// or otherwise one-day. An unknown id returns false and leaves both outputs untouched.
bool playerSelectViewOfItem(int32_t itemId, int32_t matchType, int32_t mode, int32_t& view, std::string& caption)
{
    const bool multiDay = isMultiDayType(matchType);
    const bool twenty = isTwentyOverType(matchType);
    switch (itemId) {
    case 1: view = VIEW_BOWLING_SKILLS; caption = "Bowling Skills"; return true;
    case 2: view = VIEW_INNINGS_FIGURES; caption = "Innings Figures"; return true;
    case 7: view = VIEW_SPELL_FIGURES; caption = "Latest Spell Figures"; return true;
    case 3:
        view = VIEW_SEASON_STATS;
        caption = multiDay ? "First Class Seasonal Stats" : twenty ? "T20 Seasonal Stats" : "List-A Seasonal Stats";
        return true;
    case 4:
        view = VIEW_CAREER_STATS;
        caption = multiDay ? "First Class Career Stats" : twenty ? "T20 Career Stats" : "List-A Career Stats";
        return true;
    case 5:
        view = VIEW_INTL_SEASON_STATS;
        if (mode == kGameModeCustomSeries)
            caption = multiDay ? "Series Mode - Test Match Stats" : twenty ? "Series Mode - T20I Stats"
                                                                           : "Series Mode - ODI Stats";
        else
            caption = multiDay ? "Test Match Seasonal Stats" : twenty ? "T20I Seasonal Stats" : "ODI Seasonal Stats";
        return true;
    case 6: {
        view = VIEW_INTL_CAREER_STATS;
        // The twenty-over international caption is built from g_shortFormatName.
        char text[96];
        std::snprintf(text, sizeof text, "Int %s Career Stats", g_shortFormatName);
        caption = multiDay ? "Test Match Career Stats" : twenty ? text : "ODI Career Stats";
        return true;
    }
    default: return false;
    }
}

int32_t historyBlockOfView(int32_t view, int32_t matchType)
{
    // Career blocks are 0-5 and season blocks 6-11, with domestic before international and the
    // format as the group. The international season view of a one-day match gives 9 + 1 = 10.
    // Views without statistics give -1.
    const int32_t group = isMultiDayType(matchType) ? 0 : isTwentyOverType(matchType) ? 2 : 1;
    switch (view) {
    case VIEW_SEASON_STATS: return 6 + group;
    case VIEW_CAREER_STATS: return group;
    case VIEW_INTL_SEASON_STATS: return 9 + group;
    case VIEW_INTL_CAREER_STATS: return 3 + group;
    default: return -1;
    }
}

int32_t battingAverageBlock(int32_t matchType)
{
    // The career block whose batting average the list shows.
    switch (matchType) {
    case kMatchTest: return 3;
    case kMatchOdi: return 4;
    case kMatchT20i: return 5;
    case kMatchTwenty:
    case kMatchYouthTwenty: return 2;
    case kMatchFirstClass:
    case kMatchYouthMultiDay: return 0;
    default: return 1;
    }
}

CDialog* createPlayerSelectDialog(const CMatch& match, std::vector<CGUIObject*>& created)
{
    // Fixed, modal and hidden until openPlayerSelectDialog. Its content comes from
    // drawPlayerSelectDialog.
    g_playerSelectDialog = make<CDialog>(created, 209, 117, 812, 605, "Select Bowler");
    g_playerSelectDialog->mb_fixed = 1;
    g_playerSelectDialog->mb_modal = 1;
    g_playerSelectDialog->mb_visible = 0;
    g_playerSelectDialog->mf_drawContent = drawPlayerSelectDialog;
    g_playerSelectViewList = make<CDropDownListBox>(created, 515, 15, 230, 30, "Innings Figures");
    fillViews(*g_playerSelectViewList, match);
    // The selector shows the current view's item, then its caption is replaced by the view's
    // longer caption.
    g_playerSelectViewList->selectById(itemOfView(g_playerSelectView));
    std::string caption;
    int32_t view = 0;
    if (playerSelectViewOfItem(itemOfView(g_playerSelectView), match.mi_type, gameMode(), view, caption))
        g_playerSelectViewList->setCaption(caption.c_str());
    g_playerSelectDialog->addChild(g_playerSelectViewList);
    for (int i = 0; i < 11; ++i) {
        // Eleven radio boxes 25 pixels apart, one over each list row.
        g_playerSelectBoxes[i] = make<CTickBox>(created, 15, 65 + 25 * i, 490, 24);
        g_playerSelectBoxes[i]->mb_radio = 1;
        g_playerSelectDialog->addChild(g_playerSelectBoxes[i]);
    }
    // Hidden here; openPlayerSelectDialog shows it only in batsman mode when the choice asks for
    // it.
    g_playerSelectDeclareButton = make<CButton>(created, 600, 360, 100, 23, "Declare", "Close the innings");
    g_playerSelectDeclareButton->hide();
    g_playerSelectDialog->addChild(g_playerSelectDeclareButton);
    g_playerSelectConfirmButton = make<CButton>(created, 630, 525, 170, 27, "Confirm");
    g_playerSelectConfirmButton->mi_style = 4;
    g_playerSelectDialog->addChild(g_playerSelectConfirmButton);
    return g_playerSelectDialog;
}

void forgetPlayerSelectDialog()
{
    g_playerSelectDialog = nullptr;
    g_playerSelectConfirmButton = g_playerSelectDeclareButton = nullptr;
    g_playerSelectViewList = nullptr;
    for (CTickBox*& box : g_playerSelectBoxes)
        box = nullptr;
}

// Does nothing before the dialog has been created.
void openPlayerSelectDialog(const CPlayerChoice& choice)
{
    if (!g_playerSelectDialog)
        return;
    g_playerSelectMode = choice.mi_mode;
    g_selectedPlayerRow = choice.mi_selected;
    g_preselectedPlayerRow = choice.mi_preselected;
    g_refusal.clear();
    // A button still held from what opened the dialog is no press on it.
    g_leftWasHeld = g_window && g_window->mb_leftButton;
    g_playerSelectDialog->setCaption(choice.mi_mode == SELECT_NEW_BOWLER ? "Select New Bowler"
                                                                         : "Select Next Batsman");
    // Each box's tick and enabled state come straight from the choice.
    for (int i = 0; i < 11; ++i) {
        g_playerSelectBoxes[i]->mb_checked = choice.mb_ticked[i];
        enableWidget(g_playerSelectBoxes[i], choice.mb_enabled[i] != 0);
    }
    showWidget(g_playerSelectDeclareButton, choice.mi_mode == SELECT_NEXT_BATSMAN && choice.mb_declareShown);
    showWidget(g_playerSelectViewList, choice.mi_mode == SELECT_NEW_BOWLER);
    logMessage("Player selection opened: mode %d, row %d marked, row %d due", choice.mi_mode, choice.mi_selected,
               choice.mi_preselected);
    g_playerSelectDialog->show();
}

void buildPlayerSelectContent(CDrawList& list, const CMatch& match, int x, int y)
{
    if (g_playerSelectMode == SELECT_NEW_BOWLER)
        buildBowlerList(list, match, x, y);
    else
        buildBatsmanList(list, match, x, y);
}

void drawPlayerSelectDialog()
{
    const CMatch* match = watchedMatch();
    if (!match || !g_playerSelectDialog)
        return;
    // One list reused for every frame, emptied before it is rebuilt at the dialog's position.
    static CDrawList content;
    content.clear();
    buildPlayerSelectContent(content, *match, g_playerSelectDialog->mi_x, g_playerSelectDialog->mi_y);
    content.render();
}

void handlePlayerSelectDialog(const CSelectKeys& keys)
{
    CMatch* m = watchedMatch();
    if (!m || !g_playerSelectDialog)
        return;

    // A view chosen in the selector ends the tick.
    if (g_playerSelectViewList && g_playerSelectViewList->mi_mode == DROPDOWN_PICKED) {
        int32_t view = 0;
        std::string caption;
        const bool known =
            playerSelectViewOfItem(g_playerSelectViewList->getSelectedId(), m->mi_type, gameMode(), view, caption);
        // Closing shows the item's own text; the view's caption goes over it.
        g_playerSelectViewList->close();
        if (known) {
            g_playerSelectView = view;
            g_playerSelectViewList->setCaption(caption.c_str());
        }
        return;
    }

    // Key 0 moves the selection up and key 1 down. Key 2 confirms, like the Confirm button.
    if (pressed(keys, 0))
        stepSelection(-1);
    if (pressed(keys, 1))
        stepSelection(+1);

    const bool confirm = takeClick(g_playerSelectConfirmButton) || pressed(keys, 2);
    if (confirm) {
        if (g_playerSelectMode == SELECT_NEW_BOWLER) {
            // The bowler already due is checked too: one who may not bowl
            // would only bring the same prompt back at the next ball.
            if (confirmNewBowler(*m, g_selectedPlayerRow, g_preselectedPlayerRow)) {
                closeDialog();
                promptPendingBatsman();
                return;
            }
            // A refused bowler keeps the dialog open and shows the reason.
            setRefusal(bowlerRefusalText(*m, g_selectedPlayerRow));
            logMessage("Player selection: row %d refused: %s", g_selectedPlayerRow, g_refusal.c_str());
        } else if (confirmNextBatsman(*m, g_selectedPlayerRow)) {
            closeDialog();
            return;
        }
    }

    // Checked before the box clicks, so a press on a row not offered shows its reason on the same
    // tick.
    explainRowNotOffered(*m);
    // A click selects its row, clears any refusal and unticks the other enabled boxes. Disabled
    // boxes keep their ticks.
    for (int r = 0; r < 11; ++r) {
        if (!takeClick(g_playerSelectBoxes[r]))
            continue;
        g_selectedPlayerRow = r;
        setRefusal(std::string());
        for (int k = 0; k < 11; ++k)
            if (rowEnabled(k))
                g_playerSelectBoxes[k]->mb_checked = k == r ? 1 : 0;
    }

    // Acts only if declareInnings succeeds. It then takes the play controls off screen, shows the
    // next stage button, posts the declaration and resets the dialog without going through
    // closeDialog.
    if (takeClick(g_playerSelectDeclareButton) && m->declareInnings()) {
        enableWidget(g_mainButton, false);
        showWidget(g_mainButton, false);
        enableWidget(g_declareButton, false);
        enableWidget(g_changeBowlerButton, false);
        enableWidget(g_leaveMatchButton, false);
        showWidget(g_leaveMatchButton, false);
        enableWidget(g_autoplayButton, false);
        showWidget(g_nextStageButton, true);
        enableWidget(g_nextStageButton, true);
        postMatchMessage(0, kMessageDeclared, 0);
        g_playerSelectDialog->reset();
    }
}

#pragma once
// The match screen's player selection dialog: the bowler of the next over or
// the next batsman, chosen from the eleven rows of the side with their
// figures. The prompts of the match day open it; a confirmed choice goes to
// the match through the match day's confirmations.

#include <cstdint>
#include <string>
#include <vector>

class CButton;
class CDialog;
class CDrawList;
class CDropDownListBox;
class CGUIObject;
class CTickBox;
struct CMatch;
struct CPlayerChoice;

// The figures shown beside the bowlers.
enum : int32_t {
    VIEW_BOWLING_SKILLS = 401,
    VIEW_INNINGS_FIGURES = 402,
    VIEW_SEASON_STATS = 404,
    VIEW_CAREER_STATS = 405,
    VIEW_INTL_SEASON_STATS = 406,
    VIEW_INTL_CAREER_STATS = 407,
    VIEW_SPELL_FIGURES = 408,
};

extern CDialog* g_playerSelectDialog;
extern CTickBox* g_playerSelectBoxes[11];
extern CButton* g_playerSelectConfirmButton;
extern CButton* g_playerSelectDeclareButton;
extern CDropDownListBox* g_playerSelectViewList;

// SELECT_NEW_BOWLER or SELECT_NEXT_BATSMAN.
extern int32_t g_playerSelectMode;
// The bowlers' figures; kept for the whole run of the program.
extern int32_t g_playerSelectView;
// The row chosen and the one the bowler prompt preselected.
extern int32_t g_selectedPlayerRow;
extern int32_t g_preselectedPlayerRow;

// Makes the hidden dialog with its children for the match, appending every
// widget made to `created` (the screen deletes them on leave).
CDialog* createPlayerSelectDialog(const CMatch& match, std::vector<CGUIObject*>& created);
// Forgets the widgets (after the screen deleted them).
void forgetPlayerSelectDialog();
// Opens the dialog on a prompt's choice.
void openPlayerSelectDialog(const CPlayerChoice& choice);

// What a selector item chooses: the view and the caption the closed selector
// shows, by match type and game mode. False (nothing chosen) for another id.
bool playerSelectViewOfItem(int32_t itemId, int32_t matchType, int32_t gameMode, int32_t& view,
                            std::string& caption);
// The statistics block of a player that a statistics view reads for a match
// type; -1 for a view that reads none.
int32_t historyBlockOfView(int32_t view, int32_t matchType);
// The block whose batting average the batting list shows for a match type.
int32_t battingAverageBlock(int32_t matchType);

// The dialog's content at its top-left corner (x, y) for the watched match.
void buildPlayerSelectContent(CDrawList& list, const CMatch& match, int x, int y);
// The content callback: the content built and painted.
void drawPlayerSelectDialog();

// The keys the dialog reads, each true once per press.
struct CSelectKeys {
    bool (*pressed)(int key) = nullptr;  // 0 Up, 1 Down, 2 Return
};
// One tick of input while the dialog is open.
void handlePlayerSelectDialog(const CSelectKeys& keys);

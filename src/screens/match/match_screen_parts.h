#pragma once
// What the match screen's own files (match_screen*.cpp) share among
// themselves and with nobody else: the key codes and latches, the tick's
// redraw request, the widgets enter creates, the widget building enter calls
// and the watch options' row places.

#include <cstdint>
#include <vector>

class CGUIObject;
struct CMatch;

namespace matchscreen {

// Key scan codes and the latches of the keys that act once per press.
constexpr int kKeyEscape = 1;
constexpr int kKeyQ = 16;
constexpr int kKeyP = 25;
constexpr int kKeyEnter = 28;
constexpr int kKeySpace = 57;
constexpr int kKeyUp = 200;
constexpr int kKeyLeft = 203;
constexpr int kKeyRight = 205;
constexpr int kKeyDown = 208;
enum Latch { kLatchEscape, kLatchSpace, kLatchP, kLatchRight, kLatchEnter, kLatchQ, kLatchUp, kLatchDown, kLatchCount };

// Set during a logic tick when the screen is to be drawn again at its end.
inline bool g_redrawRequested = false;

// A classic match's leave button asked whether to leave.
inline bool g_leaveQuestionOpen = false;

// Everything enter created, deleted by leave.
inline std::vector<CGUIObject*> g_created;

// A widget that is there and shown.
bool visible(const CGUIObject* w);

// The keys (match_screen_input.cpp): a key held; a key held with its latch
// armed, which disarms the latch; the right button likewise.
bool keyHeld(int code);
bool keyPressed(int code, Latch latch);
bool rightPressed();
void switchScreen(int id);

// The screen's widgets and dialogs, made by enter (match_screen_widgets.cpp).
void createDialogs(const CMatch& m);
void createScreenWidgets(const CMatch& m);
void addWidgets();

// The watch options' rows and buttons stand this much lower than a first row
// touching the title bar's bottom edge would, so that the bar does not cut it.
constexpr int kWatchOptionsDrop = 5;
// The y of watch option row k (0..11) in the dialog; its caption is drawn
// 26 pixels lower (match_screen_watch_options.cpp).
int watchOptionRowY(int k);
void drawWatchOptionsDialog();

} // namespace matchscreen

#pragma once
// The records screen (id 131) and the records table it draws, which the
// country and club screens draw too: one record table of one records store.

#include <cstdint>

#include "app/application.h"
#include "gui/buttons.h"
#include "gui/draw_list.h"

struct CRecordsBasin;

// The store drawn; the records screen sets it from g_recordsBasin (the
// navigation globals), the country and club screens to their own stores.
extern CRecordsBasin* g_shownRecordsBasin;
extern CDrawList g_recordsDrawList;
extern CWidgetBlock g_recordsWidgets;
extern CHeader* g_recordsTitle;

// The global store of a basin code: 1 first class, 2 Test, 3 List-A, 7
// domestic twenty-over, 8 twenty-over international, any other the ODI store.
CRecordsBasin* globalRecordsBasin(int32_t code);
// Basin code and kind of a records hot link (1000 x code + kind); a value
// outside the codes' ranges gives code 0 and kind 0.
void decodeRecordsLink(int32_t value, int32_t* code, int32_t* kind);
// Selects the store and the table and switches to the records screen.
void openRecordsScreen(int32_t code, int32_t kind);
// The records hot link: decodes the value, then openRecordsScreen.
void openRecordsLink(int32_t value);

// Appends the table of g_recordsKind from g_shownRecordsBasin to the list;
// with recordsScreen set also the date, heading and store subtitle. Always
// empties the records screen's own list first.
void drawRecordsTable(CDrawList& list, bool recordsScreen);

// The heading of a kind on the records screen, null for an unknown kind.
const char* recordsKindHeading(int32_t kind);

void recordsScreen_enter();
void recordsScreen_draw();
void recordsScreen_overlay();
void recordsScreen_leave();

CScreenRecord recordsScreenRecord();

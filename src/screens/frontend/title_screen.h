#pragma once
// The title screen (103), the first screen of every run. This stand-in shows
// the skin's background, the title picture and the version line; its
// buttons come with the widget toolkit.

#include "app/application.h"
#include "gui/draw_list.h"

class CSkinSet;

CScreenRecord titleScreenRecord(CSkinSet* skin, CWidgetBlock* navigationPanel);

// The title picture and draw list.
extern CSprite g_titlePicture;
extern CDrawList g_titleDrawList;
extern CWidgetBlock g_titleWidgets;

#pragma once
// The blank screen (100): a black page without widgets.

#include "app/application.h"

CScreenRecord blankScreenRecord();

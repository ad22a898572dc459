#pragma once
// The blank screen (100): registered with callbacks that all do nothing.

#include "app/application.h"

CScreenRecord blankScreenRecord();

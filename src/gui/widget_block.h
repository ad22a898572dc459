#pragma once
// A screen's block of widgets.
#include "gui/widget.h"

#pragma once
// What the last runOctoberCareer asked of the shell, oldest first: screen
// switches, pop-ups, redraws.

#include <vector>

#include "world/shell_seam.h"

const std::vector<ShellRequest>& lastCareerRunRequests();

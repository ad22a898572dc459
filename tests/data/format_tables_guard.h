#pragma once
// Keeps the format tables the match code selects for a match type (the
// current field setups, and the bowling plans with their counts) and puts
// them back: a match of another type leaves them selected for its own.
#include <cstdint>
#include <vector>

#include "data/helpers.h"
#include "data/tables.h"

struct FormatTablesGuard {
    FormatTablesGuard() = default;
    FormatTablesGuard(const FormatTablesGuard&) = delete;
    FormatTablesGuard& operator=(const FormatTablesGuard&) = delete;
    ~FormatTablesGuard()
    {
        g_curFieldSetups = setups;
        for (int c = 0; c < 3; ++c) {
            g_curBowlPlans[c] = plans[c];
            g_curBowlPlanCounts[c] = counts[c];
        }
    }

    std::vector<CFieldSetup>* setups = g_curFieldSetups;
    std::vector<CBowlPlan>* plans[3] = {g_curBowlPlans[0], g_curBowlPlans[1], g_curBowlPlans[2]};
    int32_t counts[3] = {g_curBowlPlanCounts[0], g_curBowlPlanCounts[1], g_curBowlPlanCounts[2]};
};

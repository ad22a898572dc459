/*
 * Adds an item to the rankings filter drop-down when the list exists.
 */
#include "gui/lists.h"

CDropDownListBox* g_rankingsFilterList = nullptr;

void addRankingsFilterItem(const char* text, int id)
{
    if (g_rankingsFilterList != nullptr)
        g_rankingsFilterList->addItem(text, id);
}

// The field editor's rules (see field_editing.h).

#include "match/field_editing.h"

#include <cstdio>

#include "data/places.h"
#include "data/tables.h"
#include "platform/log.h"

namespace {

void setName(CFieldSetup& setup, const char* name)
{
    // Snprintf cuts the name to the field and always writes the terminator; a null name is stored
    // as empty.
    std::snprintf(setup.ms_name, sizeof setup.ms_name, "%s", name ? name : "");
}

// Marks the working setup as user-made, gives it an id one above the highest in the table, appends
// a copy and makes it the ball's field.
void appendUserField(CFieldSetup& working, std::vector<CFieldSetup>& table, int32_t& ballField)
{
    working.mb_userSetup = 1;
    // The id is set before push_back so that the copy stored in the table carries it too.
    working.mi_id = nextFieldSetupId(table);
    table.push_back(working);
    ballField = working.mi_id;
}

}  // namespace

const CFieldingPosition* fieldingPositionOf(int32_t index)
{
    // A negative or past-the-end index yields null, and callers then treat the slot as having no
    // position.
    if (index < 0 || static_cast<size_t>(index) >= db_fieldingPositions.size())
        return nullptr;
    return &db_fieldingPositions[static_cast<size_t>(index)];
}

int countLegBehindSquare(const CFieldSetup& setup)
{
    int count = 0;
    for (int32_t index : setup.mi_positions) {
        const CFieldingPosition* p = fieldingPositionOf(index);
        if (p && p->mb_legBehindSquare)
            ++count;
    }
    return count;
}

int fieldSlotAt(const CFieldSetup& setup, int x, int y)
{
    for (int slot = 0; slot < 9; ++slot) {
        const CFieldingPosition* p = fieldingPositionOf(setup.mi_positions[slot]);
        // A hit must lie strictly within 8 units each way, so a click exactly 8 away misses; on
        // overlaps the lowest slot wins.
        if (p && p->mi_x - 8 < x && x < p->mi_x + 8 && p->mi_y - 8 < y && y < p->mi_y + 8)
            return slot;
    }
    return -1;
}

int32_t fieldDropPosition(int x, int y)
{
    int32_t exact = -1;
    // When several positions share the exact point, the last one in the table wins.
    for (size_t j = 0; j < db_fieldingPositions.size(); ++j)
        if (db_fieldingPositions[j].mi_x == x && db_fieldingPositions[j].mi_y == y)
            exact = static_cast<int32_t>(j);
    if (exact >= 0)
        return exact;
    // Otherwise the nearest position by squared distance is chosen, computed in long long to avoid
    // int overflow. Ties go to the lower index, and an empty table returns 0.
    int32_t best = 0;
    long long bestDistance = -1;
    for (size_t j = 0; j < db_fieldingPositions.size(); ++j) {
        const long long dx = db_fieldingPositions[j].mi_x - x;
        const long long dy = db_fieldingPositions[j].mi_y - y;
        const long long d = dx * dx + dy * dy;
        if (bestDistance < 0 || d < bestDistance) {
            bestDistance = d;
            best = static_cast<int32_t>(j);
        }
    }
    return best;
}

void dropFielder(CFieldSetup& setup, int slot, int32_t position, uint8_t& modified)
{
    if (slot < 0 || slot > 8)
        return;
    // A position already held by another slot is swapped with this slot's position, so the set of
    // positions stays the same and modified is left alone.
    for (int other = 0; other < 9; ++other) {
        if (setup.mi_positions[other] == position) {
            setup.mi_positions[other] = setup.mi_positions[slot];
            setup.mi_positions[slot] = position;
            return;
        }
    }
    setup.mi_positions[slot] = position;
    modified = 1;
}

int32_t fieldSetupIndexOfId(const std::vector<CFieldSetup>& table, int32_t id)
{
    for (size_t i = 0; i < table.size(); ++i)
        if (table[i].mi_id == id)
            return static_cast<int32_t>(i);
    return -1;
}

int32_t nextFieldSetupId(const std::vector<CFieldSetup>& table)
{
    // An empty table gives 0; ids 0, 4 and 2 give 5.
    int32_t next = 0;
    for (const CFieldSetup& s : table)
        if (s.mi_id >= next)
            next = s.mi_id + 1;
    return next;
}

void createNewUserField(CFieldSetup& working, std::vector<CFieldSetup>& table, int32_t& ballField)
{
    setName(working, "New field");
    std::snprintf(working.ms_description, sizeof working.ms_description, "%s", "User created");
    appendUserField(working, table, ballField);
}

bool finishFieldEditing(CFieldSetup& working, const char* name, uint8_t& modified,
                        std::vector<CFieldSetup>& table, int32_t& ballField)
{
    // A field with too many leg-side fielders behind square is refused, and nothing changes, not
    // even the name.
    if (countLegBehindSquare(working) > kMaxLegBehindSquare)
        return false;
    setName(working, name);
    if (modified) {
        // Only a user setup whose id is found among user setups in the table is overwritten; an
        // edited built-in field is saved as a new user field.
        const int32_t index = working.mb_userSetup ? fieldSetupIndexOfId(table, working.mi_id) : -1;
        if (index >= 0 && table[static_cast<size_t>(index)].mb_userSetup) {
            logMessage("Updating user field....");
            table[static_cast<size_t>(index)] = working;
            ballField = working.mi_id;
        } else {
            logMessage("New field has been created....");
            appendUserField(working, table, ballField);
        }
    }
    // Modified is cleared on every accepted finish, so an immediate second call saves nothing.
    modified = 0;
    return true;
}

// Field-setup services of the match engine: the ground-view places of a
// setup's fielders, the close-catcher and restriction counts, and the
// removal of a user's temporary setups.

#include "match/bowl_plan.h"

#include <bit>
#include <cstdint>

#include "data/places.h"
#include "data/tables.h"
#include "platform/log.h"

namespace {

// The fielding position of a slot of a setup in the current table; null when
// the setup, the slot or the position lies outside its table.
const CFieldingPosition* slotPosition(int setupIndex, int slot)
{
    if (!g_curFieldSetups || setupIndex < 0 || static_cast<size_t>(setupIndex) >= g_curFieldSetups->size())
        return nullptr;
    if (slot < 0 || slot > 8)
        return nullptr;
    int32_t index = (*g_curFieldSetups)[static_cast<size_t>(setupIndex)].mi_positions[slot];
    if (index < 0 || static_cast<size_t>(index) >= db_fieldingPositions.size())
        return nullptr;
    return &db_fieldingPositions[static_cast<size_t>(index)];
}

constexpr bool isCloseCatchingCode(int32_t code)
{
    return code == 12 || (code >= 14 && code <= 20) || (code >= 22 && code <= 29) || (code >= 31 && code <= 36);
}

// The close-catching codes 0..36 as one bit each.
constexpr uint64_t closeCatchingMask()
{
    uint64_t mask = 0;
    for (int32_t code = 0; code <= 36; ++code)
        if (isCloseCatchingCode(code))
            mask |= uint64_t{1} << code;
    return mask;
}

} // namespace

int fieldSetupPositionX(bool mirror, int setupIndex, int slot)
{
    const CFieldingPosition* position = slotPosition(setupIndex, slot);
    if (!position)
        return 0;
    return mirror ? 782 - position->mi_x : position->mi_x;
}

int fieldSetupPositionY(int setupIndex, int slot)
{
    const CFieldingPosition* position = slotPosition(setupIndex, slot);
    return position ? position->mi_y : 0;
}

bool fieldHasPosition(const CFieldSetup& setup, int32_t code)
{
    for (int32_t position : setup.mi_positions) {
        if (position == code)
            return true;
    }
    return false;
}

int countCloseFielders(const CFieldSetup& setup)
{
    // Each close-catching place counts once, however often the setup names
    // it (the engine asks for this every ball).
    uint64_t present = 0;
    for (int32_t position : setup.mi_positions) {
        if (position >= 0 && position <= 36)
            present |= uint64_t{1} << position;
    }
    return std::popcount(present & closeCatchingMask());
}

int countRestrictedFielders(const CFieldSetup& setup)
{
    int count = 2; // the wicket-keeper and the bowler
    for (int32_t index : setup.mi_positions) {
        if (index >= 0 && static_cast<size_t>(index) < db_fieldingPositions.size() &&
            db_fieldingPositions[static_cast<size_t>(index)].mb_restricted == 1)
            ++count;
    }
    return count;
}

bool isTemporaryFieldSetup(const CFieldSetup& setup)
{
    return setup.mi_valueSum == kTemporaryFieldSetupMark;
}

int removeTemporaryFieldSetups(std::vector<CFieldSetup>& table)
{
    int removed = 0;
    size_t i = 0;
    while (i < table.size()) {
        if (isTemporaryFieldSetup(table[i])) {
            logMessage("found a field setup that we can delete %d", static_cast<int>(i));
            table.erase(table.begin() + static_cast<std::ptrdiff_t>(i));
            ++removed;
        } else {
            ++i;
        }
    }
    return removed;
}

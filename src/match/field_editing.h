#pragma once
// The field editor's rules on a working copy of a field setup: fielders
// picked and dropped on ground-view positions (a drop on another fielder
// swaps the two), at most two fielders behind square on the leg side, and
// the working copy kept as a user field of the format group's setup table.
// User fields get ids one above the largest in the table, so an id is never
// given twice even after temporary fields are removed; a plan's ball names
// its field by that id.

#include <cstdint>
#include <vector>

struct CFieldSetup;
struct CFieldingPosition;

// The most fielders a field may place behind square on the leg side.
constexpr int kMaxLegBehindSquare = 2;

// The fielding position at the index of db_fieldingPositions; null for an
// index outside the table.
const CFieldingPosition* fieldingPositionOf(int32_t index);
// Fielders of the setup on positions behind square on the leg side.
int countLegBehindSquare(const CFieldSetup& setup);
// The first slot 0..8 whose position lies within 8 pixels (exclusive) of the
// ground-view point in both x and y; -1 for none.
int fieldSlotAt(const CFieldSetup& setup, int x, int y);
// The position a fielder dropped at the point takes: the last position at
// exactly the point, else the nearest (the first of equal distances), else 0.
int32_t fieldDropPosition(int x, int y);
// Puts slot's fielder on the position: exchanged with the first slot already
// there (no change to the set of nine), else moved (`modified` set).
void dropFielder(CFieldSetup& setup, int slot, int32_t position, uint8_t& modified);

// The index in the table of the setup with this id; -1 for none.
int32_t fieldSetupIndexOfId(const std::vector<CFieldSetup>& table, int32_t id);
// One above the largest id in the table (0 for an empty table).
int32_t nextFieldSetupId(const std::vector<CFieldSetup>& table);

// "Create New Field": the working copy becomes the user field "New field" and
// is appended; `ballField` takes its id.
void createNewUserField(CFieldSetup& working, std::vector<CFieldSetup>& table, int32_t& ballField);
// "Done": refused (false, nothing changed) with more than two fielders behind
// square on the leg side. Otherwise the name is copied in and, when the
// field was modified, a user field already in the table (found by its id) is
// overwritten, anything else appended as a new user field; `ballField` takes
// the kept field's id; `modified` is cleared.
bool finishFieldEditing(CFieldSetup& working, const char* name, uint8_t& modified,
                        std::vector<CFieldSetup>& table, int32_t& ballField);

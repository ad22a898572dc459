#pragma once
// The cell texts of the player dialog's statistics tables: one history block
// as the batting and fielding columns or as the bowling columns, with "-" for
// an average, strike rate or economy that has nothing behind it and "%d*"
// for a high score not out.

#include <array>
#include <string>

struct CHistoryRecord;

// "Mat", "Inn", "NO's", "Runs", "HS", "Ave", "100s", "50s", "4s", "6s",
// "Ca", "St".
std::array<std::string, 12> battingStatCells(const CHistoryRecord& block);
// "Ov", "Ru", "Wi", "Ave", "BBI", "BBM", "4/5", "5/10", "SR", "Econ".
std::array<std::string, 10> bowlingStatCells(const CHistoryRecord& block);

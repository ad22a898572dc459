#pragma once
// Records of the competition tables that other records copy: the playing
// conditions of a competition, one entry per match day.

#include <cstddef>
#include <cstdint>

#include "data/date.h"

class ByteReader;
class ByteWriter;

// The playing conditions of one match day of a competition. Of the six times
// of day only the minute and the hour are used.
struct CPlayingConditions {
    int32_t mi_competition = 0;
    int32_t mi_second = 0;             // read and stored; nothing reads it
    CDate mc_startOfPlay;
    CDate mc_lunch;
    CDate mc_endOfLunch;
    CDate mc_tea;
    CDate mc_endOfTea;
    CDate mc_closeOfPlay;
    int32_t mi_maxBowlerOvers = 0;     // most overs one bowler may bowl in an innings
    int32_t mi_oversInDay = 0;         // overs to be bowled in a day
    int32_t mi_oversDeductedAtChange = 0; // overs taken off the day at a change of innings
    int32_t mi_further = 0;            // read and stored; nothing reads it
    int32_t mi_newBallOvers = 0;       // overs after which a new ball is due

    // Zeroes the six times of day entirely and keeps every other member.
    void clear();
};

// The record's image as matches and saves store it.
constexpr size_t kPlayingConditionsImageSize = 244;
void writePlayingConditions(ByteWriter& w, const CPlayingConditions& c);
void readPlayingConditions(ByteReader& r, CPlayingConditions& c);

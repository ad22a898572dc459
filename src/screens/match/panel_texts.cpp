// The texts, scales and mappings of the match screen's panels, and their
// shared look-ups.

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/application.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/match_day_globals.h"
#include "match/match_texts.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"

namespace panels {

const CPlayer& playerOf(int32_t index)
{
    // Any index that checkPlayerIndex leaves outside db_players yields one shared
    // default-constructed player, so callers can read its names without a check.
    static const CPlayer kNobody;
    const int32_t checked = checkPlayerIndex(index);
    if (checked < 0 || static_cast<size_t>(checked) >= db_players.size())
        return kNobody;
    return db_players[static_cast<size_t>(checked)];
}

int32_t slotAtPosition(const CInnings& innings, int32_t position)
{
    // Both the position and the slot it holds must lie in 0..10; anything else gives -1.
    if (position < 0 || position > 10)
        return -1;
    const int32_t slot = innings.mi_battingOrder[position];
    return slot >= 0 && slot <= 10 ? slot : -1;
}

const CBattingRecord* lineAtPosition(const CInnings& innings, int32_t position)
{
    const int32_t slot = slotAtPosition(innings, position);
    // Null when the position holds no valid slot, and callers then skip the row.
    return slot < 0 ? nullptr : &innings.mc_batting[slot];
}

const CGround* groundOf(const CMatch& match)
{
    // Null when no grounds are loaded or the match's ground index is out of range.
    if (db_grounds.empty())
        return nullptr;
    const int32_t index = getGroundIndex(match.mi_ground);
    if (index < 0 || static_cast<size_t>(index) >= db_grounds.size())
        return nullptr;
    return &db_grounds[static_cast<size_t>(index)];
}

}  // namespace panels

const char* aggressionWord(float a)
{
    // The bands are half-open: 59.9 is Normal, 60 is Aggressive, and anything from 80 up is All
    // out attack.
    if (a < 20.0f)
        return "Ultra Defensive";
    if (a < 40.0f)
        return "Defensive";
    if (a < 60.0f)
        return "Normal";
    if (a < 80.0f)
        return "Aggressive";
    return "All out attack";
}

int confidenceBoxesLit(float confidence)
{
    int lit = 0;
    // Counts how many of the thresholds 0, 2, 4, 6 and 8 are reached. So 5.0 lights three boxes, 8
    // or more lights all five, and a negative value lights none.
    for (int k = 0; k < 5; ++k)
        if (confidence >= static_cast<float>(2 * k))
            ++lit;
    return lit;
}

std::string ordinalText(int32_t n)
{
    const int32_t tens = n % 100;
    const char* suffix = "th";
    // Eleven to nineteen in each hundred take th: 11th and 112th, but 21st and 102nd.
    if (tens < 10 || tens > 19) {
        switch (n % 10) {
        case 1: suffix = "st"; break;
        case 2: suffix = "nd"; break;
        case 3: suffix = "rd"; break;
        default: break;
        }
    }
    char text[32];
    std::snprintf(text, sizeof text, "%d%s", n, suffix);
    return text;
}

void fieldDiagramPoint(int32_t x, int32_t y, int& dx, int& dy)
{
    // One pixel of the small pitch picture stands for 4.84 ground-view units.
    const double scale = static_cast<double>(4.84f);
    // x is shifted 15 pixels left after scaling, and both results are truncated toward zero: x
    // 1000 and y 500 give 191 and 103.
    dx = static_cast<int>(static_cast<float>(x / scale - 15.0));
    dy = static_cast<int>(static_cast<float>(y / scale));
}

bool fieldDiagramDots(int32_t fieldSetupId, int (&dx)[9], int (&dy)[9])
{
    // Fails when no field setups are loaded; otherwise all nine dots are filled from the setup's
    // index.
    if (!g_curFieldSetups || g_curFieldSetups->empty())
        return false;
    const int32_t index = getFieldSetupIndex(fieldSetupId);
    for (int k = 0; k < 9; ++k)
        fieldDiagramPoint(fieldSetupPositionX(false, index, k), fieldSetupPositionY(index, k), dx[k], dy[k]);
    return true;
}

int rainPicture(float rain)
{
    // Both 15 and 60 fall in the middle band, with the same bounds as rainWord, so picture and
    // words agree.
    if (rain > 60.0f)
        return 113;
    if (rain < 15.0f)
        return 111;
    return 112;
}

const char* rainWord(float rain)
{
    if (rain > 60.0f)
        return "Raining Hard";
    if (rain < 15.0f)
        return "Light Rain";
    return "Raining Steadily";
}

// The six pictures are the six weather types in order, and each word names
// its type as the toss screen and the forecasts do ("A very hot day" is
// "V.Hot" here), so the two screens never disagree about one reading.
const char* weatherWord(int picture)
{
    switch (picture) {
    case 105: return "Weather: V.Cloudy";
    case 106: return "Weather: Cloudy";
    case 107: return "Weather: Overcast";
    case 108: return "Weather: Sunny";
    case 109: return "Weather: V.Hot";
    case 110: return "Weather: Tropical";
    default: return "";
    }
}

int ballAgePicture(int32_t matchType, int32_t overs)
{
    int band = 5;
    // The bands are 0-9 overs, 10-19, 20-34, 35-49, 50-64 and 65 on. Multi-day types use the band
    // itself as the picture number. Other types use pictures 175 to 178, with every band from 3 up
    // giving 178. So 40 overs gives 178 in a one-day match and 3 in a Test.
    if (overs <= 9)
        band = 0;
    else if (overs <= 19)
        band = 1;
    else if (overs <= 34)
        band = 2;
    else if (overs <= 49)
        band = 3;
    else if (overs <= 64)
        band = 4;
    if (matchType == kMatchTest || matchType == kMatchFirstClass || matchType == kMatchYouthMultiDay)
        return band;
    return 175 + (band < 3 ? band : 3);
}

int outcomeTile(const CInningsSummary& ball)
{
    const int32_t outcome = ball.mi_fields[kSumOutcome];
    const int32_t runs = ball.mi_fields[kSumRuns];
    // The listed outcomes are checked before runs, so a no ball with runs still shows the no-ball
    // picture. Otherwise 1 to 6 runs give pictures 37 to 42, and outcome 0 with other runs gives
    // 36. Any remaining case gives -1, which the grid does not draw.
    switch (outcome) {
    case 298: return 65;    // bye
    case 180: return 60;    // no ball
    case 181: return 64;    // wide
    case 320: return 62;    // bowled
    case 330: return 61;    // lbw
    case 345: return 66;    // stumped
    case 400: return 63;    // caught
    case 490:
    case 491:
    case 492: return 67;    // run out
    default: break;
    }
    if (runs >= 1 && runs <= 6)
        return 36 + runs;
    if (outcome == 0)
        return 36;
    return -1;
}

std::string dismissalText(const CInnings& innings, const CBattingRecord& line)
{
    const int32_t code = line.mi_dismissal;
    if (code == kHowOutNotOut)
        return howOutShortText(kHowOutNotOut);
    const int32_t bowlerLine = line.mi_bowlerLine >= 0 && line.mi_bowlerLine <= 10 ? line.mi_bowlerLine : 0;
    const int32_t bowlerIndex = innings.mc_bowling[bowlerLine].mi_player;
    const char* bowler = panels::playerOf(bowlerIndex).ms_surname;
    char text[128];
    switch (code) {
    case kHowOutBowled:
        std::snprintf(text, sizeof text, "%s %s", "b", bowler);
        break;
    case kHowOutLbw:
        std::snprintf(text, sizeof text, "%s b %s", "lbw", bowler);
        break;
    case kHowOutStumped:
        std::snprintf(text, sizeof text, "st %s b %s", panels::playerOf(line.mi_fielder).ms_surname, bowler);
        break;
    case kHowOutCaught:
        // A catch taken by the bowler himself reads "c & b".
        if (bowlerIndex == line.mi_fielder)
            std::snprintf(text, sizeof text, "c & b %s", bowler);
        else
            std::snprintf(text, sizeof text, "c %s b %s", panels::playerOf(line.mi_fielder).ms_surname, bowler);
        break;
    case kHowOutRunOut:
        return "run out";
    // Codes without a text give an empty string.
    default:
        return "";
    }
    return text;
}

std::string boundariesText(int32_t fours, int32_t sixes)
{
    char text[64];
    // For example, 3 fours and 1 six read "(3 x 4, 1 x 6)", and neither gives an empty string.
    if (fours > 0 && sixes > 0)
        std::snprintf(text, sizeof text, "(%d x 4, %d x 6)", fours, sixes);
    else if (fours > 0)
        std::snprintf(text, sizeof text, "(%d x 4)", fours);
    else if (sixes > 0)
        std::snprintf(text, sizeof text, "(%d x 6)", sixes);
    else
        return "";
    return text;
}

void overLineNumbers(int32_t legalBalls, int32_t oversAllowed, int32_t& over, int32_t& length)
{
    // length is the overs allowed, or the completed overs if more. With no limit (0) and 45 balls,
    // both numbers are 7; with 120 balls of 20 overs, the line reads 20/20.
    length = oversAllowed > legalBalls / 6 ? oversAllowed : legalBalls / 6;
    // After the last ball of the innings no over is in progress: the line
    // stays on the last one ("Over 20/20", not "Over 21/20").
    over = std::min(legalBalls / 6 + 1, length);
}

float runRateOf(int32_t runs, int32_t balls)
{
    // No balls gives 0 instead of a division by zero; 45 runs from 27 balls gives 10.0.
    if (balls <= 0)
        return 0.0f;
    return static_cast<float>(runs) / static_cast<float>(balls) * 6.0f;
}

bool inningsOver(const CMatch& m, const CInnings& innings)
{
    // The overs limit ends an innings only when it is positive, so an unlimited innings ends only
    // by ten wickets or the end of the match.
    return innings.countWicketsFallen() >= 10 || (innings.mi_overs > 0 && innings.ballsLeft() <= 0) ||
           m.mi_state == kStateMatchOver;
}

bool shownRequiredRate(const CMatch& m, float& rate)
{
    rate = 0.0f;
    // Innings 1 is always taken as the chase. No rate is shown once it is over or its target is
    // reached, and a negative required rate shows as 0.
    const CInnings& chase = m.mc_innings[1];
    if (inningsOver(m, chase) || (chase.mi_target > 0 && chase.getTotal() >= chase.mi_target))
        return false;
    rate = std::max(m.getRequiredRunRate(), 0.0f);
    return true;
}

std::string shortPlayerName(int32_t player)
{
    const CPlayer& p = panels::playerOf(player);
    char text[64];
    // Uses the first name or the initials, by the player's naming-order flag.
    std::snprintf(text, sizeof text, "%s %s", p.isNamedFirstNameFirst() ? p.ms_firstName : p.ms_initials,
                  p.ms_surname);
    return text;
}

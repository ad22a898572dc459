// Numbers and words derived from a player's skills: ratings, roles, the
// composition count, the derived statistics and the short texts.

#include <cstdio>

#include "data/tables.h"
#include "people/player.h"

// Derives a player's ratings, roles, career averages and display texts from the skill and record
// fields of CPlayer. The batting rating without a weight argument reads g_battingAggressionWeight,
// which the playing-XI selection sets per format before its opener and batsman sorts. At its
// starting value of zero that rating is the batting skill scaled only by fitness. The morale word,
// and the injury text for a negative count, come from static buffers that the next call
// overwrites.
float g_battingAggressionWeight = 0.0f;

namespace {

// Mean of front foot, back foot, offside and onside.
float meanOfFour(const CPlayer& p)
{
    // The integer sum is divided once as a float, so the fraction survives: 61+62+60+58 = 241
    // gives 60.25.
    return static_cast<float>(p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside) / 4.0f;
}

const char* positionText(int32_t position)
{
    if (position >= 1 && position <= 2)
        return "Opener";
    if (position >= 3 && position <= 4)
        return "Top Order";
    if (position >= 5 && position <= 6)
        return "Middle Order";
    if (position >= 7 && position <= 9)
        return "Lower Order";
    if (position >= 10 && position <= 11)
        return "Tail Ender";
    return "?";
}

} // namespace

// ---------------------------------------------------------------------------
// Ratings

float CPlayer::getRating(int32_t kind) const
{
    // Keeper flag 1 rates by keeping-catching whatever the kind. Kinds 0..3 weight the shot skills
    // against aggression; any other kind counts batting as 0, so bowling mostly decides.
    if (mi_keeper == 1)
        return static_cast<float>(mi_keepingCatching);
    float bat;
    float w;
    switch (kind) {
    case 0: w = 0.8f; break;
    case 1: w = 0.95f; break;
    case 2: w = 0.72f; break;
    case 3: w = 0.55f; break;
    default: w = -1.0f; break;
    }
    if (w < 0.0f)
        bat = 0.0f;
    else
        bat = meanOfFour(*this) * w + static_cast<float>(mi_aggression) * (1.0f - w);
    const float bowl = static_cast<float>(mi_bowlSkill);
    // A side leading by more than 10 points wins outright, otherwise the two are averaged: bat 70
    // against bowl 55 returns 70, bat 60 against bowl 55 returns 57.5.
    if (bowl + 10.0f < bat)
        return bat;
    if (bowl > bat + 10.0f)
        return bowl;
    return (bat + bowl) * 0.5f;
}

float CPlayer::getAbility() const
{
    const int32_t sum = mi_frontFoot + mi_backFoot + mi_offside + mi_onside + mi_bowlSkill + mi_consistency +
                        mi_variation + mi_movement + mi_keepingCatching + mi_keepingMovement;
    // A sum of zero or less reads as 1; otherwise the result is a tenth of the sum, so skills
    // totalling 540 give 54.
    if (sum <= 0)
        return 1.0f;
    return static_cast<float>(sum) / 1000.0f * 100.0f;
}

int32_t CPlayer::getBattingRating(int32_t player)
{
    return getBattingRating(player, g_battingAggressionWeight);
}

// Blends aggression into the six-skill batting mean by the weight, takes 35 off a player of
// aggression 50 or less when the weight is at least 0.45, then cuts 15% below fitness 75 or 5%
// below 90 and truncates. Skill 60, aggression 40, weight 0.45, fitness 80: 0.45·40 + 0.55·60 =
// 51, less 35 is 16, times 0.95 is 15.2, giving 15.
int32_t CPlayer::getBattingRating(int32_t player, float aggressionWeight)
{
    if (!isValidPlayer(player))
        return 0;
    const CPlayer& p = db_players[player];
    float r = p.getBattingSkill();
    const float w = aggressionWeight;
    if (w > 0.0f)
        r = w * static_cast<float>(p.mi_aggression) + (1.0f - w) * r;
    if (w >= 0.45f && p.mi_aggression <= 50)
        r = r - 35.0f;
    if (p.mf_fitness < 75.0f)
        r = r * 0.85f;
    else if (p.mf_fitness < 90.0f)
        r = r * 0.95f;
    return static_cast<int32_t>(r);
}

int32_t CPlayer::getBowlingRating(int32_t player)
{
    if (!isValidPlayer(player))
        return 0;
    const CPlayer& p = db_players[player];
    // Half of bowl skill plus consistency, truncated: 71 and 60 give 65.
    return static_cast<int32_t>(static_cast<float>(p.mi_bowlSkill + p.mi_consistency) * 0.5f);
}

float CPlayer::getMeanBattingSkill() const
{
    const int32_t sum = mi_frontFoot + mi_backFoot + mi_offside + mi_onside + mi_vsPace + mi_vsSpin;
    return static_cast<float>(sum) / 6.0f;
}

float CPlayer::getBattingSkill() const
{
    float sum = 0.0f;
    for (int32_t skill : {mi_frontFoot, mi_backFoot, mi_offside, mi_onside, mi_vsPace, mi_vsSpin})
        sum += static_cast<float>(skill);
    return sum / 6.0f;
}

// ---------------------------------------------------------------------------
// Roles

int32_t CPlayer::getRoleClass() const
{
    if (mi_roleOverride != -1) {
        // The override holds a role code; answer with the class it stands for.
        switch (mi_roleOverride) {
        // The codes map onto the classes the computed branch yields: 1, 10 and 12 to class 1, 2 to
        // 2, 14 and 15 to 3, and 21, 23 and 24 to 4; any other override is returned as the class
        // itself.
        case 1:
        case 10:
        case 12:
            return 1;
        case 2:
            return 2;
        case 14:
        case 15:
            return 3;
        case 21:
        case 23:
        case 24:
            return 4;
        default:
            return mi_roleOverride;
        }
    }
    if (mi_keeper == 1)
        return 2;
    // The batting mean is truncated first. The weaker skill must exceed 70% of the stronger...
    // rather, reach it, for class 3, else the stronger decides: batting 60 with bowling 40 is
    // class 1 (42 > 40), with bowling 45 class 3, and bowling 60 over batting 40 class 4.
    const float m = static_cast<float>(static_cast<int32_t>(getBattingSkill()));
    const float b = static_cast<float>(mi_bowlSkill);
    if (b >= m)
        return 0.7f * b > m ? 4 : 3;
    return 0.7f * m > b ? 1 : 3;
}

// Same thresholds as getRoleClass, so each code lands in the class that method maps it to, but the
// override is ignored. Batsmen split into 10 (first-class position below 3) and 1, bowlers into 21
// (bowling type above 4), 24 (type 1) and 23.
int32_t CPlayer::getRoleCode() const
{
    if (mi_keeper == 1)
        return 2;
    const float m = static_cast<float>(static_cast<int32_t>(getBattingSkill()));
    const float b = static_cast<float>(mi_bowlSkill);
    if (b < m) {
        if (0.7f * m <= b)
            return 14;
        return mi_fcPosition < 3 ? 10 : 1;
    }
    if (0.7f * b <= m)
        return 15;
    if (mi_bowlingType > 4)
        return 21;
    if (mi_bowlingType == 1)
        return 24;
    return 23;
}

void CPlayer::addToComposition(CPlayerComposition& c) const
{
    if (mi_roleOverride != -1) {
        switch (mi_roleOverride) {
        case 10: ++c.mi_openers; break;
        case 12: ++c.mi_batsmen; break;
        case 2: ++c.mi_keepers; break;
        case 14: ++c.mi_allRounders; break;
        case 24: ++c.mi_seamers; break;
        default: break; // 21 and any other code count nowhere
        }
        return;
    }
    // Without an override, class 1 splits into openers and batsmen by first-class position below
    // 3, and class 4 into spinners (bowling type above 4) and seamers.
    switch (getRoleClass()) {
    case 1:
        if (mi_fcPosition < 3)
            ++c.mi_openers;
        else
            ++c.mi_batsmen;
        break;
    case 2: ++c.mi_keepers; break;
    case 3: ++c.mi_allRounders; break;
    case 4:
        if (mi_bowlingType > 4)
            ++c.mi_spinners;
        else
            ++c.mi_seamers;
        break;
    default: break;
    }
}

// ---------------------------------------------------------------------------
// Statistics

void CPlayer::recalcCareerAverages()
{
    // Each of the twelve blocks is visited once, each career block followed by its season block.
    static const int order[12] = {0, 6, 3, 9, 4, 10, 1, 7, 2, 8, 5, 11};
    for (int k : order) {
        CHistoryRecord& r = mc_stats[k];
        r.calcBattingAverage();
        // A block without balls faced gets -1 and one without wickets gets kNoFigure, so neither
        // figure divides by zero.
        r.mf_runsPerBall =
            r.mi_ballsFaced < 1 ? -1.0f : static_cast<float>(r.mi_runs) / static_cast<float>(r.mi_ballsFaced);
        r.calcBowlingAverage();
        r.calcEconomyRate();
        r.mf_bowlingStrikeRate = r.mi_wickets > 0
                                     ? static_cast<float>(r.mi_ballsBowled) / static_cast<float>(r.mi_wickets)
                                     : kNoFigure;
    }
}

// ---------------------------------------------------------------------------
// Texts

const char* CPlayer::getFirstClassPositionText() const
{
    return positionText(mi_fcPosition);
}

const char* CPlayer::getLimitedPositionText() const
{
    return positionText(mi_loPosition);
}

const char* CPlayer::getBowlingTypeCode() const
{
    static const char* const right[7] = {"-", "RF", "RFM", "RMF", "RM", "OS", "LS"};
    static const char* const left[7] = {"-", "LF", "LFM", "LMF", "LM", "SLA", "CHI"};
    if (mi_keeper == 1)
        return "WK";
    // Types outside 0..6 show a single space; arm 1 picks the left-arm table, any other value the
    // right-arm one.
    if (mi_bowlingType < 0 || mi_bowlingType > 6)
        return " ";
    return mi_bowlingArm == 1 ? left[mi_bowlingType] : right[mi_bowlingType];
}

const char* CPlayer::getBowlingTypeText() const
{
    static const char* const right[7] = {"-", "Fast", "Fast Med", "Med Fast", "Medium", "Off Spin", "Leg Spin"};
    static const char* const left[7] = {"None", "Fast", "Fast Med", "Med Fast", "Medium", "Slow", "Chinaman"};
    if (mi_bowlingType < 0 || mi_bowlingType > 6)
        return " ";
    return mi_bowlingArm == 1 ? left[mi_bowlingType] : right[mi_bowlingType];
}

const char* CPlayer::getFieldingPositionText() const
{
    if (mi_keeper == 1)
        return "Wicket Keeper";
    if (mi_keeper == 2)
        return "Occ. Wicket Keeper";
    switch (mi_fieldingPreference) {
    case 1: return "Slips";
    case 2: return "Mid/Covers";
    case 3: return "Boundary";
    default: return "None";
    }
}

const char* CPlayer::getMoraleWord() const
{
    // Every call returns this same buffer. Bounds are exclusive: morale 60 reads "Good", 59.9
    // "Ok".
    static char buffer[16];
    const char* word;
    if (mf_morale < 10.0f)
        word = "Rock bottom";
    else if (mf_morale < 25.0f)
        word = "Very poor";
    else if (mf_morale < 40.0f)
        word = "Poor";
    else if (mf_morale < 60.0f)
        word = "Ok";
    else if (mf_morale < 70.0f)
        word = "Good";
    else if (mf_morale < 80.0f)
        word = "Very good";
    else if (mf_morale < 90.0f)
        word = "Excellent";
    else
        word = "Superb";
    snprintf(buffer, sizeof buffer, "%s", word);
    return buffer;
}

const char* CPlayer::getInjuryLengthText() const
{
    struct Band {
        int32_t last;
        const char* text;
    };
    static const Band bands[] = {
        {0, "a few days"},           {1, "a day"},
        {2, "two days"},             {3, "three days"},
        {4, "four days"},            {5, "five days"},
        {8, "about a week"},         {10, "about ten days"},
        {15, "about two weeks"},     {17, "nearly three weeks"},
        {23, "about three weeks"},   {30, "nearly four weeks"},
        {37, "about a month"},       {51, "about six weeks"},
        {65, "about two months"},    {77, "about ten weeks"},
        {104, "about three months"}, {130, "about four months"},
        {164, "about five months"},  {199, "about six months"},
        {229, "about seven months"}, {259, "about eight months"},
        {289, "about nine months"},  {319, "about ten months"},
        {349, "about eleven months"}, {384, "about a year"},
    };
    // The first band whose last day is not below the count wins: 0 reads "a few days", 9 "about
    // ten days", anything beyond 384 "over a year"; a negative count prints as a number, e.g. "-3
    // days".
    const int32_t days = mi_injuryDays;
    if (days < 0) {
        static char buffer[24];
        snprintf(buffer, sizeof buffer, "%d days", days);
        return buffer;
    }
    for (const Band& band : bands)
        if (days <= band.last)
            return band.text;
    return "over a year";
}

const char* CPlayer::getContractStatusText(int32_t status)
{
    static const char* const texts[7] = {"Free Agent",         "Home Qualified",  "Overseas",
                                         "Substitute Overseas", "Home Loan",       "Central Contract",
                                         "Youth Trial Contract"};
    if (status < 0 || status > 6)
        return "Unknown";
    return texts[status];
}

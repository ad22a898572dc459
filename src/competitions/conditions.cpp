/*
 * Turns pitch, ball and climate values into description texts and sprite numbers, with weather
 * banded by the five thresholds of the ground's region. Each weather region keeps a queue of up to
 * seven daily climate values. updateDailyWeather drops the front day and refills the queue from
 * its seed value with random steps, and currentClimate reads the front, falling back to the
 * monthly table. Grounds map their pitch values to levels 1..5 and record preparation choices,
 * keeping the earlier value on the first one. driftPitch then walks the kept values toward their
 * targets each day. listCountryGrounds builds the ranked, padded ground lists that schedules draw
 * from.
 */
#include "competitions/conditions.h"

#include <algorithm>
#include <cmath>

#include "world/cricket.h"
#include "data/tables.h"
#include "platform/random.h"

namespace {

// The region whose climate the ground has; null when there is no region at
// all. An unknown id names the first region, as every id lookup does.
const CWeatherRegion* regionOfGround(const CGround& ground)
{
    // An empty region table gives null, which makes weatherIcon return 17 and weatherType return
    // 3.
    if (db_weatherRegions.empty())
        return nullptr;
    return &db_weatherRegions[static_cast<size_t>(getWeatherRegionIndex(ground.mi_weatherRegion))];
}

// The band 1..6 of a value against the five thresholds; 0 when none fits
// (a value that is not a number).
int weatherBand(const CWeatherRegion& region, float value)
{
    // The thresholds are read as ascending. With 20, 40, 60, 80, 90, a value of 55 falls in band
    // 3. A NaN fails every comparison and gets 0.
    const int32_t* t = region.mi_thresholds;
    if (value < t[0])
        return 1;
    if (value >= t[0] && value < t[1])
        return 2;
    if (value >= t[1] && value < t[2])
        return 3;
    if (value >= t[2] && value < t[3])
        return 4;
    if (value >= t[3] && value < t[4])
        return 5;
    if (value >= t[4])
        return 6;
    return 0;
}

// Keeps climate values in 0..100.
float clampClimate(float v)
{
    if (v < 0.0f)
        return 0.0f;
    if (v > 100.0f)
        return 100.0f;
    return v;
}

int32_t groundImportance(int32_t groundId)
{
    // With no grounds, every id has importance 0.
    if (db_grounds.empty())
        return 0;
    return db_grounds[static_cast<size_t>(getGroundIndex(groundId))].mi_importance;
}

} // namespace

const char* pitchTurnText(float v)
{
    // Five bands of width 2, each lower edge inclusive, so 2.0 gets the second text. Only NaN
    // reaches "".
    if (v < 2.0f)
        return "Spinners paradise, turning like a corkscrew";
    if (v >= 2.0f && v < 4.0f)
        return "Turning a fair bit, spinners into the game";
    if (v >= 4.0f && v < 6.0f)
        return "Moderate turn";
    if (v >= 6.0f && v < 8.0f)
        return "Not much happening, good for batsmen";
    if (v >= 8.0f)
        return "No movement, great for batting";
    return "";
}

const char* pitchBounceText(float v)
{
    static const char* const kTexts[] = {
        "Terribly uneven bounce, easy for the bowlers",
        "Extremely uneven bounce, very hard to bat",
        "Very unpredictable bounce, dodgy batting conditions",
        "Low bounce and unpredictable, good for bowling",
        "Inconsistent bounce, not good for batting",
        "Occasional difficult bounce, will help bowlers",
        "Moderate bounce, predictable but something in it for the bowler",
        "Even bounce, good for batting",
        "Pitch doing very little, great for batting",
        "Pitch doing nothing, batting paradise",
    };
    // Band k covers [k, k+1); values below 1 get text 0 and values of 9 or more get text 9.
    if (v < 1.0f)
        return kTexts[0];
    if (v >= 9.0f)
        return kTexts[9];
    for (int band = 1; band < 9; ++band) {
        if (v >= static_cast<float>(band) && v < static_cast<float>(band + 1))
            return kTexts[band];
    }
    return "";
}

const char* ballAgeText(float hardness)
{
    if (std::isnan(hardness))
        return "";
    // Truncation happens before the thresholds. 85.9 counts as 85 and gets the second text, while
    // 73.99 counts as 73 and gets the third.
    double h = std::trunc(static_cast<double>(hardness));
    if (h > 85)
        return "New Ball, still very hard";
    if (h >= 74)
        return "New Ball, but starting to lose the shine";
    if (h >= 54)
        return "Ball has lost shine and is softening";
    if (h >= 38)
        return "Older Ball, not doing much";
    if (h >= 27)
        return "Old Ball, starting to soften up";
    return "Very old Ball, extremely soft";
}

const char* weatherText(int type)
{
    // The cases follow the kWeather constants in conditions.h.
    switch (type) {
    case 0: return "Raining";
    case 1: return "Very cloudy. Big help for pace bowlers.";
    case 2: return "Cloudy. Some help for fast bowlers.";
    case 3: return "Overcast. Will suit seamers";
    case 4: return "A sunny day. Good for batting";
    case 5: return "A very hot day. Excellent for batting";
    case 6: return "Tropical conditions. Ideal for batting";
    default: return "";
    }
}

int pitchTurnIcon(float v)
{
    // Icons 128..132 match the five bands of pitchTurnText; 86 comes only from NaN.
    if (v < 2.0f)
        return 128;
    if (v >= 2.0f && v < 4.0f)
        return 129;
    if (v >= 4.0f && v < 6.0f)
        return 130;
    if (v >= 6.0f && v < 8.0f)
        return 131;
    if (v >= 8.0f)
        return 132;
    return 86;
}

int pitchBounceIcon(float v)
{
    // Everything below 2 shares icon 123, whereas pitchBounceText splits that range into two
    // texts. NaN fails every test and gets 86.
    if (v >= 9.0f)
        return 239;
    if (v >= 8.0f)
        return 238;
    if (v >= 7.0f)
        return 237;
    if (v >= 6.0f)
        return 236;
    if (v >= 5.0f)
        return 127;
    if (v >= 4.0f)
        return 126;
    if (v >= 3.0f)
        return 125;
    if (v >= 2.0f)
        return 124;
    if (v < 2.0f)
        return 123;
    return 86;
}

int weatherIcon(const CGround& ground, float value, bool small)
{
    const CWeatherRegion* region = regionOfGround(ground);
    // The value is clamped to 0..100 before banding, unlike in weatherType. Band 3 gives 116 when
    // small and 107 otherwise.
    int type = region ? weatherBand(*region, clampClimate(value)) : 0;
    if (type == 0)
        return 17;
    return (small ? 114 : 105) + (type - 1);
}

int weatherType(const CGround& ground, float value)
{
    const CWeatherRegion* region = regionOfGround(ground);
    // The value is not clamped here. A missing region or a NaN gives type 3.
    int type = region ? weatherBand(*region, value) : 0;
    return type == 0 ? 3 : type;
}

// ---------------------------------------------------------------------------
// Daily weather of a region.

float CWeatherRegion::currentClimate() const
{
    // The front of the queue is today's value. With an empty queue, the current month's table
    // value is used, or 0 when the month is outside the table.
    if (!mvf_daily.empty())
        return mvf_daily.front();
    int month = g_cricket ? g_cricket->mi_weatherMonth : 0;
    if (month >= 0 && static_cast<size_t>(month) < mvo_monthly.size())
        return mvo_monthly[static_cast<size_t>(month)].mf_value;
    return 0.0f;
}

void CWeatherRegion::updateDailyWeather()
{
    int month = g_cricket ? g_cricket->mi_weatherMonth : 0;
    int day = g_cricket ? g_cricket->mo_date.mi_day : 1;
    // Normalizes the month into 0..11 even when it is negative, so -1 becomes 11.
    month = ((month % 12) + 12) % 12;
    int previous = (month + 11) % 12;
    int next = (month + 1) % 12;
    auto monthValue = [this](int m) {
        return static_cast<size_t>(m) < mvo_monthly.size() ? mvo_monthly[static_cast<size_t>(m)].mf_value : 0.0f;
    };

    float v;
    // An empty queue is seeded from the previous month before day 15 and from the next month after
    // that. A filled queue is seeded from its old front, except after day 27, when the next
    // month's value is used.
    if (mvf_daily.empty())
        v = monthValue(day < 15 ? previous : next);
    else
        v = day > 27 ? monthValue(next) : mvf_daily.front();

    if (!mvf_daily.empty())
        mvf_daily.erase(mvf_daily.begin());

    // The variation truncated to a whole number of outcomes (a value from a
    // file that is not a number or too large for one counts as none or the most).
    int spread = 0;
    // 2147483520 is the largest float below 2^31, so the cast below stays in range. A NaN fails
    // both tests and leaves the spread at 0.
    if (mf_variation >= 2147483520.0f)
        spread = 2147483647;
    else if (mf_variation >= 1.0f)
        spread = static_cast<int>(mf_variation);
    // Each value is pushed before its random step. A full queue of seven therefore loses one day
    // and gains exactly the clamped seed, while an empty one gains the seed followed by six
    // stepped values.
    while (mvf_daily.size() < 7) {
        v = clampClimate(v);
        mvf_daily.push_back(v);
        if (spread > 0) {
            // Subtracting half the variation centres the step around zero.
            v += static_cast<float>(randomDraw(spread)) - mf_variation / 2.0f;
            v = clampClimate(v);
        }
    }
}

// ---------------------------------------------------------------------------
// Pitch levels, preparations and the daily drift.

int CGround::turnLevel() const
{
    // Turn maps to levels: up to 3 is 1, below 5 is 2, up to 6 is 3, up to 7 is 4 and up to 10 is
    // 5. For example, 6.5 gives 4. Values above 10, or NaN, give 3.
    float t = mf_turn;
    if (t <= 3.0f)
        return 1;
    if (t < 5.0f)
        return 2;
    if (t <= 6.0f)
        return 3;
    if (t <= 7.0f)
        return 4;
    if (t <= 10.0f)
        return 5;
    return 3;
}

int CGround::bounceLevel() const
{
    float b = mf_bounce;
    // The scale is inverted: low bounce gives a high level, so 4.2 gives 4 and 9.0 gives 1.
    if (b <= 3.5f)
        return 5;
    if (b < 5.0f)
        return 4;
    if (b <= 6.0f)
        return 3;
    if (b <= 7.5f)
        return 2;
    if (b <= 10.0f)
        return 1;
    return 3;
}

int CGround::paceLevel() const
{
    // Pace is banded like turn, except that level 4 reaches up to 7.5.
    float p = mf_pace;
    if (p <= 3.0f)
        return 1;
    if (p < 5.0f)
        return 2;
    if (p <= 6.0f)
        return 3;
    if (p <= 7.5f)
        return 4;
    if (p <= 10.0f)
        return 5;
    return 3;
}

void CGround::setTurnPreparation(int choice)
{
    // Only the first preparation copies the prior target into mf_saved[0]; later choices keep that
    // value. A choice outside 1..5 is ignored.
    static const float kTargets[5] = {3.0f, 4.0f, 5.0f, 7.0f, 7.5f};
    if (choice < 1 || choice > 5)
        return;
    if (!mb_prepared[0]) {
        mf_saved[0] = mf_target[0];
        mb_prepared[0] = 1;
    }
    mf_target[0] = kTargets[choice - 1];
}

void CGround::setBouncePreparation(int choice)
{
    static const float kTargets[5] = {8.0f, 7.5f, 5.0f, 4.0f, 3.5f};
    if (choice < 1 || choice > 5)
        return;
    if (!mb_prepared[1]) {
        mf_saved[1] = mf_target[1];
        mb_prepared[1] = 1;
    }
    mf_target[1] = kTargets[choice - 1];
}

void CGround::setPacePreparation(int choice)
{
    static const float kValues[5] = {3.0f, 4.0f, 5.0f, 7.5f, 8.0f};
    if (choice < 1 || choice > 5)
        return;
    if (!mb_prepared[2]) {
        // Pace is the exception: the choice overwrites mf_pace itself, and the first choice saves
        // the previous pace.
        mf_saved[2] = mf_pace;
        mb_prepared[2] = 1;
    }
    mf_pace = kValues[choice - 1];
}

namespace {

// One day's move of a base value towards its target: a large step back into
// the band [target - below, target + above], a random small step inside it.
void driftValue(float& base, float target, float below, float above)
{
    // With target 5, below 2 and above 1, a base of 6.5 drops to 6.2, a base of 2.8 rises to 3.1,
    // and a base of 4 moves by 0.1 either way.
    if (base > target + above)
        base -= 0.3f;
    else if (base < target - below)
        base += 0.3f;
    else
        base += randomDraw(2) == 0 ? 0.1f : -0.1f;
}

} // namespace

void CGround::driftPitch()
{
    // Turn is kept within [target - 2, target + 1] and bounce within [target - 2.2, target + 0.8].
    driftValue(mf_saved[0], mf_target[0], 2.0f, 1.0f);
    driftValue(mf_saved[1], mf_target[1], 2.2f, 0.8f);
}

// ---------------------------------------------------------------------------
// A country's grounds.

bool compareGroundsByRanking(int32_t groundA, int32_t groundB)
{
    // Higher importance sorts first. Grounds of equal importance keep their table order because
    // the caller uses stable_sort.
    return groundImportance(groundA) > groundImportance(groundB);
}

void listCountryGrounds(std::vector<int32_t>& out, int32_t country, int wanted, int mode,
                        const std::vector<int32_t>& excluded)
{
    out.clear();
    for (const CGround& ground : db_grounds) {
        if (ground.mi_country != country)
            continue;
        if (std::find(excluded.begin(), excluded.end(), ground.mi_id) != excluded.end())
            continue;
        out.push_back(ground.mi_id);
    }
    std::stable_sort(out.begin(), out.end(), compareGroundsByRanking);

    // Mode 1 drops up to 10 leading grounds and mode 2 up to 20, stopping once five remain. For
    // example, 12 grounds in mode 1 lose 7.
    int trims = mode == 1 ? 10 : mode == 2 ? 20 : 0;
    for (int i = 0; i < trims && out.size() > 5; ++i)
        out.erase(out.begin());

    // The fallback keeps the list non-empty, so callers can take front() and index it in turn.
    if (out.empty())
        out.push_back(kFallbackGroundId);

    size_t n = out.size();
    if (wanted > 0 && static_cast<size_t>(wanted) > n) {
        // Appends floor(wanted / n) + 1 full copies after the original list. With n = 3 and wanted
        // = 8, three copies are added and the list holds 12 ids.
        int repeats = static_cast<int>(static_cast<double>(wanted) / static_cast<double>(n)) + 1;
        std::vector<int32_t> once(out);
        for (int r = 0; r < repeats; ++r)
            out.insert(out.end(), once.begin(), once.end());
    }
}

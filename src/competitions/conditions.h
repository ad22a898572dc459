#pragma once
// Match conditions: the texts and icons that describe pitch, bounce, ball age
// and weather, the weather type of a climate value against a ground's region,
// and the list of a country's grounds that tours and tournaments play at.
//
// The daily rules of grounds and regions (CGround::driftPitch, the
// preparations, CWeatherRegion::updateDailyWeather) are declared with the
// records in data/places.h.

#include <cstdint>
#include <vector>

struct CGround;

// Weather types.
constexpr int kWeatherRaining = 0;
constexpr int kWeatherVeryCloudy = 1;
constexpr int kWeatherCloudy = 2;
constexpr int kWeatherOvercast = 3;
constexpr int kWeatherSunny = 4;
constexpr int kWeatherVeryHot = 5;
constexpr int kWeatherTropical = 6;

// The ground every list falls back to when a country has none.
constexpr int32_t kFallbackGroundId = 187;

// Descriptions; "" for a value outside every band.
const char* pitchTurnText(float value);
const char* pitchBounceText(float value);
const char* ballAgeText(float hardness);
const char* weatherText(int type);

// Sprite numbers; 86 for a value in no band.
int pitchTurnIcon(float value);
int pitchBounceIcon(float value);
// The weather picture of a climate value against the ground's region: the
// small set (114..119) when `small` is set, else 105..110; 17 when no band fits.
int weatherIcon(const CGround& ground, float value, bool small);
// Weather type 1..6 of a climate value against the ground's region; 3 when no
// band fits.
int weatherType(const CGround& ground, float value);

// Orders two ground ids by the grounds' importance, higher first.
bool compareGroundsByRanking(int32_t groundA, int32_t groundB);
// Fills `out` with the ids of the country's grounds not in `excluded`, best
// first, trimmed by mode (0 none, 1 and 2 drop leading grounds), never empty
// (ground 187) and repeated until it holds more than `wanted` ids.
void listCountryGrounds(std::vector<int32_t>& out, int32_t country, int wanted, int mode,
                        const std::vector<int32_t>& excluded);

// The default world's grounds and weather as a cricket follower knows them:
// each ground in its own country's climate, and a month's forecasts at a
// country's main ground as that country has the season.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "world/cricket.h"
#include "competitions/conditions.h"
#include "competitions/fixture.h"
#include "competitions/tour.h"
#include "data/places.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "platform/log.h"
#include "platform/random.h"

namespace {

class MakerClimateTest : public testing::Test {
protected:
    void SetUp() override
    {
        db_grounds.clear();
        db_weatherRegions.clear();
        m_saved = g_cricket;
        g_cricket = &m_game;
        // Tests run in the game folder, which holds the default database.
        copyFieldText(g_basePath, "db/wtt");
        g_useMirror = 0;
        startLogCapture();
    }
    void TearDown() override
    {
        stopLogCapture();
        db_grounds.clear();
        db_weatherRegions.clear();
        g_cricket = m_saved;
    }

    // The region of the first ground of a country (its main ground).
    static CWeatherRegion* mainRegionOf(const char* country)
    {
        for (const CGround& ground : db_grounds) {
            if (std::string(ground.ms_countryText) != country)
                continue;
            for (CWeatherRegion& region : db_weatherRegions) {
                if (region.mi_id == ground.mi_weatherRegion)
                    return &region;
            }
        }
        return nullptr;
    }

    CCricket m_game;
    CCricket* m_saved = nullptr;
};

enum Continent { Europe, Asia, Africa, Oceania, NorthAmerica, SouthAmerica };

TEST_F(MakerClimateTest, EveryGroundHasItsOwnContinentsClimate)
{
    const std::map<std::string, Continent> countries = {
        {"England", Europe}, {"Australia", Oceania}, {"South Africa", Africa}, {"India", Asia},
        {"Sri Lanka", Asia}, {"Pakistan", Asia}, {"New Zealand", Oceania}, {"West Indies", NorthAmerica},
        {"Bangladesh", Asia}, {"Zimbabwe", Africa}, {"Ireland", Europe}, {"Afghanistan", Asia},
        {"Scotland", Europe}, {"Netherlands", Europe}, {"Kenya", Africa}, {"Canada", NorthAmerica},
        {"Namibia", Africa}, {"UAE", Asia}, {"Nepal", Asia}, {"Hong Kong", Asia}, {"Oman", Asia},
        {"Papua New Guinea", Oceania}, {"USA", NorthAmerica}, {"Bermuda", NorthAmerica}, {"Denmark", Europe},
        {"Uganda", Africa}, {"Singapore", Asia}, {"Malaysia", Asia}, {"Italy", Europe}, {"Jersey", Europe},
        {"Guernsey", Europe}, {"Germany", Europe}, {"Fiji", Oceania}, {"Argentina", SouthAmerica},
        {"Nigeria", Africa}, {"Tanzania", Africa}, {"Vanuatu", Oceania},
    };
    const std::map<std::string, Continent> regions = {
        {"English Maritime", Europe}, {"Atlantic Isles", Europe}, {"North Sea Lowlands", Europe},
        {"Mediterranean Coast", Europe}, {"Australian East Coast", Oceania}, {"Southern Australia", Oceania},
        {"New Zealand North Island", Oceania}, {"New Zealand South Island", Oceania},
        {"Melanesian Islands", Oceania}, {"South African Highveld", Africa}, {"Cape and Natal Coasts", Africa},
        {"Zimbabwean Plateau", Africa}, {"East African Highlands", Africa}, {"West African Coast", Africa},
        {"Namib and Kalahari", Africa}, {"Punjab and Ganges Plains", Asia}, {"Arabian Sea Coast", Asia},
        {"Sri Lankan Lowlands", Asia}, {"Bengal Delta", Asia}, {"Gulf Desert", Asia}, {"Afghan Uplands", Asia},
        {"Himalayan Foothills", Asia}, {"Equatorial Straits", Asia}, {"South China Coast", Asia},
        {"Caribbean Islands", NorthAmerica}, {"Bermudan Atlantic", NorthAmerica},
        {"Great Lakes and Atlantic Seaboard", NorthAmerica}, {"River Plate", SouthAmerica},
    };
    ASSERT_TRUE(Read_Grounds());
    ASSERT_TRUE(Read_WeatherRegions());
    std::map<int, std::string> regionNames;
    for (const CWeatherRegion& region : db_weatherRegions)
        regionNames[region.mi_id] = region.ms_name;
    int checked = 0;
    for (const CGround& ground : db_grounds) {
        if (ground.mi_country == 0)
            continue; // the neutral grounds
        SCOPED_TRACE(ground.ms_name);
        const auto country = countries.find(ground.ms_countryText);
        ASSERT_NE(countries.end(), country) << ground.ms_countryText;
        ASSERT_EQ(1u, regionNames.count(ground.mi_weatherRegion));
        const auto region = regions.find(regionNames[ground.mi_weatherRegion]);
        ASSERT_NE(regions.end(), region) << regionNames[ground.mi_weatherRegion];
        EXPECT_EQ(country->second, region->second) << ground.ms_countryText << " in " << region->first;
        ++checked;
    }
    EXPECT_EQ(5 * 10 + 2 * 27, checked);
}

// A week's forecast at a country's main ground, drawn as the day loop draws
// it at the start, the middle and the end of the month: the weather types
// that month can bring there.
TEST_F(MakerClimateTest, ForecastsReadLikeTheCountrysSeason)
{
    struct Case {
        const char* country;
        int month; // 1..12
        int lowest;
        int highest;
    };
    const Case cases[] = {
        {"New Zealand", 10, 1, 4}, // spring: cloud and sun, never very hot or tropical
        {"England", 7, 2, 5},      // summer: never very cloudy, never tropical
        {"India", 10, 3, 6},       // after the monsoon: no heavy cloud
        {"West Indies", 3, 3, 6},  // the dry season
        {"Zimbabwe", 10, 3, 6},    // the hot month before the rains
    };
    ASSERT_TRUE(Read_Grounds());
    ASSERT_TRUE(Read_WeatherRegions());
    seedRandom(54);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.country) + " in month " + std::to_string(c.month));
        CWeatherRegion* region = mainRegionOf(c.country);
        ASSERT_NE(nullptr, region);
        const CGround* ground = nullptr;
        for (const CGround& g : db_grounds)
            if (g.mi_weatherRegion == region->mi_id && !ground)
                ground = &g;
        for (int day : {1, 14, 15, 28}) {
            for (int draw = 0; draw < 20; ++draw) {
                region->mvf_daily.clear();
                m_game.mi_weatherMonth = c.month - 1;
                m_game.mo_date.mi_day = day;
                region->updateDailyWeather();
                for (float value : region->mvf_daily) {
                    const int type = weatherType(*ground, value);
                    EXPECT_GE(type, c.lowest) << "day " << day << ": " << value;
                    EXPECT_LE(type, c.highest) << "day " << day << ": " << value;
                }
            }
        }
    }
}

// A New Zealand October starts from a week drawn around its September: the
// spring is mostly cloud, but some match days of both islands come up sunny.
TEST_F(MakerClimateTest, ANewZealandSpringHasSunnyDays)
{
    ASSERT_TRUE(Read_Grounds());
    ASSERT_TRUE(Read_WeatherRegions());
    seedRandom(61);
    std::map<int32_t, std::map<int, int>> typesByRegion;
    for (const CGround& ground : db_grounds) {
        if (std::string(ground.ms_countryText) != "New Zealand" || typesByRegion.count(ground.mi_weatherRegion))
            continue;
        CWeatherRegion* region = nullptr;
        for (CWeatherRegion& r : db_weatherRegions)
            if (r.mi_id == ground.mi_weatherRegion)
                region = &r;
        ASSERT_NE(nullptr, region);
        std::map<int, int>& types = typesByRegion[ground.mi_weatherRegion];
        for (int draw = 0; draw < 200; ++draw) {
            region->mvf_daily.clear();
            m_game.mi_weatherMonth = 9;
            m_game.mo_date.mi_day = 1;
            region->updateDailyWeather();
            for (float value : region->mvf_daily)
                types[weatherType(ground, value)] += 1;
        }
    }
    ASSERT_EQ(2u, typesByRegion.size()) << "the North and the South Island";
    for (const auto& [region, types] : typesByRegion) {
        int days = 0;
        for (const auto& [type, count] : types)
            days += count;
        const int sunny = types.count(4) ? types.at(4) : 0;
        EXPECT_GE(sunny * 20, days) << "region " << region << ": sunny on fewer than one day in twenty";
        EXPECT_LE(sunny * 2, days) << "region " << region << ": sunny on more than half the days";
    }
}

// A twenty-over match day takes its ground's turn down to a floor of 3.8;
// every country's grounds, the full members' and the others', keep their
// character: fewer than three match days in ten start at that floor.
TEST_F(MakerClimateTest, TwentyOverMatchDaysKeepTheirGroundsTurn)
{
    ASSERT_TRUE(Read_Grounds());
    seedRandom(62);
    CFixture fixture;
    fixture.mi_compo = 508; // the world twenty-over tournament
    std::map<int32_t, std::pair<int, int>> floorByCountry; // at the floor, drawn
    for (CGround& ground : db_grounds) {
        if (ground.mi_country < 1)
            continue; // the neutral grounds
        const float turn = ground.mf_turn;
        const float bounce = ground.mf_bounce;
        for (int draw = 0; draw < 100; ++draw) {
            generateMatchConditions(ground, fixture);
            EXPECT_GE(ground.mf_turn, 3.8f - 1e-4f);
            EXPECT_LE(ground.mf_turn, 6.0f + 1e-4f);
            floorByCountry[ground.mi_country].first += ground.mf_turn <= 3.8f + 1e-4f ? 1 : 0;
            floorByCountry[ground.mi_country].second += 1;
        }
        ground.mf_turn = turn;
        ground.mf_bounce = bounce;
    }
    ASSERT_EQ(37u, floorByCountry.size());
    for (const auto& [country, counts] : floorByCountry)
        EXPECT_LT(counts.first * 10, counts.second * 3)
            << "country " << country << ": " << counts.first << " of " << counts.second << " match days at the floor";
}

} // namespace

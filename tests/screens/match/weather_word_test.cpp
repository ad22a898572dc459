// The weather the captains report at the toss and the weather word on the
// match screen's scoreboard are one reading of the match's weather: for the
// days the day loop's weather step makes at grounds of three climates over
// the year, the two screens name the same weather.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "data/places.h"
#include "gui/draw_list_probe.h"
#include "gui/picture_files.h"
#include "gui/sprite.h"
#include "screens/match/match_panels.h"
#include "screens/match/match_screen_fixture.h"

namespace {

using WeatherWordTest = MatchScreenFixture;

// The text after "Weather: " of a list's weather line; "" when it has none.
std::string weatherOf(const CDrawList& list)
{
    const std::string prefix = "Weather: ";
    for (const CDrawTextItem& item : list.texts()) {
        if (item.text.rfind(prefix, 0) == 0)
            return item.text.substr(prefix.size());
    }
    return "";
}

TEST_F(WeatherWordTest, TheTossAndTheScoreboardNameOneReading)
{
    const std::map<std::string, std::string> shortWord = {
        {"Very cloudy. Big help for pace bowlers.", "V.Cloudy"},
        {"Cloudy. Some help for fast bowlers.", "Cloudy"},
        {"Overcast. Will suit seamers", "Overcast"},
        {"A sunny day. Good for batting", "Sunny"},
        {"A very hot day. Excellent for batting", "V.Hot"},
        {"Tropical conditions. Ideal for batting", "Tropical"},
    };
    // The pictures of the words: "graphics/tiles/weather/norm/1-VCLOUDY.bmp"
    // (105) to "6-TROPICAL.bmp" (110).
    const std::map<std::string, int> kWordPicture = {
        {"Very cloudy. Big help for pace bowlers.", 105}, {"Cloudy. Some help for fast bowlers.", 106},
        {"Overcast. Will suit seamers", 107},             {"A sunny day. Good for batting", 108},
        {"A very hot day. Excellent for batting", 109},   {"Tropical conditions. Ideal for batting", 110},
    };
    // The numbered pictures, the weather and rain ones loaded, so that a
    // wrong number shows as a missing picture.
    const std::vector<CSprite*> before = m_application->mvp_sprites;
    m_application->mvp_sprites.clear();
    std::vector<std::unique_ptr<CSprite>> sprites;
    for (int k = 0; k < kSpriteListSize; ++k) {
        sprites.push_back(std::make_unique<CSprite>());
        sprites.back()->mb_reportErrors = 0;
        if (k >= 105 && k <= 113)
            sprites.back()->load(kSpriteListFiles[k]);
        m_application->mvp_sprites.push_back(sprites.back().get());
    }
    struct Restore {
        CApplication* application;
        const std::vector<CSprite*>& before;
        ~Restore() { application->mvp_sprites = before; }
    } restore{m_application, before};
    std::set<std::string> seen;
    int pictured = 0;
    // Club pairs of England, India and the West Indies.
    for (int pair : {0, 10, 22}) {
        for (int month = 1; month <= 12; ++month) {
            SCOPED_TRACE("pair " + std::to_string(pair) + ", month " + std::to_string(month));
            m_game.mi_weatherMonth = month - 1;
            m_game.mo_date.mi_day = 28;
            for (CWeatherRegion& region : db_weatherRegions)
                region.updateDailyWeather();
            for (CMatch* m : db_matches)
                delete m;
            db_matches.clear();
            CMatch& m = addMatch(pair);
            g_watchedMatch = 0;
            preMatchScreen_draw();
            const std::string toss = weatherOf(preMatchDrawList);
            // The picture beside the word is that word's picture.
            const CSprite* picture = nullptr;
            for (const auto* layer : {&preMatchDrawList.rearSprites(), &preMatchDrawList.frontSprites()})
                for (const CDrawSpriteItem& item : *layer)
                    if (item.x == 180 && item.y == 350)
                        picture = item.sprite;
            if (m.mi_weather == 5001) {
                ASSERT_EQ(1u, kWordPicture.count(toss)) << toss;
                ASSERT_NE(nullptr, picture) << toss;
                EXPECT_EQ(spriteAt(kWordPicture.at(toss)), picture) << toss;
                ++pictured;
            }

            m.mi_tossWinner = m.mi_team1;
            int32_t state = 0, chosen = 0;
            bool won = false;
            tossTheCoin(m, state, chosen, won);
            chooseTossDecision(m, 1, chosen);
            recordFirstInningsStart(m);
            g_matchDrawLists.clear();
            drawScoreboard();
            const std::string word = weatherOf(g_matchDrawLists);

            ASSERT_EQ(1u, shortWord.count(toss)) << toss;
            EXPECT_EQ(shortWord.at(toss), word) << toss;
            seen.insert(word);
        }
    }
    // The three climates bring most of the six kinds of weather.
    EXPECT_GE(seen.size(), 5u);
    EXPECT_GT(pictured, 0);
}

} // namespace

// The real program under a virtual display shows each player his own face:
// on the match day of a saved career the side's squad players' profiles are
// opened one after another from the team sheet, and the match screen's
// player panels are looked at once play has started. The portraits on the
// screenshots differ from one player to the next.
#include <SDL/SDL.h>
#include <SDL/SDL_image.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/xvfb_match_day.h"
#include "app/xvfb_session.h"

namespace {

namespace fs = std::filesystem;

constexpr int kProfiles = 5;

// From the team sheet, the first five squad rows' profiles (rows at
// 278 + 25 r), each left by the side's link (78, 141) on the navigation
// panel, back to the team sheet; then the pre-match screen, the toss, and
// overs until the bowler is changed.
const char* const kSteps = R"SH(
to_team_sheet
shot sheet
for r in 0 1 2 3 4; do
  n=$(grep -cF 'Screen 106' "$LOG")
  click 300 $((278 + 25 * r))
  wait_log_count 'Screen 106' $((n + 1)) 20
  pause 1
  shot profile_$r
  n=$(grep -cF 'Screen 123' "$LOG")
  click 78 141
  wait_log_count 'Screen 123' $((n + 1)) 20
  pause 1
done
continue_until 117
toss_and_start
watch_nothing
pause 1
shot match_start
pace 2
over_and_change 4 || true
settle
answer_all
pause 1
shot match_panels
go_to 123 69 748
)SH";

// The pixels of a rectangle of a screenshot, as 0xRRGGBB values; empty when
// the picture does not load.
std::vector<Uint32> region(const fs::path& shot, int x0, int y0, int w, int h)
{
    std::vector<Uint32> out;
    SDL_Surface* loaded = IMG_Load(shot.c_str());
    if (!loaded)
        return out;
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, loaded->w, loaded->h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_BlitSurface(loaded, nullptr, s, nullptr);
    SDL_FreeSurface(loaded);
    SDL_LockSurface(s);
    for (int y = y0; y < y0 + h && y < s->h; ++y)
        for (int x = x0; x < x0 + w && x < s->w; ++x)
            out.push_back(reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch)[x] &
                          0xFFFFFF);
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    return out;
}

// The share of pixels that differ between two regions of one size.
double differing(const std::vector<Uint32>& a, const std::vector<Uint32>& b)
{
    if (a.size() != b.size() || a.empty())
        return 0.0;
    size_t n = 0;
    for (size_t k = 0; k < a.size(); ++k)
        n += a[k] != b[k];
    return static_cast<double>(n) / static_cast<double>(a.size());
}

using XvfbPlayerPortraits = xvfb::MatchDayTest;

TEST_F(XvfbPlayerPortraits, SquadProfilesAndMatchPanelsShowDifferentFaces)
{
    ASSERT_NO_FATAL_FAILURE(play("player_portraits", kSteps, 300));
    const xvfb::Run& run = day.run;
    EXPECT_EQ(0, run.exitStatus) << day.tail();

    // The profile's picture stands at (230, 166), 116 pixels square.
    std::vector<std::vector<Uint32>> faces;
    for (int k = 0; k < kProfiles; ++k) {
        const fs::path shot = run.shots / ("profile_" + std::to_string(k) + ".png");
        faces.push_back(region(shot, 230, 166, 116, 116));
        ASSERT_EQ(faces.back().size(), 116u * 116u) << shot;
    }
    for (int i = 0; i < kProfiles; ++i)
        for (int j = i + 1; j < kProfiles; ++j)
            EXPECT_GT(differing(faces[i], faces[j]), 0.05) << "profiles " << i << " and " << j;

    // The match screen's panels: the upper player's portrait at (5, 131),
    // the second batsman's at (5, 335), 58 pixels square. Fielding, the
    // panel shows the bowler, another one after the change of bowler;
    // batting, the two batsmen.
    const std::vector<Uint32> first = region(run.shots / "match_start.png", 5, 131, 58, 58);
    const std::vector<Uint32> upper = region(run.shots / "match_panels.png", 5, 131, 58, 58);
    const std::vector<Uint32> second = region(run.shots / "match_panels.png", 5, 335, 58, 58);
    ASSERT_EQ(upper.size(), 58u * 58u);
    const bool fielding = run.log.find("Player selection opened: mode 61") != std::string::npos;
    EXPECT_GT(differing(fielding ? first : second, upper), 0.05) << (fielding ? "bowlers" : "batsmen");
}

} // namespace

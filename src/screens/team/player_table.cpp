#include "screens/team/player_table.h"

#include <algorithm>

#include "competitions/fixture.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/draw_list.h"
#include "app/navigation_globals.h"
#include "gui/sprite.h"
#include "people/country.h"
#include "people/player.h"
#include "screens/country/country_lists.h"
#include "screens/country/country_screen.h"

namespace {

constexpr int kHeadingColour = 4;
constexpr int kWhite = 2;

struct ColumnSet {
    const char* captions[10];
};

// Column captions and x positions of the views the country screen shows.
const char* const kBasicCaptions[] = {"Bat", "Bowl", "Pos", "Hand", "Class", "Fit"};
const char* const kAvailabilityCaptions[] = {"Duty", "Cond", "Morale"};
const char* const kBattingCaptions[] = {"FF", "BF", "Off", "On", "Pace", "Spin", "Spd"};
const char* const kBowlingCaptions[] = {"Rat", "Class", "Skl", "Con", "Var", "Mov"};
const char* const kOverviewCaptions[] = {"M", "Runs", "Avg", "Wkts", "Avg"};
const char* const kStatsBattingCaptions[] = {"M", "Inn", "NO", "Runs", "Avg", "HS", "100", "50"};
const char* const kStatsBowlingCaptions[] = {"M", "Balls", "Runs", "Wkts", "Avg", "Best"};

// Columns are right-aligned from the first to the last x, spread evenly.
constexpr int kFirstColumnX = 450;
constexpr int kLastColumnX = 705;

int columnX(int k, int count)
{
    if (count <= 1)
        return kFirstColumnX;
    const int step = std::min(70, (kLastColumnX - kFirstColumnX) / (count - 1));
    return kFirstColumnX + step * k;
}

template <size_t N>
void headings(CDrawList& list, const char* const (&captions)[N])
{
    for (size_t k = 0; k < N; ++k)
        list.addText(columnX(static_cast<int>(k), static_cast<int>(N)), 245, ALIGN_RIGHT, kHeadingColour, 4, "%s",
                     captions[k]);
}

int32_t bowlingSkills(const CPlayer& p)
{
    return p.mi_bowlSkill + p.mi_consistency + p.mi_variation + p.mi_movement;
}

int32_t battingSkills(const CPlayer& p)
{
    return p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside + p.mi_vsPace + p.mi_vsSpin;
}

void averageText(char* text, size_t size, float value)
{
    if (value < 0.0f || value >= kNoFigure - 1.0f)
        snprintf(text, size, "-");
    else
        snprintf(text, size, "%.2f", static_cast<double>(value));
}

// The columns of one row, right-aligned from the first column.
void rowColumns(CDrawList& list, const CPlayer& p, int32_t view, int y)
{
    int values[8] = {};
    int count = 0;
    char text[8][24] = {};
    const int32_t block = statisticsBlockOfView(view, g_statsFormat);
    const CHistoryRecord* s = block >= 0 ? &p.mc_stats[block] : nullptr;
    auto number = [&](int v) { snprintf(text[count], sizeof text[count], "%d", v); values[count++] = v; };
    auto word = [&](const char* w) { snprintf(text[count], sizeof text[count], "%s", w); ++count; };
    auto average = [&](float v) { averageText(text[count], sizeof text[count], v); ++count; };
    if (view == COUNTRY_VIEW_BASIC) {
        number(static_cast<int>(p.mf_battingForm));
        number(static_cast<int>(p.mf_bowlingForm));
        number(p.mi_fcPosition);
        word(p.mi_battingHand == 1 ? "L" : "R");
        word(p.getBowlingTypeCode());
        number(static_cast<int>(p.mf_fitness));
    } else if (view == COUNTRY_VIEW_AVAILABILITY) {
        word(p.mb_away ? "Away" : "-");
        number(static_cast<int>(p.mf_fitness));
        number(static_cast<int>(p.mf_morale));
    } else if (view == COUNTRY_VIEW_BATTING) {
        for (int v : {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside, p.mi_vsPace, p.mi_vsSpin,
                      p.mi_aggression})
            number(skillForDisplay(v));
    } else if (view == COUNTRY_VIEW_BOWLING) {
        number(bowlingSkills(p) / 4);
        word(p.getBowlingTypeCode());
        for (int v : {p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement})
            number(skillForDisplay(v));
    } else if (s != nullptr && (view == COUNTRY_VIEW_CAREER || view == COUNTRY_VIEW_SEASON)) {
        number(s->mi_matches);
        number(s->mi_runs);
        average(s->mf_battingAverage);
        number(s->mi_wickets);
        average(s->mf_bowlingAverage);
    } else if (s != nullptr && view % 2 != 0) {
        for (int v : {s->mi_matches, s->mi_innings, s->mi_notOuts, s->mi_runs})
            number(v);
        average(s->mf_battingAverage);
        for (int v : {s->mi_highScore, s->mi_hundreds, s->mi_fifties})
            number(v);
    } else if (s != nullptr) {
        for (int v : {s->mi_matches, s->mi_ballsBowled, s->mi_runsConceded, s->mi_wickets})
            number(v);
        average(s->mf_bowlingAverage);
        snprintf(text[count], sizeof text[count], "%d/%d", s->mi_bestWickets, s->mi_bestRuns);
        ++count;
    }
    (void)values;
    (void)battingSkills;
    for (int k = 0; k < count; ++k)
        list.addText(columnX(k, count), y, ALIGN_RIGHT, kWhite, 1, "%s", text[k]);
}

bool holds(const int32_t* slots, int n, int32_t player)
{
    for (int k = 0; k < n; ++k)
        if (slots[k] == player)
            return true;
    return false;
}

} // namespace

void drawPlayerTableHeader(int32_t view, CDrawList& list)
{
    list.addText(230, 162, ALIGN_LEFT, 7, 4, "Format:");
    list.addText(480, 162, ALIGN_LEFT, 7, 4, "Sort By:");
    list.addText(237, 245, ALIGN_LEFT, kHeadingColour, 4, "Name");
    switch (view) {
    case COUNTRY_VIEW_BASIC: headings(list, kBasicCaptions); break;
    case COUNTRY_VIEW_AVAILABILITY: headings(list, kAvailabilityCaptions); break;
    case COUNTRY_VIEW_BATTING: headings(list, kBattingCaptions); break;
    case COUNTRY_VIEW_BOWLING: headings(list, kBowlingCaptions); break;
    case COUNTRY_VIEW_CAREER:
    case COUNTRY_VIEW_SEASON: headings(list, kOverviewCaptions); break;
    default:
        if (statisticsViewFamily(view) < 0)
            break;
        if (view % 2 != 0)
            headings(list, kStatsBattingCaptions);
        else
            headings(list, kStatsBowlingCaptions);
        break;
    }
}

void drawPlayerTableRows(CDrawList& list, const std::vector<int32_t>& players, int32_t mode, int32_t firstRow)
{
    const CCountry* side = nullptr;
    if (mode == 1 && !db_countries.empty())
        side = &db_countries[static_cast<size_t>(g_countryIndex) < db_countries.size() ? g_countryIndex : 0];
    int row = 1;
    for (size_t i = static_cast<size_t>(firstRow < 0 ? 0 : firstRow); i < players.size() && row <= 13; ++i) {
        const int32_t index = players[i];
        if (index < 0 || !isValidPlayer(index))
            continue;
        const CPlayer& p = db_players[static_cast<size_t>(index)];
        // Row r (from 1) lies over row spot r - 1.
        const int y = 243 + 25 * row;
        int band = 0;  // translucent
        int colour = kWhite;
        if (side != nullptr) {
            const int32_t format = side->mi_xiFormat >= 0 && side->mi_xiFormat < kFormats ? side->mi_xiFormat : 0;
            if (g_countryScreenPage == kCountryPageTeamSelection && holds(side->mi_xi[format], kXiSlots, index))
                band = 13;
            else if (g_countryScreenPage == kCountryPagePool && side->isInCurrentSquad(index))
                band = 13;
        }
        if (side != nullptr && band == 0) {
            // Named (blue) or confirmed (grey) in a squad of another side of
            // the family.
            const int32_t family[3] = {g_countryFullSideIndex, g_countryASideIndex, g_countryU19SideIndex};
            for (int32_t other : family) {
                if (other < 0 || other == g_countryIndex)
                    continue;
                for (int32_t format = 0; format < kFormats; ++format) {
                    const int32_t status = CCountry::getSquadStatusOfPlayer(format, other, index);
                    if (status == 2)
                        band = 9;
                    else if (status == 1 && band == 0)
                        band = 12;
                }
            }
        }
        if (p.mb_away && p.mi_awayKind == 1)
            colour = 6;  // away with a national squad
        if (p.mb_injured) {
            band = 22;
            colour = 6;
        }
        if (band == 0)
            list.addRect(1, 173, y, 399, y + 24, 0, 0);
        else
            list.addRect(0, 173, y, 399, y + 24, band, 0);
        list.addSprite(spriteAt(getPlayerRoleIcon(index)), 178, y + 4);
        list.addText(200, y + 3, ALIGN_LEFT, colour, 1, "%s", p.getLongName());
        rowColumns(list, p, g_countryView, y + 3);
        ++row;
    }
}

void drawNextFixturePanel(int32_t groundId, CDrawList& list, int32_t sideId, int32_t fixtureIndex, int32_t opponentId,
                          int32_t seriesRef)
{
    (void)seriesRef;
    list.addRect(1, 797, 507, 1018, 665, 0, 0);
    int32_t opponent = opponentId;
    int32_t ground = groundId;
    bool home = false;
    if (fixtureIndex >= 0 && static_cast<size_t>(fixtureIndex) < db_fixtures.size()) {
        const CFixture& f = db_fixtures[static_cast<size_t>(fixtureIndex)];
        home = f.mi_homeTeam == sideId;
        opponent = home ? f.mi_awayTeam : f.mi_homeTeam;
        ground = f.mi_ground;
        list.addText(907, 515, ALIGN_CENTRE, 7, 4, "Next Fixture");
        list.addText(907, 575, ALIGN_CENTRE, kWhite, 1, "%s", f.mo_date.toText());
    }
    if (opponent == -1 && fixtureIndex < 0) {
        list.addText(907, 545, ALIGN_CENTRE, kWhite, 1, "No fixtures");
        return;
    }
    if (opponent == -2 || opponent < -4999 || opponent == 0)
        list.addText(907, 545, ALIGN_CENTRE, kWhite, 1, "vs TBC");
    else
        list.addText(907, 545, ALIGN_CENTRE, kWhite, 1, "vs %s", getTeamOrCountryName(opponent));
    if (ground > 0 && !db_grounds.empty()) {
        const CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(ground))];
        list.addText(907, 605, ALIGN_CENTRE, kWhite, 1, home ? "Home, at %s" : "Away, at %s", g.ms_town);
    }
}

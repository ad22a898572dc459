// The squad table: the player rows of the club screen's team selection in
// any of the data views, their column captions, and the squad's sorting by
// the view's columns.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "app/navigation_globals.h"
#include "career/cricket.h"
#include "data/helpers.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "match/match.h"
#include "people/player.h"
#include "people/player_sort_keys.h"
#include "people/team.h"
#include "platform/log.h"
#include "screens/club/club_screen.h"

namespace {

constexpr float kNoFigure = 9999.16f;
constexpr int kWhite = 2;
constexpr int kYellow4 = 4;
constexpr int kLightGrey = 6;
constexpr int kYellow = 7;
constexpr int kGrey = 9;
constexpr int kPale = 10;
constexpr int kDarkGreen = 13;
constexpr int kRed = 14;
constexpr int kNavy = 16;
constexpr int kDarkRed = 22;

const CTeam* shownTeam()
{
    if (g_shownTeamIndex < 0 || static_cast<size_t>(g_shownTeamIndex) >= db_teams.size())
        return nullptr;
    return &db_teams[static_cast<size_t>(g_shownTeamIndex)];
}

bool away(const CPlayer& p, int32_t kind)
{
    return p.mb_away == 1 && p.mi_awayKind == kind;
}

bool youthTrial(const CPlayer& p)
{
    return p.mc_nhContract.mi_status == 6 || p.mc_shContract.mi_status == 6;
}

bool undefinedFigure(float value)
{
    return std::isnan(value) || value >= kNoFigure - 0.01f;
}

void statisticsCells(CDrawList& list, const CPlayer& p, int32_t view, int y, int colour)
{
    const int32_t block = squadViewBlock(view);
    if (block < 0)
        return;
    const CHistoryRecord& s = p.mc_stats[block];
    list.addRect(1, 401, y - 2, 718, y + 21, 0, 0);
    if (view == 5095 || view == 5096) {
        list.addText(450, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_matches);
        list.addText(520, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_runs);
        if (s.mf_battingAverage == -1.0f || std::isnan(s.mf_battingAverage))
            list.addText(580, y, ALIGN_RIGHT, colour, 1, "-");
        else
            list.addText(580, y, ALIGN_RIGHT, kYellow, 1, "%1.2f", s.mf_battingAverage);
        list.addText(640, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_wickets);
        if (undefinedFigure(s.mf_bowlingAverage))
            list.addText(700, y, ALIGN_RIGHT, colour, 1, "-");
        else
            list.addText(700, y, ALIGN_RIGHT, kYellow, 1, "%1.2f", s.mf_bowlingAverage);
        return;
    }
    if (view % 2 == 1) {
        list.addText(435, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_matches);
        list.addText(485, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_runs);
        if (!(s.mf_battingAverage >= 0.0f))
            list.addText(540, y, ALIGN_RIGHT, colour, 1, "-");
        else
            list.addText(540, y, ALIGN_RIGHT, kYellow, 1, "%1.2f", s.mf_battingAverage);
        const float strikeRate = s.mi_ballsFaced > 0 ? static_cast<float>(s.mi_runs) / s.mi_ballsFaced : -1.0f;
        if (strikeRate < 0.0f)
            list.addText(595, y, ALIGN_RIGHT, colour, 1, "-");
        else
            list.addText(595, y, ALIGN_RIGHT, kWhite, 1, "%1.2f", strikeRate);
        list.addText(650, y, ALIGN_RIGHT, colour, 1, s.mb_highScoreNotOut ? "%d*" : "%d", s.mi_highScore);
        if (s.mi_hundreds > 0 && s.mi_fifties > 0)
            list.addText(712, y, ALIGN_RIGHT, colour, 1, "%d / %d", s.mi_hundreds, s.mi_fifties);
        else if (s.mi_hundreds <= 0 && s.mi_fifties > 0)
            list.addText(712, y, ALIGN_RIGHT, colour, 1, "- / %d", s.mi_fifties);
        else if (s.mi_hundreds > 0)
            list.addText(712, y, ALIGN_RIGHT, colour, 1, "%d / -", s.mi_hundreds);
        else
            list.addText(712, y, ALIGN_RIGHT, colour, 1, "- / -");
        return;
    }
    list.addText(460, y, ALIGN_RIGHT, colour, 1, "%d.%d", s.mi_ballsBowled / 6, s.mi_ballsBowled % 6);
    list.addText(505, y, ALIGN_RIGHT, colour, 1, "%d", s.mi_wickets);
    if (undefinedFigure(s.mf_bowlingAverage))
        list.addText(560, y, ALIGN_RIGHT, colour, 1, "-");
    else
        list.addText(560, y, ALIGN_RIGHT, kYellow, 1, "%1.2f", s.mf_bowlingAverage);
    if (s.mi_bestWickets > 0)
        list.addText(615, y, ALIGN_RIGHT, kWhite, 1, "%d-%d", s.mi_bestWickets, s.mi_bestRuns);
    else
        list.addText(615, y, ALIGN_RIGHT, colour, 1, "-");
    if (undefinedFigure(s.mf_bowlingStrikeRate))
        list.addText(672, y, ALIGN_RIGHT, colour, 1, "-");
    else
        list.addText(672, y, ALIGN_RIGHT, colour, 1, "%1.1f", s.mf_bowlingStrikeRate);
    if (undefinedFigure(static_cast<float>(s.md_economyRate)))
        list.addText(712, y, ALIGN_RIGHT, colour, 1, "-");
    else
        list.addText(712, y, ALIGN_RIGHT, colour, 1, "%1.1f", s.md_economyRate);
}

void recentCells(CDrawList& list, int32_t player, bool batting, int r)
{
    const int y = 245 + 25 * r;
    list.addRect(1, 401, y - 2, 440, y + 21, 0, 0);
    list.addSprite(spriteAt(batting ? getBattingFormIcon(player) : getBowlingFormIcon(player)), 410, y);
    const int cells[6][2] = {{442, 488}, {490, 536}, {538, 584}, {586, 632}, {634, 680}, {682, 718}};
    for (const auto& cell : cells)
        list.addRect(1, cell[0], y - 2, cell[1], y + 21, 0, 0);
    int x = 465;
    for (const CRecentRow& row : g_recentRows) {
        if (row.mi_player != player)
            continue;
        const bool valid = row.mi_match >= 0 && static_cast<size_t>(row.mi_match) < db_archivedMatches.size() &&
                           row.mi_slot >= 0 && row.mi_slot <= 10 && row.mi_innings >= 0 && row.mi_innings <= 3 &&
                           db_archivedMatches[static_cast<size_t>(row.mi_match)];
        if (valid) {
            const CInnings& innings = db_archivedMatches[static_cast<size_t>(row.mi_match)]->mc_innings[row.mi_innings];
            if (batting) {
                const CBattingRecord& line = innings.mc_batting[row.mi_slot];
                if (line.mi_dismissal == 0) {
                    list.addText(x, y, ALIGN_CENTRE, kPale, 6, "DNB");
                } else {
                    const int32_t runs = line.getRuns();
                    list.addText(x, y, ALIGN_CENTRE, runs >= 50 ? kYellow : kWhite, 1,
                                 line.mi_dismissal == -1 ? "%d*" : "%d", runs);
                }
            } else {
                const CBowlingRecord& line = innings.mc_bowling[row.mi_slot];
                if (line.mi_balls <= 0)
                    list.addText(x, y, ALIGN_CENTRE, kPale, 6, "-");
                else
                    list.addText(x, y, ALIGN_CENTRE, line.mi_wickets >= 3 ? kYellow : kWhite, 1, "%d/%d",
                                 line.mi_wickets, line.mi_runs);
            }
        }
        x += 48;
    }
}

} // namespace

void drawSquadTableHeader(int32_t view, CDrawList& list)
{
    list.addText(230, 162, ALIGN_LEFT, kYellow, 4, "Format:");
    list.addText(480, 162, ALIGN_LEFT, kYellow, 4, "Sort By:");
    list.addText(237, 245, ALIGN_LEFT, kYellow4, 4, "Name");
    auto head = [&list](int x, int alignment, const char* text, int y = 245) {
        list.addText(x, y, alignment, kYellow4, 4, "%s", text);
    };
    if (view == 5095 || view == 5096) {
        head(450, ALIGN_RIGHT, "Mat");
        head(550, ALIGN_RIGHT, "Bat", 227);
        head(670, ALIGN_RIGHT, "Ball", 227);
        head(520, ALIGN_RIGHT, "Runs");
        head(580, ALIGN_RIGHT, "Ave");
        head(640, ALIGN_RIGHT, "Wks");
        head(700, ALIGN_RIGHT, "Ave");
    } else if (view == 5001) {
        list.addSprite(spriteAt(35), 402, 247);
        head(419, ALIGN_LEFT, "Form");
        head(460, ALIGN_LEFT, "L/R");
        head(487, ALIGN_LEFT, "Position");
        list.addSprite(spriteAt(34), 578, 247);
        head(602, ALIGN_LEFT, "Form");
        head(640, ALIGN_LEFT, "Class");
    } else if (view == 5062) {
        head(487, ALIGN_CENTRE, "Contract End Date");
        head(673, ALIGN_CENTRE, "Salary");
    } else if (view == 5063) {
        head(430, ALIGN_LEFT, "Condition");
        head(645, ALIGN_CENTRE, "Morale");
    } else if (view == 5064) {
        static const char* const heads[] = {"Front", "Back", "Off", "On", "Pace", "Spin", "Agg"};
        for (int i = 0; i < 7; ++i)
            head(435 + 40 * i, ALIGN_CENTRE, heads[i]);
    } else if (view == 5065) {
        head(420, ALIGN_CENTRE, "Arm");
        head(450, ALIGN_LEFT, "Type");
        head(555, ALIGN_CENTRE, "Skill");
        head(605, ALIGN_CENTRE, "Cons");
        head(655, ALIGN_CENTRE, "Vari");
        head(705, ALIGN_CENTRE, "Mov");
    } else if (view >= 5005 && view <= 5028 && view % 2 == 1) {
        static const struct {
            int x;
            const char* text;
        } heads[] = {{435, "Mat"}, {485, "Runs"}, {540, "Ave"}, {595, "SR"}, {645, "HS"}, {712, "100/50"}};
        for (const auto& h : heads)
            head(h.x, ALIGN_RIGHT, h.text);
    } else if (view >= 5005 && view <= 5028) {
        static const struct {
            int x;
            const char* text;
        } heads[] = {{460, "Overs"}, {510, "Wks"}, {570, "Ave"}, {630, "BBI"}, {690, "SR"}, {740, "Eco"}};
        for (const auto& h : heads)
            head(h.x, ALIGN_RIGHT, h.text);
    } else if (view == 208) {
        head(420, ALIGN_CENTRE, "Form");
        head(482, ALIGN_LEFT, "Last six innings");
    } else if (view == 209) {
        head(420, ALIGN_CENTRE, "Form");
        head(482, ALIGN_LEFT, "Last six bowling performances");
    }
}

void drawSquadTable(CDrawList& list, const std::vector<int32_t>& rows, int32_t mode)
{
    const CTeam* team = shownTeam();
    if (mode == 0)
        drawSquadTableHeader(g_squadView, list);
    const int32_t view = g_squadView;
    const int32_t n = static_cast<int32_t>(rows.size());
    const int32_t s = g_clubControls.listScroll ? g_clubControls.listScroll->mi_value : 0;
    int r = 0;
    for (int32_t j = 0; j < n && r < 13; ++j) {
        const int32_t i = s + j;
        if (i >= n || rows[static_cast<size_t>(i)] < 0)
            continue;
        const int32_t id = rows[static_cast<size_t>(i)];
        if (static_cast<size_t>(id) >= db_players.size())
            continue;
        ++r;
        const CPlayer& p = db_players[static_cast<size_t>(id)];
        const int y = 245 + 25 * r;
        // Row status.
        bool selected = false;
        if (team) {
            const int32_t f = team->mi_xiFormat;
            if (f >= 0 && f < kFormats)
                for (int k = 0; k < kXiSlots; ++k)
                    if (team->mi_xi[f][k] == id)
                        selected = true;
        }
        int colour = kWhite;
        if (p.mb_injured) {
            colour = kLightGrey;
        } else if (p.mb_away && mode == 0 && p.mi_awayKind == 1) {
            colour = kLightGrey;
        } else if (p.mb_away && mode == 0 && (p.mi_awayKind == 500 || p.mi_awayKind == 501)) {
            if (team && (team->mi_class == 1 || team->mi_class == 2))
                colour = kLightGrey;
        } else if (p.mb_restedByCountry && mode == 0) {
            colour = kLightGrey;
        }
        if (colour == kLightGrey)
            list.addRect(0, 173, y - 2, 399, y + 21, kDarkRed, 0);
        else if (selected)
            list.addRect(0, 173, y - 2, 399, y + 21, kNavy, 0);
        else {
            list.addRect(1, 173, y - 2, 399, y + 21, 0, 0);
            list.addRect(1, 173, y - 2, 399, y + 21, 0, 0);
        }
        if (p.mb_retired)
            colour = kGrey;
        // Common cells.
        if (p.mb_injured)
            list.addText(184, y + 2, ALIGN_CENTRE, kYellow, 6, "INJ");
        else
            list.addText(184, y + 2, ALIGN_CENTRE, p.mf_fitness >= 75.0f ? kWhite : p.mf_fitness >= 40.0f ? kDarkRed : kRed,
                         6, "%d", static_cast<int>(p.mf_fitness));
        list.addSprite(spriteAt(getPlayerRoleIcon(id)), 224, y + 3);
        list.addSprite(spriteAt(getPlayerFormIconByRole(id)), 198, y + 1);
        int marker = -1;
        if (p.mb_injured) {
            marker = 157;
        } else if (p.mb_away) {
            if (mode == 0 && p.mi_awayKind == 1) {
                marker = 154;
            } else if (mode == 0 && (p.mi_awayKind == 500 || p.mi_awayKind == 501)) {
                const int32_t own = p.mi_awayKind == 500 ? 3 : 4;
                if (team && team->mi_class == own)
                    marker = !p.isEligibleFor(team->mi_country) ? 156 : -1;
                else
                    marker = 9;
            }
        } else if (mode == 0 && team) {
            if (!p.isEligibleFor(team->mi_country))
                marker = 156;
            else if (p.mb_restedByCountry)
                marker = 153;
        }
        if (marker >= 0)
            list.addSprite(spriteAt(marker), 379, y + 3);
        list.addTextBox(242, y, 397, y + 21, ALIGN_LEFT, colour, 1, "%s %s",
                        p.isNamedFirstNameFirst() ? p.ms_firstName : p.ms_initials, p.ms_surname);

        // View cells.
        if ((view >= 5005 && view <= 5028) || view == 5095 || view == 5096) {
            statisticsCells(list, p, view, y, colour);
        } else if (view == 5001) {
            const int cells[5][2] = {{401, 452}, {454, 481}, {483, 598}, {600, 633}, {635, 718}};
            for (const auto& cell : cells)
                list.addRect(1, cell[0], y - 2, cell[1], y + 21, 0, 0);
            list.addSprite(spriteAt(getBattingFormIcon(id)), 419, y - 1);
            list.addText(460, y, ALIGN_LEFT, colour, 1, "%s", p.mi_battingHand == 0 ? "R" : p.mi_battingHand == 1 ? "L" : " ");
            list.addTextBox(487, y, 655, y + 16, ALIGN_LEFT, colour, 1, "%s", p.getFirstClassPositionText());
            list.addSprite(spriteAt(getBowlingFormIcon(id)), 605, y - 1);
            list.addTextBox(640, y, 887, y + 16, ALIGN_LEFT, colour, 1, "%s", p.getBowlingTypeText());
        } else if (view == 5062) {
            list.addRect(1, 401, y - 2, 574, y + 21, 0, 0);
            list.addRect(1, 576, y - 2, 718, y + 21, 0, 0);
            const int32_t year = g_cricket ? g_cricket->mo_date.mi_year : 2012;
            if (p.mi_nhTeam == g_selectedTeam) {
                list.addText(487, y, ALIGN_CENTRE, kWhite, 1, "Apr %d", year + p.mc_nhContract.mi_years);
                list.addText(693, y, ALIGN_RIGHT, kWhite, 1, "%d", p.mc_nhContract.mi_salary);
            } else if (p.mi_shTeam == g_selectedTeam) {
                list.addText(487, y, ALIGN_CENTRE, kWhite, 1, "Oct %d", year + p.mc_shContract.mi_years);
                list.addText(693, y, ALIGN_RIGHT, kWhite, 1, "%d", p.mc_shContract.mi_salary);
            } else if (p.mi_islTeam == g_selectedTeam) {
                list.addText(487, y, ALIGN_CENTRE, kWhite, 1, "%d seasons", p.mi_islSeasons);
                list.addText(693, y, ALIGN_RIGHT, kWhite, 1, "$%dk", p.mi_islWage);
            } else if (p.mi_bblTeam == g_selectedTeam) {
                list.addText(487, y, ALIGN_CENTRE, kWhite, 1, "%d seasons", p.mi_bblSeasons);
                list.addText(693, y, ALIGN_RIGHT, kWhite, 1, "$%dk", p.mi_bblWage);
            }
        } else if (view == 5063) {
            list.addRect(1, 401, y - 2, 718, y + 21, 0, 0);
            if (p.mb_injured)
                list.addText(430, y, ALIGN_LEFT, colour, 1, "Out for %s", p.getInjuryLengthText());
            else
                list.addText(430, y, ALIGN_LEFT, colour, 1, "%d per cent fit", static_cast<int>(p.mf_fitness));
            list.addText(645, y, ALIGN_CENTRE, colour, 1, "%s", p.getMoraleWord());
        } else if (view == 5064) {
            list.addRect(1, 401, y - 2, 718, y + 21, 0, 0);
            const int32_t skills[7] = {p.mi_frontFoot, p.mi_backFoot, p.mi_offside, p.mi_onside,
                                       p.mi_vsPace,    p.mi_vsSpin,   p.mi_aggression};
            for (int k = 0; k < 7; ++k) {
                if (youthTrial(p))
                    list.addText(435 + 40 * k, y, ALIGN_CENTRE, colour, 1, "?");
                else
                    list.addText(435 + 40 * k, y, ALIGN_CENTRE, colour, 1, "%d", skillForDisplay(skills[k]));
            }
        } else if (view == 5065) {
            list.addRect(1, 401, y - 2, 718, y + 21, 0, 0);
            list.addText(420, y, ALIGN_CENTRE, colour, 1, "%s", p.mi_bowlingArm != 0 ? "L" : "R");
            const int32_t skills[4] = {p.mi_bowlSkill, p.mi_consistency, p.mi_variation, p.mi_movement};
            if (youthTrial(p)) {
                list.addText(450, y, ALIGN_LEFT, colour, 1, "?");
                for (int k = 0; k < 4; ++k)
                    list.addText(555 + 50 * k, y, ALIGN_CENTRE, colour, 1, "?");
            } else {
                list.addText(450, y, ALIGN_LEFT, colour, 1, "%s", p.getBowlingTypeCode());
                for (int k = 0; k < 4; ++k)
                    list.addText(555 + 50 * k, y, ALIGN_CENTRE, colour, 1, "%d", skillForDisplay(skills[k]));
            }
        } else if (view == 208 || view == 209) {
            recentCells(list, id, view == 208, r);
        }
    }
}

bool sortSquadPlayers(int32_t view, int32_t column)
{
    CDropDownListBox* box = g_clubControls.sortSelector;
    auto caption = [box](const char* text) {
        if (box)
            box->setCaption(text);
        logMessage("Squad sorted by %s", text);
    };
    auto by = [](const CPlayerSortKey& key) { sortPlayers(g_squadRows, key); };
    using A = SortAttribute;
    using S = SortStatistic;
    if (column == 1) {
        by(CPlayerSortKey::ofAttribute(A::Name));
        caption("Name");
        return true;
    }
    struct Fixed {
        int32_t view, column;
        SortAttribute attribute;
        const char* caption;
    };
    static const Fixed fixed[] = {
        {208, 2, A::BattingForm, "Batting Form"},
        {209, 2, A::BowlingForm, "Bowling Form"},
        {5001, 2, A::BattingForm, "Batting Form"},
        {5001, 3, A::BattingSkillTotal, "Batting Rating"},
        {5001, 4, A::FirstClassPosition, "Batting Position"},
        {5001, 5, A::BattingHand, "Batting Hand"},
        {5001, 6, A::BowlingForm, "Bowling Form"},
        {5001, 7, A::BowlingType, "Bowling Classification"},
        {5001, 8, A::BowlingSkillTotal, "Bowling Rating"},
        {5063, 2, A::None, "International Duty"},
        {5063, 3, A::FitnessDescending, "Condition"},
        {5063, 4, A::Morale, "Morale"},
        {5064, 2, A::FrontFoot, "Front Foot"},
        {5064, 3, A::BackFoot, "Back Foot"},
        {5064, 4, A::OffSide, "Off Side"},
        {5064, 5, A::OnSide, "On Side"},
        {5064, 6, A::VersusPace, "vs Pace"},
        {5064, 7, A::VersusSpin, "vs Spin"},
        {5064, 8, A::ScoringSpeed, "Scoring Speed"},
        {5065, 2, A::BowlingSkillTotal, "Rating"},
        {5065, 3, A::BowlingType, "Bowling Classification"},
        {5065, 4, A::BowlingSkill, "Skill"},
        {5065, 5, A::BowlingConsistency, "Consistency"},
        {5065, 6, A::BowlingVariation, "Variation"},
        {5065, 7, A::BowlingMovement, "Movement"},
    };
    for (const Fixed& f : fixed) {
        if (f.view != view || f.column != column)
            continue;
        if (f.attribute != A::None)
            by(CPlayerSortKey::ofAttribute(f.attribute));
        caption(f.caption);
        return true;
    }
    const CTeam* team = shownTeam();
    if (view == 5062 && (column == 2 || column == 3) && team) {
        const int32_t cls = team->mi_class;
        auto value = [cls, column](const CPlayer& p) -> int32_t {
            switch (cls) {
            case 1: return column == 2 ? p.mc_nhContract.mi_years : p.mc_nhContract.mi_salary;
            case 2: return column == 2 ? p.mc_shContract.mi_years : p.mc_shContract.mi_salary;
            case 3: return column == 2 ? (p.mi_islSeasons == 0 && p.mi_islTeam <= 0 ? 10 : p.mi_islSeasons) : p.mi_islWage;
            case 4: return column == 2 ? (p.mi_bblSeasons == 0 && p.mi_bblTeam <= 0 ? 10 : p.mi_bblSeasons) : p.mi_bblWage;
            default: return 0;
            }
        };
        std::sort(g_squadRows.begin(), g_squadRows.end(), [&](int32_t a, int32_t b) {
            const int32_t va = value(getPlayer(a));
            const int32_t vb = value(getPlayer(b));
            return column == 2 ? va < vb : va > vb;
        });
        caption(column == 2 ? "Contract End Date" : "Salary");
        return true;
    }
    const int32_t block = squadViewBlock(view);
    if (block < 0)
        return false;
    struct Column {
        int32_t column;
        SortStatistic statistic;
        const char* caption;
    };
    if (view == 5095 || view == 5096) {
        static const Column columns[] = {{2, S::Matches, "Matches"},
                                         {3, S::Runs, "Runs"},
                                         {4, S::BattingAverage, "Bat Average"},
                                         {5, S::Wickets, "Wickets"},
                                         {6, S::BowlingAverage, "Bowl Average"}};
        for (const Column& c : columns)
            if (c.column == column) {
                by(CPlayerSortKey::ofStatistic(block, c.statistic));
                caption(c.caption);
                return true;
            }
        return false;
    }
    if (view % 2 == 1) {
        static const Column columns[] = {{2, S::Matches, "Matches"},   {5, S::Runs, "Runs"},
                                         {6, S::BattingAverage, "Average"}, {7, S::HighestScore, "Highest Score"},
                                         {8, S::Hundreds, "100's"},   {9, S::Fifties, "50's"},
                                         {10, S::Catches, "Catches"}};
        for (const Column& c : columns)
            if (c.column == column) {
                by(CPlayerSortKey::ofStatistic(block, c.statistic));
                caption(c.caption);
                return true;
            }
        return false;
    }
    static const Column columns[] = {{2, S::Matches, "Matches"},
                                     {3, S::BallsBowled, "Balls"},
                                     {4, S::RunsConceded, "Runs Conceeded"},
                                     {5, S::Wickets, "Wickets"},
                                     {6, S::BowlingAverage, "Average"},
                                     {7, S::BestInningsBowling, "Best Bowling (Innings)"}};
    for (const Column& c : columns)
        if (c.column == column) {
            by(CPlayerSortKey::ofStatistic(block, c.statistic));
            caption(c.caption);
            return true;
        }
    if (column == 11 || column == 12) {
        // Strike rate and economy of any block, smaller first, undefined last.
        auto figure = [column, block](const CPlayer& p) {
            const CHistoryRecord& s = p.mc_stats[block];
            const double v = column == 11 ? static_cast<double>(s.mf_bowlingStrikeRate) : s.md_economyRate;
            return std::isnan(v) ? static_cast<double>(9999.16f) : v;
        };
        std::sort(g_squadRows.begin(), g_squadRows.end(),
                  [&](int32_t a, int32_t b) { return figure(getPlayer(a)) < figure(getPlayer(b)); });
        caption(column == 11 ? "Strike Rate" : "Economy");
        return true;
    }
    return false;
}

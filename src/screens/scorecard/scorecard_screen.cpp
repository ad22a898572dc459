#include "screens/scorecard/scorecard_screen.h"

#include <cstdio>

#include "app/options.h"
#include "app/screen_registry.h"
#include "career/cricket.h"
#include "data/tables.h"
#include "gui/draw.h"
#include "gui/popup.h"
#include "match/match.h"
#include "people/player.h"
#include "platform/log.h"
#include "stats/html_match.h"
#include "stats/html_page.h"

CMatch* g_scorecardMatch = nullptr;
int g_scorecardListKind = 0;
int g_scorecardListIndex = 0;
int g_scorecardPage = 10;
int g_scorecardView = 111;
int g_scorecardInnings = 0;
int g_scorecardLine = 0;
int g_scorecardScroll = 0;
CDrawList g_scorecardDrawList;

namespace {

constexpr int kWhite = 2;
constexpr int kYellow = 7;

bool isMultiDayType(int32_t type)
{
    return type == 1 || type == 3 || type == 5;
}

void switchTo(int id)
{
    if (g_application != nullptr)
        setScreen(g_application, id);
}

// The summary's name of a side: a club's name, a country's (its long name
// in competitions 502 to 504).
const char* sideName(const CMatch& m, int32_t side)
{
    return m.getSideName(side);
}

const CPlayer* checkedPlayer(int32_t player)
{
    if (db_players.empty())
        return nullptr;
    return &db_players[static_cast<size_t>(checkPlayerIndex(player))];
}

std::string oversLine(int32_t balls)
{
    char text[32];
    if (balls % 6 != 0)
        std::snprintf(text, sizeof text, "%d.%d overs", balls / 6, balls % 6);
    else if (balls == 6)
        std::snprintf(text, sizeof text, "1 over");
    else
        std::snprintf(text, sizeof text, "%d overs", balls / 6);
    return text;
}

void box(int x1, int y1, int x2, int y2)
{
    g_scorecardDrawList.addRect(1, x1, y1, x2, y2, 0, 0);
}

void bar(int x1, int y1, int x2, int y2)
{
    g_scorecardDrawList.addRect(0, x1, y1, x2, y2, kWhite, 0);
}

// One row of the innings' top batsmen and bowlers.
void topPerformerRow(const CInnings& in, int k, int y)
{
    CDrawList& list = g_scorecardDrawList;
    const int32_t batLine = in.mi_topBatsmen[k];
    if (batLine >= 0 && batLine <= 10) {
        const CBattingRecord& line = in.mc_batting[batLine];
        if (const CPlayer* p = checkedPlayer(line.mi_player)) {
            list.addText(200, y, ALIGN_LEFT, kWhite, 1, "%s", p->getFullName());
            if (line.mi_dismissal == kHowOutNotOut)
                list.addText(498, y, ALIGN_RIGHT, kWhite, 1, "%d*", line.getRuns());
            else
                list.addText(490, y, ALIGN_RIGHT, kWhite, 1, "%d", line.getRuns());
        }
    }
    const int32_t bowlLine = in.mi_topBowlers[k];
    if (bowlLine >= 0 && bowlLine <= 10) {
        const CBowlingRecord& line = in.mc_bowling[bowlLine];
        if (const CPlayer* p = checkedPlayer(line.mi_player)) {
            list.addText(687, y, ALIGN_LEFT, kWhite, 1, "%s", p->getFullName());
            list.addText(985, y, ALIGN_RIGHT, kWhite, 1, "%d/%d", line.mi_wickets, line.mi_runs);
        }
    }
}

void drawHeader(const CMatch& m)
{
    CDrawList& list = g_scorecardDrawList;
    list.clear();
    const bool custom = g_cricket != nullptr && g_cricket->mi_gameMode == kGameModeCustomSeries;
    if (!custom) {
        if (g_application != nullptr && g_application->mb_showDate && g_cricket != nullptr) {
            list.addText(13, 14, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.toText());
            list.addText(13, 34, ALIGN_LEFT, kWhite, 1, "%s", g_cricket->mo_date.timeText());
        }
        list.addText(512, 53, ALIGN_CENTRE, kWhite, 6, "%s", m.getTitle());
    }
    const int32_t c = m.mi_competition;
    const bool line = custom || c < 500 || (c >= 502 && c <= 549) || c >= 600;
    if (line) {
        const std::string side1 = m.getSideName(m.mi_team1);
        list.addText(512, 15, ALIGN_CENTRE, kWhite, 2, "%s vs %s", side1.c_str(), m.getSideName(m.mi_team2));
    }
    if (!db_grounds.empty()) {
        const CGround& g = db_grounds[static_cast<size_t>(getGroundIndex(m.mi_ground))];
        list.addText(1005, 56, ALIGN_RIGHT, kWhite, 6, "%s, %s", g.ms_displayName, g.ms_town);
    }
}

void drawMatchNotes(const CMatch& m)
{
    CDrawList& list = g_scorecardDrawList;
    box(167, 150, 1019, 715);
    const int records = static_cast<int>(m.mvo_events.size());
    for (int i = 0; i < records && i < 28; ++i) {
        const CMatchEvent* e = m.getEventRecord(g_scorecardScroll + i);
        if (e == nullptr)
            continue;
        const int y = 150 + 20 * i;
        box(210, y, 998, y + 19);
        const bool heading = e->mi_kind == 3001 || e->mi_kind == 3002;
        list.addText(heading ? 215 : 235, y, ALIGN_LEFT, heading ? kYellow : kWhite, 1, "%s", e->getText());
    }
}

} // namespace

void openScorecardByMatchId(int matchId)
{
    g_scorecardView = 111;
    g_scorecardPage = 10;
    for (int kind : {2, 1}) {
        const std::vector<CMatch*>& list = kind == 2 ? db_matches : db_archivedMatches;
        for (size_t i = 0; i < list.size(); ++i) {
            if (list[i] != nullptr && list[i]->mi_id == matchId) {
                g_scorecardMatch = list[i];
                g_scorecardListKind = kind;
                g_scorecardListIndex = static_cast<int>(i);
                switchTo(kScorecardScreen);
                return;
            }
        }
    }
}

void openScorecardByIndex(int index, int listKind)
{
    const std::vector<CMatch*>& list = listKind == 1 ? db_archivedMatches : db_matches;
    if (index < 0 || static_cast<size_t>(index) >= list.size() || list[static_cast<size_t>(index)] == nullptr) {
        switchTo(kNewsScreen);
        return;
    }
    g_scorecardMatch = list[static_cast<size_t>(index)];
    g_scorecardView = 111;
    g_scorecardPage = 10;
    g_scorecardListKind = listKind;
    g_scorecardListIndex = index;
    switchTo(kScorecardScreen);
}

void drawScorecardSummary()
{
    if (g_scorecardMatch == nullptr)
        return;
    const CMatch& m = *g_scorecardMatch;
    CDrawList& list = g_scorecardDrawList;
    box(167, 640, 1019, 695);
    const bool begun = m.mi_curInnings != 0 || m.mc_innings[0].mi_legalBalls > 0;
    if (begun && m.mi_state == kStateMatchOver && m.mb_manOfTheMatchSet != 0)
        if (const CPlayer* p = checkedPlayer(m.mi_manOfTheMatch))
            list.addText(212, 672, ALIGN_LEFT, kWhite, 6, "MOM: %s", p->getShortFullName());
    if (m.mi_state == 607)
        list.addText(611, 658, ALIGN_CENTRE, kYellow, 1, "End of Day %d of %d - %s", m.mi_matchDay + 1, m.mi_length,
                     m.getResultText());
    else
        list.addText(611, 658, ALIGN_CENTRE, kYellow, 1, "%s", m.getResultText());

    const auto score = [&](const CInnings& in, int x, int y, int font, bool declared) {
        const int32_t wickets = in.countWicketsFallen();
        if (wickets >= 10)
            list.addText(x, y, ALIGN_LEFT, kWhite, font, "%d", in.getTotal());
        else if (declared)
            list.addText(x, y, ALIGN_LEFT, kWhite, font, "%d/%d dec", in.getTotal(), wickets);
        else
            list.addText(x, y, ALIGN_LEFT, kWhite, font, "%d/%d", in.getTotal(), wickets);
    };

    if (!isMultiDayType(m.mi_type)) {
        const CInnings& second = m.mc_innings[1];
        if (m.mb_dlApplied != 0 && second.mi_overs < m.mi_length)
            list.addText(613, 590, ALIGN_CENTRE, kYellow, 1,
                         "Target revised after D/L calculations. %d to win from %d overs", second.mi_target,
                         second.mi_overs);
        for (int s = 0; s < 2; ++s) {
            const int y0 = s == 0 ? 175 : 405;
            box(167, y0, 1019, y0 + 222);
            box(167, y0, 1019, y0 + 50);
            bar(167, y0 + 53, 1019, y0 + 55);
            CInnings& in = g_scorecardMatch->mc_innings[s];
            if (in.mb_started == 0)
                continue;
            list.addText(180, y0 + 7, ALIGN_LEFT, kWhite, 2, "%s", sideName(m, in.mi_battingTeam));
            score(in, 730, y0 + 7, 2, false);
            list.addText(900, y0 + 20, ALIGN_LEFT, kWhite, 6, "%s", oversLine(in.mi_legalBalls).c_str());
            in.findTopPerformers();
            for (int k = 0; k < 3; ++k)
                topPerformerRow(in, k, y0 + 70 + 30 * k);
        }
        return;
    }

    const bool followOn = m.mb_followOnOrder != 0;
    const auto total = [&](int s) { return m.mc_innings[s].getTotal(); };
    for (int s = 0; s < 4; ++s) {
        int r = s;
        if (m.mi_followOn == 401 && s >= 2)
            r = s == 2 ? 3 : 2;
        const int y = 157 + 120 * r;
        const CInnings& in = m.mc_innings[s];
        if (in.mb_started == 0) {
            box(167, y, 1019, y + 120);
            continue;
        }
        box(167, y, 1019, y + 118);
        box(167, y, 1019, y + 50);
        list.addText(180, y + 4, ALIGN_LEFT, kWhite, 2, "%s", sideName(m, in.mi_battingTeam));
        if (s <= 1) {
            list.addText(590, y + 18, ALIGN_LEFT, kYellow, 4, "1st Innings");
        } else if (!followOn && s == 2) {
            list.addText(590, y + 18, ALIGN_LEFT, kYellow, 4, "2nd Innings");
        } else {
            list.addText(590, y + 6, ALIGN_LEFT, kYellow, 4, "2nd Innings");
            if (!followOn)
                list.addText(555, y + 26, ALIGN_LEFT, kYellow, 4, "TARGET: %d", total(0) + total(2) - total(1) + 1);
            else if (s == 2)
                list.addText(555, y + 26, ALIGN_LEFT, kYellow, 4, "TARGET: %d", total(1) + total(3) - total(0) + 1);
            else
                list.addText(555, y + 26, ALIGN_LEFT, kYellow, 4, "Following on");
        }
        bar(167, y + 48, 1019, y + 50);
        score(in, 730, y + 4, 2, in.mi_closure == kInningsDeclared);
        list.addText(900, y + 15, ALIGN_LEFT, kWhite, 1, "%s", oversLine(in.mi_legalBalls).c_str());
        for (int k = 0; k < 3; ++k)
            topPerformerRow(in, k, 210 + 120 * r + 20 * k);
    }
}

void scorecardScreen_draw()
{
    if (g_scorecardMatch == nullptr) {
        g_scorecardDrawList.clear();
        return;
    }
    drawHeader(*g_scorecardMatch);
    switch (g_scorecardPage) {
    case 10: drawScorecardSummary(); break;
    case 15: drawMatchNotes(*g_scorecardMatch); break;
    default: break;
    }
}

std::string scorecardPagePath(const std::string& folder, const CMatch& match, const std::string& stamp)
{
    const std::string side1 = sanitiseFileName(match.getSideShortName(match.mi_team1));
    const std::string side2 = sanitiseFileName(match.getSideShortName(match.mi_team2));
    return folder + "/" + side1 + " v " + side2 + " " + stamp + ".html";
}

bool saveScorecardAsWebPage()
{
    if (g_scorecardMatch == nullptr)
        return false;
    const std::string path = scorecardPagePath(g_outputFolder, *g_scorecardMatch, pageTimeStamp());
    char text[256];
    const bool ok = writeScorecardHtml(g_scorecardMatch, path, 0);
    if (ok)
        std::snprintf(text, sizeof text, "Scorecard saved to: %s", path.c_str());
    else
        std::snprintf(text, sizeof text, "The scorecard could not be saved to: %s", path.c_str());
    postPopupMessage(text, POPUP_OK);
    return ok;
}

namespace {

void scorecardScreen_enter()
{
    if (g_application != nullptr)
        g_application->mb_showDate = 1;
    g_scorecardScroll = 0;
    if (g_scorecardMatch != nullptr)
        for (CInnings& in : g_scorecardMatch->mc_innings)
            in.findTopPerformers();
    scorecardScreen_draw();
    if (g_window)
        g_window->mb_redraw = 1;
}

void scorecardScreen_overlay()
{
    if (g_application != nullptr)
        g_application->mo_skin.image(kSkinBackground).blit(0, 0);
    g_scorecardDrawList.render();
}

void scorecardScreen_leave()
{
    g_scorecardDrawList.clear();
}

} // namespace

CScreenRecord scorecardScreenRecord()
{
    CScreenRecord record;
    record.mi_id = kScorecardScreen;
    record.mi_kind = 2;
    record.mp_enter = scorecardScreen_enter;
    record.mp_overlay = scorecardScreen_overlay;
    record.mp_draw = scorecardScreen_draw;
    record.mp_leave = scorecardScreen_leave;
    return record;
}

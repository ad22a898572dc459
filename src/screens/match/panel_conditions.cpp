// The condition pictures of the match screen and the central boxes built on
// them: playing conditions with the Duckworth-Lewis par, the other games of
// the day, the pitch placeholder and the card's condition strip.

#include <algorithm>

#include "app/score_format.h"
#include "competitions/competition.h"
#include "competitions/conditions.h"
#include "competitions/tour.h"
#include "gui/dialog.h"
#include "gui/lists.h"
#include "gui/widget.h"
#include "match/duckworth_lewis.h"
#include "match/match_types.h"
#include "screens/match/bowl_plan_editor_dialog.h"
#include "screens/match/field_editor_dialog.h"
#include "screens/match/match_panels.h"
#include "screens/match/panel_common.h"
#include "screens/match/player_dialog.h"

using namespace panels;

namespace {

constexpr int32_t kPlayPossible = 5001;

bool isVisible(const CGUIObject* dialog)
{
    return dialog != nullptr && dialog->mb_visible != 0;
}

// The weather picture while play is possible, else the rain picture.
int weatherPictureOf(const CMatch& m)
{
    if (m.mi_weather == kPlayPossible) {
        const CGround* ground = groundOf(m);
        return ground ? weatherIcon(*ground, m.mc_conditions.mf_climate, false) : -1;
    }
    return rainPicture(m.mc_conditions.mf_rain);
}

// The height of a numbered picture, 0 for none.
int pictureHeight(int picture)
{
    const CSprite* sprite = spriteAt(picture);
    return sprite ? sprite->mi_height : 0;
}

// The line skip of a draw-list font; 18, that of the 15-point fonts, while
// no font is open.
int textLineSkip(int fontCode)
{
    const int skip = drawListLineSkip(fontCode);
    return skip > 0 ? skip : 18;
}

}  // namespace

void drawBallAgeIcon(int x, int y)
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    frontPicture(ballAgePicture(m->mi_type, m->mi_ballAge), x, y);
    const int colour = isMultiDayType(m->mi_type) ? kWhite : kYellow;
    list().addText(x + 14, y + 5, kCentre, colour, 1, "%d", m->mi_ballAge);
}

void drawPitchTurnIcon(int x, int y)
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    frontPicture(pitchTurnIcon(m->mc_conditions.mf_turn), x, y);
}

void drawPitchBounceIcon(int x, int y)
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    frontPicture(pitchBounceIcon(pitchReading(*m)), x, y);
}

void drawWeatherIcon(int x, int y)
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    frontPicture(weatherPictureOf(*m), x, y);
}

void drawScoreboardBlock()
{
    if (isVisible(g_animationDialog) || isVisible(g_playerDialogBox) || isVisible(g_bowlPlanEditorDialog) ||
        isVisible(g_fieldEditorDialog))
        return;
    drawScoreboard();
    darkPanel(203, 123, 1019, 448);
}

void drawConditionsBox()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    const CMatchConditions& c = m->mc_conditions;
    // The pitch as the pre-match report and the score panel read it.
    const float pitch = pitchReading(*m);
    // The four pictures down the box at x 330, each at its place or, where
    // the one above reaches it, right under that one.
    const int bounce = pitchBounceIcon(pitch);
    const int turn = pitchTurnIcon(c.mf_turn);
    const int ball = ballAgePicture(m->mi_type, m->mi_ballAge);
    const int weather = weatherPictureOf(*m);
    const int bounceY = 500;
    const int turnY = std::max(540, bounceY + pictureHeight(bounce));
    const int ballY = std::max(580, turnY + pictureHeight(turn));
    const int weatherY = std::max(620, ballY + pictureHeight(ball));
    frontPicture(bounce, 330, bounceY);
    frontPicture(turn, 330, turnY);
    drawBallAgeIcon(330, ballY);

    // The weather line beside its picture, then the overs and the par
    // score each a line under the one before.
    const int weatherLineY = weatherY + 5;
    if (m->mi_weather == kPlayPossible) {
        const CGround* ground = groundOf(*m);
        if (ground)
            list().addText(400, weatherLineY, kLeft, kWhite, 1, "%s",
                           weatherText(weatherType(*ground, c.mf_climate)));
    } else {
        list().addText(400, weatherLineY, kLeft, kWhite, 1, "%s", rainWord(c.mf_rain));
    }
    frontPicture(weather, 330, weatherY);

    if (!isMultiDayType(m->mi_type)) {
        const int oversY = std::max(635, weatherLineY + textLineSkip(1));
        list().addText(400, oversY, kLeft, kWhite, 1, "%d overs to be official", m->mi_minOvers);
        if (m->mi_curInnings == 1)
            list().addText(400, std::max(655, oversY + textLineSkip(1)), kLeft, kWhite, 1,
                           "Team Two Par DL Score: %d", dlParScore(*m));
    }

    // Each description beside its picture from x 650, moved left as far as
    // it must be to end clear of the information panel's scroll bar (from x
    // 969).
    const auto description = [](int y, const char* text) {
        const int x = std::min(650, 969 - 6 - drawListTextWidth(1, text));
        list().addText(x, y, kLeft, kWhite, 1, "%s", text);
    };
    description(bounceY + 5, pitchBounceText(pitch));
    description(turnY + 5, pitchTurnText(c.mf_turn));
    description(ballY + 5, ballAgeText(m->mf_ballCondition));
}

void drawOtherScores()
{
    g_firstOtherScore = 0;
    const int32_t count = static_cast<int32_t>(db_matches.size());
    int32_t rows = 2;
    if (count < 3) {
        if (g_infoPanelScrollBar) {
            g_infoPanelScrollBar->disable();
            g_infoPanelScrollBar->hide();
        }
        if (count == 1) {
            list().addText(574, 516, kCentre, kOlive, 1, "No other games currently being played");
            return;
        }
        rows = count;
    } else {
        if (g_infoPanelScrollBar) {
            g_infoPanelScrollBar->show();
            g_infoPanelScrollBar->enable();
            g_firstOtherScore = g_infoPanelScrollBar->mi_value;
        }
    }

    for (int32_t r = 0; r < rows; ++r) {
        const int32_t k = g_firstOtherScore + r;
        if (k < 0 || k >= count || db_matches[static_cast<size_t>(k)] == nullptr)
            continue;
        const CMatch& m = *db_matches[static_cast<size_t>(k)];
        const int y0 = 90 * r;
        if (const CGround* ground = groundOf(m))
            list().addText(230, 510 + y0, kLeft, kHeading, 4, "%s", ground->ms_displayName);

        if (m.mi_competition < 500) {
            if (!db_competitions.empty()) {
                const int32_t index = getCompetitionIndex(m.mi_competition);
                if (index >= 0 && static_cast<size_t>(index) < db_competitions.size())
                    list().addText(630, 510 + y0, kLeft, kHeading, 4, "%s",
                                   db_competitions[static_cast<size_t>(index)].ms_shortName);
            }
        } else if (m.mi_competition >= 502 && m.mi_competition <= 504) {
            list().addText(630, 510 + y0, kLeft, kHeading, 4, "Tour");
        } else if (!db_series.empty()) {
            const int32_t index = getSeriesIndex(m.mi_competition);
            if (index >= 0 && static_cast<size_t>(index) < db_series.size()) {
                const int32_t format = db_series[static_cast<size_t>(index)].mi_format;
                if (format == 0)
                    list().addText(630, 510 + y0, kLeft, kHeading, 4, "Test");
                else if (format == 1)
                    list().addText(630, 510 + y0, kLeft, kHeading, 4, "ODI");
            }
        }

        list().addText(230, 530 + y0, kLeft, kWhite, 3, "%s", m.getSideName(m.mi_team1));
        list().addText(230, 550 + y0, kLeft, kWhite, 3, "%s", m.getSideName(m.mi_team2));

        // Each innings on the line of the side that batted in it (side 2
        // may have batted first): a side's first innings at 430, its second
        // at 530.
        for (int slot = 0; slot < 4; ++slot) {
            const CInnings& innings = m.mc_innings[slot];
            if (!innings.mb_started)
                continue;
            const int x = slot < 2 ? 430 : 530;
            const int y = innings.mi_battingTeam == m.mi_team2 ? 550 : 530;
            list().addText(x, y + y0, kLeft, kWhite, 3, "%s",
                           scoreText(innings.getTotal(), innings.countWicketsFallen(), false, australianScoreFormat(),
                                     false)
                               .c_str());
        }
        list().addText(230, 570 + y0, kLeft, kWhite, 6, "%s", m.getResultText());
    }
}

void drawPitchDescription()
{
    darkPanel(203, 123, 1019, 448);
    list().addText(512, 200, kLeft, kGrey, 1, "Needs to show description of pitch");
}

void drawConditionStrip()
{
    const CMatch* m = watchedMatch();
    if (!m)
        return;
    drawBallAgeIcon(775, 360);
    list().addText(700, 375, kLeft, kWhite, 6, "Ball Age: %d", m->mi_ballAge);
    drawWeatherIcon(975, 360);
    list().addText(915, 375, kLeft, kWhite, 6, "Weather:");
    drawPitchBounceIcon(775, 400);
    list().addText(700, 415, kLeft, kWhite, 6, "Pitch:");
    drawPitchTurnIcon(975, 400);
    list().addText(915, 415, kLeft, kWhite, 6, "Spin Info:");
}

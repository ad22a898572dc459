#pragma once
// The innings fixture with the ground view laid out for a ball in play: the
// match in db_matches as the match being simulated (viewed unless a test says
// not), a fresh delivery, the batsmen, bowler, keeper, nine fielders and
// umpires on their figures, the ball struck down the line at the striker's
// end and the ball-in-play globals cleared. Every global set here is put back
// as it was found when the test ends.

#include <gtest/gtest.h>

#include <vector>

#include "match/delivery/ball_in_play.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/match_view.h"
#include "match/innings_fixture.h"
#include "match/match.h"
#include "match/match_day_globals.h"

class BallInPlayFixture : public InningsFixture {
protected:
    void SetUp() override
    {
        InningsFixture::SetUp();
        m_matches = db_matches;
        m_stepped = g_steppedMatch;
        m_ballLineX = g_ballLineX;
        m_ballLineY = g_ballLineY;
        m_keeperTakeSet = g_keeperTakeSet;
        m_keeperTakeFrame = g_keeperTakeFrame;
        m_keeperTakeX = g_keeperTakeX;
        m_attackMode = g_attackMode;
        m_carryDistance = g_carryDistance;
        m_ballHit = g_ballHit;
        m_boundaryFrame = g_boundaryFrame;
        m_strikerRestFrames = g_strikerRestFrames;
        m_nonStrikerRestFrames = g_nonStrikerRestFrames;

        db_matches.clear();
        db_matches.push_back(match.get());
        g_steppedMatch = 0;
        g_matchViewEvents = CMatchViewRecord();
        SetUpFigures();

        match->mb_viewed = 1;
        match->mc_delivery = CDeliveryState();

        g_ballLineX = 391.0f;
        g_ballLineY = 255.0f;
        g_keeperTakeSet = 0;
        g_keeperTakeFrame = 0;
        g_keeperTakeX = 0;
        g_attackMode = 0;
        g_carryDistance = -1.0f;
        g_ballHit = 1;
        g_boundaryFrame = -1;
        g_strikerRestFrames = 0;
        g_nonStrikerRestFrames = 0;
        resetBallInPlayGlobals();
    }

    void TearDown() override
    {
        db_matches = m_matches;
        g_steppedMatch = m_stepped;
        g_matchViewEvents = CMatchViewRecord();
        g_ballLineX = m_ballLineX;
        g_ballLineY = m_ballLineY;
        g_keeperTakeSet = m_keeperTakeSet;
        g_keeperTakeFrame = m_keeperTakeFrame;
        g_keeperTakeX = m_keeperTakeX;
        g_attackMode = m_attackMode;
        g_carryDistance = m_carryDistance;
        g_ballHit = m_ballHit;
        g_boundaryFrame = m_boundaryFrame;
        g_strikerRestFrames = m_strikerRestFrames;
        g_nonStrikerRestFrames = m_nonStrikerRestFrames;
        // The ball's flags and the throw a test set (the big-hit flag of the
        // run tables among them) do not reach the next test.
        resetBallInPlayGlobals();
        for (CGroundFigure& f : g_groundFigures)
            f = CGroundFigure();
        InningsFixture::TearDown();
    }

    // The players on the ground view: batsmen, bowler, keeper, the nine
    // fielders at named places and the umpires.
    static void SetUpFigures()
    {
        for (CGroundFigure& f : g_groundFigures)
            f = CGroundFigure();
        place(kFigureStriker, 392, 250, 0, -3);
        place(kFigureNonStriker, 400, 304, 1, -3);
        place(kFigureBowler, 388, 310, 21, -1);
        place(kFigureKeeper, 392, 225, 20, -2);
        const float spots[9][2] = {{380, 225}, {300, 260}, {320, 330}, {360, 420}, {430, 420},
                                   {480, 320}, {490, 255}, {460, 120}, {300, 120}};
        for (int32_t k = 0; k < 9; ++k)
            place(kFigureFirstFielder + k, spots[k][0], spots[k][1], 11 + k, k);
        place(kFigureBowlerUmpire, 392, 318, 0, -3);
        place(kFigureSquareLegUmpire, 330, 250, 0, -3);
    }

    static void place(int32_t figure, float x, float y, int32_t player, int32_t placeCode)
    {
        CGroundFigure& f = g_groundFigures[figure];
        f.mf_x = x;
        f.mf_y = y;
        f.mi_player = player;
        f.mi_place = placeCode;
        f.mi_state = kFigureStanding;
    }

    CDeliveryState& d() { return match->mc_delivery; }

    bool hasText(const char* text) const
    {
        for (const CViewEvent& e : g_matchViewEvents.mvo_events)
            if (e.mi_kind == kViewEventText && e.ms_text == text)
                return true;
        return false;
    }

private:
    std::vector<CMatch*> m_matches;
    int m_stepped = 0;
    float m_ballLineX = 0.0f;
    float m_ballLineY = 0.0f;
    uint8_t m_keeperTakeSet = 0;
    int32_t m_keeperTakeFrame = 0;
    int32_t m_keeperTakeX = 0;
    int32_t m_attackMode = 0;
    float m_carryDistance = -1.0f;
    uint8_t m_ballHit = 0;
    int32_t m_boundaryFrame = -1;
    int32_t m_strikerRestFrames = 0;
    int32_t m_nonStrikerRestFrames = 0;
};

#pragma once
// The last step of a ball driven by hand: a match of the delivery fixture
// with the state the match set-up and the earlier steps leave, and one ball
// bowled into it as those steps leave it.

#include <gtest/gtest.h>

#include <cstdio>

#include "match/delivery/apply_result.h"
#include "match/delivery/delivery_fixture.h"
#include "match/delivery/view_events.h"
#include "match/display.h"

class BallResultFixture : public DeliveryFixture {
protected:
    enum Delivery { kLegal, kNoBallDelivery, kWideDelivery };

    void SetUp() override
    {
        DeliveryFixture::SetUp();
        clearBallAnimationQueue();
        prepare();
    }

    void TearDown() override
    {
        clearBallAnimationQueue();
        DeliveryFixture::TearDown();
    }

    // What the match set-up and the earlier steps leave for every test.
    virtual void prepare()
    {
        for (int32_t k = 0; k < 22; ++k)
            std::snprintf(db_players[k].ms_surname, sizeof db_players[k].ms_surname, "%s%d", k < 11 ? "Bat" : "Bowl",
                          k);
        for (CInnings& innings : match->mc_innings) {
            for (CBattingRecord& line : innings.mc_batting)
                line.mi_nextMilestone = 50;
        }
        match->mc_delivery.mi_bowlerType = 1;
        g_catcherPlayer = 0;
    }

    // One ball as the earlier steps leave it, then its result.
    void bowl(int32_t outcome, int32_t runs = 0, Delivery delivery = kLegal)
    {
        CMatch& m = *match;
        CInnings& innings = current();
        CDeliveryState& d = m.mc_delivery;
        d.mi_overNumber = innings.mi_legalBalls / 6;
        d.mi_ballInOver = innings.mi_legalBalls % 6 + 1;
        const bool bowlerValid = m.mi_bowler >= 0 && m.mi_bowler <= 10;
        if (delivery == kLegal) {
            innings.mi_legalBalls += 1;
            if (bowlerValid)
                innings.mc_bowling[m.mi_bowler].mi_balls += 1;
        } else {
            innings.mi_extraDeliveries += 1;
        }
        d.mb_noBall = delivery == kNoBallDelivery;
        d.mb_wide = delivery == kWideDelivery;
        d.mi_strikerPlayer = playerAt(m.mi_striker);
        d.mi_bowlerPlayer = bowlerValid ? innings.mc_bowling[m.mi_bowler].mi_player : 0;
        d.mi_playOutcome = outcome;
        d.mi_runsCompleted = runs;
        d.mi_recordsAfterBall = 0;
        d.mi_endFrame = 300;
        m.applyBallResult();
    }

    // The line of a batting position.
    CBattingRecord& lineOf(int32_t position) { return current().mc_batting[current().mi_battingOrder[position]]; }
};

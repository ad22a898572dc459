#pragma once
// The innings fixture with what the first steps of a ball read besides the
// match: a small table of fielding positions, two twenty-over field setups,
// the twenty-over bowl-plan tables, and the match placed in db_matches as the
// match being simulated. Every table is saved and restored around a test.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "data/helpers.h"
#include "data/places.h"
#include "data/tables.h"
#include "match/bowl_plan.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/match_view.h"
#include "match/innings_fixture.h"
#include "match/match.h"
#include "match/match_day_globals.h"

class DeliveryFixture : public InningsFixture {
protected:
    void SetUp() override
    {
        InningsFixture::SetUp();
        m_positions = std::move(db_fieldingPositions);
        m_setups = std::move(db_fieldSetupsT20);
        for (int c = 0; c < 3; ++c)
            m_plans[c] = std::move(db_bowlPlans[3][c]);
        m_grounds = std::move(db_grounds);
        m_matches = std::move(db_matches);
        m_curSetups = g_curFieldSetups;
        for (int c = 0; c < 3; ++c) {
            m_curPlans[c] = g_curBowlPlans[c];
            m_curCounts[c] = g_curBowlPlanCounts[c];
        }
        m_steppedMatch = g_steppedMatch;

        db_fieldingPositions.clear();
        db_fieldSetupsT20.clear();
        for (int c = 0; c < 3; ++c)
            db_bowlPlans[3][c].clear();
        db_grounds.clear();
        db_matches.clear();
        g_matchViewEvents = CMatchViewRecord();
        for (CGroundFigure& figure : g_groundFigures)
            figure = CGroundFigure();

        // Twelve positions: position k at (100 + 10k, 50 + 5k); classes
        // 0..3 group A, 4..7 group B (4 slips-like), 8..11 group C.
        for (int k = 0; k < 12; ++k) {
            CFieldingPosition position;
            position.mi_x = 100 + 10 * k;
            position.mi_y = 50 + 5 * k;
            position.mi_value = k < 4 ? k : (k < 8 ? 4 : -1);
            db_fieldingPositions.push_back(position);
        }
        addSetup({0, 1, 2, 3, 4, 5, 6, 7, 8}, false);
        addSetup({11, 10, 9, 8, 7, 6, 5, 4, 3}, true);
        selectFormatTables(kMatchT20i);
        refreshCounts();

        db_matches.push_back(match.get());
        g_steppedMatch = 0;
        match->mi_fieldingTeam = kAway;
    }

    void TearDown() override
    {
        db_fieldingPositions = std::move(m_positions);
        db_fieldSetupsT20 = std::move(m_setups);
        for (int c = 0; c < 3; ++c)
            db_bowlPlans[3][c] = std::move(m_plans[c]);
        db_grounds = std::move(m_grounds);
        db_matches = std::move(m_matches);
        g_curFieldSetups = m_curSetups;
        for (int c = 0; c < 3; ++c) {
            g_curBowlPlans[c] = m_curPlans[c];
            g_curBowlPlanCounts[c] = m_curCounts[c];
        }
        g_steppedMatch = m_steppedMatch;
        g_matchViewEvents = CMatchViewRecord();
        InningsFixture::TearDown();
    }

    void addSetup(std::initializer_list<int32_t> positions, bool keeperUp)
    {
        CFieldSetup setup;
        int k = 0;
        for (int32_t p : positions)
            setup.mi_positions[k++] = p;
        setup.mb_keeperUp = keeperUp ? 1 : 0;
        setup.mi_format = 2;
        setup.mi_id = static_cast<int32_t>(db_fieldSetupsT20.size());
        db_fieldSetupsT20.push_back(setup);
    }

    // A plan of the bowler class's twenty-over table: one ball per
    // {field setup, side, length, movement, effort}.
    struct Ball {
        int32_t field;
        int32_t side;
        int32_t length;
        int32_t movement;
        int32_t effort;
    };
    CBowlPlan& addPlan(int bowlerClass, std::initializer_list<Ball> balls, bool firstPowerplayOk)
    {
        CBowlPlan plan;
        plan.mi_id = static_cast<int32_t>(db_bowlPlans[3][bowlerClass].size()) + 1;
        for (const Ball& b : balls) {
            CBowlPlanBall ball;
            ball.mi_fieldSetup = b.field;
            ball.mi_bowlSide = b.side;
            ball.mi_ballLength = b.length;
            ball.mi_ballMovement = b.movement;
            ball.mi_intensity = b.effort;
            plan.mvo_balls.push_back(ball);
        }
        plan.mb_forClass[bowlerClass] = 1;
        plan.mb_firstPowerplayOk = firstPowerplayOk ? 1 : 0;
        db_bowlPlans[3][bowlerClass].push_back(plan);
        refreshCounts();
        return db_bowlPlans[3][bowlerClass].back();
    }

    void refreshCounts()
    {
        for (int c = 0; c < 3; ++c)
            g_curBowlPlanCounts[c] = static_cast<int32_t>(g_curBowlPlans[c]->size());
    }

    // The bowler of the current ball: his player record and his entry in
    // the fielding side's sheet.
    CPlayer& bowlerRecord() { return db_players[current().mc_bowling[match->mi_bowler].mi_player]; }
    CMatchPlayer& bowlerEntry() { return match->mc_side2.mc_players[match->mi_bowler]; }
    CMatchPlayer& strikerEntry()
    {
        return match->mc_side1.mc_players[current().mi_battingOrder[match->mi_striker]];
    }

    // Only user sides: the set-up then changes no plan and no aggression.
    void userSides()
    {
        match->mb_userSide1 = 1;
        match->mb_userSide2 = 1;
    }

    void firstSteps()
    {
        match->prepareDelivery();
        match->placeFieldersForDelivery();
        match->simulateDelivery();
    }

    int countTexts() const
    {
        int n = 0;
        for (const CViewEvent& e : g_matchViewEvents.mvo_events)
            n += e.mi_kind == kViewEventText ? 1 : 0;
        return n;
    }

    bool hasText(const char* text) const
    {
        for (const CViewEvent& e : g_matchViewEvents.mvo_events) {
            if (e.mi_kind == kViewEventText && std::string(e.ms_text) == text)
                return true;
        }
        return false;
    }

private:
    std::vector<CFieldingPosition> m_positions;
    std::vector<CFieldSetup> m_setups;
    std::vector<CBowlPlan> m_plans[3];
    std::vector<CGround> m_grounds;
    std::vector<CMatch*> m_matches;
    std::vector<CFieldSetup>* m_curSetups = nullptr;
    std::vector<CBowlPlan>* m_curPlans[3] = {};
    int32_t m_curCounts[3] = {};
    int m_steppedMatch = 0;
};

#pragma once
// A small hand-built match for the scorecard and result tests: two clubs of
// eleven players each in db_players (players 0..10 for the home side, 11..21
// for the away side) and a match whose first innings is ready to start.

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

#include "data/tables.h"
#include "match/delivery/delivery_state.h"
#include "match/delivery/match_view.h"
#include "match/match.h"
#include "people/player.h"

class InningsFixture : public ::testing::Test {
public:
    static constexpr int32_t kHome = 1001;
    static constexpr int32_t kAway = 1002;
    static constexpr int32_t kBallSeconds = 37;

protected:

    void SetUp() override
    {
        m_savedPlayers = std::move(db_players);
        m_savedCount = g_playerCount;
        resetMatch();
    }

    void TearDown() override
    {
        match.reset();
        db_players = std::move(m_savedPlayers);
        g_playerCount = m_savedCount;
        g_matchViewEvents.mvo_events.clear();
    }

    // A fresh match with its first innings started, and the players and the
    // delivery globals it reads.
    void resetMatch()
    {
        db_players.assign(22, CPlayer());
        for (int32_t k = 0; k < 22; ++k)
            db_players[k].mi_id = k;
        g_playerCount = 22;
        g_matchViewEvents.mvo_events.clear();
        g_dismissalFielder = 0;
        g_boundaryFrame = -1;
        g_viewBallRuns = 0;

        match = std::make_unique<CMatch>();
        CMatch& m = *match;
        m.mi_type = kMatchT20i;
        m.mi_length = 20;
        m.mi_team1 = kHome;
        m.mi_team2 = kAway;
        m.mi_state = kStatePlay;
        m.mi_playState = kStatePlay;
        m.mi_followOnMargin = 150;
        for (int32_t k = 0; k < 11; ++k) {
            m.mc_side1.mc_players[k].mi_player = k;
            m.mc_side2.mc_players[k].mi_player = 11 + k;
        }
        for (int32_t slot = 0; slot < 4; ++slot) {
            m.mc_side1.mi_captainSlot[slot] = 0;
            m.mc_side1.mi_keeperSlot[slot] = 6;
            m.mc_side2.mi_captainSlot[slot] = 1;
            m.mc_side2.mi_keeperSlot[slot] = 9;
        }
        for (int32_t slot = 0; slot < 4; ++slot) {
            bool homeBats = slot % 2 == 0;
            CInnings& innings = m.mc_innings[slot];
            innings.mp_match = &m;
            innings.mi_overs = 20;
            innings.mi_battingTeam = homeBats ? kHome : kAway;
            innings.mi_fieldingTeam = homeBats ? kAway : kHome;
            for (int32_t k = 0; k < 11; ++k) {
                innings.mi_battingOrder[k] = k;
                innings.mc_batting[k].mi_player = homeBats ? k : 11 + k;
                innings.mc_bowling[k].mi_player = homeBats ? 11 + k : k;
            }
        }
        startInnings(0);
    }

    // Opens innings slot c as the ball step finds it: openers in, the first
    // partnership begun, the bowler of the first over at line 10.
    void startInnings(int32_t c)
    {
        CMatch& m = *match;
        CInnings& innings = m.mc_innings[c];
        m.mi_curInnings = c;
        m.mi_battingTeam = innings.mi_battingTeam;
        m.mi_fieldingTeam = innings.mi_fieldingTeam;
        m.mi_batsmanA = 0;
        m.mi_batsmanB = 1;
        m.mi_striker = 0;
        m.mi_bowler = 10;
        m.mi_endBowler1 = 10;
        m.mi_endBowler2 = 9;
        m.mi_ballSeconds = kBallSeconds;
        innings.mb_started = 1;
        innings.mc_batting[0].mi_dismissal = kHowOutNotOut;
        innings.mc_batting[1].mi_dismissal = kHowOutNotOut;
        innings.mc_partnerships[0].mi_batsmanA = innings.mc_batting[0].mi_player;
        innings.mc_partnerships[0].mi_batsmanB = innings.mc_batting[1].mi_player;
        innings.mc_partnerships[0].mi_state = kPartnershipInProgress;
    }

    CInnings& current() { return match->mc_innings[match->mi_curInnings]; }

    // The player index of the batsman at a batting position of the current
    // innings.
    int32_t playerAt(int32_t position)
    {
        CInnings& innings = current();
        return innings.mc_batting[innings.mi_battingOrder[position]].mi_player;
    }

    // One legal ball as the delivery step counts it before the scorecard:
    // the innings' and the bowler's balls, the delivery's striker and bowler.
    template <typename Score>
    void legalBall(Score score)
    {
        CMatch& m = *match;
        CInnings& innings = current();
        innings.mi_legalBalls += 1;
        innings.mc_bowling[m.mi_bowler].mi_balls += 1;
        innings.mc_bowling[m.mi_bowler].mi_spellBalls += 1;
        m.mc_delivery.mi_strikerPlayer = playerAt(m.mi_striker);
        m.mc_delivery.mi_bowlerPlayer = innings.mc_bowling[m.mi_bowler].mi_player;
        m.mc_delivery.mf_shotDirection = 45.0f;
        m.mc_delivery.mi_recordsAfterBall = 0;
        score(m);
    }

    void runs(int32_t r)
    {
        legalBall([r](CMatch& m) {
            switch (r) {
            case 0: m.scoreDotBall(); break;
            case 1: m.scoreOne(); break;
            case 2: m.scoreTwo(); break;
            case 3: m.scoreThree(); break;
            case 4: m.scoreFour(); break;
            case 5: m.scoreFive(); break;
            default: m.scoreSix(); break;
            }
        });
    }

    void wicket(int32_t code)
    {
        legalBall([code](CMatch& m) { m.scoreWicket(code); });
    }

    std::unique_ptr<CMatch> match;

private:
    std::vector<CPlayer> m_savedPlayers;
    int32_t m_savedCount = 0;
};

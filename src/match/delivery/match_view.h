#pragma once
// The records through which the simulation of a ball feeds the delivery
// animation of the match view: timed events, figure tracks, the fielders'
// placements and the per-ball view record, of which every match with
// commentary keeps a copy for each ball.

#include <cstdint>
#include <string>
#include <vector>

// Ground-view coordinates: the centre of the ground, the radius of the
// playing area and the two sets of stumps.
constexpr float kGroundCentreX = 394.0f;
constexpr float kGroundCentreY = 280.0f;
constexpr float kPlayingAreaRadius = 262.0f;
constexpr float kStrikerStumpsX = 392.0f;
constexpr float kStrikerStumpsY = 248.0f;
constexpr float kBowlerStumpsX = 392.0f;
constexpr float kBowlerStumpsY = 307.0f;

constexpr int32_t kViewEventText = 201;   // a text event; any other kind is a cue
// The room of a text event: at most kViewTextSize - 1 characters.
constexpr int kViewTextSize = 255;

// One timed event of the delivery animation: a text or a movement or sound
// cue.
struct CViewEvent {
    uint8_t mb_started = 0;
    int32_t mi_fromFrame = 0;
    int32_t mi_toFrame = 0;
    int32_t mi_kind = 0;
    uint8_t mb_flag = 0;
    float mf_x1 = -1.0f;        // start point; -1, -1 for none
    float mf_y1 = -1.0f;
    float mf_x2 = 0.0f;         // end point
    float mf_y2 = 0.0f;
    float mf_values[5] = {};
    int32_t mi_style = 0;       // display style of a text, or the caller's value of a cue
    uint8_t mb_flag2 = 0;
    // The text at its own length (at most kViewTextSize - 1 characters): a
    // match keeps every ball's events, most of them cues without a text.
    std::string ms_text;
};

// One recorded position of a figure of the ground view.
struct CFigureTrack {
    int32_t mi_figure = 0;
    int32_t mi_frame = 0;
    int32_t mi_spare = 0;
    float mf_x = 0.0f;
    float mf_y = 0.0f;
    float mf_height = 0.0f;
};

// Where one player of the fielding side stands for the ball: the bowler, the
// wicket-keeper, then the nine fielders.
struct CFieldPlacement {
    int32_t mi_player = 0;
    int32_t mi_position = 0;    // index into the fielding positions; -1 bowler, -2 keeper
    float mf_x = 0.0f;
    float mf_y = 0.0f;
};

// Figure states.
enum : int32_t {
    kFigureStanding = 100,
    kFigureHoldingBall = 104,
    kFigureWalking = 105,
    kFigureMovingToTarget = 106,
    kFigureCelebrating = 108,
};

// Figure indices of the ground view.
constexpr int kFigureBall = 0;
constexpr int kFigureStriker = 1;
constexpr int kFigureNonStriker = 2;
constexpr int kFigureBowler = 3;
constexpr int kFigureKeeper = 4;
constexpr int kFigureFirstFielder = 5;      // 5..13 the nine fielders
constexpr int kFigureBowlerUmpire = 14;
constexpr int kFigureSquareLegUmpire = 15;
constexpr int kGroundFigureCount = 16;

// One figure of the ground view as the simulation moves it.
struct CGroundFigure {
    int32_t mi_player = 0;
    int32_t mi_place = 0;       // fielding position; -1 bowler at the stumps, -2 keeper
    int32_t mi_state = 0;
    float mf_throwDistance = 0.0f;
    float mf_x = 0.0f;
    float mf_y = 0.0f;
    float mf_height = 0.0f;
    float mf_lastX = -1.0f;     // last recorded position, -1 when unset
    float mf_lastY = -1.0f;
    float mf_lastHeight = -1.0f;
    float mf_targetX = 0.0f;
    float mf_targetY = 0.0f;
    float mf_startX = 0.0f;
    float mf_startY = 0.0f;
    int32_t mi_step = 0;
    int32_t mi_stepCount = 0;
};

// The view record of one ball: its timed events and figure tracks with the
// playback cursor, the field, and the score snapshot the view shows.
// A ball record's note for the animation's panel.
constexpr int32_t kNoteRunsAndBalls = 401;  // the chase: runs and balls needed
constexpr int32_t kNotePartnership = 402;   // the partnership's runs and balls

struct CMatchViewRecord {
    std::vector<CViewEvent> mvo_events;
    std::vector<CFigureTrack> mvo_tracks;
    int32_t mi_cursor = 0;          // playback cursor, -1 from the start
    int32_t mi_lastFrame = 0;       // last frame of the ball's animation

    CFieldPlacement mc_placements[11];

    uint8_t mb_wicketMarker = 0;
    uint8_t mb_appealMarker = 0;
    float mf_pitchX = 0.0f;         // pitching point of the delivery
    float mf_pitchY = 0.0f;
    int32_t mi_replayCode = 0;      // run-out replay: 403, frame of the direct hit, margin
    int32_t mi_replayFrame = 0;
    float mf_replayMargin = 0.0f;

    // Score snapshot of the ball.
    int32_t mi_kind = 0;            // 301 for a ball
    int32_t mi_striker = 0;         // player indices
    int32_t mi_bowler = 0;
    int32_t mi_batsman1 = 0;        // the two batsmen at the crease
    int32_t mi_batsman2 = 0;
    int32_t mi_ballInOver = 0;
    int32_t mi_overNumber = 0;
    int32_t mi_total = 0;
    int32_t mi_wickets = 0;
    int32_t mi_battingTeam = 0;
    int32_t mi_bowlingTeam = 0;
    int32_t mi_outcome = 0;
    int32_t mi_day = 0;
    int32_t mi_session = 0;
    int32_t mi_runs = 0;
    int32_t mi_strikerRuns = 0;
    int32_t mi_strikerBalls = 0;
    int32_t mi_nonStrikerRuns = 0;
    int32_t mi_nonStrikerBalls = 0;
    int32_t mi_bowlerWickets = 0;
    int32_t mi_bowlerRuns = 0;
    int32_t mi_innings = 0;
    uint8_t mb_side1Flag = 0;
    uint8_t mb_side2Flag = 0;
    int32_t mi_groundValue = 0;
    int32_t mi_competition = 0;
    int32_t mi_hour = 0;            // time of day of the ball
    int32_t mi_minute = 0;
    int32_t mi_format = 0;
    uint8_t mb_message = 0;         // a milestone or result message came with the ball
    uint8_t mb_runOut = 0;
    int32_t mi_note = 0;            // kNoteRunsAndBalls, kNotePartnership or 0
    int32_t mi_noteValue1 = 0;
    int32_t mi_noteValue2 = 0;
    uint8_t mb_superseded = 0;      // a later ball's record follows

    // Marks that the highlights and the scorecards read.
    uint8_t mb_highlight = 0;       // the ball is worth showing again

    // A chance went begging (an appeal turned down, a catch dropped or
    // falling short, a close run-out): the appeal marker of the ball.
    bool isChance() const { return mb_appealMarker != 0; }
    // The fielding side celebrates a wicket ball.
    bool isCelebration() const { return mi_outcome >= 300 && mi_outcome <= 600; }
};

// The view record of the watched ball.
extern CMatchViewRecord g_matchViewEvents;
// The field of the current ball, held inside the watched ball's view record.
extern CFieldPlacement (&g_fieldPlacements)[11];
extern CGroundFigure g_groundFigures[kGroundFigureCount];

// Resets an event before it is filled: every number 0 and the start point
// (-1, -1).
void initShotTrack(CViewEvent& event);
// Frees the two lists of a ball record.
void destroyRecordLists(CMatchViewRecord& record);

#pragma once
// Small services of the match engine for the match-day and scorecard screens
// and the commentary: ball icons, the score after each delivery for the
// charts, the words for a fielder's place, the playback of the watched
// ball's view record and the queue of ball animations. The side names and
// the interval and milestone records of an innings are CMatch members
// (getSideName, getSideShortName, logInningsEvent), defined in display.cpp.

#include <cstddef>
#include <cstdint>
#include <deque>

struct CInnings;
struct CInningsSummary;
struct CMatch;
struct CMatchViewRecord;

// Event codes of the innings summary records written here.
enum : int32_t {
    kIntervalEvent = 14,    // the code: 1 lunch, 2 tea, 3 close of play
    kMilestoneEvent = 15,   // the code: 1 batting, 2 bowling
};

// Icon kinds of getBallIconIndex.
enum : int32_t {
    kBallIconLength = 1,
    kBallIconMovement = 2,
    kBallIconShot = 3,
    kBallIconOutcome = 4,
};

// The picture-table index of the icon that stands for one aspect of a ball
// summary: its length, its movement, the shot (by the batsman's hand) or
// its outcome; 0 when no icon applies.
int32_t getBallIconIndex(int32_t kind, const CInningsSummary& ball);

// The score of an innings after one of its deliveries, as the charts draw
// it: the legal balls bowled so far and every run of the total so far.
struct CScoreStep {
    int32_t mi_legalBalls = 0;
    int32_t mi_runs = 0;
};

// Steps `score` on to the next delivery of the innings' records from
// `cursor` (0 for the first) and moves the cursor past it; false when no
// delivery is left. A wide or a no-ball adds its extra run and no legal
// ball, a bye its run; the last delivery's score is the innings' legal balls
// and total. Start with a zero score.
bool nextScoreStep(const CInnings& innings, size_t& cursor, CScoreStep& score);

// The words for where a fielder stands: -2 "behind the wicket", -1 "the
// stumps", else the name of that fielding position (an empty text for a
// position outside the table). One buffer, valid until the next call.
const char* fielderPlaceText(int32_t place);

// Prepares a ball's view events to play the latest ball from its start: the
// play cursor goes to -1 and the last frame to the latest start frame among
// the events not yet played and the figure tracks (0 when there are none).
void resetMatchViewPlayback(CMatchViewRecord& events);

// One ball waiting to be animated: the id of its match and the index of its
// view record in that match's ball records. Held by value, so a queued ball
// survives the growth of the ball-record list.
struct CBallAnimationRef {
    int32_t mi_matchId = 0;
    int32_t mi_ballRecord = -1;
};

// The balls waiting to be animated, the newest first, and how many queued
// balls the view has animated so far.
extern std::deque<CBallAnimationRef> g_ballAnimationQueue;
extern int32_t g_ballAnimationsPlayed;

// Empties the queue, zeroes the played count and blanks the message line.
void clearBallAnimationQueue();
// Puts a ball record of the match at the front of the queue.
void queueBallAnimation(const CMatch& match, int32_t ballRecord);
// The view record a queued ball names: its match is looked up by id among
// the matches of the day, then the archived ones; nullptr when the match is
// gone or the index lies outside its ball records.
CMatchViewRecord* getQueuedBallRecord(const CBallAnimationRef& ref);

#pragma once
// Texts of a match that are not CMatch members: the words for the ways a
// batsman is out, the wagon-wheel entry of one ball, and the news of a
// finished match.

#include <cstdint>
#include <string>

// An innings' score: the header form "250/3 dec", "3/150", "180" or the card
// form "250 for 3 dec" by total, wickets, the declaration and the Australian
// order (wickets first).
std::string scoreText(int32_t total, int32_t wickets, bool declared, bool australian, bool cardForm);
// Runs and wickets as one pair, "18/1", or "1/18" in the Australian order;
// ten wickets too ("180/10"), as a fall of wicket or a ball's score gives
// them.
std::string runsWicketsText(int32_t runs, int32_t wickets, bool australian);

// A count and its noun, "1 ball" or "5 balls".
std::string countText(int32_t count, const char* one, const char* many);

// A bowler's figures, wickets and runs conceded: "4/30", as the scorecard
// writes them (the day's best-bowler line keeps its own "4-30").
std::string figuresText(int32_t wickets, int32_t runs);

class CMatch;
// The reading of the match's pitch that every report of it gives: the
// bounce of the pitch, two higher in a twenty-over match.
float pitchReading(const CMatch& m);

// The batting positions of the captain and of the wicket-keeper of the side
// batting in innings `slot`, 0..10: the side's captain and keeper slots for
// that innings, which the batting order's changes (a batsman sent in out of
// turn, a nightwatchman) keep on the positions the two bat at. The innings
// card of the match screen, the scorecard and the match's web page mark the
// batsmen at these positions.
struct CBattingMarks {
    int32_t mi_captain = 0;
    int32_t mi_keeper = 0;
};
CBattingMarks battingMarks(const CMatch& m, int32_t slot);

struct CMatchSide;
// A fielder's or bowler's name in a dismissal: his surname, with his
// initials before it ("VK Gaikwad") when another player of his side's team
// sheet has the same surname. A player index outside the players table
// names player 0, as every look-up of a match's players does.
std::string sideSurname(const CMatchSide& side, int32_t player);
// A player's name on the scorecard's summary, fall of wickets and delivery
// lists: his full name, by his country's rule (first name and surname where
// his country names its players so, initials and surname elsewhere).
std::string scorecardName(int32_t player);

// The short and long words for a dismissal code; a single blank for a code
// with no words.
const char* howOutShortText(int32_t code);
const char* howOutLongText(int32_t code);

// One ball of a batsman for his wagon wheel and pitch map
// (CMatch::listMatchRecords).
struct CPitchMapBall {
    int32_t mi_innings = 0;         // innings slot of the ball
    int32_t mi_ballValue = 0;       // passed on from the ball record
    int32_t mi_batsman = 0;         // player index
    int32_t mi_runs = 0;            // runs of the ball
    uint8_t mb_wicket = 0;          // the ball took a wicket
    uint8_t mb_chance = 0;          // the ball gave a chance
    float mf_x = 0.0f;              // where the ball pitched, relative to the centre of the ground picture
    float mf_y = 0.0f;
};

// The centre of the ground picture that the wagon-wheel points are measured
// from.
constexpr float kGroundPictureCentreX = 385.0f;
constexpr float kGroundPictureCentreY = 244.0f;

// Files the news of a finished match of db_matches (by index) with the
// coaches it concerns, with the star performer of a limited-overs match, and
// brings it into the user's messages of the day. Nothing is posted for a
// match that is not over, nor for a draw, a tie or a match without a result.
void postMatchResultNews(int32_t matchIndex);

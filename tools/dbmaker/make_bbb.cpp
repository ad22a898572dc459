/*
 * Builds the two ball-by-ball text files in the database folder from the fixed delivery and stroke
 * tables below. Each file starts with a '%' line naming its fields, then has one line per table
 * row: the text, a '#', and the row's integers joined by commas. makeBallByBall puts each file
 * together in memory and hands it to writeText in one piece. A file that cannot be written is
 * reported on standard error and the run goes on with the next.
 */
#include <cstdio>
#include <string>

#include "maker.h"

// The ball-by-ball data files. Each record is a text ended by '#' and its
// integers; a text beginning with '%' is a comment line. No rule of the game
// reads the numbers yet; the default files give each delivery its length
// (1 yorker .. 5 bouncer), line (1 wide outside off .. 5 down leg) and pace
// (1 slow .. 3 fast), and each stroke its shot code, the least and most runs
// it usually brings, its direction in degrees and a weight.
namespace {

// One delivery: its text, plus the length, line and pace codes in the ranges given in the
// namespace comment.
struct BallLine {
    const char* text;
    int length, line, pace;
};

const BallLine kBallLines[] = {
    {"full and straight, right in the blockhole", 1, 3, 3},
    {"a searing yorker aimed at the base of middle stump", 1, 3, 3},
    {"full toss, slipped out of the hand", 2, 3, 2},
    {"over-pitched outside off stump", 2, 2, 2},
    {"full and wide, inviting the drive", 2, 1, 2},
    {"on a good length, just outside off", 3, 2, 2},
    {"good length, nipping back off the seam", 3, 3, 3},
    {"on the spot, angled across the batsman", 3, 2, 2},
    {"good length on leg stump", 3, 4, 2},
    {"drifting down the leg side", 3, 5, 1},
    {"tossed up and turning away", 2, 2, 1},
    {"flighted delivery, dipping late", 2, 3, 1},
    {"quicker and flatter from the spinner", 3, 3, 2},
    {"the arm ball, skidding on", 3, 3, 2},
    {"back of a length outside off", 4, 2, 3},
    {"short of a length into the ribs", 4, 4, 3},
    {"short and wide, begging to be hit", 4, 1, 2},
    {"a rapid bouncer, well directed", 5, 3, 3},
    {"a bouncer that sails over everything", 5, 4, 3},
    {"a slower ball, floated up", 2, 3, 1},
    {"a cutter that grips in the surface", 3, 2, 1},
    {"wide of the crease and angled in", 3, 3, 2},
};

// One stroke: its text, shot code, least and most runs, direction in degrees and weight, written
// in that field order.
struct ShotLine {
    const char* text;
    int shot, leastRuns, mostRuns, direction, weight;
};

const ShotLine kShotLines[] = {
    {"drives firmly through the covers", 1, 1, 4, 60, 8},
    {"pushes into the off side", 1, 0, 1, 70, 10},
    {"lofts it straight down the ground", 172, 2, 6, 0, 4},
    {"whips it off the pads through midwicket", 5, 1, 4, 300, 8},
    {"pulls hard in front of square", 3, 1, 6, 270, 6},
    {"hooks, on top of the bounce", 2, 1, 6, 240, 3},
    {"cuts late past point", 4, 1, 4, 100, 6},
    {"steers it down to third man", 4, 1, 4, 140, 5},
    {"sweeps fine", 6, 1, 4, 200, 4},
    {"clips it away square on the leg side", 7, 1, 3, 280, 7},
    {"dabs it into the gap and scampers through", 8, 1, 2, 110, 6},
    {"defends solidly back down the pitch", 161, 0, 0, 0, 10},
    {"gets right behind it in defence", 162, 0, 0, 0, 9},
    {"shoulders arms and lets it go", 170, 0, 0, 0, 7},
    {"swings across the line and misses", 9, 0, 0, 0, 3},
    {"slogs it high over long-on", 10, 4, 6, 330, 3},
    {"paddles it round the corner", 11, 1, 4, 190, 3},
    {"reverse-sweeps past backward point", 12, 1, 4, 120, 2},
    {"edges it, and it flies past the slips", 13, 1, 4, 150, 2},
    {"works it into the leg side for a single", 7, 1, 1, 290, 9},
};

// Opens in binary mode so that '\n' is written unchanged. The result is true only when every byte
// went out and fclose also succeeded, since buffered data can fail to reach the file when it is
// closed.
bool writeText(const std::string& path, const std::string& text)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = fwrite(text.data(), 1, text.size(), f) == text.size();
    return fclose(f) == 0 && ok;
}

} // namespace

void makeBallByBall(const MakerContext& ctx)
{
    // snprintf cuts off any line longer than 255 characters without warning. For example, {"full
    // toss, slipped out of the hand", 2, 3, 2} becomes "full toss, slipped out of the hand#2,3,2".
    char line[256];
    std::string ball = "% deliveries: text#length,line,pace\n";
    for (const BallLine& b : kBallLines) {
        snprintf(line, sizeof(line), "%s#%d,%d,%d\n", b.text, b.length, b.line, b.pace);
        ball += line;
    }
    std::string shot = "% strokes: text#shot,least runs,most runs,direction,weight\n";
    for (const ShotLine& s : kShotLines) {
        snprintf(line, sizeof(line), "%s#%d,%d,%d,%d,%d\n", s.text, s.shot, s.leastRuns, s.mostRuns, s.direction,
                 s.weight);
        shot += line;
    }
    // If this file fails, the stroke file is still written.
    if (!writeText(ctx.dbDir + "/bbbc_ball.csv", ball))
        fprintf(stderr, "cannot write %s/bbbc_ball.csv\n", ctx.dbDir.c_str());
    if (!writeText(ctx.dbDir + "/bbbc_shot.csv", shot))
        fprintf(stderr, "cannot write %s/bbbc_shot.csv\n", ctx.dbDir.c_str());
}

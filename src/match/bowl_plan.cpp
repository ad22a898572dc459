/*
 * Reads the bowl-plan table into per-format and per-class lists, and supplies the labels and
 * powerplay flags the plans need. readBowlPlans parses each plan as a header line (format, id,
 * name, description), a line giving the delivery count, one line per delivery, and a closing line
 * of three bowler-class flags. It then files a copy of the plan under each class it is flagged
 * for. computeBowlPlanRestrictions derives a plan's powerplay flags from the field setups its
 * deliveries name, so it must run while mi_format still gives the format group; the reader runs it
 * before it sets the filed plans' format to 0.
 */
#include "match/bowl_plan.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "data/helpers.h"
#include "data/table_file.h"
#include "data/tables.h"
#include "match/field_editing.h"
#include "platform/log.h"

CBowlPlan::CBowlPlan() = default;

// Copying goes through operator=, so a member added to the class must be copied there as well.
CBowlPlan::CBowlPlan(const CBowlPlan& other)
{
    *this = other;
}

CBowlPlan& CBowlPlan::operator=(const CBowlPlan& other)
{
    // Self-assignment leaves the plan untouched.
    if (this == &other)
        return *this;
    mi_id = other.mi_id;
    // The two texts go through copyFieldText, and the delivery list is copied by vector
    // assignment.
    copyFieldText(ms_name, other.ms_name);
    copyFieldText(ms_description, other.ms_description);
    mi_currentBall = other.mi_currentBall;
    for (int c = 0; c < 3; ++c)
        mb_forClass[c] = other.mb_forClass[c];
    mb_firstPowerplayOk = other.mb_firstPowerplayOk;
    mb_laterPowerplayOk = other.mb_laterPowerplayOk;
    mb_userPlan = other.mb_userPlan;
    mi_format = other.mi_format;
    mf_meanIntensity = other.mf_meanIntensity;
    mvo_balls = other.mvo_balls;
    return *this;
}

// Returns the display text of a length code; any code not listed gives an empty string, so callers
// can print the result without a check.
const char* bowlPlanLengthLabel(int32_t code)
{
    switch (code) {
    case kLengthGood: return "Good length";
    case kLengthShortOutsideOff: return "Short outside off";
    case kLengthYorker: return "Yorker";
    case kLengthBouncer: return "Bouncer";
    default: return "";
    }
}

const char* bowlPlanMovementLabel(int32_t code)
{
    switch (code) {
    case kMoveStraight: return "Straight";
    case kMoveInSwing: return "In swing";
    case kMoveOutSwing: return "Out swing";
    case kMoveOffCutter: return "Off cutter";
    case kMoveLegCutter: return "Leg cutter";
    case kMoveSlower: return "Slower";
    case kMoveLegBreak: return "Leg break";
    case kMoveOffBreak: return "Off break";
    case kMoveStraightOne: return "Straight one";
    case kMoveWrongun: return "Wrongun";
    case kMoveSpeciality: return "Speciality";
    default: return "";
    }
}

// Side 0 is over the wicket and 1 is round the wicket; any other value gives an empty string.
const char* bowlPlanSideLabel(int32_t side)
{
    switch (side) {
    case 0: return "Over the wicket";
    case 1: return "Round the wicket";
    default: return "";
    }
}

namespace {

// The longest name and description the file gives a plan.
constexpr size_t kPlanNameChars = 28;
constexpr size_t kPlanDescriptionChars = 98;

// The field-setup table of a format group; null for any other group.
const std::vector<CFieldSetup>* setupTableOfGroup(int32_t group)
{
    // Groups 0, 1 and 2 are multi-day, one-day and T20. A plan whose format is outside them gets
    // no table, and its deliveries are then not checked against any setup.
    switch (group) {
    case 0: return &db_fieldSetupsMultiDay;
    case 1: return &db_fieldSetupsOneDay;
    case 2: return &db_fieldSetupsT20;
    default: return nullptr;
    }
}

} // namespace

void computeBowlPlanRestrictions(CBowlPlan& plan)
{
    // Both flags start cleared and are set if any one delivery's setup qualifies, so one fitting
    // ball is enough to allow the plan in a powerplay.
    plan.mb_firstPowerplayOk = 0;
    plan.mb_laterPowerplayOk = 0;
    const std::vector<CFieldSetup>* setups = setupTableOfGroup(plan.mi_format);
    for (const CBowlPlanBall& ball : plan.mvo_balls) {
        // A setup that cannot be found counts as 2 restricted fielders, which sets neither flag.
        int count = 2;
        const int32_t setup = setups ? fieldSetupIndexOfId(*setups, ball.mi_fieldSetup) : -1;
        if (setup >= 0)
            count = countRestrictedFielders((*setups)[static_cast<size_t>(setup)]);
        // For example, a setup with 6 restricted fielders sets only the later-powerplay flag,
        // while one with 7 sets both.
        if (count >= 7)
            plan.mb_firstPowerplayOk = 1;
        if (count >= 6)
            plan.mb_laterPowerplayOk = 1;
    }
}

namespace {

// The most deliveries a plan may list.
constexpr int32_t kMaxPlanBalls = 120;

// The comma count tells how many fields a line has; a plan's class line has exactly two.
int countCommas(const char* text)
{
    int n = 0;
    for (; *text; ++text)
        n += *text == ',';
    return n;
}

// After a damaged plan: skips whole lines up to and including the next line
// of three fields (a plan's last line), so that the following plans read as
// they stand.
void skipToPlanEnd()
{
    char line[kTextFieldSize];
    // If no three-field line follows, reading stops at the end of the file.
    while (textTableHasMore()) {
        readTextField(line, '\n');
        if (countCommas(line) == 2)
            return;
    }
}

} // namespace

bool readBowlPlans(const char* path)
{
    // The error line of the edits folder has two blanks before "from".
    const char* errorWord = g_useMirror ? "bowl plans " : "bowl plans";
    if (!openTextTable(path, TableWords("bowl plans", errorWord)))
        return false;

    // The per-format tables start empty so that they hold only the plans read now.
    for (auto& group : db_bowlPlans) {
        for (std::vector<CBowlPlan>& table : group)
            table.clear();
    }

    int32_t planRecord = 0;
    // planRecord counts plans that reached their delivery-count line. It numbers records in log
    // messages and bounds the loop through tableHasRoom.
    while (tableHasRoom(static_cast<size_t>(planRecord))) {
        CBowlPlan plan;
        plan.mi_format = readIntField();
        plan.mi_id = readIntField();
        // Names keep at most 28 characters and descriptions 98; an empty name ends the file.
        readTextFieldInto(plan.ms_name, kPlanNameChars + 1);
        plan.mvo_balls.clear();
        if (plan.ms_name[0] == 0)
            break;
        readTextFieldInto(plan.ms_description, kPlanDescriptionChars + 1, '\n');
        // A header line that ends before its description is skipped without using up a record
        // number.
        if (textLineWasShort()) {
            // No plan starts with this line: the rest of a damaged plan.
            logRecordRefused(planRecord, "a line that starts no plan is skipped");
            if (!textTableHasMore())
                break;
            continue;
        }

        const std::vector<CFieldSetup>* setups = setupTableOfGroup(plan.mi_format);
        const int32_t record = planRecord++;
        char countLine[kTextFieldSize];
        readTextField(countLine, '\n');
        const int32_t count = atoi(countLine);
        // The count line must hold a single field between 0 and 120; otherwise the whole plan is
        // skipped up to its class line.
        if (countCommas(countLine) != 0 || count < 0 || count > kMaxPlanBalls) {
            logRecordRefused(record, "plan %d (%s) lists %d deliveries, not 0..%d", plan.mi_id, plan.ms_name, count,
                             kMaxPlanBalls);
            skipToPlanEnd();
            if (!textTableHasMore())
                break;
            continue;
        }
        bool damaged = false;
        float sum = 0.0f;
        // Each delivery line holds six integers and a comment running to the line end; a line that
        // ends early marks the plan damaged.
        for (int32_t i = 0; i < count && textTableHasMore(); ++i) {
            CBowlPlanBall ball;
            ball.mi_fieldSetup = readIntField();
            ball.mi_bowlSide = readIntField();
            ball.mi_ballLength = readIntField();
            ball.mi_ballMovement = readIntField();
            ball.mi_reserved = readIntField();
            ball.mi_intensity = readIntField();
            char comment[kTextFieldSize];
            readTextField(comment, '\n');
            if (textLineWasShort()) {
                damaged = true;
                break;
            }
            // Intensity is checked against 0..100 before it enters the mean.
            ball.mi_intensity = checkedInt(ball.mi_intensity, 0, 100, record, "intensity");
            // A delivery naming a setup missing from its format's table is dropped and left out of
            // the mean, but the deliveries after it are still read.
            if (setups && fieldSetupIndexOfId(*setups, ball.mi_fieldSetup) < 0) {
                logMessage("Bowl plan %d (%s): delivery %d names field setup %d outside the %d setups of its "
                           "format; dropped",
                           plan.mi_id, plan.ms_name, i, ball.mi_fieldSetup, static_cast<int>(setups->size()));
                continue;
            }
            sum += static_cast<float>(ball.mi_intensity);
            plan.mvo_balls.push_back(ball);
        }
        // For example, kept intensities 40, 60 and 80 give a mean of 60; a plan with no kept
        // deliveries gets 0.
        plan.mf_meanIntensity = plan.mvo_balls.empty() ? 0.0f : sum / static_cast<float>(plan.mvo_balls.size());

        if (!damaged) {
            // A class flag counts only when its value, after checkedFlag, is exactly 1.
            plan.mb_forClass[0] = checkedFlag(readIntField(), record, "bowler class") == 1 ? 1 : 0;
            plan.mb_forClass[1] = checkedFlag(readIntField(), record, "bowler class") == 1 ? 1 : 0;
            char last[kTextFieldSize];
            readTextField(last, '\n');
            plan.mb_forClass[2] = checkedFlag(atoi(last), record, "bowler class") == 1 ? 1 : 0;
            // The class line is the plan's last, so a damaged one drops the plan without any
            // skipping: reading goes on at the next line.
            damaged = textLineWasShort() || countCommas(last) != 0;
            if (damaged) {
                logRecordRefused(record, "plan %d (%s): its class line is damaged", plan.mi_id, plan.ms_name);
                continue;
            }
        } else {
            logRecordRefused(record, "plan %d (%s): a delivery line lacks fields", plan.mi_id, plan.ms_name);
            // The rest of the damaged plan is skipped through its class line.
            skipToPlanEnd();
            if (!textTableHasMore())
                break;
            continue;
        }

        if (plan.mi_format < 0 || plan.mi_format > 2)
            logMessage("Bowl plan %d (%s) in %s: format %d is in no group", plan.mi_id, plan.ms_name,
                       checkedTablePath().c_str(), plan.mi_format);
        // The id is checked against 0..kTableIdLimit-1, and the current ball and user mark always
        // start at 0.
        plan.mi_id = checkedInt(plan.mi_id, 0, kTableIdLimit - 1, record, "id");
        plan.mi_currentBall = 0;
        plan.mb_userPlan = 0;
        computeBowlPlanRestrictions(plan);

        // A copy is filed once per flagged class: under db_bowlPlans[format + 1] for formats 0..2,
        // and in db_allBowlPlans whatever the format. Slot 0 of db_bowlPlans is therefore never
        // filled here, and a plan with no class flags is kept nowhere.
        for (int c = 0; c < kBowlerClasses; ++c) {
            if (!plan.mb_forClass[c])
                continue;
            if (plan.mi_format >= 0 && plan.mi_format <= 2)
                db_bowlPlans[plan.mi_format + 1][c].push_back(plan);
            db_allBowlPlans[c].push_back(plan);
        }
        if (!textTableHasMore())
            break;
    }

    // The stable sort orders plans by ascending mean intensity, and plans with equal means keep
    // their file order.
    auto byIntensity = [](const CBowlPlan& a, const CBowlPlan& b) { return a.mf_meanIntensity < b.mf_meanIntensity; };
    for (auto& group : db_bowlPlans) {
        for (std::vector<CBowlPlan>& table : group)
            std::stable_sort(table.begin(), table.end(), byIntensity);
    }

    for (int c = 0; c < kBowlerClasses; ++c) {
        // g_bowlPlanCounts is laid out format-major: format g with class c sits at g * 3 + c, so
        // class-1 T20 plans are counted at 7.
        g_curBowlPlanCounts[c] = static_cast<int32_t>(db_allBowlPlans[c].size());
        for (int g = 0; g < 3; ++g)
            g_bowlPlanCounts[g * 3 + c] = static_cast<int32_t>(db_bowlPlans[g + 1][c].size());
    }
    // The filed plans' formats are set to 0 only after counting, so computeBowlPlanRestrictions
    // run on them later would look in the multi-day setups. db_allBowlPlans keeps the formats as
    // read.
    for (int g = 1; g < kBowlPlanGroups; ++g) {
        for (std::vector<CBowlPlan>& table : db_bowlPlans[g]) {
            for (CBowlPlan& plan : table)
                plan.mi_format = 0;
        }
    }

    // The table is closed only after a full pass; a failed open returned before anything was
    // cleared.
    closeTextTable();
    return true;
}

// Reads bowlplans.csv from the path tablePath gives.
bool loadBowlPlans()
{
    return readBowlPlans(tablePath("bowlplans.csv").c_str());
}

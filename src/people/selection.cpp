/*
 * Provides the orderings of player indices used to choose elevens, rank central contracts, pick
 * national squads and list stored squads. Most comparators compute a float score for each index
 * from db_players and the CPlayer ratings and pass it to higherFirst, which puts higher scores
 * first and breaks ties by index. Shared helpers apply a fitness discount, a form term of form /
 * 1.4, a weighting of openers by g_battingAggressionWeight, and a central contract boost. The
 * bowling ratings scale bowling skill by a per-type factor. g_squadListFirstPlayer lets one chosen
 * index head the surname order.
 */
#include "people/selection.h"

#include <cctype>
#include <cstring>

#include "data/tables.h"
#include "people/player.h"

// -1 pins nobody. Set to an index, that player's surname key becomes ten capital A's, which puts
// him ahead of every surname that compares greater.
int32_t g_squadListFirstPlayer = -1;

namespace {

// Higher score first; equal scores by ascending index.
template <typename Score>
bool higherFirst(int32_t a, int32_t b, Score score)
{
    // Each score is computed once per comparison, so a comparator's whole formula runs twice per
    // call.
    const auto sa = score(a);
    const auto sb = score(b);
    if (sa != sb)
        return sa > sb;
    // The tie on index makes equal scores order the same way every time.
    return a < b;
}

float formTerm(float form)
{
    // Example: batting form 7 adds 5.0 to the score.
    return form / 1.4f;
}

// Example: fitness 60 keeps 60% of the score, 80 keeps 85%, and 90 or more keeps all of it. The
// result jumps at each threshold: 74.9 gives 74.9%, while 75 gives 80%.
float selectionFitness(float score, float fitness)
{
    if (fitness < 75.0f)
        return score * fitness / 100.0f;
    if (fitness < 90.0f)
        return score * (fitness + 5.0f) / 100.0f;
    return score;
}

float openerFactor(float score, bool opener)
{
    const float w = g_battingAggressionWeight;
    // At a weight below 0.4 a rating of 100 scores 250 as an opener and 50 otherwise; from 0.65
    // upward it is 113 against 90.
    if (w < 0.4f)
        return score * (opener ? 2.5f : 0.5f);
    if (w < 0.65f)
        return score * (opener ? 1.2f : 0.8f);
    return score * (opener ? 1.13f : 0.9f);
}

// Central contracts raise the rating part of a squad score; an inactive
// player's is 0.
float squadAdjusted(const CPlayer& p, float rating)
{
    // The inactivity test comes after the boost, so it wins. Callers add the form term after this,
    // so an inactive player still carries his form.
    if (p.mb_centralContract)
        rating = rating * 1.12f;
    if (p.isInactive())
        rating = 0.0f;
    return rating;
}

// Keeping part by kind of keeper plus a batting part of b / divisor.
float keeperScore(const CPlayer& p, int32_t batting, float divisor)
{
    // Flooring the keeping total at 1 keeps every non-keeper's part negative. Example: a
    // non-keeper with a total of 40 gets -40 plus his batting part, while a type 1 keeper with 40
    // gets 60.
    int32_t k = p.mi_keepingCatching + p.mi_keepingMovement;
    if (k <= 0)
        k = 1;
    float score = static_cast<float>(k);
    if (p.mi_keeper == 1)
        score = score * 1.5f;
    else if (p.mi_keeper == 2)
        score = score * 1.1f;
    else
        score = score * -1.0f;
    // The batting sum is floored at 1 before the division.
    if (batting <= 0)
        batting = 1;
    return score + static_cast<float>(batting) / divisor;
}

float techniqueKeeperScore(const CPlayer& p)
{
    // Example: technique skills summing to 200 add 4.0 to the keeping part.
    return keeperScore(p, p.mi_frontFoot + p.mi_backFoot + p.mi_offside + p.mi_onside, 50.0f);
}

float openerScore(int32_t i, bool opener)
{
    const CPlayer& p = db_players[i];
    // Order: batting rating, then the opener weighting, then form, which is left unweighted.
    float s = static_cast<float>(CPlayer::getBattingRating(i));
    s = openerFactor(s, opener);
    return s + formTerm(p.mf_battingForm);
}

int32_t limitedPosition(const CPlayer& p)
{
    // A limited-overs position counts only within 1..11; otherwise the first-class position is
    // used.
    return (p.mi_loPosition >= 1 && p.mi_loPosition <= 11) ? p.mi_loPosition : p.mi_fcPosition;
}

// Ascending position, then higher front foot, then index.
bool battingOrder(int32_t a, int32_t b, int32_t positionA, int32_t positionB)
{
    if (positionA != positionB)
        return positionA < positionB;
    const int32_t ffA = db_players[a].mi_frontFoot;
    const int32_t ffB = db_players[b].mi_frontFoot;
    if (ffA != ffB)
        return ffA > ffB;
    return a < b;
}

} // namespace

// ---------------------------------------------------------------------------
// Bowling ratings

float CPlayer::getSquadPaceRating(int32_t player)
{
    if (!isValidPlayer(player))
        return 0.0f;
    const CPlayer& p = db_players[player];
    // The factor is indexed by bowling type 0..6, and any other type gets 1.0. Example: skill 16
    // with type 1 gives 80 × 1.3 = 104. Types 5 and 6 get 0.6 here but 1.8 in getSpinRating, so
    // the two ratings rank those types oppositely.
    static const float factors[7] = {0.2f, 1.3f, 1.25f, 1.25f, 1.15f, 0.6f, 0.6f};
    const float factor = (p.mi_bowlingType >= 0 && p.mi_bowlingType <= 6) ? factors[p.mi_bowlingType] : 1.0f;
    return static_cast<float>(p.mi_bowlSkill * 5) * factor;
}

float CPlayer::getMatchPaceRating(int32_t player)
{
    if (!isValidPlayer(player))
        return 0.0f;
    const CPlayer& p = db_players[player];
    // Unlike the squad table, type 1 gets 1.32 and type 4 gets 1.25, and fitness is applied
    // afterwards.
    static const float factors[7] = {0.2f, 1.32f, 1.25f, 1.25f, 1.25f, 0.6f, 0.6f};
    const float factor = (p.mi_bowlingType >= 0 && p.mi_bowlingType <= 6) ? factors[p.mi_bowlingType] : 1.0f;
    float value = static_cast<float>(p.mi_bowlSkill * 5) * factor;
    const float fitness = p.ratedFitness();
    // Example: fitness 70 keeps 70%, 85 keeps 89%, and 95 or more keeps the full value.
    if (fitness < 80.0f)
        value = value * fitness / 100.0f;
    else if (fitness < 95.0f)
        value = value * (fitness + 4.0f) / 100.0f;
    return value;
}

float CPlayer::getSpinRating(int32_t player)
{
    if (!isValidPlayer(player))
        return 0.0f;
    const CPlayer& p = db_players[player];
    static const float factors[7] = {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 1.8f, 1.8f};
    const float factor = (p.mi_bowlingType >= 0 && p.mi_bowlingType <= 6) ? factors[p.mi_bowlingType] : 1.0f;
    return static_cast<float>(p.mi_bowlSkill * 5) * factor;
}

// ---------------------------------------------------------------------------
// Playing XI orders

bool comparePlayersAsMatchOpener(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        // A first-class position below 3 counts as an opener.
        return selectionFitness(openerScore(i, p.mi_fcPosition < 3), p.ratedFitness());
    });
}

bool comparePlayersAsLimitedMatchOpener(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        // A position below 3 in either format makes him an opener.
        const bool opener = p.mi_loPosition < 3 || p.mi_fcPosition < 3;
        return selectionFitness(openerScore(i, opener), p.ratedFitness());
    });
}

bool comparePlayersAsMatchBatsman(const int32_t& a, const int32_t& b)
{
    if (!isValidPlayer(a) || !isValidPlayer(b))
        return false;
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        float s = static_cast<float>(CPlayer::getBattingRating(i));
        // Openers score 92% and positions beyond 7 score 70%, which favours the middle order;
        // positions 3..7 keep the full rating.
        if (p.mi_fcPosition < 3)
            s = s * 0.92f;
        else if (p.mi_fcPosition > 7)
            s = s * 0.7f;
        s = s + formTerm(p.mf_battingForm);
        return selectionFitness(s, p.ratedFitness());
    });
}

bool comparePlayersAsMatchKeeper(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        const float s = techniqueKeeperScore(p);
        const float f = p.ratedFitness();
        // The keeper fitness steps are 70 and 87, with 7 added in the middle band, unlike
        // selectionFitness.
        if (f < 70.0f)
            return s * f / 100.0f;
        if (f < 87.0f)
            return s * (f + 7.0f) / 100.0f;
        return s;
    });
}

bool comparePlayersAsT20MatchKeeper(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        // Aggression counts double, and the divisor of 25 makes each batting point weigh twice
        // what it does in techniqueKeeperScore.
        const float s = keeperScore(p, p.mi_frontFoot + p.mi_backFoot + 2 * p.mi_aggression, 25.0f);
        const float f = p.ratedFitness();
        if (f < 70.0f)
            return s * f / 100.0f;
        if (f < 83.0f)
            return s * (f + 10.0f) / 100.0f;
        return s;
    });
}

bool comparePlayersAsOpeningBowler(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        return CPlayer::getMatchPaceRating(i) + formTerm(db_players[i].mf_bowlingForm);
    });
}

bool comparePlayersAsPaceBowler(const int32_t& a, const int32_t& b)
{
    // This gives exactly the opening-bowler order.
    return comparePlayersAsOpeningBowler(a, b);
}

bool comparePlayersAsSpinBowler(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        return CPlayer::getSpinRating(i) + formTerm(db_players[i].mf_bowlingForm);
    });
}

bool comparePlayersByCaptaincy(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) { return db_players[i].mi_leadership; });
}

bool comparePlayersByBattingOrder(const int32_t& a, const int32_t& b)
{
    return battingOrder(a, b, db_players[a].mi_fcPosition, db_players[b].mi_fcPosition);
}

bool comparePlayersByLimitedOversBattingOrder(const int32_t& a, const int32_t& b)
{
    return battingOrder(a, b, limitedPosition(db_players[a]), limitedPosition(db_players[b]));
}

bool comparePlayersBatsmenLast(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        float s = static_cast<float>(CPlayer::getBattingRating(i));
        // A keeper's score is replaced by his catching plus 1000, and role class 4 by bowling
        // skill plus 950. The class 4 test comes second, so it wins for a keeper of that class.
        if (p.mi_keeper == 1 || p.mi_keeper == 2)
            s = static_cast<float>(p.mi_keepingCatching + 1000);
        if (p.getRoleClass() == 4)
            s = static_cast<float>(p.mi_bowlSkill + 950);
        return s + formTerm(p.mf_battingForm);
    });
}

bool comparePlayersBowlersLast(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        float s = static_cast<float>(CPlayer::getBowlingRating(i));
        if (p.mi_keeper == 1 || p.mi_keeper == 2)
            s = static_cast<float>(p.mi_keepingCatching + 1000);
        // The 500 is added after the keeper replacement, so a class 1 keeper scores his catching
        // plus 1500.
        if (p.getRoleClass() == 1)
            s = s + 500.0f;
        return s + formTerm(p.mf_bowlingForm);
    });
}

bool comparePlayersByRating1(const int32_t& a, const int32_t& b)
{
    // The three rating comparators differ only in the argument passed to getRating.
    return higherFirst(a, b, [](int32_t i) { return db_players[i].getRating(1); });
}

bool comparePlayersByRating2(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) { return db_players[i].getRating(2); });
}

bool comparePlayersByT20Rating(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) { return db_players[i].getRating(3); });
}

// ---------------------------------------------------------------------------
// Central contract orders

bool comparePlayersByBattingRating(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) { return CPlayer::getBattingRating(i); });
}

bool comparePlayersByBowlingRating(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) { return CPlayer::getBowlingRating(i); });
}

bool comparePlayersAsOpener(const int32_t& a, const int32_t& b)
{
    // Unlike the match opener order, this one applies no fitness discount.
    return higherFirst(a, b, [](int32_t i) { return openerScore(i, db_players[i].mi_fcPosition < 3); });
}

bool comparePlayersAsKeeper(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) { return techniqueKeeperScore(db_players[i]); });
}

// ---------------------------------------------------------------------------
// National squad orders

bool comparePlayersAsSquadKeeper(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        // The keeping score gets the central contract boost but no form term.
        return squadAdjusted(p, techniqueKeeperScore(p));
    });
}

bool comparePlayersAsTestSquadOpener(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        float s = static_cast<float>(CPlayer::getBattingRating(i));
        // Openers score 135% and everyone else 65%, before the boost and the form term.
        s = s * (p.mi_fcPosition < 3 ? 1.35f : 0.65f);
        return squadAdjusted(p, s) + formTerm(p.mf_battingForm);
    });
}

bool comparePlayersAsLimitedSquadOpener(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        float s = static_cast<float>(CPlayer::getBattingRating(i));
        // A player opening in either format gets 110%; one opening in neither gets 85%.
        const bool neitherOpens = p.mi_loPosition >= 3 && p.mi_fcPosition >= 3;
        s = s * (neitherOpens ? 0.85f : 1.1f);
        return squadAdjusted(p, s) + formTerm(p.mf_battingForm);
    });
}

bool comparePlayersAsSquadBatsman(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        float s = static_cast<float>(CPlayer::getBattingRating(i));
        // Example: rating 100 scores 75 at position 2, 125 at positions 3..6, and 65 from 7 on.
        if (p.mi_fcPosition < 3)
            s = s * 0.75f;
        else if (p.mi_fcPosition <= 6)
            s = s * 1.25f;
        else
            s = s * 0.65f;
        return squadAdjusted(p, s) + formTerm(p.mf_battingForm);
    });
}

bool comparePlayersAsSquadPaceBowler(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        return squadAdjusted(p, CPlayer::getSquadPaceRating(i)) + formTerm(p.mf_bowlingForm);
    });
}

bool comparePlayersAsSquadSpinBowler(const int32_t& a, const int32_t& b)
{
    return higherFirst(a, b, [](int32_t i) {
        const CPlayer& p = db_players[i];
        return squadAdjusted(p, CPlayer::getSpinRating(i)) + formTerm(p.mf_bowlingForm);
    });
}

// ---------------------------------------------------------------------------
// Stored squad lists

bool comparePlayersBySurname(const int32_t& a, const int32_t& b)
{
    // The key is the surname in capitals, so the order ignores case. The buffer is the size of the
    // surname field.
    auto key = [](int32_t i, char (&out)[sizeof(CPlayer::ms_surname)]) {
        if (i == g_squadListFirstPlayer) {
            strcpy(out, "AAAAAAAAAA");
            return;
        }
        const char* surname = db_players[i].ms_surname;
        size_t n = 0;
        // The loop stops one byte short of the buffer, which leaves room for the terminator even
        // when the surname fills its whole field.
        for (; n + 1 < sizeof out && surname[n]; ++n)
            out[n] = static_cast<char>(toupper(static_cast<unsigned char>(surname[n])));
        out[n] = 0;
    };
    char ka[sizeof(CPlayer::ms_surname)];
    char kb[sizeof(CPlayer::ms_surname)];
    key(a, ka);
    key(b, kb);
    const int order = strcmp(ka, kb); // strcmp compares as unsigned bytes
    if (order != 0)
        return order < 0;
    // Equal keys fall back to index, so players with the same surname keep a fixed order.
    return a < b;
}

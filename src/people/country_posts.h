#pragma once
// The coaching post of an international side: its coach's job security,
// sacking, applications and appointments are CCountry members
// (people/country.h); the career coaches' side of leaving a post, which the
// staff vacate operations run, is here.

#include <cstdint>

// News kinds of the coaching posts.
enum : int32_t {
    NEWS_COUNTRY_COACH_APPOINTED = 20,
    NEWS_COUNTRY_COACH_REPLACED = 21,
    NEWS_COUNTRY_COACH_SACKED = 23,
    NEWS_COUNTRY_JOB_APPLICATION = 24,
};

// Tournament event codes passed to CCountry::updateCoachSecurity in place of
// the opponent's strength.
enum : int32_t {
    COACH_EVENT_TOURNAMENT_WON = -150,
    COACH_EVENT_SECOND_STAGE = -151,
    COACH_EVENT_SEMI_FINAL = -152,
    COACH_EVENT_FIRST_STAGE_OUT = -160,
    COACH_EVENT_LAST = -161,
};

// The kind an inbox message takes when the game has dealt with it; the inbox
// treats it as closed.
constexpr int32_t kClosedMessageKind = 999999;

// A career coach leaves an international side's post: every career coach's
// pending questions that the post raised are settled (the squads asked for
// named and confirmed automatically, central contracts awarded), the
// messages naming the side are closed, every career coach loses his country
// post, and the user has no side.
void releaseCareerCoachesFromCountry(int32_t countryId);
// A career coach leaves a club's post: the news items naming the club are
// dropped from every career coach's list, every career coach loses his club
// post, and the user has no side.
void releaseCareerCoachesFromClub(int32_t clubId);

#pragma once
// The answers to the inbox messages that ask for one: job offers from a club
// (kind 11) or an international side (25), national squads to submit (the
// squad request kinds), the central-contract list (6008), the contract list
// (7015) and player auctions (9600). Each answer changes the game records and
// rewrites the message's texts; the screen that must follow is returned for
// the shell to open, since the selection globals of the screens live there.

#include <cstdint>

#include "world/news.h"

struct CCoachMessage;

// The screen an answer asks for, with what the country screen must show.
struct NewsAnswerScreen {
    int32_t screen = 0;          // 0: no switch
    int32_t country = -1;        // the country screen's side, -1 unchanged
    int32_t countryPage = -1;    // the country screen's page, -1 unchanged
};

// The outcome of an answer: `done` true when a screen follows or the text
// needs no fresh layout; false when the caller lays the (possibly rewritten)
// body out again and redraws.
struct NewsAnswer {
    bool done = false;
    NewsAnswerScreen next;
};

// The positive answer ("Accept job", "Submit Current Squad", "View Contract
// List", "Ask assistant to handle", "View auction").
NewsAnswer applyNewsResponse(CCoachMessage& message);
// The negative answer ("Decline Job Offer", "Adjust Squad", "Handle contracts
// yourself", "Ignore auction").
NewsAnswer completeNewsOffer(CCoachMessage& message);
// The screen that follows an answer of the kind with the value: 6008 the
// country's contract page, 11 the news (0), the auto-simulation screen (1) or
// the auto-simulation armed (2), 25 the news.
NewsAnswerScreen handleNewsAction(int32_t kind, int32_t value);
// The squad page of the country screen for a squad request kind; nothing
// for another kind.
NewsAnswerScreen openCountryPageForNews(int32_t kind, int32_t countryId);

// The country screen's pages an answer opens.
constexpr int32_t kCountryContractsPage = 5036;
constexpr int32_t kCountrySquadPage = 5504;

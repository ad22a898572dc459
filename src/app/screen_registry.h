#pragma once
// The registered screens and the switch between them, with the back and
// forward histories of the navigation bar.

#include <cstddef>

#include "app/application.h"

// Screen ids.
enum ScreenId {
    kBlankScreen = 100,
    kMatchScreen = 101,
    kTeamScreen = 102,
    kTitleScreen = 103,
    kNewGameScreen = 104,
    kNewsScreen = 105,
    kProfileScreen = 106,
    kRankingsScreen = 109,
    kCompetitionScreen = 110,
    kSearchScreen = 108,
    kTodaysFixturesScreen = 113,
    kTodaysScoreboardScreen = 114,
    kScorecardScreen = 115,
    kCoachScreen = 116,
    kPreMatchScreen = 117,
    kCustomLeagueScreen = 118,
    kCustomGameScreen = 120,
    kCountryScreen = 123,
    kJobMarketScreen = 122,
    kSeriesScreen = 127,
    kItineraryScreen = 129,
    kAutoSimScreen = 128,
    kRecordsScreen = 131,
    kGroundScreen = 132,
    kExitScreen = 199,
};

// History directions.
constexpr int kHistoryForward = 10;
constexpr int kHistoryBack = 11;
// The most entries the back history keeps after a recorded switch.
constexpr size_t kHistoryLimit = 5;

// Appends a copy of the record to the registry.
void registerScreen(const CScreenRecord& record, std::vector<CScreenRecord>& registry);
// Leaves the current screen and enters the one with the id (the current one
// again when the id is not registered), recording the history.
void setScreen(CApplication* application, int id);
// Back (11) or forward (10) through the histories.
void navigateHistory(int direction, CApplication* application);

// The navigation bar's part of a switch; the bar itself comes with the front
// end's navigation panel.
void layoutNavigationButtons(int screenId);

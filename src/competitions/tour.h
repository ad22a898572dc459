#pragma once
// Tours, series and three-country series.
//
// A tour is one country visiting another for a bilateral series, a
// three-country one-day series, or the visit of the sides to a tournament
// (slots 505 to 550). It carries a dated itinerary of events; on its start
// day it creates what it plays for (a CSeries, or a CTriSeries table with
// three pairing CSeries) and the fixtures of its matches. Tours live in
// db_tours, the tours as read in db_tourTemplates, every event of the
// tour-events file in db_tourEvents, started series in db_series and
// three-country tables in db_triSeries.
//
// Series ids are even numbers from 600; tour ids are small indices.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "competitions/competition.h"
#include "data/date.h"

class ByteReader;
class ByteWriter;
struct CTournament;

// Tour states.
constexpr int32_t kTourWaiting = 1001;
constexpr int32_t kTourStarted = 1002;
constexpr int32_t kTourFinished = 1004;

// Series states.
constexpr int32_t kSeriesRunning = 500;
constexpr int32_t kSeriesDone = 501;
constexpr int32_t kSeriesRetiredState = 502;

// Itinerary event codes.
enum : int32_t {
    TOUR_EVENT_PARTY_NAMED = 1,
    TOUR_EVENT_HOST_SQUAD = 2,
    TOUR_EVENT_HOST_RELEASE = 3,
    TOUR_EVENT_TEST = 4,
    TOUR_EVENT_THREE_DAY_GAME = 5,
    TOUR_EVENT_END = 6,
    TOUR_EVENT_ODI = 7,
    TOUR_EVENT_TOURNAMENT_NOTHING = 9,
    TOUR_EVENT_SEMIS_FROM_QUARTERS = 10,
    TOUR_EVENT_FOUR_DAY_GAME = 11,
    TOUR_EVENT_ONE_DAY_GAME = 12,
    TOUR_EVENT_T20_GAME = 13,
    TOUR_EVENT_T20I = 14,
    TOUR_EVENT_PAIRING_SQUADS = 20,
    TOUR_EVENT_PAIRING_RELEASE = 21,
    TOUR_EVENT_SECOND_STAGE = 40,
    TOUR_EVENT_SEMIS_FROM_SECOND = 41,
    TOUR_EVENT_QUARTERS = 52,
    TOUR_EVENT_STRAIGHT_SEMIS = 91,
};

// One itinerary event. Stored whole in the save file (24 bytes).
struct CTourEvent {
    int32_t mi_slot = 0;   // slot code of the tours it belongs to; 0 for generated events
    int32_t mi_code = 0;   // event code
    int32_t mi_day = 0;    // day offset from the tour's start day
    uint8_t mb_flag = 0;
    int32_t mi_arg1 = -1;  // opponent club of a tour game; first side of a pairing event
    int32_t mi_arg2 = -1;  // ground of a match event (-1 to be chosen); second side of a pairing event
};

constexpr size_t kTourEventImageSize = 24;
void writeTourEvent(ByteWriter& out, const CTourEvent& event);
// On a short read the reader's ok() turns false.
void readTourEvent(ByteReader& in, CTourEvent& event);

struct CTour {
    int32_t mi_id = 0;
    int32_t mi_state = 0;        // 1001 waiting, 1002 started, 1004 finished
    int32_t mi_slot = 0;         // slot code or tournament id
    int32_t mi_season = 0;       // season id (look-up by slot)
    int32_t mi_runSeason = 0;    // season id (day processing)
    int32_t mi_startDay = 0;     // day within the season the event days count from
    uint8_t mb_started = 0;      // series and fixtures generated
    int32_t mi_host = 0;         // host country id
    int32_t mi_visitor = 0;      // touring country id
    int32_t mi_third = 0;        // third side of a three-country series
    int32_t mi_format = 0;       // 0 Test, 1 one-day, 2 twenty-over, 3 three-country one-day series
    int32_t mi_seriesId = -1;    // series (or three-country table) id; -1 until started
    int32_t mi_tableId = 0;
    int32_t mi_triSetting1 = 0;
    int32_t mi_triSetting2 = 0;
    std::vector<CTourEvent> mvo_itinerary;
    int32_t mi_hostStartRank = 0;
    int32_t mi_visitorStartRank = 0;
    int32_t mi_hostEndRank = 0;
    int32_t mi_visitorEndRank = 0;
    int32_t mi_fromFile = 0;
    int32_t mi_hostRangeState = -1;
    int32_t mi_visitorRangeState = -1;
    int32_t mi_hostMinMatches = -1;
    int32_t mi_visitorMinMatches = -1;
    int32_t mi_hostMaxMatches = -1;
    int32_t mi_visitorMaxMatches = -1;
    int32_t mi_odiCount = 0;
    int32_t mi_testCount = 0;
    int32_t mi_t20Count = 0;
    int32_t mi_oneDayGameCount = 0;
    int32_t mi_threeDayGameCount = 0;
    int32_t mi_fourDayGameCount = 0;
    int32_t mi_t20GameCount = 0;
    int32_t mi_firstMatchDay = 0;

    // Itinerary entry i; an index past the end is a programming error.
    CTourEvent& eventAt(size_t i);
    // mi_format when 0 to 3, else -1.
    int32_t formatCode() const;
    // The international matches of the tour's format.
    int32_t matchCount() const;
    // The word for one and for several of the tour's international matches.
    const char* matchWord() const;
    const char* matchesWord() const;
    // mi_startDay plus the largest event day (0 for none or all negative).
    int32_t lastDay() const;

    // Loading (tours_files.cpp).
    void reset();
    void normaliseItinerary();
    void assignHostGrounds();
    void countMatches();

    // The daily step: pass 1 as the day begins, pass 2 in the day's
    // competitions step (tour_days.cpp).
    void processDay(int32_t pass);
    void startSeries();
    void generateFixtures();

    // Completion (series_finish.cpp).
    void finishSeries();

    // Queries, editing checks and texts (tour_texts.cpp).
    int32_t matchNumber(int32_t i) const;
    void sortItinerary();
    int32_t lastMatchDay() const;
    int32_t firstMatchOpponent(int32_t side) const;
    CDate firstMatchDate(int32_t side) const;
    int32_t firstMatchCode(int32_t side) const;
    int32_t firstMatchGround(int32_t side) const;
    const char* venueText() const;
    const char* dateRangeText() const;
    void addEvent(int32_t code, int32_t day);
    bool canMoveEventEarlier(int32_t day, int32_t count) const;
    bool canMoveEventLater(int32_t span, int32_t day, int32_t excludedEntry) const;
    void setAcceptableMatchRange();
    int32_t leaderStatistic(int32_t code) const;

    // A touring side's squad of the tour's format loses fitness: 4 to 7 a
    // player when both sides share a region group, 12 to 26 otherwise; not
    // held at 0 (competitions/squad_requests.cpp).
    void applyTravelFatigue(int32_t touringSide, int32_t otherSide) const;
};

// One series. Stored whole in the save file (144 bytes).
struct CSeries {
    int32_t mi_format = 0;     // 0 Test, 1 one-day, 2 twenty-over, 3 pairing of a three-country series
    int32_t mi_id = 0;
    int32_t mi_season = 0;
    int32_t mi_state = kSeriesRunning; // 500 running, 501 finished, 502 retired from the rankings
    int32_t mi_side1 = 0;      // first side (the host of a bilateral series)
    int32_t mi_side2 = 0;      // second side
    int32_t mi_tourId = 0;
    int32_t mi_matches = 0;    // matches scheduled
    int32_t mi_played = 0;
    int32_t mi_wins1 = 0;
    int32_t mi_wins2 = 0;
    int32_t mi_draws = 0;
    int32_t mi_ties = 0;
    int32_t mi_ratedMatches1 = 0;
    int32_t mi_ratingPoints1 = 0;
    int32_t mi_ratedMatches2 = 0;
    int32_t mi_ratingPoints2 = 0;
    int32_t mi_triSeriesId = 0; // table id of a pairing; 0 otherwise
    CDate mo_startDate;
    CDate mo_endDate;

    // Zeroes both dates.
    void clear();
    // The state of the series ("%s lead the series %d-%d"). Static buffer.
    const char* stateText() const;
    // "%b %Y" or "%s - %s" of the start and end months. Static buffer.
    const char* dateRangeText() const;
};

constexpr size_t kSeriesImageSize = 144;
void writeSeries(ByteWriter& out, const CSeries& series);
void readSeries(ByteReader& in, CSeries& series);

// A three-country series' league table.
struct CTriSeries {
    int32_t mi_id = 0;
    int32_t mi_tourId = 0;
    int32_t mi_season = 0;
    std::vector<int32_t> mvi_sides;   // host, visitor, third
    int32_t mi_host = 0;
    int32_t mi_winPoints = 0;
    int32_t mi_tiePoints = 0;
    int32_t mi_lossPoints = 0;
    int32_t mi_noResultPoints = 0;
    int32_t mi_setting1 = 0;
    int32_t mi_finalsLeft = 0;
    CDate mo_startDate;
    int32_t mi_finalWins1 = 0;
    int32_t mi_finalWins2 = 0;
    std::vector<int32_t> mvi_finalists;  // empty while in the league phase
    std::vector<int32_t> mvo_spare;      // not used by the table
    std::vector<CStandingsRow> mvo_table; // host, visitor, third

    // Index of the side's row; 0 when it has none.
    int32_t findRow(int32_t side) const;
    void recordResult(int32_t side1, int32_t side2, int32_t winner, int32_t resultType, int32_t bonus1,
                      int32_t bonus2, int32_t runs1, int32_t balls1, int32_t runs2, int32_t balls2);
};

// Index in db_tours of the current season's first tour of the slot; -1 when
// there is none.
int32_t findTourBySlot(int32_t slot);

// The tour-slot code of a slot name; -99 for an unknown name.
int32_t tourSlotCode(const char* name);
// Appends the events of the slot to the itinerary of the tour with that id,
// then normalises it.
void loadTourItinerary(int32_t tourId, int32_t slot);

// A club of the country free to meet a touring side on the day; -1 none.
int32_t pickTourOpponentClub(int32_t country, int32_t eventCode, int32_t day);

// Series result news of the tour with that id.
void postSeriesResultNews(int32_t tourId);
// "<host> climbed from position 3 to position 2 meanwhile <visitor> ...".
std::string rankingMovementText(const CTour& tour);

// The chance in 100 that a beaten side loses its captain at the end of a
// series: by the winner's margin of wins over the matches played, higher
// when the visitor won (exposed for its tests).
int32_t captaincyChance(int32_t margin, int32_t played, bool hostWon);

// The name of match number mi_played - offset + 1 of the series ("2nd One Day
// International"). Static buffer, kept from the previous call when there is
// no name.
const char* seriesMatchName(const CSeries& series, int32_t offset);

// The country calendar (country_calendar.cpp): one entry per day 0 to 183,
// -1 free, a tour index, or a tournament id 520 to 537.
void buildCountryCalendar(int32_t country, std::vector<int32_t>& calendar);
int32_t nextCountryEngagement(int32_t country);
int32_t newsCountryNextEngagement(int32_t country);
int32_t countCountryToursOfFormat(int32_t country, int32_t code);

// The match-day pitch: the ground's current turn and bounce for the fixture's
// match (match_day_pitch.cpp).
struct CGround;
struct CFixture;
void generateMatchConditions(CGround& ground, const CFixture& fixture);

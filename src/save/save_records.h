#pragma once
// The save images of the records that have no image of their own elsewhere:
// one write and one read per kind of record. Each reader fails (false) on a
// short read or a list count the bytes left cannot hold.

#include <cstddef>

class ByteReader;
class ByteWriter;
struct CGround;
struct CFieldSetup;
struct CFieldingPosition;
struct CInjury;
struct CContractOffer;
struct CAuction;
struct CCompetition;
struct CTournament;
struct CWeatherRegion;
struct CBowlPlan;
struct CNewsTemplate;
struct CPlayerRanking;
struct CPlayerRankings;
struct CRatingPair;
struct CIntRecord;
struct CPlayerExtra;
struct CSeries;
struct CTriSeries;
struct CTour;
struct CTourEvent;

constexpr size_t kSavedGroundSize = 320;
constexpr size_t kSavedFieldSetupSize = 360;
constexpr size_t kSavedFieldingPositionSize = 60;
constexpr size_t kSavedInjurySize = 40;
constexpr size_t kSavedContractOfferSize = 60;
constexpr size_t kSavedSeriesSize = 144;

void writeSavedGround(ByteWriter& out, const CGround& ground);
bool readSavedGround(ByteReader& in, CGround& ground);
void writeSavedFieldSetup(ByteWriter& out, const CFieldSetup& setup);
bool readSavedFieldSetup(ByteReader& in, CFieldSetup& setup);
void writeSavedFieldingPosition(ByteWriter& out, const CFieldingPosition& position);
bool readSavedFieldingPosition(ByteReader& in, CFieldingPosition& position);
void writeSavedInjury(ByteWriter& out, const CInjury& injury);
bool readSavedInjury(ByteReader& in, CInjury& injury);
void writeSavedContractOffer(ByteWriter& out, const CContractOffer& offer);
bool readSavedContractOffer(ByteReader& in, CContractOffer& offer);
void writeSavedAuction(ByteWriter& out, const CAuction& auction);
bool readSavedAuction(ByteReader& in, CAuction& auction);
void writeSavedCompetition(ByteWriter& out, const CCompetition& competition);
bool readSavedCompetition(ByteReader& in, CCompetition& competition);
void writeSavedTournament(ByteWriter& out, const CTournament& tournament);
bool readSavedTournament(ByteReader& in, CTournament& tournament);
void writeSavedWeatherRegion(ByteWriter& out, const CWeatherRegion& region);
bool readSavedWeatherRegion(ByteReader& in, CWeatherRegion& region);
void writeSavedBowlPlan(ByteWriter& out, const CBowlPlan& plan);
bool readSavedBowlPlan(ByteReader& in, CBowlPlan& plan);
void writeSavedNewsTemplate(ByteWriter& out, const CNewsTemplate& row);
bool readSavedNewsTemplate(ByteReader& in, CNewsTemplate& row);
void writeSavedPlayerRanking(ByteWriter& out, const CPlayerRanking& entry);
bool readSavedPlayerRanking(ByteReader& in, CPlayerRanking& entry);
void writeSavedRatingPair(ByteWriter& out, const CRatingPair& row);
bool readSavedRatingPair(ByteReader& in, CRatingPair& row);
void writeSavedIntRecord(ByteWriter& out, const CIntRecord& row);
bool readSavedIntRecord(ByteReader& in, CIntRecord& row);
void writeSavedPlayerExtra(ByteWriter& out, const CPlayerExtra& row);
bool readSavedPlayerExtra(ByteReader& in, CPlayerExtra& row);

// The tours records (competitions/tour.h) are written and read only through
// these four pairs, so that their images are completed in one place.
void writeSavedSeries(ByteWriter& out, const CSeries& series);
bool readSavedSeries(ByteReader& in, CSeries& series);
void writeSavedTriSeries(ByteWriter& out, const CTriSeries& table);
bool readSavedTriSeries(ByteReader& in, CTriSeries& table);
// A tour of db_tours (template false) or of db_tourTemplates (true); the
// reader recounts the tour's matches from its itinerary.
void writeSavedTour(ByteWriter& out, const CTour& tour, bool templateCopy);
bool readSavedTour(ByteReader& in, CTour& tour, bool templateCopy);
void writeSavedTourEvent(ByteWriter& out, const CTourEvent& event);
bool readSavedTourEvent(ByteReader& in, CTourEvent& event);
// False for a loaded event the game drops (codes 0, 2, 3 and 13), as the
// tour-events file reader does.
bool keepLoadedTourEvent(const CTourEvent& event);

#pragma once
// Places and fielding shapes: grounds, weather regions, fielding positions
// and field setups, with the readers of their table files.
//
// Tables (data/tables.h): db_grounds, db_weatherRegions, db_fieldingPositions
// and the three field-setup tables db_fieldSetupsMultiDay, db_fieldSetupsOneDay
// and db_fieldSetupsT20 (format groups 0, 1 and 2).

#include <cstddef>
#include <cstdint>
#include <vector>

class ByteReader;
class ByteWriter;

// A ground. The pitch has three sets of values: the current ones (turn, bounce,
// pace) that a match takes at set-up; the base values the pitch drifts with
// from day to day (base turn, base bounce and the pace saved before its first
// preparation); and the targets a preparation aims at.
struct CGround {
    int32_t mi_id = 0;
    char ms_name[60] = {};         // searched by name; the ground screen's title
    char ms_displayName[60] = {};  // shown for a club's home ground and in match lists
    char ms_town[22] = {};
    char ms_countryText[22] = {};
    char ms_endName1[25] = {};
    char ms_endName2[25] = {};
    int32_t mi_country = 0;        // the country the ground belongs to
    int32_t mi_weatherRegion = 0;  // CWeatherRegion id
    int32_t mi_size1 = 0;
    int32_t mi_size2 = 0;          // raised by the readers to at least mi_size1
    uint8_t mb_namedEnds = 0;      // both end names are proper names
    int32_t mi_viewValues[5] = {}; // the second is copied into each shown ball's view record
    int32_t mi_importance = 0;     // a country's grounds are listed highest first
    int32_t mi_valueC = 0;
    int32_t mi_valueD = 0;
    float mf_turn = 0.0f;          // current pitch turn, 0..10 (low favours the bowlers)
    float mf_bounce = 0.0f;        // current pitch bounce, 0..10
    float mf_pace = 0.0f;          // pace value; set only by its preparation
    int32_t mi_valueE = 0;
    int32_t mi_valueF = 0;
    uint8_t mb_prepared[3] = {};   // turn, bounce and pace preparation in force
    float mf_saved[3] = {};        // base turn, base bounce, pace before its first preparation
    float mf_target[3] = {};       // turn and bounce targets of the daily drift; a third value

    // Zeroes the id and every value from the country id on, the named-ends
    // flag and the preparation flags; the six texts are kept.
    void clearConditions();

    // Pitch tailoring levels 1..5 of the current turn, bounce and pace.
    int turnLevel() const;
    int bounceLevel() const;
    int paceLevel() const;
    // Sets a preparation (choice 1..5, very low to very high); the first one
    // of each kind also fixes the value it replaces.
    void setTurnPreparation(int choice);
    void setBouncePreparation(int choice);
    void setPacePreparation(int choice);
    // Moves the base turn and bounce one day towards their targets.
    void driftPitch();
};

// One month's climate of a weather region.
struct CMonthlyClimate {
    int32_t mi_kind = 0;
    float mf_value = 0.0f; // 0..100
};

struct CWeatherRegion {
    int32_t mi_id = 0;
    char ms_name[52] = {};
    float mf_variation = 0.0f;             // day-to-day variation of the daily weather
    int32_t mi_thresholds[5] = {};         // increasing weather thresholds
    std::vector<CMonthlyClimate> mvo_monthly; // twelve entries, January first
    std::vector<float> mvf_daily;          // the week's weather, today first
    int32_t mi_extra = 0;

    CWeatherRegion() = default;
    ~CWeatherRegion() = default;

    // Advances the week of daily weather by one day (the game's month and day).
    void updateDailyWeather();
    // Today's weather value: the first daily entry, or the climate entry of
    // the game's month while the daily list is still empty.
    float currentClimate() const;
};

// One named place on the field, in ground-view coordinates for a right-handed
// striker (a left-hander's view mirrors x as 782 - x).
struct CFieldingPosition {
    char ms_name[40] = {};
    int32_t mi_x = 0;
    int32_t mi_y = 0;
    uint8_t mb_restricted = 0; // counts inside the fielding restriction (the circle)
    uint8_t mb_legBehindSquare = 0; // behind square on the leg side (a field may hold two)
    int32_t mi_value = 0;      // class value: below 0 mid/covers, 0..3 general, 4 and above slips or boundary
    uint8_t mb_loaded = 0;
};

// The value sum that marks a user's temporary field setup, removed after his match.
constexpr int32_t kTemporaryFieldSetupMark = -100;

// A fielding arrangement: the nine fielders' places (indices into
// db_fieldingPositions; the keeper and the bowler are not among them).
struct CFieldSetup {
    char ms_name[50] = {};
    char ms_description[254] = {};
    int32_t mi_extra = 0;
    int32_t mi_format = 0;       // 0 multi-day, 1 one-day, 2 twenty-over
    int32_t mi_id = 0;           // index in its own table
    int32_t mi_positions[9] = {};
    uint8_t mb_keeperUp = 0;     // the wicket-keeper stands up to the stumps
    uint8_t mb_userSetup = 0;    // made or changed by the user
    int32_t mi_valueSum = 0;     // sum of the positions' values; kTemporaryFieldSetupMark marks a temporary setup
};

// Byte images of the records in their table files.
constexpr size_t kGroundRecordSize = 277;
constexpr size_t kWeatherRegionRecordSize = 173;
constexpr size_t kFieldingPositionRecordSize = 53;
constexpr size_t kFieldSetupRecordSize = 344;

// Writers: exactly the file's field order and widths.
void writeGroundRecord(ByteWriter& out, const CGround& ground);
void writeWeatherRegionRecord(ByteWriter& out, const CWeatherRegion& region);
void writeFieldingPositionRecord(ByteWriter& out, const CFieldingPosition& position);
void writeFieldSetupRecord(ByteWriter& out, const CFieldSetup& setup);
// Readers of one record's fields over the given record; texts are cut to
// their member and terminated. No fix-ups (the table readers apply them).
void readGroundRecord(ByteReader& in, CGround& ground);
void readWeatherRegionRecord(ByteReader& in, CWeatherRegion& region);
void readFieldingPositionRecord(ByteReader& in, CFieldingPosition& position);
// Reads the format group, texts and keeper flag, and the nine indices as they
// stand in the file (not checked here).
void readFieldSetupRecord(ByteReader& in, CFieldSetup& setup);

// True when both end names are proper names (not "-", "End 1"/"End 2",
// "end 1"/"end 2" or "0").
bool hasNamedEnds(const char* endName1, const char* endName2);

// Table readers. The path builders join the folder chosen by g_useMirror and
// the table's file name; each reader logs its outcome and returns false only
// when its file does not open.
bool Read_GroundsBinary();
bool Read_GroundsBinaryFile(const char* path);
bool Read_Grounds();
bool Read_GroundsFile(const char* path);
bool Write_GroundsBinary();
bool Read_WeatherRegions();
bool Read_WeatherRegionsFile(const char* path);
bool Read_FieldingPositions();
bool Read_FieldingPositionsFile(const char* path);
bool Read_FieldSetups();
bool Read_FieldSetupsFile(const char* path);

// The placeholder ground and region a database gets when it has none.
void addDefaultGround();
void addDefaultWeatherRegion();

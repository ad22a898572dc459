#pragma once
// The international sides table "countries.dcc" (a binary table, whatever its
// extension says) and the head-to-head table "intrecs.csv".
//
// countries.dcc: an int32 count, then 122 bytes per side: name char[20],
// short name char[6], second name char[20], competition name char[20],
// second short name char[6], region group, Test status, id (int32), quality
// (float), one-day status (int32), region eligibility and home-qualified
// flags (bytes), the eight table settings (int32, int32, byte, byte, int32,
// byte, int32, int32), the central-contracts flag (byte) and the
// central-contract limit (int32). Only senior sides (ids below 100) are kept;
// the loader makes the 'A' and U19 sides itself.
//
// intrecs.csv: one head-to-head row per line, its fourteen integers in the
// order of CIntRecord's members.

#include <cstddef>

#include "data/international.h"
#include "people/country.h"

class ByteReader;
class ByteWriter;

// Bytes of one side in countries.dcc.
constexpr size_t kCountryRecordSize = 122;

// One side's fields in file order.
void writeCountryRecord(ByteWriter& out, const CCountry& country);
void readCountryRecord(ByteReader& in, CCountry& country);

// Reads "countries.dcc" from the folder g_useMirror chooses.
bool Read_CountriesBinary();
// Empties db_countries and fills it with the senior sides of the file; every
// side's XIs and match sheets are emptied and its records stores reset.
// False, after the error line, when the file does not open.
bool Read_CountriesBinaryFile(const char* path);

// Appends the side that stands in when the table holds none: id = count + 1,
// every name "-", quality 50.0.
void addPlaceholderCountry();

// Reads "intrecs.csv" from the folder g_useMirror chooses.
bool Read_IntRecs();
// Replaces db_intRecords with the rows of the file. False, after the error
// line, when the file does not open.
bool Read_IntRecsFile(const char* path);

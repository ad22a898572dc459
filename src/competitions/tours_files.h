#pragma once
// The tour tables of a database: the tour events (text and binary) and the
// tours (binary). Each reader opens its file in the folder g_useMirror
// chooses and returns false only when the file does not open. The binary
// readers name their table for the range checks (startTableChecks): the
// records a count promised and the file did not hold count as lost.

bool readTourEventsCsv();
bool readTourEventsBinary();
bool readToursBinary();

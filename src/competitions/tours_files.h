#pragma once
// The tour tables of a database: the tour events (text and binary) and the
// tours (binary). Each reader opens its file in the folder g_useMirror
// chooses and returns false only when the file does not open. The binary
// readers name their table for the range checks (startTableChecks): the
// records a count promised and the file did not hold count as lost, and so
// does a kept tour whose start day, or an event whose day, lies outside the
// days the game counts (isCountedDay), as a save's do.

bool readTourEventsCsv();
bool readTourEventsBinary();
bool readToursBinary();

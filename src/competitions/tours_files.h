#pragma once
// The tour tables of a database: the tour events (text and binary) and the
// tours (binary). Each reader opens its file in the folder g_useMirror
// chooses and returns false only when the file does not open.
//
// Until the tour readers are written these read nothing and report success,
// so that a database loads without tours.

bool readTourEventsCsv();
bool readTourEventsBinary();
bool readToursBinary();

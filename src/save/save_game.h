#pragma once
// Writing a career save.

#include <string>

// Writes the career into the save folder under the file name. True when the
// whole file was written.
bool writeSaveGame(const std::string& fileName);

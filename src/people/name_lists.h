#pragma once
// Per-country first-name and surname lists: the names of all countries one
// after the other in two pools, with each full international side's start
// and count (entry i belongs to the country at index i of db_countries).

#include <string>
#include <vector>

extern std::vector<std::string> g_firstNamePool;
extern std::vector<std::string> g_surnamePool;
extern std::vector<int> g_firstNameStart;
extern std::vector<int> g_firstNameCount;
extern std::vector<int> g_surnameStart;
extern std::vector<int> g_surnameCount;

// A random name of the country's list (one draw), or "-" when the country
// has no entry or an empty list. Static buffer, one per operation.
const char* getRandomFirstName(int countryId);
const char* getRandomSurname(int countryId);

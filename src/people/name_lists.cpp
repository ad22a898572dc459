/*
 * Hands out one random first name or surname for a country. All countries' names sit in two flat
 * pools, and each country's run in a pool is found by its start and count at the country's table
 * index.
 */
#include "people/name_lists.h"

#include <cstddef>

#include "data/table_file.h"
#include "data/tables.h"
#include "platform/random.h"

std::vector<std::string> g_firstNamePool;
std::vector<std::string> g_surnamePool;
std::vector<int> g_firstNameStart;
std::vector<int> g_firstNameCount;
std::vector<int> g_surnameStart;
std::vector<int> g_surnameCount;

namespace {

// Draws a name of the country's list into the buffer; "-" when there is none.
template <size_t N>
const char* randomName(char (&buffer)[N], int countryId, const std::vector<std::string>& pool,
                       const std::vector<int>& starts, const std::vector<int>& counts)
{
    // The placeholder goes in first, so each early return and each entry outside the pool yields
    // "-".
    copyFieldText(buffer, "-");
    // A negative index turns into a huge size_t and so fails the bound check below.
    size_t i = static_cast<size_t>(getCountryIndex(countryId));
    if (i >= counts.size() || counts[i] <= 0)
        return buffer;
    // A country with a count but no start entry draws from the start of the pool.
    int start = i < starts.size() ? starts[i] : 0;
    long long entry = static_cast<long long>(start) + randomDraw(counts[i]);
    if (entry >= 0 && static_cast<size_t>(entry) < pool.size())
        copyFieldText(buffer, pool[static_cast<size_t>(entry)].c_str());
    return buffer;
}

} // namespace

const char* getRandomFirstName(int countryId)
{
    // Each function has its own buffer, so the next call to the same function overwrites the text
    // it returned before.
    static char buffer[256];
    return randomName(buffer, countryId, g_firstNamePool, g_firstNameStart, g_firstNameCount);
}

const char* getRandomSurname(int countryId)
{
    static char buffer[256];
    return randomName(buffer, countryId, g_surnamePool, g_surnameStart, g_surnameCount);
}

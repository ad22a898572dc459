#pragma once
// The position of a record in its global table: its own slot when it lives
// there, else the first record with its id; -1 when the table holds none.

#include <cstdint>
#include <vector>

template <class Record>
int32_t tableIndexOf(const std::vector<Record>& table, const Record& record)
{
    if (!table.empty() && &record >= table.data() && &record < table.data() + table.size())
        return static_cast<int32_t>(&record - table.data());
    for (size_t k = 0; k < table.size(); ++k)
        if (table[k].mi_id == record.mi_id)
            return static_cast<int32_t>(k);
    return -1;
}

#pragma once
// A list in a save image: its count, then the items.

#include <cstddef>
#include <cstdint>
#include <type_traits>
#include <utility>
#include <vector>

#include "data/byte_io.h"

template <class T, class W>
void writeList(ByteWriter& out, const std::vector<T>& items, W write,
               CCodeSite where = CCodeSite::current())
{
    out.count(items.size(), where);
    for (const T& item : items)
        write(out, item);
}

// Reads a list into an emptied table; read(in, item) may return void or
// bool. False on a short read, a false item or a count the bytes left
// cannot hold at minBytes an item (refused under countName).
template <class T, class R>
bool readList(ByteReader& in, std::vector<T>& items, size_t minBytes, R read, const char* countName = "count")
{
    items.clear();
    int32_t count = in.i32();
    if (!in.countFits(count, minBytes, countName))
        return false;
    items.reserve(static_cast<size_t>(count));
    for (int32_t i = 0; i < count; ++i) {
        T item{};
        if constexpr (std::is_same_v<decltype(read(in, item)), bool>) {
            if (!read(in, item))
                return false;
        } else {
            read(in, item);
        }
        if (!in.ok())
            return false;
        items.push_back(std::move(item));
    }
    return true;
}

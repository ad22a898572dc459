#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "data/byte_io.h"

namespace {

struct Sample {
    int32_t mi_id = 0;
    uint8_t mb_flag = 0;
    float mf_value = 0.0f;
    int32_t mi_slots[3] = {};
};

// One field list for both directions.
template <class Io, class R> void sampleFields(Io& io, R& s)
{
    io.field(s.mi_id);
    io.field(s.mb_flag);
    io.field(s.mf_value);
    io.field(s.mi_slots);
}

TEST(ByteIo, OneFieldListWritesAndReadsTheSameLayout)
{
    const Sample in{-2, 7, 1.5f, {1, 2, 3}};
    ByteWriter w;
    sampleFields(w, in);
    ASSERT_EQ(4u + 1u + 4u + 12u, w.size()) << "each field at its own type's width";
    EXPECT_EQ((std::vector<uint8_t>{0xfe, 0xff, 0xff, 0xff, 7}),
              std::vector<uint8_t>(w.bytes().begin(), w.bytes().begin() + 5));

    ByteReader r(w.bytes());
    Sample out;
    sampleFields(r, out);
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(in.mi_id, out.mi_id);
    EXPECT_EQ(in.mb_flag, out.mb_flag);
    EXPECT_EQ(in.mf_value, out.mf_value);
    EXPECT_EQ(3, out.mi_slots[2]);

    // A short image fails the read and leaves the missing fields zero.
    ByteReader shortRead(w.bytes().data(), 7);
    Sample partial;
    sampleFields(shortRead, partial);
    EXPECT_FALSE(shortRead.ok());
    EXPECT_EQ(-2, partial.mi_id);
    EXPECT_EQ(0.0f, partial.mf_value);
    EXPECT_EQ(0, partial.mi_slots[0]);
}

} // namespace

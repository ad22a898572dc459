#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include <unistd.h>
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

// The image outgrows its room again and again (a field at a time, and in
// one write larger than all before it), is read part way and written on, and
// is handed over: every byte where it was written and each zero field zero.
TEST(ByteIo, TheImageGrowsAndIsReadAsItStands)
{
    ByteWriter w;
    std::vector<uint8_t> expected;
    const std::vector<uint8_t> block(5000, 0xab);
    for (int k = 0; k < 300; ++k) {
        const uint32_t v = 0x01020304u * static_cast<uint32_t>(k + 1);
        w.i32(static_cast<int32_t>(v));
        for (int b = 0; b < 4; ++b)
            expected.push_back(static_cast<uint8_t>(v >> (8 * b)));
        w.u8(static_cast<uint8_t>(k));
        expected.push_back(static_cast<uint8_t>(k));
        w.zeros(static_cast<size_t>(k % 7));
        expected.insert(expected.end(), static_cast<size_t>(k % 7), 0);
        w.chars("abc", 5);
        expected.insert(expected.end(), {'a', 'b', 'c', 0, 0});
        if (k == 40) {
            EXPECT_EQ(expected, w.bytes()) << "read part way";
            w.raw(block.data(), block.size());
            expected.insert(expected.end(), block.begin(), block.end());
        }
        ASSERT_EQ(expected.size(), w.size()) << "after field set " << k;
    }
    EXPECT_EQ(expected, w.bytes());

    const std::vector<uint8_t> taken = w.release();
    EXPECT_EQ(expected, taken);
    EXPECT_EQ(0u, w.size());
    w.zeros(2);
    w.u8(9);
    EXPECT_EQ((std::vector<uint8_t>{0, 0, 9}), w.bytes()) << "written on after the hand-over";
}

} // namespace

// A whole file comes back byte for byte whatever its size, and a file whose
// size the system does not know in advance is read to its end.
TEST(ByteIo, AWholeFileIsReadToItsEnd)
{
    char folder[] = "/tmp/kestrove_wholefile_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string path = std::string(folder) + "/file.bin";
    for (size_t size : {size_t(0), size_t(1), size_t(65536), size_t(65537), size_t(3 * 65536 + 17)}) {
        std::vector<uint8_t> written(size);
        for (size_t i = 0; i < size; ++i)
            written[i] = static_cast<uint8_t>(i * 7 + 3);
        ASSERT_TRUE(writeWholeFile(path, written));
        std::vector<uint8_t> read = {1, 2, 3};
        ASSERT_TRUE(readWholeFile(path, read)) << size;
        EXPECT_EQ(written, read) << size;
    }
    std::vector<uint8_t> status;
    ASSERT_TRUE(readWholeFile("/proc/self/status", status));
    EXPECT_NE(std::string::npos, std::string(status.begin(), status.end()).find("Name:"));
    EXPECT_FALSE(readWholeFile(std::string(folder) + "/missing.bin", status));
    EXPECT_TRUE(status.empty());
    std::remove(path.c_str());
    rmdir(folder);
}

// A bounded read takes a file of up to the bound whole, and refuses a
// larger one with nothing read: a regular file by its size, a file whose
// size is not known beforehand as soon as it has given more.
TEST(ByteIo, ABoundedReadRefusesAFileOverItsBound)
{
    char folder[] = "/tmp/kestrove_boundedfile_XXXXXX";
    ASSERT_NE(nullptr, mkdtemp(folder));
    const std::string path = std::string(folder) + "/file.bin";
    const std::vector<uint8_t> written(1000, 7);
    ASSERT_TRUE(writeWholeFile(path, written));
    std::vector<uint8_t> read;
    EXPECT_EQ(WholeFileRead::Read, readBoundedFile(path, read, 1000));
    EXPECT_EQ(written, read);
    EXPECT_EQ(WholeFileRead::TooLarge, readBoundedFile(path, read, 999));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(WholeFileRead::Unreadable, readBoundedFile(std::string(folder) + "/missing.bin", read, 1000));
    EXPECT_EQ(WholeFileRead::Unreadable, readBoundedFile(folder, read, 1000));

    std::vector<uint8_t> status;
    ASSERT_TRUE(readWholeFile("/proc/self/status", status));
    ASSERT_GT(status.size(), 10u);
    EXPECT_EQ(WholeFileRead::TooLarge, readBoundedFile("/proc/self/status", read, 10));
    EXPECT_TRUE(read.empty());
    EXPECT_EQ(WholeFileRead::Read, readBoundedFile("/proc/self/status", read, status.size() + 4096));
    std::remove(path.c_str());
    rmdir(folder);
}

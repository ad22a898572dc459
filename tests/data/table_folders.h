/*
 * Gives table-reader tests a fixture that snapshots the three folder globals byte for byte in
 * SetUp, so TearDown can restore them even when a test changed them. Tests place input files in
 * either folder with the write helpers, which take raw bytes, a ByteWriter's buffer or text.
 */
#pragma once

// A BASE and a MIRROR folder of its own for every test, under a fresh
// temporary root, with g_basePath and g_mirrorPath pointing at them and the
// readers choosing BASE. The folder globals are put back and the root removed
// after the test.

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include "data/byte_io.h"
#include "data/table_file.h"
#include "platform/platform.h"

class TableFoldersTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Copies the whole kTableFolderSize buffer rather than just the text, so TearDown puts
        // back every byte, including those after the terminator.
        std::memcpy(m_savedBasePath, g_basePath, sizeof m_savedBasePath);
        std::memcpy(m_savedMirrorPath, g_mirrorPath, sizeof m_savedMirrorPath);
        m_savedUseMirror = g_useMirror;

        const ::testing::TestInfo* test = ::testing::UnitTest::GetInstance()->current_test_info();
        // The test suite name keeps concurrent suites' roots apart, and mkdtemp replaces the six
        // X's with a unique suffix.
        std::string pattern = ::testing::TempDir() + "kestrove_" + test->test_suite_name() + "_XXXXXX";
        // mkdtemp rewrites its argument in place, so it needs a writable, NUL-terminated copy of
        // the pattern.
        std::vector<char> buffer(pattern.begin(), pattern.end());
        buffer.push_back(0);
        // If this fails, the test body is skipped and m_root stays empty, so TearDown removes
        // nothing.
        ASSERT_NE(nullptr, mkdtemp(buffer.data()));
        m_root = buffer.data();
        m_base = m_root + "/base";
        m_mirror = m_root + "/mirror";
        // Both subfolders must be newly created, which confirms the root was fresh.
        ASSERT_EQ(kDirCreated, makeDirectory(m_base.c_str()));
        ASSERT_EQ(kDirCreated, makeDirectory(m_mirror.c_str()));
        copyFieldText(g_basePath, m_base.c_str());
        copyFieldText(g_mirrorPath, m_mirror.c_str());
        g_useMirror = 0;
    }
    void TearDown() override
    {
        std::memcpy(g_basePath, m_savedBasePath, sizeof m_savedBasePath);
        std::memcpy(g_mirrorPath, m_savedMirrorPath, sizeof m_savedMirrorPath);
        g_useMirror = m_savedUseMirror;
        if (!m_root.empty()) {
            std::error_code error;
            // The error_code overload reports failure instead of throwing, so a removal failure
            // becomes a test failure rather than an exception out of TearDown.
            std::filesystem::remove_all(m_root, error);
            EXPECT_FALSE(error) << m_root << ": " << error.message();
        }
    }

    // An ASSERT inside a void helper returns only from the helper, so the calling test keeps
    // running after a failed write.
    static void writeFile(const std::string& folder, const char* name, const std::vector<uint8_t>& bytes)
    {
        ASSERT_TRUE(writeWholeFile(folder + "/" + name, bytes)) << folder << "/" << name;
    }
    static void writeText(const std::string& folder, const char* name, const std::string& text)
    {
        writeFile(folder, name, std::vector<uint8_t>(text.begin(), text.end()));
    }

    void writeBase(const char* name, const std::vector<uint8_t>& bytes) const { writeFile(m_base, name, bytes); }
    void writeBase(const char* name, const ByteWriter& out) const { writeFile(m_base, name, out.bytes()); }
    void writeBaseText(const char* name, const std::string& text) const { writeText(m_base, name, text); }
    void writeMirror(const char* name, const std::vector<uint8_t>& bytes) const { writeFile(m_mirror, name, bytes); }
    void writeMirror(const char* name, const ByteWriter& out) const { writeFile(m_mirror, name, out.bytes()); }
    void writeMirrorText(const char* name, const std::string& text) const { writeText(m_mirror, name, text); }

    std::string m_root;   // the temporary folder holding both
    std::string m_base;   // m_root + "/base"
    std::string m_mirror; // m_root + "/mirror"

private:
    char m_savedBasePath[kTableFolderSize] = {};
    char m_savedMirrorPath[kTableFolderSize] = {};
    uint8_t m_savedUseMirror = 0;
};

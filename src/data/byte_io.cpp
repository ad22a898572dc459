#include "data/byte_io.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include <sys/stat.h>

void ByteWriter::makeRoom(size_t n)
{
    m_bytes.resize(std::max({m_bytes.capacity(), 2 * m_bytes.size(), m_size + n, size_t(64)}));
}

WholeFileRead readBoundedFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes)
{
    out.clear();
    FILE* f = fopen(path.c_str(), "rb");
    if (!f)
        return WholeFileRead::Unreadable;
    // The file's size read in one go; a file that changes size meanwhile
    // is read to its end all the same. A file known to be larger than the
    // bound is refused before a byte of it is read.
    struct stat info {};
    if (fstat(fileno(f), &info) == 0 && S_ISREG(info.st_mode) && info.st_size > 0) {
        if (static_cast<uintmax_t>(info.st_size) > maxBytes) {
            fclose(f);
            return WholeFileRead::TooLarge;
        }
        out.resize(static_cast<size_t>(info.st_size));
        out.resize(fread(out.data(), 1, out.size(), f));
    }
    uint8_t buffer[65536];
    size_t n;
    while ((n = fread(buffer, 1, sizeof buffer, f)) > 0) {
        if (n > maxBytes - out.size()) {
            fclose(f);
            out.clear();
            return WholeFileRead::TooLarge;
        }
        out.insert(out.end(), buffer, buffer + n);
    }
    bool ok = !ferror(f);
    fclose(f);
    return ok ? WholeFileRead::Read : WholeFileRead::Unreadable;
}

bool readWholeFile(const std::string& path, std::vector<uint8_t>& out)
{
    return readBoundedFile(path, out, SIZE_MAX) == WholeFileRead::Read;
}

bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* f = fopen(path.c_str(), "wb");
    if (!f)
        return false;
    bool ok = bytes.empty() || fwrite(bytes.data(), 1, bytes.size(), f) == bytes.size();
    ok = (fclose(f) == 0) && ok;
    return ok;
}

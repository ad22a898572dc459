#pragma once
// Little-endian byte images of records: the one way every table file, save
// image and history file writes and reads raw fields. Records are never cast
// to bytes; each is written and read field by field.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

// The file and line of the code that calls a function taking it as a
// default argument (as `CCodeSite where = CCodeSite::current()`): the
// compiler builtins every compiler we build with has, clang 14 included.
struct CCodeSite {
    const char* ms_file = "";
    uint32_t mi_line = 0;
    static constexpr CCodeSite current(const char* file = __builtin_FILE(), uint32_t line = __builtin_LINE())
    {
        return CCodeSite{file, line};
    }
    constexpr const char* file_name() const { return ms_file; }
    constexpr uint32_t line() const { return mi_line; }
};

// Where a writer put a list count, and the line of code that wrote it: the
// tests of damaged saves change every count a save holds.
struct CCountMark {
    size_t mi_offset = 0;
    const char* ms_file = "";
    uint32_t mi_line = 0;
};

class ByteWriter {
public:
    // The count of a list that follows (or a format's "none" such as -1): an
    // int32, marked when marks are kept.
    void count(int64_t n, CCodeSite where = CCodeSite::current())
    {
        if (m_marks)
            m_marks->push_back(CCountMark{m_size, where.file_name(), where.line()});
        i32(static_cast<int32_t>(n));
    }
    // Keeps the place of every count written from now on (nullptr: none).
    void keepCountMarks(std::vector<CCountMark>* marks) { m_marks = marks; }
    void i32(int32_t v)
    {
        const uint32_t u = static_cast<uint32_t>(v);
        uint8_t* p = grow(4);
        p[0] = static_cast<uint8_t>(u);
        p[1] = static_cast<uint8_t>(u >> 8);
        p[2] = static_cast<uint8_t>(u >> 16);
        p[3] = static_cast<uint8_t>(u >> 24);
    }
    void u8(uint8_t v) { *grow(1) = v; }
    void f32(float v)
    {
        uint32_t u;
        memcpy(&u, &v, 4);
        i32(static_cast<int32_t>(u));
    }
    void f64(double v)
    {
        uint64_t u;
        memcpy(&u, &v, 8);
        i32(static_cast<int32_t>(u & 0xffffffffu));
        i32(static_cast<int32_t>(u >> 32));
    }
    // A fixed-width character field: the text cut to width - 1 characters and
    // zero-padded to the width.
    void chars(const char* text, size_t width)
    {
        size_t n = text ? strnlen(text, width) : 0;
        if (n >= width && width > 0)
            n = width - 1;
        raw(text, n);
        zeros(width - n);
    }
    // Raw bytes copied as they are (a field the format keeps verbatim).
    void raw(const void* data, size_t size)
    {
        if (size > 0)
            memcpy(grow(size), data, size);
    }
    // The bytes past the image are kept zero, so zeros are only counted in.
    void zeros(size_t n) { grow(n); }
    // Room for an image of that many bytes in all.
    void reserve(size_t n) { m_bytes.reserve(n); }

    // The same calls as ByteReader::field, so that one field list per record
    // serves both directions: `template <class Io, class R> void fields(Io&,
    // R&)` called with a ByteWriter and a const record, or a ByteReader and a
    // record to fill. The field's own type picks the width.
    void field(int32_t v) { i32(v); }
    void field(uint8_t v) { u8(v); }
    void field(float v) { f32(v); }
    void field(double v) { f64(v); }
    // A character array as a field of its own width.
    template <size_t N> void text(const char (&value)[N]) { chars(value, N); }
    // Padding inside a record.
    void pad(size_t n) { zeros(n); }
    template <class T, size_t N> void field(const T (&values)[N])
    {
        for (const T& v : values)
            field(v);
    }

    size_t size() const { return m_size; }
    // The image as written so far.
    const std::vector<uint8_t>& bytes() const
    {
        m_bytes.resize(m_size);
        return m_bytes;
    }
    // The image handed over; the writer is left empty.
    std::vector<uint8_t> release()
    {
        m_bytes.resize(m_size);
        m_size = 0;
        return std::move(m_bytes);
    }

private:
    // The image made n bytes longer: where the caller writes them. The
    // buffer holds the image in its first m_size bytes and zeros after them;
    // it grows as a whole (to its reserved room, or doubled), never field by
    // field.
    uint8_t* grow(size_t n)
    {
        const size_t at = m_size;
        if (m_bytes.size() - at < n) [[unlikely]]
            makeRoom(n);
        m_size = at + n;
        return m_bytes.data() + at;
    }
    // The buffer made long enough for n bytes more: kept out of line, the
    // rare path of every field.
    [[gnu::noinline]] void makeRoom(size_t n);

    // Mutable so that bytes() can cut the zeros past the image off.
    mutable std::vector<uint8_t> m_bytes;
    size_t m_size = 0;
    std::vector<CCountMark>* m_marks = nullptr;
};

// Reads fields from a byte range. A read past the end fails: the value is left
// zero and ok() turns false for good, so a caller reads a whole record and
// then tests ok() once.
class ByteReader {
public:
    ByteReader(const uint8_t* data, size_t size) : m_data(data), m_size(size) {}
    explicit ByteReader(const std::vector<uint8_t>& bytes) : m_data(bytes.data()), m_size(bytes.size()) {}

    int32_t i32()
    {
        if (!need(4))
            return 0;
        uint32_t u = 0;
        for (int i = 0; i < 4; ++i)
            u |= static_cast<uint32_t>(m_data[m_pos + i]) << (8 * i);
        m_pos += 4;
        return static_cast<int32_t>(u);
    }
    uint8_t u8()
    {
        if (!need(1))
            return 0;
        return m_data[m_pos++];
    }
    float f32()
    {
        uint32_t u = static_cast<uint32_t>(i32());
        float v;
        memcpy(&v, &u, 4);
        return v;
    }
    double f64()
    {
        uint64_t lo = static_cast<uint32_t>(i32());
        uint64_t hi = static_cast<uint32_t>(i32());
        uint64_t u = lo | (hi << 32);
        double v;
        memcpy(&v, &u, 8);
        return v;
    }
    // A fixed-width character field into a buffer of bufSize: at most
    // bufSize - 1 characters are kept and the buffer is always terminated.
    void chars(char* out, size_t bufSize, size_t width)
    {
        if (bufSize > 0)
            out[0] = 0;
        if (!need(width))
            return;
        size_t n = strnlen(reinterpret_cast<const char*>(m_data + m_pos), width);
        if (bufSize > 0) {
            if (n > bufSize - 1)
                n = bufSize - 1;
            memcpy(out, m_data + m_pos, n);
            out[n] = 0;
        }
        m_pos += width;
    }
    void raw(void* out, size_t size)
    {
        if (!need(size)) {
            memset(out, 0, size);
            return;
        }
        memcpy(out, m_data + m_pos, size);
        m_pos += size;
    }
    // The reading twins of ByteWriter::field.
    void field(int32_t& v) { v = i32(); }
    void field(uint8_t& v) { v = u8(); }
    void field(float& v) { v = f32(); }
    void field(double& v) { v = f64(); }
    template <size_t N> void text(char (&value)[N]) { chars(value, N, N); }
    void pad(size_t n) { skip(n); }
    template <class T, size_t N> void field(T (&values)[N])
    {
        for (T& v : values)
            field(v);
    }
    void skip(size_t n)
    {
        if (need(n))
            m_pos += n;
    }

    bool ok() const { return m_ok; }
    size_t position() const { return m_pos; }
    size_t remaining() const { return m_ok ? m_size - m_pos : 0; }
    // True when count items of itemSize bytes each can still be read: the
    // bound every count read from a file is checked against.
    bool canHold(int64_t count, size_t itemSize) const
    {
        if (count < 0)
            return false;
        if (itemSize == 0)
            return true;
        return static_cast<uint64_t>(count) <= remaining() / itemSize;
    }
    // True when a count just read can stand: the file has not ended and count
    // items of at least itemSize bytes each fit in the bytes left. A count
    // that does not fit is refused where it stands, under its name.
    bool countFits(int64_t count, size_t itemSize, const char* name)
    {
        if (!m_ok)
            return false;
        if (canHold(count, itemSize))
            return true;
        refuseCount(name);
        return false;
    }
    // A count the bytes left could hold but that lies outside the range the
    // game uses. The reading ends there (every later read fails) and the
    // count is the one a refusal names: what would be read after a damaged
    // count is read from the wrong place.
    void refuseCount(const char* name)
    {
        if (!m_refusedCount && m_ok)
            m_refusedCount = name;
        m_ok = false;
    }
    // A value just read (a day, an index) that the game uses only within a
    // range: true when inRange and the reading still stands; otherwise the
    // value is refused like a count, under its name.
    bool valueFits(bool inRange, const char* name)
    {
        if (!inRange)
            refuseCount(name);
        return m_ok;
    }
    // The name of the count refused, or null.
    const char* refusedCount() const { return m_refusedCount; }

private:
    bool need(size_t n)
    {
        if (!m_ok || m_size - m_pos < n) {
            m_ok = false;
            return false;
        }
        return true;
    }

    const uint8_t* m_data;
    size_t m_size;
    size_t m_pos = 0;
    bool m_ok = true;
    const char* m_refusedCount = nullptr;
};

// Reads a whole file into bytes; false when it cannot be opened or read.
bool readWholeFile(const std::string& path, std::vector<uint8_t>& out);
// The same with a bound: a file of more than maxBytes is refused, and one
// whose size is known beforehand is refused without being read. Bytes stay
// empty unless the file was read.
enum class WholeFileRead { Read, Unreadable, TooLarge };
WholeFileRead readBoundedFile(const std::string& path, std::vector<uint8_t>& out, size_t maxBytes);
// Writes bytes as a whole file; false when it cannot be written.
bool writeWholeFile(const std::string& path, const std::vector<uint8_t>& bytes);

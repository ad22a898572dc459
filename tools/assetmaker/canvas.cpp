/*
 * Draws onto 32-bit SDL surfaces with SDL_gfx shapes, all at full opacity, and SDL_ttf text, then
 * saves them as BMP through SDL or as PNG through an encoder of its own. openFont must come before
 * any text: it only records the path, and each point size is opened on first use and kept in a
 * cache that closeFont empties. A PNG save reads every pixel back as RGB, picks a filter for each
 * row, deflates the filtered rows with zlib and wraps them in IHDR, IDAT and IEND chunks, each
 * with its CRC. emit saves and then frees the surface, so its caller gives the surface up.
 */
#include "canvas.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include <sys/stat.h>
#include <zlib.h>

namespace {
std::string g_fontPath;
// One open font per point size; a size that failed to open is stored as null and is not tried
// again.
std::map<int, TTF_Font*> g_fonts;

TTF_Font* font(int size)
{
    if (g_fontPath.empty())
        return nullptr;
    auto it = g_fonts.find(size);
    if (it != g_fonts.end())
        return it->second;
    TTF_Font* f = TTF_OpenFont(g_fontPath.c_str(), size);
    g_fonts[size] = f;
    return f;
}

void makeFolders(const std::string& path)
{
    // The search starts at index 1, so the leading slash of an absolute path is never taken as a
    // folder. Only the prefixes ending before a slash are made, never the file name:
    // "g/graphics/pics/a.bmp" makes "g", "g/graphics" and "g/graphics/pics". The result of mkdir
    // is ignored, so folders that already exist are passed over.
    for (size_t pos = path.find('/', 1); pos != std::string::npos; pos = path.find('/', pos + 1))
        mkdir(path.substr(0, pos).c_str(), 0755);
}

uint32_t crcTable[256];
// Fills the byte table for the table-driven CRC-32 that PNG chunks carry; savePng runs it once,
// before the first crc call.
void initCrc()
{
    for (uint32_t n = 0; n < 256; ++n) {
        uint32_t c = n;
        for (int k = 0; k < 8; ++k)
            c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
        crcTable[n] = c;
    }
}

uint32_t crc(const std::vector<uint8_t>& data, size_t from)
{
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = from; i < data.size(); ++i)
        c = crcTable[(c ^ data[i]) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

void put32(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(static_cast<uint8_t>(v >> 24));
    out.push_back(static_cast<uint8_t>(v >> 16));
    out.push_back(static_cast<uint8_t>(v >> 8));
    out.push_back(static_cast<uint8_t>(v));
}

void chunk(std::vector<uint8_t>& file, const char* type, const std::vector<uint8_t>& body)
{
    // The length counts only the body, while the CRC covers the type and the body, which is why it
    // starts after the length. An empty IEND body gives length 0 and a CRC over the four type
    // bytes alone.
    put32(file, static_cast<uint32_t>(body.size()));
    size_t start = file.size();
    file.insert(file.end(), type, type + 4);
    file.insert(file.end(), body.begin(), body.end());
    put32(file, crc(file, start));
}

// The PNG filter of one row that leaves the smallest sum of magnitudes
// (none, left, up, average or Paeth), written into out with its type byte.
void filterRow(const uint8_t* row, const uint8_t* above, size_t bytes, std::vector<uint8_t>& out)
{
    // Three bytes per pixel, so "left" and "upper left" lie 3 bytes back, and the first pixel of a
    // row predicts from 0.
    constexpr size_t bpp = 3;
    // Kept between calls so that their storage is reused from row to row.
    static std::vector<uint8_t> candidates[5];
    // The first row is predicted from a row of zeros above it.
    static std::vector<uint8_t> zeros;
    if (zeros.size() < bytes)
        zeros.assign(bytes, 0);
    if (!above)
        above = zeros.data();
    long best = -1;
    int bestType = 0;
    for (int type = 0; type < 5; ++type) {
        std::vector<uint8_t>& c = candidates[type];
        c.resize(bytes);
        long sum = 0;
        for (size_t i = 0; i < bytes; ++i) {
            // a is the byte to the left, b the byte above and d the byte above-left.
            const int a = i >= bpp ? row[i - bpp] : 0;
            const int b = above[i];
            const int d = i >= bpp ? above[i - bpp] : 0;
            int predicted = 0;
            if (type == 1)
                predicted = a;
            else if (type == 2)
                predicted = b;
            else if (type == 3)
                predicted = (a + b) / 2;
            else if (type == 4) {
                const int p = a + b - d, pa = std::abs(p - a), pb = std::abs(p - b), pc = std::abs(p - d);
                // Paeth picks whichever neighbour lies nearest to a + b - d, with ties going to a,
                // then b, then d.
                predicted = pa <= pb && pa <= pc ? a : pb <= pc ? b : d;
            }
            c[i] = static_cast<uint8_t>(row[i] - predicted);
            // Read as signed, a residue of 250 counts as 6, so small negative and small positive
            // residues both score low.
            sum += std::abs(static_cast<int8_t>(c[i]));
        }
        // A strict less-than keeps the earlier filter on a tie, so a row whose sums are all equal
        // is written unfiltered.
        if (best < 0 || sum < best) {
            best = sum;
            bestType = type;
        }
    }
    out.push_back(static_cast<uint8_t>(bestType));
    out.insert(out.end(), candidates[bestType].begin(), candidates[bestType].end());
}

// A PNG of 8-bit RGB rows, filtered and deflated.
bool savePng(SDL_Surface* s, const std::string& path)
{
    // The CRC table is built once, on the first save.
    static bool crcReady = false;
    if (!crcReady) {
        initCrc();
        crcReady = true;
    }
    const size_t rowBytes = static_cast<size_t>(s->w) * 3;
    std::vector<uint8_t> rows(static_cast<size_t>(s->h) * rowBytes);
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        // Reads each pixel as 32 bits, the depth that newCanvas makes, and SDL_GetRGB then unpacks
        // it by the surface's own format.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
        uint8_t* to = &rows[static_cast<size_t>(y) * rowBytes];
        for (int x = 0; x < s->w; ++x)
            SDL_GetRGB(row[x], s->format, &to[3 * x], &to[3 * x + 1], &to[3 * x + 2]);
    }
    SDL_UnlockSurface(s);
    std::vector<uint8_t> raw;
    // Each filtered row is one filter-type byte followed by the row's bytes.
    raw.reserve(static_cast<size_t>(s->h) * (rowBytes + 1));
    for (int y = 0; y < s->h; ++y)
        filterRow(&rows[static_cast<size_t>(y) * rowBytes], y > 0 ? &rows[static_cast<size_t>(y - 1) * rowBytes] : nullptr,
                  rowBytes, raw);
    uLongf packed = compressBound(static_cast<uLong>(raw.size()));
    std::vector<uint8_t> z(packed);
    if (compress2(z.data(), &packed, raw.data(), static_cast<uLong>(raw.size()), 6) != Z_OK)
        return false;
    z.resize(packed);

    std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
    std::vector<uint8_t> header;
    put32(header, static_cast<uint32_t>(s->w));
    put32(header, static_cast<uint32_t>(s->h));
    // Bit depth 8 and colour type 2 (RGB), then compression, filter method and interlace all 0.
    header.insert(header.end(), {8, 2, 0, 0, 0});
    chunk(file, "IHDR", header);
    chunk(file, "IDAT", z);
    chunk(file, "IEND", {});
    FILE* out = fopen(path.c_str(), "wb");
    if (!out)
        return false;
    bool ok = fwrite(file.data(), 1, file.size(), out) == file.size();
    // A failed fclose, which can lose buffered bytes, also counts as a failure.
    return fclose(out) == 0 && ok;
}
}

SDL_Surface* newCanvas(int w, int h, Rgb fill)
{
    // With no alpha mask every pixel is opaque; pictures get their transparency from a magenta
    // fill instead.
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0x00FF0000, 0x0000FF00, 0x000000FF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, fill.r, fill.g, fill.b));
    return s;
}

void box(SDL_Surface* s, int x1, int y1, int x2, int y2, Rgb c)
{
    // Every coordinate is cast to Sint16, so positions must stay within its range.
    boxRGBA(s, static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Sint16>(x2), static_cast<Sint16>(y2), c.r,
            c.g, c.b, 255);
}

void frame(SDL_Surface* s, int x1, int y1, int x2, int y2, Rgb c)
{
    rectangleRGBA(s, static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Sint16>(x2),
                  static_cast<Sint16>(y2), c.r, c.g, c.b, 255);
}

void disc(SDL_Surface* s, int x, int y, int r, Rgb c)
{
    filledCircleRGBA(s, static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Sint16>(r), c.r, c.g, c.b, 255);
}

void ring(SDL_Surface* s, int x, int y, int r, Rgb c)
{
    circleRGBA(s, static_cast<Sint16>(x), static_cast<Sint16>(y), static_cast<Sint16>(r), c.r, c.g, c.b, 255);
}

void line(SDL_Surface* s, int x1, int y1, int x2, int y2, Rgb c, int width)
{
    // thickLineRGBA takes its width as a Uint8, so widths stay within 2 to 255.
    if (width <= 1)
        lineRGBA(s, static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Sint16>(x2), static_cast<Sint16>(y2),
                 c.r, c.g, c.b, 255);
    else
        thickLineRGBA(s, static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Sint16>(x2),
                      static_cast<Sint16>(y2), static_cast<Uint8>(width), c.r, c.g, c.b, 255);
}

void triangle(SDL_Surface* s, int x1, int y1, int x2, int y2, int x3, int y3, Rgb c)
{
    filledTrigonRGBA(s, static_cast<Sint16>(x1), static_cast<Sint16>(y1), static_cast<Sint16>(x2),
                     static_cast<Sint16>(y2), static_cast<Sint16>(x3), static_cast<Sint16>(y3), c.r, c.g, c.b, 255);
}

Rgb mix(Rgb a, Rgb b, float t)
{
    // (y - x) is computed as an int, so darker targets work too; results truncate, so mixing 0 and
    // 255 at t 0.5 gives 127.
    auto m = [t](uint8_t x, uint8_t y) { return static_cast<uint8_t>(x + (y - x) * t); };
    return {m(a.r, b.r), m(a.g, b.g), m(a.b, b.b)};
}

Rgb shade(Rgb c, float factor)
{
    auto f = [factor](uint8_t v) {
        // Values above 255 are clamped, so 200 at 1.5 gives 255 rather than wrapping.
        float x = v * factor;
        return static_cast<uint8_t>(x > 255 ? 255 : x);
    };
    return {f(c.r), f(c.g), f(c.b)};
}

void gradient(SDL_Surface* s, int x1, int y1, int x2, int y2, Rgb top, Rgb bottom)
{
    for (int y = y1; y <= y2; ++y)
        box(s, x1, y, x2, y, mix(top, bottom, y2 > y1 ? static_cast<float>(y - y1) / (y2 - y1) : 0.0f));
}

void openFont(const std::string& path)
{
    // Only the path is stored; fonts are opened lazily by point size.
    g_fontPath = path;
}

void closeFont()
{
    for (auto& entry : g_fonts)
        if (entry.second)
            TTF_CloseFont(entry.second);
    g_fonts.clear();
}

void text(SDL_Surface* s, const char* words, int x, int y, int size, Rgb c, bool centre, bool bold)
{
    TTF_Font* f = font(size);
    if (!f || !words || !words[0])
        return;
    // The style is set on every call because the cached font for a size is shared by all callers.
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    SDL_Color colour = {c.r, c.g, c.b, 0};
    SDL_Surface* rendered = TTF_RenderText_Blended(f, words, colour);
    if (!rendered)
        return;
    SDL_Rect where;
    where.x = static_cast<Sint16>(centre ? x - rendered->w / 2 : x);
    where.y = static_cast<Sint16>(y);
    SDL_BlitSurface(rendered, nullptr, s, &where);
    SDL_FreeSurface(rendered);
}

void centredText(SDL_Surface* s, const char* words, int size, Rgb c, bool bold)
{
    TTF_Font* f = font(size);
    if (!f)
        return;
    // The style is set before measuring so that the height is the bold one when bold is asked for.
    TTF_SetFontStyle(f, bold ? TTF_STYLE_BOLD : TTF_STYLE_NORMAL);
    int w = 0, h = 0;
    TTF_SizeText(f, words, &w, &h);
    // The height centres the text vertically; text itself centres it horizontally on the middle
    // column.
    text(s, words, s->w / 2, (s->h - h) / 2, size, c, true, bold);
}

bool save(SDL_Surface* s, const std::string& path)
{
    makeFolders(path);
    // The ".png" match is case-sensitive and needs a name before it; any other name is written as
    // BMP.
    if (path.size() > 4 && path.compare(path.size() - 4, 4, ".png") == 0)
        return savePng(s, path);
    return SDL_SaveBMP(s, path.c_str()) == 0;
}

bool emit(SDL_Surface* s, const std::string& path)
{
    bool ok = save(s, path);
    if (!ok)
        fprintf(stderr, "assetmaker: cannot write %s\n", path.c_str());
    // The surface is freed even when saving fails.
    SDL_FreeSurface(s);
    return ok;
}

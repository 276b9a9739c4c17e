/*
 * Encodes an RGBA picture as a PNG in memory and writes it to disk in one go. Rows are packed
 * without their padding, compressed with zlib, and wrapped in header, data and end chunks. The
 * file is opened only once encoding has succeeded, so a bad picture or a compression failure
 * leaves an existing file untouched.
 */
#include "engine_sdl/PngWriter.h"

#include <zlib.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <vector>

namespace engine::sdl {
namespace {

// PNG stores numbers with the highest byte first: 1280 is written as 00 00 05 00.
void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(v >> shift));
}

void Chunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data,
           std::size_t size) {
    PutU32(out, static_cast<std::uint32_t>(size));
    // The checksum covers the type and the data but not the length, so its start is marked after
    // the length is written.
    const std::size_t start = out.size();
    out.insert(out.end(), type, type + 4);
    if (size) out.insert(out.end(), data, data + size);
    PutU32(out, static_cast<std::uint32_t>(
                    crc32(0, out.data() + start, static_cast<uInt>(out.size() - start))));
}

}  // namespace

bool WritePng(const std::filesystem::path& file, const std::uint8_t* rgba, int width, int height,
              int pitch, std::string* error) {
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return false;
    };
    // The pitch may exceed the row's bytes but not fall below them, or the copy would read into
    // the next row and past the last one.
    if (!rgba || width <= 0 || height <= 0 || pitch < width * 4) return fail("no picture");
    const std::size_t row = static_cast<std::size_t>(width) * 4;
    // Each row starts with its filter type: 0, none.
    std::vector<std::uint8_t> raw((row + 1) * static_cast<std::size_t>(height));
    for (int y = 0; y < height; ++y) {
        std::uint8_t* dst = raw.data() + static_cast<std::size_t>(y) * (row + 1);
        dst[0] = 0;
        std::memcpy(dst + 1, rgba + static_cast<std::ptrdiff_t>(y) * pitch, row);
    }
    // This is zlib's worst case for the buffer. compress2 then overwrites it with the real length,
    // so the data chunk must use packedSize and not packed.size().
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    if (compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()),
                  Z_BEST_SPEED) != Z_OK)
        return fail("the picture cannot be compressed");

    std::vector<std::uint8_t> out;
    // Signature, header chunk, end chunk and the data chunk's framing take 8 + 25 + 12 + 12 = 57
    // bytes, so the buffer need not grow.
    out.reserve(packedSize + 64);
    const std::uint8_t signature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    out.insert(out.end(), signature, signature + 8);
    std::vector<std::uint8_t> header;
    PutU32(header, static_cast<std::uint32_t>(width));
    PutU32(header, static_cast<std::uint32_t>(height));
    // 8 bits per channel, RGBA, deflate, no filter choice per row, not interlaced.
    for (std::uint8_t b :
         {std::uint8_t{8}, std::uint8_t{6}, std::uint8_t{0}, std::uint8_t{0}, std::uint8_t{0}})
        header.push_back(b);
    Chunk(out, "IHDR", header.data(), header.size());
    Chunk(out, "IDAT", packed.data(), packedSize);
    Chunk(out, "IEND", nullptr, 0);

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> f(std::fopen(file.string().c_str(), "wb"),
                                                      &std::fclose);
    if (!f) return fail("cannot open " + file.string() + ": " + std::strerror(errno));
    if (std::fwrite(out.data(), 1, out.size(), f.get()) != out.size())
        return fail("cannot write " + file.string() + ": " + std::strerror(errno));
    // Closing flushes buffered bytes, so a full disk may show only here. Releasing the pointer
    // first prevents a second close; the earlier returns leave closing to it.
    if (std::fclose(f.release()) != 0)
        return fail("cannot write " + file.string() + ": " + std::strerror(errno));
    return true;
}

}  // namespace engine::sdl

#pragma once
// Screenshots as PNG, written for speed rather than size: no row filters and the fastest
// compression level (they are test artefacts and bug-report pictures).
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine::sdl {

// Writes `width` x `height` pixels of 8-bit RGBA (rows `pitch` bytes apart) as a PNG; false with
// the reason when the file cannot be written.
bool WritePng(const std::filesystem::path& file, const std::uint8_t* rgba, int width, int height,
              int pitch, std::string* error);

}  // namespace engine::sdl

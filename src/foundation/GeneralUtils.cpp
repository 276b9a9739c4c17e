#include "foundation/GeneralUtils.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <optional>
#include <stdexcept>
#include <utility>

#include "engine/Tasks.h"
#include "engine/Time.h"
#include "foundation/scene/PlatformUtils.h"
#include "platform/Crypto.h"
#include "platform/SideFile.h"

namespace solvane {
namespace {

bool FirstTouchEnded() {
    return TouchUtils::touchCount() > 0 &&
           TouchUtils::GetTouch(0).phase == engine::TouchPhase::Ended;
}

// The input of a frame is applied after the tasks of BeforeUpdate, so taps are checked later.
constexpr engine::FramePhase TapCheck = engine::FramePhase::AfterUpdate;

// Read as a save file is: a regular file only, no link followed, no wait on a pipe, and no
// more than a save file may hold.
std::string ReadAll(const std::filesystem::path& path) {
    std::optional<std::string> bytes;
    try {
        bytes = platform::SideFile::ReadRegular(path);
    } catch (const platform::SideFileError& e) {
        throw std::runtime_error("cannot read the file " + path.string() + ": " + e.what());
    }
    if (!bytes) throw std::runtime_error("cannot open the file " + path.string());
    return std::move(*bytes);
}

constexpr std::array<int, 256> MakeDecodeTable() {
    std::array<int, 256> table{};
    for (int& v : table) v = -1;
    constexpr std::string_view alphabet =
        "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
    for (std::size_t i = 0; i < alphabet.size(); ++i)
        table[static_cast<unsigned char>(alphabet[i])] = static_cast<int>(i);
    return table;
}

constexpr std::array<int, 256> kDecode = MakeDecodeTable();

}  // namespace

std::string GeneralUtils::DecodeBase64(std::string_view text) {
    if (text.size() % 4 != 0)
        throw std::invalid_argument("Base64 text length is not a multiple of 4");
    std::string out;
    out.reserve(text.size() / 4 * 3);
    for (std::size_t i = 0; i < text.size(); i += 4) {
        const bool last = i + 4 == text.size();
        int v[4];
        int pad = 0;
        for (int j = 0; j < 4; ++j) {
            const char c = text[i + static_cast<std::size_t>(j)];
            if (c == '=' && last && j >= 2) {
                ++pad;
                v[j] = 0;
                continue;
            }
            // A character after padding, padding too early, or a letter outside the alphabet.
            if (pad > 0) throw std::invalid_argument("Base64 text has data after its padding");
            v[j] = kDecode[static_cast<unsigned char>(c)];
            if (v[j] < 0)
                throw std::invalid_argument("Base64 text holds a character outside the alphabet");
        }
        const unsigned triple = (unsigned(v[0]) << 18) | (unsigned(v[1]) << 12) |
                                (unsigned(v[2]) << 6) | unsigned(v[3]);
        out += static_cast<char>((triple >> 16) & 0xFF);
        if (pad < 2) out += static_cast<char>((triple >> 8) & 0xFF);
        if (pad < 1) out += static_cast<char>(triple & 0xFF);
    }
    return out;
}

std::string GeneralUtils::FileToString(const std::filesystem::path& filePath) {
    return platform::Crypto::Base64Encode(ReadAll(filePath));
}

void GeneralUtils::Base64ToFile(std::string_view base64String,
                                const std::filesystem::path& filePath) {
    const std::string bytes = DecodeBase64(base64String);
    // Through a temporary file renamed over the name: a write cut short (a full disk, a kill)
    // leaves the old file whole instead of half of the new one.
    platform::SideFile::Replace(filePath, bytes);
}

std::string GeneralUtils::StringToBase64(std::string_view plainText) {
    return platform::Crypto::Base64Encode(plainText);
}

std::string GeneralUtils::Base64ToString(std::string_view base64String) {
    return DecodeBase64(base64String);
}

bool GeneralUtils::AreFilesEqual(const std::filesystem::path& filePath1,
                                 const std::filesystem::path& filePath2) {
    return ReadAll(filePath1) == ReadAll(filePath2);
}

float GeneralUtils::LinearInterpolation(float x, float x1, float y1, float x2, float y2) {
    float t = std::clamp((x - x1) / (x2 - x1), 0.0f, 1.0f);
    if (t != t) t = 0.0f;  // x == x1 == x2: 0/0
    return y1 + (y2 - y1) * t;
}

engine::Task<> GeneralUtils::WaitForTap(engine::CancellationToken token) {
    co_await engine::Tasks::DelayFrame(1, TapCheck, token);
    while (!FirstTouchEnded()) co_await engine::Tasks::DelayFrame(1, TapCheck, token);
}

engine::Task<> GeneralUtils::WaitForTapOrSeconds(float seconds, engine::CancellationToken token) {
    co_await engine::Tasks::DelayFrame(1, TapCheck, token);
    while (!FirstTouchEnded()) {
        seconds -= engine::Time::deltaTime();
        if (seconds < 0) co_return;
        co_await engine::Tasks::DelayFrame(1, TapCheck, token);
    }
}

}  // namespace solvane

/*
 * Turns lane positions, indices and packed ids into one another by plain arithmetic, draws
 * weighted choices, scales values by percentages and moves whole text files to and from the data
 * folder. Nothing is kept here between calls: the random helpers draw from the engine's shared
 * source or the generator passed in, and the rest work from their arguments and constants. Reading
 * and writing build the path with the same helper, so a file is found again under the name it was
 * written with.
 */
#include "foundation/Utils.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <system_error>

#include <fmt/format.h>

#include "engine/Application.h"
#include "engine/Random.h"
#include "engine/Transform.h"
#include "engine/Utf8.h"
#include "engine/tween/Tween.h"
#include "engine/world/Camera.h"
#include "foundation/FloatToInt.h"
#include "foundation/Format.h"
#include "foundation/SolvaneConst.h"

namespace solvane {
namespace {

// Integer products wrap around on overflow, as 32-bit arithmetic does, instead of being
// undefined.
std::int32_t WrappingMultiply(std::int32_t a, std::int32_t b) {
    // Unsigned multiplication is defined modulo 2^32, and the cast back reinterprets the low 32
    // bits as a signed number.
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(a) * static_cast<std::uint32_t>(b));
}

std::string SaveFilePath(std::string_view fileName) {
    return engine::Application::persistentDataPath().string() + "/" + std::string(fileName);
}

// Number of UTF-16 code units of a UTF-8 text: the length the player's name is measured in.
int Utf16Length(std::string_view text) {
    int units = 0;
    // The loop has no step of its own; it relies on DecodeUtf8At to move i past the character.
    // Characters above 0xFFFF need a surrogate pair, so they count as 2.
    for (std::size_t i = 0; i < text.size();)
        units += engine::DecodeUtf8At(text, i) > 0xFFFF ? 2 : 1;
    return units;
}

}  // namespace

// --- lane, area, boss and depth -------------------------------------------------------------

int Utils::ToAreaIndex(float x) {
    return TruncateToInt(x / SolvaneConst::AreaWidth);
}
int Utils::ToAreaIndexInt(int x) {
    return x / SolvaneConst::AreaWidthInt;
}
int Utils::ToAreaIndexFromBossIndex(int bossIndex) {
    // The last area before the next boss stretch begins: boss 0 gives BossAreaIndex - 1.
    return (bossIndex + 1) * SolvaneConst::BossAreaIndex - 1;
}
int Utils::ToDepth(int areaIndex) {
    return (areaIndex + 1) * RoundToInt(SolvaneConst::AreaWidth);
}
int Utils::ToBossDepthFromBossIndex(int bossIndex) {
    return (bossIndex + 1) * SolvaneConst::BossWidthInt;
}
int Utils::ToBossIndex(float x) {
    return TruncateToInt(x / SolvaneConst::BossWidth);
}
int Utils::ToBossIndexFromAreaIndex(int areaIndex) {
    // Multiplies before dividing, since the integer quotient of the two widths would drop its
    // fraction.
    return areaIndex * SolvaneConst::AreaWidthInt / SolvaneConst::BossWidthInt;
}
int Utils::ToXFromBossIndex(int bossIndex) {
    return (bossIndex + 1) * SolvaneConst::BossWidthInt;
}

float Utils::Distance2(const engine::Camera* camera, float x) {
    // Left squared, so compare it with a squared range: a camera at 3 and x = 7 give 16.
    const float d = (camera ? camera->transform()->position().x : 0.0f) - x;
    return d * d;
}

// --- ids ----------------------------------------------------------------------------------------

int Utils::ToDungeonId(GameModeType gameModeType, int eventId) {
    if (eventId == -1) return static_cast<std::int32_t>(gameModeType) + 900;
    return eventId;
}
int Utils::ToDungeonAndStageIndex(int dungeonId, int stageIndex) {
    // The stage takes the last three decimal digits, so it must stay within 0 to 999 for
    // ToStageIndex to get it back: dungeon 903, stage 12 is 903012.
    return dungeonId * 1000 + stageIndex;
}
int Utils::ToDungeonAndStageIndex(GameModeType gameModeType, int stageIndex, int eventId) {
    return ToDungeonId(gameModeType, eventId) * 1000 + stageIndex;
}
int Utils::ToStageIndex(int dungeonAndStageIndex) {
    return dungeonAndStageIndex % 1000;
}
int Utils::ToIndexFromRewardId(int rewardId) {
    return rewardId % 1'000'000;
}
int Utils::ToIndexFromRewardIdForShopArtifact(int rewardId) {
    return rewardId % 100'000;
}
int Utils::ToSeasonalShopIndexFromOneServerSeasonalShopId(int shopId) {
    // Takes the two digits above the last three: 1234567 gives 1234 - 12 * 100 = 34, while the
    // item index is 567.
    return shopId / 1000 - (shopId / 100'000) * 100;
}
int Utils::ToItemIndexFromOneServerSeasonalShopId(int shopId) {
    return shopId % 1000;
}

// --- random choices -----------------------------------------------------------------------------

float Utils::RandomWithError(float value, float error) {
    // The error is a fraction of the value, not an amount: 50 with 0.1 draws between 45 and 55.
    return engine::Random::Range(value - value * error, value + value * error);
}

bool Utils::BinaryChoose(float a, float b) {
    // With b at or below 0 the answer is given without drawing a number.
    return b <= 0.0f || engine::Random::Range(0.0f, a + b) < a;
}

bool Utils::BinaryChoose(float a, float b, engine::RandomGenerator* random) {
    if (random == nullptr) return BinaryChoose(a, b);
    // No early return here: each call with a generator takes one draw whatever the weights, so a
    // seeded sequence advances evenly.
    return static_cast<double>(a + b) * random->NextDouble() < a;
}

bool Utils::BinaryChoose100A(float p) {
    // For p up to 100 the total p + r is 100; above that r is 0 and the choice is certain.
    const float r = std::max(100.0f - p, 0.0f);
    return r <= 0.0f || engine::Random::Range(0.0f, p + r) < p;
}

bool Utils::BinaryChoose100A(float p, engine::RandomGenerator* random) {
    if (random == nullptr) return BinaryChoose100A(p);
    const float r = std::max(100.0f - p, 0.0f);
    return static_cast<double>(p + r) * random->NextDouble() < p;
}

bool Utils::BinaryChoose1A(float p) {
    const float r = std::max(1.0f - p, 0.0f);
    return r <= 0.0f || engine::Random::Range(0.0f, p + r) < p;
}

// --- percentages --------------------------------------------------------------------------------

float Utils::Mult100P(float value, float up) {
    return (up + 100.0f) * value / 100.0f;
}

int Utils::Mult100P(int value, int up) {
    // The product is 32-bit, so value * (up + 100) has to fit for a meaningful result. The
    // fraction is cut off: 15 with up 10 is 1650 / 100 = 16.5, giving 16.
    return TruncateToInt(WrappingMultiply(value, up + 100) / 100.0);
}

float Utils::Mult100Minus(float value, float down) {
    return std::max(100.0f - down, 0.0f) * value / 100.0f;
}

std::int64_t Utils::Mult100Minus(std::int64_t value, float down) {
    // The value passes through single precision, so large amounts keep only about seven
    // significant digits.
    return TruncateToLong(std::max(100.0f - down, 0.0f) * static_cast<float>(value) / 100.0f);
}

int Utils::Mult100Minus(int value, int down) {
    // A reduction above 100 leaves nothing rather than turning the value negative; a negative one
    // raises it.
    const int factor = down > 100 ? 0 : 100 - down;
    return TruncateToInt(WrappingMultiply(factor, value) / 100.0);
}

float Utils::MultInv100P(float value, int up) {
    // Undoes Mult100P: 300 with up 50 gives back 200. An up of -100 would make the divisor zero.
    return value * 100.0f / static_cast<float>(up + 100);
}

float Utils::MultInv100P(float value, std::int64_t up) {
    return value * 100.0f / static_cast<float>(up + 100);
}

BigInteger Utils::Mult100P(const BigInteger& value, float up) {
    return value * (up + 100.0f) / 100;
}

BigInteger Utils::Mult100Minus(const BigInteger& value, float down, float min) {
    // min is the lowest percentage that may remain: 1000 with down 95 and min 10 keeps 10 percent,
    // 100.
    return value * std::max(100.0f - down, min) / 100;
}

BigInteger Utils::MultInv100Minus(const BigInteger& value, float down, float min) {
    // min has to be above 0, or a down of 100 or more makes the divisor zero.
    return value / (std::max(100.0f - down, min) / 100.0f);
}

// --- time texts ---------------------------------------------------------------------------------

std::string Utils::GetLeftTimeStrFromMsecs(int msecs) {
    // The division is single precision: large times lose their last milliseconds before the
    // rounding up, as the displayed timers always have.
    const float seconds = static_cast<float>(msecs) / 1000.0f;
    // Rounding up keeps a running timer from showing zero early: 3,661,001 ms becomes 3662 s,
    // shown as "01:01:02".
    const int s = CeilToInt(seconds);
    const int hours = s / 3600;
    const int minutes = s / 60 - hours * 60;
    const int secs = s % 60;
    return Format(s > 359'999 ? "{0:000}:{1:00}:{2:00}" : "{0:00}:{1:00}:{2:00}", hours, minutes,
                  secs);
}

// --- texts, files, audio, ids -------------------------------------------------------------------

std::string Utils::ToDisplayedUserName(std::string_view userName) {
    if (Utf16Length(userName) >= 4) return std::string(userName);
    std::string result;
    // Going byte by byte is fine in UTF-8, as no byte of a multi-byte character equals '*'. A name
    // of marks alone becomes empty.
    for (char c : userName)
        if (c != '*') result += c;
    return result;
}

std::string Utils::GenerateId(int length) {
    std::string id;
    const int n = static_cast<int>(IdentifierChars.size());
    // The index must stay below n, so this needs Range to leave out its integer upper bound.
    // Nothing checks for ids already in use.
    for (int i = 0; i < length; ++i) id += IdentifierChars[engine::Random::Range(0, n)];
    return id;
}

std::string Utils::ReadSaveFile(std::string_view fileName) {
    const std::string path = SaveFilePath(fileName);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw std::runtime_error("cannot open the file " + path);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw std::runtime_error("cannot read the file " + path);
    // A byte-order mark is not part of the text.
    if (text.size() >= 3 && text.compare(0, 3, "\xEF\xBB\xBF") == 0) text.erase(0, 3);
    return text;
}

void Utils::WriteSaveFile(std::string_view fileName, std::string_view data) {
    // Written beside the target and renamed over it, so a crash mid-write leaves the earlier
    // content whole instead of half a file.
    const std::string path = SaveFilePath(fileName);
    const std::string temp = path + ".writing";
    {
        std::ofstream out(temp, std::ios::binary | std::ios::trunc);
        if (!out) throw std::runtime_error("cannot open the file " + temp);
        out.write(data.data(), static_cast<std::streamsize>(data.size()));
        // Pushes the buffered bytes out now, so a failed write shows in the stream state before
        // the rename.
        out.flush();
        if (!out) {
            out.close();
            std::remove(temp.c_str());
            throw std::runtime_error("cannot write the file " + path);
        }
    }
    // The block above has closed the stream by this point. The error-code form of rename does not
    // throw on failure, which leaves room to remove the temporary file first.
    std::error_code ec;
    std::filesystem::rename(temp, path, ec);
    if (ec) {
        std::remove(temp.c_str());
        throw std::runtime_error("cannot replace the file " + path + ": " + ec.message());
    }
}

float Utils::CalcMixerdB(float volume) {
    // A volume that is not a number (a damaged setting) is treated as silence.
    if (!(volume > 0.0f)) return -80.0f;
    const float v = std::min(volume, 1.0f);
    // Half volume is about -6 dB; anything below 0.0001 would fall under -80 and is held there.
    return std::clamp(20.0f * std::log10(v), -80.0f, 0.0f);
}

void Utils::OpenStoreUrl() {
    engine::Application::OpenURL(SolvaneConst::AndroidStoreURL());
}

bool Utils::IsTweenAlive(const engine::Tween& tween) {
    return tween.IsActive() && tween.IsPlaying();
}

}  // namespace solvane

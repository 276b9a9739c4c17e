#pragma once
// Base64 and whole-file helpers, a clamped interpolation and waits for a tap.
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/Cancellation.h"
#include "engine/Task.h"

namespace solvane {

class GeneralUtils {
public:
    // The file's bytes as standard Base64 (with padding). Throws std::runtime_error naming the
    // file when it cannot be read: missing, a link, not a regular file, or over 64 MB.
    static std::string FileToString(const std::filesystem::path& filePath);
    // Decodes the Base64 text and writes the bytes to the file, replacing it. Text that is not
    // valid Base64 throws std::invalid_argument before the file is touched; a write failure
    // throws std::runtime_error and leaves the old file as it was (the new bytes go to a
    // temporary file renamed over the name).
    static void Base64ToFile(std::string_view base64String, const std::filesystem::path& filePath);
    static std::string StringToBase64(std::string_view plainText);
    // Throws std::invalid_argument for text that is not valid Base64.
    static std::string Base64ToString(std::string_view base64String);
    // Both files read whole: the same length and the same bytes (two empty files are equal).
    // A file that cannot be read throws std::runtime_error.
    static bool AreFilesEqual(const std::filesystem::path& filePath1,
                              const std::filesystem::path& filePath2);
    // y1 + (y2 - y1) * t with t = (x - x1) / (x2 - x1) clamped to [0, 1]; the one undefined
    // ratio, x == x1 == x2, is taken as 0 (y1).
    static float LinearInterpolation(float x, float x1, float y1, float x2, float y2);

    // Completes in the first frame, from the next one on, whose first touch has ended; a touch
    // that ends in the frame the wait starts in is not seen. Checked after the frame's input
    // is applied.
    static engine::Task<> WaitForTap(engine::CancellationToken token = {});
    // The same, or once the frames' scaled time has used up `seconds` (left time below 0).
    static engine::Task<> WaitForTapOrSeconds(float seconds, engine::CancellationToken token = {});

    // Standard Base64 decoding (RFC 4648, padding required, no white space).
    static std::string DecodeBase64(std::string_view base64String);
};

}  // namespace solvane

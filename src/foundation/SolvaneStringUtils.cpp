/*
 * Reduces the device language to one of three codes and writes integers as ordinals; only "en"
 * reaches the suffix rules, and any other code gets bare digits.
 */
#include "foundation/SolvaneStringUtils.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/Application.h"

namespace solvane {

std::string SolvaneStringUtils::GetSystemLanguageCode() {
    const std::string lang = engine::Application::systemLanguage();
    if (lang == "ja") return "ja";
    if (lang == "ko") return "ko";
    return "en";
}

std::string SolvaneStringUtils::GetOrdinalString(int num, std::string_view langCode) {
    if (langCode == "en") return GetOrdinalString(num);
    return fmt::format("{}", num);
}

std::string SolvaneStringUtils::GetOrdinalString(int num) {
    // In 64 bits, so the smallest int has a magnitude too.
    const std::int64_t m = std::llabs(static_cast<std::int64_t>(num));
    const char* suffix = "th";
    // The last digit picks the suffix unless the last two are 11, 12 or 13: 21 becomes "21st",
    // while 111 fails all three tests and keeps "th".
    if (m % 10 == 1 && m % 100 != 11) {
        suffix = "st";
    } else if (m % 10 == 2 && m % 100 != 12) {
        suffix = "nd";
    } else if (m % 10 == 3 && m % 100 != 13) {
        suffix = "rd";
    }
    return fmt::format("{}{}", num, suffix);
}

}  // namespace solvane

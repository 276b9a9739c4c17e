#pragma once
// Language codes of the device and English ordinals.
#include <cstdint>
#include <string>
#include <string_view>

namespace solvane {

class SolvaneStringUtils {
public:
    // "ja" for a Japanese device, "ko" for a Korean one, otherwise "en".
    static std::string GetSystemLanguageCode();
    // The English ordinal for "en"; for any other language the plain number.
    static std::string GetOrdinalString(int num, std::string_view langCode);
    // 1st, 2nd, 3rd, 4th, 11th, 12th, 13th, 21st ...; a negative number keeps its sign ("-1st").
    static std::string GetOrdinalString(int num);
};

}  // namespace solvane

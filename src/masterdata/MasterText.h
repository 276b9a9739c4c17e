#pragma once
// Localized texts as the master rows read them: Get(key) gives the text of the language in use or
// the empty text for a missing key; Format(key, args) formats the key's text positionally
// ("{0}", "{1:F2}") or gives the empty text for a missing key.
//
// The rows reach the game's localization through this one seam: the localization manager
// registered as Mgr::Local(), or a text source set here in its place (tests). With neither, every
// key is missing.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace solvane {

// One argument of a formatted text (a float keeps its own shortest text, unlike the same value as a
// double).
using TextArg = std::variant<int64_t, double, std::string, float>;

class IMasterTextSource {
public:
    virtual ~IMasterTextSource() = default;
    virtual bool TryGet(std::string_view key, std::string& text) const = 0;
    virtual std::string Format(std::string_view key, const std::vector<TextArg>& args) const = 0;
};

class MasterText {
public:
    static std::string Get(std::string_view key);
    static std::string Get(std::string_view key, std::string_view defaultVal);
    static bool ContainsKey(std::string_view key);
    static std::string Format(std::string_view key, const std::vector<TextArg>& args);

    // The source in use (not owned); none makes every key missing.
    static void SetSource(const IMasterTextSource* source);
    static const IMasterTextSource* Source();
};

}  // namespace solvane

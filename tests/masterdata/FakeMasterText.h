/*
 * Lets tests choose the localized texts that master rows read through MasterText. Format builds on
 * TryGet, so both see the same map, and changes to it take effect on the next call.
 */
#pragma once
// A text source for the master rows' localized texts: keys mapped to texts, formatted by
// replacing "{0}", "{1}", ... with the arguments. Registered while alive.
#include <map>
#include <string>
#include <variant>

#include "masterdata/MasterText.h"

namespace solvane::testing {

class FakeMasterText : public IMasterTextSource {
public:
    FakeMasterText() { MasterText::SetSource(this); }
    ~FakeMasterText() override { MasterText::SetSource(nullptr); }
    FakeMasterText(const FakeMasterText&) = delete;
    FakeMasterText& operator=(const FakeMasterText&) = delete;

    // The transparent comparison lets find take a string_view without building a string.
    std::map<std::string, std::string, std::less<>> texts;

    // Leaves the output argument untouched when the key is missing.
    bool TryGet(std::string_view key, std::string& text) const override {
        auto it = texts.find(key);
        if (it == texts.end()) return false;
        text = it->second;
        return true;
    }
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string text;
        if (!TryGet(key, text)) return {};
        for (std::size_t i = 0; i < args.size(); ++i) {
            const std::string mark = "{" + std::to_string(i) + "}";
            const std::string value = std::visit(
                [](const auto& v) -> std::string {
                    // Decided at compile time, because std::to_string does not accept a string.
                    if constexpr (std::is_same_v<std::decay_t<decltype(v)>, std::string>)
                        return v;
                    else
                        return std::to_string(v);
                },
                args[i]);
            // Searching resumes behind the inserted value, so a value containing its own mark
            // cannot loop forever. "{0}/{1}" with 3 and 10 becomes "3/10".
            for (auto at = text.find(mark); at != std::string::npos;
                 at = text.find(mark, at + value.size()))
                text.replace(at, mark.size(), value);
        }
        return text;
    }
};

}  // namespace solvane::testing

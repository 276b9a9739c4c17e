#pragma once
// A text source for tests: a map of keys to texts; Format writes "key(arg1|arg2)" (numbers in
// their general text) so a test sees both the key chosen and the arguments passed.
#include <map>
#include <string>
#include <variant>

#include "foundation/Format.h"
#include "masterdata/MasterText.h"

namespace solvane::testing {

class FakeText : public IMasterTextSource {
public:
    FakeText() { MasterText::SetSource(this); }
    ~FakeText() override { MasterText::SetSource(nullptr); }
    FakeText(const FakeText&) = delete;
    FakeText& operator=(const FakeText&) = delete;

    std::map<std::string, std::string, std::less<>> texts;

    bool TryGet(std::string_view key, std::string& text) const override {
        auto it = texts.find(key);
        if (it == texts.end()) return false;
        text = it->second;
        return true;
    }
    std::string Format(std::string_view key, const std::vector<TextArg>& args) const override {
        std::string out(key);
        out += "(";
        for (std::size_t i = 0; i < args.size(); ++i) {
            if (i) out += "|";
            std::visit(
                [&](const auto& v) {
                    using T = std::decay_t<decltype(v)>;
                    if constexpr (std::is_same_v<T, std::string>)
                        out += v;
                    else
                        out += ToText(v);
                },
                args[i]);
        }
        return out + ")";
    }
};

}  // namespace solvane::testing

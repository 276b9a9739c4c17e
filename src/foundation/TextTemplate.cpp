#include "foundation/TextTemplate.h"

#include <charconv>

#include <fmt/format.h>

#include "engine/Log.h"

namespace solvane {
namespace {

// The argument a selector names: all digits is a position, anything else a name.
const TemplateArg* FindArg(std::string_view selector, const TemplateArgs& args) {
    if (selector.empty()) return nullptr;
    std::size_t index = 0;
    const char* first = selector.data();
    const char* last = first + selector.size();
    auto [end, ec] = std::from_chars(first, last, index);
    if (ec == std::errc() && end == last) return index < args.size() ? &args[index] : nullptr;
    for (const TemplateArg& arg : args)
        if (!arg.name().empty() && arg.name() == selector) return &arg;
    return nullptr;
}

std::string ZeroPadded(std::int64_t v, std::size_t digits) {
    if (v < 0) return "-" + fmt::format("{:0{}}", -v, digits);
    return fmt::format("{:0{}}", v, digits);
}

// A format after the colon: runs of '0' pad whole numbers ("{hours:00}"); any other format
// leaves the value's plain text.
std::string ApplySpec(const TemplateArg& arg, std::string_view spec) {
    if (!spec.empty() && spec.find_first_not_of('0') == std::string_view::npos) {
        if (const auto* i = std::get_if<std::int64_t>(&arg.value())) return ZeroPadded(*i, spec.size());
    }
    return arg.ToText();
}

}  // namespace

std::string TemplateArg::ToText() const {
    struct Visitor {
        bool single;
        std::string operator()(std::int64_t v) const { return fmt::format("{}", v); }
        std::string operator()(double v) const {
            return single ? fmt::format("{}", static_cast<float>(v)) : fmt::format("{}", v);
        }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(bool v) const { return v ? "True" : "False"; }
    };
    return std::visit(Visitor{single_}, value_);
}

std::string TextTemplate::Format(std::string_view text, const TemplateArgs& args) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        const char c = text[i];
        if (c == '}') {
            // "}}" is one literal brace; a lone one is kept as it is.
            out += '}';
            i += (i + 1 < text.size() && text[i + 1] == '}') ? 2 : 1;
            continue;
        }
        if (c != '{') {
            out += c;
            ++i;
            continue;
        }
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        const std::size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) {
            engine::Log::WarningF("TextTemplate: unclosed placeholder in \"{}\"", text);
            out.append(text.substr(i));
            break;
        }
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        const std::size_t colon = inner.find(':');
        const std::string_view selector = inner.substr(0, colon);
        const std::string_view spec =
            colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
        if (const TemplateArg* arg = FindArg(selector, args)) {
            out += ApplySpec(*arg, spec);
        } else {
            engine::Log::WarningF("TextTemplate: no value for the placeholder {{{}}} in \"{}\"", inner,
                                  text);
            out.append(text.substr(i, close - i + 1));
        }
        i = close + 1;
    }
    return out;
}

}  // namespace solvane

/*
 * Fills placeholders of the form {selector,alignment:format} in one pass from left to right and
 * copies the rest of the text. For each one, Fill splits the parts, finds the argument, turns it
 * into text and pads it. The two public entry points differ only in whether a selector may be a
 * name. A placeholder that cannot be filled is logged and stays in the output as written. Inserted
 * values are not scanned again, so braces inside them stay plain text.
 */
#include "foundation/TextTemplate.h"

#include <charconv>
#include <cstdlib>

#include "engine/Log.h"
#include "engine/Utf8.h"

namespace solvane {
namespace {

// The argument a selector names: all digits is a position, anything else a name.
const TemplateArg* FindArg(std::string_view selector, const TemplateArgs& args, bool byName) {
    if (selector.empty()) return nullptr;
    std::size_t index = 0;
    const char* first = selector.data();
    const char* last = first + selector.size();
    auto [end, ec] = std::from_chars(first, last, index);
    // The whole selector must parse to count as a position: "2nd" stops early and is tried as a
    // name. A position past the last argument gives null without trying names.
    if (ec == std::errc() && end == last) return index < args.size() ? &args[index] : nullptr;
    if (!byName) return nullptr;
    // The first argument with the name wins when several share it. Named arguments can still be
    // reached by position.
    for (const TemplateArg& arg : args)
        if (!arg.name().empty() && arg.name() == selector) return &arg;
    return nullptr;
}

// "-5" or "12" after the comma of an item; false for anything else.
bool ParseAlignment(std::string_view text, int& alignment) {
    while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
    while (!text.empty() && text.back() == ' ') text.remove_suffix(1);
    if (text.empty()) return false;
    // A leading minus is accepted but a plus is not, so "+5" fails. The bounds limit padding to a
    // width of 999.
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), alignment);
    return ec == std::errc() && end == text.data() + text.size() && alignment > -1000 &&
           alignment < 1000;
}

// Code points of a UTF-8 text: the width alignment pads to.
int Length(std::string_view text) {
    return static_cast<int>(engine::Utf8Length(text));
}

}  // namespace

std::string TemplateArg::ToText(std::string_view format) const {
    // A format affects only numbers, dates and time spans; booleans and strings ignore it.
    struct Visitor {
        std::string_view format;
        std::string operator()(std::int32_t v) const { return FormatNumber(v, format); }
        std::string operator()(std::int64_t v) const { return FormatNumber(v, format); }
        std::string operator()(float v) const { return FormatNumber(v, format); }
        std::string operator()(double v) const { return FormatNumber(v, format); }
        // The namespace is spelled out because a plain ToText would find this class's own member
        // instead.
        std::string operator()(bool v) const { return solvane::ToText(v); }
        std::string operator()(const std::string& v) const { return v; }
        std::string operator()(DateTime v) const {
            return format.empty() ? v.ToString() : v.ToString(format);
        }
        std::string operator()(TimeSpan v) const {
            return format.empty() ? v.ToString() : v.ToString(format);
        }
    };
    return std::visit(Visitor{format}, value_);
}

std::string TextTemplate::Format(std::string_view text, const TemplateArgs& args) {
    return Fill(text, args, true);
}

std::string TextTemplate::FormatPositional(std::string_view text, const TemplateArgs& args) {
    return Fill(text, args, false);
}

std::string TextTemplate::Fill(std::string_view text, const TemplateArgs& args, bool byName) {
    std::string out;
    out.reserve(text.size());
    std::size_t i = 0;
    while (i < text.size()) {
        // Scanning bytes is enough: in UTF-8 no byte of a multi-byte character can equal a brace.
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
        // Tested before looking for a closing brace, so "{{0}}" comes out as "{0}" and not as a
        // filled placeholder.
        if (i + 1 < text.size() && text[i + 1] == '{') {
            out += '{';
            i += 2;
            continue;
        }
        // The first closing brace ends the item, so a format cannot contain one.
        const std::size_t close = text.find('}', i + 1);
        if (close == std::string_view::npos) {
            engine::Log::WarningF("TextTemplate: unclosed placeholder in \"{}\"", text);
            out.append(text.substr(i));
            break;
        }
        const std::string_view item = text.substr(i, close - i + 1);
        const std::string_view inner = text.substr(i + 1, close - i - 1);
        const std::size_t colon = inner.find(':');
        const std::string_view head = inner.substr(0, colon);
        const std::string_view format =
            colon == std::string_view::npos ? std::string_view() : inner.substr(colon + 1);
        // The comma is looked for only before the colon, so a format may hold commas:
        // "{0,8:#,##0}" splits into selector "0", alignment 8 and format "#,##0".
        const std::size_t comma = head.find(',');
        const std::string_view selector = head.substr(0, comma);
        int alignment = 0;
        const bool alignmentOk =
            comma == std::string_view::npos || ParseAlignment(head.substr(comma + 1), alignment);
        const TemplateArg* arg = alignmentOk ? FindArg(selector, args, byName) : nullptr;
        // Moves past the item before the failure branches, whose continue would otherwise read the
        // same placeholder forever.
        i = close + 1;
        if (!arg) {
            engine::Log::WarningF("TextTemplate: no value for the placeholder {} in \"{}\"", item,
                                  text);
            out.append(item);
            continue;
        }
        std::string value;
        // The value is built apart from the output, so a format that throws leaves no partial text
        // behind.
        try {
            value = arg->ToText(format);
        } catch (const std::exception& e) {
            engine::Log::WarningF(
                "TextTemplate: the placeholder {} in \"{}\" cannot be formatted: {}", item, text,
                e.what());
            out.append(item);
            continue;
        }
        // Positive alignment pads on the left, negative on the right: "ab" with 5 gets three
        // spaces before it, with -5 three after. A longer value is not cut.
        const int pad = std::abs(alignment) - Length(value);
        if (pad > 0 && alignment > 0) out.append(static_cast<std::size_t>(pad), ' ');
        out += value;
        if (pad > 0 && alignment < 0) out.append(static_cast<std::size_t>(pad), ' ');
    }
    return out;
}

}  // namespace solvane

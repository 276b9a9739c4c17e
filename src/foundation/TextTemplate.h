#pragma once
// Text templates with named and positional placeholders, for the localization rows: "{name}"
// takes the text of the argument of that name, "{0}" the text of the first argument (named or
// not); either may carry an alignment and a format as composite formats do ("{0,5:00}",
// "{gem:N0}"); "{{" and "}}" are literal braces. A placeholder that no argument
// fills stays in the text as it was written, with one warning, so a designer's typo shows up
// on screen and in the log instead of breaking the game.
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

#include "foundation/DateTime.h"
#include "foundation/Format.h"
#include "foundation/TimeSpan.h"

namespace solvane {

// One value handed to a template: a number, a flag, a text, a date or a span, optionally with
// a name. Numbers keep their type, so "{0:00}" or "{0:N0}" format them as the composite format
// helper does; anything else with a ToString() (large numbers) is kept as that text, and masked
// values as their plain value.
class TemplateArg {
public:
    using Value = std::variant<std::int32_t, std::int64_t, float, double, bool, std::string,
                               DateTime, TimeSpan>;

    TemplateArg(std::int32_t v) : value_(v) {}
    TemplateArg(std::int64_t v) : value_(v) {}
    TemplateArg(std::uint32_t v) : value_(static_cast<std::int64_t>(v)) {}
    TemplateArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    TemplateArg(unsigned long v) : value_(static_cast<std::int64_t>(v)) {}
    TemplateArg(float v) : value_(v) {}
    TemplateArg(double v) : value_(v) {}
    TemplateArg(bool v) : value_(v) {}
    TemplateArg(const char* v) : value_(std::string(v ? v : "")) {}
    TemplateArg(std::string v) : value_(std::move(v)) {}
    TemplateArg(std::string_view v) : value_(std::string(v)) {}
    TemplateArg(DateTime v) : value_(v) {}
    TemplateArg(TimeSpan v) : value_(v) {}
    template <class E>
    requires std::is_enum_v<E> TemplateArg(E v) : value_(static_cast<std::int64_t>(v)) {}
    template <class M>
    requires detail::HasPlainValue<M> TemplateArg(const M& v)
        : TemplateArg(static_cast<typename M::plain_type>(v.value())) {}
    template <class T>
    requires(detail::HasToString<T> && !detail::HasPlainValue<T> && !std::same_as<T, DateTime> &&
             !std::same_as<T, TimeSpan>) TemplateArg(const T& v)
        : value_(std::string(v.ToString())) {}

    // A value that "{name}" finds.
    static TemplateArg Named(std::string name, TemplateArg value) {
        value.name_ = std::move(name);
        return value;
    }

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }
    // The value's text in an item format ("" for its default text). A malformed format throws
    // FormatException.
    std::string ToText(std::string_view format = {}) const;

private:
    Value value_;
    std::string name_;
};

using TemplateArgs = std::vector<TemplateArg>;

class TextTemplate {
public:
    // Fills the placeholders of `text` from `args`. Never throws: a placeholder that no
    // argument fills, one with a malformed format, and an unclosed brace are kept as written,
    // with one warning each.
    static std::string Format(std::string_view text, const TemplateArgs& args);
    // The same with positions only ("{0}", "{1:00}"): the composite formatting of plain rows,
    // where "{name}" is not a placeholder of any argument.
    static std::string FormatPositional(std::string_view text, const TemplateArgs& args);

private:
    static std::string Fill(std::string_view text, const TemplateArgs& args, bool byName);
};

}  // namespace solvane

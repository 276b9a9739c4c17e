#pragma once
// Text templates with named and positional placeholders, for the localization rows marked as
// templates: "{name}" takes the text of the argument of that name, "{0}" the text of the first
// argument (named or not), "{{" and "}}" are literal braces. A placeholder that no argument
// fills stays in the text as it was written, with one warning, so a designer's typo shows up
// on screen and in the log instead of breaking the game.
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace solvane {

// One value handed to a template: a number or a text, optionally with a name.
class TemplateArg {
public:
    using Value = std::variant<std::int64_t, double, std::string, bool>;

    TemplateArg(int v) : value_(static_cast<std::int64_t>(v)) {}
    TemplateArg(unsigned v) : value_(static_cast<std::int64_t>(v)) {}
    TemplateArg(long v) : value_(static_cast<std::int64_t>(v)) {}
    TemplateArg(long long v) : value_(static_cast<std::int64_t>(v)) {}
    TemplateArg(float v) : value_(static_cast<double>(v)), single_(true) {}
    TemplateArg(double v) : value_(v) {}
    TemplateArg(bool v) : value_(v) {}
    TemplateArg(const char* v) : value_(std::string(v)) {}
    TemplateArg(std::string v) : value_(std::move(v)) {}
    TemplateArg(std::string_view v) : value_(std::string(v)) {}

    // A value that "{name}" finds.
    static TemplateArg Named(std::string name, TemplateArg value) {
        value.name_ = std::move(name);
        return value;
    }

    const std::string& name() const { return name_; }
    const Value& value() const { return value_; }
    // The value's plain text: integers in decimal, floats in their shortest exact form,
    // "True" / "False" for flags.
    std::string ToText() const;

private:
    Value value_;
    std::string name_;
    bool single_ = false;  // a float: printed with single precision
};

using TemplateArgs = std::vector<TemplateArg>;

class TextTemplate {
public:
    // Fills the placeholders of `text` from `args`. Never throws: an unmatched placeholder or
    // an unclosed brace is kept as written and logged once as a warning.
    static std::string Format(std::string_view text, const TemplateArgs& args);
};

}  // namespace solvane

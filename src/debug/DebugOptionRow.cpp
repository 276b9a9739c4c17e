/*
 * Turns a typed filter into the entries a dropdown offers. New options and new filter text both go
 * through OnValueChanged, which filters the raw options, fills the display texts and selects the
 * first entry. filtered_ and shown_ run in parallel, so an index picked by its display text leads
 * back to the raw entry.
 */
#include "debug/DebugOptionRow.h"

#include <cctype>
#include <charconv>
#include <utility>

#include "foundation/StringExtensions.h"

namespace solvane {

namespace {

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}
bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}
bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

// HPMax2x becomes "HP Max 2x": P follows a capital and has no lower-case letter after it, so it
// stays with H, while M and 2 each start a word.
std::string DebugDisplayName(std::string_view name) {
    std::string spaced(name);
    for (char& c : spaced) {
        if (c == '-' || c == '_') c = ' ';
    }
    // One left-to-right pass: a word start takes a blank before it, in place of one blank that
    // already stands there; a run of digits counts as one word.
    std::string out;
    out.reserve(spaced.size() * 2);
    for (std::size_t i = 0; i < spaced.size(); ++i) {
        const char c = spaced[i];
        const char prev = i > 0 ? spaced[i - 1] : '\0';
        const bool next_lower = i + 1 < spaced.size() && IsLower(spaced[i + 1]);
        const bool word_start = (IsUpper(c) && next_lower) || (IsUpper(c) && !IsUpper(prev)) ||
                                (IsDigit(c) && !IsDigit(prev));
        if (word_start) {
            // In Add_Coin the underscore is already a blank when C starts a word; replacing it
            // keeps one blank instead of two.
            if (!out.empty() && out.back() == ' ') out.pop_back();
            out.push_back(' ');
        }
        out.push_back(c);
    }
    const auto first = out.find_first_not_of(' ');
    if (first == std::string::npos) return {};
    const auto last = out.find_last_not_of(' ');
    return out.substr(first, last - first + 1);
}

std::int32_t DebugParseIntOrZero(std::string_view text) {
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = text.data() + text.size();
    // from_chars takes a minus sign but no plus sign.
    if (begin != end && *begin == '+') ++begin;
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // "12a" stops before the end and 3000000000 overflows; both give 0, the same as a typed 0.
    if (ec != std::errc() || ptr != end || begin == end) return 0;
    return value;
}

void DebugOptionRow::SetOptions(std::vector<std::string> options) {
    options_ = std::move(options);
    OnValueChanged(inputText);
}

void DebugOptionRow::OnValueChanged(std::string_view newValue) {
    inputText = std::string(newValue);
    std::string filter;
    for (char c : newValue) {
        // "Set Max" typed as displayed must match the raw SetMaxCoin, which has no blanks.
        if (!displayNames_ || c != ' ') filter.push_back(c);
    }
    filtered_.clear();
    for (const auto& option : options_) {
        if (StringExtensions::IsSubsequence(filter, option)) filtered_.push_back(option);
    }
    Fill();
    // The old index could now mean another entry. With nothing kept, 0 is out of range and
    // GetOption returns an empty string.
    selected_ = 0;
}

void DebugOptionRow::Fill() {
    shown_.clear();
    for (const auto& option : filtered_) {
        shown_.push_back(displayNames_ ? DebugDisplayName(option) : option);
    }
}

std::string DebugOptionRow::GetOption(std::int32_t index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= filtered_.size()) return {};
    return filtered_[static_cast<std::size_t>(index)];
}

}  // namespace solvane

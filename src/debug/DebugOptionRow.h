#pragma once
// The filterable option rows of the developer panel: a list of raw entries, the entries a typed
// filter keeps, and the texts the dropdown shows for them.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace solvane {

// A command or key as the dropdown shows it: "-" and "_" become blanks, a blank goes before each
// word (an upper-case letter followed by a lower-case one, an upper-case letter after a
// non-capital, a run of digits), and the ends are trimmed. SetMaxCoin -> "Set Max Coin".
std::string DebugDisplayName(std::string_view name);

// A typed number; 0 when the text is not a 32-bit decimal integer.
std::int32_t DebugParseIntOrZero(std::string_view text);

class DebugOptionRow {
public:
    // The row of one input field shows display names and ignores typed blanks; the row of two
    // input fields shows the raw entries and keeps the filter as typed.
    explicit DebugOptionRow(bool displayNames = true) : displayNames_(displayNames) {}

    // Every option; the current filter is applied again.
    void SetOptions(std::vector<std::string> options);
    // The input field's text changed: refilter, show, select the first entry.
    void OnValueChanged(std::string_view newValue);

    // The raw entry at the selection; empty when the filter keeps nothing.
    std::string GetCurrentOption() const { return GetOption(selected_); }
    std::string GetOption(std::int32_t index) const;

    void Select(std::int32_t index) { selected_ = index; }
    std::int32_t selected() const { return selected_; }
    const std::vector<std::string>& filteredOption() const { return filtered_; }
    // What the dropdown lists, in the order of filteredOption.
    const std::vector<std::string>& shown() const { return shown_; }

    // The input field's text (the filter).
    std::string inputText;

private:
    void Fill();

    bool displayNames_;
    std::vector<std::string> options_;
    std::vector<std::string> filtered_;
    std::vector<std::string> shown_;
    std::int32_t selected_ = 0;
};

}  // namespace solvane

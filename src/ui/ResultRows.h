#pragma once
// The base of the rows of result screens: a row appears with a sound, shows its title and counts
// its value up from zero over a second with a ticking sound; a tap completes it at once.
#include <string>

#include "engine/Behaviour.h"
#include "engine/Task.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace solvane {

enum class ResultCountUptype { Default = 0, UseUnit = 1, Time = 2, UnitAndDecimal = 3 };

class ResultRowBase : public engine::Behaviour {
public:
    ResultCountUptype countUpType = ResultCountUptype::Default;
    engine::Text* title = nullptr;
    engine::Text* value = nullptr;

    // Shows the row and counts up to `num`; `unit` is a localization key with one {0} for the
    // number (the unit kinds use it). Completes when the count-up completes or is skipped.
    engine::Task<> UpdateUIAsync(const std::string& localKey, double num, const std::string& unit);
    // The row's start: cleared, announced, activated, titled.
    void UpdateCommonUI(const std::string& localKey);
    // Completes the running count-up at once (its last value is written).
    void Skip();
    bool isEnd() const { return isEnd_; }

protected:
    std::string ValueText(double current, const std::string& unit) const;
    void WriteValue(const std::string& text);
    void StartCountUp(double num, const std::string& unit);

    bool isEnd_ = false;
    engine::Tween tween_;
    std::string beforeText_;
};

}  // namespace solvane

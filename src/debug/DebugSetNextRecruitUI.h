#pragma once
// The developer screen that forces the three candidates of the next unique-soldier recruitment:
// three row numbers of the unique soldier table, checked against its last row.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/Template.h"
#include "ui/OverlayUI.h"

namespace engine {
class InputField;
class Text;
}  // namespace engine

namespace solvane {

class MyButton;
class UniquePlayerParamTable;

class DebugSetNextRecruitUI : public OverlayUI {
public:
    engine::Text* text = nullptr;
    engine::InputField* masterIndex_1 = nullptr;
    engine::InputField* masterIndex_2 = nullptr;
    engine::InputField* masterIndex_3 = nullptr;
    MyButton* button = nullptr;

    std::string ScreenName() const override { return "DebugSetNextRecruitUI"; }
    void OnBeforeShown() override;

    // The button: checks the three numbers, stores them for the next recruitment and closes.
    // A text that is no whole number is an error: nothing is stored and the screen stays.
    void SetNextRecruit();
    // Whether every entry lies in 0 .. the table's last row index.
    bool CheckMasterIndex(const std::vector<std::int32_t>& nextDrawIndexes) const;

    std::int32_t lastIndex() const { return lastIndex_; }

private:
    const UniquePlayerParamTable* master_ = nullptr;
    std::int32_t lastIndex_ = -1;
};

// The screen's template: a copy is made for every showing.
engine::Template DebugSetNextRecruitUITemplate();

}  // namespace solvane

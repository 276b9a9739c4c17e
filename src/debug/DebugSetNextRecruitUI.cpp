/*
 * Builds a developer screen from a table of rows and runs its one action, choosing the candidates
 * of the next unique-soldier draw. The template's factory creates the objects, ties the fields and
 * button to the screen component and adds the click listener. Before each showing the last row
 * index is read from the unique soldier table; the prompt and the range checks both depend on it.
 * A click parses the three fields, checks their range, writes them into the debug save record,
 * names the chosen soldiers in a toast and hides the screen. A parse or range failure leaves the
 * record as it was and the screen open.
 */
#include "debug/DebugSetNextRecruitUI.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "save/DebugData.h"
#include "save/SaveManager.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"
#include "ui/ToastManager.h"

namespace solvane {

namespace {

// Shows the text for two seconds; without a toast manager the message is dropped.
void Toast(const std::string& message) {
    if (ToastManager* toast = Mgr::ToastMiddleOrNull()) toast->ShowMsg(message, 2.0f);
}

// A 32-bit decimal number; anything else is an error, as a typed entry must be a row number.
std::int32_t ParseIndex(const std::string& text) {
    std::int32_t value = 0;
    const char* begin = text.data();
    const char* end = begin + text.size();
    const auto [ptr, ec] = std::from_chars(begin, end, value);
    // The whole text must be consumed: "12a" stops before the end, "4294967296" is out of range,
    // and " 5" or "+5" fails because from_chars skips neither blanks nor a plus sign. "-1" does
    // parse here and is left to the range check.
    if (begin == end || ec != std::errc() || ptr != end)
        throw std::invalid_argument("not a whole number: \"" + text + "\"");
    return value;
}

}  // namespace

void DebugSetNextRecruitUI::OnBeforeShown() {
    MasterManager* master = Mgr::MasterOrNull();
    master_ = master ? &master->uniquePlayerTable : nullptr;
    // Takes the index of the last row as the upper limit. A missing or empty table gives -1, and
    // then no number can pass the range check.
    lastIndex_ = master_ && !master_->rows.empty() ? master_->rows.back().index : -1;
    hud::SetText(text, "0-" + std::to_string(lastIndex_) + "の間で指定できます");
}

// An empty list passes. SetNextRecruit makes the same range test inline, so a change to the limits
// belongs in both places.
bool DebugSetNextRecruitUI::CheckMasterIndex(const std::vector<std::int32_t>& indexes) const {
    for (std::int32_t index : indexes)
        if (index < 0 || index > lastIndex_) return false;
    return true;
}

void DebugSetNextRecruitUI::SetNextRecruit() {
    std::vector<std::int32_t> indexes;
    try {
        // A missing field counts as empty text, which ParseIndex refuses. The first bad field ends
        // the loop, so one log line covers the attempt.
        for (engine::InputField* field : {masterIndex_1, masterIndex_2, masterIndex_3})
            indexes.push_back(ParseIndex(field ? field->text() : std::string()));
    } catch (const std::invalid_argument& error) {
        engine::Log::Error(std::string("DebugSetNextRecruitUI: ") + error.what());
        return;
    }
    // All three numbers are checked before any is stored, so one bad entry rejects the set. With a
    // last index of 40, the entries 3, 41, 7 store nothing. The same row may be entered twice.
    for (std::int32_t index : indexes) {
        if (index < 0 || index > lastIndex_) {
            Toast("0-" + std::to_string(lastIndex_) + "の間で指定してください");
            return;
        }
    }
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !master_) return;
    // Replaces an earlier choice as a whole, in the order of the fields.
    save->Get<DebugData>(SaveRecordSlot::debug).nextDrawUniqueSoldierMasterIndexes = indexes;
    std::string names;
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        if (i > 0) names += ":";
        // Row numbers are positions: the table's rows are numbered from 0 in order.
        const auto position = static_cast<std::size_t>(indexes[i]);
        // The bound guards the row access; a position past the table would leave an empty name
        // between the colons.
        if (position < master_->rows.size()) names += master_->rows[position].name();
    }
    Toast(names + "で設定しました");
    Hide();
}

namespace {

using P = SoldierScreenPart;

constexpr engine::Color kRecruitField{0.95f, 0.95f, 0.95f, 1};
constexpr engine::Color kRecruitFieldText{0.1f, 0.1f, 0.1f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kRecruitRows = {
    // name                     parent        part      anchor        position    size         colour
    {"DebugSetNextRecruitUI",   "",           P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, result_parts::kShade},
    {"Body",                    "DebugSetNextRecruitUI", P::Panel, {0.5f, 0.5f}, {0, 0}, {560, 360}, result_parts::kBody},
    {"Text",                    "Body",       P::Text,  {0.5f, 1},    {0, -30},   {500, 50},   result_parts::kWhite},
    {"Index1",                  "Body",       P::Panel, {0.5f, 0.5f}, {-170, 20}, {140, 60},   kRecruitField},
    {"Index1Text",              "Index1",     P::Text,  {0.5f, 0.5f}, {0, 0},     {120, 50},   kRecruitFieldText},
    {"Index2",                  "Body",       P::Panel, {0.5f, 0.5f}, {0, 20},    {140, 60},   kRecruitField},
    {"Index2Text",              "Index2",     P::Text,  {0.5f, 0.5f}, {0, 0},     {120, 50},   kRecruitFieldText},
    {"Index3",                  "Body",       P::Panel, {0.5f, 0.5f}, {170, 20},  {140, 60},   kRecruitField},
    {"Index3Text",              "Index3",     P::Text,  {0.5f, 0.5f}, {0, 0},     {120, 50},   kRecruitFieldText},
    {"Set",                     "Body",       P::Panel, {0.5f, 0},    {0, 30},    {200, 70},   result_parts::kOk},
    {"SetText",                 "Set",        P::Text,  {0.5f, 0.5f}, {0, 0},     {190, 60},   result_parts::kWhite},
};
// clang-format on

engine::InputField* Field(const SoldierScreenObjects& objects, const char* name,
                          const char* textName) {
    // Both names must be rows of the table, the first one a panel with an image, as the results
    // are used without a check. The text row becomes the component that displays what is typed.
    engine::GameObject* go = result_parts::Object(objects, name);
    go->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* field = go->AddComponent<engine::InputField>();
    field->SetTextComponent(result_parts::CentredText(objects, textName));
    return field;
}

}  // namespace

engine::Template DebugSetNextRecruitUITemplate() {
    return engine::Template("DebugSetNextRecruitUI", []() -> engine::GameObject* {
        const SoldierScreenObjects objects = BuildSoldierScreenRows(kRecruitRows, nullptr);
        engine::GameObject* root = result_parts::Object(objects, "DebugSetNextRecruitUI");
        // The root's shade covers the full 720 x 1280 area and takes the touches, so they do not
        // fall through to what lies behind the screen.
        root->GetComponent<engine::Image>()->SetRaycastTarget(true);
        auto* ui = root->AddComponent<DebugSetNextRecruitUI>();
        ui->text = result_parts::CentredText(objects, "Text");
        ui->masterIndex_1 = Field(objects, "Index1", "Index1Text");
        ui->masterIndex_2 = Field(objects, "Index2", "Index2Text");
        ui->masterIndex_3 = Field(objects, "Index3", "Index3Text");
        ui->button = result_parts::Button(objects, "Set");
        result_parts::CentredText(objects, "SetText")->SetText("Set");
        // The listener holds a weak reference, so a click that arrives after the screen is
        // destroyed finds null and does nothing; a captured raw pointer would dangle.
        engine::WeakRef<DebugSetNextRecruitUI> self = ui;
        ui->button->onClick.AddListener([self] {
            if (DebugSetNextRecruitUI* screen = self.get()) screen->SetNextRecruit();
        });
        ui->canBack = true;
        return root;
    });
}

}  // namespace solvane

/*
 * Builds two hidden yes/no dialogs from one row table and turns a button press into the result of
 * an awaited task. A question runs through AskAsync, which opens a fresh answer cell, fills icons
 * and text, shows the dialog and waits until the cell leaves 0. The cell holds 0 while open, 1 for
 * yes and 2 for no; the waiting coroutine, the button actions and the hide and destroy hooks share
 * it. Buttons and hooks write only while it is 0, so an answer must be stored before the dialog is
 * hidden.
 */
#include "screens/soldiers/UniqueConfirmUIs.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MergedRewardList.h"
#include "masterdata/RewardBase.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the soldier list (78) and the record screens (80).
constexpr int kConfirmSortingOrder = 82;
// Four icons across take 3 * 110 + 96 = 426 units, which fits the 440 wide "Items" group. The
// pitch equals kRowHeight, so the body grows by the same step as the grid; change them together.
constexpr float kDialogIconSize = 96;
constexpr float kDialogIconPitch = 110;

constexpr engine::Color kDialogShade{0, 0, 0, 0.6f};
constexpr engine::Color kDialogBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kDialogWhite{1, 1, 1, 1};
constexpr engine::Color kDialogOk{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kDialogCancel{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kDialogClear{0, 0, 0, 0};

// One table for both; the names take the dialog's prefix.
// clang-format off
const std::vector<SoldierScreenRow> kDialogConfirm = {
    // name             parent       part      anchor        position     size        colour
    {"",                "",          P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kDialogShade},
    {"Area",            "",          P::Panel, {0.5f, 0.5f}, {0, 0},      {600, 480}, kDialogBody},
    {"Desc",            "Area",      P::Text,  {0.5f, 1},    {0, -30},    {540, 120}, kDialogWhite},
    {"Items",           "Area",      P::Group, {0.5f, 1},    {0, -160},   {440, 110}, kDialogClear},
    {"Ok",              "Area",      P::Panel, {0.5f, 0},    {130, 40},   {220, 80},  kDialogOk},
    {"OkText",          "Ok",        P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},  kDialogWhite},
    {"Cancel",          "Area",      P::Panel, {0.5f, 0},    {-130, 40},  {220, 80},  kDialogCancel},
    {"CancelText",      "Cancel",    P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 70},  kDialogWhite},
};
// clang-format on

std::string ConfirmRewardLine(const RewardBase* reward, int64_t amount) {
    return std::to_string(reward ? reward->rewardId : 0) + " x" + std::to_string(amount);
}

// Needs both: no window for a person and no ScriptButtons service for a script. With either
// present the question stays open until something answers it.
bool ConfirmNobodyCanPress() {
    return !GameDisplay::windowShown() && engine::Service<ScriptButtons>::Find() == nullptr;
}

// T has to derive from UniqueRewardsConfirmUI, whose fields are set here. The dialog is returned
// inactive and its buttons have no actions yet; UpdateUI binds those for each question.
template <class T>
T* BuildConfirm(engine::Transform* parent, const std::string& name, const std::string& logPrefix,
                const std::string& scriptPrefix) {
    std::vector<SoldierScreenRow> rows = kDialogConfirm;
    std::vector<std::string> names;
    // The eight rows add 15 strings (a name each, and a parent for all but the first), so the 16
    // reserved here keep the vector from reallocating while the rows are pointed at its strings.
    names.reserve(rows.size() * 2);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        SoldierScreenRow& row = rows[i];
        // For "UniqueBuryConfirmUI" the row "Area" becomes "UniqueBuryConfirmUIArea", and its
        // empty parent becomes the root's own name. Without the prefix both dialogs would use the
        // same object names.
        names.push_back(name + std::string(row.name));
        row.name = names.back();
        // Every row but the first goes under the dialog's own object.
        if (i > 0) {
            names.push_back(name + std::string(row.parent));
            row.parent = names.back();
        }
    }
    const SoldierScreenObjects objects = BuildSoldierScreenRows(rows, parent);
    const auto object = [&](const char* suffix) { return objects.at(name + suffix); };
    const auto text = [&](const char* suffix) {
        return object(suffix)->template GetComponent<engine::Text>();
    };
    engine::GameObject* root = object("");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kConfirmSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* dialog = root->AddComponent<T>();
    dialog->logPrefix = logPrefix;
    dialog->scriptPrefix = scriptPrefix;
    dialog->Area = object("Area")->template GetComponent<engine::RectTransform>();
    dialog->descText = text("Desc");
    dialog->descText->SetAlignment(engine::TextAnchor::MiddleCenter);
    dialog->itemsParent = object("Items")->transform();
    dialog->iconTemplate = ItemIconTemplate(kDialogIconSize);
    dialog->okButton = MakeImageButton(object("Ok"));
    dialog->cancelButton = MakeImageButton(object("Cancel"));
    text("OkText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    text("CancelText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    dialog->labels.emplace_back(text("OkText"), "unique-confirm-ok");
    dialog->labels.emplace_back(text("CancelText"), "unique-confirm-cancel");
    root->SetActive(false);
    return dialog;
}

}  // namespace

void UniqueRewardsConfirmUI::UpdateUI(const MergedRewardList& rewards,
                                      std::function<void()> okClick,
                                      std::function<void()> cancelClick) {
    // Old listeners go first because the dialog is reused: otherwise one press would also run the
    // actions of earlier questions.
    const auto bind = [](MyButton* button, std::function<void()> action) {
        if (!button) return;
        button->onClick.RemoveAllListeners();
        if (action) button->onClick.AddListener(std::move(action));
    };
    bind(okButton, std::move(okClick));
    bind(cancelButton, std::move(cancelClick));
    const int count = rewards.Count();
    // Covers the longer of the two lists. With 6 icons from before and 2 rewards, n is 6: icons 0
    // and 1 are filled, 2 to 5 are hidden. With more rewards than icons, the missing ones are
    // made.
    const int n = std::max(static_cast<int>(itemIcons.size()), count);
    for (int i = 0; i < n; ++i) {
        if (i >= static_cast<int>(itemIcons.size())) {
            auto* made = engine::Object::Instantiate<ItemIconUI>(iconTemplate, itemsParent);
            if (!made) break;
            auto* rect = made->gameObject()->GetComponent<engine::RectTransform>();
            // Index 5 gives column 1 and row 1, so position (110, -110); y is negative because
            // rows run down from the top left corner. The place depends on the index alone, so a
            // reused icon needs no new one.
            const int column = i % kIconsPerRow;
            const int row = i / kIconsPerRow;
            if (rect) {
                rect->SetAnchorMin({0, 1});
                rect->SetAnchorMax({0, 1});
                rect->SetPivot({0, 1});
                rect->SetAnchoredPosition({static_cast<float>(column) * kDialogIconPitch,
                                           -static_cast<float>(row) * kDialogIconPitch});
            }
            itemIcons.push_back(made);
        }
        ItemIconUI* icon = itemIcons[static_cast<std::size_t>(i)];
        if (!icon) continue;
        // The index test comes first, since icons kept from a longer list lie past the end of the
        // rewards.
        const bool shown = i < count && rewards[i] && rewards[i]->reward;
        hud::SetActiveIfDiffers(icon->gameObject(), shown);
        if (shown) icon->Setup(rewards[i]->reward, BigInteger(rewards[i]->size));
    }
    if (Area) {
        // The division drops the remainder: 3 rewards give 480, 4 give 590 and 9 give 2 * 110 +
        // 480 = 700. The width stays as the scene set it.
        const engine::Vector2 size = Area->sizeDelta();
        Area->SetSizeDelta(
            {size.x, static_cast<float>(count / kIconsPerRow) * kRowHeight + kBaseHeight});
    }
}

void UniqueRewardsConfirmUI::UpdateDescText(const std::string& text) {
    hud::SetText(descText, text);
}

// The action holds the cell of its own question, not answer_, so it can't answer a later one. The
// value is stored before Hide, because OnHidden turns a cell still at 0 into a no. The weak
// reference lets the action outlive the dialog.
std::function<void()> UniqueRewardsConfirmUI::AnswerAndClose(std::shared_ptr<int> answer,
                                                             int value) {
    engine::WeakRef<UniqueRewardsConfirmUI> self = this;
    return [self, answer, value] {
        if (*answer == 0) *answer = value;
        if (UniqueRewardsConfirmUI* dialog = self.get()) dialog->Hide();
    };
}

// Counts by the icon's own active flag, the one UpdateUI sets.
int32_t UniqueRewardsConfirmUI::ShownIcons() const {
    int32_t shown = 0;
    for (const ItemIconUI* icon : itemIcons)
        if (icon && icon->gameObject()->activeSelf()) ++shown;
    return shown;
}

engine::Task<bool> UniqueRewardsConfirmUI::AskAsync(const MergedRewardList& rewards,
                                                    std::string text) {
    engine::Log::Info(logPrefix + " confirm: " + text);
    rewards.ForEach([&](const MergedRewardList::Row& row) {
        if (row)
            engine::Log::Info(logPrefix + " confirm: reward " +
                              ConfirmRewardLine(row->reward, row->size));
    });
    *answer_ = 2;  // an earlier question still open counts as cancelled
    // A new cell, not a reset one: the coroutine of an earlier question still holds the old cell
    // and has to read the 2 just written there.
    answer_ = std::make_shared<int>(0);
    std::shared_ptr<int> answer = answer_;
    UpdateUI(rewards, AnswerAndClose(answer, 1), AnswerAndClose(answer, 2));
    UpdateDescText(text);
    Show();
    OfferScriptButtons();
    // The yes is stored before Hide for the same reason as in AnswerAndClose; the wait below then
    // finds the cell already decided.
    if (answerWhenNobodyCan && ConfirmNobodyCanPress()) {
        *answer = 1;
        Hide();
    }
    // From here on only the local cell is used, not the dialog or `rewards`, so either may go away
    // during the wait.
    const std::function<bool()> waiting = [answer] { return *answer == 0; };
    co_await engine::Tasks::WaitWhile(waiting);
    co_return *answer == 1;
}

void UniqueRewardsConfirmUI::OfferScriptButtons() {
    // Withdrawn first so that a second question does not offer the same two names twice. The
    // actions read okButton and cancelButton at the moment of the press.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        scriptPrefix + "_ok", [this] { PressIfShown(okButton); }, this);
    ScriptButtons::OfferIfPlaying(
        scriptPrefix + "_cancel", [this] { PressIfShown(cancelButton); }, this);
}

void UniqueRewardsConfirmUI::OnBeforeShown() {
    for (auto& [label, key] : labels) hud::SetText(label.get(), hud::Localized(key));
}

void UniqueRewardsConfirmUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    // Closed some other way: no.
    if (*answer_ == 0) *answer_ = 2;
}

// A dialog destroyed with its question open answers no; without this the coroutine in AskAsync
// would wait on a 0 that nobody changes.
void UniqueRewardsConfirmUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    if (*answer_ == 0) *answer_ = 2;
}

// The override has to call the base step itself, which settles the open question, before the
// registration made by the builder is taken back.
void UniqueBuryConfirmUI::OnDestroy() {
    UniqueRewardsConfirmUI::OnDestroy();
    Screens::Clear<IUniqueBuryConfirmUI>(this);
}

void UniqueDeleteConfirmUI::OnDestroy() {
    UniqueRewardsConfirmUI::OnDestroy();
    Screens::Clear<IUniqueDeleteConfirmUI>(this);
}

UniqueBuryConfirmUI* BuildUniqueBuryConfirmUI(engine::Transform* parent) {
    auto* dialog = BuildConfirm<UniqueBuryConfirmUI>(parent, "UniqueBuryConfirmUI", "bury", "bury");
    Screens::Set<IUniqueBuryConfirmUI>(dialog);
    return dialog;
}

UniqueDeleteConfirmUI* BuildUniqueDeleteConfirmUI(engine::Transform* parent) {
    auto* dialog =
        BuildConfirm<UniqueDeleteConfirmUI>(parent, "UniqueDeleteConfirmUI", "delete", "delete");
    Screens::Set<IUniqueDeleteConfirmUI>(dialog);
    return dialog;
}

}  // namespace solvane

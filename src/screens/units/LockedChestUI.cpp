/*
 * Puts a question with two answers on screen and lets a coroutine wait for the choice.
 * BuildLockedChestUI creates the objects from a layout table, wires them into the component and
 * registers it hidden. UpdateUI then picks the chest row and fills in the texts, and
 * WaitForInputAsync arms the buttons and suspends until an answer arrives. Real presses, script
 * presses and the unwatched answer all end in one flow object per question. The key count depends
 * on the row UpdateUI stored, so that call has to come before the question.
 */
#include "screens/units/LockedChestUI.h"

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/GameDisplay.h"
#include "app/screens/Audio.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/BigInteger.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/SolvaneConst.h"
#include "masterdata/ChestSampleTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/RewardTables.h"
#include "masterdata/ShopTable.h"
#include "masterdata/types/ChestSampleType.h"
#include "masterdata/types/EnumInfo.h"
#include "save/PlayData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "ui/AdsOrOkChooseFlow.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

constexpr int kLockedSortingOrder = 84;

// The alpha sets how much of the screen behind stays visible: black at 0.65 over white leaves a
// grey of 0.35.
constexpr engine::Color kLockedShade{0, 0, 0, 0.65f};
constexpr engine::Color kLockedBody{0.13f, 0.12f, 0.2f, 0.98f};
constexpr engine::Color kLockedWhite{1, 1, 1, 1};
constexpr engine::Color kLockedGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kLockedKey{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kLockedBreak{0.55f, 0.3f, 0.28f, 1};
constexpr engine::Color kLockedBand{1, 1, 1, 0.06f};

// clang-format off
const std::vector<SoldierScreenRow> kLockedLayout = {
    // name               parent          part      anchor        position    size         colour
    {"LockedChestUI",     "",             P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kLockedShade},
    {"LockedArea",        "LockedChestUI", P::Panel, {0.5f, 0.5f}, {0, 0},    {620, 820},  kLockedBody},
    {"LockedHeader",      "LockedArea",   P::Text,  {0.5f, 1},    {0, -30},   {580, 60},   kLockedGold},
    {"LockedChest",       "LockedArea",   P::Panel, {0.5f, 1},    {0, -110},  {200, 200},  kLockedWhite},
    {"LockedDesc",        "LockedArea",   P::Text,  {0.5f, 1},    {0, -330},  {560, 90},   kLockedWhite},
    {"LockedPrice",       "LockedArea",   P::Panel, {0.5f, 1},    {0, -440},  {320, 60},   kLockedBand},
    {"LockedPriceIcon",   "LockedPrice",  P::Panel, {0, 0.5f},    {12, 0},    {44, 44},    kLockedWhite},
    {"LockedPriceNum",    "LockedPrice",  P::Text,  {1, 0.5f},    {-12, 0},   {240, 50},   kLockedWhite},
    {"LockedBreakOpen",   "LockedArea",   P::Text,  {0.5f, 0},    {-150, 150}, {280, 60},  kLockedWhite},
    {"LockedOpen",        "LockedArea",   P::Text,  {0.5f, 0},    {150, 150}, {280, 60},   kLockedWhite},
    {"LockedExit",        "LockedArea",   P::Panel, {0.5f, 0},    {-150, 50}, {260, 90},   kLockedBreak},
    {"LockedExitText",    "LockedExit",   P::Text,  {0.5f, 0.5f}, {0, 0},     {250, 80},   kLockedWhite},
    {"LockedOk",          "LockedArea",   P::Panel, {0.5f, 0},    {150, 50},  {260, 90},   kLockedKey},
    {"LockedOkText",      "LockedOk",     P::Text,  {0.5f, 0.5f}, {0, 0},     {250, 80},   kLockedWhite},
};
// clang-format on

bool LockedNobodyCanPress() {
    // Both tests are needed: without a window a script can still press, so the ScriptButtons
    // service must be absent too.
    return !GameDisplay::windowShown() && engine::Service<ScriptButtons>::Find() == nullptr;
}

}  // namespace

// Read afresh on each call. Zero can mean no current play, no chest row, a chest with no key
// reward (-1), or simply no keys.
int32_t LockedChestUI::HeldKeys() const {
    PlayData* play = hud::CurrentPlay();
    return play && master && master->keyRewardId != -1 ? play->GetSize(master->keyRewardId) : 0;
}

// The chest type doubles as the row index: with 3 rows, 0 to 2 select a chest, while -1 and 3
// leave `master` null. The pointer refers to the table's own row, so it must not outlive the
// table.
void LockedChestUI::UpdateUI(int32_t chestType) {
    const MasterManager* masters = Mgr::MasterOrNull();
    master = masters && chestType >= 0 && chestType < masters->chestSampleTable.Count()
                 ? &masters->chestSampleTable.Item(chestType)
                 : nullptr;
    if (chestImage) chestImage->SetSprite(master ? master->iconSprite() : nullptr);
    // Without a row the number itself is cast to the enum, so the header key is still built from
    // the requested type.
    hud::SetText(
        headerTextUI,
        hud::Localized("chest-header-" +
                       EnumName(master ? master->type : static_cast<ChestSampleType>(chestType))));
    hud::SetText(descTextUI, hud::Localized("epic-chest-desc"));
    // Has to follow the assignment of `master`, which HeldKeys reads to know which key to count.
    UpdateKeyEpicNum();
    hud::SetText(breakOpenTextUI,
                 MasterText::Format("epic-chest-break-open",
                                    {static_cast<float>(SolvaneConst::epicBreakOpenSuccessRate)}));
    // The price comes from one fixed shop row, whichever chest is shown. If that row is missing,
    // the icon is cleared and the price reads "-".
    const ShopMaster* shop =
        masters ? masters->GetShopMaster(SolvaneConst::shopIdKeyEpic) : nullptr;
    const CurrencyMaster* priceRow = shop ? shop->ToPriceMaster() : nullptr;
    if (currencyImg) currencyImg->SetSprite(priceRow ? priceRow->iconSprite() : nullptr);
    hud::SetText(currencyNumTextUI, shop ? shop->CalcPrice().ToLongReadableString() : "-");
    // Plays on every call, so use UpdateKeyEpicNum when only the count needs refreshing.
    if (IAudioManager* audio = Mgr::AudioOrNull()) audio->PlaySE("se/epic-chest-show");
}

void LockedChestUI::UpdateKeyEpicNum() {
    hud::SetText(openTextUI, MasterText::Format("epic-chest-open", {int64_t{HeldKeys()}}));
}

// Can be asked repeatedly on the same shown dialog, so the count is refreshed first: keys may have
// changed since the last answer.
engine::Task<ChooseBtnResult> LockedChestUI::WaitForInputAsync(Main* main) {
    UpdateKeyEpicNum();
    const int32_t held = HeldKeys();
    engine::Log::InfoF("LockedChestUI: chest {} key {} held {}",
                       master ? static_cast<int>(master->type) : -1,
                       master ? master->keyRewardId : -1, held);
    engine::Log::Info("LockedChestUI: " + (openTextUI ? openTextUI->text() : std::string()));
    // The coroutine holds the owning reference across the wait; the callbacks below get weak ones,
    // so a late press finds nothing and does nothing.
    auto flow = std::make_shared<AdsOrOkChooseFlow>();
    // The buttons reach this question's flow only while it is open.
    const std::weak_ptr<AdsOrOkChooseFlow> open = flow;
    // Old listeners go first, so a press reaches only this question even if an earlier one never
    // got to its clean-up after the wait.
    if (okButton) {
        okButton->onClick.RemoveAllListeners();
        okButton->onClick.AddListener([open] {
            if (auto f = open.lock()) f->OnOk(0);
        });
    }
    if (exitButton) {
        exitButton->onClick.RemoveAllListeners();
        exitButton->onClick.AddListener([open] {
            if (auto f = open.lock()) f->OnExit();
        });
    }
    // Earlier offers by this dialog are withdrawn before the new ones are made. The offers capture
    // a raw `this`, which is why OnHidden and OnDestroy withdraw them as well.
    ScriptButtons::WithdrawIfPlaying(this);
    ScriptButtons::OfferIfPlaying(
        "locked_chest_key", [this] { PressIfShown(okButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "locked_chest_break", [this] { PressIfShown(exitButton); }, this);
    if (answerWhenNobodyCan && LockedNobodyCanPress()) {
        std::weak_ptr<AdsOrOkChooseFlow> asked = flow;
        unwatched_.Start(
            [asked] {
                // False once the flow is gone or already has a result, so the automatic answer is
                // wanted only while the question is open.
                auto f = asked.lock();
                return f && f->result() == ChooseBtnResult::None;
            },
            [asked, held] {
                // Uses the count taken when the question was asked: 2 keys held gives OnOk, 0
                // gives OnExit.
                if (auto f = asked.lock()) {
                    if (held > 0)
                        f->OnOk(0);
                    else
                        f->OnExit();
                }
            });
    }
    // The dialog may be destroyed during the wait. After it, members may be reached only through
    // this reference, never through `this`; the result is a local and stays valid.
    engine::WeakRef<LockedChestUI> self = this;
    auto answer = flow->WaitAsync(main);
    const ChooseBtnResult result = co_await answer;
    // This question's flow ends here.
    if (LockedChestUI* dialog = self.get()) {
        if (dialog->okButton) dialog->okButton->onClick.RemoveAllListeners();
        if (dialog->exitButton) dialog->exitButton->onClick.RemoveAllListeners();
        ScriptButtons::WithdrawIfPlaying(dialog);
    }
    engine::Log::InfoF("LockedChestUI: answer {}", static_cast<int>(result));
    co_return result;
}

// Looked up at each show rather than once at build, so the fixed labels follow the texts current
// at that moment.
void LockedChestUI::OnBeforeShown() {
    for (auto& [label, key] : labels) hud::SetText(label.get(), hud::Localized(key));
}

// Stops the automatic answer and the script buttons but does not answer the question; the button
// listeners stay until the wait ends.
void LockedChestUI::OnHidden() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
}

// Repeats the work of OnHidden so that destruction does not depend on a hide having come first,
// then removes the registration.
void LockedChestUI::OnDestroy() {
    unwatched_.Cancel();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<ILockedChestUI>(this);
}

// The names looked up here must match rows of kLockedLayout, and each row's part must provide the
// component fetched from it, as the results are used unchecked.
LockedChestUI* BuildLockedChestUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kLockedLayout, parent);
    const auto text = [&](std::string_view name) {
        return objects.at(name)->GetComponent<engine::Text>();
    };
    engine::GameObject* root = objects.at("LockedChestUI");
    // Lets the full-size shade take presses that miss the buttons, instead of the screen beneath.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    // The dialog gets its own canvas because the sorting order is meant to hold independently of
    // the parent's.
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kLockedSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* dialog = root->AddComponent<LockedChestUI>();
    dialog->okButton = MakeImageButton(objects.at("LockedOk"));
    dialog->exitButton = MakeImageButton(objects.at("LockedExit"));
    dialog->chestImage = objects.at("LockedChest")->GetComponent<engine::Image>();
    dialog->headerTextUI = text("LockedHeader");
    dialog->descTextUI = text("LockedDesc");
    dialog->openTextUI = text("LockedOpen");
    dialog->breakOpenTextUI = text("LockedBreakOpen");
    dialog->currencyImg = objects.at("LockedPriceIcon")->GetComponent<engine::Image>();
    dialog->currencyNumTextUI = text("LockedPriceNum");
    for (const char* name : {"LockedHeader", "LockedDesc", "LockedOpen", "LockedBreakOpen",
                             "LockedOkText", "LockedExitText"})
        text(name)->SetAlignment(engine::TextAnchor::MiddleCenter);
    text("LockedPriceNum")->SetAlignment(engine::TextAnchor::MiddleRight);
    // Only texts that do not depend on the chest go here; UpdateUI fills the others.
    dialog->labels.emplace_back(text("LockedOkText"), "epic-chest-key-btn");
    dialog->labels.emplace_back(text("LockedExitText"), "epic-chest-break-btn");
    // Deactivated before it is registered, so whoever obtains it from Screens finds it fully wired
    // and hidden.
    root->SetActive(false);
    Screens::Set<ILockedChestUI>(dialog);
    return dialog;
}

}  // namespace solvane

/*
 * Builds the twelve-place party screen and puts each place into one of four states: a soldier,
 * open and empty, locked, or hidden. The builder makes the objects from a table, registers the
 * screen and leaves it hidden; Setup then binds the buttons, and ApplyForming fills the places
 * from the ids it is given, the unlock flags in the save and the forming table. Taps leave through
 * the callbacks, so a changed party only appears once ApplyForming is called again. The ids, count
 * and callback of the latest call are kept for the log line and for later taps.
 */
#include "screens/soldiers/UniqueSoldierPartyUI.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Tasks.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextLayout.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UnlockFormingTable.h"
#include "presentation/CharaAnimation.h"
#include "save/BarData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "save/UniqueSoldierIndexData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "soldiers/UniqueLevelLogic.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the bar tab (70), under the soldier detail (81) opened from the change screen.
constexpr int kPartySortingOrder = 79;
constexpr engine::Color kPartyShade{0, 0, 0, 0.7f};
constexpr engine::Color kPartyBody{0.12f, 0.13f, 0.2f, 0.97f};
constexpr engine::Color kPartyPlace{0.2f, 0.22f, 0.32f, 1};
constexpr engine::Color kPartyWhite{1, 1, 1, 1};
constexpr engine::Color kPartyGrey{0.5f, 0.5f, 0.5f, 1};
constexpr engine::Color kPartyTitle{1, 0.85f, 0.4f, 1};
constexpr engine::Color kPartyButton{0.25f, 0.45f, 0.75f, 1};
constexpr engine::Color kPartySave{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kPartyClose{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kPartyLabel{0, 0, 0, 0.6f};

// clang-format off
const std::vector<SoldierScreenRow> kPartyRows = {
    // name                   parent                  part      anchor        position     size         colour
    {"UniqueSoldierPartyUI",  "",                     P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kPartyShade},
    {"PartyBody",             "UniqueSoldierPartyUI", P::Panel, {0.5f, 0.5f}, {0, 0},      {700, 1160}, kPartyBody},
    {"PartyTitle",            "PartyBody",            P::Text,  {0.5f, 1},    {0, -14},    {660, 56},   kPartyTitle},
    {"PartyPlaces",           "PartyBody",            P::Group, {0.5f, 1},    {0, -80},    {690, 900},  {0, 0, 0, 0}},
    {"PartySave",             "PartyBody",            P::Panel, {0.5f, 0},    {-230, 100}, {210, 70},   kPartySave},
    {"PartySaveText",         "PartySave",            P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 60},   kPartyWhite},
    {"PartyStrongest",        "PartyBody",            P::Panel, {0.5f, 0},    {0, 100},    {210, 70},   kPartyButton},
    {"PartyStrongestText",    "PartyStrongest",       P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 60},   kPartyWhite},
    {"PartyRemoval",          "PartyBody",            P::Panel, {0.5f, 0},    {230, 100},  {210, 70},   kPartyButton},
    {"PartyRemovalText",      "PartyRemoval",         P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 60},   kPartyWhite},
    {"PartyClose",            "PartyBody",            P::Panel, {0.5f, 0},    {0, 16},     {220, 64},   kPartyClose},
    {"PartyCloseText",        "PartyClose",           P::Text,  {0.5f, 0.5f}, {0, 0},      {210, 56},   kPartyWhite},
};
// clang-format on

constexpr engine::Vector2 kPlaceSize{216, 214};
// The pitch is the place size plus a gap of 10. Three columns end at 12 + 2 * 226 + 216 = 680 of
// the group's 690, and four rows at 3 * 224 + 214 = 886 of its 900, so a larger place or pitch
// needs a larger PartyPlaces row.
constexpr float kPlacePitchX = 226;
constexpr float kPlacePitchY = 224;

// Raycasts are off, so a decoration lying on a place does not take the tap meant for the place's
// own image.
engine::Image* PartyImage(engine::GameObject* parent, const std::string& name,
                          engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                          engine::Color colour) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, anchor, at, size);
    auto* image = go->AddComponent<engine::Image>();
    image->SetColor(colour);
    image->SetRaycastTarget(false);
    return image;
}

engine::Text* PartyText(engine::GameObject* parent, const std::string& name, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent->transform());
    hud::AnchoredRect(go, {0.5f, 0.5f}, {0, 0}, size);
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(20);
    text->SetColor(kPartyWhite);
    text->SetAlignment(engine::TextAnchor::MiddleCenter);
    text->SetRaycastTarget(false);
    return text;
}

// A text over its own background plate.
engine::Text* PlatedText(engine::GameObject* parent, const std::string& name,
                         engine::Vector2 anchor, engine::Vector2 at,
                         engine::RectTransform*& background) {
    // The 120 by 30 plate is only a starting size; AdjustedBackgroundRect fits it to the text
    // later. The text is centred on its plate, so it stays in the middle when the plate's width
    // changes.
    engine::Image* plate = PartyImage(parent, name + "Plate", anchor, at, {120, 30}, kPartyLabel);
    background = plate->gameObject()->GetComponent<engine::RectTransform>();
    return PartyText(plate->gameObject(), name, {200, 30});
}

}  // namespace

// The place comes back unfilled: figure and lock are hidden, but the plus circle and the three
// plates are still active. Follow with InitAsUniqueSoldier, or with InitAsEmpty and then
// SetEnable, to reach a definite state. The child names start with `name`, which keeps the parts
// of different places apart, as in PartyPlace3Level.
UniqueSoldierPartyRowUI* BuildUniqueSoldierPartyRowUI(engine::Transform* parent,
                                                      const std::string& name,
                                                      engine::Vector2 anchor, engine::Vector2 at) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, kPlaceSize);
    go->AddComponent<engine::Image>()->SetColor(kPartyPlace);
    auto* row = go->AddComponent<UniqueSoldierPartyRowUI>();
    row->button = MakeImageButton(go);
    row->enablePlusCircle = SpriteLoader::Load("ui/soldier/plus-circle");
    row->disablePlusCircle = SpriteLoader::Load("ui/soldier/plus-circle-off");
    row->plusCircleImage =
        PartyImage(go, name + "PlusCircle", {0.5f, 0.5f}, {0, 10}, {90, 90}, kPartyWhite);
    row->plusCircleImage->SetSprite(row->enablePlusCircle);
    // The plus is a child of the circle, so hiding the circle hides both; that is why the Init
    // methods switch only the circle.
    row->plusImage = PartyImage(row->plusCircleImage->gameObject(), name + "Plus", {0.5f, 0.5f},
                                {0, 0}, {50, 50}, kPartyWhite);
    row->plusImage->SetSprite(SpriteLoader::Load("ui/soldier/plus"));
    auto* figure = engine::GameObject::Create(name + "Figure", go->transform());
    hud::AnchoredRect(figure, {0.5f, 0}, {0, 50}, {100, 100});
    figure->transform()->SetLocalScale({100, 100, 1});
    row->uniqueSoldierViewUI = figure->AddComponent<UniqueSoldierViewUIWithId>();
    figure->SetActive(false);
    row->nameText = PlatedText(go, name + "Name", {0.5f, 0}, {0, 8}, row->nameTextBackground);
    row->lvText = PlatedText(go, name + "Level", {0, 1}, {8, -8}, row->lvTextBackground);
    row->unlockText =
        PlatedText(go, name + "Unlock", {0.5f, 0}, {0, 40}, row->unlockTextBackground);
    engine::Image* lock = PartyImage(go, name + "Lock", {1, 1}, {-8, -8}, {40, 40}, kPartyWhite);
    lock->SetSprite(SpriteLoader::Load("ui/lock"));
    row->LockImage = lock->gameObject();
    row->LockImage->SetActive(false);
    return row;
}

namespace {

// Fills row by row from the top left corner, with y running negative downwards. Index 7 is column
// 1 of row 2: x = 12 + 226 = 238 and y = -448.
UniqueSoldierPartyRowUI* BuildPartyRow(engine::Transform* parent, int32_t index) {
    const float x = 12 + kPlacePitchX * static_cast<float>(index % 3);
    const float y = -kPlacePitchY * static_cast<float>(index / 3);
    return BuildUniqueSoldierPartyRowUI(parent, "PartyPlace" + std::to_string(index), {0, 1},
                                        {x, y});
}

}  // namespace

// --- UniqueSoldierPartyRowUI ---

void UniqueSoldierPartyRowUI::Bind(std::function<void()> onSelected) {
    if (!button) return;
    // Places are filled again and again, and each fill binds anew. Without this removal one tap
    // would also call the actions of the earlier fills.
    button->onClick.RemoveAllListeners();
    button->onClick.AddListener([onSelected = std::move(onSelected)] {
        if (onSelected) onSelected();
    });
}

// Clears the soldier, name and level but leaves the lock, the unlock text and the colour of the
// plus as they were. A place that may have been locked before therefore needs SetEnable after this
// call.
void UniqueSoldierPartyRowUI::InitAsEmpty(std::function<void()> onSelected, bool showPlusImage) {
    UniqueSoldierData_ = nullptr;
    Bind(std::move(onSelected));
    if (uniqueSoldierViewUI) {
        uniqueSoldierViewUI->ClearUniqueId();
        hud::SetActiveIfDiffers(uniqueSoldierViewUI->gameObject(), false);
    }
    if (plusCircleImage) hud::SetActiveIfDiffers(plusCircleImage->gameObject(), showPlusImage);
    hud::SetText(nameText, "");
    hud::SetText(lvText, "");
    if (nameTextBackground) hud::SetActiveIfDiffers(nameTextBackground->gameObject(), false);
    if (lvTextBackground) hud::SetActiveIfDiffers(lvTextBackground->gameObject(), false);
}

void UniqueSoldierPartyRowUI::InitAsUniqueSoldier(UniqueSoldierData& data,
                                                  std::function<void()> onSelected, bool showText) {
    // Only the address is kept, so the record has to outlive this pointer, which is replaced or
    // cleared by the next Init call.
    UniqueSoldierData_ = &data;
    Bind(std::move(onSelected));
    if (uniqueSoldierViewUI) {
        hud::SetActiveIfDiffers(uniqueSoldierViewUI->gameObject(), true);
        uniqueSoldierViewUI->UpdateUI(data, CharaAnimType::Idle);
    }
    if (plusCircleImage) hud::SetActiveIfDiffers(plusCircleImage->gameObject(), false);
    // The place may have shown a lock before, and this path is not followed by SetEnable, so the
    // lock and the unlock text are cleared here.
    hud::SetActiveIfDiffers(LockImage, false);
    const auto plate = [](engine::RectTransform* background, bool shown) {
        if (background) hud::SetActiveIfDiffers(background->gameObject(), shown);
    };
    hud::SetText(unlockText, "");
    plate(unlockTextBackground, false);
    // Without text the place shows the figure alone; the plates are hidden as well, or empty dark
    // bars would remain.
    if (!showText) {
        hud::SetText(nameText, "");
        hud::SetText(lvText, "");
        plate(nameTextBackground, false);
        plate(lvTextBackground, false);
        return;
    }
    hud::SetText(nameText, data.Name());
    // A fixed text: the level reads the same in every language.
    hud::SetText(lvText, "Lv." + std::to_string(data.Level()));
    plate(nameTextBackground, true);
    plate(lvTextBackground, true);
    // Fitting comes after the texts are set, because the first pass measures the text at once and
    // would otherwise use the previous soldier's name.
    AdjustedBackgroundRect(nameText, nameTextBackground);
    AdjustedBackgroundRect(lvText, lvTextBackground);
    AdjustedBackgroundRect(unlockText, unlockTextBackground);
}

// Changes the look only. The button keeps its listener, so a tap on a locked place still reports
// its index and the receiver decides what happens. Whether the plus circle is visible at all is up
// to the Init methods.
void UniqueSoldierPartyRowUI::SetEnable(bool enable, const std::string& unlock) {
    if (enable) {
        hud::SetText(unlockText, "");
        if (unlockTextBackground)
            hud::SetActiveIfDiffers(unlockTextBackground->gameObject(), false);
        if (plusCircleImage) plusCircleImage->SetSprite(enablePlusCircle);
        if (plusImage) plusImage->SetColor(kPartyWhite);
        hud::SetActiveIfDiffers(LockImage, false);
        return;
    }
    hud::SetText(unlockText, unlock);
    if (unlockTextBackground) hud::SetActiveIfDiffers(unlockTextBackground->gameObject(), true);
    AdjustedBackgroundRect(unlockText, unlockTextBackground);
    if (plusCircleImage) plusCircleImage->SetSprite(disablePlusCircle);
    if (plusImage) plusImage->SetColor(kPartyGrey);
    hud::SetActiveIfDiffers(LockImage, true);
}

namespace {

// The plate behind a text: the text's size with a margin, never thinner than a line.
void FitBackground(const engine::Text& text, engine::RectTransform& background, bool firstPass) {
    const engine::TextLayoutResult& laid = text.layout();
    const bool unlaid = laid.width < 10 || laid.height < 10;
    // The preferred size stands in only on the first pass and only if a laid-out side is below 10.
    // The second pass takes the layout as it is, so a text that really is tiny gets a small plate.
    const float width = firstPass && unlaid ? text.preferredWidth() : laid.width;
    const float height = firstPass && unlaid ? text.preferredHeight() : laid.height;
    // The margin is 8 on each side in width, with no margin in height. A text laid out at 84 by 22
    // gets a plate of 100 by 30, and an empty one at 0 by 0 gets 16 by 30.
    background.SetSizeDelta({width + 16, std::max(30.0f, height)});
}

}  // namespace

void UniqueSoldierPartyRowUI::AdjustedBackgroundRect(engine::Text* text,
                                                     engine::RectTransform* background) {
    if (!text || !background) return;
    // Nobody waits for the second pass, so it can run after the place is gone; the task therefore
    // holds weak references instead of these raw pointers. Filling a place twice in one frame
    // starts two tasks, but both measure the same text at the end and agree.
    AdjustedBackgroundRectAsync(text, background).Forget();
}

engine::Task<> UniqueSoldierPartyRowUI::AdjustedBackgroundRectAsync(
    engine::WeakRef<engine::Text> text, engine::WeakRef<engine::RectTransform> background) {
    if (!text || !background) co_return;
    FitBackground(*text, *background, true);
    co_await engine::Tasks::Yield(engine::FramePhase::AfterLateUpdate);
    if (!text || !background) co_return;
    FitBackground(*text, *background, false);
}

void UniqueSoldierPartyRowUI::SetOrder(int order) {
    if (uniqueSoldierViewUI) uniqueSoldierViewUI->SetSortingOrder(order);
}

// --- UniqueSoldierPartyStatusDifUI ---

void UniqueSoldierPartyStatusDifUI::UpdateUI(BattleStatusType status, float oldValue,
                                             float newValue) {
    if (statusIconUI) statusIconUI->UpdateUI(status);
    // The rank icon shows itself for a rank; the side without a level hides it after.
    if (oldIcon) {
        oldIcon->UpdateUI(UniqueLevelLogic::EvaluationStatusRank(oldValue));
        // Only exactly 0 counts as no level. Going from 0 to some other value hides the old icon
        // and shows the new one.
        hud::SetActiveIfDiffers(oldIcon->gameObject(), oldValue != 0);
    }
    if (newIcon) {
        newIcon->UpdateUI(UniqueLevelLogic::EvaluationStatusRank(newValue));
        hud::SetActiveIfDiffers(newIcon->gameObject(), newValue != 0);
    }
}

// --- UniqueSoldierPartyUI ---

void UniqueSoldierPartyUI::Setup(std::function<void()> onSave, std::function<void()> onStrongest,
                                 std::function<void()> onRemoval) {
    const auto bind = [](MyButton* button, std::function<void()> action) {
        if (!button) return;
        // Replaces the previous actions, so Setup can be called again. The close button is left
        // out on purpose of this loop of bindings: its listener comes from the builder and Setup
        // would not restore it.
        button->onClick.RemoveAllListeners();
        button->onClick.AddListener([action = std::move(action)] {
            if (action) action();
        });
    };
    // The save action is foreign code and may destroy the screen, so the screen is looked up again
    // through a weak reference before it is hidden.
    engine::WeakRef<UniqueSoldierPartyUI> self = this;
    // Saving runs first and the screen closes afterwards, even if no action was given. The other
    // two buttons leave the screen open.
    bind(saveButton, [self, onSave = std::move(onSave)] {
        if (onSave) onSave();
        if (UniqueSoldierPartyUI* screen = self.get()) screen->Hide();
    });
    bind(strongestButton, std::move(onStrongest));
    bind(removalButton, std::move(onRemoval));
}

// Judges each place in a fixed order: beyond the shown count it is hidden, even if unlocked; with
// its unlock flag set it is open; locked by a pack it is hidden; otherwise it shows its lock. With
// a count of 9, places 9 to 11 are hidden and 0 to 8 go through the other checks. A missing save
// or bar record leaves no place open.
void UniqueSoldierPartyUI::ApplyForming(int32_t maxShownCount,
                                        const std::array<int32_t, 12>& uniqueIds,
                                        std::function<void(int32_t)> onSelected) {
    ids_ = uniqueIds;
    maxShown_ = maxShownCount;
    onSelected_ = std::move(onSelected);
    SaveManager* save = Mgr::SaveOrNull();
    const BarData* bar = save && save->HasRecord(SaveRecordSlot::bar)
                             ? &save->Get<BarData>(SaveRecordSlot::bar)
                             : nullptr;
    UniqueSoldierIndexData* index =
        save && save->HasRecord(SaveRecordSlot::uniqueSoldierIndex)
            ? &save->Get<UniqueSoldierIndexData>(SaveRecordSlot::uniqueSoldierIndex)
            : nullptr;
    const MasterManager* master = Mgr::MasterOrNull();
    for (int32_t i = 0; i < kPlaces && i < static_cast<int32_t>(rows.size()); ++i) {
        UniqueSoldierPartyRowUI* row = rows[static_cast<std::size_t>(i)];
        if (!row) continue;
        const auto at = static_cast<std::size_t>(i);
        // A limited event allows fewer places.
        if (i >= maxShownCount) {
            hud::SetActiveIfDiffers(row->gameObject(), false);
            continue;
        }
        const auto tap = [this, i] {
            // The copy keeps the callback alive while it runs: it may call ApplyForming, which
            // assigns a new function to onSelected_ and would destroy the one being executed.
            // Reading the member at tap time also means the latest callback is used.
            std::function<void(int32_t)> selected = onSelected_;
            if (selected) selected(i);
        };
        // The flag list may be shorter than the number of places; a place past its end counts as
        // locked.
        const bool open = bar && at < bar->isUnlockForming.size() && bar->isUnlockForming[at];
        if (open) {
            hud::SetActiveIfDiffers(row->gameObject(), true);
            UniqueSoldierData* soldier = nullptr;
            const int32_t id = uniqueIds[at];
            // A negative id means nobody and skips the load, while 0 is looked up like other ids.
            if (id >= 0 && index && index->TryLoadSoldierData(id, soldier) && soldier) {
                row->InitAsUniqueSoldier(*soldier, tap, true);
            } else {
                // Nobody, or a soldier whose record cannot be loaded: an empty open place.
                row->InitAsEmpty(tap, true);
                // InitAsEmpty does not touch the lock, so a place that has been unlocked since the
                // last call would otherwise keep its lock and condition.
                row->SetEnable(true, "");
            }
            continue;
        }
        // A place past the end of the table, or no master data at all, gives no entry; the place
        // is then shown locked with an empty condition.
        const UnlockFormingMaster* unlock = master && i < master->unlockFormingTable.Count()
                                                ? &master->unlockFormingTable[i]
                                                : nullptr;
        if (unlock && unlock->unlockType == LockFormingType::LockedByPack) {
            hud::SetActiveIfDiffers(row->gameObject(), false);
            continue;
        }
        hud::SetActiveIfDiffers(row->gameObject(), true);
        row->InitAsEmpty(tap, true);
        row->SetEnable(false, unlock ? unlock->GetUnlockLabel() : std::string());
    }
    // Show logs and offers the buttons itself, so filling a hidden screen first does not do it
    // twice.
    if (IsShown()) {
        Log();
        OfferScriptButtons();
    }
}

// Returns null for an index outside 0 to 11, so callers have to check the result.
UniqueSoldierPartyRowUI* UniqueSoldierPartyUI::GetRow(int32_t index) const {
    return index >= 0 && index < kPlaces ? rows[static_cast<std::size_t>(index)] : nullptr;
}

// The base call has to come first, because OfferScriptButtons offers nothing while IsShown is
// false.
void UniqueSoldierPartyUI::Show() {
    OverlayUI::Show();
    Log();
    OfferScriptButtons();
}

// Writes the ids of the shown places separated by spaces, negative ones included: a count of 3
// with 5, -1 and 7 gives "slots 5 -1 7". Before the first ApplyForming it writes twelve zeros, the
// defaults of the members.
void UniqueSoldierPartyUI::Log() const {
    std::string slots;
    for (int32_t i = 0; i < maxShown_ && i < kPlaces; ++i)
        slots += (i ? " " : "") + std::to_string(ids_[static_cast<std::size_t>(i)]);
    engine::Log::Info("UniqueSoldierPartyUI: slots " + slots);
}

void UniqueSoldierPartyUI::OfferScriptButtons() {
    // The offers of the previous call are withdrawn first, so repeated calls do not pile them up.
    ScriptButtons::WithdrawIfPlaying(this);
    if (!IsShown()) return;
    for (int32_t i = 0; i < kPlaces; ++i)
        ScriptButtons::OfferIfPlaying(
            "party_slot_" + std::to_string(i),
            [this, i] {
                // The row is looked up at the press, not at the offer. All twelve names are
                // offered, including those of places that are hidden at the moment.
                if (UniqueSoldierPartyRowUI* row = GetRow(i)) PressIfShown(row->button);
            },
            this);
    ScriptButtons::OfferIfPlaying(
        "party_save", [this] { PressIfShown(saveButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "party_strongest", [this] { PressIfShown(strongestButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "party_removal", [this] { PressIfShown(removalButton); }, this);
    ScriptButtons::OfferIfPlaying(
        "party_close", [this] { PressIfShown(closeButton); }, this);
}

void UniqueSoldierPartyUI::OnBeforeShown() {
    // The texts are looked up at each showing, so a language changed while the screen was hidden
    // takes effect here.
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
}

void UniqueSoldierPartyUI::OnAfterShown() {
    // The figures have a sorting order of their own and go one above the screen. At the builder's
    // 79 that makes 80, which still leaves them under the soldier detail at 81.
    const int order = SortingOrder();
    for (UniqueSoldierPartyRowUI* row : rows)
        if (row) row->SetOrder(order + 1);
}

void UniqueSoldierPartyUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

void UniqueSoldierPartyUI::OnDestroy() {
    // The offered actions hold a raw pointer to this screen, so they must be gone before it is,
    // even if it is destroyed without being hidden.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IUniqueSoldierPartyUI>(this);
}

UniqueSoldierPartyUI* BuildUniqueSoldierPartyUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kPartyRows, parent);
    const auto part = [&](std::string_view name) { return objects.at(name); };
    const auto text = [&](std::string_view name) {
        return part(name)->GetComponent<engine::Text>();
    };
    engine::GameObject* root = part("UniqueSoldierPartyUI");
    // The shade takes the taps that miss a button, so they do not reach the screen behind it.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kPartySortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<UniqueSoldierPartyUI>();
    const std::pair<const char*, const char*> labelled[] = {
        {"PartyTitle", "unique-party-title"},
        {"PartySaveText", "unique-party-save"},
        {"PartyStrongestText", "unique-party-strongest"},
        {"PartyRemovalText", "unique-party-removal"},
        {"PartyCloseText", "unique-list-close"}};
    for (const auto& [name, key] : labelled) {
        engine::Text* label = text(name);
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        // Only the key is stored here; OnBeforeShown turns it into text.
        screen->labels.emplace_back(label, key);
    }
    screen->saveButton = MakeImageButton(part("PartySave"));
    screen->strongestButton = MakeImageButton(part("PartyStrongest"));
    screen->removalButton = MakeImageButton(part("PartyRemoval"));
    screen->closeButton = MakeImageButton(part("PartyClose"));
    // The raw pointer is enough here, as the button belongs to the screen's own object tree and
    // goes away with it.
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    for (int32_t i = 0; i < UniqueSoldierPartyUI::kPlaces; ++i)
        screen->rows[static_cast<std::size_t>(i)] =
            BuildPartyRow(part("PartyPlaces")->transform(), i);
    // Registered only once buttons, labels and places are set, so whoever fetches the screen can
    // call Setup and ApplyForming at once. OnDestroy undoes this.
    Screens::Set<IUniqueSoldierPartyUI>(screen);
    root->SetActive(false);
    return screen;
}

}  // namespace solvane

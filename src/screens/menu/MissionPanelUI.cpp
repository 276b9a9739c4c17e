/*
 * Builds the mission window with its daily, lifetime and season tabs and shows the mission state
 * pushed into it. BuildMissionPanelUI makes the tree, hides and registers it; Setup stores the
 * handlers and fills the daily and lifetime lists from the master tables. Afterwards callers push
 * rows, badges and season values through the Set and Apply methods, and presses leave through the
 * stored handlers. Rows remember what they show, so a repeated push changes nothing. Offer
 * publishes the buttons scripted play may press and is run again when the set on view changes.
 */
#include "screens/menu/MissionPanelUI.h"

#include <string>
#include <utility>
#include <vector>

#include "app/Main.h"
#include "app/UseCases.h"
#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Format.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/types/EnumInfo.h"
#include "screens/menu/MenuListRows.h"
#include "screens/menu/SeasonalMissionListUI.h"
#include "ui/FillBars.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

// Takes effect through the override sorting set in the builder: canvases with a lower order are
// drawn behind this window.
constexpr int kMissionSortingOrder = 84;
constexpr float kMissionRowWidth = 660;
constexpr float kMissionRowHeight = 80;
// The row height of 80 plus a gap of 6. Row i lies at kMissionListTop - 86 * i, so row 2 is at
// -170 - 172 = -342.
constexpr float kMissionRowPitch = 86;
constexpr float kMissionListTop = -170;
constexpr float kMissionStepHeight = 110;

constexpr engine::Color kMissionShade{0, 0, 0, 0.6f};
constexpr engine::Color kMissionBody{0.12f, 0.13f, 0.2f, 0.98f};
constexpr engine::Color kMissionRowColour{0.2f, 0.24f, 0.34f, 1};
constexpr engine::Color kMissionBarBack{0.08f, 0.08f, 0.12f, 1};
constexpr engine::Color kMissionBarFill{0.35f, 0.75f, 0.45f, 1};
constexpr engine::Color kMissionPassFill{1, 0.78f, 0.25f, 1};
constexpr engine::Color kMissionWhite{1, 1, 1, 1};
constexpr engine::Color kMissionGold{1, 0.85f, 0.4f, 1};
constexpr engine::Color kMissionTab{0.3f, 0.45f, 0.7f, 1};
constexpr engine::Color kMissionDark{0.05f, 0.05f, 0.08f, 0.6f};
constexpr engine::Color kMissionClose{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kMissionLane{1, 1, 1, 0.06f};

// These three arrays are read by tab number, 0 daily, 1 normal and 2 season, so their order has to
// agree with the TogglesIdx_ constants and with the order in which the builder adds the toggles.
// The names also end up in the log and in script names such as "mission_tab_daily".
const char* const kMissionTabNames[] = {"daily", "normal", "season"};
const char* const kMissionTabKeys[] = {"mission-tab-daily", "mission-tab-normal",
                                       "mission-tab-season"};
const char* const kMissionTabObjects[] = {"MissionTabDaily", "MissionTabNormal",
                                          "MissionTabSeason"};

// Used for the log only. Any status besides the two named, NotCompleted included, reads as "open".
const char* MissionStatusWord(MissionStatusType status) {
    switch (status) {
        case MissionStatusType::Completed:
            return "completed";
        case MissionStatusType::Received:
            return "received";
        default:
            return "open";
    }
}

engine::GameObject* MissionRect(const std::string& name, engine::Transform* parent,
                                engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size) {
    auto* go = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(go, anchor, at, size);
    return go;
}

engine::Image* MissionImage(const std::string& name, engine::Transform* parent,
                            engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                            engine::Color colour) {
    auto* image = MissionRect(name, parent, anchor, at, size)->AddComponent<engine::Image>();
    image->SetColor(colour);
    // Images start outside hit testing, so decoration takes no part in taps. Whatever has to catch
    // taps must turn this on again, as the builder does for the shade.
    image->SetRaycastTarget(false);
    return image;
}

engine::Image* MissionSprite(const std::string& name, engine::Transform* parent,
                             engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                             std::string_view key) {
    // The image colour multiplies the sprite's, so white leaves the sprite as it is drawn.
    auto* image = MissionImage(name, parent, anchor, at, size, kMissionWhite);
    image->SetSprite(SpriteLoader::Load(key));
    return image;
}

// Makes two images of the same size, a background called `name` and inside it the fill, and
// returns the fill. Callers reach the background as the fill's parent, so this nesting has to
// stay.
engine::Image* MissionFilledBar(const std::string& name, engine::Transform* parent,
                                engine::Vector2 anchor, engine::Vector2 at, engine::Vector2 size,
                                engine::Color fill, engine::Image::FillMethod method) {
    auto* back = MissionImage(name, parent, anchor, at, size, kMissionBarBack);
    auto* image = MissionImage(name + "Fill", back->transform(), {0.5f, 0.5f}, {0, 0}, size, fill);
    // The fill method and amount take effect only with the Filled type.
    image->SetType(engine::Image::Type::Filled);
    image->SetFillMethod(method);
    image->SetFillAmount(0);
    return image;
}

// The label is optional: with a null `label` no text is made, otherwise the pointer receives it.
// The text is 8 units narrower than the button and 70% of its height, so a tab of 210 x 64 gets a
// text of 202 x 44.8.
MyButton* MissionButton(const std::string& name, engine::Transform* parent, engine::Vector2 anchor,
                        engine::Vector2 at, engine::Vector2 size, engine::Color colour,
                        engine::Text** label) {
    auto* image = MissionImage(name, parent, anchor, at, size, colour);
    MyButton* button = MakeImageButton(image->gameObject());
    if (label)
        *label = ListText(name + "Text", image->transform(), {0.5f, 0.5f}, {0, 0},
                          {size.x - 8, size.y * 0.7f}, engine::TextAnchor::MiddleCenter);
    return button;
}

engine::GameObject* MissionBadge(const std::string& name, engine::Transform* parent) {
    engine::GameObject* badge =
        MissionSprite(name, parent, {1, 1}, {6, 6}, {28, 28}, "ui/badge-new")->gameObject();
    // Starts hidden; SetTabBadge compares the wanted state with this object's own active flag, so
    // that flag is the only record of the badge.
    badge->SetActive(false);
    return badge;
}

ItemIconUI* MissionIcon(engine::Transform* parent, engine::Vector2 anchor, engine::Vector2 at,
                        float size) {
    auto* go = engine::Object::Instantiate(ItemIconTemplate(size), parent);
    if (auto* rect = go->GetComponent<engine::RectTransform>()) {
        // Anchors and pivot are put on the same point, which makes `at` the distance between that
        // point of the icon and that of the parent. In a row, {0, 0.5} with {8, 0} leaves 8 units
        // between the row's left edge and the icon's.
        rect->SetAnchorMin(anchor);
        rect->SetAnchorMax(anchor);
        rect->SetPivot(anchor);
        rect->SetAnchoredPosition(at);
    }
    auto* icon = go->GetComponent<ItemIconUI>();
    // The greyed cover shows the look only; a tap still reaches the icon.
    if (icon && icon->disableUI)
        if (auto* cover = icon->disableUI->GetComponent<engine::Image>())
            cover->SetRaycastTarget(false);
    return icon;
}

// A fixed label in the language in use, also after the language changes.
void MissionLabel(engine::Text* text, std::string_view key) {
    if (text) text->gameObject()->AddComponent<LocalizedText>()->key = std::string(key);
}

// Can be null; the daily list then counts zero missions, and the lifetime list finds none.
const MasterManager* MissionMaster() {
    return Mgr::MasterOrNull();
}

// One mission row: icon, description, bar, receive button.
MissionRowUI* MakeMissionRow(const std::string& name, engine::Transform* parent, float y) {
    // `y` counts from the parent's upper edge and grows upwards, so lower rows have more negative
    // values.
    engine::Image* back = MissionImage(name, parent, {0.5f, 1}, {0, y},
                                       {kMissionRowWidth, kMissionRowHeight}, kMissionRowColour);
    engine::Transform* t = back->transform();
    auto* row = back->gameObject()->AddComponent<MissionRowUI>();
    row->missionImage = back;
    row->rewardIconUI = MissionIcon(t, {0, 0.5f}, {8, 0}, 68);
    row->descText =
        ListText(name + "Desc", t, {0, 1}, {86, -4}, {400, 34}, engine::TextAnchor::MiddleLeft);
    engine::Image* fill = MissionFilledBar(name + "Bar", t, {0, 0}, {86, 8}, {380, 28},
                                           kMissionBarFill, engine::Image::FillMethod::Horizontal);
    // The bar component sits on the background, not on the fill, whose visible part changes with
    // the value.
    auto* bar = fill->transform()->parent()->gameObject()->AddComponent<FillBarUI>();
    bar->fillImage = fill;
    // Added to the background after the fill, so the numbers are drawn over the filled part.
    bar->textUI = ListText(name + "BarText", fill->transform()->parent(), {0.5f, 0.5f}, {0, 0},
                           {370, 26}, engine::TextAnchor::MiddleCenter);
    row->fillBarUI = bar;
    row->btnImage = MissionImage(name + "Btn", t, {1, 0.5f}, {-10, 0}, {170, 60}, kMissionWhite);
    row->rewardBtn = MakeImageButton(row->btnImage->gameObject());
    row->receiveTextUI = ListText(name + "BtnText", row->btnImage->transform(), {0.5f, 0.5f},
                                  {0, 0}, {160, 40}, engine::TextAnchor::MiddleCenter);
    row->notCompletedSprite = SpriteLoader::Load("ui/mission/btn-not-completed");
    row->compltedSprite = SpriteLoader::Load("ui/mission/btn-receive");
    row->receivedSprite = SpriteLoader::Load("ui/mission/btn-received");
    // Has to come after the sprites, the button and the text are set: it writes to all of them,
    // remembers the status and skips it when it comes again. Run earlier, it would remember
    // NotCompleted without having drawn it.
    row->UpdateStatus(MissionStatusType::NotCompleted);
    return row;
}

// One lane's icon of a pass step with its badges.
SeasonalMissionItemIconControl* MakeMissionLane(const std::string& name, engine::Transform* parent,
                                                float x) {
    engine::GameObject* holder = MissionRect(name, parent, {0.5f, 0.5f}, {x, 0}, {96, 96});
    auto* control = holder->AddComponent<SeasonalMissionItemIconControl>();
    // Made before the icon so that it is drawn behind it; at 108 units against the icon's 84 it
    // shows 12 on each side.
    control->backLightObject = MissionSprite(name + "Light", holder->transform(), {0.5f, 0.5f},
                                             {0, 0}, {108, 108}, "ui/mission/back-light")
                                   ->gameObject();
    control->backLightObject->SetActive(false);
    control->itemIcon = MissionIcon(holder->transform(), {0.5f, 0.5f}, {0, 0}, 84);
    // Left active, unlike the light and the received mark, so a new lane looks locked at first.
    control->lockImage =
        MissionSprite(name + "Lock", holder->transform(), {1, 0}, {0, 0}, {32, 32}, "ui/lock")
            ->gameObject();
    control->receivedMarkImage = MissionSprite(name + "Received", holder->transform(), {0.5f, 0.5f},
                                               {0, 0}, {64, 64}, "ui/mission/received-mark")
                                     ->gameObject();
    control->receivedMarkImage->SetActive(false);
    return control;
}

// `index` only makes the object names distinct. The step is made at {0, 0}, so its place in the
// track has to be set by whoever asked for it.
SeasonalMissionRewardElementUI* MakeMissionStep(engine::Transform* parent, int32_t index) {
    const std::string name = "MissionStep" + std::to_string(index);
    engine::GameObject* go =
        MissionRect(name, parent, {0.5f, 1}, {0, 0}, {kMissionRowWidth, kMissionStepHeight});
    auto* element = go->AddComponent<SeasonalMissionRewardElementUI>();
    // 6 units lower than the step itself, which leaves 3 free above and below the strip.
    MissionImage(name + "Lane", go->transform(), {0.5f, 0.5f}, {0, 0},
                 {kMissionRowWidth, kMissionStepHeight - 6}, kMissionLane);
    // The lanes lie 180 units to either side of the step's number, the normal reward on the left
    // and the premium one on the right.
    element->normalRewardIcon = MakeMissionLane(name + "Normal", go->transform(), -180);
    element->premiumRewardIcon = MakeMissionLane(name + "Premium", go->transform(), 180);
    element->stepIcon = MissionSprite(name + "Icon", go->transform(), {0.5f, 0.5f}, {0, 0},
                                      {64, 64}, "ui/mission/step-not-reached");
    element->stepText = ListText(name + "Num", element->stepIcon->transform(), {0.5f, 0.5f}, {0, 0},
                                 {60, 40}, engine::TextAnchor::MiddleCenter);
    element->reachStepSprite = SpriteLoader::Load("ui/mission/step-reached");
    element->nonReachStepSprite = SpriteLoader::Load("ui/mission/step-not-reached");
    return element;
}

}  // namespace

// Makes the row only: the caller still has to give it a mission and a listener for its button.
MissionRowUI* BuildMissionRowUI(const std::string& name, engine::Transform* parent, float y) {
    return MakeMissionRow(name, parent, y);
}

// --- a row ---------------------------------------------------------------------------------

void MissionRowUI::UpdateUI(const MissionBase& mission) {
    if (rewardIconUI) rewardIconUI->Setup(mission.rewardId, mission.rewardValue, true);
    UpdateDesc(mission);
    // SetDailyRow and SetNormalRow compare this id and call UpdateUI only when the row gets
    // another mission.
    shownMissionId = mission.missionId;
}

void MissionRowUI::UpdateDesc(const MissionBase& mission) {
    // The key and the value are kept, not the finished text, so that RefreshDesc can write the
    // description anew in another language.
    descKey_ = mission.descKey();
    descValue_ = mission.value;
    RefreshDesc();
}

void MissionRowUI::RefreshDesc() {
    // The status key is null until UpdateStatus has run. Both texts are written only when they
    // differ, so refreshing every row at each opening leaves unchanged labels alone.
    if (statusKey_ && receiveTextUI) {
        const std::string status = hud::Localized(statusKey_);
        if (receiveTextUI->text() != status) receiveTextUI->SetText(status);
    }
    // Comes after the status text, which has to follow the language even in a row that has no
    // description yet.
    if (descKey_.empty() || !descText) return;
    const std::string text = hud::LocalizedFormat(descKey_, {descValue_});
    if (descText->text() != text) descText->SetText(text);
}

void MissionRowUI::UpdateReward(const MissionBase& mission) {
    if (rewardIconUI) rewardIconUI->Setup(mission.rewardId, mission.rewardValue, false);
}

void MissionRowUI::UpdateValue(const BigInteger& current, int32_t maxValue) {
    const double value = current.Value();
    // After an error the bar has to be drawn again even for the numbers it showed before, so the
    // error flag overrides the comparison.
    if (!shownError_ && value == shownValue_ && maxValue == shownMax_) return;
    shownError_ = false;
    shownValue_ = value;
    shownMax_ = maxValue;
    // The values are remembered even without a bar.
    if (!fillBarUI) return;
    fillBarUI->Setup(maxValue);
    fillBarUI->UpdateUI(current);
}

void MissionRowUI::UpdateValueAsError() {
    if (shownError_) return;
    shownError_ = true;
    // The old numbers are dropped because the bar no longer shows them; the flag alone already
    // makes the next UpdateValue draw.
    shownValue_ = -1;
    shownMax_ = -1;
    if (fillBarUI) fillBarUI->UpdateError();
}

// Chooses the button's sprite, its text key and whether it can be pressed; only Completed leaves
// it pressable. A status not listed returns from the switch and leaves the row as it was, without
// being remembered.
void MissionRowUI::UpdateStatus(MissionStatusType status) {
    const engine::SpritePtr* sprite = nullptr;
    const char* key = nullptr;
    bool enabled = false;
    switch (status) {
        case MissionStatusType::NotCompleted:
            sprite = &notCompletedSprite;
            key = "btn-mission-not-completed";
            break;
        case MissionStatusType::Completed:
            sprite = &compltedSprite;
            key = "btn-mission-receive";
            enabled = true;
            break;
        case MissionStatusType::Received:
            sprite = &receivedSprite;
            key = "btn-mission-received";
            break;
        default:
            return;
    }
    // Only a change goes further. A new language with the same status is therefore not handled
    // here but in RefreshDesc, through the key kept below.
    if (static_cast<int32_t>(status) == shownStatus) return;
    shownStatus = static_cast<int32_t>(status);
    if (btnImage) btnImage->SetSprite(*sprite);
    statusKey_ = key;
    hud::SetText(receiveTextUI, hud::Localized(key));
    if (rewardBtn) rewardBtn->SetInteractable(enabled);
}

// --- the daily list ------------------------------------------------------------------------

void MissionListUI::Setup(const IMissionPanelUI::Handlers& handlers) {
    const MasterManager* master = MissionMaster();
    const std::size_t count = master ? master->dailyMissions.rows.size() : 0;
    // The builder makes the rows itself when the master data is there by then. An empty list means
    // it was not, or that the table had no rows, and the rows are made now.
    if (rows.empty() && makeRow)
        for (std::size_t i = 0; i < count; ++i) rows.push_back(makeRow(static_cast<int32_t>(i)));
    for (std::size_t i = 0; i < rows.size(); ++i) {
        MissionRowUI* row = rows[i];
        if (!row) continue;
        // With 5 rows and 3 missions, rows 3 and 4 are hidden. The test also guards the table
        // access below: when `master` is null the count is 0, so every row turns back here.
        if (i >= count) {
            engine::Log::Warning(Format(
                "MissionListUI: daily row {0} has no daily mission (the table has {1}); hidden", i,
                count));
            row->gameObject()->SetActive(false);
            continue;
        }
        const DailyMissionMaster& mission = master->dailyMissions.rows[i];
        // An earlier set-up may have hidden this row when the table was shorter.
        row->gameObject()->SetActive(true);
        row->UpdateUI(mission);
        if (row->rewardBtn) {
            // A second set-up would otherwise add another listener, and one press would be
            // reported twice.
            row->rewardBtn->onClick.RemoveAllListeners();
            // Copies for the listener, which outlives both the reference to the handlers and the
            // loop's index.
            const auto onPressed = handlers.onReceivePressed;
            const auto position = static_cast<int32_t>(i);
            row->rewardBtn->onClick.AddListener([onPressed, position] {
                // Daily missions are reported by their position in the table, whereas the lifetime
                // list sends the category's value; the receiver has to read the second number
                // according to the first.
                if (onPressed) onPressed(static_cast<int32_t>(MissionType::Daily), position);
            });
        }
    }
}

// --- the lifetime list ---------------------------------------------------------------------

const std::vector<MissionCategory>& NormalMissionListUI::CategoryOrder() {
    // The order of the rows from top to bottom; a category not listed here gets no row. Made once,
    // at the first call, and shared afterwards.
    static const std::vector<MissionCategory> order = {
        MissionCategory::MonsterTap, MissionCategory::Cooking, MissionCategory::Quest,
        MissionCategory::Rebirth,    MissionCategory::Depth,   MissionCategory::GetAF,
        MissionCategory::OpenChest,  MissionCategory::Login,   MissionCategory::Purchase,
        MissionCategory::RewardAds};
    return order;
}

MissionRowUI* NormalMissionListUI::RowOf(MissionCategory category) const {
    const auto it = cat2row.find(category);
    // Null for a category that Setup skipped, which makes a push for it do nothing in
    // SetNormalRow.
    return it == cat2row.end() ? nullptr : it->second;
}

void NormalMissionListUI::Setup(const IMissionPanelUI::Handlers& handlers) {
    // The daily list keeps its rows, but this one destroys and rebuilds them at every set-up. The
    // objects have to go before the lists are cleared, as these hold the pointers to them.
    for (MissionRowUI* row : rows)
        if (row) engine::Object::Destroy(row->gameObject());
    rows.clear();
    categories.clear();
    cat2row.clear();
    const MasterManager* master = MissionMaster();
    for (const MissionCategory category : CategoryOrder()) {
        const NormalMissionMaster* mission = nullptr;
        // A category missing from the table is logged and skipped. The next row moves up into its
        // place, because positions count the rows made and not the categories visited.
        if (!master || !master->normalMissions.TryGetMission(category, 0, mission) || !mission) {
            engine::Log::Error("指定のカテゴリーのミッションマスターが見つかりません: " +
                               EnumName(category));
            continue;
        }
        MissionRowUI* row = makeRow ? makeRow() : nullptr;
        // A row that could not be made is left out of all three containers, so they hold no null
        // rows.
        if (!row) continue;
        row->UpdateUI(*mission);
        if (row->rewardBtn) {
            row->rewardBtn->onClick.RemoveAllListeners();
            const auto onPressed = handlers.onReceivePressed;
            const auto value = static_cast<int32_t>(category);
            row->rewardBtn->onClick.AddListener([onPressed, value] {
                if (onPressed) onPressed(static_cast<int32_t>(MissionType::Normal), value);
            });
        }
        // `rows` does not contain the new row yet, so its size is the row's index: the first lies
        // at -170, the fourth at -170 - 86 * 3 = -428. The push below has to stay after this.
        if (auto* rect = row->GetComponent<engine::RectTransform>())
            rect->SetAnchoredPosition(
                {0, kMissionListTop - kMissionRowPitch * static_cast<float>(rows.size())});
        row->gameObject()->SetActive(true);
        rows.push_back(row);
        cat2row[category] = row;
        categories.push_back(category);
    }
    // The template lies where the first row goes and would be drawn in the same place if it stayed
    // active.
    if (rowTemplate) rowTemplate->gameObject()->SetActive(false);
}

// --- the screen ----------------------------------------------------------------------------

void MissionPanelUI::Setup(Handlers handlers) {
    // Stored first, as the listeners below read the handlers from the panel when pressed and the
    // lists are given them from here.
    handlers_ = std::move(handlers);
    // The header's mission button opens the panel and carries its badge.
    HudRoot* hud = HudRoot::Exists() ? HudRoot::Instance() : nullptr;
    // The header is optional: without a HUD or its mission button the rest of the panel is still
    // set up.
    UpperBtnUI* upper = hud ? hud->upperBtns() : nullptr;
    if (HeaderBtn* header = upper ? upper->mission : nullptr) {
        // A badge assigned beforehand is kept.
        if (!menuBadge) menuBadge = header->badge;
        if (header->btn) {
            // The header button belongs to the HUD and may outlive this panel; the weak reference
            // makes a later press do nothing.
            engine::WeakRef<MissionPanelUI> self = this;
            header->btn->onClick.RemoveAllListeners();
            // The press only reports to onPanelShown and does not call Show itself, so opening the
            // panel is up to that handler.
            header->btn->onClick.AddListener([self] {
                MissionPanelUI* panel = self.get();
                if (panel && panel->handlers_.onPanelShown) panel->handlers_.onPanelShown();
            });
        }
    }
    // The lists put copies of the press handler into their rows, so new handlers reach the rows
    // only by running these set-ups again.
    if (dailyList) dailyList->Setup(handlers_);
    if (normalList) normalList->Setup(handlers_);
    hud::SetActiveIfDiffers(errorObject, false);
    if (toggleGroup) {
        engine::WeakRef<MissionPanelUI> self = this;
        toggleGroup->onClick = [self](std::int32_t tab) {
            MissionPanelUI* panel = self.get();
            if (!panel) return;
            // One log entry per change of tab on a shown panel. The range test also keeps the
            // index within the three names.
            if (panel->IsShown() && tab != panel->loggedTab_ && tab >= 0 && tab < 3)
                engine::Log::Info(std::string("MissionPanel: tab ") + kMissionTabNames[tab]);
            // Updated while the panel is hidden as well, so coming back to the same tab is not
            // logged as a change.
            panel->loggedTab_ = tab;
            if (panel->handlers_.onToggled) panel->handlers_.onToggled(tab);
            // After the handler, so that the buttons are offered as it leaves the lists.
            panel->Offer();
        };
    }
    Offer();
}

void MissionPanelUI::Show() {
    // The descriptions follow a language chosen since they were written.
    if (dailyList)
        for (MissionRowUI* row : dailyList->rows)
            if (row) row->RefreshDesc();
    if (normalList)
        for (MissionRowUI* row : normalList->rows)
            if (row) row->RefreshDesc();
    OverlayUI::Show();
    // Offer publishes the panel's own buttons only while IsShown holds, so the overlay has to be
    // shown first.
    Offer();
}

void MissionPanelUI::Hide() {
    OverlayUI::Hide();
    // Once the panel counts as hidden, this takes back every button except "mission_open".
    Offer();
}

void MissionPanelUI::SelectTab(int tab) {
    // Numbers outside 0 to 2 are ignored. The toggle group carries out the change; no list is
    // touched here.
    if (tab < 0 || tab > 2 || !toggleGroup) return;
    toggleGroup->OnToggled(tab);
}

int MissionPanelUI::CurrentTab() const {
    // Without a toggle group the daily tab counts as open.
    return toggleGroup ? toggleGroup->CurrentActiveIndex() : TogglesIdx_Daily;
}

void MissionPanelUI::SetDailyListActive(bool active) {
    hud::SetActiveIfDiffers(dailyList, active);
}

void MissionPanelUI::SetNormalListActive(bool active) {
    hud::SetActiveIfDiffers(normalList, active);
}

void MissionPanelUI::SetSeasonListActive(bool active) {
    hud::SetActiveIfDiffers(seasonList, active);
}

void MissionPanelUI::SetBottomButtonsActive(bool active) {
    hud::SetActiveIfDiffers(bottomButtonsGroup, active);
}

void MissionPanelUI::SetTabBadge(int tab, bool shown) {
    // Stays null for an unknown tab or a missing list. The test further down then returns before
    // the tab is used as an index into the names, and it also keeps an unchanged badge out of the
    // log.
    engine::GameObject* badge = nullptr;
    if (tab == TogglesIdx_Daily && dailyList) badge = dailyList->badge;
    if (tab == TogglesIdx_Normal && normalList) badge = normalList->badge;
    if (tab == TogglesIdx_Season) badge = seasonalMissionBadge;
    if (!badge || badge->activeSelf() == shown) return;
    badge->SetActive(shown);
    engine::Log::Info(
        Format("MissionPanel: {0} badge {1}", kMissionTabNames[tab], shown ? "on" : "off"));
}

void MissionPanelUI::SetMenuBadge(bool shown) {
    hud::SetActiveIfDiffers(menuBadge, shown);
}

void MissionPanelUI::SetErrorText(const std::string& text) {
    hud::SetText(errorText, text);
    // The error box is visible exactly when the text is not empty, so passing an empty string is
    // how it is closed.
    hud::SetActiveIfDiffers(errorObject, !text.empty());
}

std::string MissionPanelUI::ErrorText() const {
    return errorText ? errorText->text() : std::string();
}

void MissionPanelUI::SetDailyRow(int position, const MissionBase& mission, double value,
                                 MissionStatusType status) {
    // A position without a row is dropped silently, which also covers a list that has no rows yet.
    if (!dailyList || position < 0 || static_cast<std::size_t>(position) >= dailyList->rows.size())
        return;
    MissionRowUI* row = dailyList->rows[static_cast<std::size_t>(position)];
    // A hidden row has no mission in the table, so nothing is written to it.
    if (!row || !row->gameObject()->activeSelf()) return;
    // Icon and description are written only for a new mission; the value and the status below do
    // their own comparison.
    if (row->shownMissionId != mission.missionId) row->UpdateUI(mission);
    row->UpdateValue(BigInteger(value), mission.value);
    // UpdateStatus returns nothing, so the old status has to be read before it runs. Going from
    // Completed to Received, for example, gives one log entry, and pushing Received again gives
    // none.
    const int32_t before = row->shownStatus;
    row->UpdateStatus(status);
    if (before != row->shownStatus)
        engine::Log::Info(Format("MissionPanel: daily {0} {1} {2}", position,
                                 EnumName(mission.category), MissionStatusWord(status)));
    // While the panel is hidden its rows are not offered, so there is nothing to renew.
    if (IsShown() && before != row->shownStatus) Offer();
}

const std::vector<MissionCategory>& MissionPanelUI::NormalCategories() const {
    // The method returns a reference, so an empty list that outlives the call is needed for a
    // panel without the lifetime list.
    static const std::vector<MissionCategory> none;
    return normalList ? normalList->categories : none;
}

void MissionPanelUI::SetNormalRow(MissionCategory category, const MissionBase* mission,
                                  double value, MissionStatusType status) {
    MissionRowUI* row = normalList ? normalList->RowOf(category) : nullptr;
    if (!row) return;
    // Without a mission only the bar changes, to its error look; icon, description and status keep
    // what they showed.
    if (!mission) {
        row->UpdateValueAsError();
        return;
    }
    if (row->shownMissionId != mission->missionId) row->UpdateUI(*mission);
    row->UpdateValue(BigInteger(value), mission->value);
    row->UpdateStatus(status);
}

void MissionPanelUI::SetupSeason(const OneSeasonalMissionViewData& season) {
    if (!seasonList) return;
    // Both callbacks can run long after this call, so they hold the panel weakly and look up the
    // handlers when pressed.
    engine::WeakRef<MissionPanelUI> self = this;
    seasonList->Setup(
        season,
        [self](const SeasonalMissionRewardElementUI::ActionContext& context) {
            MissionPanelUI* panel = self.get();
            if (panel && context.UI && panel->handlers_.onSeasonRewardPressed)
                panel->handlers_.onSeasonRewardPressed(context.UI->rewardData.step,
                                                       context.IsNormalReward);
        },
        [self] {
            MissionPanelUI* panel = self.get();
            if (panel && panel->handlers_.onPremiumPassPressed)
                panel->handlers_.onPremiumPassPressed();
        });
    // Offer leaves the season's buttons out until this is set.
    seasonReady_ = true;
    // Forgets the values of the last season, so the first ApplySeason after this is logged even if
    // its numbers are the same.
    seasonShown_.reset();
    engine::Log::Info(Format("MissionPanel: season {0}, {1} steps", season.seasonId,
                             static_cast<int32_t>(season.rewards.size())));
    Offer();
}

void MissionPanelUI::ApplySeason(bool isPurchasedPremiumPass, int32_t currentStep,
                                 int32_t totalProgress) {
    if (!seasonList) return;
    // All three values are applied at every call; the comparison below holds back only the log
    // entry.
    seasonList->ApplyPurchaseStatus(isPurchasedPremiumPass);
    seasonList->ApplyCurrentStep(currentStep);
    seasonList->ApplyTotalProgress(totalProgress);
    const SeasonShown shown{isPurchasedPremiumPass, currentStep, totalProgress};
    if (seasonShown_ && *seasonShown_ == shown) return;
    seasonShown_ = shown;
    engine::Log::Info(Format("MissionPanel: season pass {0}, step {1}, progress {2}",
                             isPurchasedPremiumPass ? "yes" : "no", currentStep, totalProgress));
}

void MissionPanelUI::SetRemainingTime(DateTime end, DateTime now) {
    if (seasonList)
        hud::SetText(seasonList->periodOfTimeText,
                     SeasonalMissionListUI::RemainingTimeText(end, now));
}

void MissionPanelUI::SetPurchaseButton(bool bought, const std::string& label,
                                       const std::string& price) {
    if (seasonList) {
        seasonList->UpdatePurchaseButtonPriceText(price);
        seasonList->UpdatePurchaseButtonDesign(bought, label);
    }
    engine::Log::Info(
        Format("MissionPanel: pass button {0} {1}", bought ? "bought" : "for sale", price));
}

void MissionPanelUI::ShowSeasonRewardReceived(int32_t step, bool isNormal) {
    // A step that has no element in the track is passed over, but the receipt is still logged.
    if (seasonList && seasonList->content)
        if (SeasonalMissionRewardElementUI* element = seasonList->content->ElementOfStep(step))
            element->HandleReceivedReward(isNormal);
    engine::Log::Info(Format("MissionPanel: season step {0} {1} received", step,
                             isNormal ? "normal" : "premium"));
}

// Scripted play presses the screen's own buttons by these names; a press reaches only a shown,
// pressable button, as a finger would.
void MissionPanelUI::Offer() {
    // Everything offered in this panel's name is taken back and then offered anew, so no button of
    // a tab left or a row replaced stays behind. "mission_open" is offered even while the panel is
    // hidden, since it is the way in; the rest needs a shown panel.
    ScriptButtons::WithdrawIfPlaying(this);
    engine::WeakRef<MissionPanelUI> self = this;
    ScriptButtons::OfferIfPlaying(
        "mission_open",
        [self] {
            MissionPanelUI* panel = self.get();
            if (panel && panel->handlers_.onPanelShown) panel->handlers_.onPanelShown();
        },
        this);
    if (!IsShown()) return;
    const auto offer = [this](const std::string& name, MyButton* button) {
        // Held weakly because a button can be gone before the press: the lifetime rows are
        // destroyed whenever their list is set up again.
        ScriptButtons::OfferIfPlaying(
            name, [button = engine::WeakRef<MyButton>(button)] { PressIfShown(button.get()); },
            this);
    };
    if (toggleGroup)
        for (int tab = 0; tab < 3; ++tab)
            offer(std::string("mission_tab_") + kMissionTabNames[tab], toggleGroup->GetToggle(tab));
    offer("mission_close", closeButton);
    // Besides the tabs and the close button, only the open tab's buttons are offered, so a script
    // has to press "mission_tab_season" before a season reward.
    const int tab = CurrentTab();
    if (tab == TogglesIdx_Daily && dailyList)
        for (std::size_t i = 0; i < dailyList->rows.size(); ++i)
            if (MissionRowUI* row = dailyList->rows[i]; row && row->gameObject()->activeSelf())
                offer("mission_receive_daily_" + std::to_string(i), row->rewardBtn);
    // The rows need no null test here, as the list's Setup enters only rows it has tested. They
    // are named by category, while the daily ones are named by position.
    if (tab == TogglesIdx_Normal && normalList)
        for (const auto& [category, row] : normalList->cat2row)
            offer("mission_receive_normal_" + EnumName(category), row->rewardBtn);
    if (tab == TogglesIdx_Season && seasonList && seasonReady_) {
        if (seasonList->content)
            for (SeasonalMissionRewardElementUI* element : seasonList->content->elementUIs) {
                // Named by the step's own number and not by its place in the track: step 3 gives
                // "mission_season_normal_3" and "mission_season_premium_3".
                const std::string step = std::to_string(element->rewardData.step);
                for (SeasonalMissionItemIconControl* lane :
                     {element->normalRewardIcon, element->premiumRewardIcon}) {
                    if (!lane || !lane->itemIcon) continue;
                    offer(std::string("mission_season_") +
                              (lane == element->normalRewardIcon ? "normal_" : "premium_") + step,
                          lane->itemIcon->myButton);
                }
            }
        offer("mission_premium_pass", seasonList->purchaseButton);
    }
}

// A screen built hidden and never shown is destroyed without its destroy hook: the slot is
// cleared here as well.
MissionPanelUI::~MissionPanelUI() {
    // A panel that got its destroy hook passes here as well, so both calls can run twice for one
    // panel. The offers are filed under this pointer and must not outlast it.
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IMissionPanelUI>(this);
}

void MissionPanelUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IMissionPanelUI>(this);
}

// --- building ------------------------------------------------------------------------------

MissionPanelUI* BuildMissionPanelUI(engine::Transform* parent) {
    engine::Image* shade =
        MissionImage("MissionPanelUI", parent, {0.5f, 0.5f}, {0, 0}, {720, 1280}, kMissionShade);
    // MissionImage left this off; the shade takes part in hit testing so that taps beside the
    // window end here and not on what lies behind it.
    shade->SetRaycastTarget(true);
    engine::GameObject* root = shade->gameObject();
    auto* canvas = root->AddComponent<engine::Canvas>();
    // Without the override a nested canvas is sorted with its parent, and the order set next would
    // have no effect.
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kMissionSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<MissionPanelUI>();
    screen->canBack = true;

    engine::Transform* area = MissionImage("MissionPanelArea", root->transform(), {0.5f, 0.5f},
                                           {0, 0}, {700, 1200}, kMissionBody)
                                  ->transform();
    engine::Text* title = ListText("MissionPanelTitle", area, {0.5f, 1}, {0, -16}, {600, 56},
                                   engine::TextAnchor::MiddleCenter);
    title->SetColor(kMissionGold);
    MissionLabel(title, "mission-panel-title");

    // The tabs.
    auto* group = root->AddComponent<MyToggleGroup>();
    engine::GameObject* badges[3] = {};
    for (int i = 0; i < 3; ++i) {
        engine::Text* label = nullptr;
        // The tabs stand at x = -220, 0 and 220; at 210 wide they leave gaps of 10.
        MyButton* tab = MissionButton(kMissionTabObjects[i], area, {0.5f, 1},
                                      {-220.0f + 220.0f * static_cast<float>(i), -84}, {210, 64},
                                      kMissionTab, &label);
        MissionLabel(label, kMissionTabKeys[i]);
        // Children are drawn in the order they are made: the dark cover comes after the label and
        // before the badge, so it dims the first and not the second.
        tab->dark = MissionImage(std::string(kMissionTabObjects[i]) + "Dark", tab->transform(),
                                 {0.5f, 0.5f}, {0, 0}, {210, 64}, kMissionDark);
        badges[i] = MissionBadge(std::string(kMissionTabObjects[i]) + "Badge", tab->transform());
        // The position in `toggles` is the tab number that onClick, SelectTab and the name arrays
        // use.
        group->toggles.push_back(tab);
    }
    screen->toggleGroup = group;
    screen->seasonalMissionButton = group->toggles[2];
    screen->seasonalMissionBadge = badges[2];

    // The daily list: one row per daily mission of the table.
    engine::GameObject* daily =
        MissionRect("MissionDailyList", area, {0.5f, 1}, {0, 0}, {700, 1200});
    screen->dailyList = daily->AddComponent<MissionListUI>();
    screen->dailyList->badge = badges[0];
    engine::Transform* dailyParent = daily->transform();
    // Kept as a function because the list's Setup needs it again if no rows could be made below.
    screen->dailyList->makeRow = [dailyParent](int32_t i) {
        return MakeMissionRow("MissionDailyRow" + std::to_string(i), dailyParent,
                              kMissionListTop - kMissionRowPitch * static_cast<float>(i));
    };
    const MasterManager* master = MissionMaster();
    const std::size_t dailyCount = master ? master->dailyMissions.rows.size() : 0;
    for (std::size_t i = 0; i < dailyCount; ++i)
        screen->dailyList->rows.push_back(screen->dailyList->makeRow(static_cast<int32_t>(i)));

    // The lifetime list: rows copied from the template at set-up.
    engine::GameObject* normal =
        MissionRect("MissionNormalList", area, {0.5f, 1}, {0, 0}, {700, 1200});
    auto* normalList = normal->AddComponent<NormalMissionListUI>();
    normalList->badge = badges[1];
    normalList->rowTemplate =
        MakeMissionRow("MissionNormalRowTemplate", normal->transform(), kMissionListTop);
    engine::Transform* normalParent = normal->transform();
    // The plain pointer to the list is enough, as the function is a member of that list and goes
    // with it. The row's number is read at the call, so it counts the rows made so far; each
    // starts at the first place and is moved by Setup.
    normalList->makeRow = [normalParent, normalList]() {
        return MakeMissionRow("MissionNormalRow" + std::to_string(normalList->rows.size()),
                              normalParent, kMissionListTop);
    };
    screen->normalList = normalList;
    // The daily tab is selected at the end of this function, so the other two lists start hidden.
    normal->SetActive(false);

    // The season pass.
    engine::GameObject* season =
        MissionRect("MissionSeasonList", area, {0.5f, 1}, {0, 0}, {700, 1200});
    auto* pass = season->AddComponent<SeasonalMissionListUI>();
    const auto line = [&](const std::string& name, engine::Vector2 at, engine::Vector2 size,
                          engine::TextAnchor align) {
        return ListText(name, season->transform(), {0.5f, 1}, at, size, align);
    };
    pass->seasonNameText =
        line("MissionSeasonName", {0, -140}, {640, 44}, engine::TextAnchor::MiddleCenter);
    pass->seasonNameText->SetColor(kMissionGold);
    pass->periodOfTimeText =
        line("MissionSeasonTime", {0, -184}, {640, 34}, engine::TextAnchor::MiddleCenter);
    pass->conditionNameText =
        line("MissionSeasonCondition", {-170, -226}, {300, 34}, engine::TextAnchor::MiddleLeft);
    pass->totalProgressKeyText =
        line("MissionSeasonTotalKey", {100, -226}, {200, 34}, engine::TextAnchor::MiddleRight);
    pass->totalProgressValueText =
        line("MissionSeasonTotal", {260, -226}, {110, 34}, engine::TextAnchor::MiddleLeft);
    pass->currentStepNumText =
        line("MissionSeasonStep", {-280, -276}, {70, 44}, engine::TextAnchor::MiddleCenter);
    pass->currentStepBarFillImage =
        MissionFilledBar("MissionSeasonStepBar", season->transform(), {0.5f, 1}, {-40, -282},
                         {380, 30}, kMissionPassFill, engine::Image::FillMethod::Horizontal);
    pass->currentStepProgressText =
        line("MissionSeasonStepProgress", {-40, -282}, {370, 28}, engine::TextAnchor::MiddleCenter);
    pass->purchaseStatusImage =
        MissionSprite("MissionSeasonPassStatus", season->transform(), {0.5f, 1}, {-250, -336},
                      {150, 50}, "ui/mission/pass-non-purchase");
    pass->purchaseStatusSprite_nonPurchase = SpriteLoader::Load("ui/mission/pass-non-purchase");
    pass->purchaseStatusSprite_purchased = SpriteLoader::Load("ui/mission/pass-purchased");
    pass->purchaseButton =
        MissionButton("MissionSeasonPassBuy", season->transform(), {0.5f, 1}, {110, -320},
                      {420, 80}, kMissionTab, &pass->purchaseButtonText);
    // The label moves up by 14 to share the 80 unit high button with the price, which sits 20
    // below the middle.
    if (auto* rect = pass->purchaseButtonText->GetComponent<engine::RectTransform>())
        rect->SetAnchoredPosition({0, 14});
    pass->purchasePriceText =
        ListText("MissionSeasonPassPrice", pass->purchaseButton->transform(), {0.5f, 0.5f},
                 {0, -20}, {400, 30}, engine::TextAnchor::MiddleCenter);
    // The track: a scrolled column of steps with the progress bar behind them.
    engine::GameObject* track = MissionRect("MissionSeasonTrack", season->transform(), {0.5f, 1},
                                            {0, -410}, {kMissionRowWidth + 20, 680});
    track->AddComponent<engine::Image>()->SetColor({0, 0, 0, 0.15f});
    const ListView view = MakeListView(track, "MissionSeasonTrack");
    auto* content = track->AddComponent<SeasonalMissionRewardContent>();
    content->content = view.content;
    // Made with height 0, since its length depends on the steps of a season not known yet. It is
    // made before any step, so the steps are drawn over it.
    content->progressBarFillImage =
        MissionFilledBar("MissionSeasonTrackBar", view.content, {0.5f, 1}, {0, 0}, {20, 0},
                         kMissionPassFill, engine::Image::FillMethod::Vertical);
    content->progressBarFillImage->SetFillOrigin(1);  // fills from the top down
    // The background is the fill's parent, as MissionFilledBar nests them; both need the length
    // once the steps are known.
    content->progressBarBackImage =
        content->progressBarFillImage->transform()->parent()->GetComponent<engine::Image>();
    // Numbers the step by the elements present at the call, so the first is "MissionStep0"; the
    // number is right only if each element is added to `elementUIs` before the next is made.
    content->stepTemplate = [content](engine::Transform* at) {
        return MakeMissionStep(at, static_cast<int32_t>(content->elementUIs.size()));
    };
    pass->content = content;
    screen->seasonList = pass;
    season->SetActive(false);

    // A child of the window area and not of the season list, so it does not vanish when that list
    // is switched off. Made after the lists, it is drawn over them.
    screen->errorObject = MissionImage("MissionSeasonError", area, {0.5f, 0.5f}, {0, 0}, {600, 200},
                                       kMissionRowColour)
                              ->gameObject();
    screen->errorText = ListText("MissionSeasonErrorText", screen->errorObject->transform(),
                                 {0.5f, 0.5f}, {0, 0}, {580, 60}, engine::TextAnchor::MiddleCenter);
    screen->errorObject->SetActive(false);

    // The leaderboard and achievement buttons, and the close button.
    engine::GameObject* bottom =
        MissionRect("MissionBottomButtons", area, {0.5f, 0}, {0, 20}, {700, 80});
    // One variable receives the label of each button in turn, so a label has to be finished before
    // the next MissionButton call replaces it.
    engine::Text* label = nullptr;
    screen->leaderBoardBtn = MissionButton("MissionLeaderboard", bottom->transform(), {0, 0.5f},
                                           {20, 0}, {200, 70}, kMissionTab, &label);
    MissionLabel(label, "mission-leaderboard");
    label->SetFontSize(26);
    screen->achievementBtn = MissionButton("MissionAchievement", bottom->transform(), {0, 0.5f},
                                           {240, 0}, {200, 70}, kMissionTab, &label);
    MissionLabel(label, "mission-achievement");
    label->SetFontSize(26);
    // The platform's leaderboard and achievement views, through the game services flow.
    screen->leaderBoardBtn->onClick.AddListener([] {
        // Main is looked up at the press and not captured, so the button does not depend on when
        // Main is made or destroyed; without it, or without its use cases, the press does nothing.
        if (Main* main = engine::Object::FindObjectOfType<Main>(); main && main->useCase)
            main->useCase->viewLeaderboard.OnClickLeaderBoard();
    });
    screen->achievementBtn->onClick.AddListener([] {
        if (Main* main = engine::Object::FindObjectOfType<Main>(); main && main->useCase)
            main->useCase->viewLeaderboard.OnClickAchievement();
    });
    screen->bottomButtonsGroup = bottom;
    screen->closeButton =
        MissionButton("MissionClose", area, {1, 0}, {-20, 20}, {200, 80}, kMissionClose, &label);
    MissionLabel(label, "mission-close");
    engine::WeakRef<MissionPanelUI> self = screen;
    screen->closeButton->onClick.AddListener([self] {
        if (MissionPanelUI* panel = self.get()) panel->Hide();
    });

    // Needs all three toggles in place. The panel's Setup has not installed onClick yet, so this
    // first selection reaches no handler.
    group->Setup(0);
    root->SetActive(false);
    Screens::SetUnlessFaked<IMissionPanelUI, MissionPanelUI>(screen);
    return screen;
}

}  // namespace solvane

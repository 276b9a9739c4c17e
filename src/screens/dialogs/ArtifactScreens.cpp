/*
 * Builds and fills the artifact list, its filter panel and the detail popup. Opening the list
 * gathers the chest artifacts with the player's counts, passes them through the filter and hands
 * the scroll view a row count; the scroll view then asks for the rows by index and pooled row
 * objects are filled on demand. The filter panel is a set of toggles laid out from one slot table,
 * and closing it is what makes the list gather its contents again. The detail popup stands apart
 * from both and shows one reward by id. The builders leave all three screens inactive, and the
 * list and the detail register themselves under their interfaces until destroyed.
 */
#include "screens/dialogs/ArtifactScreens.h"

#include <algorithm>
#include <exception>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Object.h"
#include "engine/Tasks.h"
#include "engine/Template.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/Utils.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/ObjectPool.h"
#include "masterdata/ArtifactTable.h"
#include "masterdata/MasterManager.h"
#include "masterdata/RewardBase.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RewardType.h"
#include "save/PlayData.h"
#include "screens/dialogs/DeadPartsCollectionUI.h"
#include "screens/dialogs/ResultScreenParts.h"
#include "ui/HudCommon.h"
#include "ui/ItemIcons.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;
namespace rp = result_parts;

// The filter panel opens while the list is still up, so its order has to stay above the list's.
constexpr int kListSortingOrder = 82;
constexpr int kFilterSortingOrder = 83;
// The artifact detail opens from icons on every screen, the reward popups (100) and shops (110)
// among them: above them, under the questions at 120.
constexpr int kDetailSortingOrder = 117;
// Rows are 130 high, so a pitch of 140 leaves a gap of 10. The 920 high view can touch at most 8
// rows at once while scrolling, which the pool of 10 covers; a smaller pitch or a taller view
// needs that sum done again.
constexpr float kRowPitch = 140;
constexpr int kPoolRows = 10;
constexpr float kRowIconSize = 100;
constexpr float kDetailIconSize = 150;

constexpr engine::Color kRowBack{1, 1, 1, 0.06f};
constexpr engine::Color kGold{1, 0.86f, 0.45f, 1};
constexpr engine::Color kToggleBack{0.25f, 0.32f, 0.5f, 1};

// clang-format off
const std::vector<SoldierScreenRow> kListRows = {
    // name                 parent            part      anchor        position    size         colour
    {"ArtifactUI",          "",               P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"ArtifactArea",        "ArtifactUI",     P::Panel, {0.5f, 0.5f}, {0, 0},     {700, 1200}, rp::kBody},
    {"ArtifactTitle",       "ArtifactArea",   P::Text,  {0.5f, 1},    {0, -20},   {640, 56},   kGold},
    {"ArtifactRate",        "ArtifactArea",   P::Text,  {0.5f, 1},    {0, -80},   {640, 44},   rp::kWhite},
    {"ArtifactList",        "ArtifactArea",   P::Group, {0.5f, 1},    {0, -140},  {680, 920},  rp::kClear},
    {"ArtifactListContent", "ArtifactList",   P::Group, {0.5f, 1},    {0, 0},     {680, 920},  rp::kClear},
    {"ArtifactFilterButton","ArtifactArea",   P::Panel, {0, 0},       {40, 30},   {190, 80},   kToggleBack},
    {"ArtifactFilterText",  "ArtifactFilterButton", P::Text, {0.5f, 0.5f}, {0, 0}, {180, 70}, rp::kWhite},
    {"ArtifactPartsButton", "ArtifactArea",   P::Panel, {0.5f, 0},    {0, 30},    {190, 80},   kToggleBack},
    {"ArtifactPartsText",   "ArtifactPartsButton", P::Text, {0.5f, 0.5f}, {0, 0}, {180, 70},  rp::kWhite},
    {"ArtifactClose",       "ArtifactArea",   P::Panel, {1, 0},       {-40, 30},  {190, 80},   rp::kGrey},
    {"ArtifactCloseText",   "ArtifactClose",  P::Text,  {0.5f, 0.5f}, {0, 0},     {180, 70},   rp::kWhite},
};

// Across the row: 14 of margin, 100 of icon and 16 of gap give the 130 where the texts start, and
// 130 + 516 + 14 makes up the row's 660. Changing the icon size means moving the texts too. The
// names are the keys BuildArtifactRow looks the parts up by.
const std::vector<SoldierScreenRow> kRowRows = {
    {"ArtifactRow",         "",               P::Panel, {0.5f, 1},    {0, 0},     {660, 130},  kRowBack},
    {"ArtifactRowIcon",     "ArtifactRow",    P::Group, {0, 0.5f},    {14, 0},    {100, 100},  rp::kClear},
    {"ArtifactRowName",     "ArtifactRow",    P::Text,  {0, 1},       {130, -8},  {380, 44},   kGold},
    {"ArtifactRowLv",       "ArtifactRow",    P::Text,  {1, 1},       {-14, -8},  {130, 44},   rp::kWhite},
    {"ArtifactRowDesc",     "ArtifactRow",    P::Text,  {0, 0},       {130, 8},   {516, 70},   rp::kWhite},
};

// Holds just the fixed parts. The group labels and toggles are created in BuildFilter from the
// slot table, in the space between the title and the close button.
const std::vector<SoldierScreenRow> kFilterRows = {
    {"ArtifactFilterUI",    "",               P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"ArtifactFilterArea",  "ArtifactFilterUI", P::Panel, {0.5f, 0.5f}, {0, 0},   {700, 1180}, rp::kBody},
    {"ArtifactFilterTitle", "ArtifactFilterArea", P::Text, {0.5f, 1}, {0, -20},   {640, 56},   kGold},
    {"ArtifactFilterClose", "ArtifactFilterArea", P::Panel, {0.5f, 0}, {0, 30},   {280, 80},   rp::kOk},
    {"ArtifactFilterCloseText", "ArtifactFilterClose", P::Text, {0.5f, 0.5f}, {0, 0}, {270, 70}, rp::kWhite},
};

// The parts stack down from the area's top: the icon ends at 124 + 150 = 274, the description runs
// from 290 to 440 and the note from 450 to 560. The OK button's top edge is at 720 - 110 = 610, so
// 50 are left for longer texts.
const std::vector<SoldierScreenRow> kDetailRows = {
    {"ArtifactDetailUI",    "",               P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, rp::kShade},
    {"ArtifactDetailArea",  "ArtifactDetailUI", P::Panel, {0.5f, 0.5f}, {0, 0},   {600, 720},  rp::kBody},
    {"ArtifactDetailName",  "ArtifactDetailArea", P::Text, {0.5f, 1}, {0, -24},   {560, 50},   kGold},
    {"ArtifactDetailRarity","ArtifactDetailArea", P::Text, {0.5f, 1}, {0, -76},   {560, 40},   rp::kWhite},
    {"ArtifactDetailIcon",  "ArtifactDetailArea", P::Group, {0.5f, 1}, {0, -124}, {150, 150},  rp::kClear},
    {"ArtifactDetailDesc",  "ArtifactDetailArea", P::Text, {0.5f, 1}, {0, -290},  {540, 150},  rp::kWhite},
    {"ArtifactDetailNote",  "ArtifactDetailArea", P::Text, {0.5f, 1}, {0, -450},  {540, 110},  rp::kGrey},
    {"ArtifactDetailOk",    "ArtifactDetailArea", P::Panel, {0.5f, 0}, {0, 30},   {240, 80},   rp::kOk},
    {"ArtifactDetailOkText","ArtifactDetailOk", P::Text, {0.5f, 0.5f}, {0, 0},    {230, 70},   rp::kWhite},
};
// clang-format on

// The filter panel's grid: a group label, then its toggles four to a line.
constexpr float kGroupTop = -96;
// The toggles start this height plus 8 below the top of their group's label.
constexpr float kGroupLabelHeight = 44;
constexpr float kToggleWidth = 150;
constexpr float kToggleHeight = 64;
// The pitches leave 12 between toggles both ways. Four to a line end at 30 + 3 * 162 + 150 = 666,
// inside the area's width of 700; a fifth would stick out.
constexpr float kTogglePitchX = 162;
constexpr float kTogglePitchY = 76;
// With 28 toggles the groups take 1, 2, 2, 2 and 2 lines. From the top at 96, five labels of 52
// and nine lines of 76 put the last toggle's lower edge at 1028, and the close button begins at
// 1070. One more line would end at 1104 and overlap the button.
constexpr int kTogglesPerLine = 4;

// Indexed by Slot::group, so the order must match the group numbers 0 to 4 in the slot table. A
// new group needs its key here as well, because BuildFilter reads the array without a range check.
const char* const kGroupKeys[5] = {"artifact-filter-count", "artifact-filter-rarity",
                                   "artifact-filter-category", "artifact-filter-target",
                                   "artifact-filter-mode"};

// Walks the whole table and returns the first match. Null means that the master data is not there
// or that no artifact has the key; the caller has to handle both.
const ArtifactMaster* FindArtifactByKey(const std::string& key) {
    const MasterManager* master = Mgr::MasterOrNull();
    if (!master) return nullptr;
    for (const ArtifactMaster* artifact : master->allArtifacts)
        if (artifact && artifact->key == key) return artifact;
    return nullptr;
}

// The name must belong to a Text row of the table the objects were built from, since the component
// is used without a null check.
engine::Text* LeftText(const SoldierScreenObjects& objects, const char* name) {
    auto* text = rp::Object(objects, name)->GetComponent<engine::Text>();
    text->SetAlignment(engine::TextAnchor::MiddleLeft);
    return text;
}

}  // namespace

// --- a toggle ---

void ArtifactFilterUIToggle::Init() {
    // Clearing first lets Init run again without a press flipping the toggle twice, which would
    // look like no press at all.
    if (_button) {
        _button->onClick.RemoveAllListeners();
        _button->onClick.AddListener([this] { OnClick(); });
    }
    // Paints the starting state. Listeners subscribed before Init hear of it too; during
    // BuildFilter there are none yet, so there it only sets the tints.
    OnToggleChanged(true);
}

void ArtifactFilterUIToggle::OnClick() {
    // Each direction has its own permission, asked for the state the toggle is leaving. A toggle
    // that is on with _canToOffByClick false ignores the press, with no tint change and no
    // callback. ForceSetIsOn does not ask either permission, so code can still clear such a
    // toggle.
    if (_isOn ? !_canToOffByClick : !_canToOnByClick) return;
    _isOn = !_isOn;
    OnToggleChanged(true);
}

void ArtifactFilterUIToggle::OnToggleChanged(bool useCallBack) {
    // Tinting comes before the callback check, so a silent change still looks right on screen.
    for (engine::Graphic* graphic : _graphics)
        if (graphic) graphic->SetColor(_isOn ? kOnTint : kOffTint);
    if (!useCallBack) return;
    // A listener may flip other toggles (the group's off toggle clears the rest); the copy keeps
    // the walk safe if one subscribes meanwhile.
    const std::vector<std::function<void(bool)>> listeners = _onToggleChangedEvent;
    // The first listener that throws ends the walk, so those after it miss this change, and all
    // subscriptions are dropped. The toggle itself has already flipped and been tinted, and later
    // presses go on doing that without telling anyone until something subscribes again.
    try {
        for (const auto& listener : listeners)
            if (listener) listener(_isOn);
    } catch (const std::exception& e) {
        engine::Log::ErrorF("ArtifactFilterUIToggle {}: a listener failed: {}", name(), e.what());
        _onToggleChangedEvent.clear();
    }
}

// The listener is not told the current state, just later changes, and subscribing the same one
// twice calls it twice. It is kept for later presses, so whatever it captures must still be alive
// then.
void ArtifactFilterUIToggle::Subscribe(std::function<void(bool)> callBack) {
    _onToggleChangedEvent.push_back(std::move(callBack));
}

void ArtifactFilterUIToggle::ForceSetIsOn(bool isOn, bool useCallBack) {
    // Setting the state it already has does nothing, not even a callback. That stops the echo when
    // listeners set each other's toggles: the second call finds nothing to change and returns.
    if (_isOn == isOn) return;
    _isOn = isOn;
    OnToggleChanged(useCallBack);
}

// --- the filter panel ---

const std::array<ArtifactFilterUI::Slot, 28>& ArtifactFilterUI::Slots() {
    using F = ArtifactFilterUI;
    // One table drives the lookup by name, the reset and the layout. Slots of a group must stay
    // together, because BuildFilter starts a new label whenever the group number changes. The last
    // field marks the toggle that is on after a reset, one per group. The name is also the
    // object's name and the end of its text key, so renaming a slot needs a new text, and adding
    // one needs the array size raised.
    static const std::array<Slot, 28> slots{{
        {"countOffToggle", &F::countOffToggle, 0, true},
        {"count0Toggle", &F::count0Toggle, 0, false},
        {"countAnyToggle", &F::countAnyToggle, 0, false},
        {"countCompletedToggle", &F::countCompletedToggle, 0, false},
        {"rairOffToggle", &F::rairOffToggle, 1, true},
        {"rair3Toggle", &F::rair3Toggle, 1, false},
        {"rair4Toggle", &F::rair4Toggle, 1, false},
        {"rair5Toggle", &F::rair5Toggle, 1, false},
        {"rair6Toggle", &F::rair6Toggle, 1, false},
        {"categoryOffToggle", &F::categoryOffToggle, 2, true},
        {"categoryStatusToggle", &F::categoryStatusToggle, 2, false},
        {"categoryTapToggle", &F::categoryTapToggle, 2, false},
        {"categoryCurrencyToggle", &F::categoryCurrencyToggle, 2, false},
        {"categoryTreasureToggle", &F::categoryTreasureToggle, 2, false},
        {"categorySkillToggle", &F::categorySkillToggle, 2, false},
        {"categoryOthersToggle", &F::categoryOthersToggle, 2, false},
        {"targetOffToggle", &F::targetOffToggle, 3, true},
        {"targetAllToggle", &F::targetAllToggle, 3, false},
        {"targetSoldierToggle", &F::targetSoldierToggle, 3, false},
        {"targetArcherToggle", &F::targetArcherToggle, 3, false},
        {"targetSorcererToggle", &F::targetSorcererToggle, 3, false},
        {"targetNoneToggle", &F::targetNoneToggle, 3, false},
        {"modeOffToggle", &F::modeOffToggle, 4, true},
        {"modeNormalToggle", &F::modeNormalToggle, 4, false},
        {"modeHardToggle", &F::modeHardToggle, 4, false},
        {"modeEventToggle", &F::modeEventToggle, 4, false},
        {"modeSecretToggle", &F::modeSecretToggle, 4, false},
        {"modeNoneToggle", &F::modeNoneToggle, 4, false},
    }};
    return slots;
}

// The name must match exactly. Null is returned for an unknown name and also for a slot whose
// toggle has not been built.
IArtifactFilterUIToggle* ArtifactFilterUI::toggle(const char* name) {
    for (const Slot& slot : Slots())
        if (std::string_view(slot.name) == name) return this->*slot.member;
    return nullptr;
}

// Turns on each group's off toggle and clears the rest. It is silent, so no listener reacts to a
// group that is half reset; whoever keeps filter state from the callbacks has to reset that state
// separately.
void ArtifactFilterUI::ResetToggle() {
    for (const Slot& slot : Slots())
        if (ArtifactFilterUIToggle* t = this->*slot.member) t->ForceSetIsOn(slot.off, false);
}

// --- a row ---

void ArtifactRowUI::Start() {
    // Rows with startSetup fill themselves from artifactKey. The list's rows get their content
    // through ProvideData instead.
    if (!startSetup) return;
    const ArtifactMaster* artifact = FindArtifactByKey(artifactKey);
    if (!artifact) {
        engine::Log::WarningF("ArtifactRowUI: no artifact \"{}\"", artifactKey);
        return;
    }
    const PlayData* play = hud::CurrentPlay();
    // Without play data the row shows level 1. A next level above the top is held there: with a
    // maxLevel of 10, a next level of 11 shows as 10.
    const int32_t next = play ? play->NextLevel(artifact->rewardId) : 1;
    UpdateUI(*artifact, std::min(next, artifact->maxLevel), false);
}

void ArtifactRowUI::UpdateUI(const ArtifactMaster& artifact, int32_t currentLv, bool forLevelUp) {
    // A row shown again as it was (scrolled back, the list set up anew) keeps its texts and icon.
    const LocalizationManager* local = Mgr::LocalOrNull();
    // Without a localization manager the last language counts as current, so its absence alone
    // does not force the row to be filled again.
    const std::string& language = local ? local->usingLangCode() : shownLanguage_;
    // These four values are everything the shortcut compares, the artifact by address. Anything
    // new that affects the texts or the icon must be added here and stored below, or a reused row
    // keeps its old content.
    if (master == &artifact && shownLevel_ == currentLv && shownForLevelUp_ == forLevelUp &&
        language == shownLanguage_)
        return;
    master = &artifact;
    shownLevel_ = currentLv;
    shownForLevelUp_ = forLevelUp;
    shownLanguage_ = language;
    bool greyed = false;
    // Here currentLv is the level before the step: 3 gives the description of going from 3 to 4
    // and the level text of 4. The sum is not capped, so callers pass a level below the maximum.
    // Level 0 still shows the real name in this mode.
    if (forLevelUp) {
        hud::SetText(nameText, hud::Localized(artifact.nameKey()));
        hud::SetText(descText, artifact.GetLevelUpDesc(currentLv, currentLv + 1));
        hud::SetText(lvText, Utils::GetEquipLevelText(currentLv + 1, artifact.maxLevel));
    } else {
        // Level 0 means not owned: name and description are replaced by the unknown texts and the
        // icon is greyed. The level text is written either way, so it reads as level 0 there.
        if (currentLv > 0) {
            hud::SetText(nameText, hud::Localized(artifact.nameKey()));
            hud::SetText(descText, artifact.GetDesc(currentLv));
        } else {
            hud::SetText(nameText, hud::Localized("artifact-unknown-name"));
            hud::SetText(descText, hud::Localized("artifact-unknown-desc"));
            greyed = true;
        }
        hud::SetText(lvText, Utils::GetEquipLevelText(currentLv, artifact.maxLevel));
    }
    if (icon) icon->Setup(&artifact, std::string(), true, greyed, false);
}

// Creates an empty row; its texts and icon come with the first UpdateUI. The parent may be null,
// as the pool's template builds its rows that way.
ArtifactRowUI* BuildArtifactRow(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kRowRows, parent);
    engine::GameObject* root = rp::Object(objects, "ArtifactRow");
    auto* row = root->AddComponent<ArtifactRowUI>();
    row->nameText = LeftText(objects, "ArtifactRowName");
    row->lvText = rp::Object(objects, "ArtifactRowLv")->GetComponent<engine::Text>();
    row->lvText->SetAlignment(engine::TextAnchor::MiddleRight);
    row->descText = rp::Object(objects, "ArtifactRowDesc")->GetComponent<engine::Text>();
    row->descText->SetAlignment(engine::TextAnchor::UpperLeft);
    row->icon = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(kRowIconSize), rp::Object(objects, "ArtifactRowIcon")->transform());
    return row;
}

// --- the list ---

float ArtifactUI::CompleteRate(int32_t owned, int32_t total) {
    // A table without visible chest artifacts would divide by zero.
    if (total <= 0) return 0;
    // The casts come before the division because whole numbers would drop the fraction: 1 of 4
    // gives 25 here, while 1 / 4 in integers is 0.
    return static_cast<float>(owned) / static_cast<float>(total) * 100.0f;
}

// A null filter is allowed and means that everything passes. The pointer is kept without ownership
// and used again on each refill and on closing, so the filter has to outlive that use. Calling
// this again replaces the button's listener instead of adding a second.
void ArtifactUI::Setup(UseCase_ArtifactFilter* filter) {
    artifactFilter = filter;
    if (!_filterButton) return;
    _filterButton->onClick.RemoveAllListeners();
    _filterButton->onClick.AddListener([this] { OpenFilterAsync().Forget(); });
}

void ArtifactUI::OpenPartsCollection() {
    // The collection is a screen of its own in the scene; the list finds it on the first press.
    if (!partsCollectionUI)
        partsCollectionUI =
            engine::Object::FindObjectOfType<DeadPartsCollectionUI>(/*includeInactive=*/true);
    // If the search found nothing the press has no effect, and the next press searches again.
    if (partsCollectionUI) partsCollectionUI->Show();
}

engine::Task<> ArtifactUI::OpenFilterAsync() {
    if (!artifactFilterUI) co_return;
    ArtifactFilterUI* panel = artifactFilterUI;
    panel->Show();
    const std::function<bool()> shown = [panel] { return panel->IsShown(); };
    // The list is left alone while the panel is up and gathered once after it hides, however many
    // toggles were pressed. Any way of hiding the panel ends the wait, the close button among
    // them.
    co_await engine::Tasks::WaitWhile(shown);
    SetUpContents(true);
}

void ArtifactUI::SetUpContents(bool isFilter) {
    // Rebuilt from scratch on each call in two passes, so owned artifacts come first and the
    // others after them, each part in the order of the master table.
    rowIdxToArtifactDictionary.clear();
    const MasterManager* master = Mgr::MasterOrNull();
    const PlayData* play = hud::CurrentPlay();
    int32_t owned = 0;
    if (master) {
        // The first pass keeps each count, so the second looks none up again.
        counts_.resize(master->chestArtifacts.size());
        for (std::size_t i = 0; i < master->chestArtifacts.size(); ++i) {
            const ArtifactMaster* artifact = master->chestArtifacts[i];
            // A null entry or missing play data counts as 0, so the check below also keeps null
            // entries away from the filter.
            const int32_t n = artifact && play ? play->GetSize(artifact->rewardId) : 0;
            counts_[i] = n;
            if (n < 1) continue;
            // Counted before the filter is asked, so the completion line stays the same whatever
            // the filter hides.
            ++owned;
            if (!artifactFilter || artifactFilter->CanShow(*artifact, n))
                rowIdxToArtifactDictionary.emplace_back(artifact, n);
        }
        for (std::size_t i = 0; i < master->chestArtifacts.size(); ++i) {
            const ArtifactMaster* artifact = master->chestArtifacts[i];
            // The null check is needed again here, because a null entry was stored with count 0.
            // Artifacts marked HiddenIfNotOwned appear only through the first pass, once the
            // player has one.
            if (!artifact || counts_[i] >= 1 ||
                artifact->visibleType == ItemVisibleType::HiddenIfNotOwned)
                continue;
            if (!artifactFilter || artifactFilter->CanShow(*artifact, 0))
                rowIdxToArtifactDictionary.emplace_back(artifact, 0);
        }
    }
    ownedCount = owned;
    totalCount = master ? master->VisibleTotalCountOfChestArtifacts() : 0;
    completeRate = CompleteRate(owned, totalCount);
    hud::SetText(completeRateTextUI,
                 hud::LocalizedFormat("artifact-size-and-rate", {owned, totalCount, completeRate}));
    // The counts and the completion text above are set even when there is no scroll view.
    if (!loopScrollUI) return;
    // The scroll view keeps this callback and asks for rows by index later, so the indexes it uses
    // refer to the vector as filled by the latest call.
    loopScrollUI->SetUp(static_cast<int32_t>(rowIdxToArtifactDictionary.size()),
                        [this](engine::Transform* row, int32_t idx) { ProvideData(row, idx); });
    // Despite its name, isFirstView is false until the first opening has finished and true from
    // then on. So a filter change and everything up to that point redraw, and later openings
    // refresh.
    if (isFilter || !isFirstView)
        loopScrollUI->ReDraw();
    else
        loopScrollUI->Refresh();
}

void ArtifactUI::ProvideData(engine::Transform* contentTransform, int32_t idx) {
    // An index outside the current contents leaves the row as it is. This matters because the
    // vector is cleared and refilled before the scroll view hears of the new size.
    if (!contentTransform || idx < 0 ||
        static_cast<std::size_t>(idx) >= rowIdxToArtifactDictionary.size())
        return;
    auto* row = contentTransform->GetComponent<ArtifactRowUI>();
    if (!row) return;
    const auto& [artifact, count] = rowIdxToArtifactDictionary[static_cast<std::size_t>(idx)];
    // Row objects are reused for other indexes while scrolling, so the name is set each time to
    // keep the hierarchy readable.
    row->gameObject()->SetName("ArtifactRow" + std::to_string(idx));
    // The owned count serves as the level: three copies show level 3, and 0 gives the greyed
    // unknown row.
    row->UpdateUI(*artifact, count, false);
}

void ArtifactUI::OnAfterShown() {
    SetUpContents(false);
    if (!isFirstView) {
        // The flag is set last, so the SetUpContents call above still takes its redraw branch on
        // the first opening.
        if (loopScrollUI) loopScrollUI->ReDraw();
        isFirstView = true;
    }
}

ArtifactUI::~ArtifactUI() {
    // Undoes the registration made in BuildArtifactScreens, so that nobody is handed a destroyed
    // screen.
    Screens::Clear<IArtifactUI>(this);
}

void ArtifactUI::OnBeforeDeactivated() {
    // Every opening starts unfiltered.
    if (artifactFilter) artifactFilter->ResetFilter();
    // Has to follow the reset, or the rows would still be the filtered ones. Filling now also
    // means the next opening starts with the full list, since OnAfterShown runs only once the
    // screen is up.
    SetUpContents(false);
}

// --- the detail ---

void ArtifactDetailUI::UpdateUI(int32_t rewardId, std::optional<int32_t> inNewLevel) {
    const MasterManager* master = Mgr::MasterOrNull();
    const RewardBase* reward = master ? master->FindRewardById(rewardId) : nullptr;
    // An unknown id, or missing master data, leaves the popup's earlier content untouched.
    if (!reward) {
        engine::Log::WarningF("ArtifactDetailUI: no reward {}", rewardId);
        return;
    }
    // Doubles as the mark of a reward that has levels. Artifacts and soldier abilities set it
    // through their own classes; the base class is not asked for a maximum.
    std::optional<int32_t> maxLevel;
    if (const auto* artifact = dynamic_cast<const ArtifactMaster*>(reward))
        maxLevel = artifact->MaxLevel();
    else if (const auto* ability = dynamic_cast<const SoldierAbilityMaster*>(reward))
        maxLevel = ability->MaxLevel();
    if (maxLevel) {
        // A level passed in wins over the player's own, even when it is 0. A level of -1 from
        // either source becomes 0 before it reaches the level text and the description.
        int32_t level = inNewLevel ? *inNewLevel : Utils::GetEquipLevel(rewardId, nullptr);
        if (level == -1) level = 0;
        hud::SetText(nameTextUI, reward->name() + " " + Utils::GetEquipLevelText(level, *maxLevel));
        // Localized in two steps: the rarity's own coloured name first, which is then placed into
        // the "chest-rarity" sentence.
        hud::SetText(
            rarityTextUI,
            hud::LocalizedFormat(
                "chest-rarity",
                {hud::Localized(RarityTypeExtensions::ColoredLocalizeKey(reward->rarityType))}));
        hud::SetText(descTextUI, reward->GetDesc(level));
        if (itemIcon) itemIcon->Setup(reward, std::string(), false, false, false);
    }
    switch (reward->rewardType) {
        case RewardType::Artifact:
            hud::SetText(annotationTextUI, hud::Localized("chest-artifact-annotation"));
            break;
        case RewardType::SoldierAbility:
        case RewardType::UniqueSoldierAbility:
            hud::SetText(annotationTextUI, hud::Localized("ability-annotation"));
            break;
        default:
            break;
    }
    engine::Log::InfoF("ArtifactDetailUI: {} {}", rewardId, nameTextUI ? nameTextUI->text() : "");
}

ArtifactDetailUI::~ArtifactDetailUI() {
    Screens::Clear<IArtifactDetailUI>(this);
}

// --- building ---

namespace {

ArtifactFilterUI* BuildFilter(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kFilterRows, parent);
    engine::GameObject* root = rp::Object(objects, "ArtifactFilterUI");
    // The shade covers the whole screen and takes the presses, so they do not reach the list
    // behind it.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kFilterSortingOrder);
    auto* panel = root->AddComponent<ArtifactFilterUI>();
    rp::FixedLabel(objects, "ArtifactFilterTitle", "artifact-filter-title");
    rp::FixedLabel(objects, "ArtifactFilterCloseText", "artifact-filter-close");
    panel->closeButton = rp::Button(objects, "ArtifactFilterClose");
    // Hiding the panel is also the signal OpenFilterAsync waits for before it refills the list.
    panel->closeButton->onClick.AddListener([panel] { panel->Hide(); });

    engine::Transform* area = rp::Object(objects, "ArtifactFilterArea")->transform();
    // The top of the next thing to place, measured from the area's upper left corner and growing
    // more negative downwards. Within a group it stays at the first line of toggles.
    float y = kGroupTop;
    int inGroup = 0;
    // No slot has this number, so the first slot opens group 0, and the check below skips moving
    // down past a group that does not exist.
    int group = -1;
    for (const ArtifactFilterUI::Slot& slot : ArtifactFilterUI::Slots()) {
        if (slot.group != group) {
            // Moves past the finished group's lines, rounding up: 7 toggles give (7 + 3) / 4 = 2
            // lines, so 152 down, while 4 give 7 / 4 = 1 line, so 76.
            if (group >= 0)
                y -= kTogglePitchY *
                     static_cast<float>((inGroup + kTogglesPerLine - 1) / kTogglesPerLine);
            group = slot.group;
            inGroup = 0;
            auto* label = engine::GameObject::Create(
                std::string("ArtifactFilterGroup") + std::to_string(group), area);
            hud::AnchoredRect(label, {0, 1}, {30, y}, {640, kGroupLabelHeight});
            auto* text = label->AddComponent<engine::Text>();
            text->SetAlignment(engine::TextAnchor::MiddleLeft);
            text->SetColor(kGold);
            text->gameObject()->AddComponent<LocalizedText>()->key = kGroupKeys[group];
            y -= kGroupLabelHeight + 8;
        }
        auto* go = engine::GameObject::Create(slot.name, area);
        hud::AnchoredRect(go, {0, 1},
                          {30 + static_cast<float>(inGroup % kTogglesPerLine) * kTogglePitchX,
                           y - static_cast<float>(inGroup / kTogglesPerLine) * kTogglePitchY},
                          {kToggleWidth, kToggleHeight});
        auto* image = go->AddComponent<engine::Image>();
        image->SetColor(kToggleBack);
        auto* labelGo =
            engine::GameObject::Create(std::string(slot.name) + "Text", go->transform());
        hud::AnchoredRect(labelGo, {0.5f, 0.5f}, {0, 0}, {kToggleWidth - 8, kToggleHeight - 8});
        auto* text = labelGo->AddComponent<engine::Text>();
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->gameObject()->AddComponent<LocalizedText>()->key =
            std::string("artifact-filter-") + slot.name;
        // The state tints the label and a bar under it; the back keeps its colour, so the label
        // stays readable either way.
        auto* markGo = engine::GameObject::Create(std::string(slot.name) + "Mark", go->transform());
        hud::AnchoredRect(markGo, {0.5f, 0}, {0, 4}, {kToggleWidth - 24, 6});
        auto* mark = markGo->AddComponent<engine::Image>();
        mark->SetRaycastTarget(false);
        auto* toggle = go->AddComponent<ArtifactFilterUIToggle>();
        toggle->_button = MakeImageButton(go);
        toggle->_graphics = {mark, text};
        // The off toggle stands for "no restriction": pressing it again cannot clear it.
        toggle->_canToOffByClick = !slot.off;
        // Comes after the button, the graphics and the click rule are set, because it wires the
        // button and tints the graphics it finds at that moment.
        toggle->Init();
        // Stores the toggle in the panel's field named by the slot; the lookup and the reset find
        // it through the same member pointer.
        panel->*slot.member = toggle;
        ++inGroup;
    }
    panel->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    return panel;
}

ArtifactDetailUI* BuildDetail(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kDetailRows, parent);
    engine::GameObject* root = rp::Object(objects, "ArtifactDetailUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kDetailSortingOrder);
    auto* detail = root->AddComponent<ArtifactDetailUI>();
    detail->nameTextUI = rp::CentredText(objects, "ArtifactDetailName");
    detail->rarityTextUI = rp::CentredText(objects, "ArtifactDetailRarity");
    detail->descTextUI = rp::CentredText(objects, "ArtifactDetailDesc");
    // Replaces the centring, so that short and long descriptions begin at the same height under
    // the icon.
    detail->descTextUI->SetAlignment(engine::TextAnchor::UpperCenter);
    detail->annotationTextUI = rp::CentredText(objects, "ArtifactDetailNote");
    detail->annotationTextUI->SetAlignment(engine::TextAnchor::UpperCenter);
    detail->itemIcon = engine::Object::Instantiate<ItemIconUI>(
        ItemIconTemplate(kDetailIconSize), rp::Object(objects, "ArtifactDetailIcon")->transform());
    rp::FixedLabel(objects, "ArtifactDetailOkText", "artifact-detail-ok");
    detail->okBtn = rp::Button(objects, "ArtifactDetailOk");
    detail->okBtn->onClick.AddListener([detail] { detail->Hide(); });
    detail->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    // The detail is reached through this interface, whichever screen the icon was pressed on. The
    // filter panel is not registered, as the list holds it directly.
    Screens::SetUnlessFaked<IArtifactDetailUI>(detail);
    return detail;
}

}  // namespace

ArtifactScreens BuildArtifactScreens(engine::Transform* parent, UseCase_ArtifactFilter* filter) {
    ArtifactScreens screens;
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kListRows, parent);
    engine::GameObject* root = rp::Object(objects, "ArtifactUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    rp::OwnLayer(root, kListSortingOrder);
    auto* list = root->AddComponent<ArtifactUI>();
    list->showAnimationSecs = 0.2f;
    list->hideAnimationSecs = 0.2f;
    rp::FixedLabel(objects, "ArtifactTitle", "artifact-title");
    list->completeRateTextUI = rp::CentredText(objects, "ArtifactRate");
    rp::FixedLabel(objects, "ArtifactFilterText", "artifact-filter-button");
    rp::FixedLabel(objects, "ArtifactCloseText", "cancel");
    list->_filterButton = rp::Button(objects, "ArtifactFilterButton");
    rp::FixedLabel(objects, "ArtifactPartsText", "artifact-parts-button");
    list->_partsButton = rp::Button(objects, "ArtifactPartsButton");
    list->_partsButton->onClick.AddListener([list] { list->OpenPartsCollection(); });
    list->closeButton = rp::Button(objects, "ArtifactClose");
    list->closeButton->onClick.AddListener([list] { list->Hide(); });

    // The list: a scroll view over pooled rows, clipped at its edges.
    engine::GameObject* view = rp::Object(objects, "ArtifactList");
    auto* scroll = view->AddComponent<engine::ScrollRect>();
    // The view is its own viewport; just the content object below it moves, and only up and down.
    scroll->SetViewport(view->GetComponent<engine::RectTransform>());
    scroll->SetContent(
        rp::Object(objects, "ArtifactListContent")->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    auto* backing = view->AddComponent<engine::Image>();
    // The mask added next takes its shape from this image, so the image has to exist, but at an
    // alpha of 0.01 it cannot be seen.
    backing->SetColor({0, 0, 0, 0.01f});
    view->AddComponent<engine::Mask>();
    auto* loop = view->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kRowPitch;
    auto* poolGo = engine::GameObject::Create("ArtifactRowPool", root->transform());
    // Kept inactive while its fields are set, so that the pool does not start up with no size or
    // template. It is switched on again once both are in place.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->poolSize = kPoolRows;
    pool->dynamicScale = true;
    pool->template_ =
        engine::Template("ArtifactRow", [] { return BuildArtifactRow(nullptr)->gameObject(); });
    poolGo->SetActive(true);
    auto* loopUI = view->AddComponent<LoopScrollUI>();
    loopUI->loopScrollRect = loop;
    loopUI->rowObjectPool = pool;
    list->loopScrollUI = loopUI;

    // Both are placed beside the list under the same parent, not inside it, so the detail can open
    // while the list is hidden.
    screens.filter = BuildFilter(parent);
    screens.detail = BuildDetail(parent);
    list->artifactFilterUI = screens.filter;
    // The filter needs the panel to read and reset its toggles, so this waits until BuildFilter
    // has returned.
    if (filter) filter->ui = screens.filter;
    list->Setup(filter);
    // The base class has to be named: the list's own Setup takes a filter pointer, and a plain
    // Setup(nullptr) would call that one and drop the filter set just above.
    list->OverlayUI::Setup(nullptr);
    root->SetActive(false);
    Screens::SetUnlessFaked<IArtifactUI>(list);
    screens.list = list;
    return screens;
}

}  // namespace solvane

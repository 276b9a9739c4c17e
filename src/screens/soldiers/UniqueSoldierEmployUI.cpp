/*
 * Builds and runs a three-panel carousel from which one recruited soldier is chosen. The builder
 * creates the objects, wires the arrows, registers the screen and leaves it hidden; Setup then
 * connects the caller's callbacks, and UpdateUI copies the candidates in and has Refill spread
 * them over the panels. Two numbers hold the turn: shiftOffset decides which candidate a slot
 * shows, and selectedIndex names the candidate in the middle. They must change together so that
 * selectedIndex stays equal to (1 + shiftOffset) mod 3. The arrows, the script buttons and the
 * unattended timer all work through that pair, and the three action buttons hand selectedIndex to
 * their callbacks.
 */
#include "screens/soldiers/UniqueSoldierEmployUI.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Transform.h"
#include "engine/tween/TweenShortcuts.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "masterdata/MasterManager.h"
#include "masterdata/MasterText.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/types/RarityType.h"
#include "masterdata/types/RecruitHumanType.h"
#include "presentation/CharaAnimation.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/StatusRadarUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "ui/HudCommon.h"
#include "ui/InputWidgets.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the recruit screen (75), under the welcome screen (82) and the bar's white cover (85).
constexpr int kEmploySortingOrder = 80;
// Icons made per panel; abilities past this count have no place to appear in.
constexpr int kEmployAbilityIcons = 3;
// The star group is 180 wide and the stars stand 30 apart, so six fill it; a change here needs a
// new width or spacing.
constexpr int kEmployStars = 6;
// The figures stand in screen pixels: a unit of the flip book is this many pixels.
constexpr float kEmployFigureScale = 220;

constexpr engine::Color kEmployShade{0.02f, 0.02f, 0.05f, 0.94f};
constexpr engine::Color kEmployTitle{1, 0.85f, 0.4f, 1};
constexpr engine::Color kEmploySlotColour{0.14f, 0.15f, 0.22f, 0.95f};
// Replaces the ordinary panel colour for slot 1, so the candidate the buttons act on stands out.
constexpr engine::Color kEmployMiddle{0.22f, 0.24f, 0.36f, 1};
constexpr engine::Color kEmployText{1, 1, 1, 1};
constexpr engine::Color kEmployAge{0.8f, 0.85f, 0.95f, 1};
constexpr engine::Color kEmployStar{1, 0.85f, 0.3f, 1};
constexpr engine::Color kEmployImmortal{0.9f, 0.3f, 0.9f, 1};
constexpr engine::Color kEmployArrow{0.4f, 0.45f, 0.6f, 1};
constexpr engine::Color kEmployGreen{0.24f, 0.6f, 0.32f, 1};
constexpr engine::Color kEmployDetail{0.25f, 0.45f, 0.75f, 1};

// The fighter type's mark (Soldier, Archer, Sorcerer) and the origin's (Normal .. Genius).
constexpr std::pair<FighterType, engine::Color> kEmployFighterColours[] = {
    {FighterType::Soldier, {0.85f, 0.35f, 0.3f, 1}},
    {FighterType::Archer, {0.35f, 0.75f, 0.35f, 1}},
    {FighterType::Sorcerer, {0.4f, 0.5f, 0.95f, 1}},
};
// Indexed by the integer value of the soldier's human type, so the order here must follow that
// enum.
constexpr engine::Color kEmployHumanColours[] = {
    {0.7f, 0.7f, 0.7f, 1}, {0.4f, 0.7f, 1, 1}, {0.8f, 0.6f, 0.3f, 1}, {1, 0.9f, 0.3f, 1}};

// The carousel's three places, left to right; slot 1 is the middle.
constexpr float kEmploySlotX[UniqueSoldierEmployUI::kSlots] = {-232, 0, 232};

// clang-format off
const std::vector<SoldierScreenRow> kEmployScreen = {
    // name                      parent                  part      anchor        position     size         colour
    {"UniqueSoldierEmployUI",    "",                     P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kEmployShade},
    {"EmployTitle",              "UniqueSoldierEmployUI", P::Text, {0.5f, 1},    {0, -150},   {660, 60},   kEmployTitle},
    {"EmploySlots",              "UniqueSoldierEmployUI", P::Group, {0.5f, 0.5f}, {0, 60},    {720, 720},  kEmployShade},
    {"EmployPrevBtn",            "UniqueSoldierEmployUI", P::Panel, {0, 0.5f},   {4, 60},     {40, 120},   kEmployArrow},
    {"EmployPrevText",           "EmployPrevBtn",        P::Text,  {0.5f, 0.5f}, {0, 0},      {40, 60},    kEmployText},
    {"EmployNextBtn",            "UniqueSoldierEmployUI", P::Panel, {1, 0.5f},   {-4, 60},    {40, 120},   kEmployArrow},
    {"EmployNextText",           "EmployNextBtn",        P::Text,  {0.5f, 0.5f}, {0, 0},      {40, 60},    kEmployText},
    {"EmployBtn",                "UniqueSoldierEmployUI", P::Panel, {0.5f, 0},   {0, 230},    {300, 90},   kEmployGreen},
    {"EmployBtnText",            "EmployBtn",            P::Text,  {0.5f, 0.5f}, {0, 0},      {290, 70},   kEmployText},
    {"EmployDetailBtn",          "UniqueSoldierEmployUI", P::Panel, {0.5f, 0},   {-170, 120}, {300, 70},   kEmployDetail},
    {"EmployDetailText",         "EmployDetailBtn",      P::Text,  {0.5f, 0.5f}, {0, 0},      {290, 60},   kEmployText},
    {"EmployAbilityDetailBtn",   "UniqueSoldierEmployUI", P::Panel, {0.5f, 0},   {170, 120},  {300, 70},   kEmployDetail},
    {"EmployAbilityDetailText",  "EmployAbilityDetailBtn", P::Text, {0.5f, 0.5f}, {0, 0},     {290, 60},   kEmployText},
};

// One panel's rows; "#" is the slot's number.
const std::vector<SoldierScreenRow> kEmploySlot = {
    {"EmploySlot#",              "",                     P::Panel, {0.5f, 0.5f}, {0, 0},      {220, 700},  kEmploySlotColour},
    {"EmploySlot#Figure",        "EmploySlot#",          P::Group, {0.5f, 1},    {0, -250},   {200, 10},   kEmploySlotColour},
    {"EmploySlot#Fighter",       "EmploySlot#",          P::Panel, {0, 1},       {10, -10},   {36, 36},    kEmployText},
    {"EmploySlot#Human",         "EmploySlot#",          P::Panel, {1, 1},       {-10, -10},  {36, 36},    kEmployText},
    {"EmploySlot#Immortal",      "EmploySlot#",          P::Panel, {1, 1},       {-52, -10},  {36, 36},    kEmployImmortal},
    {"EmploySlot#Stars",         "EmploySlot#",          P::Group, {0.5f, 1},    {0, -262},   {180, 30},   kEmployStar},
    {"EmploySlot#Name",          "EmploySlot#",          P::Text,  {0.5f, 1},    {0, -296},   {210, 36},   kEmployText},
    {"EmploySlot#Age",           "EmploySlot#",          P::Text,  {0.5f, 1},    {0, -334},   {210, 30},   kEmployAge},
    {"EmploySlot#Abilities",     "EmploySlot#",          P::Group, {0.5f, 1},    {0, -370},   {210, 64},   kEmployText},
    {"EmploySlot#Radar",         "EmploySlot#",          P::Group, {0.5f, 0},    {0, 10},     {210, 250},  kEmployText},
};
// clang-format on

engine::GameObject* EmployObject(const SoldierScreenObjects& objects, std::string_view name) {
    // Takes a view so that literals and built names can both be looked up; an unknown name gives
    // null.
    auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}
engine::Text* EmployTextOf(const SoldierScreenObjects& objects, std::string_view name) {
    engine::GameObject* go = EmployObject(objects, name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}

// Brings any value into 0..n-1. The remainder in C++ keeps the sign of the dividend, so -1 % 3 is
// -1; adding 3 and taking the remainder again gives 2, while 3 becomes 0. n must be positive.
int EmployWrap(int value, int n) {
    return ((value % n) + n) % n;
}

}  // namespace

// --- a panel ---

UniqueSoldierEmployItemUI::~UniqueSoldierEmployItemUI() = default;

// Runs from the screen's Setup, ahead of the candidates, so the radar is prepared before UpdateUI
// feeds it a soldier.
void UniqueSoldierEmployItemUI::SetUp() {
    if (statusRadarUI) statusRadarUI->Setup();
}

void UniqueSoldierEmployItemUI::UpdateUI(UniqueSoldierData& soldier, bool isPlayerHighLight) {
    // Only the address is kept. It points into the screen's soldierData, so the panel has to be
    // filled again whenever that vector is replaced.
    data = &soldier;
    const UniquePlayerParamMaster* master = soldier.Master();
    if (viewUI) {
        viewUI->UpdateUI(soldier, CharaAnimType::Idle);
        // The figure alone is dimmed at the sides; the panel's texts and icons keep their full
        // strength.
        viewUI->SetAlpha(isPlayerHighLight ? 1.0f : kSideAlpha);
    }
    if (rarityStarUI && master) rarityStarUI->Setup(master->rarity);
    if (fighterIconUI && master) {
        // White is the fallback for a fighter type that has no entry in the colour table.
        engine::Color colour = kEmployText;
        for (const auto& [type, c] : kEmployFighterColours)
            if (type == master->type) colour = c;
        fighterIconUI->SetColor(colour);
    }
    // Without a master row the name becomes blank, whereas the age, radar and marks below come
    // from the soldier itself and are still updated.
    hud::SetText(nameText, master ? MasterText::Get(master->nameKey()) : std::string());
    hud::SetText(ageText, hud::LocalizedFormat("unique-chara-age", {soldier.Age()}));
    if (statusRadarUI) statusRadarUI->UpdateUI(soldier);
    hud::SetActiveIfDiffers(immortalIconUI, soldier.IsImmortal());
    if (humanTypeIconUI) {
        const int human = static_cast<int>(soldier.HumanType());
        // The enum value is checked before it is used as an index. With four colours, 0 to 3 are
        // drawn and a value such as 4 or -1 hides the mark instead.
        const bool known = human >= 0 && human < static_cast<int>(std::size(kEmployHumanColours));
        hud::SetActiveIfDiffers(humanTypeIconUI->gameObject(), known);
        if (known) humanTypeIconUI->SetColor(kEmployHumanColours[human]);
    }
    const auto& abilities = soldier.GetCapableAbilities();
    // The loop runs over the icons, not the abilities, so icons left over from a soldier with more
    // abilities are switched off. For abilities A, B, C where B has a hiding condition, the first
    // icon shows A, the second is hidden and the third shows C.
    for (std::size_t k = 0; k < abilityUIs.size(); ++k) {
        ItemIconUI* icon = abilityUIs[k];
        if (!icon) continue;
        // An ability with a hiding condition keeps its own place empty; later ones still show.
        const UniqueSoldierAbilityMaster* ability = k < abilities.size() ? abilities[k] : nullptr;
        const bool shown = ability && static_cast<int>(ability->hiddenCondType) == 0;
        hud::SetActiveIfDiffers(icon->gameObject(), shown);
        if (shown) icon->Setup(ability, std::string());
    }
}

void UniqueSoldierEmployItemUI::SetSortingOrder(int order) {
    if (viewUI) viewUI->SetSortingOrder(order);
}

// --- the screen ---

void UniqueSoldierEmployUI::Setup(std::function<void(int32_t)> onEmploy,
                                  std::function<void(int32_t)> onDetail,
                                  std::function<void(int32_t)> onAbilityDetail) {
    // Back to the unturned state, in which slot i shows candidate i and candidate 1 is in the
    // middle.
    selectedIndex = 1;
    shiftOffset = 0;
    engine::WeakRef<UniqueSoldierEmployUI> self = this;
    const auto bind = [&self](MyButton* button, std::function<void(int32_t)> action, bool logged) {
        if (!button) return;
        // Setup may be called again with new callbacks; without clearing the old listeners, one
        // press would run the earlier callbacks as well.
        button->onClick.RemoveAllListeners();
        // The listener holds a weak reference, so a press that arrives after the screen is gone
        // does nothing. An empty callback is accepted too and leaves the button without effect.
        button->onClick.AddListener([self, action = std::move(action), logged] {
            UniqueSoldierEmployUI* screen = self.get();
            if (!screen || !action) return;
            // Read at the moment of the press, not when the button is bound, so the callback gets
            // whichever candidate is in the middle by then. During a turn this is already the one
            // on its way there.
            const int32_t index = screen->selectedIndex;
            if (logged) engine::Log::InfoF("EmployUI: employ {}", index);
            action(index);
        });
    };
    bind(employBtn, std::move(onEmploy), true);
    bind(detailBtn, std::move(onDetail), false);
    bind(abilityDetailBtn, std::move(onAbilityDetail), false);
    // The figures are sorted on their own, one step above the screen, so that the panels do not
    // cover them. With the screen at 80 they get 81, which still lies under the welcome screen's
    // 82.
    const int order = SortingOrder();
    for (UniqueSoldierEmployItemUI* item : employItemUI) {
        if (!item) continue;
        item->SetUp();
        item->SetSortingOrder(order + 1);
    }
}

void UniqueSoldierEmployUI::UpdateUI(const std::vector<UniqueSoldierData>& candidates) {
    // The screen works on its own copy. Refill must follow before anything reads the panels,
    // because their data pointers refer to elements of this vector. The turn is not reset here;
    // Setup does that.
    soldierData = candidates;
    for (std::size_t i = 0; i < soldierData.size(); ++i)
        engine::Log::InfoF("EmployUI: candidate {}: {}", i, Describe(soldierData[i]));
    Refill();
    // Candidates may be handed over while the screen is hidden: the panels are filled, but the
    // timer is not started. Show offers the script buttons without starting it either, so the
    // automatic choice depends on UpdateUI being called on a shown screen.
    if (!IsShown()) return;
    OfferScriptButtons(true);
    // Nobody chooses in a run left to itself: the middle one, the best rarity.
    engine::WeakRef<UniqueSoldierEmployUI> self = this;
    // The automatic choice takes index 1, which exists only from two candidates on. The first
    // function tells whether the screen is still there and shown; the second makes the choice.
    if (soldierData.size() > 1)
        timer_.Start(
            [self] {
                UniqueSoldierEmployUI* screen = self.get();
                return screen && screen->IsShown();
            },
            [self] {
                if (UniqueSoldierEmployUI* screen = self.get()) screen->EmployCandidate(1);
            });
}

// Reads shiftOffset and soldierData and changes neither, so it can be called after any change to
// them. Slots are fixed places on the screen; only the candidate inside them changes.
void UniqueSoldierEmployUI::Refill() {
    const int n = kSlots;
    for (int i = 0; i < n; ++i) {
        UniqueSoldierEmployItemUI* item = employItemUI[static_cast<std::size_t>(i)];
        if (!item) continue;
        // With shiftOffset 2, slots 0, 1 and 2 show candidates 2, 0 and 1. With two candidates,
        // the slot that comes to index 2 is hidden.
        const int candidate = EmployWrap(i + shiftOffset, n);
        const bool has = candidate < static_cast<int>(soldierData.size());
        hud::SetActiveIfDiffers(item->gameObject(), has);
        if (has) item->UpdateUI(soldierData[static_cast<std::size_t>(candidate)], i == 1);
    }
}

void UniqueSoldierEmployUI::Show() {
    // Looks the label texts up by key before the overlay appears. The panels are not touched here;
    // their content comes from UpdateUI.
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    OverlayUI::Show();
    OfferScriptButtons(true);
}

void UniqueSoldierEmployUI::Hide() {
    // Cancelled first, so that the unattended choice cannot fire for a screen that is being
    // closed.
    timer_.Cancel();
    // A turn under way ends where it was going, so the figures stand in their places next time.
    if (selectSeq.IsActive()) selectSeq.Complete();
    // Script buttons are on offer only while the screen is shown; Show puts them back.
    OfferScriptButtons(false);
    OverlayUI::Hide();
}

void UniqueSoldierEmployUI::SelectSoldier(int d) {
    if (soldierData.empty()) return;
    // A press during a turn is dropped. The places below are read from the figures themselves, so
    // reading them half way would record points between the slots as the figures' homes.
    if (selectSeq.IsActive() && selectSeq.IsPlaying()) return;
    const int n = kSlots;
    // The middle candidate moves against d: from 1, d = +1 gives (1 + 3 - 1) mod 3 = 0, and d = -1
    // gives 3 mod 3 = 0 + 0 only after wrapping from 2.
    selectedIndex = EmployWrap(selectedIndex + n - d, n);
    // Each figure walks to the place of its neighbour; when they arrive the panels are filled
    // anew and the figures jump back to their own places.
    std::array<engine::Vector3, kSlots> from{};
    // Collects the world position of each slot's figure before any tween moves it; the array
    // serves both as the targets of the walk and as the homes to return to.
    for (int i = 0; i < n; ++i)
        if (UniqueSoldierEmployItemUI* item = employItemUI[static_cast<std::size_t>(i)];
            item && item->viewUI)
            from[static_cast<std::size_t>(i)] = item->viewUI->transform()->position();
    selectSeq = engine::Tweens::NewSequence();
    for (int i = 0; i < n; ++i) {
        UniqueSoldierEmployItemUI* item = employItemUI[static_cast<std::size_t>(i)];
        if (!item || !item->viewUI) continue;
        // With d = +1 the figure of slot 0 walks to slot 1, slot 1 to slot 2, and slot 2 wraps
        // round to slot 0. The moves are joined, so they run side by side and the turn lasts
        // kRotateSeconds in total.
        const engine::Vector3 to = from[static_cast<std::size_t>(EmployWrap(i + d + n, n))];
        selectSeq.Join(engine::TweenTo::Move(item->viewUI->transform(), to, kRotateSeconds));
    }
    // Shifts by the same step as selectedIndex, which keeps the two in agreement. From 0 with d =
    // +1 it becomes 2, so slot 1 will show candidate 0, the very one whose figure is walking
    // there. The panels still show the old candidates until the callback refills them.
    shiftOffset = EmployWrap(shiftOffset + n - d, n);
    engine::WeakRef<UniqueSoldierEmployUI> self = this;
    // Appended after the joined moves, so it runs once they have ended. The array is captured by
    // value because the local one is gone by then.
    selectSeq.AppendCallback([self, from] {
        UniqueSoldierEmployUI* screen = self.get();
        if (!screen) return;
        // Refilling and moving the figures back belong in the same callback: the slot's own figure
        // takes over the look of the one that has just arrived, so the exchange is not seen. Doing
        // only one of the two would show the candidates in the wrong places.
        screen->Refill();
        for (int i = 0; i < kSlots; ++i)
            if (UniqueSoldierEmployItemUI* item = screen->employItemUI[static_cast<std::size_t>(i)];
                item && item->viewUI)
                item->viewUI->transform()->SetPosition(from[static_cast<std::size_t>(i)]);
    });
}

const UniqueSoldierData* UniqueSoldierEmployUI::GetSoldierData(int index) const {
    // The index counts candidates, not slots, and is the same number the button callbacks receive.
    // The pointer refers into soldierData and must not be kept past the next UpdateUI.
    if (index < 0 || static_cast<std::size_t>(index) >= soldierData.size()) return nullptr;
    return &soldierData[static_cast<std::size_t>(index)];
}

void UniqueSoldierEmployUI::EmployCandidate(int index) {
    // Script buttons are offered for all three slots whatever the number of candidates, so an
    // index without a candidate is turned away here, as is a call on a hidden screen.
    if (!IsShown() || index < 0 || index >= static_cast<int>(soldierData.size())) return;
    // A turn under way ends where it was going before the candidate is put in the middle.
    if (selectSeq.IsActive()) selectSeq.Complete();
    // Both values are set before the press, since the employ button's listener reads
    // selectedIndex. For index 0 the offset is -1 wrapped to 2, and slot 1 then shows (1 + 2) mod
    // 3 = 0.
    selectedIndex = index;
    shiftOffset = EmployWrap(index - 1, kSlots);
    Refill();
    PressIfShown(employBtn);
}

std::string UniqueSoldierEmployUI::Describe(const UniqueSoldierData& soldier) {
    const int32_t masterIndex = soldier.MasterIndex();
    const MasterManager* masters = Mgr::MasterOrNull();
    // The table is reached with a range check, so a soldier can be described even when the master
    // data is not loaded or has no row for the index; rarity and name then read "?".
    const UniquePlayerParamMaster* master =
        masters && masterIndex >= 0 && masterIndex < masters->uniquePlayerTable.Count()
            ? &masters->uniquePlayerTable[masterIndex]
            : nullptr;
    const std::string rarity = master ? EnumName(master->rarity) : std::string("?");
    const std::string name = master ? MasterText::Get(master->nameKey()) : std::string("?");
    return "master " + std::to_string(masterIndex) + ", rarity " + rarity + ", name " + name;
}

void UniqueSoldierEmployUI::OfferScriptButtons(bool shown) {
    // Withdrawing first, also when showing, lets Show and UpdateUI both call this without offering
    // the same buttons twice.
    ScriptButtons::WithdrawIfPlaying(this);
    if (!shown) return;
    for (int i = 0; i < kSlots; ++i)
        ScriptButtons::OfferIfPlaying(
            "employ_" + std::to_string(i), [this, i] { EmployCandidate(i); }, this);
}

void UniqueSoldierEmployUI::OnDestroy() {
    timer_.Cancel();
    // Hide completes a turn so that the panels end up in order; here the screen is going away, so
    // the turn is simply dropped.
    selectSeq.Kill();
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IUniqueSoldierEmployUI>(this);
}

// Returns null if the root row was not built. Otherwise the result is inactive and has neither
// candidates nor callbacks for its three action buttons until UpdateUI and Setup are called.
UniqueSoldierEmployUI* BuildUniqueSoldierEmployUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kEmployScreen, parent);
    engine::GameObject* root = EmployObject(objects, "UniqueSoldierEmployUI");
    if (!root) return nullptr;
    // The shade takes every touch meant for what lies under the screen.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kEmploySortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<UniqueSoldierEmployUI>();

    const auto label = [&](std::string_view name, const char* key, float size) {
        engine::Text* text = EmployTextOf(objects, name);
        if (!text) return;
        text->SetAlignment(engine::TextAnchor::MiddleCenter);
        text->SetFontSize(size);
        // Only the key is stored; the text itself is filled in by Show.
        screen->labels.emplace_back(text, key);
    };
    label("EmployTitle", "employ-title", 40);
    label("EmployPrevText", "employ-previous", 36);
    label("EmployNextText", "employ-next", 36);
    label("EmployBtnText", "employ-button", 30);
    label("EmployDetailText", "employ-detail", 24);
    label("EmployAbilityDetailText", "employ-ability-detail", 24);

    engine::Transform* slots = EmployObject(objects, "EmploySlots")->transform();
    // The names with "#" replaced are built once and kept for the life of the program, so rows can
    // refer to them without owning them. They lie in pairs, a row's name followed by its parent,
    // slot after slot.
    static const std::vector<std::string> kSlotNames = [] {
        std::vector<std::string> names;
        for (int i = 0; i < UniqueSoldierEmployUI::kSlots; ++i)
            for (const SoldierScreenRow& row : kEmploySlot) {
                std::string name(row.name);
                std::string parentName(row.parent);
                for (std::string* s : {&name, &parentName})
                    if (auto at = s->find('#'); at != std::string::npos)
                        s->replace(at, 1, std::to_string(i));
                names.push_back(std::move(name));
                // The parent is stored even when it contains no "#", because the index arithmetic
                // below counts on exactly two strings per row.
                names.push_back(std::move(parentName));
            }
        return names;
    }();
    for (int i = 0; i < UniqueSoldierEmployUI::kSlots; ++i) {
        std::vector<SoldierScreenRow> rows = kEmploySlot;
        for (std::size_t r = 0; r < rows.size(); ++r) {
            // Slot i starts after i full sets of rows, and each row takes two strings. With ten
            // rows per slot, slot 1 and row 2 give (10 + 2) * 2 = 24, which is
            // "EmploySlot1Fighter", with its parent "EmploySlot1" at 25.
            const std::size_t at = (static_cast<std::size_t>(i) * kEmploySlot.size() + r) * 2;
            rows[r].name = kSlotNames[at];
            rows[r].parent = kSlotNames[at + 1];
        }
        // Row 0 must stay the panel itself: the other rows hang from it, so placing it moves the
        // whole slot, and it is the one recoloured for the middle.
        rows[0].position = {kEmploySlotX[i], 0};
        if (i == 1) rows[0].colour = kEmployMiddle;
        const SoldierScreenObjects slot = BuildSoldierScreenRows(rows, slots);
        const std::string base = "EmploySlot" + std::to_string(i);
        engine::GameObject* panel = EmployObject(slot, base);
        // The panel component is made before the figure because the figure's flip book is kept in
        // the component's figureAnimation.
        auto* item = panel->AddComponent<UniqueSoldierEmployItemUI>();
        item->viewUI =
            MakeScreenFigure(EmployObject(slot, base + "Figure")->transform(), base + "Soldier",
                             kEmployFigureScale, item->figureAnimation);
        item->fighterIconUI = EmployObject(slot, base + "Fighter")->GetComponent<engine::Image>();
        item->humanTypeIconUI = EmployObject(slot, base + "Human")->GetComponent<engine::Image>();
        item->immortalIconUI = EmployObject(slot, base + "Immortal");
        item->nameText = EmployTextOf(slot, base + "Name");
        item->nameText->SetAlignment(engine::TextAnchor::MiddleCenter);
        item->nameText->SetFontSize(26);
        item->ageText = EmployTextOf(slot, base + "Age");
        item->ageText->SetAlignment(engine::TextAnchor::MiddleCenter);
        item->ageText->SetFontSize(20);

        engine::GameObject* starsObject = EmployObject(slot, base + "Stars");
        item->rarityStarUI = starsObject->AddComponent<RarityStarUI>();
        for (int s = 0; s < kEmployStars; ++s) {
            auto* star = engine::GameObject::Create(base + "Star" + std::to_string(s),
                                                    starsObject->transform());
            hud::AnchoredRect(star, {0, 0.5f}, {static_cast<float>(s) * 30.0f, 0}, {28, 28});
            auto* image = star->AddComponent<engine::Image>();
            image->SetColor(kEmployStar);
            // The stars are decoration and do not catch touches.
            image->SetRaycastTarget(false);
            item->rarityStarUI->starImages.push_back(image);
        }

        engine::GameObject* abilities = EmployObject(slot, base + "Abilities");
        for (int k = 0; k < kEmployAbilityIcons; ++k) {
            auto* icon = engine::Object::Instantiate(ItemIconTemplate(64), abilities->transform());
            icon->SetName(base + "Ability" + std::to_string(k));
            if (auto* rect = icon->GetComponent<engine::RectTransform>()) {
                // Anchors and pivot sit at the left edge, so the offset is the icon's left side:
                // 0, 72 and 144 in a group 210 wide.
                rect->SetAnchorMin({0, 0.5f});
                rect->SetAnchorMax({0, 0.5f});
                rect->SetPivot({0, 0.5f});
                rect->SetAnchoredPosition({static_cast<float>(k) * 72.0f, 0});
            }
            // The order of this list matters, as UpdateUI matches icon k to ability k.
            item->abilityUIs.push_back(icon->GetComponent<ItemIconUI>());
        }

        engine::Transform* radarPlace = EmployObject(slot, base + "Radar")->transform();
        item->statusRadarUI = BuildStatusRadarUI(radarPlace);
        if (item->statusRadarUI) {
            // The radar's own layout is drawn for a wider panel.
            item->statusRadarUI->transform()->SetLocalScale({0.7f, 0.7f, 1});
            if (auto* rect = item->statusRadarUI->GetComponent<engine::RectTransform>()) {
                // Anchored and pivoted at the centre, so the shrunken radar stays in the middle of
                // its place.
                rect->SetAnchorMin({0.5f, 0.5f});
                rect->SetAnchorMax({0.5f, 0.5f});
                rect->SetPivot({0.5f, 0.5f});
                rect->SetAnchoredPosition({0, 0});
            }
            item->statusRadarUI->gameObject()->SetName(base + "StatusRadar");
        }
        screen->employItemUI[static_cast<std::size_t>(i)] = item;
    }

    screen->employBtn = MakeImageButton(EmployObject(objects, "EmployBtn"));
    screen->detailBtn = MakeImageButton(EmployObject(objects, "EmployDetailBtn"));
    screen->abilityDetailBtn = MakeImageButton(EmployObject(objects, "EmployAbilityDetailBtn"));
    screen->prevBtn = MakeImageButton(EmployObject(objects, "EmployPrevBtn"));
    screen->nextBtn = MakeImageButton(EmployObject(objects, "EmployNextBtn"));
    // The arrows need nothing from the caller and are wired once here; the other three buttons get
    // their listeners in Setup.
    screen->prevBtn->onClick.AddListener([screen] { screen->SelectPrevSoldier(); });
    screen->nextBtn->onClick.AddListener([screen] { screen->SelectNextSoldier(); });

    // Registered under its interface only after every panel and button is in place; OnDestroy
    // takes the entry out again.
    Screens::Set<IUniqueSoldierEmployUI>(screen);
    root->SetActive(false);
    return screen;
}

}  // namespace solvane

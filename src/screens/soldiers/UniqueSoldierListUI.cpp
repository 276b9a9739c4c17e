/*
 * Builds a full-screen scrolling grid of soldiers with browse, move and delete modes, and forwards
 * taps to callbacks held by whoever set it up. Control starts in BuildUniqueSoldierListUI, which
 * makes the objects, registers the screen and leaves it hidden; Setup then supplies the callbacks
 * and UpdateUI the entries and the party. From there the scroll view calls ProvideData for a line,
 * which fills the line's pooled cells through UpdateRowUI. The entry order, the ticked ids, the
 * party pointer and the isSelectMode flag are shared state: changing them shows on the cells at
 * the next UpdateUI or RedrawRows. A running script also gets the buttons and rows by name,
 * offered again after a change of mode or content.
 */
#include "screens/soldiers/UniqueSoldierListUI.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <utility>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Service.h"
#include "engine/Template.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "presentation/CharaAnimation.h"
#include "save/UniqueSoldierFormingData.h"
#include "save/UniqueSoldierIndexDataIndex.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"
#include "ui/InputWidgets.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the bar tab (70) and the recruit screen (75); under the record screens that come over it
// while soldiers are sent off, the detail and the confirmations (80 and up).
constexpr int kListSortingOrder = 78;

constexpr engine::Color kGridClear{0, 0, 0, 0};
constexpr engine::Color kGridHeader{0.12f, 0.13f, 0.2f, 0.97f};
constexpr engine::Color kGridWhite{1, 1, 1, 1};
constexpr engine::Color kGridTitle{1, 0.85f, 0.4f, 1};
constexpr engine::Color kGridButton{0.25f, 0.45f, 0.75f, 1};
constexpr engine::Color kGridDelete{0.7f, 0.25f, 0.25f, 1};
constexpr engine::Color kGridGrey{0.4f, 0.4f, 0.45f, 1};
constexpr engine::Color kGridDesc{1, 0.8f, 0.8f, 1};
constexpr engine::Color kGridDark{0, 0, 0, 0.6f};
constexpr engine::Color kGridLabel{0.1f, 0.35f, 0.2f, 0.9f};

// The dimming background by mode: browsing, moving, deleting.
constexpr engine::Color kGridBrowseBg{0, 0, 0, 204 / 255.0f};
constexpr engine::Color kGridMoveBg{1, 150 / 255.0f, 150 / 255.0f, 150 / 255.0f};
constexpr engine::Color kGridDeleteBg{70 / 255.0f, 0, 0, 150 / 255.0f};

// The grid: three cells a line.
constexpr engine::Vector2 kGridCellSize{216, 280};
// The pitch is the cell width of 216 plus a gap of 10. BuildGridLine starts at x 12, so three
// cells lie at 12, 238 and 464 and end at 680, inside the 700 of the line. Widening the cell or
// the pitch has to keep that sum within 700.
constexpr float kGridCellPitchX = 226;
// This is the cell height of 280 plus 12, which BuildGridLine splits into 6 above and 6 below by
// placing cells at y -6. The same value is the scroll view's rowHeight, so lines and scrolling
// stay in step.
constexpr float kGridLinePitch = 292;
// The grid is 970 high, about 3.3 lines of 292, so at most five lines can be partly in view at
// once; six leave one spare. A taller grid or a smaller pitch needs this number worked out again.
constexpr int32_t kGridPoolLines = 6;

// clang-format off
const std::vector<SoldierScreenRow> kGridList = {
    // name                     parent                 part      anchor        position     size         colour
    {"UniqueSoldierListUI",     "",                    P::Panel, {0.5f, 0.5f}, {0, 0},      {720, 1280}, kGridBrowseBg},
    {"UniqueListHeader",        "UniqueSoldierListUI", P::Panel, {0.5f, 1},    {0, -20},    {700, 250},  kGridHeader},
    {"UniqueListTitle",         "UniqueListHeader",    P::Text,  {0, 1},       {20, -10},   {300, 50},   kGridTitle},
    {"UniqueListBarLabel",      "UniqueListHeader",    P::Text,  {0, 1},       {330, -10},  {110, 50},   kGridWhite},
    {"UniqueListBarCount",      "UniqueListHeader",    P::Text,  {0, 1},       {440, -10},  {80, 50},    kGridWhite},
    {"UniqueListLodgingLabel",  "UniqueListHeader",    P::Text,  {0, 1},       {520, -10},  {100, 50},   kGridWhite},
    {"UniqueListLodgingCount",  "UniqueListHeader",    P::Text,  {0, 1},       {610, -10},  {90, 50},    kGridWhite},
    {"UniqueListSort",          "UniqueListHeader",    P::Panel, {0, 1},       {20, -70},   {210, 64},   kGridButton},
    {"UniqueListSortText",      "UniqueListSort",      P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 56},   kGridWhite},
    {"UniqueListMove",          "UniqueListHeader",    P::Panel, {0, 1},       {245, -70},  {210, 64},   kGridButton},
    {"UniqueListMoveText",      "UniqueListMove",      P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 56},   kGridWhite},
    {"UniqueListMoveEnd",       "UniqueListHeader",    P::Panel, {0, 1},       {245, -70},  {210, 64},   kGridTitle},
    {"UniqueListMoveEndText",   "UniqueListMoveEnd",   P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 56},   kGridHeader},
    {"UniqueListDelete",        "UniqueListHeader",    P::Panel, {0, 1},       {470, -70},  {210, 64},   kGridDelete},
    {"UniqueListDeleteText",    "UniqueListDelete",    P::Text,  {0.5f, 0.5f}, {0, 0},      {200, 56},   kGridWhite},
    {"UniqueListDeleteCancel",  "UniqueListHeader",    P::Panel, {0, 1},       {470, -70},  {210, 64},   kGridGrey},
    {"UniqueListDeleteCancelText","UniqueListDeleteCancel",P::Text,{0.5f, 0.5f},{0, 0},     {200, 56},   kGridWhite},
    {"UniqueListDeleteApply",   "UniqueListHeader",    P::Panel, {0, 1},       {245, -70},  {210, 64},   kGridDelete},
    {"UniqueListDeleteApplyText","UniqueListDeleteApply",P::Text,{0.5f, 0.5f}, {0, 0},      {200, 56},   kGridWhite},
    {"UniqueListMoveDesc",      "UniqueListHeader",    P::Text,  {0, 1},       {20, -150},  {660, 80},   kGridDesc},
    {"UniqueListDeleteDesc",    "UniqueListHeader",    P::Text,  {0, 1},       {20, -150},  {660, 80},   kGridDesc},
    {"UniqueListClose",         "UniqueListHeader",    P::Panel, {1, 0},       {-20, 16},   {160, 64},   kGridGrey},
    {"UniqueListCloseText",     "UniqueListClose",     P::Text,  {0.5f, 0.5f}, {0, 0},      {150, 56},   kGridWhite},
    // the grid below the header; the masks are its own edges
    {"UniqueSoldierGrid",       "UniqueSoldierListUI", P::Group, {0.5f, 0},    {0, 30},     {700, 970},  kGridClear},
    {"UniqueSoldierGridContent","UniqueSoldierGrid",   P::Group, {0.5f, 1},    {0, 0},      {700, 970},  kGridClear},
};

// One cell: the parts by name suffix under the cell's own object.
const std::vector<SoldierScreenRow> kGridCell = {
    // name            parent        part      anchor        position     size        colour
    {"Bg",             "",           P::Panel, {0.5f, 0.5f}, {0, 0},      {216, 280}, {0.16f, 0.15f, 0.2f, 1}},
    {"Holo",           "Bg",         P::Panel, {0.5f, 0.5f}, {0, 0},      {216, 280}, {1, 1, 1, 0.55f}},
    {"Frame",          "",           P::Panel, {0.5f, 0.5f}, {0, 0},      {216, 280}, kGridWhite},
    {"Decoration",     "",           P::Panel, {0.5f, 1},    {0, -4},     {200, 24},  kGridWhite},
    {"Pedestal",       "",           P::Panel, {0.5f, 0},    {0, 92},     {150, 18},  kGridWhite},
    {"Figure",         "",           P::Group, {0.5f, 0},    {0, 104},    {120, 120}, kGridClear},
    {"Stars",          "",           P::Group, {0.5f, 1},    {0, -30},    {180, 24},  kGridClear},
    {"Level",          "",           P::Text,  {0, 0},       {12, 58},    {110, 30},  kGridWhite},
    {"Age",            "",           P::Text,  {1, 0},       {-12, 58},   {100, 30},  kGridWhite},
    {"Name",           "",           P::Text,  {0.5f, 0},    {0, 26},     {200, 32},  kGridWhite},
    {"Immortal",       "",           P::Panel, {0, 1},       {10, -60},   {30, 30},   kGridWhite},
    {"HumanType",      "",           P::Panel, {0, 1},       {10, -96},   {30, 30},   kGridWhite},
    {"Favorite",       "",           P::Panel, {1, 1},       {-10, -60},  {30, 30},   kGridWhite},
    {"State",          "",           P::Panel, {0.5f, 0.5f}, {0, 20},     {170, 36},  kGridLabel},
    {"StateText",      "State",      P::Text,  {0.5f, 0.5f}, {0, 0},      {166, 32},  kGridWhite},
    {"Detail",         "",           P::Panel, {1, 0},       {-8, 92},    {44, 44},   kGridButton},
    {"Dark",           "",           P::Panel, {0.5f, 0.5f}, {0, 0},      {216, 280}, kGridDark},
    {"CheckBox",       "",           P::Panel, {1, 1},       {-8, -96},   {40, 40},   kGridWhite},
    {"Check",          "CheckBox",   P::Panel, {0.5f, 0.5f}, {0, 0},      {40, 40},   kGridWhite},
};
// clang-format on

// Frame by rarity: decoration sprite, frame and pedestal colour, decoration colour.
struct RarityFrame {
    // Index into the cell's frameDecorations, which BuildUniqueSoldierItemUI fills with four
    // sprites, 0 to 3.
    int decoration;
    const char* frameColour;
    const char* decorationColour;
    bool holo;
};
// Trash, Useful and Rare share one look. A rarity without a case returns false and leaves out as
// it was, so the caller has to test the result before using it.
bool FrameOf(RarityType rarity, RarityFrame& out) {
    switch (rarity) {
        case RarityType::Trash:
        case RarityType::Useful:
        case RarityType::Rare:
            out = {0, "#8E7444", "#4ECBCC", false};
            return true;
        case RarityType::Legend:
            out = {1, "#4AA84A", "#47FF47", false};
            return true;
        case RarityType::Illusion:
            out = {2, "#393990", "#534CFF", true};
            return true;
        case RarityType::God:
            out = {3, "#A89F34", "#FFCA45", true};
            return true;
    }
    return false;
}

// Gives null for a name that was not built, which the two typed lookups below pass on instead of
// touching a missing object.
engine::GameObject* ListObject(const SoldierScreenObjects& objects, std::string_view name) {
    auto found = objects.find(name);
    return found == objects.end() ? nullptr : found->second;
}
engine::Text* ListText(const SoldierScreenObjects& objects, std::string_view name) {
    engine::GameObject* go = ListObject(objects, name);
    return go ? go->GetComponent<engine::Text>() : nullptr;
}
engine::Image* ListImage(const SoldierScreenObjects& objects, std::string_view name) {
    engine::GameObject* go = ListObject(objects, name);
    return go ? go->GetComponent<engine::Image>() : nullptr;
}

// The old listeners are removed first, so a second Setup replaces the action instead of running
// both on one press. An action that is null leaves the button with no listener.
void ListRebind(MyButton* button, std::function<void()> action) {
    if (!button) return;
    button->onClick.RemoveAllListeners();
    if (action) button->onClick.AddListener(std::move(action));
}

// The index comes from saved data and the table from master data, so it is checked against both
// ends of the table. Null means that the masters are not loaded or the index has no row, and
// callers must handle it. The result points into the table and is not a copy.
const UniquePlayerParamMaster* ListMasterOf(const UniqueSoldierIndexDataIndex& entry) {
    const MasterManager* master = Mgr::MasterOrNull();
    const int32_t index = entry.MasterIndex();
    if (!master || index < 0 || index >= master->uniquePlayerTable.Count()) return nullptr;
    return &master->uniquePlayerTable[index];
}

int ListHexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    // The cast to unsigned char is needed because tolower is undefined for negative values, which
    // a plain char can hold.
    c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    return -1;
}

}  // namespace

// Reads "#RRGGBB" or "#RRGGBBAA" into channels from 0 to 1, with alpha 1 when it is not given.
// "#8E7444" gives 142, 116 and 68, which become about 0.557, 0.455 and 0.267. On failure it
// returns false and leaves out untouched, because the channels are gathered in parts first.
bool ParseHtmlColour(const std::string& text, engine::Color& out) {
    if (text.size() != 7 && text.size() != 9) return false;
    if (text[0] != '#') return false;
    std::array<float, 4> parts{0, 0, 0, 1};
    // Digit pairs start at 1, 3, 5 and, with nine characters, 7. The two lengths accepted above
    // therefore keep i within the four parts and both digits within the text.
    for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
        const int hi = ListHexDigit(text[1 + i * 2]);
        const int lo = ListHexDigit(text[2 + i * 2]);
        if (hi < 0 || lo < 0) return false;
        parts[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
    }
    out = {parts[0], parts[1], parts[2], parts[3]};
    return true;
}

// --- UniqueSoldierItemUI ---

void UniqueSoldierItemUI::Setup(std::function<void(const Entry&)> onClick,
                                std::function<void(const Entry&)> onDetail) {
    onClickItem = std::move(onClick);
    onShowDetail = std::move(onDetail);
    // Without a detail handler the button is hidden, so a cell has a detail button just where its
    // owner asks for one. The list's ProvideData passes null here.
    if (detailButton) hud::SetActiveIfDiffers(detailButton->gameObject(), onShowDetail != nullptr);
}

// Draws one soldier into a cell that may have shown another one before. Each mark is therefore
// switched both on and off here, or a recycled cell would keep the former soldier's icons.
// CanSelect's result is passed in, since the cell knows nothing of the party rules.
void UniqueSoldierItemUI::UpdateUI(const Entry& soldier, bool isForming, bool isSelectMode,
                                   bool isSelected, bool canSelect) {
    // Stored before the null test, so a later tap reports the entry given last, even a null one.
    // The rest of the cell keeps its former look in that case.
    currentSoldierData = soldier;
    if (!soldier) return;
    const UniquePlayerParamMaster* master = ListMasterOf(*soldier);
    if (uniqueSoldierViewUI) {
        // With no master row there is nothing to draw the figure from, so it is hidden, while the
        // texts and marks still come from the save entry.
        hud::SetActiveIfDiffers(uniqueSoldierViewUI->gameObject(), master != nullptr);
        if (master) uniqueSoldierViewUI->UpdateUI(*master, CharaAnimType::Idle);
    }
    // A soldier without a master row gets the plainest frame and the stars of Trash.
    const RarityType rarity = master ? master->rarity : RarityType::Trash;
    if (starUI) starUI->Setup(rarity);
    ChangeBgAndFrame(rarity);
    hud::SetText(levelText, hud::LocalizedFormat("level-unit", {soldier->Level()}));
    hud::SetText(nameText, soldier->Name());
    hud::SetText(ageText,
                 hud::LocalizedFormat("unique-chara-age", {soldier->Age().ToReadableString()}));
    hud::SetActiveIfDiffers(immotalImg, soldier->IsImmortal());
    if (humanTypeIconUI) humanTypeIconUI->UpdateUI(soldier->HumanType());
    hud::SetActiveIfDiffers(statObj, isForming);
    if (isForming) hud::SetText(statText, hud::Localized("unique-chara-command-forming"));
    hud::SetActiveIfDiffers(checkBoxImg, canSelect && isSelectMode);
    // The tick is a child of the check box, so it is visible only while the box is too. Outside
    // delete mode a ticked soldier therefore shows neither.
    hud::SetActiveIfDiffers(checkImg, isSelected && canSelect);
    hud::SetActiveIfDiffers(FavoriteImg, soldier->IsFavorite());
}

void UniqueSoldierItemUI::UpdateDarkUI(bool isShow) {
    hud::SetActiveIfDiffers(dark, isShow);
}

// Applies the look FrameOf gives for a rarity: frame and pedestal share one colour, the decoration
// has its own. God, for example, takes decoration sprite 3, "#A89F34" for frame and pedestal,
// "#FFCA45" for the decoration, and the holo sheen.
void UniqueSoldierItemUI::ChangeBgAndFrame(RarityType rarity) {
    RarityFrame look{};
    std::string frameText;
    std::string decorationText;
    if (FrameOf(rarity, look)) {
        frameText = look.frameColour;
        decorationText = look.decorationColour;
        hud::SetActiveIfDiffers(holoMat, look.holo);
        const auto at = static_cast<std::size_t>(look.decoration);
        if (frameDecoration && at < frameDecorations.size())
            frameDecoration->SetSprite(frameDecorations[at]);
    }
    engine::Color frameColour = engine::Color::white();
    engine::Color decorationColour = engine::Color::white();
    // A rarity FrameOf does not know leaves both texts unset; parsing then fails and the parts are
    // tinted white, which shows their sprites in their own colours.
    if (!ParseHtmlColour(frameText, frameColour)) frameColour = engine::Color::white();
    if (!ParseHtmlColour(decorationText, decorationColour))
        decorationColour = engine::Color::white();
    if (frame) frame->SetColor(frameColour);
    if (pedestal) pedestal->SetColor(frameColour);
    if (frameDecoration) frameDecoration->SetColor(decorationColour);
}

// Sends the entry drawn last, not one captured when the cell was built, because pooled cells
// change soldiers as the list scrolls.
void UniqueSoldierItemUI::OnClickItem() {
    if (onClickItem) onClickItem(currentSoldierData);
}

void UniqueSoldierItemUI::OnShowDetail() {
    if (onShowDetail) onShowDetail(currentSoldierData);
}

// Builds a cell from kGridCell, fills in the component's references by name, and leaves it with no
// soldier. UpdateUI and Setup must follow before it shows or reports anything. Required parts are
// used without a null test, so renaming a row in kGridCell means changing its suffix here too.
UniqueSoldierItemUI* BuildUniqueSoldierItemUI(engine::Transform* parent, const std::string& name,
                                              engine::Vector2 at) {
    auto* root = engine::GameObject::Create(name, parent);
    hud::AnchoredRect(root, {0, 1}, at, kGridCellSize);
    auto* hit = root->AddComponent<engine::Image>();
    // The image is almost invisible but covers the whole cell, which gives the cell's button a
    // surface to take taps on.
    hit->SetColor({0, 0, 0, 0.01f});
    auto* cell = root->AddComponent<UniqueSoldierItemUI>();
    // The parts carry the cell's name, so a test or a script finds each cell's own.
    std::vector<SoldierScreenRow> rows = kGridCell;
    std::vector<std::string> names;
    // A row adds at most two strings, its name and its parent, so the vector does not grow past
    // this reserve. A reallocation would move strings that earlier rows already refer to. For the
    // same reason names has to live until the rows have been built and looked up.
    names.reserve(rows.size() * 2);
    for (SoldierScreenRow& row : rows) {
        names.push_back(name + std::string(row.name));
        row.name = names.back();
        if (!row.parent.empty()) {
            // The parent needs the same prefix as the name, or the lookup would miss it: in
            // "UniqueSoldierCell0", Check becomes "UniqueSoldierCell0Check" under
            // "UniqueSoldierCell0CheckBox".
            names.push_back(name + std::string(row.parent));
            row.parent = names.back();
        }
    }
    const SoldierScreenObjects objects = BuildSoldierScreenRows(rows, root->transform());
    const auto part = [&](const char* suffix) { return ListObject(objects, name + suffix); };
    const auto image = [&](const char* suffix) { return ListImage(objects, name + suffix); };
    const auto text = [&](const char* suffix) { return ListText(objects, name + suffix); };
    cell->bg = image("Bg");
    cell->holoMat = part("Holo");
    if (engine::Image* holo = image("Holo"))
        holo->SetSprite(SpriteLoader::Load("ui/soldier/sheen"));
    cell->frame = image("Frame");
    cell->frame->SetSprite(SpriteLoader::Load("ui/soldier/cell-frame"));
    cell->frameDecoration = image("Decoration");
    for (int i = 0; i < 4; ++i)
        cell->frameDecorations.push_back(
            SpriteLoader::Load("ui/soldier/decoration-" + std::to_string(i)));
    cell->pedestal = image("Pedestal");
    cell->pedestal->SetSprite(SpriteLoader::Load("ui/soldier/pedestal"));
    // The figure stands on the pedestal; its units are pixels of the screen.
    engine::GameObject* figure = part("Figure");
    figure->transform()->SetLocalScale({110, 110, 1});
    cell->uniqueSoldierViewUI = figure->AddComponent<UniqueSoldierViewUIWithId>();
    cell->starUI = part("Stars")->AddComponent<RarityStarUI>();
    // Six stars of 24 at a pitch of 30 end at 5 * 30 + 24 = 174, inside the 180 of the Stars
    // group. RarityStarUI gets them in order from left to right.
    for (int i = 0; i < 6; ++i) {
        auto* star = engine::GameObject::Create(name + "Star" + std::to_string(i),
                                                part("Stars")->transform());
        hud::AnchoredRect(star, {0, 0.5f}, {static_cast<float>(i) * 30.0f, 0}, {24, 24});
        auto* starImage = star->AddComponent<engine::Image>();
        // A star that took raycasts would swallow taps meant for the cell beneath it.
        starImage->SetRaycastTarget(false);
        cell->starUI->starImages.push_back(starImage);
    }
    cell->levelText = text("Level");
    cell->ageText = text("Age");
    cell->ageText->SetAlignment(engine::TextAnchor::MiddleRight);
    cell->nameText = text("Name");
    cell->nameText->SetAlignment(engine::TextAnchor::MiddleCenter);
    cell->immotalImg = part("Immortal");
    image("Immortal")->SetSprite(SpriteLoader::Load("ui/soldier/immortal"));
    engine::GameObject* human = part("HumanType");
    cell->humanTypeIconUI = human->AddComponent<HumanTypeIconUI>();
    cell->humanTypeIconUI->icon = image("HumanType");
    cell->FavoriteImg = part("Favorite");
    image("Favorite")->SetSprite(SpriteLoader::Load("ui/soldier/favorite"));
    cell->statObj = part("State");
    cell->statText = text("StateText");
    cell->statText->SetAlignment(engine::TextAnchor::MiddleCenter);
    cell->dark = part("Dark");
    cell->checkBoxImg = part("CheckBox");
    image("CheckBox")->SetSprite(SpriteLoader::Load("ui/soldier/check-box"));
    cell->checkImg = part("Check");
    image("Check")->SetSprite(SpriteLoader::Load("ui/soldier/check"));
    cell->button = MakeImageButton(root);
    // The listener holds a bare pointer to the cell, and the button sits on the cell's own object,
    // so the two go away together.
    cell->button->onClick.AddListener([cell] { cell->OnClickItem(); });
    // The detail button takes its own taps; the cover and the marks take none.
    cell->detailButton = MakeImageButton(part("Detail"));
    cell->detailButton->onClick.AddListener([cell] { cell->OnShowDetail(); });
    // These parts start hidden so that a cell does not flash them before its first data arrives.
    // UpdateUI, UpdateDarkUI and Setup turn them on as needed.
    cell->dark->SetActive(false);
    cell->statObj->SetActive(false);
    cell->checkBoxImg->SetActive(false);
    cell->detailButton->gameObject()->SetActive(false);
    return cell;
}

// --- UniqueSoldierListUI ---

void UniqueSoldierListUI::Setup(Callbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // Ticks from an earlier use of the list must not carry over to a new owner.
    selectedSoldierIds.clear();
    // Makes a listener from a pointer to a Callbacks member, so the action is looked up when the
    // button is pressed and not when it is bound.
    const auto call = [this](std::function<void()> Callbacks::*member) {
        return [this, member] {
            // The action is copied before the call, because a handler may call Setup, which
            // replaces callbacks_ and would destroy the function while it runs.
            std::function<void()> action = callbacks_.*member;
            if (action) action();
        };
    };
    ListRebind(moveSoldierButtonStart, call(&Callbacks::onMoveStart));
    ListRebind(moveSoldierButtonEnd, call(&Callbacks::onMoveEnd));
    ListRebind(deleteSoldierButtonStart, call(&Callbacks::onDeleteStart));
    ListRebind(cancelDeleteButton, call(&Callbacks::onDeleteEnd));
    ListRebind(deleteApplyButton, call(&Callbacks::onApplyDelete));
    ListRebind(sortButton, call(&Callbacks::onSort));
}

// Takes a new order of soldiers and draws the grid from the start. The entries are copied, but
// party is kept as a pointer and read again by later redraws, logs and CanSelect, so the caller
// must keep it alive until the next UpdateUI or the end of the list.
void UniqueSoldierListUI::UpdateUI(const std::vector<Entry>& entries,
                                   const UniqueSoldierFormingData& party) {
    sortSoldierData = entries;
    currentFormingData = &party;
    // Forgets the cells of the former order; ProvideData enters them again as it fills lines.
    rows.clear();
    if (loopScrollUI) {
        // Rounds up so that a last line that is not full still counts. With three columns, 7
        // entries give (7 + 2) / 3 = 3 lines, 6 give 2 and none give 0.
        const auto lines = static_cast<int32_t>((entries.size() + kColumns - 1) / kColumns);
        loopScrollUI->SetUp(
            lines, [this](engine::Transform* line, int32_t index) { ProvideData(line, index); });
        loopScrollUI->ReDraw();
    }
    LogRows();
    if (IsShown()) OfferScriptButtons();
}

// Repaints the cells in place after the ticks change, without setting up the scroll view again.
// The new ids replace the old ones whole, so the caller passes the complete selection and not a
// difference.
void UniqueSoldierListUI::RedrawRows(const std::vector<int32_t>& selectedIds) {
    selectedSoldierIds = selectedIds;
    for (UniqueSoldierItemUI* cell : rows) {
        // A cell whose line went back to the pool, or that lies past the end of the order, is
        // inactive and may hold an old soldier. ProvideData draws it afresh when it is needed
        // again.
        if (!cell || !cell->gameObject()->activeInHierarchy()) continue;
        if (cell->currentSoldierData) UpdateRowUI(*cell, cell->currentSoldierData);
    }
    LogRows();
    if (IsShown()) OfferScriptButtons();
}

void UniqueSoldierListUI::UpdateCount(const std::string& barCount,
                                      const std::string& lodgingCount) {
    // Compared before the texts are set, since afterwards they would equal the new values. Only a
    // change is logged, so repeated refreshes with the same counts stay quiet.
    const bool changed = !barCountText || !lodgingCountText || barCountText->text() != barCount ||
                         lodgingCountText->text() != lodgingCount;
    hud::SetText(barCountText, barCount);
    hud::SetText(lodgingCountText, lodgingCount);
    if (changed)
        engine::Log::Info("UniqueSoldierListUI: bar " + barCount + ", lodging " + lodgingCount);
}

void UniqueSoldierListUI::UpdateSortText(const std::string& text) {
    hud::SetText(sortButtonText, text);
    engine::Log::Info("UniqueSoldierListUI: sort " + text);
}

// Swaps the browse controls for the end button, which lies at the same place in the header as the
// start button. Closing, sorting and deleting are hidden, so the end button is the header's one
// way out of this mode.
void UniqueSoldierListUI::StartMove() {
    hud::SetActiveIfDiffers(close, false);
    if (sortButton) hud::SetActiveIfDiffers(sortButton->gameObject(), false);
    hud::SetActiveIfDiffers(moveDescText, true);
    if (moveSoldierButtonStart)
        hud::SetActiveIfDiffers(moveSoldierButtonStart->gameObject(), false);
    if (moveSoldierButtonEnd) hud::SetActiveIfDiffers(moveSoldierButtonEnd->gameObject(), true);
    if (deleteSoldierButtonStart)
        hud::SetActiveIfDiffers(deleteSoldierButtonStart->gameObject(), false);
    if (backGround) backGround->SetColor(kGridMoveBg);
    if (IsShown()) OfferScriptButtons();
}

void UniqueSoldierListUI::EndMove() {
    hud::SetActiveIfDiffers(close, true);
    if (sortButton) hud::SetActiveIfDiffers(sortButton->gameObject(), true);
    hud::SetActiveIfDiffers(moveDescText, false);
    hud::SetActiveIfDiffers(deleteDesc, false);
    if (moveSoldierButtonStart) hud::SetActiveIfDiffers(moveSoldierButtonStart->gameObject(), true);
    if (moveSoldierButtonEnd) hud::SetActiveIfDiffers(moveSoldierButtonEnd->gameObject(), false);
    // During delete mode the start button stays hidden; EndDelete brings it back.
    if (deleteSoldierButtonStart && !isSelectMode)
        hud::SetActiveIfDiffers(deleteSoldierButtonStart->gameObject(), true);
    if (backGround) backGround->SetColor(kGridBrowseBg);
    if (IsShown()) OfferScriptButtons();
}

// Sets the flag and the header but does not repaint the cells. The check boxes appear when
// UpdateUI or RedrawRows next passes isSelectMode to them. The apply button is not shown here
// either; that is left to SetApplyDeleteShown.
void UniqueSoldierListUI::StartDelete() {
    isSelectMode = true;
    hud::SetActiveIfDiffers(close, false);
    if (sortButton) hud::SetActiveIfDiffers(sortButton->gameObject(), false);
    if (deleteSoldierButtonStart)
        hud::SetActiveIfDiffers(deleteSoldierButtonStart->gameObject(), false);
    if (moveSoldierButtonStart)
        hud::SetActiveIfDiffers(moveSoldierButtonStart->gameObject(), false);
    if (cancelDeleteButton) hud::SetActiveIfDiffers(cancelDeleteButton->gameObject(), true);
    hud::SetActiveIfDiffers(deleteDesc, true);
    if (backGround) backGround->SetColor(kGridDeleteBg);
    if (IsShown()) OfferScriptButtons();
}

// Leaves selectedSoldierIds alone: the ticks are out of sight with the check boxes, and the next
// RedrawRows or Setup replaces them. The cells need a redraw after this to drop their boxes. The
// end button of move mode is not touched, as EndMove looks after it.
void UniqueSoldierListUI::EndDelete() {
    isSelectMode = false;
    hud::SetActiveIfDiffers(close, true);
    if (sortButton) hud::SetActiveIfDiffers(sortButton->gameObject(), true);
    if (deleteSoldierButtonStart)
        hud::SetActiveIfDiffers(deleteSoldierButtonStart->gameObject(), true);
    if (moveSoldierButtonStart) hud::SetActiveIfDiffers(moveSoldierButtonStart->gameObject(), true);
    if (cancelDeleteButton) hud::SetActiveIfDiffers(cancelDeleteButton->gameObject(), false);
    if (deleteApplyButton) hud::SetActiveIfDiffers(deleteApplyButton->gameObject(), false);
    hud::SetActiveIfDiffers(moveDescText, false);
    hud::SetActiveIfDiffers(deleteDesc, false);
    if (backGround) backGround->SetColor(kGridBrowseBg);
    if (IsShown()) OfferScriptButtons();
}

void UniqueSoldierListUI::SetApplyDeleteShown(bool shown) {
    if (deleteApplyButton) hud::SetActiveIfDiffers(deleteApplyButton->gameObject(), shown);
    if (IsShown()) OfferScriptButtons();
}

// Takes away both choices once the deletion has been accepted, so it can be neither repeated nor
// cancelled from the header. The delete mode, its description and its background stay until
// EndDelete.
void UniqueSoldierListUI::OnApplyDelete() {
    if (deleteApplyButton) hud::SetActiveIfDiffers(deleteApplyButton->gameObject(), false);
    if (cancelDeleteButton) hud::SetActiveIfDiffers(cancelDeleteButton->gameObject(), false);
    if (IsShown()) OfferScriptButtons();
}

void UniqueSoldierListUI::Show() {
    // The base call has to come first, because OfferScriptButtons offers nothing while IsShown is
    // false.
    OverlayUI::Show();
    OfferScriptButtons();
}

// Tells whether a soldier may be ticked for deletion: not one of God rarity, not one in the
// current party and not a favourite. Without a master row the rarity test is skipped and the other
// two still apply; before the first UpdateUI there is no party to test against.
bool UniqueSoldierListUI::CanSelect(const UniqueSoldierIndexDataIndex& soldier) const {
    const UniquePlayerParamMaster* master = ListMasterOf(soldier);
    if (master && master->rarity == RarityType::God) return false;
    if (currentFormingData && currentFormingData->CheckForming(soldier.UniqueId())) return false;
    return !soldier.IsFavorite();
}

// Gathers what a cell needs from the list's state, so ProvideData and RedrawRows paint a soldier
// by the same rules. The entry must not be null; both callers test it first.
void UniqueSoldierListUI::UpdateRowUI(UniqueSoldierItemUI& cell, const Entry& soldier) {
    const bool isForming =
        currentFormingData && currentFormingData->CheckForming(soldier->UniqueId());
    const bool ticked = std::find(selectedSoldierIds.begin(), selectedSoldierIds.end(),
                                  soldier->UniqueId()) != selectedSoldierIds.end();
    cell.UpdateUI(soldier, isForming, isSelectMode, ticked, CanSelect(*soldier));
    // Without a getEnable callback each soldier counts as enabled. A dimmed cell still reports
    // taps, so the click handler has to decide what a tap on it means.
    const bool enabled = !callbacks_.getEnable || callbacks_.getEnable(soldier);
    cell.UpdateDarkUI(!enabled);
}

// Called by the scroll view with a pooled line and the index it now stands for, possibly many
// times for one line object. An object without a UniqueSoldierGridLine is left alone.
void UniqueSoldierListUI::ProvideData(engine::Transform* line, int32_t lineIndex) {
    auto* grid = line ? line->gameObject()->GetComponent<UniqueSoldierGridLine>() : nullptr;
    if (!grid) return;
    // A line is named by its place in the grid, so a finger (or a test) finds "line/cell".
    line->gameObject()->SetName("UniqueSoldierLine" + std::to_string(lineIndex));
    for (int32_t column = 0; column < static_cast<int32_t>(grid->cells.size()); ++column) {
        UniqueSoldierItemUI* cell = grid->cells[static_cast<std::size_t>(column)];
        const auto index = static_cast<std::size_t>(lineIndex * kColumns + column);
        const bool shown = index < sortSoldierData.size() && sortSoldierData[index];
        // Cells are hidden, not removed, because the same line may later stand for a full row.
        hud::SetActiveIfDiffers(cell->gameObject(), shown);
        if (!shown) continue;
        UpdateRowUI(*cell, sortSoldierData[index]);
        // The figures draw over the list's own canvas.
        if (cell->uniqueSoldierViewUI)
            cell->uniqueSoldierViewUI->SetSortingOrder(SortingOrder() + 1);
        cell->Setup(
            [this](const Entry& e) {
                // Copied before the call for the same reason as in Setup: the handler may replace
                // callbacks_ while it runs.
                std::function<void(const Entry&)> tap = callbacks_.onClickItem;
                if (tap && e) tap(e);
            },
            nullptr);
        // A line that scrolls out and comes back brings the same cells, which stay a single record
        // each in rows.
        rows.insert(cell);
    }
}

// Finds a soldier's cell among those now active. One that is in the order but scrolled out of view
// has no cell, and the result is null, as it is while the list is hidden.
UniqueSoldierItemUI* UniqueSoldierListUI::FindCell(int32_t uniqueId) const {
    for (UniqueSoldierItemUI* cell : rows)
        if (cell && cell->gameObject()->activeInHierarchy() && cell->currentSoldierData &&
            cell->currentSoldierData->UniqueId() == uniqueId)
            return cell;
    return nullptr;
}

// Writes the order as one line, such as "0: id 12, bar, favourite / 1: id 7, lodging, dimmed". The
// numbers are places in sortSoldierData, the same as in the script names "unique_list_row_0" and
// on, so a null entry leaves a gap in them.
void UniqueSoldierListUI::LogRows() {
    // The rows' line is for scripted runs, whose logs are compared; a player's list logs nothing
    // (the line grows with the roster).
    if (!IsShown() || engine::Service<ScriptButtons>::Find() == nullptr) return;
    std::string log;
    for (std::size_t i = 0; i < sortSoldierData.size(); ++i) {
        const Entry& e = sortSoldierData[i];
        if (!e) continue;
        const bool inParty = currentFormingData && currentFormingData->CheckForming(e->UniqueId());
        const bool enabled = !callbacks_.getEnable || callbacks_.getEnable(e);
        const bool ticked = std::find(selectedSoldierIds.begin(), selectedSoldierIds.end(),
                                      e->UniqueId()) != selectedSoldierIds.end();
        log += (log.empty() ? "" : " / ") + std::to_string(i) + ": id " +
               std::to_string(e->UniqueId()) + ", " + (inParty ? "bar" : "lodging") +
               (e->IsFavorite() ? ", favourite" : "") + (enabled ? "" : ", dimmed") +
               (ticked ? ", selected" : "");
    }
    // An unchanged line is not written twice, so extra redraws do not alter the log of a run.
    if (log != lastLog_) engine::Log::Info("UniqueSoldierListUI: " + log);
    lastLog_ = log;
}

// Replaces what this list has offered to the script. Methods that change the mode, the apply
// button or the order call it again, so the offers match what is shown.
void UniqueSoldierListUI::OfferScriptButtons() {
    if (engine::Service<ScriptButtons>::Find() == nullptr) return;  // no script plays
    // Withdrawn before the test for being shown, so a hidden list ends up with no offers, and
    // repeated calls do not pile up under the same names.
    ScriptButtons::WithdrawIfPlaying(this);
    if (!IsShown()) return;
    const auto offer = [this](const char* name, MyButton* button) {
        // The button is captured by value and goes through PressIfShown when the script presses
        // it, so it is the state at that moment that counts, not the one when it was offered.
        ScriptButtons::OfferIfPlaying(
            name, [button] { PressIfShown(button); }, this);
    };
    offer("unique_list_sort", sortButton);
    offer("unique_list_move", moveSoldierButtonStart);
    offer("unique_list_move_end", moveSoldierButtonEnd);
    offer("unique_list_delete", deleteSoldierButtonStart);
    offer("unique_list_delete_cancel", cancelDeleteButton);
    offer("unique_list_delete_apply", deleteApplyButton);
    MyButton* closeButton = close ? close->GetComponent<MyButton>() : nullptr;
    offer("unique_list_close", closeButton);
    // A row by its place in the order, as a finger would after scrolling to it.
    for (std::size_t i = 0; i < sortSoldierData.size(); ++i) {
        // The offer keeps its own copy of the entry, so it means the soldier who stood at this
        // place when it was made. It calls the click callback directly and needs no cell, which
        // lets a script reach rows that are scrolled out of view.
        Entry entry = sortSoldierData[i];
        if (!entry) continue;
        ScriptButtons::OfferIfPlaying(
            "unique_list_row_" + std::to_string(i),
            [this, entry] {
                std::function<void(const Entry&)> tap = callbacks_.onClickItem;
                if (tap) tap(entry);
            },
            this);
    }
}

void UniqueSoldierListUI::OnBeforeShown() {
    // The masks are given the list's sorting order on each showing, since the figures are drawn at
    // one above it and must fall in the masks' range.
    SetGridSpriteMaskRanges({upperMask, footerMask}, SortingOrder());
    // The labels are looked up here and not when they are built, so the header takes the words in
    // force at the time of showing.
    for (auto& [text, key] : labels) hud::SetText(text.get(), hud::Localized(key));
    // Both are needed to get back to browsing: EndDelete hides the cancel and apply buttons, and
    // EndMove hides the end button of move mode. Without them a list closed in the middle of a
    // mode would open in it again.
    EndDelete();
    EndMove();
}

// UpdateUI may have run while the list was still inactive, so the lines are refreshed and drawn
// again now that it is on screen.
void UniqueSoldierListUI::OnAfterShown() {
    if (!loopScrollUI) return;
    loopScrollUI->Refresh();
    loopScrollUI->ReDraw();
}

void UniqueSoldierListUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
    // Copied so that a handler calling Setup does not destroy the function it runs in. The script
    // offers are already withdrawn by then, and the owner can make its own.
    std::function<void()> hidden = callbacks_.onHide;
    if (hidden) hidden();
}

void UniqueSoldierListUI::OnDestroy() {
    // The offers hold a pointer to this list, so they must go before the object does.
    ScriptButtons::WithdrawIfPlaying(this);
    // Undoes the registration made by BuildUniqueSoldierListUI, so that Screens does not go on
    // handing out a destroyed list.
    Screens::Clear<IUniqueSoldierListUI>(this);
}

namespace {

// Makes one line for the pool, with no parent yet. The cells have the same names in each line,
// "UniqueSoldierCell0" to the last column, and it is the line's own name, set in ProvideData, that
// tells them apart.
UniqueSoldierGridLine* BuildGridLine() {
    auto* line = engine::GameObject::Create("UniqueSoldierGridLine");
    hud::AnchoredRect(line, {0.5f, 1}, {0, 0}, {700, kGridLinePitch});
    auto* grid = line->AddComponent<UniqueSoldierGridLine>();
    for (int32_t c = 0; c < UniqueSoldierListUI::kColumns; ++c)
        grid->cells.push_back(
            BuildUniqueSoldierItemUI(line->transform(), "UniqueSoldierCell" + std::to_string(c),
                                     {12 + static_cast<float>(c) * kGridCellPitchX, -6}));
    return grid;
}

}  // namespace

// Creates the screen under parent, connects its parts and returns it inactive, or null if the root
// was not built. The names looked up here must match kGridList. Setup and UpdateUI come next, then
// Show.
UniqueSoldierListUI* BuildUniqueSoldierListUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kGridList, parent);
    engine::GameObject* root = ListObject(objects, "UniqueSoldierListUI");
    if (!root) return nullptr;
    // The background takes every touch meant for what lies under the list.
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kListSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<UniqueSoldierListUI>();
    screen->backGround = root->GetComponent<engine::Image>();

    // Records which text takes which key and sets its alignment; the words are filled in by
    // OnBeforeShown. A name with no text is skipped.
    const auto label = [&](std::string_view name, const char* key, bool centred = true) {
        engine::Text* text = ListText(objects, name);
        if (!text) return;
        if (centred) text->SetAlignment(engine::TextAnchor::MiddleCenter);
        screen->labels.emplace_back(text, key);
    };
    label("UniqueListTitle", "unique-list-title", false);
    ListText(objects, "UniqueListTitle")->SetFontSize(34);
    label("UniqueListBarLabel", "unique-list-bar", false);
    label("UniqueListLodgingLabel", "unique-list-lodging", false);
    label("UniqueListMoveText", "unique-list-move");
    label("UniqueListMoveEndText", "unique-list-move-end");
    label("UniqueListDeleteText", "unique-list-delete");
    label("UniqueListDeleteCancelText", "unique-list-delete-cancel");
    label("UniqueListDeleteApplyText", "unique-list-delete-apply");
    label("UniqueListMoveDesc", "unique-list-move-desc", false);
    label("UniqueListDeleteDesc", "unique-list-delete-desc", false);
    label("UniqueListCloseText", "unique-list-close");
    // The sort text is left out of the labels because UpdateSortText supplies it; as a label it
    // would be overwritten on each showing.
    ListText(objects, "UniqueListSortText")->SetAlignment(engine::TextAnchor::MiddleCenter);

    screen->barCountText = ListText(objects, "UniqueListBarCount");
    screen->lodgingCountText = ListText(objects, "UniqueListLodgingCount");
    screen->sortButton = MakeImageButton(ListObject(objects, "UniqueListSort"));
    screen->sortButtonText = ListText(objects, "UniqueListSortText");
    screen->moveSoldierButtonStart = MakeImageButton(ListObject(objects, "UniqueListMove"));
    screen->moveSoldierButtonEnd = MakeImageButton(ListObject(objects, "UniqueListMoveEnd"));
    screen->deleteSoldierButtonStart = MakeImageButton(ListObject(objects, "UniqueListDelete"));
    screen->cancelDeleteButton = MakeImageButton(ListObject(objects, "UniqueListDeleteCancel"));
    screen->deleteApplyButton = MakeImageButton(ListObject(objects, "UniqueListDeleteApply"));
    screen->moveDescText = ListObject(objects, "UniqueListMoveDesc");
    screen->deleteDesc = ListObject(objects, "UniqueListDeleteDesc");
    screen->close = ListObject(objects, "UniqueListClose");
    // Closing does not go through a Callbacks member for the button: it hides the list, and
    // OnHidden then tells the owner through onHide. OfferScriptButtons finds this button again as
    // a component of close.
    MakeImageButton(screen->close)->onClick.AddListener([screen] { screen->Hide(); });

    // The grid: a scroll view over pooled lines of cells, clipped at its edges.
    engine::GameObject* list = ListObject(objects, "UniqueSoldierGrid");
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    // The grid object is its own viewport and carries the mask as well, so lines are clipped
    // exactly at the edges they scroll within.
    scroll->SetViewport(list->GetComponent<engine::RectTransform>());
    scroll->SetContent(
        ListObject(objects, "UniqueSoldierGridContent")->GetComponent<engine::RectTransform>());
    scroll->SetHorizontal(false);
    auto* backing = list->AddComponent<engine::Image>();
    // The nearly invisible image gives the mask a graphic on its own object, and gives a drag
    // between the cells something to land on.
    backing->SetColor({0, 0, 0, 0.01f});
    list->AddComponent<engine::Mask>();
    auto* loop = list->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kGridLinePitch;
    auto* poolGo = engine::GameObject::Create("UniqueSoldierGridPool", root->transform());
    // The pool's object is inactive while its fields are set and is turned on afterwards, so the
    // pool does not start up without its size and template.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->poolSize = kGridPoolLines;
    pool->dynamicScale = true;
    // The template is a function, so the pool has a line built on demand, cells included, instead
    // of copying a line from the scene.
    pool->template_ =
        engine::Template("UniqueSoldierGridLine", [] { return BuildGridLine()->gameObject(); });
    poolGo->SetActive(true);
    auto* loopUI = list->AddComponent<LoopScrollUI>();
    loopUI->loopScrollRect = loop;
    loopUI->rowObjectPool = pool;
    screen->loopScrollUI = loopUI;
    // The figures are drawn with a sorting order of their own, outside the canvas graphics the
    // mask above clips. These two masks cover them at the upper and lower edges.
    const GridSpriteMasks masks = BuildGridSpriteMasks(list, "UniqueSoldierGrid");
    screen->upperMask = masks.upper;
    screen->footerMask = masks.footer;

    // Puts the header into browse mode from the start, as kGridList places the buttons of the
    // different modes on top of each other. No script offers are made, since the list is not shown
    // yet.
    screen->EndDelete();
    screen->EndMove();
    Screens::Set<IUniqueSoldierListUI>(screen);
    // Last, after the parts are connected; Show makes the list visible.
    root->SetActive(false);
    return screen;
}

}  // namespace solvane

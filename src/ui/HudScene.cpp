/*
 * Builds the main scene's HUD in code from a layout table and hands it over as a HudRoot.
 * BuildRootUI walks the table once to create the objects, then finds them by name to attach the
 * screen components, link them to each other, set their starting state and register the shared
 * ones with Screens, Mgr and ScriptButtons. HudScreenRect works out places from the same rows
 * without a built scene, so the two agree only for objects still standing where their row puts
 * them. A row's parent has to come before the row itself. Linking to the main object comes last
 * and is optional.
 */
#include "ui/HudScene.h"

#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "battle/DepthChecker.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Service.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "ui/Badges.h"
#include "ui/FillBars.h"
#include "ui/HudCommon.h"
#include "ui/HudRoot.h"
#include "ui/RecommendDailyPackBtn.h"
#include "ui/ToastManager.h"
#include "ui/WorldView.h"

namespace solvane {

namespace {

// The size in canvas units that the rows are laid out for. It sizes the root rectangle and is also
// the height ScreenRectOf flips against, so both follow a change here, but the positions and sizes
// in the rows do not.
constexpr engine::Vector2 kCanvas{720, 1280};

// Fractions of the parent with y pointing up, so {0, 1} is the top left corner. MakeRect uses the
// same value as the pivot, which is why rows hung from the top have negative y positions and rows
// hung from the bottom positive ones.
constexpr engine::Vector2 TopLeft{0, 1}, Top{0.5f, 1}, TopRight{1, 1}, Left{0, 0.5f},
    Centre{0.5f, 0.5f}, Bottom{0.5f, 0}, BottomLeft{0, 0};

// Red, green, blue and alpha from 0 to 1. Several colours serve more than one piece: kBossFill
// also paints the badge dots and kCoin the daily pack button, so changing one recolours all its
// users.
constexpr engine::Color kHeader{0.09f, 0.11f, 0.17f, 0.92f};
constexpr engine::Color kPlate{0.16f, 0.2f, 0.3f, 1};
constexpr engine::Color kCoin{0.95f, 0.78f, 0.2f, 1};
constexpr engine::Color kGem{0.35f, 0.85f, 0.95f, 1};
constexpr engine::Color kFood{0.9f, 0.55f, 0.3f, 1};
constexpr engine::Color kMedal{0.85f, 0.85f, 0.95f, 1};
constexpr engine::Color kSkill{0.22f, 0.3f, 0.55f, 1};
constexpr engine::Color kSkillGauge{0.3f, 0.6f, 1, 0.55f};
constexpr engine::Color kChest{0.6f, 0.38f, 0.2f, 1};
constexpr engine::Color kBossBack{0.12f, 0.05f, 0.06f, 0.9f};
constexpr engine::Color kBossFill{0.85f, 0.15f, 0.2f, 1};
constexpr engine::Color kText{1, 1, 1, 1};
constexpr engine::Color kBanner{0.05f, 0.05f, 0.08f, 0.85f};
constexpr engine::Color kDark{0, 0, 0, 1};
// Stands in the colour column of Group rows, which get no Image, so the value is not drawn.
constexpr engine::Color kNone{0, 0, 0, 0};
constexpr engine::Color kTab{0.25f, 0.32f, 0.5f, 1};
constexpr engine::Color kMenuBack{0.08f, 0.1f, 0.15f, 0.94f};
// Toasts show over the stand-in panels and every banner.
constexpr int kToastSortingOrder = 90;

using P = HudPart;

// clang-format off
const std::vector<HudLayoutRow> kLayout = {
    // name              parent        part       anchor      position       size          colour
    {"Header",           "",           P::Panel,  Top,        {0, 0},        {720, 150},   kHeader},
    {"CoinPlate",        "Header",     P::Panel,  TopLeft,    {16, -14},     {300, 52},    kPlate},
    {"CoinIcon",         "CoinPlate",  P::Panel,  Left,       {10, 0},       {36, 36},     kCoin},
    {"CoinText",         "CoinPlate",  P::Text,   Left,       {56, 0},       {236, 44},    kText},
    {"GemPlate",         "Header",     P::Panel,  TopRight,   {-16, -14},    {220, 52},    kPlate},
    {"GemIcon",          "GemPlate",   P::Panel,  Left,       {10, 0},       {32, 32},     kGem},
    {"GemText",          "GemPlate",   P::Text,   Left,       {52, 0},       {160, 44},    kText},
    {"DepthPlate",       "Header",     P::Panel,  TopLeft,    {16, -76},     {460, 60},    kPlate},
    {"DepthText",        "DepthPlate", P::Text,   TopLeft,    {12, -2},      {436, 30},    kText},
    {"CurrentDepthText", "DepthPlate", P::Text,   TopLeft,    {12, -30},     {436, 28},    kText},
    {"HeaderBtns",       "Header",     P::Group,  TopRight,   {-14, -76},    {222, 60},    kNone},
    {"ItemTimers",       "Header",     P::Group,  TopRight,   {-12, -356},   {200, 190},   kNone},
    {"DefendHeader",     "",           P::Panel,  Top,        {0, 0},        {720, 150},   kHeader},
    {"FoodPlate",        "DefendHeader",P::Panel, TopLeft,    {16, -14},     {300, 52},    kPlate},
    {"FoodIcon",         "FoodPlate",  P::Panel,  Left,       {10, 0},       {36, 36},     kFood},
    {"FoodText",         "FoodPlate",  P::Text,   Left,       {56, 0},       {236, 44},    kText},
    {"MedalPlate",       "DefendHeader",P::Panel, TopRight,   {-16, -14},    {260, 52},    kPlate},
    {"MedalIcon",        "MedalPlate", P::Panel,  Left,       {10, 0},       {36, 36},     kMedal},
    {"MedalText",        "MedalPlate", P::Text,   Left,       {56, 0},       {196, 44},    kText},
    {"WavePlate",        "DefendHeader",P::Panel, TopLeft,    {16, -76},     {460, 60},    kPlate},
    {"WaveText",         "WavePlate",  P::Text,   TopLeft,    {12, -2},      {436, 30},    kText},
    {"NextWaveText",     "WavePlate",  P::Text,   TopLeft,    {12, -30},     {436, 28},    kText},
    {"GoalText",         "",           P::Text,   Top,        {0, -160},     {680, 36},    kText},
    {"BossHp",           "",           P::Panel,  Top,        {0, -204},     {600, 44},    kBossBack},
    {"BossHpFill",       "BossHp",     P::Panel,  Left,       {4, 0},        {592, 36},    kBossFill},
    {"BossName",         "BossHp",     P::Text,   Left,       {12, 0},       {300, 36},    kText},
    {"BossHpText",       "BossHp",     P::Text,   TopRight,   {-12, -4},     {260, 36},    kText},
    // Five chest groups between the boss bar and the menu panels (whose top is 672 px down): the
    // column must end above them, or the last group's button lies under a panel and takes no tap.
    {"Chests",           "",           P::Group,  TopLeft,    {12, -260},    {96, 410},    kNone},
    {"Chest0",           "Chests",     P::Button, TopLeft,    {0, 0},        {80, 80},     kChest},
    {"Chest1",           "Chests",     P::Button, TopLeft,    {0, -82},      {80, 80},     kChest},
    {"Chest2",           "Chests",     P::Button, TopLeft,    {0, -164},     {80, 80},     kChest},
    {"Chest3",           "Chests",     P::Button, TopLeft,    {0, -246},     {80, 80},     kChest},
    {"Chest4",           "Chests",     P::Button, TopLeft,    {0, -328},     {80, 80},     kChest},
    {"TalkButton",       "",           P::Button, TopRight,   {-12, -260},   {88, 88},     kTab},
    {"TalkBadge",        "TalkButton", P::Panel,  TopRight,   {4, 4},        {28, 28},     kBossFill},
    {"RecommendDailyPackBtn","",       P::Button, TopRight,   {-12, -556},   {88, 88},     kCoin},
    {"Skills",           "",           P::Group,  Bottom,     {0, 24},       {680, 128},   kNone},
    {"Skill0",           "Skills",     P::Button, BottomLeft, {0, 0},        {158, 128},   kSkill},
    {"Skill1",           "Skills",     P::Button, BottomLeft, {174, 0},      {158, 128},   kSkill},
    {"Skill2",           "Skills",     P::Button, BottomLeft, {348, 0},      {158, 128},   kSkill},
    {"Skill3",           "Skills",     P::Button, BottomLeft, {522, 0},      {158, 128},   kSkill},
    {"Footer",           "",           P::Group,  Bottom,     {0, 160},      {720, 84},    kNone},
    {"MenuBtnPowerUp",   "Footer",     P::Button, BottomLeft, {12, 4},       {96, 76},     kTab},
    {"MenuBtnQuest",     "Footer",     P::Button, BottomLeft, {112, 4},      {96, 76},     kTab},
    {"MenuBtnSoldier",   "Footer",     P::Button, BottomLeft, {212, 4},      {96, 76},     kTab},
    {"MenuBtnCooking",   "Footer",     P::Button, BottomLeft, {312, 4},      {96, 76},     kTab},
    {"MenuBtnShop",      "Footer",     P::Button, BottomLeft, {412, 4},      {96, 76},     kTab},
    {"MenuBtnEvent",     "Footer",     P::Button, BottomLeft, {512, 4},      {96, 76},     kTab},
    {"MenuBtnBar",       "Footer",     P::Button, BottomLeft, {612, 4},      {96, 76},     kTab},
    {"Menu",             "",           P::Group,  Bottom,     {0, 248},      {700, 360},   kNone},
    {"QuestPanel",       "Menu",       P::Panel,  Centre,     {0, 0},        {700, 360},   kMenuBack},
    {"PowerUpPanel",     "Menu",       P::Panel,  Centre,     {0, 0},        {700, 360},   kMenuBack},
    {"SoldierPanel",     "Menu",       P::Panel,  Centre,     {0, 0},        {700, 360},   kMenuBack},
    {"CookingPanel",     "Menu",       P::Panel,  Centre,     {0, 0},        {700, 360},   kMenuBack},
    {"ShopPanel",        "Menu",       P::Panel,  Centre,     {0, 0},        {700, 360},   kMenuBack},
    {"EventPanel",       "Menu",       P::Panel,  Centre,     {0, 0},        {700, 360},   kMenuBack},
    {"AbilityPanel",     "",           P::Panel,  Centre,     {0, 80},       {700, 480},   kMenuBack},
    {"StageBanner",      "",           P::Panel,  Centre,     {0, 260},      {560, 80},    kBanner},
    {"StageText",        "StageBanner",P::Text,   Centre,     {0, 0},        {540, 60},    kText},
    {"Win",              "",           P::Group,  Centre,     {0, 0},        {720, 1280},  kNone},
    {"WinDark",          "Win",        P::Panel,  Centre,     {0, 0},        {720, 1280},  kDark},
    {"WinBanner",        "Win",        P::Panel,  Centre,     {0, 120},      {640, 220},   kBanner},
    {"WinBossText",      "WinBanner",  P::Text,   Top,        {0, -30},      {600, 60},    kText},
    {"WinPointText",     "WinBanner",  P::Text,   Top,        {0, -110},     {600, 50},    kText},
    {"SecretCaution",    "",           P::Panel,  Centre,     {0, 0},        {720, 200},   kBossBack},
    {"Caution",          "",           P::Panel,  Centre,     {0, 0},        {720, 200},   kBossBack},
    {"CautionText",      "Caution",    P::Text,   Centre,     {0, 0},        {680, 120},   kText},
    {"BackIndicator",    "",           P::Button, Left,       {16, -120},    {72, 72},     kPlate},
    {"TopIndicator",     "",           P::Button, {1, 0.5f},  {-16, -120},   {72, 72},     kPlate},
    {"Toast",            "",           P::Panel,  Top,        {0, -170},     {660, 72},    kBanner},
    {"ToastText",        "Toast",      P::Text,   Centre,     {0, 0},        {640, 56},    kText},
    {"ToastMiddle",      "",           P::Panel,  Centre,     {0, 80},       {660, 72},    kBanner},
    {"ToastMiddleText",  "ToastMiddle",P::Text,   Centre,     {0, 0},        {640, 56},    kText},
};
// clang-format on

// A skill button's parts, added over each skill row.
constexpr engine::Color kLock{0.05f, 0.05f, 0.08f, 0.7f};
// The gauge's colours: a dark cover over the wait, a light one over the running effect.
constexpr engine::Color kSkillWait{0.02f, 0.02f, 0.06f, 0.65f};
constexpr engine::Color kSkillInUse{1, 0.8f, 0.2f, 0.45f};

// Anchor minimum, anchor maximum and pivot are all the same point. With both anchors equal the
// size delta is the real size, and the position is the distance between matching points of child
// and parent. GemPlate, anchored top right at {-16, -14}, has its right edge 16 in from the
// header's right edge and its top 14 below the header's top.
engine::RectTransform* MakeRect(const HudLayoutRow& row, engine::Transform* parent) {
    auto* go = engine::GameObject::Create(std::string(row.name), parent);
    auto* rt = go->AddComponent<engine::RectTransform>();
    rt->SetAnchorMin(row.anchor);
    rt->SetAnchorMax(row.anchor);
    rt->SetPivot(row.anchor);
    rt->SetSizeDelta(row.size);
    rt->SetAnchoredPosition(row.position);
    return rt;
}

// Puts the text on an object that already has its rectangle. The colour is the common white;
// callers that need another alignment than the one passed for their row set it afterwards.
engine::Text* AddText(engine::GameObject* go, float size, engine::TextAnchor align) {
    auto* text = go->AddComponent<engine::Text>();
    text->SetFontSize(size);
    text->SetColor(kText);
    text->SetAlignment(align);
    return text;
}

// Places a row by first placing its parent, up to a row without one, and returns a rectangle whose
// y runs down from the top of the canvas. For CoinPlate the parent Header comes out as {0, 0, 720,
// 150}; the anchor point is then x 0 and 1280 up, the left edge 16, the bottom edge 1280 - 14 - 52
// = 1214 up, and the result {16, 14, 300, 52}.
engine::Rect ScreenRectOf(const HudLayoutRow& row) {
    // The parent's screen rectangle (the canvas for a root row).
    engine::Rect parent(0, 0, kCanvas.x, kCanvas.y);
    // A parent name that is not in the table leaves the canvas as the parent, the same fallback
    // BuildRootUI takes when it creates the objects.
    if (!row.parent.empty())
        if (const HudLayoutRow* p = FindHudRow(row.parent)) parent = ScreenRectOf(*p);
    // Anchor point in the parent, y up from the parent's bottom edge.
    const float ax = parent.x + row.anchor.x * parent.width;
    // Rows measure y upwards while the rectangles returned here measure it downwards, so the
    // parent's bottom edge is turned round first. For Header that is 1280 - 150 = 1130, and a top
    // anchor adds the height of 150 to reach 1280.
    const float ayUp = (kCanvas.y - (parent.y + parent.height)) + row.anchor.y * parent.height;
    // The pivot equals the anchor, so that same fraction of the row's own size is taken off to get
    // from the pivot to the left edge; the next line does this for the bottom edge.
    const float left = ax + row.position.x - row.anchor.x * row.size.x;
    const float bottomUp = ayUp + row.position.y - row.anchor.y * row.size.y;
    // Turns y back to run down from the top: the top edge is the bottom edge plus the height,
    // taken from the canvas height. Menu, 248 up and 360 high, gives 1280 - 608 = 672.
    return {left, kCanvas.y - (bottomUp + row.size.y), row.size.x, row.size.y};
}

// One countdown of a timed item: a dim plate with the item's icon and the time left, hidden
// until its owner shows it. Rows stack down from the group's top, one slot each.
constexpr engine::Color kTimerPlate{0.05f, 0.06f, 0.1f, 0.72f};
// The step from one countdown to the next. Plates are 34 high, which leaves 4 between them, and
// five steps make up the 190 height of the ItemTimers row.
constexpr float kTimerRowHeight = 38;

// Makes a new object on every call and does not look for an earlier one of the same name, so the
// caller has to keep the result. The icon key is a view that is read only during the call, which
// lets a caller pass a temporary string.
EachItemLeftTimeUI* MakeItemTimer(engine::GameObject* group, const std::string& name, int slot,
                                  std::string_view iconKey) {
    auto* go = engine::GameObject::Create(name, group->transform());
    // Slot 0 sits at the group's top, slot 1 at -38 and slot 2 at -76. Nothing here limits the
    // slot, so high ones run on below the group's own rectangle.
    hud::AnchoredRect(go, TopRight, {0, -kTimerRowHeight * static_cast<float>(slot)}, {200, 34});
    auto* plate = go->AddComponent<engine::Image>();
    plate->SetColor(kTimerPlate);
    // The plate, icon and text only show something, so none of them is a target for taps.
    plate->SetRaycastTarget(false);
    auto* each = go->AddComponent<EachItemLeftTimeUI>();
    auto* icon = engine::GameObject::Create("Icon", go->transform());
    hud::AnchoredRect(icon, Left, {4, 0}, {28, 28});
    each->iconUI = icon->AddComponent<engine::Image>();
    each->iconUI->SetSprite(SpriteLoader::Load(iconKey));
    each->iconUI->SetRaycastTarget(false);
    auto* label = engine::GameObject::Create("Text", go->transform());
    hud::AnchoredRect(label, Left, {38, 0}, {158, 30});
    each->textUI = AddText(label, 20, engine::TextAnchor::MiddleLeft);
    each->textUI->SetRaycastTarget(false);
    go->SetActive(false);
    return each;
}

// The potion's icon key, none for an index the potion table does not hold.
std::string PotionIconKey(int32_t index) {
    // The master data may not be there yet, and then the key is empty too. The negative test
    // stands before the cast because a negative index turned into an unsigned size would become a
    // huge number.
    const MasterManager* master = Mgr::MasterOrNull();
    if (!master || index < 0 || static_cast<std::size_t>(index) >= master->potionTable.rows.size())
        return {};
    return master->potionTable.rows[static_cast<std::size_t>(index)].baseIconKey();
}

// The header's buttons, right to left in this order; each shows its icon from the art
// "ui/header/<icon>" and a badge dot. The plate stays close to the header's own colour so the
// icons carry the row.
struct HeaderBtnRow {
    // The name given to the created object; it is not a layout row, so FindHudRow and
    // HudScreenRect do not know it.
    const char* object;
    const char* icon;
    // A pointer to the member of UpperBtnUI that receives the button. One loop can so fill every
    // field, and the debug row is recognised by its field instead of its place in the table.
    HeaderBtn* UpperBtnUI::*field;
};
// The order is the order on screen, starting at the right edge. A new entry needs its field in
// UpperBtnUI, its art and room in the HeaderBtns row.
const HeaderBtnRow kHeaderBtns[] = {
    {"HeaderBtnConfig", "config", &UpperBtnUI::config},
    {"HeaderBtnGameOption", "game-option", &UpperBtnUI::gameOption},
    {"HeaderBtnMission", "mission", &UpperBtnUI::mission},
    {"HeaderBtnArtifact", "artifact", &UpperBtnUI::artifact},
    {"HeaderBtnPlayStats", "playstats", &UpperBtnUI::playstats},
    {"HeaderBtnItemEffect", "item-effect", &UpperBtnUI::itemEffect},
    {"HeaderBtnDebug", "debug", &UpperBtnUI::debug},
};
constexpr engine::Color kHeaderBtnPlate{0.13f, 0.16f, 0.23f, 1};
// Seven buttons of 30 with six gaps of 2 take 222, exactly the width of the HeaderBtns row. One
// more button, or a wider one, needs a wider row.
constexpr float kHeaderBtnWidth = 30, kHeaderBtnGap = 2;

// Creates each button with its plate, icon and badge, and stores it in the field its table row
// names. Listeners are not set here. It has to run before BuildRootUI offers the header buttons to
// scripts, because that step reads the fields filled here.
void BuildHeaderButtons(UpperBtnUI* upper, engine::GameObject* row) {
    // The distance from the row's right edge to the next button: 0, 32, 64 and so on up to 192 for
    // the seventh. It grows only for buttons really made, so a skipped one leaves no hole.
    float right = 0;
    for (const HeaderBtnRow& b : kHeaderBtns) {
        // The developer button exists only in development builds, hidden until the server's
        // debug data lets it show.
        const bool isDebug = b.field == &UpperBtnUI::debug;
        // Skipping leaves the debug field unassigned, so whoever uses it has to test it for null
        // first, as the script loop in BuildRootUI does.
        if (isDebug && !SOLVANE_DEBUG_TOOLS) continue;
        auto* go = engine::GameObject::Create(b.object, row->transform());
        hud::AnchoredRect(go, {1, 0.5f}, {-right, 0}, {kHeaderBtnWidth, 56});
        right += kHeaderBtnWidth + kHeaderBtnGap;
        go->AddComponent<engine::Image>()->SetColor(kHeaderBtnPlate);
        auto* header = go->AddComponent<HeaderBtn>();
        header->btn = go->AddComponent<MyButton>();
        auto* icon = engine::GameObject::Create("Icon", go->transform());
        icon->AddComponent<engine::RectTransform>()->SetSizeDelta({24, 24});
        auto* iconImage = icon->AddComponent<engine::Image>();
        iconImage->SetSprite(SpriteLoader::Load(std::string("ui/header/") + b.icon));
        iconImage->SetRaycastTarget(false);
        auto* badge = engine::GameObject::Create("Badge", go->transform());
        hud::AnchoredRect(badge, {1, 1}, {0, 0}, {10, 10});
        auto* badgeImage = badge->AddComponent<engine::Image>();
        badgeImage->SetColor(kBossFill);
        badgeImage->SetRaycastTarget(false);
        header->badge = badge;
        // The member access binds tighter than the pointer-to-member operator, so this assigns to
        // the field of upper that b.field selects.
        upper->*b.field = header;
        if (isDebug) go->SetActive(false);
    }
}

}  // namespace

// The reference stays valid for the whole run. The table is filled during static initialisation,
// so a static initialiser in another source file must not count on finding the rows already there.
const std::vector<HudLayoutRow>& HudLayout() {
    return kLayout;
}

// Looks through the rows in order and returns the first match, or null when there is none. The
// pointer goes into the constant table, so it can be kept. Names should be unique: with a
// duplicate, the later row would be created but could not be found by name.
const HudLayoutRow* FindHudRow(std::string_view name) {
    for (const HudLayoutRow& row : kLayout)
        if (row.name == name) return &row;
    return nullptr;
}

// The place comes from the table alone. It says nothing about whether the object is shown, or
// whether an animation has moved it since. An unknown name gives a default rectangle instead of an
// error.
engine::Rect HudScreenRect(std::string_view name) {
    const HudLayoutRow* row = FindHudRow(name);
    return row ? ScreenRectOf(*row) : engine::Rect{};
}

// Each call builds a whole new object tree and registers its skill panel and toasts again, even
// without a main object. With a null main only the linking at the end is left out, so the HUD can
// be built alone. Pieces not made here, such as the dia and emerald counters, keep their null
// pointers.
HudRoot* BuildRootUI(Main* main) {
    auto* rootObject = engine::GameObject::Create("SolvaneUI");
    auto* rootRect = rootObject->AddComponent<engine::RectTransform>();
    rootRect->SetSizeDelta(kCanvas);
    auto* canvas = rootObject->AddComponent<engine::Canvas>();
    // The base order of the HUD. The stage banner at 40 and the toasts at 90 override it to draw
    // above the rest.
    canvas->SetSortingOrder(10);
    auto* root = rootObject->AddComponent<HudRoot>();

    // The less<> comparator lets the lookups take a string view without building a string for
    // each.
    std::map<std::string, engine::RectTransform*, std::less<>> byName;
    for (const HudLayoutRow& row : kLayout) {
        engine::Transform* parent = rootRect->transform();
        // Only rows already created are in the map. A child listed before its parent would
        // therefore hang from the root without any error, and its position would be measured from
        // the canvas.
        if (auto found = byName.find(row.parent); found != byName.end())
            parent = found->second->transform();
        engine::RectTransform* rt = MakeRect(row, parent);
        byName.emplace(std::string(row.name), rt);
        engine::GameObject* go = rt->gameObject();
        // Every row has its rectangle by now; the part decides what is added. Buttons get an Image
        // as well as MyButton, and the chest and skill code below relies on it when it uses that
        // Image as the icon.
        switch (row.part) {
            case P::Panel:
                go->AddComponent<engine::Image>()->SetColor(row.colour);
                break;
            case P::Button:
                go->AddComponent<engine::Image>()->SetColor(row.colour);
                go->AddComponent<MyButton>();
                break;
            case P::Text:
                // The font size follows the row's height: a row 44 high gets about 27, one 30 high
                // about 19. Changing a text row's height so changes its letters too.
                AddText(go, row.size.y * 0.62f, engine::TextAnchor::MiddleLeft);
                break;
            case P::Group:
                break;
        }
    }
    // The name has to be one from the table, because the result of the search is used without a
    // test. Likewise text is meant for Text rows and image for Panel and Button rows, the ones
    // given those components above.
    auto obj = [&](std::string_view name) { return byName.find(name)->second->gameObject(); };
    auto text = [&](std::string_view name) { return obj(name)->GetComponent<engine::Text>(); };
    auto image = [&](std::string_view name) { return obj(name)->GetComponent<engine::Image>(); };

    // Place-bound groups: the normal mode's header and the skill row.
    auto* normal = obj("Header")->AddComponent<NormalModeUI>();
    root->normalUI = normal;
    root->tarvoUiGroups.push_back(normal);

    // The coin counter is stored on the root while the gem counter goes to the normal group, and
    // HudRoot's headerGemUI() reaches it through there. Both plates lie under Header and disappear
    // with it.
    auto* coin = obj("CoinPlate")->AddComponent<CurrencyUI>();
    coin->iconImage = image("CoinIcon");
    coin->valueText = text("CoinText");
    root->headerCoinUI = coin;
    auto* gem = obj("GemPlate")->AddComponent<CurrencyUI>();
    gem->iconImage = image("GemIcon");
    gem->valueText = text("GemText");
    normal->headerGemUI = gem;
    normal->currencyArea = obj("GemPlate")->GetComponent<engine::RectTransform>();
    // No override sorting is set here, unlike on the stage banner and the toasts.
    normal->currencyCanvas = obj("GemPlate")->AddComponent<engine::Canvas>();

    // The defence's header in the same place, shown instead of the normal one in that mode.
    auto* defend = obj("DefendHeader")->AddComponent<DefendModeUI>();
    auto* food = obj("FoodPlate")->AddComponent<CurrencyUI>();
    food->iconImage = image("FoodIcon");
    food->valueText = text("FoodText");
    defend->foodUI = food;
    auto* medal = obj("MedalPlate")->AddComponent<CurrencyUI>();
    medal->iconImage = image("MedalIcon");
    medal->valueText = text("MedalText");
    defend->medalUI = medal;
    auto* wave = obj("WavePlate")->AddComponent<DefendWaveUI>();
    wave->waveText = text("WaveText");
    wave->nextWaveText = text("NextWaveText");
    // The wave formats are read at this moment, so the language's texts have to be loaded before
    // the HUD is built.
    wave->TakeFormats();
    wave->nextWaveText->gameObject()->SetActive(false);
    defend->waveUI = wave;
    // Header and DefendHeader cover the same 720 by 150 at the top, so only one of them may be
    // active. The HUD starts with the normal one.
    obj("DefendHeader")->SetActive(false);
    root->defendUI = defend;

    // The upper HUD's game-speed button keeps its state undrawn until its art exists.
    auto* upperObject = engine::GameObject::Create("Upper", rootObject->transform());
    hud::AnchoredRect(upperObject, {0.5f, 1}, {0, 0}, {720, 150});
    auto* upper = upperObject->AddComponent<UpperUI>();
    auto* fastObject = engine::GameObject::Create("FastBtn", upperObject->transform());
    hud::AnchoredRect(fastObject, {1, 0}, {-16, -48}, {88, 88});
    auto* fast = fastObject->AddComponent<FastBtn>();
    fast->uiType = TarvoUIType::FastBtn;
    fast->myButton = fastObject->AddComponent<MyButton>();
    fastObject->SetActive(false);
    upper->fastBtn = fast;
    root->upper = upper;

    auto* depth = obj("DepthPlate")->AddComponent<DepthDisplayUI>();
    depth->uiType = TarvoUIType::DepthUI;
    depth->textUI = text("DepthText");
    depth->currentUI = text("CurrentDepthText");
    normal->depthDisplay = depth;
    // A piece joins the normal group by getting its uiType and then being added to this list. The
    // button row, the goal line and the chests do the same.
    normal->tarvoUIs.push_back(depth);

    // The header's button row: each button's listener is set by the screen or use case it
    // opens.
    auto* upperBtns = obj("HeaderBtns")->AddComponent<UpperBtnUI>();
    upperBtns->uiType = TarvoUIType::HeaderOptionButtons;
    BuildHeaderButtons(upperBtns, obj("HeaderBtns"));
    normal->upperBtns = upperBtns;
    normal->tarvoUIs.push_back(upperBtns);
    // The options and missions offer their own names ("header_option", "header_game_option",
    // "mission_open"); a script presses the other header buttons by these.
    for (const auto& [name, button] : {std::pair{"header_artifact", upperBtns->artifact},
                                       std::pair{"header_playstats", upperBtns->playstats},
                                       std::pair{"header_item_effect", upperBtns->itemEffect},
                                       std::pair{"header_debug", upperBtns->debug}}) {
        // The debug button is null when the build leaves the developer tools out.
        if (!button) continue;
        // The script's action can outlive the button, so it holds a weak reference and looks the
        // button up only when it is pressed.
        ScriptButtons::OfferIfPlaying(
            name, [b = engine::WeakRef<MyButton>(button->btn)] { PressIfShown(b.get()); }, root);
    }

    auto* goal = obj("GoalText")->AddComponent<MainGoalUI>();
    goal->uiType = TarvoUIType::HeaderMainGoal;
    goal->textAnim = obj("GoalText")->AddComponent<MessageAnimation>();
    goal->textAnim->text = text("GoalText");
    // Text rows are created left-aligned, so each centred line has to be changed after the table
    // is built.
    text("GoalText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    root->mainGoalUI = goal;
    // GoalText hangs from the canvas and not from Header, so switching the Header object off does
    // not hide it. This entry is its link to the normal group; the same goes for the chests.
    normal->tarvoUIs.push_back(goal);

    auto* chests = obj("Chests")->AddComponent<RewardBtnUI>();
    chests->uiType = TarvoUIType::LeftChestButtons;
    // Each group needs its own Chest row in the table, so raising kChestGroupCount means adding
    // rows, and there is little room: Chest4 ends 260 + 328 + 80 = 668 down, and the menu panels
    // begin at 672.
    for (int v = 0; v < kChestGroupCount; ++v) {
        engine::GameObject* go = obj("Chest" + std::to_string(v));
        auto* b = go->AddComponent<BadgedButton>();
        b->btn = go->GetComponent<MyButton>();
        auto* badge = engine::GameObject::Create("Badge", go->transform());
        auto* badgeRect = badge->AddComponent<engine::RectTransform>();
        badgeRect->SetSizeDelta({40, 30});
        badgeRect->SetAnchoredPosition({26, 30});
        b->badgeText = AddText(badge, 22, engine::TextAnchor::MiddleCenter);
        b->badgeObj = badge;
        chests->ChestBtn[static_cast<std::size_t>(v)] = b;
        chests->ChestIconUI[static_cast<std::size_t>(v)] = go->GetComponent<engine::Image>();
        go->SetActive(false);  // shown once the player holds a chest of the group
    }
    normal->rewardBtnUI = chests;
    normal->tarvoUIs.push_back(chests);

    // The talk button: hidden until the talk screen's hide shows it once talking is unlocked.
    auto* talk = obj("TalkButton")->AddComponent<TalkBtn>();
    talk->btn = obj("TalkButton")->GetComponent<MyButton>();
    talk->badgeObj = obj("TalkBadge");
    // The button and the badge object are assigned first, so that both hide calls find what they
    // work on.
    talk->HideBadge();
    talk->Hide();
    root->talkBtn = talk;
    normal->talkBtn = talk;

    // The timed items' countdowns under the talk button: the two perks' slots first, then one
    // per potion, made as each potion first shows.
    engine::GameObject* timersObject = obj("ItemTimers");
    auto* timers = timersObject->AddComponent<ItemLeftTimeUI>();
    timers->removeAdsUI =
        MakeItemTimer(timersObject, "RemoveAdsLeft", 0, "items/others/icon-remove_ads");
    timers->gameSpeedUpUI =
        MakeItemTimer(timersObject, "GameSpeedUpLeft", 1, "items/others/icon-game_speed_up");
    // The two perks hold slots 0 and 1, so potion 0 takes slot 2 at -76 and potion 1 slot 3 at
    // -114. Each call makes another label, so it should be called once per potion. It returns null
    // once the group is gone.
    timers->makePotionLabel = [group = engine::WeakRef<engine::GameObject>(timersObject)](
                                  int32_t index) -> EachItemLeftTimeUI* {
        if (!group) return nullptr;
        return MakeItemTimer(group.get(), "PotionLeft" + std::to_string(index), 2 + index,
                             PotionIconKey(index));
    };
    normal->itemLeftTimeUI = timers;

    // The day's recommended pack, under the talk button: hidden until the flow picks a pack.
    normal->recommendDailyPackBtn = BuildRecommendDailyPackBtn(obj("RecommendDailyPackBtn"));

    auto* skills = obj("Skills")->AddComponent<HudSkillPanel>();
    skills->uiType = TarvoUIType::SkillButtons;
    // The four buttons match the rows Skill0 to Skill3: each is 158 wide and starts 174 after the
    // last, so they end at 522 + 158 = 680, the width of the group. The order they are added to
    // btns is their order from left to right.
    for (int i = 0; i < 4; ++i) {
        engine::GameObject* go = obj("Skill" + std::to_string(i));
        auto* skill = go->AddComponent<HudSkillBtn>();
        skill->button = go->GetComponent<MyButton>();
        skill->iconImage = go->GetComponent<engine::Image>();
        auto part = [go](const char* name, engine::Vector2 size, engine::Vector2 at) {
            auto* child = engine::GameObject::Create(name, go->transform());
            auto* rt = child->AddComponent<engine::RectTransform>();
            rt->SetSizeDelta(size);
            rt->SetAnchoredPosition(at);
            return child;
        };
        // The gauge covers the icon from below: the wait left, or the effect's time used up.
        skill->gauge = part("Gauge", {150, 120}, {0, 0})->AddComponent<engine::Image>();
        skill->gauge->SetType(engine::Image::Type::Filled);
        skill->gauge->SetFillMethod(engine::Image::FillMethod::Vertical);
        skill->gauge->SetColor(kSkillGauge);
        // Nothing is covered at first, since no wait or effect is running. The colour set above is
        // only a start; the button gets its two working colours in waitColor and inUseColor.
        skill->gauge->SetFillAmount(0);
        // The gauge lies over nearly the whole button, so it must not be a target for the taps
        // meant for the button; the lock, padlock and time are treated the same way.
        skill->gauge->SetRaycastTarget(false);
        skill->waitColor = kSkillWait;
        skill->inUseColor = kSkillInUse;
        // Locked: the icon darkened under a padlock.
        skill->lockImage = part("Lock", {150, 120}, {0, 0})->AddComponent<engine::Image>();
        skill->lockImage->SetColor(kLock);
        skill->lockImage->SetRaycastTarget(false);
        auto* padlock = engine::GameObject::Create("Padlock", skill->lockImage->transform());
        padlock->AddComponent<engine::RectTransform>()->SetSizeDelta({56, 56});
        auto* padlockImage = padlock->AddComponent<engine::Image>();
        padlockImage->SetSprite(SpriteLoader::Load("ui/lock"));
        padlockImage->SetRaycastTarget(false);
        skill->timeText =
            AddText(part("Time", {150, 40}, {0, -36}), 30, engine::TextAnchor::MiddleCenter);
        skill->timeText->SetRaycastTarget(false);
        skill->timeText->gameObject()->SetActive(false);
        skills->btns.push_back(skill);
    }
    root->skillPanel = skills;
    // This replaces whatever panel was registered before, while the caution banner further down
    // leaves a test's fake in place.
    Screens::Set<ISkillPanel>(skills);

    auto* boss = obj("BossHp")->AddComponent<BossHpUI>();
    boss->image = image("BossHpFill");
    // The bar shortens towards the left as the boss loses hit points.
    boss->image->SetType(engine::Image::Type::Filled);
    boss->image->SetFillMethod(engine::Image::FillMethod::Horizontal);
    // A full bar to begin with. The fill is a share of the 592 wide image, so half the hit points
    // show 296 of it.
    boss->image->SetFillAmount(1);
    boss->nameUI = text("BossName");
    boss->currentHpText = text("BossHpText");
    obj("BossHp")->SetActive(false);
    root->bossHpUI = boss;

    auto* stageCanvas = obj("StageBanner")->AddComponent<engine::Canvas>();
    // Without the override a nested canvas would keep the root's order, and the 40 set next would
    // have no effect.
    stageCanvas->SetOverrideSorting(true);
    stageCanvas->SetSortingOrder(40);
    obj("StageBanner")->AddComponent<engine::CanvasGroup>();
    auto* stage = obj("StageBanner")->AddComponent<StageDispUI>();
    stage->textUI = text("StageText");
    stage->textUI->SetAlignment(engine::TextAnchor::MiddleCenter);
    stage->showAnimationSecs = 0.3f;
    stage->hideAnimationSecs = 0.3f;
    root->stageDispUI = stage;

    // The whole banner, with its full-screen dark backdrop, is off until a boss falls.
    auto* win = obj("Win")->AddComponent<WinUI>();
    // The group sits on WinBanner and not on Win, so fading the banner leaves WinDark alone; the
    // backdrop is darkened through its own colour.
    win->canvasGroup = obj("WinBanner")->AddComponent<engine::CanvasGroup>();
    win->dark = image("WinDark");
    // The table paints WinDark opaque black. Clearing it here keeps the screen from going black
    // the moment Win is switched on.
    win->dark->SetColor({0, 0, 0, 0});
    win->defeatBossText = text("WinBossText");
    win->bossPointText = text("WinPointText");
    obj("Win")->SetActive(false);
    root->winUI = win;
    // The soldier menu's panels and the ability screen wait hidden for their stand-ins' screens.
    for (const char* hidden : {"SoldierPanel", "CookingPanel", "AbilityPanel"})
        obj(hidden)->SetActive(false);

    auto* cautionCanvas = obj("SecretCaution")->AddComponent<engine::Canvas>();
    // Both warning banners are hidden by a disabled canvas and zero alpha while their objects stay
    // active, unlike the win banner and the boss bar, which are switched off as objects.
    cautionCanvas->SetEnabled(false);
    obj("SecretCaution")->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    root->secretCautionUI = obj("SecretCaution")->AddComponent<SecretCautionUI>();
    obj("Caution")->AddComponent<engine::Canvas>()->SetEnabled(false);
    obj("Caution")->AddComponent<engine::CanvasGroup>()->SetAlpha(0);
    auto* caution = obj("Caution")->AddComponent<CautionUI>();
    root->cautionUI = caution;
    // The modes play it too; a reload's new banner takes the slot, a test's fake keeps it.
    Screens::SetUnlessFaked<ICautionUI, CautionUI>(caution);
    text("CautionText")->SetAlignment(engine::TextAnchor::MiddleCenter);
    obj("CautionText")->AddComponent<LocalizedText>()->key = "boss-caution";

    // It sits on the root object because the two buttons it manages start inactive.
    auto* indicator = rootObject->AddComponent<IndicatorUI>();
    auto* back = obj("BackIndicator")->AddComponent<CameraBackIndicator>();
    back->button = obj("BackIndicator")->GetComponent<MyButton>();
    obj("BackIndicator")->AddComponent<engine::CanvasGroup>();
    auto* top = obj("TopIndicator")->AddComponent<CameraTopIndicator>();
    top->button = obj("TopIndicator")->GetComponent<MyButton>();
    obj("TopIndicator")->AddComponent<engine::CanvasGroup>();
    // The casts give both entries the same type, which the list in braces needs. Both buttons can
    // then share one loop for their listener and their hidden start.
    for (CameraIndicatorBase* ind :
         {static_cast<CameraIndicatorBase*>(back), static_cast<CameraIndicatorBase*>(top)}) {
        // The listener keeps a weak reference, so a click that arrives after the indicator is gone
        // does nothing.
        engine::WeakRef<CameraIndicatorBase> ref = ind;
        ind->button->onClick.AddListener([ref] {
            if (auto* i = ref.get()) i->OnClicked();
        });
        ind->gameObject()->SetActive(false);
    }
    indicator->cameraBackIndicator = back;
    indicator->cameraTopIndicator = top;
    root->indicator = indicator;

    // The two toasts, over every screen and panel, hidden until a flow shows one.
    for (const char* name : {"Toast", "ToastMiddle"}) {
        engine::GameObject* go = obj(name);
        auto* toastCanvas = go->AddComponent<engine::Canvas>();
        toastCanvas->SetOverrideSorting(true);
        toastCanvas->SetSortingOrder(kToastSortingOrder);
        toastCanvas->SetEnabled(false);
        auto* group = go->AddComponent<engine::CanvasGroup>();
        group->SetAlpha(0);
        // A toast lies above every other piece of the HUD, so it must let taps through to whatever
        // is under it.
        group->SetBlocksRaycasts(false);
        image(name)->SetRaycastTarget(false);
        auto* toast = go->AddComponent<ToastManager>();
        toast->canvas = toastCanvas;
        toast->cg = group;
        // The text row has to be named after its toast with "Text" added: "ToastMiddle" looks up
        // "ToastMiddleText".
        toast->toastMsg = text(std::string(name) + "Text");
        toast->toastMsg->SetAlignment(engine::TextAnchor::MiddleCenter);
        toast->toastMsg->SetRaycastTarget(false);
        // The loop variable is a plain character pointer, so it is wrapped in a view to compare
        // the letters and not the addresses.
        if (std::string_view(name) == "Toast")
            Mgr::SetToast(toast);
        else
            Mgr::SetToastMiddle(toast);
    }

    if (main) {
        main->ui = root;
        main->uiObject = rootObject;
        // The depth checker writes to the same display the normal group holds. A main object
        // without a checker is accepted, and the display is then reached only through the group.
        if (main->depthChecker) main->depthChecker->depthDisplay = depth;
        // Created without a parent, so it stands outside the HUD's tree and is not switched off or
        // removed along with the root object. The main object keeps both the component and its
        // object.
        auto* checkerObject = engine::GameObject::Create("StageChecker");
        main->stageChecker = checkerObject->AddComponent<HudStageChecker>();
        main->stageCheckerObject = checkerObject;
        // Without a main camera the canvas is left with no world camera set.
        if (main->mainCam) canvas->SetWorldCamera(main->mainCam);
        BuildWorldCamera(main);
    }
    return root;
}

}  // namespace solvane

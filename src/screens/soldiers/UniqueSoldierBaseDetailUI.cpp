/*
 * Shows the details of one kind of soldier before any such soldier exists. UpdateUI takes the
 * kind's master entry and an optional template, writes them into a scratch soldier and lets the
 * radar, the immortal mark and the human type icon read from that soldier. Standing pictures are
 * kept per kind and swapped by hiding one and showing another. OnAfterShown then sorts picture and
 * figure above the screen and offers the script's close button, which OnHidden and OnDestroy
 * withdraw. The builder makes all the parts once and leaves the screen hidden.
 */
#include "screens/soldiers/UniqueSoldierBaseDetailUI.h"

#include <string>
#include <vector>

#include "app/screens/Screens.h"
#include "engine/GameObject.h"
#include "engine/Object.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "foundation/CryptoFloat.h"
#include "foundation/Mgr.h"
#include "foundation/ScriptButtons.h"
#include "foundation/scene/SpriteLoader.h"
#include "masterdata/MasterManager.h"
#include "masterdata/StoryViews.h"
#include "masterdata/UniquePlayerParamTable.h"
#include "masterdata/UniqueSoldierAbilityTable.h"
#include "masterdata/UniqueSoldierTemplateTable.h"
#include "masterdata/types/FaceType.h"
#include "presentation/CharaAnimation.h"
#include "save/ConfigData.h"
#include "save/SaveManager.h"
#include "save/UniqueSoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/soldiers/StatusRadarUI.h"
#include "screens/soldiers/UniqueSoldierViewUI.h"
#include "soldiers/UniqueRecruitLogic.h"
#include "ui/DetailIcons.h"
#include "ui/HudCommon.h"
#include "ui/InputWidgets.h"
#include "ui/ItemIcons.h"
#include "ui/MyButton.h"

namespace solvane {

namespace {

using P = SoldierScreenPart;

// Over the recruit screen (75), under the confirmations (82).
constexpr int kKindDetailSortingOrder = 80;
constexpr float kKindPortraitScale = 100;
constexpr float kKindFigureScale = 200;
// Four icons of 96 units at steps of 116 take 3 * 116 + 96 = 444, which fits the 460 wide
// "KindAbilities" group. A fifth would need a wider group or a smaller step.
constexpr int kKindAbilityIcons = 4;
constexpr engine::Color kKindShade{0, 0, 0, 0.7f};
constexpr engine::Color kKindBody{0.12f, 0.13f, 0.2f, 0.97f};
constexpr engine::Color kKindWhite{1, 1, 1, 1};
constexpr engine::Color kKindTitle{1, 0.85f, 0.4f, 1};
constexpr engine::Color kKindNone{0, 0, 0, 0};

// clang-format off
const std::vector<SoldierScreenRow> kKindRows = {
    // name                      parent                     part      anchor        position    size         colour
    {"UniqueSoldierBaseDetailUI", "",                       P::Panel, {0.5f, 0.5f}, {0, 0},     {720, 1280}, kKindShade},
    {"KindPlace",                "UniqueSoldierBaseDetailUI", P::Group, {0.5f, 0.5f}, {0, 200}, {400, 600},  kKindNone},
    {"KindBody",                 "UniqueSoldierBaseDetailUI", P::Panel, {0.5f, 0},  {0, 40},    {680, 600},  kKindBody},
    {"KindName",                 "KindBody",                P::Text,  {0, 1},       {20, -12},  {420, 50},   kKindTitle},
    {"KindStars",                "KindBody",                P::Group, {0, 1},       {20, -66},  {200, 28},   kKindNone},
    {"KindFighter",              "KindBody",                P::Panel, {1, 1},       {-20, -14}, {48, 48},    kKindWhite},
    {"KindImmortal",             "KindBody",                P::Panel, {1, 1},       {-76, -14}, {48, 48},    kKindWhite},
    {"KindHumanType",            "KindBody",                P::Panel, {1, 1},       {-132, -14},{48, 48},    kKindWhite},
    {"KindFigure",               "KindBody",                P::Group, {0, 1},       {140, -380}, {120, 120}, kKindNone},
    {"KindRadar",                "KindBody",                P::Group, {1, 1},       {-20, -100},{360, 300},  kKindNone},
    {"KindAbilities",            "KindBody",                P::Group, {0.5f, 0},    {0, 30},    {460, 110},  kKindNone},
    {"KindAbilityEmpty",         "KindBody",                P::Text,  {0.5f, 0},    {0, 60},    {460, 40},   kKindWhite},
};
// clang-format on

int32_t KindArtStyle() {
    // Style 0 stands in when there is no save manager or no config record to read.
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::config)) return 0;
    return static_cast<int32_t>(save->Get<ConfigData>(SaveRecordSlot::config).elieArtStyle);
}

}  // namespace

// Constructor and destructor are defaulted here, where UniqueSoldierData is a complete type; a
// unique_ptr needs that to delete what it holds.
UniqueSoldierBaseDetailUI::UniqueSoldierBaseDetailUI() = default;
UniqueSoldierBaseDetailUI::~UniqueSoldierBaseDetailUI() = default;

// Forgets the pictures without hiding or destroying them, so each kind gets a new one at its next
// showing. The scratch soldier is replaced too. The builder calls this once, and UpdateUI calls it
// if the soldier is still missing.
void UniqueSoldierBaseDetailUI::SetUp() {
    uniqueCharaViews.clear();
    currentCharaView = nullptr;
    soldierData = std::make_unique<UniqueSoldierData>(-1);
}

// The order matters: statuses and master go into the scratch soldier first, then the immortal flag
// is worked out from it, and only then do the parts that read the soldier update. Parts that are
// null are skipped.
void UniqueSoldierBaseDetailUI::UpdateUI(const UniquePlayerParamMaster& master,
                                         const UniqueSoldierTemplate* uniqueTemplate) {
    if (!soldierData) SetUp();
    hud::SetText(nameText, master.name());
    if (viewUI) viewUI->UpdateUI(master, CharaAnimType::Idle);
    if (rarityStarUI) rarityStarUI->Setup(master.rarity);
    if (fighterIconUI) fighterIconUI->UpdateUI(master.type);
    if (statusRadarUI) statusRadarUI->Setup();
    // Hides the picture of the kind shown before; it stays in the map for later.
    if (currentCharaView) currentCharaView->Hide();
    currentCharaView = nullptr;
    // The kind's initial statuses; a fixed template's level above 0 wins.
    UniqueStatusData& status = soldierData->uniqueStatus;
    // The same scratch soldier serves every kind, so its statuses are reset before the new levels
    // go in.
    status.Initialize();
    for (std::size_t i = 0; i < status.initialLevels.size(); ++i) {
        // A kind's list may be shorter than the statuses; the rest get 0. With a kind level of 3,
        // a template level of 5 gives 5, while a template level of 0 leaves the 3.
        float level = i < master.initialStatusLevels.size() ? master.initialStatusLevels[i] : 0;
        if (uniqueTemplate && uniqueTemplate->HasInitialStatusLevel() &&
            i < uniqueTemplate->initialStatusLevels.size() &&
            uniqueTemplate->initialStatusLevels[i] > 0)
            level = uniqueTemplate->initialStatusLevels[i];
        // The level is written both as the initial and as the current one, so the soldier appears
        // as it would start out.
        status.initialLevels[i] = CryptoFloat(level);
        status.SetLevel(static_cast<BattleStatusType>(i), level);
    }
    // Drops what the soldier has cached from the previous kind before the new master is set and
    // its values are read.
    soldierData->ClearCache();
    soldierData->SetMaster(master);
    // Has to follow SetMaster and the levels, because the decision is made from the scratch
    // soldier together with the template.
    soldierData->SetIsImmortal(UniqueRecruitLogic::IsImmortal(*soldierData, uniqueTemplate));
    if (statusRadarUI) statusRadarUI->UpdateUI(*soldierData);
    hud::SetActiveIfDiffers(immortalIconUI, soldierData->IsImmortal());
    if (humanTypeIconUI) humanTypeIconUI->UpdateUI(soldierData->HumanType());
    // The kind's own abilities.
    std::size_t shown = 0;
    if (uniqueTemplate) {
        const MasterManager* masters = Mgr::MasterOrNull();
        for (int32_t id : uniqueTemplate->abilityIds) {
            if (shown >= abilityUIs.size() || !masters) break;
            // The lookup covers rewards in general, so the cast gives null for an id that is not
            // an ability. Abilities that are not MasterUnique are passed over too and take up no
            // slot.
            const auto* ability =
                dynamic_cast<const UniqueSoldierAbilityMaster*>(masters->FindRewardById(id));
            if (!ability || ability->choseGroupType != UniqueAbilityChooseType::MasterUnique)
                continue;
            ItemIconUI* icon = abilityUIs[shown++];
            if (!icon) continue;
            hud::SetActiveIfDiffers(icon->gameObject(), true);
            icon->Setup(ability);
        }
    }
    // The slots left over may still show abilities of the previous kind, so they are switched off.
    for (std::size_t i = shown; i < abilityUIs.size(); ++i)
        if (abilityUIs[i]) hud::SetActiveIfDiffers(abilityUIs[i]->gameObject(), false);
    hud::SetActiveIfDiffers(abilityEmptyText, uniqueTemplate == nullptr);
    // The standing picture, made on its kind's first showing.
    auto found = uniqueCharaViews.find(master.index);
    if (found == uniqueCharaViews.end()) {
        ++pictureLoads;
        IStoryCharaView* made =
            MakeStandingPicture(master, KindArtStyle(), place, SortingOrder() + 1,
                                {master.storyViewOffsetX, master.storyViewOffsetY, 0});
        found = uniqueCharaViews.emplace(master.index, made).first;
    }
    currentCharaView = found->second;
    if (currentCharaView) currentCharaView->Show(FaceType::Normal);
}

// Reaches the small figure alone; the standing picture gets its order separately in OnAfterShown.
void UniqueSoldierBaseDetailUI::SetSortingOrder(int order) {
    if (viewUI) viewUI->SetSortingOrder(order);
}

void UniqueSoldierBaseDetailUI::OnBeforeShown() {
    // The texts are loaded after the scene is built.
    if (abilityEmptyText)
        hud::SetText(abilityEmptyText->GetComponent<engine::Text>(),
                     hud::Localized("unique-kind-no-ability"));
}

void UniqueSoldierBaseDetailUI::OnAfterShown() {
    // The picture may have been made under another order, so it is sorted again once the screen is
    // up. With an order of 80 the picture draws at 81 and the figure at 83.
    const int c = SortingOrder();
    if (currentCharaView) currentCharaView->SetSortingOrder(c + 1);
    SetSortingOrder(c + 3);
    // A script closes it as a tap would.
    ScriptButtons::OfferIfPlaying(
        "kind_detail_close",
        [this] {
            // Goes through the button's own event, so a script runs the same listeners as a tap.
            if (closeButton) closeButton->onClick.Invoke();
        },
        this);
}

// The offered action holds a plain pointer to this screen, so it has to be withdrawn before the
// object goes away, even if the screen was not hidden first.
void UniqueSoldierBaseDetailUI::OnDestroy() {
    ScriptButtons::WithdrawIfPlaying(this);
    Screens::Clear<IUniqueSoldierBaseDetailUI>(this);
}

void UniqueSoldierBaseDetailUI::OnHidden() {
    ScriptButtons::WithdrawIfPlaying(this);
}

UniqueSoldierBaseDetailUI* BuildUniqueSoldierBaseDetailUI(engine::Transform* parent) {
    const SoldierScreenObjects objects = BuildSoldierScreenRows(kKindRows, parent);
    // at() throws for an unknown name, so a row renamed in kKindRows has to be renamed here as
    // well.
    const auto part = [&](std::string_view name) { return objects.at(name); };
    engine::GameObject* root = part("UniqueSoldierBaseDetailUI");
    root->GetComponent<engine::Image>()->SetRaycastTarget(true);
    auto* canvas = root->AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(kKindDetailSortingOrder);
    root->AddComponent<engine::CanvasGroup>();
    auto* screen = root->AddComponent<UniqueSoldierBaseDetailUI>();
    screen->place = part("KindPlace")->transform();
    // A portrait's unit is a hundred screen pixels, as on the recruit screen.
    screen->place->SetLocalScale({kKindPortraitScale, kKindPortraitScale, 1});
    screen->nameText = part("KindName")->GetComponent<engine::Text>();
    screen->nameText->SetFontSize(34);
    engine::GameObject* stars = part("KindStars");
    screen->rarityStarUI = stars->AddComponent<RarityStarUI>();
    // Six stars at steps of 30, so the last one sits at x = 150 inside the 200 wide group.
    // UpdateUI passes the rarity to the star component. They ignore raycasts so that a tap on them
    // still reaches the root's close button.
    for (int i = 0; i < 6; ++i) {
        auto* star = engine::GameObject::Create("KindStar" + std::to_string(i), stars->transform());
        hud::AnchoredRect(star, {0, 0.5f}, {static_cast<float>(i) * 30.0f, 0}, {26, 26});
        auto* image = star->AddComponent<engine::Image>();
        image->SetRaycastTarget(false);
        screen->rarityStarUI->starImages.push_back(image);
    }
    engine::GameObject* fighter = part("KindFighter");
    screen->fighterIconUI = fighter->AddComponent<FighterIconUI>();
    screen->fighterIconUI->icon = fighter->GetComponent<engine::Image>();
    screen->immortalIconUI = part("KindImmortal");
    // The sprite is the same for every kind, so it is set once here; UpdateUI only switches the
    // object on or off.
    screen->immortalIconUI->GetComponent<engine::Image>()->SetSprite(
        SpriteLoader::Load("ui/soldier/immortal"));
    engine::GameObject* human = part("KindHumanType");
    screen->humanTypeIconUI = human->AddComponent<HumanTypeIconUI>();
    screen->humanTypeIconUI->icon = human->GetComponent<engine::Image>();
    // The figure draws through its own sprite and flip-book.
    screen->viewUI = MakeScreenFigure(part("KindFigure")->transform(), "KindFigureView",
                                      kKindFigureScale, screen->figureAnimation);
    screen->statusRadarUI = BuildStatusRadarUI(part("KindRadar")->transform());
    const engine::Template iconTemplate = ItemIconTemplate(96);
    for (int i = 0; i < kKindAbilityIcons; ++i) {
        auto* icon = engine::Object::Instantiate<ItemIconUI>(iconTemplate,
                                                             part("KindAbilities")->transform());
        // An icon that could not be made is left out, so the list can be shorter than four;
        // UpdateUI goes by the list's size.
        if (!icon) continue;
        icon->gameObject()->SetName("KindAbility" + std::to_string(i));
        if (auto* rect = icon->gameObject()->GetComponent<engine::RectTransform>()) {
            // Anchors and pivot at the top left make x count from the group's left edge: 0, 116,
            // 232 and 348.
            rect->SetAnchorMin({0, 1});
            rect->SetAnchorMax({0, 1});
            rect->SetPivot({0, 1});
            rect->SetAnchoredPosition({static_cast<float>(i) * 116.0f, 0});
        }
        // Starts hidden; UpdateUI switches on as many as the kind has abilities to show.
        icon->gameObject()->SetActive(false);
        screen->abilityUIs.push_back(icon);
    }
    screen->abilityEmptyText = part("KindAbilityEmpty");
    part("KindAbilityEmpty")
        ->GetComponent<engine::Text>()
        ->SetAlignment(engine::TextAnchor::MiddleCenter);
    // Gives the screen its scratch soldier before the first UpdateUI.
    screen->SetUp();
    // A tap anywhere on it closes it.
    screen->closeButton = root->AddComponent<MyButton>();
    screen->closeButton->SetTargetGraphic(root->GetComponent<engine::Image>());
    // A plain pointer is enough here, since the button and the screen are components of the same
    // object.
    screen->closeButton->onClick.AddListener([screen] { screen->Hide(); });
    // OnDestroy clears this registration again.
    Screens::Set<IUniqueSoldierBaseDetailUI>(screen);
    root->SetActive(false);
    return screen;
}

}  // namespace solvane

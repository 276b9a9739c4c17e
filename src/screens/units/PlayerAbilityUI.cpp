/*
 * Runs the ability screen of a soldier: an information panel above a scrolling list of things to
 * train, draw or reset. UpdateUI sets the unit, then UpdateAbilityList sets its tables and
 * ResetRow lays the rows out; without a unit ResetRow does nothing, so the order matters. The list
 * asks ProvideData for a row, which picks the kind by row index, takes the finished look from a
 * memo if its inputs are unchanged and applies it to a pooled cell. The panel can switch to a
 * summoned unit and back, and hides the list meanwhile. BuildUnitScreens wires and registers it
 * all.
 */
#include "screens/units/PlayerAbilityUI.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

#include "app/Main.h"
#include "app/screens/Screens.h"
#include "battle/World.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/LoopScrollRect.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "foundation/Mgr.h"
#include "foundation/scene/LocalizationManager.h"
#include "foundation/scene/LocalizedComponents.h"
#include "foundation/scene/ObjectPool.h"
#include "foundation/scene/SpriteLoader.h"
#include "growth/CharaManager.h"
#include "masterdata/AbilityServiceTables.h"
#include "masterdata/MasterManager.h"
#include "masterdata/PlayerParamTable.h"
#include "masterdata/SoldierAbilityTable.h"
#include "masterdata/SoldierLvLimitBreakTable.h"
#include "masterdata/types/AttrType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/RarityType.h"
#include "modes/IGameMode.h"
#include "save/CachedData.h"
#include "save/PlayData.h"
#include "save/SaveManager.h"
#include "save/SoldierData.h"
#include "screens/soldiers/SoldierScreensScene.h"
#include "screens/units/UnitPopupsUI.h"
#include "screens/units/UnitScreenParts.h"
#include "soldiers/SoldierAbilityLogic.h"
#include "ui/HudCommon.h"
#include "ui/LoopScrollUI.h"
#include "ui/MyButton.h"

namespace solvane {

using hud::SetActiveIfDiffers;
using hud::SetText;

namespace {

using namespace unit_parts;
constexpr engine::Color kCellBack{0.2f, 0.18f, 0.27f, 1};
constexpr engine::Color kButton{0.3f, 0.55f, 0.35f, 1};
constexpr engine::Color kAlternative{0.15f, 0.14f, 0.2f, 1};
constexpr engine::Color kBadge{0.95f, 0.25f, 0.25f, 1};
constexpr engine::Color kPanel{0.14f, 0.12f, 0.2f, 1};
constexpr engine::Color kLink{0.35f, 0.3f, 0.5f, 1};

constexpr float kCellPitch = 156;  // the tallest row and its gap
constexpr int32_t kPoolSize = 8;

// One cell: icon, name, level, description; on the right the cost button (its label, price,
// free text and badge inside) or, on random rows, the alternative object with the drop rate.
const std::vector<SoldierScreenRow> kCellRows = {
    {"Back", "", P::Panel, Centre, {0, 0}, {680, 150}, kCellBack},
    {"Icon", "", P::Panel, Left, {12, 0}, {100, 100}, kWhite},
    {"Name", "", P::Text, TopLeft, {124, -10}, {240, 40}, kWhite},
    {"LevelObject", "", P::Group, TopLeft, {370, -10}, {130, 40}, kNone},
    {"Level", "LevelObject", P::Text, Centre, {0, 0}, {130, 40}, kGold},
    {"Desc", "", P::Text, TopLeft, {124, -54}, {370, 70}, kSoft},
    {"Alternative", "", P::Panel, Right, {-10, 0}, {160, 80}, kAlternative},
    {"DropRate", "Alternative", P::Text, Centre, {0, 0}, {150, 70}, kWhite},
    {"Cost", "", P::Panel, Right, {-10, 0}, {160, 90}, kButton},
    {"CostText", "Cost", P::Text, Top, {0, -6}, {150, 36}, kWhite},
    {"Price", "Cost", P::Text, Top, {0, -46}, {150, 36}, kGold},
    {"Free", "Cost", P::Text, Top, {0, -46}, {150, 36}, kGold},
    {"Badge", "Cost", P::Panel, TopRight, {6, 6}, {22, 22}, kBadge},
};

// The screen over the root UI's "AbilityPanel": the information panel, the points, the list.
const std::vector<SoldierScreenRow> kScreenRows = {
    {"AbilityInfoPanel", "", P::Panel, Top, {0, -10}, {680, 430}, kPanel},
    {"AbilityFigure", "AbilityInfoPanel", P::Panel, TopLeft, {10, -10}, {180, 180}, kWhite},
    {"AbilityUnitName", "AbilityInfoPanel", P::Text, TopLeft, {200, -10}, {300, 40}, kWhite},
    {"AbilityUnitNumber", "AbilityInfoPanel", P::Text, TopLeft, {510, -10}, {160, 40}, kSoft},
    {"AbilityUnitLevel", "AbilityInfoPanel", P::Text, TopLeft, {200, -54}, {220, 36}, kGold},
    {"AbilityUnitRarity", "AbilityInfoPanel", P::Text, TopLeft, {430, -54}, {240, 36}, kGold},
    {"AbilityUnitFighter", "AbilityInfoPanel", P::Text, TopLeft, {200, -94}, {220, 36}, kSoft},
    {"AbilityUnitAttr", "AbilityInfoPanel", P::Text, TopLeft, {200, -134}, {220, 36}, kSoft},
    {"AbilityUnitAtkAttr", "AbilityInfoPanel", P::Text, TopLeft, {430, -134}, {240, 36}, kSoft},
    {"AbilityStatusHost", "AbilityInfoPanel", P::Group, TopLeft, {10, -200}, {660, 140}, kNone},
    {"AbilitySummonLink", "AbilityInfoPanel", P::Panel, TopRight, {-10, -94}, {96, 96}, kLink},
    {"AbilitySummonIcon", "AbilitySummonLink", P::Panel, Centre, {0, 0}, {80, 80}, kWhite},
    {"AbilityUnitDetail", "AbilityInfoPanel", P::Panel, TopLeft, {10, -360}, {180, 56}, kLink},
    {"AbilityUnitDetailText", "AbilityUnitDetail", P::Text, Centre, {0, 0}, {170, 48}, kWhite},
    {"AbilityPoints", "", P::Text, TopLeft, {16, -446}, {400, 44}, kGold},
    {"AbilityList", "", P::Group, Top, {0, -496}, {680, 520}, kNone},
    {"AbilityListContent", "AbilityList", P::Group, Top, {0, 0}, {680, 0}, kNone},
    {"AbilityExit", "", P::Panel, BottomRight, {-16, 12}, {200, 56}, kLink},
    {"AbilityExitLabel", "AbilityExit", P::Text, Centre, {0, 0}, {190, 48}, kWhite},
};

// The fallback for when no freeDrawLeft function is set. Without a cache record it answers false,
// so a free draw is not offered on missing data.
bool FreeDrawLeftInRecord() {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::cache)) return false;
    return !save->Get<CachedData>(SaveRecordSlot::cache).dailyData.drawnFreeAbility;
}

}  // namespace

// --- one row ------------------------------------------------------------------------------

namespace {
// Tolerates a missing widget, so ShowTexts can run on a cell that lacks some of its parts.
void Put(engine::Text* text, std::string_view value) {
    if (text) text->AssignText(value);
}
}  // namespace

// Loads the icon itself, and only when the master differs from the one last shown. The comparison
// is by address, which works because looks point at rows of the master tables.
void PlayerAbilityRowUI::Apply(const AbilityRowLook& look) {
    if (iconImage && look.master && look.master != iconMaster_)
        iconImage->SetSprite(SpriteLoader::Load(look.master->iconKey()));
    iconMaster_ = look.master;
    ShowTexts(look);
}

// For a caller that already holds the sprite, as ShowRow does with its memo. iconMaster_ is kept
// up to date here too, so that the other overload compares against what is really on the cell.
void PlayerAbilityRowUI::Apply(const AbilityRowLook& look, const engine::SpritePtr& icon) {
    if (iconImage && look.master) iconImage->SetSprite(icon);
    iconMaster_ = look.master;
    ShowTexts(look);
}

void PlayerAbilityRowUI::ShowTexts(const AbilityRowLook& look) {
    // Assigned into the kept look and the widgets' own storage: a recycled cell that has shown
    // texts as long before allocates nothing.
    look_ = look;
    // Clicks, FindRow and UpdateRandomRow identify the cell by this pointer, so it must change
    // together with the texts when the cell is recycled.
    master = look.master;
    Put(nameText, look.name);
    // Compared first, so an unchanged width does not touch the rectangle. Only x is replaced; the
    // height is kept.
    if (nameRectTransform && nameRectTransform->sizeDelta().x != look.nameWidth)
        nameRectTransform->SetSizeDelta({look.nameWidth, nameRectTransform->sizeDelta().y});
    SetActiveIfDiffers(lvObject, look.levelShown);
    // While the level is hidden its old text stays underneath. It is rewritten in the same call
    // that shows it again.
    if (look.levelShown) Put(lvText, look.levelText);
    Put(descText, look.desc);
    SetActiveIfDiffers(buttonAlternativeObj, look.alternativeShown);
    // Other kinds leave the previous rate in place; the alternative object's visibility comes from
    // the look.
    if (look.kind == AbilityRowKind::Random) Put(dropRateText, look.dropRateText);
    SetActiveIfDiffers(costObject, look.buttonShown);
    Put(costText, look.buttonText);
    if (cost) {
        SetActiveIfDiffers(cost->gameObject(), look.priceShown);
        if (look.priceShown) Put(cost, look.priceText);
    }
    if (freeToDrawText) SetActiveIfDiffers(freeToDrawText->gameObject(), look.freeShown);
    SetActiveIfDiffers(badge, look.badgeShown);
    // Rows differ in height by kind, so a recycled cell has to take the height of its new look.
    if (layoutElement && layoutElement->sizeDelta().y != look.height)
        layoutElement->SetSizeDelta({layoutElement->sizeDelta().x, look.height});
}

void PlayerAbilityRowUI::UpdateUI(const SoldierAbilityMaster& ability, int32_t level, bool canTrain,
                                  bool isEmployDisp) {
    Apply(ability_rows::Level(ability, level, canTrain, isEmployDisp));
}

void PlayerAbilityRowUI::UpdateLevelUI(const SoldierAbilityMaster& ability, int32_t level,
                                       bool canTrain, bool isEmployDisp) {
    // Name and icon stay; the level part follows the new level.
    Apply(ability_rows::Level(ability, level, canTrain, isEmployDisp));
}

void PlayerAbilityRowUI::UpdateRandomUI(const SoldierAbilityMaster& ability, int32_t level,
                                        float dropRate, bool canTrain) {
    Apply(ability_rows::Random(ability, level, dropRate, canTrain));
}

void PlayerAbilityRowUI::UpdateDrawRandomAbilityUI(const RandomAbilityMaster& draw, bool isFree,
                                                   bool hasBadge, bool canTrain) {
    Apply(ability_rows::Draw(draw, isFree, hasBadge, canTrain));
}

void PlayerAbilityRowUI::UpdateLvLimitBreak(const SoldierLvLimitBreakMaster& limitBreak,
                                            bool canTrain) {
    Apply(ability_rows::LimitBreak(limitBreak, canTrain));
}

void PlayerAbilityRowUI::UpdateResetAbilityUI(const ResetAbilityMaster& reset, bool canTrain) {
    Apply(ability_rows::Reset(reset, canTrain));
}

// Takes the same table entry twice, once as a reward and once as an ability; ProvideData passes
// one object for both.
void PlayerAbilityRowUI::UpdateNotFoundUI(const RewardBase& row, const ISoldierAbility& ability,
                                          const PlayerParamMasterBase& playerMaster) {
    Apply(ability_rows::NotFound(row, ability, playerMaster));
}

void PlayerAbilityRowUI::NameAfterRow(int32_t rowIndex) {
    // A cell filled again for the same row, as on a refresh, keeps its names and skips all the
    // work below.
    if (namedRow_ == rowIndex) return;
    namedRow_ = rowIndex;
    // "AbilityRow" and the index, then each part's suffix, built in place.
    char name[40] = "AbilityRow";
    // The length of "AbilityRow", where the digits begin.
    constexpr std::size_t kStem = 10;
    // Ten characters are left for the digits, enough for the largest int32_t, 2147483647. Row 12
    // gives "AbilityRow12" and a stem of 12.
    const auto [end, ec] = std::to_chars(name + kStem, name + 20, rowIndex);
    const auto stem = static_cast<std::size_t>(end - name);
    const auto rename = [&](engine::GameObject* go, std::string_view suffix) {
        if (!go) return;
        // Overwrites the previous suffix in the buffer. Leftover characters of a longer one do no
        // harm, because the name is cut at stem plus suffix length. The longest, "DropRate", ends
        // at 28 at most, within the 40 bytes.
        suffix.copy(name + stem, suffix.size());
        go->AssignName(std::string_view(name, stem + suffix.size()));
    };
    rename(gameObject(), "");
    if (nameText) rename(nameText->gameObject(), "Name");
    if (lvText) rename(lvText->gameObject(), "Level");
    if (descText) rename(descText->gameObject(), "Desc");
    if (dropRateText) rename(dropRateText->gameObject(), "DropRate");
    rename(costObject, "Cost");
    if (buttonAlternativeObj) rename(buttonAlternativeObj, "Rate");
    if (cost) rename(cost->gameObject(), "Price");
    if (freeToDrawText) rename(freeToDrawText->gameObject(), "Free");
}

void PlayerAbilityRowUI::OnCostClicked() {
    if (onCostClick) onCostClick(*this);
}

// Builds an empty cell and connects its parts by the names in kCellRows. This is also the pool's
// template, so nothing here may depend on a unit or a row index; that part comes with Apply.
PlayerAbilityRowUI* BuildPlayerAbilityRow(engine::Transform* parent) {
    auto* go = engine::GameObject::Create("AbilityRow", parent);
    hud::AnchoredRect(go, Top, {0, 0}, {680, 150});
    const SoldierScreenObjects built = BuildSoldierScreenRows(kCellRows, go->transform());
    if (engine::Image* back = ImageOf(built, "Back")) {
        // The picture brings its own colours, so the table's dark tint is replaced by white, which
        // leaves them unchanged.
        back->SetSprite(SpriteLoader::Load("ui/unit/ability-row"));
        back->SetColor(kWhite);
    }
    auto* row = go->AddComponent<PlayerAbilityRowUI>();
    row->layoutElement = go->GetComponent<engine::RectTransform>();
    row->iconImage = ImageOf(built, "Icon");
    row->nameText = TextOf(built, "Name");
    row->nameRectTransform = RectOf(built, "Name");
    row->lvObject = built.at("LevelObject");
    row->lvText = TextOf(built, "Level");
    row->descText = TextOf(built, "Desc");
    row->buttonAlternativeObj = built.at("Alternative");
    row->dropRateText = TextOf(built, "DropRate");
    row->costObject = built.at("Cost");
    row->costButton = MakeImageButton(row->costObject);
    row->costText = TextOf(built, "CostText");
    row->cost = TextOf(built, "Price");
    row->freeToDrawText = TextOf(built, "Free");
    // Set once here, since Apply switches this text on and off but does not write it.
    SetText(row->freeToDrawText, hud::Localized("free-to-draw"));
    row->badge = built.at("Badge");
    for (engine::Text* t :
         {row->lvText, row->dropRateText, row->costText, row->cost, row->freeToDrawText})
        if (t) t->SetAlignment(engine::TextAnchor::MiddleCenter);
    if (row->descText) row->descText->SetFontSize(18);
    // The listener is attached once for the life of the cell. What a press leads to is looked up
    // in onCostClick at that moment, so ProvideData can replace the handler without touching the
    // button.
    row->costButton->onClick.AddListener([row] { row->OnCostClicked(); });
    MyButton* rateButton = MakeImageButton(row->buttonAlternativeObj);
    rateButton->onClick.AddListener([row] {
        if (row->onRateClick) row->onRateClick();
    });
    return row;
}

// --- the information panel ----------------------------------------------------------------

void PlayerAbilityInfoPanelUI::Setup(std::function<void(bool)> setActive) {
    // The panel calls this with false when it turns to a summoned unit and with true when it
    // returns or is hidden.
    setActiveLoopScrollUI = std::move(setActive);
}

void PlayerAbilityInfoPanelUI::UpdateUI(const PlayerParamMaster& master, const SoldierData& data,
                                        int32_t number) {
    // The picture is loaded again only for another unit (an opening for the same unit keeps it).
    if (figure && &master != figureMaster_) figure->SetSprite(SpriteLoader::Load(master.iconKey()));
    figureMaster_ = &master;
    SetText(nameText, master.name());
    UpdateStatusUI(master);
    // -1 when no function is set. It matches no table index, so the number is then shown for every
    // unit; otherwise the hero's is left blank.
    const int32_t hero = heroIndex ? heroIndex() : -1;
    SetText(numberText,
            master.index == hero ? std::string() : hud::LocalizedFormat("gacha-number", {number}));
    SetText(levelText, hud::LocalizedFormat("unit-job-level", {data.Level()}));
    SetText(rarityValueText, RarityTypeExtensions::LocalizedName(master.rarity));
    SetText(fighterTypeText, FighterExtensions::LocalizedName(master.type));
    SetText(selfAttrText, AttrTypeExtensions::LocalizedName(master.attr));
    std::string attack;
    // Joined with single spaces, without one in front of the first.
    for (AttrType attr : master.attackAttr)
        attack += (attack.empty() ? "" : " ") + AttrTypeExtensions::LocalizedName(attr);
    SetText(attackAttrText, attack);
    // The summon link: to the summoned unit, back to the summoner, or none.
    MasterManager* masters = Mgr::MasterOrNull();
    // The negative test comes before the cast, which would turn -1 into a huge index. Null means
    // that there is no such unit, and the link is then hidden.
    const auto rowAt = [masters](int32_t index) -> const PlayerParamMaster* {
        if (!masters || index < 0 ||
            static_cast<std::size_t>(index) >= masters->playerTable.rows.size())
            return nullptr;
        return &masters->playerTable.rows[static_cast<std::size_t>(index)];
    };
    // A listener is added below on each update. Without removing the old ones, a press after two
    // updates would run the switch twice and end up where it began.
    if (summonBtn) summonBtn->onClick.RemoveAllListeners();
    const PlayerParamMaster* other = nullptr;
    if (static_cast<int>(master.summonTiming) != 0) {
        // Remembered for the way back: the view of the summoned unit shows a different number, and
        // OnClickSummonChara restores this one.
        summonerNumber = number;
        other = rowAt(master.summonIndex);
    } else if (inSummonedSoldierView) {
        // A unit that summons nothing has a link only while it is viewed as a summon.
        // summonerIndex is then the unit the player came from.
        other = rowAt(summonerIndex);
    }
    SetActiveIfDiffers(summonObj, other != nullptr);
    if (other) {
        if (summonIconImage) summonIconImage->SetSprite(SpriteLoader::Load(other->iconKey()));
        // The index is copied into the listener, because the reference to master belongs to this
        // call. The other unit is captured as a pointer into the master table.
        const int32_t index = master.index;
        if (summonBtn)
            summonBtn->onClick.AddListener(
                [this, index, other] { OnClickSummonChara(index, *other); });
    }
    if (playerDatailBtn) {
        playerDatailBtn->onClick.RemoveAllListeners();
        const int32_t index = master.index;
        playerDatailBtn->onClick.AddListener([index, number] {
            engine::Log::Info("unit detail: " + std::to_string(index) + " " +
                              std::to_string(number));
        });
    }
}

// Prefers the values from the parameter cache and falls back to the plain master row when there is
// no cache or the unit is not in it.
void PlayerAbilityInfoPanelUI::UpdateStatusUI(const PlayerParamMaster& master) {
    if (!statusAreaUI) return;
    CharaManager* charas = Mgr::CharaOrNull();
    try {
        if (charas) {
            statusAreaUI->UpdateUI(StatusAreaValues::Of(charas->GetPlayerParam(master.index)));
            return;
        }
    } catch (const std::out_of_range&) {
        // A kind the parameter cache does not hold yet shows its master values.
    }
    statusAreaUI->UpdateUI(StatusAreaValues::Of(master));
}

void PlayerAbilityInfoPanelUI::PlayLevelUp() {
    ++levelUpPlays_;
}

// Switches between a summoner and its summoned unit. index is the unit on display and master the
// one to show next. From unit 5 that summons unit 9, the first press stores 5 and shows 9 with the
// list hidden; the next press stores 9 and shows 5 with the list back.
void PlayerAbilityInfoPanelUI::OnClickSummonChara(int32_t index, const PlayerParamMaster& master) {
    // Set before the panel is updated, since UpdateUI reads it to find the unit for the way back.
    summonerIndex = index;
    int32_t count = 0;
    bool listShown = true;
    if (inSummonedSoldierView) {
        // On the way back the number is the one UpdateUI stored when the summoner was last
        // displayed.
        count = summonerNumber;
        inSummonedSoldierView = false;
    } else {
        CharaManager* charas = Mgr::CharaOrNull();
        MasterManager* masters = Mgr::MasterOrNull();
        try {
            // A summoned unit shows how many of it can be out at once, taken from its summoner's
            // current parameters. If the cache lacks the summoner, the master table supplies the
            // figure, and failing that it is 0.
            count = charas ? charas->GetPlayerParam(summonerIndex).values().maxSummon : 0;
        } catch (const std::out_of_range&) {
            count =
                masters &&
                        static_cast<std::size_t>(summonerIndex) < masters->playerTable.rows.size()
                    ? masters->playerTable.rows[static_cast<std::size_t>(summonerIndex)].maxSummon
                    : 0;
        }
        // Must be set before UpdateSummonStatusUI below, because UpdateUI decides by this flag
        // whether the summoned unit gets a link back.
        inSummonedSoldierView = true;
        listShown = false;
    }
    UpdateSummonStatusUI(master, count);
    if (setActiveLoopScrollUI) setActiveLoopScrollUI(listShown);
}

void PlayerAbilityInfoPanelUI::UpdateSummonStatusUI(const PlayerParamMaster& master,
                                                    int32_t number) {
    SaveManager* save = Mgr::SaveOrNull();
    if (!save || !save->HasRecord(SaveRecordSlot::play)) return;
    SoldierData* data = nullptr;
    // The panel needs the unit's own save data for its level. Without a play record or an entry
    // for this unit the panel keeps what it shows.
    if (!save->Get<PlayData>(SaveRecordSlot::play).TryGetSoldierData(master.index, data) || !data)
        return;
    UpdateUI(master, *data, number);
}

void PlayerAbilityInfoPanelUI::OnBeforeShown() {
    if (figure) SetActiveIfDiffers(figure->gameObject(), true);
}

void PlayerAbilityInfoPanelUI::OnHidden() {
    // The next opening starts in the normal view with the list visible, even if the screen was
    // closed while a summoned unit was displayed.
    inSummonedSoldierView = false;
    if (setActiveLoopScrollUI) setActiveLoopScrollUI(true);
    if (figure) SetActiveIfDiffers(figure->gameObject(), false);
}

// --- the screen ---------------------------------------------------------------------------

void PlayerAbilityUI::Setup(PlayerAbilityCallbacks callbacks) {
    callbacks_ = std::move(callbacks);
    // Lets the panel hide the list and the points without knowing the screen.
    if (infoPanelUI) infoPanelUI->Setup([this](bool active) { SetActiveSummonUI(active); });
}

// Call this before UpdateAbilityList. The rows are built from the unit, the save data and canTrain
// stored here. Both objects are kept by address, so they must stay alive while the screen refers
// to them.
void PlayerAbilityUI::UpdateUI(const PlayerParamMaster& master, SoldierData& data, int32_t number,
                               bool train) {
    if (callbacks_.onShowAbility) callbacks_.onShowAbility(master, data);
    targetPlayerMaster = &master;
    targetSoldierData = &data;
    if (infoPanelUI) infoPanelUI->UpdateUI(master, data, number);
    OnItemOrCurrencyChanged(data.Ap());
    canTrain = train;
}

// Gathers the unit's entries from four master tables and passes them on. A table without an entry
// for the unit gives null, which simply leaves that kind of row without data.
void PlayerAbilityUI::UpdateAbilityList(int32_t playerIndex) {
    MasterManager* m = Mgr::MasterOrNull();
    if (!m) return;
    const RandomAbilityMaster* draw = nullptr;
    // There is no early exit, so if several rows name the same unit the last one is taken.
    for (const RandomAbilityMaster& row : m->randomAbilityTable.rows)
        if (row.PlayerIndex() == playerIndex) draw = &row;
    const EachSoldierLvLimitBreakTable* breaks =
        m->soldierLvLimitBreakTable.GetEachTable(playerIndex);
    UpdateAbilityList(m->soldierAbilityTable.GetEachTable(playerIndex),
                      breaks ? &breaks->rows : nullptr, draw,
                      m->resetAbilityTable.Find(playerIndex));
}

void PlayerAbilityUI::UpdateAbilityList(const EachSoldierAbilityTable* abilities,
                                        const std::vector<SoldierLvLimitBreakMaster>* breaks,
                                        const RandomAbilityMaster* draw,
                                        const ResetAbilityMaster* reset) {
    // A unit without an ability table clears both lists, so no rows of the unit shown before can
    // remain.
    masters = abilities ? &abilities->rows : nullptr;
    randomMasters = abilities ? &abilities->randomRows : nullptr;
    soldierLvLimitBreakMasters = breaks;
    randomAbilityMaster = draw;
    resetAbilityMaster = reset;
    ResetRow(false);
}

// Works out the rows from the current unit and save data, then has the list fill its cells again.
// Does nothing until UpdateUI has set a unit. Pass true to update an open list through Refresh,
// false to draw it anew through ReDraw.
void PlayerAbilityUI::ResetRow(bool isRefresh) {
    if (!targetPlayerMaster || !targetSoldierData) return;
    layout_.Build(soldierLvLimitBreakMasters, masters, randomMasters, checkFound,
                  *targetPlayerMaster, *targetSoldierData);
    // Forgets which cell showed which row, as the layout may have moved them. ProvideData enters
    // the cells again while the list is filled.
    rows.assign(static_cast<std::size_t>(layout_.rowCount()), nullptr);
    // Grows but does not shrink. A memo left from another layout does no harm, because ShowRow
    // compares its inputs before using it.
    if (memos_.size() < rows.size()) memos_.resize(rows.size());
    if (!loopScrollUI) return;
    loopScrollUI->SetUp(layout_.rowCount(),
                        [this](engine::Transform* cell, int32_t i) { ProvideData(cell, i); });
    if (isRefresh)
        loopScrollUI->Refresh();
    else
        loopScrollUI->ReDraw();
}

// Clears the flags and keeps the memos themselves, so their strings can be reused at the next
// build.
void PlayerAbilityUI::ForgetMemos() {
    for (RowMemo& memo : memos_) memo.valid = false;
}

// The finished looks contain localised text and depend on the unit, and neither is part of
// RowInputs. A change of text table, language or unit therefore has to drop all memos at once.
void PlayerAbilityUI::CheckMemoStamp() {
    LocalizationManager* local = Mgr::LocalOrNull();
    const void* texts = local ? static_cast<const void*>(local->lookUpTable()) : nullptr;
    const std::string_view language = local ? std::string_view(local->usingLangCode()) : "";
    // The language code is compared as well as the table's address, since a table refilled in
    // place would keep its address.
    if (texts == memoTexts_ && language == memoLanguage_ && targetPlayerMaster == memoPlayer_)
        return;
    ForgetMemos();
    memoTexts_ = texts;
    memoLanguage_.assign(language);
    memoPlayer_ = targetPlayerMaster;
}

// Shows a row from its memo and calls build only when the memo is missing or was made from other
// inputs. Everything the look depends on must be in the inputs or in the stamp of CheckMemoStamp;
// otherwise an outdated row stays on screen.
template <class Build>
void PlayerAbilityUI::ShowRow(PlayerAbilityRowUI& row, int32_t rowIdx, const RowInputs& inputs,
                              Build build) {
    // A row index without a memo still gets its look, built afresh and with the icon loaded by the
    // cell.
    if (rowIdx < 0 || static_cast<std::size_t>(rowIdx) >= memos_.size()) {
        row.Apply(build());
        return;
    }
    RowMemo& memo = memos_[static_cast<std::size_t>(rowIdx)];
    if (!memo.valid || !(memo.inputs == inputs)) {
        memo.look = build();
        memo.inputs = inputs;
        // The sprite is kept with the look, so scrolling back to a row needs no loader call.
        memo.icon = memo.look.master ? SpriteLoader::Load(memo.look.master->iconKey()) : nullptr;
        memo.valid = true;
    }
    row.Apply(memo.look, memo.icon);
}

// The list's callback for a row that comes into view. The layout says which kind the row is: draw,
// limit break, normal ability, random ability or reset. Each branch collects the inputs that can
// change the look and leaves the building to ShowRow.
void PlayerAbilityUI::ProvideData(engine::Transform* cell, int32_t rowIdx) {
    auto* row = cell ? cell->gameObject()->GetComponent<PlayerAbilityRowUI>() : nullptr;
    if (!row || !targetPlayerMaster || !targetSoldierData) return;
    const PlayerParamMaster& player = *targetPlayerMaster;
    SoldierData& data = *targetSoldierData;
    row->NameAfterRow(rowIdx);
    // Has to run before any ShowRow, which trusts a memo marked valid.
    CheckMemoStamp();
    if (rowIdx == layout_.randomPickRowIndex) {
        if (randomAbilityMaster) {
            const bool free = freeDrawLeft ? freeDrawLeft() : FreeDrawLeftInRecord();
            // The count does not depend on an ability, so a unit without random abilities
            // asks it too.
            const bool badge = (callbacks_.totalCount ? callbacks_.totalCount() : 0) > 0;
            const RandomAbilityMaster& draw = *randomAbilityMaster;
            // free and badge are inputs too, so using up the free draw rebuilds this row at its
            // next fill.
            ShowRow(*row, rowIdx, {AbilityRowKind::Draw, &draw, 0, 0, canTrain, free, badge},
                    [&] { return ability_rows::Draw(draw, free, badge, canTrain); });
        }
    } else if (auto* lb = layout_.limitBreaks.Find(rowIdx)) {
        const SoldierLvLimitBreakMaster& limitBreak = **lb;
        // A limit break counts as not found when no check function is set, and is asked about with
        // level 0.
        const AbilityStatusType status =
            checkFound ? checkFound(limitBreak, player, data, 0) : AbilityStatusType::NotFound;
        if (status == AbilityStatusType::CanLevelUp)
            ShowRow(*row, rowIdx, {AbilityRowKind::LimitBreak, &limitBreak, 0, 0, canTrain},
                    [&] { return ability_rows::LimitBreak(limitBreak, canTrain); });
        else if (status == AbilityStatusType::NotFound)
            ShowRow(*row, rowIdx, {AbilityRowKind::NotFound, &limitBreak},
                    [&] { return ability_rows::NotFound(limitBreak, limitBreak, player); });
    } else if (auto* n = layout_.normals.Find(rowIdx)) {
        const SoldierAbilityMaster& ability = *n->master;
        const int32_t raw = data.GetAbilityLevelInt(ability.rewardId);
        // The check gets the raw level, negative values included. Unlike a limit break, a normal
        // ability counts as trainable when no check function is set.
        const AbilityStatusType status =
            checkFound ? checkFound(ability, player, data, raw) : AbilityStatusType::CanLevelUp;
        switch (status) {
            case AbilityStatusType::Hidden:
                break;
            case AbilityStatusType::NotFound:
                ShowRow(*row, rowIdx, {AbilityRowKind::NotFound, &ability},
                        [&] { return ability_rows::NotFound(ability, ability, player); });
                break;
            case AbilityStatusType::CanLevelUp:
            case AbilityStatusType::MaxLevel: {
                // Clamped for display and for the memo: a raw level of -1 is shown as 0.
                const int32_t level = raw < 0 ? 0 : raw;
                ShowRow(*row, rowIdx, {AbilityRowKind::Level, &ability, level, 0, canTrain},
                        [&] { return ability_rows::Level(ability, level, canTrain, false); });
                break;
            }
            default:
                // A status this switch does not know stops with the ability's key and the number,
                // instead of leaving the cell with another row's content.
                throw std::out_of_range("PlayerAbilityUI: ability " + ability.key + " has status " +
                                        std::to_string(static_cast<int32_t>(status)));
        }
    } else if (auto* r = layout_.randoms.Find(rowIdx)) {
        const SoldierAbilityMaster& ability = **r;
        // The rate is among the inputs, so a row is rebuilt when its rate changes even though
        // ability and level stay the same.
        const float rate = callbacks_.dropRate ? callbacks_.dropRate(ability) : 0.0f;
        const int32_t level = data.GetAbilityLevel(ability.rewardId);
        ShowRow(*row, rowIdx, {AbilityRowKind::Random, &ability, level, rate, canTrain},
                [&] { return ability_rows::Random(ability, level, rate, canTrain); });
    } else if (rowIdx == layout_.resetPickRowIndex && resetAbilityMaster) {
        const ResetAbilityMaster& reset = *resetAbilityMaster;
        ShowRow(*row, rowIdx, {AbilityRowKind::Reset, &reset, 0, 0, canTrain},
                [&] { return ability_rows::Reset(reset, canTrain); });
    }
    // Set at each fill. Both go through the screen's callbacks at the time of the press, so
    // callbacks replaced later take effect on cells already shown.
    row->onCostClick = [this](PlayerAbilityRowUI& clicked) { OnClicked(clicked); };
    row->onRateClick = [this] {
        if (callbacks_.onRateClick) callbacks_.onRateClick();
    };
    // Records the cell now showing this row. When the cell is recycled, its old entry still points
    // to it, so a reader has to check the cell's master, as UpdateRandomRow does.
    if (rowIdx >= 0 && static_cast<std::size_t>(rowIdx) < rows.size())
        rows[static_cast<std::size_t>(rowIdx)] = row;
}

void PlayerAbilityUI::OnClicked(PlayerAbilityRowUI& row) {
    // A cell that has not been given a master yet ignores the press.
    if (row.master && callbacks_.onClick) callbacks_.onClick(*row.master);
}

void PlayerAbilityUI::Show() {
    // The panel is prepared before the screen becomes active, so the figure hidden by the last
    // OnHidden is back when it appears.
    if (infoPanelUI) infoPanelUI->OnBeforeShown();
    SetActiveIfDiffers(gameObject(), true);
    // Covers a list that could not make its cells earlier, such as when it was set up while the
    // screen was inactive.
    if (loopScrollUI && !loopScrollUI->HasContents()) ResetRow(false);
}

void PlayerAbilityUI::Hide() {
    // Closing a closed screen must not run onExit a second time.
    if (!gameObject()->activeSelf()) return;
    // Deactivated first, so onExit already sees the screen as closed and may open another one.
    gameObject()->SetActive(false);
    if (infoPanelUI) infoPanelUI->OnHidden();
    if (callbacks_.onExit) callbacks_.onExit();
}

bool PlayerAbilityUI::isShown() const {
    return gameObject()->activeSelf();
}

void PlayerAbilityUI::PlayLevelUp() {
    if (infoPanelUI) infoPanelUI->PlayLevelUp();
}

void PlayerAbilityUI::UpdateStatusUI(const PlayerParamMaster& master) {
    if (infoPanelUI) infoPanelUI->UpdateStatusUI(master);
}

void PlayerAbilityUI::OnItemOrCurrencyChanged(int32_t ap) {
    SetText(currencyUI, hud::LocalizedFormat("ability-points", {ap}));
}

// Updates the cell on display at once, without its memo. The level is one of the memo's inputs, so
// the next fill notices the change and rebuilds it. Targets other than soldier abilities, and rows
// with no cell at the moment, are ignored.
void PlayerAbilityUI::UpdateRowLevel(const RewardBase& target, int32_t level) {
    PlayerAbilityRowUI* row = FindRow(target);
    const auto* ability = dynamic_cast<const SoldierAbilityMaster*>(&target);
    if (row && ability) row->UpdateLevelUI(*ability, level, true, false);
}

// Hides the cell itself and leaves the layout as it is; the row keeps its index until ResetRow
// builds the rows again.
void PlayerAbilityUI::HideRow(const RewardBase& target) {
    if (PlayerAbilityRowUI* row = FindRow(target)) SetActiveIfDiffers(row->gameObject(), false);
}

void PlayerAbilityUI::UpdateRandomRow(bool freeDraw, bool drawable) {
    // A negative index becomes a huge number here and fails the size test below.
    const std::size_t at = static_cast<std::size_t>(layout_.randomPickRowIndex);
    // The master test makes sure the cell still shows the draw row and has not been recycled for
    // another one since.
    if (at < rows.size() && rows[at] && randomAbilityMaster &&
        rows[at]->master == randomAbilityMaster)
        rows[at]->UpdateDrawRandomAbilityUI(*randomAbilityMaster, freeDraw, drawable, true);
}

void PlayerAbilityUI::SetActiveSummonUI(bool isActive) {
    if (currencyUI) SetActiveIfDiffers(currencyUI->gameObject(), isActive);
    SetActiveIfDiffers(listObject, isActive);
}

// Searches the list's cells by reward id rather than by address, so a target from elsewhere than
// this unit's table row is found as well. Gives null when no cell shows it.
PlayerAbilityRowUI* PlayerAbilityUI::FindRow(const RewardBase& target) const {
    if (!loopScrollUI) return nullptr;
    const int32_t id = target.rewardId;
    const std::function<bool(PlayerAbilityRowUI*)> same = [id](PlayerAbilityRowUI* row) {
        return row->master && row->master->rewardId == id;
    };
    return loopScrollUI->Find<PlayerAbilityRowUI>(same);
}

PlayerAbilityRowUI* PlayerAbilityUI::GetAbilityRow(int32_t abilityIdx) const {
    const auto& normals = layout_.normals.items();
    // abilityIdx is the ability's own index, not its row. The position in the list of normal
    // abilities is turned into a row by RowOf, as other kinds of rows can come before it.
    for (std::size_t i = 0; i < normals.size(); ++i)
        if (normals[i].index == abilityIdx) {
            const auto at = static_cast<std::size_t>(layout_.normals.RowOf(i));
            // May be null for a valid ability whose row has not been filled since the last
            // ResetRow.
            return at < rows.size() ? rows[at] : nullptr;
        }
    return nullptr;
}

PlayerAbilityUI::~PlayerAbilityUI() {
    Screens::Clear<IPlayerAbilityUI>(this);
}

void PlayerAbilityUI::OnDestroy() {
    Screens::Clear<IPlayerAbilityUI>(this);
}

// --- building -----------------------------------------------------------------------------

namespace {

// Searches depth first and returns the first match, so a name inside an earlier child wins over a
// later sibling with the same name. The parent itself is not tested.
engine::GameObject* FindUnder(engine::Transform* parent, std::string_view name) {
    for (engine::Transform* child : parent->children()) {
        if (child->gameObject()->name() == name) return child->gameObject();
        if (engine::GameObject* found = FindUnder(child, name)) return found;
    }
    return nullptr;
}

// Turns an existing panel object into the ability screen: lays out its parts, wires the
// information panel, then the list with its pool, and leaves it hidden. Registering is left to the
// caller.
PlayerAbilityUI* BuildPlayerAbilityUI(engine::GameObject* panel, Main* main) {
    if (auto* rect = panel->GetComponent<engine::RectTransform>()) {
        rect->SetAnchoredPosition({0, 40});
        rect->SetSizeDelta({700, 1120});
    }
    const SoldierScreenObjects built = BuildSoldierScreenRows(kScreenRows, panel->transform());
    auto* screen = panel->AddComponent<PlayerAbilityUI>();
    screen->currencyUI = TextOf(built, "AbilityPoints");
    auto* info = built.at("AbilityInfoPanel")->AddComponent<PlayerAbilityInfoPanelUI>();
    info->figure = ImageOf(built, "AbilityFigure");
    info->nameText = TextOf(built, "AbilityUnitName");
    info->numberText = TextOf(built, "AbilityUnitNumber");
    info->levelText = TextOf(built, "AbilityUnitLevel");
    info->rarityValueText = TextOf(built, "AbilityUnitRarity");
    info->fighterTypeText = TextOf(built, "AbilityUnitFighter");
    info->selfAttrText = TextOf(built, "AbilityUnitAttr");
    info->attackAttrText = TextOf(built, "AbilityUnitAtkAttr");
    info->statusAreaUI =
        BuildStatusArea(built.at("AbilityStatusHost")->transform(), "AbilityStatus");
    info->summonObj = built.at("AbilitySummonLink");
    info->summonIconImage = ImageOf(built, "AbilitySummonIcon");
    info->summonBtn = MakeImageButton(info->summonObj);
    info->playerDatailBtn = MakeImageButton(built.at("AbilityUnitDetail"));
    // The labels resolve when first shown: the screen is built before the texts are loaded.
    if (engine::Text* label = TextOf(built, "AbilityUnitDetailText"))
        label->gameObject()->AddComponent<LocalizedText>()->key = "unit-detail";
    // Looks the mode up at each call, since the world and its mode can change or be absent while
    // the screen is being built. -1 means no hero.
    info->heroIndex = [main]() -> int32_t {
        IGameMode* mode = main && main->world ? main->world->currentMode : nullptr;
        return mode ? mode->YouPlayerIndex() : -1;
    };
    screen->infoPanelUI = info;
    // The list: a scroll view over pooled cells.
    engine::GameObject* list = built.at("AbilityList");
    screen->listObject = list;
    auto* view = list->GetComponent<engine::RectTransform>();
    auto* scroll = list->AddComponent<engine::ScrollRect>();
    scroll->SetViewport(view);
    scroll->SetContent(RectOf(built, "AbilityListContent"));
    scroll->SetHorizontal(false);
    auto* backing = list->AddComponent<engine::Image>();
    // Nearly invisible, but it gives the mask a graphic to clip by.
    backing->SetColor({0, 0, 0, 0.01f});
    list->AddComponent<engine::Mask>();
    auto* loop = list->AddComponent<engine::LoopScrollRect>();
    loop->scrollRect = scroll;
    loop->rowHeight = kCellPitch;
    auto* poolGo = engine::GameObject::Create("AbilityRowPool", panel->transform());
    // Kept inactive until size and template are set, so that the pool does not come to life half
    // configured.
    poolGo->SetActive(false);
    auto* pool = poolGo->AddComponent<ObjectPool>();
    pool->poolSize = kPoolSize;
    pool->template_ =
        engine::Template("AbilityRow", [] { return BuildPlayerAbilityRow(nullptr)->gameObject(); });
    poolGo->SetActive(true);
    auto* loopUI = list->AddComponent<LoopScrollUI>();
    loopUI->loopScrollRect = loop;
    loopUI->rowObjectPool = pool;
    screen->loopScrollUI = loopUI;
    screen->loopScrollRect = loop;
    // Held as a function so that the layout and ProvideData ask the same rule about a row.
    // Replacing it changes both together.
    screen->checkFound = [](const ISoldierAbility& ability, const PlayerParamMasterBase& player,
                            ISoldierData& data, int32_t level) {
        return SoldierAbilityLogic::CheckFound(ability, player, data, level);
    };
    // The close button.
    auto* exit = MakeImageButton(built.at("AbilityExit"));
    exit->onClick.AddListener([screen] { screen->Hide(); });
    if (auto* label = TextOf(built, "AbilityExitLabel")) {
        label->SetAlignment(engine::TextAnchor::MiddleCenter);
        label->gameObject()->AddComponent<LocalizedText>()->key = "standin-close";
    }
    panel->SetActive(false);
    return screen;
}

}  // namespace

// The entry point for the three unit screens; does nothing without a root UI. The ability screen
// needs a panel already present in the scene and is left out if there is none, while the two
// popups are built and registered in any case.
void BuildUnitScreens(Main* main) {
    if (!main || !main->uiObject) return;
    engine::Transform* ui = main->uiObject->transform();
    if (engine::GameObject* panel = FindUnder(ui, "AbilityPanel"))
        Screens::Set<IPlayerAbilityUI>(BuildPlayerAbilityUI(panel, main));
    Screens::Set<IGeneralLvUpUI>(BuildGeneralLvUpUI(ui));
    Screens::Set<IPlayerRandomAbilityGetUI>(BuildPlayerRandomAbilityGetUI(ui));
}

}  // namespace solvane

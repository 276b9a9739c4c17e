#pragma once
// The item-effect overview: the player's current ability totals grouped by the fighters they
// apply to, each group under a header that folds it open and shut. Which abilities each group
// shows, under which headers and with which rows (artifacts, dishes, shop artifacts, all) is
// designer data: data/config/ItemEffectList.json.
//
// Script buttons: "item_effect_header_<i>" (fold group i), "item_effect_close".
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/screens/ItemEffectScreen.h"
#include "engine/Behaviour.h"
#include "masterdata/types/AbilityType.h"
#include "masterdata/types/FighterType.h"
#include "masterdata/types/ItemEffectType.h"
#include "ui/OverlayUI.h"

namespace engine {
class ContentSizeFitter;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

class ItemEffectRowUI : public engine::Behaviour {
public:
    ItemEffectType itemEffectType = ItemEffectType::AF;
    engine::Text* titleText = nullptr;
    engine::Text* valueText = nullptr;

    void UpdateTitle();
    // The ability whose total this row shows: shop artifacts and dishes have their own attack
    // and life types.
    AbilityType ChangeAbilityTypeToItemEffect(AbilityType abilityType) const;
    void UpdateUI(FighterType fighterType, AbilityType abilityType, int32_t targetIndex);

    // The total of `type` for the fighter type (None: player-wide, or by skill or rarity index).
    static int64_t Value(FighterType fighterType, AbilityType type, int32_t targetIndex);
    // The text key of the type's unit; none for a type without one.
    static std::optional<std::string> UnitKey(AbilityType type);
};

class ItemEffectAbilityUI : public engine::Behaviour {
public:
    AbilityType abilityType = AbilityType::None;
    int32_t targetIndex = -1;
    std::vector<ItemEffectRowUI*> rows;
    engine::Text* titleText = nullptr;

    void UpdateTitle();
    void UpdateUI(FighterType fighterType);
    static std::string TitleKey(AbilityType type, int32_t targetIndex);
};

class ItemEffectHeaderUI : public engine::Behaviour {
public:
    MyButton* headerBtn = nullptr;
    engine::Image* headerBtnImage = nullptr;
    engine::GameObject* content = nullptr;
    std::function<void()> refreshSizeFitter;
    bool isShow = true;

    void Setup(std::function<void()> refresh);
    void OnClickButton();
    // Opens the section when it is shut.
    void Show();
};

class ItemEffectUI : public OverlayUI, public IItemEffectUI {
public:
    // --- scene data ---
    std::vector<engine::ContentSizeFitter*> contents;
    std::vector<ItemEffectHeaderUI*> headers;
    std::vector<ItemEffectAbilityUI*> solderAbilities;
    std::vector<ItemEffectAbilityUI*> sorcererAbilities;
    std::vector<ItemEffectAbilityUI*> archerAbilities;
    std::vector<ItemEffectAbilityUI*> bigSolderAbilities;
    std::vector<ItemEffectAbilityUI*> superBigSolderAbilities;
    std::vector<ItemEffectAbilityUI*> coinUpAbilities;
    MyButton* closeButton = nullptr;

    std::string ScreenName() const override { return "ItemEffectUI"; }

    // IItemEffectUI
    void Setup() override;
    void Show() override { OverlayUI::Show(); }

    void UpdateUI();
    void RefreshSizeFitter();

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;
};

// Builds the screen hidden under `parent` (the root UI; scene row "ItemEffectUI") from the
// designer list `listKey` and registers it. A list that is missing or damaged leaves the screen
// without sections and says so in the log.
ItemEffectUI* BuildItemEffectUI(engine::Transform* parent,
                                const std::string& listKey = "config/ItemEffectList");

}  // namespace solvane

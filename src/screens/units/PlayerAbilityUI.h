#pragma once
// The unit ability screen: one unit's information panel (picture, name, party count, level,
// rarity, fighter type, parameters, attributes, the summon link) over one recycling list of
// ability rows. The use cases decide what a row's button does; the screen lays the rows out from
// the unit's tables and shows each row kind (see AbilityRowLooks.h).
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/PlayerAbilityScreens.h"
#include "engine/Behaviour.h"
#include "engine/world/Sprite.h"
#include "foundation/scene/PoolElement.h"
#include "screens/units/AbilityRowLooks.h"

namespace engine {
class GameObject;
class Image;
class LoopScrollRect;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class EachSoldierAbilityTable;
class LoopScrollUI;
class Main;
class MyButton;
class PlayerAbilityUI;
class PlayerParamMaster;
class PlayerParamMasterBase;
class StatusAreaUI;

// One cell of the list (also the unique-soldier screen's): every element of the row kinds.
class PlayerAbilityRowUI : public PoolElement {
public:
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::RectTransform* nameRectTransform = nullptr;
    engine::Text* descText = nullptr;
    engine::Text* lvText = nullptr;
    engine::GameObject* lvObject = nullptr;
    engine::GameObject* buttonAlternativeObj = nullptr;
    engine::Text* dropRateText = nullptr;
    engine::GameObject* costObject = nullptr;
    MyButton* costButton = nullptr;
    engine::Text* costText = nullptr;
    engine::Text* cost = nullptr;  // the price inside the button
    engine::Text* freeToDrawText = nullptr;
    engine::GameObject* badge = nullptr;
    engine::RectTransform* layoutElement = nullptr;  // its height is the row's
    const RewardBase* master = nullptr;
    std::function<void(PlayerAbilityRowUI&)> onCostClick;
    // The drop-rate box a random row shows in place of its cost button.
    std::function<void()> onRateClick;

    void UpdateUI(const SoldierAbilityMaster& ability, int32_t level, bool canTrain,
                  bool isEmployDisp);
    void UpdateLevelUI(const SoldierAbilityMaster& ability, int32_t level, bool canTrain,
                       bool isEmployDisp);
    void UpdateRandomUI(const SoldierAbilityMaster& ability, int32_t level, float dropRate,
                        bool canTrain);
    void UpdateDrawRandomAbilityUI(const RandomAbilityMaster& draw, bool isFree, bool hasBadge,
                                   bool canTrain);
    void UpdateLvLimitBreak(const SoldierLvLimitBreakMaster& limitBreak, bool canTrain);
    void UpdateResetAbilityUI(const ResetAbilityMaster& reset, bool canTrain);
    void UpdateNotFoundUI(const RewardBase& row, const ISoldierAbility& ability,
                          const PlayerParamMasterBase& playerMaster);
    // Shows a worked-out look on the widgets; the icon is loaded when the master changes.
    void Apply(const AbilityRowLook& look);
    // The same with the icon already loaded (the screen keeps it with the row's texts).
    void Apply(const AbilityRowLook& look, const engine::SpritePtr& icon);
    const AbilityRowLook& look() const { return look_; }
    // Names the cell's objects after the row it shows ("AbilityRow3Cost"), for scripted play.
    // The names are written into the objects' own storage, so a recycled cell allocates nothing.
    void NameAfterRow(int32_t rowIndex);
    void OnCostClicked();

private:
    void ShowTexts(const AbilityRowLook& look);
    AbilityRowLook look_;
    const RewardBase* iconMaster_ = nullptr;
    int32_t namedRow_ = -2;
};

// Builds one cell (its own layout table) under `parent`.
PlayerAbilityRowUI* BuildPlayerAbilityRow(engine::Transform* parent);

// The upper half: the unit's picture and facts, its parameters and the summon link.
class PlayerAbilityInfoPanelUI : public engine::Behaviour {
public:
    engine::Image* figure = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* numberText = nullptr;
    engine::Text* levelText = nullptr;
    engine::Text* rarityValueText = nullptr;
    engine::Text* fighterTypeText = nullptr;
    engine::Text* selfAttrText = nullptr;
    engine::Text* attackAttrText = nullptr;
    StatusAreaUI* statusAreaUI = nullptr;
    engine::GameObject* summonObj = nullptr;
    engine::Image* summonIconImage = nullptr;
    MyButton* summonBtn = nullptr;
    MyButton* playerDatailBtn = nullptr;
    int32_t summonerIndex = -1;
    int32_t summonerNumber = 0;
    bool inSummonedSoldierView = false;
    std::function<void(bool)> setActiveLoopScrollUI;
    // The hero of the current mode shows no party count; -1 when there is no mode.
    std::function<int32_t()> heroIndex;

    void Setup(std::function<void(bool)> setActive);
    void UpdateUI(const PlayerParamMaster& master, const SoldierData& data, int32_t number);
    void UpdateStatusUI(const PlayerParamMaster& master);
    void PlayLevelUp();
    void OnClickSummonChara(int32_t index, const PlayerParamMaster& master);
    void UpdateSummonStatusUI(const PlayerParamMaster& master, int32_t number);
    void OnBeforeShown();
    void OnHidden();
    int32_t levelUpPlays() const { return levelUpPlays_; }

private:
    int32_t levelUpPlays_ = 0;
    const PlayerParamMaster* figureMaster_ = nullptr;
};

class PlayerAbilityUI : public engine::Behaviour, public IPlayerAbilityUI {
public:
    // Also when the screen never woke (built under a hidden panel): no stale slot stays.
    ~PlayerAbilityUI() override;
    engine::Text* currencyUI = nullptr;  // the unit's ability points
    PlayerAbilityInfoPanelUI* infoPanelUI = nullptr;
    LoopScrollUI* loopScrollUI = nullptr;
    engine::LoopScrollRect* loopScrollRect = nullptr;
    engine::GameObject* listObject = nullptr;
    bool canTrain = false;
    const PlayerParamMaster* targetPlayerMaster = nullptr;
    SoldierData* targetSoldierData = nullptr;
    const RandomAbilityMaster* randomAbilityMaster = nullptr;
    const ResetAbilityMaster* resetAbilityMaster = nullptr;
    const std::vector<SoldierAbilityMaster>* masters = nullptr;
    const std::vector<SoldierAbilityMaster>* randomMasters = nullptr;
    const std::vector<SoldierLvLimitBreakMaster>* soldierLvLimitBreakMasters = nullptr;
    // The cell that last showed each row index.
    std::vector<PlayerAbilityRowUI*> rows;
    AbilityCheckFound checkFound;
    // Whether today's free draw is left (the cached record's daily data).
    std::function<bool()> freeDrawLeft;

    void Setup(PlayerAbilityCallbacks callbacks) override;
    void UpdateUI(const PlayerParamMaster& master, SoldierData& data, int32_t number,
                  bool canTrain) override;
    void UpdateAbilityList(int32_t playerIndex) override;
    // The same from given tables (the screen borrows them; tests pass their own).
    void UpdateAbilityList(const EachSoldierAbilityTable* abilities,
                           const std::vector<SoldierLvLimitBreakMaster>* breaks,
                           const RandomAbilityMaster* draw, const ResetAbilityMaster* reset);
    void Show() override;
    void Hide() override;
    bool isShown() const override;
    void PlayLevelUp() override;
    void UpdateStatusUI(const PlayerParamMaster& master) override;
    void OnItemOrCurrencyChanged(int32_t ap) override;
    void Refresh() override { ResetRow(true); }
    void ReDraw() override { ResetRow(false); }
    void UpdateRowLevel(const RewardBase& master, int32_t level) override;
    void HideRow(const RewardBase& master) override;
    void UpdateRandomRow(bool freeDraw, bool drawable) override;

    void SetActiveSummonUI(bool isActive);
    PlayerAbilityRowUI* FindRow(const RewardBase& target) const;
    PlayerAbilityRowUI* GetAbilityRow(int32_t abilityIdx) const;
    const AbilityListLayout& layout() const { return layout_; }
    // Fills one cell for a row index (the list's fill callback).
    void ProvideData(engine::Transform* cell, int32_t rowIdx);

protected:
    void OnDestroy() override;

private:
    // What a row's look was worked out from. A row shown again with the same inputs (scrolled
    // back into view, the screen opened again for the unit) reuses its texts and icon instead of
    // formatting and loading them anew.
    struct RowInputs {
        AbilityRowKind kind = AbilityRowKind::Level;
        const RewardBase* master = nullptr;
        int32_t level = 0;
        float rate = 0;
        bool canTrain = false;
        bool free = false;
        bool badge = false;
        bool operator==(const RowInputs&) const = default;
    };
    struct RowMemo {
        bool valid = false;
        RowInputs inputs;
        AbilityRowLook look;
        engine::SpritePtr icon;
    };
    template <class Build>
    void ShowRow(PlayerAbilityRowUI& row, int32_t rowIdx, const RowInputs& inputs, Build build);
    // Forgets every kept look when the language or the unit changed.
    void CheckMemoStamp();
    void ForgetMemos();
    void ResetRow(bool isRefresh);
    void OnClicked(PlayerAbilityRowUI& row);
    PlayerAbilityCallbacks callbacks_;
    AbilityListLayout layout_;
    std::vector<RowMemo> memos_;
    const void* memoTexts_ = nullptr;
    std::string memoLanguage_;
    const PlayerParamMaster* memoPlayer_ = nullptr;
};

// Part of the scene row "PlayerAbility": the screen on the root UI's "AbilityPanel", the level-up
// popup and the draw presentation.
void BuildUnitScreens(Main* main);

}  // namespace solvane

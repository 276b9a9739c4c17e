#pragma once
// The pieces several unit screens share: the parameter grid of a soldier (`StatusAreaUI`), the
// level-up popup (`GeneralLvUpUI`, 1.8 s on screen from its last call) and the random ability
// draw's presentation (`PlayerRandomAbilityGetUI`: tap, effect, dissolve, reveal, tap).
#include <cstdint>
#include <string>
#include <vector>

#include "app/screens/PlayerAbilityScreens.h"
#include "engine/Behaviour.h"
#include "engine/Task.h"
#include "foundation/BigInteger.h"
#include "masterdata/types/AttackTargetType.h"
#include "masterdata/types/RarityType.h"

namespace engine {
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class EquipMaster;
class ParamMasterBase;
class IPlayerParams;
class UniqueStatusData;

// The values the grid shows, from a soldier's current parameters or a master row.
struct StatusAreaValues {
    BigInteger atk;
    BigInteger maxHp;
    float walkSpd = 0;
    float knockBack = 0;
    float weight = 0;
    float atkRange = 0;
    float multipleRange = 0;
    AttackTargetType attackTargetType = AttackTargetType::Single;
    bool summons = false;
    int32_t maxSummon = 0;

    static StatusAreaValues Of(const IPlayerParams& params);
    static StatusAreaValues Of(const ParamMasterBase& master);
    // A unique soldier's figures from its own status levels; the kind's row gives the rest.
    static StatusAreaValues Of(const ParamMasterBase& master, const UniqueStatusData& status);
};

// A number written with at most `decimals` places and no trailing zeros ("0.###").
std::string ShortDecimal(float value, int decimals);

class StatusAreaUI : public engine::Behaviour {
public:
    // In grid order: attack, HP, walk, knock-back, weight, range, target, multiple range, summon.
    enum Panel { Atk, Hp, Walk, KnockBack, Weight, Range, Target, MultipleRange, Summon, Count };
    engine::GameObject* panels[Count] = {};
    engine::Text* texts[Count] = {};
    int32_t columns = 3;
    float cellWidth = 220;
    float cellHeight = 44;

    void UpdateUI(const StatusAreaValues& values);
    const std::string& text(Panel panel) const { return shown_[panel]; }
    bool shown(Panel panel) const;

private:
    // Visible panels fill the grid in order, closing the gaps of hidden ones.
    void UpdateLayout();
    std::string shown_[Count];
};

// `width` is the grid's whole width, shared by its three columns.
StatusAreaUI* BuildStatusArea(engine::Transform* parent, const std::string& name,
                              float width = 660);

class GeneralLvUpUI : public engine::Behaviour, public IGeneralLvUpUI {
public:
    ~GeneralLvUpUI() override;
    static constexpr float ShowingSecs = 1.8f;
    static constexpr float FrameStartHeight = 120;
    static constexpr float FrameEndHeight = 180;

    engine::Image* itemIcon = nullptr;
    engine::Text* prevLevelText = nullptr;
    engine::Text* nextLevelText = nullptr;
    engine::Text* prevValueText = nullptr;
    engine::Text* nextValueText = nullptr;
    engine::RectTransform* frameImage = nullptr;
    engine::RectTransform* overlay = nullptr;
    float showAnimationSecs = 0.2f;
    float showingTime = 0;

    void ShowAndPlay(const RewardBase& master, int32_t oldLevel, int32_t newLevel) override;
    bool isShown() const;
    float frameHeight() const;
    float contentAlpha() const { return contentAlpha_; }

protected:
    void Update() override;
    void OnDestroy() override;

private:
    void PlayShow();
    void ApplyShowStep(float t);
    float contentAlpha_ = 0;
    float animTime_ = 0;
};

GeneralLvUpUI* BuildGeneralLvUpUI(engine::Transform* parent);

class PlayerRandomAbilityGetUI : public engine::Behaviour, public IPlayerRandomAbilityGetUI {
public:
    ~PlayerRandomAbilityGetUI() override;
    static constexpr float EpicPercent = 70;

    engine::Image* playerView = nullptr;  // the unit's figure
    engine::Text* tapToDrawText = nullptr;
    engine::GameObject* infoPanel = nullptr;
    engine::Text* nameTextUI = nullptr;
    engine::Text* descTextUI = nullptr;
    engine::Image* itemIcon = nullptr;
    engine::GameObject* vfxNormal = nullptr;
    engine::GameObject* vfxEpic = nullptr;
    engine::Text* rarityTextUI = nullptr;
    // Of the presentation under way.
    bool isIllusionAbove = false;
    bool epicVfx = false;
    // 0 hidden, 1..9 the step under way.
    int32_t step = 0;

    // Whether a draw of this rarity plays the epic effect: Illusion and up, seven times in ten
    // (one roll of engine::Random).
    static bool RollEpic(RarityType rarity);

    engine::Task<> WaitForDrawAndPlayEffect(const SoldierAbilityMaster& chosen,
                                            const PlayerParamMaster& player, int32_t oldLevel,
                                            int32_t newLevel) override;

protected:
    void OnDestroy() override;
};

PlayerRandomAbilityGetUI* BuildPlayerRandomAbilityGetUI(engine::Transform* parent);

}  // namespace solvane

#pragma once
// The secret chest's draw: the player holds the chest (or taps it once a draw) and the rewards
// come out one after another into a grid of five a row, the rare ones with a flash, a sound and
// a jolt of the screen, until the run ends and the total shows. The multiple-chest flow samples
// every draw and feeds the screen; the screen only paces the draws and shows them.
//
// Nobody at the window and no script: a moment after the chest shows it lets the rest draw by
// themselves, and a moment after the last draw it closes, so the flow waiting on it goes on.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/ChestScreens.h"
#include "engine/tween/Tween.h"
#include "foundation/scene/PoolElement.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Image;
class LoopScrollRect;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class ChestSampleMaster;
class ItemIconUI;
class LoopScrollUI;
class MyButton;
class PlayData;
class RewardBase;

// One row of the grid: five reward icons, each with a normal and a rare flash.
class SecretBossRewardRowUI : public PoolElement {
public:
    static constexpr int kIcons = 5;
    enum class EffectType : std::int32_t { None = 0, Normal = 1, Rare = 2 };

    std::array<const RewardBase*, kIcons> masters{};
    std::array<ItemIconUI*, kIcons> icons{};
    std::int32_t rowIndex = -1;
    std::array<engine::ParticleSystem*, kIcons> normalParticles{};
    std::array<engine::ParticleSystem*, kIcons> rareParticles{};

    // Shows icon `iconIndex` with `master` (no amount, tappable) and marks the row as `row`.
    void UpdateUI(int iconIndex, const RewardBase* master, std::int32_t row);
    // Hides every icon.
    void RefleshUI();
    void PlayEffect(int iconIndex, EffectType type);
    const std::array<const RewardBase*, kIcons>& Masters() const { return masters; }
    const std::array<ItemIconUI*, kIcons>& Icons() const { return icons; }
    std::int32_t RowIndex() const { return rowIndex; }
};

class SecretBossRewardUI : public OverlayUI, public ISecretBossRewardUI {
public:
    enum class EffectType : std::int32_t { None = 0, Normal = 1, Rare = 2, Hyper = 3, Secret = 4 };
    enum class State : std::int32_t {
        NotStart = 0,
        Started = 1,
        Charging = 2,
        WaitForAddArtifact = 3,
        Finished = 4,
    };
    static constexpr int kRewardsPerRow = SecretBossRewardRowUI::kIcons;
    static constexpr int kRareDrops = 2;
    // Holding the chest: the first draw after this, then one every kNextDrawSecs.
    static constexpr float kFirstDrawSecs = 0.3f;
    static constexpr float kNextDrawSecs = 0.15f;
    // The pause a God or Illusion reward adds before the next draw, and a secret one's.
    static constexpr float kRarePauseSecs = 0.6f;
    static constexpr float kSecretPauseSecs = 1.0f;
    static constexpr float kShakeEverySecs = 0.15f;

    ~SecretBossRewardUI() override;
    std::string ScreenName() const override { return "SecretBossRewardUI"; }

    engine::Tween sequence;
    engine::Tween chargeSeq;
    engine::Tween effectSeq;
    engine::Tween shakeSeq;
    std::array<ItemIconUI*, kRareDrops> rareDropIcons{};
    std::array<engine::Text*, kRareDrops> rareDropRateTexts{};
    engine::GameObject* totalGetObj = nullptr;
    std::array<engine::Text*, 3> totalGetText{};
    LoopScrollUI* loopScrollUI = nullptr;
    engine::LoopScrollRect* loopScrollRect = nullptr;
    std::vector<const RewardBase*> rewardList;
    // Normal, Rare, Hyper, Secret.
    std::array<engine::ParticleSystem*, 4> effectPools{};
    EffectType effectType = EffectType::None;
    bool isRareEffect = false;
    engine::Text* longTapTextUI = nullptr;
    engine::Text* retentionRateTextUI = nullptr;
    MyButton* okBtn = nullptr;
    MyButton* skipBtn = nullptr;
    engine::Image* chestImage = nullptr;
    std::vector<engine::ParticleSystem*> particles;
    engine::ParticleSystem* openParticle = nullptr;
    engine::Transform* shakeTarget = nullptr;
    std::function<void()> OnNext;
    std::function<void()> OnSkip;
    State state = State::NotStart;
    float chargeCount = 0;
    float chestShakeCount = 0;
    bool isLongTapping = false;

    // The rate of rare drop `i` of the chest in percent: the others' share of all weights times
    // its own share of the others' weights; 0 when either sum is 0.
    static double RareDropRate(const ChestSampleMaster& chest, std::size_t i);
    // What the rate line of rare drop `id` reads: "acquired" at its maximum level, else the rate.
    static std::string RareDropRateText(const ChestSampleMaster& chest, std::size_t i,
                                        const PlayData* play);

    // The chest's pointer: holding draws on a clock, a tap draws once.
    void ChargePointerDown();
    void ChargePointerUp();
    void ChargeOnClick();
    void SkipOnClick();
    // Back to waiting for the player after a draw (still holding: charging again).
    void Next();
    void ShowResult();
    // Fills grid row `idx` with rewards 5·idx .. 5·idx + 4.
    void ProvideData(engine::Transform* contentTransform, std::int32_t idx);
    // The live grid row showing row `index`, if any.
    SecretBossRewardRowUI* FindRow(std::int32_t index) const;
    // One frame of the draw: the hold's clock, the chest's shaking, a pending flash.
    void Step(float dt);
    void Close();

    // --- ISecretBossRewardUI ---
    void Setup(Main*) override {}
    void SetCallbacks(std::function<void()> onNext, std::function<void()> onSkip) override;
    void UpdateUI(RewardSampler& sampler) override;
    void StartDrawFlow() override;
    void Show() override;
    void PlayAddArtifact(const RewardBase* reward) override;
    void SkipPlayAddArtifact(const RewardBase* reward) override;
    void PlayLastArtifact(const RewardBase* reward) override;
    bool IsShowing() const override;

protected:
    void Update() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void PlayAddArtifactCommon(const RewardBase* reward);
    void PlayEffect(EffectType type, engine::Transform* at);
    void RedrawGrid();
    void OfferScriptButtons();
    UnwatchedAnswer unwatched_;
};

// Builds the screen hidden under `parent` (the root UI; the scene row "SecretBossRewardUI") and
// registers it.
SecretBossRewardUI* BuildSecretBossRewardUI(engine::Transform* parent);

}  // namespace solvane

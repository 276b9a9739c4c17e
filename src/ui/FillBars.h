#pragma once
// Progress gauges with a current-over-total text, the animated level gauge of the bar's
// experience, and the countdown labels of timed items.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "app/screens/ShopScreens.h"
#include "app/screens/UpgradeScreens.h"
#include "engine/Behaviour.h"
#include "engine/Task.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Effects.h"
#include "foundation/BigInteger.h"
#include "foundation/TimeSpan.h"

namespace solvane {

class BarLevelTable;

class FillBarUI : public engine::Behaviour {
public:
    engine::Text* textUI = nullptr;
    engine::Image* fillImage = nullptr;
    std::int32_t total = 0;

    void Setup(std::int32_t newTotal) { total = newTotal; }
    void UpdateUI(const BigInteger& current);
    void UpdateError();
};

class FillLevelBarUI : public engine::Behaviour {
public:
    static constexpr float LevelUpDuration = 1.2f;

    engine::Text* levelTextUI = nullptr;
    engine::Text* progressTextUI = nullptr;
    engine::Image* fillImage = nullptr;
    engine::ParticleSystem* particle = nullptr;
    engine::CanvasGroup* canvasGroup = nullptr;
    // The level-up sound effect, by key (the shared sound manager plays it at full volume).
    std::string sound;

    void UpdateUI(std::int32_t level, std::int32_t current, std::int32_t total);
    void UpdateError();
    void Show();
    void HideInstantly();

    // Plays a gain of experience from the total `curExp` through the levels whose required
    // experience (in level order) is `required`: the gauge fills over about 1.2 s whatever the
    // gain, with the burst and the sound at each level-up. A tap ends it on the final state, and
    // so does a gain that runs out below the new level (a level-up step drops its excess).
    engine::Task<> PlayLevelUpAsync(std::int32_t curExp, std::int32_t addExp,
                                    std::vector<std::int32_t> required);
    engine::Task<> PlayLevelUpAsync(std::int32_t curExp, std::int32_t addExp,
                                    const BarLevelTable& table);

private:
    void OnLevelUp();
    void ShowFinal(const std::vector<std::int32_t>& required, std::int64_t totalExp, int newLevel);
};

class EachItemLeftTimeUI : public engine::Behaviour {
public:
    engine::Image* iconUI = nullptr;
    engine::Text* textUI = nullptr;

    bool isActive() const { return isActive_; }
    void Show();
    void Hide();
    void UpdateNoServerTimeUI();
    // Rewrites the text only when the number of its largest unit changes.
    void UpdateUI(TimeSpan timeSpan);

private:
    bool isActive_ = false;
    int cachedLeftTime_ = 0;
};

// The normal HUD's countdowns of the timed items: the ad removal and the speed-up (their use
// case counts them down on the backend's clock) and one label per potion (counted on the
// battle's clock). It is the potions' and the perks' label seam while it lives.
class ItemLeftTimeUI : public engine::Behaviour, public IItemLeftTimeUI, public IPerkLeftTimeUI {
public:
    EachItemLeftTimeUI* removeAdsUI = nullptr;
    EachItemLeftTimeUI* gameSpeedUpUI = nullptr;
    // By potion index; a slot stays empty until that potion first shows.
    std::vector<EachItemLeftTimeUI*> potions;
    // Makes potion i's label when it first shows (how many potions there are is known only once
    // the masters are read); none leaves that potion without a label.
    std::function<EachItemLeftTimeUI*(int32_t index)> makePotionLabel;

    void ShowPotion(int32_t index, int64_t leftMillisecs) override;
    void HidePotion(int32_t index) override;
    void Show(int label) override;
    void Hide(int label) override;
    void UpdateUI(int label, TimeSpan left) override;
    void UpdateNoServerTimeUI(int label) override;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    EachItemLeftTimeUI* Perk(int label) const;
    EachItemLeftTimeUI* Potion(int32_t index, bool make);
};

}  // namespace solvane

#pragma once
// The page of a limited secret boss, opened from its row of the event tab: the boss with its
// name and story, the days it appears, the depths it waits at (the hard route marked), the two
// rare drops of its chest and its defeat mission with a receive button. The limited-boss flow
// fills it and pays the mission; the page only shows and calls back.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/screens/EventScreens.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class CharaFlipAnimation;
class ItemIconUI;
class MissionRowUI;
class MonsterViewUI;
class MyButton;

class LimitedBossInfoUI : public OverlayUI, public ILimitedBossInfoUI {
public:
    // The hard route's dungeon: its bosses' depths are marked as hard.
    static constexpr int32_t kHardModeDungeonId = 902;
    static constexpr int kRareDrops = 2;

    engine::Text* nameText = nullptr;
    engine::Text* flavorText = nullptr;
    engine::Text* periodText = nullptr;
    engine::Text* depthText = nullptr;
    MonsterViewUI* monsterViewUI = nullptr;
    std::vector<ItemIconUI*> rareDropIcons;
    MissionRowUI* missionRow = nullptr;
    MyButton* closeButton = nullptr;
    const OneLimitedSecretBossTitleData* currentOneTitleData = nullptr;
    std::unique_ptr<CharaFlipAnimation> monsterAnimation;

    LimitedBossInfoUI();
    ~LimitedBossInfoUI() override;
    std::string ScreenName() const override { return "LimitedBossInfoUI"; }

    // The receive button of the mission row calls `onPressed` with the boss shown.
    void OnBtnPressed(std::function<void(const OneLimitedSecretBossTitleData&)> onPressed);
    void OnReceiveClicked();

    // The depths of the boss rows, "depth-unit" each followed by a space.
    static std::string DepthList(const OneLimitedSecretBossTitleData& row);
    // "limited-period" over the yellow start～end dates ("---" without both dates).
    static std::string PeriodText(const OneLimitedSecretBossTitleData& row);
    // "limited-depth" (with the hard route's label) over the yellow depth list.
    static std::string DepthText(const OneLimitedSecretBossTitleData& row);

    // --- ILimitedBossInfoUI ---
    void SetReceiveHandler(std::function<void(const OneLimitedSecretBossTitleData&)> h) override {
        OnBtnPressed(std::move(h));
    }
    void UpdateUI(const OneLimitedSecretBossTitleData& row) override;
    void UpdateMissionRow(const MissionBase* mission, double value, int32_t status) override;
    void UpdateRewardInfo(RewardSampler* sampler) override;
    void Show() override;
    bool IsShown() const override { return OverlayUI::IsShown(); }
    void Close();

protected:
    void OnActivated() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    void LogShown() const;
    std::function<void(const OneLimitedSecretBossTitleData&)> onPressed_;
    std::string mission_ = "no mission";
    int32_t status_ = 0;
};

// Builds the page hidden under `parent` (the root UI; the scene row "LimitedBossInfoUI") and
// registers it.
LimitedBossInfoUI* BuildLimitedBossInfoUI(engine::Transform* parent);

}  // namespace solvane

#pragma once
// The result screen of a run: the header, a column of statistic rows that count up one after the
// other (a tap completes the row counting), then the rewards as icons with the first-return line,
// a burst and a sound (or the no-reward text), and the close hint. In the defence event the
// screen offers an ad that multiplies the event gems: then only the receive button or the end of
// the ad closes it. It shows and calls back; what the run pays belongs to the modes.
//
// Only a player at the window reads the sequence: a headless or scripted run fills the screen
// with its end at once, logs the header, the rows and the no-reward text, and goes on in the
// same frame, as a run without a result screen did (its figures stay the same). A player taps
// the screen ("ReturnResultUI") to skip a row or close it.
#include <string>
#include <vector>

#include "app/screens/ReturnResultUI.h"
#include "engine/Task.h"
#include "masterdata/types/OnePlayStatsCategory.h"
#include "screens/soldiers/UnwatchedAnswer.h"
#include "ui/OverlayUI.h"
#include "ui/ResultRows.h"

namespace engine {
class GameObject;
class ParticleSystem;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class AdsButton;
class ItemIconUI;
class MyButton;

// One statistic of the run: its title and its number counted up with the category's unit.
class ResultRowUI : public ResultRowBase {
public:
    OnePlayStatsCategory category = OnePlayStatsCategory::MaxDepth;

    // The unit text key of a category ("" for none).
    static std::string UnitKey(OnePlayStatsCategory category);
    engine::Task<> UpdateUIAsync(double num);
};

class ReturnResultUI : public OverlayUI, public IReturnResultUI {
public:
    static constexpr int kRewardSlots = 8;
    static constexpr int kEndWaitMs = 1200;

    // --- scene data ---
    engine::Text* headerTextUI = nullptr;
    std::vector<ItemIconUI*> itemIcons;
    engine::ParticleSystem* particle = nullptr;
    std::string soundKey = "se/applause";
    std::vector<ResultRowUI*> rows;
    engine::GameObject* rewardObj = nullptr;
    engine::GameObject* closeTextObj = nullptr;
    engine::Text* firstReturnBonusText = nullptr;
    engine::Text* noRewardTextUI = nullptr;
    bool hasAdsButton_ = false;
    MyButton* receiveButton = nullptr;
    AdsButton* adsButton = nullptr;
    MyButton* tapButton = nullptr;

    // --- state ---
    int currentIndex = 0;
    bool isClose = false;
    int index = 0;
    bool isShowEnd = false;
    bool watchingAds = false;
    bool adsWatched = false;
    bool waitShowAds = false;
    // The header's localization key, as the last Clear or SetHeaderText left it.
    std::string headerKey;
    // The next showing plays its sequence even when nobody watches the window, so a script can
    // tap into it (the development verb `dialog result`), and stays until a tap closes it; the
    // showing after goes back to the filled end.
    bool playNextUnwatched = false;

    int rewardCount() const { return currentIndex; }

    std::string ScreenName() const override { return "ReturnResultUI"; }
    void SetHeaderText(const std::string& localizationKey) override;
    // Empties the icon slots and sets the reward popup's header.
    void Clear() override;
    void ResetRows() override;
    void AddRow(int rewardId, const BigInteger& amount) override;
    engine::Task<bool> UpdateUIAsync(IGameMode& currentMode, bool isFirstReturn, Main* main,
                                     bool showAds, const GameEventMaster* eventMaster) override;
    bool hasAdsButton() const override { return hasAdsButton_; }
    void SetAdsButtonText(const std::string& localizationKey, int multiplier) override;

    void OnClickNext();
    void Close();
    void OnAdsPlay(Main* main);
    engine::Task<> PlayWatchAds(Main* main);

protected:
    void OnDestroy() override;

private:
    // The rewards part of the sequence: the icons with the first-return line, the burst and the
    // sound, or the no-reward text.
    void ShowRewards(bool isFirstReturn, const GameEventMaster* eventMaster);
    // The end of the sequence at once, for a run nobody watches.
    void ShowEndAtOnce(IGameMode& currentMode, bool isFirstReturn,
                       const GameEventMaster* eventMaster);
    void CloseNow();
    void OfferScriptButtons(Main* main);
    UnwatchedAnswer answer_;
};

// Builds the screen hidden under `parent` (the root UI; without one it is made undrawn) and
// registers it (scene row "ReturnResultUI").
ReturnResultUI* BuildReturnResultUI(engine::Transform* parent);

}  // namespace solvane

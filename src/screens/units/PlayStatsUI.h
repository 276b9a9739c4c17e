#pragma once
// The lifetime statistics: play time, deepest depth, rebirths, total damage, monsters killed,
// deaths and monster taps, one row each; with the debug switch also money spent and the rewarded
// ads watched per purpose. Which rows exist is decided once at set-up; the values are refreshed
// before every showing and, for the deepest depth, whenever the depth flow stores a new one.
#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "app/screens/PlayStatsScreen.h"
#include "masterdata/types/PlayStatsCategory.h"
#include "save/AdsType.h"
#include "ui/OverlayUI.h"

namespace engine {
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class MyButton;

class PlayStatsRowUI : public engine::Behaviour {
public:
    engine::Text* titleText = nullptr;
    engine::Text* numText = nullptr;

    void UpdateUI(PlayStatsCategory category, double num);
    void UpdateAdsUI(AdsType type, double num);

    // Seconds as days, hours and minutes: the day part only from one whole day, the hour part
    // only when above 0, the minutes always; seconds are not shown.
    static std::string PlayTimeText(double seconds);
    // The lower-case name of an ad purpose ("shoproulette").
    static std::string AdsName(AdsType type);
};

class PlayStatsUI : public OverlayUI, public IPlayStatsUI {
public:
    // --- scene data ---
    engine::Transform* content = nullptr;
    // Makes a row under `content` (the copy of the row template) at its place.
    std::function<PlayStatsRowUI*(int32_t index)> rowUI;
    MyButton* closeButton = nullptr;

    std::map<PlayStatsCategory, PlayStatsRowUI*> rows;
    std::map<AdsType, PlayStatsRowUI*> adsRows;
    // The debug console's switch, read at set-up.
    bool showDebugPlayStats = false;

    std::string ScreenName() const override { return "PlayStatsUI"; }

    void Setup();
    void CreateRow(PlayStatsCategory category);
    void CreateAdsRow(AdsType type);
    void UpdateUI(PlayStatsCategory category);
    void UpdateAdsUI(AdsType type);
    int32_t RowCount() const { return static_cast<int32_t>(rows.size() + adsRows.size()); }

    // IPlayStatsUI
    void UpdateRow(int32_t category) override {
        UpdateUI(static_cast<PlayStatsCategory>(category));
    }
    void Show() override { OverlayUI::Show(); }

protected:
    void OnBeforeShown() override;
    void OnHidden() override;
    void OnDestroy() override;

private:
    PlayStatsRowUI* MakeRow();
};

// Builds the screen hidden under `parent` (the root UI; the scene row "PlayStatsUI"), sets it up
// and registers it.
PlayStatsUI* BuildPlayStatsUI(engine::Transform* parent, bool showDebugPlayStats = false);

}  // namespace solvane

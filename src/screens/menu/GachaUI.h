#pragma once
// The soldier draw's result screen: the drawn kind (picture, name, how many the player will hold,
// rarity, fighter type, the parameter grid, attributes, description), the redraw by ad with the
// rarity it guarantees and the redraws left, and the take buttons: OK, or take and draw again
// when the next draw can be paid (then the close button takes too). A kind that summons links to
// its summon; the summon's OK goes back to the summoner. It also serves as a plain soldier
// information screen. Only one button press counts per frame.
#include <cstdint>
#include <functional>
#include <string>

#include "app/screens/SoldierMenuScreens.h"
#include "engine/Math.h"
#include "engine/ui/Image.h"
#include "masterdata/types/RarityType.h"
#include "ui/OverlayUI.h"

namespace engine {
class GameObject;
class Text;
class Transform;
}  // namespace engine

namespace solvane {

class Main;
class MyButton;
class RarityStarUI;
class StatusAreaUI;

class GachaUI : public OverlayUI, public IGachaUI {
public:
    ~GachaUI() override;
    // --- scene data ---
    engine::Image* iconImage = nullptr;
    engine::Text* nameText = nullptr;
    engine::Text* numberText = nullptr;
    engine::Text* rarityValueText = nullptr;
    RarityStarUI* rarityStarUI = nullptr;
    engine::Text* fighterTypeText = nullptr;
    StatusAreaUI* statusAreaUI = nullptr;
    engine::GameObject* summonObj = nullptr;
    engine::Image* summonIconImage = nullptr;
    MyButton* summonBtn = nullptr;
    engine::Text* selfAttrText = nullptr;
    engine::Text* attackAttrText = nullptr;
    engine::Text* descText = nullptr;
    MyButton* okButton = nullptr;
    MyButton* closeButton = nullptr;
    MyButton* adsButton = nullptr;
    engine::Image* adsButtonImage = nullptr;
    // The ad button's looks: a redraw of any kind, and one that guarantees a high rarity.
    engine::Color normalAdsBtnColour{0.85f, 0.55f, 0.15f, 1};
    engine::Color rareAdsBtnColour{0.75f, 0.3f, 0.85f, 1};
    engine::Text* redrawRarityText = nullptr;
    engine::Text* redrawNumTextUI = nullptr;
    MyButton* okMoreButton = nullptr;
    engine::Text* okMoreText = nullptr;
    engine::Text* okText = nullptr;
    engine::Text* closeText = nullptr;
    engine::Text* adsText = nullptr;
    // The kind that is the player's hero in the running mode (no number is shown for it).
    std::function<int32_t()> heroIndex;

    // --- state ---
    int32_t index = -1;
    bool inSummonedSoldierView = false;
    std::int64_t buttonPressedFrame = -1;

    std::string ScreenName() const override { return "GachaUI"; }
    void Setup();
    void SetOkCallback(std::function<void()> onOk);

    // IGachaUI
    void SetCanDrawMore(std::function<bool()> canDrawMore) override;
    void UpdateUI(int32_t playerIndex, int32_t number, bool canReroll, bool canRedraw,
                  RarityType rerollRarity, GachaCallbacks callbacks) override;
    void UpdateRerollNumText(int32_t rerollNum) override;
    void UpdateRedrawButton(RarityType rarity, int32_t redrawNum) override;
    void ClearCallbacks() override;
    void Show() override;
    void Hide() override { OverlayUI::Hide(); }
    bool isShown() const override { return IsShown(); }
    void OnUpdate() override;

    // What the screen shows for a kind, its callbacks kept.
    void Draw(int32_t playerIndex, int32_t number, bool canReroll, bool canRedraw,
              RarityType rerollRarity);
    void UpdateRerollBtn(bool canReroll, RarityType rerollRarity);
    void UpdateRedrawButton(bool canRedraw);
    void OnClickSummonChara(int32_t summonIndex, int32_t summonerIndex, int32_t summonerNum,
                            bool isReroll, bool isMoreBtn);
    void OnSummonOk(int32_t summonerIndex, int32_t summonerNum, bool isReroll, bool isMoreBtn);
    // False (and the press recorded) for the frame's first press; true for any later one.
    bool CheckExclusiveTouch();
    void OnOk();
    void OnClickReroll();
    void OnOkMore();

protected:
    void OnHidden() override;
    void OnDestroy() override;

private:
    void OfferScriptButtons();
    std::function<bool()> canDrawMore_;
    GachaCallbacks callbacks_;
    int32_t number_ = 0;
    bool canReroll_ = false;
    int32_t rerollNum_ = 0;
};

// Builds the screen hidden under `parent` (the root UI; none: unparented and undrawn) and
// registers it (scene row "GachaUI").
GachaUI* BuildGachaUI(engine::Transform* parent, Main* main);

}  // namespace solvane

#pragma once
// The start-up loading screen: a progress bar the preload fills, the text of the pass under way
// and a hero walking across it. Each showing picks the hero anew among those the player has and
// has not locked away; the pick comes from the presentation's random source, so showing the
// screen never moves a draw of the game. It decides nothing; the start-up shows and hides it.
#include <memory>
#include <vector>

#include "app/ResourceManager.h"
#include "engine/Behaviour.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace engine {
class GameObject;
}

namespace solvane {

class CharaFlipAnimation;
class PlayerViewUI;

class AssetsLoadingUI : public engine::Behaviour, public IAssetsLoadingUI {
public:
    engine::Slider* slider = nullptr;
    engine::Text* loadingTextUI = nullptr;
    PlayerViewUI* playerViewUI = nullptr;

    // The bar runs from 0 to 100; setting it raises no change.
    void SetProgress(float percent) override;
    void UpdateText(const std::string& text) override;
    // Shows the screen and picks its hero.
    void Show() override;
    void Hide() override;
    bool IsShown() const;

    // Hero `playerIndex` walking, in its plain look.
    void SetPlayerImage(int playerIndex);
    // Picks one of the heroes that may show, evenly; with none the hero shown stays.
    void RandomSetPlayerImage();
    // The heroes that may show, in master order: unlocked, not locked in the options, and with
    // their required flag set where they have one.
    static std::vector<int> ShowableHeroes();
    // The hero last shown (-1: none yet).
    int shownHero() const { return shownHero_; }

    ~AssetsLoadingUI() override;

protected:
    void OnDestroy() override;

private:
    friend AssetsLoadingUI* BuildAssetsLoadingUI(engine::GameObject* rootUI);
    std::unique_ptr<CharaFlipAnimation> animation_;
    int shownHero_ = -1;
};

// Makes the screen on its own full-screen layer under the root UI object, hidden, and makes it
// the one the start-up and the preload report to. Without a root UI object it is still made and
// registered, undrawn.
AssetsLoadingUI* BuildAssetsLoadingUI(engine::GameObject* rootUI);

}  // namespace solvane

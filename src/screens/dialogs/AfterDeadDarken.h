#pragma once
// The black curtain with drifting particles over the world after the hero dies, while the
// after-death flow plays its stories, shop and menus: the flow switches the black and the
// particles and fades the black out. It decides nothing.
#include "app/screens/RunEndScreens.h"
#include "ui/OverlayUI.h"

namespace engine {
class Image;
class ParticleSystem;
class Transform;
}  // namespace engine

namespace solvane {

class AfterDeadDarken : public OverlayUI, public IAfterDeadDarken {
public:
    // --- scene data ---
    engine::Image* black = nullptr;
    engine::ParticleSystem* particle = nullptr;

    std::string ScreenName() const override { return "AfterDeadDarken"; }
    // The flow shows the curtain at once, without the fade-in.
    void Show() override { ShowInstantly(); }
    void Hide() override { OverlayUI::Hide(); }
    void ShowBlack() override;
    void HideBlack() override;
    void FadeOutBlack(float duration) override;
    void StartParticles() override { PlayParticle(); }
    void StopParticles() override { StopParticle(); }

    void PlayParticle();
    // Emission stops; live particles fade out by themselves.
    void StopParticle();
    // The particles go at once.
    void StopParticleInstantly();

    void OnHidden() override;

private:
    engine::Tween blackFade_;
};

// Builds the curtain hidden under `parent` (the root UI; without one it is made undrawn) and
// registers it (scene row "AfterDeadDarken").
AfterDeadDarken* BuildAfterDeadDarken(engine::Transform* parent);

}  // namespace solvane

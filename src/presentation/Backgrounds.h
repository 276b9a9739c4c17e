#pragma once
// The battle place's backgrounds. A set (`BgManager`) is a row of parent backgrounds laid out
// along x, one per stretch of the dungeon; each parent is a strip of tiles copied side by side
// and owns parallax layers that move at a fraction of the camera's speed and fade out near the
// parent's ends. Only the parents that overlap the screen are active. Beside the set: the
// endless two-tile backdrop, the scene's shader globals, the fog overlay, the defence mode's
// blood moon and the depth display's placeholder.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "app/screens/ModeScreens.h"
#include "battle/World.h"
#include "engine/Behaviour.h"
#include "engine/world/Sprite.h"
#include "presentation/BackgroundRules.h"
#include "ui/BgSpots.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class SpriteRenderer;
class Transform;
}  // namespace engine

namespace solvane {

class Boundaries;
class ParallaxBg;
class IWorldCamera;

// The world x of the camera a background watches.
float CameraWorldX(const engine::Transform* camera);

class BgBase : public engine::Behaviour {
public:
    float leftX() const;
    virtual float rightX() const { return leftX() + width(); }
    float width() const { return size_ * static_cast<float>(length); }
    float size() const { return size_; }
    // The tile width: the sprite's width, or `unitSize` when the sprite is not measured.
    float GetSize() const;
    // Makes the tiles under `root` from the sources in turn and runs one update.
    void Setup();
    // The per-frame step.
    virtual void OnUpdate() = 0;
    const engine::Transform* camTrans() const { return camTrans_; }

    engine::Transform* root = nullptr;
    bool useSpriteSize = true;
    engine::SpritePtr bgSprite;
    float unitSize = 0;
    std::vector<engine::GameObject*> originalBgs;
    int32_t length = 0;
    PlaceType placeType = PlaceType::World;
    std::vector<engine::GameObject*> created;

protected:
    void Update() override { OnUpdate(); }

    engine::Transform* camTrans_ = nullptr;
    float size_ = 0;
};

class ParentBg : public BgBase {
public:
    void SetWorldContext(IWorldCamera* worldCamera, Boundaries* boundaries);
    void OnUpdate() override;
    // The named camera spots inside this background, which story scripts focus on (none when
    // the background has no spots).
    BgSpots* bgSpots() const { return hasSpots ? _bgSpots : nullptr; }
    float alpha() const { return fade.alpha; }
    int32_t fadeState() const { return fade.fadeState; }

    bool isParent = true;
    // The fade widths with the last alpha and band (the middle band touches no sprite).
    bg::ParentFade fade;
    float activeLeftXOffset = 0;
    float activeRightXOffset = 0;
    std::vector<ParallaxBg*> childrenBgs;
    bool hasSpots = false;
    BgSpots* _bgSpots = nullptr;

protected:
    void Awake() override;

private:
    void SetChildrenAlpha(float alpha);
};

class ParallaxBg : public BgBase {
public:
    void SetupAsChild(ParentBg* parent);
    void SetWorldContext(IWorldCamera* worldCamera, Boundaries* bounds);
    void OnUpdate() override;
    float rightX() const override;

    float ratio = 0;
    float rootOffset = 0;
    std::vector<engine::SpriteRenderer*> allSprites;
    ParentBg* parentBg = nullptr;
    Boundaries* boundaries = nullptr;
};

class BgManager : public engine::Behaviour, public IBgManager {
public:
    void SetWorldContext(IWorldCamera* worldCamera, Boundaries* bounds) override;
    ParentBg* Get(int32_t index) const;
    void UpdateInstantly() override;
    void UpdateForce();
    // The visibility test of one parent, activating or deactivating it.
    bool Check(int32_t index);
    void ActiveGlobalLights();
    void DeactivateGlobalLights();
    void SetGlobalLights(bool on) override { on ? ActiveGlobalLights() : DeactivateGlobalLights(); }
    IBgDefendView* defendView() const override;
    BgSpotSearch FindSpot(int32_t index, std::string_view spotName) const override;

    std::vector<ParentBg*> bgs;
    std::vector<engine::GameObject*> globalLights;
    int32_t currentIndex = 0;
    Boundaries* boundaries = nullptr;

protected:
    void Update() override;
};

// A backdrop of two tiles that leapfrog each other as the camera moves, between two tile
// indices.
class InfiniteBg : public engine::Behaviour {
public:
    void UpdateOnce();
    void UpdateRecursively();
    bg::InfiniteBgShape shape() const;

    engine::SpritePtr bgSprite;
    std::array<engine::GameObject*, 2> bg{};
    float offsetX = 0;
    float endOffsetX = 0;
    int32_t firstIndex = 0;
    int32_t endIndex = 0;
    int32_t parallax = 0;
    float ratio = 0;
    std::vector<InfiniteBg*> subBg;
    float unit = 0;
    float unitHalf = 0;
    int32_t index = 0;
    int32_t leftOrRight = 0;
    // Set by the scene when the backdrop watches another camera than the world's.
    engine::Transform* camTrans = nullptr;

protected:
    void Awake() override;
    void Update() override { UpdateOnce(); }

private:
    float size_ = 0;
    float halfSize_ = 0;
};

// The two global shader values the scene's shaders animate and scale with, kept as values.
class TarvoShaderGlobalSetter : public engine::Behaviour {
public:
    static const int _unscaledTime;
    static const int _orthographicSize;
    // The last values set, by property id.
    float GetGlobalFloat(int id) const;

protected:
    void Update() override;

private:
    float unscaledTime_ = 0;
    float orthographicSize_ = 0;
};

class OddFogController : public engine::Behaviour {
public:
    void SetOddPostProcessing();
    void SetNormalPostProcessing();
    engine::Image* image = nullptr;
};

class BgDefendView : public engine::Behaviour, public IBgDefendView {
public:
    static const int Blood;
    void SetBloodMoon(bool on) override;
    engine::Animator* animator = nullptr;
};

class DepthView : public engine::Behaviour {
public:
    engine::Image* image();
    void OnCameraMoved() {}

private:
    engine::Image* image_ = nullptr;
};

}  // namespace solvane

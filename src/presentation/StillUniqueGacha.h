#pragma once
// The three-stage summoning scene of the unique-soldier recruit: its look is rolled part by part
// from the stage's master row, and the player drives its pace by tapping (a tap cuts the waits
// short and pulses the camera closer, which then relaxes back). The recruit flow instantiates
// the template, awaits the three stages in order and destroys it.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Behaviour.h"
#include "engine/Math.h"
#include "engine/Task.h"
#include "engine/tween/Ease.h"
#include "presentation/PartsCompAnimation.h"
#include "presentation/SoundPlayer.h"

namespace engine {
class Animator;
class AudioSource;
class Camera;
class GameObject;
class Image;
class ParticleSystem;
class SpriteRenderer;
}  // namespace engine

namespace solvane {

struct UniqueRecruitVfxMaster;
class OverlayStackUI;

// The animated eye: plays its animation to the end, then holds half a second.
class GodEyeAnimationBase : public EventAnimationBase {
public:
    engine::Task<> PlayAsync(Main* main) override;
    // Bound to the animation's sound event by the scene.
    void PlaySE1();
    engine::AudioSource* source = nullptr;
    AudioClipPtr clip;
    engine::Animator* animator = nullptr;
};

// A slow camera pan over a painting; it ends on a tap once the pan is over.
class Still35Animation : public EventAnimationBase {
public:
    static constexpr float kStartSize = 1.56f;
    static constexpr float kFinishSize = 2.55f;
    engine::Task<> PlayAsync(Main* main) override;
    engine::Camera* cam = nullptr;
    float startCamY = 0;
    float finishCamY = 0;
    float duration = 3;
    engine::Ease easeType = engine::Ease::InOutSine;
};

// The ending still of the hard mode: the heroine's reunion picture in the player's art style with
// the staff roll running over it on the still's own overlay stack; it ends on a tap once the roll
// has closed and the picture has held a while. Without a staff roll in the root UI the picture
// only holds and waits for the tap.
class StillHardEndingAnimation : public EventAnimationBase {
public:
    static constexpr const char* kSpriteKeyPrefix =
        "Story/still/story-hard-stage30/elie-reunion-hard_";
    // The drawing layer the still's camera draws; the roll is moved onto it.
    static constexpr const char* kStillLayerName = "Still";
    static constexpr int kHoldMilliseconds = 2200;

    engine::Task<> PlayAsync(Main* main) override;
    engine::SpriteRenderer* square = nullptr;
    OverlayStackUI* overlayStackUI = nullptr;

private:
    // Copies the root UI's roll onto the still's stack and shows it there.
    static void StartStaffRoll(Main* main, OverlayStackUI* stack);
};

// Rolls whether a part shows: a part already shown stays unless the roll is forced.
bool RollShow(bool& isShow, float showRate, bool force);

class StillUniqueGachaSprite : public engine::Behaviour {
public:
    void Play(float showRate, float fadeSeconds, bool force);
    engine::SpriteRenderer* spriteRenderer = nullptr;
    bool isShow = false;
};

class StillUniqueGachaParticle : public engine::Behaviour {
public:
    void Play(float showRate, bool force);
    std::vector<engine::ParticleSystem*> particles;
    bool isShow = false;
};

class StillUniqueGachaMagicCircle : public engine::Behaviour {
public:
    void Play(float showRate, float fadeSeconds, bool force);
    engine::SpriteRenderer* circleA = nullptr;
    engine::SpriteRenderer* circleB = nullptr;
    float rotateSpeed = 30;  // degrees a second
    bool isShow = false;

protected:
    void Update() override;
};

class StillUniqueGachaSoul : public engine::Behaviour {
public:
    enum class SoulEffectRank { VeryLow = 0, Low = 1, Normal = 2, High = 3, VeryHigh = 4 };
    static constexpr float SoulOutDistance = 20;

    void Hide();
    void Spawn(SoulEffectRank rank, float seconds);
    void MoveOut(float seconds);

    engine::Vector3 spawnPos;
    engine::Vector3 moveToPos;
    // blue, green, red, gold, rainbow: one object per rank.
    std::array<engine::GameObject*, 5> souls{};
};

class StillUniqueGachaAnimation : public engine::Behaviour {
public:
    static constexpr float TapAnimationLength = 1.5f;
    static constexpr float DefaultOrthographicSize = 16.5f;
    static constexpr float PowerMax_OrthographicSize = 14.0f;
    static constexpr float DefaultLensDistortion = -0.425f;
    static constexpr float PowerMax_FocusLensDistortion = -0.6f;
    static constexpr float DefaultChromaticAberration = 0.5f;
    static constexpr float PowerMax_FocusChromaticAberration = 1.0f;
    static constexpr const char* kTemplateKey = "Story/still/gacha/GachaScene";

    engine::Task<> PlayStage0(const UniqueRecruitVfxMaster& row);
    engine::Task<> PlayStage1(const UniqueRecruitVfxMaster& row);
    engine::Task<> PlayStage2(const UniqueRecruitVfxMaster& row,
                              StillUniqueGachaSoul::SoulEffectRank left,
                              StillUniqueGachaSoul::SoulEffectRank centre,
                              StillUniqueGachaSoul::SoulEffectRank right);

    // The tap watch: cleared now, set at the end of the next touch.
    void ResetTap();
    engine::Task<> WaitTap();
    // Up to `seconds` of frame time, cut short once a tap was seen.
    engine::Task<> WaitSeconds(float seconds);
    // The camera jumps closer and distorts by the touch power (0-100), then relaxes over 1.5 s
    // until the next tap.
    engine::Task<> TapAnimation(float touchPower);

    engine::Camera* camera = nullptr;
    engine::Image* whiteOutImage = nullptr;
    StillUniqueGachaSprite* backGround1 = nullptr;
    StillUniqueGachaSprite* backGround2 = nullptr;
    StillUniqueGachaSprite* backGround3 = nullptr;
    StillUniqueGachaParticle* centerLineEffect = nullptr;
    StillUniqueGachaSprite* moyaEffect = nullptr;
    StillUniqueGachaSprite* hawk = nullptr;
    StillUniqueGachaSprite* crrowL = nullptr;
    StillUniqueGachaSprite* crrowR = nullptr;
    StillUniqueGachaSprite* sword = nullptr;
    StillUniqueGachaSprite* deerL = nullptr;
    StillUniqueGachaSprite* deerR = nullptr;
    StillUniqueGachaSprite* yggdrasil = nullptr;
    StillUniqueGachaSoul* soulL = nullptr;
    StillUniqueGachaSoul* soulC = nullptr;
    StillUniqueGachaSoul* soulR = nullptr;
    StillUniqueGachaParticle* fireUpperEffect = nullptr;
    StillUniqueGachaParticle* fireBottomEffect = nullptr;
    StillUniqueGachaMagicCircle* magicCircle = nullptr;
    bool isTapped = false;
    // The post-processing profile's two values, kept as values.
    float lensDistortion = DefaultLensDistortion;
    float chromaticAberration = DefaultChromaticAberration;

protected:
    // Plays one of the scene's sounds (the audio manager's, when there is one).
    virtual void PlaySound(std::string_view key);

private:
    void RollParts(const UniqueRecruitVfxMaster& row, float fadeSeconds, bool force);
    void ApplyPulse(float size, float lens, float aberration);
    // The 0.1 s rule: a sound of the same kind only after 0.1 s of real time.
    void PlaySpaced(std::string_view key, float& lastTime, bool first);
    int pulse_ = 0;
};

}  // namespace solvane
